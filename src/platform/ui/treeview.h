#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QTreeView>

#include <functional>

namespace kuvo::ui {

struct TreeNode;
class TreeModel;

// A tree of captioned nodes found by key, filled on demand: a node added with lazy children
// shows its expand arrow before they exist, and the fetcher adds them the first time the
// node is expanded (or the window asks for them). Built for trees of tens of thousands of
// nodes: a sorted key map, and begin/end update around long builds.
class TreeView : public QTreeView {
    Q_OBJECT
public:
    // A node's handle: valid until the node is removed or the tree cleared; null is "none"
    // (or, as a parent, the top level).
    using NodeId = TreeNode *;

    explicit TreeView(QWidget *parent = nullptr);
    ~TreeView() override;

    // Appends a node under `parent` (null: top level), or inserts it before `before` (one of
    // parent's children); with sorting on, the caption decides the place instead. Returns null,
    // adding nothing, for a key already in the tree, and for an empty key below the top level.
    NodeId addNode(NodeId parent, const QString &key, const QString &caption, int image,
                   bool lazyChildren = false, NodeId before = nullptr);
    // Removes the node with its children and their keys.
    void removeNode(NodeId node);
    void clear();

    // Called once per lazy node, the first time its children are needed; it adds them.
    void setFetcher(std::function<void(NodeId)> fetcher);
    // Fetches a lazy node's children now when they have not been fetched yet.
    void ensureChildren(NodeId node);
    bool childrenFetched(NodeId node) const;

    NodeId find(const QString &key) const;
    QString key(NodeId node) const;
    QString caption(NodeId node) const;
    void setCaption(NodeId node, const QString &caption);
    int image(NodeId node) const;
    // The top-level nodes are level 0.
    int level(NodeId node) const;
    NodeId parent(NodeId node) const;
    // Of null: the top-level nodes.
    QList<NodeId> children(NodeId node) const;
    int childCount(NodeId node) const;
    NodeId firstNode() const;
    // Every node in the tree.
    int count() const;

    // Nestable; the tree neither paints nor lays itself out in between.
    void beginUpdate();
    void endUpdate();
    bool isUpdating() const { return m_updating > 0; }

    // Children kept in caption order, by the collation of the program's language. Turning it
    // on sorts what is there.
    void setSortByCaption(bool sort);
    bool sortByCaption() const;

    // Collapses every node, selects the first top-level node and expands it one level.
    void collapseAllExpandFirst();

    NodeId selected() const;
    // Expands the node's ancestors, selects it and scrolls to it; false when the veto refused.
    bool select(NodeId node);
    void expandNode(NodeId node);
    bool isNodeExpanded(NodeId node) const;

    // Asked before the selection moves to another node (by the user or by select()); false
    // keeps the old node selected. currentNodeChanged follows an allowed move; a
    // QSignalBlocker on the tree silences it during builds.
    std::function<bool()> canChangeSelection;

    // In-place caption editing (F2, or a click on the selected node): asked first whether
    // the node may be edited (unset: no node may); then told the new caption, and a false
    // answer restores the old one.
    std::function<bool(NodeId)> canEdit;
    std::function<bool(NodeId, const QString &newCaption)> edited;
    bool editNode(NodeId node);

    // The icon shown for an image number; unset: none.
    void setImageProvider(std::function<QIcon(int)> provider);

    QModelIndex indexOf(NodeId node) const;
    NodeId nodeAt(const QModelIndex &index) const;

signals:
    void currentNodeChanged(kuvo::ui::TreeView::NodeId node);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    friend class TreeModel;
    friend class TreeSelectionModel;
    TreeModel *m_model;
    int m_updating = 0;
};

} // namespace kuvo::ui

// The handle travels in signals without the node's definition.
Q_DECLARE_OPAQUE_POINTER(kuvo::ui::TreeNode *)
Q_DECLARE_METATYPE(kuvo::ui::TreeNode *)
