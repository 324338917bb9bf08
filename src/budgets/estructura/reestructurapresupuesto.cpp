/*
 * Deletes, moves and renumbers the priced lines of the open budget while keeping the numbers in
 * REN_PROY in step with the chapter and work-unit records in PARTIDESGRUP and PARTIDESSUBGRUP.
 * Deleting and moving first copy the place of the focused row, then work inside enTransaccion of
 * EstructuraPresupuesto, which closes the line dataset meanwhile. A line's own number is CodPartC
 * when numbering goes by work unit and CodPartB when it goes by chapter, so the shifts and swaps
 * branch on that.
 */
#include "budgets/estructura/reestructurapresupuesto.h"

#include "budgets/estructura/estructurapresupuesto.h"
#include "budgets/partidas/tpartidesdm.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"

namespace kuvo::budgets {
namespace {

// Tipus of the rows that can be deleted or moved. The counts filter by it as well, so rows of
// other kinds don't make a group look fuller than it is.
constexpr int kTipusLinea = 5;

// The SQL must contain :p, which is bound here; the caller binds the remaining parameters.
db::SqlStatement enProyecto(const char *sql, int idProyect)
{
    db::SqlStatement s(sql);
    s.bind(QStringLiteral("p"), idProyect);
    return s;
}

} // namespace

ReestructuraPresupuesto::ReestructuraPresupuesto(core::TDBKUVO &dm, EstructuraPresupuesto &estructura,
                                                 TPartidesDm &partides)
    : m_dm(dm), m_estructura(estructura), m_partides(partides)
{
}

QString ReestructuraPresupuesto::Mensaje_Sin_Operaciones() { return tr("El proyecto no tiene operaciones para borrar"); }

QString ReestructuraPresupuesto::Pregunta_Borrar_Operacion() { return tr("¿Confirma que desea borrar toda la operacion?"); }

// ------------------------------------------------------------------------- questions

bool ReestructuraPresupuesto::Capitulo_Con_Una_Operacion(int idProyect, const QString &codbas, const QString &codcap)
{
    // Counts by codes, not by chapter number, so chapters that share both codes are counted
    // together. Exactly one line gives true; none gives false.
    db::SqlStatement s = enProyecto("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND CODBAS = :bas "
                                    "AND CODCAP = :cap AND TIPUS = :t",
                                    idProyect);
    s.bind(QStringLiteral("bas"), codbas).bind(QStringLiteral("cap"), codcap);
    return m_dm.Entero_SQL(s.bind(QStringLiteral("t"), kTipusLinea)) == 1;
}

bool ReestructuraPresupuesto::UObra_Con_Una_Operacion(int idProyect, const QString &codbas, const QString &codcap,
                                                      const QString &codobr)
{
    db::SqlStatement s = enProyecto("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND CODBAS = :bas "
                                    "AND CODCAP = :cap AND CODOBR = :obr AND TIPUS = :t",
                                    idProyect);
    s.bind(QStringLiteral("bas"), codbas).bind(QStringLiteral("cap"), codcap).bind(QStringLiteral("obr"), codobr);
    return m_dm.Entero_SQL(s.bind(QStringLiteral("t"), kTipusLinea)) == 1;
}

// ------------------------------------------------------------------------- deleting

bool ReestructuraPresupuesto::Eliminar_Operacion_Por_UObra(bool capituloVacio, bool uobraVacia)
{
    return eliminar(true, capituloVacio, uobraVacia);
}

bool ReestructuraPresupuesto::Eliminar_Operacion_Por_Capitulo(bool capituloVacio)
{
    // Chapter numbering has no work-unit level to empty, hence the fixed false for uobraVacia.
    return eliminar(false, capituloVacio, false);
}

// Chapter a goes with its records; the later chapters, their work units and lines move down one.
void ReestructuraPresupuesto::quitarCapitulo(int idProyect, int a)
{
    // The records of chapter a must go before the shift below, or chapter a + 1 would land on a
    // number still in use.
    for (const char *sql : {"DELETE FROM PARTIDESGRUP WHERE IDPROYECT = :p AND CODPARTA = :a",
                            "DELETE FROM PARTIDESSUBGRUP WHERE IDPROYECT = :p AND CODPARTA = :a"}) {
        db::SqlStatement s = enProyecto(sql, idProyect);
        m_estructura.con().execute(s.bind(QStringLiteral("a"), a));
    }
    // Moves down every number from a + 1 on: with chapter 3 of 5 removed, 4 becomes 3 and 5
    // becomes 4.
    m_estructura.correrNumeros("PARTIDESGRUP", "CODPARTA", idProyect, 0, a + 1, -1);
    m_estructura.correrNumeros("PARTIDESSUBGRUP", "CODPARTA", idProyect, 0, a + 1, -1);
    // The strict comparison leaves the line of chapter a itself where it is; eliminar deletes it
    // afterwards. There is no Tipus filter, so rows of other kinds in later chapters move too.
    db::SqlStatement s = enProyecto("UPDATE REN_PROY SET CodPartA = CodPartA - 1 WHERE IDPROYECT = :p AND CodPartA > :a",
                                    idProyect);
    m_estructura.con().execute(s.bind(QStringLiteral("a"), a));
}

bool ReestructuraPresupuesto::eliminar(bool porUObra, bool capituloVacio, bool uobraVacia)
{
    db::TableDataset &t = m_estructura.lineas();
    if (!t.isActive() || t.isEmpty() || !t.checkBrowseMode() || t.field("Tipus").asInt() != kTipusLinea)
        return false;
    // Taken now because the dataset is closed during the transaction; the place is also needed
    // afterwards to find the next row.
    const int numreg = t.field("NUMREG").asInt();
    const EstructuraPresupuesto::Fila f = EstructuraPresupuesto::leerFila(t);
    m_estructura.enTransaccion([&] {
        const int id = m_estructura.proyecto();
        // The caller asks by codes; a group goes only when this line is in fact its only one, so
        // that no other line is ever deleted or left under a wrong number.
        const auto sola = [&](bool enUObra) {
            // Counts by number inside the transaction and before any shift, while f still
            // describes the stored places. :b may be bound only for the work-unit query, the one
            // that has it.
            db::SqlStatement s(enUObra ? "SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND Tipus = :t "
                                         "AND CodPartA = :a AND CodPartB = :b"
                                       : "SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND Tipus = :t AND CodPartA = :a");
            s.bind(QStringLiteral("p"), id).bind(QStringLiteral("t"), kTipusLinea).bind(QStringLiteral("a"), f.a);
            if (enUObra)
                s.bind(QStringLiteral("b"), f.b);
            return m_dm.Entero_SQL(s) == 1;
        };
        // The chapter is tested first: when its only line goes, quitarCapitulo also removes its
        // work-unit records, so the work-unit step must not run as well.
        const bool capitulo = capituloVacio && sola(false);
        const bool uobra = porUObra && !capitulo && uobraVacia && sola(true);
        // The line goes last: none of the shifts below moves it.
        if (capitulo) {
            quitarCapitulo(id, f.a);
        } else if (uobra) {
            db::SqlStatement s = enProyecto("DELETE FROM PARTIDESSUBGRUP WHERE IDPROYECT = :p AND CODPARTA = :a "
                                            "AND CODPARTB = :b",
                                            id);
            m_estructura.con().execute(s.bind(QStringLiteral("a"), f.a).bind(QStringLiteral("b"), f.b));
            m_estructura.correrNumeros("PARTIDESSUBGRUP", "CODPARTB", id, f.a, f.b + 1, -1);
            db::SqlStatement m = enProyecto("UPDATE REN_PROY SET CodPartB = CodPartB - 1 WHERE IDPROYECT = :p "
                                            "AND CodPartA = :a AND CodPartB > :b",
                                            id);
            m_estructura.con().execute(m.bind(QStringLiteral("a"), f.a).bind(QStringLiteral("b"), f.b));
        } else if (porUObra) {
            // Only the rest of the same work unit moves: deleting 2;3;2 turns 2;3;3 into 2;3;2 and
            // 2;3;4 into 2;3;3.
            db::SqlStatement m = enProyecto("UPDATE REN_PROY SET CodPartC = CodPartC - 1 WHERE IDPROYECT = :p "
                                            "AND CodPartA = :a AND CodPartB = :b AND CodPartC > :c",
                                            id);
            m.bind(QStringLiteral("a"), f.a).bind(QStringLiteral("b"), f.b);
            m_estructura.con().execute(m.bind(QStringLiteral("c"), f.c));
        } else {
            // In chapter numbering CodPartB is the line number, so the later lines of the chapter
            // move down at this level.
            db::SqlStatement m = enProyecto("UPDATE REN_PROY SET CodPartB = CodPartB - 1 WHERE IDPROYECT = :p "
                                            "AND CodPartA = :a AND CodPartB > :b",
                                            id);
            m_estructura.con().execute(m.bind(QStringLiteral("a"), f.a).bind(QStringLiteral("b"), f.b));
        }
        // Deletes by NUMREG because, after the shifts, the following line can hold the same place
        // as this one.
        m_dm.Borrar_Linea_Presupuesto(id, numreg);
        return true;
    });
    // The line that took its place, else the one before it, else the first row.
    const QString lugar = QStringLiteral("Tipus;CodPartA;CodPartB;CodPartC");
    if (!t.locate(lugar, {kTipusLinea, f.a, f.b, f.c})
        && !t.locate(lugar, {kTipusLinea, f.a, porUObra ? f.b : f.b - 1, porUObra ? f.c - 1 : f.c}))
        t.first();
    return true;
}

// ------------------------------------------------------------------------- moving

bool ReestructuraPresupuesto::Subir_Operacion() { return mover(true); }

bool ReestructuraPresupuesto::Bajar_Operacion() { return mover(false); }

bool ReestructuraPresupuesto::mover(bool subir)
{
    db::TableDataset &t = m_estructura.lineas();
    if (!t.isActive() || t.isEmpty() || !t.checkBrowseMode() || t.field("Tipus").asInt() != kTipusLinea)
        return false;
    const EstructuraPresupuesto::Fila f = EstructuraPresupuesto::leerFila(t);
    const int id = m_estructura.proyecto();
    // Two-level numbering numbers the lines of a chapter by CodPartB.
    const bool porUObra = m_dm.perfilTb().field("ModoNumeraPartida").asInt() != 1;
    const int x = (porUObra ? f.c : f.b) + (subir ? 0 : 1);
    // Refuses moving the first line up, where x is 1, and the last line down, where no line x
    // exists.
    if (x <= 1 || !(porUObra ? m_partides.Existe_Partida(f.a, f.b, x, id) : m_partides.Existe_UObra(f.a, x, id)))
        return false;
    // The swap goes through a number no line of the group has, inside this transaction.
    return m_estructura.enTransaccion([&] {
        if (porUObra)
            m_partides.Mover_Partida(f.a, f.b, x, id);
        else
            m_partides.Mover_UObra(f.a, x, id);
        return true;
    });
}

// ------------------------------------------------------------------------- renumbering

void ReestructuraPresupuesto::Renumerar(int modoNumeracion)
{
    db::TableDataset &perfil = m_dm.perfilTb();
    // Kept only for a row in edit, whose pending value the transaction can't restore; otherwise a
    // refresh rereads the stored mode.
    const QVariant modoAntes = perfil.isEditing() ? perfil.field("ModoNumeraPartida").value() : QVariant();
    try {
        m_estructura.enTransaccion([&] {
            const int id = m_estructura.proyecto();
            // Also the header rows a stopped program left behind.
            m_partides.Borrar_Cabeceras(id);
            m_partides.Renumerar_Por_Codigo(id, modoNumeracion);
            // In mode 1 CodPartB numbers lines instead of work units, so the work-unit records
            // would no longer match anything.
            if (modoNumeracion == 1)
                m_estructura.con().execute(enProyecto("DELETE FROM PARTIDESSUBGRUP WHERE IDPROYECT = :p", id));
            // Must precede the refresh below, which reads this row back.
            db::SqlStatement s = enProyecto("UPDATE PROYECT SET ModoNumeraPartida = :m WHERE IDPROYECT = :p", id);
            m_estructura.con().execute(s.bind(QStringLiteral("m"), modoNumeracion));
            // The line dataset makes its header rows by the project row when it opens again. An
            // editor holds that row in edit as its lock: the mode goes into the pending row, whose
            // post would let the lock go.
            if (perfil.isEditing())
                perfil.field("ModoNumeraPartida").setValue(modoNumeracion);
            else
                perfil.refresh();
            return true;
        });
    } catch (...) {
        // The rollback covers the database but not the project row held in memory, so its mode is
        // put back by hand.
        try {
            if (perfil.isEditing())
                perfil.field("ModoNumeraPartida").setValue(modoAntes);
            else
                perfil.refresh();
        } catch (const std::exception &e) {
            // Logged and not passed on, so that a failed restore doesn't hide the error that
            // stopped the renumbering, which is rethrown below.
            m_dm.log(QStringLiteral("ReestructuraPresupuesto: ") + QString::fromUtf8(e.what()));
        }
        throw;
    }
    // Reached only on success. The old place may now belong to another line, so the cursor starts
    // again at the top.
    m_estructura.lineas().first();
}

} // namespace kuvo::budgets
