// The project-wide budget recalculation of the core data module.
#include "core/lib/funciones.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/money.h"
#include "platform/db/locks.h"
#include "platform/db/memdataset.h"
#include "platform/db/schema.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace kuvo::core {
namespace {

// The registered line modules, by kind of budget (1, 2 or 3). The table is created at the first
// call, so a module can register at any moment of start-up, and the reference lets
// Registrar_Modulo_Lineas write into it.
QHash<int, TDBKUVO::CambioLineas> &modulosLineas()
{
    static QHash<int, TDBKUVO::CambioLineas> m;
    return m;
}

// The second argument is the scale: 100 keeps two decimals, and 10000 in rv4 keeps four.
double rv2(double x) { return RedondearValor(x, 100); }
double rv4(double x) { return RedondearValor(x, 10000); }

// Labour shares of skilled worker, helper and labourer.
struct Categoria { const char *rend, *phora; double share; };
// The shares add up to 1, so the labour of a line is divided among the three without loss before
// rounding.
const Categoria kCategorias[] = {{"REND_OP", "PHORA_OP", 0.59}, {"REND_AY", "PHORA_AY", 0.15}, {"REND_PE", "PHORA_PE", 0.26}};

} // namespace

// Each percentage is rounded before the sum, so the result equals the cost plus the T_VALOR_BFO
// and T_VALOR_GG stored beside it. With a cost of 10.03, 13 % and 6 % it is 10.03 + 1.30 + 0.60 =
// 11.93, where rounding only at the end would give 11.94.
double TDBKUVO::Presupuesto_Linea(double costeReg, double pcBfo, double pcGg)
{
    return rv2(rv2(pcBfo * costeReg / 100.0) + costeReg + rv2(pcGg * costeReg / 100.0));
}

// Chooses the calculation by the kind stored in the current project; any value other than 2 or 3
// is calculated as kind 1.
void TDBKUVO::Recalcular_Presupuesto(const CambioRecalculo *cambio)
{
    switch (perfilTb().field("TipusPresupto").asInt()) {
    case 2: Recalcular_Presupuesto_Rapido(cambio); break;
    case 3: Recalcular_Presupuesto_FIEBDC(cambio); break;
    default: Recalcular_Presupuesto_Propio(cambio); break;
    }
}

void TDBKUVO::Recalcular_Presupuesto_Propio(const CambioRecalculo *cambio) { recalcular(1, cambio); }
void TDBKUVO::Recalcular_Presupuesto_FIEBDC(const CambioRecalculo *cambio) { recalcular(3, cambio); }
void TDBKUVO::Recalcular_Presupuesto_Rapido(const CambioRecalculo *cambio) { recalcular(2, cambio); }

namespace {

// What a line adds to the total over which the project's variable costs are shared, as the
// totals below in SQL count it, from its values.
double aporteAlTotal(int tipus, const std::function<QVariant(const char *)> &valor)
{
    auto v = [&valor](const char *c) { return db::values::toDouble(valor(c)); };
    if (tipus == 2) {
        // A null annex flag adds nothing, because the SQL condition esAnexo = FALSE does not
        // accept a null either. The two must agree, or the difference added to the total would be
        // wrong.
        const QVariant anexo = valor("esAnexo");
        return anexo.isNull() || db::values::toBool(anexo) ? 0.0 : v("T_PRECIO_OPE");
    }
    double aporte = v("T_COSTE_MO") + v("T_COSTE_MAT");
    if (tipus == 3)
        aporte += v("T_COSTE_MAQ") + v("T_COSTE_MEDAUX");
    return aporte;
}

} // namespace

