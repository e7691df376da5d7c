/*
 * Exports a point catalogue to a DSFL file through the library routine KVP2DSFL. The constructor
 * builds the widgets, loads defaults from the suite tables and then sets m_built, which opens the
 * way for Change and ComboBox1Change to update the start button and the coordinate orders. At a
 * start, arguments turns the widgets into two lists whose positions are the routine's parameter
 * order. run writes the shared filter file if it is wanted, makes the call with those lists and
 * deletes the filter file afterwards.
 */
#include "shell/forms/dsflexportform.h"

#include "common/data/filekinds.h"
#include "common/dialogs/errorwindow.h"
#include "modules/kvpconv/exports.h"
#include "shell/core/formconventions.h"
#include "shell/core/sharedpointfilter.h"
#include "shell/formregistry.h"
#include "shell/forms/sharedfilterdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::shell {

namespace {

// The result is an int32_t because run passes the address of each number to the library.
int32_t Flag(const QCheckBox* b) {
    return b->isChecked() ? 1 : 0;
}

// Accepts a decimal comma: "12,5" becomes "12.5", and a blank field becomes "0.00". Other text is
// passed on without being checked as a number.
QString Shift(const QString& text) {
    QString t = text;
    t.replace(u',', u'.');
    return t.trimmed().isEmpty() ? QStringLiteral("0.00") : t;
}

// The whole text must be an integer. For the scale field with fallback 1, "1000" gives 1000, while
// "1:1000", "12.5" and a blank field all give 1.
int32_t WholeNumberOr(const QString& text, int32_t fallback) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : fallback;
}

// An input field's default: the name completed with kind, or empty when that file is missing.
QString ExistingOrEmpty(const QString& name, int kind) {
    // The completed name is both the one tested and the one shown, so the field never starts with
    // a name whose file was not found.
    const QString full = ExpandSuiteFileName(name, kind);
    return SuiteFileExists(full, kind, suite()) ? full : QString();
}

} // namespace

// These are suggestions, as the combo box is editable and takes other names too. AxisOrderFor
// compares by exact spelling, so a name changed here must be changed there if it is listed in
// both.
QStringList DsflCoordinateSystems() {
    return {QStringLiteral("DKTM1"),   QStringLiteral("DKTM2"),   QStringLiteral("DKTM3"),  QStringLiteral("DKTM4"),
            QStringLiteral("S34J"),    QStringLiteral("S34S"),    QStringLiteral("S45B"),   QStringLiteral("UTM"),
            QStringLiteral("U32"),     QStringLiteral("U33"),     QStringLiteral("U32E"),   QStringLiteral("U33E"),
            QStringLiteral("KP2000J"), QStringLiteral("KP2000S"), QStringLiteral("KP2000B"), QStringLiteral("FÆRØ"),
            QStringLiteral("F54"),     QStringLiteral("F89"),     QStringLiteral("SITE"),   QStringLiteral("SBF"),
            QStringLiteral("KK"),      QStringLiteral("LOK"),     QStringLiteral("NW"),     QStringLiteral("NE"),
            QStringLiteral("WN"),      QStringLiteral("EN"),      QStringLiteral("SW"),     QStringLiteral("SE"),
            QStringLiteral("ES"),      QStringLiteral("WS"),      QStringLiteral("DKS")};
}

// Gives the captions of the two order buttons and the index of the one to preselect. "UTM" with
// heights gives "ENH" and "NEH" with index 1, so "NEH" is chosen; "DKTM1" without heights gives
// "EN" and "NE" with index 0, so "EN" is chosen.
AxisOrderChoice AxisOrderFor(const QString& system, bool heights) {
    static const QStringList northFirst = {QStringLiteral("UTM"), QStringLiteral("KP2000J"), QStringLiteral("KP2000S"),
                                           QStringLiteral("KP2000B")};
    static const QStringList eastFirst = {QStringLiteral("DKTM1"), QStringLiteral("DKTM2"), QStringLiteral("DKTM3"),
                                          QStringLiteral("DKTM4")};
    // The comparison is exact and case-sensitive: "utm" or a name with a trailing space falls
    // through to the last case.
    if (northFirst.contains(system))
        return heights ? AxisOrderChoice{QStringLiteral("ENH"), QStringLiteral("NEH"), 1}
                       : AxisOrderChoice{QStringLiteral("EN"), QStringLiteral("NE"), 1};
    if (eastFirst.contains(system))
        return heights ? AxisOrderChoice{QStringLiteral("ENH"), QStringLiteral("NEH"), 0}
                       : AxisOrderChoice{QStringLiteral("EN"), QStringLiteral("NE"), 0};
    // Systems in neither list, such as "U32" or "S34J", and names typed by hand get X/Y captions,
    // with the Y-first order preselected.
    return heights ? AxisOrderChoice{QStringLiteral("XYZ"), QStringLiteral("YXZ"), 1}
                   : AxisOrderChoice{QStringLiteral("XY"), QStringLiteral("YX"), 1};
}

