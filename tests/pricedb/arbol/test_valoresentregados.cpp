/*
 * Checks the reading of delivered texts at three heights: single values through a
 * LectorEntregados, whole rows of materials and hours through the functions that read the tables,
 * and the calculated columns of a grid. The flag esManual decides whether a material is
 * unscrambled, while hours carry no flag and are unscrambled in every case tested. A reader holds
 * one key, given to its constructor or taken from ADS.INI, until Renovar() reads the file again.
 * It also notes which places it has already reported, so repeated reading does not fill the log.
 */
#include "basespreciosfixture.h"

#include "core/lib/funciones.h"
#include "platform/db/memdataset.h"
#include "pricedb/arbol/valoresentregados.h"

#include <QFile>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

// Passed straight to the constructor of the reader in the tests that are not about the key, so
// these need no entry in ADS.INI.
constexpr char16_t kClave = 0x05;

// Scrambles by applying the decoder to plain text, which works because decoding twice with one key
// gives the text back. Reader and cifrar have to use the same key.
QString cifrar(const QString &claro, char16_t clave = kClave)
{
    return core::DescodificarTexto(claro, clave);
}

class ValoresEntregados : public BasesPreciosTest {
protected:
    void claveInstalada(const QString &valor)
    {
        sys::IniFile(QDir(programFolder()).filePath(QStringLiteral("ADS.INI")))
            .writeString(QStringLiteral("Kuvo"), QStringLiteral("ClaveDatosEntregados"), valor);
    }
    // Stores descrip and rendTo exactly as given: the caller scrambles them when esManual is
    // false. An empty QVariant leaves the flag null, which the reader takes as plain.
    void material(const char *codope, const char *opc, const char *codmat, const QString &descrip,
                  const QString &rendTo, const QVariant &esManual)
    {
        insertar(QStringLiteral("ROPERMATER"), QStringLiteral("CodOpe, Opc, CodMat, Unidad, Descrip, RendTo, esManual"),
                 {QLatin1String(codope), QLatin1String(opc), QLatin1String(codmat), QStringLiteral("m2"), descrip,
                  rendTo, esManual});
    }
    // An unreadable log file gives empty text, so an entry that was never written shows as a count
    // of 0.
    static QString log()
    {
        QFile f(QDir(programFolder()).filePath(QStringLiteral("Archivos/Kuvo.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

// esManual false: scrambled; true and null: plain, in description and quantity alike.
TEST_F(ValoresEntregados, OnlyRowsMarkedAsDeliveredAreUnscrambled)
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
    LectorEntregados lector(kClave);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(lector.Descripcion(c.descrip, c.esManual), c.descripVista);
        // The last argument names the row for the log and has no part in the value.
        EXPECT_DOUBLE_EQ(lector.Cantidad(c.rendTo, c.esManual, QString::fromLatin1(c.nombre)), c.cantidad);
    }
    EXPECT_DOUBLE_EQ(lector.Horas(cifrar(QStringLiteral("0,45")), QStringLiteral("0001 D")), 0.45);
}

// Two ways to a new key are compared. After the file changes from 9 to 11 the existing reader
// still decodes with 9, while a reader constructed now starts with 11; the old one follows after
// Renovar(). The value 40 makes Renovar() throw, and an empty entry gives the default key.
TEST_F(ValoresEntregados, TheKeyIsReadOnceForTheWholeLoop)
{
    claveInstalada(QStringLiteral("9"));
    LectorEntregados lector;
    EXPECT_EQ(lector.clave(), char16_t(9));
    claveInstalada(QStringLiteral("11"));
    EXPECT_DOUBLE_EQ(lector.Horas(cifrar(QStringLiteral("3,5"), 9), QStringLiteral("0001 D")), 3.5);
    EXPECT_EQ(LectorEntregados().clave(), char16_t(11));
    lector.Renovar();
    EXPECT_EQ(lector.clave(), char16_t(11));
    claveInstalada(QStringLiteral("40"));
    EXPECT_ANY_THROW(lector.Renovar());
    claveInstalada(QString());
    EXPECT_EQ(LectorEntregados().clave(), core::ClaveDescodificacionDefecto);
}

// A quantity that does not decode counts as 0, and the log hears of it once per row and column
// however often the row is recomputed.
TEST_F(ValoresEntregados, AnAmountThatDoesNotDecodeIsZeroAndLoggedOnce)
{
    LectorEntregados lector(kClave);
    const QString malo = cifrar(QStringLiteral("1,2x"));
    for (int vez = 0; vez < 3; ++vez) {
        // Scrambled and plain quantities fail alike, so the log has to hear of both. The same bad
        // text serves a quantity and an hours value under different places, and each place gets
        // its own entry.
        EXPECT_DOUBLE_EQ(lector.Cantidad(malo, false, QStringLiteral("0007 D 01.AB.AAA")), 0);
        EXPECT_DOUBLE_EQ(lector.Cantidad(QStringLiteral("mucho"), true, QStringLiteral("aab D 01.AB.AAB")), 0);
        EXPECT_DOUBLE_EQ(lector.Horas(malo, QStringLiteral("0007 D HOR_AY")), 0);
    }
    const QString texto = log();
    // An entry is found by table, and column for the materials, followed by the place the caller
    // passed. After three rounds a count of 3 would mean that the reader had forgotten what it
    // reported.
    EXPECT_EQ(texto.count(QStringLiteral("ROPERMATER.RendTo 0007 D 01.AB.AAA")), 1) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("ROPERMATER.RendTo aab D 01.AB.AAB")), 1) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("BD_RMOBRA 0007 D HOR_AY")), 1) << texto.toStdString();
}

