#include "tdbkuvofixture.h"

#include "core/ajustes/configuracion.h"
#include "core/lib/registro.h"
#include "platform/sys/settings.h"

#include <QFile>
#include <QSettings>

using namespace kuvo;
using namespace kuvo::test;
using core::ClaveRegistroPrograma;
using core::tb_config;

namespace {

class SettingsConfiguracion : public CoreTest {
protected:
    void SetUp() override
    {
        QFile::remove(sys::Settings().fileName());
        CoreTest::SetUp();
    }
    void TearDown() override
    {
        core::Cerrar_Configuracion();
        CoreTest::TearDown();
        QFile::remove(sys::Settings().fileName());
    }

    static void texto(const char *nombre, const QString &valor)
    {
        core::EscribirRegistroTexto(ClaveRegistroPrograma, QString::fromLatin1(nombre), valor);
    }
    static void entero(const char *nombre, int valor)
    {
        core::EscribirRegistroEntero(ClaveRegistroPrograma, QString::fromLatin1(nombre), valor);
    }
    void filaCompartida(const QVariantList &v)
    {
        db::SqlStatement s("INSERT INTO BD_CFG_COMPARTIDA (PiePag01, PiePag02, UserNif, UserCP, UserDir, UserPob, "
                           "UserPrv, Empresa) VALUES (:1, :2, :3, :4, :5, :6, :7, :8)");
        for (int i = 0; i < v.size(); ++i)
            s.bind(QString::number(i + 1), v[i]);
        db().execute(s);
    }
    static QString campo(const char *nombre) { return tb_config().field(QAnyStringView(nombre)).asString(); }
};

TEST_F(SettingsConfiguracion, FirstRunWritesTheDefaultsOnceAndLaterRunsKeepTheValues)
{
    core::Cargar_Configuracion();
    sys::Settings s;
    EXPECT_EQ(s.readInt(QStringLiteral("PrimerAcceso")), 1);
    ASSERT_EQ(core::ValoresIniciales().size(), 22);
    for (const core::ValorInicial &v : core::ValoresIniciales()) {
        SCOPED_TRACE(v.nombre);
        const QString nombre = QString::fromLatin1(v.nombre);
        ASSERT_TRUE(s.contains(nombre));
        if (v.entero)
            EXPECT_EQ(s.readInt(nombre), v.numero);
        else
            EXPECT_EQ(s.readString(nombre), QString::fromUtf8(v.texto));
    }
    EXPECT_EQ(s.readString(QStringLiteral("Pais")), QStringLiteral("España"));
    EXPECT_EQ(s.readInt(QStringLiteral("SetSize")), 7);
    // The defaults as the row shows them.
    EXPECT_EQ(campo("PAIS"), QStringLiteral("España"));
    EXPECT_EQ(campo("MONEDA"), QStringLiteral("Euros"));
    EXPECT_EQ(campo("SETPRINT"), QStringLiteral("S"));
    EXPECT_EQ(tb_config().field("NUMPRINT").asInt(), 1);
    EXPECT_EQ(tb_config().field("Idioma").asInt(), 1);
    EXPECT_EQ(campo("CODPROY"), QString());
    EXPECT_EQ(campo("USERNOM"), QString());

    // What the user changes afterwards stays.
    texto("Pais", QStringLiteral("Portugal"));
    entero("idProyect", 17);
    core::Cargar_Configuracion();
    EXPECT_EQ(sys::Settings().readString(QStringLiteral("Pais")), QStringLiteral("Portugal"));
    EXPECT_EQ(campo("PAIS"), QStringLiteral("Portugal"));
    EXPECT_EQ(tb_config().field("idProyect").asInt(), 17);
    EXPECT_EQ(tb_config().recordCount(), 1);

    // A flag set back to 0 means a first run again.
    entero("PrimerAcceso", 0);
    core::Cargar_Configuracion();
    EXPECT_EQ(campo("PAIS"), QStringLiteral("España"));
    EXPECT_EQ(sys::Settings().readInt(QStringLiteral("PrimerAcceso")), 1);
}

TEST_F(SettingsConfiguracion, TheRowComesFromTheRegistryAndTheSharedCompanyRow)
{
    entero("PrimerAcceso", 1);
    entero("NumPrint", 3);
    entero("idProyect", 12);
    entero("TipusPresupto", 2);
    entero("Idioma", 5);
    entero("ProfileTree", 1);
    texto("SetSize", QStringLiteral("grande")); // not a number: read as missing
    texto("Moneda", QStringLiteral("Escudos"));
    // The registry's company values are not the ones shown.
    texto("Empresa", QStringLiteral("Empresa del registro"));
    texto("UserNif", QStringLiteral("X999"));
    filaCompartida({QStringLiteral("Pie uno"), QStringLiteral("Pie dos"), QStringLiteral("B12345678"), QStringLiteral("-"),
                    QStringLiteral("Calle Mayor 1"), QStringLiteral("Teruel"), QVariant(), QStringLiteral("Obras Ruiz")});

    struct Caso {
        const char *valor;   // registry value
        const char *texto;   // written there
        const char *campo;   // field of the row
        const char *esperado;
    };
    const Caso casos[] = {
        {"CodProy", "-", "CODPROY", ""},
        {"Descrip", "Reforma de cubierta", "DESCRIP", "Reforma de cubierta"},
        {"Sector", "-", "sector", ""},
        {"UserNom", "Ana", "USERNOM", "Ana"},
        {"SetPrint", "-", "SETPRINT", "S"},
        {"SetFont", "-", "SETFONT", "Arial"},
        {"Pais", "-", "PAIS", "-"}, // taken as read
    };
    for (const Caso &c : casos)
        texto(c.valor, QString::fromUtf8(c.texto));

    core::Cargar_Configuracion();
    ASSERT_TRUE(tb_config().isActive());
    EXPECT_EQ(tb_config().recordCount(), 1);
    EXPECT_FALSE(tb_config().isEditing());
    for (const Caso &c : casos)
        EXPECT_EQ(campo(c.campo), QString::fromUtf8(c.esperado)) << c.campo;
    EXPECT_EQ(campo("MONEDA"), QStringLiteral("Escudos"));
    EXPECT_EQ(tb_config().field("NUMPRINT").asInt(), 3);
    EXPECT_EQ(tb_config().field("idProyect").asInt(), 12);
    EXPECT_EQ(tb_config().field("TipusPresupto").asInt(), 2);
    EXPECT_EQ(tb_config().field("Idioma").asInt(), 5);
    EXPECT_EQ(tb_config().field("ProfileTree").asInt(), 1);
    EXPECT_EQ(tb_config().field("SETSIZE").asInt(), 0);

    EXPECT_EQ(campo("EMPRESA"), QStringLiteral("Obras Ruiz"));
    EXPECT_EQ(campo("USERNIF"), QStringLiteral("B12345678"));
    EXPECT_EQ(campo("USERDIR"), QStringLiteral("Calle Mayor 1"));
    EXPECT_EQ(campo("USERCP"), QString());
    EXPECT_EQ(campo("USERPOB"), QStringLiteral("Teruel"));
    EXPECT_EQ(campo("USERPRV"), QString());
    EXPECT_EQ(campo("PAGINA1"), QStringLiteral("Pie uno"));
    EXPECT_EQ(campo("PAGINA2"), QStringLiteral("Pie dos"));

    // Closed by the menu's close handler; the row goes with the core data module.
    core::Cerrar_Configuracion();
    EXPECT_FALSE(tb_config().isActive());
    QPointer<db::MemDataset> fila(&tb_config());
    dm.reset();
    EXPECT_TRUE(fila.isNull());
}

TEST_F(SettingsConfiguracion, WithoutASharedRowOrTableTheCompanyFieldsStayEmpty)
{
    core::Cargar_Configuracion();
    for (const char *f : {"EMPRESA", "USERNIF", "USERDIR", "USERCP", "USERPOB", "USERPRV", "PAGINA1", "PAGINA2"})
        EXPECT_EQ(campo(f), QString()) << f;

    // A shared table that cannot be read leaves the rest of the row as the registry says.
    texto("UserNom", QStringLiteral("Luis"));
    db().execRaw(QStringLiteral("DROP TABLE BD_CFG_COMPARTIDA"));
    core::Cargar_Configuracion();
    EXPECT_EQ(campo("USERNOM"), QStringLiteral("Luis"));
    EXPECT_EQ(campo("EMPRESA"), QString());
    EXPECT_EQ(campo("MONEDA"), QStringLiteral("Euros"));
}

TEST_F(SettingsConfiguracion, APrinterIndexOutsideTheListKeepsTheDefaultPrinter)
{
    struct Caso {
        int indice;
        QStringList impresoras;
        const char *elegida;
    };
    const Caso casos[] = {
        {1, {QStringLiteral("Oficina")}, ""}, // the first-run index with a single printer
        {0, {QStringLiteral("Oficina")}, "Oficina"},
        {1, {QStringLiteral("Oficina"), QStringLiteral("Obra")}, "Obra"},
        {0, {}, ""},
        {-1, {QStringLiteral("Oficina")}, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(core::ImpresoraDeIndice(c.indice, c.impresoras), QString::fromUtf8(c.elegida)) << c.indice;

    // At show, such an index changes nothing and fails nothing.
    core::FijarImpresoraActual(QString());
    entero("PrimerAcceso", 1);
    entero("NumPrint", 100000);
    texto("SetPrint", QStringLiteral("S"));
    core::Cargar_Configuracion();
    core::Aplicar_Impresora_Configurada();
    EXPECT_EQ(core::ImpresoraActual(), QString());
}

} // namespace
