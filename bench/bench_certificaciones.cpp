// The certifications of a project opened with every derived field read, against the bare
// SELECT of the records and the grouped statement of their values; and a certification
// registered as an invoice with three due dates beside a large journal, against the same
// statements bare in one transaction.
#include "benchcore.h"
#include "certificacionesgeneradas.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"

#include "certification/datos/tcertificaciodm.h"
#include "certification/facturas/registrofactura.h"
#include "certification/schema/certificationschema.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

using namespace kuvo;

// The certification the registration benchmark registers, and undoes after each side.
constexpr int kSinRegistrar = 9999;

// Amounts are compared and added as whole hundredths, so the totals of the two sides carry no
// floating-point drift. llround takes halves away from zero: -0.125 becomes -12.5 and then -13.
std::int64_t centimos(double v) { return std::llround(v * 100); }

// Holds what both benchmarks read: a budget, its certifications, a journal, one extra
// certification and one client. The constructor writes the data first, then places perfilTb on
// project 1, and only then builds the certification module over the same dm.
struct Fixture : bench::BenchCore {
    // A pointer, because the module can only be built at the end of the constructor, once the data
    // and the project row it works with are in place.
    std::unique_ptr<certification::TCertificacioDm> cert;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        const bool smoke = bench::smokeRun();
        bench::FormaPresupuesto p;
        p.lineas = smoke ? 200 : 2000;
        p.capitulos = p.uobras = 20;
        bench::generarPresupuesto(c, p);
        bench::FormaCertificaciones f;
        // Only a smoke run narrows the certifications with lines and the lines in each; a full run
        // keeps the defaults that FormaCertificaciones brings.
        if (smoke) {
            f.conLineas = 15;
            f.lineasPorCertificacion = 50;
        }
        // Journal size weighs on the registration benchmark, which looks in BD_DIARIO for blocking
        // entries and for the highest IdAsiento before writing.
        f.lineasDiario = smoke ? 3000 : 100000;
        bench::generarCertificaciones(c, f);
        // DocumentId 0 means that no invoice is linked yet. The bare side refuses to go on with
        // any other value, and its final UPDATE asks for 0 again.
        c.execute(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, FECHA, "
                                   "PC_IVA, TipusCertif, DocumentId) VALUES (1, :i, 'N', 'N', '2027-01-31', 21, 0, 0)")
                      .bind("i", kSinRegistrar));
        // This is the client that factura() refers to as number 1 with account 4300001. The name
        // is also the one given to Registrar and written in the bare entry, so the three places
        // must change together.
        c.execute(db::SqlStatement("INSERT INTO BD_CLIEN (NREG, NOM, NCONTABLE) VALUES (1, 'Construcciones Rías', '4300001')"));
        dm->perfilTb().open();
        // Without the project's row there is nothing meaningful to measure, so the setup stops the
        // process here.
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        cert = std::make_unique<certification::TCertificacioDm>(*dm);
    }
    // Frees the module while the base part, with the dm it was built on, is still alive.
    ~Fixture() { cert.reset(); }
};

// One object serves both benchmarks; the callback in main() empties it.
bench::Shared<Fixture> fixture;