namespace {

// What the recalculation reads of a line when nothing else is changed with it.
const char *const kColumnasRecalculo[] = {
    "IDPROYECT", "NUMREG", "MEDICION", "TieneDescompuesto", "esAnexo", "T_PRECIO_UD", "T_PRECIO_OPE", "T_COSTE_MO",
    "T_COSTE_MAT", "T_COSTE_MAQ", "T_COSTE_MEDAUX", "CostUdMo", "CostUdMat", "CostUdMaq", "CostUdMedAux", "TpcCRMO",
    "TpcCRMAT", "TpcCRMAQ", "TpcCRBfo", "CodPartA", "CodPartB", "CodPartC", "REND_MO", "CoefMOEstimat", "PHORA_OP",
    "PHORA_AY", "PHORA_PE", "T_COSTE_VAR", "T_COSTE_OPE", "T_VALOR_REG", "T_COSTE_REG", "T_VALOR_BFO", "T_VALOR_GG",
    "T_PRESUPTO", "CODBAS", "CODCAP", "CODOBR", "CODOPE", "REND_OP", "REND_AY", "REND_PE", "RendTMLRapid"};

// Lines locked, checked and written at a time.
constexpr int kTramo = 256;

// The project's lines in memory, in the order of their numbers: the recalculation edits them
// there and writes each line's changed columns itself, so a line costs its lock and its UPDATE
// and is not read again one by one. A change given with it sees every column of the table.
class LineasRecalculo {
public:
    // Defines the in-memory fields and the column list together, in one order; leer() and releer()
    // copy values by position and depend on it. With todas every declared column is taken,
    // otherwise those of the short list that the table declares.
    LineasRecalculo(db::Connection &c, int id, bool todas) : m_c(c), m_id(id)
    {
        const db::TableDecl *decl = db::SchemaRegistry::instance().table(QStringLiteral("REN_PROY"));
        if (!decl)
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("Budget lines are not declared."));
        QStringList nombres;
        const auto anadir = [&](const db::ColumnDecl &col) {
            m_lineas.addField(col.name, db::fieldTypeFor(col.type), col.size);
            nombres << col.name;
        };
        if (todas) {
            for (const db::ColumnDecl &col : decl->columns)
                anadir(col);
        } else {
            for (const char *n : kColumnasRecalculo)
                if (const db::ColumnDecl *col = decl->column(QLatin1String(n)))
                    anadir(*col);
        }
        m_columnas = nombres.join(QStringLiteral(", "));
        m_ancho = static_cast<int>(nombres.size());
        m_lineas.setObjectName(QStringLiteral("rd_proy"));
    }

    db::MemDataset &dataset() { return m_lineas; }

    // Every line of the project as stored now.
    void leer()
    {
        // The order by NUMREG is needed by releer(), which fetches a stretch of lines by its first
        // and last number.
        db::SqlStatement s(QStringLiteral("SELECT ") + m_columnas
                           + QStringLiteral(" FROM REN_PROY WHERE IDPROYECT = :id AND Tipus = 5 ORDER BY NUMREG"));
        s.bind(QStringLiteral("id"), m_id);
        QSqlQuery q = m_c.exec(s);
        const int ancho = m_ancho; // the fields exist once it is open
        // The callback holds a reference to the local query, so all rows must be fetched before
        // this method returns.
        m_lineas.setOpeningRows([&q, ancho](QVariant *row) {
            if (!q.next())
                return false;
            for (int i = 0; i < ancho; ++i)
                row[i] = q.value(i);
            return true;
        });
        m_lineas.open();
        m_lineas.fetchAll(); // while the query lives
        // A read that fails midway ends the rows just as the last row does; without this check a
        // partial project would be recalculated as if it were whole.
        if (q.lastError().isValid())
            throw m_c.statementError(q.lastError(), QStringLiteral("REN_PROY"));
    }

