#pragma once

#include "budgets/cifras/seleccionestructurada.h"
#include "core/lib/formatoscodigo.h"
#include "platform/db/money.h"
#include "platform/db/sqlstatement.h"

#include <QObject>

#include <memory>
#include <optional>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Connection;
class Dataset;
class MemDataset;
class QueryDataset;
} // namespace kuvo::db

namespace kuvo::budgets_quick_fiebdc {

// The figures of the current project's quick budget: its lines totalled by chapter, work unit
// and line, the labour and materials estimated from each line's coefficients, the labour of the
// three worker categories, the project totals the shares are taken against, the lines and
// measurement lines the printouts read, and the discount table. Its one writer is the regulation.
// Exactly one exists, created at start-up when the core is connected.
class TVistaPresupRapidDm : public QObject {
    Q_OBJECT
public:
    // On the one connected core data module; throws std::logic_error without it.
    explicit TVistaPresupRapidDm(QObject *parent = nullptr);
    explicit TVistaPresupRapidDm(core::TDBKUVO &core, QObject *parent = nullptr);
    ~TVistaPresupRapidDm() override;

    static TVistaPresupRapidDm *instance() { return s_instance; }

    // The level the view shows: 2 chapters, 3 work units, 5 lines. The copy fields of the
    // figures carry values only on rows of this level.
    int Nivel_Actual = 2;
    // The selection the figures were last narrowed to (not active: the whole budget).
    budgets::SeleccionEstructurada Filtro_Actual;
    // While set, opening the report lines opens their measurement lines too.
    bool Abrir_Mediciones = false;

    // The rows a level of the view shows ("Ver": 1 chapters, 2 work units, 3 lines) in a
    // project numbered in the given mode: work units are left out of the lines of a budget
    // numbered by chapter and line only (mode 1).
    static bool Fila_Visible(int ver, int modoNumeracion, int tipus);
    // The level whose rows the footers sum for a choice of "Ver".
    static int Nivel_De_Ver(int ver);

    db::QueryDataset &PresupDataQu() { return *m_presupData; }
    db::QueryDataset &PresupTotalsQu() { return *m_presupTotals; }
    db::QueryDataset &OperacionsQu() { return *m_operacions; }
    db::QueryDataset &RenProyBaseRptQu() { return *m_renProyBaseRpt; }
    db::QueryDataset &RenProyMediRptQu() { return *m_renProyMediRpt; }
    db::MemDataset &ContradicTb() { return *m_contradic; }

    // The statements as they run for the project and the selection. The labour detail holds its
    // work-unit copies in the section "UObra", off in numbering mode 1.
    static db::SqlStatement Consulta_Presupuesto(db::Connection &c, int idProyect,
                                                 const budgets::SeleccionEstructurada &filtro);
    static db::SqlStatement Consulta_Operaciones(db::Connection &c, int idProyect,
                                                 const budgets::SeleccionEstructurada &filtro, int modoNumeracion);
    static db::SqlStatement Consulta_Totales(int idProyect);

    // Keeps the selection and opens the figures of the current project narrowed to it, with the
    // project totals and the labour detail.
    void Filtrar_Presupuesto(const budgets::SeleccionEstructurada &filtro);
    // Sets the level shown; open figures are read again so that their copy fields follow it.
    void Fijar_Nivel(int nivel);
    // The report lines of the current project narrowed to the remembered selection, opened.
    void Abrir_Informe();

    // The budget of the current project's lines in the selection, or, with `resto`, of those
    // outside it; as stored.
    double Total_Seleccion(const budgets::SeleccionEstructurada &filtro, bool resto = false);
    // What the project row's budget amount takes: the whole project's lines, read from the data,
    // never narrowed by the selection.
    Money ImportePresupuesto();

    // Regulates the lines of the selection to `total`; with `resto`, the lines outside it to that
    // total too, in the same transaction. A selection adding up to 0 is refused
    // (budgets::RegulacionRechazada) and nothing is written; database errors reach the caller with
    // the budget as it was.
    void Regular_Presupuesto(const budgets::SeleccionEstructurada &filtro, double total,
                             std::optional<double> resto = {}, bool progreso = true);

    // What the quick and the FIEBDC figures do alike on the current project's lines: the budget
    // of the lines in a selection (or outside it), the whole project's budget, and the regulation
    // of a selection (and its rest) refused while the selection adds up to 0.
    static double Total_Seleccion(core::TDBKUVO &core, const budgets::SeleccionEstructurada &filtro, bool resto);
    static Money ImportePresupuesto(core::TDBKUVO &core);
    static void Regular_Seleccion(core::TDBKUVO &core, const budgets::SeleccionEstructurada &filtro, double total,
                                  std::optional<double> resto, bool progreso);

    // Refills the discount table: one row per i from `primero` to `ultimo` with discount i × paso.
    void Generar_Tabla_Descuentos(int primero, int ultimo, double paso, double costeMo, double costeMat, double vbles,
                                  double dias);

    void PresupDataQuCalcFields(db::Dataset &fila);
    void OperacionsQuCalcFields(db::Dataset &fila);
    void RenProyBaseRptQuCalcFields(db::Dataset &fila);

private:
    struct Proyecto {
        double m2 = 0.0, costeMo = 0.0, totalPresupto = 0.0;
        core::NumeracionProyecto numeracion;
    };
    int proyectoActual() const;
    void leerProyecto();
    void abrirTotales();
    void abrirDetalle();

    static TVistaPresupRapidDm *s_instance;
    core::TDBKUVO &m_core;
    Proyecto m_proyecto;
    std::unique_ptr<db::QueryDataset> m_presupData;
    std::unique_ptr<db::QueryDataset> m_presupTotals;
    std::unique_ptr<db::QueryDataset> m_operacions;
    std::unique_ptr<db::QueryDataset> m_renProyBaseRpt;
    std::unique_ptr<db::QueryDataset> m_renProyMediRpt;
    std::unique_ptr<db::MemDataset> m_contradic;
};

inline TVistaPresupRapidDm *VistaPresupRapidDm() { return TVistaPresupRapidDm::instance(); }

} // namespace kuvo::budgets_quick_fiebdc