// The bare side runs two statements and joins them through a hash; the other opens CertMaster and
// reads its derived fields. Both return the number of certifications and the sum of their values
// in hundredths, under the same keys.
void BM_AbrirCertMaster(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    db::QueryDataset &m = f.cert->CertMaster();
    const QStringList derivados = {"TotalValor",   "TotalBfoInd",      "TotalGG",         "TotalImporte", "TotalRet",
                                   "TotalAnt",     "TotalCertificado", "TotalDto",        "TotalBaseImp", "TotalIva",
                                   "TotalCertificacion", "clcTpcRet",  "clcTpcAnt",       "clcTpcDto"};
    const db::SqlStatement registros("SELECT * FROM CERTMASTER WHERE IDPROYECT = :p ORDER BY IDPROYECT, IDCERTIFICACIO");
    // The amount of a line comes from the constant kImporteLineaCertificada, not from a formula
    // retyped here, so a change to that constant reaches the bare statement too.
    const db::SqlStatement valores(
        QStringLiteral("SELECT CERTLINEES.IDCERTIFICACIO, ROUND_EVEN(SUM(%1), 2) FROM CERTLINEES JOIN REN_PROY "
                       "ON REN_PROY.IDPROYECT = CERTLINEES.IDPROYECT AND REN_PROY.NUMREG = CERTLINEES.IDOPERACIO "
                       "AND REN_PROY.TIPUS = 5 WHERE CERTLINEES.IDPROYECT = :p GROUP BY CERTLINEES.IDCERTIFICACIO "
                       "UNION SELECT IDCERTIFICACIO, SUM(IMPORT) FROM CERTEXTRAS WHERE IDPROYECT = :p "
                       "GROUP BY IDCERTIFICACIO UNION SELECT IDCERTIFICACIO, SUM(TOTAL) FROM CERTLIBRE "
                       "WHERE IDPROYECT = :p GROUP BY IDCERTIFICACIO ORDER BY 1")
            .arg(QLatin1String(certification::kImporteLineaCertificada)));
    // Takes in every derived value read on the program's side. DoNotOptimize at the end makes the
    // sum count as used, so the compiler cannot drop the additions.
    double sumidero = 0;
    bench::alternate(
        state,
        [&] {
            // bind works on copies, so the two constant statements stay unbound for the next
            // round.
            db::SqlStatement r = registros, v = valores;
            QHash<int, double> valor;
            // The values are read whole into the hash before the records, which lets the second
            // loop find each value by its id without a query per certification.
            QSqlQuery qv = c.exec(v.bind("p", 1));
            while (qv.next())
                valor.insert(qv.value(0).toInt(), db::values::toDouble(qv.value(1)));
            QSqlQuery q = c.exec(r.bind("p", 1));
            const int id = q.record().indexOf(QStringLiteral("IDCERTIFICACIO"));
            std::int64_t filas = 0, total = 0;
            while (q.next()) {
                ++filas;
                // QHash::value gives 0.0 for an id it does not hold, so a certification without a
                // value still counts as a row and adds nothing. Each value is rounded before it is
                // added, as on the other side.
                total += centimos(valor.value(q.value(id).toInt()));
            }
            return bench::Outcome().add("rows", filas).add("value", total);
        },
        [&](bench::Lap &lap) {
            // Closing comes before the lap starts, so the cost of dropping the previous round's
            // rows is not charged to this one.
            m.close();
            lap.start();
            m.setParam(QStringLiteral("idProyect"), 1);
            m.open();
            // As the screen's grid reads them: every row's fields where they stand, the cursor
            // (and the details that follow it) left on the first.
            m.fetchAll();
            // These two positions are looked up once, whereas the derived fields are looked up by
            // name in every row, inside the measured time.
            const int valor = m.fieldIndex("TotalValor"), cobrado = m.fieldIndex("TpcCobrat");
            std::int64_t filas = 0, total = 0;
            for (int r = 0; r < m.rowCount(); ++r) {
                ++filas;
                total += centimos(db::values::toDouble(m.valueAt(r, valor)));
                for (const QString &d : derivados)
                    sumidero += db::values::toDouble(m.valueAt(r, m.fieldIndex(d)));
                // Adding the length forces the text to be produced, as reading the field for
                // display would.
                sumidero += m.valueAt(r, cobrado).toString().size();
            }
            lap.stop();
            return bench::Outcome().add("rows", filas).add("value", total);
        });
    benchmark::DoNotOptimize(sumidero);
}
// Manual time is needed because the rounds also do work that must not count, such as closing the
// dataset. The fixed count keeps the library from choosing its own number of rounds.
BENCHMARK(BM_AbrirCertMaster)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// The figures agree with one another: 1000 at 21 % gives 210 of tax and 1210 in total, all of it
// still pending. The bare INSERT repeats these amounts as literals, so a change here must be made
// there as well, and in calendario(), which spreads the same 1210.
certification::FacturaCliente factura()
{
    certification::FacturaCliente f;
    f.refFactura = QStringLiteral("N / N");
    f.fechaFactura = QDate(2027, 1, 31);
    f.proyecto = 1;
    f.cliente = 1;
    f.cuentaCliente = QStringLiteral("4300001");
    f.cuentaContrapartida = QStringLiteral("7000001");
    f.descContrapartida = QStringLiteral("Ingresos por obras en curso");
    f.concepto = QStringLiteral("Certificación nº N - Factura nº N");
    f.baseImponible = Money::fromInt(1000);
    f.iva = Money::fromInt(21);
    f.totalIva = Money::fromInt(210);
    f.totalFactura = f.cantidadPendiente = Money::fromInt(1210);
    f.formaPago = QStringLiteral("Transferencia");
    f.docPago = QStringLiteral("Recibo");
    return f;
}