    // The lines [desde, hasta) of the dataset, locked to this connection until soltar().
    void bloquear(int desde, int hasta)
    {
        // Each key is noted as soon as its lock is obtained. If a later line is held by someone
        // else, the exception leaves the earlier ones in the list and the destructor releases
        // them.
        db::LockService &locks = m_c.locks();
        for (int r = desde; r < hasta; ++r) {
            const QString clave = claveDe(r);
            if (!locks.tryLockRow(QStringLiteral("REN_PROY"), clave))
                throw db::DbError(db::ErrorKind::RecordLocked, QStringLiteral("The record is being modified by another user."),
                                  db::DbError::Cause::Unknown, locks.rowHolder(QStringLiteral("REN_PROY"), clave));
            m_bloqueadas << clave;
        }
    }
    void soltar()
    {
        for (const QString &clave : std::as_const(m_bloqueadas))
            m_c.locks().releaseRow(QStringLiteral("REN_PROY"), clave);
        m_bloqueadas.clear();
    }
    ~LineasRecalculo() { soltar(); }

    // The locked lines [desde, hasta) take what the database holds now, where another
    // workstation wrote them after they were read. SQLite needs nothing: the recalculation's
    // write transaction, begun before the read, keeps every other writer out until it ends.
    void releer(int desde, int hasta)
    {
        // An empty stretch has no first and last line from which to take the limits below.
        if (m_c.engine() == db::Engine::SQLite || desde >= hasta)
            return;
        db::SqlStatement s(QStringLiteral("SELECT ") + m_columnas
                           + QStringLiteral(" FROM REN_PROY WHERE IDPROYECT = :id AND Tipus = 5 AND NUMREG >= :a "
                                            "AND NUMREG <= :b"));
        // Record numbers start at 1 while desde and hasta count from 0 with hasta excluded: for
        // [256, 512) the limits come from records 257 and 512.
        m_lineas.setRecNo(desde + 1);
        s.bind(QStringLiteral("id"), m_id).bind(QStringLiteral("a"), m_lineas.field("NUMREG").asInt());
        m_lineas.setRecNo(hasta);
        s.bind(QStringLiteral("b"), m_lineas.field("NUMREG").asInt());
        QSqlQuery q = m_c.exec(s);
        const int numreg = m_lineas.fieldIndex("NUMREG");
        // Stored rows are matched by NUMREG and not by position, since lines may have been added
        // or deleted since the first read. A new line in the range is fetched but matches no row
        // in memory, so it is passed over.
        QHash<int, QVariantList> actuales;
        while (q.next()) {
            QVariantList fila;
            for (int i = 0; i < m_lineas.fieldCount(); ++i)
                fila << q.value(i);
            actuales.insert(fila.value(numreg).toInt(), fila);
        }
        for (int r = desde; r < hasta; ++r) {
            m_lineas.setRecNo(r + 1);
            const auto it = actuales.constFind(m_lineas.field(numreg).asInt());
            if (it == actuales.cend())
                continue; // deleted meanwhile: its UPDATE finds no row and says so
            bool editando = false;
            for (int i = 0; i < m_lineas.fieldCount(); ++i) {
                const db::FieldType tipo = m_lineas.fieldDef(i).type;
                // Both sides are brought to the field's type first, so the same value in another
                // representation does not count as a difference.
                if (db::values::equal(db::values::normalise(m_lineas.field(i).rawValue(), tipo),
                                      db::values::normalise(it->at(i), tipo)))
                    continue;
                if (!editando)
                    editando = m_lineas.edit();
                m_lineas.field(i).setValue(it->at(i));
            }
            // Posting closes this edit, so the refreshed values become the starting point against
            // which the recalculation's own changes are measured.
            if (editando)
                m_lineas.post();
        }
    }

