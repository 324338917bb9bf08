/*
 * Checks a tree widget whose nodes are found by unique string keys and may load their children on
 * first opening. Most tests build a small tree, show it, and drive it both through its own methods
 * and through real mouse and key events, since the two routes must end in the same state. The
 * owner's hooks (fetcher, image provider, selection and edit vetoes) are set as lambdas that count
 * or record their calls. After structural changes a recursive helper compares the tree's own lists
 * with the Qt model.
 */
#include "platform/ui/treeview.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kuvo;
using ui::TreeView;
using NodeId = TreeView::NodeId;

namespace {

// Row rectangles and key events need a laid-out, active window, so tests that click or type call
// this first. The fixed size gives the viewport room for the small trees used here.
void showTree(TreeView &t)
{
    t.resize(360, 480);
    t.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&t));
    t.activateWindow();
    QApplication::setActiveWindow(&t);
}

// Captions in child order, so that a whole ordering can be compared in one expectation.
QStringList captions(const TreeView &t, NodeId parent)
{
    QStringList l;
    for (NodeId c : t.children(parent))
        l << t.caption(c);
    return l;
}

// What the view's model says, row by row, for the children of a node: the model and the
// tree's own lists must agree after every change.
void expectModelFollows(const TreeView &t, NodeId parent)
{
    // For a null parent this has to be the invalid index, Qt's name for the invisible root. The
    // check of `parent(i)` below then holds for top-level rows as well.
    const QModelIndex pi = t.indexOf(parent);
    const QList<NodeId> kids = t.children(parent);
    ASSERT_EQ(t.model()->rowCount(pi), kids.size());
    for (int r = 0; r < kids.size(); ++r) {
        const QModelIndex i = t.model()->index(r, 0, pi);
        EXPECT_EQ(t.nodeAt(i), kids[r]) << "row " << r;
        EXPECT_EQ(t.indexOf(kids[r]).row(), r);
        EXPECT_EQ(t.model()->parent(i), pi);
        // Goes down to every descendant. An ASSERT that fails in here ends just this call, and the
        // levels above carry on with the next row.
        expectModelFollows(t, kids[r]);
    }
}

