/*
 * The constructor builds the panel from top to bottom: one helper makes both point lists, then
 * come their two menus, then a grid with the flight controls. Only the menu requests of the lists
 * are connected here; buttons, boxes and menu entries are left for other code to connect through
 * the public pointers and object names. Code that works with a list's selection goes through
 * chosen() and choose(), which share one convention: a row from 0, or -1 for none.
 */
#include "viewer3d/windows/flightpanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::viewer3d {

namespace {

// Gives back the same pointer with its own type, so a widget can be created, named and stored in a
// typed member in one expression.
template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The panel has no member for a single entry, so the object name tells entries apart, also where
// two menus use the same caption, as "Fjern1" and "Fjern2" do. Captions are read as UTF-8 because
// of letters such as æ and ø.
QAction* menuEntry(QMenu* menu, const char* caption, const char* name) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

// Qt keeps the current item and the selection apart: after a selection is cleared an item can
// still be current. Both are tested, so a row that is current but not highlighted counts as none
// and gives -1.
int TFlightPanel::chosen(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

// An index outside the list means no choice, so with 5 entries both -1 and 5 clear it while 4
// takes the last one. An empty list always ends in the clearing branch.
void TFlightPanel::choose(QListWidget* list, int index) {
    if (index < 0 || index >= list->count()) {
        // Both steps are needed for a full reset: the first removes the highlight, the second also
        // forgets the current row, from which keyboard movement would otherwise go on.
        list->clearSelection();
        list->setCurrentRow(-1);
        return;
    }
    // In single selection mode this also selects the row, so chosen() returns the same index
    // afterwards.
    list->setCurrentRow(index);
}

TFlightPanel::TFlightPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("flightPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // The two lists one above the other: each its caption with the add button, the list and
    // "Vis punkter".
    auto listBlock = [&](const char* caption, QListWidget*& list, const char* listName, QCheckBox*& show,
                         const char* showName, QToolButton*& add, const char* addName, const char* addHint) {
        auto* head = new QHBoxLayout;
        head->addWidget(new QLabel(QString::fromUtf8(caption), this), 1);
        // The pointer parameters are references to the members, so these assignments fill
        // ListBox1, CheckBox11 and the others; before the helper has run for a list they are null.
        add = named(new QToolButton(this), addName);
        add->setText(QStringLiteral("+"));
        add->setToolTip(QString::fromUtf8(addHint));
        head->addWidget(add);
        layout->addLayout(head);
        list = named(new QListWidget(this), listName);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // With this policy Qt sends customContextMenuRequested instead of handling the menu
        // itself; the connections further down depend on it.
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        list->setMinimumHeight(40);
        // Both lists have the stretch factor 1 and so share spare height equally, down to the
        // minimum set above.
        layout->addWidget(list, 1);
        show = named(new QCheckBox(QStringLiteral("Vis punkter"), this), showName);
        show->setChecked(true);
        layout->addWidget(show);
    };
    listBlock("Øjepunkter (VPO)", ListBox1, "ListBox1", CheckBox11, "CheckBox11", SpeedButton11, "SpeedButton11",
              "Tilføj øjepunkt (Num +)");
    listBlock("Sigtepunkter (TPO)", ListBox2, "ListBox2", CheckBox12, "CheckBox12", SpeedButton12, "SpeedButton12",
              "Tilføj sigtepunkt (D)");
    ListBox1->setToolTip(QStringLiteral("Øjepunkt"));
    ListBox2->setToolTip(QStringLiteral("Sigtepunkt"));

    eyeMenu = new QMenu(this);
    menuEntry(eyeMenu, "&Top", "op1");
    menuEntry(eyeMenu, "&Bund", "Bund1");
    menuEntry(eyeMenu, "100 frem", "N1001");
    menuEntry(eyeMenu, "100 tilbage", "N1002");
    menuEntry(eyeMenu, "Fravælg &alle", "Fravlgalle1");
    menuEntry(eyeMenu, "Find", "Find1");
    menuEntry(eyeMenu, "&Fjern", "Fjern1");
    targetMenu = new QMenu(this);
    menuEntry(targetMenu, "Fravælg alle", "Fravlgalle2");
    menuEntry(targetMenu, "&Omdøb", "Omdb1");
    menuEntry(targetMenu, "&Fjern", "Fjern2");
    // A list reports the position in the coordinates of its viewport, not of its outer frame, so
    // the viewport must do the mapping. popup() returns at once; the chosen entry is reported by
    // its action's own signal.
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { eyeMenu->popup(ListBox1->viewport()->mapToGlobal(p)); });
    connect(ListBox2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { targetMenu->popup(ListBox2->viewport()->mapToGlobal(p)); });

    auto* group = named(new QGroupBox(QStringLiteral("Flyv / Video"), this), "flightGroup");
    auto* grid = new QGridLayout(group);
    CheckBox16 = named(new QCheckBox(QStringLiteral("Øjepunkter"), group), "CheckBox16");
    CheckBox16->setToolTip(QStringLiteral("Flyt øjepunkt jf. liste"));
    CheckBox16->setChecked(true);
    CheckBox8 = named(new QCheckBox(QStringLiteral("Sigtepunkter"), group), "CheckBox8");
    CheckBox8->setToolTip(QStringLiteral("Flyt øje- og sigte-punkt jf. lister"));
    CheckBox25 = named(new QCheckBox(QStringLiteral("Gentag"), group), "CheckBox25");
    CheckBox25->setToolTip(QStringLiteral("Gentag gennemløb af liste(r)"));
    grid->addWidget(CheckBox16, 0, 0);
    grid->addWidget(CheckBox25, 0, 1);
    grid->addWidget(CheckBox8, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Tid mellem billeder"), group), 2, 0, 1, 2);
    JvSpinEdit10 = named(new QSpinBox(group), "JvSpinEdit10");
    // The range must come before the value: a new spin box ends at 99 and would cut 200 down to
    // 99.
    JvSpinEdit10->setRange(20, 1000);
    JvSpinEdit10->setSingleStep(10);
    JvSpinEdit10->setValue(200);
    // The suffix is display only; value() still gives the plain number.
    JvSpinEdit10->setSuffix(QStringLiteral(" ms"));
    grid->addWidget(JvSpinEdit10, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("Antal mellempunkter"), group), 4, 0, 1, 2);
    JvSpinEdit1 = named(new QSpinBox(group), "JvSpinEdit1");
    JvSpinEdit1->setRange(0, 100);
    JvSpinEdit1->setToolTip(QStringLiteral("Antal mellempunkter\n(interpoleret)"));
    grid->addWidget(JvSpinEdit1, 5, 0);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = named(new QPushButton(QStringLiteral("start"), group), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("stop"), group), "BitBtn2");
    BitBtn3 = named(new QPushButton(QStringLiteral("rec"), group), "BitBtn3");
    BitBtn3->setToolTip(QStringLiteral("Start Video-optagelse"));
    // A small minimum width lets the three buttons shrink together when the panel is narrow.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) b->setMinimumWidth(10);
    CheckBox9 = named(new QCheckBox(group), "CheckBox9");
    // The casts give the list one element type; QPushButton and QCheckBox pointers side by side
    // would not deduce to one.
    for (QWidget* w : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(BitBtn3),
                       static_cast<QWidget*>(CheckBox9)})
        buttons->addWidget(w);
    grid->addLayout(buttons, 6, 0, 1, 2);
    layout->addWidget(group);
}

} // namespace kvp::viewer3d
