#include "platform/ui/treeview.h"

#include <QAbstractItemModel>
#include <QCollator>
#include <QEvent>
#include <QHash>
#include <QItemSelectionModel>
#include <QPalette>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace kuvo::ui {

struct TreeNode {
    TreeNode *parent = nullptr;
    QString key;
    QString caption;
    int image = -1;
    bool lazy = false;
    bool fetched = false;
    // The node's place among its siblings, right unless an insertion or removal before it
    // moved it; checked on every use.
    int row = 0;
    std::vector<std::unique_ptr<TreeNode>> children;
};

class TreeModel : public QAbstractItemModel {
public:
    explicit TreeModel(TreeView *view) : QAbstractItemModel(view), m_view(view) {}

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override
    {
        const TreeNode *p = nodeOf(parent);
        if (column != 0 || row < 0 || row >= static_cast<int>(p->children.size()))
            return {};
        return createIndex(row, 0, p->children[static_cast<std::size_t>(row)].get());
    }
    QModelIndex parent(const QModelIndex &child) const override
    {
        if (!child.isValid())
            return {};
        return indexOf(static_cast<TreeNode *>(child.internalPointer())->parent);
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        if (parent.column() > 0)
            return 0;
        return static_cast<int>(nodeOf(parent)->children.size());
    }
    int columnCount(const QModelIndex & = {}) const override { return 1; }
    bool hasChildren(const QModelIndex &parent = {}) const override
    {
        if (parent.column() > 0)
            return false;
        const TreeNode *n = nodeOf(parent);
        return !n->children.empty() || (n->lazy && !n->fetched);
    }
    bool canFetchMore(const QModelIndex &parent) const override
    {
        const TreeNode *n = nodeOf(parent);
        return n != &root && n->lazy && !n->fetched;
    }
    void fetchMore(const QModelIndex &parent) override { m_view->ensureChildren(nodeOf(parent)); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const TreeNode *n = nodeOf(index);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return n->caption;
        case Qt::DecorationRole:
            return icon(n->image);
        default:
            return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (m_view->canEdit)
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        TreeNode *n = nodeOf(index);
        const QString text = value.toString();
        if (text == n->caption)
            return true;
        if (m_view->edited) {
            const QString key = n->key;
            const bool accepted = m_view->edited(n, text);
            // The handler may have changed the tree; the node is only touched when still there.
            if (find(key) != n)
                return accepted;
            if (!accepted) {
                const QModelIndex i = indexOf(n);
                emit dataChanged(i, i);
                return false;
            }
        }
        setCaption(n, text);
        return true;
    }

    TreeNode *nodeOf(const QModelIndex &index) const
    {
        return index.isValid() ? static_cast<TreeNode *>(index.internalPointer()) : const_cast<TreeNode *>(&root);
    }
    QModelIndex indexOf(TreeNode *n) const
    {
        if (!n || n == &root)
            return {};
        return createIndex(rowOf(n), 0, n);
    }
    int rowOf(TreeNode *n) const
    {
        const auto &siblings = n->parent->children;
        const auto r = static_cast<std::size_t>(n->row);
        if (r < siblings.size() && siblings[r].get() == n)
            return n->row;
        renumber(n->parent);
        return n->row;
    }
    static void renumber(TreeNode *p)
    {
        int r = 0;
        for (auto &c : p->children)
            c->row = r++;
    }

    TreeNode *find(const QString &key) const
    {
        const auto it = keys.find(key);
        return it == keys.end() ? nullptr : it->second;
    }

    // Where a caption goes among sorted siblings: after the equal ones.
    int sortedPlace(const TreeNode *p, const QString &caption) const
    {
        const auto it = std::upper_bound(p->children.begin(), p->children.end(), caption,
                                         [this](const QString &c, const auto &n) { return collator.compare(c, n->caption) < 0; });
        return static_cast<int>(it - p->children.begin());
    }

    TreeNode *insert(TreeNode *p, std::unique_ptr<TreeNode> node, int place)
    {
        TreeNode *n = node.get();
        beginInsertRows(indexOf(p), place, place);
        p->children.insert(p->children.begin() + place, std::move(node));
        n->row = place;
        keys.emplace(n->key, n);
        ++count;
        endInsertRows();
        return n;
    }

    void remove(TreeNode *n)
    {
        TreeNode *p = n->parent;
        const int r = rowOf(n);
        beginRemoveRows(indexOf(p), r, r);
        forget(n);
        p->children.erase(p->children.begin() + r);
        endRemoveRows();
    }
    void forget(TreeNode *n)
    {
        keys.erase(n->key);
        --count;
        for (auto &c : n->children)
            forget(c.get());
    }

    void clearAll()
    {
        beginResetModel();
        root.children.clear();
        keys.clear();
        count = 0;
        endResetModel();
    }

