// Repricing one row five levels down a FIEBDC line's decomposition of 50,000 rows, up to the
// line (its four ancestors, the line's unit costs and unit price worked out again), against the
// least the same work needs: a bare SELECT of the line's rows, one depth-first sum of them in
// memory and bare UPDATEs of the four ancestors and the line.
#include "benchcore.h"
#include "pair.h"
#include "ratioreporter.h"

#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcdm.h"
#include "platform/db/money.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace kuvo;

// The number of the budget line that owns the decomposition. Several SQL texts here write it as a
// literal 1, so changing this constant alone would separate the rows from their line.
constexpr int kLinea = 1;
// 5 + 50 + 500 + 5,000 auxiliary items over 45,000 labour and material rows.
// A smoke run's decomposition has 2 + 6 + 18 + 54 auxiliary items over 162 rows.
const std::vector<int> kRamas = bench::smokeRun() ? std::vector<int>{2, 3, 3, 3, 3} : std::vector<int>{5, 10, 10, 10, 9};

// Holds the one project, its single line and the five-level tree under it. Both sides work on
// these same rows, so preparar has to run before each of them.
struct Fixture : bench::BenchCore {
    // Declared before fiebdc, which is built over it, so that it is destroyed after it.
    std::unique_ptr<budgets::TPartidesDm> partides;
    std::unique_ptr<budgets_quick_fiebdc::TPresupFIEBDCDm> fiebdc;
    // The changed row and its ancestors, the deepest first.
    std::vector<int> camino;
    // NUMREG2MAESTRO of the leaf whose price changes, also the first entry of camino.
    int hoja = 0;

