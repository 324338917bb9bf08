#pragma once

// A printout laid out and written to PDF against its own texts drawn straight onto a
// QPdfWriter: the rounds of the printouts' benchmarks. The bare side draws only the Text items
// of the program's laid-out document (no lines, frames or images, no layout of its own): its
// time is a lower bound.
#include "listadoreferencia.h"
#include "pair.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace kuvo::bench {

class ImpresionFrenteADibujo {
public:
    // `documento` lays the printout out; it runs once here for the texts the bare side draws.
    explicit ImpresionFrenteADibujo(std::function<std::shared_ptr<report::Document>()> documento)
        : m_documento(std::move(documento)), m_muestra(m_documento())
    {
    }

    const report::Document &muestra() const { return *m_muestra; }

    // Both sides round by round; the layout's own part of the program's side as "layout_only_ms".
    void medir(benchmark::State &state)
    {
        state.counters["pages"] = m_muestra->pageCount();
        alternate(
            state, [&](Lap &lap) { return Outcome().add("pages", aMano(lap)); },
            [&](Lap &lap) { return Outcome().add("pages", imprimir(lap)); });
        if (m_maquetacionMs.size() > 1) { // the first is the unmeasured round's
            m_maquetacionMs.erase(m_maquetacionMs.begin());
            state.counters["layout_only_ms"] = median(m_maquetacionMs);
        }
    }

private:
    int imprimir(Lap &lap)
    {
        lap.start();
        const std::shared_ptr<report::Document> doc = m_documento();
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
    QTemporaryDir m_dir;
    std::vector<double> m_maquetacionMs;
};

} // namespace kuvo::bench
