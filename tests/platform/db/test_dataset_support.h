// Tables the dataset tests share.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"

#include "testdb.h"

#include <QDate>
#include <QDateTime>

#include <memory>
#include <ostream>

// Readable failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kuvo::dstest {

using namespace kuvo::db;

// DSX_PARTIDA: declared with its key (IDPRESUP;CODIGO), so datasets take key and types
// from the schema registry. Declared once per process, when a test first asks.
inline const TableDecl &partidaDecl()
{
    static const TableDecl decl = [] {
        TableDecl t;
        t.name = QStringLiteral("DSX_PARTIDA");
        t.columns = {ColumnDecl::parse("IDPRESUP", "Integer"), ColumnDecl::parse("CODIGO", "Char(20)"),
                     ColumnDecl::parse("RESUMEN", "Char(60)"), ColumnDecl::parse("CANTIDAD", "Double"),
                     ColumnDecl::parse("PRECIO", "Money"),     ColumnDecl::parse("FECHA", "Date"),
                     ColumnDecl::parse("MODIFICADO", "TimeStamp"), ColumnDecl::parse("CERRADA", "Logical")};
        t.primaryKey = {QStringLiteral("IDPRESUP"), QStringLiteral("CODIGO")};
        SchemaRegistry::instance().add(t);
        return t;
    }();
    return decl;
}

inline QString codigo(int i)
{
    return QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'));
}

// n rows for budget idPresup: CODIGO P00001…, CANTIDAD i, PRECIO i + 0.0125.
inline void fillPartidas(Connection &c, int n, int idPresup = 1)
{
    SqlStatement ins("INSERT INTO DSX_PARTIDA (IDPRESUP, CODIGO, RESUMEN, CANTIDAD, PRECIO, FECHA, MODIFICADO, CERRADA) "
                     "VALUES (:p, :c, :r, :q, :m, :f, :t, :b)");
    Transaction tx(c);
    for (int i = 1; i <= n; ++i) {
        ins.bind("p", idPresup)
            .bind("c", codigo(i))
            .bind("r", QStringLiteral("Partida %1").arg(i))
            .bind("q", double(i))
            .bind("m", QVariant::fromValue(Money::fromUnits(i * 10000LL + 125)))
            .bind("f", QDate(2024, 1, 1).addDays(i))
            .bind("t", QDateTime(QDate(2024, 2, 1), QTime(8, 30, 15)).addSecs(i))
            .bind("b", i % 2 == 0);
        c.execute(ins);
    }
}

inline std::unique_ptr<Connection> partidaDatabase(int rows, int idPresup = 1)
{
    auto c = test::connect(test::freshDatabase());
    schema::createTable(*c, partidaDecl());
    fillPartidas(*c, rows, idPresup);
    return c;
}

} // namespace kuvo::dstest