    Fixture()
    {
        partides = std::make_unique<budgets::TPartidesDm>(*dm);
        fiebdc = std::make_unique<budgets_quick_fiebdc::TPresupFIEBDCDm>(*dm, *partides);
        db::Connection &c = dm->dbKuvoConst2();
        db::Transaction tx(c);
        c.execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO) VALUES (1, 'F1', 'Obra', 3)"));
        c.execute(db::SqlStatement("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, MEDICION, "
                                   "TpcCRMO, TpcCRMAT, TpcCRMAQ, TpcCRBfo) VALUES (1, 1, 5, 1, 1, 1, 2, 10, 0, 0, 0)"));
        db::SqlStatement ins("INSERT INTO REN_MATER (IDPROYECT, NUMREG, NUMREG2, NUMREG2MAESTRO, NUMREG2DETALLE, TIPO, "
                             "CODIGOFIEBDC, RENDTO, PRECIO, TOTAL) VALUES (1, :n, 1, :m, :d, :t, :c, :r, :p, :tot)");
        // Rows are numbered from 1, level by level, which leaves 0 free to mean "no parent". In
        // the full run the levels take 1-5, 6-55, 56-555, 556-5555 and 5556-50555.
        int siguiente = 0;
        std::vector<int> nivel{0};
        for (int k = 0; k < 5; ++k) {
            std::vector<int> hijos;
            for (int padre : nivel)
                for (int i = 0; i < kRamas[k]; ++i) {
                    const int m = ++siguiente;
                    const bool ultimo = k == 4;
                    // Leaves alternate labour (10) and material (30), beginning with labour. Rows
                    // of type 35 start at price 0, as theirs comes from their children.
                    const int tipo = ultimo ? (i % 2 ? 30 : 10) : 35;
                    const double precio = ultimo ? 1 + i : 0;
                    // Only top-level rows carry the line's number, with a null parent. Deeper rows
                    // carry -35 and are reached through NUMREG2DETALLE alone.
                    ins.bind("n", k == 0 ? kLinea : -35).bind("m", m).bind("d", k == 0 ? QVariant() : QVariant(padre));
                    ins.bind("t", tipo).bind("c", QStringLiteral("C%1").arg(m)).bind("r", 1.0 + 0.1 * (i % 3));
                    c.execute(ins.bind("p", precio).bind("tot", precio * (1.0 + 0.1 * (i % 3))));
                    hijos.push_back(m);
                }
            nivel = std::move(hijos);
        }
        tx.commit();
        // Priced once as the editor leaves it.
        fiebdc->Sumar_Descompuesto(1, kLinea);
        // The middle leaf is the first child of its parent in both tree sizes, hence a labour row.
        // In the full run it is index 22500, row 28056, and its path upwards is 3056, 306, 31, 3.
        hoja = nivel[nivel.size() / 2];
        QSqlQuery q = c.exec(db::SqlStatement("SELECT NUMREG2MAESTRO, NUMREG2DETALLE FROM REN_MATER WHERE IDPROYECT = 1 "
                                              "AND NUMREG2 = 1"));
        QHash<int, int> padreDe;
        while (q.next())
            padreDe.insert(q.value(0).toInt(), q.value(1).toInt());
        // A top-level row's null parent reads as 0, which ends the climb.
        for (int m = hoja; m != 0; m = padreDe.value(m))
            camino.push_back(m);
        for (int k = 5; k >= 2; --k)
            fiebdc->Recalcular_Linea_Descompuesto(1, k, padreDe.value(hoja), kLinea);
    }

    // The ancestors and the line made stale, the deep row given its new price: both sides start
    // from the same state and have to write again.
    void preparar(double precio)
    {
        db::Connection &c = dm->dbKuvoConst2();
        db::Transaction tx(c);
        db::SqlStatement fila("UPDATE REN_MATER SET PRECIO = :p, TOTAL = :p * RENDTO WHERE IDPROYECT = 1 AND NUMREG2 = 1 "
                              "AND NUMREG2MAESTRO = :m");
        // Starts at 1 because camino[0] is the leaf itself, which gets the new price below instead
        // of a zero.
        for (std::size_t i = 1; i < camino.size(); ++i)
            c.execute(fila.bind("p", 0.0).bind("m", camino[i]));
        c.execute(fila.bind("p", precio).bind("m", hoja));
        c.execute(db::SqlStatement("UPDATE REN_PROY SET CostUdMo = 0, CostUdMat = 0, T_PRECIO_UD = 0 WHERE IDPROYECT = 1"));
        tx.commit();
    }

    // Reads back what a side wrote: the line's figures and the price of each row on the path.
    // Amounts become whole Money units, so floating-point noise below one unit does not show as a
    // difference.
    bench::Outcome resultado()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::Outcome o;
        QSqlQuery l = c.exec(db::SqlStatement("SELECT CostUdMo, CostUdMat, REND_MO, T_PRECIO_UD FROM REN_PROY WHERE "
                                              "IDPROYECT = 1 AND NUMREG = 1"));
        l.next();
        o.add("mo", Money::fromDouble(l.value(0).toDouble()).units()).add("mat", Money::fromDouble(l.value(1).toDouble()).units());
        o.add("horas", Money::fromDouble(l.value(2).toDouble()).units());
        o.add("precio unitario", Money::fromDouble(l.value(3).toDouble()).units());
        for (int m : camino) {
            db::SqlStatement s("SELECT PRECIO FROM REN_MATER WHERE IDPROYECT = 1 AND NUMREG2 = 1 AND NUMREG2MAESTRO = :m");
            QSqlQuery q = c.exec(s.bind("m", m));
            q.next();
            o.add("precio" + std::to_string(m), Money::fromDouble(q.value(0).toDouble()).units());
        }
        return o;
    }
};

bench::Shared<Fixture> fixture;

