#include "platform/db/connection.h"
#include "platform/db/schema.h"

#include "testdb.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::db;

TEST(Schema, OriginalTypeNamesMap)
{
    struct Case { const char *type; ColumnType expected; int size; };
    const Case cases[] = {{"LOGICAL", ColumnType::Boolean, 0}, {"Logical", ColumnType::Boolean, 0},
                          {"Double", ColumnType::Float, 0},    {"Money", ColumnType::Money, 0},
                          {"Integer", ColumnType::Integer, 0}, {"ShortInt", ColumnType::SmallInt, 0},
                          {"Memo", ColumnType::Memo, 0},       {"Char( 40 )", ColumnType::Text, 40},
                          {"CHAR (40)", ColumnType::Text, 40}, {"CHAR(20)", ColumnType::Text, 20},
                          {"Date", ColumnType::Date, 0},       {"TimeStamp", ColumnType::Timestamp, 0}};
    for (const Case &c : cases) {
        const ColumnDecl d = ColumnDecl::parse("X", QString::fromLatin1(c.type));
        EXPECT_EQ(d.type, c.expected) << c.type;
        EXPECT_EQ(d.size, c.size) << c.type;
    }
    EXPECT_THROW(ColumnDecl::parse("X", "Varchar; DROP"), DbError);
    EXPECT_EQ(IndexDecl::parseKeyExpression("IDPROYECT;CODPARTA"), (QStringList{"IDPROYECT", "CODPARTA"}));
    EXPECT_THROW(IndexDecl::parseKeyExpression("A;B)--"), DbError);
}

TEST(Schema, RegistryRefusesBadDeclarations)
{
    SchemaRegistry r;
    TableDecl t;
    t.name = QStringLiteral("T1");
    t.columns = {ColumnDecl::parse("A", "Integer")};
    t.primaryKey = {QStringLiteral("A")};
    r.add(t);
    EXPECT_THROW(r.add(t), std::logic_error);
    TableDecl bad = t;
    bad.name = QStringLiteral("T2");
    bad.primaryKey = {QStringLiteral("B")};
    EXPECT_THROW(r.add(bad), std::logic_error);
    EXPECT_EQ(r.primaryKey("t1"), QStringList{"A"});
}

TEST(Schema, RegistryTellsTheCharactersOfATextColumn)
{
    SchemaRegistry r;
    TableDecl t;
    t.name = QStringLiteral("T1");
    t.columns = {ColumnDecl::parse("A", "Integer"), ColumnDecl::parse("NOMBRE", "Char(35)")};
    r.add(t);
    EXPECT_EQ(r.textSize("t1", "nombre"), 35);
    EXPECT_EQ(r.textSize("T1", "A"), 0);
    EXPECT_EQ(r.textSize("T1", "OTRA"), 0);
    EXPECT_EQ(r.textSize("T9", "NOMBRE"), 0);
}

TEST(Schema, UpgradeAddsOnlyWhatIsMissing)
{
    auto c = test::connect(test::freshDatabase());
    TableDecl t;
    t.name = QStringLiteral("SCH_PERSONAL");
    t.columns = {ColumnDecl::parse("IDNOTA", "Integer"), ColumnDecl::parse("NOMBRE", "Char(40)")};
    t.primaryKey = {QStringLiteral("IDNOTA")};
    t.indexes = {IndexDecl{QStringLiteral("PRIMARY"), {QStringLiteral("IDNOTA")}, true, false}};
    EXPECT_FALSE(schema::tableExists(*c, t.name));
    EXPECT_TRUE(schema::createTableIfMissing(*c, t));
    EXPECT_FALSE(schema::createTableIfMissing(*c, t));
    c->execRaw(QStringLiteral("INSERT INTO SCH_PERSONAL (IDNOTA, NOMBRE) VALUES (1, 'Pérez')"));

    const QList<ColumnDecl> more = {ColumnDecl::parse("NOMBRE", "Char(40)"), ColumnDecl::parse("SB_DIAS", "Double"),
                                    ColumnDecl::parse("SB_VALOR", "Money"), ColumnDecl::parse("PAGADO", "Logical")};
    EXPECT_EQ(schema::addMissingColumns(*c, "sch_personal", more), 3);
    EXPECT_EQ(schema::addMissingColumns(*c, "SCH_PERSONAL", more), 0);
    EXPECT_EQ(schema::columnNames(*c, "SCH_PERSONAL"), (QStringList{"IDNOTA", "NOMBRE", "SB_DIAS", "SB_VALOR", "PAGADO"}));
    {
        QSqlQuery q = c->exec(SqlStatement("SELECT IDNOTA, NOMBRE, SB_DIAS FROM SCH_PERSONAL"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("Pérez"));
        EXPECT_TRUE(q.value(2).isNull());
    }

    // Index tags repeat across tables; the database names are prefixed with the table.
    TableDecl other;
    other.name = QStringLiteral("SCH_OBREROS");
    other.columns = {ColumnDecl::parse("IDNOTA", "Integer")};
    other.indexes = {IndexDecl{QStringLiteral("PRIMARY"), {QStringLiteral("IDNOTA")}, false, false}};
    schema::createTable(*c, other);
    EXPECT_TRUE(schema::indexExists(*c, "SCH_PERSONAL", "PRIMARY"));
    EXPECT_TRUE(schema::indexExists(*c, "SCH_OBREROS", "PRIMARY"));
    const IndexDecl byName{QStringLiteral("NOMBRE"), IndexDecl::parseKeyExpression("NOMBRE;IDNOTA"), false, true};
    EXPECT_TRUE(schema::createIndex(*c, "SCH_PERSONAL", byName));
    EXPECT_FALSE(schema::createIndex(*c, "SCH_PERSONAL", byName));
    EXPECT_TRUE(schema::dropIndex(*c, "SCH_PERSONAL", "NOMBRE"));
    EXPECT_FALSE(schema::dropIndex(*c, "SCH_PERSONAL", "NOMBRE"));
    EXPECT_EQ(c->scalar(SqlStatement("SELECT COUNT(*) FROM SCH_PERSONAL")).toInt(), 1);

    // A unique index refuses duplicates as a unique violation.
    try {
        c->execRaw(QStringLiteral("INSERT INTO SCH_PERSONAL (IDNOTA, NOMBRE) VALUES (1, 'otra')"));
        FAIL();
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), ErrorKind::UniqueViolation);
    }
}
