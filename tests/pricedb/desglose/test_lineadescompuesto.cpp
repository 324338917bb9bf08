/*
 * Checks the one-line text form of a breakdown line, and the reader that turns the rows of
 * BD_FIEBDCHOJAS into such lines. The first part works in memory: lines are written, read back and
 * written again, and incomplete texts are read into their defaults. The second part stores parent
 * and child codes with hoja and lets leer walk down from one item, so the expected lists show
 * order, level and accumulated factor.
 */
#include "basespreciosfixture.h"

#include "pricedb/desglose/lineadescompuesto.h"

#include <QLocale>

using namespace kuvo;
using namespace kuvo::test;
using pricedb::LineaDescompuesto;

TEST(LineaDescompuesto, IsWrittenAsEightFieldsWithTheProgramsDecimalComma)
{
    // Whatever the machine's locale says.
    const QLocale antes;
    // This locale has a decimal point, so a number written through the default locale would come
    // out as "1.5" instead of "1,5" and fail.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The fields are "D" plus the level, code, unit, summary, yield, price, type and factor, each
    // closed by "|". A "|" inside a text would shift the fields after it, so it is written as "¦":
    // "A|B" becomes "A¦B".
    const struct {
        LineaDescompuesto linea;
        const char *texto;
    } casos[] = {
        {{1, "MOOP", "H.", "Operario", 1.5, 12, 10, 1}, "D1|MOOP|H.|Operario|1,5|12|10|1|"},
        {{3, "MT026", "ud", "Pieza", 2.1, 1234.5, 30, 0.125}, "D3|MT026|ud|Pieza|2,1|1234,5|30|0,125|"},
        {{2, "", "", "", 0, 0, 0, 1}, "D2||||0|0|0|1|"},
        {{1, "A|B", "m", "Tubo 1|2\"", 1, -3.25, 35, 1}, "D1|A¦B|m|Tubo 1¦2\"|1|-3,25|35|1|"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(c.linea.escribir(), QString::fromUtf8(c.texto));
        const LineaDescompuesto leida = LineaDescompuesto::leer(c.linea.escribir());
        // Compared as text and not as structs, because the fourth line reads back with "¦" where
        // it had "|". Writing it a second time must change nothing more.
        EXPECT_EQ(leida.escribir(), c.linea.escribir());
        EXPECT_EQ(leida.nivel, c.linea.nivel);
        EXPECT_DOUBLE_EQ(leida.rendimiento, c.linea.rendimiento);
        EXPECT_DOUBLE_EQ(leida.precio, c.linea.precio);
        EXPECT_DOUBLE_EQ(leida.factor, c.linea.factor);
    }
    QLocale::setDefault(antes);
}

TEST(LineaDescompuesto, AReaderTakesWhatIsMissingAsEmptyZeroAndFactorOne)
{
    const struct {
        const char *texto;
        LineaDescompuesto linea;
    } casos[] = {
        {"D1|E01|", {1, "E01", "", "", 0, 0, 0, 1}},
        {"D2|E01|m3|Zanja|2,5|", {2, "E01", "m3", "Zanja", 2.5, 0, 0, 1}},
        {"D4|X|u|r|1,25|7|20|", {4, "X", "u", "r", 1.25, 7, 20, 1}},
        {"", {0, "", "", "", 0, 0, 0, 1}},
        // A line without its last "|" still gives its last field.
        {"D1|X|u|r|3|4|30|0,5", {1, "X", "u", "r", 3, 4, 30, 0.5}},
        // What is no number reads as missing.
        {"D1|X|u|r|abc||x|", {1, "X", "u", "r", 0, 0, 0, 1}},
        {"Z9|X|", {0, "X", "", "", 0, 0, 0, 1}},
    };
    // The whole struct is compared, so a wrong default in any field shows. In "Z9|X|" the first
    // field gives level 0, yet the code after it is still read.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(LineaDescompuesto::leer(QString::fromUtf8(c.texto)), c.linea);
    }
}

namespace {

class DescompuestoFiebdc : public BasesPreciosTest {
protected:
    // Unit and summary follow from the code, so an expected line can be worked out from the call:
    // "MAT", 30, 4, 10 gives "D1|MAT|u|R MAT|4|10|30|1|" at the first level.
    void hoja(int idbd, const char *padre, const char *codigo, int tipo, double rendimiento, double precio = 1)
    {
        insertar(QStringLiteral("BD_FIEBDCHOJAS"), QStringLiteral("IDBD, CODIGOPADRE, CODIGO, UNIDAD, RESUMEN, TIPO, RENDIMIENTO, PRECIO"),
                 {idbd, QString::fromUtf8(padre), QString::fromUtf8(codigo), QStringLiteral("u"),
                  QStringLiteral("R ") + QString::fromUtf8(codigo), tipo, rendimiento, precio});
    }
    QStringList leer(int idbd, const char *codigo)
    {
        return pricedb::LeerDescompuestoFiebdc(db(), idbd, QString::fromUtf8(codigo));
    }
    // Fields desde to hasta (0-based) of each line, with their "|" between.
    static QStringList campos(const QStringList &lineas, int desde, int hasta)
    {
        QStringList r;
        // Section 0 is the level, 1 the code and 7 the factor; the closing "|" leaves an empty
        // section 8.
        for (const QString &l : lineas)
            r << l.section(u'|', desde, hasta);
        return r;
    }
};

} // namespace

