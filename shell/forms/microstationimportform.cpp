/*
 * Collects the choices for importing a MicroStation design file into a point catalogue and hands
 * them to MST2KVP. The constructor builds the pages and fills them from job file names and
 * numbered settings. On start, run writes the settings back under the same numbers, saves them,
 * and then calls the module. The number prefix, the first number and the cell choice are not
 * stored, so they begin at fixed values each time the window opens.
 */
#include "shell/forms/microstationimportform.h"

#include "common/data/filekinds.h"
#include "common/data/tovrfiles.h"
#include "modules/kvpmst/exports.h"
#include "shell/formregistry.h"
#include "shell/forms/designfilesettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::shell {

namespace {

// Expands the name first and tests the result, so the field gets the full path. A folder or a
// missing file gives an empty string, which keeps an input field from starting with a name that
// cannot be read.
QString ExistingOrEmpty(const QString& name, int kind) {
    const QString full = ExpandSuiteFileName(name, kind);
    return QFileInfo(full).isFile() ? full : QString();
}

} // namespace

Tkvp12fForm::Tkvp12fForm(QWidget* owner) : TModuleForm(QStringLiteral("Microstation --> Kvp"), owner) {
    igsfil = addFileField(QStringLiteral("Microstation fil"), FieldRole::Input, kindGisCad,
                          QStringLiteral("Åbn DGN-fil"));
    kvpfil = addFileField(QStringLiteral("Punktkatalog"), FieldRole::Output, kindCatalogue,
                          QStringLiteral("Nyt punktkatalog"));
    kodfil = addFileField(QStringLiteral("Kode fil"), FieldRole::Input, kindCodeTable,
                          QStringLiteral("Åbn kodefil"));
    resfil = addFileField(QStringLiteral("Resultat-fil"), FieldRole::Output, kindResult,
                          QStringLiteral("Åbn Resultat-fil"), true);
    setMainInput(igsfil);

    QWidget* parameters = parametersPage();
    auto* pLayout = new QVBoxLayout(parameters);
    auto* dimension = new QGroupBox(QStringLiteral("Dimension af designfil"), parameters);
    auto* dLayout = new QHBoxLayout(dimension);
    RadioGroup1 = new QButtonGroup(dimension);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(i == 0 ? QStringLiteral("2D") : QStringLiteral("3D"), dimension);
        // The ids are given explicitly, 0 for 2D and 1 for 3D, because ids that QButtonGroup
        // assigns itself are negative.
        RadioGroup1->addButton(b, i);
        dLayout->addWidget(b);
    }
    pLayout->addWidget(dimension);
    auto* pForm = new QFormLayout;
    ComboBox1 = new QComboBox(parameters);
    FillUorScaling(ComboBox1);
    ComboBox2 = new QComboBox(parameters);
    FillViewRotation(ComboBox2);
    Edit1 = new QLineEdit(parameters);
    Edit2 = new QLineEdit(parameters);
    auto* origin = new QHBoxLayout;
    origin->addWidget(Edit1);
    origin->addWidget(Edit2);
    preEdit = new QLineEdit(parameters);
    preEdit->setMaxLength(5);
    offEdit = new QLineEdit(parameters);
    pForm->addRow(QStringLiteral("UOR skalering"), ComboBox1);
    pForm->addRow(QStringLiteral("View rotation"), ComboBox2);
    pForm->addRow(QStringLiteral("Flytning (Global Origin)"), origin);
    pForm->addRow(QStringLiteral("Præfix for punktnr"), preEdit);
    pForm->addRow(QStringLiteral("Begyndelsesværdi for punktnr"), offEdit);
    pLayout->addLayout(pForm);
    pLayout->addStretch();
    // textEdited fires for typing but not for setText, so the handler does not call itself.
    // setText moves the cursor to the end, hence the position is read before and put back after;
    // otherwise typing in the middle of the prefix would jump.
    connect(preEdit, &QLineEdit::textEdited, preEdit, [this](const QString& t) {
        const int cursor = preEdit->cursorPosition();
        preEdit->setText(t.toUpper());
        preEdit->setCursorPosition(cursor);
    });

    auto* page = new QWidget(Pages);
    auto* sLayout = new QVBoxLayout(page);
    CheckBox8 = new QCheckBox(QStringLiteral("Konverter symbol retninger"), page);
    CheckBox1 = new QCheckBox(QStringLiteral("Drop celle-grafik"), page);
    CheckBox6 = new QCheckBox(QStringLiteral("Konverter tekster"), page);
    for (QCheckBox* b : {CheckBox8, CheckBox1, CheckBox6})
        sLayout->addWidget(b);
    sLayout->addStretch();
    Pages->addTab(page, QStringLiteral("Symboler/Tekster"));

    // The two input names must exist to be shown, while the output names are shown as they are,
    // since those files may still have to be created.
    igsfil->setText(ExistingOrEmpty(JobFileName(159, kindGisCad), kindGisCad));
    kvpfil->setText(JobFileName(157, kindCatalogue));
    resfil->setText(JobFileName(153, kindResult));
    kodfil->setText(ExistingOrEmpty(SettingText(87), kindCodeTable));
    // The entry numbers here must stay paired with those in run, or a choice would be saved in one
    // place and shown from another.
    ShowDimension(RadioGroup1, 91);
    ShowUorScaling(ComboBox1, 93);
    ShowItemNumber(ComboBox2, 116);
    ShowOrigin(Edit1, 231);
    ShowOrigin(Edit2, 232);
    preEdit->setText(QStringLiteral("-"));
    offEdit->setText(QStringLiteral("1"));
    ShowYesNo(CheckBox6, 94);
    ShowYesNo(CheckBox8, 95);
    CheckBox1->setChecked(false);
    Pages->setCurrentIndex(0);
    Change();
}

