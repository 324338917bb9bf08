#pragma once

#include "budgets/informes/columnaslistado.h"
#include "core/informes/rutinasinforme.h"
#include "platform/report/document.h"
#include "platform/report/report.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace kuvo::db {
class Dataset;
}
namespace kuvo::core {
class TFrm_Preview;
}

namespace kuvo::budgets {

// What the budget printouts share: the page header with the logo, the title, the project, the
// date and the reference; the works-and-owner band; the two title rows of the columns; the
// totals block with the payment and signature band; the page footer; and the hand-over of the
// recipient to the preview. Header, owner and payment data come from the current project row
// and the configuration row.
class InformePresupuesto {
    Q_DECLARE_TR_FUNCTIONS(InformePresupuesto)
public:
    virtual ~InformePresupuesto();
    InformePresupuesto(const InformePresupuesto &) = delete;
    InformePresupuesto &operator=(const InformePresupuesto &) = delete;

    // The line columns and the totals block; read only by Ajustar_Columnas_Totales.
    core::TRptFieldList CamposDetalle, CamposTotales;

    // The title caption (default "Presupuesto").
    void Lbl_Titulo(const QString &titulo);
    QString Titulo() const;

    // Left and width of the fixed columns (number, unit, description) and of the value columns.
    void Establecer_Columnas(int fijaIzquierda, int fijaAncho, int valoresIzquierda, int valoresAncho);
    void Establecer_Fuente_Titulo(int puntos);
    void Establecer_Fuente_Detalle(int puntos);
    void Establecer_Fuente_Totales(int puntos);
    void Mostrar_Totales_Ext(bool mostrar);
    // True: the totals block on and the project footer off; false: the reverse.
    virtual void Establecer_Totales(bool totales);
    // True: the company's and the owner's names over the signatures (EmpresaLbl, PropiedadLbl);
    // false: the captions "Firma Contratada" and "Firma Contratante".
    void Firmas(bool nombres);

    // Lays the pages out (datasets from their first row) with the recipient's description
    // lines. Throws report::ReportError and db::DbError; no page is handed out then.
    std::shared_ptr<report::Document> Generar();
    // Generates and shows the preview; returns when it closes.
    void Preview();
    // Generates and shows the preview and returns at once; the preview holds its own pages, so
    // the listing may be released then. Throws as Generar.
    core::TFrm_Preview *PreviewSinEsperar();

    report::Report &informe() { return m_informe; }
    const report::Report &informe() const { return m_informe; }

    // The fixed geometry of the header bands (report units).
    static constexpr double kAltoCabecera = 160;
    static constexpr double kAltoObraPropiedad = 139;
    static constexpr double kAltoPaginas = 30;
    static constexpr double kIzquierdaLinea = 17;
    static constexpr double kAnchoLinea = 719;

protected:
    // `conPrefijos`: the project and date captions lead with "Proyecto: " and "Fecha: ", and the
    // reference prints whichever reference is set; else they print alone and the reference
    // needs the main one. `rotuloPropiedad` heads the owner's data, whose NIF is at `xNif`.
    InformePresupuesto(bool conPrefijos, const QString &rotuloPropiedad, double xNif, double altoTitulos3,
                       double altoTotales);
    // The totals block's child bands print also when the block is off (it then only skips
    // itself). Called from the derived constructor.
    void HijosSinTotales();
    // Switches the totals block on or off (Establecer_Totales, Desactivar_Totales).
    void encenderTotales(bool encendido);
    // The reference line of the page header.
    virtual QString referencia() const;
    // "Ref:" with the main reference, " / " and the secondary one; empty without a main one.
    static QString referenciaPrincipal();

    // The payment and signature band, the next child of the totals block; once, from the
    // derived constructor, where it goes in the chain.
    void construirTotalesExt(double alto);

    // At the start of each print: the header, owner and payment values of the current project.
    virtual void QREPORTBeforePrint(report::Report &informe);
    // The recipient's description lines ("EMAIL=", "NOM=", "TEL=", "FAX=", "DE=").
    virtual void QREPORTPreview(report::Document &documento);
    virtual void Band_TotalesBeforePrint(report::Band &banda, bool &imprimir);

    // The geometry of Establecer_Columnas for the column layout.
    RangoColumnas rango() const { return {m_fijaIzq, m_fijaAncho, m_valIzq, m_valAncho}; }
    // Side by side from `left`, then shared over `width` by weight (ColumnasListado::ajustar).
    static void repartir(const QList<report::Element *> &elementos, double left, double width)
    {
        ColumnasListado({}).ajustar(elementos, left, width);
    }
    // Left and width of b taken from a (b stands under a).
    static void bajo(const report::Element &a, report::Element &b) { ColumnasListado::bajo(a, b); }
    // Sets the font size of every element of a band (keeping bold).
    static void tamanoFuente(report::Band &banda, int puntos);

    static QFont fuente(int puntos, bool negrita = false);
    // The current project row's field as text (empty without a current project or field).
    static QString proyecto(const char *campo);
    static QVariant valorProyecto(const char *campo);
    static QString configuracion(const char *campo);
    // Payment values, owner and works values are left out when this says so.
    virtual bool ocultarValoresPropiedad() const { return false; }
    virtual bool ocultarValoresPago() const { return false; }
    // Telephone, fax and e-mail as stored (no captions, no mobile), whatever hides the owner's data.
    virtual bool contactoTalCual() const { return false; }

    report::Report m_informe;
    report::Band *m_titulo = nullptr;      // Band_Titulo
    report::Band *m_obraProp = nullptr;    // ObraPropBnd
    report::Band *m_cabecera = nullptr;    // TituloBandedBnd: the first title row
    report::Band *m_cabecera3 = nullptr;   // Band_Titulo3: the second title row
    report::Group *m_proyecto = nullptr;   // ProyectHeaderBnd / ProyectFooterBnd
    report::Band *m_totales = nullptr;     // Band_Totales
    report::Band *m_totalesExt = nullptr;  // Band_TotalesExt
    report::Band *m_paginas = nullptr;     // Band_Paginas
    report::Element *m_lineaTitulo = nullptr; // QRShape1
    report::Element *m_lineaProyecto = nullptr;
    report::Element *m_lineaTotales = nullptr;

    int m_fijaIzq = 17, m_fijaAncho = 445, m_valIzq = 462, m_valAncho = 260;
    int m_fTitulo = 10, m_fDetalle = 10, m_fTotales = 10;
    bool m_ajustado = false;

private:
    bool m_totalesEncendidos = false;
    bool m_hijosSinTotales = false;
    void construirCabecera();
    void construirObraPropiedad(const QString &rotuloPropiedad, double xNif);

    bool m_conPrefijos;
    report::Element *m_lblTitulo = nullptr;
    report::Element *m_lblProyecto = nullptr;
    report::Element *m_lblFecha = nullptr;
    report::Element *m_lblRef = nullptr;
};

} // namespace kuvo::budgets
