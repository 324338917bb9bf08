// An item of a price base whose decomposition holds 50,000 rows over five levels, on its way
// into a FIEBDC budget and back out to the user's base:
// - appended to a line (its lines copied into REN_MATER, the cascade, the line worked out),
//   against bare prepared INSERTs of the same rows in one transaction and one depth-first sum
//   of them in memory written to the line;
// - the line kept as an item of the user's base (one node, 50,000 leaves), against bare
//   prepared INSERTs of node and leaves.
// The bare side of the first never reprices the auxiliary rows (the program writes each one's
// price from the rows under it): its time is a lower bound, not the same work.
#include "benchcore.h"
#include "pair.h"
#include "ratioreporter.h"

#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/fiebdc/tpaneldescompuesto.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcdm.h"
#include "core/lib/funciones.h"
#include "platform/db/money.h"
#include "platform/db/transaction.h"
#include "pricedb/desglose/lineadescompuesto.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace kuvo;

constexpr int kLinea = 1;
// 5 + 50 + 500 + 5,000 auxiliary items over 45,000 labour and material rows.
// A smoke run's tree is smaller: 2, 3, 3, 3 and 4 children a row.
const std::vector<int> kRamas = bench::smokeRun() ? std::vector<int>{2, 3, 3, 3, 4} : std::vector<int>{5, 10, 10, 10, 9};

struct Fila {
    int nivel, tipo;
    QString codigo;
    double rendto, precio, factor;
};

struct Fixture : bench::BenchCore {
    std::unique_ptr<budgets::TPartidesDm> partides;
    std::unique_ptr<budgets_quick_fiebdc::TPresupFIEBDCDm> fiebdc;
    // The item as the pickers hand it over, depth first, and the same rows as values.
    QStringList lineas;
    std::vector<Fila> filas;

