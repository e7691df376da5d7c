/*
 * Copies selected points from one or more catalogues to another catalogue, optionally changing
 * them on the way. The window has a page for the files, one for the filter and one for the
 * modifications, and options() gathers all three into one ExtractOptions. checks() holds the
 * conditions for a start, and run() passes the listed names, the options and the target name to
 * ExtractPoints. The filter's number and code texts can be typed, ticked in a checklist or read
 * from a file, and its bounds can be pasted from the clipboard; each way ends in the same edit
 * fields, which are the sole source for options().
 */
#include "shell/forms/extractpointsform.h"

#include "common/data/filekinds.h"
#include "common/dialogs/dropfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/smalldialogs.h"
#include "platform/messages.h"
#include "shell/formregistry.h"
#include "shell/forms/filelistpopup.h"
#include "shell/setfilter.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace kvp::shell {

namespace {

QLineEdit* UpperCaseEdit(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    // textEdited is raised by typing and not by setText(), so the handler does not call itself.
    // For the same reason a text set by the program, such as one read from a filter file, keeps
    // its case. The cursor is put back because setText() moves it to the end.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const int cursor = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(cursor);
    });
    return e;
}

// The checklist of lines, those of the entry text checked; the checked lines joined by ",",
// or nullopt on cancel.
std::optional<QString> CheckList(QWidget* owner, const QStringList& lines, const QString& entries) {
    // A line is ticked when it equals a whole entry, case included: "10,12" ticks the lines "10"
    // and "12" but not "1". Spaces are not trimmed, so entries must be separated by a comma alone.
    const QStringList chosen = entries.split(u',');
    QList<bool> checked;
    for (const QString& l : lines)
        checked << chosen.contains(l);
    TsetFilterF dialog(owner);
    dialog.setLines(lines, checked);
    // Cancel has to differ from an accepted list without ticks, which gives an empty text. The
    // callers rely on this to keep the field in the first case and clear it in the second.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QStringList out;
    const QList<bool> after = dialog.checks();
    // The ticks are matched to the lines by index, so the result follows the order of the lines
    // and not that of the old text. value() gives false for an index beyond the end of the
    // returned list.
    for (int i = 0; i < lines.size(); ++i)
        if (after.value(i)) out << lines[i];
    return out.join(u',');
}

// The filter file of "Hent" and "Gem", in the default folder; false when cancelled.
bool PickFilterFile(const QString& title, QString& name) {
    SuiteFileDialog dialog;
    dialog.title = title;
    dialog.kind = 1;
    dialog.options = 1;
    return SelectSuiteFile(name, dialog);
}

} // namespace

