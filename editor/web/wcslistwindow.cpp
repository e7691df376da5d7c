/*
 * Lets the user keep a list of coverage services in which activating one row clears the others.
 * The suite's table is the data and the list box only mirrors it: each command changes the table
 * first and then calls UpdateListBox to rebuild the rows. Activating a row also copies its entry
 * to wcsEdit and sets wcsIndex, and editing works on wcsEdit until OK writes it back. While the
 * code itself changes rows, filling_ is set so that the box's signals are not taken for clicks.
 */
#include "editor/web/wcslistwindow.h"

#include "common/data/projectfolder.h"
#include "common/data/servicelists.h"
#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/smalldialogs.h"
#include "editor/web/core/serviceedit.h"
#include "editor/web/core/servicetable.h"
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

// Bundles the array, its count and the current index so that adding, copying, moving and removing
// keep the three in step.
auto Table() { return TableOf(suite().wcsList, suite().wcsCount, suite().wcsIndex); }

} // namespace

TWCSListF::TWCSListF(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("WEB Coverage Server (DHM)"));
    setMinimumSize(400, 150);
    auto* layout = new QVBoxLayout(this);
    menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    QMenu* list = menu->addMenu(QStringLiteral("&Liste"));
    list->addAction(QStringLiteral("&Hent liste"), this, &TWCSListF::Hentliste1Click);
    list->addAction(QStringLiteral("&Gem liste"), this, &TWCSListF::Gemliste1Click);
    QMenu* functions = menu->addMenu(QStringLiteral("&Funktioner"));
    functions->addAction(QStringLiteral("&Ny"), this, &TWCSListF::Ny1Click);
    functions->addAction(QStringLiteral("&Redigér ..."), this, &TWCSListF::Ret21Click);
    functions->addAction(QStringLiteral("&Kopiér"), this, &TWCSListF::kopir1Click);
    functions->addAction(QStringLiteral("&Slet"), this, &TWCSListF::Slet1Click);
    functions->addAction(QStringLiteral("&Egenskaber"), this, [this] {
        const int r = selectedRow();
        if (r >= 0 && onCapabilities) onCapabilities(suite().wcsList[size_t(r)]);
    });

    CListBox1 = new QListWidget(this);
    layout->addWidget(CListBox1, 1);
    // A click on a row or on its mark makes it the one active service.
    connect(CListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { activate(CListBox1->row(item)); });
    // Clicking the mark of the active row unticks it, but activate ticks it again, so a click
    // cannot leave the list without an active service. Such a click also sends itemClicked;
    // running activate twice gives the same result.
    connect(CListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!filling_) activate(CListBox1->row(item));
    });
    connect(CListBox1, &QListWidget::itemDoubleClicked, this, [this] { Ret21Click(); });

    auto* buttons = new QHBoxLayout;
    SpeedButton3 = ServiceListButton(this, QStringLiteral("Opdatér"), QStringLiteral("Opdater WCS"));
    SpeedButton4 = ServiceListButton(this, QStringLiteral("Område"), QStringLiteral("Opdater WCS-kort (område)"));
    SpeedButton1 = ServiceListButton(this, QStringLiteral("Op"), QStringLiteral("Ryk aktiv op i liste"));
    SpeedButton2 = ServiceListButton(this, QStringLiteral("Ned"), QStringLiteral("Ryk aktiv ned i liste"));
    CheckBox1 = new QCheckBox(QStringLiteral("Log"), this);
    CheckBox1->setToolTip(QStringLiteral("Log request til resultatfil"));
    Button1 = new QPushButton(QStringLiteral("&Luk"), this);
    // The element type is spelled out because the buttons and the check box have different pointer
    // types, from which a plain braced list could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton3, SpeedButton4, SpeedButton1, SpeedButton2, CheckBox1})
        buttons->addWidget(w);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    layout->addLayout(buttons);
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { if (onUpdate) onUpdate(); });
    // The area download needs a selected row; the plain update above does not.
    connect(SpeedButton4, &QToolButton::clicked, this, [this] {
        if (selectedRow() >= 0 && onAreaUpdate) onAreaUpdate();
    });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { moveSelected(-1); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { moveSelected(1); });
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    // The callbacks are still empty at this point, so this call hides both download buttons.
    // Whoever sets onUpdate or onAreaUpdate has to call UpdateListBox again to make them appear.
    UpdateListBox();
}

bool TWCSListF::logCalls() const { return CheckBox1->isChecked(); }

void TWCSListF::activate(int row) {
    SuiteTables& s = suite();
    // Row -1 stands for no row, as when the list is empty.
    if (row < 0 || row >= s.wcsCount) return;
    // The marks are cleared before the entry is copied and the new one is set after it, so wcsEdit
    // is copied with Aktiv false while the table's entry ends up true.
    for (int i = 0; i < s.wcsCount; ++i) s.wcsList[size_t(i)].Aktiv = false;
    s.wcsEdit = s.wcsList[size_t(row)];
    s.wcsIndex = row;
    s.wcsLoaded = true;
    s.wcsList[size_t(row)].Aktiv = true;
    // The marks change in place: the clicked row is still in use by the click.
    filling_ = true;
    // Each changed mark sends itemChanged; without filling_ the handler would call activate again
    // from inside this loop.
    for (int i = 0; i < CListBox1->count(); ++i)
        CListBox1->item(i)->setCheckState(i == row ? Qt::Checked : Qt::Unchecked);
    CListBox1->setCurrentRow(row);
    filling_ = false;
}

