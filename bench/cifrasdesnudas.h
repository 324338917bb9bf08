#pragma once

// What the figures benchmarks read alike on both sides: the rows of a level of the figures and
// their budget, from the bare statement or from the program's open dataset.
#include "pair.h"

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/querydataset.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace kuvo::bench {

// Rows of a level and their budget in ten-thousandths.
struct SumasCifras {
    std::int64_t rows = 0, budget = 0;
    Outcome outcome() const
    {
        Outcome o;
        return o.add("rows", rows).add("budget", budget);
    }
};

// The bare side: the figures statement run and every value of every row read, the rows whose
// Tipus is of the level counted.
inline SumasCifras leerCifras(db::Connection &c, const db::SqlStatement &figuras, const std::function<bool(int)> &delNivel)
{
    QSqlQuery q = c.exec(figuras);
    const QSqlRecord record = q.record();
    const int tipus = record.indexOf(QStringLiteral("Tipus"));
    const int presupto = record.indexOf(QStringLiteral("SumT_PRESUPTO"));
    if (tipus < 0 || presupto < 0)
        throw std::runtime_error("the figures lack their columns");
    SumasCifras s;
    while (q.next()) {
        for (int i = 0; i < record.count(); ++i)
            benchmark::DoNotOptimize(q.value(i));
        if (delNivel(q.value(tipus).toInt())) {
            ++s.rows;
            s.budget += Money::fromDouble(q.value(presupto).toDouble()).units();
        }
    }
    return s;
}

// The program side, unmeasured: the rows of the open figures the level holds, the dataset left
// on its first row.
inline SumasCifras contarCifras(db::QueryDataset &p, const std::function<bool(int)> &delNivel)
{
    SumasCifras s;
    p.disableControls();
    for (bool more = p.first(); more; more = p.next())
        if (delNivel(p.field("Tipus").asInt())) {
            ++s.rows;
            s.budget += Money::fromDouble(p.field("SumT_PRESUPTO").asDouble()).units();
        }
    p.first();
    p.enableControls();
    return s;
}

} // namespace kuvo::bench
