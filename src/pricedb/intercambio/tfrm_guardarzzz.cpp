#include "pricedb/intercambio/tfrm_guardarzzz.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/mensajes.h"
#include "platform/db/batchinsert.h"
#include "platform/db/dberror.h"
#include "platform/db/schema.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/transaction.h"
#include "platform/office/datapacket.h"
#include "platform/office/zipfile.h"
#include "platform/sys/programfolder.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace kuvo::pricedb {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(kuvo::pricedb::TFrm_GuardarZZZ)
};

// No packet of user entries comes near it; a larger entry is not one of ours.
constexpr qint64 kLimiteEntrada = qint64(256) * 1024 * 1024;

const QStringList kPaquetesPartidas = {QStringLiteral("Oper.xml"), QStringLiteral("Mater.xml"),
                                       QStringLiteral("Rend.xml")};
const QStringList kPaquetesRapidas = {QStringLiteral("OperacioGrup.xml"), QStringLiteral("OperacioUsuari.xml")};

// The operation columns an import writes; CRMO and CRMAT are the installation's own.
const QStringList kColumnasOperacion = {
    QStringLiteral("CODBAS"),  QStringLiteral("CODCAP"),  QStringLiteral("CODOBR"),  QStringLiteral("CODCAR"),
    QStringLiteral("CODOPE"),  QStringLiteral("UNIDAD"),  QStringLiteral("NOMBRE"),  QStringLiteral("DESCRIP"),
    QStringLiteral("REND_OP"), QStringLiteral("REND_AY"), QStringLiteral("REND_PE"), QStringLiteral("PRECIO"),
    QStringLiteral("NTE"),     QStringLiteral("EsManual"), QStringLiteral("TimeId")};

const db::TableDecl &tabla(const QString &nombre)
{
    const db::TableDecl *t = db::SchemaRegistry::instance().table(nombre);
    if (!t)
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("Table %1 is not declared.").arg(nombre));
    return *t;
}

office::DataPacketType tipoPaquete(db::ColumnType t)
{
    switch (t) {
    case db::ColumnType::Integer:
    case db::ColumnType::SmallInt: return office::DataPacketType::Integer;
    case db::ColumnType::Float: return office::DataPacketType::Float;
    case db::ColumnType::Money: return office::DataPacketType::Decimal;
    case db::ColumnType::Memo: return office::DataPacketType::Memo;
    case db::ColumnType::Date: return office::DataPacketType::Date;
    case db::ColumnType::Timestamp: return office::DataPacketType::DateTime;
    case db::ColumnType::Boolean: return office::DataPacketType::Boolean;
    case db::ColumnType::Blob: return office::DataPacketType::Binary;
    case db::ColumnType::Text: return office::DataPacketType::String;
    }
    return office::DataPacketType::String;
}

office::DataPacketField campo(const db::ColumnDecl &c)
{
    office::DataPacketField f;
    f.name = c.name;
    f.type = tipoPaquete(c.type);
    f.width = c.type == db::ColumnType::Text ? c.size : 0;
    return f;
}

QVariant valorPaquete(const QVariant &v, office::DataPacketType t)
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    switch (t) {
    case office::DataPacketType::Integer: return v.toInt();
    case office::DataPacketType::Float:
    case office::DataPacketType::Decimal: return v.toDouble();
    case office::DataPacketType::Boolean: return v.toBool();
    case office::DataPacketType::String: return v.toString().trimmed();
    default: return v;
    }
}

// The rows of a selection whose columns are `campos`, in that order.
office::DataPacket paquete(db::Connection &c, const QList<office::DataPacketField> &campos, const db::SqlStatement &sel)
{
    office::DataPacket p;
    p.fields = campos;
    QSqlQuery q = c.exec(sel);
    while (q.next()) {
        QVariantList fila;
        for (int i = 0; i < campos.size(); ++i)
            fila << valorPaquete(q.value(i), campos[i].type);
        p.rows << fila;
    }
    return p;
}

QList<office::DataPacketField> camposDe(const db::TableDecl &t)
{
    QList<office::DataPacketField> r;
    for (const db::ColumnDecl &c : t.columns)
        r << campo(c);
    return r;
}

QString listaColumnas(const db::TableDecl &t, const QString &alias = {})
{
    QStringList r;
    for (const db::ColumnDecl &c : t.columns)
        r << (alias.isEmpty() ? c.name : alias + u'.' + c.name);
    return r.join(QStringLiteral(", "));
}

