#pragma once

#include "core/informes/rutinasinforme.h"
#include "platform/report/document.h"
#include "platform/report/report.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

namespace kuvo::db {
class Dataset;
}

namespace kuvo::budgets {

// The printout of a budget: its lines grouped by base unit, chapter and work unit, optionally
// with their measurement lines, the value columns the caller describes, group totals, a totals
// block with the amount in words, the observations, payment and signatures and the
// data-protection clause. The caller makes one per print, configures it, hands it the column
// lists and the two datasets, and previews it. Header, owner and payment data come from the
// current project row and the configuration row.
class TDadesProyMedicioBaseRpt {
    Q_DECLARE_TR_FUNCTIONS(TDadesProyMedicioBaseRpt)
public:
    TDadesProyMedicioBaseRpt();
    virtual ~TDadesProyMedicioBaseRpt();
    TDadesProyMedicioBaseRpt(const TDadesProyMedicioBaseRpt &) = delete;
    TDadesProyMedicioBaseRpt &operator=(const TDadesProyMedicioBaseRpt &) = delete;

    // The line columns and the totals block; read only by Ajustar_Columnas_Totales.
    core::TRptFieldList CamposDetalle, CamposTotales;
    // The project's numbering mode: 2 numbers lines within work units (the work-unit level).
    int ModoNumeracion = 0;

    // The title caption (default "Presupuesto"), also the title of the preview.
    void Lbl_Titulo(const QString &titulo);
    QString Titulo() const;

    // Left and width of the fixed columns (number, unit, description) and of the value columns.
    void Establecer_Columnas(int fijaIzquierda, int fijaAncho, int valoresIzquierda, int valoresAncho);
    void Establecer_Fuente_Titulo(int puntos);
    void Establecer_Fuente_Detalle(int puntos);
    void Establecer_Fuente_Totales(int puntos);
    void Establecer_Fuente_Cabeceras(int puntos);
    void Establecer_Fuente_Pies(int puntos);

    void Establecer_Interno(bool interno);
    // The works-and-owner band shows exactly when the printout is not internal.
    void Ocultar_Datos_Obra(bool ocultar);
    void Mostrar_Totales_Ext(bool mostrar);
    void Mostrar_Totales(bool mostrar);
    // True: the totals block on and the project footer off; false: the reverse.
    virtual void Establecer_Totales(bool totales);
    // No totals block, no project footer, empty "Total ..." captions and no footer values.
    void Desactivar_Totales(bool desactivar);
    // The works and owner values (and the payment values) are left out; their captions stay.
    void Ocultar_Datos_Propiedad(bool ocultar);
    // The customer budget without measurements (nothing in the report depends on it).
    void Establecer_Sin_Medicion(bool sinMedicion);
    void Mostrar_Mediciones(bool mostrar);
    // The line values go on the measurement footer instead of the line.
    void Mostrar_Pie_Medicion(bool mostrar);
    // The measurement footer's expression (default: the caption "Total:"). `rotulo`, a
    // translated caption, prints before the expression's value.
    void Expresion_Pie_Medicion(const report::ExpressionText &expresion, const QString &rotulo = {});
    // The long text and the description captions print one line each.
    void Texto_Abreviado(bool abreviado);
    // 1 base units, 2 chapters, 3 work units (numbering mode 2), 5 lines.
    void Establecer_Nivel(int nivel);
    void Capitulos_Por_Pagina(bool porPagina);
    void Totales_Con_Letras(bool conLetras);
    void Totales_Capitulo_Con_Letras(bool conLetras);
    void Imprimir_Ley_LOPD(bool imprimir);
    // True: the company's and the owner's names over the signatures (EmpresaLbl, PropiedadLbl);
    // false: the captions "Firma Contratada" and "Firma Contratante".
    void Firmas(bool nombres);

    // Creates and places the value columns and the totals block from the two lists, on the bands
    // enabled now; once (a second call does nothing).
    void Ajustar_Columnas_Totales();

    // The budget lines, ordered as printed, and the measurement lines of the current line.
    void setDataset(db::Dataset *lineas);
    void setSubDetalle(db::Dataset *mediciones);