// Down to the press and release of a mouse on a node's row.
void clickNode(TreeView &t, NodeId n)
{
    // The rectangle is invalid when the row lies under a collapsed ancestor, so a test must open
    // the way to a node before clicking it.
    const QRect r = t.visualRect(t.indexOf(n));
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(t.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// A shown tree of one open root with a child per caption, keyed "a", "b", ...
QList<NodeId> openRootWith(TreeView &t, const QStringList &hijos)
{
    NodeId r = t.addNode(nullptr, "", "R", 0);
    QList<NodeId> l;
    // The list's size is the offset from 'a': the first caption gets key "a" with size 0, the
    // second "b" with size 1.
    for (const QString &h : hijos)
        l << t.addNode(r, QString(QChar(char16_t(u'a' + l.size()))), h, 1);
    showTree(t);
    // Children of a closed root have no rectangle on screen; opening it makes them clickable.
    t.expandNode(r);
    return l;
}

} // namespace

TEST(TreeView, ALazyNodeIsFetchedOnceWhicheverWayItIsOpened)
{
    TreeView t;
    QHash<QString, int> fetched;
    // Counts every call by key but brings children for C1 alone. C2 and the grandchildren thus
    // show a fetch that finds nothing, while the final `true` makes each new child lazy in its
    // turn.
    t.setFetcher([&](NodeId n) {
        ++fetched[t.key(n)];
        if (t.key(n) == "C1")
            for (int i = 1; i <= 3; ++i)
                t.addNode(n, QStringLiteral("C1.%1").arg(i), QStringLiteral("Hijo %1").arg(i), 2, true);
    });
    NodeId raiz = t.addNode(nullptr, QString(), "Base", 0);
    NodeId c1 = t.addNode(raiz, "C1", "Capítulo 1", 1, true);
    NodeId vacio = t.addNode(raiz, "C2", "Capítulo 2", 1, true);
    showTree(t);
    t.expandNode(raiz);

    // Before the fetch the node shows an arrow, and nothing has been read.
    EXPECT_TRUE(t.model()->hasChildren(t.indexOf(c1)));
    // The arrow is a promise, not a count: `hasChildren` is already true while the list is still
    // empty.
    EXPECT_EQ(t.childCount(c1), 0);
    EXPECT_FALSE(t.childrenFetched(c1));
    EXPECT_TRUE(fetched.isEmpty());

    // The user opens it with the keyboard.
    t.select(c1);
    // The Right key goes through the view's own key handling and not through `expandNode`, so this
    // shows that the fetch does not depend on that method.
    QTest::keyClick(t.viewport(), Qt::Key_Right);
    EXPECT_TRUE(t.isNodeExpanded(c1));
    EXPECT_EQ(captions(t, c1), QStringList({"Hijo 1", "Hijo 2", "Hijo 3"}));
    // Closing and opening again, and asking for them, fetch nothing more.
    t.collapse(t.indexOf(c1));
    t.expandNode(c1);
    t.ensureChildren(c1);
    EXPECT_EQ(fetched.value("C1"), 1);
    EXPECT_EQ(t.childCount(c1), 3);
    // The grandchildren wait for their own fetch.
    EXPECT_EQ(fetched.value("C1.1"), 0);
    // `ensureChildren` fetches without opening the node, which is how code can reach children the
    // user has not seen.
    t.ensureChildren(t.find("C1.1"));
    EXPECT_EQ(fetched.value("C1.1"), 1);

    // A lazy node whose fetch brings nothing loses its arrow.
    t.ensureChildren(vacio);
    EXPECT_EQ(fetched.value("C2"), 1);
    EXPECT_FALSE(t.model()->hasChildren(t.indexOf(vacio)));
    EXPECT_TRUE(t.childrenFetched(vacio));
    // A node that was not added lazy is never sent to the fetcher.
    NodeId hoja = t.addNode(raiz, "C3", "Capítulo 3", 1);
    // This node has no children either, but it was added without the lazy flag, so there is
    // nothing to ask for.
    t.ensureChildren(hoja);
    EXPECT_FALSE(fetched.contains("C3"));
    expectModelFollows(t, nullptr);
}

TEST(TreeView, TheViewOpeningALazyNodeFetchesIt)
{
    TreeView t;
    int veces = 0;
    // A second fetch would try to add key "H" again and be refused, leaving the child count at 1.
    // The call counter is what would reveal it.
    t.setFetcher([&](NodeId n) {
        ++veces;
        t.addNode(n, "H", "Hijo", 1);
    });
    NodeId n = t.addNode(nullptr, "R", "Raíz", 0, true);
    showTree(t);
    QApplication::processEvents();
    // A click on its arrow opens it as the user would.
    const QRect r = t.visualRect(t.indexOf(n));
    ASSERT_TRUE(r.isValid());
    // `visualRect` covers the item and not the arrow to its left. Half an indentation left of it
    // is the middle of the arrow: with an item starting at 20 and an indentation of 20, x is 10.
    QTest::mouseClick(t.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.left() - t.indentation() / 2, r.center().y()));
    QApplication::processEvents();
    EXPECT_EQ(veces, 1);
    EXPECT_TRUE(t.isNodeExpanded(n));
    EXPECT_EQ(t.childCount(n), 1);
    EXPECT_TRUE(t.visualRect(t.indexOf(t.find("H"))).isValid()) << "the child is shown";
}