TudtraekFrm::TudtraekFrm(QWidget* owner) : TModuleForm(QStringLiteral("Punktkatalog Filter"), owner) {
    ListBox1 = addFileList(QStringLiteral("Punktkataloger"), kindCatalogue, QStringLiteral("Åbn Punktkatalog(er)"));
    // The new catalogue is asked about by the start itself (also when appended to), so it is
    // not one of the pattern's outputs.
    pktEdit = new TFileField(FieldRole::Output, kindCatalogue, QStringLiteral("Åbn Nyt Punktkatalog"), true, FilesPage);
    CheckBox2 = new QCheckBox(QStringLiteral("Kopier alle data til nyt katalog"), FilesPage);
    CheckBox3 = new QCheckBox(QStringLiteral("Backup"), FilesPage);
    if (auto* form = qobject_cast<QFormLayout*>(FilesPage->layout())) {
        form->addRow(QStringLiteral("Nyt katalog"), pktEdit);
        form->addRow(CheckBox2);
        form->addRow(CheckBox3);
    }
    ListBox1->EditButton->setEnabled(false);
    connect(pktEdit, &TFileField::changed, this, &TudtraekFrm::pktEditChange);
    connect(ListBox1, &TFileListField::changed, this,
            [this] { ListBox1->EditButton->setEnabled(ListBox1->List->count() > 0); });
    // Drops every connection from the button to ListBox1, so that a click reaches the handler
    // below and is not handled twice. The new handler selects a lone entry first: with one
    // catalogue in the list the user need not click it before editing.
    disconnect(ListBox1->EditButton, nullptr, ListBox1, nullptr);
    connect(ListBox1->EditButton, &QToolButton::clicked, this, [this] {
        if (ListBox1->List->count() == 1 && ListBox1->List->selectedItems().isEmpty())
            ListBox1->List->setCurrentRow(0);
        ListBox1->EditClick();
    });
    // Replaced in the same way as the edit button. After a removal the list may be empty, so the
    // edit button is brought up to date here as well.
    disconnect(ListBox1->RemoveButton, nullptr, ListBox1, nullptr);
    connect(ListBox1->RemoveButton, &QToolButton::clicked, this, [this] {
        if (ListBox1->List->count() == 1 && ListBox1->List->selectedItems().isEmpty()) ListBox1->List->setCurrentRow(0);
        ListBox1->RemoveClick();
        ListBox1->EditButton->setEnabled(ListBox1->List->count() > 0);
    });
    DropTarget = new TDragFilesTrg(this);
    DropTarget->setTarget(ListBox1->List);
    connect(DropTarget, &TDragFilesTrg::OnDrop, this, [this](TDragFilesTrg* t) { ListBox1->addNames(t->FileList()); });
    // "Fjern" and "Rediger" take the selected entry only.
    AddFileListPopup(
        ListBox1,
        [this] {
            ListBox1->RemoveClick();
            ListBox1->EditButton->setEnabled(ListBox1->List->count() > 0);
        },
        [this] { ListBox1->EditClick(); });

    // Page "Filter".
    auto* filter = new QWidget(Pages);
    auto* grid = new QGridLayout(filter);
    // The label goes in the given column and the edit in the next one. "Max. X" with row 1 and
    // column 2 has its label in column 2 and its edit in column 3, so the paste buttons in columns
    // 1 and 3 stand under the lower and upper bounds.
    const auto bound = [&](const char* label, int row, int column) {
        auto* e = new QLineEdit(filter);
        grid->addWidget(new QLabel(QString::fromUtf8(label), filter), row, column);
        grid->addWidget(e, row, column + 1);
        return e;
    };
    yminEdit = bound("Min. Y", 0, 0);
    ymaxEdit = bound("Max. Y", 0, 2);
    xminEdit = bound("Min. X", 1, 0);
    xmaxEdit = bound("Max. X", 1, 2);
    zminEdit = bound("Min. Z", 2, 0);
    zmaxEdit = bound("Max. Z", 2, 2);
    PasteLower = new QPushButton(QStringLiteral("Sæt ind"), filter);
    PasteUpper = new QPushButton(QStringLiteral("Sæt ind"), filter);
    grid->addWidget(PasteLower, 3, 1);
    grid->addWidget(PasteUpper, 3, 3);
    pnotex = UpperCaseEdit(filter);
    pnotex->setToolTip(QStringLiteral("Komma-separeret, intervaller angives som fx. 2>7"));
    pkotex = UpperCaseEdit(filter);
    pkotex->setToolTip(QStringLiteral("Komma-separeret, intervaller angives som fx. 200>700"));
    oprtex = UpperCaseEdit(filter);
    DefNumbers = new QPushButton(QStringLiteral("Def."), filter);
    DefCodes = new QPushButton(QStringLiteral("Def."), filter);
    grid->addWidget(new QLabel(QStringLiteral("Punktnumre"), filter), 4, 0);
    grid->addWidget(pnotex, 4, 1, 1, 2);
    grid->addWidget(DefNumbers, 4, 3);
    grid->addWidget(new QLabel(QStringLiteral("Punktkoder"), filter), 5, 0);
    grid->addWidget(pkotex, 5, 1, 1, 2);
    grid->addWidget(DefCodes, 5, 3);
    grid->addWidget(new QLabel(QStringLiteral("Oprindelse"), filter), 6, 0);
    grid->addWidget(oprtex, 6, 1, 1, 2);
    HentButton = new QPushButton(QStringLiteral("&Hent"), filter);
    GemButton = new QPushButton(QStringLiteral("&Gem"), filter);
    grid->addWidget(HentButton, 7, 1);
    grid->addWidget(GemButton, 7, 2);
    Pages->addTab(filter, QStringLiteral("Filter"));
    connect(PasteLower, &QPushButton::clicked, this, [this] { PasteClick(false); });
    connect(PasteUpper, &QPushButton::clicked, this, [this] { PasteClick(true); });
    connect(DefNumbers, &QPushButton::clicked, this, &TudtraekFrm::DefNumbersClick);
    connect(DefCodes, &QPushButton::clicked, this, &TudtraekFrm::DefCodesClick);
    connect(HentButton, &QPushButton::clicked, this, &TudtraekFrm::HentClick);
    connect(GemButton, &QPushButton::clicked, this, &TudtraekFrm::GemClick);

    // Page "Modifikation".
    auto* change = new QWidget(Pages);
    auto* form = new QFormLayout(change);
    // A null hint leaves the field without a tool tip. The rows appear in the order of these
    // calls, whatever the members are called.
    const auto edit = [&](const char* label, const char* hint, bool upper = false) {
        QLineEdit* e = upper ? UpperCaseEdit(change) : new QLineEdit(change);
        if (hint) e->setToolTip(QString::fromUtf8(hint));
        form->addRow(QString::fromUtf8(label), e);
        return e;
    };
    yforEdit = edit("Forsk. Y", "Flyt koord.");
    xforEdit = edit("Forsk. X", nullptr);
    zforEdit = edit("Forsk. Z", nullptr);
    prefixEdit = edit("Nyt præfix", nullptr, true);
    nyoprEdit = edit("Ny oprindelse", nullptr);
    Edit1 = edit("Rval1", "Opdatér værdi");
    Edit2 = edit("Rval2", "Opdatér værdi");
    Edit3 = edit("Rval3", "Opdatér værdi");
    Edit7 = edit("Rval4", "Opdatér værdi");
    Edit4 = edit("Ival1", "Opdatér værdi");
    Edit5 = edit("Ival2", "Opdatér værdi");
    Edit8 = edit("Ival3", "Opdatér værdi");
    Edit6 = edit("Ny objektkode", nullptr);
    // The doubled "&" shows as a single one; Qt would take a lone "&" as the mark of a shortcut
    // key.
    CheckBox1 = new QCheckBox(QStringLiteral("Ombyt X && Y"), change);
    form->addRow(CheckBox1);
    Pages->addTab(change, QStringLiteral("Modifikation"));

    Pages->setCurrentIndex(0);
    // No change signal has come for the target field yet, so its colour, marker and buttons are
    // set once by hand.
    pktEditChange();
    Change();
}

