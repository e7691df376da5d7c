/*
 * Collects the files and options for a setting-out task and hands them to one of three library
 * routines chosen by the mode. The constructor builds the controls of all three modes and shows
 * one set, and ParamLines writes the visible set out as text lines. run then writes the list of
 * fix-point catalogues and the parameter file, makes the call and deletes both files. The two
 * temporary files have fixed names, so they carry the data of one call at a time.
 */
#include "shell/forms/settingoutform.h"

#include "common/data/filekinds.h"
#include "modules/kvpprog/exports.h"
#include "platform/messages.h"
#include "platform/textfile.h"
#include "shell/formregistry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::shell {

namespace {

// Builds a titled radio group and adds it as one row to the form layout. The list needs at least
// one text, because the first button is checked without a test.
QButtonGroup* Radios(const QString& title, const QStringList& texts, QWidget* parent, QFormLayout* into) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < texts.size(); ++i) {
        auto* b = new QRadioButton(texts[i], box);
        layout->addWidget(b);
        // Numbered from 1 instead of Qt's automatic negative ids, because checkedId goes straight
        // into the parameter file: "2 punkter" is written as 1 and "Alle punkter" as 2.
        group->addButton(b, i + 1);
    }
    group->button(1)->setChecked(true);
    into->addRow(box);
    return group;
}

