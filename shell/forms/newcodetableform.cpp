/*
 * Sets up and starts the making of a new code table from a point catalogue and a master table. The
 * constructor proposes all four names from the job and the settings, checks insists on a name for
 * the new table, and run copies the fields into a NewCodeTableFiles for MakeNewCodeTable, which
 * does the work.
 */
#include "shell/forms/newcodetableform.h"

#include "common/data/filekinds.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/smalldialogs.h"
#include "shell/core/newcodetable.h"
#include "shell/formregistry.h"

#include <QFileInfo>
#include <QPushButton>

namespace kvp::shell {

TnyKodeF::TnyKodeF(QWidget* owner) : TModuleForm(QStringLiteral("Opret kodetabel"), owner) {
    const SuiteTables& s = suite();
    kvpfil = addFileField(QStringLiteral("Punktkatalog"), FieldRole::Input, kindCatalogue,
                          QStringLiteral("Åbn Punktkatalog"));
    kodefil = addFileField(QStringLiteral("Master kode-tabel"), FieldRole::Input, kindCodeTable,
                           QStringLiteral("Åbn kodefil"));
    nyefil = addFileField(QStringLiteral("Ny kode-tabel"), FieldRole::Output, kindCodeTable,
                          QStringLiteral("Åbn Ny kodefil"));
    resfil = addFileField(QStringLiteral("Resultat-fil"), FieldRole::Output, kindResult,
                          QStringLiteral("Åbn Resultat-fil"), true);
    kvpfil->setText(DefaultInputName(kindCatalogue, s));
    // The master is looked for in entry 87 and, if that is blank, in the default for the same
    // entry.
    QString standard = s.tovrPar[87].value.trimmed();
    if (standard.isEmpty()) standard = TovrParDefault(87).trimmed();
    const QString master = ExpandSuiteFileName(standard, kindCodeTable, s);
    // A dash stands in the field when no master is named or its file does not exist.
    kodefil->setText(!standard.isEmpty() && QFileInfo(master).isFile() ? master : QStringLiteral("-"));
    // A job called "ABC" gives "ABC.KOD", expanded like any other code table name.
    nyefil->setText(ExpandSuiteFileName(s.currentJob + QStringLiteral(".KOD"), kindCodeTable, s));
    resfil->setText(DefaultFileName(kindResult, s));
    Change();
}

bool TnyKodeF::checks() {
    return requireName(nyefil, QStringLiteral("Der skal angives navn på ny kodefil"));
}

void TnyKodeF::run() {
    NewCodeTableFiles files;
    files.catalogue = kvpfil->text();
    files.master = kodefil->text();
    files.newTable = nyefil->text();
    files.result = resfil->text();
    files.append = resfil->appendChecked();
    // The summary appears only when a result comes back.
    if (const auto codes = MakeNewCodeTable(files)) info_win(NewCodeTableSummary(*codes), false);
}

void RegisterNewCodeTableForm() {
    RegisterShellForm(QStringLiteral("TnyKodeF"), [](QWidget* owner, const FormPreset&) {
        TnyKodeF form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
