/*
 * Fixes the edge cases of the general helpers: rounding and reading numbers held in a QVariant,
 * making texts and file names, building ids from the clock, splitting lists of files and decoding
 * texts and amounts. Most tests are independent tables of inputs and results. Two kinds of state
 * outlive a call and have to be put back: the process-wide default locale, and the ADS.INI file in
 * the program folder, from which the decoding functions take their key.
 */
#include "core/lib/funciones.h"
#include "platform/db/money.h"
#include "platform/sys/inifile.h"
#include "platform/sys/programfolder.h"
#include "platform/sys/syserror.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

using namespace kuvo;
using namespace kuvo::core;

namespace {

// The text needs a decimal point and must be a valid amount, because the parse result is
// dereferenced unchecked. Starting from text keeps the amount exact, with no double in between.
QVariant dinero(const char *texto)
{
    return QVariant::fromValue(*Money::parse(QString::fromLatin1(texto)));
}

// The value is multiplied by escala, rounded to a whole number with ties to even, and divided
// back. 0.125 × 100 is 12.5 and goes to 12, giving 0.12; 0.375 × 100 is 37.5 and goes to 38.
// escala is thus a power of ten, not a number of decimals.
TEST(LibRedondearValor, TiesGoToEvenOnTheProductOfTheValuesType)
{
    struct Caso
    {
        const char *nombre;
        QVariant valor;
        int escala;
        double resultado;
    };
    // The same figure can round differently by type: 1.015 gives 1.01 as a double, whose product
    // falls just under the tie, and 1.02 as Money, where 101.5 is exact and goes to the even 102.
    // Converting Money to double first would break those rows.
    const Caso casos[] = {
        {"null", QVariant(), 100, 0},
        {"typed null", QVariant(QMetaType::fromType<double>()), 100, 0},
        {"0.125", 0.125, 100, 0.12},
        {"0.375", 0.375, 100, 0.38},
        {"-0.125", -0.125, 100, -0.12},
        {"-0.375", -0.375, 100, -0.38},
        // The double product 267.5 is a tie; 1.005 × 100 is 100.49999999999999.
        {"2.675", 2.675, 100, 2.68},
        {"1.005", 1.005, 100, 1.00},
        {"1.015", 1.015, 100, 1.01},
        {"0.00005", 0.00005, 10000, 0},
        // 0.00015 × 10000 is 1.4999999999999998.
        {"0.00015", 0.00015, 10000, 0.0001},
        {"1.2345678", 1.2345678, 1000000, 1.234568},
        {"12.3456785", 12.3456785, 100000, 12.34568},
        {"integer", 7, 100, 7},
        {"large integer", qint64(9000000000000), 1000000, 9000000000000.0},
        // Money multiplies exactly: 1.015 × 100 is the tie 101.5.
        {"money 1.015", dinero("1.015"), 100, 1.02},
        {"money 1.005", dinero("1.005"), 100, 1.00},
        {"money 2.675", dinero("2.675"), 100, 2.68},
        {"money -0.125", dinero("-0.125"), 100, -0.12},
        {"money 0.0001", dinero("0.0001"), 10000, 0.0001},
        // Its product in ten-thousandths passes 64 bits.
        {"large money", dinero("1000000000.1234"), 1000000, 1000000000.1234},
        {"text", QStringLiteral("2,675"), 100, 2.68},
        // Beyond 2^53 there is nothing left to round.
        {"huge", 1e20, 100, 1e20},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(RedondearValor(c.valor, c.escala), c.resultado) << c.nombre;
}

// Null rounds to 0, but a text or date that is no number must throw, so that bad data is not taken
// for zero.
TEST(LibRedondearValor, NotANumberThrows)
{
    EXPECT_THROW(RedondearValor(QStringLiteral("abc"), 100), ErrorConversion);
    EXPECT_THROW(RedondearValor(QDate(2014, 3, 5), 100), ErrorConversion);
}

TEST(LibVarianteAReal, ReadsNumbersOfEveryForm)
{
    struct Caso
    {
        QVariant valor;
        double real;
    };
    const Caso casos[] = {
        {QVariant(), 0},
        {QVariant(QMetaType::fromType<QString>()), 0},
        {2.5, 2.5},
        {-3, -3},
        {qint64(1) << 40, 1099511627776.0},
        {dinero("12.3456"), 12.3456},
        {QStringLiteral("1234,5"), 1234.5},
        {QStringLiteral("  -0,25 "), -0.25},
        {QStringLiteral(",5"), 0.5},
        {QStringLiteral("1,5E3"), 1500},
        {QStringLiteral("7"), 7},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(VarianteAReal(c.valor), c.real) << c.valor.toString().toStdString();

    // An empty text throws although a null value reads as 0. A point is refused both for thousands
    // and for decimals, and so is a number too large for a double.
    for (const char *texto : {"abc", "", "1.234,5", "1.5", "1e999", "nan", "inf", "1,2,3", "--1"})
        EXPECT_THROW(VarianteAReal(QString::fromLatin1(texto)), ErrorConversion) << texto;
    EXPECT_THROW(VarianteAReal(QDate(2014, 3, 5)), ErrorConversion);
}

TEST(LibNuloSiCero, ZeroOfAnyFormIsNull)
{
    for (const QVariant &cero :
         {QVariant(), QVariant(0), QVariant(0.0), QVariant(-0.0), dinero("0"), QVariant(QStringLiteral("0"))})
        EXPECT_TRUE(NuloSiCero(cero).isNull()) << cero.toString().toStdString();
    const QVariant cinco(5);
    EXPECT_EQ(NuloSiCero(cinco), cinco);
    // One unit is the smallest Money amount and must not be mistaken for zero.
    EXPECT_EQ(NuloSiCero(dinero("0.0001")).value<Money>(), Money::fromUnits(1));

    EXPECT_TRUE(NuloSiCeroReal(0).isNull());
    EXPECT_TRUE(NuloSiCeroReal(-0.0).isNull());
    const QVariant v = NuloSiCeroReal(1.5);
    EXPECT_EQ(v.typeId(), QMetaType::Double);
    EXPECT_EQ(v.toDouble(), 1.5);
}

TEST(LibTextoPorcentaje, OkPendingOrPercent)
{
    struct Caso
    {
        double hecho, total;
        const char *texto;
    };
    const Caso casos[] = {
        {5, 0, "Ok"},      {0, 0, "Ok"},   {199, 200, "Ok"}, {200, 200, "Ok"}, {1, 200, "Pte"},
        {0, 200, "Pte"},   {3, 200, "2%"}, {5, 200, "2%"},   {70, 200, "35%"}, {250, 200, "125%"},
        {-10, 200, "-5%"}, {1, 3, "33%"},  {-1, 200, "Pte"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TextoPorcentaje(c.hecho, c.total), QString::fromLatin1(c.texto)) << c.hecho << "/" << c.total;
}

TEST(LibTextos, ZeroPaddingFirstLineAndFileNames)
{
    EXPECT_EQ(RellenarConCeros(7, 3), QStringLiteral("007"));
    EXPECT_EQ(RellenarConCeros(1234, 3), QStringLiteral("1234"));
    EXPECT_EQ(RellenarConCeros(0, 0), QStringLiteral("0"));
    EXPECT_EQ(RellenarConCeros(-5, 4), QStringLiteral("-005"));
    EXPECT_EQ(RellenarConCeros(-5, 1), QStringLiteral("-5"));
    // The width includes the minus sign, so 11 characters get one zero. The lowest int has no
    // positive counterpart in int, so padding must not rely on negating it.
    EXPECT_EQ(RellenarConCeros(std::numeric_limits<int>::min(), 12), QStringLiteral("-02147483648"));

    EXPECT_EQ(PrimeraLinea(QStringLiteral("abc\r\ndef")), QStringLiteral("abc"));
    EXPECT_EQ(PrimeraLinea(QStringLiteral("abc\ndef")), QStringLiteral("abc"));
    EXPECT_EQ(PrimeraLinea(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(PrimeraLinea(QStringLiteral("\rdef")), QString());
    EXPECT_EQ(PrimeraLinea(QString()), QString());

    struct Nombre
    {
        const char *texto, *limpio;
    };
    // Forbidden and control characters become "_", and each pair of dots becomes one dot in a
    // single pass: "a....b" has two pairs and "a...b" one pair and a dot, so both give "a..b". A
    // name that is empty or left with nothing but dots becomes "fichero".
    const Nombre nombres[] = {
        {"Presupuesto 2/2014: obra*1", "Presupuesto 2_2014_ obra_1"},
        {"", "fichero"},
        {"a...b", "a..b"},
        {"a....b", "a..b"},
        {"\\?\"<>|", "______"},
        {"../../etc/passwd", "._._etc_passwd"},
        {"..", "fichero"},
        {"...", "fichero"},
        {".", "fichero"},
        {"a\nb\tc", "a_b_c"},
        {"Obra Peñíscola.xlsx", "Obra Peñíscola.xlsx"},
    };
    for (const Nombre &n : nombres)
        EXPECT_EQ(LimpiarNombreFichero(QString::fromUtf8(n.texto)), QString::fromUtf8(n.limpio)) << n.texto;
}

TEST(LibRealATextoPunto, GeneralFormWithAPointWhateverTheLocale)
{
    const QLocale antes;
    // Spanish writes a decimal comma, so a conversion that followed the default locale would give
    // "1234,5" and fail.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    struct Caso
    {
        double valor;
        const char *texto;
    };
    // Fifteen significant digits are kept, which hides the error of 0.1 + 0.2. 1e14 still fits in
    // them and is written out, while 1e15 takes an exponent, written without a plus sign or
    // leading zeros. Negative zero loses its sign.
    const Caso casos[] = {
        {1234.5, "1234.5"},
        {0, "0"},
        {-0.0, "0"},
        {-2.5, "-2.5"},
        {1234567.0, "1234567"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1.5E-7"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {-1.25e20, "-1.25E20"},
        {123456789012345678.0, "1.23456789012346E17"},
        {std::numeric_limits<double>::infinity(), "INF"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(RealATextoPunto(c.valor), QString::fromLatin1(c.texto)) << c.texto;
    // The default locale belongs to the whole process, so later tests would inherit the Spanish
    // one.
    QLocale::setDefault(antes);
}

// The month goes first and the year has four digits; an invalid date gives an empty text.
TEST(LibFechaSQL, MonthDayYear)
{
    EXPECT_EQ(FechaSQL(QDate(2014, 3, 5)), QStringLiteral("03/05/2014"));
    EXPECT_EQ(FechaSQL(QDate(2014, 12, 31)), QStringLiteral("12/31/2014"));
    EXPECT_EQ(FechaSQL(QDate(812, 1, 2)), QStringLiteral("01/02/0812"));
    EXPECT_EQ(FechaSQL(QDate()), QString());
}

TEST(LibGenerarIdInstante, MillisecondOfTheHourAlwaysNegative)
{
    struct Caso
    {
        QDateTime momento;
        qint32 id;
    };
    // The id is -2147483647 plus the milliseconds since the hour began; day and hour do not count.
    // 7:12:30.005 gives 12 × 60000 + 30000 + 5 = 750005. The largest offset is 3599999, so the id
    // stays negative, but the same values come back every hour.
    const Caso casos[] = {
        {QDateTime(QDate(2014, 3, 1), QTime(0, 0, 0, 0)), -2147483647},
        {QDateTime(QDate(2014, 3, 1), QTime(0, 0, 1, 250)), -2147483647 + 1250},
        {QDateTime(QDate(2014, 3, 1), QTime(7, 12, 30, 5)), -2147483647 + 750005},
        // The last millisecond of a 31-day month, and of an hour of any day.
        {QDateTime(QDate(2014, 3, 31), QTime(23, 59, 59, 999)), -2143883648},
        {QDateTime(QDate(2014, 2, 28), QTime(23, 59, 59, 999)), -2143883648},
        {QDateTime(QDate(2014, 3, 25), QTime(20, 59, 59, 999)), -2143883648},
        // The next hour starts again from the lowest value.
        {QDateTime(QDate(2014, 3, 25), QTime(21, 0, 0, 0)), -2147483647},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(GenerarIdInstante(c.momento), c.id) << c.momento.toString().toStdString();

    const QDateTime antes = QDateTime::currentDateTime();
    const qint32 ahora = GenerarIdInstante();
    const QDateTime despues = QDateTime::currentDateTime();
    EXPECT_LT(ahora, 0);
    // If the hour changes between the clock readings, the id starts again from the lowest value
    // and the bounds no longer hold.
    if (antes.date() == despues.date() && antes.time().hour() == despues.time().hour()) {
        EXPECT_GE(ahora, GenerarIdInstante(antes));
        EXPECT_LE(ahora, GenerarIdInstante(despues));
    }
}

TEST(LibEntorno, ReadsVariables)
{
    qputenv("KUVO_PRUEBA_ENTORNO", QByteArray(600, 'x'));
    EXPECT_EQ(LeerVariableEntorno(QStringLiteral("KUVO_PRUEBA_ENTORNO")), QString(600, u'x'));
    qunsetenv("KUVO_PRUEBA_ENTORNO");
    EXPECT_EQ(LeerVariableEntorno(QStringLiteral("KUVO_PRUEBA_ENTORNO")), QString());
    EXPECT_EQ(LeerVariableEntorno(QString()), QString());
    EXPECT_FALSE(LeerVariableEntorno(QStringLiteral("TMPDIR")).isEmpty());
}

TEST(LibSepararListaArchivos, NamesOfABackslashList)
{
    // The old entry shows that the list is replaced, not added to, and that it is emptied even
    // when the call returns false.
    QStringList lista{QStringLiteral("antes")};
    EXPECT_TRUE(SepararListaArchivos(QStringLiteral("a.jpg\\ \\b.jpg"), lista));
    EXPECT_EQ(lista, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    // Kept as written.
    EXPECT_TRUE(SepararListaArchivos(QStringLiteral(" c.jpg\\\\"), lista));
    EXPECT_EQ(lista, QStringList{QStringLiteral(" c.jpg")});
    EXPECT_FALSE(SepararListaArchivos(QString(), lista));
    EXPECT_TRUE(lista.isEmpty());
    lista = {QStringLiteral("antes")};
    EXPECT_FALSE(SepararListaArchivos(QStringLiteral("\\ \\\\"), lista));
    EXPECT_TRUE(lista.isEmpty());
}

TEST(LibLeerGrupoDocumentos, WalksTheGroupsInTurn)
{
    // A group is a type, names separated by ";" and a description, each closed by "\". Positions
    // count from 1: the first group takes 4 + 12 + 7 = 23 characters, so the next one starts at
    // 24. The second group's description is empty, which is valid.
    const QString texto = QStringLiteral("PDF\\a.pdf;b.pdf\\Planos\\DOC\\c.doc\\\\");
    int posicion = 1;
    QString tipo, descripcion;
    QStringList lista;
    ASSERT_TRUE(LeerGrupoDocumentos(texto, posicion, tipo, lista, descripcion));
    EXPECT_EQ(tipo, QStringLiteral("PDF"));
    EXPECT_EQ(lista, (QStringList{QStringLiteral("a.pdf"), QStringLiteral("b.pdf")}));
    EXPECT_EQ(descripcion, QStringLiteral("Planos"));
    EXPECT_EQ(posicion, 24);
    ASSERT_TRUE(LeerGrupoDocumentos(texto, posicion, tipo, lista, descripcion));
    EXPECT_EQ(tipo, QStringLiteral("DOC"));
    EXPECT_EQ(lista, QStringList{QStringLiteral("c.doc")});
    EXPECT_EQ(descripcion, QString());
    EXPECT_FALSE(LeerGrupoDocumentos(texto, posicion, tipo, lista, descripcion));
    EXPECT_TRUE(tipo.isEmpty());
    EXPECT_TRUE(lista.isEmpty());
}

TEST(LibLeerGrupoDocumentos, IncompleteOrEmptyGroups)
{
    struct Caso
    {
        const char *texto;
        int posicion;
        bool resultado;
        QStringList lista;
        int despues;
    };
    // False does not only mean the end of the text: a group without names, or with its description
    // missing, also returns false, yet the position moves past it. In the first row the text has
    // 26 characters and the added "\" makes 27, hence 28. Position 0 reads from the start, and one
    // beyond the end stays where it is.
    const Caso casos[] = {
        // The final "\" is added when missing; names are trimmed and blank ones skipped.
        {"IMG\\ x.jpg ; ;y.jpg;\\Fotos", 1, true, {QStringLiteral("x.jpg"), QStringLiteral("y.jpg")}, 28},
        {"IMG\\ \\Fotos\\", 1, false, {}, 13},
        {"IMG\\a.jpg\\", 1, false, {}, 11},
        {"   ", 1, false, {}, 1},
        {"IMG\\a.jpg\\D\\", 0, true, {QStringLiteral("a.jpg")}, 13},
        {"IMG\\a.jpg\\D\\", 40, false, {}, 40},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        int posicion = c.posicion;
        QString tipo, descripcion;
        QStringList lista{QStringLiteral("antes")};
        EXPECT_EQ(LeerGrupoDocumentos(QString::fromLatin1(c.texto), posicion, tipo, lista, descripcion), c.resultado);
        EXPECT_EQ(lista, c.lista);
        EXPECT_EQ(posicion, c.despues);
    }
}

class LibDescodificar : public ::testing::Test
{
protected:
    // Removes the whole file after each test, even a failed one; a key left behind would change
    // how the next test decodes.
    void TearDown() override { QFile::remove(sys::ProgramFolder::filePath(u"ADS.INI")); }

    static void clave(const QString &valor)
    {
        sys::IniFile(sys::ProgramFolder::filePath(u"ADS.INI"))
            .writeString(QStringLiteral("Kuvo"), QStringLiteral("ClaveDatosEntregados"), valor);
    }
};

TEST_F(LibDescodificar, TheTransformationIsItsOwnInverse)
{
    // Includes accented letters and the euro sign, which lies outside Latin-1, so that more than
    // plain ASCII has to survive the round trip.
    const QString claro = QStringLiteral("Excavación en zanja, h < 1,5 m · 12,50 €");
    const QString oscuro = DescodificarTexto(claro);
    EXPECT_NE(oscuro, claro);
    EXPECT_EQ(DescodificarTexto(oscuro), claro);
    EXPECT_EQ(DescodificarTexto(oscuro, ClaveDescodificacionDefecto), claro);
    EXPECT_EQ(DescodificarTexto(QString()), QString());
    // The key keeps text printable: no character of a text turns into NUL or a control code.
    for (char16_t c = 0x20; c < 0x7F; ++c)
        EXPECT_GE(DescodificarTexto(QString(QChar(c))).at(0).unicode(), 0x20) << int(c);
    for (char16_t c = 0xA0; c <= 0xFF; ++c)
        EXPECT_GE(DescodificarTexto(QString(QChar(c))).at(0).unicode(), 0xA0) << int(c);
}

TEST_F(LibDescodificar, AmountsUseTheProgramsDecimalComma)
{
    // Since the transformation undoes itself, the decoding function also prepares the obscured
    // inputs.
    const auto oscuro = [](const char *t) { return DescodificarTexto(QString::fromLatin1(t)); };
    EXPECT_EQ(DescodificarImporte(oscuro("12,5")), 12.5);
    EXPECT_EQ(DescodificarImporte(oscuro("  0,0125 ")), 0.0125);
    // A blank amount is 0 here, whereas VarianteAReal throws on an empty text.
    EXPECT_EQ(DescodificarImporte(oscuro("")), 0);
    EXPECT_EQ(DescodificarImporte(oscuro("   ")), 0);
    EXPECT_THROW(DescodificarImporte(oscuro("1.5")), ErrorConversion);
    EXPECT_THROW(DescodificarImporte(oscuro("abc")), ErrorConversion);
}

TEST_F(LibDescodificar, TheKeyIsAnInstallationSetting)
{
    EXPECT_EQ(ClaveDescodificacion(), ClaveDescodificacionDefecto);
    clave(QStringLiteral("7"));
    EXPECT_EQ(ClaveDescodificacion(), u'\x07');
    // The text is obscured with an explicit 7 and read back without naming a key, which proves
    // that both decoding functions take it from the setting.
    const QString oscuro = DescodificarTexto(QStringLiteral("3,25"), u'\x07');
    EXPECT_EQ(DescodificarImporte(oscuro), 3.25);
    EXPECT_EQ(DescodificarTexto(oscuro), QStringLiteral("3,25"));
    // A bad key must throw instead of falling back on the default, which would turn texts into
    // wrong ones unnoticed.
    for (const char *mala : {"0", "32", "x", "-1"}) {
        clave(QString::fromLatin1(mala));
        EXPECT_THROW(ClaveDescodificacion(), sys::SysError) << mala;
    }
    // An empty setting counts as no setting.
    clave(QString());
    EXPECT_EQ(ClaveDescodificacion(), ClaveDescodificacionDefecto);
}

} // namespace
