#pragma once

#include "core/lib/formatoscodigo.h"
#include "platform/db/sqlstatement.h"
#include "projects/analisis/tmaterialsdm.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Connection;
class Dataset;
class QueryDataset;
} // namespace kuvo::db

namespace kuvo::budgets_quick_fiebdc {

// The kinds, levels and row kinds are those of the own-kind cost analysis: materials are the
// components of kinds 30 and 20 (materials and machinery), labour those of kind 10.
using projects::TipoCoste;
namespace NivelCoste = projects::NivelCoste;
namespace TipoFila = projects::TipoFila;

// The narrowing to the rows selected when it was set: five flags from the focused row's kind
// (Fijar_Tipo_Fila) and one entry per selected row in each list (Anadir_Fila); CODMAT holds the
// component's FIEBDC code.
using TFiltre = projects::TFiltre;

// Where a labour price change applies: the whole work, or the lines of one chapter (CodPartA)
// or one work unit (CodPartA and CodPartB). Materials always change budget-wide.
struct AmbitoPrecio {
    std::optional<int> CodPartA;
    std::optional<int> CodPartB;
};

// Called after each line is worked out while a price is applied: done and how many there are.
using ProgresoPrecio = std::function<void(int hechas, int total)>;

// What the components of the current project's FIEBDC budget cost: every material, machinery
// and labour row of the lines' decompositions (on every level, with the yields above it),
// summed for the whole work, per chapter, work unit or line; the lines that use one component;
// the number of distinct codes per group; the costs listing's rows; and a component's new
// price written into every row of its code with the budget recalculated. Nothing is rounded
// but the display. Exactly one exists, created at start-up when the core is connected.
class TFIEBDCMaterialsDm : public QObject {
    Q_OBJECT
public:
    // On the one connected core data module; throws std::logic_error without it.
    explicit TFIEBDCMaterialsDm(QObject *parent = nullptr);
    explicit TFIEBDCMaterialsDm(core::TDBKUVO &core, QObject *parent = nullptr);
    ~TFIEBDCMaterialsDm() override;

    static TFIEBDCMaterialsDm *instance() { return s_instance; }

    // The grid: Tipus (2 chapter, 3 work unit, 5 line, 6 component), idProyect, UNIDAD,
    // CODIGOFIEBDC, DESCRIP, CantidTeorica, CantidEstimada, CostTeoric, CostEstimat, CODBAS,
    // CODCAP, CodPartA, CodPartAUser, CODOBR, CodPartB, CodPartBUser, CODOPE, CodPartC,
    // CodPartCUser, EsAnexo; calculated NumPartida, PreuUnitari, PreuM2, tpcCob, TpcM2,
    // clcDESCRIP, clcTpcM2, clcPreuM2, clcCostTeoric (the clc* carry values on component rows
    // only, so their sums add components up).
    db::QueryDataset &MaterialDataQu() { return *m_materialData; }
    // The lines that use the grid's focused component (a detail of the grid; a header row gives
    // none): UNIDAD, CODIGOFIEBDC, DESCRIP, RENDTO (with the yields above), MEDICION,
    // CantidTeorica, CantidEstimada, CostTeoric, CostEstimat, CODOPE, UNIOPE, DESOPE, CODBAS,
    // Tipus, the positions and user codes; calculated NumPartida, tpcCob, PreuUnitari,
    // clcDESCRIP.
    db::QueryDataset &MatDetallQu() { return *m_matDetall; }
    // One row, CostEstimat: the cost of every component of the shown kind in the project.
    db::QueryDataset &MaterialTotalsQu() { return *m_materialTotals; }
    // countMaterials per line, work unit, chapter, base unit and the whole project (CODBAS "-").
    db::QueryDataset &NumMaterialsQu() { return *m_numMaterials; }
    // The live REN_MATER rows of one code: materials and machinery, and labour.
    db::QueryDataset &Materials() { return *m_materials; }
    db::QueryDataset &MaObra() { return *m_maObra; }
    // The budget lines of the component rows of Materials or MaObra.
    db::QueryDataset &Operacions() { return *m_operacions; }
    // The costs listing: one row per component of every priced line.
    db::QueryDataset &RenProyBaseRptQu() { return *m_renProyBaseRpt; }

    // The level shown (NivelCoste: 6 whole work, 2 chapters, 3 work units, 5 lines), set by
    // every opening of the grid and read by the listing.
    int NivelCostes = NivelCoste::ObraCompleta;
    // The kind shown, set by every opening of the grid.
    TipoCoste TipoActual = TipoCoste::Materiales;