// The bare side: the rows read once, the path's prices and the line's sums worked out in memory,
// five UPDATEs.
void bare(Fixture &f)
{
    struct Fila {
        int maestro, tipo;
        double rendto, precio;
        std::vector<int> hijos;
    };
    db::Connection &c = f.dm->dbKuvoConst2();
    db::Transaction tx(c);
    QHash<int, Fila> filas;
    std::vector<int> raices;
    {
        QSqlQuery q = c.exec(db::SqlStatement("SELECT NUMREG, NUMREG2MAESTRO, NUMREG2DETALLE, TIPO, RENDTO, PRECIO FROM "
                                              "REN_MATER WHERE IDPROYECT = 1 AND NUMREG2 = 1"));
        // Links wait until all the rows are in, because the SELECT has no order. A child read
        // before its parent would create an empty parent entry, and the later insert would replace
        // it and lose the child.
        std::vector<std::pair<int, int>> enlaces;
        while (q.next()) {
            const int m = q.value(1).toInt();
            filas.insert(m, {m, q.value(3).toInt(), q.value(4).toDouble(), q.value(5).toDouble(), {}});
            if (q.value(0).toInt() == kLinea)
                raices.push_back(m);
            else
                enlaces.emplace_back(q.value(2).toInt(), m);
        }
        for (const auto &[padre, hijo] : enlaces)
            filas[padre].hijos.push_back(hijo);
    }
    // The path repriced from the deepest ancestor up.
    db::SqlStatement fila("UPDATE REN_MATER SET PRECIO = :p, TOTAL = :t WHERE IDPROYECT = 1 AND NUMREG2 = 1 "
                          "AND NUMREG2MAESTRO = :m");
    // Going upwards matters: each ancestor's new price is stored in filas, where the next one
    // reads it as a child's price. With the leaf at 12, its parent in the full run comes to 12 +
    // 2.2 + 3.6 + 4 + 5.5 + 7.2 + 7 + 8.8 + 10.8 = 61.1.
    for (std::size_t i = 1; i < f.camino.size(); ++i) {
        // The reference stays valid because the children looked up below are already in the hash,
        // so operator[] inserts nothing.
        Fila &a = filas[f.camino[i]];
        Money precio;
        for (int h : a.hijos)
            precio = precio + Money::fromDouble(filas[h].precio * filas[h].rendto);
        a.precio = precio.toDouble();
        c.execute(fila.bind("p", QVariant::fromValue(precio)).bind("t", QVariant::fromValue(Money::fromDouble(a.precio * a.rendto)))
                      .bind("m", a.maestro));
    }
    double mo = 0, mat = 0, horas = 0;
    // Each entry pairs a row with the product of its ancestors' RENDTO. For the repriced leaf in
    // the full run that is 1.2 * 1.2 * 1 * 1 = 1.44, which adds 1.44 hours and 17.28 of labour.
    std::vector<std::pair<int, double>> pila;
    for (int r : raices)
        pila.emplace_back(r, 1.0);
    while (!pila.empty()) {
        // Taken by value, since the pop and the pushes below would invalidate a reference into the
        // vector.
        const auto [m, factor] = pila.back();
        pila.pop_back();
        const Fila &x = filas[m];
        // Rows with children only pass their factor down. Adding their price too would count the
        // leaves twice.
        if (!x.hijos.empty()) {
            for (int h : x.hijos)
                pila.emplace_back(h, factor * x.rendto);
            continue;
        }
        if (x.tipo == 10) {
            mo += factor * x.rendto * x.precio;
            horas += factor * x.rendto;
        } else {
            mat += factor * x.rendto * x.precio;
        }
    }
    db::SqlStatement linea("UPDATE REN_PROY SET CostUdMo = :mo, CostUdMat = :mat, REND_MO = :h, T_PRECIO_UD = :t "
                           "WHERE IDPROYECT = 1 AND NUMREG = 1");
    // The 1.1 is the 10 per cent the fixture puts in TpcCRMO; the line's other percentages are 0.
    // Changing them there means changing this formula.
    c.execute(linea.bind("mo", mo).bind("mat", mat).bind("h", horas).bind("t", 1.1 * mo + mat));
    tx.commit();
}

void BM_DescompuestoRepreciarNivel5(benchmark::State &state)
{
    Fixture &f = fixture();
    // The leaf's direct parent, passed below with level 5, the leaf's own depth.
    const int padre = f.camino.at(1);
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            // Resetting the rows and reading the result back stay outside the lap, so only the
            // repricing is timed.
            f.preparar(12);
            lap.start();
            bare(f);
            lap.stop();
            return f.resultado();
        },
        [&](bench::Lap &lap) {
            f.preparar(12);
            lap.start();
            if (!f.fiebdc->Recalcular_Linea_Descompuesto(1, 5, padre, kLinea))
                throw std::runtime_error("the cascade failed");
            lap.stop();
            return f.resultado();
        });
}
BENCHMARK(BM_DescompuestoRepreciarNivel5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    // The fixture has static storage and would otherwise outlive main, so the callback gives the
    // runner a way to destroy it earlier.
    return bench::runInApplication(argc, argv, [] { fixture.reset(); }, {{"BM_DescompuestoRepreciarNivel5", 3}});
}
