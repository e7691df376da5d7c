/*
 * Collects a point catalogue, a list of reference catalogues and two output names, and hands them
 * to the library routine DIFF. The constructor builds the fields and fills them from the suite
 * tables; checks tests the names, and run writes the reference names to a list file whose path
 * goes to DIFF. That list file outlives the call and is removed in done, when the form closes.
 * RegisterDifferencesForm makes the form available by its class name.
 */
#include "shell/forms/differencesform.h"

#include "common/data/filekinds.h"
#include "common/data/projectfolder.h"
#include "modules/kvphelp/exports.h"
#include "shell/formregistry.h"
#include "shell/forms/filelistpopup.h"

#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QShortcut>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

namespace kvp::shell {

Tdifferenser::Tdifferenser(QWidget* owner) : TModuleForm(QStringLiteral("Differens mellem kataloger"), owner) {
    const SuiteTables& s = suite();
    kvpfil = addFileField(QStringLiteral("&1. Punktkatalog"), FieldRole::Input, kindCatalogue,
                          QStringLiteral("Åbn Punktkatalog"));
    ListBox1 = addFileList(QStringLiteral("&2. Ref punktkataloger"), kindFixCatalogue,
                           QStringLiteral("Åbn ref. punktkatalog(er)"));
    diffil = addFileField(QStringLiteral("&3. Katalog med differenser"), FieldRole::Output, kindCatalogue,
                          QStringLiteral("Åbn Nyt Differenskatalog"));
    resfil = addFileField(QStringLiteral("&4. Resultat-fil"), FieldRole::Output, kindResult,
                          QStringLiteral("Åbn Resultat-fil"));
    setMainInput(kvpfil);
    kvpfil->setText(DefaultInputName(kindCatalogue, s));
    // The difference catalogue is named after the job: job "vej" gives "vej.dif" before the name
    // is completed.
    diffil->setText(ExpandSuiteFileName(s.currentJob + QStringLiteral(".dif"), kindCatalogue, s));
    resfil->setText(DefaultFileName(kindResult, s));

    QWidget* page = parametersPage();
    auto* form = new QFormLayout(page);
    kotbechk = new QCheckBox(QStringLiteral("Koter behandles"), page);
    kotsachk = new QCheckBox(QStringLiteral("Sammenlign på koordinater"), page);
    maxEdit = new QLineEdit(QStringLiteral("2.00"), page);
    maxEdit->setEnabled(false);
    form->addRow(kotbechk);
    form->addRow(kotsachk);
    form->addRow(QStringLiteral("Max afstand pkt-->fix"), maxEdit);
    // toggled fires only on a change, so the field is disabled by hand above to match the box,
    // which starts unchecked.
    connect(kotsachk, &QCheckBox::toggled, maxEdit, &QLineEdit::setEnabled);
    Pages->setTabText(0, QStringLiteral("&Filer"));
    Pages->setTabText(1, QStringLiteral("&Parametre"));
    // With no selection the edit button takes the only name.
    disconnect(ListBox1->EditButton, nullptr, ListBox1, nullptr);
    connect(ListBox1->EditButton, &QToolButton::clicked, this, [this] {
        // Selecting the only row first gives EditClick a current row to work on. With several
        // names the user's own selection decides.
        if (ListBox1->List->count() == 1) ListBox1->List->setCurrentRow(0);
        ListBox1->EditClick();
    });
    disconnect(ListBox1->RemoveButton, nullptr, ListBox1, nullptr);
    connect(ListBox1->RemoveButton, &QToolButton::clicked, this, [this] {
        // A single name is removed even when it is not selected. With two or more names, or with a
        // selection, the list field's own RemoveClick does the work.
        if (ListBox1->List->count() == 1 && ListBox1->List->selectedItems().isEmpty()) {
            ListBox1->List->clear();
            // Clearing the list directly goes round RemoveClick, so the form's state is refreshed
            // here.
            Change();
            return;
        }
        ListBox1->RemoveClick();
    });
    // Alt+O picks and Alt+E edits the file of the field holding the focus; in the list Alt+D
    // removes as well.
    const auto key = [](QWidget* in, const char* sequence, auto slot) {
        // The shortcut is a child of the widget it serves and is deleted with it.
        auto* k = new QShortcut(QKeySequence(QString::fromLatin1(sequence)), in);
        // The same key sequences are set on several fields. Limiting each shortcut to its field
        // and that field's children keeps them apart; with the default window-wide context Qt
        // would find Alt+O ambiguous and activate none of them.
        k->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(k, &QShortcut::activated, in, slot);
    };
    for (TFileField* field : {kvpfil, diffil, resfil}) {
        key(field, "Alt+O", [field] { field->PickClick(); });
        key(field, "Alt+E", [field] { field->EditClick(); });
    }
    // Going through click runs the handlers connected above, including the single-name cases, and
    // does nothing while the button is disabled.
    key(ListBox1, "Alt+O", [this] { ListBox1->PickButton->click(); });
    key(ListBox1, "Alt+E", [this] { ListBox1->EditButton->click(); });
    key(ListBox1, "Alt+D", [this] { ListBox1->RemoveButton->click(); });
    AddFileListPopup(ListBox1, [this] { ListBox1->RemoveButton->click(); }, [this] { ListBox1->EditButton->click(); });
    // Comes last, when all fields and their defaults are in place.
    Change();
}

Tdifferenser::~Tdifferenser() = default;

// The list file is removed here and not at the end of run, so it stays on disk between runs while
// the form is open.
void Tdifferenser::done(int result) {
    QFile::remove(FileListPath(suite()));
    TModuleForm::done(result);
}

bool Tdifferenser::checks() {
    // The first failing test ends the check. The reference list and the result file are not tested
    // here.
    if (!requireExisting(kvpfil, QStringLiteral("Punktkatalog findes ikke"))) return false;
    return requireName(diffil, QStringLiteral("Der skal angives navn på nyt differens-katalog"));
}

void Tdifferenser::run() {
    const SuiteTables& s = suite();
    const QStringList names = ListBox1->names();
    // Without a list file DIFF would have no reference names to read, so a failed write ends the
    // run.
    if (!WriteFileList(names, s)) return;
    // The numbers are named variables because DIFF takes their addresses. count comes from the
    // same names that were just written, so it agrees with the list file.
    const int32_t mode = -1, heights = kotbechk->isChecked() ? 1 : 0, byCoordinates = kotsachk->isChecked() ? 1 : 0,
                  count = int32_t(names.size());
    // These objects must live until DIFF returns, as it gets pointers to their data.
    const ModuleText distance(maxEdit->text()), folder(s.settingsFolder), catalogue(kvpfil->text()),
        files(FileListPath(s)), difference(diffil->text()), result(resfil->text());
    // The six text lengths follow after all the pointers, in the same order as the texts. A text
    // added or moved must change in both places.
    DIFF(&mode, &heights, &byCoordinates, &count, distance.data(), folder.data(), catalogue.data(), files.data(),
         difference.data(), result.data(), distance.length(), folder.length(), catalogue.length(), files.length(),
         difference.length(), result.length());
}

void RegisterDifferencesForm() {
    // The preset is ignored: the form starts from the suite's defaults. exec blocks until the form
    // closes, so a local object is enough.
    RegisterShellForm(QStringLiteral("Tdifferenser"), [](QWidget* owner, const FormPreset&) {
        Tdifferenser form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
