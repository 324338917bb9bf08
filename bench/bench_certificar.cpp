// The lines view of a certification in the all-lines mode, and the pending lines, of a large
// budget after twenty certifications, against the same statements bare read to the end with the
// derived fields worked out by plain code; and a chapter of a large budget certified by
// percentage under the system with measurement (three measurement rows per operation), against
// the same locates, sums, deletes and inserts as bare prepared statements in one transaction.
#include "benchcore.h"
#include "certificacionesgeneradas.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"
#include "vistalineasdesnuda.h"

#include "certification/certificar/certificarlineas.h"
#include "certification/datos/tcertificaciodm.h"
#include "certification/lineas/camposlineas.h"
#include "core/lib/formatoscodigo.h"
#include "core/lib/funciones.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

using namespace kuvo;
using namespace kuvo::bench::vista;

// The certification the run writes into, after the generated ones.
constexpr int kCertificacion = 21;
// Both sides certify this share of each quantity: a budgeted 80 gives 37.5 * 80 / 100 = 30.
constexpr double kPorcentaje = 37.5;


// A budget whose first chapter has measurement rows, twenty certifications with lines, and an
// empty one, number 21, that the benchmark fills. The constructor leaves CertMaster open on that
// certification; vaciar() and resultado() serve each round before and after its lap.
struct Fixture : bench::BenchCore {
    std::unique_ptr<certification::TCertificacioDm> cert;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::FormaPresupuesto p;
        p.lineas = bench::sized(10000, 300);
        p.capitulos = bench::sized(10, 3); // chapter 1 holds 1,000 operations (100 in a smoke run)
        p.uobras = bench::sized(100, 30);
        bench::generarPresupuesto(c, p);
        bench::FormaCertificaciones f;
        // Twenty certifications, all with lines, give the sum of previous quantities something to
        // add up. Number 21 is left free for the row inserted below.
        f.certificaciones = f.conLineas = 20;
        f.lineasPorCertificacion = bench::sized(500, 50);
        // Nothing measured in this file reads due dates, so none are generated.
        f.vencimientosPorFactura = 0;
        bench::generarCertificaciones(c, f);
        {
            db::Transaction tx(c);
            db::SqlStatement medi("INSERT INTO REN_MEDI (IDPROYECT, CODPROY, NUMREG, IDMEDI, DESCRIP, ESMEDICIO, PIGUAL, "
                                  "LARGO, ANCHO, ALTO, TOTAL) VALUES (1, 'P1', :n, :i, :d, :e, :p, :l, 0, 0, :t)");
            // The operation numbers are copied to a vector and the query finished before the
            // inserts begin, so no result is open while they run. Chapter 1 is the one that both
            // sides certify.
            QSqlQuery q = c.exec(db::SqlStatement("SELECT NUMREG FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 "
                                                  "AND CodPartA = 1 ORDER BY NUMREG"));
            std::vector<int> lineas;
            while (q.next())
                lineas.push_back(q.value(0).toInt());
            q.finish();
            for (int n : lineas) {
                // The first row is only a text, with its figures at zero. All the values that
                // differ between the three rows are set again here, because the statement still
                // holds those of the previous operation's last row.
                c.execute(medi.bind("n", n).bind("i", 1).bind("d", QStringLiteral("Planta baja")).bind("e", false)
                              .bind("p", 0.0).bind("l", 0.0).bind("t", 0.0));
                // Total 4 * 2.5 = 10. The operation number stays bound from the row before.
                c.execute(medi.bind("i", 2).bind("d", QStringLiteral("Muro")).bind("e", true).bind("p", 4.0)
                              .bind("l", 2.5).bind("t", 10.0));
                // Total 2 * 1.25 = 2.5. Here "e" is also left as it was, so the row counts as
                // measurement only because the previous bind set it to true.
                c.execute(medi.bind("i", 3).bind("d", QStringLiteral("Pilar")).bind("p", 2.0).bind("l", 1.25)
                              .bind("t", 2.5));
            }
            c.execute(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, "
                                       "FECHA, PC_IVA, TipusCertif, DocumentId) VALUES (1, :i, 'N', 'N', '2027-01-31', 21, "
                                       "0, 0)")
                          .bind("i", kCertificacion));
            tx.commit();
        }
        // Refreshed after the commit, so that the statistics describe the rows just written when
        // the measured statements are planned.
        c.refreshStatistics({QStringLiteral("REN_MEDI"), QStringLiteral("CERTMASTER")});
        cert = std::make_unique<certification::TCertificacioDm>(*dm);
        db::QueryDataset &m = cert->CertMaster();
        m.setParam(QStringLiteral("idProyect"), 1);
        // The cursor must stay on this certification: the program's side builds its
        // CertificadorLineas from the module alone and never passes it the number 21.
        if (!m.open() || !m.locate("IDCERTIFICACIO", {kCertificacion}))
            std::abort();
    }
    ~Fixture() { cert.reset(); }

    // Both sides call this before their lap, so each begins with certification 21 empty and the
    // lines of the twenty earlier ones untouched.
    void vaciar()
    {
        db::Connection &c = dm->dbKuvoConst2();
        db::Transaction tx(c);
        c.execute(db::SqlStatement("DELETE FROM CERTMEDI WHERE IDCERTIFICACIO = :c").bind("c", kCertificacion));
        c.execute(db::SqlStatement("DELETE FROM CERTLINEES WHERE IDCERTIFICACIO = :c").bind("c", kCertificacion));
        tx.commit();
    }
    // What the run left in the certification, read back unmeasured.
    bench::Outcome resultado()
    {
        db::Connection &c = dm->dbKuvoConst2();
        const auto fila = [&c](const char *sql) {
            return c.firstRow(db::SqlStatement(sql).bind("c", kCertificacion));
        };
        const QVariantList l = fila("SELECT COUNT(*), SUM(MEDICION), SUM(MEDICIONANT) FROM CERTLINEES WHERE IDCERTIFICACIO = :c");
        const QVariantList m = fila("SELECT COUNT(*), SUM(TOTAL), SUM(PIGUAL) FROM CERTMEDI WHERE IDCERTIFICACIO = :c");
        // Counts go as they are and sums in hundredths, which lets the two sides be compared as
        // integers. "units" adds up PIGUAL, one of the two columns that certifying by percentage
        // scales.
        return bench::Outcome()
            .add("lines", l.value(0).toLongLong())
            .add("quantity", centimos(db::values::toDouble(l.value(1))))
            .add("previous", centimos(db::values::toDouble(l.value(2))))
            .add("rows", m.value(0).toLongLong())
            .add("total", centimos(db::values::toDouble(m.value(1))))
            .add("units", centimos(db::values::toDouble(m.value(2))));
    }
};

