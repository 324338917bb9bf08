// The dataset of a table without a key: rows found again by all their values, conditions on
// several columns and a master it follows.
#include "platform/db/keylessdataset.h"
#include "platform/db/memdataset.h"

#include "test_dataset_support.h"

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::db;

namespace {

// DSX_RENGLON: the rows of a line, without a key (two rows may be alike).
const TableDecl &renglonDecl()
{
    static const TableDecl decl = [] {
        TableDecl t;
        t.name = QStringLiteral("DSX_RENGLON");
        t.columns = {ColumnDecl::parse("GRUPO", "Integer"), ColumnDecl::parse("LINEA", "Integer"),
                     ColumnDecl::parse("CODIGO", "Char(10)"), ColumnDecl::parse("CANTIDAD", "Double"),
                     ColumnDecl::parse("IMPORTE", "Money"), ColumnDecl::parse("ORDEN", "Integer")};
        SchemaRegistry::instance().add(t);
        return t;
    }();
    return decl;
}

std::unique_ptr<Connection> renglones()
{
    auto c = test::connect(test::freshDatabase());
    schema::createTable(*c, renglonDecl());
    // As other statements may leave them: a trailing blank, an amount of more than four decimals.
    for (const char *sql : {"INSERT INTO DSX_RENGLON (GRUPO, LINEA, CODIGO, CANTIDAD, IMPORTE, ORDEN) VALUES (1, 1, 'A ', 2, 1.23456789, 2)",
                            "INSERT INTO DSX_RENGLON (GRUPO, LINEA, CODIGO, CANTIDAD, IMPORTE, ORDEN) VALUES (1, 1, 'B', 1, 5, 1)",
                            "INSERT INTO DSX_RENGLON (GRUPO, LINEA, CODIGO, CANTIDAD, IMPORTE, ORDEN) VALUES (1, 2, 'C', 4, 7.5, 1)",
                            "INSERT INTO DSX_RENGLON (GRUPO, LINEA, CODIGO, CANTIDAD, IMPORTE, ORDEN) VALUES (2, 1, 'D', 8, 9, 1)"})
        c->execute(SqlStatement(sql));
    return c;
}

QStringList codigos(Dataset &d)
{
    QStringList out;
    for (bool hay = d.first(); hay; hay = d.next())
        out << d.field("CODIGO").value().toString();
    return out;
}

} // namespace

TEST(KeylessDataset, FollowsItsMasterThroughSeveralColumnsAndFindsRowsAsTheyWereStored)
{
    auto c = renglones();
    MemDataset lineas;
    lineas.addField(QStringLiteral("G"), FieldType::Integer);
    lineas.addField(QStringLiteral("L"), FieldType::Integer);
    ASSERT_TRUE(lineas.open());
    for (auto [g, l] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}}) {
        ASSERT_TRUE(lineas.append());
        lineas.field("G").setValue(g);
        lineas.field("L").setValue(l);
        ASSERT_TRUE(lineas.post());
    }
    KeylessDataset r(*c, QStringLiteral("DSX_RENGLON"));
    r.setOrder(QStringLiteral("ORDEN"));
    r.setMaster(&lineas, QStringLiteral("G;L"), QStringLiteral("GRUPO;LINEA"));
    ASSERT_TRUE(lineas.first());
    ASSERT_TRUE(r.open());
    EXPECT_EQ(codigos(r), (QStringList{"B", "A"}));
    ASSERT_TRUE(lineas.next());
    EXPECT_EQ(codigos(r), QStringList{"C"});
    ASSERT_TRUE(lineas.next());
    EXPECT_EQ(codigos(r), QStringList{"D"});

    // The row with the trailing blank and the long amount is found and changed alone.
    ASSERT_TRUE(lineas.first());
    ASSERT_TRUE(r.locate(QStringLiteral("CODIGO"), {QStringLiteral("A")}));
    ASSERT_TRUE(r.edit());
    r.field("CANTIDAD").setValue(3);
    ASSERT_TRUE(r.post());
    EXPECT_DOUBLE_EQ(c->scalar(SqlStatement("SELECT CANTIDAD FROM DSX_RENGLON WHERE ORDEN = 2")).toDouble(), 3);
    ASSERT_TRUE(r.locate(QStringLiteral("CODIGO"), {QStringLiteral("A")}));
    ASSERT_TRUE(r.remove());
    EXPECT_EQ(c->scalar(SqlStatement("SELECT COUNT(*) FROM DSX_RENGLON")).toInt(), 3);

    // A condition of its own on two columns.
    KeylessDataset solo(*c, QStringLiteral("DSX_RENGLON"));
    solo.setCondition(QStringLiteral("GRUPO;LINEA"), {1, 2});
    ASSERT_TRUE(solo.open());
    EXPECT_EQ(codigos(solo), QStringList{"C"});
    EXPECT_THROW(solo.setCondition(QStringLiteral("GRUPO;LINEA"), QVariantList{1}), DbError);
    EXPECT_THROW(solo.setCondition(QStringLiteral("GRUPO = 1 OR 1"), QVariantList{1}), DbError);
}