TEST(TreeView, KeysFindTheirNodesUntilRemovedOrCleared)
{
    TreeView t;
    NodeId raiz = t.addNode(nullptr, "", "Base", 0);
    NodeId a = t.addNode(raiz, "A", "A", 1);
    NodeId a1 = t.addNode(a, "A.1", "A uno", 2);
    // Six nodes in all: the base, A with A.1 and A.1.1 below it, then B and C.
    t.addNode(a1, "A.1.1", "A uno uno", 3);
    NodeId b = t.addNode(raiz, "B", "B", 1);
    NodeId c = t.addNode(raiz, "C", "C", 1);
    EXPECT_EQ(t.count(), 6);
    EXPECT_EQ(t.find(""), raiz);
    EXPECT_EQ(t.find("A.1"), a1);
    EXPECT_EQ(t.find("a.1"), nullptr) << "keys are matched exactly";
    EXPECT_EQ(t.key(a1), "A.1");
    EXPECT_EQ(t.parent(a1), a);
    EXPECT_EQ(t.parent(raiz), nullptr);
    EXPECT_EQ(t.level(raiz), 0);
    EXPECT_EQ(t.level(t.find("A.1.1")), 3);
    EXPECT_EQ(t.firstNode(), raiz);

    // Refused, and the tree is unchanged: a key already there, an empty key below the top.
    EXPECT_EQ(t.addNode(b, "A.1", "Otro", 2), nullptr);
    // An empty key is accepted for a top node, as for the base above, but not below the top. The
    // next line is refused because the empty key is already taken.
    EXPECT_EQ(t.addNode(b, "", "Sin clave", 2), nullptr);
    EXPECT_EQ(t.addNode(nullptr, "", "Otra raíz", 0), nullptr);
    // A refused duplicate must not overwrite the node that owns the key.
    EXPECT_EQ(t.caption(t.find("A.1")), "A uno");
    EXPECT_EQ(t.childCount(b), 0);
    EXPECT_EQ(t.count(), 6);

    showTree(t);
    // The selection is put deep inside the branch about to go, so removal also has to cope with
    // losing the selected node.
    t.select(t.find("A.1.1"));
    // Takes the whole branch: A, A.1 and A.1.1 go, leaving 6 - 3 = 3 nodes. `a` and `a1` must not
    // be used after this; the test looks up their keys instead.
    t.removeNode(a);
    for (const char *k : {"A", "A.1", "A.1.1"})
        EXPECT_EQ(t.find(k), nullptr) << k;
    // Handles of the remaining nodes stay valid when a sibling is removed.
    EXPECT_EQ(t.find("B"), b);
    EXPECT_EQ(t.find("C"), c);
    EXPECT_EQ(t.count(), 3);
    EXPECT_EQ(captions(t, raiz), QStringList({"B", "C"}));
    expectModelFollows(t, nullptr);
    // A removed key may come back.
    NodeId otra = t.addNode(c, "A.1", "De nuevo", 2);
    ASSERT_NE(otra, nullptr);
    EXPECT_EQ(t.find("A.1"), otra);
    EXPECT_EQ(t.level(otra), 2);

    t.select(b);
    // Created after the selection of `b`, so that what it records comes from `clear()`.
    QSignalSpy cambios(&t, &TreeView::currentNodeChanged);
    t.clear();
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(t.firstNode(), nullptr);
    EXPECT_EQ(t.selected(), nullptr);
    for (const char *k : {"", "B", "C", "A.1"})
        EXPECT_EQ(t.find(k), nullptr) << k;
    // One signal for the whole clearing, carrying a null node, and not one for each node that
    // goes.
    ASSERT_EQ(cambios.size(), 1);
    EXPECT_EQ(cambios.at(0).at(0).value<NodeId>(), nullptr);
    EXPECT_EQ(t.model()->rowCount(), 0);
    // And it fills again.
    NodeId nueva = t.addNode(nullptr, "", "Base", 0);
    EXPECT_EQ(t.find(""), nueva);
}