// The budget the lines view opens on: 10,000 lines in 300 chapters and 1,500 work units, with
// 20 certifications of 5,000 lines each before the current one (the 21st, as large).
struct FixtureVista : bench::BenchCore {
    std::unique_ptr<certification::TCertificacioDm> cert;
    // The project's numbering settings, kept for the bare sides, which build the codes of the
    // lines themselves.
    core::NumeracionProyecto numeracion;

    FixtureVista()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::FormaPresupuesto p;
        p.lineas = bench::sized(10000, 400);
        p.capitulos = bench::sized(300, 12);
        p.uobras = bench::sized(1500, 60);
        bench::generarPresupuesto(c, p);
        bench::FormaCertificaciones f;
        // The current certification is generated along with the rest here, unlike in Fixture,
        // where it is added empty.
        f.certificaciones = f.conLineas = kCertificacion;
        f.lineasPorCertificacion = bench::sized(5000, 150);
        f.vencimientosPorFactura = 0;
        bench::generarCertificaciones(c, f);
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        // Taken from the current row of perfilTb, so the locate above has to come first.
        numeracion = core::NumeracionDeProyecto(dm->perfilTb());
        cert = std::make_unique<certification::TCertificacioDm>(*dm);
        db::QueryDataset &m = cert->CertMaster();
        m.setParam(QStringLiteral("idProyect"), 1);
        if (!m.open() || !m.locate("IDCERTIFICACIO", {kCertificacion}))
            std::abort();
    }
    ~FixtureVista() { cert.reset(); }
};

