#pragma once

#include "budgets/informes/informepresupuesto.h"

namespace kuvo::budgets {

// The plain list printout: one printed line per row of its dataset, value columns described by
// the caller, a totals block and the payment and signature band, under the same page header and
// works-and-owner band as the budget printout. A column of kind 8 (Alineacion) prints the
// dataset field its ExprDetalle names, as text.
class TKuvoSimpleRpt : public InformePresupuesto {
    Q_DECLARE_TR_FUNCTIONS(TKuvoSimpleRpt)
public:
    TKuvoSimpleRpt();
    ~TKuvoSimpleRpt() override;

    // A column whose ExprDetalle names a field of the dataset, printed as text.
    static constexpr qint16 kColumnaDato = ColumnasListado::kColumnaDato;

    // The line's height and the values' top follow it.
    void Establecer_Fuente_Detalle(int puntos);
    // Internal: the works-and-owner band shows and the payment band does not; else the reverse.
    void Establecer_Interno(bool interno);
    void Mostrar_Datos_Obra(bool mostrar);

    // Creates and places the columns; once, after the geometry, the fonts, the band choices and
    // the dataset (text columns bind to it).
    void Ajustar_Columnas_Totales();

    void setDataset(db::Dataset *filas);

    static constexpr double kAltoDetalle = 23;
    static constexpr double kArribaValores = 4;

protected:
    // Does nothing; a derived printout extends it.
    void QREPORTBeforePrint(report::Report &informe) override;

    report::Band *m_detalle = nullptr; // Band_Detalle
    // Text columns print one line under the core's abbreviated-text switch, and "DESCRIP" or
    // "DESCRI" justified; false: always the whole text, left-aligned.
    bool m_textosComoMemo = true;

private:
    bool m_interno = false;
};

} // namespace kuvo::budgets