// Both sides use this one list, so working out the due dates is outside the time of either. The
// result is dereferenced without a check: the constants must be ones for which Calendario gives a
// value.
QList<core::FilaVencimiento> calendario()
{
    return *core::Diario::Calendario(Money::fromInt(1210), 3, QDate(2027, 1, 31), 3);
}

// What a registration wrote, read unmeasured; then undone, so that the next side takes the
// same numbers.
bench::Outcome escritoYDeshecho(db::Connection &c)
{
    const auto entero = [&](const char *sql) {
        return db::values::toInt(c.scalar(db::SqlStatement(QString::fromLatin1(sql)).bind("c", kSinRegistrar)));
    };
    // The certification's DocumentId leads to everything else: the invoice, through it the entry,
    // and the due dates. It has to be read before the UPDATE below sets it back to 0.
    const int idFactura = entero("SELECT DocumentId FROM CERTMASTER WHERE IDPROYECT = 1 AND IDCERTIFICACIO = :c");
    const auto contar = [&](const char *sql) {
        return db::values::toInt(c.scalar(db::SqlStatement(QString::fromLatin1(sql)).bind("f", idFactura)));
    };
    bench::Outcome o;
    // "entry" is the entry number itself and not a count, so it also shows whether both sides took
    // the same one. "collect" is multiplied by 100 in the statement because contar returns an
    // integer: 1210 is reported as 121000.
    o.add("invoice", idFactura)
        .add("rows", contar("SELECT COUNT(*) FROM BD_FACCLIEN WHERE IdFactura = :f"))
        .add("entry", contar("SELECT IdAsientoFactura FROM BD_FACCLIEN WHERE IdFactura = :f"))
        .add("lines", contar("SELECT COUNT(*) FROM BD_DIARIO WHERE IdAsiento = (SELECT IdAsientoFactura FROM BD_FACCLIEN "
                             "WHERE IdFactura = :f)"))
        .add("due", contar("SELECT COUNT(*) FROM BD_VTOS WHERE IdFactura = :f AND IdTipo = 'C'"))
        .add("collect", contar("SELECT SUM(ImporteACobrar) * 100 FROM BD_VTOS WHERE IdFactura = :f AND IdTipo = 'C'"));
    db::Transaction tx(c);
    // The journal goes first because its entry number is found through the invoice row. With
    // BD_FACCLIEN deleted before it, the inner SELECT would give null and no journal line would
    // match.
    c.execute(db::SqlStatement("DELETE FROM BD_DIARIO WHERE IdAsiento = (SELECT IdAsientoFactura FROM BD_FACCLIEN "
                               "WHERE IdFactura = :f)").bind("f", idFactura));
    // The type is part of the condition so that due dates of another type with the same IdFactura
    // are left alone.
    c.execute(db::SqlStatement("DELETE FROM BD_VTOS WHERE IdFactura = :f AND IdTipo = 'C'").bind("f", idFactura));
    c.execute(db::SqlStatement("DELETE FROM BD_FACCLIEN WHERE IdFactura = :f").bind("f", idFactura));
    c.execute(db::SqlStatement("UPDATE CERTMASTER SET DocumentId = 0 WHERE IDPROYECT = 1 AND IDCERTIFICACIO = :c")
                  .bind("c", kSinRegistrar));
    return o;
}

