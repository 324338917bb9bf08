#pragma once

#include "budgets/informes/informepresupuesto.h"

#include <QHash>
#include <QPointer>

#include <memory>

namespace kuvo::budgets {

class TPartidesDm;

// The printout of a budget: its lines grouped by base unit, chapter and work unit, optionally
// with their measurement lines, the value columns the caller describes, group totals, a totals
// block with the amount in words, the observations, payment and signatures and the
// data-protection clause. The caller makes one per print, configures it, hands it the column
// lists and the two datasets, and previews it.
class TDadesProyMedicioBaseRpt : public InformePresupuesto {
    Q_DECLARE_TR_FUNCTIONS(TDadesProyMedicioBaseRpt)
public:
    TDadesProyMedicioBaseRpt();
    ~TDadesProyMedicioBaseRpt() override;

    // The project's numbering mode: 2 numbers lines within work units (the work-unit level).
    int ModoNumeracion = 0;

    // Both title rows; the five measurement captions one point smaller.
    void Establecer_Fuente_Titulo(int puntos);
    // The line and the measurement footer; their heights and the line's second row follow it.
    void Establecer_Fuente_Detalle(int puntos);
    void Establecer_Fuente_Cabeceras(int puntos);
    void Establecer_Fuente_Pies(int puntos);

    void Establecer_Interno(bool interno);
    // The works-and-owner band shows exactly when the printout is not internal.
    void Ocultar_Datos_Obra(bool ocultar);
    void Mostrar_Totales(bool mostrar);
    // No totals block, no project footer, empty "Total ..." captions and no footer values.
    void Desactivar_Totales(bool desactivar);
    // The word before the base unit's, chapter's and work unit's name in their footers ("Total ").
    void Rotulo_Pies_Grupo(const QString &rotulo) { m_rotuloPies = rotulo; }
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

    // Creates and places the value columns and the totals block from the two lists, on the bands
    // enabled now; once (a second call does nothing).
    void Ajustar_Columnas_Totales();

    // The budget lines, ordered as printed, and the measurement lines of the current line.
    void setDataset(db::Dataset *lineas);
    void setSubDetalle(db::Dataset *mediciones);

    // The clause text with its placeholders.
    static QString TextoLeyLOPD();

protected:
    void QREPORTBeforePrint(report::Report &informe) override;
    void QREPORTPreview(report::Document &documento) override;
    void Band_TotalesBeforePrint(report::Band &banda, bool &imprimir) override;
    virtual void UBaseHeaderBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void CapituloHeaderBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void UObraHeaderBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void UBaseFooterBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void CapituloFooterBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void UObraFooterBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void SubDetailBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void TotalUOBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void TotalCapBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void TotalUBBndBeforePrint(report::Band &banda, bool &imprimir);
    virtual void QRCBTotalLetrasBeforePrint(report::Band &banda, bool &imprimir);
    virtual void QRCBTotalLetrasCertifBeforePrint(report::Band &banda, bool &imprimir);
    virtual void QRCBObservacionesBeforePrint(report::Band &banda, bool &imprimir);
    virtual void QRCBObsCertifBeforePrint(report::Band &banda, bool &imprimir);
    virtual void CBLeyLOPDBeforePrint(report::Band &banda, bool &imprimir);

    // What this listing's column layout does differently: a single totals column 630 right.
    virtual OpcionesColumnas opcionesColumnas() const;
    // The layout Ajustar_Columnas_Totales made (null before it).
    const ColumnasListado *columnas() const { return m_columnas.get(); }

    bool ocultarValoresPropiedad() const override { return m_interno || m_ocultarPropiedad; }
    bool ocultarValoresPago() const override { return m_ocultarPropiedad; }
    // An amount in words (masculine), empty when it cannot be written, or with `conError` the
    // conversion's own refusal text.
    static QString enLetras(double importe, bool conError = false);
    // The words each words band prints for its amount.
    virtual QString importeEnLetras(double importe) const;

    bool interno() const { return m_interno; }
    bool totalesConLetras() const { return m_totalesLetras; }
    bool totalesCapituloConLetras() const { return m_totalesCapituloLetras; }
    bool leyLOPD() const { return m_imprimirLey; }
    bool totalesDesactivados() const { return m_desactivarTotales; }
    int nivel() const { return m_nivel; }

    report::Group *m_ubase = nullptr;
    report::Group *m_capitulo = nullptr;
    report::Group *m_uobra = nullptr;
    report::Band *m_detalle = nullptr;          // Band_Detalle
    report::SubDetail *m_mediciones = nullptr;  // SubDetailBnd and its footer SubFooterBnd
    report::Band *m_totalUB = nullptr;          // TotalUBBnd
    report::Band *m_totalCap = nullptr;         // TotalCapBnd
    report::Band *m_totalUO = nullptr;          // TotalUOBnd
    report::Band *m_totalLetras = nullptr;      // QRCBTotalLetras
    report::Band *m_totalLetrasCertif = nullptr;
    report::Band *m_observaciones = nullptr;    // QRCBObservaciones
    report::Band *m_obsCertif = nullptr;
    report::Band *m_leyLOPD = nullptr;          // CBLeyLOPD

private:
    void construirGrupos();
    void construirDetalle();
    void construirResumen();
    void construirMediciones();
    void aplicarNivel();
    void aplicarFuentes();
    // Number, unit and description of a group band under the fixed captions.
    void identificacion(report::Band &banda, const char *numero, const QString &descripcion);
    QString descripcionGrupo(int nivelGrupo);
    QVariant campo(const char *nombre) const;

    std::unique_ptr<ColumnasListado> m_columnas;
    report::Element *m_pieMedicionExpr = nullptr; // the measurement footer's expression
    QString m_rotuloPieMedicion;
    QPointer<db::Dataset> m_medicionesDataset;
    bool m_medicionesHechas = false;
    std::unique_ptr<TPartidesDm> m_partidesPropio;
    QHash<QString, QString> m_descripciones;
    int m_fCabeceras = 10, m_fPies = 10;
    int m_nivel = 5;
    bool m_interno = false;
    bool m_ocultarPropiedad = false;
    bool m_sinMedicion = false;
    bool m_abreviado = false;
    bool m_mostrarMediciones = false;
    bool m_pieMedicion = false;
    bool m_desactivarTotales = false;
    QString m_rotuloPies; // empty: "Total "
    bool m_totalesLetras = false;
    bool m_totalesCapituloLetras = false;
    bool m_imprimirLey = false;
};

} // namespace kuvo::budgets
