// The operations tree on a generated FIEBDC base of 50,000 nodes (and one of 5,000 beside it)
// and a KUVO tree of 50,000 characteristics, against the bare statements that read the same
// nodes and rows:
// - choosing the base until its first level is shown, against a SELECT of the first-level
//   nodes; and the same step on the base of 5,000 nodes against the one of 50,000 (the cost
//   does not grow with the base);
// - expanding a chapter of 500 sub-chapters (a KUVO chapter of 500 works), against a SELECT of
//   those nodes;
// - selecting a chapter of 1,000 items (a characteristic of 1,000 operations) until the grid
//   lists them, against a SELECT of those rows;
// - the exact-code search of an item five levels down, against the SELECTs of the item and its
//   four ancestors, each by its code.
#include "basesgeneradas.h"
#include "benchcore.h"
#include "pair.h"
#include "ratioreporter.h"

#include "platform/db/dataset.h"
#include "platform/ui/treeview.h"
#include "pricedb/arbolgeneral/tfrm_arbolgeneral.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace kuvo;
using pricedb::TFrm_ArbolGeneral;

// A smoke run's bases are two fifths of that.
const int kNodos = bench::sized(50000, 20000);
// A tenth of kNodos both in a full run (5,000 of 50,000) and in a smoke run (2,000 of 20,000).
// BM_FiebdcElegirBasePequenaGrande depends on this gap: with two bases of like size, a cost that
// grows with the base would not show.
const int kNodosPequena = bench::sized(5000, 2000);
// A smoke run takes a fifth here, 10,000 of 50,000, not the two fifths of the bases.
const int kCaracteristicas = bench::sized(50000, 10000);
// The numbers the two bases are written under. They are the IDBD of the bare SELECTs and also the
// item data that elegir looks up in the combo box, so they must differ from each other and from
// the BaseArbol values.
constexpr int kGrande = 2;
constexpr int kPequena = 3;

struct Fixture : bench::BenchCore {
    bench::BaseFiebdcGenerada grande, pequena;
    bench::ArbolKuvoGenerado kuvo;
    std::unique_ptr<pricedb::TFrmImportarBDFIEBDCDM> fiebdc;
    std::unique_ptr<TFrm_ArbolGeneral> ventana;

    // The bases and the KUVO tree are written before the window is made, so that whatever it reads
    // while opening finds them in place.
    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        grande = bench::generarBaseFiebdc(c, kGrande, kNodos, QStringLiteral("Base grande"));
        pequena = bench::generarBaseFiebdc(c, kPequena, kNodosPequena, QStringLiteral("Base pequeña"));
        kuvo = bench::generarArbolKuvo(c, kCaracteristicas);
        fiebdc = std::make_unique<pricedb::TFrmImportarBDFIEBDCDM>(*dm);
        ventana = std::make_unique<TFrm_ArbolGeneral>();
        // Without a window that is ready there is nothing to measure, so the process ends here
        // instead of reporting ratios.
        if (!ventana->listo())
            std::abort();
    }
    // The window goes while fiebdc and the connection of BenchCore still exist. Reverse member
    // order gives the same today; the reset keeps it so if a member is declared after ventana.
    ~Fixture() { ventana.reset(); }

    // Goes through the combo box, as the user does. Qt emits no index change when the index is
    // already the current one, so choosing the same base twice does nothing the second time; a
    // number that is not listed gives -1 and clears the choice.
    void elegir(int base)
    {
        QComboBox &s = *ventana->cxImageComboBox1;
        s.setCurrentIndex(s.findData(base));
    }
    // Another database than the one about to be chosen, so that choosing it builds its tree.
    void apartar(int base) { elegir(base == pricedb::BaseArbol::Usuario ? pricedb::BaseArbol::Kuvo : pricedb::BaseArbol::Usuario); }
    // Counts the top nodes and the children of the first one, under the same two labels the bare
    // sides use, so that both outcomes can be set side by side.
    bench::Outcome primerNivel() const
    {
        ui::TreeView &t = *ventana->TreeView1;
        return bench::Outcome().add("top", t.childCount(nullptr)).add("first", t.childCount(t.firstNode()));
    }
    // Steps through the result to its end instead of asking for its size, which not every Qt
    // driver reports; the bare side thus pays for fetching the rows and not just for running the
    // statement.
    int filas(const db::SqlStatement &s)
    {
        QSqlQuery q = dm->dbKuvoConst2().exec(s);
        int n = 0;
        while (q.next())
            ++n;
        return n;
    }
    // The tree of the base built anew, as a window chosen on it shows it.
    void reconstruir(int base)
    {
        // elegir would have no effect on the base already chosen, so in that case the tree is
        // loaded again directly. Either way the nodes expanded in the round before are gone.
        if (pricedb::Estado_Arbol_Operaciones().base != base)
            elegir(base);
        else
            ventana->Cargar_Arbol();
        // What the window does once the tree shows, before the user goes on.
        QCoreApplication::processEvents();
    }
};

