#pragma once

#include "budgets/cifras/seleccionestructurada.h"
#include "budgets/cifras/tpresupdm.h"
#include "core/lib/formatoscodigo.h"
#include "platform/db/money.h"
#include "platform/db/sqlstatement.h"

#include <QObject>
#include <QString>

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

// The figures of the current project's FIEBDC budget: its lines totalled by base unit, chapter,
// work unit and line with the money chain the recalculation stored, the labour, machinery and
// materials of their decompositions under each row, the project totals and average regulators,
// the lines, measurement lines and decompositions the FIEBDC listings print, and the discount
// table. It writes budget lines only through the regulators of picked rows and the regulation.
// Exactly one exists, created at start-up when the core is connected.
class TPresupFIEBDCPresupDm : public QObject {
    Q_OBJECT
public:
    // On the one connected core data module; throws std::logic_error without it.
    explicit TPresupFIEBDCPresupDm(QObject *parent = nullptr);
    explicit TPresupFIEBDCPresupDm(core::TDBKUVO &core, QObject *parent = nullptr);
    ~TPresupFIEBDCPresupDm() override;

    static TPresupFIEBDCPresupDm *instance() { return s_instance; }

    // The level the view shows: 1 base units, 2 chapters, 3 work units, 5 lines. The copy fields
    // of the figures carry values only on rows of this level.
    int Nivel_Actual = 2;
    // The selection the figures were last narrowed to (not active: the whole budget); the
    // listings' lines are narrowed to it too.
    budgets::SeleccionEstructurada Filtro_Actual;
    // While set, opening the report lines opens their measurement lines too.
    bool Abrir_Mediciones = false;
    // While set, the component datasets hold only the items of the figures row under the cursor
    // and follow it (what a grid that expands one row at a time reads: the opening reads one
    // row's items); otherwise they hold every row's at once. Taken when the figures open.
    bool DetallesPorFila = false;

    // The three kinds of a decomposition the figures total under each row.
    enum class Componente { ManoObra, Maquinaria, Materiales };

    // The figures by level (Tipus 1, 2, 3, 5; annexed lines in rows of their own at each level),
    // in the order of the chapter, work unit and line numbers and their user codes.
    db::QueryDataset &PresupDataQu() { return *m_presupData; }
    // The totals of the whole project (never narrowed by the selection) and its averages
    // avgCRMO, avgCRMAT, avgCRMAQ, avgCRBfo.
    db::QueryDataset &PresupTotalQu() { return *m_presupTotal; }
    // The decomposition items of every chapter, work unit and line, keyed by CODBAS, CodPartA,
    // CodPartB, CodPartC as the figures rows are: labour (kinds 0 and 10), machinery (20) and
    // materials (30), each with CODIGOFIEBDC, UNIDAD, DESCRIP, PRECIO, CR_MAT, CANTID and Total.
    db::QueryDataset &MObraQu() { return *m_componentes[0]; }
    db::QueryDataset &MaquinariaQu() { return *m_componentes[1]; }
    db::QueryDataset &MaterialQu() { return *m_componentes[2]; }
    db::QueryDataset &ComponentesQu(Componente k) { return *m_componentes[int(k)]; }
    // The lines the FIEBDC listings print (with their project's data), the measurement lines and
    // the decomposition of the current one.
    db::QueryDataset &RenProyBaseRptQu() { return *m_renProyBaseRpt; }
    db::QueryDataset &RenProyMediRptQu() { return *m_renProyMediRpt; }
    db::QueryDataset &RenProyMatRptQu() { return *m_renProyMatRpt; }
    // The discount and compensation table.
    db::MemDataset &ContradicTb() { return *m_contradic; }

    // The statements as they run for the project and the selection. A component statement holds
    // its work-unit rows in the section "UObra", off in a budget numbered by chapter and line only,
    // and, in the section "Fila" (off), the key of one figures row as parameters CODBAS,
    // CodPartA, CodPartB and CodPartC.
    static db::SqlStatement Consulta_Presupuesto(db::Connection &c, int idProyect,
                                                 const budgets::SeleccionEstructurada &filtro);
    static db::SqlStatement Consulta_Componentes(Componente k, int idProyect, int modoNumeracion);
    static db::SqlStatement Consulta_Totales(int idProyect);
    static db::SqlStatement Consulta_Informe(db::Connection &c, int idProyect,
                                             const budgets::SeleccionEstructurada &filtro);
    // A line's decomposition: labour, machinery, materials and, last, its auxiliary means (its
    // one row of kind 40, or else one "Costes Indirectos" row at the line's CostUdMedAux).
    static db::SqlStatement Consulta_Descompuesto();

