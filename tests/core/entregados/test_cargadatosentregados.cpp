#include "tdbkuvofixture.h"
#include "preciosentregadosfixture.h"

#include "core/entregados/cargadatosentregados.h"
#include "core/lib/funciones.h"
#include "platform/db/dberror.h"
#include "platform/db/locks.h"
#include "platform/db/sqlstatement.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using core::Cargar_Datos_Entregados_Precios;

namespace {

constexpr char16_t kClave = 0x13;

class DatosEntregados : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        ASSERT_TRUE(externos.isValid());
        ficheros = preciosEntregadosPequenos();
    }
    core::ResultadoDatosEntregados cargar()
    {
        escribirPreciosEntregados(carpeta.path(), ficheros);
        core::OpcionesDatosEntregados o;
        o.carpeta = carpeta.path();
        o.carpetaExternos = externos.path();
        o.clave = kClave;
        o.calcularBaseFiebdc = [this](db::Connection &c, int idbd) {
            basesCalculadas << idbd;
            EXPECT_GT(c.transactionDepth(), 0);
        };
        return Cargar_Datos_Entregados_Precios(db(), o);
    }
    int cuenta(const QString &tabla, const QString &donde = QString())
    {
        return db()
            .scalar(db::SqlStatement(QStringLiteral("SELECT COUNT(*) FROM ") + tabla
                                     + (donde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + donde)))
            .toInt();
    }
    QVariant valor(const QString &sql) { return db().scalar(db::SqlStatement(sql)); }
    int filasEnTodas()
    {
        int n = 0;
        for (const QString &t : core::Tablas_Datos_Entregados())
            n += cuenta(t);
        return n;
    }

    QTemporaryDir carpeta, externos;
    QMap<QString, QStringList> ficheros;
    QList<int> basesCalculadas;
};

} // namespace

