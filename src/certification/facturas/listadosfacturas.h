#pragma once

#include "certification/facturas/criteriosfacturas.h"
#include "platform/db/money.h"
#include "platform/report/report.h"

#include <QCoreApplication>

#include <array>
#include <memory>

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::certification {

// What the three customer invoice listings share: an A4 page with the company logo, the title
// "Facturas a clientes" and the criteria, a row of headings over one line per row, the sums of
// the three amounts (exact, worked out over the rows shown) and the footer lines with the page
// number. Printed also when there is no row.
class ListadoFacturasClientes {
    Q_DECLARE_TR_FUNCTIONS(kuvo::certification::ListadoFacturasClientes)

public:
    virtual ~ListadoFacturasClientes();
    ListadoFacturasClientes(const ListadoFacturasClientes &) = delete;
    ListadoFacturasClientes &operator=(const ListadoFacturasClientes &) = delete;

    db::QueryDataset &qrFacturas() const { return *m_query; }
    report::Report &informe() { return m_informe; }
    // The criteria line under the title.
    QString criterio() const;
    // The three sums of the summary, in the order of their columns.
    const std::array<Money, 3> &totales() const { return m_totales; }

    // The laid-out pages.
    std::shared_ptr<report::Document> Documento();
    // Shown in the preview; returns once it is closed.
    void Previsualizar();

protected:
    struct Columna {
        const char *nombre;
        const char *campo;
        double ancho;                  // 0: what the others leave
        const char *mascara = nullptr; // an amount, right-aligned
    };
    ListadoFacturasClientes(const db::SqlStatement &sentencia, const QString &criterio,
                            std::initializer_list<Columna> columnas, std::array<const char *, 3> sumas);
    // The headings, by column name.
    void rotular(std::initializer_list<std::pair<const char *, QString>> titulos);

private:
    void sumar();

    std::unique_ptr<db::QueryDataset> m_query;
    report::Report m_informe;
    std::array<const char *, 3> m_sumas;
    std::array<Money, 3> m_totales{};
    std::array<report::Element *, 3> m_pies{};
};

// "Relación de Facturas Seleccionadas": the list's rows as it shows them.
class TFormListCertifFacturasRelacion : public ListadoFacturasClientes {
    Q_DECLARE_TR_FUNCTIONS(kuvo::certification::TFormListCertifFacturasRelacion)

public:
    explicit TFormListCertifFacturasRelacion(const CriteriosFacturas &criterios);
};

// The registered invoices of the list's criteria summed per customer; "Modelo 347" keeps the
// customers whose invoiced base passes 3000.
class TFormListCertifFacturasRelacionAcum : public ListadoFacturasClientes {
    Q_DECLARE_TR_FUNCTIONS(kuvo::certification::TFormListCertifFacturasRelacionAcum)

public:
    TFormListCertifFacturasRelacionAcum(const CriteriosFacturas &criterios, bool modelo347);

    // The base a customer's invoiced amount must pass to be declared.
    static Money Limite347() { return Money::fromInt(3000); }
};

} // namespace kuvo::certification
