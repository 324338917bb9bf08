#pragma once

#include "platform/report/report.h"

#include <QCoreApplication>

#include <memory>

namespace kuvo::report {
class Document;
}

namespace kuvo::certification {

class TCertificacioDm;

// "Certificaciones Realizadas": the project's certifications, one band each with its numbers,
// kind and twelve figures, their sums and what the project has collected and has pending.
class TCertifResumRpt {
    Q_DECLARE_TR_FUNCTIONS(kuvo::certification::TCertifResumRpt)
public:
    explicit TCertifResumRpt(TCertificacioDm &dm);

    // The "Dto" and "T. Importe" columns; without them the others share their room.
    void Descuento(bool conDescuento) { m_descuento = conDescuento; }
    // Laid out over the data module's certifications (closed and reopened around it the
    // controls are the caller's). Throws report::ReportError and db::DbError.
    std::shared_ptr<report::Document> Generar();

    report::Report &informe() { return m_informe; }

    // The twelve values in their order.
    static const char *const kCampos[12];

private:
    void construir();
    void ajustarColumnas();
    void antesDeImprimir();

    TCertificacioDm &m_dm;
    report::Report m_informe;
    report::Band *m_cabecera = nullptr, *m_detalle = nullptr, *m_resumen = nullptr;
    bool m_descuento = true;
};

} // namespace kuvo::certification