// Backup follows the target: each change of the name clears it and ticks it again if the file
// exists, so a manual choice lasts until the next change. An existing file gives red text and "Fil
// findes !", a missing folder gives red text and "Fejl ved mappe", and a new name in an existing
// folder gives black text with the marker hidden.
void TudtraekFrm::pktEditChange() {
    CheckBox3->setChecked(false);
    const QString full = ExpandSuiteFileName(pktEdit->text(), kindCatalogue);
    // The blank test looks at the typed text and not at the expanded name, so an empty field never
    // counts as an existing file.
    const bool exists = !pktEdit->text().trimmed().isEmpty() && QFileInfo(full).isFile();
    const bool folder = QFileInfo(QFileInfo(full).absolutePath()).isDir();
    pktEdit->EditButton->setEnabled(exists);
    pktEdit->Append->setEnabled(exists);
    QPalette p = pktEdit->Edit->palette();
    p.setColor(QPalette::Text, exists || !folder ? QColor(Qt::red) : QColor(Qt::black));
    pktEdit->Edit->setPalette(p);
    pktEdit->Marker->setVisible(exists || !folder);
    pktEdit->Marker->setText(exists ? QStringLiteral("Fil findes !") : QStringLiteral("Fejl ved mappe"));
    if (exists) CheckBox3->setChecked(true);
    pktEdit->Edit->setToolTip(full);
}

// Takes a snapshot of the three pages without changing any field. The bounds pass the constants
// for no limit as their second argument, while the shifts pass 0, the value that leaves a
// coordinate where it is.
ExtractOptions TudtraekFrm::options() const {
    ExtractOptions o;
    o.yMin = BoundValue(yminEdit->text(), extractNoLowerBound);
    o.yMax = BoundValue(ymaxEdit->text(), extractNoUpperBound);
    o.xMin = BoundValue(xminEdit->text(), extractNoLowerBound);
    o.xMax = BoundValue(xmaxEdit->text(), extractNoUpperBound);
    o.zMin = BoundValue(zminEdit->text(), extractNoLowerBound);
    o.zMax = BoundValue(zmaxEdit->text(), extractNoUpperBound);
    o.numbers = pnotex->text();
    o.codes = pkotex->text();
    o.origin = oprtex->text();
    o.shiftY = BoundValue(yforEdit->text(), 0);
    o.shiftX = BoundValue(xforEdit->text(), 0);
    o.shiftZ = BoundValue(zforEdit->text(), 0);
    o.prefix = prefixEdit->text();
    o.newOrigin = nyoprEdit->text();
    // The order is Rval1 to Rval4 followed by Ival1 to Ival3, as on the page. The member names do
    // not follow it: Edit7 is Rval4 and stands fourth, Edit8 is Ival3 and stands last. Sorting the
    // list by name would put values in the wrong places.
    o.values = {Edit1->text(), Edit2->text(), Edit3->text(), Edit7->text(),
                Edit4->text(), Edit5->text(), Edit8->text()};
    o.newCode = Edit6->text();
    o.exchange = CheckBox1->isChecked();
    o.copyAll = CheckBox2->isChecked();
    o.append = pktEdit->appendChecked();
    o.backup = CheckBox3->isChecked();
    return o;
}