// Writes the packets to a private folder and the archive from them; the archive appears only
// when every packet was written.
void escribirArchivo(const QString &archivo, const QList<std::pair<QString, office::DataPacket>> &paquetes)
{
    QTemporaryDir carpeta;
    if (!carpeta.isValid())
        throw ErrorIntercambio(Tr::tr("No se puede crear una carpeta temporal: %1.").arg(carpeta.errorString()));
    try {
        office::ZipWriter zip(archivo);
        zip.setFastestCompression(); // most of an export's time went into compressing its packets
        for (const auto &[nombre, p] : paquetes) {
            const QString ruta = carpeta.filePath(nombre);
            office::writeDataPacketFile(p, ruta);
            zip.addFile(nombre, ruta);
        }
        QFile::remove(archivo);
        zip.commit();
    } catch (const office::DataPacketError &e) {
        throw ErrorIntercambio(e.message());
    } catch (const office::ZipError &e) {
        throw ErrorIntercambio(Tr::tr("No se puede escribir el archivo «%1»: %2.")
                                   .arg(QDir::toNativeSeparators(archivo), QString::fromUtf8(e.what())));
    }
}

// Extracts the archive's packets into `carpeta` and reads them, in the order of `esperados`.
// An entry that is not one of them, a missing or damaged packet or a damaged archive refuses
// the whole file.
QList<office::DataPacket> leerArchivo(const QString &archivo, const QStringList &esperados, const QTemporaryDir &carpeta)
{
    if (!carpeta.isValid())
        throw ErrorIntercambio(Tr::tr("No se puede crear una carpeta temporal: %1.").arg(carpeta.errorString()));
    QList<office::DataPacket> r;
    try {
        office::ZipReader zip(archivo);
        QHash<QString, QString> nombres; // lower case: as written in the archive
        for (const office::ZipEntry &e : zip.entries()) {
            const auto it = std::find_if(esperados.begin(), esperados.end(), [&e](const QString &n) {
                return n.compare(e.name, Qt::CaseInsensitive) == 0;
            });
            if (!office::isBareEntryName(e.name) || it == esperados.end() || nombres.contains(it->toLower()))
                throw ErrorIntercambio(TFrm_GuardarZZZ::Texto_Error_Fichero());
            nombres.insert(it->toLower(), e.name);
        }
        for (const QString &n : esperados) {
            if (!nombres.contains(n.toLower()))
                throw ErrorIntercambio(TFrm_GuardarZZZ::Texto_Error_Fichero());
            const QString ruta = carpeta.filePath(n);
            zip.extract(nombres.value(n.toLower()), ruta, kLimiteEntrada);
            r << office::readDataPacketFile(ruta);
        }
    } catch (const office::ZipError &) {
        throw ErrorIntercambio(TFrm_GuardarZZZ::Texto_Error_Fichero());
    } catch (const office::DataPacketError &e) {
        // The packet's own text says which row and field.
        throw ErrorIntercambio(TFrm_GuardarZZZ::Texto_Error_Fichero() + u'\n' + e.message());
    }
    return r;
}

// Every field of the packet is a column of the table (or one of `otros`) and the `necesarios`
// are there; else the file is not one of ours.
void comprobarCampos(const office::DataPacket &p, const db::TableDecl &t, const QStringList &necesarios,
                     const QStringList &otros = {})
{
    for (const office::DataPacketField &f : p.fields)
        if (!t.column(f.name) && !otros.contains(f.name, Qt::CaseInsensitive))
            throw ErrorIntercambio(TFrm_GuardarZZZ::Texto_Error_Fichero());
    for (const QString &n : necesarios)
        if (p.fieldIndex(n) < 0)
            throw ErrorIntercambio(TFrm_GuardarZZZ::Texto_Error_Fichero());
}

QString texto(const office::DataPacket &p, int fila, const QString &campo)
{
    return p.value(fila, campo).toString().trimmed();
}

int entero(const office::DataPacket &p, int fila, const QString &campo)
{
    return p.value(fila, campo).toInt();
}

