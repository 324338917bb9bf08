/*
 * Checks a reader that turns stored texts back into descriptions and quantities, where a flag on
 * the row tells scrambled texts from plain ones. The fixture installs a key in ADS.INI and
 * prepares an in-memory table; the tests fill it row by row and read it through a LectorEntregado,
 * directly or by way of calculated columns. Expected values come from scrambling a known text with
 * the key the reader takes from the file, so cifrar, the installed key and the reader have to
 * agree.
 */
#include "basespreciosfixture.h"

#include "core/lib/funciones.h"
#include "platform/db/memdataset.h"
#include "platform/sys/inifile.h"
#include "pricedb/operaciones/lectorentregado.h"
#include "pricedb/operaciones/tablasoperaciones.h"

#include "testenv.h"

#include <QDir>
#include <QFile>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

// Default key of cifrar and also the number SetUp writes to ADS.INI; if the two differed, the
// reader would not get the original texts back.
constexpr char16_t kClave = 0x05;

// Scrambles by running the decoder over the plain text. The tests rest on the decoder undoing
// itself: applied twice with one key it gives the text back, so no separate encoder is needed. A
// test that installs another key has to pass it here as well.
QString cifrar(const QString &claro, char16_t clave = kClave)
{
    return core::DescodificarTexto(claro, clave);
}

// The rule every reader of the delivered price tree keeps, on rows of ROPERMATER's shape.
class LectorDeEntregados : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        claveInstalada(QString::number(int(kClave)));
        for (const char *c : {"CodOpe", "Opc", "CodMat", "Descrip", "RendTo"})
            filas.addField(QLatin1String(c), db::FieldType::String);
        filas.addField(QStringLiteral("esManual"), db::FieldType::Boolean);
    }
    void claveInstalada(const QString &valor)
    {
        sys::IniFile(QDir(programFolder()).filePath(QStringLiteral("ADS.INI")))
            .writeString(QStringLiteral("Kuvo"), QStringLiteral("ClaveDatosEntregados"), valor);
    }
    void fila(const QString &descrip, const QString &rendTo, const QVariant &esManual)
    {
        // The posted row stays the current one, which is why a test can hand the whole table to
        // the reader right after this call. CodMat is left unset.
        filas.append();
        filas.field("CodOpe").setValue(QStringLiteral("0001"));
        filas.field("Opc").setValue(QStringLiteral("D"));
        filas.field("Descrip").setValue(descrip);
        filas.field("RendTo").setValue(rendTo);
        filas.field("esManual").setValue(esManual);
        filas.post();
    }
    static QString log()
    {
        QFile f(QDir(programFolder()).filePath(QStringLiteral("Archivos/Kuvo.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    db::MemDataset filas;
};

// esManual false: scrambled; true and null: plain, in description and quantity alike.
TEST_F(LectorDeEntregados, OnlyRowsMarkedAsDeliveredAreUnscrambled)
{
    struct Caso {
        const char *nombre;
        QVariant esManual;
        QString descrip;
        QString rendTo;
        QString descripVista;
        double cantidad;
    };
    const Caso casos[] = {
        {"delivered", false, cifrar(QStringLiteral("Ladrillo perforado")), cifrar(QStringLiteral("1,25")),
         QStringLiteral("Ladrillo perforado"), 1.25},
        {"user", true, QStringLiteral("Mortero M-5"), QStringLiteral("0,030"), QStringLiteral("Mortero M-5"), 0.03},
        {"null flag", QVariant(), QStringLiteral("Arena de río"), QStringLiteral("2"), QStringLiteral("Arena de río"),
         2},
        {"delivered, empty", false, QString(), QString(), QString(), 0},
        {"user, empty", true, QString(), QString(), QString(), 0},
    };
    ASSERT_TRUE(filas.open());
    LectorEntregado lector;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        fila(c.descrip, c.rendTo, c.esManual);
        EXPECT_EQ(lector.Descripcion(filas), c.descripVista);
        EXPECT_DOUBLE_EQ(lector.Rendimiento(filas), c.cantidad);
    }
    // Importe takes no flag: it unscrambles whatever it is given, so the text passed here has to
    // be scrambled.
    EXPECT_DOUBLE_EQ(lector.Importe(cifrar(QStringLiteral("0,45"))), 0.45);
}

TEST_F(LectorDeEntregados, TheKeyIsReadOnceForTheWholeLoop)
{
    // A key written after the reader has loaded its own has no effect until Renovar(): a text
    // scrambled with 9 still reads as 3.5 while the file says 11. The value 40 is refused and
    // makes Renovar() throw, and an empty entry stands for the default key.
    claveInstalada(QStringLiteral("9"));
    LectorEntregado lector;
    EXPECT_DOUBLE_EQ(lector.Importe(cifrar(QStringLiteral("3,5"), 9)), 3.5);
    claveInstalada(QStringLiteral("11"));
    EXPECT_DOUBLE_EQ(lector.Importe(cifrar(QStringLiteral("3,5"), 9)), 3.5);
    lector.Renovar();
    EXPECT_DOUBLE_EQ(lector.Importe(cifrar(QStringLiteral("3,5"), 11)), 3.5);
    claveInstalada(QStringLiteral("40"));
    EXPECT_ANY_THROW(lector.Renovar());
    claveInstalada(QString());
    lector.Renovar();
    EXPECT_DOUBLE_EQ(lector.Importe(cifrar(QStringLiteral("7"), core::ClaveDescodificacionDefecto)), 7);
}

// A quantity that does not decode counts as 0, and the log hears of it once however often the
// row is recomputed.
TEST_F(LectorDeEntregados, AnAmountThatDoesNotDecodeIsZeroAndLoggedOnce)
{
    LectorEntregado lector;
    for (int vez = 0; vez < 3; ++vez) {
        EXPECT_DOUBLE_EQ(lector.Importe(cifrar(QStringLiteral("1,2x"))), 0);
        EXPECT_DOUBLE_EQ(lector.ImporteClaro(QStringLiteral("mucho")), 0);
    }
    // The log holds the unscrambled text, so the search is for 1,2x and not for its stored form.
    const QString texto = log();
    EXPECT_EQ(texto.count(QStringLiteral("1,2x")), 1) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("mucho")), 1) << texto.toStdString();
}