void TWCSListF::UpdateListBox() {
    // Giving a new row its flags and mark sends itemChanged. Unguarded, that would activate each
    // row as it is added and leave the last one active.
    filling_ = true;
    // A download button shows only when the main window has handed its command in.
    SpeedButton3->setVisible(bool(onUpdate));
    SpeedButton4->setVisible(bool(onAreaUpdate));
    CListBox1->clear();
    const SuiteTables& s = suite();
    for (int i = 0; i < s.wcsCount; ++i) {
        auto* item = new QListWidgetItem(s.wcsList[size_t(i)].Navn, CListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(s.wcsList[size_t(i)].Aktiv ? Qt::Checked : Qt::Unchecked);
    }
    // The index can lie beyond the end after a shorter list is read or entries are removed; then
    // no row is selected here.
    if (s.wcsLoaded && s.wcsIndex >= 0 && s.wcsIndex < s.wcsCount) CListBox1->setCurrentRow(s.wcsIndex);
    filling_ = false;
}

int TWCSListF::selectedRow() const { return CListBox1->currentRow(); }

// Moves the highlight only. Activation hangs on clicks and marks, so wcsIndex and the marks stay
// as they are.
void TWCSListF::selectRow(int row) { CListBox1->setCurrentRow(row); }

// The new entry goes to the end of the table, and the selection stays with the current service. A
// full table is refused before anything is redrawn.
void TWCSListF::Ny1Click() {
    if (!Table().appendNew(QStringLiteral("Ny WCS"))) return RefuseFullServiceTable();
    UpdateListBox();
}

// Edits the selected service by way of wcsEdit, which the editor works on; the table entry is
// written only on OK.
void TWCSListF::Ret21Click() {
    const int r = selectedRow();
    SuiteTables& s = suite();
    if (r < 0 || r >= s.wcsCount) return;
    s.wcsEdit = s.wcsList[size_t(r)];
    LogWrite(QStringLiteral("Format 1 - ") + s.wcsEdit.imageType);
    ZeroEmptyLimits(s.wcsEdit);
    // Taken after ZeroEmptyLimits, so a cancelled edit puts back the values as that call left
    // them.
    const WCS_Type saved = s.wcsEdit;
    TWCSF2 editor(s.wcsEdit, this);
    editor.onCapabilities = onCapabilities;
    const bool ok = runEditor ? runEditor(editor) : editor.exec() == QDialog::Accepted;
    if (ok) {
        // The active mark belongs to the list, so the value from before the edit is kept whatever
        // the editor did to it.
        s.wcsEdit.Aktiv = saved.Aktiv;
        // Has to run before the entry is stored, or the box would be missing from the table. It
        // goes by the RefSys as it stands after the edit.
        TakeBoxOf(editor.lastReading().boxes, s.wcsEdit.RefSys, s.wcsEdit);
        s.wcsList[size_t(r)] = s.wcsEdit;
        LogWrite(QStringLiteral("Format ") + s.wcsEdit.imageType);
        s.wcsIndex = r;
    } else {
        // The editor may have written to wcsEdit before it was cancelled.
        s.wcsEdit = saved;
    }
    UpdateListBox();
}

void TWCSListF::kopir1Click() {
    const int r = selectedRow();
    if (r < 0) return;
    if (!Table().appendCopy(r)) return RefuseFullServiceTable();
    UpdateListBox();
    // The copy is the last entry. It is selected after the rebuild, because clearing the list
    // drops the selection; it is highlighted but not activated.
    selectRow(suite().wcsCount - 1);
}

void TWCSListF::Slet1Click() {
    const int r = selectedRow();
    SuiteTables& s = suite();
    if (r < 0 || r >= s.wcsCount) return;
    // The question names the service, and a refusal leaves the table untouched.
    if (!accept_win(QStringLiteral("Slet service ") + s.wcsList[size_t(r)].Navn + QStringLiteral("?"))) return;
    Table().remove(r);
    UpdateListBox();
}

void TWCSListF::moveSelected(int step) {
    const int r = selectedRow();
    // A refused move, with no row selected or past an end of the list, stops here. Otherwise the
    // highlight follows the entry: row 2 with step -1 ends up selected as row 1.
    if (!Table().move(r, step)) return;
    UpdateListBox();
    selectRow(r + step);
}

void TWCSListF::Hentliste1Click() {
    QString name = QStringLiteral("mavwcs.par");
    // The name goes in as a suggestion and comes back as the user's choice; false means nothing is
    // read.
    if (!ChooseServiceListFile(name, QStringLiteral("Hent WCS-liste"), false)) return;
    bool ok = false;
    ReadWcsList(name, ok);
    // The read fills the suite's table, not the box, so the rows must be rebuilt.
    UpdateListBox();
}

void TWCSListF::Gemliste1Click() {
    QString name = QStringLiteral("mavwcs.par");
    if (!ChooseServiceListFile(name, QStringLiteral("Gem WCS-liste"), true)) return;
    bool ok = false;
    // Writes the suite's table as it stands; the rows do not change, so there is no rebuild.
    SaveWcsList(name, ok);
}

} // namespace kvp::web