// The columns of `t` that the packet holds, but those of `excluidas`, and only those of
// `solo` when given.
QStringList columnasCopiadas(const office::DataPacket &p, const db::TableDecl &t, const QStringList &excluidas,
                             const QStringList &solo = {})
{
    QStringList r;
    for (const db::ColumnDecl &c : t.columns)
        if (p.fieldIndex(c.name) >= 0 && !excluidas.contains(c.name, Qt::CaseInsensitive)
            && (solo.isEmpty() || solo.contains(c.name, Qt::CaseInsensitive)))
            r << c.name;
    return r;
}

void enlazar(db::SqlStatement &s, const office::DataPacket &p, int fila, const QStringList &columnas)
{
    for (int i = 0; i < columnas.size(); ++i)
        s.bind(QStringLiteral("c%1").arg(i), p.value(fila, columnas[i]));
}

// The INSERT of a table's copied columns with the `extra` ones after them, for every row of the
// packet, several rows a statement. Rows wait until flush(), which must come before any statement
// that could touch them.
class Insercion {
public:
    Insercion(db::Connection &c, const QString &t, const office::DataPacket &p, const QStringList &columnas,
              const QStringList &extra = {})
        : m_p(p), m_filas(c, t, columnas + extra)
    {
        for (const QString &col : columnas)
            m_indices << p.fieldIndex(col);
    }
    void operator()(int fila, const QVariantList &extra = {})
    {
        const QVariantList &valores = m_p.rows[fila];
        QVariantList v;
        v.reserve(m_indices.size() + extra.size());
        for (const int f : std::as_const(m_indices))
            v << valores.value(f);
        v << extra;
        m_filas.add(v);
    }
    void flush() { m_filas.flush(); }

private:
    const office::DataPacket &m_p;
    db::BatchInsert m_filas;
    QList<int> m_indices;
};

db::SqlStatement actualizacion(const QString &t, const office::DataPacket &p, int fila, const QStringList &columnas,
                               const QList<std::pair<QString, QVariant>> &extra, const QString &donde)
{
    QStringList sets;
    for (int i = 0; i < columnas.size(); ++i)
        sets << QStringLiteral("%1 = :c%2").arg(columnas[i]).arg(i);
    for (int i = 0; i < extra.size(); ++i)
        sets << QStringLiteral("%1 = :e%2").arg(extra[i].first).arg(i);
    db::SqlStatement s(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(t, sets.join(QStringLiteral(", ")), donde));
    enlazar(s, p, fila, columnas);
    for (int i = 0; i < extra.size(); ++i)
        s.bind(QStringLiteral("e%1").arg(i), extra[i].second);
    return s;
}

QString carpetaPartidas()
{
    const QString r = sys::ProgramFolder::filePath(u"Partidas");
    QDir().mkpath(r);
    return r;
}

} // namespace

namespace {
TFrm_GuardarZZZ *g_residente = nullptr;
}

TFrm_GuardarZZZ::TFrm_GuardarZZZ(core::TDBKUVO &dm, QObject *parent) : QObject(parent), m_dm(dm)
{
    if (!g_residente)
        g_residente = this;
}

TFrm_GuardarZZZ::~TFrm_GuardarZZZ()
{
    if (g_residente == this)
        g_residente = nullptr;
}

TFrm_GuardarZZZ *GuardarZZZ()
{
    return g_residente;
}

QString ResultadoImportacion::texto() const
{
    const std::pair<int, QString> partes[] = {
        {operacionesModificadas, Tr::tr(" Operaciones Modificadas")},
        {nuevasOperaciones, Tr::tr(" Nuevas Operaciones")},
        {nuevosMateriales, Tr::tr(" Nuevos Materiales")},
        {materialesOperacionModificados, Tr::tr(" Materiales de las Operaciones Modificados")},
        {nuevosMaterialesOperacion, Tr::tr(" Nuevos Materiales de las Operaciones")}};
    QString r = Tr::tr("Resultado de la importación:");
    bool alguno = false;
    for (const auto &[n, t] : partes)
        if (n != 0) {
            r += QStringLiteral("\n   ") + QString::number(n) + t;
            alguno = true;
        }
    if (!alguno)
        r = Tr::tr("No se han encontrado datos a importar");
    if (!filasOmitidas.isEmpty())
        r += u'\n' + Tr::tr("Filas no importadas:") + QStringLiteral("\n   ") + filasOmitidas.join(QStringLiteral("\n   "));
    return r;
}

QString TFrm_GuardarZZZ::Texto_Error_Fichero()
{
    return Tr::tr("El fichero seleccionado ha generado un error y no puede ser importado.(Error:#20012)");
}

