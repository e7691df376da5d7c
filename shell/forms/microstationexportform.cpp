/*
 * Drives the export through numbered project settings. The constructor loads the settings and
 * shows them in the controls of five pages; GemParClick puts the drawing parameters back under the
 * same numbers and saves them. Change holds the start button back until the needed files exist,
 * and an event filter checks the number edits as the focus leaves them. Run saves the parameters
 * first, writes the filter file if it is wanted, calls KVP2MST and then removes that file.
 */
#include "shell/forms/microstationexportform.h"

#include "common/data/fieldreaders.h"
#include "common/data/filekinds.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "modules/kvpmst/exports.h"
#include "platform/messages.h"
#include "shell/core/sharedpointfilter.h"
#include "shell/formregistry.h"
#include "shell/forms/designfilesettings.h"
#include "shell/forms/sharedfilterdialog.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::shell {

namespace {

// Makes a titled box of radio buttons and adds it to the given layout. Each button's id is its
// position in items, so for "2D", "3D" the ids are 0 and 1; reordering a list changes what an id
// means. The box owns the group and the buttons.
QButtonGroup* RadioGroup(const QString& title, const QStringList& items, QWidget* parent, QLayout* into) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        layout->addWidget(b);
        group->addButton(b, i);
    }
    into->addWidget(box);
    return group;
}

// Gives the expanded full name if it is a regular file. A missing file or a folder gives "-", the
// entry that Change accepts as no cell library.
QString ExistingOrDash(const QString& name, int kind) {
    const QString full = ExpandSuiteFileName(name, kind);
    return QFileInfo(full).isFile() ? full : QStringLiteral("-");
}

// As above, but with an empty result, for the catalogue and the code file, where a dash has no
// special meaning in this form.
QString ExistingOrEmpty(const QString& name, int kind) {
    const QString full = ExpandSuiteFileName(name, kind);
    return QFileInfo(full).isFile() ? full : QString();
}

// Settings of the page "Punkt tekster", by row: check box, placement, blank count.
constexpr int pointTextSettings[4][3] = {{96, 106, 110}, {97, 107, 111}, {98, 108, 112}, {99, 109, 113}};
// The digit in front equals the item's index, but GemParClick stores index + 1: choosing "1 -
// DOS-Windows" stores 2, and 0 is left for a text that matches no item.
const char* const danishCharacterItems[] = {"0 - Ingen", "1 - DOS-Windows", "2 - DOS- ASCII",
                                            "3 - Windows - ASCII"};

} // namespace

bool HoldsOneNumber(const QString& text) {
    if (text.isEmpty() || text == QLatin1String("-")) return true;
    double value = 0;
    // Positions count from 1. The second read goes on from where the first stopped and has to meet
    // the end of the text: "1.5" passes, while "1.5 2" fails because a second number is found.
    int pos = 1, status = 0;
    ReadRealField(text, value, pos, status);
    if (status != fieldOk) return false;
    ReadRealField(text, value, pos, status);
    return status == fieldEnd;
}

