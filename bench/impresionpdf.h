#pragma once

// A printout laid out and written to PDF against its own texts drawn straight onto a
// QPdfWriter: the rounds of the printouts' benchmarks. The bare side draws only the Text items
// of the program's laid-out document (no lines, frames or images, no layout of its own): its
// time is a lower bound. Each benchmark gives the texts its printout must show (a sample of
// lines, the totals), worked out apart from the data with plain statements; the pages the
// program laid out in each round are read back and must show every one of them.
#include "listadoreferencia.h"
#include "pair.h"

#include "platform/db/connection.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

namespace kuvo::bench {

// An amount as the printouts show it: two decimals after ",", "." between thousands.
inline QString importeImpreso(double v)
{
    const long long centimos = std::llround(std::fabs(v) * 100);
    QString entero = QString::number(centimos / 100);
    for (qsizetype i = entero.size() - 3; i > 0; i -= 3)
        entero.insert(i, u'.');
    return (v < 0 && centimos ? QStringLiteral("-") : QString()) + entero + u','
           + QStringLiteral("%1").arg(centimos % 100, 2, 10, QLatin1Char('0'));
}

// The first column of each row the bare statement gives, as text; then its sum `total`, if given,
// as an amount.
inline QStringList textosImpresos(db::Connection &c, const char *sql, const char *total = nullptr)
{
    QStringList r;
    QSqlQuery q(c.database());
    if (!q.exec(QString::fromUtf8(sql)))
        throw std::runtime_error("a bare SELECT of the printout's texts failed");
    while (q.next())
        r << q.value(0).toString().trimmed();
    if (total) {
        if (!q.exec(QString::fromUtf8(total)) || !q.next())
            throw std::runtime_error("a bare SELECT of the printout's total failed");
        r << importeImpreso(q.value(0).toDouble());
    }
    return r;
}

class ImpresionFrenteADibujo {
public:
    // `documento` lays the printout out; it runs once here for the texts the bare side draws.
    // `esperados` gives the texts the pages must show.
    ImpresionFrenteADibujo(std::function<std::shared_ptr<report::Document>()> documento,
                           std::function<QStringList()> esperados)
        : m_documento(std::move(documento)), m_muestra(m_documento()), m_esperados(esperados())
    {
    }

    const report::Document &muestra() const { return *m_muestra; }

    // Both sides round by round; the layout's own part of the program's side as "layout_only_ms".
    void medir(benchmark::State &state)
    {
        state.counters["pages"] = m_muestra->pageCount();
        alternate(
            state,
            [&](Lap &lap) {
                Outcome o;
                o.add("pages", aMano(lap));
                for (const QString &t : m_esperados)
                    o.add("shows \"" + t.toStdString() + '"', 1);
                return o;
            },
            [&](Lap &lap) {
                std::shared_ptr<report::Document> doc;
                Outcome o;
                o.add("pages", imprimir(lap, doc));
                QSet<QString> textos;
                for (int p = 0; p < doc->pageCount(); ++p)
                    for (const QString &t : doc->pageTexts(p))
                        textos.insert(t.trimmed());
                for (const QString &t : m_esperados)
                    o.add("shows \"" + t.toStdString() + '"', textos.contains(t) ? 1 : 0);
                return o;
            });
        if (m_maquetacionMs.size() > 1) { // the first is the unmeasured round's
            m_maquetacionMs.erase(m_maquetacionMs.begin());
            state.counters["layout_only_ms"] = median(m_maquetacionMs);
        }
    }

private:
    int imprimir(Lap &lap, std::shared_ptr<report::Document> &doc)
    {
        lap.start();
        doc = m_documento();
        lap.stop();
        m_maquetacionMs.push_back(lap.ms());
        lap.start();
        listado::writePdf(*doc, m_dir.filePath(QStringLiteral("listado.pdf")));
        lap.stop();
        return doc->pageCount();
    }
    int aMano(Lap &lap)
    {
        lap.start();
        listado::drawTexts(*m_muestra, m_dir.filePath(QStringLiteral("a mano.pdf")));
        lap.stop();
        return m_muestra->pageCount();
    }

    std::function<std::shared_ptr<report::Document>()> m_documento;
    std::shared_ptr<report::Document> m_muestra;
    QStringList m_esperados;
    QTemporaryDir m_dir;
    std::vector<double> m_maquetacionMs;
};

} // namespace kuvo::bench