void TFrm_GuardarZZZ::Exportar_Partidas(const QString &archivo)
{
    db::Connection &c = m_dm.dbKuvoConst2();
    const db::TableDecl &oper = tabla(QStringLiteral("BD_UOPER"));
    const db::TableDecl &mat = tabla(QStringLiteral("BD_MATERIALES"));
    const db::TableDecl &rend = tabla(QStringLiteral("ROPERMATER"));
    db::SqlStatement so(QStringLiteral("SELECT %1 FROM BD_UOPER WHERE EsManual = :1 ORDER BY CODOPE").arg(listaColumnas(oper)));
    so.bind(QStringLiteral("1"), true);
    db::SqlStatement sm(
        QStringLiteral("SELECT %1 FROM BD_MATERIALES WHERE esManual = :1 ORDER BY NUM_MATERIAL").arg(listaColumnas(mat)));
    sm.bind(QStringLiteral("1"), true);
    db::SqlStatement sr(QStringLiteral("SELECT %1, o.TimeId FROM ROPERMATER r JOIN BD_UOPER o ON o.CODOPE = r.CodOpe "
                                       "JOIN BD_MATERIALES m ON m.CODMAT = r.CodMat WHERE r.esManual = :1 "
                                       "ORDER BY r.CodOpe, r.Opc, r.CodMat")
                            .arg(listaColumnas(rend, QStringLiteral("r"))));
    sr.bind(QStringLiteral("1"), true);
    QList<office::DataPacketField> camposRend = camposDe(rend);
    camposRend << office::DataPacketField{QStringLiteral("timeIdOper"), {}, {}, 0, office::DataPacketType::Integer};
    escribirArchivo(archivo, {{kPaquetesPartidas[0], paquete(c, camposDe(oper), so)},
                              {kPaquetesPartidas[1], paquete(c, camposDe(mat), sm)},
                              {kPaquetesPartidas[2], paquete(c, camposRend, sr)}});
}

