#pragma once

#include "purchasing/facturas/criteriosfacturasprov.h"

#include "platform/report/report.h"

#include <QCoreApplication>

#include <memory>

namespace kuvo::db {
class MemDataset;
class QueryDataset;
} // namespace kuvo::db
namespace kuvo::report {
class Document;
}

namespace kuvo::purchasing {

// "Facturas de proveedores", the documents of the list's selection one per row, amounts signed.
class TFormListFacturasRelacion {
    Q_DECLARE_TR_FUNCTIONS(kuvo::purchasing::TFormListFacturasRelacion)

public:
    TFormListFacturasRelacion();
    ~TFormListFacturasRelacion();
    void Preparar(const facturas_prov::CriteriosFacturasProv &criterios);
    std::shared_ptr<report::Document> Documento();
    db::QueryDataset &qrListado() const { return *m_query; }
    report::Report &informe() { return m_informe; }

private:
    report::Report m_informe;
    report::Element *m_titulo = nullptr;
    std::unique_ptr<db::QueryDataset> m_query;
};

// The selection's signed sums per supplier; as "Modelo 347" only the suppliers whose tax bases
// add up to more than 3,000.
class TFormListFacturasRelacionAcum {
    Q_DECLARE_TR_FUNCTIONS(kuvo::purchasing::TFormListFacturasRelacionAcum)

public:
    explicit TFormListFacturasRelacionAcum(bool modelo347 = false);
    ~TFormListFacturasRelacionAcum();
    // False when no supplier is left to print.
    bool Preparar(const facturas_prov::CriteriosFacturasProv &criterios);
    std::shared_ptr<report::Document> Documento();
    db::MemDataset &tbAcumulados() const { return *m_filas; }
    report::Report &informe() { return m_informe; }

private:
    bool m_347;
    report::Report m_informe;
    report::Element *m_titulo = nullptr;
    std::unique_ptr<db::MemDataset> m_filas;
};

} // namespace kuvo::purchasing
