/*
 * Lets the user keep a list of feature services in which the check marks and the selection are
 * separate: several services can be active, while the selected row is the current one. Selecting a
 * row copies its entry to wfsEdit and sets wfsIndex; ticking a row changes only that entry's
 * Aktiv. The suite's table is the data, and the commands change it before UpdateListBox rebuilds
 * the rows from it. During a rebuild filling_ silences both handlers, so the current service and
 * the marks are not overwritten.
 */
#include "editor/web/wfslistwindow.h"

#include "common/data/servicelists.h"
#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/smalldialogs.h"
#include "editor/web/core/servicetable.h"
#include "editor/web/core/webrequests.h"
#include "editor/web/listfiledialog.h"
#include "editor/web/serviceeditors.h"
#include "editor/web/servicelistparts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::web {

namespace {

// Made anew for each command over the suite's array, count and current index, so no state is kept
// between calls.
auto Table() { return TableOf(suite().wfsList, suite().wfsCount, suite().wfsIndex); }

} // namespace

TWFSListF::TWFSListF(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Web Feature Service (WFS)"));
    setMinimumSize(400, 150);
    auto* layout = new QVBoxLayout(this);
    menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    QMenu* list = menu->addMenu(QStringLiteral("&Liste"));
    list->addAction(QStringLiteral("&Hent liste"), this, &TWFSListF::Hentliste1Click);
    list->addAction(QStringLiteral("&Gem liste"), this, &TWFSListF::Gemliste1Click);
    QMenu* functions = menu->addMenu(QStringLiteral("&Funktioner"));
    functions->addAction(QStringLiteral("&Ny"), this, &TWFSListF::Ny1Click);
    functions->addAction(QStringLiteral("&Redigér ..."), this, &TWFSListF::Ret21Click);
    functions->addAction(QStringLiteral("&Kopiér"), this, &TWFSListF::kopir1Click);
    functions->addAction(QStringLiteral("&Slet"), this, &TWFSListF::Slet1Click);
    functions->addAction(QStringLiteral("&Egenskaber"), this, [this] {
        const int r = selectedRow();
        // Without a selected row there is no entry to build the address from, and without the
        // callback there is nowhere to show the answer.
        if (r < 0 || !onShowRequest) return;
        const WFS_Type& svc = suite().wfsList[size_t(r)];
        onShowRequest(QStringLiteral("WFS Info"), WfsCapabilitiesUrl(svc), svc);
    });

    CListBox1 = new QListWidget(this);
    layout->addWidget(CListBox1, 1);
    // Fires for the mouse, the keyboard and selectRow alike, so any change of row outside a
    // rebuild makes that service the current one. Row -1 is sent when the selection is lost and
    // leaves the current service as it was.
    connect(CListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_ || row < 0 || row >= suite().wfsCount) return;
        suite().wfsEdit = suite().wfsList[size_t(row)];
        suite().wfsIndex = row;
        suite().wfsLoaded = true;
    });
    // Only the ticked row's entry is written, so the other services keep their marks. The row does
    // not have to be selected for this.
    connect(CListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = CListBox1->row(item);
        if (!filling_ && row >= 0 && row < suite().wfsCount)
            suite().wfsList[size_t(row)].Aktiv = item->checkState() == Qt::Checked;
    });
    // The first click of the pair has already selected the row, so the editor opens on the service
    // under the pointer.
    connect(CListBox1, &QListWidget::itemDoubleClicked, this, [this] { Ret21Click(); });

    auto* buttons = new QHBoxLayout;
    SpeedButton3 = ServiceListButton(this, QStringLiteral("Opdatér"), QStringLiteral("Opdater WFS"));
    SpeedButton4 = ServiceListButton(this, QStringLiteral("Område"), QStringLiteral("Opdater WFS-data (område)"));
    SpeedButton1 = ServiceListButton(this, QStringLiteral("Op"), QStringLiteral("Ryk aktiv op i liste"));
    SpeedButton2 = ServiceListButton(this, QStringLiteral("Ned"), QStringLiteral("Ryk aktiv ned i liste"));
    CheckBox3 = new QCheckBox(QStringLiteral("Slet før opdatatering"), this);
    CheckBox1 = new QCheckBox(QStringLiteral("Log"), this);
    Button1 = new QPushButton(QStringLiteral("&Luk"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton3, SpeedButton4, SpeedButton1, SpeedButton2, CheckBox3,
                                                      CheckBox1})
        buttons->addWidget(w);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    layout->addLayout(buttons);
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { if (onUpdate) onUpdate(); });
    // No selected row is asked for here, as the marks and not the selection say which services are
    // active.
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { if (onAreaUpdate) onAreaUpdate(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { moveSelected(-1); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { moveSelected(1); });
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    // Runs before the callbacks can be set, so both download buttons start hidden. They appear
    // only after UpdateListBox is called again with onUpdate or onAreaUpdate in place.
    UpdateListBox();
}

// Both settings live in the check boxes alone and are read at the moment of asking, so a change
// counts from the next call on.
bool TWFSListF::logCalls() const { return CheckBox1->isChecked(); }
bool TWFSListF::deleteBeforeUpdate() const { return CheckBox3->isChecked(); }

void TWFSListF::UpdateListBox() {
    // Clearing and filling the box changes the current row and the marks. Unguarded, restoring the
    // selection below would load wfsEdit again from the table and lose what it holds.
    filling_ = true;
    // A download button shows only when the main window has handed its command in.
    SpeedButton3->setVisible(bool(onUpdate));
    SpeedButton4->setVisible(bool(onAreaUpdate));
    CListBox1->clear();
    const SuiteTables& s = suite();
    for (int i = 0; i < s.wfsCount; ++i) {
        auto* item = new QListWidgetItem(s.wfsList[size_t(i)].Navn, CListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(s.wfsList[size_t(i)].Aktiv ? Qt::Checked : Qt::Unchecked);
    }
    // Only an index within the list is restored; after a shorter list is read it may lie beyond
    // the end, and then no row is selected here.
    if (s.wfsLoaded && s.wfsIndex >= 0 && s.wfsIndex < s.wfsCount) CListBox1->setCurrentRow(s.wfsIndex);
    filling_ = false;
}

int TWFSListF::selectedRow() const { return CListBox1->currentRow(); }

// When the row really changes, the handler set up in the constructor runs and makes it the current
// service. Selecting the row that is already selected does nothing.
void TWFSListF::selectRow(int row) { CListBox1->setCurrentRow(row); }

void TWFSListF::Ny1Click() {
    SuiteTables& s = suite();
    // A new service starts with the settings of the last one, once there are two to go by.
    const bool copyLast = s.wfsCount >= 2;
    // copyLast has to be worked out before this call, which raises wfsCount. With two entries the
    // count becomes 3, and entry 2 is then filled from entry 1; with one entry the new service
    // keeps its defaults.
    if (!Table().appendNew(QStringLiteral("Ny WFS"))) return RefuseFullServiceTable();
    if (copyLast) {
        WFS_Type& e = s.wfsList[size_t(s.wfsCount - 1)];
        // The whole entry is overwritten, so the name and the inactive mark have to be set again
        // after it.
        e = s.wfsList[size_t(s.wfsCount - 2)];
        e.Navn = QStringLiteral("Ny WFS");
        e.Aktiv = false;
    }
    UpdateListBox();
}

// The editor works on wfsEdit; the table gets the result only on OK.
void TWFSListF::Ret21Click() {
    const int r = selectedRow();
    SuiteTables& s = suite();
    if (r < 0 || r >= s.wfsCount) return;
    // Read afresh from the table, because ticking a row updates the table's entry but not wfsEdit.
    s.wfsEdit = s.wfsList[size_t(r)];
    const bool active = s.wfsEdit.Aktiv;
    // The codes are asked for at each opening, so the editor offers the list as it is now; without
    // the callback it offers none.
    TWFSF2 editor(s.wfsEdit, objectCodes ? objectCodes() : QStringList(), this);
    editor.onShowRequest = onShowRequest;
    // runEditor, when set, answers in place of the modal dialog, so the code after it can run
    // without a user.
    const bool ok = runEditor ? runEditor(editor) : editor.exec() == QDialog::Accepted;
    if (ok) {
        // The list decides on the mark: an edit neither activates nor deactivates a service.
        s.wfsEdit.Aktiv = active;
        s.wfsList[size_t(r)] = s.wfsEdit;
        // Makes the edited service the current one, so that the rebuild below selects it again.
        s.wfsIndex = r;
    }
    UpdateListBox();
}

void TWFSListF::kopir1Click() {
    const int r = selectedRow();
    if (r < 0) return;
    if (!Table().appendCopy(r)) return RefuseFullServiceTable();
    UpdateListBox();
    // The copy stands last. Selecting it after the rebuild also makes it the current service,
    // through the row handler.
    selectRow(suite().wfsCount - 1);
}

void TWFSListF::Slet1Click() {
    const int r = selectedRow();
    SuiteTables& s = suite();
    // Checked before the question is asked, since the question takes the name from this entry.
    if (r < 0 || r >= s.wfsCount) return;
    if (!accept_win(QStringLiteral("Slet service ") + s.wfsList[size_t(r)].Navn + QStringLiteral("?"))) return;
    Table().remove(r);
    UpdateListBox();
}

void TWFSListF::moveSelected(int step) {
    const int r = selectedRow();
    // False means that nothing moved, so the rows and the selection stay. After a move the
    // selection follows the entry: row 0 with step 1 is selected as row 1.
    if (!Table().move(r, step)) return;
    UpdateListBox();
    selectRow(r + step);
}

void TWFSListF::Hentliste1Click() {
    QString name = QStringLiteral("mavwfs.par");
    // Cancelling the file dialog leaves the table as it was.
    if (!ChooseServiceListFile(name, QStringLiteral("Hent WFS-liste"), false)) return;
    bool ok = false;
    ReadWfsList(name, ok);
    // Reading changes only the suite's table; the box still shows the old rows until this call.
    UpdateListBox();
}

void TWFSListF::Gemliste1Click() {
    QString name = QStringLiteral("mavwfs.par");
    if (!ChooseServiceListFile(name, QStringLiteral("Gem WFS-liste"), true)) return;
    bool ok = false;
    // Saves from the suite's table, where marks are stored as soon as they are ticked, so nothing
    // has to be collected from the rows first.
    SaveWfsList(name, ok);
}

} // namespace kvp::web