ResultadoImportacion TFrm_GuardarZZZ::Importar_Partidas(const QString &archivo)
{
    const QTemporaryDir carpeta;
    const QList<office::DataPacket> p = leerArchivo(archivo, kPaquetesPartidas, carpeta);
    const db::TableDecl &toper = tabla(QStringLiteral("BD_UOPER"));
    const db::TableDecl &tmat = tabla(QStringLiteral("BD_MATERIALES"));
    const db::TableDecl &trend = tabla(QStringLiteral("ROPERMATER"));
    const office::DataPacket &oper = p[0], &mat = p[1], &rend = p[2];
    comprobarCampos(oper, toper, {QStringLiteral("CODOPE")});
    comprobarCampos(mat, tmat, {QStringLiteral("CODMAT")});
    comprobarCampos(rend, trend, {QStringLiteral("CodOpe"), QStringLiteral("Opc"), QStringLiteral("CodMat")},
                    {QStringLiteral("timeIdOper")});

    db::Connection &c = m_dm.dbKuvoConst2();
    ResultadoImportacion r;
    db::Transaction tx(c);

    // What the tables hold, read once and kept up to date as rows go in.
    // Delivered operations are never written: only user operations are found by TimeId or code.
    QSet<QString> codigosOper, entregadas, codigosMat, ternas, manuales;
    QHash<int, QString> porTimeId; // TimeId above 0 of a user operation: CODOPE
    QSet<int> timeIdEntregadas;
    QSet<QString> rendPorTimeId;   // "timeid|CodOpe|CodMat", timeid above 0
    {
        QSqlQuery q = c.exec(db::SqlStatement("SELECT CODOPE, TimeId, EsManual FROM BD_UOPER"));
        while (q.next()) {
            const QString codigo = q.value(0).toString().trimmed();
            const int timeId = q.value(1).toInt();
            const bool usuario = q.value(2).toBool();
            codigosOper.insert(codigo);
            if (!usuario)
                entregadas.insert(codigo);
            if (timeId > 0 && usuario)
                porTimeId.insert(timeId, codigo);
            else if (timeId > 0)
                timeIdEntregadas.insert(timeId);
        }
        QSqlQuery m = c.exec(db::SqlStatement("SELECT CODMAT FROM BD_MATERIALES"));
        while (m.next())
            codigosMat.insert(m.value(0).toString().trimmed());
        QSqlQuery rm = c.exec(db::SqlStatement("SELECT CodOpe, Opc, CodMat, esManual, timeid FROM ROPERMATER"));
        while (rm.next()) {
            const QString o = rm.value(0).toString().trimmed(), mt = rm.value(2).toString().trimmed();
            ternas.insert(o + u'|' + rm.value(1).toString().trimmed() + u'|' + mt);
            if (rm.value(3).toBool())
                manuales.insert(o + u'|' + mt);
            if (rm.value(4).toInt() > 0)
                rendPorTimeId.insert(QString::number(rm.value(4).toInt()) + u'|' + o + u'|' + mt);
        }
    }

    // What a row is marked in the file is not read: whatever comes in is the user's.
    const QStringList colOper =
        columnasCopiadas(oper, toper, {QStringLiteral("CODOPE"), QStringLiteral("EsManual")}, kColumnasOperacion);
    Insercion nuevaOper(c, QStringLiteral("BD_UOPER"), oper, colOper, {QStringLiteral("CODOPE"), QStringLiteral("EsManual")});
    for (int i = 0; i < oper.rows.size(); ++i) {
        const int timeId = entero(oper, i, QStringLiteral("TimeId"));
        if (timeId > 0 && !porTimeId.contains(timeId) && timeIdEntregadas.contains(timeId)) {
            r.filasOmitidas << Tr::tr("Oper.xml, fila %1 («%2»): es una operación entregada")
                                   .arg(i + 1)
                                   .arg(texto(oper, i, QStringLiteral("CODOPE")));
            continue;
        }
        if (timeId > 0 && porTimeId.contains(timeId)) {
            db::SqlStatement s = actualizacion(QStringLiteral("BD_UOPER"), oper, i, colOper, {},
                                               QStringLiteral("TimeId = :t AND EsManual = :u"));
            s.bind(QStringLiteral("t"), timeId);
            s.bind(QStringLiteral("u"), true);
            nuevaOper.flush();
            c.execute(s);
            ++r.operacionesModificadas;
            continue;
        }
        QString codigo = texto(oper, i, QStringLiteral("CODOPE"));
        if (codigo.isEmpty() || codigosOper.contains(codigo)) {
            // The next free code is read from the table: the rows waiting go in first.
            nuevaOper.flush();
            codigo = m_dm.Siguiente_Codigo_Usuario();
            if (codigo.isEmpty())
                throw ErrorIntercambio(Tr::tr("No quedan códigos libres para nuevas operaciones de usuario."));
        }
        nuevaOper(i, {codigo, true});
        codigosOper.insert(codigo);
        if (timeId > 0)
            porTimeId.insert(timeId, codigo);
        ++r.nuevasOperaciones;
    }

    // A new material takes the next key, as the materials database numbers its rows.
    const QStringList colMat = columnasCopiadas(
        mat, tmat, {QStringLiteral("NUM_MATERIAL"), QStringLiteral("CODMAT"), QStringLiteral("esManual")});
    nuevaOper.flush();
    Insercion nuevoMat(c, QStringLiteral("BD_MATERIALES"), mat, colMat,
                       {QStringLiteral("NUM_MATERIAL"), QStringLiteral("CODMAT"), QStringLiteral("esManual")});
    int num = c.scalar(db::SqlStatement("SELECT COALESCE(MAX(NUM_MATERIAL), 0) FROM BD_MATERIALES")).toInt();
    for (int i = 0; i < mat.rows.size(); ++i) {
        const QString codmat = texto(mat, i, QStringLiteral("CODMAT"));
        if (codigosMat.contains(codmat))
            continue;
        nuevoMat(i, {++num, codmat, true});
        codigosMat.insert(codmat);
        ++r.nuevosMateriales;
    }

    const QStringList colRend =
        columnasCopiadas(rend, trend, {QStringLiteral("CodOpe"), QStringLiteral("CodMat"), QStringLiteral("esManual")});
    nuevoMat.flush();
    Insercion nuevoRend(c, QStringLiteral("ROPERMATER"), rend, colRend,
                        {QStringLiteral("CodOpe"), QStringLiteral("CodMat"), QStringLiteral("esManual")});
    for (int i = 0; i < rend.rows.size(); ++i) {
        const QString codope = texto(rend, i, QStringLiteral("CodOpe"));
        const QString codmat = texto(rend, i, QStringLiteral("CodMat"));
        const QString opc = texto(rend, i, QStringLiteral("Opc"));
        const QString material = codigosMat.contains(codmat) ? codmat : QString();
        const int timeIdOper = entero(rend, i, QStringLiteral("timeIdOper"));
        QString operacion = timeIdOper > 0 ? porTimeId.value(timeIdOper) : QString();
        if (operacion.isEmpty() && codigosOper.contains(codope))
            operacion = codope;
        // A yield is written only under a user operation, and found only there.
        const bool deEntregada = operacion.isEmpty() ? timeIdOper > 0 && timeIdEntregadas.contains(timeIdOper)
                                                     : entregadas.contains(operacion);
        if (deEntregada) {
            r.filasOmitidas << Tr::tr("Rend.xml, fila %1 («%2», «%3»): su operación es entregada")
                                   .arg(i + 1)
                                   .arg(codope, codmat);
            continue;
        }
        if (ternas.contains(operacion + u'|' + opc + u'|' + codmat))
            continue;
        const QList<std::pair<QString, QVariant>> codigos = {{QStringLiteral("CodOpe"), operacion},
                                                             {QStringLiteral("CodMat"), material}};
        // A TimeId repeats from hour to hour: it names a row only with its codes.
        const int timeId = entero(rend, i, QStringLiteral("timeid"));
        db::SqlStatement s;
        if (timeId > 0 && rendPorTimeId.contains(QString::number(timeId) + u'|' + operacion + u'|' + codmat)) {
            s = actualizacion(QStringLiteral("ROPERMATER"), rend, i, colRend, codigos,
                              QStringLiteral("timeid = :t AND CodOpe = :o AND CodMat = :m"));
            s.bind(QStringLiteral("t"), timeId);
        } else if (manuales.contains(operacion + u'|' + codmat)) {
            s = actualizacion(QStringLiteral("ROPERMATER"), rend, i, colRend, codigos,
                              QStringLiteral("CodOpe = :o AND CodMat = :m AND esManual = :v"));
            s.bind(QStringLiteral("v"), true);
        } else {
            nuevoRend(i, {operacion, material, true});
            ternas.insert(operacion + u'|' + opc + u'|' + material);
            manuales.insert(operacion + u'|' + material);
            if (timeId > 0)
                rendPorTimeId.insert(QString::number(timeId) + u'|' + operacion + u'|' + material);
            ++r.nuevosMaterialesOperacion;
            continue;
        }
        s.bind(QStringLiteral("o"), operacion);
        s.bind(QStringLiteral("m"), codmat);
        nuevoRend.flush();
        c.execute(s);
        ++r.materialesOperacionModificados;
    }
    nuevoRend.flush();
    c.refreshStatistics({QStringLiteral("BD_UOPER"), QStringLiteral("BD_MATERIALES"), QStringLiteral("ROPERMATER")});
    tx.commit();
    return r;
}