    // Writes the columns of the line in edit that changed; the line is then posted.
    void escribir()
    {
        // One character per column, '1' where it changed. Lines that changed the same columns
        // share the key and so the same UPDATE, whose text is built once.
        QByteArray mascara(m_lineas.fieldCount(), '0');
        std::vector<int> cambiadas;
        for (int i = 0; i < m_lineas.fieldCount(); ++i)
            if (m_lineas.field(i).isChanged()) {
                mascara[i] = '1';
                cambiadas.push_back(i);
            }
        if (!cambiadas.empty()) {
            auto it = m_updates.find(mascara);
            if (it == m_updates.end()) {
                // For changes in T_COSTE_VAR and T_PRESUPTO the text is "UPDATE REN_PROY SET
                // T_COSTE_VAR = :v0, T_PRESUPTO = :v1" followed by the key condition.
                QString sql = QStringLiteral("UPDATE REN_PROY SET ");
                for (std::size_t j = 0; j < cambiadas.size(); ++j)
                    sql += (j ? QStringLiteral(", ") : QString()) + m_lineas.fieldDef(cambiadas[j]).name
                         + QStringLiteral(" = :v") + QString::number(j);
                it = m_updates.insert(mascara, db::SqlStatement(sql + QStringLiteral(" WHERE IDPROYECT = :k0 AND NUMREG = :k1")));
            }
            db::SqlStatement &s = it.value();
            // A stored statement was last used for another line, so every parameter is bound
            // again, in the order in which the columns were numbered.
            for (std::size_t j = 0; j < cambiadas.size(); ++j)
                s.bind(QStringLiteral("v") + QString::number(j), m_lineas.field(cambiadas[j]).rawValue());
            // The old number finds the stored row even if a change applied to the line has altered
            // its NUMREG.
            s.bind(QStringLiteral("k0"), m_id).bind(QStringLiteral("k1"), m_lineas.field("NUMREG").oldValue());
            // No row updated means that the line has gone; the exception leaves the recalculation
            // before its commit.
            if (m_c.execute(s) == 0)
                throw db::DbError(db::ErrorKind::RowChanged,
                                  QCoreApplication::translate("kuvo::db::SqlDataset",
                                                              "La ficha a la que intenta acceder ha sido eliminada o "
                                                              "modificada por otro usuario. Pruebe de nuevo. "));
        }
        // Done also when no column changed, to close the edit that recalcular() opened.
        m_lineas.post();
    }

private:
    QString claveDe(int r)
    {
        // Moves the dataset to row r, counted from 0; callers must not count on the current record
        // staying where it was.
        m_lineas.setRecNo(r + 1);
        return db::LockService::rowKey({m_id, m_lineas.field("NUMREG").asInt()});
    }

    db::Connection &m_c;
    const int m_id;
    db::MemDataset m_lineas;
    QString m_columnas;
    int m_ancho = 0;
    // Keys of the locks held now. soltar() empties the list, so calling it again, as the
    // destructor does, releases nothing twice.
    QStringList m_bloqueadas;
    QHash<QByteArray, db::SqlStatement> m_updates; // by the set of changed columns
};

} // namespace

