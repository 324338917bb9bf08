#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace kuvo::db {
class Connection;
class QueryDataset;
} // namespace kuvo::db

namespace kuvo::core {
class TDBKUVO;
}

namespace kuvo::budgets {

// The place of a budget row: chapter, work unit within the chapter, line within the work unit.
struct Posicion {
    int a = 0;
    int b = 0;
    int c = 0;
};

// Keeps the positions of a budget's rows, its chapters (PARTIDESGRUP), work units
// (PARTIDESSUBGRUP) and the header rows of REN_PROY in step. It keeps no state between calls:
// every operation works on one project, given by its number, and reads what it needs when
// called. "Budget lines" are the Tipus 5 rows; header rows are Tipus 2 (chapter) and 3 (work
// unit) and carry negative numbers. Every value reaches SQL as a bound parameter; database
// errors reach the caller, and an operation of several statements is one transaction, so a
// failure leaves the budget as it was. A change of budget lines that another workstation holds
// is refused (locked record) before anything is written.
// Exactly one exists, created at start-up, only when the core is connected.
class TPartidesDm : public QObject {
    Q_OBJECT
public:
    // On the one core data module; throws std::logic_error when it is missing or not connected.
    explicit TPartidesDm(QObject *parent = nullptr);
    explicit TPartidesDm(core::TDBKUVO &core, QObject *parent = nullptr);
    ~TPartidesDm() override;

    static TPartidesDm *instance() { return s_instance; }

    // The project's budget lines with CODBAS, CODCAP, CODOBR, CODOPE, CodPartA, CodPartB,
    // CodPartC, NUMREG and DefPartida ("A.B.C"), in CODBAS, CODCAP, CODOBR, NUMREG order
    // (parameter "idProyect"): header rows left behind take no part in the renumbering.
    db::QueryDataset &LlistaPartides() { return *m_llistaPartides; }
    // The chapters and the work units of a project, editable (parameter "1": the project).
    db::QueryDataset &qrPartidesGrup() { return *m_partidesGrup; }
    db::QueryDataset &qrPartidesSubGrup() { return *m_partidesSubGrup; }

    // Descriptions of a chapter and of a work unit; empty when there is none.
    QString Devolver_Desc_Capitulo(int capitulo, int idProyect);
    QString Devolver_Desc_UObra(int capitulo, int uobra, int idProyect);
    // The largest chapter among the project's budget lines whose base code sorts before the
    // given one, or equals it with a chapter code not after the given one; 0 when none.
    int Ultimo_Capitulo_Anterior(const QString &codBas, const QString &codCap, int idProyect);

    // Room for a work unit: the chapter's budget lines at work unit `uobra` or after move one on.
    void Hacer_Hueco_UObra(int capitulo, int uobra, int idProyect);
    // Room for a line: the work unit's budget lines at line `partida` or after move one on.
    void Hacer_Hueco_Partida(int capitulo, int uobra, int partida, int idProyect);
    // Adds the offsets to the position of every row of the project (headers too) whose position
    // key (A × 1000000 + B × 1000 + C, computed in 64 bits) lies from `desde` to `hasta`, both
    // included.
    void Desplazar_Partidas(Posicion desde, Posicion hasta, Posicion desplazamiento, int idProyect);
    // Makes room for a copy right after the line at (capitulo, uobra, partida) and leaves the
    // free place there: the next line (numbering depth 2) or the next work unit (any other
    // depth; a two-level own-kind budget numbers its lines by CodPartB). The depth is the
    // numbering mode for an own-kind budget (kind 1), always 2 for the other kinds.
    void Hacer_Hueco_Copia(int idProyect, int modoNumeracion, int tipoPresupuesto, int &capitulo, int &uobra,
                           int &partida);

    // True when the chapter (work unit) holds no row but its header, also when it has no row.
    bool Capitulo_Vacio(int capitulo, int idProyect);
    bool UObra_Vacia(int capitulo, int uobra, int idProyect);
    // Whether a budget line sits at the position; whether the work unit has a budget line.
    bool Existe_Partida(int capitulo, int uobra, int partida, int idProyect);
    bool Existe_UObra(int capitulo, int uobra, int idProyect);

    // The line exchanges places with the one before it; nothing when it is the first of its
    // work unit or no budget line is there.
    void Mover_Partida(int capitulo, int uobra, int partida, int idProyect);
    // The work unit exchanges numbers with the one before it, among the chapter's budget lines;
    // nothing when it is the first or has no budget line.
    void Mover_UObra(int capitulo, int uobra, int idProyect);

    // Renumbers an own-kind budget (its header rows removed first) in price-tree order and
    // brings its chapters and work units to the new numbers, adding the missing ones from the
    // price tree; one transaction.
    void Renumerar_Por_Codigo(int idProyect, int modoNumeracion);
    // A quick or FIEBDC budget's chapters (work units) rebuilt from its chapter (work-unit)
    // header rows; one transaction each.
    void Regenerar_Capitulos_Manual(int idProyect);
    void Regenerar_UObras_Manual(int idProyect);

    // Deletes the project's header rows (also those a stopped program left behind) and makes
    // them again from its chapters and, in numbering mode 2, its work units, each numbered as
    // Numero_Cabecera gives or else as Numero_Cabecera_Nueva; one transaction.
    void Crear_Cabeceras(int idProyect, int modoNumeracion);
    void Borrar_Cabeceras(int idProyect);

    // The number of a header row (work unit 0 for a chapter's): −(project × 100000 +
    // chapter × 100 + work unit), computed in 64 bits; none when it leaves the 32-bit range,
    // when the work unit is not 0 to 99 (the 100th would take the next chapter's number) or
    // when it would be the reserved −35 (the marker of deeper FIEBDC decomposition rows).
    static std::optional<int> Numero_Cabecera(int idProyect, int capitulo, int uobra);
    // The number of a header row added while the budget is open: MIN − 1 over the project's
    // negative numbers (−1 when there is none), never −35; when that leaves the 32-bit range,
    // the free negative number nearest to 0.
    int Numero_Cabecera_Nueva(int idProyect);

private:
    db::Connection &db();
    void cabecerasPorFormula(int idProyect, bool uobras);
    void cabecerasSueltas(int idProyect, bool uobras);
    void intercambiar(const QString &columna, int idProyect, int capitulo, int uobra, int partida);
    void regenerar(int idProyect, const QString &tabla, const QString &columnas, const QString &valores, int tipus);
    void trasladar(int idProyect, bool uobras, const QHash<QStringList, int> &capituloDe,
                   const QHash<QStringList, std::pair<int, int>> &uobraDe);

    static TPartidesDm *s_instance;
    core::TDBKUVO &m_core;
    std::unique_ptr<db::QueryDataset> m_llistaPartides;
    std::unique_ptr<db::QueryDataset> m_partidesGrup;
    std::unique_ptr<db::QueryDataset> m_partidesSubGrup;
};

// The one instance, named after its class as every module reaches it.
inline TPartidesDm *PartidesDm() { return TPartidesDm::instance(); }

} // namespace kuvo::budgets