TKVP_DSFL::TKVP_DSFL(QWidget* owner) : TModuleForm(QStringLiteral("Kvp --> DSFL"), owner) {
    StartButton->setObjectName(QStringLiteral("dsflok"));
    CloseButton->setObjectName(QStringLiteral("DSFLafbryd"));
    kvpfil = addFileField(QStringLiteral("Punktkatalog"), FieldRole::Input, 8, QStringLiteral("Åbn punktkatalog"));
    dsflhdr = addFileField(QStringLiteral("DSFL header-fil"), FieldRole::Input, 2, QStringLiteral("Åbn DSFL headerfil"));
    dsflhdr->pickFilterIndex = 3;
    kodefil = addFileField(QStringLiteral("Kodefil"), FieldRole::Input, 2, QStringLiteral("Åbn kodefil"));
    kodefil->pickOptions = 1;
    dsflfil = addFileField(QStringLiteral("Ny DSFL-fil"), FieldRole::Output, 13, QStringLiteral("Åbn DSFL-fil"));
    resfil = addFileField(QStringLiteral("Resultat-fil"), FieldRole::Output, 4, QStringLiteral("Åbn Resultat-fil"),
                          true);
    resfil->Append->setText(QStringLiteral("&Tilføj"));
    // Both buttons of the result field choose the file.
    disconnect(resfil->EditButton, nullptr, resfil, nullptr);
    // The old connections are dropped before this one is made. In the reverse order the disconnect
    // would remove this connection too, since resfil is the receiver here as well.
    connect(resfil->EditButton, &QToolButton::clicked, resfil, &TFileField::PickClick);

    auto* filterRow = new QWidget(FilesPage);
    auto* filterLayout = new QHBoxLayout(filterRow);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    FilterCheckBox = new QCheckBox(QStringLiteral("&Filter"), filterRow);
    FilterButton = new QPushButton(QStringLiteral("&Def"), filterRow);
    FilterButton->setEnabled(false);
    filterLayout->addWidget(FilterCheckBox);
    filterLayout->addWidget(FilterButton);
    filterLayout->addStretch();
    // The row is appended below the file fields, so it has to be built after them.
    if (auto* form = qobject_cast<QFormLayout*>(FilesPage->layout())) form->addRow(filterRow);
    // toggled also follows changes made by code, so the button matches the box however its state
    // is set.
    connect(FilterCheckBox, &QCheckBox::toggled, FilterButton, &QPushButton::setEnabled);
    connect(FilterButton, &QPushButton::clicked, this, &TKVP_DSFL::FilterButtonClick);

    QWidget* page = parametersPage();
    auto* columns = new QHBoxLayout(page);
    auto* left = new QFormLayout;
    ComboBox1 = new QComboBox(page);
    ComboBox1->setEditable(true);
    ComboBox1->addItems(DsflCoordinateSystems());
    ComboBox2 = new QComboBox(page);
    ComboBox2->setEditable(true);
    ComboBox2->addItems({QStringLiteral("DVR90"), QStringLiteral("DNNGI"), QStringLiteral("DNNGM")});
    Edit8 = new QLineEdit(QStringLiteral("0"), page);
    Edit9 = new QLineEdit(QStringLiteral("0"), page);
    left->addRow(QStringLiteral("Koordinatsystem:"), ComboBox1);
    left->addRow(QStringLiteral("Højdesystem:"), ComboBox2);
    left->addRow(QStringLiteral("Parallelforskydning X"), Edit8);
    left->addRow(QStringLiteral("Parallelforskydning Y"), Edit9);
    RadioGroup2 = new QGroupBox(QStringLiteral("Koordinatrækkefølge"), page);
    auto* orders = new QVBoxLayout(RadioGroup2);
    // The loop variable is a reference to the pointer, so the new buttons are stored in Order.
    // They have no captions until ComboBox1Change sets them.
    for (QRadioButton*& b : Order) {
        // Radio buttons with the same parent exclude each other, so checking one in
        // ComboBox1Change unchecks the other. arguments relies on this.
        b = new QRadioButton(RadioGroup2);
        orders->addWidget(b);
    }
    left->addRow(RadioGroup2);
    Edit2 = new QLineEdit(QStringLiteral("1000"), page);
    left->addRow(QStringLiteral("Tekststørrelse målforhold"), Edit2);
    auto* right = new QVBoxLayout;
    // Boxes are laid out in the order of the calls below. The captions hold Danish letters and are
    // therefore read as UTF-8.
    const auto box = [&](const char* caption, bool checked) {
        auto* b = new QCheckBox(QString::fromUtf8(caption), page);
        b->setChecked(checked);
        right->addWidget(b);
        return b;
    };
    CheckBox1 = box("Koter medtages", false);
    CheckBox2 = box("Oversæt %N- og %D felter til DSFL", true);
    CheckBox3 = box("Flader oversættes til linier", false);
    CheckBox4 = box("Punkter oversættes som tekster", false);
    CheckBox5 = box("Punktnr oversættes til %T", false);
    CheckBox6 = box("Koter oversættes som tekster", false);
    CheckBox7 = box("Oversæt tekststørrelser (%TT)", true);
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    // currentTextChanged covers both picking an item and typing a name. It is connected after the
    // items are added, so filling the lists does not call the slot.
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TKVP_DSFL::ComboBox1Change);
    connect(ComboBox2, &QComboBox::currentTextChanged, this, &TKVP_DSFL::ComboBox1Change);
    // clicked comes from the user only, not from setChecked, so code that changes one of these
    // boxes must also update what depends on it.
    connect(CheckBox1, &QCheckBox::clicked, this, &TKVP_DSFL::ComboBox1Change);
    connect(CheckBox4, &QCheckBox::clicked, this, &TKVP_DSFL::CheckBox4Click);
    connect(CheckBox7, &QCheckBox::clicked, this, &TKVP_DSFL::CheckBox4Click);

    // Defaults.
    const SuiteTables& s = suite();
    Pages->setCurrentIndex(0);
    // Inputs default to existing files or a blank field, whereas the output names below are filled
    // in without asking whether the file exists.
    kvpfil->setText(DefaultInputName(8, s));
    dsflhdr->setText(ExistingOrEmpty(QStringLiteral("DSFL.SVA"), 2));
    kodefil->setText(ExistingOrEmpty(s.tovrPar[160].value.trimmed(), 2));
    dsflfil->setText(ExpandSuiteFileName(s.currentJob.trimmed() + QStringLiteral(".DSF"), 13));
    resfil->setText(DefaultFileName(4, s));
    FilterCheckBox->setChecked(false);
    // CheckBox5 depends on CheckBox4, which starts unchecked; no click has run CheckBox4Click yet,
    // so the state is set by hand.
    CheckBox5->setEnabled(false);
    resfil->Append->setChecked(false);
    // Trimmed because AxisOrderFor matches the name exactly. This can already trigger
    // ComboBox1Change, which returns at once while m_built is false.
    ComboBox1->setCurrentText(s.tovrPar[2].value.trimmed());
    ComboBox2->setCurrentText(s.tovrPar[114].value.trimmed());
    // Must come after all widgets and defaults and before Change, which would otherwise return
    // without setting the start button or the order captions.
    m_built = true;
    Change();
}

