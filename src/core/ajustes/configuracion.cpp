#include "core/ajustes/configuracion.h"

#include "core/lib/registro.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/tabledataset.h"
#include "platform/sys/syserror.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPrinterInfo>

namespace kuvo::core {

namespace {

using db::FieldType;

QString g_impresora;

void crearCampos(db::MemDataset &ds)
{
    struct Campo {
        const char *nombre;
        FieldType tipo;
        int ancho;
    };
    static const Campo campos[] = {
        {"idProyect", FieldType::Integer, 0},  {"TipusPresupto", FieldType::Integer, 0},
        {"CODPROY", FieldType::String, 10},    {"DESCRIP", FieldType::String, 40},
        {"EMPRESA", FieldType::String, 30},    {"USERNOM", FieldType::String, 30},
        {"USERNIF", FieldType::String, 15},    {"USERDIR", FieldType::String, 30},
        {"USERCP", FieldType::String, 5},      {"USERPOB", FieldType::String, 25},
        {"USERPRV", FieldType::String, 25},    {"PAGINA1", FieldType::String, 200},
        {"PAGINA2", FieldType::String, 200},   {"PAIS", FieldType::String, 20},
        {"MONEDA", FieldType::String, 20},     {"SETPRINT", FieldType::String, 1},
        {"NUMPRINT", FieldType::Integer, 0},   {"Idioma", FieldType::Integer, 0},
        {"sector", FieldType::String, 3},      {"SETFONT", FieldType::String, 25},
        {"SETSIZE", FieldType::Integer, 0},    {"ProfileTree", FieldType::Integer, 0},
        {"Arquitecto", FieldType::String, 50}, {"Aparejador", FieldType::String, 50},
    };
    for (const Campo &c : campos)
        ds.addField(QString::fromLatin1(c.nombre), c.tipo, c.ancho);
}

void anotar(const QString &texto)
{
    if (TDBKUVO *dm = DBKUVO())
        dm->log(texto);
}

// A value of another type than expected reads as missing: the start goes on with the default.
qint32 leerEntero(const char *nombre)
{
    try {
        return LeerRegistroEntero(ClaveRegistroPrograma, QString::fromLatin1(nombre));
    } catch (const sys::SysError &e) {
        anotar(e.message());
        return 0;
    }
}

QString leerTexto(const char *nombre)
{
    try {
        return LeerRegistroTexto(ClaveRegistroPrograma, QString::fromLatin1(nombre));
    } catch (const sys::SysError &e) {
        anotar(e.message());
        return QString();
    }
}

// "-" is how an empty value is stored.
QString sinGuion(const QString &valor, const QString &enSuLugar = {})
{
    return valor == u"-" ? enSuLugar : valor;
}

void escribirValoresIniciales()
{
    try {
        for (const ValorInicial &v : ValoresIniciales()) {
            const QString nombre = QString::fromLatin1(v.nombre);
            if (v.entero)
                EscribirRegistroEntero(ClaveRegistroPrograma, nombre, v.numero);
            else
                EscribirRegistroTexto(ClaveRegistroPrograma, nombre, QString::fromUtf8(v.texto));
        }
        // Last, so that a run cut short writes them all again next time.
        EscribirRegistroEntero(ClaveRegistroPrograma, QStringLiteral("PrimerAcceso"), 1);
    } catch (const sys::SysError &e) {
        anotar(e.message());
    }
}

DatosEmpresa leerDatosEmpresaSinFallo()
{
    try {
        return LeerDatosEmpresa();
    } catch (const db::DbError &e) {
        // The row stays without company data for this session.
        anotar(QStringLiteral("BD_CFG_COMPARTIDA: ") + e.message());
        return {};
    }
}

} // namespace

DatosEmpresa LeerDatosEmpresa()
{
    DatosEmpresa d;
    TDBKUVO *dm = DBKUVO();
    if (!dm || !dm->connected())
        return d;
    db::TableDataset t(dm->dbKuvoConst2(), QStringLiteral("BD_CFG_COMPARTIDA"));
    t.open();
    if (!t.isEmpty()) {
        d.UserNif = t.field("UserNif").asString();
        d.Empresa = t.field("Empresa").asString();
        d.UserDir = t.field("UserDir").asString();
        d.UserCP = t.field("UserCP").asString();
        d.UserPob = t.field("UserPob").asString();
        d.UserPrv = t.field("UserPrv").asString();
    }
    return d;
}

const QList<ValorInicial> &ValoresIniciales()
{
    static const QList<ValorInicial> valores = {
        {"NumPrint", true, 1, nullptr},      {"SetPrint", false, 0, "S"},
        {"idProyect", true, 0, nullptr},     {"TipusPresupto", true, 0, nullptr},
        {"CodProy", false, 0, "-"},          {"Descrip", false, 0, "-"},
        {"Idioma", true, 1, nullptr},        {"Pais", false, 0, "España"},
        {"UserNom", false, 0, "-"},          {"UserNif", false, 0, "-"},
        {"UserCp", false, 0, "-"},           {"UserPob", false, 0, "-"},
        {"UserPrv", false, 0, "-"},          {"Empresa", false, 0, "-"},
        {"UserDir", false, 0, "-"},          {"SetSize", true, 7, nullptr},
        {"ProfileTree", true, 0, nullptr},   {"Sector", false, 0, "-"},
        {"UserTel", false, 0, "-"},          {"UserFax", false, 0, "-"},
        {"SetFont", false, 0, "Arial"},      {"Moneda", false, 0, "Euros"},
    };
    return valores;
}

namespace {
QPointer<db::MemDataset> &filaConfiguracion()
{
    static QPointer<db::MemDataset> ds;
    return ds;
}
} // namespace

db::MemDataset &tb_config()
{
    QPointer<db::MemDataset> &ds = filaConfiguracion();
    if (!ds) {
        ds = new db::MemDataset(QCoreApplication::instance());
        ds->setObjectName(QStringLiteral("tb_config"));
        crearCampos(*ds);
    }
    // A part of the core data module: it goes when the module goes.
    if (TDBKUVO *dm = DBKUVO(); dm && ds->parent() != dm)
        ds->setParent(dm);
    return *ds;
}

void Cargar_Configuracion()
{
    // 1. First run of this user.
    if (leerEntero("PrimerAcceso") == 0)
        escribirValoresIniciales();

    // 2. The company data is the shared row's, the same on every workstation.
    const DatosEmpresa empresa = leerDatosEmpresaSinFallo();

    // 3-6. The row.
    db::MemDataset &cfg = tb_config();
    cfg.close();
    cfg.open();
    cfg.append();
    try {
        cfg.field("PAIS").setValue(leerTexto("Pais"));
        cfg.field("MONEDA").setValue(leerTexto("Moneda"));
        cfg.field("NUMPRINT").setValue(leerEntero("NumPrint"));
        cfg.field("SETSIZE").setValue(leerEntero("SetSize"));
        cfg.field("idProyect").setValue(leerEntero("idProyect"));
        cfg.field("ProfileTree").setValue(leerEntero("ProfileTree"));
        cfg.field("TipusPresupto").setValue(leerEntero("TipusPresupto"));
        cfg.field("Idioma").setValue(leerEntero("Idioma"));
        TDBKUVO *dm = DBKUVO();
        const bool conectado = dm && dm->connected();
        cfg.field("PAGINA1").setValue(conectado ? dm->Leer_Pie_Pagina1() : QString());
        cfg.field("PAGINA2").setValue(conectado ? dm->Leer_Pie_Pagina2() : QString());

        cfg.field("CODPROY").setValue(sinGuion(leerTexto("CodProy")));
        cfg.field("DESCRIP").setValue(sinGuion(leerTexto("Descrip")));
        cfg.field("EMPRESA").setValue(sinGuion(empresa.Empresa));
        cfg.field("sector").setValue(sinGuion(leerTexto("Sector")));
        cfg.field("USERNOM").setValue(sinGuion(leerTexto("UserNom")));
        cfg.field("USERNIF").setValue(sinGuion(empresa.UserNif));
        cfg.field("USERDIR").setValue(sinGuion(empresa.UserDir));
        cfg.field("USERCP").setValue(sinGuion(empresa.UserCP));
        cfg.field("USERPOB").setValue(sinGuion(empresa.UserPob));
        cfg.field("USERPRV").setValue(sinGuion(empresa.UserPrv));
        cfg.field("SETPRINT").setValue(sinGuion(leerTexto("SetPrint"), QStringLiteral("S")));
        cfg.field("SETFONT").setValue(sinGuion(leerTexto("SetFont"), QStringLiteral("Arial")));
        cfg.post();
    } catch (...) {
        cfg.cancel();
        throw;
    }
}

void Cerrar_Configuracion()
{
    if (db::MemDataset *ds = filaConfiguracion())
        ds->close();
}

QString ImpresoraDeIndice(int indice, const QStringList &impresoras)
{
    if (indice < 0 || indice >= impresoras.size())
        return QString();
    return impresoras[indice];
}

void Aplicar_Impresora_Configurada()
{
    db::MemDataset &cfg = tb_config();
    if (!cfg.isActive() || cfg.isEmpty() || cfg.field("SETPRINT").asString() != u"S")
        return;
    // An index the printer list no longer has (the first-run 1 names a second printer) keeps
    // the default printer.
    const QString nombre = ImpresoraDeIndice(cfg.field("NUMPRINT").asInt(), QPrinterInfo::availablePrinterNames());
    if (!nombre.isEmpty())
        FijarImpresoraActual(nombre);
}

QString ImpresoraActual()
{
    return g_impresora;
}

void FijarImpresoraActual(const QString &nombre)
{
    g_impresora = nombre;
}

} // namespace kuvo::core