// The benchmarks share this one object, and each leaves its chosen base and open nodes to the
// next. That is why a round calls apartar or reconstruir before its lap starts.
bench::Shared<Fixture> fixture;

// TIPONODO 0 keeps to chapters and leaves out the items under the same parent. With the root as
// padre it reads the first level, with capituloSubcapitulos the sub-chapters of the one that gets
// expanded.
db::SqlStatement capitulosDe(int base, const QString &padre)
{
    db::SqlStatement s("SELECT CODIGO, RESUMEN FROM BD_FIEBDCNODOS WHERE IDBD = :b AND TIPONODO = 0 "
                       "AND CODIGOPADRE = :p ORDER BY CODIGO");
    return s.bind("b", base).bind("p", padre);
}

// ------------------------------------------------------------------ FIEBDC base

void BM_FiebdcElegirBase(benchmark::State &state)
{
    Fixture &f = fixture();
    // The bare side comes first and takes no Lap. The window's side needs one because moving to
    // another base is preparation and must stay out of the time.
    bench::alternate(
        state,
        [&] {
            db::SqlStatement raices("SELECT CODIGO FROM BD_FIEBDCNODOS WHERE IDBD = :b AND TIPONODO = 0 "
                                    "AND CODIGOPADRE IS NULL");
            const int top = f.filas(raices.bind("b", kGrande));
            const int primero = f.filas(capitulosDe(kGrande, f.grande.raiz));
            return bench::Outcome().add("top", top).add("first", primero);
        },
        [&](bench::Lap &lap) {
            f.apartar(kGrande);
            lap.start();
            // The tree is built inside this call: no events are processed before the lap stops, so
            // only work done before elegir returns is counted.
            f.elegir(kGrande);
            lap.stop();
            return f.primerNivel();
        });
}
// Manual time, because a round also holds preparation and the counting of nodes, which the clock
// of the library would include.
BENCHMARK(BM_FiebdcElegirBase)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

// The same step on both bases: "bare" is the small one.
void BM_FiebdcElegirBasePequenaGrande(benchmark::State &state)
{
    Fixture &f = fixture();
    const auto paso = [&](int base) {
        // base is captured by value because the inner lambda outlives the call to paso; a
        // reference to the parameter would dangle by the time alternate runs it.
        return [&f, base](bench::Lap &lap) {
            f.apartar(base);
            lap.start();
            f.elegir(base);
            lap.stop();
            return f.primerNivel();
        };
    };
    // The small base stands on the bare side, so the ratio is large over small, and main allows it
    // 1.2: ten times the nodes may cost a fifth more at most.
    bench::alternate(state, paso(kPequena), paso(kGrande));
}
BENCHMARK(BM_FiebdcElegirBasePequenaGrande)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

