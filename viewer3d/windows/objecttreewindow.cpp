/*
 * Lists the scene's objects in a tree and lets the user act on the chosen one. fillObjectTree
 * rebuilds the tree from the model and stores each object's kind and index in its item;
 * entryClicked turns an item back into a reference, keeps it in m_chosen and fits the menu to it.
 * The menu's commands then work on m_chosen through the model and the host, and a change ends with
 * a new fill. m_chosen is a kind and an index, not an item pointer, so it outlives the rebuilding.
 * Host callbacks other than model may be empty.
 */
#include "viewer3d/windows/objecttreewindow.h"

#include "common/data/filekinds.h"
#include "common/dialogs/inputform.h"
#include "common/dialogs/records/windowplacement.h"
#include "platform/debuglog.h"
#include "platform/messages.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kvp::viewer3d {

namespace {

constexpr int refRole = Qt::UserRole;     // an entry's list position
constexpr int kindRole = Qt::UserRole + 1; // the kind of a root and its entries

// A plain 12 by 12 square in the state's colour.
QIcon stateIcon(ObjectState state) {
    QPixmap p(12, 12);
    p.fill(ObjectStateColour(state));
    return QIcon(p);
}

} // namespace

// The switch has no default, so a compiler can warn when a state is added without a colour.
QColor ObjectStateColour(ObjectState state) {
    switch (state) {
    case ObjectState::Shown: return QColor(0, 160, 0);
    case ObjectState::Hidden: return QColor(160, 160, 160);
    case ObjectState::Deleted: return QColor(200, 0, 0);
    }
    // Reached only by a value outside the enumeration; the result is an invalid colour.
    return {};
}

// Builds the controls and the menu but leaves the tree empty; fillObjectTree has to be called
// before there is anything to choose.
TVisAlleObjF::TVisAlleObjF(ObjectTreeHost host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_host(std::move(host)) {
    setObjectName(QStringLiteral("VisAlleObjF"));
    setWindowTitle(QStringLiteral("Alle objekter"));
    auto* layout = new QVBoxLayout(this);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    // Texts are changed through "Ret tekst", never in place in the tree.
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont font(QStringLiteral("Courier New"));
    font.setBold(true);
    m_tree->setFont(font);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_tree, 1);
    auto* boxes = new QHBoxLayout;
    m_zoom = new QCheckBox(QStringLiteral("&Zoom til"), this);
    m_zoom->setToolTip(QStringLiteral("Zoom til valg objekt i liste"));
    m_select = new QCheckBox(QStringLiteral("&Udvælg"), this);
    m_select->setToolTip(QStringLiteral("Udvælg objekt ved valg i liste"));
    boxes->addWidget(m_zoom);
    boxes->addWidget(m_select);
    boxes->addStretch(1);
    layout->addLayout(boxes);
    auto* buttons = new QHBoxLayout;
    auto* refresh = new QPushButton(QStringLiteral("Opdatér"), this);
    refresh->setToolTip(QStringLiteral("Genindlæs objekt liste"));
    auto* save = new QPushButton(QStringLiteral("Gem"), this);
    auto* close = new QPushButton(QStringLiteral("&Luk"), this);
    for (QPushButton* b : {refresh, save, close}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(refresh, &QPushButton::clicked, this, &TVisAlleObjF::fillObjectTree);
    connect(save, &QPushButton::clicked, this, &TVisAlleObjF::saveScene);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    m_menu = new QMenu(this);
    m_pick = m_menu->addAction(QStringLiteral("&Vælg"));
    m_edit = m_menu->addAction(QStringLiteral("Redigér"));
    m_edit->setToolTip(QStringLiteral("Redigér koordinater"));
    m_text = m_menu->addAction(QStringLiteral("Ret tekst"));
    m_delete = m_menu->addAction(QStringLiteral("Slet"));
    m_delete->setToolTip(QStringLiteral("Slet objekt"));
    m_restore = m_menu->addAction(QStringLiteral("Gendan"));
    m_restore->setToolTip(QStringLiteral("Gendan slettet objekt"));
    connect(m_pick, &QAction::triggered, this, &TVisAlleObjF::pickChosen);
    // The object is picked first, so the main window's picked object and the one being edited are
    // the same.
    connect(m_edit, &QAction::triggered, this, [this] {
        pickChosen();
        if (m_chosen.valid() && m_host.edit) m_host.edit(m_chosen);
    });
    connect(m_text, &QAction::triggered, this, &TVisAlleObjF::changeChosenText);
    connect(m_delete, &QAction::triggered, this, &TVisAlleObjF::deleteChosen);
    connect(m_restore, &QAction::triggered, this, &TVisAlleObjF::restoreChosen);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { entryClicked(item); });
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTreeWidgetItem* item = m_tree->itemAt(at);
        // The kinds' roots have no menu.
        if (!item || !item->parent()) return;
        // Sets m_chosen and the visible commands before the menu opens. A right click therefore
        // also zooms or picks when those boxes are ticked.
        entryClicked(item);
        // The tree reports the position in its viewport's coordinates, so the viewport must do the
        // mapping.
        m_menu->popup(m_tree->viewport()->mapToGlobal(at));
    });
    resize(420, 480);
    RestoreWindowPlacement(this, QStringLiteral("mav3d\\visalleobj"));
}

