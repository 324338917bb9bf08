#pragma once

#include "budgets/informes/tdadesproymediciobaserpt.h"

#include <QCoreApplication>

#include <memory>

namespace kuvo::projects {
struct InformeMateriales;
}

namespace kuvo::budgets {

// The materials of a budget: one line per material (adjacent rows of the same material summed),
// grouped by base unit, chapter, work unit or budget line as the level says, with the caller's
// value columns and a "Total ..." line per group. The dataset is the caller's, one row per
// material of a priced line, ordered by the level's codes and then by the material.
class TDadesProyMaterialsRpt : public TDadesProyMedicioBaseRpt {
    Q_DECLARE_TR_FUNCTIONS(TDadesProyMaterialsRpt)
public:
    TDadesProyMaterialsRpt();
    ~TDadesProyMaterialsRpt() override;

    // Also the budget-line header and the material line.
    void Establecer_Fuente_Detalle(int puntos);
    // Also the budget-line footer.
    void Establecer_Fuente_Pies(int puntos);
    // Kept for the caller; nothing in the printout depends on them.
    void Establecer_Opcion_A(bool opcion) { m_opcionA = opcion; }
    void Establecer_Opcion_B(bool opcion) { m_opcionB = opcion; }
    // 1 base units, 2 chapters, 3 work units (numbering mode 2), 5 budget lines, 6 the whole budget.
    void Establecer_Nivel(int nivel);
    // The material line prints each column's ExprUObra; every footer its ExprProyecto.
    void Ajustar_Columnas_Totales();

    // Set up as a cost analysis prints it: columns 17, 370, 387, 343; no totals block; fonts
    // 8/7/7/8/7; internal; the owner's data shown; texts not abbreviated; then the level under
    // the numbering mode and the columns laid out.
    void Preparar_Como_Costes(const QString &titulo, int nivel, int modoNumeracion, const core::TRptFieldList &columnas);

protected:
    void UBaseHeaderBndBeforePrint(report::Band &banda, bool &imprimir) override;
    void CapituloHeaderBndBeforePrint(report::Band &banda, bool &imprimir) override;
    void UObraHeaderBndBeforePrint(report::Band &banda, bool &imprimir) override;
    void UBaseFooterBndBeforePrint(report::Band &banda, bool &imprimir) override;
    void CapituloFooterBndBeforePrint(report::Band &banda, bool &imprimir) override;
    void UObraFooterBndBeforePrint(report::Band &banda, bool &imprimir) override;

    // After the level has switched the groups on and off, and after the layout.
    virtual void nivelAplicado() {}
    virtual void columnasAjustadas() {}

    QString texto(const char *campo) const;

    report::Group *m_operacion = nullptr; // OperacioHeaderBnd / OperacioFooterBnd
    report::Group *m_material = nullptr;  // MaterialHeaderBnd / MaterialFooterBnd
    // The dataset field whose change starts a new material line.
    QString m_campoMaterial = QStringLiteral("CODMAT");

private:
    void construir();
    void aplicarNivelMateriales();

    bool m_grupoOn[4] = {};               // base unit, chapter, work unit, budget line
    int m_nivelMat = 6;
    int m_fDetalleMat = 7, m_fPiesMat = 7;
    bool m_opcionA = false, m_opcionB = false;
};

// The cost analysis's materials laid out as its print button prints them: the page's title, its
// columns and level, internal, without the totals block.
std::shared_ptr<report::Document> Componer_Materiales_Presupuesto(const projects::InformeMateriales &informe);

} // namespace kuvo::budgets