TEST(TreeView, ANodeGoesBeforeTheOneGiven)
{
    struct Caso {
        const char *nombre;
        QStringList antes; // captions of existing children to insert before, in turn; "" appends
        QStringList esperado;
    };
    // In "middle, twice" x0 goes before 3, giving 1 2 x0 3, and x1 again before 3, giving 1 2 x0
    // x1 3. The last case inserts before a node that was itself inserted.
    const Caso casos[] = {
        {"at the end", {"", ""}, {"1", "2", "3", "x0", "x1"}},
        {"first", {"1"}, {"x0", "1", "2", "3"}},
        {"middle, twice", {"3", "3"}, {"1", "2", "x0", "x1", "3"}},
        {"before a new one", {"2", "x0"}, {"1", "x1", "x0", "2", "3"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        TreeView t;
        NodeId r = t.addNode(nullptr, "", "R", 0);
        for (const char *c : {"1", "2", "3"})
            t.addNode(r, c, c, 1);
        for (int i = 0; i < k.antes.size(); ++i) {
            // Works because key and caption are the same string in these trees. An empty entry
            // becomes a null "before", which appends.
            NodeId antes = k.antes[i].isEmpty() ? nullptr : t.find(k.antes[i]);
            const QString c = QStringLiteral("x%1").arg(i);
            ASSERT_NE(t.addNode(r, c, c, 1, false, antes), nullptr);
        }
        EXPECT_EQ(captions(t, r), k.esperado);
        expectModelFollows(t, nullptr);
    }
    // A node of another parent is no place to go: the new one is appended.
    TreeView t;
    NodeId r = t.addNode(nullptr, "", "R", 0);
    NodeId a = t.addNode(r, "a", "a", 1);
    NodeId a1 = t.addNode(a, "a1", "a1", 2);
    // `a1` is a child of `a`, not of `r`. The wrong place is ignored, yet the node is still added,
    // and to the parent that was asked for.
    t.addNode(r, "b", "b", 1, false, a1);
    EXPECT_EQ(captions(t, r), QStringList({"a", "b"}));
    EXPECT_EQ(captions(t, a), QStringList({"a1"}));
}

TEST(TreeView, SortedChildrenFollowTheLanguageAndTheirEditedCaptions)
{
    // A default-constructed QLocale copies the current default. The default is shared by the whole
    // process, so it is put back at the end for the other tests.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    {
        TreeView t;
        NodeId r = t.addNode(nullptr, "", "Materiales de Usuario", 0);
        // Built unsorted, then sorted as a whole.
        for (const char *c : {"Zócalos", "ñandú", "Áridos", "azulejos", "Baldosas", "nácar"})
            t.addNode(r, QString::fromUtf8(c), QString::fromUtf8(c), 1);
        NodeId sub = t.addNode(t.find("Baldosas"), "B2", "gres", 2);
        // This pair is already in order through the "before" argument, so sorting must leave it
        // unchanged.
        t.addNode(t.find("Baldosas"), "B1", "Cerámica", 2, false, sub);
        showTree(t);
        t.select(t.find("azulejos"));
        EXPECT_EQ(captions(t, r).first(), "Zócalos");
        t.setSortByCaption(true);
        // By code point the accented Á and ñ would land after Z and capitals before small letters.
        // Spanish order puts Áridos first, mixes the cases, and places ñandú after nácar.
        EXPECT_EQ(captions(t, r), QStringList({"Áridos", "azulejos", "Baldosas", "nácar", "ñandú", "Zócalos"}));
        EXPECT_EQ(captions(t, t.find("Baldosas")), QStringList({"Cerámica", "gres"}));
        EXPECT_EQ(t.selected(), t.find("azulejos")) << "the selection stays on its node";
        expectModelFollows(t, nullptr);

        // New nodes take their place; "before" gives way to the order.
        t.addNode(r, "M", "Madera", 1, false, t.find("Áridos"));
        // The second "Áridos" goes after the first one, which arrived earlier.
        t.addNode(r, "A2", "Áridos", 1);
        EXPECT_EQ(captions(t, r),
                  QStringList({"Áridos", "Áridos", "azulejos", "Baldosas", "Madera", "nácar", "ñandú", "Zócalos"}));
        EXPECT_EQ(t.children(r).at(1), t.find("A2")) << "equal captions keep their arrival order";
        // A new caption moves its node, both ways and to either end.
        struct Caso {
            const char *clave, *texto;
            // Index among the eight children once the caption has changed.
            int lugar;
        };
        // Without M the order is Áridos, Áridos, azulejos, Baldosas, nácar, ñandú, Zócalos. Yeso
        // follows ñandú at 6, Acero precedes them all at 0, Zz ends at 7, and Bloques follows
        // Baldosas at 4. The repeated row sets the same caption again and must move nothing.
        for (const Caso &k : {Caso{"M", "Yeso", 6}, Caso{"M", "Acero", 0}, Caso{"M", "Zz", 7}, Caso{"M", "Bloques", 4},
                              Caso{"M", "Bloques", 4}}) {
            SCOPED_TRACE(k.texto);
            t.setCaption(t.find(k.clave), QString::fromUtf8(k.texto));
            EXPECT_EQ(t.children(r).indexOf(t.find(k.clave)), k.lugar);
            expectModelFollows(t, nullptr);
        }
        EXPECT_EQ(t.selected(), t.find("azulejos"));
        // Turned off, new nodes are appended again.
        t.setSortByCaption(false);
        // In sorted order "Aaa" would come first, so finding it last shows that it was appended.
        t.addNode(r, "AA", "Aaa", 1);
        EXPECT_EQ(captions(t, r).last(), "Aaa");
    }
    QLocale::setDefault(antes);
}

TEST(TreeView, ARefusedSelectionChangeKeepsTheOldNode)
{
    TreeView t;
    const QList<NodeId> n = openRootWith(t, {"Uno", "Dos", "Tres"});
    NodeId a = n[0], b = n[1], c = n[2];
    // Selected before the veto is set, so this first move is neither asked about nor seen by the
    // spy.
    ASSERT_TRUE(t.select(a));
    bool permitir = false;
    int preguntas = 0;
    t.canChangeSelection = [&] {
        ++preguntas;
        return permitir;
    };
    QSignalSpy cambios(&t, &TreeView::currentNodeChanged);
    struct Intento {
        const char *nombre;
        std::function<void()> mover;
    };
    // Four routes to another node: mouse, two keys and the method. The veto has to hold for each,
    // and the method must also return false.
    const Intento intentos[] = {
        {"click", [&] { clickNode(t, c); }},
        {"key down", [&] { QTest::keyClick(t.viewport(), Qt::Key_Down); }},
        {"key end", [&] { QTest::keyClick(t.viewport(), Qt::Key_End); }},
        {"select()", [&] { EXPECT_FALSE(t.select(b)); }},
    };
    for (const Intento &k : intentos) {
        SCOPED_TRACE(k.nombre);
        preguntas = 0;
        k.mover();
        // At least one question, because a single user action may lead to more than one request.
        EXPECT_GE(preguntas, 1);
        EXPECT_EQ(t.selected(), a);
        EXPECT_TRUE(t.selectionModel()->isSelected(t.indexOf(a))) << "still highlighted";
        // `selected()` and the highlight are separate states. A refused click must not leave the
        // new row highlighted next to the old one, or in its place.
        EXPECT_EQ(t.selectionModel()->selectedIndexes().size(), 1);
        EXPECT_TRUE(cambios.isEmpty());
    }
    // Staying on the same node asks nothing.
    preguntas = 0;
    clickNode(t, a);
    EXPECT_EQ(preguntas, 0);

    permitir = true;
    clickNode(t, c);
    EXPECT_EQ(t.selected(), c);
    EXPECT_TRUE(t.selectionModel()->isSelected(t.indexOf(c)));
    EXPECT_FALSE(t.selectionModel()->isSelected(t.indexOf(a)));
    ASSERT_EQ(cambios.size(), 1);
    EXPECT_EQ(cambios.at(0).at(0).value<NodeId>(), c);
    // Up from the third node reaches the second; with the veto now granting, the keyboard moves as
    // well and brings the second signal.
    QTest::keyClick(t.viewport(), Qt::Key_Up);
    EXPECT_EQ(t.selected(), b);
    EXPECT_EQ(cambios.size(), 2);

    // A blocked tree moves without telling.
    {
        // With its signals blocked the tree must still move its selection, while the spy stays at
        // 2. Signals work again when the scope ends.
        const QSignalBlocker silencio(&t);
        EXPECT_TRUE(t.select(a));
    }
    EXPECT_EQ(t.selected(), a);
    EXPECT_EQ(cambios.size(), 2);
}

TEST(TreeView, SelectingADeepNodeOpensItsAncestors)
{
    TreeView t;
    t.setFetcher([&](NodeId n) {
        // The level test ends the chain: nodes at level 4 fetch nothing, so opening ancestors
        // cannot go on for ever.
        if (t.level(n) < 4)
            t.addNode(n, t.key(n) + ".x", "x", t.level(n) + 1, true);
    });
    NodeId r = t.addNode(nullptr, "R", "R", 0, true);
    showTree(t);
    // The window places a chain of ancestors itself (a search), then selects the last one.
    NodeId n = r;
    // These nodes are added under parents that have not been fetched. Adding by hand does not
    // count as the fetch, as the check for "R.x" below shows.
    for (int i = 1; i <= 4; ++i)
        n = t.addNode(n, QStringLiteral("P%1").arg(i), QStringLiteral("Nivel %1").arg(i), i, true);
    ASSERT_TRUE(t.select(n));
    EXPECT_EQ(t.selected(), n);
    // Climbs from the parent of the selected node to the top, where `parent` returns null. The
    // selected node itself stays closed.
    for (NodeId a = t.parent(n); a; a = t.parent(a))
        EXPECT_TRUE(t.isNodeExpanded(a)) << qPrintable(t.key(a));
    EXPECT_FALSE(t.isNodeExpanded(n));
    // Selecting also scrolls: part of the row must lie inside the viewport.
    EXPECT_TRUE(t.viewport()->rect().intersects(t.visualRect(t.indexOf(n))));
    // Opening an ancestor fetched its other children, next to the chain's.
    EXPECT_NE(t.find("R.x"), nullptr);
    // The later fetch of R leaves the chain placed by hand where it was.
    EXPECT_EQ(t.parent(t.find("P1")), r);
}

TEST(TreeView, EditingACaptionAsksFirstAndMayBeUndone)
{
    TreeView t;
    const QList<NodeId> n = openRootWith(t, {"Cementos", "Yesos"});
    NodeId a = n[0], b = n[1];

    // Without a veto set, nothing is editable.
    EXPECT_FALSE(t.editNode(a));
    EXPECT_EQ(t.findChild<QLineEdit *>(), nullptr);

    t.canEdit = [&](NodeId n) { return n != b; };
    QList<QString> dichos;
    bool aceptar = false;
    // Receives the typed text before the caption changes. Returning false keeps the old caption,
    // returning true lets the new one in.
    t.edited = [&](NodeId n, const QString &texto) {
        EXPECT_EQ(n, a);
        dichos << texto;
        return aceptar;
    };
    EXPECT_FALSE(t.editNode(b));
    EXPECT_EQ(t.findChild<QLineEdit *>(), nullptr);
    // F2 on a refused node opens nothing either.
    t.select(b);
    QTest::keyClick(t.viewport(), Qt::Key_F2);
    EXPECT_EQ(t.findChild<QLineEdit *>(), nullptr);

    // One full edit, from opening the editor to its removal. It expects to start from "Cementos",
    // so it can be used again after a refusal but not after an accepted change.
    const auto escribir = [&](const QString &texto) {
        ASSERT_TRUE(t.editNode(a));
        auto *editor = t.findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), "Cementos");
        // Selects the old text so that typing replaces it instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return); // committed through a queued call
        QApplication::processEvents();
        // The closed editor goes now, not at the next event loop.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(t.findChild<QLineEdit *>(), nullptr);
    };
    escribir("Morteros");
    EXPECT_EQ(dichos, QList<QString>({"Morteros"}));
    EXPECT_EQ(t.caption(a), "Cementos") << "refused: the old caption is back";
    EXPECT_EQ(t.model()->data(t.indexOf(a)).toString(), "Cementos");

    aceptar = true;
    // Same typing, other verdict: the editor opening again with "Cementos" also confirms that the
    // refusal left nothing behind.
    escribir("Morteros");
    EXPECT_EQ(t.caption(a), "Morteros");
    EXPECT_EQ(dichos.size(), 2);

    // The same caption is no change to report.
    ASSERT_TRUE(t.editNode(a));
    QTest::keyClick(t.findChild<QLineEdit *>(), Qt::Key_Return);
    QApplication::processEvents();
    // Still the refused and the accepted edit; committing an unchanged text does not call
    // `edited`.
    EXPECT_EQ(dichos.size(), 2);
}

