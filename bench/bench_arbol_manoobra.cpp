// The labour tree on the generated FIEBDC bases of 50,000 and 5,000 nodes (their items of no
// type made labour, so that half the items are labour and every chapter of the materials tree's
// figures holds some), each step against the bare SELECTs of what it shows, as the materials
// tree's benchmark measures it:
// - choosing the base until its first level shows, against the tree's own statements for the
//   roots and the first root's chapters filling a plain item model and the grid's for its rows, and the same step on the 50,000 base against it on the 5,000 one;
// - expanding the chapter of 500 sub-chapters against the tree's own statement for them with its
//   rows put into a plain item model;
// - choosing the chapter of 1,000 items until the grid counts them against one SELECT of them;
// - finding a labour item five levels down by its exact code against the SELECTs of the item
//   and its four ancestors by code.
#include "basesgeneradas.h"
#include "benchcore.h"
#include "capitulosdesnudos.h"
#include "pair.h"
#include "ratioreporter.h"

#include "platform/db/dataset.h"
#include "platform/ui/treeview.h"
#include "pricedb/arbolmanoobra/tfrm_arbolgeneralmanoobra.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

using namespace kuvo;
using pricedb::TFrm_ArbolGeneralManoObra;
using NodeId = ui::TreeView::NodeId;

constexpr int kGrande = 2;
constexpr int kPequena = 3;

struct Fixture : bench::BenchCore {
    // The labour rows of a chapter, as the grid reads them.
    static inline const QString SqlFilas = QStringLiteral(
        "SELECT * FROM BD_FIEBDCNODOS WHERE IDBD = :b AND TIPONODO = 1 AND CODIGOPADRE = :p AND TIPO = 10 ORDER BY CODIGO");
    bench::BaseFiebdcGenerada grande, pequena;
    // A labour item beside the deep item of the large base, in the same chapter.
    QString manoObraProfunda;
    std::unique_ptr<TFrm_ArbolGeneralManoObra> ventana;

    Fixture()
    {
        ::setenv("XDG_CONFIG_HOME", QFile::encodeName(database.filePath(QStringLiteral("config"))).constData(), 1);
        db::Connection &c = dm->dbKuvoConst2();
        grande = bench::generarBaseFiebdc(c, kGrande, 50000, QStringLiteral("Base grande"));
        pequena = bench::generarBaseFiebdc(c, kPequena, 5000, QStringLiteral("Base pequeña"));
        c.execute(db::SqlStatement("UPDATE BD_FIEBDCNODOS SET TIPO = 10 WHERE TIPONODO = 1 AND TIPO = 0"));
        QSqlQuery q = c.exec(db::SqlStatement("SELECT CODIGO FROM BD_FIEBDCNODOS WHERE IDBD = :b AND TIPONODO = 1 AND "
                                              "TIPO = 10 AND CODIGOPADRE = (SELECT CODIGOPADRE FROM BD_FIEBDCNODOS "
                                              "WHERE IDBD = :b AND CODIGO = :c) ORDER BY CODIGO LIMIT 1")
                                 .bind(QStringLiteral("b"), kGrande)
                                 .bind(QStringLiteral("c"), grande.partidaProfunda));
        if (!q.next())
            std::abort();
        manoObraProfunda = q.value(0).toString();
        // The window starts on the user's labour, of which there is none.
        pricedb::FuentesManoObra::Guardar({pricedb::fuente::Usuario, pricedb::FuentesManoObra::TextoUsuario()});
        ventana = std::make_unique<TFrm_ArbolGeneralManoObra>();
        if (ventana->Sin_Arbol() || posicion(kGrande) < 0 || posicion(kPequena) < 0)
            std::abort();
    }
    ~Fixture() { ventana.reset(); }

    int posicion(int base) const { return ventana->cbBaseDatos->findData(base); }
    void elegir(int base)
    {
        ventana->cbBaseDatos->setCurrentIndex(0);
        ventana->cbBaseDatos->setCurrentIndex(posicion(base));
        if (ventana->Fuente().valor != base)
            throw std::runtime_error("the base was not chosen");
    }
    bench::Outcome primerNivel() const
    {
        bench::Outcome o;
        return o.add("first level", ventana->TreeView1->childCount(ventana->TreeView1->firstNode()));
    }
    NodeId nodo(const QString &clave) const
    {
        NodeId n = ventana->TreeView1->find(clave);
        if (!n)
            throw std::runtime_error("a node is not in the tree");
        return n;
    }
    int contar(const db::SqlStatement &sql)
    {
        QSqlQuery q = dm->dbKuvoConst2().exec(sql);
        const int columnas = q.record().count();
        int n = 0;
        while (q.next()) {
            for (int i = 0; i < columnas; ++i)
                benchmark::DoNotOptimize(q.value(i));
            ++n;
        }
        return n;
    }
    // The step of choosing a base, timed from the source list's change.
    auto eleccion(int base)
    {
        return [this, base](bench::Lap &lap) {
            ventana->cbBaseDatos->setCurrentIndex(0);
            lap.start();
            ventana->cbBaseDatos->setCurrentIndex(posicion(base));
            lap.stop();
            return primerNivel();
        };
    }
};

