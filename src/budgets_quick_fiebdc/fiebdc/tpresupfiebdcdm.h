#pragma once

#include "budgets/operaciones/lineascertificadas.h"
#include "core/lib/formatoscodigo.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>
#include <utility>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Dataset;
class KeylessDataset;
class QueryDataset;
class SqlStatement;
class TableDataset;
} // namespace kuvo::db
namespace kuvo::budgets {
class TPartidesDm;
}

namespace kuvo::budgets_quick_fiebdc {

// The five sums of a line's decomposition, per unit of the line.
struct SumasDescompuesto {
    double horasMO = 0;
    double manoObra = 0;
    double materiales = 0;
    double maquinaria = 0;
    double mediosAuxiliares = 0;
};

// The lines of the open FIEBDC budget and the arithmetic of their decompositions: each line's
// unit price is broken down in REN_MATER as a tree of up to five levels (labour, machinery,
// materials, auxiliary items with their own breakdown, auxiliary means as a share of their
// level). Holds the line dataset the FIEBDC editor shows, its rules, the manual codes carried on,
// and the bulk change of FIEBDC lines. Exactly one exists, created at start-up, only when the core
// is connected.
class TPresupFIEBDCDm : public QObject {
    Q_OBJECT
public:
    // On the one core data module and chapter module; throws std::logic_error when they are
    // missing or the core is not connected.
    explicit TPresupFIEBDCDm(QObject *parent = nullptr);
    TPresupFIEBDCDm(core::TDBKUVO &core, budgets::TPartidesDm &partides, QObject *parent = nullptr);
    ~TPresupFIEBDCDm() override;

    static TPresupFIEBDCDm *instance() { return s_instance; }

    // REN_PROY of the open project in budget order, header rows among them while it is open.
    db::TableDataset &PartidesProjecteTb() { return *m_lineas; }
    db::QueryDataset &CertLinees() { return m_certificadas.consulta(); }
    db::QueryDataset &OperModificacionsQu() { return *m_modificaciones; }
    // The decomposition rows of REN_MATER: the table has no key, so a row is changed or deleted
    // as exactly the one read.
    db::KeylessDataset &Descompuesto() { return *m_descompuesto; }

    // When set, the unit price comes from the decomposition even for a line without one.
    bool ForzarPrecioDescompuesto = false;

    static bool Es_Linea_Presupuesto(const db::Dataset &linea);
    // The derived costs and unit price of the row in edit of any dataset with REN_PROY's columns.
    void Calcular_Linea(db::Dataset &linea);
    // The unit price from the unit costs and regulators, for a line with a decomposition.
    void Calcular_Precio_Descompuesto(db::Dataset &linea);
    bool Linea_Tiene_Descompuesto(int idProyect, int numreg);

    // The total of one level (the line's own rows for level 1, else the children of `padre`),
    // after its auxiliary means are priced at the other rows' total.
    double Sumar_Nivel(int nivel, int idProyect, int numreg, int padre = 0);
    // The line's rows read once, walked depth first to level 5: the five sums, and each row's
    // level and yield to the line written where they changed. A row with rows below it counts
    // through them only.
    SumasDescompuesto Sumar_Descompuesto(int idProyect, int numreg);
    // The unit price of the row numbered `maestro` (of level `nivel`) as its children make it,
    // the auxiliary means of each level at their share of the other rows; a row without children
    // keeps `guardado`. Reads only.
    double Precio_Auxiliar(int idProyect, int numreg, int maestro, int nivel, double guardado);
    // From a changed row (its level and parent) up to its line: each parent repriced at its
    // children's total, then the line's unit costs and unregulated unit price. One transaction.
    void Recalcular_Desde_Nivel(int idProyect, int nivel, int padre, int numreg);
    // The same cascade after a decomposition row was posted or deleted, ending in the line's row
    // worked out again with its regulators. One transaction: a failure is shown and leaves
    // decomposition and line as they were; false then.
    bool Recalcular_Linea_Descompuesto(int idProyect, int nivel, int padre, int numreg);
    // The number a new row of the line takes (the highest plus one), within the caller's
    // transaction.
    int Siguiente_Numero_Descompuesto(int idProyect, int numreg);

    // The next code of the user's FIEBDC base: the letter ("U" an item, "D" a leaf) and seven
    // digits, one above the highest number given so far.
    void Nuevo_Codigo_Base(const QString &letra, int &numero, QString &codigo);
    // The leaves of a line's decomposition under the user's item `nodo`, depth first, each under
    // its parent's leaf, their codes counting up from the next free one. One transaction, with
    // the user base held.
    void Copiar_Descompuesto_Base(int idProyect, int numreg, const QString &nodo);
    // The line and its decomposition as a new item of the user's base under the chapter whose
    // number is `capitulo`: node and leaves in one transaction, their codes taken while the
    // base's row is held, so two workstations never hand out one code. Gives the item's code.
    // Errors reach the caller with nothing written (a base another workstation holds: locked).
    QString Guardar_Partida_Usuario(int idProyect, int numreg, const QString &capitulo);

    int Siguiente_Capitulo(int idProyect);
    void Fijar_Proyecto(int idProyect) { m_proyectoAbierto = idProyect; }
    void Propagar_Codigo_Capitulo(int idProyect, int codPartA, const QString &codigo);
    void Propagar_Codigo_UObra(int idProyect, int codPartA, int codPartB, const QString &codigo);

    // Every REN_PROY row the condition selects takes the named values and is worked out again,
    // in one transaction; the project's totals wait for its next recalculation. Unequal lists or
    // an unknown column are refused before anything is written.
    void Modificar_Operaciones(const QStringList &campos, const QVariantList &valores, const db::SqlStatement &donde,
                               bool progreso);

    // The line dataset's events.
    void PartidesProjecteTbBeforeOpen(db::Dataset &lineas);
    void PartidesProjecteTbBeforeClose(db::Dataset &lineas);
    void PartidesProjecteTbAfterClose(db::Dataset &lineas);
    void PartidesProjecteTbNewRecord(db::Dataset &linea);
    void PartidesProjecteTbBeforePost(db::Dataset &linea);
    void PartidesProjecteTbAfterPost(db::Dataset &linea);
    void PartidesProjecteTbCalcFields(db::Dataset &linea);

private:
    // Parents repriced from `nivel` up to level 1; then the line's level-1 total and sums.
    double Repreciar_Ascendientes(int idProyect, int nivel, int padre, int numreg, SumasDescompuesto &sumas);

    static TPresupFIEBDCDm *s_instance;
    core::TDBKUVO &m_core;
    budgets::TPartidesDm &m_partides;
    std::unique_ptr<db::TableDataset> m_lineas;
    budgets::LineasCertificadas m_certificadas;
    std::unique_ptr<db::QueryDataset> m_modificaciones;
    std::unique_ptr<db::QueryDataset> m_linea;
    std::unique_ptr<db::KeylessDataset> m_descompuesto;

    int m_proyectoAbierto = 0;
    core::NumeracionProyecto m_numeracion;
    bool m_codigoCabecera = false;
    // Whether the line being posted has decomposition rows, read with its measurement check:
    // (idProyect, NUMREG) and the answer.
    std::optional<std::pair<std::pair<int, int>, bool>> m_descompuestoLeido;
};

inline TPresupFIEBDCDm *PresupFIEBDCDm() { return TPresupFIEBDCDm::instance(); }

// Tells the core that the bulk change of FIEBDC lines is Modificar_Operaciones of the one FIEBDC
// line module.
void Registrar_Modulo_Lineas_FIEBDC();

} // namespace kuvo::budgets_quick_fiebdc