TEST(TreeView, CollapsingAllLeavesTheFirstNodeSelectedAndOpenOneLevel)
{
    TreeView t;
    int fetches = 0;
    t.setFetcher([&](NodeId n) {
        ++fetches;
        t.addNode(n, t.key(n) + "/1", "Capítulo", 1, true);
    });
    NodeId r1 = t.addNode(nullptr, "R1", "Primera", 0, true);
    NodeId r2 = t.addNode(nullptr, "R2", "Segunda", 0);
    NodeId r2a = t.addNode(r2, "R2a", "Dos A", 1);
    t.addNode(r2a, "R2a1", "Dos A uno", 2);
    showTree(t);
    // Opens R2 and R2a on the way down, which gives the collapse below something to close.
    t.select(t.find("R2a1"));
    ASSERT_TRUE(t.isNodeExpanded(r2a));
    QSignalSpy cambios(&t, &TreeView::currentNodeChanged);

    t.collapseAllExpandFirst();
    EXPECT_EQ(t.selected(), r1);
    // The selection goes from R2a1 to R1 with a single signal.
    EXPECT_EQ(cambios.size(), 1);
    EXPECT_TRUE(t.isNodeExpanded(r1));
    // Opening R1 fetched its one child. That child is lazy too, and a second fetch here would mean
    // that it had been opened as well.
    EXPECT_EQ(fetches, 1);
    NodeId hijo = t.find("R1/1");
    ASSERT_NE(hijo, nullptr);
    EXPECT_FALSE(t.isNodeExpanded(hijo)) << "one level only";
    EXPECT_EQ(fetches, 1);
    EXPECT_FALSE(t.isNodeExpanded(r2));
    // Checked apart from its parent: a node hidden under a closed R2 could otherwise still be
    // marked as open.
    EXPECT_FALSE(t.isNodeExpanded(r2a));
    // An empty tree is left alone.
    TreeView vacio;
    vacio.collapseAllExpandFirst();
    EXPECT_EQ(vacio.selected(), nullptr);
}