TEST_F(DatosEntregados, ANewDatabaseReceivesEveryTableWithItsRowsDelivered)
{
    const int antes = filasEnTodas();
    const core::ResultadoDatosEntregados r = cargar();
    EXPECT_EQ(r.filas, filasEnTodas() - antes);
    EXPECT_EQ(r.idbd, 2);
    EXPECT_EQ(basesCalculadas, QList<int>{2});
    EXPECT_TRUE(r.bloqueadas.isEmpty());
    for (auto it = ficheros.cbegin(); it != ficheros.cend(); ++it)
        EXPECT_GE(cuenta(it.key()), int(it->size()) - 2) << it.key().toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("BD_UOPER"), QStringLiteral("EsManual IS NULL OR EsManual = TRUE")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("BD_MATERIALES"), QStringLiteral("esManual = FALSE AND NUM_MATERIAL > 0")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("BD_FIEBDCNODOS"), QStringLiteral("IDBD = 2")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("BD_FIEBDCHOJAS"), QStringLiteral("IDBD = 2")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT ID FROM BD_FIEBDCBD WHERE IDEXTERNO = 'PRUEBA'")).toInt(), 2);
    // Escapes, NULL and numbers.
    EXPECT_EQ(valor(QStringLiteral("SELECT DESCRIP FROM BD_UOPER WHERE CODOPE = 'AA01'")).toString(),
              QStringLiteral("Excavación\tde zanja a mano"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT DESCRIP FROM BD_UOPER WHERE CODOPE = 'AA02'")).isNull());
    EXPECT_TRUE(valor(QStringLiteral("SELECT PRECIO FROM BD_UOPER WHERE CODOPE = 'AA01'")).isNull());
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT PRECIO FROM BD_UOPER WHERE CODOPE = 'AA02'")).toDouble(), 12.5);
    EXPECT_TRUE(valor(QStringLiteral("SELECT CR_MAT FROM BD_MATERIALES WHERE CODMAT = '06.AD.001'")).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT DESCRI FROM BD_NTE WHERE CN = 'EH'")).toString(),
              QStringLiteral("Resumen de la norma:\n hormigón armado."));
    // The scrambled columns are stored scrambled, amounts with a decimal comma; a material row
    // without its flag stays plain.
    EXPECT_EQ(valor(QStringLiteral("SELECT Descrip FROM ROPERMATER WHERE CodMat = '06.AD'")).toString(),
              core::CodificarTexto(QStringLiteral("Acero genérico"), kClave));
    EXPECT_EQ(valor(QStringLiteral("SELECT RendTo FROM ROPERMATER WHERE CodMat = '06.AD'")).toString(),
              core::CodificarTexto(QStringLiteral("0,125"), kClave));
    EXPECT_EQ(valor(QStringLiteral("SELECT Descrip FROM ROPERMATER WHERE CodMat = ''")).toString(),
              QStringLiteral("Agua"));
    EXPECT_EQ(valor(QStringLiteral("SELECT HOR_OP FROM BD_RMOBRA WHERE CODOPE = 'AA01' AND OPC = 'D'")).toString(),
              core::CodificarTexto(QStringLiteral("1,5"), kClave));
    EXPECT_EQ(valor(QStringLiteral("SELECT HOR_PE FROM BD_RMOBRA WHERE CODOPE = 'AA01' AND OPC = 'D'")).toString(),
              QString());
    // The base's file, under its number.
    EXPECT_EQ(r.ficheros, QStringList{QStringLiteral("2-foto.jpg")});
    EXPECT_TRUE(QFile::exists(QDir(externos.path()).filePath(QStringLiteral("2-foto.jpg"))));
}

TEST_F(DatosEntregados, ASecondStartAddsNothingAndAnExternalFileIsNeverOverwritten)
{
    QFile mia(QDir(externos.path()).filePath(QStringLiteral("2-foto.jpg")));
    ASSERT_TRUE(mia.open(QIODevice::WriteOnly));
    mia.write("mía");
    mia.close();
    ASSERT_GT(cargar().filas, 0);
    ASSERT_TRUE(mia.open(QIODevice::ReadOnly));
    EXPECT_EQ(mia.readAll(), QByteArray("mía"));
    mia.close();
    const int despues = filasEnTodas();
    const core::ResultadoDatosEntregados r = cargar();
    EXPECT_EQ(r.filas, 0);
    EXPECT_EQ(filasEnTodas(), despues);
    EXPECT_EQ(basesCalculadas.size(), 1);
}

// The planning rules reach a database whose price rows were delivered before them, and only
// while their table is empty.
TEST_F(DatosEntregados, ThePlanningRulesAreWrittenWheneverTheirTableIsEmpty)
{
    ASSERT_GT(cargar().filas, 0);
    ficheros.insert(QStringLiteral("GANTT_KUVOPRED"),
                    {QStringLiteral("# reglas"), QStringLiteral("CODIGO\tCODBAS\tCODCAP\tIdPredecesor\tPorcentajePred"),
                     QStringLiteral("4\tAJ\tBC\t0\t100"), QStringLiteral("7\tAA\tBA\t4\t50")});
    const int despues = filasEnTodas();
    core::ResultadoDatosEntregados r = cargar();
    EXPECT_EQ(r.filas, 2);
    EXPECT_EQ(r.tablas, QStringList{QStringLiteral("GANTT_KUVOPRED")});
    EXPECT_EQ(filasEnTodas(), despues + 2);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT PorcentajePred FROM GANTT_KUVOPRED WHERE CODIGO = 7")).toDouble(), 50);
    r = cargar();
    EXPECT_EQ(r.filas, 0);
    EXPECT_EQ(basesCalculadas.size(), 1);
}

TEST_F(DatosEntregados, UserRowsAreKeptAndDoNotStopTheLoad)
{
    insertRow(db(), QStringLiteral("BD_UOPER"),
              QStringLiteral("CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, NOMBRE, EsManual"),
              {QStringLiteral("AA"), QStringLiteral("AA"), QStringLiteral("AA"), QStringLiteral("AA"),
               QStringLiteral("abc"), QStringLiteral("Mía"), true});
    insertRow(db(), QStringLiteral("ROPERMATER"), QStringLiteral("CodOpe, Opc, CodMat, Descrip, RendTo, esManual"),
              {QStringLiteral("abc"), QStringLiteral("D"), QStringLiteral("01.AR.001"), QStringLiteral("Mi arena"),
               QStringLiteral("3"), true});
    insertRow(db(), QStringLiteral("BD_MATERIALES"), QStringLiteral("NUM_MATERIAL, BDMAT, CODMAT, DESCRIP, esManual"),
              {7, 1, QStringLiteral("06.AD.001"), QStringLiteral("Mi acero"), true});
    insertRow(db(), QStringLiteral("PARAMDETALL"), QStringLiteral("IDGRUP, IDFAMILIA, IDDETALL, VALOR1"),
              {1, 5, 1, QStringLiteral("%05d")});
    ASSERT_GT(cargar().filas, 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM BD_UOPER WHERE CODOPE = 'abc' AND EsManual = TRUE")).toString(),
              QStringLiteral("Mía"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Descrip FROM ROPERMATER WHERE CodOpe = 'abc'")).toString(),
              QStringLiteral("Mi arena"));
    EXPECT_EQ(valor(QStringLiteral("SELECT DESCRIP FROM BD_MATERIALES WHERE CODMAT = '06.AD.001'")).toString(),
              QStringLiteral("Mi acero"));
    EXPECT_EQ(cuenta(QStringLiteral("BD_MATERIALES")), 2);
    // Delivered materials are numbered after the user's.
    EXPECT_EQ(valor(QStringLiteral("SELECT NUM_MATERIAL FROM BD_MATERIALES WHERE CODMAT = '01.AR.001'")).toInt(), 8);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT VALOR1 FROM PARAMDETALL WHERE IDGRUP = 1 AND IDFAMILIA = 5 AND IDDETALL = 1"))
            .toString()
            .trimmed(),
        QStringLiteral("%05d"));
    EXPECT_EQ(cuenta(QStringLiteral("BD_UOPER")), 3);
}

TEST_F(DatosEntregados, ATableLockedByAnotherWorkstationIsLeftToIt)
{
    auto otra = connect(settings);
    ASSERT_TRUE(otra->locks().tryLockTable(QStringLiteral("BD_NTE")));
    const core::ResultadoDatosEntregados r = cargar();
    EXPECT_EQ(r.bloqueadas, QStringList{QStringLiteral("BD_NTE")});
    EXPECT_EQ(cuenta(QStringLiteral("BD_NTE")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("BD_UOPER")), 2);
    // Nothing of ours stays locked.
    EXPECT_TRUE(otra->locks().tryLockTable(QStringLiteral("BD_UOPER")));
}

TEST_F(DatosEntregados, ABrokenFileIsRefusedWithItsNameAndLineAndNothingIsWritten)
{
    const QString clave{QChar(kClave)};
    const struct {
        const char *caso;
        const char *tabla;
        int linea; // 1-based; the line replaced, 0: a file of its own
        QString texto;
        const char *esperado;
    } casos[] = {
        {"missing column", "BD_UOPER", 2,
         QStringLiteral("CODBAS\tCODCAP\tCODOBR\tCODCAR\tUNIDAD\tNOMBRE\tDESCRIP\tPRECIO\tNTE"),
         "BD_UOPER.tsv, línea 2"},
        {"unknown column", "BD_UCAPI", 2, QStringLiteral("CODBAS\tCODCAP\tTITULO"), "BD_UCAPI.tsv, línea 2"},
        {"column the program fills", "BD_FIEBDCNODOS", 2, QStringLiteral("IDBD\tCODIGO\tCODIGOPADRE"),
         "BD_FIEBDCNODOS.tsv, línea 2"},
        {"decimal comma", "BD_UOPER", 4, QStringLiteral("AA\tAA\tAA\tAA\tAA02\tm2\tRefino\t\t12,5\t"),
         "BD_UOPER.tsv, línea 4"},
        {"no number", "BD_MATERIALES", 3, QStringLiteral("1\t01.AR.001\tm3\tArena\tbarato\t5\t01.AR\tfalse"),
         "BD_MATERIALES.tsv, línea 3"},
        {"logical", "BD_MATERIALES", 4, QStringLiteral("1\t06.AD.001\tkg\tAcero\t0.95\t\t06.AD\tsí"),
         "BD_MATERIALES.tsv, línea 4"},
        {"scrambled amount", "BD_RMOBRA", 3, QStringLiteral("AA01\tD\tuna\t0.25\t"), "BD_RMOBRA.tsv, línea 3"},
        {"too long", "BD_UBASE", 3, QStringLiteral("AAAA\tMovimiento"), "BD_UBASE.tsv, línea 3"},
        {"field count", "BD_UCARA", 3, QStringLiteral("AA\tAA\tAA\tAA"), "BD_UCARA.tsv, línea 3"},
        {"bad escape", "BD_NTE", 3, QStringLiteral("EH\tE\t\tTítulo\tmal \\x"), "BD_NTE.tsv, línea 3"},
        // The files hold no user rows.
        {"user row", "ROPERMATER", 3, QStringLiteral("AA01\tD\t01.AR.001\tm3\tArena\t2\ttrue"),
         "ROPERMATER.tsv, línea 3"},
        {"absent material", "ROPERMATER", 4, QStringLiteral("AA01\tD\t06.AD.999\tkg\tAcero\t1\tfalse"),
         "ROPERMATER.tsv, línea 4"},
        {"absent operation", "BD_RMOBRA", 4, QStringLiteral("ZZ99\tA\t0.5\t\t2"), "BD_RMOBRA.tsv, línea 4"},
        {"absent operation of a material", "ROPERMATER", 5, QStringLiteral("ZZ99\tD\t\tud\tAgua\t0.1\t\\N"),
         "ROPERMATER.tsv, línea 5"},
        {"key character", "ROPERMATER", 3,
         QStringLiteral("AA01\tD\t01.AR.001\tm3\tArena") + clave + QStringLiteral("\t2\tfalse"),
         "ROPERMATER.tsv, línea 3"},
        {"no table of the load", "BD_OTRA", 0, QStringLiteral("A"), "BD_OTRA.tsv:"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ficheros = preciosEntregadosPequenos();
        if (c.linea > 0)
            ficheros[QString::fromLatin1(c.tabla)][c.linea - 1] = c.texto;
        else
            ficheros[QString::fromLatin1(c.tabla)] = {c.texto};
        const int antes = filasEnTodas();
        try {
            cargar();
            ADD_FAILURE() << "loaded";
        } catch (const core::ErrorDatosEntregados &e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.esperado))) << e.message().toStdString();
        }
        EXPECT_EQ(filasEnTodas(), antes);
        EXPECT_TRUE(basesCalculadas.isEmpty());
        EXPECT_TRUE(QDir(externos.path()).isEmpty());
    }
}

TEST_F(DatosEntregados, TheShippedFilesReadUnderEveryKeyAndLoad)
{
    // Any installation's key, 1 to 31, must scramble the shipped texts without a NUL.
    QHash<QString, int> filas;
    for (char16_t clave = 1; clave <= 31; ++clave) {
        SCOPED_TRACE(int(clave));
        ASSERT_NO_THROW(filas = core::Comprobar_Datos_Entregados(QString(), clave));
    }
    core::OpcionesDatosEntregados o;
    o.carpetaExternos = externos.path();
    ASSERT_NO_THROW(Cargar_Datos_Entregados_Precios(db(), o));
    for (auto it = filas.cbegin(); it != filas.cend(); ++it) {
        if (it.value() > 0) {
            EXPECT_GT(cuenta(it.key()), 0) << it.key().toStdString();
        }
    }
}
