#pragma once

#include "core/informes/rutinasinforme.h"
#include "platform/report/document.h"
#include "platform/report/report.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace kuvo::db {
class Dataset;
}

namespace kuvo::budgets {

// The plain list printout: one printed line per row of its dataset, value columns described by
// the caller, a totals block and the payment and signature band, under the same page header and
// works-and-owner band as the budget printout. A column of kind 8 (Alineacion) prints the
// dataset field its ExprDetalle names, as text.
class TKuvoSimpleRpt {
    Q_DECLARE_TR_FUNCTIONS(TKuvoSimpleRpt)
public:
    TKuvoSimpleRpt();
    virtual ~TKuvoSimpleRpt();
    TKuvoSimpleRpt(const TKuvoSimpleRpt &) = delete;
    TKuvoSimpleRpt &operator=(const TKuvoSimpleRpt &) = delete;

    // A column whose ExprDetalle names a field of the dataset, printed as text.
    static constexpr qint16 kColumnaDato = 8;

    core::TRptFieldList CamposDetalle, CamposTotales;

    void Lbl_Titulo(const QString &titulo);
    QString Titulo() const;

    void Establecer_Columnas(int fijaIzquierda, int fijaAncho, int valoresIzquierda, int valoresAncho);
    void Establecer_Fuente_Titulo(int puntos);
    void Establecer_Fuente_Detalle(int puntos);
    void Establecer_Fuente_Totales(int puntos);
    // Internal: the works-and-owner band shows and the payment band does not; else the reverse.
    void Establecer_Interno(bool interno);
    void Mostrar_Datos_Obra(bool mostrar);
    void Mostrar_Totales_Ext(bool mostrar);
    // True: the totals block on and the project footer off; false: the reverse.
    void Establecer_Totales(bool totales);
    // True: the company's and the owner's names over the signatures; false: the captions.
    void Firmas(bool nombres);

    // Creates and places the columns; once, after the geometry, the fonts, the band choices and
    // the dataset (text columns bind to it).
    void Ajustar_Columnas_Totales();

    void setDataset(db::Dataset *filas);

    // Lays the pages out. Throws report::ReportError and db::DbError; no page is handed out then.
    std::shared_ptr<report::Document> Generar();
    // Generates and shows the preview; returns when it closes.
    void Preview();

    report::Report &informe() { return m_informe; }
    const report::Report &informe() const { return m_informe; }

protected:
    virtual void FormCreate();
    // Does nothing; a derived printout extends it.
    virtual void QREPORTBeforePrint(report::Report &informe);
    virtual void QREPORTPreview(report::Document &documento);
    virtual void Band_TotalesBeforePrint(report::Band &banda, bool &imprimir);

    report::Report m_informe;
    report::Band *m_titulo = nullptr;
    report::Band *m_obraProp = nullptr;
    report::Band *m_cabecera = nullptr;
    report::Band *m_cabecera3 = nullptr;
    report::Group *m_proyecto = nullptr;
    report::Band *m_detalle = nullptr;
    report::Band *m_totales = nullptr;
    report::Band *m_totalesExt = nullptr;
    report::Band *m_paginas = nullptr;

private:
    int m_fijaIzq = 17, m_fijaAncho = 0, m_valIzq = 17, m_valAncho = 719;
    int m_fTitulo = 10, m_fDetalle = 10, m_fTotales = 10;
    bool m_interno = false;
    bool m_ajustado = false;
};

} // namespace kuvo::budgets