void BM_FiebdcExpandirCapitulo(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state,
        [&] { return bench::Outcome().add("chapters", f.filas(capitulosDe(kGrande, f.grande.capituloSubcapitulos))); },
        [&](bench::Lap &lap) {
            // Expanding a chapter whose children are already loaded would measure next to nothing,
            // so each round starts from a new tree.
            f.reconstruir(kGrande);
            ui::TreeView &t = *f.ventana->TreeView1;
            // In a FIEBDC base the key of a node is its plain code. Nothing is loaded before this
            // find, so the chapter must be among the nodes a newly built tree already has.
            const ui::TreeView::NodeId n = t.find(f.grande.capituloSubcapitulos);
            lap.start();
            t.expandNode(n);
            lap.stop();
            return bench::Outcome().add("chapters", t.childCount(n));
        });
}
BENCHMARK(BM_FiebdcExpandirCapitulo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

void BM_FiebdcSeleccionarCapitulo(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state,
        [&] {
            // TIPONODO 1 takes the items, which the grid lists, and not the chapters of the tree.
            db::SqlStatement s("SELECT * FROM BD_FIEBDCNODOS WHERE IDBD = :b AND TIPONODO = 1 AND CODIGOPADRE = :p "
                               "ORDER BY CODIGO");
            return bench::Outcome().add("items", f.filas(s.bind("b", kGrande).bind("p", f.grande.capituloPartidas)));
        },
        [&](bench::Lap &lap) {
            f.reconstruir(kGrande);
            // The chapter in view, as the user reaches it; then selected.
            ui::TreeView &t = *f.ventana->TreeView1;
            // The keys from the top of the tree down to the chapter. Loading each ancestor's
            // children makes the next key findable, so the order matters: for a chain A, B, C the
            // loop loads the children of A, then those of B, and C is there. The last key is left
            // out so that the chapter's own loading falls inside the lap.
            const QStringList cadena = pricedb::CargadorArbolOperaciones(f.dm->dbKuvoConst2(), kGrande, QString())
                                           .Cadena(f.grande.capituloPartidas);
            for (const QString &k : cadena.mid(0, cadena.size() - 1))
                t.ensureChildren(t.find(k));
            const ui::TreeView::NodeId n = t.find(f.grande.capituloPartidas);
            lap.start();
            t.select(n);
            // Asked for before the lap stops, so that the time runs until the dataset can tell how
            // many rows it lists.
            const int listadas = f.ventana->operaciones()->recordCount();
            lap.stop();
            return bench::Outcome().add("items", listadas);
        });
}
BENCHMARK(BM_FiebdcSeleccionarCapitulo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

void BM_FiebdcBuscarCodigo(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state,
        [&] {
            db::SqlStatement s("SELECT * FROM BD_FIEBDCNODOS WHERE IDBD = :b AND CODIGO = :c");
            int n = f.filas(s.bind("b", kGrande).bind("c", f.grande.partidaProfunda));
            // Only c is bound again; b keeps the base from the statement above. One item and four
            // ancestors make 5 rows.
            for (const QString &a : f.grande.ancestros)
                n += f.filas(s.bind("c", a));
            return bench::Outcome().add("nodes", n);
        },
        [&](bench::Lap &lap) {
            f.reconstruir(kGrande);
            lap.start();
            f.ventana->BuscarEdit->setText(f.grande.partidaProfunda);
            f.ventana->BuscarBtnClick();
            lap.stop();
            const ui::TreeView &t = *f.ventana->TreeView1;
            const bool hallada = f.ventana->operaciones()->field("CODIGO").asString() == f.grande.partidaProfunda;
            // An item is a row of the grid and not a node, so the selected node is its chapter.
            // With four ancestors at levels 0 to 3 that is level 3, and 3 + 2 = 5 equals the bare
            // count: level + 1 ancestors and the item itself. A search that ends on another row
            // gives 0, which cannot match.
            return bench::Outcome().add("nodes", hallada ? t.level(t.selected()) + 2 : 0);
        });
}
BENCHMARK(BM_FiebdcBuscarCodigo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

// ------------------------------------------------------------------ KUVO tree

void BM_KuvoElegirBase(benchmark::State &state)
{
    Fixture &f = fixture();
    bench::alternate(
        state,
        [&] {
            const int bases = f.filas(db::SqlStatement("SELECT CODBAS, DESCRI FROM BD_UBASE ORDER BY CODBAS"));
            // The KUVO tree has a single top node that is no row of a table, hence the fixed 1;
            // the base units hang from it as the first level.
            return bench::Outcome().add("top", 1).add("first", bases);
        },
        [&](bench::Lap &lap) {
            f.apartar(pricedb::BaseArbol::Kuvo);
            lap.start();
            f.elegir(pricedb::BaseArbol::Kuvo);
            lap.stop();
            return f.primerNivel();
        });
}
BENCHMARK(BM_KuvoElegirBase)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

void BM_KuvoExpandirCapitulo(benchmark::State &state)
{
    Fixture &f = fixture();
    // A KUVO key is composed of the codes from the base unit down, since a chapter's code alone
    // does not tell its base unit. It is the same in each round, so it is made once, outside the
    // laps.
    const QString clave = pricedb::claves::Componer(pricedb::claves::Kuvo, {f.kuvo.baseObras, f.kuvo.capituloObras});
    bench::alternate(
        state,
        [&] {
            db::SqlStatement s("SELECT CODOBR, DESCRI FROM BD_UOBRA WHERE CODBAS = :b AND CODCAP = :c ORDER BY CODOBR");
            return bench::Outcome().add("works", f.filas(s.bind("b", f.kuvo.baseObras).bind("c", f.kuvo.capituloObras)));
        },
        [&](bench::Lap &lap) {
            f.reconstruir(pricedb::BaseArbol::Kuvo);
            ui::TreeView &t = *f.ventana->TreeView1;
            // The base units are there once the tree is built, but the chapters of this one have
            // to be loaded before find can return the chapter.
            t.ensureChildren(t.find(pricedb::claves::Componer(pricedb::claves::Kuvo, {f.kuvo.baseObras})));
            const ui::TreeView::NodeId n = t.find(clave);
            lap.start();
            t.expandNode(n);
            lap.stop();
            return bench::Outcome().add("works", t.childCount(n));
        });
}
BENCHMARK(BM_KuvoExpandirCapitulo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

void BM_KuvoSeleccionarCaracteristica(benchmark::State &state)
{
    Fixture &f = fixture();
    // Four codes in order: base unit, chapter, work and characteristic. The bare SELECT and the
    // keys below both count on that order.
    const QStringList &p = f.kuvo.posicionOperaciones;
    bench::alternate(
        state,
        [&] {
            db::SqlStatement s("SELECT * FROM BD_UOPER WHERE CODBAS = :b AND CODCAP = :c AND CODOBR = :o AND CODCAR = :k "
                               "ORDER BY CODOPE");
            return bench::Outcome().add("operations",
                                        f.filas(s.bind("b", p[0]).bind("c", p[1]).bind("o", p[2]).bind("k", p[3])));
        },
        [&](bench::Lap &lap) {
            f.reconstruir(pricedb::BaseArbol::Kuvo);
            ui::TreeView &t = *f.ventana->TreeView1;
            // Prefixes of one, two and three codes: the base unit's children are loaded, then the
            // chapter's, then the work's, after which the characteristic exists as a node. Its own
            // key, with all four codes, is left for the timed selection.
            for (int i = 1; i <= 3; ++i)
                t.ensureChildren(t.find(pricedb::claves::Componer(pricedb::claves::Kuvo, p.mid(0, i))));
            const ui::TreeView::NodeId n = t.find(pricedb::claves::Componer(pricedb::claves::Kuvo, p));
            lap.start();
            t.select(n);
            const int listadas = f.ventana->operaciones()->recordCount();
            lap.stop();
            return bench::Outcome().add("operations", listadas);
        });
}
BENCHMARK(BM_KuvoSeleccionarCaracteristica)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

void BM_KuvoBuscarCodigo(benchmark::State &state)
{
    Fixture &f = fixture();
    const QStringList &p = f.kuvo.posicionProfunda;
    bench::alternate(
        state,
        [&] {
            // The operation is sought by its code alone, as the user types it, and its ancestors
            // by their full position. The sum is 5 as long as that code occurs once in the table.
            int n = f.filas(db::SqlStatement("SELECT * FROM BD_UOPER WHERE CODOPE = :c").bind("c", f.kuvo.operacionProfunda));
            n += f.filas(db::SqlStatement("SELECT * FROM BD_UBASE WHERE CODBAS = :b").bind("b", p[0]));
            n += f.filas(db::SqlStatement("SELECT * FROM BD_UCAPI WHERE CODBAS = :b AND CODCAP = :c").bind("b", p[0]).bind("c", p[1]));
            n += f.filas(db::SqlStatement("SELECT * FROM BD_UOBRA WHERE CODBAS = :b AND CODCAP = :c AND CODOBR = :o")
                             .bind("b", p[0]).bind("c", p[1]).bind("o", p[2]));
            n += f.filas(db::SqlStatement("SELECT * FROM BD_UCARA WHERE CODBAS = :b AND CODCAP = :c AND CODOBR = :o "
                                          "AND CODCAR = :k")
                             .bind("b", p[0]).bind("c", p[1]).bind("o", p[2]).bind("k", p[3]));
            return bench::Outcome().add("nodes", n);
        },
        [&](bench::Lap &lap) {
            f.reconstruir(pricedb::BaseArbol::Kuvo);
            lap.start();
            f.ventana->BuscarEdit->setText(f.kuvo.operacionProfunda);
            f.ventana->BuscarBtnClick();
            lap.stop();
            const ui::TreeView &t = *f.ventana->TreeView1;
            const bool hallada = f.ventana->operaciones()->field("CODOPE").asString() == f.kuvo.operacionProfunda;
            // Plus 1 here, where the FIEBDC search adds 2: the top node takes level 0 without
            // being a row, so the characteristic is at level 4, and 4 + 1 = 5 stands for its four
            // levels and the operation.
            return bench::Outcome().add("nodes", hallada ? t.level(t.selected()) + 1 : 0);
        });
}
BENCHMARK(BM_KuvoBuscarCodigo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

} // namespace

int main(int argc, char **argv)
{
    // The tree stores its choices in the user's settings: those of this run only.
    QTemporaryDir ajustes;
    ::setenv("XDG_CONFIG_HOME", QFile::encodeName(ajustes.path()).constData(), 1);
    // The fixture is reset inside the application because it owns a window, and widgets must not
    // outlive the QApplication; left to the end of the program, the global would be destroyed too
    // late. The table gives the highest ratio to the bare side by benchmark name, so renaming a
    // benchmark means renaming its entry.
    return bench::runInApplication(argc, argv, [] { fixture.reset(); },
                                   {{"BM_FiebdcElegirBase", 3},
                                    {"BM_FiebdcElegirBasePequenaGrande", 1.2},
                                    {"BM_FiebdcExpandirCapitulo", 3},
                                    {"BM_FiebdcSeleccionarCapitulo", 3},
                                    {"BM_FiebdcBuscarCodigo", 3},
                                    {"BM_KuvoElegirBase", 3},
                                    {"BM_KuvoExpandirCapitulo", 3},
                                    {"BM_KuvoSeleccionarCaracteristica", 3},
                                    {"BM_KuvoBuscarCodigo", 3}});
}
