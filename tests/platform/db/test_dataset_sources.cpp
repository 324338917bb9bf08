// Columns a dataset reads through an expression: a value kept once in another table, or on the row
// itself where that table has none.
#include "platform/db/keylessdataset.h"
#include "platform/db/tabledataset.h"

#include "test_dataset_support.h"

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::db;
using namespace kuvo::dstest;

namespace {

// DSX_TEXTOS: the long text of a code, once.
const TableDecl &textosDecl()
{
    // The lambda runs on the first call only, so the table enters the registry once per process,
    // while each test still has to create it in its own fresh database.
    static const TableDecl decl = [] {
        TableDecl t;
        t.name = QStringLiteral("DSX_TEXTOS");
        // RESUMEN is a Memo here but Char(60) in DSX_PARTIDA, so a text longer than 60 characters
        // points to this table as its source.
        t.columns = {ColumnDecl::parse("IDPRESUP", "Integer"), ColumnDecl::parse("CODIGO", "Char(20)"),
                     ColumnDecl::parse("RESUMEN", "Memo")};
        t.primaryKey = {QStringLiteral("IDPRESUP"), QStringLiteral("CODIGO")};
        SchemaRegistry::instance().add(t);
        return t;
    }();
    return decl;
}

// COALESCE falls back to the row's own RESUMEN both when DSX_TEXTOS has no matching row and when
// its text is NULL. The column names exist in both tables, so each one is qualified.
const char *const Resumen = "COALESCE((SELECT t.RESUMEN FROM DSX_TEXTOS t WHERE t.IDPRESUP = DSX_PARTIDA.IDPRESUP "
                            "AND t.CODIGO = DSX_PARTIDA.CODIGO), DSX_PARTIDA.RESUMEN)";

// Three rows; the second keeps its summary in DSX_TEXTOS and none of its own.
std::unique_ptr<Connection> conTextos()
{
    auto c = partidaDatabase(3);
    schema::createTable(*c, textosDecl());
    // With NULL here, a stray write of RESUMEN to the row would show up as a non-null value.
    c->execute(SqlStatement("UPDATE DSX_PARTIDA SET RESUMEN = NULL WHERE CODIGO = :c").bind("c", codigo(2)));
    // IDPRESUP 1 is the default budget of partidaDatabase; with another number the lookup would
    // not match row P00002.
    c->execute(SqlStatement("INSERT INTO DSX_TEXTOS (IDPRESUP, CODIGO, RESUMEN) VALUES (1, :c, :r)")
                   .bind("c", codigo(2))
                   .bind("r", QString(5000, u'x')));
    return c;
}

// Three characters are enough to tell the sources apart: "Par" comes from the row's own "Partida
// 1", "xxx" from DSX_TEXTOS. The walk runs until next() fails, so callers position the dataset
// again before reading fields.
QStringList resumenes(Dataset &d)
{
    QStringList out;
    for (bool hay = d.first(); hay; hay = d.next())
        out << d.field("RESUMEN").asString().left(3);
    return out;
}

} // namespace

