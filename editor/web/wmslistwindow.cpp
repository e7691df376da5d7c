/*
 * Shows the suite's map service table as checkable rows, where row i stands for wmsList[i].
 * Commands change the table first and then call UpdateListBox, which rebuilds the rows from it, so
 * the widget holds no data of its own. Besides the table the suite keeps a working copy, wmsEdit,
 * with its index wmsIndex; selecting a row loads both, and the editor and the fit command work on
 * that copy. While the rows are rebuilt, filling_ keeps the list's signals from being taken for
 * user actions. Work on the map itself leaves through callbacks.
 */
#include "editor/web/wmslistwindow.h"

#include "common/data/filekinds.h"
#include "common/data/projectfolder.h"
#include "common/data/servicelists.h"
#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/smalldialogs.h"
#include "editor/web/core/httpget.h"
#include "editor/web/core/serviceedit.h"
#include "editor/web/core/servicetable.h"
#include "editor/web/core/webrequests.h"
#include "editor/web/listfiledialog.h"
#include "editor/web/serviceeditors.h"
#include "editor/web/servicelistparts.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::web {

namespace {

auto Table() { return TableOf(suite().wmsList, suite().wmsCount, suite().wmsIndex); }

} // namespace

TWMSListF::TWMSListF(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("WEB Map Server (WMS)"));
    setMinimumSize(400, 150);
    auto* layout = new QVBoxLayout(this);
    menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    QMenu* list = menu->addMenu(QStringLiteral("&Liste"));
    list->addAction(QStringLiteral("&Hent liste"), this, &TWMSListF::Hentliste1Click);
    list->addAction(QStringLiteral("&Gem liste"), this, &TWMSListF::Gemliste1Click);
    QMenu* functions = menu->addMenu(QStringLiteral("&Funktioner"));
    functions->addAction(QStringLiteral("&Ny"), this, &TWMSListF::Ny1Click)->setStatusTip(QStringLiteral("Angiv ny WMS-kilde"));
    functions->addAction(QStringLiteral("&Kopiér"), this, &TWMSListF::kopir1Click)->setStatusTip(QStringLiteral("Kopiér WMS-kilde"));
    functions->addAction(QStringLiteral("&Fravælg alle"), this, &TWMSListF::Fravlgalle1Click)
        ->setStatusTip(QStringLiteral("Fravælg visning fra alle WMS-kilder"));
    functions->addAction(QStringLiteral("&Redigér"), this, &TWMSListF::Ret21Click)
        ->setStatusTip(QStringLiteral("Redigért indstillinger for WMS-kilde"));
    functions->addAction(QStringLiteral("&Tilpas"), this, &TWMSListF::ilpas1Click);
    functions->addAction(QStringLiteral("&Slet"), this, &TWMSListF::Slet1Click)->setStatusTip(QStringLiteral("Slet WMS-kilde fra listen"));
    // The callback takes no argument: the chosen service reaches the main window through wmsEdit
    // and wmsIndex, which the row handler below sets.
    functions->addAction(QStringLiteral("&Egenskaber"), this, [this] {
        if (selectedRow() >= 0 && onCapabilities) onCapabilities();
    })->setStatusTip(QStringLiteral("Vis Capability-dokument for WMS-kilde"));

    CListBox1 = new QListWidget(this);
    layout->addWidget(CListBox1, 1);
    connect(CListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        // Refilling the list also changes its current row. Without the filling_ test a refill
        // would overwrite wmsEdit and wmsIndex, and UpdateListBox still needs wmsIndex to find the
        // row to select. Row -1 means that nothing is selected.
        if (filling_ || row < 0 || row >= suite().wmsCount) return;
        suite().wmsEdit = suite().wmsList[size_t(row)];
        suite().wmsIndex = row;
        // Marks wmsIndex as usable; until then UpdateListBox selects no row.
        suite().wmsLoaded = true;
    });
    connect(CListBox1, &QListWidget::itemDoubleClicked, this, [this] { Ret21Click(); });
    connect(CListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // itemChanged also fires when code sets a check state. Without the test, each inactive
        // service would be reported through onDeactivated on every refill.
        if (!filling_) rowChecked(CListBox1->row(item), item->checkState() == Qt::Checked);
    });

    auto* buttons = new QHBoxLayout;
    SpeedButton3 = ServiceListButton(this, QStringLiteral("Opdatér"), QStringLiteral("Opdater WMS-kort"));
    SpeedButton6 = ServiceListButton(this, QStringLiteral("Info"), QStringLiteral("WMS Feature Info"));
    SpeedButton4 = ServiceListButton(this, QStringLiteral("Område"), QStringLiteral("Opdater WMS-kort (område)"));
    SpeedButton5 = ServiceListButton(this, QStringLiteral("Valgte"), QStringLiteral("Opdatér valgte områder"));
    SpeedButton1 = ServiceListButton(this, QStringLiteral("Op"), QStringLiteral("Ryk aktiv op i liste"));
    SpeedButton2 = ServiceListButton(this, QStringLiteral("Ned"), QStringLiteral("Ryk aktiv ned i liste"));
    CheckBox2 = new QCheckBox(QStringLiteral("Auto opdatering"), this);
    CheckBox2->setToolTip(QStringLiteral("Auto opdatér ved navigering"));
    CheckBox1 = new QCheckBox(QStringLiteral("Log"), this);
    CheckBox1->setToolTip(QStringLiteral("Log WMS-kald til resultatfil (skal være aktiv)"));
    Button1 = new QPushButton(QStringLiteral("&Luk"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton1, SpeedButton2, CheckBox2, CheckBox1})
        buttons->addWidget(w);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    layout->addLayout(buttons);
    // Updating the map and feature info need no selected row, unlike the area commands below.
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { if (onUpdate) onUpdate(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { if (onFeatureInfo) onFeatureInfo(); });
    // The callbacks take no argument, so the selected row is put into wmsIndex before the call.
    // The click handlers pass the member itself, so a callback assigned after construction is the
    // one that runs.
    const auto areaRun = [this](const std::function<void()>& command) {
        if (selectedRow() < 0 || !command) return;
        suite().wmsIndex = selectedRow();
        command();
    };
    connect(SpeedButton4, &QToolButton::clicked, this, [this, areaRun] { areaRun(onAreaUpdate); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this, areaRun] { areaRun(onSelectedAreasUpdate); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { moveSelected(-1); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { moveSelected(1); });
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    // The callbacks are still empty at this point, so both area buttons start hidden. Whoever
    // assigns onAreaUpdate or onSelectedAreasUpdate must call UpdateListBox again to make them
    // appear.
    UpdateListBox();
}

void TWMSListF::UpdateListBox() {
    filling_ = true;
    // A download button shows only when the main window has handed its command in.
    SpeedButton4->setVisible(bool(onAreaUpdate));
    SpeedButton5->setVisible(bool(onSelectedAreasUpdate));
    CListBox1->clear();
    const SuiteTables& s = suite();
    // Rows are added in table order and without gaps, because the other methods use the row number
    // directly as an index into wmsList.
    for (int i = 0; i < s.wmsCount; ++i) {
        auto* item = new QListWidgetItem(s.wmsList[size_t(i)].Navn, CListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(s.wmsList[size_t(i)].Aktiv ? Qt::Checked : Qt::Unchecked);
    }
    // Done while filling_ is still set, so the row is only highlighted and wmsEdit is not loaded
    // again. With no valid index the current row stays -1, and the commands that need a selection
    // return at once.
    if (s.wmsLoaded && s.wmsIndex >= 0 && s.wmsIndex < s.wmsCount) CListBox1->setCurrentRow(s.wmsIndex);
    filling_ = false;
}

int TWMSListF::selectedRow() const { return CListBox1->currentRow(); }

// Outside a refill, a change of row made here runs the row handler too, so wmsEdit and wmsIndex
// follow just as after a click.
void TWMSListF::selectRow(int row) { CListBox1->setCurrentRow(row); }

// Writes the check mark to the table entry only; the copy in wmsEdit is left alone. The callback
// runs after Aktiv is stored, so it sees the service as inactive.
void TWMSListF::rowChecked(int row, bool checked) {
    if (row < 0 || row >= suite().wmsCount) return;
    WMS_Type& e = suite().wmsList[size_t(row)];
    e.Aktiv = checked;
    if (!checked && onDeactivated) onDeactivated(e);
}

void TWMSListF::Ny1Click() {
    if (!Table().appendNew(QStringLiteral("Ny WMS"))) return RefuseFullServiceTable();
    UpdateListBox();
}

void TWMSListF::kopir1Click() {
    const int r = selectedRow();
    if (r < 0) return;
    if (!Table().appendCopy(r)) return RefuseFullServiceTable();
    UpdateListBox();
    // The copy is appended last: with 4 services, copying row 1 gives a count of 5 and selects row
    // 4. The selection comes after the refill, when the row exists and filling_ is off, so the
    // copy is also loaded into wmsEdit.
    selectRow(suite().wmsCount - 1);
}

void TWMSListF::Slet1Click() {
    const int r = selectedRow();
    if (r < 0 || r >= suite().wmsCount) return;
    if (!accept_win(QStringLiteral("Slet service ") + suite().wmsList[size_t(r)].Navn + QStringLiteral("?"))) return;
    Table().remove(r);
    UpdateListBox();
}

void TWMSListF::Fravlgalle1Click() {
    Table().deselectAll();
    UpdateListBox();
}

// step is -1 for up and 1 for down. There is no range check here: with no selection or at either
// end it is move that must answer false, and then nothing changes. Otherwise the selection follows
// the service, so row 2 moved up is selected as row 1.
void TWMSListF::moveSelected(int step) {
    const int r = selectedRow();
    if (!Table().move(r, step)) return;
    UpdateListBox();
    selectRow(r + step);
}

void TWMSListF::Ret21Click() {
    const int r = selectedRow();
    SuiteTables& s = suite();
    if (r < 0 || r >= s.wmsCount) return;
    // Taken afresh from the table, since a changed check mark is stored there and not in wmsEdit.
    s.wmsEdit = s.wmsList[size_t(r)];
    ZeroEmptyLimits(s.wmsEdit);
    // Saved after the empty limits are zeroed, so a cancel brings back the adjusted copy, while
    // the table entry stays untouched.
    const WMS_Type saved = s.wmsEdit;
    TWMSF2 editor(s.wmsEdit, this);
    editor.onCapabilities = onEditorCapabilities;
    const bool ok = runEditor ? runEditor(editor) : editor.exec() == QDialog::Accepted;
    if (ok) {
        // Aktiv belongs to the check mark in the list, so the value from before the dialog wins
        // over anything the editor left.
        s.wmsEdit.Aktiv = saved.Aktiv;
        // The box is looked up by the RefSys as edited, so this must follow the dialog and precede
        // the copy into the table.
        TakeBoxOf(editor.lastReading().boxes, s.wmsEdit.RefSys, s.wmsEdit);
        s.wmsList[size_t(r)] = s.wmsEdit;
        s.wmsIndex = r;
    } else {
        s.wmsEdit = saved;
    }
    UpdateListBox();
}

void TWMSListF::ilpas1Click() {
    const int r = selectedRow();
    SuiteTables& s = suite();
    if (r < 0 || r >= s.wmsCount) return;
    s.wmsEdit = s.wmsList[size_t(r)];
    s.wmsIndex = r;
    const WMS_Type& svc = s.wmsEdit;
    const QString url = WmsCapabilitiesUrl(svc);
    // The URL is built from the whole service, password included, so the password is masked before
    // the line reaches the log.
    LogWrite(QStringLiteral("GetCapability: url ") + MaskSecrets(url, {svc.passwordString}));
    const Login login = LoginFor(svc.URL, svc.loginString, svc.passwordString, false);
    // A failed request keeps the box the service has and still fits the view to it.
    HttpGetThen(
        this, {url, QString(), svc.loginString, svc.passwordString, login.basicAuth, QString()},
        [this](const HttpResult& result) {
            WMS_Type& cur = suite().wmsEdit;
            // The new box goes into wmsEdit alone; the entry in wmsList keeps the box it had.
            if (result.ok) TakeBoxOf(ReadCapabilities(result.body).boxes, cur.RefSys, cur);
            if (onFit) onFit(cur);
        },
        [](const QString& line) { LogWrite(line); });
}

void TWMSListF::Hentliste1Click() {
    // Serves as both the suggested name and the result: the dialog helper replaces it with the
    // user's choice, and false ends the command with the table unchanged.
    QString name = QStringLiteral("mavwms.par");
    if (!ChooseServiceListFile(name, QStringLiteral("Hent WMS-liste"), false)) return;
    bool ok = false;
    ReadWmsList(name, ok);
    // Runs whatever ok says, so the rows show what the table holds after either outcome.
    UpdateListBox();
}

void TWMSListF::Gemliste1Click() {
    QString name = QStringLiteral("mavwms.par");
    if (!ChooseServiceListFile(name, QStringLiteral("Gem WMS-liste"), true)) return;
    bool ok = false;
    SaveWmsList(name, ok);
}

} // namespace kvp::web