// First fixes the total that shares out GV_TOTAL, then goes through the lines in stretches: lock,
// refresh, apply the change, calculate, write. The shares need the total of the whole project, so
// it cannot be gathered during the same pass. A change without lines is treated as no change.
void TDBKUVO::recalcular(int tipus, const CambioRecalculo *cambio)
{
    db::TableDataset &p = perfilTb();
    const int id = p.field("idProyect").asInt();
    Comprobar_Proyecto_Libre(id);
    const double gvTotal = p.field("GV_TOTAL").asDouble();
    const double pcBfo = p.field("PC_BFO").asDouble();
    const double pcGg = p.field("PC_GG").asDouble();
    const bool conCambio = cambio && !cambio->lineas.isEmpty();

    // The whole project or nothing: a line held elsewhere leaves every line as it was.
    db::Transaction tx(*m_main);
    LineasRecalculo lineas(*m_main, id, conCambio);
    db::MemDataset &rd = lineas.dataset();
    lineas.leer();
    // Nothing has been written at this point, so there is nothing to commit.
    if (rd.isEmpty())
        return;

    // The total over which the project's variable costs are shared.
    double total = 0.0;
    // Kind 2 takes T_PRECIO_OPE as given and can sum it. The other kinds overwrite that column
    // below, so their total comes from the cost columns.
    if (tipus == 2) {
        db::SqlStatement t("SELECT SUM(T_PRECIO_OPE) FROM REN_PROY WHERE idProyect = :id AND Tipus = 5 AND esAnexo = FALSE");
        t.bind(QStringLiteral("id"), id);
        total = Real_SQL(t);
    } else {
        // An empty cost counts as 0, so one line without costs does not stop the whole budget.
        db::SqlStatement t(tipus == 3 ? "SELECT SUM(COALESCE(T_COSTE_MO, 0) + COALESCE(T_COSTE_MAT, 0) + "
                                        "COALESCE(T_COSTE_MAQ, 0) + COALESCE(T_COSTE_MEDAUX, 0)) FROM REN_PROY "
                                        "WHERE idProyect = :id AND Tipus = 5"
                                      : "SELECT SUM(COALESCE(T_COSTE_MO, 0) + COALESCE(T_COSTE_MAT, 0)) FROM REN_PROY "
                                        "WHERE idProyect = :id AND Tipus = 5");
        t.bind(QStringLiteral("id"), id);
        total = Real_SQL(t);
    }
    if (conCambio) {
        // The changed lines count as they will be.
        for (bool more = rd.first() && !rd.eof(); more; more = rd.next() && !rd.eof()) {
            if (!cambio->lineas.contains(rd.field("NUMREG").asInt()))
                continue;
            // Replaces the line's stored contribution with its future one: if the total is 1000
            // and a line goes from 200 to 250, the total becomes 1050.
            total += aporteAlTotal(tipus, [&](const char *c) { return cambio->valor(rd, c); })
                   - aporteAlTotal(tipus, [&](const char *c) { return rd.field(QLatin1String(c)).value(); });
        }
    }

    const int filas = rd.rowCount();
    // With 600 lines the stretches are [0, 256), [256, 512) and [512, 600), so at most 256 row
    // locks are held at a time.
    for (int desde = 0; desde < filas; desde += kTramo) {
        const int hasta = std::min(filas, desde + kTramo);
        lineas.bloquear(desde, hasta);
        // Must follow the locking: values read earlier could still be changed by another user
        // before the lock was taken.
        lineas.releer(desde, hasta);
        for (int r = desde; r < hasta; ++r) {
        rd.setRecNo(r + 1);
        rd.edit();
        // Applied to the refreshed line and before any figure is read from it, so the calculation
        // below already uses the new values.
        if (conCambio && cambio->lineas.contains(rd.field("NUMREG").asInt()))
            cambio->aplicar(rd);
        auto f = [&rd](const char *name) { return rd.field(name); };
        auto v = [&rd](const char *name) { return rd.field(name).asDouble(); };
        const double medicion = v("MEDICION");
        const bool descompuesto = rd.field("TieneDescompuesto").asBool();
        double precioOpe = v("T_PRECIO_OPE");
        double costeVar = 0.0;
        if (tipus == 2) {
            // An annex gets no share of the variable costs, in line with its exclusion from the
            // total. Otherwise the share is proportional: 250 of a total of 1000 with a GV_TOTAL
            // of 300 gives 75. A total of 0 leaves the share at 0 and avoids the division.
            if (!rd.field("esAnexo").asBool() && total != 0.0)
                costeVar = rv2(Money::fromDouble(precioOpe / total * gvTotal).toDouble());
            f("CODBAS").setValue(QStringLiteral("MAN"));
            // The numeric parts become three-character codes padded with zeros: 7 is stored as
            // "007".
            f("CODCAP").setValue(QStringLiteral("%1").arg(rd.field("CodPartA").asInt(), 3, 10, QLatin1Char('0')));
            f("CODOBR").setValue(QStringLiteral("%1").arg(rd.field("CodPartB").asInt(), 3, 10, QLatin1Char('0')));
            f("CODOPE").setValue(QStringLiteral("%1").arg(rd.field("CodPartC").asInt(), 3, 10, QLatin1Char('0')));
        } else {
            // One unit cost that is not null is enough; a stored 0 counts as present. When all
            // four are null, the price comes from the line's total costs instead.
            const bool costesUnitarios = tipus == 3 && !(f("CostUdMo").isNull() && f("CostUdMat").isNull()
                                                         && f("CostUdMaq").isNull() && f("CostUdMedAux").isNull());
            if (descompuesto && costesUnitarios) {
                // The unit price as the line's editor makes it from its regulated unit costs, and
                // the amount from it as for any line: the editor, the figures and every printout
                // then read one price and one amount, and recalculating again changes nothing.
                const double unitario = rv4((v("TpcCRMO") / 100 + 1) * v("CostUdMo")
                                            + (v("TpcCRMAT") / 100 + 1) * v("CostUdMat")
                                            + (v("TpcCRMAQ") / 100 + 1) * v("CostUdMaq") + v("CostUdMedAux"));
                f("T_PRECIO_UD").setValue(unitario);
                // Uses the unit price already rounded to four decimals, so the stored price times
                // MEDICION gives the stored amount.
                precioOpe = rv2(unitario * medicion);
            } else if (descompuesto) {
                precioOpe = v("T_COSTE_MO") + v("T_COSTE_MAT");
                if (tipus == 3)
                    precioOpe += v("T_COSTE_MAQ") + v("T_COSTE_MEDAUX");
                // Here the amount comes first and the unit price is derived from it. Without a
                // quantity there is nothing to divide by: kind 3 sets the unit price to 0 and
                // keeps the amount, kind 1 does the reverse.
                if (medicion != 0.0)
                    f("T_PRECIO_UD").setValue(rv4(precioOpe / medicion));
                else if (tipus == 3)
                    f("T_PRECIO_UD").setValue(0.0);
                else
                    precioOpe = 0.0; // the unit price stays as it was
            } else {
                // A line without breakdown keeps its unit price as the source, and only the amount
                // is calculated.
                precioOpe = rv2(v("T_PRECIO_UD") * medicion);
            }
            f("T_PRECIO_OPE").setValue(precioOpe);
            costeVar = total != 0.0 ? rv2(precioOpe / total * gvTotal) : 0.0;
        }
        // Each step starts from the rounded result before it, so the stored columns add up. An
        // amount of 100 with a share of 10 and 5 % gives 110, 5.50 and 115.50; with 6 % and 10 %
        // on that, 6.93 and 11.55, T_PRESUPTO is 133.98.
        const double costeOpe = rv2(costeVar + precioOpe);
        const double valorReg = rv2(v("TpcCRBfo") * costeOpe / 100.0);
        const double costeReg = rv2(valorReg + costeOpe);
        const double valorBfo = rv2(pcBfo * costeReg / 100.0);
        const double valorGg = rv2(pcGg * costeReg / 100.0);
        f("T_COSTE_VAR").setValue(costeVar);
        f("T_COSTE_OPE").setValue(costeOpe);
        f("T_VALOR_REG").setValue(valorReg);
        f("T_COSTE_REG").setValue(costeReg);
        f("T_VALOR_BFO").setValue(valorBfo);
        f("T_VALOR_GG").setValue(valorGg);
        f("T_PRESUPTO").setValue(Presupuesto_Linea(costeReg, pcBfo, pcGg));
        // Kind 1 leaves the REND_ columns and RendTMLRapid as they were.
        if (tipus == 2 || tipus == 3) {
            if (tipus == 3 && f("REND_MO").isNull())
                f("REND_MO").setValue(0.0);
            const bool porDescomposicion = tipus == 3 && descompuesto;
            double mayor = 0.0;
            for (const Categoria &c : kCategorias) {
                const double phora = v(c.phora);
                double rend = 0.0;
                // Both values are divisors in the estimate; if either is 0 the yield is stored as
                // 0, also for a line that would take it from REND_MO.
                if (phora != 0.0 && medicion != 0.0)
                    rend = porDescomposicion ? rv4(v("REND_MO") * c.share)
                                             : rv4(v("CoefMOEstimat") * costeReg * c.share / phora / medicion);
                f(c.rend).setValue(rend);
                mayor = std::max(mayor, rend);
            }
            // The largest of the three yields, and not their sum; it starts from 0, so it is not
            // negative.
            f("RendTMLRapid").setValue(mayor);
        }
        lineas.escribir();
        }
        lineas.soltar();
    }
    // Reached only when every stretch has been written; an exception in any of them skips it.
    tx.commit();
}