TEST(DatasetColumnSources, ATableReadsTheColumnFromEitherPlaceAndNeverWritesIt)
{
    auto c = conTextos();
    TableDataset t(*c, QStringLiteral("DSX_PARTIDA"));
    t.setColumnSource(QStringLiteral("RESUMEN"), QString::fromLatin1(Resumen));
    // The index fixes the order as P00001, P00002, P00003, which the list compared below relies
    // on.
    t.setIndexFields(QStringLiteral("IDPRESUP;CODIGO"));
    ASSERT_TRUE(t.open());
    EXPECT_EQ(resumenes(t), (QStringList{QStringLiteral("Par"), QStringLiteral("xxx"), QStringLiteral("Par")}));
    ASSERT_TRUE(t.locate(QStringLiteral("CODIGO"), {codigo(2)}));
    EXPECT_EQ(t.field("RESUMEN").asString().size(), 5000);
    // A change of it posts the other columns and leaves both places as they were.
    ASSERT_TRUE(t.edit());
    // Setting the column raises no error; its new value is simply left out of what post() writes.
    t.field("RESUMEN").setValue(QStringLiteral("cambiado"));
    t.field("CANTIDAD").setValue(42.0);
    ASSERT_TRUE(t.post());
    EXPECT_DOUBLE_EQ(c->scalar(SqlStatement("SELECT CANTIDAD FROM DSX_PARTIDA WHERE CODIGO = :c").bind("c", codigo(2))).toDouble(),
                     42.0);
    EXPECT_TRUE(c->scalar(SqlStatement("SELECT RESUMEN FROM DSX_PARTIDA WHERE CODIGO = :c").bind("c", codigo(2))).isNull());
    // No WHERE is needed, since conTextos() puts a single row in DSX_TEXTOS.
    EXPECT_EQ(c->scalar(SqlStatement("SELECT LENGTH(RESUMEN) FROM DSX_TEXTOS")).toInt(), 5000);
    // Ranges and counts work on the rows as read.
    ASSERT_TRUE(t.setRange({1, codigo(2)}));
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.field("RESUMEN").asString().size(), 5000);
}

TEST(DatasetColumnSources, ATableReadsThemThroughOneJoinWithItsRangesAndOrder)
{
    auto c = conTextos();
    TableDataset t(*c, QStringLiteral("DSX_PARTIDA"));
    // LEFT keeps P00001 and P00003, which have no row in DSX_TEXTOS; an inner join would return
    // P00002 alone. Matching on the whole primary key of DSX_TEXTOS means no row can appear twice.
    t.setSourceJoin(QStringLiteral("LEFT JOIN DSX_TEXTOS t ON t.IDPRESUP = DSX_PARTIDA.IDPRESUP AND t.CODIGO = DSX_PARTIDA.CODIGO"));
    t.setColumnSource(QStringLiteral("RESUMEN"), QStringLiteral("COALESCE(t.RESUMEN, DSX_PARTIDA.RESUMEN)"));
    t.setIndexFields(QStringLiteral("IDPRESUP;CODIGO"));
    t.setKeyFields(QStringLiteral("IDPRESUP;CODIGO"));
    ASSERT_TRUE(t.open());
    EXPECT_EQ(resumenes(t), (QStringList{QStringLiteral("Par"), QStringLiteral("xxx"), QStringLiteral("Par")}));
    // Both joined tables have IDPRESUP and CODIGO, so the range and order must refer to those of
    // DSX_PARTIDA. The bounds are inclusive: P00002 and P00003 give the count of 2.
    ASSERT_TRUE(t.setRange({1, codigo(2)}, {1, codigo(3)}));
    EXPECT_EQ(t.recordCount(), 2);
    // Read without calling first(), so setRange() must already have left the dataset on P00002.
    EXPECT_EQ(t.field("RESUMEN").asString().size(), 5000);
    // The table's own columns are written as before.
    ASSERT_TRUE(t.edit());
    t.field("CANTIDAD").setValue(9.0);
    ASSERT_TRUE(t.post());
    EXPECT_DOUBLE_EQ(c->scalar(SqlStatement("SELECT CANTIDAD FROM DSX_PARTIDA WHERE CODIGO = :c").bind("c", codigo(2))).toDouble(),
                     9.0);
    EXPECT_TRUE(c->scalar(SqlStatement("SELECT RESUMEN FROM DSX_PARTIDA WHERE CODIGO = :c").bind("c", codigo(2))).isNull());
    EXPECT_THROW(t.setSourceJoin(QString()), DbError) << "chosen while closed";
}

