#include "purchasing/movimientos/movimientosalmacen.h"

#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/tabledataset.h"
#include "platform/db/textsearch.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace kuvo::purchasing::movimientos {

const QVector<int> &Tipos()
{
    static const QVector<int> tipos{ObraAAlmacen,    AlmacenAObra,          AlmacenAAlmacen,
                                    ObraAObra,       RegularizacionAlmacen, RegularizacionObra};
    return tipos;
}

bool Es_Movimiento(int tipoMov) { return Tipos().contains(tipoMov); }
bool Es_Regularizacion(int tipoMov) { return tipoMov == RegularizacionAlmacen || tipoMov == RegularizacionObra; }
int Posicion_De_Tipo(int tipoMov) { return int(Tipos().indexOf(tipoMov)); }
bool Destino_Visible(int tipoMov) { return Es_Movimiento(tipoMov) && !Es_Regularizacion(tipoMov); }
bool Origen_Es_Obra(int tipoMov)
{
    return tipoMov == ObraAAlmacen || tipoMov == ObraAObra || tipoMov == RegularizacionObra;
}
bool Destino_Es_Obra(int tipoMov) { return tipoMov == AlmacenAObra || tipoMov == ObraAObra; }

QString Comprobar_Documento(const DocumentoStock &doc)
{
    if (doc.refProveedor.trimmed().isEmpty())
        return QCoreApplication::translate("kuvo::purchasing::TFormMovimientosAlmacenFicha",
                                           "Debe indicar una referencia. ", "IDS_59");
    if (!doc.origen.esLugar())
        return QCoreApplication::translate("kuvo::purchasing::TFormMovimientosAlmacenFicha",
                                           "Debe indicar el origen del material.", "IDS_61");
    if (Destino_Visible(doc.tipoMov)) {
        if (!doc.destino.esLugar())
            return QCoreApplication::translate("kuvo::purchasing::TFormMovimientosAlmacenFicha",
                                               "Debe indicar el destino del material.", "IDS_62");
        if (doc.origen.proyecto != 0 && doc.origen.proyecto == doc.destino.proyecto)
            return QCoreApplication::translate("kuvo::purchasing::TFormMovimientosAlmacenFicha",
                                               "El origen y destino del material no puede ser la misma obra. ",
                                               "IDS_63");
        if (doc.origen.almacen != QLatin1String("-") && doc.origen.almacen == doc.destino.almacen)
            return QCoreApplication::translate("kuvo::purchasing::TFormMovimientosAlmacenFicha",
                                               "El origen y destino del material no puede ser el mismo almacén. ",
                                               "IDS_64");
    }
    if (doc.lineas.isEmpty())
        return QCoreApplication::translate("kuvo::purchasing::TFormMovimientosAlmacenFicha",
                                           "La lista de materiales está vacía. ", "IDS_65");
    return {};
}

TextosMovimiento Textos_Movimiento(int tipoMov, const QString &obraOrigen, const QString &almacenOrigen,
                                   const QString &obraDestino, const QString &almacenDestino)
{
    const auto obra = [](const QString &nombre) {
        return QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesMovimientosLista", "Proyecto: ", "IDS_24") +
               nombre;
    };
    const auto almacen = [](const QString &nombre) {
        return QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesMovimientosLista", "Almacén: ", "IDS_25") +
               nombre;
    };
    const bool deObra = Origen_Es_Obra(tipoMov);
    TextosMovimiento t;
    t.origen = deObra ? obra(obraOrigen) : almacen(almacenOrigen);
    t.destino = Es_Regularizacion(tipoMov) ? t.origen
                : Destino_Es_Obra(tipoMov) ? obra(obraDestino)
                                           : almacen(almacenDestino);
    switch (tipoMov) {
    case ObraAAlmacen:
        t.tipo = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesMovimientosLista",
                                             "Material sobrante de obra", "IDS_23");
        break;
    case AlmacenAObra:
        t.tipo = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesMovimientosLista",
                                             "Suministro de almacén a obra", "IDS_26");
        break;
    case AlmacenAAlmacen:
        t.tipo = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesMovimientosLista",
                                             "Movimiento entre almacenes", "IDS_29");
        break;
    case ObraAObra:
        t.tipo = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesMovimientosLista",
                                             "Movimiento entre obras", "IDS_32");
        break;
    case RegularizacionAlmacen:
        t.tipo = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesMovimientosLista",
                                             "Regularización de stock en almacén", "IDS_35");
        break;
    case RegularizacionObra:
        t.tipo = QCoreApplication::translate("kuvo::purchasing::TFormAlmacenesMovimientosLista",
                                             "Regularización de stock en obra", "IDS_38");
        break;
    default:
        return {};
    }
    return t;
}

Registro Registrar_Movimiento(db::Connection &c, const DocumentoStock &doc, int idEditado)
{
    Registro r;
    DocumentosStock motor(c);
    try {
        r.numero = idEditado != 0
                       ? motor.Modificar_Documento(idEditado, doc, DocumentosStock::ReversionMovimiento())
                       : motor.Registrar_Documento(doc);
        r.estado = Registro::Estado::Registrado;
    } catch (const StockInsuficiente &e) {
        r.estado = Registro::Estado::StockInsuficiente;
        r.descripcion = e.descripcion;
    } catch (const db::DbError &e) {
        r.estado = Registro::Estado::Fallo;
        r.detalle = e.message();
    }
    return r;
}