bench::Shared<Fixture> fixture;

void BM_ElegirBaseManoObra(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::PrimerNivelDesnudo desnudo(f.dm->dbKuvoConst2(), pricedb::HojasArbol::ManoDeObra, Fixture::SqlFilas);
    bench::alternate(state, [&](bench::Lap &lap) { return desnudo.de(lap, kGrande); }, f.eleccion(kGrande));
}
BENCHMARK(BM_ElegirBaseManoObra)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

void BM_ElegirBaseManoObraGrandeFrentePequena(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(state, f.eleccion(kPequena), f.eleccion(kGrande));
}
BENCHMARK(BM_ElegirBaseManoObraGrandeFrentePequena)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

void BM_ExpandirCapituloManoObra(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::CapitulosDesnudos desnudos(f.dm->dbKuvoConst2(), pricedb::HojasArbol::ManoDeObra);
    bench::alternate(
        state, [&](bench::Lap &lap) { return desnudos.bajo(lap, kGrande, f.grande.capituloSubcapitulos); },
        [&](bench::Lap &lap) {
            f.elegir(kGrande);
            const NodeId capitulo = f.nodo(f.grande.capituloSubcapitulos);
            lap.start();
            f.ventana->TreeView1->expandNode(capitulo);
            lap.stop();
            bench::Outcome o;
            return o.add("sub-chapters", f.ventana->TreeView1->childCount(capitulo));
        });
}
BENCHMARK(BM_ExpandirCapituloManoObra)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_SeleccionarCapituloManoObra(benchmark::State &state)
{
    Fixture &f = fixture();
    f.elegir(kGrande);
    if (!f.ventana->Localizar_Nodo(f.grande.capituloPartidas))
        std::abort();
    const NodeId capitulo = f.nodo(f.grande.capituloPartidas);
    bench::alternate(
        state,
        [&] {
            bench::Outcome o;
            return o.add("items", f.contar(db::SqlStatement(Fixture::SqlFilas)
                                               .bind(QStringLiteral("b"), kGrande)
                                               .bind(QStringLiteral("p"), f.grande.capituloPartidas)));
        },
        [&](bench::Lap &lap) {
            f.ventana->TreeView1->select(f.ventana->TreeView1->firstNode());
            lap.start();
            f.ventana->TreeView1->select(capitulo);
            const int filas = f.ventana->Filas()->recordCount();
            lap.stop();
            if (f.ventana->Clave_Actual() != f.grande.capituloPartidas)
                throw std::runtime_error("the chapter was not chosen");
            bench::Outcome o;
            return o.add("items", filas);
        });
}
BENCHMARK(BM_SeleccionarCapituloManoObra)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

void BM_BuscarManoObraProfunda(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state,
        [&] {
            int encontrados = 0;
            const QStringList codigos = QStringList(f.grande.ancestros) << f.manoObraProfunda;
            for (const QString &codigo : codigos)
                encontrados += f.contar(db::SqlStatement("SELECT CODIGO, CODIGOPADRE, RESUMEN, TIPONODO FROM BD_FIEBDCNODOS "
                                                         "WHERE IDBD = :b AND CODIGO = :c")
                                            .bind(QStringLiteral("b"), kGrande)
                                            .bind(QStringLiteral("c"), codigo));
            bench::Outcome o;
            return o.add("nodes", encontrados);
        },
        [&](bench::Lap &lap) {
            f.elegir(kGrande);
            lap.start();
            const bool hallada = f.ventana->Localizar_ManoObra(f.manoObraProfunda);
            lap.stop();
            if (!hallada || f.ventana->Filas()->field("CODIGO").asString() != f.manoObraProfunda)
                throw std::runtime_error("the labour item was not found");
            bench::Outcome o;
            return o.add("nodes", f.ventana->TreeView1->level(f.nodo(f.ventana->Clave_Actual())) + 2);
        });
}
BENCHMARK(BM_BuscarManoObraProfunda)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The materials tree's ratios.
    const int status = bench::runBenchmarks(argc, argv,
                                            {{"BM_ElegirBaseManoObra", 3},
                                             {"BM_ElegirBaseManoObraGrandeFrentePequena", 1.2},
                                             {"BM_ExpandirCapituloManoObra", 2},
                                             {"BM_SeleccionarCapituloManoObra", 3},
                                             {"BM_BuscarManoObraProfunda", 3}});
    fixture.reset();
    return status;
}