void TDBKUVO::Registrar_Modulo_Lineas(int tipus, CambioLineas cambio)
{
    // Registering a kind again replaces its earlier module.
    modulosLineas()[tipus] = std::move(cambio);
}

namespace {
int tipoModuloLineas(TDBKUVO &dm)
{
    // Maps the stored kind to a module key with the same fallback as Recalcular_Presupuesto, so a
    // budget is changed and recalculated as the same kind.
    const int tipus = dm.perfilTb().field("TipusPresupto").asInt();
    return tipus == 2 || tipus == 3 ? tipus : 1;
}
} // namespace

bool TDBKUVO::Hay_Modulo_Lineas()
{
    // A kind with no entry yields an empty function, which converts to false.
    return static_cast<bool>(modulosLineas().value(tipoModuloLineas(*this)));
}

void TDBKUVO::Modificar_Lineas_Presupuesto(const QStringList &campos, const QVariantList &valores,
                                           const db::SqlStatement &donde, bool progreso)
{
    const CambioLineas cambio = modulosLineas().value(tipoModuloLineas(*this));
    if (!cambio)
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("No line module for this kind of budget."));
    // Runs before the module is called, so a wrong list of columns stops the change before the
    // module does any work.
    Comprobar_Cambio_Lineas(campos, valores);
    cambio(campos, valores, donde, progreso);
}