void TVisAlleObjF::closeEvent(QCloseEvent* event) {
    SaveWindowPlacement(this, QStringLiteral("mav3d\\visalleobj"));
    QWidget::closeEvent(event);
}

// Compares the full text with its mnemonic mark: "&Vælg" is found, "Vælg" gives null.
QAction* TVisAlleObjF::menuAction(const QString& text) const {
    for (QAction* a : m_menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

// Items from before this call are deleted, so no item pointer may be kept across it. The current
// item is lost too, but m_chosen is left alone.
void TVisAlleObjF::fillObjectTree() {
    m_tree->clear();
    for (const ObjectTreeKind& kind : FillObjectTree(m_host.model())) {
        auto* root = new QTreeWidgetItem(m_tree, {kind.text});
        root->setData(0, kindRole, int(kind.kind));
        for (const ObjectTreeEntry& e : kind.entries) {
            auto* item = new QTreeWidgetItem(root, {e.text});
            item->setIcon(0, stateIcon(e.state));
            // Kind and index together form the ObjectRef that entryClicked reads back.
            item->setData(0, kindRole, int(e.ref.kind));
            item->setData(0, refRole, e.ref.index);
        }
    }
    m_tree->collapseAll();
}

// Takes ref.index as the child position under the kind's root, so the entries must be listed in
// index order without gaps. An index outside the root's children is passed over and ends in false.
bool TVisAlleObjF::chooseEntry(ObjectRef ref) {
    for (int r = 0; r < m_tree->topLevelItemCount(); ++r) {
        QTreeWidgetItem* root = m_tree->topLevelItem(r);
        if (root->data(0, kindRole).toInt() != int(ref.kind) || ref.index < 0 || ref.index >= root->childCount())
            continue;
        QTreeWidgetItem* item = root->child(ref.index);
        m_tree->setCurrentItem(item);
        entryClicked(item);
        return true;
    }
    return false;
}

// Follows a pick made elsewhere. It sets m_chosen itself and does not call entryClicked, so it
// neither zooms nor picks again, even when the host calls it in answer to a pick. The menu's
// commands are brought up to date when the menu is next opened.
void TVisAlleObjF::selectFromPick(ObjectRef ref) {
    // This log line counts from 1 and the last one from 0: index 4 is logged as 5 here and as
    // "Nodefound 4" below.
    platform::logWrite(KindClassName(ref.kind) + QString::number(ref.index + 1));
    // Looks the item up afresh at each call, because a refill in between replaces the items.
    auto find = [this, ref]() -> QTreeWidgetItem* {
        for (int r = 0; r < m_tree->topLevelItemCount(); ++r) {
            QTreeWidgetItem* root = m_tree->topLevelItem(r);
            if (root->data(0, kindRole).toInt() == int(ref.kind))
                return ref.index >= 0 && ref.index < root->childCount() ? root->child(ref.index) : nullptr;
        }
        return nullptr;
    };
    QTreeWidgetItem* item = find();
    // Objects drawn since the tree was filled: fill it again.
    if (!item && m_host.model().object(ref)) {
        fillObjectTree();
        item = find();
    }
    // Done even when no entry was found, so the earlier kind does not stay open.
    m_tree->collapseAll();
    if (!item) return;
    item->parent()->setExpanded(true);
    m_tree->setCurrentItem(item);
    m_chosen = ref;
    platform::logWrite(QStringLiteral("Nodefound %1").arg(ref.index));
}

// The commands are first set to a neutral state. A root, or an entry whose object is gone, returns
// early and leaves m_chosen at the earlier choice.
void TVisAlleObjF::entryClicked(QTreeWidgetItem* item) {
    m_text->setVisible(false);
    m_delete->setVisible(false);
    m_restore->setVisible(false);
    m_edit->setVisible(true);
    if (!item || !item->parent()) return;
    const ObjectRef ref{SceneKind(item->data(0, kindRole).toInt()), item->data(0, refRole).toInt()};
    const SceneObject* o = m_host.model().object(ref);
    if (!o) return;
    m_chosen = ref;
    using K = SceneKind;
    const K k = ref.kind;
    // For these kinds the menu offers no editing of coordinates.
    m_edit->setVisible(!(k == K::Plane || k == K::Arrow || k == K::MultiPolygon || k == K::Mesh || k == K::MeshGroup ||
                         k == K::Pipe || k == K::PointCloud));
    m_text->setVisible(IsTextKind(k));
    // Exactly one of "Gendan" and "Slet" is shown, by the object's present state.
    m_restore->setVisible(o->deleted());
    m_delete->setVisible(!o->deleted());
    if (m_zoom->isChecked() && m_host.zoomTo) m_host.zoomTo(ref);
    // Must come after m_chosen is set, since pickChosen takes its object from there.
    if (m_select->isChecked()) pickChosen();
}

void TVisAlleObjF::pickChosen() {
    if (m_chosen.valid() && m_host.pick) m_host.pick(m_chosen);
}

// When the model refuses, nothing is redrawn or refilled. Otherwise the view is updated, the scene
// marked if something changed, and the tree filled again to show the new state. m_chosen still
// names the object, so restoreChosen can follow at once.
void TVisAlleObjF::deleteChosen() {
    bool changed = false;
    if (!DeleteTreeObject(m_host.model(), m_chosen, changed)) return;
    if (m_host.reshow) m_host.reshow(m_chosen);
    if (changed && m_host.markChanged) m_host.markChanged();
    fillObjectTree();
}

// The counterpart of deleteChosen, with the same order of steps.
void TVisAlleObjF::restoreChosen() {
    bool changed = false;
    if (!RestoreTreeObject(m_host.model(), m_chosen, changed)) return;
    if (m_host.reshow) m_host.reshow(m_chosen);
    if (changed && m_host.markChanged) m_host.markChanged();
    fillObjectTree();
}

// Offers the present text for editing; a cancelled input changes nothing. After the dialog the
// object is reached through m_chosen again, not through the pointer read before it.
void TVisAlleObjF::changeChosenText() {
    const SceneObject* o = m_host.model().object(m_chosen);
    if (!o || !IsTextKind(m_chosen.kind)) return;
    bool ok = false;
    const QString text = InputText(o->text, QStringLiteral("Indtast ny tekst"), ok);
    if (!ok) return;
    bool changed = false;
    if (!ChangeTreeObjectText(m_host.model(), m_chosen, text, changed)) return;
    if (m_host.reshow) m_host.reshow(m_chosen);
    if (changed && m_host.markChanged) m_host.markChanged();
    fillObjectTree();
}

// The question about hidden objects comes before the file dialog, so cancelling the dialog drops
// the answer as well. The name starts as the offered "Kvp3d.pkt" and is what goes to the host with
// the answer.
void TVisAlleObjF::saveScene() {
    const bool hiddenToo =
        platform::askYesNo(QStringLiteral("Kvp 3D"), QStringLiteral("Gem ikke-tændte objekter?"), platform::Button::None);
    QString name = QStringLiteral("Kvp3d.pkt");
    SuiteFileDialog dialog;
    dialog.offered = name;
    dialog.title = QStringLiteral("Gem");
    dialog.kind = kindCatalogue;
    dialog.save = true;
    if (!SelectSuiteFile(name, dialog)) return;
    if (m_host.save) m_host.save(name, hiddenToo);
}

} // namespace kvp::viewer3d