void Eliminar_Movimiento(db::Connection &c, int idMovAlmacen)
{
    DocumentosStock(c).Borrar_Documento(idMovAlmacen, DocumentosStock::ReversionMovimiento());
}

bool Leer_Stock(db::Connection &c, const LugarStock &lugar, int bdMat, const QString &codMat, double &stock,
                double &coste)
{
    db::SqlStatement s("SELECT StockDisponible, CosteMedio FROM BD_STOCKS WHERE Almacen = :a AND Proyecto = :p AND "
                       "BdMat = :b AND CodMat = :m");
    const QVariantList v =
        c.firstRow(s.bind("a", lugar.almacen).bind("p", lugar.proyecto).bind("b", bdMat).bind("m", codMat));
    stock = v.value(0).toDouble();
    coste = v.value(1).toDouble();
    return !v.isEmpty();
}

QVector<LineaDocumentoStock> Lineas_Regularizacion(db::Connection &c, const LugarStock &lugar)
{
    // A site's rows are its project's, a warehouse's its code's.
    db::SqlStatement s(lugar.proyecto != 0
                           ? "SELECT m.ref_proveedor, s.BdMat, s.CodMat, m.UNIDAD, m.DESCRIP, s.StockDisponible "
                             "FROM BD_STOCKS s LEFT JOIN BD_MATERIALES m ON m.CODMAT = s.CodMat AND m.BDMAT = s.BdMat "
                             "WHERE s.Proyecto = :lugar ORDER BY s.BdMat, s.CodMat"
                           : "SELECT m.ref_proveedor, s.BdMat, s.CodMat, m.UNIDAD, m.DESCRIP, s.StockDisponible "
                             "FROM BD_STOCKS s LEFT JOIN BD_MATERIALES m ON m.CODMAT = s.CodMat AND m.BDMAT = s.BdMat "
                             "WHERE s.Almacen = :lugar ORDER BY s.BdMat, s.CodMat");
    if (lugar.proyecto != 0)
        s.bind("lugar", lugar.proyecto);
    else
        s.bind("lugar", lugar.almacen);
    QVector<LineaDocumentoStock> r;
    QSqlQuery q = c.exec(s);
    while (q.next()) {
        LineaDocumentoStock l;
        l.refMatProveedor = q.value(0).toString();
        l.bdMat = q.value(1).toInt();
        l.material = q.value(2).toString();
        l.unidad = q.value(3).toString();
        l.descMaterial = q.value(4).toString();
        l.stockActual = l.stockCorrecto = q.value(5).toDouble();
        r.push_back(l);
    }
    return r;
}

bool Material_Por_Descripcion(db::Connection &c, const QString &texto, int &bdMat, QString &codMat, QString &unidad)
{
    const QString buscado = db::upperAsDatabase(texto.trimmed());
    db::SqlStatement mat("SELECT BDMAT, CODMAT, UNIDAD FROM BD_MATERIALES WHERE UPPER(DESCRIP) = :d "
                         "ORDER BY BDMAT, CODMAT");
    QVariantList v = c.firstRow(mat.bind("d", buscado));
    if (v.isEmpty()) {
        db::SqlStatement ref("SELECT BdMat, CodMat FROM BD_MATREFPROV WHERE UPPER(DescMatProveedor) = :d "
                             "ORDER BY BdMat, CodMat, Proveedor, NumRef");
        v = c.firstRow(ref.bind("d", buscado));
        if (v.isEmpty())
            return false;
        db::SqlStatement uni("SELECT UNIDAD FROM BD_MATERIALES WHERE BDMAT = :b AND CODMAT = :c");
        v << c.scalar(uni.bind("b", v.value(0)).bind("c", v.value(1)));
    }
    bdMat = v.value(0).toInt();
    codMat = v.value(1).toString();
    unidad = v.value(2).toString();
    return true;
}

BloqueoMovimientos::BloqueoMovimientos(db::Connection &c)
{
    QList<QObject *> objetos;
    for (const char *tabla : {"BD_STOCKS", "BD_STOCKSMOV", "BD_MOVSALMACENCAB", "BD_MOVSALMACENLIN"}) {
        auto t = std::make_unique<db::TableDataset>(c, QLatin1String(tabla));
        t->setObjectName(QStringLiteral("TbLk") + QLatin1String(tabla));
        // Only the lock is wanted: the table opens on no row at all.
        if (QLatin1String(tabla) == QLatin1String("BD_STOCKS"))
            t->setRange({QString()});
        else
            t->setRange({-1});
        objetos << t.get();
        m_tablas.push_back(std::move(t));
    }
    m_tomado = core::ReunirTablas(objetos, m_lista) && core::BloquearTablas(m_lista);
    if (!m_tomado)
        core::DesbloquearTablas(m_lista);
}

BloqueoMovimientos::~BloqueoMovimientos()
{
    core::DesbloquearTablas(m_lista);
    core::VaciarListaTablas(m_lista);
}

} // namespace kuvo::purchasing::movimientos
