/*
 * Shows one scene object's values as editable tree leaves and writes them back on request.
 * showObject fills m_values from the model and makes one leaf for each value in the same order;
 * apply pairs the two lists by position, so they must be filled and cleared together. The object
 * is kept as a reference and looked up in the model at each use. The host's model, frame and
 * axisOrder must be set, while reshow, markChanged and closed may be empty.
 */
#include "viewer3d/windows/objecteditwindow.h"

#include "common/dialogs/errorwindow.h"
#include "common/dialogs/records/windowplacement.h"
#include "viewer3d/core/codegrid.h"
#include "viewer3d/core/objecttypes3d.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kvp::viewer3d {

TVisObjF::TVisObjF(ObjectEditHost host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_host(std::move(host)) {
    setObjectName(QStringLiteral("VisObjF"));
    setWindowTitle(QStringLiteral("Redigér objekt"));
    auto* layout = new QVBoxLayout(this);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    QFont font(QStringLiteral("Courier New"));
    font.setBold(true);
    m_tree->setFont(font);
    // Leaves the edit key as the tree's own trigger; double clicks are handled below, where leaves
    // and root are told apart.
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    layout->addWidget(m_tree, 1);
    auto* buttons = new QHBoxLayout;
    auto* edit = new QPushButton(QStringLiteral("Redigér"), this);
    edit->setToolTip(QStringLiteral("Aktivér redigering"));
    m_apply = new QPushButton(QStringLiteral("&Anvend"), this);
    m_apply->setToolTip(QStringLiteral("Gem ændringer"));
    auto* close = new QPushButton(QStringLiteral("&Luk"), this);
    for (QPushButton* b : {edit, m_apply, close}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(edit, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* item = m_tree->currentItem();
        if (item && m_leaves.contains(item)) m_tree->editItem(item);
    });
    // A double click edits a leaf and unfolds the whole tree from the root; a node's branch gets
    // nothing from this handler.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (m_leaves.contains(item))
            m_tree->editItem(item);
        else if (!item->parent())
            m_tree->expandAll();
    });
    connect(m_apply, &QPushButton::clicked, this, &TVisObjF::apply);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(360, 420);
    RestoreWindowPlacement(this, QStringLiteral("mav3d\\visobj"));
}

// Runs on each close, by "&Luk" or the window frame, and tells the host after the placement is
// saved.
void TVisObjF::closeEvent(QCloseEvent* event) {
    SaveWindowPlacement(this, QStringLiteral("mav3d\\visobj"));
    if (m_host.closed) m_host.closed();
    QWidget::closeEvent(event);
}

// clear deletes the tree items, so m_leaves must be emptied with it or it would hold dangling
// pointers. If the object is gone the tree stays empty, and apply will refuse since it looks the
// object up again.
void TVisObjF::showObject(ObjectRef ref) {
    m_tree->clear();
    m_leaves.clear();
    m_values.clear();
    m_ref = ref;
    const SceneObject* o = m_host.model().object(ref);
    if (!o) return;
    auto* root = new QTreeWidgetItem(m_tree, {o->hint + u'(' + SceneClassToTypeName(KindClassName(ref.kind)) + u')'});
    m_values = ObjectEditValues(*o, m_host.frame(), m_host.axisOrder());
    QTreeWidgetItem* parent = root;
    int node = -1;
    // These kinds get a branch for each node; the values of other kinds hang directly under the
    // root.
    const bool perNode = ref.kind == SceneKind::Line || ref.kind == SceneKind::Polygon || ref.kind == SceneKind::Pipe;
    for (const ObjectValue& v : m_values) {
        // A new branch starts when the node number changes, so a node's values must stand
        // together. Nodes 0, 0, 0, 1, 1, 1 give branches "1" and "2" with three leaves each.
        if (perNode && v.node != node) {
            node = v.node;
            parent = new QTreeWidgetItem(root, {QString::number(node + 1)});
        }
        auto* leaf = new QTreeWidgetItem(parent, {v.text});
        // Tree items are not editable by default, so the root and the node branches stay fixed.
        leaf->setFlags(leaf->flags() | Qt::ItemIsEditable);
        m_leaves << leaf;
    }
    m_apply->setEnabled(ObjectValuesApplicable(*o));
    if (m_tree->topLevelItemCount() > 0) {
        root->setExpanded(true);
        // Up to 98 leaves the tree opens fully; from 99 on only the root is opened.
        if (m_leaves.size() + 1 < 100) m_tree->expandAll();
    }
}

// Works on a copy of the values: when one is no number, m_values stays as it was and the leaves
// keep the typed text for correction. On success the host redraws the object even if nothing
// differed, but the scene is marked changed only when a value did.
bool TVisObjF::apply() {
    SceneObject* o = m_host.model().object(m_ref);
    if (!o || !ObjectValuesApplicable(*o)) return false;
    std::vector<ObjectValue> values = m_values;
    for (int i = 0; i < m_leaves.size() && i < int(values.size()); ++i) values[std::size_t(i)].text = m_leaves[i]->text(0);
    QString bad;
    bool changed = false;
    if (!ApplyObjectEditValues(*o, values, m_host.frame(), m_host.axisOrder(), bad, changed)) {
        ShowError(BadNumberMessage(bad));
        return false;
    }
    m_values = values;
    if (m_host.reshow) m_host.reshow(m_ref);
    if (changed && m_host.markChanged) m_host.markChanged();
    return true;
}

} // namespace kvp::viewer3d
