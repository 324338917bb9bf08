#include "platform/db/dberror.h"
#include "platform/db/sqlstatement.h"

#include <gtest/gtest.h>

using kuvo::db::DbError;
using kuvo::db::SqlStatement;

TEST(SqlStatement, NumericNamesBindAsWholeTokens)
{
    SqlStatement s("SELECT * FROM T WHERE A = :2 AND B = :21 AND C = :2 AND D = ':2' -- :21\n AND E = :X1");
    s.bind(":2", 2).bind("21", 21).bind("x1", QStringLiteral("x"));
    EXPECT_TRUE(s.hasParam(":2"));
    EXPECT_TRUE(s.hasParam("21"));
    EXPECT_FALSE(s.hasParam("1"));
    EXPECT_EQ(s.paramNames(), (QStringList{"2", "21", "X1"}));
    const auto c = s.compile();
    EXPECT_EQ(c.sql, QStringLiteral("SELECT * FROM T WHERE A = ? AND B = ? AND C = ? AND D = ':2' -- :21\n AND E = ?"));
    EXPECT_EQ(c.values, (QVariantList{2, 21, 2, QStringLiteral("x")}));
}

TEST(SqlStatement, CastsTimesAndWordsAreNotParameters)
{
    SqlStatement s("SELECT x::text, '12:30' FROM T WHERE a=:a AND b = 'it''s :b'");
    EXPECT_EQ(s.paramNames(), QStringList{"a"});
    s.bind("A", 1);
    EXPECT_EQ(s.compile().sql, QStringLiteral("SELECT x::text, '12:30' FROM T WHERE a=? AND b = 'it''s :b'"));
}

TEST(SqlStatement, ValuesSurviveATextChangeAndAMissingOneIsAnError)
{
    SqlStatement s("SELECT 1 WHERE a = :idProyect");
    s.bind("idproyect", 7);
    s.setText("SELECT 2 WHERE b = :IDPROYECT AND c = :other");
    EXPECT_EQ(s.param("idProyect"), QVariant(7));
    EXPECT_THROW(s.compile(), DbError);
    s.bind("other", 1);
    SqlStatement copy = s; // a statement handed on keeps its values
    EXPECT_EQ(copy.compile().values, (QVariantList{7, 1}));
}

TEST(SqlStatement, SectionsSwitchFromOneBaseText)
{
    const QString base = QStringLiteral("SELECT a FROM T /*$IniVeuCert*/ JOIN V ON V.k = T.k AND V.p = :p /*$EndVeuCert*/"
                                        " WHERE T.x = :x");
    SqlStatement s(base);
    EXPECT_EQ(s.sections(), QStringList{"VeuCert"});
    EXPECT_TRUE(s.hasParam("p"));
    s.setSection("VEUCERT", false);
    EXPECT_FALSE(s.hasParam("p"));
    s.bind("x", 1);
    EXPECT_EQ(s.compile().sql, QStringLiteral("SELECT a FROM T   WHERE T.x = ?"));
    s.setSection("VeuCert", false); // idempotent
    s.setSection("VeuCert", true);
    EXPECT_EQ(s.text(), base);
    EXPECT_TRUE(s.hasParam("p"));
    SqlStatement broken("SELECT 1 /*$IniA*/ x");
    broken.setSection("A", false);
    EXPECT_THROW(broken.compile(), DbError);
}
