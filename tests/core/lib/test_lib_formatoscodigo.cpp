/*
 * Fixes the exact texts the code helpers must give, so that a change in how codes are numbered,
 * padded or joined fails here. The tests go from small pieces (three-letter codes, level names,
 * one template filled with one value) up to whole line codes, and then to the choice between
 * numbered and typed codes. Many run one call over a table of rows and print the failing row's
 * input. The builders numeracion and linea supply the project and line for the last group.
 */
#include "core/lib/formatoscodigo.h"
#include "platform/db/money.h"

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::core;

namespace {

// A code is a base 26 number with "a" as 0 and the first letter weighing most: "abb" is 0 × 676 +
// 1 × 26 + 1 = 27, and "zzz" is 25 × 676 + 25 × 26 + 25 = 17575.
TEST(LibCodigosDeTresLetras, CountInBase26)
{
    struct Caso
    {
        const char *codigo;
        int numero;
    };
    for (const Caso &c :
         {Caso{"aaa", 0}, Caso{"aab", 1}, Caso{"aba", 26}, Caso{"abb", 27}, Caso{"baa", 676}, Caso{"zzz", 17575}}) {
        EXPECT_EQ(CodigoANumero(QString::fromLatin1(c.codigo)), c.numero) << c.codigo;
        EXPECT_EQ(NumeroACodigo(c.numero), QString::fromLatin1(c.codigo)) << c.numero;
    }
    // Only the first three characters count.
    EXPECT_EQ(CodigoANumero(QStringLiteral("abcxyz")), CodigoANumero(QStringLiteral("abc")));
    // Going there and back over the whole range proves that no two numbers share a code. ASSERT
    // stops at the first failure instead of printing thousands.
    for (int n = 0; n <= NumeroCodigoMaximo; ++n) {
        ASSERT_TRUE(NumeroCodigoEnRango(n));
        ASSERT_EQ(CodigoANumero(NumeroACodigo(n)), n);
    }
}

TEST(LibCodigosDeTresLetras, OutOfRangeIsToldToTheCaller)
{
    // 17576 is 26 × 676, so the first digit is 26, one past "z", where the character "{" stands.
    // NumeroACodigo does not refuse such a number; the caller has to ask NumeroCodigoEnRango.
    EXPECT_EQ(NumeroACodigo(17576), QStringLiteral("{aa"));
    EXPECT_FALSE(NumeroCodigoEnRango(17576));
    EXPECT_FALSE(NumeroCodigoEnRango(-1));
    // A text too short for a code counts just before "aaa": the next code is "aaa".
    for (const char *corto : {"", "a", "zz"})
        EXPECT_EQ(NumeroACodigo(CodigoANumero(QString::fromLatin1(corto)) + 1), QStringLiteral("aaa")) << corto;
}

TEST(LibFormatosCodigo, LevelsAndShortCodes)
{
    // The index is the level; 0 and 7 lie just outside the named levels and give an empty text.
    const char *nombres[] = {"", "1BASE", "2Grup", "3SubG", "4Data", "5Oper", "6Mate", ""};
    for (int n = 0; n <= 7; ++n)
        EXPECT_EQ(NombreNivel(n), QString::fromLatin1(nombres[n])) << n;
    EXPECT_TRUE(NombreNivel(-1).isEmpty());
    EXPECT_TRUE(CodigoCorto(QStringLiteral("1234567")));
    EXPECT_FALSE(CodigoCorto(QStringLiteral("12345678")));
    EXPECT_TRUE(CodigoCorto(QString()));
}

// Precision counts digits and width counts characters, sign included: -5 with "%.2d" is "-05",
// while -42 with "%05d" is "-0042".
TEST(LibFormatosCodigo, IntegerTemplates)
{
    struct Caso
    {
        const char *plantilla;
        int valor;
        const char *resultado;
    };
    // In "%5.3d" the precision first makes "007" and the width then adds two spaces. A width or
    // precision of three digits, or a "-" flag, turns the conversion into literal text.
    const Caso casos[] = {
        {"%d", 5, "5"},
        {"%.3d", 12, "012"},
        {"%.2d", 3, "03"},
        {"%.3d", 1234, "1234"},
        {"%.2d", -5, "-05"},
        {"%03d", 7, "007"},
        {"%05d", -42, "-0042"},
        {"%3d", 7, "  7"},
        {"%5.3d", 7, "  007"},
        {"%05.3d", 7, "  007"}, // a precision turns the zero flag off
        {"%.0d", 0, "0"},
        {"Cap. %d", 3, "Cap. 3"},
        {"[%.2d]", 3, "[03]"},
        {"%d%%", 3, "3%"},
        {"%%d", 3, "%d"},
        {"100%% %d", 4, "100% 4"},
        // Anything but one integer conversion is literal text.
        {"%s", 3, "%s"},
        {"%n", 3, "%n"},
        {"%x%d", 3, "%x3"},
        {"%-3d", 3, "%-3d"},
        {"%d-%d", 3, "3-%d"},
        {"%", 3, "%"},
        {"abc%", 3, "abc%"},
        {"%100d", 3, "%100d"},
        {"%.100d", 3, "%.100d"},
        {"%99d", 3, nullptr},
        {"Sin conversión", 3, "Sin conversión"},
        {"", 3, ""},
    };
    for (const Caso &c : casos) {
        const QString p = QString::fromUtf8(c.plantilla);
        // A null result marks the "%99d" row, the widest field accepted: 98 spaces and one digit.
        const QString esperado = c.resultado ? QString::fromUtf8(c.resultado) : QString(98, u' ') + u'3';
        EXPECT_EQ(FormatearParteCodigo(p, c.valor), esperado) << c.plantilla;
    }
}

// A template splits where FormatearParteCodigo finds its conversion, and what is put together
// from parts reads back as those parts and numbers with the texts as they were typed.
TEST(LibFormatosCodigo, TemplatesSplitAndJoinByTheirConversion)
{
    // antes and despues hold the text with "%%" already turned into "%". conversion keeps its
    // exact spelling; when it is empty, the whole text is in despues.
    struct Caso
    {
        const char *plantilla;
        const char *antes;
        const char *conversion;
        const char *despues;
    };
    const Caso casos[] = {
        {"%d", "", "%d", ""},
        {"Cap.%.2d-", "Cap.", "%.2d", "-"},
        {"Cd%d", "Cd", "%d", ""},          // a "d" before the conversion is text
        {"Cap", "", "", "Cap"},             // no conversion: all text after
        {"abcd", "", "", "abcd"},
        {"50%%%03d%%", "50%", "%03d", "%"}, // "%%" is a percent sign
        {"%s%d", "%s", "%d", ""},           // "%s" is no number conversion
        {"%d%d", "", "%d", "%d"},           // a second conversion is text
        {"%123d", "", "", "%123d"},
        {"%", "", "", "%"},
    };
    for (const Caso &c : casos) {
        const PartesPlantillaCodigo p = DividirPlantillaCodigo(QString::fromUtf8(c.plantilla));
        EXPECT_EQ(p.antes, QString::fromUtf8(c.antes)) << c.plantilla;
        EXPECT_EQ(p.conversion, QString::fromUtf8(c.conversion)) << c.plantilla;
        EXPECT_EQ(p.despues, QString::fromUtf8(c.despues)) << c.plantilla;
    }
    const struct
    {
        const char *antes, *conversion, *despues, *plantilla, *codigo7;
    } juntas[] = {
        {"", "%d", "", "%d", "7"},
        {"Cap ", "%.2d", ".", "Cap %.2d.", "Cap 07."},
        {"50%", "%d", "%s", "50%%%d%%s", "50%7%s"},
        {"%n%s", "%.3d", "%", "%%n%%s%.3d%%", "%n%s007%"},
        {"%d", "%d", "%%", "%%d%d%%%%", "%d7%%"},
    };
    for (const auto &j : juntas) {
        // Each "%" in the two texts is doubled and the conversion goes in untouched: "50%", "%d"
        // and "%s" make "50%%%d%%s". Without the doubling, a typed "%d" in antes would be taken as
        // the conversion.
        const QString plantilla = ComponerPlantillaCodigo(QString::fromUtf8(j.antes), QString::fromUtf8(j.conversion),
                                                          QString::fromUtf8(j.despues));
        EXPECT_EQ(plantilla, QString::fromUtf8(j.plantilla)) << j.antes << "|" << j.despues;
        EXPECT_EQ(FormatearParteCodigo(plantilla, 7), QString::fromUtf8(j.codigo7)) << j.antes << "|" << j.despues;
        const PartesPlantillaCodigo p = DividirPlantillaCodigo(plantilla);
        EXPECT_EQ(p.antes, QString::fromUtf8(j.antes));
        EXPECT_EQ(p.conversion, QString::fromUtf8(j.conversion));
        EXPECT_EQ(p.despues, QString::fromUtf8(j.despues));
    }
    // The whole text has to be one conversion; a space on either side or a second "%d" is enough
    // to refuse it.
    for (const char *si : {"%d", "%.2d", "%03d", "%5.2d"})
        EXPECT_TRUE(EsConversionEntera(QString::fromLatin1(si))) << si;
    for (const char *no : {"", "d", "%s", "%d ", " %d", "x%d", "%%", "%123d", "%d%d"})
        EXPECT_FALSE(EsConversionEntera(QString::fromLatin1(no))) << no;
}

// Only the first bare "%s" takes the value; a second one, or one with a width, stays as text.
TEST(LibFormatosCodigo, TextTemplates)
{
    struct Caso
    {
        const char *plantilla;
        const char *resultado;
    };
    for (const Caso &c : {Caso{"%s", "A-1"}, Caso{"[%s]", "[A-1]"}, Caso{"%s%s", "A-1%s"}, Caso{"%d", "%d"},
                          Caso{"%5s", "%5s"}, Caso{"%%s", "%s"}, Caso{"x", "x"}}) {
        EXPECT_EQ(FormatearParteCodigoTexto(QString::fromLatin1(c.plantilla), QStringLiteral("A-1")),
                  QString::fromLatin1(c.resultado))
            << c.plantilla;
    }
    // The value is never read as a template.
    EXPECT_EQ(FormatearParteCodigoTexto(u"%s", QStringLiteral("%d%s")), QStringLiteral("%d%s"));
}

// The level decides how many parts a code has, and the mode whether the middle number is used.
// With 3, 1 and 12, level 5 gives "03.01.012" in mode 2 and "03.012" in mode 1; in mode 2, level 3
// keeps two parts and level 2 one.
TEST(LibFormatosCodigo, LineCodesByLevelAndMode)
{
    struct Caso
    {
        const char *nivel;
        int modo;
        const char *fmtA, *fmtB, *fmtC, *separador;
        const char *codigo;
    };
    // Level names are compared with case, so "5oper" gives an empty code just as an unknown level
    // does. In mode 1 the number 12 takes the template of the level's own part: fmtC at level 5,
    // giving "012", but fmtB at level 3, giving "12".
    const Caso casos[] = {
        {"5Oper", 2, "%.2d", "%.2d", "%.3d", ".", "03.01.012"},
        {"4Data", 2, "%.2d", "%.2d", "%.3d", ".", "03.01.012"},
        {"6Mate", 2, "%.2d", "%.2d", "%.3d", ".", "03.01.012"},
        {"3SubG", 2, "%.2d", "%.2d", "%.3d", ".", "03.01"},
        {"2Grup", 2, "%.2d", "%.2d", "%.3d", ".", "03"},
        {"5Oper", 1, "%.2d", "%.2d", "%.3d", ".", "03.012"},
        // Mode 1 fills the second part with the line number.
        {"3SubG", 1, "%.2d", "%.2d", "%.3d", ".", "03.12"},
        {"5Oper", 0, "%d", "%d", "%d", "-", "3-1-12"},
        {"1BASE", 2, "%.2d", "%.2d", "%.3d", ".", ""},
        {"7Otro", 2, "%.2d", "%.2d", "%.3d", ".", ""},
        {"5oper", 2, "%.2d", "%.2d", "%.3d", ".", ""},
        // Each template on its own: one without a conversion takes no value from the next.
        {"5Oper", 2, "Cap", "U%d", "%d", ".", "Cap.U1.12"},
        {"5Oper", 2, "X", "Y", "Z", "/", "X/Y/Z"},
        {"5Oper", 2, "C%d", "%d%%", "L%.3d", " ", "C3 1% L012"},
        // The separator is literal text.
        {"5Oper", 2, "%d", "%d", "%d", "%d", "3%d1%d12"},
        {"5Oper", 2, "%s", "%n", "%d", ".", "%s.%n.12"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(FormatearCodigoLinea(3, 1, 12, QString::fromLatin1(c.nivel), c.modo, QString::fromLatin1(c.fmtA),
                                       QString::fromLatin1(c.fmtB), QString::fromLatin1(c.fmtC),
                                       QString::fromLatin1(c.separador)),
                  QString::fromLatin1(c.codigo))
            << c.nivel << " mode " << c.modo << " " << c.fmtA << c.separador << c.fmtB << c.separador << c.fmtC;
    }
}

// Unlike the numeric version, level 6 gives an empty code here.
TEST(LibFormatosCodigo, TextLineCodes)
{
    const QString s = QStringLiteral("%s");
    const auto codigo = [&](const char *nivel, int modo) {
        return FormatearCodigoLineaTexto(QStringLiteral("C1"), QStringLiteral("U2"), QStringLiteral("P3"),
                                         QString::fromLatin1(nivel), modo, s, s, s, QStringLiteral("."));
    };
    EXPECT_EQ(codigo("5Oper", 2), QStringLiteral("C1.U2.P3"));
    EXPECT_EQ(codigo("4Data", 1), QStringLiteral("C1.P3"));
    EXPECT_EQ(codigo("3SubG", 2), QStringLiteral("C1.U2"));
    EXPECT_EQ(codigo("2Grup", 2), QStringLiteral("C1"));
    EXPECT_EQ(codigo("6Mate", 2), QString());
    EXPECT_EQ(codigo("1BASE", 2), QString());
}

// FmtPartC pads to three digits and the other two templates to two, so the result tells when the C
// template was used.
NumeracionProyecto numeracion(bool automatica, int tipo, int modo)
{
    NumeracionProyecto p;
    p.AutoNumerar = automatica;
    p.TipusPresupto = tipo;
    p.ModoNumeraPartida = modo;
    p.FmtPartA = QStringLiteral("%.2d");
    p.FmtPartB = QStringLiteral("%.2d");
    p.FmtPartC = QStringLiteral("%.3d");
    p.SeparadorPartida = QStringLiteral(".");
    return p;
}

// Makes each source of a code recognisable in the result: the numbers 3, 7 and 12, the user's
// texts A, B and C, and the whole code PROPIO.
LineaPresupuesto linea(const char *conjunto = "")
{
    LineaPresupuesto l;
    l.CodPartA = 3;
    l.CodPartB = 7;
    l.CodPartC = 12;
    l.CodPartAUser = QStringLiteral("A");
    l.CodPartBUser = QStringLiteral("B");
    l.CodPartCUser = QStringLiteral("C");
    l.CodPartUser = QStringLiteral("PROPIO");
    l.Tipus = 5;
    l.NombreConjunto = QString::fromLatin1(conjunto);
    return l;
}

// With automatic numbering the code comes from the numbers. In the rows numbered by hand, kind 2
// takes CodPartUser, kind 3 joins the user's three texts and kind 1 leaves the caller's code as it
// was.
TEST(LibCodigoLineaPresupuesto, FromTheProjectsNumbering)
{
    struct Caso
    {
        const char *nombre;
        bool automatica;
        int tipo, modo;
        const char *conjunto;
        int nivel;
        const char *codigo;
    };
    // In two levels the last part is padded by FmtPartC, but its number depends on the kind: kind
    // 1 takes CodPartB, 7, as "007", and kind 2 takes CodPartC, 12, as "012". The user's texts
    // come out whole even though the project's templates are integer ones.
    const Caso casos[] = {
        // Own kind in two levels: the line's number within its chapter is CodPartB.
        {"own, two levels", true, 1, 1, "", 5, "03.007"},
        {"own, three levels", true, 1, 2, "", 5, "03.07.012"},
        {"quick, two levels", true, 2, 1, "", 5, "03.012"},
        {"work unit", true, 1, 2, "", 3, "03.07"},
        {"base level", true, 1, 2, "", 1, ""},
        {"quick editor's query", false, 2, 2, "OperacionsQu", 5, "PROPIO"},
        {"FIEBDC, other dataset", false, 3, 2, "rd_proy", 5, "A.B.C"},
        {"FIEBDC, two levels", false, 3, 1, "", 5, "A.C"},
        {"FIEBDC, material", false, 3, 2, "", 6, ""},
        {"own kind by hand", false, 1, 2, "OperacionsQu", 5, "dado"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // This starting value tells a call that clears the code, as at the base level, from one
        // that does not touch it.
        QString codigo = QStringLiteral("dado");
        CodigoLineaPresupuesto(linea(c.conjunto), numeracion(c.automatica, c.tipo, c.modo), c.nivel, codigo);
        EXPECT_EQ(codigo, QString::fromLatin1(c.codigo));
    }
}

TEST(LibCodigoLineaPresupuesto, ByTheLinesOwnLevel)
{
    LineaPresupuesto l = linea();
    QString codigo;
    for (const auto &[tipus, esperado] : {std::pair{2, "03"}, std::pair{3, "03.07"}, std::pair{5, "03.07.012"}}) {
        // CodigoLineaPorTipo has no level argument; it reads the level from this field.
        l.Tipus = tipus;
        CodigoLineaPorTipo(l, numeracion(true, 1, 2), codigo);
        EXPECT_EQ(codigo, QString::fromLatin1(esperado)) << tipus;
    }
}

// Makes the same choice from loose values, without a line or a dataset name. For kind 3 an empty
// own code leads to the texts A, B and C.
TEST(LibCodigoLineaPresupuesto, FromValuesTakesTheOwnCodeWhenThereIsOne)
{
    struct Caso
    {
        bool automatica;
        int tipo;
        const char *propio;
        const char *codigo;
    };
    const Caso casos[] = {
        {true, 1, "PROPIO", "03.07.012"},
        {false, 2, "PROPIO", "PROPIO"},
        {false, 3, "", "A.B.C"},
        {false, 1, "PROPIO", "dado"},
    };
    for (const Caso &c : casos) {
        QString codigo = QStringLiteral("dado");
        CodigoLineaDesdeValores(c.automatica, c.tipo, 2, QStringLiteral("."), 3, 7, 12, QStringLiteral("%.2d"),
                                QStringLiteral("%.2d"), QStringLiteral("%.3d"), QStringLiteral("A"),
                                QStringLiteral("B"), QStringLiteral("C"), QString::fromLatin1(c.propio), 5, codigo);
        EXPECT_EQ(codigo, QString::fromLatin1(c.codigo)) << c.automatica << " kind " << c.tipo;
    }
}

// The last argument, 5, is the level whose rows show their value; a row of another level, or a
// null value, gets an empty text.
TEST(LibTextoSegunTipo, ShowsTheValueOnlyOnRowsOfTheLevel)
{
    struct Caso
    {
        QVariant valor;
        int tipus;
        const char *texto;
    };
    // Money counts ten-thousandths, so 25000 units are 2,50.
    const Caso casos[] = {
        {QVariant(1234.5), 5, "1.234,50"},
        {QVariant(1234.5), 2, ""},
        {QVariant(), 5, ""},
        {QVariant::fromValue(Money::fromUnits(25000)), 5, "2,50"},
        {QVariant(7), 5, "7,00"},
    };
    for (const Caso &c : casos) {
        // Both outputs start with values the call must overwrite. mostrado becomes true even when
        // the text ends up empty.
        QString texto = QStringLiteral("antes");
        bool mostrado = false;
        TextoSegunTipo(c.valor, QStringLiteral("#,##0.00"), c.tipus, texto, mostrado, 5);
        EXPECT_EQ(texto, QString::fromLatin1(c.texto)) << c.valor.toString().toStdString() << " " << c.tipus;
        EXPECT_TRUE(mostrado);
    }
}

} // namespace