    Fixture()
    {
        partides = std::make_unique<budgets::TPartidesDm>(*dm);
        fiebdc = std::make_unique<budgets_quick_fiebdc::TPresupFIEBDCDm>(*dm, *partides);
        db::Connection &c = dm->dbKuvoConst2();
        db::Transaction tx(c);
        c.execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO) VALUES (1, 'F1', 'Obra', 3)"));
        c.execute(db::SqlStatement("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, MEDICION, "
                                   "OPMEMO, UNIDAD, TpcCRMO, TpcCRMAT, TpcCRMAQ, TpcCRBfo) VALUES (1, 1, 5, 1, 1, 1, 2, "
                                   "'Partida', 'm2', 10, 0, 0, 0)"));
        c.execute(db::SqlStatement("INSERT INTO BD_FIEBDCBD (ID, DESCRIPCION) VALUES (1, 'Usuario')"));
        tx.commit();
        int siguiente = 0;
        generar(1, 1.0, siguiente);
    }

    void generar(int nivel, double factor, int &siguiente)
    {
        for (int i = 0; i < kRamas[nivel - 1]; ++i) {
            const bool hoja = nivel == 5;
            const int n = ++siguiente;
            // Labour before materials among the leaves of a parent: the order the rows are read in.
            const Fila f{nivel, hoja ? (i < kRamas[4] / 2 ? 10 : 30) : 35, QStringLiteral("C%1").arg(n, 6, 10, QLatin1Char('0')),
                         1.0 + 0.1 * (i % 3), hoja ? 1.0 + i : 0.0, factor};
            filas.push_back(f);
            lineas << pricedb::LineaDescompuesto{f.nivel, f.codigo, QStringLiteral("ud"), QStringLiteral("Fila %1").arg(n),
                                                 f.rendto, f.precio, f.tipo, f.factor}
                          .escribir();
            if (!hoja)
                generar(nivel + 1, factor * f.rendto, siguiente);
        }
    }

    void vaciarLinea()
    {
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_MATER WHERE IDPROYECT = 1"));
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET CostUdMo = 0, CostUdMat = 0, REND_MO = 0 WHERE IDPROYECT = 1"));
    }
    void vaciarBase()
    {
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM BD_FIEBDCNODOS WHERE IDBD = 1"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM BD_FIEBDCHOJAS WHERE IDBD = 1"));
    }

    bench::Outcome linea()
    {
        bench::Outcome o;
        o.add("filas", dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM REN_MATER WHERE IDPROYECT = 1 AND NUMREG2 = 1")));
        o.add("hijas", dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM REN_MATER WHERE IDPROYECT = 1 AND NUMREG = -35")));
        QSqlQuery l = dm->dbKuvoConst2().exec(
            db::SqlStatement("SELECT CostUdMo, CostUdMat, REND_MO FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = 1"));
        l.next();
        for (int i = 0; i < 3; ++i)
            o.add("linea" + std::to_string(i), Money::fromDouble(l.value(i).toDouble()).units());
        return o;
    }

    bench::Outcome base()
    {
        bench::Outcome o;
        o.add("nodos", dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD = 1 AND TIPONODO = 1")));
        QSqlQuery q = dm->dbKuvoConst2().exec(
            db::SqlStatement("SELECT CODIGOVAL, CODIGOPADRE, TIPO FROM BD_FIEBDCHOJAS WHERE IDBD = 1"));
        qint64 hojas = 0, padres = 0, tipos = 0;
        while (q.next()) {
            ++hojas;
            const QString p = q.value(1).toString();
            padres += q.value(0).toLongLong() * (p.startsWith(u'U') ? 0 : p.mid(1).toLongLong());
            tipos += q.value(2).toLongLong();
        }
        o.add("hojas", hojas).add("padres", padres).add("tipos", tipos);
        return o;
    }
};

bench::Shared<Fixture> fixture;

// The rows inserted one prepared statement each, numbered and tied to their parents as they
// come; the line's sums in one walk of them.
void anadirBare(Fixture &f)
{
    db::Connection &c = f.dm->dbKuvoConst2();
    db::Transaction tx(c);
    QSqlQuery ins(c.database());
    ins.prepare(QStringLiteral(
        "INSERT INTO REN_MATER (IDPROYECT, NUMREG, NUMREG2, NUMREG2MAESTRO, NUMREG2DETALLE, NIVEL, CODIGOFIEBDC, TIPO, "
        "UNIDAD, DESCRIP, RENDTO, RENDTONIVEL1, PRECIO, TOTAL) VALUES (1, ?, 1, ?, ?, ?, ?, ?, 'ud', 'Fila', ?, ?, ?, ?)"));
    std::array<int, 7> padres{};
    int maestro = 0;
    double mo = 0, mat = 0, horas = 0;
    for (const Fila &x : f.filas) {
        ++maestro;
        ins.bindValue(0, x.nivel == 1 ? kLinea : -35);
        ins.bindValue(1, maestro);
        ins.bindValue(2, x.nivel == 1 ? QVariant() : QVariant(padres[static_cast<std::size_t>(x.nivel)]));
        ins.bindValue(3, x.nivel);
        ins.bindValue(4, x.codigo);
        ins.bindValue(5, x.tipo);
        ins.bindValue(6, x.rendto);
        ins.bindValue(7, x.factor);
        ins.bindValue(8, x.precio);
        ins.bindValue(9, x.precio * x.rendto);
        if (!ins.exec())
            throw std::runtime_error("bare insert failed");
        padres[static_cast<std::size_t>(x.nivel + 1)] = maestro;
        if (x.nivel == 5) {
            const double q = x.factor * x.rendto;
            (x.tipo == 10 ? mo : mat) += q * x.precio;
            if (x.tipo == 10)
                horas += q;
        }
    }
    db::SqlStatement linea("UPDATE REN_PROY SET CostUdMo = :mo, CostUdMat = :mat, REND_MO = :h WHERE IDPROYECT = 1 "
                           "AND NUMREG = 1");
    c.execute(linea.bind("mo", mo).bind("mat", mat).bind("h", horas));
    tx.commit();
}

void BM_DescompuestoAnadirPartida(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            f.vaciarLinea();
            lap.start();
            anadirBare(f);
            lap.stop();
            return f.linea();
        },
        [&](bench::Lap &lap) {
            f.vaciarLinea();
            lap.start();
            {
                db::Transaction tx(f.dm->dbKuvoConst2());
                budgets_quick_fiebdc::TPanelDescompuesto::Copiar_Lineas_Descompuesto(*f.dm, 1, kLinea, 1, -1, f.lineas);
                if (!f.fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, kLinea))
                    throw std::runtime_error("the cascade failed");
                tx.commit();
            }
            lap.stop();
            return f.linea();
        });
}
BENCHMARK(BM_DescompuestoAnadirPartida)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Node and leaves inserted one prepared statement each, codes and parents worked out beforehand.
struct Hoja {
    QString codigo, padre;
    int numero, tipo;
    double rendto, precio;
};

