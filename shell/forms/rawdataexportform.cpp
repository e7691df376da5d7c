/*
 * Lets the user choose a point catalogue and a raw-data file name and passes both to the
 * conversion module for the form's format number. The constructor builds the fields and the option
 * page, moduleCall turns their present values into a module name with numbers and texts, and run
 * carries that call out. moduleCall changes nothing, so it can be asked for at any time. Change
 * ignores calls until the constructor has filled in its defaults.
 */
#include "shell/forms/rawdataexportform.h"

#include "common/data/filekinds.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "modules/kvpconv/exports.h"
#include "shell/core/formconventions.h"
#include "shell/core/shellstate.h"
#include "shell/formregistry.h"
#include "shell/forms/designfilesettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

namespace kvp::shell {

namespace {

// Used only when the caller gives no label of its own; the registered form passes none, so it
// always gets its label here.
QString RawLabelOf(int format) {
    switch (format) {
    case fmtGeodimeter: return QStringLiteral("Geodimeter Rådatafil");
    case fmtLeica: return QStringLiteral("Leica Rådatafil");
    case fmtSokkia: return QStringLiteral("Sokkia Rådatafil");
    case fmtZeiss: return QStringLiteral("Zeiss Rådatafil");
    default: return QStringLiteral("Rådata");
    }
}

} // namespace

Tkvp3EXfrm::Tkvp3EXfrm(int format, const QString& caption, const QString& rawLabel, QWidget* owner)
    : TModuleForm(caption.isEmpty() ? QStringLiteral("Kvp --> Datastak") : caption, owner), m_format(format) {
    setObjectName(QStringLiteral("Tkvp3EXfrm"));
    kvpfil = addFileField(QStringLiteral("Punktkatalog"), FieldRole::Input, 8, QStringLiteral("Åbn Kvp-katalog"));
    raafil = addFileField(rawLabel.isEmpty() ? RawLabelOf(format) : rawLabel, FieldRole::Output, 6,
                          QStringLiteral("Åbn rådatafil"));

    QWidget* page = parametersPage();
    auto* layout = new QVBoxLayout(page);
    LeicaGroup = new QGroupBox(QStringLiteral("Leica"), page);
    CheckBox1 = new QCheckBox(QStringLiteral("GSI - Langt format"), LeicaGroup);
    (new QVBoxLayout(LeicaGroup))->addWidget(CheckBox1);
    SokkiaGroup = new QGroupBox(QStringLiteral("Sokkia"), page);
    CheckBox2 = new QCheckBox(QStringLiteral("Type 3 - format"), SokkiaGroup);
    (new QVBoxLayout(SokkiaGroup))->addWidget(CheckBox2);
    layout->addWidget(LeicaGroup);
    layout->addWidget(SokkiaGroup);
    layout->addStretch();
    // Geodimeter and Zeiss have no options; Leica and Sokkia show only their own group.
    if (format == fmtGeodimeter || format == fmtZeiss) Pages->removeTab(Pages->indexOf(page));
    // Each group is hidden only by the other's format, so format 3 leaves Leica alone and format 4
    // Sokkia alone. Both groups exist for every format, since removing a tab does not delete its
    // page, and CheckBox1 is set below whatever the format.
    SokkiaGroup->setVisible(format != fmtLeica);
    LeicaGroup->setVisible(format != fmtSokkia);

    // Defaults.
    Pages->setCurrentIndex(0);
    raafil->setText(JobFileName(155, 6));
    kvpfil->setText(DefaultInputName(8, suite()));
    CheckBox1->setChecked(TextIsYes(SettingText(234)));
    // Set only after the defaults are in place, so a Change set off by the setText calls above
    // does nothing; the explicit call then does the first update.
    m_built = true;
    Change();
}

void Tkvp3EXfrm::Change() {
    if (!m_built) return;
    TModuleForm::Change();
    // The tip shows the full expanded name, while moduleCall hands over the text as it stands in
    // the field.
    raafil->Edit->setToolTip(ExpandSuiteFileName(raafil->text(), 6));
    // Start is never off: a missing catalogue goes to the module as it stands.
    StartButton->setEnabled(true);
}

// The texts must keep this order, as run reads them by position. Format 3 with the long format
// ticked gives KVP2LEICA with numbers {1}; formats 2 and 5 give no numbers.
RawModuleCall Tkvp3EXfrm::moduleCall() const {
    const QStringList texts{suite().settingsFolder, kvpfil->text(), raafil->text()};
    switch (m_format) {
    case fmtGeodimeter: return {QStringLiteral("KVP2GEO"), {}, texts};
    case fmtLeica: return {QStringLiteral("KVP2LEICA"), {CheckBox1->isChecked() ? 1 : 0}, texts};
    case fmtSokkia: return {QStringLiteral("KVP2SOKKIA"), {CheckBox2->isChecked() ? 1 : 0}, texts};
    case fmtZeiss: return {QStringLiteral("KVP2ZEISS"), {}, texts};
    default: return {};
    }
}

void Tkvp3EXfrm::run() {
    if (m_format == fmtLeica) {
        SetSetting(234, JaNej(CheckBox1->isChecked()));
        SaveTovrPar();
    }
    const RawModuleCall c = moduleCall();
    // A call without a module also has an empty text list, so this test must come before the texts
    // are indexed.
    if (c.module.isEmpty()) return;
    const ModuleText folder(c.texts[0]), catalogue(c.texts[1]), raw(c.texts[2]);
    // The modules with an option take it by address, hence a named variable; the other two never
    // see it.
    const int32_t flag = c.numbers.empty() ? 0 : c.numbers[0];
    if (c.module == u"KVP2GEO")
        KVP2GEO(folder.data(), catalogue.data(), raw.data(), folder.length(), catalogue.length(), raw.length());
    else if (c.module == u"KVP2LEICA")
        KVP2LEICA(&flag, folder.data(), catalogue.data(), raw.data(), folder.length(), catalogue.length(), raw.length());
    else if (c.module == u"KVP2SOKKIA")
        KVP2SOKKIA(&flag, folder.data(), catalogue.data(), raw.data(), folder.length(), catalogue.length(),
                   raw.length());
    else if (c.module == u"KVP2ZEISS")
        KVP2ZEISS(folder.data(), catalogue.data(), raw.data(), folder.length(), catalogue.length(), raw.length());
}

void RegisterRawDataExportForm() {
    RegisterShellForm(QStringLiteral("Tkvp3EXfrm"), [](QWidget* owner, const FormPreset& preset) {
        Tkvp3EXfrm form(preset.number, preset.caption, QString(), owner);
        form.exec();
    });
}

} // namespace kvp::shell
