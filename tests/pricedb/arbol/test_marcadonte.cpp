/*
 * Checks how the reference text of an operation picks entries of the table BD_NTE. The first part
 * feeds Marcas_Referencia single references and compares the conditions it derives, each a
 * standard plus an optional column and value. The second part fills the table and passes lists of
 * references to Entradas_NTE_Marcadas, which returns the matching entries in a dataset of its own.
 * The marks live in that result and not in the table, so several runs can exist side by side.
 */
#include "basespreciosfixture.h"

#include "platform/db/memdataset.h"
#include "pricedb/arbol/marcadonte.h"

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;

namespace {

// Expected mark for a whole standard: with column and value empty, nothing narrows the match
// beyond CN.
MarcaNTE norma(const char *cn)
{
    return {QLatin1String(cn), QString(), QString()};
}

// Expected mark for the entries of a standard that hold the given value in one column.
MarcaNTE marca(const char *cn, const char *columna, const char *valor)
{
    return {QLatin1String(cn), QLatin1String(columna), QLatin1String(valor)};
}

TEST(MarcasNTE, EachFormOfAReferenceGivesItsConditions)
{
    struct Caso {
        const char *referencia;
        QList<MarcaNTE> marcas;
    };
    // The first two characters name the standard, so EHA still gives EH. In the "=" form the third
    // and fourth characters are the C2 value and what follows the sign is ignored. Each bracketed
    // number gives two marks, C5 before C4, and the comparison depends on that order.
    const Caso casos[] = {
        {"", {}},
        {"   ", {}},
        {"EH", {norma("EH")}},
        {"EHA", {norma("EH")}},
        // Seven characters: not shorter than 6, so only the "=" form.
        {"EHAB=12", {marca("EH", "C2", "AB")}},
        // Five characters with "=" in 5th place: both forms.
        {"RSAB=", {norma("RS"), marca("RS", "C2", "AB")}},
        {"EH-(12,34)", {marca("EH", "C5", "12"), marca("EH", "C4", "12"), marca("EH", "C5", "34"), marca("EH", "C4", "34")}},
        // Without the closing bracket the last number forms no token.
        {"EH-(12,34", {marca("EH", "C5", "12"), marca("EH", "C4", "12")}},
        // Only 20 characters from the 5th on are read: "10" is cut before its comma.
        {"EH-(1,2,3,4,5,6,7,8,9,10,11)", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.referencia);
        const QList<MarcaNTE> marcas = Marcas_Referencia(QLatin1String(c.referencia));
        // The long reference is checked here instead of through the table, where its list is left
        // empty. Its 20 characters hold the numbers 1 to 9 with their commas (18 characters) plus
        // the bare "10", so nine numbers give 9 x 2 = 18 marks and the last pair belongs to 9.
        if (QByteArray(c.referencia).startsWith("EH-(1,")) {
            ASSERT_EQ(marcas.size(), 18);
            EXPECT_EQ(marcas[16], marca("EH", "C5", "9"));
            EXPECT_EQ(marcas[17], marca("EH", "C4", "9"));
            continue;
        }
        EXPECT_EQ(marcas, c.marcas);
    }
}

class MarcadoNTE : public BasesPreciosTest {
protected:
    void SetUp() override
    {
        BasesPreciosTest::SetUp();
        // Stored out of order on purpose: the entries come back in the table's order.
        entrada("RS", "1", "AB", "", "", "RS-001");
        // EH-001 and EH-002 are told apart by where their number stands: 12 in C4 for the first,
        // 34 in C5 for the second. EH-003 matches neither number, and QA-001 holds both under
        // another standard, so it must stay out.
        entrada("EH", "2", "CD", "", "34", "EH-002");
        entrada("EH", "1", "AB", "12", "", "EH-001");
        entrada("EH", "3", "XX", "99", "98", "EH-003");
        entrada("QA", "1", "AB", "12", "34", "QA-001");
    }
    // Title and text are built from C6, so a test can tell from them which row came back. FLAG
    // starts as two blanks.
    void entrada(const char *cn, const char *c1, const char *c2, const char *c4, const char *c5, const char *c6)
    {
        insertar(QStringLiteral("BD_NTE"), QStringLiteral("CN, C1, C2, C4, C5, C6, TITULO, DESCRI, FLAG"),
                 {QLatin1String(cn), QLatin1String(c1), QLatin1String(c2), QLatin1String(c4), QLatin1String(c5),
                  QLatin1String(c6), QStringLiteral("Título ") + QLatin1String(c6),
                  QStringLiteral("Texto de ") + QLatin1String(c6), QStringLiteral("  ")});
    }
    QStringList marcadas(const QStringList &referencias)
    {
        const std::unique_ptr<db::MemDataset> e = Entradas_NTE_Marcadas(db(), referencias);
        return codigos(*e);
    }
    // Walks the dataset from its first row, so the result does not depend on where the cursor
    // stood; it is left at the end.
    static QStringList codigos(db::MemDataset &e)
    {
        QStringList c6;
        for (e.first(); !e.eof(); e.next())
            c6 << e.field("C6").asString();
        return c6;
    }
};

TEST_F(MarcadoNTE, TheThreeFormsMarkTheirEntriesInTableOrder)
{
    struct Caso {
        const char *nombre;
        QStringList referencias;
        QStringList entradas;
    };
    // The budget case names EH-001 twice, through 12 in C4 and through AB in C2, yet expects it
    // once. Its references begin with RS while the result ends with RS-001: the order of the
    // references plays no part. Empty and unknown references add nothing.
    const Caso casos[] = {
        {"standard", {QStringLiteral("EH")}, {QStringLiteral("EH-001"), QStringLiteral("EH-002"), QStringLiteral("EH-003")}},
        {"C2", {QStringLiteral("EHAB=00")}, {QStringLiteral("EH-001")}},
        {"C4 or C5", {QStringLiteral("EH-(12,34)")}, {QStringLiteral("EH-001"), QStringLiteral("EH-002")}},
        {"no bracket", {QStringLiteral("EH-(12,34")}, {QStringLiteral("EH-001")}},
        {"nothing", {QString(), QStringLiteral("ZZ")}, {}},
        {"a whole budget", {QStringLiteral("RS"), QStringLiteral("EH-(12,34)"), QString(), QStringLiteral("EHAB=00")},
         {QStringLiteral("EH-001"), QStringLiteral("EH-002"), QStringLiteral("RS-001")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(marcadas(c.referencias), c.entradas);
    }
    const std::unique_ptr<db::MemDataset> e = Entradas_NTE_Marcadas(db(), {QStringLiteral("RS")});
    ASSERT_TRUE(e->first());
    EXPECT_EQ(e->field("TITULO").asString(), QStringLiteral("Título RS-001"));
    EXPECT_EQ(e->field("DESCRI").asString(), QStringLiteral("Texto de RS-001"));
}

// Nothing is written: two runs at the same time (two workstations, or the tree and the figures
// view) keep their own marks.
TEST_F(MarcadoNTE, TwoRunsNeverSeeEachOthersMarks)
{
    // Both results are built before either is read, the second over its own connection; marks
    // shared through the table would mix them up here.
    const std::unique_ptr<db::MemDataset> arbol = Entradas_NTE_Marcadas(db(), {QStringLiteral("RS")});
    const std::unique_ptr<db::Connection> otraConexion = connect(settings);
    const std::unique_ptr<db::MemDataset> cifras = Entradas_NTE_Marcadas(*otraConexion, {QStringLiteral("EHAB=00")});
    EXPECT_EQ(codigos(*arbol), QStringList{QStringLiteral("RS-001")});
    EXPECT_EQ(codigos(*cifras), QStringList{QStringLiteral("EH-001")});
    // Rows flagged SI would be marks left behind in the table.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BD_NTE WHERE FLAG = 'SI'").toInt(), 0);
}

} // namespace