TEST(DatasetColumnSources, ARowWithoutAKeyIsWrittenByItsOtherValuesAndNeverWithoutIt)
{
    auto c = test::connect(test::freshDatabase());
    // No primaryKey is declared, so a row can be identified only by its values.
    static const TableDecl notas = [] {
        TableDecl t;
        t.name = QStringLiteral("DSX_NOTA");
        t.columns = {ColumnDecl::parse("GRUPO", "Integer"), ColumnDecl::parse("CANTIDAD", "Double"),
                     ColumnDecl::parse("NOTA", "Memo")};
        SchemaRegistry::instance().add(t);
        return t;
    }();
    schema::createTable(*c, notas);
    // The first two rows differ in NOTA alone, the column later read through an expression; GRUPO
    // and CANTIDAD are 1 in both.
    for (const char *sql : {"INSERT INTO DSX_NOTA (GRUPO, CANTIDAD, NOTA) VALUES (1, 1, 'uno')",
                            "INSERT INTO DSX_NOTA (GRUPO, CANTIDAD, NOTA) VALUES (1, 1, 'dos')",
                            "INSERT INTO DSX_NOTA (GRUPO, CANTIDAD, NOTA) VALUES (2, 3, 'tres')"})
        c->execute(SqlStatement(sql));
    KeylessDataset k(*c, QStringLiteral("DSX_NOTA"));
    // UPPER makes the value read, "TRES", differ from the stored "tres". Searching for the row by
    // the value read would find nothing, and writing it back would change the stored text.
    k.setColumnSource(QStringLiteral("NOTA"), QStringLiteral("UPPER(DSX_NOTA.NOTA)"));
    k.setCondition(QStringLiteral("GRUPO"), 2);
    ASSERT_TRUE(k.open());
    EXPECT_EQ(k.field("NOTA").asString(), QStringLiteral("TRES"));
    ASSERT_TRUE(k.edit());
    k.field("CANTIDAD").setValue(4.0);
    ASSERT_TRUE(k.post());
    EXPECT_EQ(c->scalar(SqlStatement("SELECT NOTA FROM DSX_NOTA WHERE GRUPO = 2 AND CANTIDAD = 4")).toString(),
              QStringLiteral("tres"));
    // Two rows alike but for it cannot be told apart: refused, and both stay as they were.
    k.close();
    k.setCondition(QStringLiteral("GRUPO"), 1);
    ASSERT_TRUE(k.open());
    ASSERT_TRUE(k.edit());
    k.field("CANTIDAD").setValue(2.0);
    // GRUPO 1 and CANTIDAD 1 match both rows, so the update has no single target.
    EXPECT_THROW(k.post(), DbError);
    k.cancel();
    // A count of 2 with the old CANTIDAD shows that neither row received the 2.0.
    EXPECT_EQ(c->scalar(SqlStatement("SELECT COUNT(*) FROM DSX_NOTA WHERE GRUPO = 1 AND CANTIDAD = 1")).toInt(), 2);
    EXPECT_EQ(c->scalar(SqlStatement("SELECT COUNT(*) FROM DSX_NOTA WHERE NOTA IN ('uno', 'dos')")).toInt(), 2);
}

TEST(DatasetColumnSources, AreChosenWhileClosedAndNeverForTheKey)
{
    auto c = conTextos();
    TableDataset t(*c, QStringLiteral("DSX_PARTIDA"));
    // The dataset is still closed, so these three refusals come from the arguments: a primary key
    // column, a name that is not a plain column name, and a blank expression.
    EXPECT_THROW(t.setColumnSource(QStringLiteral("CODIGO"), QStringLiteral("'x'")), DbError);
    EXPECT_THROW(t.setColumnSource(QStringLiteral("RESUMEN; DROP"), QStringLiteral("'x'")), DbError);
    EXPECT_THROW(t.setColumnSource(QStringLiteral("RESUMEN"), QStringLiteral(" ")), DbError);
    ASSERT_TRUE(t.open());
    // The first test makes this same call successfully before open(); only the open state makes it
    // throw here.
    EXPECT_THROW(t.setColumnSource(QStringLiteral("RESUMEN"), QString::fromLatin1(Resumen)), DbError);
}