void Tkvp12fForm::Change() {
    TModuleForm::Change();
    // Must follow the base call, so that the button ends up enabled whatever the base decided from
    // the file name.
    kodfil->EditButton->setEnabled(true);
}

void Tkvp12fForm::run() {
    // Dimension, scaling, rotation and the text and symbol choices are not arguments of MST2KVP,
    // so they have to be in the saved settings before the call. The origin goes both ways.
    SaveDimension(RadioGroup1, 91);
    SaveUorScaling(ComboBox1, 93);
    SaveItemNumber(ComboBox2, 116);
    SetSetting(231, Edit1->text());
    SetSetting(232, Edit2->text());
    SaveYesNo(CheckBox6, 94);
    SaveYesNo(CheckBox8, 95);
    SaveTovrPar();

    // The flag is inverted: 0 when the code file exists, 1 when it does not. The name is passed in
    // either case.
    const int32_t noCodeTable = kodfil->exists() ? 0 : 1;
    bool isNumber = false;
    const int32_t first = offEdit->text().trimmed().toInt(&isNumber);
    // Text that is not a whole number counts as 0: " 25 " gives 25, while "12a" or an empty field
    // gives 0.
    const int32_t firstNumber = isNumber ? first : 0;
    // The dash goes into the field before the prefix is read from it below, so the window and the
    // module agree on a blank prefix.
    if (preEdit->text().trimmed().isEmpty()) preEdit->setText(QStringLiteral("-"));
    const ModuleText prefix(preEdit->text()), folder(suite().settingsFolder), design(igsfil->text()),
        catalogue(kvpfil->text()), codes(kodfil->text()), result(resfil->text()), originX(Edit1->text()),
        originY(Edit2->text()), cells(CheckBox1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // All text pointers come first and their lengths follow in the same order; a new text has to
    // be added at the matching place in both rows. The named ModuleText objects keep the buffers
    // alive during the call.
    MST2KVP(&firstNumber, &noCodeTable, prefix.data(), folder.data(), design.data(), catalogue.data(),
            codes.data(), result.data(), originX.data(), originY.data(), cells.data(), prefix.length(),
            folder.length(), design.length(), catalogue.length(), codes.length(), result.length(),
            originX.length(), originY.length(), cells.length());
}

void RegisterMicrostationImportForm() {
    RegisterShellForm(QStringLiteral("Tkvp12fForm"), [](QWidget* owner, const FormPreset&) {
        Tkvp12fForm form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