void TDBKUVO::Comprobar_Cambio_Lineas(const QStringList &campos, const QVariantList &valores)
{
    // Columns and values are paired by position, so the two lists must be equally long.
    if (campos.size() != valores.size())
        throw db::DbError(db::ErrorKind::Other,
                          QStringLiteral("A change of budget lines gives %1 columns and %2 values.")
                              .arg(campos.size())
                              .arg(valores.size()));
    const db::TableDecl *lineas = db::SchemaRegistry::instance().table(QStringLiteral("REN_PROY"));
    // Each name has to be a declared column of REN_PROY. If the table itself is not declared, the
    // first name is already refused; an empty list passes.
    for (const QString &c : campos)
        if (!lineas || !lineas->column(c))
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("Budget lines have no column %1.").arg(c));
}

void TDBKUVO::Borrar_Linea_Presupuesto(int idProyect, int numreg)
{
    // The line and its dependent rows go together: if one of the three deletions fails, the commit
    // is not reached.
    db::Transaction tx(*m_main);
    db::SqlStatement medi("DELETE FROM REN_MEDI WHERE idProyect = :id AND NUMREG = :n");
    // A REN_MATER row can refer to the line through either number column, so both are compared.
    db::SqlStatement mater("DELETE FROM REN_MATER WHERE idProyect = :id AND ((NUMREG = :n) OR (NUMREG2 = :n))");
    db::SqlStatement linea("DELETE FROM REN_PROY WHERE idProyect = :id AND NUMREG = :n");
    // The dependent rows are deleted before the line they belong to. All three statements use the
    // same two parameter names, which lets one loop bind them.
    for (db::SqlStatement *s : {&medi, &mater, &linea}) {
        s->bind(QStringLiteral("id"), idProyect).bind(QStringLiteral("n"), numreg);
        m_main->executeGuarded(*s);
    }
    tx.commit();
}

} // namespace kuvo::core
