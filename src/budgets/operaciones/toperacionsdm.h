#pragma once

#include "budgets/operaciones/lineascertificadas.h"
#include "core/lib/formatoscodigo.h"
#include "core/lineas/tdbkuvolineas.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Connection;
class Dataset;
class KeylessDataset;
class QueryDataset;
class SqlStatement;
class TableDataset;
} // namespace kuvo::db

namespace kuvo::pricedb {
class TablasOperaciones;
} // namespace kuvo::pricedb

namespace kuvo::budgets {

class TPartidesDm;

// The measurement check of a budget line about to be posted, on its values as typed: a line
// being edited whose measurement lines add up to its quantity (within 0,01) passes; a line
// without measurement lines gets one ("Medición Partida") carrying the whole quantity; a single
// measurement line with one factor takes the quantity in that factor. Anything else is refused:
// the error box shows `rechazo` and the result is false. Database errors reach the caller.
// Given `materiales`, the line's materials (as core::Devolver_Materiales_Linea gives them) are
// read in the same statement, whatever the result.
bool Validar_Medicion(db::Connection &conexion, db::Dataset &linea, const QString &rechazo,
                      core::MaterialesLinea *materiales = nullptr);

// The stored text of that one measurement line (data, written as it stands in every language).
QString Texto_Medicion_Partida();

// The line store of the open own-kind budget: the lines of the current project with their header
// rows, the rules applied before a line is posted, the per-line calculation, the materials of
// the current line and the bulk change of lines. Exactly one exists, created at start-up after
// the chapter and work-unit module, only when the core is connected.
class TOperacionsDm : public QObject {
    Q_OBJECT
public:
    // On the one core data module and chapter module; throws std::logic_error when they are
    // missing or the core is not connected.
    explicit TOperacionsDm(QObject *parent = nullptr);
    TOperacionsDm(core::TDBKUVO &core, TPartidesDm &partides, QObject *parent = nullptr);
    ~TOperacionsDm() override;

    static TOperacionsDm *instance() { return s_instance; }

    // REN_PROY of the current project in budget order, each header row ahead of what it heads;
    // opening rebuilds the header rows, closing deletes them. Rows are read as the view needs
    // them and their shown values worked out as they are read.
    db::TableDataset &PartidesProjecteTb() { return *m_lineas; }
    // True the first time it is asked for a project: an empty budget offers its numbering once
    // while it stays empty, however often its editor is shown or made again. A budget seen with
    // lines is forgotten: empty again (or made anew under the same number) it is offered again.
    bool Ofrecer_Numeracion(int idProyecto)
    {
        if (m_numeracionOfrecida.contains(idProyecto))
            return false;
        m_numeracionOfrecida.insert(idProyecto);
        return true;
    }
    void Olvidar_Numeracion(int idProyecto) { m_numeracionOfrecida.remove(idProyecto); }
    // The labour and material rows (REN_MATER) of the line under the cursor.
    db::KeylessDataset &qu_proymat() { return *m_materiales; }
    // The certified lines of the project whose lines are open.
    db::QueryDataset &CertLinees() { return m_certificadas.consulta(); }
    // The rows of a bulk change.
    db::QueryDataset &OperModificacionsQu() { return *m_modificaciones; }

    // The operation datasets of the own-kind price database, held here under their names.
    pricedb::TablasOperaciones &Operaciones() { return *m_operaciones; }
    db::TableDataset &rend_mobra();
    db::TableDataset &bd_oper();
    db::TableDataset &BDOperacions();
    db::TableDataset &ROperMater();
    db::KeylessDataset &ROperMaterManual();
    db::KeylessDataset &quRoperMater();
    db::TableDataset &OperacioGrup();
    db::TableDataset &OperacioUsuari();
    QString Nuevo_Codigo_Operacion(const QString &codbas, const QString &codcap, const QString &codobr,
                                   const QString &codcar);

    // While set, Calcular_Linea prices a line without breakdown from its breakdown as well (the
    // own-kind editor sets it while it deletes a material row).
    bool ForzarPrecioDescompuesto = false;

