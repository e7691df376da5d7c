#include "shell/forms/sortform.h"

#include "common/data/filekinds.h"
#include "common/dialogs/errorwindow.h"
#include "platform/messages.h"
#include "platform/textfile.h"
#include "shell/core/cataloguesort.h"
#include "shell/formregistry.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace kvp::shell {

TsortForm::TsortForm(QWidget* owner) : TModuleForm(QStringLiteral("Sortering"), owner) {
    pktfil = addFileField(QStringLiteral("Punktkatalog"), FieldRole::Input, kindCatalogue,
                          QStringLiteral("Åbn Punktkatalog"));
    kvpfil = addFileField(QStringLiteral("Nyt katalog"), FieldRole::Output, kindCatalogue,
                          QStringLiteral("Åbn Nyt Punktkatalog"), true);
    auto* box = new QGroupBox(QStringLiteral("Metode"), FilesPage);
    auto* grid = new QGridLayout(box);
    RadioGroup1 = new QButtonGroup(box);
    const char* methods[] = {"Punktnr (numerisk)", "Punktnr (normal)", "Punktkode (Kodesystem)",
                             "Punktkode (normal)", "Koordinater"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(methods[i]), box);
        RadioGroup1->addButton(b, i);
        grid->addWidget(b, i % 3, i / 3); // two columns
    }
    RadioGroup1->button(0)->setChecked(true);
    Label1 = new QLabel(QStringLiteral("Status"), FilesPage);
    Label1->hide();
    auto* form = qobject_cast<QFormLayout*>(FilesPage->layout());
    form->addRow(box);
    form->addRow(Label1);

    const SuiteTables& s = suite();
    pktfil->setText(DefaultInputName(kindCatalogue, s));
    kvpfil->setText(ExpandSuiteFileName(s.currentJob.trimmed() + QStringLiteral(".SRT"), kindCatalogue));
    Change();
}

int TsortForm::method() const {
    return std::clamp(RadioGroup1->checkedId(), 0, 4) + 1;
}

void TsortForm::Change() {
    // The start button stays as it is: the checks at the start name what is missing.
    for (TFileField* f : m_fields)
        f->refresh();
}

bool TsortForm::checks() {
    if (!requireName(kvpfil, QStringLiteral("Der skal angives navn på nyt punktkatalog"))) return false;
    return requireExisting(pktfil, QStringLiteral("Punktkatalog findes ikke"));
}

void TsortForm::run() {
    const auto status = [this](const char* text) {
        Label1->setText(QString::fromLatin1(text));
        Label1->show();
        QCoreApplication::processEvents();
    };
    status("Sorterer ...");
    const QString input = ExpandSuiteFileName(pktfil->text(), kindCatalogue);
    const QString output = ExpandSuiteFileName(kvpfil->text(), kindCatalogue);
    const platform::ReadLinesResult read = platform::readTextFile(input);
    if (!read.ok()) {
        platform::showMessage(platform::fileErrorMessage(read.error, input));
        return;
    }
    status("Sorterer ....");
    QStringList lines = read.lines;
    status("Sorterer .....");
    lines = SortCatalogueLines(lines, static_cast<CatalogueSortMethod>(method()));
    if (kvpfil->appendChecked()) {
        const platform::ReadLinesResult old = platform::readTextFile(output);
        if (old.ok()) lines = old.lines + lines;
    }
    const platform::FileError e = platform::writeTextFile(output, lines);
    if (e != platform::FileError::None) {
        platform::showMessage(platform::fileErrorMessage(e, output));
        return;
    }
    Change();
    status("Sortering afsluttet ...");
}

void RegisterSortForm() {
    RegisterShellForm(QStringLiteral("TsortForm"), [](QWidget* owner, const FormPreset& preset) {
        TsortForm form(owner);
        if (!preset.caption.isEmpty()) form.setWindowTitle(preset.caption);
        form.exec();
    });
}

} // namespace kvp::shell