void TFrm_GuardarZZZ::Exportar_Operaciones_Rapidas(const QString &archivo)
{
    db::Connection &c = m_dm.dbKuvoConst2();
    const db::TableDecl &grupos = tabla(QStringLiteral("PARAMDETALL"));
    const db::TableDecl &ops = tabla(QStringLiteral("OPERACIOUSUARI"));
    db::SqlStatement sg(
        QStringLiteral("SELECT %1 FROM PARAMDETALL WHERE IDGRUP = 2 AND IDFAMILIA = 3 ORDER BY IDDETALL").arg(listaColumnas(grupos)));
    db::SqlStatement so(QStringLiteral("SELECT %1 FROM OPERACIOUSUARI ORDER BY IdOperacio").arg(listaColumnas(ops)));
    escribirArchivo(archivo, {{kPaquetesRapidas[0], paquete(c, camposDe(grupos), sg)},
                              {kPaquetesRapidas[1], paquete(c, camposDe(ops), so)}});
}

int TFrm_GuardarZZZ::Importar_Operaciones_Rapidas(const QString &archivo)
{
    const QTemporaryDir carpeta;
    const QList<office::DataPacket> p = leerArchivo(archivo, kPaquetesRapidas, carpeta);
    const db::TableDecl &tgrupos = tabla(QStringLiteral("PARAMDETALL"));
    const db::TableDecl &tops = tabla(QStringLiteral("OPERACIOUSUARI"));
    const office::DataPacket &grupos = p[0], &ops = p[1];
    comprobarCampos(grupos, tgrupos, {QStringLiteral("IDGRUP"), QStringLiteral("IDFAMILIA"), QStringLiteral("IDDETALL")});
    comprobarCampos(ops, tops, {QStringLiteral("IdOperacioGrup"), QStringLiteral("IdOperacio")});
    // Only the groups of quick operations are replaced, whatever else the packet holds.
    for (int i = 0; i < grupos.rows.size(); ++i)
        if (entero(grupos, i, QStringLiteral("IDGRUP")) != 2 || entero(grupos, i, QStringLiteral("IDFAMILIA")) != 3)
            throw ErrorIntercambio(Texto_Error_Fichero());

    db::Connection &c = m_dm.dbKuvoConst2();
    db::Transaction tx(c);
    c.execute(db::SqlStatement("DELETE FROM PARAMDETALL WHERE IDGRUP = 2 AND IDFAMILIA = 3"));
    Insercion nuevoGrupo(c, QStringLiteral("PARAMDETALL"), grupos, columnasCopiadas(grupos, tgrupos, {}));
    for (int i = 0; i < grupos.rows.size(); ++i)
        nuevoGrupo(i);
    nuevoGrupo.flush();
    c.execute(db::SqlStatement("DELETE FROM OPERACIOUSUARI"));
    Insercion nuevaRapida(c, QStringLiteral("OPERACIOUSUARI"), ops, columnasCopiadas(ops, tops, {}));
    for (int i = 0; i < ops.rows.size(); ++i)
        nuevaRapida(i);
    nuevaRapida.flush();
    tx.commit();
    return int(ops.rows.size());
}