std::vector<Hoja> hojasDe(Fixture &f)
{
    std::vector<Hoja> hojas;
    std::array<QString, 6> padres;
    padres[0] = QStringLiteral("U0000001");
    int n = 0;
    for (const Fila &x : f.filas) {
        ++n;
        const QString codigo = QStringLiteral("D") + core::RellenarConCeros(n, 7);
        hojas.push_back({codigo, padres[static_cast<std::size_t>(x.nivel - 1)], n, x.tipo, x.rendto, x.precio});
        padres[static_cast<std::size_t>(x.nivel)] = codigo;
    }
    return hojas;
}

void guardarBare(Fixture &f, const std::vector<Hoja> &hojas)
{
    db::Connection &c = f.dm->dbKuvoConst2();
    db::Transaction tx(c);
    c.execute(db::SqlStatement("INSERT INTO BD_FIEBDCNODOS (IDBD, CODIGO, CODIGOVAL, CODIGOPADRE, DESCRIPCION, TIPONODO, "
                               "UNIDAD, PRECIO) VALUES (1, 'U0000001', 1, '3', 'Partida', 1, 'm2', 0)"));
    QSqlQuery ins(c.database());
    ins.prepare(QStringLiteral(
        "INSERT INTO BD_FIEBDCHOJAS (IDBD, CODIGO, CODIGOVAL, CODIGOPADRE, CODIGOOPUSU, TIPO, UNIDAD, RESUMEN, RENDIMIENTO, "
        "PRECIO) VALUES (1, ?, ?, ?, 'U0000001', ?, 'ud', 'Fila', ?, ?)"));
    for (const Hoja &h : hojas) {
        ins.bindValue(0, h.codigo);
        ins.bindValue(1, h.numero);
        ins.bindValue(2, h.padre);
        ins.bindValue(3, h.tipo);
        ins.bindValue(4, h.rendto);
        ins.bindValue(5, h.precio);
        if (!ins.exec())
            throw std::runtime_error("bare insert failed");
    }
    tx.commit();
}

void BM_DescompuestoGuardarUsuario(benchmark::State &state)
{
    Fixture &f = fixture();
    f.vaciarLinea();
    budgets_quick_fiebdc::TPanelDescompuesto::Copiar_Lineas_Descompuesto(*f.dm, 1, kLinea, 1, -1, f.lineas);
    const std::vector<Hoja> hojas = hojasDe(f);
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            f.vaciarBase();
            lap.start();
            guardarBare(f, hojas);
            lap.stop();
            return f.base();
        },
        [&](bench::Lap &lap) {
            f.vaciarBase();
            lap.start();
            if (f.fiebdc->Guardar_Partida_Usuario(1, kLinea, QStringLiteral("3")) != QLatin1String("U0000001"))
                throw std::runtime_error("the item took another code");
            lap.stop();
            return f.base();
        });
}
BENCHMARK(BM_DescompuestoGuardarUsuario)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv, [] { fixture.reset(); },
                                   {{"BM_DescompuestoAnadirPartida", 3}, {"BM_DescompuestoGuardarUsuario", 3}});
}