// What a grid of materials shows: the calculated columns of the row, recomputed with every change.
TEST_F(LectorDeEntregados, TheCalculatedColumnsOfAMaterialGridFollowTheFlag)
{
    filas.addCalculatedField(QStringLiteral("DescripOpen"), db::FieldType::String, 100);
    filas.addCalculatedField(QStringLiteral("RendToOpen"), db::FieldType::Float);
    LectorEntregado lector;
    filas.onCalcFields = [&lector](db::Dataset &d) { TablasOperaciones::ROperMaterCalcFields(d, lector); };
    ASSERT_TRUE(filas.open());
    fila(cifrar(QStringLiteral("Yeso")), cifrar(QStringLiteral("4")), false);
    fila(QStringLiteral("Yeso blanco"), QStringLiteral("4,5"), QVariant());
    // This quantity unscrambles to a question mark, which is no number, so its column shows 0.
    fila(cifrar(QStringLiteral("Yeso")), cifrar(QStringLiteral("?")), false);
    filas.first();
    EXPECT_EQ(filas.field("DescripOpen").asString(), QStringLiteral("Yeso"));
    EXPECT_DOUBLE_EQ(filas.field("RendToOpen").asDouble(), 4);
    filas.next();
    EXPECT_EQ(filas.field("DescripOpen").asString(), QStringLiteral("Yeso blanco"));
    EXPECT_DOUBLE_EQ(filas.field("RendToOpen").asDouble(), 4.5);
    filas.next();
    EXPECT_DOUBLE_EQ(filas.field("RendToOpen").asDouble(), 0);
    // The calculated columns follow pending values even before a post: with the flag now true, 2,5
    // is read as plain text and gives 2.5. cancel() then drops the change.
    filas.edit();
    filas.field("esManual").setValue(true);
    filas.field("RendTo").setValue(QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(filas.field("RendToOpen").asDouble(), 2.5);
    filas.cancel();
}

} // namespace