namespace {

// Runs an operation of the menu: its failure is told, never lost. True when it went through.
template <class F>
bool informar(F &&operacion)
{
    try {
        operacion();
        return true;
    } catch (const ErrorIntercambio &e) {
        core::MostrarMensajeError(e.texto());
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(Tr::tr("No se ha podido completar la operación: %1").arg(e.message()));
    }
    return false;
}

std::optional<QString> pedirArchivo(bool guardar, const QString &titulo, const QString &filtro, const QString &nombre,
                                    const QString &sufijo)
{
    ui::FileDialogOptions o;
    o.caption = titulo;
    o.folder = nombre.isEmpty() ? carpetaPartidas() : QDir(carpetaPartidas()).filePath(nombre);
    o.filter = filtro;
    o.defaultSuffix = sufijo;
    const std::optional<ui::FileChoice> r = guardar ? ui::dialogs().saveFile(o) : ui::dialogs().openFile(o);
    if (!r || r->path.isEmpty())
        return std::nullopt;
    return r->path;
}

} // namespace

void TFrm_GuardarZZZ::ExportarOperActExecute()
{
    const auto archivo = pedirArchivo(true, Tr::tr("Guardar Partidas Usuario"), Tr::tr("Archivos de Partidas (*zzz.zip)"),
                                      QStringLiteral("PartidasUsuario.zzz.zip"), QStringLiteral("zzz.zip"));
    if (archivo)
        informar([&] { Exportar_Partidas(*archivo); });
}

bool TFrm_GuardarZZZ::ImportarOperActExecute()
{
    const auto archivo = pedirArchivo(false, Tr::tr("Restaurar Partidas Usuario"), Tr::tr("Archivos de Kuvo (*zzz.zip)"),
                                      {}, QStringLiteral("zzz.zip"));
    return archivo && informar([&] { core::MostrarMensajeInfo(Importar_Partidas(*archivo).texto()); });
}

void TFrm_GuardarZZZ::ExportarOperUsrActExecute()
{
    const auto archivo = pedirArchivo(true, Tr::tr("Guardar Partidas Usuario"), Tr::tr("Archivos de Partidas (*.ouq.zip)"),
                                      QStringLiteral("PartidasUsuario.ouq.zip"), QStringLiteral("ouq.zip"));
    if (archivo)
        informar([&] { Exportar_Operaciones_Rapidas(*archivo); });
}

bool TFrm_GuardarZZZ::ImportarOperUsrActExecute()
{
    const auto archivo = pedirArchivo(false, Tr::tr("Guardar Partidas Usuario"), Tr::tr("Archivos de Kuvo (*.ouq.zip)"),
                                      {}, QStringLiteral("ouq.zip"));
    return archivo && informar([&] { Importar_Operaciones_Rapidas(*archivo); });
}

} // namespace kuvo::pricedb