// The lines offered are the numbers found in the catalogues now in the list. An accepted checklist
// replaces the whole text, and a cancelled one leaves it as it was.
void TudtraekFrm::DefNumbersClick() {
    if (const auto chosen = CheckList(this, CatalogueNumbers(ListBox1->names()), pnotex->text()))
        pnotex->setText(*chosen);
}

// Works like DefNumbersClick(), with the base codes of the listed catalogues as lines.
void TudtraekFrm::DefCodesClick() {
    if (const auto chosen = CheckList(this, CatalogueBaseCodes(ListBox1->names()), pkotex->text()))
        pkotex->setText(*chosen);
}

// The number and code texts are replaced together, and not before the file has been read, so a
// cancel or a failed read leaves both as they were. The bounds and the origin do not come from the
// file and keep their values.
void TudtraekFrm::HentClick() {
    QString name;
    if (!PickFilterFile(QStringLiteral("Indlæs filter"), name)) return;
    const auto texts = ReadExtractFilter(name);
    if (!texts) {
        ShowError(QStringLiteral("Fejl ved filter-fil :") + name);
        return;
    }
    pnotex->setText(texts->numbers);
    pkotex->setText(texts->codes);
}

// Saves the same two texts that HentClick() reads back. The bounds, the origin and the
// modifications are not stored.
void TudtraekFrm::GemClick() {
    QString name;
    if (!PickFilterFile(QStringLiteral("Gem filter"), name)) return;
    if (!WriteExtractFilter(name, pnotex->text(), pkotex->text())) {
        ShowError(QStringLiteral("Fejl ved filter-fil :") + name);
        return;
    }
    platform::showMessage(QStringLiteral("Filter-fil gemt !"));
}

// One paste fills Y, X and Z of the same side: the upper bounds when upper is true, otherwise the
// lower ones. The fields are written after both tests have passed, so a clipboard that is empty or
// holds no point data leaves the old bounds in place.
void TudtraekFrm::PasteClick(bool upper) {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) {
        ShowError(QStringLiteral("Ingen data i udklipsholder"));
        return;
    }
    const auto bounds = PastedPointBounds(text);
    if (!bounds) {
        ShowError(QStringLiteral("Ingen punkt-data i udklipsholder"));
        return;
    }
    (upper ? ymaxEdit : yminEdit)->setText(bounds->y);
    (upper ? xmaxEdit : xminEdit)->setText(bounds->x);
    (upper ? zmaxEdit : zminEdit)->setText(bounds->z);
}

// Both accepting and rejecting a dialog end in done(), so the temporary files go whichever way the
// window is closed. They are not removed between two starts in the same window.
void TudtraekFrm::done(int result) {
    const SuiteTables& s = suite();
    QFile::remove(FileListPath(s));
    QFile::remove(QDir(s.settingsFolder).filePath(QStringLiteral("tmppar.tmp")));
    TModuleForm::done(result);
}

// Ordered so that a start without input is refused before any question is asked. The overwrite
// question needs a name, an existing file and a suite setting that asks for it; a "no" there stops
// the start without a further message. A blank name skips the question and is refused by the last
// test.
bool TudtraekFrm::checks() {
    if (ListBox1->names().isEmpty()) {
        ShowError(QStringLiteral("Der skal vælges input punktkatalog"));
        return false;
    }
    if (!pktEdit->text().trimmed().isEmpty() && pktEdit->exists() && AskBeforeOverwriting(suite()) &&
        !accept_win(QStringLiteral("Overskriv ") + pktEdit->text()))
        return false;
    if (pktEdit->text().trimmed().isEmpty()) {
        ShowError(QStringLiteral("Der skal angives navn på nyt punktkatalog"));
        return false;
    }
    return true;
}

// Without a result no count is shown. pktEditChange() runs in either case because the file may
// exist now: a name that was new before the start then turns red, and Backup is ticked for the
// next start.
void TudtraekFrm::run() {
    const auto result = ExtractPoints(ListBox1->names(), options(), pktEdit->text());
    if (result) info_win(QStringLiteral("%1 punkter/tekster gemt").arg(result->count), false);
    pktEditChange();
}

void RegisterExtractPointsForm() {
    // The preset is not used. The form is a local object, which is enough because exec() returns
    // when the window has closed.
    RegisterShellForm(QStringLiteral("TudtraekFrm"), [](QWidget* owner, const FormPreset&) {
        TudtraekFrm form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