QString OneOrZero(const QCheckBox* b) {
    return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

Tsub9Frm::Tsub9Frm(int mode, QWidget* owner) : TModuleForm(QStringLiteral("Afsætning"), owner), m_mode(mode) {
    const SuiteTables& s = suite();
    StartButton->setText(QStringLiteral("&OK"));
    kvpfil = addFileField(QStringLiteral("Punktkatalog"), FieldRole::Input, kindCatalogue,
                          QStringLiteral("Åbn punktkatalog"));
    ListBox1 = addFileList(QStringLiteral("Fikspunktskataloger"), kindFixCatalogue,
                           QStringLiteral("Åbn Fikspunktkatalog(er)"));
    kodfil = addFileField(QStringLiteral("Kodetabel"), FieldRole::Input, kindCodeTable, QStringLiteral("Åbn kodefil"));
    obsfil = addFileField(QStringLiteral("Observationsfil"), FieldRole::Output, kindObservation,
                          QStringLiteral("Åbn nyt observationskatalog"));
    resfil = addFileField(QStringLiteral("Resultat-fil"), FieldRole::Output, kindResult,
                          QStringLiteral("Åbn Resultat-fil"), true);
    setMainInput(kvpfil);

    QWidget* page = parametersPage();
    auto* layout = new QVBoxLayout(page);
    auto* common = new QGroupBox(QStringLiteral("Fælles parametre"), page);
    auto* commonForm = new QFormLayout(common);
    maxafs = new QLineEdit(QStringLiteral("100.0"), common);
    commonForm->addRow(QStringLiteral("Max søgeafstand fra fixpunkter"), maxafs);
    regnzChk = new QCheckBox(QStringLiteral("Højdedata udregnes"), common);
    ortoChk = new QCheckBox(QStringLiteral("Ortogonale data ifm. højdedata"), common);
    obs9Chk = new QCheckBox(QStringLiteral("Polære data udskrives til obs. katalog"), common);
    for (QCheckBox* b : {regnzChk, ortoChk, obs9Chk})
        commonForm->addRow(b);
    layout->addWidget(common);

    // Each call points form at the new group's layout, so the rows of one group must be added
    // before the next call.
    auto group = [&](QGroupBox*& box, QFormLayout*& form) {
        box = new QGroupBox(QStringLiteral("Funktionsparametre"), page);
        form = new QFormLayout(box);
        layout->addWidget(box);
    };
    QFormLayout* form = nullptr;
    group(Group1, form);
    RadioGroup1 = Radios(QStringLiteral("Metode"), {QStringLiteral("2 punkter"), QStringLiteral("Alle punkter")},
                         Group1, form);
    Edit1 = new QLineEdit(QStringLiteral("-"), Group1);
    form->addRow(QStringLiteral("Punkt 1"), Edit1);
    Edit2 = new QLineEdit(QStringLiteral("-"), Group1);
    form->addRow(QStringLiteral("Punkt 2"), Edit2);
    instrhd = new QLineEdit(QStringLiteral("-"), Group1);
    form->addRow(QStringLiteral("Instrumenthøjde"), instrhd);
    sighd = new QLineEdit(QStringLiteral("-"), Group1);
    form->addRow(QStringLiteral("Signalhøjde"), sighd);
    group(Group2, form);
    statioC = new QLineEdit(QStringLiteral("0.00"), Group2);
    form->addRow(QStringLiteral("Stationering for 1. punkt"), statioC);
    maxperC = new QLineEdit(QStringLiteral("5.00"), Group2);
    form->addRow(QStringLiteral("Max. værdi for perpendikkel"), maxperC);
    RadioGroup2 = Radios(QStringLiteral("Beregningsmetode"), {QStringLiteral("Rækkefølge"), QStringLiteral("Nærmeste")},
                         Group2, form);
    group(Group3, form);
    statioD = new QLineEdit(QStringLiteral("0.00"), Group3);
    form->addRow(QStringLiteral("Stationering for 1. punkt"), statioD);
    maxperD = new QLineEdit(QStringLiteral("5.00"), Group3);
    form->addRow(QStringLiteral("Max. værdi for perpendikkel"), maxperD);
    layout->addStretch();
    // The hidden groups keep their default values, but ParamLines reads only the group of the
    // current mode.
    Group1->setVisible(m_mode == 1);
    Group2->setVisible(m_mode == 2);
    Group3->setVisible(m_mode == 3);
    // Change runs when editing ends and not at each keystroke, so the user can empty a height and
    // type a new one without "-" appearing in between.
    for (QLineEdit* e : {instrhd, sighd})
        connect(e, &QLineEdit::editingFinished, this, &Tsub9Frm::Change);

    kvpfil->setText(ExpandSuiteFileName(s.currentJob + QStringLiteral(".PKT"), kindCatalogue, s));
    resfil->setText(DefaultFileName(kindResult, s));
    const QString codes = ExpandSuiteFileName(s.tovrPar[160].value.trimmed(), kindCodeTable, s);
    // The code table from the settings is proposed only when the entry is filled in and the file
    // exists; otherwise the field starts empty.
    kodfil->setText(!s.tovrPar[160].value.trimmed().isEmpty() && QFile::exists(codes) ? codes : QString());
    obsfil->setText(QStringLiteral("-"));
    // Only the mode 1 routine is given an observation file, so there is nothing to pick in the
    // other modes.
    obsfil->PickButton->setEnabled(m_mode == 1);
    Change();
}

// Removes the catalogue list however the form is left, also when Start was never pressed; removing
// a file that is not there does no harm.
Tsub9Frm::~Tsub9Frm() {
    QFile::remove(FileListPath(suite()));
}

QString Tsub9Frm::ParamFilePath(const SuiteTables& s) {
    return s.settingsFolder + QStringLiteral("/param.tmp");
}

void Tsub9Frm::Change() {
    TModuleForm::Change();
    // Comes after the base class's update, so the button ends up enabled whatever that update
    // decided.
    obsfil->EditButton->setEnabled(true);
    for (QLineEdit* e : {instrhd, sighd})
        if (e->text().trimmed().isEmpty()) e->setText(QStringLiteral("-"));
}

// The file has no keys, so a value is known only by its line position and the order here must not
// change. An untouched mode 2 form gives 100.0, 0, 0, 0, 0.00, 1, 5.00: four common lines, then
// stationing, method and largest perpendicular. The method comes before the perpendicular here,
// although the page shows it last.
QStringList Tsub9Frm::ParamLines() const {
    QStringList lines{maxafs->text(), OneOrZero(regnzChk), OneOrZero(ortoChk), OneOrZero(obs9Chk)};
    switch (m_mode) {
    case 1:
        lines << instrhd->text() << sighd->text() << QString::number(RadioGroup1->checkedId()) << Edit1->text()
              << Edit2->text();
        break;
    case 2:
        lines << statioC->text() << QString::number(RadioGroup2->checkedId()) << maxperC->text();
        break;
    default:
        lines << statioD->text() << maxperD->text();
        break;
    }
    return lines;
}

// The list file is written first and the parameter file second, and the routine is called only
// when both succeeded. The call runs to its end before the files are removed, so nothing reads
// them afterwards.
void Tsub9Frm::run() {
    const SuiteTables& s = suite();
    const QStringList catalogues = ListBox1->names();
    if (!WriteFileList(catalogues, s)) return;
    const QString paramPath = ParamFilePath(s);
    const platform::FileError e = platform::writeTextFile(paramPath, ParamLines());
    if (e != platform::FileError::None) {
        platform::showMessage(platform::fileErrorMessage(e, paramPath));
        // The list was already written when the parameter file failed, so it is taken away again
        // before leaving.
        QFile::remove(FileListPath(s));
        return;
    }
    const int32_t append = AppendModeOf(resfil->appendChecked(), -1);
    const int32_t fixCount = int32_t(catalogues.size());
    // These objects own the text buffers whose addresses are passed on, so they are named locals
    // that live until the call has returned.
    const ModuleText param(paramPath), files(FileListPath(s)), points(kvpfil->text()), codes(kodfil->text()),
        result(resfil->text()), observations(obsfil->text()), folder(s.settingsFolder);
    // SUB9B takes the observation file as an extra text, with its length in the matching place
    // among the lengths. SUB9C and SUB9D share one argument list, which lets a single call
    // expression choose between them. Any mode but 1 and 2 goes to SUB9D, in step with the default
    // branch of ParamLines.
    if (m_mode == 1)
        SUB9B(&append, &fixCount, param.data(), files.data(), points.data(), codes.data(), result.data(),
              observations.data(), folder.data(), param.length(), files.length(), points.length(), codes.length(),
              result.length(), observations.length(), folder.length());
    else
        (m_mode == 2 ? SUB9C : SUB9D)(&append, &fixCount, param.data(), files.data(), points.data(), codes.data(),
                                      result.data(), folder.data(), param.length(), files.length(),
                                      points.length(), codes.length(), result.length(), folder.length());
    QFile::remove(FileListPath(s));
    QFile::remove(paramPath);
}

void RegisterSettingOutForm() {
    RegisterShellForm(QStringLiteral("Tsub9Frm"), [](QWidget* owner, const FormPreset& preset) {
        // A preset outside 1 to 3 opens as mode 1, so 0 and 4 both give the setting-out page. The
        // form therefore always has exactly one visible parameter group.
        Tsub9Frm form(preset.number < 1 || preset.number > 3 ? 1 : preset.number, owner);
        form.exec();
    });
}

} // namespace kvp::shell