TEST_F(DescompuestoFiebdc, LinesComeDepthFirstInTypeOrderWithTheAncestorsYieldAsFactor)
{
    // Stored out of order: the reader sorts by type.
    hoja(2, "P01", "MAT", 30, 4, 10);
    hoja(2, "P01", "AUX", 35, 2.5, 20);
    hoja(2, "P01", "MAQ", 20, 0.5, 30);
    hoja(2, "AUX", "AUX-M", 30, 3, 5);
    hoja(2, "AUX", "AUX-O", 10, 0.2, 12);
    hoja(3, "P01", "OTRA", 10, 1);  // another base
    hoja(2, "P01X", "OTRA", 10, 1); // another item
    EXPECT_EQ(leer(2, "P01"), (QStringList{"D1|MAQ|u|R MAQ|0,5|30|20|1|", "D1|MAT|u|R MAT|4|10|30|1|",
                                           "D1|AUX|u|R AUX|2,5|20|35|1|", "D2|AUX-O|u|R AUX-O|0,2|12|10|2,5|",
                                           "D2|AUX-M|u|R AUX-M|3|5|30|2,5|"}));
}

TEST_F(DescompuestoFiebdc, TheFirstOfThreeLinesWithTwoOfItsOwnGivesFiveLines)
{
    hoja(2, "E01", "A", 10, 1.5);
    hoja(2, "E01", "B", 20, 2);
    hoja(2, "E01", "C", 30, 3);
    hoja(2, "A", "A1", 10, 4);
    hoja(2, "A", "A2", 30, 5);
    const QStringList lineas = leer(2, "E01");
    // The children of A stand between A and B, not at the end, and both carry A's yield of 1,5 as
    // factor.
    EXPECT_EQ(campos(lineas, 0, 0), (QStringList{"D1", "D2", "D2", "D1", "D1"}));
    EXPECT_EQ(campos(lineas, 7, 7), (QStringList{"1", "1,5", "1,5", "1", "1"}));
}

TEST_F(DescompuestoFiebdc, FiveLevelsAtMostAndTheFactorIsTheProductOfTheYieldsAbove)
{
    const char *cadena[] = {"N0", "N1", "N2", "N3", "N4", "N5", "N6"};
    // Seven codes make six links with yields 1 to 6. A line's own yield is not in its factor: N5
    // gets 1 × 2 × 3 × 4 = 24. N6 would be on a sixth level and is not listed.
    for (int i = 0; i + 1 < 7; ++i)
        hoja(2, cadena[i], cadena[i + 1], 10, i + 1);
    const QStringList lineas = leer(2, "N0");
    EXPECT_EQ(campos(lineas, 0, 1), (QStringList{"D1|N1", "D2|N2", "D3|N3", "D4|N4", "D5|N5"}));
    EXPECT_EQ(campos(lineas, 7, 7), (QStringList{"1", "1", "2", "6", "24"}));
}

TEST_F(DescompuestoFiebdc, AChainLeadingBackToItselfStopsAtTheFifthLevel)
{
    // A is listed again under B instead of being skipped, so the level limit alone ends the list.
    // The yields 2 and 3 alternate in the factor: 1, 2, 6, 12, 36.
    hoja(2, "A", "B", 35, 2);
    hoja(2, "B", "A", 35, 3);
    const QStringList lineas = leer(2, "A");
    EXPECT_EQ(campos(lineas, 0, 1), (QStringList{"D1|B", "D2|A", "D3|B", "D4|A", "D5|B"}));
    EXPECT_EQ(campos(lineas, 7, 7), (QStringList{"1", "2", "6", "12", "36"}));
}

TEST_F(DescompuestoFiebdc, CodesWithQuotesAndAccentsAreBoundAndAnItemWithoutLinesGivesNone)
{
    hoja(2, "E'01ñ%", "Á_1", 30, 1);
    EXPECT_EQ(leer(2, "E'01ñ%"), QStringList{"D1|Á_1|u|R Á_1|1|1|30|1|"});
    // The code has to match whole: neither its beginning nor the pattern "E%" finds the item.
    EXPECT_TRUE(leer(2, "E'01").isEmpty());
    EXPECT_TRUE(leer(2, "E%").isEmpty());
    EXPECT_TRUE(leer(2, "").isEmpty());
}
