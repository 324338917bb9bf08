/*
 * Turns a selection of budget rows into certified quantities and stores them in CERTLINEES and
 * CERTMEDI. Factores_Modo reduces the chosen way of certifying to one figure, Preparar_Operaciones
 * applies that figure to each operation under the selected rows, and Grabar_Operaciones writes the
 * result. Conflicts with lines already certified are settled before the transaction opens, so the
 * write loop works from a finished plan. Project and certification are read from the data module
 * in both later steps, so the current certification must stay the same between them.
 */
#include "certification/certificar/certificarlineas.h"

#include "certification/datos/tcertificaciodm.h"
#include "certification/lineas/camposlineas.h"
#include "core/lib/funciones.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/querydataset.h"
#include "platform/db/transaction.h"

#include <QSqlQuery>

#include <map>
#include <tuple>

namespace kuvo::certification {
namespace {

using Posicion = std::tuple<int, int, int>;

// The second argument is the scale of the rounding: 100 keeps two decimals, just as 10000 keeps
// four for unit prices below.
double r2(double x) { return core::RedondearValor(x, 100); }

// The settled outcome for one operation. The write loop reads just `medicion`, because the chosen
// action is already worked into that figure when the plan is built.
struct Existente {
    double medicion = 0;
    AccionExistente accion = Reemplazar;
};

} // namespace

// Each mode fills one of the three factors and leaves the others at 0, which is how
// Preparar_Operaciones tells them apart. A factor that comes out as 0 therefore certifies nothing.
FactoresModo Factores_Modo(int modo, double valor, double descompuesta, const std::vector<FilaPendiente> &filas)
{
    FactoresModo f;
    if (modo == Pendiente100)
        f.pendiente = 100;
    if (modo == PorPorcentaje)
        f.porcentaje = valor;
    // An amount is spread in proportion to the budget: 250 over rows totalling 300 and 700 gives
    // 250 * 100 / 1000 = 25 per cent, which is then taken of every operation's budget quantity. A
    // selection with a zero total yields 0 instead of a division by zero.
    if (modo == PorImporte) {
        double suma = 0;
        for (const FilaPendiente &fila : filas)
            suma += fila.TotalPresup;
        f.porcentaje = suma != 0 ? valor * 100 / suma : 0;
    }
    if (modo == PorMedicion)
        f.cantidad = valor;
    // In these two modes `valor` is ignored; the quantity is the total the measurement dialog
    // handed back.
    if (modo == PorDescompuesta || modo == PorPrecioUnitario)
        f.cantidad = descompuesta;
    return f;
}

CertificadorLineas::CertificadorLineas(TCertificacioDm &dm) : m_dm(dm) {}

// Rows above operation level are expanded through the pending-operations query, one run per row,
// while operation rows are taken as they are. Nothing is written here, and operations whose
// quantity is 0 stay in the result for Grabar_Operaciones to judge.
std::vector<TCertOperacio> CertificadorLineas::Preparar_Operaciones(int nivel, const std::vector<FilaPendiente> &filas,
                                                                    const FactoresModo &f)
{
    std::vector<TCertOperacio> ops;
    // The first non-zero factor decides, in the order fixed quantity, share of the pending
    // quantity, share of the budget quantity. With 25 per cent and a budget quantity of 12 the
    // result is 25 * 12 / 100 = 3. A fixed quantity is given whole to each operation, not divided
    // among them.
    auto anadir = [&](TCertOperacio op, double pendiente) {
        double q = 0;
        if (f.cantidad != 0)
            q = f.cantidad;
        else if (f.pendiente != 0)
            q = f.pendiente * pendiente / 100;
        else if (f.porcentaje != 0)
            q = f.porcentaje * op.MedicioPresupost / 100;
        // Rounding happens before the zero test in Grabar_Operaciones, so a quantity such as 0.004
        // ends as 0 and is skipped there in modes 0 to 3.
        op.Medicion = r2(q);
        op.PreuUd = core::RedondearValor(op.PreuUd, 10000);
        ops.push_back(op);
    };
    db::QueryDataset &rango = m_dm.OperacionsPendent();
    const int proyecto = m_dm.certificacionActual().first;
    for (const FilaPendiente &fila : filas) {
        if (nivel == 5) {
            anadir({fila.CodPartA, fila.CodPartB, fila.CodPartC, fila.NumReg, fila.MedicioPresupost, 0, fila.CosteOpeUd,
                    fila.NumPartida},
                   fila.MedicioPendent);
            continue;
        }
        // The dataset is shared through the data module and reused for each row, so it is closed
        // before its parameters change.
        rango.close();
        rango.setParam(QStringLiteral("idProyect"), proyecto).setParam(QStringLiteral("CodPartA"), fila.CodPartA);
        // A chapter row opens the range of work units from 0 to 9999; a work unit row sets both
        // bounds to its own CodPartB.
        rango.setParam(QStringLiteral("CodPartBDesde"), nivel == 2 ? 0 : fila.CodPartB)
            .setParam(QStringLiteral("CodPartBHasta"), nivel == 2 ? 9999 : fila.CodPartB);
        rango.open();
        for (rango.first(); !rango.eof(); rango.next()) {
            // The pending quantity is worked out here as budget less certified, for example 10 - 4
            // = 6, whereas an operation row brings its own MedicioPendent.
            const double presup = rango.field("MedicioPresupost").asDouble();
            anadir({rango.field("CodPartA").asInt(), rango.field("CodPartB").asInt(), rango.field("CodPartC").asInt(),
                    rango.field("NUMREG").asInt(), presup, 0, rango.field("CosteOpeUd").asDouble(),
                    rango.field("NumPartida").asString()},
                   presup - rango.field("MedicioCert").asDouble());
        }
        rango.close();
    }
    return ops;
}

// Works in three passes: read what the certification holds, decide each operation, then write the
// decided ones. `ops` must stay untouched during the call, since the plan points into it.
int CertificadorLineas::Grabar_Operaciones(const std::vector<TCertOperacio> &ops, int modo, int sistema,
                                           const Preguntar &preguntar, const std::function<void()> &avance)
{
    db::Connection &c = m_dm.conexion();
    const auto [proyecto, certificacion] = m_dm.certificacionActual();
    const bool descompuesta = modo == PorDescompuesta || modo == PorPrecioUnitario;

    // What the certification holds already, by position.
    std::map<Posicion, double> presentes;
    {
        // This one snapshot serves twice: to find the operations that need a question and, later,
        // to choose between UPDATE and INSERT.
        db::SqlStatement s("SELECT CODPARTA, CODPARTB, CODPARTC, MEDICION FROM CERTLINEES "
                           "WHERE IDPROYECT = :p AND IDCERTIFICACIO = :c");
        QSqlQuery q = c.exec(s.bind(QStringLiteral("p"), proyecto).bind(QStringLiteral("c"), certificacion));
        while (q.next())
            presentes[{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()}] = db::values::toDouble(q.value(3));
    }

    // Every question first: no window waits inside the transaction.
    int aTodas = descompuesta ? Reemplazar : -1;
    std::vector<std::pair<const TCertOperacio *, Existente>> plan;
    for (const TCertOperacio &op : ops) {
        // A zero quantity is dropped in modes 0 to 3. In the two dialog modes it is written, so a
        // measurement brought down to nothing also reaches the line.
        if (op.Medicion == 0 && !descompuesta)
            continue;
        Existente e;
        e.medicion = op.Medicion;
        const auto it = presentes.find({op.CodPartA, op.CodPartB, op.CodPartC});
        if (it != presentes.end()) {
            e.accion = static_cast<AccionExistente>(aTodas);
            // -1 means no standing answer yet. Modes 4 and 5 start with Reemplazar, so they never
            // ask; otherwise an answer given for all is kept in `aTodas` and settles the remaining
            // operations.
            if (aTodas == -1) {
                bool todas = false;
                // With no callback supplied, an operation already certified is left as it is.
                e.accion = preguntar ? preguntar(op, it->second, todas) : Dejar;
                if (todas)
                    aTodas = e.accion;
            }
            if (e.accion == Dejar)
                continue;
            // Adding uses the quantity in the snapshot: 4 already certified plus 2.5 new stores
            // 6.5.
            if (e.accion == Incrementar)
                e.medicion = it->second + op.Medicion;
        } else {
            e.accion = Reemplazar;
            e.medicion = op.Medicion;
        }
        plan.push_back({&op, e});
    }

    // All the writes below belong to this transaction, and an exception leaves the function before
    // the commit.
    db::Transaction tx(c);
    for (const auto &[op, e] : plan) {
        // Read by IDOPERACIO: the bound compared as a value (see the line queries).
        db::SqlStatement ant("SELECT SUM(MEDICION) FROM CERTLINEES WHERE IDPROYECT = :p AND IDOPERACIO = :o "
                             "AND IDCERTIFICACIO + 0 < :c");
        // MEDICIONANT gets the sum certified for the operation in certifications with a lower
        // number than the current one. It is recalculated on each write, for updated lines as well
        // as new ones.
        ant.bind(QStringLiteral("p"), proyecto).bind(QStringLiteral("o"), op->NumReg).bind(QStringLiteral("c"), certificacion);
        QSqlQuery qa = c.exec(ant);
        const double anterior = qa.next() ? db::values::toDouble(qa.value(0)) : 0;
        qa.finish();
        const bool existe = presentes.count({op->CodPartA, op->CodPartB, op->CodPartC}) > 0;
        db::SqlStatement w(existe ? "UPDATE CERTLINEES SET MEDICION = :m, MEDICIONANT = :a, PREUUD = :u "
                                    "WHERE IDPROYECT = :p AND IDCERTIFICACIO = :c AND CODPARTA = :ca AND CODPARTB = :cb "
                                    "AND CODPARTC = :cc"
                                  : "INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO, MEDICION, MEDICIONANT, "
                                    "PREUUD, CODPARTA, CODPARTB, CODPARTC) VALUES (:p, :c, :o, :m, :a, :u, :ca, :cb, :cc)");
        // Just the INSERT names :o, so an updated line keeps its IDOPERACIO.
        w.bindIfPresent(QStringLiteral("o"), op->NumReg);
        w.bind(QStringLiteral("p"), proyecto).bind(QStringLiteral("c"), certificacion).bind(QStringLiteral("m"), e.medicion);
        w.bind(QStringLiteral("a"), anterior).bind(QStringLiteral("u"), op->PreuUd);
        w.bind(QStringLiteral("ca"), op->CodPartA).bind(QStringLiteral("cb"), op->CodPartB).bind(QStringLiteral("cc"), op->CodPartC);
        c.execute(w);
        // The measurement rows are rebuilt from scratch in modes 0 to 3, the old ones being
        // deleted first. In modes 4 and 5 they are left alone, because the dialog has already
        // written them.
        if (!descompuesta) {
            db::SqlStatement borrar("DELETE FROM CERTMEDI WHERE IdProyect = :p AND NUMREG = :o AND IDCERTIFICACIO = :c");
            c.execute(borrar.bind(QStringLiteral("p"), proyecto).bind(QStringLiteral("o"), op->NumReg)
                          .bind(QStringLiteral("c"), certificacion));
            const QString insertar = QStringLiteral(
                "INSERT INTO CERTMEDI (IdProyect, NUMREG, IDCERTIFICACIO, IdMedi, PIGUAL, LARGO, ALTO, ANCHO, TOTAL, DESCRIP, "
                "ESMEDICIO, FANTASMA, PORCENTAJE) VALUES (:p, :o, :c, :i, :pi, :l, :h, :an, :t, :d, :e, :f, :pc)");
            auto fila = [&](int id, double pigual, double largo, double alto, double ancho, double total, const QVariant &descrip,
                            const QVariant &esMedicio, bool fantasma, const QVariant &porcentaje) {
                db::SqlStatement s(insertar);
                s.bind(QStringLiteral("p"), proyecto).bind(QStringLiteral("o"), op->NumReg).bind(QStringLiteral("c"), certificacion);
                s.bind(QStringLiteral("i"), id).bind(QStringLiteral("pi"), pigual).bind(QStringLiteral("l"), largo);
                s.bind(QStringLiteral("h"), alto).bind(QStringLiteral("an"), ancho).bind(QStringLiteral("t"), total);
                s.bind(QStringLiteral("d"), descrip).bind(QStringLiteral("e"), esMedicio).bind(QStringLiteral("f"), fantasma);
                c.execute(s.bind(QStringLiteral("pc"), porcentaje));
            };
            if (sistema == 2) {
                // The one hidden row that carries the quantity.
                fila(1, e.medicion, 0, 0, 0, e.medicion, QStringLiteral("m"), true, true, QVariant());
            } else {
                // Budget measurements are copied scaled to the certified share: 5 certified of 20
                // gives p = 25. An operation with no budget quantity gets p = 0, so its copied
                // rows carry zero.
                const double p = op->MedicioPresupost != 0 ? e.medicion / op->MedicioPresupost * 100 : 0;
                db::SqlStatement leer("SELECT IDMEDI, PIGUAL, LARGO, ALTO, ANCHO, TOTAL, DESCRIP, ESMEDICIO FROM REN_MEDI "
                                      "WHERE IDPROYECT = :p AND NUMREG = :o ORDER BY IDMEDI");
                QSqlQuery q = c.exec(leer.bind(QStringLiteral("p"), proyecto).bind(QStringLiteral("o"), op->NumReg));
                struct Medida { int id; double pigual, largo, alto, ancho, total; QVariant descrip, esMedicio; };
                // The rows are gathered first and the query finished, so no cursor is open while
                // the inserts run.
                std::vector<Medida> medidas;
                while (q.next())
                    medidas.push_back({q.value(0).toInt(), db::values::toDouble(q.value(1)), db::values::toDouble(q.value(2)),
                                       db::values::toDouble(q.value(3)), db::values::toDouble(q.value(4)),
                                       db::values::toDouble(q.value(5)), q.value(6), q.value(7)});
                q.finish();
                // Units and total are scaled and the dimensions kept, since scaling those too
                // would apply the share more than once. At 25 per cent, a row of 4 units totalling
                // 20 becomes 1 unit totalling 5.
                for (const Medida &m : medidas)
                    fila(m.id, m.pigual * p / 100, m.largo, m.alto, m.ancho, m.total * p / 100, m.descrip, m.esMedicio, false, p);
            }
        }
        if (avance)
            avance();
    }
    tx.commit();
    // Operations skipped for a zero quantity or a Dejar answer are not in the count.
    return static_cast<int>(plan.size());
}

} // namespace kuvo::certification