    // Lays the pages out (datasets from their first row). Throws report::ReportError and
    // db::DbError; no page is handed out then.
    std::shared_ptr<report::Document> Generar();
    // Generates and shows the preview; returns when it closes.
    void Preview();

    report::Report &informe() { return m_informe; }
    const report::Report &informe() const { return m_informe; }

    // The clause text with its placeholders, as printed before they are replaced.
    static QString TextoLeyLOPD();

protected:
    // The band builders and handlers; a derived printout replaces one and calls the base first.
    virtual void FormCreate();
    virtual void QREPORTBeforePrint(report::Report &informe);
    // The description lines "EMAIL=", "NOM=", "TEL=", "FAX=", "DE=" and the title.
    virtual void QREPORTPreview(report::Document &documento);
    virtual void UBaseHeaderBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void CapituloHeaderBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void UObraHeaderBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void SubDetailBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void Band_TotalesBeforePrint(report::Band &banda, bool &imprimir);
    virtual void TotalUOBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void TotalCapBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void TotalUBBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void QRCBTotalLetrasBeforePrint(report::Band &banda, bool &imprimir);
    virtual void QRCBTotalLetrasCertifBeforePrint(report::Band &banda, bool &imprimir);
    virtual void QRCBObservacionesBeforePrint(report::Band &banda, bool &imprimir);
    virtual void QRCBObsCertifBeforePrint(report::Band &banda, bool &imprimir);
    virtual void CBLeyLOPDBeforePrint(report::Band &banda, bool &imprimir);

    // A font of the reports (Arial as its metric-compatible face).
    static QFont fuente(int puntos, bool negrita = false);
    // The current project row's field as text (empty without a current project).
    static QString proyecto(const char *campo);
    static QString configuracion(const char *campo);

    bool interno() const { return m_interno; }
    bool ocultarPropiedad() const { return m_ocultarPropiedad; }
    bool totalesConLetras() const { return m_totalesLetras; }
    bool totalesCapituloConLetras() const { return m_totalesCapituloLetras; }
    bool leyLOPD() const { return m_imprimirLey; }
    bool totalesDesactivados() const { return m_desactivarTotales; }
    int nivel() const { return m_nivel; }

    report::Report m_informe;
    report::Band *m_titulo = nullptr;       // Band_Titulo
    report::Band *m_obraProp = nullptr;     // ObraPropBnd
    report::Band *m_cabecera = nullptr;     // TituloBandedBnd
    report::Band *m_cabecera3 = nullptr;    // Band_Titulo3
    report::Group *m_proyecto = nullptr;    // ProyectHeaderBnd / ProyectFooterBnd
    report::Group *m_ubase = nullptr;
    report::Group *m_capitulo = nullptr;
    report::Group *m_uobra = nullptr;
    report::Band *m_detalle = nullptr;      // Band_Detalle
    report::SubDetail *m_mediciones = nullptr; // SubDetailBnd / SubFooterBnd
    report::Band *m_totales = nullptr;      // Band_Totales
    report::Band *m_totalLetras = nullptr;  // QRCBTotalLetras
    report::Band *m_totalLetrasCertif = nullptr;
    report::Band *m_observaciones = nullptr;
    report::Band *m_obsCertif = nullptr;
    report::Band *m_totalesExt = nullptr;   // Band_TotalesExt
    report::Band *m_leyLOPD = nullptr;      // CBLeyLOPD
    report::Band *m_paginas = nullptr;      // Band_Paginas

private:
    void construir();

    int m_fijaIzq = 17, m_fijaAncho = 445, m_valIzq = 462, m_valAncho = 260;
    int m_fTitulo = 10, m_fDetalle = 10, m_fTotales = 10, m_fCabeceras = 10, m_fPies = 10;
    int m_nivel = 5;
    bool m_interno = false;
    bool m_ocultarPropiedad = false;
    bool m_sinMedicion = false;
    bool m_abreviado = false;
    bool m_mostrarMediciones = false;
    bool m_pieMedicion = false;
    bool m_conTotales = false;
    bool m_conTotalesExt = false;
    bool m_desactivarTotales = false;
    bool m_capitulosPorPagina = false;
    bool m_totalesLetras = false;
    bool m_totalesCapituloLetras = false;
    bool m_imprimirLey = false;
    bool m_ajustado = false;
};

} // namespace kuvo::budgets
