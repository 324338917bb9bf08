// The tree view filled with a whole chapter tree of 50,000 nodes (2,040 chapters on three
// levels, 48,000 items under them) between begin and end update, then collapsed to its first
// level, against Qt's standard item model with a key hash doing the same in a bare QTreeView.
#include "pair.h"
#include "ratioreporter.h"
#include "platform/ui/treeview.h"

#include <QHash>
#include <QStandardItemModel>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace kuvo;

// A parent index points to an earlier entry of the same list, so both sides can turn it into a
// node they have already made.
struct Nodo {
    int padre; // index into the list, -1: the top
    QString clave, texto;
};

// Parents before their children, as a build reads them.
const std::vector<Nodo> &nodos()
{
    // Built on the first call and kept, so the generation takes place before any lap.
    static const std::vector<Nodo> lista = [] {
        std::vector<Nodo> l;
        l.push_back({-1, QStringLiteral("R"), QStringLiteral("Base generada")});
        std::vector<int> hojas;
        for (int i = 0; i < 20; ++i) {
            // The index is taken before the push, when the size equals the position the new entry
            // will get.
            const int c = static_cast<int>(l.size());
            l.push_back({0, QStringLiteral("C%1").arg(i), QStringLiteral("C%1 - Capítulo").arg(i)});
            // Chapter 0 is wide and flat, with 500 children. The other 19 have 20 each, and the
            // first 6 of those get 10 more: 500 + 380 + 1,140 = 2,020 possible parents for items.
            for (int j = 0; j < (i == 0 ? 500 : 20); ++j) {
                const int s = static_cast<int>(l.size());
                l.push_back({c, QStringLiteral("C%1.%2").arg(i).arg(j), QStringLiteral("Subcapítulo %1").arg(j)});
                hojas.push_back(s);
                if (i > 0 && j < 6)
                    for (int k = 0; k < 10; ++k) {
                        hojas.push_back(static_cast<int>(l.size()));
                        l.push_back({s, QStringLiteral("C%1.%2.%3").arg(i).arg(j).arg(k), QStringLiteral("Apartado %1").arg(k)});
                    }
            }
        }
        // Items are dealt round the 2,020 parents in turn, so each gets 23 or 24 and siblings are
        // not added one after another.
        for (int p = 0; p < 48000; ++p)
            l.push_back({hojas[static_cast<std::size_t>(p) % hojas.size()], QStringLiteral("P%1").arg(p),
                         QStringLiteral("P%1 - Partida").arg(p)});
        return l;
    }();
    return lista;
}

void BM_LlenarArbol(benchmark::State &state)
{
    const std::vector<Nodo> &lista = nodos();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            QTreeView vista;
            QStandardItemModel modelo;
            vista.setModel(&modelo);
            vista.setHeaderHidden(true);
            vista.setUniformRowHeights(true);
            vista.resize(400, 600);
            vista.show();
            lap.start();
            vista.setUpdatesEnabled(false);
            QHash<QString, QStandardItem *> claves;
            std::vector<QStandardItem *> items;
            items.reserve(lista.size());
            for (const Nodo &n : lista) {
                // The lookup is part of the work being compared. The generated keys are all
                // different, so nothing is skipped and items keeps the same positions as lista,
                // which the parent index relies on.
                if (claves.contains(n.clave))
                    continue;
                // appendRow hands the item to the model, which deletes it; the hash and the vector
                // just borrow the pointer.
                auto *item = new QStandardItem(n.texto);
                item->setEditable(false);
                (n.padre < 0 ? modelo.invisibleRootItem() : items[static_cast<std::size_t>(n.padre)])->appendRow(item);
                claves.insert(n.clave, item);
                items.push_back(item);
            }
            vista.setUpdatesEnabled(true);
            vista.collapseAll();
            const QModelIndex primero = modelo.index(0, 0);
            vista.setCurrentIndex(primero);
            vista.expand(primero);
            lap.stop();
            // Both sides should report 50,041 nodes, the root included, and the 20 chapters under
            // it.
            return bench::Outcome().add("nodes", claves.size()).add("first level", modelo.rowCount(primero));
        },
        [&](bench::Lap &lap) {
            ui::TreeView vista;
            vista.resize(400, 600);
            vista.show();
            lap.start();
            vista.beginUpdate();
            std::vector<ui::TreeView::NodeId> ids;
            ids.reserve(lista.size());
            // The ids are collected in list order, so a parent index finds its node directly; a
            // null parent puts the node at the top.
            for (const Nodo &n : lista)
                ids.push_back(vista.addNode(n.padre < 0 ? nullptr : ids[static_cast<std::size_t>(n.padre)], n.clave,
                                            n.texto, 0));
            vista.endUpdate();
            vista.collapseAllExpandFirst();
            lap.stop();
            return bench::Outcome().add("nodes", vista.count()).add("first level", vista.childCount(vista.firstNode()));
        });
}
BENCHMARK(BM_LlenarArbol)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // The cleanup callback is empty because the benchmark keeps no shared fixture: each lap makes
    // and destroys its own view.
    return bench::runInApplication(argc, argv, [] {}, {{"BM_LlenarArbol", 1.5}});
}