TEST_F(ValoresEntregados, TheReadersOfTheTablesDecodeWhatTheRowsHold)
{
    material("0001", "D", "01.AB.AAA", cifrar(QStringLiteral("Cemento gris")), cifrar(QStringLiteral("0,25")), false);
    material("0001", "D", "01.AB.AAB", QStringLiteral("Agua"), QStringLiteral("0,1"), QVariant());
    material("0001", "D", "01.AB.AAC", QStringLiteral("Aditivo"), QStringLiteral("1,5"), true);
    // Same operation under another option: its row has to be left out when option D is read.
    material("0001", "A", "01.AB.AAD", cifrar(QStringLiteral("Otra opción")), cifrar(QStringLiteral("9")), false);
    // The third hours value unscrambles to a word and not to a number.
    insertar(QStringLiteral("BD_RMOBRA"), QStringLiteral("CODOPE, OPC, HOR_OP, HOR_AY, HOR_PE"),
             {QStringLiteral("0001"), QStringLiteral("D"), cifrar(QStringLiteral("0,5")), cifrar(QStringLiteral("0,25")),
              cifrar(QStringLiteral("roto"))});

    LectorEntregados lector(kClave);
    const QList<MaterialOperacion> m = Leer_Materiales_Operacion(db(), QStringLiteral("0001"), QStringLiteral("D"), lector);
    // Three of the four stored materials belong to option D. The size is asserted first because
    // the checks below index the list.
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[0].Descrip, QStringLiteral("Cemento gris"));
    EXPECT_DOUBLE_EQ(m[0].RendTo, 0.25);
    EXPECT_EQ(m[1].Descrip, QStringLiteral("Agua"));
    EXPECT_DOUBLE_EQ(m[1].RendTo, 0.1);
    EXPECT_EQ(m[2].Descrip, QStringLiteral("Aditivo"));
    EXPECT_DOUBLE_EQ(m[2].RendTo, 1.5);

    const std::optional<HorasManoObra> h = Leer_Horas_Operacion(db(), QStringLiteral("0001"), QStringLiteral("D"), lector);
    ASSERT_TRUE(h.has_value());
    EXPECT_DOUBLE_EQ(h->Op, 0.5);
    EXPECT_DOUBLE_EQ(h->Ay, 0.25);
    // A value that does not decode gives 0 hours and leaves the other two usable; it does not make
    // the row count as absent.
    EXPECT_DOUBLE_EQ(h->Pe, 0);
    // Option B has no row, and that is told apart from a row of zeros by the empty optional.
    EXPECT_FALSE(Leer_Horas_Operacion(db(), QStringLiteral("0001"), QStringLiteral("B"), lector).has_value());
}

// What a grid of materials shows: the calculated columns of the row, recomputed with every change.
TEST_F(ValoresEntregados, TheCalculatedColumnsOfAMaterialGridFollowTheFlag)
{
    // The table holds just the columns that the calculation reads and the two it fills. The reader
    // is declared after it and captured by reference, so one key and one record of reported places
    // serve all the rows.
    db::MemDataset filas;
    for (const char *c : {"CodOpe", "Opc", "CodMat", "Descrip", "RendTo"})
        filas.addField(QLatin1String(c), db::FieldType::String);
    filas.addField(QStringLiteral("esManual"), db::FieldType::Boolean);
    filas.addCalculatedField(QStringLiteral("DescripOpen"), db::FieldType::String, 100);
    filas.addCalculatedField(QStringLiteral("RendToOpen"), db::FieldType::Float);
    LectorEntregados lector(kClave);
    filas.onCalcFields = [&lector](db::Dataset &d) { lector.Calcular_Campos_Material(d); };
    ASSERT_TRUE(filas.open());
    // Appends and posts one row, leaving CodMat unset. The columns are calculated from the stored
    // texts, so delivered rows have to arrive here already scrambled.
    const auto fila = [&](const QString &descrip, const QString &rendTo, const QVariant &esManual) {
        filas.append();
        filas.field("CodOpe").setValue(QStringLiteral("0001"));
        filas.field("Opc").setValue(QStringLiteral("D"));
        filas.field("Descrip").setValue(descrip);
        filas.field("RendTo").setValue(rendTo);
        filas.field("esManual").setValue(esManual);
        filas.post();
    };
    fila(cifrar(QStringLiteral("Yeso")), cifrar(QStringLiteral("4")), false);
    fila(QStringLiteral("Yeso blanco"), QStringLiteral("4,5"), QVariant());
    // Unscrambles to a question mark, which is no number, so this row shows 0 in RendToOpen.
    fila(cifrar(QStringLiteral("Yeso")), cifrar(QStringLiteral("?")), false);
    filas.first();
    EXPECT_EQ(filas.field("DescripOpen").asString(), QStringLiteral("Yeso"));
    EXPECT_DOUBLE_EQ(filas.field("RendToOpen").asDouble(), 4);
    filas.next();
    EXPECT_EQ(filas.field("DescripOpen").asString(), QStringLiteral("Yeso blanco"));
    EXPECT_DOUBLE_EQ(filas.field("RendToOpen").asDouble(), 4.5);
    filas.next();
    EXPECT_DOUBLE_EQ(filas.field("RendToOpen").asDouble(), 0);
    // The row is changed from delivered to the user's own without a post. RendTo is then read as
    // plain text, and 2,5 gives 2.5 at once; had the old flag still counted, the plain text would
    // have been unscrambled and lost its value.
    filas.edit();
    filas.field("esManual").setValue(true);
    filas.field("RendTo").setValue(QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(filas.field("RendToOpen").asDouble(), 2.5);
    filas.cancel();
}

} // namespace