    // Keeps the selection and opens the figures of the current project narrowed to it, with the
    // project totals; the component datasets are opened again with them.
    void Filtrar_Presupuesto(const budgets::SeleccionEstructurada &filtro);
    // Reads the figures again, narrowed to `filtro` or, without one, to the selection in force
    // (after a change of the data); the component datasets stay open meanwhile.
    void Reabrir_Presupuesto(const std::optional<budgets::SeleccionEstructurada> &filtro = {});
    // Sets the level shown; open figures are worked out again on the rows read, no query.
    void Fijar_Nivel(int nivel);
    // The report lines of the current project narrowed to the selection in force, opened.
    void Abrir_Informe();

    // The budget of the current project's lines in the selection, or, with `resto`, of those
    // outside it; as stored.
    double Total_Seleccion(const budgets::SeleccionEstructurada &filtro, bool resto = false);
    // What the project row's budget amount takes: the whole project's lines, read from the data,
    // never narrowed by the selection.
    Money ImportePresupuesto();

    // The regulators the modification panel sets; a group left unmarked is left as it is.
    struct Reguladores {
        std::optional<double> TpcCRMO, TpcCRMAQ, TpcCRMAT, TpcCRBfo;
        bool vacio() const { return !TpcCRMO && !TpcCRMAQ && !TpcCRMAT && !TpcCRBfo; }
    };
    // Every line of the picked rows (inside the selection in force) takes the regulators given
    // and the budget is recalculated once, all in one transaction: a failure leaves it as it was.
    // Without picked rows nothing changes.
    void Fijar_Reguladores(const budgets::SeleccionEstructurada &filas, const Reguladores &reguladores,
                           bool progreso = true);

    // Regulates the priced lines of the selection to `total`; with `resto`, the priced lines
    // outside it to that total too, in the same transaction. A selection adding up to 0 is
    // refused (budgets::RegulacionRechazada) and nothing is written; database errors reach the
    // caller with the budget as it was.
    void Regular_Presupuesto(const budgets::SeleccionEstructurada &filtro, double total,
                             std::optional<double> resto = {}, bool progreso = true);

    // Refills the discount table: one row per i from `primero` to `ultimo` with discount i × paso;
    // nothing when ultimo < primero.
    void Generar_Tabla_Descuentos(int primero, int ultimo, double paso, double costeMo, double costeMat, double vbles,
                                  double dias);

    // The dataset events.
    void PresupDataQuCalcFields(db::Dataset &fila);
    static void PresupTotalQuCalcFields(db::Dataset &fila);
    void RenProyBaseRptQuCalcFields(db::Dataset &fila);
    static void RenProyMatRptQuCalcFields(db::Dataset &fila);

private:
    int proyectoActual() const;
    void leerProyecto();
    void abrirTotales();
    void abrirComponentes();

    static TPresupFIEBDCPresupDm *s_instance;
    core::TDBKUVO &m_core;
    budgets::ProyectoCifras m_proyecto;
    bool m_reabriendo = false;
    budgets::DescripcionesBase m_bases; // read during one opening
    std::unique_ptr<db::QueryDataset> m_presupData;
    std::unique_ptr<db::QueryDataset> m_presupTotal;
    std::unique_ptr<db::QueryDataset> m_componentes[3];
    std::unique_ptr<db::QueryDataset> m_renProyBaseRpt;
    std::unique_ptr<db::QueryDataset> m_renProyMediRpt;
    std::unique_ptr<db::QueryDataset> m_renProyMatRpt;
    std::unique_ptr<db::MemDataset> m_contradic;
};

inline TPresupFIEBDCPresupDm *PresupFIEBDCPresupDm() { return TPresupFIEBDCPresupDm::instance(); }

} // namespace kuvo::budgets_quick_fiebdc