// One core data module at a time: each benchmark frees the other's fixture first.
bench::Shared<Fixture> fixtureCertificar;
bench::Shared<FixtureVista> fixtureVista;

// The other fixture is freed before this one is built; the reverse order would have both alive for
// a while. Going from one kind of benchmark to the other therefore costs a full rebuild, which
// falls outside the laps.
Fixture &fixture()
{
    fixtureVista.reset();
    return fixtureCertificar();
}

FixtureVista &vista()
{
    fixtureCertificar.reset();
    return fixtureVista();
}

// A statement that cannot be prepared ends the process, as does one that fails in ejecutar(), so a
// broken bare side cannot pass for a quick one.
QSqlQuery preparada(db::Connection &c, const char *sql)
{
    QSqlQuery q(c.database());
    if (!q.prepare(QLatin1String(sql)))
        std::abort();
    return q;
}

void ejecutar(QSqlQuery &q)
{
    if (!q.exec())
        std::abort();
}

// The bare side runs the two statements taken from the program's own datasets and works out the
// fields in desnuda; the other opens the lines through the module and reads them with delPrograma.
// Both end in the same kind of outcome.
void BM_AbrirVistaTodasLineas(benchmark::State &state)
{
    FixtureVista &f = vista();
    db::Connection &c = f.dm->dbKuvoConst2();
    certification::TCertificacioDm &cert = *f.cert;
    db::QueryDataset &lineas = cert.CertAcumulat();
    lineas.close();
    // The mode is set before the statement is copied below, so the bare side gets the text that
    // belongs to the all-lines mode.
    cert.Mostrar_Todas_Partidas(true);
    // The statements the view runs, bound as it binds them.
    db::SqlStatement texto = lineas.statement();
    // The statement has two pairs of parameters, and both receive project 1 and certification 21.
    texto.bind("idProyect", 1).bind("idCertificacio", kCertificacion);
    texto.bind("idProyectAnt", 1).bind("idCertificacioAnt", kCertificacion);
    db::SqlStatement anteriores = cert.CertTotalAnteriors().statement();
    anteriores.bind("idProyect", 1).bind("idCertificacio", kCertificacion);
    bench::alternate(
        state,
        [&] { return bench::vista::desnuda(c, anteriores, texto, f.numeracion).outcome(); },
        [&](bench::Lap &lap) {
            // Closed outside the lap, so that each round times a fresh opening and not the release
            // of the last one.
            lineas.close();
            lap.start();
            cert.Abrir_Lineas();
            // As the grid reads them: every row's fields where they stand.
            const bench::vista::SumasVista s = bench::vista::delPrograma(lineas);
            lap.stop();
            return s.outcome();
        });
    // The next benchmark may use this same fixture, so the dataset is not left open with its rows.
    lineas.close();
}
BENCHMARK(BM_AbrirVistaTodasLineas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The bare side repeats in plain code what the dataset derives for each row: codes, amounts and
// percentages. Both sides add up the same things in SumasVista, so a change to a derived field
// must be carried over to the first loop.
void BM_AbrirLineasPendientes(benchmark::State &state)
{
    FixtureVista &f = vista();
    db::Connection &c = f.dm->dbKuvoConst2();
    db::QueryDataset &pendientes = f.cert->CertPendent();
    // Set before the statement is copied, so that both sides run the text for this level.
    f.cert->Establecer_Nivel_Pendent(5);
    pendientes.close();
    db::SqlStatement texto = pendientes.statement();
    texto.bind("idProyect", 1);
    bench::alternate(
        state,
        [&] {
            QSqlQuery q = c.exec(texto);
            const QSqlRecord r = q.record();
            // Columns are looked up by name once, before the loop, and then read by position.
            const auto col = [&r](const char *n) { return r.indexOf(QLatin1String(n)); };
            const int cTipus = col("tipus"), cPresup = col("MedicioPresupost"), cReg = col("T_Coste_Reg");
            const int cCert = col("MedicioCert"), cTot = col("TotalMedicioCert");
            const Columnas k(r);
            SumasVista s;
            while (q.next()) {
                ++s.filas;
                const int tipus = q.value(cTipus).toInt();
                QString grupo, subgrupo;
                const core::LineaPresupuesto l = k.linea(q, 5);
                // The group and subgroup codes are the line's code at levels 2 and 3. Only their
                // lengths are added, which is enough to compare the texts and to make sure they
                // are built.
                core::CodigoLineaPresupuesto(l, f.numeracion, 2, grupo);
                core::CodigoLineaPresupuesto(l, f.numeracion, 3, subgrupo);
                s.textos += k.codigoYTexto(q, f.numeracion, tipus) + grupo.size() + subgrupo.size();
                const Opt presupuesto = nulable(q.value(cPresup));
                const double coste = certification::campos::costeUnitario(db::values::toDouble(q.value(cReg)),
                                                                          presupuesto.value_or(0));
                const Opt cert = nulable(q.value(cCert));
                // Without a budgeted quantity there is no pending one either, while a missing
                // certified quantity counts as zero: a budget of 10 with nothing certified leaves
                // 10 pending.
                const Opt pendiente = presupuesto ? Opt(*presupuesto - cert.value_or(0)) : Opt();
                Opt tPresup, tCert, tPend;
                // Rows of type 5 hold quantities that must be multiplied by the unit cost. At a
                // cost of 20, a budget of 10 with 4 certified gives 200, 80 and 120 pending.
                if (tipus == 5) {
                    ++s.lineas;
                    tPresup = presupuesto ? Opt(r2(coste * *presupuesto)) : Opt();
                    tCert = cert ? Opt(r2(coste * *cert)) : Opt();
                    tPend = pendiente ? Opt(sinResto(r2(coste * *pendiente))) : Opt();
                } else {
                    // The other rows already hold amounts, so nothing is multiplied: 1000 budgeted
                    // and 250 certified leave 750.
                    const double medida = db::values::toDouble(q.value(cTot));
                    tPresup = r2(db::values::toDouble(q.value(cReg)));
                    tCert = r2(medida);
                    tPend = sinResto(r2(r2(*tPresup) - r2(medida)));
                }
                // Done before the percentages, since an amount without a value must also leave its
                // percentage without one.
                tPend = nuloSiCero(tPend);
                // Guards the divisions below against a missing or zero budget. With 200 budgeted,
                // 120 pending and 80 certified, the percentages are 60 and 40.
                const bool con = tPresup && *tPresup != 0;
                s.tpc += c2(con && tPend ? Opt(r2(*tPend * 100 / *tPresup)) : Opt())
                    + c2(con && tCert ? Opt(r2(*tCert * 100 / *tPresup)) : Opt());
                // Only lines of type 5 enter the totals; the other rows carry amounts of their own
                // that would be added on top. The percentages above, in contrast, are added for
                // every row.
                if (tipus == 5) {
                    s.presup += c2(tPresup);
                    s.act += c2(tCert);
                    s.pend += c2(tPend);
                }
            }
            return s.outcome();
        },
        [&](bench::Lap &lap) {
            pendientes.close();
            lap.start();
            pendientes.open();
            // Brings in all the rows, so that rowCount covers the whole result and the loop misses
            // none.
            pendientes.fetchAll();
            const auto i = [&pendientes](const char *n) { return pendientes.fieldIndex(QLatin1String(n)); };
            const int cTipus = i("tipus"), cNum = i("NumPartida"), cCorto = i("ShortDesc"), cGrupo = i("GrupNumPartida");
            const int cSub = i("SubGrupNumPartida"), cPresup = i("clcTotalPresup"), cCert = i("clcTotalCert");
            const int cPend = i("clcTotalCertPendent"), tPend = i("TpcPendent"), tCert = i("TpcCert");
            SumasVista s;
            for (int row = 0; row < pendientes.rowCount(); ++row) {
                ++s.filas;
                const auto v = [&](int field) { return nulable(pendientes.valueAt(row, field)); };
                // The same four texts whose lengths the bare side adds: number, short description,
                // group and subgroup.
                for (int t : {cNum, cCorto, cGrupo, cSub})
                    s.textos += pendientes.valueAt(row, t).toString().size();
                if (pendientes.valueAt(row, cTipus).toInt() == 5) {
                    ++s.lineas;
                    s.presup += c2(v(cPresup));
                    s.act += c2(v(cCert));
                    s.pend += c2(v(cPend));
                }
                s.tpc += c2(v(tPend)) + c2(v(tCert));
            }
            lap.stop();
            return s.outcome();
        });
    pendientes.close();
}
BENCHMARK(BM_AbrirLineasPendientes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Each side empties certification 21, certifies 37.5 % of every operation in chapter 1 and reads
// back what was written. Only the middle step is timed.
void BM_CertificarCapituloPorPorcentaje(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            f.vaciar();
            lap.start();
            {
                db::Transaction tx(c);
                QSqlQuery ops = preparada(c, "SELECT NUMREG, CodPartA, CodPartB, CodPartC, MEDICION, T_PRECIO_UD FROM REN_PROY "
                                             "WHERE IDPROYECT = 1 AND Tipus = 5 AND CodPartA = 1 ORDER BY CodPartB, CodPartC");
                QSqlQuery existe = preparada(c, "SELECT MEDICION FROM CERTLINEES WHERE IDPROYECT = 1 AND IDCERTIFICACIO = ? "
                                                "AND CODPARTA = ? AND CODPARTB = ? AND CODPARTC = ?");
                // The + 0 makes the column an expression, which a plain index on it cannot serve,
                // so the search is left to the operation number.
                QSqlQuery anterior = preparada(c, "SELECT SUM(MEDICION) FROM CERTLINEES WHERE IDPROYECT = 1 AND IDOPERACIO = ? "
                                                  "AND IDCERTIFICACIO + 0 < ?");
                QSqlQuery linea = preparada(c, "INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO, MEDICION, "
                                               "MEDICIONANT, PREUUD, CODPARTA, CODPARTB, CODPARTC) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)");
                QSqlQuery borrar = preparada(c, "DELETE FROM CERTMEDI WHERE IdProyect = 1 AND NUMREG = ? AND IDCERTIFICACIO = ?");
                // The order of these columns matters: the loop below reads them by position and
                // hands them to the insert into CERTMEDI in the same order.
                QSqlQuery medidas = preparada(c, "SELECT IDMEDI, PIGUAL, LARGO, ALTO, ANCHO, TOTAL, DESCRIP, ESMEDICIO "
                                                 "FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG = ? ORDER BY IDMEDI");
                QSqlQuery medida = preparada(c, "INSERT INTO CERTMEDI (IdProyect, NUMREG, IDCERTIFICACIO, IdMedi, PIGUAL, LARGO, "
                                                "ALTO, ANCHO, TOTAL, DESCRIP, ESMEDICIO, FANTASMA, PORCENTAJE) "
                                                "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
                // Read whole before the loop: PostgreSQL streams a forward-only result only while
                // no other statement runs on the connection.
                ejecutar(ops);
                while (ops.next()) {
                    const int n = ops.value(0).toInt();
                    const double presup = db::values::toDouble(ops.value(4));
                    const double q = r2(kPorcentaje * presup / 100);
                    // A share that rounds to zero leaves neither a line nor measurement rows.
                    if (q == 0)
                        continue;
                    // The first place is the certification; the other three are the code parts,
                    // which sit at positions 1 to 3 in both statements.
                    for (int i = 0; i < 4; ++i)
                        existe.bindValue(i, i == 0 ? QVariant(kCertificacion) : ops.value(i));
                    // The answer is not used, as vaciar() has left no lines to find. It runs so
                    // that the bare side also pays for the search for an existing line.
                    ejecutar(existe);
                    existe.finish();
                    anterior.bindValue(0, n);
                    anterior.bindValue(1, kCertificacion);
                    ejecutar(anterior);
                    const double ant = anterior.next() ? db::values::toDouble(anterior.value(0)) : 0;
                    anterior.finish();
                    // Follows the order of the placeholders in the insert into CERTLINEES, where
                    // the project is already a literal. Adding a column means changing both.
                    const QVariantList v{kCertificacion, n, q, ant, ops.value(5), ops.value(1), ops.value(2), ops.value(3)};
                    for (int i = 0; i < v.size(); ++i)
                        linea.bindValue(i, v[i]);
                    ejecutar(linea);
                    // After vaciar() there are no rows to delete either; the statement stays as
                    // part of the cost of replacing a line.
                    borrar.bindValue(0, n);
                    borrar.bindValue(1, kCertificacion);
                    ejecutar(borrar);
                    // Worked out again from the rounded quantity and not taken from kPorcentaje,
                    // so the measurement rows are scaled by the share the line really received.
                    const double p = presup != 0 ? q / presup * 100 : 0;
                    medidas.bindValue(0, n);
                    ejecutar(medidas);
                    while (medidas.next()) {
                        const auto d = [&](int i) { return db::values::toDouble(medidas.value(i)); };
                        // Only PIGUAL and TOTAL are scaled; the dimensions are copied. At 37.5 %,
                        // the row 4 * 2.5 = 10 becomes 1.5 * 2.5 = 3.75, so each row still
                        // multiplies out.
                        const QVariantList w{n, kCertificacion, medidas.value(0), d(1) * p / 100, d(2), d(3), d(4),
                                             d(5) * p / 100, medidas.value(6), medidas.value(7), false, p};
                        for (int i = 0; i < w.size(); ++i)
                            medida.bindValue(i, w[i]);
                        ejecutar(medida);
                    }
                    medidas.finish();
                }
                tx.commit();
            }
            // The lap ends after the commit, so the cost of making the writes permanent is
            // counted, while reading the result back is not.
            lap.stop();
            return f.resultado();
        },
        [&](bench::Lap &lap) {
            f.vaciar();
            lap.start();
            // Type 2 with CodPartA 1 stands for the whole of chapter 1, the same operations that
            // the bare side selects with CodPartA = 1.
            certification::FilaPendiente capitulo;
            capitulo.tipus = 2;
            capitulo.CodPartA = 1;
            certification::CertificadorLineas certificador(*f.cert);
            // Preparar_Operaciones yields the operations of the chapter with the percentage
            // applied; nothing is handed to Grabar_Operaciones but that list, so the order is
            // fixed.
            const auto ops = certificador.Preparar_Operaciones(
                2, {capitulo}, certification::Factores_Modo(certification::PorPorcentaje, kPorcentaje, 0, {capitulo}));
            certificador.Grabar_Operaciones(ops, certification::PorPorcentaje, 1,
                                            [](const certification::TCertOperacio &, double, bool &) {
                                                // Whenever the certifier asks what to do with an
                                                // operation, the answer is to replace, so the run
                                                // waits for no one.
                                                return certification::Reemplazar;
                                            });
            lap.stop();
            return f.resultado();
        });
}
BENCHMARK(BM_CertificarCapituloPorPorcentaje)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

// The callback resets both fixtures because either may be the one left alive, depending on which
// benchmark ran last.
int main(int argc, char **argv)
{
    return bench::runInApplication(
        argc, argv,
        [] {
            fixtureVista.reset();
            fixtureCertificar.reset();
        },
        {{"BM_AbrirVistaTodasLineas", 2}, {"BM_AbrirLineasPendientes", 2}, {"BM_CertificarCapituloPorPorcentaje", 3}});
}