void TKVP_DSFL::Change() {
    // Signals can arrive while the constructor is still at work, when some of the widgets used
    // below may not exist yet.
    if (!m_built) return;
    TModuleForm::Change();
    // Set after the base class has done its part, so this condition has the last word. All three
    // input files must exist; the output names are left to checks.
    StartButton->setEnabled(kvpfil->exists() && dsflhdr->exists() && kodefil->exists());
    // Also gives the order buttons their first captions, at the end of the constructor.
    ComboBox1Change();
}

void TKVP_DSFL::ComboBox1Change() {
    if (!m_built) return;
    // The check box adds the height letter: for "UTM" the captions change from "EN" and "NE" to
    // "ENH" and "NEH".
    const AxisOrderChoice c = AxisOrderFor(ComboBox1->currentText(), CheckBox1->isChecked());
    Order[0]->setText(c.first);
    Order[1]->setText(c.second);
    // The system's usual order is selected again at each call, replacing a choice the user made
    // earlier.
    Order[c.chosen]->setChecked(true);
}

void TKVP_DSFL::CheckBox4Click() {
    CheckBox5->setEnabled(CheckBox4->isChecked());
}

QString TKVP_DSFL::filterFile() const {
    return SharedFilterPath();
}

void TKVP_DSFL::FilterButtonClick() {
    DefineSharedFilter(this, filterFile());
}

