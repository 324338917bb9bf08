// The certification screen opened on a project of 100 certifications, the last with 2,000
// certified lines, in the all-lines mode, against the bare statements of its datasets read to
// the end with the totals chain and the lines view's derived fields worked out by plain code.
#include "benchcore.h"
#include "certificacionesgeneradas.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"
#include "vistalineasdesnuda.h"

#include "certification/datos/tcertificaciodm.h"
#include "certification/datos/totalescertificacion.h"
#include "certification/pantalla/tcertificacioform.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/datagrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace kuvo;
using namespace kuvo::bench::vista;

constexpr int kCertificaciones = 100;

struct Fixture : bench::BenchCore {
    std::unique_ptr<certification::TCertificacioDm> cert;
    core::NumeracionProyecto numeracion;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::FormaPresupuesto p;
        p.lineas = bench::sized(4000, 300);
        p.capitulos = bench::sized(40, 6);
        p.uobras = bench::sized(200, 30);
        bench::generarPresupuesto(c, p);
        // 99 registered certifications of the four kinds, then the current one, unregistered.
        bench::FormaCertificaciones f;
        f.certificaciones = kCertificaciones - 1;
        f.conLineas = 60;
        f.lineasPorCertificacion = bench::sized(200, 20);
        bench::generarCertificaciones(c, f);
        {
            db::Transaction tx(c);
            c.execute(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, "
                                       "FECHA, PC_IVA, TipusCertif, DocumentId, OPCION) VALUES (1, :i, 'N', 'N', "
                                       "'2027-01-31', 21, 0, 0, 1)")
                          .bind("i", kCertificaciones));
            c.execute(db::SqlStatement("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO, MEDICION) "
                                       "SELECT 1, :i, NUMREG, 0.5 FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 "
                                       "ORDER BY NUMREG LIMIT :n")
                          .bind("i", kCertificaciones)
                          .bind("n", bench::sized(2000, 200)));
            tx.commit();
        }
        c.refreshStatistics({QStringLiteral("CERTMASTER"), QStringLiteral("CERTLINEES")});
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        numeracion = core::NumeracionDeProyecto(dm->perfilTb());
        cert = std::make_unique<certification::TCertificacioDm>(*dm);
    }
    ~Fixture() { cert.reset(); }
};

bench::Shared<Fixture> fixture;

// The chain's sums over the certifications and the lines view's.
bench::Outcome resultado(std::int64_t certificaciones, std::int64_t total, const SumasVista &lineas)
{
    return lineas.outcome().add("certifications", certificaciones).add("invoiced", total);
}

void BM_AbrirPantallaTodasLineas(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    certification::TCertificacioDm &cert = *f.cert;
    // The statements as the datasets run them.
    cert.CertMaster().setParam(QStringLiteral("idProyect"), 1);
    db::SqlStatement registros = cert.CertMaster().statement();
    registros.bind("idProyect", 1);
    db::SqlStatement valores = cert.TotalCertificacio().statement();
    valores.bindIfPresent("idProyect", 1);
    const db::SqlStatement cobrado = db::SqlStatement(
        "SELECT IdFactura, SUM(ImporteACobrar) FROM BD_VTOS WHERE IdTipo = 'C' AND FlagPagado = TRUE AND IdFactura IN "
        "(SELECT DocumentId FROM CERTMASTER WHERE IDPROYECT = :p AND DocumentId <> 0) GROUP BY IdFactura").bind("p", 1);
    db::SqlStatement extras("SELECT * FROM CERTEXTRAS WHERE IDPROYECT = :p AND IDCERTIFICACIO = :c");
    db::SqlStatement libres("SELECT * FROM CERTLIBRE WHERE IdProyect = :p AND IDCERTIFICACIO = :c");
    extras.bind("p", 1).bind("c", kCertificaciones);
    libres.bind("p", 1).bind("c", kCertificaciones);
    cert.CertAcumulat().close();
    cert.Mostrar_Todas_Partidas(true);
    db::SqlStatement texto = cert.CertAcumulat().statement();
    texto.bind("idProyect", 1).bind("idCertificacio", kCertificaciones);
    texto.bind("idProyectAnt", 1).bind("idCertificacioAnt", kCertificaciones);
    db::SqlStatement anteriores = cert.CertTotalAnteriors().statement();
    anteriores.bind("idProyect", 1).bind("idCertificacio", kCertificaciones);
    cert.Mostrar_Todas_Partidas(false);
    const double pcBfo = f.dm->perfilTb().field("PC_BFO").asDouble(), pcGg = f.dm->perfilTb().field("PC_GG").asDouble();
    bench::alternate(
        state,
        [&] {
            QHash<int, double> valor, cobro;
            QSqlQuery qv = c.exec(valores);
            while (qv.next())
                valor.insert(qv.value(0).toInt(), db::values::toDouble(qv.value(1)));
            QSqlQuery qc = c.exec(cobrado);
            while (qc.next())
                cobro.insert(qc.value(0).toInt(), db::values::toDouble(qc.value(1)));
            for (const db::SqlStatement &s : {extras, libres}) {
                QSqlQuery q = c.exec(s);
                while (q.next()) {
                }
            }
            QSqlQuery q = c.exec(registros);
            const QSqlRecord r = q.record();
            const auto col = [&r](const char *n) { return r.indexOf(QLatin1String(n)); };
            const int id = col("IDCERTIFICACIO"), doc = col("DocumentId");
            std::int64_t filas = 0, total = 0;
            while (q.next()) {
                certification::DatosTotales e;
                e.totalCertLkp = valor.value(q.value(id).toInt());
                e.importRetFact = q.value(col("ImportRetFact"));
                e.importAntFact = q.value(col("ImportAntFact"));
                e.pcBfo = pcBfo;
                e.pcGg = pcGg;
                e.pcIva = q.value(col("PC_IVA"));
                e.tpcRet = q.value(col("TPCRET"));
                e.importRet = q.value(col("IMPORTRET"));
                e.tpcAnt = q.value(col("TPCANT"));
                e.importAnt = q.value(col("IMPORTANT"));
                e.tpcDto = q.value(col("TPCDTO"));
                e.importDto = q.value(col("IMPORTDTO"));
                e.opcion = q.value(col("OPCION"));
                e.cobrado = cobro.value(q.value(doc).toInt());
                ++filas;
                total += centimos(certification::Calcular_Totales(e).totalCertificacion);
            }
            return resultado(filas, total, desnuda(c, anteriores, texto, f.numeracion));
        },
        [&](bench::Lap &lap) {
            lap.start();
            auto *pantalla = new certification::TCertificacioForm(cert);
            pantalla->resize(1366, 740);
            pantalla->VeureTotCb->setChecked(true);
            pantalla->show();
            db::QueryDataset &m = cert.CertMaster();
            const int t = m.fieldIndex("TotalCertificacion");
            std::int64_t total = 0;
            for (int row = 0; row < m.rowCount(); ++row)
                total += centimos(db::values::toDouble(m.valueAt(row, t)));
            const SumasVista lineas = delPrograma(cert.CertAcumulat());
            const std::int64_t filas = pantalla->llistaCertificacionsCb->count();
            lap.stop();
            delete pantalla;
            cert.CertAcumulat().close();
            cert.Mostrar_Todas_Partidas(false);
            return resultado(filas, total, lineas);
        });
}
BENCHMARK(BM_AbrirPantallaTodasLineas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv, [] { fixture.reset(); }, {{"BM_AbrirPantallaTodasLineas", 2}});
}