// The first side issues the statements of a registration one by one; the second calls
// RegistroFactura with the same invoice, due dates and certification. Each then reports through
// escritoYDeshecho, outside its lap.
void BM_RegistrarFactura(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    const QList<core::FilaVencimiento> vtos = calendario();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            const certification::FacturaCliente x = factura();
            lap.start();
            {
                db::Transaction tx(c);
                const auto escalar = [&](db::SqlStatement s) { return db::values::toInt(c.scalar(s)); };
                // Two conditions bar the registration: the certification already has an invoice,
                // or the journal holds an entry of type 9 or 10 dated on the invoice's day or
                // later. An entry of 31 January 2027 itself already bars it.
                if (escalar(db::SqlStatement("SELECT DocumentId FROM CERTMASTER WHERE IDPROYECT = 1 AND IDCERTIFICACIO = :c")
                                .bind("c", kSinRegistrar)) != 0
                    || escalar(db::SqlStatement("SELECT COUNT(*) FROM BD_DIARIO WHERE (TipoAsiento = 9 OR TipoAsiento = 10) "
                                                "AND FechaAsiento >= :f").bind("f", x.fechaFactura)) != 0)
                    throw std::runtime_error("not registrable");
                // COALESCE makes the numbering start at 1 on an empty table. The three numbers are
                // taken before any insert because the rows refer to one another: the invoice row
                // carries the entry number before the entry's lines exist.
                const int id = escalar(db::SqlStatement("SELECT COALESCE(MAX(IdFactura), 0) + 1 FROM BD_FACCLIEN"));
                const int asiento = escalar(db::SqlStatement("SELECT COALESCE(MAX(IdAsiento), 0) + 1 FROM BD_DIARIO"));
                const int vto = escalar(db::SqlStatement("SELECT COALESCE(MAX(IdVencimiento), 0) + 1 FROM BD_VTOS"));
                db::SqlStatement fila(
                    "INSERT INTO BD_FACCLIEN (IdFactura, RefFactura, FechaFactura, Proyecto, Cliente, CuentaCliente, "
                    "CuentaContrapartida, DescContrapartida, Concepto, BaseImponible, Iva, TotalIva, Irpf, TotalIrpf, "
                    "TotalFactura, FormaPago, DocPago, PagoInicial, CuentaPagoInicial, CantidadPendiente, NumVencimientos, "
                    "IdAsientoFactura, FlagAbono) VALUES (:id, :ref, :fe, 1, 1, :cc, :cp, :dc, :co, 1000, 21, 210, 0, 0, "
                    "1210, :fp, :dp, 0, '', 1210, 3, :as, FALSE)");
                fila.bind("id", id).bind("ref", x.refFactura).bind("fe", x.fechaFactura).bind("cc", x.cuentaCliente);
                fila.bind("cp", x.cuentaContrapartida).bind("dc", x.descContrapartida).bind("co", x.concepto);
                c.execute(fila.bind("fp", x.formaPago).bind("dp", x.docPago).bind("as", asiento));
                db::SqlStatement linea("INSERT INTO BD_DIARIO (IdAsiento, IdApunte, TipoAsiento, FechaAsiento, Cuenta, "
                                       "Concepto, Debe, Haber, Flag, IdProyecto, RefFactura) VALUES (:a, :n, 3, :f, :c, :co, "
                                       ":d, :h, FALSE, 1, :r)");
                // The entry balances: 1210 on the debit side against 1000 plus 210 on the credit
                // side. Changed amounts must keep that equality.
                const struct { const char *cuenta; double debe, haber; } apuntes[] = {
                    {"4300001", 1210, 0}, {"7000001", 0, 1000}, {"4770000", 0, 210}};
                int n = 0;
                // One statement is bound again for each line, with every parameter set on each
                // pass, so nothing is left over from the line before. IdApunte runs 1, 2, 3.
                for (const auto &a : apuntes) {
                    linea.bind("a", asiento).bind("n", ++n).bind("f", x.fechaFactura).bind("c", QLatin1String(a.cuenta));
                    linea.bind("co", QStringLiteral("Cliente: 4300001 - Construcciones Rías"));
                    c.execute(linea.bind("d", a.debe).bind("h", a.haber).bind("r", x.refFactura));
                }
                // The invoice number is new in BD_FACCLIEN, but BD_VTOS was not asked about it, so
                // rows of type C already under that number are removed before the new ones go in.
                c.execute(db::SqlStatement("DELETE FROM BD_VTOS WHERE IdFactura = :f AND IdTipo = 'C'").bind("f", id));
                db::SqlStatement v("INSERT INTO BD_VTOS (IdVencimiento, IdTipo, IdFactura, RefFactura, FechaFactura, "
                                   "FechaVencimiento, ImporteAPagar, ImporteACobrar, Cliente, Proveedor, CuentaCliente, "
                                   "CuentaProveedor, CuentaBanco, DocPago, FlagPagado, IdAsiento, NumRecibos, IdProyecto, "
                                   "FlagCobroPago) VALUES (:v, 'C', :f, :r, :ff, :fv, 0, :a, 1, 0, '4300001', '', '', :dp, "
                                   "FALSE, 0, :nr, 1, 'C')");
                // Due dates take consecutive numbers from vto, and their receipts read "1 de 3",
                // "2 de 3" and "3 de 3".
                for (int k = 0; k < vtos.size(); ++k) {
                    v.bind("v", vto + k).bind("f", id).bind("r", x.refFactura).bind("ff", x.fechaFactura);
                    v.bind("fv", vtos[k].fecha).bind("a", QVariant::fromValue(vtos[k].importe)).bind("dp", x.docPago);
                    c.execute(v.bind("nr", QStringLiteral("%1 de %2").arg(k + 1).arg(vtos.size())));
                }
                // The condition on DocumentId counts null as not invoiced and keeps an existing
                // link from being overwritten.
                c.execute(db::SqlStatement("UPDATE CERTMASTER SET DocumentId = :d WHERE IDPROYECT = 1 AND IDCERTIFICACIO = :c "
                                           "AND COALESCE(DocumentId, 0) = 0")
                              .bind("d", id)
                              .bind("c", kSinRegistrar));
            }
            lap.stop();
            return escritoYDeshecho(c);
        },
        [&](bench::Lap &lap) {
            // The invoice and the registrar are made anew in each round and before the lap, so
            // neither carries state from one round to the next.
            certification::FacturaCliente x = factura();
            certification::RegistroFactura registro;
            lap.start();
            const auto r = registro.Registrar(c, x, vtos, kSinRegistrar, QStringLiteral("Construcciones Rías"));
            lap.stop();
            // Any other result ends the run with an exception, so that a refused registration is
            // not recorded as a fast one.
            if (r != certification::RegistroFactura::Resultado::Registrada)
                throw std::runtime_error("not registered");
            return escritoYDeshecho(c);
        });
}
BENCHMARK(BM_RegistrarFactura)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

// The callback empties the global fixture, which would otherwise live until static destruction,
// after main has returned.
int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv, [] { fixture.reset(); },
                                   {{"BM_AbrirCertMaster", 2}, {"BM_RegistrarFactura", 2}});
}