bool TKVP_DSFL::checks() {
    // Only blank entries are refused. The input files need no test here, as Change keeps the start
    // button disabled until they exist.
    if (dsflfil->text().trimmed().isEmpty()) {
        ShowError(QStringLiteral("Der skal angives navn på ny DSFL-fil"));
        return false;
    }
    if (ComboBox1->currentText().trimmed().isEmpty()) {
        ShowError(QStringLiteral("Der skal være valgt gyldigt koordinatsystem"));
        return false;
    }
    return true;
}

// Only reads the widgets and the suite tables. The position in each list is the contract with run,
// which passes the ten numbers and twelve texts by index.
Kvp2DsflArguments TKVP_DSFL::arguments() const {
    Kvp2DsflArguments a;
    const bool append = resfil->appendChecked();
    a.numbers = {AppendModeOf(append, 1), Flag(FilterCheckBox), Flag(CheckBox1), Flag(CheckBox2), Flag(CheckBox3),
                 Flag(CheckBox4),         Flag(CheckBox5),      Flag(CheckBox6), Flag(CheckBox7),
                 WholeNumberOr(Edit2->text(), 1)};
    // One of the two is checked once ComboBox1Change has run, so testing the first is enough. The
    // caption itself is what the library receives.
    const QRadioButton* order = Order[0]->isChecked() ? Order[0] : Order[1];
    // When appending, the result name is trimmed and gets a suffix: "vej.res" becomes
    // "vej.res/APPEND". The filter file name is passed even when the filter is off; the second
    // number tells whether it is on.
    a.texts = {Shift(Edit8->text()),
               Shift(Edit9->text()),
               ComboBox1->currentText(),
               order->text(),
               ComboBox2->currentText(),
               suite().settingsFolder,
               dsflfil->text(),
               kvpfil->text(),
               kodefil->text(),
               dsflhdr->text(),
               append ? resfil->text().trimmed() + QStringLiteral("/APPEND") : resfil->text(),
               filterFile()};
    return a;
}

void TKVP_DSFL::run() {
    // The filter file is written from the shell's lists at every start, so a start never
    // names a file that an earlier start has deleted.
    if (FilterCheckBox->isChecked() && !WriteSharedFilterFile(filterFile())) {
        // Reached only when the filter is ticked and its file could not be written. Nothing is
        // exported then, as the library would be told to use a filter that is not there.
        ShowError(QStringLiteral("Fejl ved filter-fil"));
        return;
    }
    const Kvp2DsflArguments a = arguments();
    // Keeps the converted texts alive until the call returns, since the library gets pointers into
    // them. A new text needs an entry in arguments, one here, and both a pointer and a length in
    // the call.
    std::array<ModuleText, 12> t{ModuleText(a.texts[0]), ModuleText(a.texts[1]), ModuleText(a.texts[2]),
                                 ModuleText(a.texts[3]), ModuleText(a.texts[4]), ModuleText(a.texts[5]),
                                 ModuleText(a.texts[6]), ModuleText(a.texts[7]), ModuleText(a.texts[8]),
                                 ModuleText(a.texts[9]), ModuleText(a.texts[10]), ModuleText(a.texts[11])};
    const auto& n = a.numbers;
    // Numbers go by address, then the text pointers, then the text lengths in the same order as
    // the pointers.
    KVP2DSFL(&n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7], &n[8], &n[9], t[0].data(), t[1].data(),
             t[2].data(), t[3].data(), t[4].data(), t[5].data(), t[6].data(), t[7].data(), t[8].data(), t[9].data(),
             t[10].data(), t[11].data(), t[0].length(), t[1].length(), t[2].length(), t[3].length(), t[4].length(),
             t[5].length(), t[6].length(), t[7].length(), t[8].length(), t[9].length(), t[10].length(),
             t[11].length());
    // Runs whether or not the filter was ticked; removing a file that does not exist just returns
    // false. The next start writes the file anew.
    QFile::remove(filterFile());
}

void RegisterDsflExportForm() {
    // The name is the key that OpenShellForm looks up. The preset is not used, so each opening
    // starts from the suite's defaults, and the form is destroyed when exec returns.
    RegisterShellForm(QStringLiteral("TKVP_DSFL"), [](QWidget* owner, const FormPreset&) {
        TKVP_DSFL form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