    void setCaption(TreeNode *n, const QString &caption)
    {
        n->caption = caption;
        if (sorted) {
            TreeNode *p = n->parent;
            const int r = rowOf(n);
            // Its place among the others, which are still in order.
            int to = 0;
            for (const auto &c : p->children)
                if (c.get() != n && collator.compare(c->caption, caption) <= 0)
                    ++to;
            if (to != r) {
                const QModelIndex pi = indexOf(p);
                beginMoveRows(pi, r, r, pi, to > r ? to + 1 : to);
                auto owned = std::move(p->children[static_cast<std::size_t>(r)]);
                p->children.erase(p->children.begin() + r);
                p->children.insert(p->children.begin() + to, std::move(owned));
                renumber(p);
                endMoveRows();
            }
        }
        const QModelIndex i = indexOf(n);
        emit dataChanged(i, i);
    }

    void sortAll()
    {
        emit layoutAboutToBeChanged();
        const QModelIndexList before = persistentIndexList();
        std::vector<TreeNode *> nodes;
        nodes.reserve(static_cast<std::size_t>(before.size()));
        for (const QModelIndex &i : before)
            nodes.push_back(nodeOf(i));
        sortChildren(&root);
        QModelIndexList after;
        after.reserve(before.size());
        for (TreeNode *n : nodes)
            after.append(indexOf(n));
        changePersistentIndexList(before, after);
        emit layoutChanged();
    }
    void sortChildren(TreeNode *p)
    {
        std::stable_sort(p->children.begin(), p->children.end(),
                         [this](const auto &a, const auto &b) { return collator.compare(a->caption, b->caption) < 0; });
        renumber(p);
        for (auto &c : p->children)
            sortChildren(c.get());
    }

    QIcon icon(int image) const
    {
        if (!provider || image < 0)
            return {};
        auto it = icons.find(image);
        if (it == icons.end())
            it = icons.insert(image, provider(image));
        return *it;
    }

    TreeNode root;
    std::map<QString, TreeNode *> keys;
    int count = 0;
    bool sorted = false;
    QCollator collator{QLocale()};
    std::function<void(TreeNode *)> fetcher;
    std::function<QIcon(int)> provider;
    mutable QHash<int, QIcon> icons;

private:
    TreeView *m_view;
};

// The veto on moving the selection: a refused move leaves the current node, and the
// selection that follows it, where they were.
class TreeSelectionModel : public QItemSelectionModel {
public:
    TreeSelectionModel(TreeView *view, QAbstractItemModel *model) : QItemSelectionModel(model, view), m_view(view) {}

    void setCurrentIndex(const QModelIndex &index, QItemSelectionModel::SelectionFlags command) override
    {
        if (index != currentIndex() && m_view->canChangeSelection && !m_view->canChangeSelection())
            return;
        QItemSelectionModel::setCurrentIndex(index, command);
    }
    using QItemSelectionModel::select;
    void select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command) override
    {
        // The view selects after moving the current index: what does not hold the current
        // node is what a refused move left behind.
        if ((command & (Select | Toggle)) && !selection.isEmpty() && !selection.contains(currentIndex()))
            return;
        QItemSelectionModel::select(selection, command);
    }

private:
    TreeView *m_view;
};

TreeView::TreeView(QWidget *parent) : QTreeView(parent), m_model(new TreeModel(this))
{
    qRegisterMetaType<NodeId>("kuvo::ui::TreeView::NodeId");
    setModel(m_model);
    setSelectionModel(new TreeSelectionModel(this, m_model));
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(EditKeyPressed | SelectedClicked);
    // The selection stays marked while another control has the focus.
    QPalette p = palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    setPalette(p);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { emit currentNodeChanged(nodeAt(current)); });
}

TreeView::~TreeView() = default;

TreeView::NodeId TreeView::addNode(NodeId parent, const QString &key, const QString &caption, int image,
                                   bool lazyChildren, NodeId before)
{
    if ((parent && key.isEmpty()) || m_model->keys.count(key))
        return nullptr;
    TreeNode *p = parent ? parent : &m_model->root;
    auto node = std::make_unique<TreeNode>();
    node->parent = p;
    node->key = key;
    node->caption = caption;
    node->image = image;
    node->lazy = lazyChildren;
    int place = static_cast<int>(p->children.size());
    if (m_model->sorted)
        place = m_model->sortedPlace(p, caption);
    else if (before && before->parent == p)
        place = m_model->rowOf(before);
    return m_model->insert(p, std::move(node), place);
}

void TreeView::removeNode(NodeId node)
{
    if (node)
        m_model->remove(node);
}

void TreeView::clear()
{
    const bool hadSelection = selected() != nullptr;
    m_model->clearAll();
    if (hadSelection)
        emit currentNodeChanged(nullptr);
}

void TreeView::setFetcher(std::function<void(NodeId)> fetcher)
{
    m_model->fetcher = std::move(fetcher);
}

