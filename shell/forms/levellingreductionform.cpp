/*
 * Runs a levelling reduction from an input catalogue, a minimum id length and a height system
 * name. The constructor fills the fields from suite defaults and one project setting, then calls
 * Change. Run hands everything to NIVRED and sets a flag, which makes the next Change take a short
 * path instead of the base pattern. That flag is the only state kept between the two methods.
 */
#include "shell/forms/levellingreductionform.h"

#include "common/data/filekinds.h"
#include "modules/kvpprog/exports.h"
#include "shell/formregistry.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace kvp::shell {

TnivForm::TnivForm(QWidget* owner) : TModuleForm(QStringLiteral("Nivellements reduktion"), owner) {
    obsfil = addFileField(QStringLiteral("Observationskatalog"), FieldRole::Input, kindObservation,
                          QStringLiteral("Åbn Observations-katalog"));
    nytFil = addFileField(QStringLiteral("Nyt katalog med reducerede data"), FieldRole::Output, kindObservation,
                          QStringLiteral("Nyt Observations-katalog"));
    resFil = addFileField(QStringLiteral("Resultatfil"), FieldRole::Output, kindResult,
                          QStringLiteral("Åbn Resultat-fil"), true);
    setMainInput(obsfil);
    auto* page = new QFormLayout(parametersPage());
    SpinEdit1 = new QSpinBox;
    // The spin box keeps the length within 2 to 12, so run passes it on without a check of its
    // own.
    SpinEdit1->setRange(2, 12);
    SpinEdit1->setValue(3);
    page->addRow(QStringLiteral("Angiv min. længde af id for hovedpkt"), SpinEdit1);
    // A setting of blanks alone counts as empty after trimming and gives "DNN". The setting is
    // only read here; an edited name goes to NIVRED and is not stored by this form.
    const QString heightSystem = suite().tovrPar[114].value.trimmed();
    Edit1 = new QLineEdit(heightSystem.isEmpty() ? QStringLiteral("DNN") : heightSystem);
    page->addRow(QStringLiteral("Højdesystem"), Edit1);
    obsfil->setText(DefaultInputName(kindObservation, suite()));
    resFil->setText(DefaultFileName(kindResult, suite()));
    Change();
}

void TnivForm::Change() {
    // The flag is cleared at once, so the short path serves one Change only. The next edit goes
    // through the base pattern again.
    if (m_justComputed) {
        m_justComputed = false;
        nytFil->EditButton->setEnabled(true);
        resFil->EditButton->setEnabled(true);
        return;
    }
    TModuleForm::Change();
    // Set after the base call, so the main input can be opened whatever state the base gave its
    // button.
    obsfil->EditButton->setEnabled(true);
}

bool TnivForm::checks() {
    return requireExisting(obsfil, QStringLiteral("Observationskatalog findes ikke"));
}

void TnivForm::run() {
    const SuiteTables& s = suite();
    const int32_t append = AppendModeOf(resFil->appendChecked(), 1);
    const int32_t mainLength = SpinEdit1->value();
    const ModuleText height(Edit1->text()), folder(s.settingsFolder), obs(obsfil->text()), nyt(nytFil->text()),
        res(resFil->text());
    // The two numbers go by address, then the texts, then the text lengths in the order of the
    // texts.
    NIVRED(&append, &mainLength, height.data(), folder.data(), obs.data(), nyt.data(), res.data(), height.length(),
           folder.length(), obs.length(), nyt.length(), res.length());
    m_justComputed = true; // the Change that follows the call
}

void RegisterLevellingReductionForm() {
    RegisterShellForm(QStringLiteral("TnivForm"), [](QWidget* owner, const FormPreset&) {
        TnivForm form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
