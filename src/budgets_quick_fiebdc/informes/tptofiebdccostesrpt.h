#pragma once

#include "budgets/informes/tdadesproymaterialsrpt.h"
#include "core/informes/rutinasinforme.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace kuvo::db {
class Dataset;
}

namespace kuvo::budgets_quick_fiebdc {

// What the FIEBDC costs view prints: the title, the level (1 base units, 2 chapters, 3 work
// units, 5 budget lines, 6 the whole work), the project's numbering mode and the open rows of
// the costs data module's listing (one per component of a priced line, ordered by the level's
// codes and then by the component's description).
struct InformeCostesFIEBDC {
    QString titulo;
    int nivel = 6;
    int modoNumeracion = 0;
    db::Dataset *datos = nullptr;
};

// What the materials or the labour of a FIEBDC budget cost: one line per component code (its
// rows within the group summed), grouped by the level, with a "Total ..." line per group and the
// project's totals under a rule. The FIEBDC page header and reference; no margin offsets.
class TPtoFIEBDCCostesRpt : public budgets::TDadesProyMaterialsRpt {
    Q_DECLARE_TR_FUNCTIONS(TPtoFIEBDCCostesRpt)
public:
    TPtoFIEBDCCostesRpt();
    ~TPtoFIEBDCCostesRpt() override;

    // The view's five columns: quantity, average unit price (cost over quantity, 0 without
    // quantity), cost, cost per m² and share; the group totals only the last three.
    static core::TRptFieldList Columnas_Costes();

protected:
    budgets::OpcionesColumnas opcionesColumnas() const override;
    QString referencia() const override;
    // The owner's block without its contact lines.
    void QREPORTBeforePrint(report::Report &informe) override;
    // The chain under the totals block is only the payment and signatures.
    void QRCBObservacionesBeforePrint(report::Band &banda, bool &imprimir) override;
    void nivelAplicado() override;
    void columnasAjustadas() override;
};

// The costs listing set up as the costs view prints it (columns 17, 370, 387, 343; totals off;
// fonts 8/7/7/8/7; internal; owner data shown; texts not abbreviated; the view's five columns),
// laid out over the open dataset. Throws as InformePresupuesto::Generar.
std::shared_ptr<report::Document> Componer_Costes_FIEBDC(const InformeCostesFIEBDC &informe);

} // namespace kuvo::budgets_quick_fiebdc
