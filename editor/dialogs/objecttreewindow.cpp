/*
 * Shows points as a two-level tree and keeps a marker on the map in step with the focused row.
 * setTree rebuilds the rows and stores each point's position in the data roles of its top-level
 * item; focusChanged reads it back and hands it to markPoint. The callbacks are optional and
 * tested before each call. Hiding the window takes the marker away, closing it stores the
 * placement.
 */
#include "editor/dialogs/objecttreewindow.h"

#include "common/dialogs/records/windowplacement.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kvp {

namespace {

// The map position of a top-level node.
constexpr int xRole = Qt::UserRole;
constexpr int yRole = Qt::UserRole + 1;

} // namespace

TVisObjF::TVisObjF(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Vis"));
    setMinimumSize(250, 300);
    VirtualStringTree1 = new QTreeWidget(this);
    VirtualStringTree1->setColumnCount(1);
    VirtualStringTree1->header()->setStretchLastSection(true);
    Label1 = new QLabel(this);
    closeButton = new QPushButton(QStringLiteral("&Luk"), this);
    connect(closeButton, &QPushButton::clicked, this, [this] {
        if (onClose) onClose();
        close();
    });
    connect(VirtualStringTree1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { focusChanged(current); });
    auto* footer = new QHBoxLayout;
    footer->addWidget(Label1);
    footer->addStretch();
    footer->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(VirtualStringTree1);
    layout->addLayout(footer);
    resize(300, 400);
    // Comes after resize, which would otherwise overwrite the restored size.
    RestoreWindowPlacement(this, objectTreePlacement);
}

void TVisObjF::setTree(const ObjectTree& tree) {
    VirtualStringTree1->clear();
    VirtualStringTree1->setHeaderLabel(tree.header);
    const std::array<QString, 6> hints = objectTreeChildHints();
    QFont bold = VirtualStringTree1->font();
    bold.setBold(true);
    for (const ObjectTreeNode& n : tree.nodes) {
        auto* item = new QTreeWidgetItem(VirtualStringTree1, QStringList{n.text});
        item->setFont(0, bold);
        item->setData(0, xRole, n.point ? n.point->xp : 0.0);
        item->setData(0, yRole, n.point ? n.point->yp : 0.0);
        // Ticking changes only the tree, not the selection.
        if (n.checkable) item->setCheckState(0, n.checked ? Qt::Checked : Qt::Unchecked);
        for (std::size_t i = 0; i < n.children.size(); ++i) {
            auto* child = new QTreeWidgetItem(item, QStringList{n.children[i]});
            // hints has six entries, matched to the lines by position, so a node may have at most
            // six children.
            child->setToolTip(0, hints[i]);
        }
    }
    VirtualStringTree1->expandAll();
    // Counts the top-level nodes only: three points with six lines each give "Antal punkter: 3".
    Label1->setText(QStringLiteral("Antal punkter: ") + QString::number(tree.nodes.size()));
}

// A line of data has a parent and takes its position from there, but the hint is the text of the
// focused row itself. Without a current row the marker is hidden.
void TVisObjF::focusChanged(QTreeWidgetItem* current) {
    if (!current) {
        if (hideMarker) hideMarker();
        return;
    }
    QTreeWidgetItem* top = current->parent() ? current->parent() : current;
    if (markPoint)
        markPoint(top->data(0, xRole).toDouble(), top->data(0, yRole).toDouble(), current->text(0));
}

void TVisObjF::closeEvent(QCloseEvent* event) {
    // The window is still visible here; it is hidden only after the close event has been accepted.
    SaveWindowPlacement(this, objectTreePlacement);
    QWidget::closeEvent(event);
}

void TVisObjF::hideEvent(QHideEvent* event) {
    // Closing also hides the window, so this one place removes the marker in both cases.
    if (hideMarker) hideMarker();
    QWidget::hideEvent(event);
}

void TVisObjF::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Goes through the button so that onClose runs too; close() alone would skip it.
        closeButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace kvp
