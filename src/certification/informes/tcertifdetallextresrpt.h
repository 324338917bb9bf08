#pragma once

#include "budgets/informes/tkuvosimplerpt.h"
#include "certification/informes/piezascertificacion.h"

namespace kuvo::certification {

// What both simple certification printouts add to the simple printout: the certification's
// date and invoice line in the header, its payment and due dates under the totals.
class TCertifSimpleRpt : public budgets::TKuvoSimpleRpt {
public:
    void Lbl_Fecha(const QString &texto) { m_fecha = texto; }
    void RefLbl(const QString &texto) { m_ref = texto; }
    void Pago(const PagoCertificacion &pago) { m_pago = pago; }
    void Certificacion(const CifrasCertificacion &c) { m_cifras = c; }

    // The certification, its date line and the layout both printouts take.
    void Preparar(const CifrasCertificacion &c);
    // The rows and the two lists laid out, the payment and due dates read, the totals on.
    void Componer(db::Dataset &filas, const core::TRptFieldList &campos, const core::TRptFieldList &totales,
                  db::Connection &conexion);

protected:
    TCertifSimpleRpt();
    void QREPORTBeforePrint(report::Report &informe) override;
    virtual void ajustar() { Ajustar_Columnas_Totales(); }

    CifrasCertificacion m_cifras;
    PagoCertificacion m_pago;

private:
    QString m_fecha, m_ref;
};

// The printout of an advance or a retention: its extra amounts and the totals block, the
// payment, due dates and observations.
class TCertifDetallExtresRpt : public TCertifSimpleRpt {
    Q_DECLARE_TR_FUNCTIONS(kuvo::certification::TCertifDetallExtresRpt)
public:
    TCertifDetallExtresRpt();

protected:
    void Band_TotalesBeforePrint(report::Band &banda, bool &imprimir) override;
};

// The printout of a certification without budget: its free lines, the totals block, the total
// in words, the observations, payment and due dates, the signatures and the clause.
class TCertifDetallExtresSinPtoRpt : public TCertifSimpleRpt {
    Q_DECLARE_TR_FUNCTIONS(kuvo::certification::TCertifDetallExtresSinPtoRpt)
public:
    TCertifDetallExtresSinPtoRpt();

    // Descriptions print one line each, not stretching.
    void Texto_Abreviado(bool abreviado) { m_abreviado = abreviado; }
    void Totales_Con_Letras(bool conLetras) { m_letras = conLetras; }
    void Imprimir_Ley_LOPD(bool imprimir) { m_ley = imprimir; }
    // The narrow frame and blank due dates of the reduced totals.
    void Desactivar_Totales(bool desactivar) { m_desactivar = desactivar; }
    void Firmas_Partes(bool firmar);
    void Firmas_Facultativos(bool firmar);
    // The base's, then the narrow frame under the reduced totals.
    void Ajustar_Columnas_Totales();

protected:
    void ajustar() override { Ajustar_Columnas_Totales(); }

private:
    report::Band *m_letrasBnd = nullptr;   // QRCBTotalLetras
    report::Band *m_obs = nullptr;         // QRCBObservaciones
    report::Band *m_pagoBnd = nullptr;     // the payment band, under the observations
    report::Band *m_firmas = nullptr;      // QRCBFirmaPartes
    report::Band *m_facultativos = nullptr; // QRCBFirmaFacultativos
    report::Band *m_leyBnd = nullptr;      // QRCBLeyLOPD
    bool m_abreviado = false, m_letras = false, m_ley = false, m_desactivar = false;
};

} // namespace kuvo::certification