void TreeView::ensureChildren(NodeId node)
{
    if (!node || node == &m_model->root || !node->lazy || node->fetched)
        return;
    node->fetched = true;
    if (m_model->fetcher)
        m_model->fetcher(node);
    if (node->children.empty()) {
        // The arrow goes: the view learns it on its next layout.
        const QModelIndex i = m_model->indexOf(node);
        emit m_model->dataChanged(i, i);
        scheduleDelayedItemsLayout();
    }
}

bool TreeView::childrenFetched(NodeId node) const
{
    return node && (!node->lazy || node->fetched);
}

TreeView::NodeId TreeView::find(const QString &key) const
{
    return m_model->find(key);
}

QString TreeView::key(NodeId node) const
{
    return node ? node->key : QString();
}

QString TreeView::caption(NodeId node) const
{
    return node ? node->caption : QString();
}

void TreeView::setCaption(NodeId node, const QString &caption)
{
    if (node)
        m_model->setCaption(node, caption);
}

int TreeView::image(NodeId node) const
{
    return node ? node->image : -1;
}

int TreeView::level(NodeId node) const
{
    int l = -1;
    for (; node && node != &m_model->root; node = node->parent)
        ++l;
    return l;
}

TreeView::NodeId TreeView::parent(NodeId node) const
{
    return node && node->parent != &m_model->root ? node->parent : nullptr;
}

QList<TreeView::NodeId> TreeView::children(NodeId node) const
{
    const TreeNode *p = node ? node : &m_model->root;
    QList<NodeId> list;
    list.reserve(static_cast<qsizetype>(p->children.size()));
    for (const auto &c : p->children)
        list.append(c.get());
    return list;
}

int TreeView::childCount(NodeId node) const
{
    return static_cast<int>((node ? node : &m_model->root)->children.size());
}

TreeView::NodeId TreeView::firstNode() const
{
    return m_model->root.children.empty() ? nullptr : m_model->root.children.front().get();
}

int TreeView::count() const
{
    return m_model->count;
}

void TreeView::beginUpdate()
{
    if (m_updating++ == 0) {
        setUpdatesEnabled(false);
        // With a layout pending the view takes each added row without laying itself out.
        scheduleDelayedItemsLayout();
    }
}

void TreeView::endUpdate()
{
    if (m_updating == 0)
        return;
    if (--m_updating == 0)
        setUpdatesEnabled(true);
}

void TreeView::setSortByCaption(bool sort)
{
    if (sort == m_model->sorted)
        return;
    m_model->sorted = sort;
    if (sort)
        m_model->sortAll();
}

bool TreeView::sortByCaption() const
{
    return m_model->sorted;
}

void TreeView::collapseAllExpandFirst()
{
    collapseAll();
    NodeId first = firstNode();
    if (!first)
        return;
    select(first);
    expandNode(first);
}

TreeView::NodeId TreeView::selected() const
{
    return nodeAt(selectionModel()->currentIndex());
}

bool TreeView::select(NodeId node)
{
    if (!node)
        return false;
    for (NodeId a = parent(node); a; a = parent(a))
        if (!isNodeExpanded(a)) {
            // From the top down, so that every level is laid out under an open parent.
            QList<NodeId> chain;
            for (NodeId b = parent(node); b; b = parent(b))
                chain.prepend(b);
            for (NodeId b : chain)
                expandNode(b);
            break;
        }
    const QModelIndex i = m_model->indexOf(node);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    if (selectionModel()->currentIndex() != i)
        return false;
    scrollTo(i);
    return true;
}

void TreeView::expandNode(NodeId node)
{
    if (!node)
        return;
    ensureChildren(node);
    expand(m_model->indexOf(node));
}

bool TreeView::isNodeExpanded(NodeId node) const
{
    return node && isExpanded(m_model->indexOf(node));
}

bool TreeView::editNode(NodeId node)
{
    if (!node)
        return false;
    const QModelIndex i = m_model->indexOf(node);
    if (!select(node))
        return false;
    return edit(i, AllEditTriggers, nullptr);
}

void TreeView::setImageProvider(std::function<QIcon(int)> provider)
{
    m_model->provider = std::move(provider);
    m_model->icons.clear();
    viewport()->update();
}

QModelIndex TreeView::indexOf(NodeId node) const
{
    return m_model->indexOf(node);
}

TreeView::NodeId TreeView::nodeAt(const QModelIndex &index) const
{
    return index.isValid() && index.model() == m_model ? m_model->nodeOf(index) : nullptr;
}

bool TreeView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Most calls come from clicks and keys that start no editing: only the ones that would
    // are put to the veto.
    if (trigger != AllEditTriggers && !(editTriggers() & trigger))
        return QTreeView::edit(index, trigger, event);
    if (!index.isValid() || !canEdit || !canEdit(nodeAt(index)))
        return false;
    return QTreeView::edit(index, trigger, event);
}

bool TreeView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        return true;
    return QTreeView::viewportEvent(event);
}

} // namespace kuvo::ui