    // The derived values of the row in edit or insert of any dataset with the REN_PROY columns.
    void Calcular_Linea(db::Dataset &linea);
    // Its unit-price step: only on a line with breakdown, or while ForzarPrecioDescompuesto.
    void Calcular_Precio_Descompuesto(db::Dataset &linea);
    // CostUdMat of the row (and of its chosen option) from its materials; unless told not to, the
    // row is posted with the line rules and the dataset read again.
    void Actualizar_Coste_Materiales(db::Dataset &linea, bool sinPost);
    bool Linea_Tiene_Materiales(int idProyect, int numreg);
    static bool Es_Linea_Presupuesto(const db::Dataset &linea);
    // Whether the current material row is a steel (code "06.AD…"); false without rows.
    static bool Es_Material_Acero(db::Dataset &materiales);

    // Every REN_PROY row the condition ("WHERE …" with its values) selects takes the values in
    // the named columns and is calculated again, then the current project is recalculated, all
    // in one transaction. Unequal lists or an unknown column are refused before anything is
    // written; empty lists only recalculate. A row another workstation holds stops it with the
    // locked-record error and nothing changes.
    void Modificar_Operaciones(const QStringList &campos, const QVariantList &valores, const db::SqlStatement &donde,
                               bool progreso);

    // The shown values of the line under the cursor worked out again (the editor calls it after
    // each change of a yield, an hourly price or a regulator, and when the focused column changes).
    void PartidesProjecteTbCalcFields();

    // The line dataset's events.
    void PartidesProjecteTbBeforeOpen(db::Dataset &lineas);
    void PartidesProjecteTbAfterClose(db::Dataset &lineas);
    static void PartidesProjecteTbNewRecord(db::Dataset &linea);
    void PartidesProjecteTbBeforePost(db::Dataset &linea);
    void PartidesProjecteTbCalcFields(db::Dataset &linea);
    // The material dataset's events.
    void qu_proymatBeforeEdit(db::Dataset &material);
    void qu_proymatBeforePost(db::Dataset &material);
    void qu_proymatAfterPost(db::Dataset &material);
    void qu_proymatAfterDelete(db::Dataset &material);
    static void qu_proymatCalcFields(db::Dataset &material);

private:
    QSet<int> m_numeracionOfrecida;
    // What Calcular_Linea gives a line with these values.
    struct CostesLinea {
        double rendtml = 0.0, costeMo = 0.0, costUdMat = 0.0, costeMat = 0.0, tCosteMo = 0.0, tCosteMat = 0.0;
        bool descompuesto = false;
    };
    CostesLinea costesLinea(const std::function<double(const char *)> &valor);
    core::MaterialesLinea materialesDe(int idProyect, int numreg);
    void escribirCabecera(db::Dataset &linea);
    void reglasAntesDeGrabar(db::Dataset &linea, const std::function<void()> &deshacer);

    static TOperacionsDm *s_instance;
    core::TDBKUVO &m_core;
    TPartidesDm &m_partides;
    std::unique_ptr<db::TableDataset> m_lineas;
    std::unique_ptr<db::KeylessDataset> m_materiales;
    LineasCertificadas m_certificadas;
    std::unique_ptr<db::QueryDataset> m_modificaciones;
    std::unique_ptr<db::QueryDataset> m_lineaLeida; // the second scratch query
    std::unique_ptr<pricedb::TablasOperaciones> m_operaciones;

    // Of the open lines: their project and its numbering.
    int m_proyectoAbierto = 0;
    core::NumeracionProyecto m_numeracion;

    // The material row being edited as it was, as text: UNIDAD, DESCRIP, PRECIO, CR_MAT.
    QStringList m_materialAntes;
    // The last posted material row.
    struct MaterialGrabado {
        bool manoObra = false;
        double rendto = 0.0;
        double precio = 0.0;
        int orden2 = 0;
    } m_materialGrabado;

    // While a bulk change runs: the material figures of its project's lines, read once.
    std::optional<QHash<int, core::MaterialesLinea>> m_materialesProyecto;
    // The materials of the line being posted, read with its measurement check: (IDPROYECT, NUMREG).
    std::optional<std::pair<std::pair<int, int>, core::MaterialesLinea>> m_materialesLeidos;
    int m_proyectoMateriales = 0;
};

// The one instance, named after its class as every module reaches it.
inline TOperacionsDm *OperacionsDm() { return TOperacionsDm::instance(); }

// Tells the core that the bulk change of own-kind lines is Modificar_Operaciones of the one
// line store.
void Registrar_Modulo_Lineas_Propias();

} // namespace kuvo::budgets
