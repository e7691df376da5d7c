/*
 * Collects three file names and three switches and passes them to HORUD in a single call. The
 * constructor presets the input and result names from the suite's defaults and ends with Change,
 * which sets the first button state. Each later edit comes back through Change, which cleans the
 * names before the base class judges them. Only the input catalogue has to exist before run.
 */
#include "shell/forms/horizontaladjustmentform.h"

#include "common/data/filekinds.h"
#include "modules/kvpprog/exports.h"
#include "shell/formregistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::shell {

ThorForm::ThorForm(QWidget* owner) : TModuleForm(QStringLiteral("Horisontudjævning"), owner) {
    obsfil = addFileField(QStringLiteral("Observations katalog"), FieldRole::Input, kindObservation,
                          QStringLiteral("Åbn Observations-katalog"));
    redFil = addFileField(QStringLiteral("Nyt observations katalog"), FieldRole::Output, kindObservation,
                          QStringLiteral("Åbn Nyt Observations-katalog"));
    resFil = addFileField(QStringLiteral("Resultatfil"), FieldRole::Output, kindResult,
                          QStringLiteral("Åbn Resultat-fil"), true);
    setMainInput(obsfil);
    auto* page = new QVBoxLayout(parametersPage());
    CheckBox1 = new QCheckBox(QStringLiteral("Fuld udskrift til resultatfil"));
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(QStringLiteral("Fasthold antal repetetioner = 1"));
    CheckBox3 = new QCheckBox(QStringLiteral("Midling af dobbeltsigter før udjævning"));
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3})
        page->addWidget(b);
    page->addStretch();
    obsfil->EditButton->setEnabled(true);
    obsfil->setText(DefaultInputName(kindObservation, suite()));
    resFil->setText(DefaultFileName(kindResult, suite()));
    Change();
}

void ThorForm::Change() {
    // The comparison ends the recursion: " a " is set to "a", the nested Change finds nothing left
    // to trim, and the outer loop goes on with the next field. Trimming comes before the base call
    // so that the base sees the final names.
    for (TFileField* f : {obsfil, redFil, resFil})
        if (f->text() != f->text().trimmed()) f->setText(f->text().trimmed()); // runs Change again
    TModuleForm::Change();
    obsfil->EditButton->setEnabled(true); // the main input can always be opened
    // The edit may hold a short name; the hint shows which file it expands to.
    resFil->Edit->setToolTip(ExpandSuiteFileName(resFil->text(), kindResult));
}

bool ThorForm::checks() {
    return requireExisting(obsfil, QStringLiteral("Observationskatalog findes ikke"));
}

void ThorForm::run() {
    const SuiteTables& s = suite();
    // The switches are copied into int32_t variables because HORUD takes them by address.
    const int32_t append = AppendModeOf(resFil->appendChecked(), 1);
    const int32_t full = CheckBox1->isChecked() ? 1 : 0;
    const int32_t fixed = CheckBox2->isChecked() ? 1 : 0;
    const int32_t averaging = CheckBox3->isChecked() ? 1 : 0;
    // These named objects keep the text buffers alive during the call. The lengths follow after
    // all the texts and must stay in the same order as them.
    const ModuleText folder(s.settingsFolder), obs(obsfil->text()), red(redFil->text()), res(resFil->text());
    HORUD(&append, &full, &fixed, &averaging, folder.data(), obs.data(), red.data(), res.data(), folder.length(),
          obs.length(), red.length(), res.length());
}

void RegisterHorizontalAdjustmentForm() {
    RegisterShellForm(QStringLiteral("ThorForm"), [](QWidget* owner, const FormPreset&) {
        ThorForm form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