TEST(TreeView, ALongBuildBetweenBeginAndEndUpdate)
{
    TreeView t;
    showTree(t);
    t.beginUpdate();
    // Calls nest, so a helper may bracket its own work inside a caller's update. Painting returns
    // with the end that matches the first begin.
    t.beginUpdate();
    EXPECT_FALSE(t.updatesEnabled());
    NodeId r = t.addNode(nullptr, "", "Base", 0);
    for (int c = 0; c < 200; ++c) {
        NodeId cap = t.addNode(r, QStringLiteral("C%1").arg(c), QStringLiteral("Capítulo %1").arg(c), 1);
        for (int p = 0; p < 100; ++p)
            t.addNode(cap, QStringLiteral("C%1.%2").arg(c).arg(p), QStringLiteral("Partida %1").arg(p), 2);
    }
    t.endUpdate();
    EXPECT_TRUE(t.isUpdating());
    EXPECT_FALSE(t.updatesEnabled()) << "until the outer end";
    t.endUpdate();
    EXPECT_FALSE(t.isUpdating());
    EXPECT_TRUE(t.updatesEnabled());
    t.endUpdate(); // one too many does no harm
    EXPECT_TRUE(t.updatesEnabled());

    // The base, 200 chapters and 20,000 items: 20,201 nodes, none lost while updates were off.
    EXPECT_EQ(t.count(), 1 + 200 + 200 * 100);
    EXPECT_EQ(t.caption(t.find("C199.99")), "Partida 99");
    EXPECT_EQ(t.model()->rowCount(t.indexOf(r)), 200);
    EXPECT_EQ(t.model()->rowCount(t.indexOf(t.find("C57"))), 100);
    // Opens the base by one level, which is what gives C0 a rectangle on screen.
    t.collapseAllExpandFirst();
    QApplication::processEvents();
    EXPECT_TRUE(t.visualRect(t.indexOf(t.find("C0"))).isValid());
    // C150 is closed at this point, so the selection has to open it and scroll far down.
    EXPECT_TRUE(t.select(t.find("C150.42")));
    EXPECT_TRUE(t.viewport()->rect().intersects(t.visualRect(t.indexOf(t.find("C150.42")))));
}