Tkvp12eForm::Tkvp12eForm(QWidget* owner) : TModuleForm(QStringLiteral("Kvp --> Microstation"), owner) {
    int error = 0;
    // The settings are read before any control is filled, so the form starts from the stored
    // values.
    ReadTovrPar(error);
    kvpfil = addFileField(QStringLiteral("Punktkatalog"), FieldRole::Input, kindCatalogue,
                          QStringLiteral("Åbn punktkatalog"));
    kodefil = addFileField(QStringLiteral("Kodefil"), FieldRole::Input, kindCodeTable,
                           QStringLiteral("Åbn kodefil"));
    mstfil = addFileField(QStringLiteral("Ny Microstation fil"), FieldRole::Output, kindGisCad,
                          QStringLiteral("Åbn DGN-fil"));
    resfil = addFileField(QStringLiteral("Resultat-fil"), FieldRole::Output, kindResult,
                          QStringLiteral("Åbn Resultat-fil"), true);
    AddSharedFilterRow(FilesPage, FilterCheckBox, FilterButton);

    // "Parametre"
    QWidget* parameters = parametersPage();
    auto* pLayout = new QVBoxLayout(parameters);
    RadioGroup1 = RadioGroup(QStringLiteral("Dimension"), {QStringLiteral("2D"), QStringLiteral("3D")},
                             parameters, pLayout);
    auto* pForm = new QFormLayout;
    seedfil = new TFileField(FieldRole::Input, kindGisCad, QStringLiteral("Åbn Seed-fil"), false, parameters);
    cellfil =
        new TFileField(FieldRole::Input, kindGisCad, QStringLiteral("Åbn Celle-fil"), false, parameters);
    pForm->addRow(QStringLiteral("Seed fil"), seedfil);
    pForm->addRow(QStringLiteral("Celle bibliotek"), cellfil);
    CheckBox5 = new QCheckBox(QStringLiteral("Tema sortering"), parameters);
    CheckBox7 = new QCheckBox(QStringLiteral("Konverter punkter uden kode"), parameters);
    pForm->addRow(CheckBox5);
    pForm->addRow(CheckBox7);
    ComboBox1 = new QComboBox(parameters);
    FillUorScaling(ComboBox1);
    ComboBox2 = new QComboBox(parameters);
    FillViewRotation(ComboBox2);
    pForm->addRow(QStringLiteral("UOR skalering"), ComboBox1);
    pForm->addRow(QStringLiteral("View rotation"), ComboBox2);
    Edit1 = new QLineEdit(parameters);
    Edit2 = new QLineEdit(parameters);
    auto* origin = new QHBoxLayout;
    origin->addWidget(Edit1);
    origin->addWidget(Edit2);
    pForm->addRow(QStringLiteral("Flytning (Global Origin)"), origin);
    auto* areas = new QGroupBox(QStringLiteral("Flader"), parameters);
    auto* aForm = new QFormLayout(areas);
    CheckBox10 = new QCheckBox(QStringLiteral("Luk linier til flader"), areas);
    Edit13 = new QLineEdit(areas);
    aForm->addRow(CheckBox10);
    aForm->addRow(QStringLiteral("Flade lukke tolerence"), Edit13);
    pLayout->addLayout(pForm);
    pLayout->addWidget(areas);
    pLayout->addStretch();

    // "Punkt tekster"
    auto* pointTexts = new QWidget(Pages);
    auto* grid = new QGridLayout(pointTexts);
    grid->addWidget(new QLabel(QStringLiteral("Placering"), pointTexts), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Antal blanke "), pointTexts), 0, 2);
    const char* rows[] = {"Punktnummer", "Kode", "Kote", "Oprindelse"};
    // The index r also picks the row of pointTextSettings, so the captions must keep that table's
    // order. Grid row 0 holds the headings, hence r + 1.
    for (int r = 0; r < 4; ++r) {
        PointTextBoxes[r] = new QCheckBox(QString::fromLatin1(rows[r]), pointTexts);
        PlacementFields[r] = new QSpinBox(pointTexts);
        PlacementFields[r]->setRange(0, 16);
        BlankCountFields[r] = new QSpinBox(pointTexts);
        BlankCountFields[r]->setRange(0, 10);
        grid->addWidget(PointTextBoxes[r], r + 1, 0);
        grid->addWidget(PlacementFields[r], r + 1, 1);
        grid->addWidget(BlankCountFields[r], r + 1, 2);
    }
    grid->setRowStretch(5, 1);
    Pages->addTab(pointTexts, QStringLiteral("Punkt tekster"));

    // "Tekster"
    auto* texts = new QWidget(Pages);
    auto* tLayout = new QVBoxLayout(texts);
    auto* tForm = new QFormLayout;
    CheckBox6 = new QCheckBox(QStringLiteral("Konverter tekster"), texts);
    Edit11 = new QLineEdit(texts);
    ComboBox3 = new QComboBox(texts);
    // Being editable, the box can hold a text outside the list; GemParClick deals with that when
    // it saves.
    ComboBox3->setEditable(true);
    for (const char* item : danishCharacterItems)
        ComboBox3->addItem(QString::fromLatin1(item));
    tForm->addRow(CheckBox6);
    tForm->addRow(QStringLiteral("Tekst skalerings faktor"), Edit11);
    tForm->addRow(QStringLiteral("Konvertering af danske tegn (ÆØÅ)"), ComboBox3);
    tLayout->addLayout(tForm);
    RadioGroup2 =
        RadioGroup(QStringLiteral("Tekst placering"),
                   {QStringLiteral("Viewdependent"), QStringLiteral("Viewindependent")}, texts, tLayout);
    tLayout->addStretch();
    Pages->addTab(texts, QStringLiteral("Tekster"));

    // "Symboler"
    auto* symbols = new QWidget(Pages);
    auto* sLayout = new QVBoxLayout(symbols);
    auto* sForm = new QFormLayout;
    CheckBox8 = new QCheckBox(QStringLiteral("Konverter symbol retninger"), symbols);
    Edit12 = new QLineEdit(symbols);
    sForm->addRow(CheckBox8);
    sForm->addRow(QStringLiteral("Symbol skalerings faktor"), Edit12);
    sLayout->addLayout(sForm);
    RadioGroup4 = RadioGroup(QStringLiteral("Symbol konvertering"),
                             {QStringLiteral("Begge"), QStringLiteral("Celler"), QStringLiteral("Font")},
                             symbols, sLayout);
    RadioGroup3 = RadioGroup(QStringLiteral("Font symbol placering"),
                             {QStringLiteral("CC"), QStringLiteral("LB")}, symbols, sLayout);
    CheckBox9 = new QCheckBox(QStringLiteral("Placér symboler på linier"), symbols);
    sLayout->addWidget(CheckBox9);
    sLayout->addStretch();
    Pages->addTab(symbols, QStringLiteral("Symboler"));

    GemPar = new QPushButton(QStringLiteral("&Gem"), this);
    // Relies on the base form's structure: the button row is the second item in the layout around
    // StartButton. If that item is no box layout, the button is left without a place in the row.
    if (auto* buttons = qobject_cast<QBoxLayout*>(StartButton->parentWidget()->layout()->itemAt(1)->layout()))
        buttons->insertWidget(buttons->indexOf(CloseButton), GemPar);

    // The defaults, in the order of the settings.
    kvpfil->setText(ExistingOrEmpty(JobFileName(157, kindCatalogue), kindCatalogue));
    kodefil->setText(ExistingOrEmpty(SettingText(87), kindCodeTable));
    mstfil->setText(JobFileName(159, kindGisCad));
    resfil->setText(JobFileName(153, kindResult));
    // A cell library that has gone becomes "-" and does not block the start. The seed file gets
    // the same dash, but Change makes no exception for it, so a seed has to be chosen.
    cellfil->setText(ExistingOrDash(SettingText(88), kindGisCad));
    seedfil->setText(ExistingOrDash(SettingText(92), kindGisCad));
    ShowDimension(RadioGroup1, 91);
    ShowYesNo(CheckBox5, 101);
    ShowYesNo(CheckBox7, 102);
    ShowUorScaling(ComboBox1, 93);
    ShowItemNumber(ComboBox2, 116);
    ShowYesNo(CheckBox10, 119);
    Edit13->setText(SettingText(120));
    for (int r = 0; r < 4; ++r) {
        ShowYesNo(PointTextBoxes[r], pointTextSettings[r][0]);
        // Text that is no number gives 0, and the spin box limits the rest: a stored 20 shows as
        // placement 16, a stored 12 as 10 blanks.
        PlacementFields[r]->setValue(SettingText(pointTextSettings[r][1]).toInt());
        BlankCountFields[r]->setValue(SettingText(pointTextSettings[r][2]).toInt());
    }
    ShowOrigin(Edit1, 231);
    ShowOrigin(Edit2, 232);
    ShowYesNo(CheckBox6, 94);
    Edit11->setText(SettingText(90));
    ShowItemNumber(ComboBox3, 115);
    // The last argument belongs to the setting and must be the same in the matching SavePosition:
    // 1 for 209 and 125, 0 for 206.
    ShowPosition(RadioGroup2, 209, 1);
    ShowYesNo(CheckBox8, 95);
    Edit12->setText(SettingText(89));
    ShowPosition(RadioGroup4, 206, 0);
    ShowPosition(RadioGroup3, 125, 1);
    ShowYesNo(CheckBox9, 216);
    ShowYesNo(FilterCheckBox, 79);
    m_filterFile = SharedFilterPath();

    // The toggled signal comes only with a change, so the state loaded from the settings is
    // carried over to the button once by hand.
    FilterButton->setEnabled(FilterCheckBox->isChecked());
    connect(FilterCheckBox, &QCheckBox::toggled, FilterButton, &QPushButton::setEnabled);
    connect(FilterButton, &QPushButton::clicked, this, &Tkvp12eForm::FilterButtonClick);
    connect(GemPar, &QPushButton::clicked, this, &Tkvp12eForm::GemParClick);
    // These two fields were made directly and not by addFileField, so their edits are connected to
    // Change here. Without this the start button would not follow them.
    for (TFileField* f : {seedfil, cellfil})
        connect(f, &TFileField::changed, this, &Tkvp12eForm::Change);
    for (QLineEdit* e : {Edit13, Edit1, Edit2, Edit11, Edit12})
        e->installEventFilter(this);
    Pages->setCurrentIndex(0);
    Change();
}

// Does not call the base Change, because the start here depends on four files. A cell field
// holding "-" counts as not missing; the catalogue, code and seed files must exist.
void Tkvp12eForm::Change() {
    const bool cellMissing = cellfil->text().trimmed() != QLatin1String("-") && !cellfil->exists();
    StartButton->setEnabled(kvpfil->exists() && kodefil->exists() && seedfil->exists() && !cellMissing);
    for (TFileField* f : m_fields)
        f->refresh();
    // Comes after the refresh loop, so these two buttons stay on whatever refresh decided.
    kvpfil->EditButton->setEnabled(true);
    kodefil->EditButton->setEnabled(true);
}

void Tkvp12eForm::FilterButtonClick() {
    DefineSharedFilter(this, m_filterFile);
}

bool Tkvp12eForm::eventFilter(QObject* watched, QEvent* event) {
    // Only a focus moved on inside the window: a message box taking it is no leaving.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            // After the focus has moved on, as a posted message would arrive.
            QTimer::singleShot(0, this, [this, edit] { ValidateNumberEdit(edit); });
    // The event is passed on, so the edit still handles its own loss of focus.
    return TModuleForm::eventFilter(watched, event);
}

bool Tkvp12eForm::ValidateNumberEdit(QLineEdit* edit) {
    if (HoldsOneNumber(edit->text())) return true;
    platform::showMessage(QStringLiteral("Ulovligt input"));
    // The rejected text is left in the edit for correction.
    edit->setFocus();
    return false;
}

// The counterpart of the constructor's loading: each number here must match the one used there.
// The catalogue, design and result names, the filter box and the filter file are not saved here.
void Tkvp12eForm::GemParClick() {
    SaveDimension(RadioGroup1, 91);
    SetSetting(92, seedfil->text());
    SetSetting(88, cellfil->text());
    SetSetting(87, kodefil->text());
    SaveYesNo(CheckBox5, 101);
    SaveYesNo(CheckBox7, 102);
    SaveUorScaling(ComboBox1, 93);
    SaveItemNumber(ComboBox2, 116);
    SetSetting(231, Edit1->text());
    SetSetting(232, Edit2->text());
    SaveYesNo(CheckBox10, 119);
    SetSetting(120, Edit13->text());
    for (int r = 0; r < 4; ++r) {
        SaveYesNo(PointTextBoxes[r], pointTextSettings[r][0]);
        SetSetting(pointTextSettings[r][1], PlacementFields[r]->text());
        SetSetting(pointTextSettings[r][2], BlankCountFields[r]->text());
    }
    SaveYesNo(CheckBox6, 94);
    SetSetting(90, Edit11->text());
    // The text is looked up instead of taking the current index, which in an editable box need not
    // match what was typed. "2 - DOS- ASCII" is found at 2 and stored as 3; an unknown text gives
    // -1 and is stored as 0.
    const int item = ComboBox3->findText(ComboBox3->currentText());
    SetSetting(115, QString::number(item >= 0 ? item + 1 : 0));
    SavePosition(RadioGroup2, 209, 1);
    SaveYesNo(CheckBox8, 95);
    SetSetting(89, Edit12->text());
    SavePosition(RadioGroup4, 206, 0);
    SavePosition(RadioGroup3, 125, 1);
    SaveYesNo(CheckBox9, 216);
    // Saved last, so that the file gets all the values set above.
    SaveTovrPar();
}

bool Tkvp12eForm::checks() {
    // Only the result name is tested here; the input files are tested by Change and again in run.
    return requireName(resfil, QStringLiteral("Der SKAL angives navn på resultatfil"));
}

void Tkvp12eForm::run() {
    // The flag tells whether the file is tested; it is false only for a cell field holding "-".
    // Testing again catches a file that has gone since the last Change.
    const QList<std::pair<TFileField*, bool>> inputs = {
        {kvpfil, true},
        {kodefil, true},
        {seedfil, true},
        {cellfil, cellfil->text().trimmed() != QLatin1String("-")}};
    for (const auto& [field, tested] : inputs)
        if (tested && !field->exists())
            ShowError(QStringLiteral("Filen %1 findes ikke")
                          .arg(ExpandSuiteFileName(field->text(), field->kind())));
    // Has to come before the call: dimension, scaling, text and symbol choices are not arguments
    // of KVP2MST and reach it only through the saved settings.
    GemParClick();
    // The filter file is written from the shared lists at every start, so that the module
    // reads the filter shown and never the name of a file removed by an earlier start.
    const int32_t filter = FilterCheckBox->isChecked() ? 1 : 0;
    // With the filter off nothing is written and the module gets 0. If the write fails, the run
    // ends before the export.
    if (filter && !WriteSharedFilterFile(m_filterFile)) {
        ShowError(QStringLiteral("Fejl ved filter-fil"));
        return;
    }
    const int32_t append = AppendModeOf(resfil->appendChecked(), 1);
    const ModuleText folder(suite().settingsFolder), catalogue(kvpfil->text()), design(mstfil->text()),
        codes(kodefil->text()), result(resfil->text()), cells(cellfil->text()), seed(seedfil->text()),
        originX(Edit1->text()), originY(Edit2->text()), filterName(m_filterFile);
    // Ten texts are followed by their ten lengths in the same order; a text added in one place
    // needs its length at the same position in the other.
    KVP2MST(&append, &filter, folder.data(), catalogue.data(), design.data(), codes.data(), result.data(),
            cells.data(), seed.data(), originX.data(), originY.data(), filterName.data(), folder.length(),
            catalogue.length(), design.length(), codes.length(), result.length(), cells.length(),
            seed.length(), originX.length(), originY.length(), filterName.length());
    // Runs with the filter off too, so a file left under that name is also removed; if there is
    // none, remove just returns false.
    QFile::remove(m_filterFile);
}

void RegisterMicrostationExportForm() {
    RegisterShellForm(QStringLiteral("Tkvp12eForm"), [](QWidget* owner, const FormPreset&) {
        Tkvp12eForm form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
