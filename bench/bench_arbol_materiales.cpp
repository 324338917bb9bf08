// The materials tree on generated FIEBDC bases of 50,000 and 5,000 nodes, each step against the
// bare SELECTs of the nodes or rows it shows:
// - choosing the base in the selector until its first level shows (roots, the first root's
//   chapters, its rows listed) against the tree's own statements for the roots and the first
//   root's chapters filling a plain item model and the grid's statement for its rows, and the
//   same step on the 50,000 base against it on the 5,000 one;
// - expanding the chapter of 500 sub-chapters against the tree's own statement for them (which
//   tells which hold materials below) with its rows put into a plain item model;
// - choosing the chapter of 1,000 items until the grid lists them against one SELECT of those
//   rows;
// - finding an item five levels down by its exact code (the node the search goes to, read with
//   its ancestors' levels, chosen, and the item's row found) against the SELECTs of the item and
//   its four ancestors by code.
#include "basesgeneradas.h"
#include "benchcore.h"
#include "capitulosdesnudos.h"
#include "pair.h"
#include "ratioreporter.h"

#include "platform/db/dataset.h"
#include "platform/db/querydataset.h"
#include "platform/ui/treeview.h"
#include "pricedb/arbolmateriales/fuentesmateriales.h"
#include "pricedb/arbolmateriales/tfrm_arbolgeneralmateriales.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

using namespace kuvo;
using pricedb::TFrm_ArbolGeneralMateriales;
using NodeId = ui::TreeView::NodeId;

constexpr int kGrande = 2;   // the base of 50,000 nodes
constexpr int kPequena = 3;  // the base of 5,000

struct Fixture : bench::BenchCore {
    bench::BaseFiebdcGenerada grande, pequena;
    std::unique_ptr<TFrm_ArbolGeneralMateriales> ventana;

    Fixture()
    {
        // The registry values of the window, in the benchmark's folder.
        ::setenv("XDG_CONFIG_HOME", QFile::encodeName(database.filePath(QStringLiteral("config"))).constData(), 1);
        db::Connection &c = dm->dbKuvoConst2();
        grande = bench::generarBaseFiebdc(c, kGrande, 50000, QStringLiteral("Base grande"));
        pequena = bench::generarBaseFiebdc(c, kPequena, 5000, QStringLiteral("Base pequeña"));
        // The window starts on the users' materials, of which there are none.
        pricedb::FuentesMateriales::Guardar({pricedb::fuente::Usuario, pricedb::FuentesMateriales::TextoUsuario()});
        ventana = std::make_unique<TFrm_ArbolGeneralMateriales>();
        if (ventana->Sin_Arbol() || posicion(kGrande) < 0 || posicion(kPequena) < 0)
            std::abort();
    }
    ~Fixture() { ventana.reset(); }

    int posicion(int base) const { return ventana->cbBaseDatos->findData(base); }

    // The tree of a base built anew (its first level read, nothing below).
    void elegir(int base)
    {
        ventana->cbBaseDatos->setCurrentIndex(0);
        ventana->cbBaseDatos->setCurrentIndex(posicion(base));
        if (ventana->Fuente().valor != base)
            throw std::runtime_error("the base was not chosen");
    }
    // What the first level shows: the chapters of the first root.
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

    // The bare side: the rows of a statement read, counted.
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
};

bench::Shared<Fixture> fixture;

void BM_ElegirBase(benchmark::State &state)
{
    Fixture &f = fixture();
    // The grid's rows by the window's own statement.
    f.elegir(kGrande);
    const auto *filas = dynamic_cast<const db::QueryDataset *>(f.ventana->Filas());
    if (!filas)
        std::abort();
    bench::PrimerNivelDesnudo desnudo(f.dm->dbKuvoConst2(), pricedb::HojasArbol::Materiales,
                                      filas->statement().effectiveText());
    bench::alternate(
        state, [&](bench::Lap &lap) { return desnudo.de(lap, kGrande); },
        [&](bench::Lap &lap) {
            f.ventana->cbBaseDatos->setCurrentIndex(0);
            lap.start();
            f.ventana->cbBaseDatos->setCurrentIndex(f.posicion(kGrande));
            lap.stop();
            return f.primerNivel();
        });
}
BENCHMARK(BM_ElegirBase)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

// The same step on both sizes: the "bare" side here is the 5,000 base.
void BM_ElegirBaseGrandeFrentePequena(benchmark::State &state)
{
    Fixture &f = fixture();
    const auto elegir = [&](int base) {
        return [&f, base](bench::Lap &lap) {
            f.ventana->cbBaseDatos->setCurrentIndex(0);
            lap.start();
            f.ventana->cbBaseDatos->setCurrentIndex(f.posicion(base));
            lap.stop();
            return f.primerNivel();
        };
    };
    bench::alternate(state, elegir(kPequena), elegir(kGrande));
}
BENCHMARK(BM_ElegirBaseGrandeFrentePequena)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

void BM_ExpandirCapitulo(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::CapitulosDesnudos desnudos(f.dm->dbKuvoConst2(), pricedb::HojasArbol::Materiales);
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
BENCHMARK(BM_ExpandirCapitulo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_SeleccionarCapitulo(benchmark::State &state)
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
            return o.add("items",
                         f.contar(db::SqlStatement("SELECT CODIGO, UNIDAD, DESCRIPCION, PRECIO, CRMATEXCEL FROM "
                                                   "BD_FIEBDCNODOS WHERE IDBD = :b AND TIPONODO = 1 AND CODIGOPADRE = :p "
                                                   "AND TIPO IN (20, 30) ORDER BY CODIGO")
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
BENCHMARK(BM_SeleccionarCapitulo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

void BM_BuscarPartidaProfunda(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state,
        [&] {
            int encontrados = 0;
            const QStringList codigos = QStringList(f.grande.ancestros) << f.grande.materialProfundo;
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
            const bool hallada = f.ventana->Localizar_Material(f.grande.materialProfundo);
            lap.stop();
            if (!hallada || f.ventana->Filas()->field("CODIGO").asString() != f.grande.materialProfundo)
                throw std::runtime_error("the item was not found");
            bench::Outcome o;
            // The item and the chapters from the root down to its own.
            return o.add("nodes", f.ventana->TreeView1->level(f.nodo(f.ventana->Clave_Actual())) + 2);
        });
}
BENCHMARK(BM_BuscarPartidaProfunda)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int status = bench::runBenchmarks(argc, argv,
                                            {{"BM_ElegirBase", 3},
                                             {"BM_ElegirBaseGrandeFrentePequena", 1.2},
                                             {"BM_ExpandirCapitulo", 2},
                                             {"BM_SeleccionarCapitulo", 3},
                                             {"BM_BuscarPartidaProfunda", 3}});
    fixture.reset();
    return status;
}