    // ---- statements, every value bound
    static QString Condicion_Tipo_Coste(TipoCoste tipo);
    // Empty when no flag is set; else one bracket per entry of the lists, joined by "or".
    static db::SqlStatement Condicion_Filtro(const TFiltre &filtro);
    // The grid at a level; the work units only in numbering mode 2; the base-unit level has no
    // rows of its own (its headers are not offered).
    static db::SqlStatement Consulta_Costes(int nivel, TipoCoste tipo, const TFiltre &filtro, int idProyect,
                                            int modoNumeracion);
    // Parameters :CODIGOFIEBDC and, by level, :CODBAS, :CodPartA, :CodPartB, :CodPartC.
    static db::SqlStatement Consulta_Desglose(int nivel, TipoCoste tipo, int idProyect);
    static db::SqlStatement Consulta_Totales(TipoCoste tipo, int idProyect);
    // Counts codes of the kind given.
    static db::SqlStatement Consulta_Num_Materiales(TipoCoste tipo, int idProyect);
    // The listing's kept text of a kind, ordered by description.
    static db::SqlStatement Consulta_Informe(TipoCoste tipo, int idProyect);
    // The kept text narrowed and ordered by the level's leading keys, then by description.
    static db::SqlStatement Consulta_Informe(int nivel, TipoCoste tipo, const TFiltre &filtro, int idProyect);

    // ---- opening
    // Sets level and kind, closes detail and grid, opens the totals of the kind, the grid and
    // its detail for the current project.
    void Abrir_Costes(int nivel, TipoCoste tipo, const TFiltre &filtro);
    // Closes detail, grid and totals.
    void Cerrar_Costes();
    // The cost of the shown kind over the whole project; 0 when there is none.
    double Total_Proyecto() const { return m_total; }
    // The current project's built surface, read at the last opening.
    double M2_Construidos() const { return m_m2; }

    // The count of distinct codes of a kind per group, open while the view is shown.
    void Abrir_Num_Materiales(TipoCoste tipo);
    void Cerrar_Num_Materiales();
    // Nothing when the group has no row; the whole work is CODBAS "-" and zeros.
    std::optional<int> Num_Materiales(const QString &codbas, int codPartA, int codPartB, int codPartC) const;

    // The status texts of a grid row at the level shown: what the row's group is called (empty
    // at the whole work), and that followed by ": " when not empty, the count of the shown kind
    // ("Sin" when none) and " Materiales." or " Registros.".
    QString Prefijo_Estado(const db::Dataset &fila) const;
    QString Texto_Estado(const db::Dataset &fila) const;

    // The listing's rows of a kind for the level shown, narrowed, opened with the totals of the
    // kind.
    void Abrir_Informe(TipoCoste tipo, const TFiltre &filtro);
    void Cerrar_Informe();

    // ---- the price change
    // Every REN_MATER row of the code (kinds 30 and 20, or 10 within the scope) takes PRECIO
    // and TOTAL = PRECIO × RENDTO (four decimals), its parents are repriced, each line that
    // holds one is worked out and written once, and the whole budget is recalculated: one
    // transaction. A negative price or an empty code is refused (projects::ErrorRegulacion)
    // before anything is written; a row or line held by another workstation or any failure
    // leaves the budget as it was and throws. Gives the number of component rows changed.
    int Aplicar_Precio(TipoCoste tipo, const QString &codigo, double precio, const AmbitoPrecio &ambito = {},
                       const ProgresoPrecio &progreso = {});

    // The shown code of a position at a row kind's level, by the project's numbering.
    QString Codigo_Posicion(const db::Dataset &fila, int tipus) const;

    // The dataset events.
    void MaterialDataQuCalcFields(db::Dataset &fila);
    void MatDetallQuCalcFields(db::Dataset &fila);
    void RenProyBaseRptQuCalcFields(db::Dataset &fila);

private:
    int proyectoActual() const;
    void leerProyecto();
    void abrirTotales(TipoCoste tipo);
    void calcularPrecios(db::Dataset &fila, bool nuloSinCantidad) const;
    void calcularRepercusion(db::Dataset &fila) const;

    static TFIEBDCMaterialsDm *s_instance;
    core::TDBKUVO &m_core;
    double m_m2 = 0;
    double m_total = 0;
    int m_modo = 0;
    core::NumeracionProyecto m_numeracion;
    projects::ConteoMateriales m_numMateriales;
    std::unique_ptr<db::QueryDataset> m_materialData;
    std::unique_ptr<db::QueryDataset> m_matDetall;
    std::unique_ptr<db::QueryDataset> m_materialTotals;
    std::unique_ptr<db::QueryDataset> m_numMaterials;
    std::unique_ptr<db::QueryDataset> m_materials;
    std::unique_ptr<db::QueryDataset> m_maObra;
    std::unique_ptr<db::QueryDataset> m_operacions;
    std::unique_ptr<db::QueryDataset> m_renProyBaseRpt;
};

inline TFIEBDCMaterialsDm *FIEBDCMaterialsDm() { return TFIEBDCMaterialsDm::instance(); }

} // namespace kuvo::budgets_quick_fiebdc