TEST(TreeView, ImagesComeFromTheProviderAndNoToolTips)
{
    TreeView t;
    // Records each image number requested, in order, so repeated requests would show.
    QList<int> pedidos;
    t.setImageProvider([&](int i) {
        pedidos << i;
        QPixmap p(16, 16);
        p.fill(i == 1 ? Qt::red : Qt::blue);
        return QIcon(p);
    });
    NodeId r = t.addNode(nullptr, "", "R", 0);
    NodeId a = t.addNode(r, "a", "A", 1);
    // An image number of -1 means no image: the icon is null and the provider is not called, so -1
    // is absent from the list below.
    NodeId sin = t.addNode(r, "b", "B", -1);
    const auto icono = [&](NodeId n) { return t.model()->data(t.indexOf(n), Qt::DecorationRole).value<QIcon>(); };
    // The centre pixel of the 16 by 16 image tells red, image 1, from blue, image 0.
    EXPECT_EQ(icono(a).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(icono(r).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
    EXPECT_TRUE(icono(sin).isNull());
    // Asks for image 1 a second time. The list must remain 1, 0, so the icon is kept after its
    // first use.
    icono(a);
    EXPECT_EQ(pedidos, QList<int>({1, 0})) << "each image asked for once";
    // An invalid value for this role leaves Qt with no tooltip to show.
    EXPECT_FALSE(t.model()->data(t.indexOf(a), Qt::ToolTipRole).isValid());
    // The selection is drawn alike with and without the focus.
    EXPECT_EQ(t.palette().color(QPalette::Inactive, QPalette::Highlight),
              t.palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(t.palette().color(QPalette::Inactive, QPalette::HighlightedText),
              t.palette().color(QPalette::Active, QPalette::HighlightedText));
}
