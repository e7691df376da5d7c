/*
 * Builds and runs the main window that converts coordinates between two reference systems, either
 * for a whole catalogue file or for a single point typed in. The choices at the top and on the
 * parameter page are gathered into one request, which is checked and then handed to the command
 * belonging to the visible page. Changing a system, the angle format or the plan/height mode sends
 * the affected side through one layout step that decides which fields are shown and clears stale
 * output. Settings live in the shared suite tables: they are read while the window is being built,
 * before the change handlers are connected, and written back at closing only if that reading
 * succeeded.
 */
#include "transform/app/kmsform.h"

#include "common/data/filekinds.h"
#include "common/data/projectfolder.h"
#include "common/data/startupparameters.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/aboutbox.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/folderchooser.h"
#include "common/dialogs/kvpparamform.h"
#include "common/dialogs/projectdialog.h"
#include "common/dialogs/records/windowplacement.h"
#include "common/dialogs/regcombobox.h"
#include "common/dialogs/smalldialogs.h"
#include "common/dialogs/texteditorhost.h"
#include "common/geometry/reference_systems.h"
#include "transform/core/commands.h"
#include "transform/core/resultlines.h"
#include "transform/core/singlepoint.h"
#include "transform/core/systemlayout.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kvp {

namespace {

// Restoring in the constructor and saving in closeEvent must use the same name, or the window
// would not find its earlier placement.
const QString placementName = QStringLiteral("kvpgst");

// tovr.par entries of the program.
constexpr int entryAngleFormat = 138;
// These are indexes into m_s.tovrPar. Entries 207 and 260 follow their edit fields on every
// change, while the angle format, systems, datums and heights are copied in by closeEvent.
constexpr int entryStandardCode = 207;
constexpr int entryFromSystem = 242;
constexpr int entryToSystem = 243;
constexpr int entryFromDatum = 244;
constexpr int entryFromHeight = 245;
constexpr int entryToDatum = 246;
constexpr int entryToHeight = 247;
constexpr int entryProjFolder = 260;

// An editable list accepts names outside items; a non-editable one restricts the user to items.
// Ownership passes to parent through the Qt object tree.
QComboBox* listOf(const QStringList& items, bool editable, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setEditable(editable);
    c->addItems(items);
    return c;
}

// The item equal to text, or no item when the list has none.
void selectItem(QComboBox* c, const QString& text) {
    // findText returns -1 when nothing matches, and setting index -1 deselects. The edit text of
    // an editable list is cleared as well, so that a name typed earlier cannot linger beside an
    // empty selection. Callers pass an empty string to blank a list.
    const int i = c->findText(text, Qt::MatchExactly);
    c->setCurrentIndex(i);
    if (i < 0 && c->isEditable()) c->setEditText(QString());
}

// The output side asks for read-only fields: results can be selected and copied there but not
// edited.
QLineEdit* field(QWidget* parent, bool readOnly = false) {
    auto* e = new QLineEdit(parent);
    e->setReadOnly(readOnly);
    return e;
}

double valueOf(const QLineEdit* e) {
    bool ok = false;
    const double v = e->text().trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

// The steps depend on each other: widgets first, then the parameters, then the values that need
// both, and the change handlers last. If the parameters cannot be read the constructor stops
// early, leaving m_parametersRead false for closeEvent to test.
TKMSFrm::TKMSFrm(const QString& startFile, SuiteTables& s, QWidget* parent)
    : QMainWindow(parent), m_s(s), m_startFile(startFile) {
    setWindowTitle(QStringLiteral("Kvp System transformationer"));
    // The hints ask for a window of fixed size with minimise and close buttons but no maximise
    // button.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    QFont f(QStringLiteral("Segoe UI"));
    setFont(f);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    // The group adds itself through parent->layout(), so the layout must already be installed on
    // central. Being added first, it ends up above the tabs.
    buildSystemsGroup(central);
    Pages = new QTabWidget(central);
    buildFilesPage();
    buildPointsPage();
    buildParamsPage();
    auto* bottom = new QHBoxLayout;
    CloseButton = new QPushButton(QStringLiteral("&Luk"), central);
    ProjVersion = new QLabel(trans::ProjVersionLabel(), central);
    bottom->addWidget(CloseButton);
    bottom->addStretch();
    bottom->addWidget(ProjVersion);
    layout->addWidget(Pages);
    layout->addLayout(bottom);
    setCentralWidget(central);
    buildMenu();
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // Connected only after all three tabs exist, because adding the first tab already changes the
    // current page and pageChanged reads members that the page builders set.
    connect(Pages, &QTabWidget::currentChanged, this, [this] { pageChanged(); });

    // 1. The page "Filer"; the undefined values are the suite's.
    Pages->setCurrentWidget(FilesPage);
    // 2. The parameters.
    readParameters();
    // Past this point the code relies on the tables having been filled. Returning here also skips
    // the change handlers and the restored placement.
    if (!m_parametersRead) return;
    // 3. The catalogue named at the start, when it exists.
    InputList->setEditText(QFileInfo(m_startFile).isFile() ? m_startFile : QString());
    OutputList->setEditText(QString());
    // 4. and 5.
    applyStoredSettings();
    // Neutral start values for the input side. They are set before the first layout pass, so a
    // sample pair supplied by the layout of the chosen system can replace the zeros in First and
    // Second.
    In.Number->setText(QStringLiteral("1"));
    In.First->setText(QStringLiteral("0"));
    In.Second->setText(QStringLiteral("0"));
    In.Z->setText(QStringLiteral("0.000"));
    for (auto& c : In.DmsFields)
        for (QLineEdit* e : c) e->setText(QStringLiteral("0"));
    for (auto& c : In.DmFields)
        for (QLineEdit* e : c) e->setText(QStringLiteral("0"));
    // 6.
    FromSystemChanged();
    ToSystemChanged();
    PlanHeightChanged();
    // Connecting after the lists have been filled keeps applyStoredSettings from triggering a
    // layout pass for each value it restores; the explicit calls above do that work once the
    // values are in place.
    connect(In.System, &QComboBox::currentTextChanged, this, [this] { FromSystemChanged(); });
    connect(Out.System, &QComboBox::currentTextChanged, this, [this] { ToSystemChanged(); });
    // The angle format decides which field set a side shows, and both sides share it, so both are
    // laid out again.
    connect(AngleFormatList, &QComboBox::currentTextChanged, this, [this] {
        FromSystemChanged();
        ToSystemChanged();
    });
    // The two radio buttons share a parent and exclude each other, so choosing either one toggles
    // PlanButton. One connection covers both directions.
    connect(PlanButton, &QRadioButton::toggled, this, [this] { PlanHeightChanged(); });
    // editTextChanged fires on typing as well as on selection, so colours and edit buttons follow
    // the name character by character.
    connect(InputList, &QComboBox::editTextChanged, this, [this] { updateListColours(); });
    connect(OutputList, &QComboBox::editTextChanged, this, [this] { updateListColours(); });
    updateListColours();
    RestoreWindowPlacement(this, placementName);
}

TKMSFrm::~TKMSFrm() = default;

// Fills the system, datum and height lists of both sides with the same lambda, so they stay
// identical apart from caption and row. Only the system list is editable; datum and height must
// come from the known names.
void TKMSFrm::buildSystemsGroup(QWidget* parent) {
    auto* group = new QGroupBox(QStringLiteral("Transformation"), parent);
    auto* g = new QGridLayout(group);
    auto side = [&](TKMSSide& s, const QString& caption, int row) {
        s.System = listOf(trans::SystemNames(), true, group);
        s.Datum = listOf(trans::DatumNames(), false, group);
        s.Height = listOf(trans::HeightSystemNames(), false, group);
        s.HeightLabel = new QLabel(QStringLiteral("Højder"), group);
        g->addWidget(new QLabel(caption, group), row, 0);
        g->addWidget(s.System, row, 1);
        g->addWidget(new QLabel(QStringLiteral("Datum"), group), row, 2);
        g->addWidget(s.Datum, row, 3);
        g->addWidget(s.HeightLabel, row, 4);
        g->addWidget(s.Height, row, 5);
    };
    side(In, QStringLiteral("Fra system"), 0);
    side(Out, QStringLiteral("Til system"), 1);
    PlanButton = new QRadioButton(QStringLiteral("Plan"), group);
    HeightButton = new QRadioButton(QStringLiteral("Højde"), group);
    // Set before the toggled signal is connected, so it runs no handler; the constructor calls
    // PlanHeightChanged itself to bring the window in line with it.
    PlanButton->setChecked(true);
    auto* modes = new QHBoxLayout;
    modes->addWidget(PlanButton);
    modes->addWidget(HeightButton);
    modes->addStretch();
    g->addLayout(modes, 2, 0, 1, 6);
    parent->layout()->addWidget(group);
}

// The two name lists keep separate histories under their own keys. catalogueCommand adds to them
// through Save when it has an existing input file and an output name.
void TKMSFrm::buildFilesPage() {
    FilesPage = new QWidget(Pages);
    auto* g = new QGridLayout(FilesPage);
    auto history = [&](const QString& key) {
        auto* c = new TRegComboBox(FilesPage);
        // The key and the search options are all set before Loaded is called. Keep that order when
        // adding an option.
        c->setRegKey(key);
        c->setMaxCount(20);
        c->setRegSaveOnExit(true);
        c->setRegAutoFindValue(true);
        c->setRegAutoFindDelay(500);
        c->setRegAutoFindCaseSensitive(false);
        c->Loaded();
        c->setMinimumWidth(360);
        return c;
    };
    InputList = history(QStringLiteral("\\Software\\Kvp\\hist\\kvpkms\\input"));
    OutputList = history(QStringLiteral("\\Software\\Kvp\\hist\\kvpkms\\output"));
    InputChoose = new QPushButton(QStringLiteral("Vælg katalog"), FilesPage);
    InputEdit = new QPushButton(QStringLiteral("Redigér fil"), FilesPage);
    InputSwap = new QCheckBox(QStringLiteral("Ombyt X/Y-koordinater"), FilesPage);
    OutputChoose = new QPushButton(QStringLiteral("Vælg katalog"), FilesPage);
    OutputEdit = new QPushButton(QStringLiteral("Redigér fil"), FilesPage);
    OutputSwap = new QCheckBox(QStringLiteral("Ombyt X/Y-koordinater"), FilesPage);
    TransformButton = new QPushButton(QStringLiteral("&Transformér"), FilesPage);
    g->addWidget(new QLabel(QStringLiteral("Fra system Kvp katalog"), FilesPage), 0, 0, 1, 3);
    g->addWidget(InputList, 1, 0, 1, 3);
    g->addWidget(InputChoose, 2, 0);
    g->addWidget(InputEdit, 2, 1);
    g->addWidget(InputSwap, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Til system Kvp katalog"), FilesPage), 3, 0, 1, 3);
    g->addWidget(OutputList, 4, 0, 1, 3);
    g->addWidget(OutputChoose, 5, 0);
    g->addWidget(OutputEdit, 5, 1);
    g->addWidget(OutputSwap, 5, 2);
    g->addWidget(TransformButton, 6, 0);
    Pages->addTab(FilesPage, QStringLiteral("Filer"));
    connect(InputChoose, &QPushButton::clicked, this, [this] { InputChooseClick(); });
    connect(OutputChoose, &QPushButton::clicked, this, [this] { OutputChooseClick(); });
    connect(InputEdit, &QPushButton::clicked, this, [this] { EditFileClick(InputList, kindCatalogue); });
    connect(OutputEdit, &QPushButton::clicked, this, [this] { EditFileClick(OutputList, kindCatalogue); });
    connect(TransformButton, &QPushButton::clicked, this, [this] { TransformClick(); });
}

// Builds one half of the point page and stores its widgets in side. Three alternative coordinate
// boxes are created in rows 1 to 3, and sideChanged later shows the one that fits the system and
// angle format. PointsPage must exist before the call, since it is the parent.
QWidget* TKMSFrm::buildSide(TKMSSide& side, bool input) {
    auto* group = new QGroupBox(input ? QStringLiteral("Input") : QStringLiteral("Output"), PointsPage);
    auto* g = new QGridLayout(group);
    side.Number = field(group, !input);
    g->addWidget(new QLabel(QStringLiteral("Punktnr"), group), 0, 0);
    g->addWidget(side.Number, 0, 1);

    side.PlainBox = new QWidget(group);
    auto* p = new QGridLayout(side.PlainBox);
    p->setContentsMargins(0, 0, 0, 0);
    side.FirstLabel = new QLabel(QStringLiteral("Northing"), side.PlainBox);
    side.SecondLabel = new QLabel(QStringLiteral("Easting"), side.PlainBox);
    side.First = field(side.PlainBox, !input);
    side.Second = field(side.PlainBox, !input);
    p->addWidget(side.FirstLabel, 0, 0);
    p->addWidget(side.First, 0, 1);
    p->addWidget(side.SecondLabel, 1, 0);
    p->addWidget(side.Second, 1, 1);

    // The first index of the angle fields is the coordinate, 0 for latitude and 1 for longitude;
    // the second is the part, in the order degrees, minutes, seconds. A latitude of 55 degrees 40
    // minutes 30 seconds therefore fills DmsFields[0][0], [0][1] and [0][2] with 55, 40 and 30.
    const QString coordinate[2] = {QStringLiteral("Bredde"), QStringLiteral("Længde")};
    side.DmsBox = new QWidget(group);
    auto* d = new QGridLayout(side.DmsBox);
    d->setContentsMargins(0, 0, 0, 0);
    const QString dmsLabels[3] = {QStringLiteral("Grader"), QStringLiteral("Min"), QStringLiteral("Sek")};
    for (int k = 0; k < 3; ++k) d->addWidget(new QLabel(dmsLabels[k], side.DmsBox), 0, k + 1);
    for (int c = 0; c < 2; ++c) {
        d->addWidget(new QLabel(coordinate[c], side.DmsBox), c + 1, 0);
        for (int k = 0; k < 3; ++k) {
            side.DmsFields[c][k] = field(side.DmsBox, !input);
            d->addWidget(side.DmsFields[c][k], c + 1, k + 1);
        }
    }
    // The variant without seconds reuses the first two captions; its minutes field carries the
    // decimals instead.
    side.DmBox = new QWidget(group);
    auto* m = new QGridLayout(side.DmBox);
    m->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < 2; ++k) m->addWidget(new QLabel(dmsLabels[k], side.DmBox), 0, k + 1);
    for (int c = 0; c < 2; ++c) {
        m->addWidget(new QLabel(coordinate[c], side.DmBox), c + 1, 0);
        for (int k = 0; k < 2; ++k) {
            side.DmFields[c][k] = field(side.DmBox, !input);
            m->addWidget(side.DmFields[c][k], c + 1, k + 1);
        }
    }
    g->addWidget(side.PlainBox, 1, 0, 1, 2);
    g->addWidget(side.DmsBox, 2, 0, 1, 2);
    g->addWidget(side.DmBox, 3, 0, 1, 2);
    side.ZLabel = new QLabel(QStringLiteral("Z"), group);
    side.Z = field(group, !input);
    g->addWidget(side.ZLabel, 4, 0);
    g->addWidget(side.Z, 4, 1);
    side.Clipboard = new QPushButton(input ? QStringLiteral("<") : QStringLiteral(">"), group);
    side.Clipboard->setToolTip(input ? QStringLiteral("Sæt ind fra udklipsholder")
                                     : QStringLiteral("Kopiér til udklipsholder"));
    g->addWidget(side.Clipboard, 1, 2);
    // The geoid height is a result only, so these two members are set when the output side is
    // built. Code that uses them must run after that.
    if (!input) {
        GeoidLabel = new QLabel(QStringLiteral("Geoidehøjde"), group);
        GeoidField = field(group, true);
        g->addWidget(GeoidLabel, 5, 0);
        g->addWidget(GeoidField, 5, 1);
    }
    // The label belongs to the page, not to the group, because buildPointsPage places it below the
    // box. It stays hidden until showCodes has a code to display.
    side.Epsg = new QLabel(PointsPage);
    side.Epsg->hide();
    // Only the input side is watched, since the output fields are read-only.
    if (input) {
        watchField(side.First, trans::NumberKind::Real);
        watchField(side.Second, trans::NumberKind::Real);
        watchField(side.Z, trans::NumberKind::Real);
        // Decimals are allowed only in the last part of an angle: degrees and minutes are whole
        // numbers here, seconds may be fractional. With two fields, the minutes take that role.
        for (auto& c : side.DmsFields) {
            watchField(c[0], trans::NumberKind::Whole);
            watchField(c[1], trans::NumberKind::Whole);
            watchField(c[2], trans::NumberKind::Real);
        }
        for (auto& c : side.DmFields) {
            watchField(c[0], trans::NumberKind::Whole);
            watchField(c[1], trans::NumberKind::Real);
        }
        // Enter moves on from the number too; it posts no check.
        side.Number->installEventFilter(this);
    }
    return group;
}

void TKMSFrm::buildPointsPage() {
    PointsPage = new QWidget(Pages);
    auto* g = new QGridLayout(PointsPage);
    QWidget* in = buildSide(In, true);
    // Qt's default tab order follows creation order, and Enter uses the same order through
    // focusNextChild. Creating the button between the two sides lets the focus pass from the input
    // box to it before reaching the output.
    PointButton = new QPushButton(QStringLiteral("==>"), PointsPage);
    PointButton->setToolTip(QStringLiteral("Transformér"));
    QWidget* out = buildSide(Out, false);
    g->addWidget(in, 0, 0);
    g->addWidget(PointButton, 0, 1);
    g->addWidget(out, 0, 2);
    g->addWidget(In.Epsg, 1, 0);
    g->addWidget(Out.Epsg, 1, 2);
    Pages->addTab(PointsPage, QStringLiteral("Enkeltpunkter"));
    // The same handler serves the button on the file page; TransformClick looks at the current tab
    // to decide what to run.
    connect(PointButton, &QPushButton::clicked, this, [this] { TransformClick(); });
    connect(In.Clipboard, &QPushButton::clicked, this, [this] { PasteClick(); });
    connect(Out.Clipboard, &QPushButton::clicked, this, [this] { CopyClick(); });
}

void TKMSFrm::buildParamsPage() {
    ParamsPage = new QWidget(Pages);
    auto* g = new QGridLayout(ParamsPage);
    ProjFolderField = field(ParamsPage);
    ProjFolderButton = new QPushButton(QStringLiteral("Vælg katalog"), ParamsPage);
    AngleFormatList = listOf(trans::AngleFormatNames(), false, ParamsPage);
    StandardCodeField = field(ParamsPage);
    ResultFileField = field(ParamsPage);
    // A lone hyphen is the start value of the result file. ResultChooseClick recognises it and
    // does not offer it as a file name.
    ResultFileField->setText(QStringLiteral("-"));
    ResultChoose = new QPushButton(QStringLiteral("Vælg katalog"), ParamsPage);
    ResultEdit = new QPushButton(QStringLiteral("Redigér fil"), ParamsPage);
    g->addWidget(new QLabel(QStringLiteral("Proj data-directory"), ParamsPage), 0, 0);
    g->addWidget(ProjFolderField, 0, 1);
    g->addWidget(ProjFolderButton, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Geografiske koordinater"), ParamsPage), 1, 0);
    g->addWidget(AngleFormatList, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Standardkode"), ParamsPage), 2, 0);
    g->addWidget(StandardCodeField, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Resultatfil"), ParamsPage), 3, 0);
    g->addWidget(ResultFileField, 3, 1);
    g->addWidget(ResultChoose, 3, 2);
    g->addWidget(ResultEdit, 3, 3);
    Pages->addTab(ParamsPage, QStringLiteral("Parametre"));
    connect(ProjFolderButton, &QPushButton::clicked, this, [this] { ProjFolderClick(); });
    connect(ResultChoose, &QPushButton::clicked, this, [this] { ResultChooseClick(); });
    connect(ResultEdit, &QPushButton::clicked, this, [this] {
        const QString name = ExpandSuiteFileName(ResultFileField->text().trimmed(), kindResult, m_s);
        EditTextFile(name, false, m_s);
    });
    // Both fields write straight into the tables, so closeEvent need not copy them before saving.
    // Setting the text from code has the same effect as typing, which ProjFolderClick relies on.
    connect(StandardCodeField, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_s.tovrPar[entryStandardCode].value = t; });
    connect(ProjFolderField, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_s.tovrPar[entryProjFolder].value = t; });
}

void TKMSFrm::buildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Filer"));
    file->addAction(QStringLiteral("Åbn Projek&t"), this, [this] { OpenProjectClick(); });
    file->addAction(QStringLiteral("&Parameteropsætning"), this, [this] {
        TKvpParamForm form(m_s, this);
        form.exec();
    });
    // Leaving through the menu goes by close, as the button does, so closeEvent still gets to
    // store the settings.
    file->addAction(QStringLiteral("&Afslut"), this, &QWidget::close);
    menuBar()->addAction(QStringLiteral("&Om..."), this, [this] {
        TAboutBox box(nullptr, m_s, this);
        box.exec();
    });
}

// Used at the start and again when another project is opened. The result is kept in a member
// because it governs whether closeEvent writes anything: a failed second reading also turns saving
// off.
void TKMSFrm::readParameters() {
    // tovr.par, tovr.adm and mav.par; an empty installation folder becomes the project's.
    m_parametersRead = StartUpParameters(m_s);
}

// Copies the stored texts into the widgets. The tables must have been read first, and the
// constructor's layout pass must come afterwards, since it adjusts datum and height to the chosen
// systems.
void TKMSFrm::applyStoredSettings() {
    StandardCodeField->setText(m_s.tovrPar[entryStandardCode].value);
    ProjFolderField->setText(m_s.tovrPar[entryProjFolder].value);
    selectItem(AngleFormatList, m_s.tovrPar[entryAngleFormat].value.trimmed());
    // An unknown stored format falls back to the first one. The layout and the point command both
    // work from this list's text, so it should not be left without a selection.
    if (AngleFormatList->currentIndex() < 0) AngleFormatList->setCurrentIndex(0);
    selectItem(In.System, m_s.tovrPar[entryFromSystem].value.trimmed());
    selectItem(Out.System, m_s.tovrPar[entryToSystem].value.trimmed());
    selectItem(In.Datum, m_s.tovrPar[entryFromDatum].value.trimmed());
    selectItem(In.Height, m_s.tovrPar[entryFromHeight].value.trimmed());
    selectItem(Out.Datum, m_s.tovrPar[entryToDatum].value.trimmed());
    selectItem(Out.Height, m_s.tovrPar[entryToHeight].value.trimmed());
    // The from side's datum starts blank.
    selectItem(In.Datum, QString());
}

// Central layout step for one side. The system name and the angle format give a SideLayout, and
// everything visible or enabled on that side is set from it. It reads m_heightVisible, so
// PlanHeightChanged must update that flag before calling here.
void TKMSFrm::sideChanged(TKMSSide& side, bool input) {
    const QString system = side.System->currentText().trimmed();
    const trans::SideLayout l = trans::LayoutOf(system, AngleFormatList->currentText());
    side.PlainBox->setVisible(l.fields == trans::FieldSet::PlainPair);
    side.DmsBox->setVisible(l.fields == trans::FieldSet::DegMinSec);
    side.DmBox->setVisible(l.fields == trans::FieldSet::DegMin);
    side.Clipboard->setVisible(l.clipboardButton);
    side.Datum->setEnabled(l.datumEnabled);
    // The datum is set anew on each pass, to the one the layout names or to blank when datums do
    // not apply. A datum picked by hand therefore lasts only until the next change of system,
    // angle format or mode.
    selectItem(side.Datum, l.datumEnabled ? l.datum : QString());
    // A height system is blanked only when the layout rules it out; otherwise the user's choice
    // survives the pass.
    if (!l.heightEnabled) selectItem(side.Height, QString());
    side.Height->setEnabled(l.heightEnabled);
    // Height mode shows Z for every system, while in plan mode it appears only if the layout asks
    // for it.
    side.Z->setVisible(m_heightVisible || l.showZ);
    side.ZLabel->setVisible(m_heightVisible || l.showZ);
    // Without relabel the captions from the previous system remain.
    if (l.relabel) {
        side.FirstLabel->setText(l.firstLabel);
        side.SecondLabel->setText(l.secondLabel);
    }
    // Sample coordinates overwrite what was typed in the plain pair, but only on the input side
    // and only for systems that have a sample.
    if (input && l.hasSample) {
        side.First->setText(l.sampleFirst);
        side.Second->setText(l.sampleSecond);
    }
    // Earlier results belong to the previous system or format, so all output fields are emptied,
    // including those of the hidden boxes. Otherwise an old value could reappear as if it were in
    // the new system.
    if (!input) {
        side.Number->clear();
        side.First->clear();
        side.Second->clear();
        side.Z->clear();
        GeoidField->clear();
        for (auto& c : side.DmsFields)
            for (QLineEdit* e : c) e->clear();
        for (auto& c : side.DmFields)
            for (QLineEdit* e : c) e->clear();
    }
}

void TKMSFrm::FromSystemChanged() {
    sideChanged(In, true);
}

void TKMSFrm::ToSystemChanged() {
    sideChanged(Out, false);
}

void TKMSFrm::PlanHeightChanged() {
    // The flag is set first because the layout calls at the end read it to decide whether Z is
    // shown.
    m_heightVisible = HeightButton->isChecked();
    // Plan mode blanks both height systems, so a request made in that mode carries empty height
    // names instead of choices the user can no longer see.
    if (!m_heightVisible) {
        selectItem(In.Height, QString());
        selectItem(Out.Height, QString());
    }
    for (TKMSSide* s : {&In, &Out}) {
        s->Height->setVisible(m_heightVisible);
        s->HeightLabel->setVisible(m_heightVisible);
    }
    // This is the default for the mode; after a successful point transformation pointCommand shows
    // or hides the pair according to the result.
    GeoidLabel->setVisible(m_heightVisible);
    GeoidField->setVisible(m_heightVisible);
    FromSystemChanged();
    ToSystemChanged();
}

// TransformClick has no command for the parameter page, so the button is disabled while that page
// is current.
void TKMSFrm::pageChanged() {
    TransformButton->setEnabled(Pages->currentWidget() != ParamsPage);
}

// Red means opposite things in the two lists: an input name that is not an existing file, but an
// output name that already is one. Names are tested as typed, so relative ones resolve against the
// current directory, which OpenProjectClick changes. An empty name counts as no file and disables
// its edit button.
void TKMSFrm::updateListColours() {
    const bool inputExists = QFileInfo(InputList->currentText().trimmed()).isFile();
    InputList->setStyleSheet(inputExists ? QStringLiteral("color: black") : QStringLiteral("color: red"));
    InputEdit->setEnabled(inputExists);
    const bool outputExists = QFileInfo(OutputList->currentText().trimmed()).isFile();
    OutputList->setStyleSheet(outputExists ? QStringLiteral("color: red") : QStringLiteral("color: black"));
    OutputEdit->setEnabled(outputExists);
}

// Takes a snapshot of the choices, so a command works on one consistent set of values. System
// names are trimmed because they can be typed freely.
trans::TransformRequest TKMSFrm::Request() const {
    trans::TransformRequest r;
    r.from = {In.System->currentText().trimmed(), In.Datum->currentText().trimmed(),
              In.Height->currentText().trimmed()};
    r.to = {Out.System->currentText().trimmed(), Out.Datum->currentText().trimmed(),
            Out.Height->currentText().trimmed()};
    r.heightMode = HeightButton->isChecked();
    r.inputSwap = InputSwap->isChecked();
    r.outputSwap = OutputSwap->isChecked();
    r.angleFormat = AngleFormatList->currentText();
    r.projDataFolder = ProjFolderField->text();
    return r;
}

// Both codes go to the log and to the labels on the point page, also when a catalogue is
// transformed. A code of 25832 is shown as "EPSG:25832".
void TKMSFrm::showCodes(int fromCode, int toCode) {
    LogWrite(QStringLiteral("fraEPSG ") + QString::number(fromCode));
    LogWrite(QStringLiteral("tilEPSG ") + QString::number(toCode));
    In.Epsg->setText(QStringLiteral("EPSG:") + QString::number(fromCode));
    Out.Epsg->setText(QStringLiteral("EPSG:") + QString::number(toCode));
    In.Epsg->show();
    Out.Epsg->show();
}

// Common entry for both transform buttons. Neither command starts until the chosen systems have
// passed CheckSystems, and the message from a failed check is the only output then.
void TKMSFrm::TransformClick() {
    const trans::TransformRequest r = Request();
    // The PROJ search path goes first: the grids and geoid models are found there.
    if (!r.projDataFolder.trimmed().isEmpty()) projInitF(r.projDataFolder.trimmed());
    if (const QString m = trans::CheckSystems(r); !m.isEmpty()) {
        ShowError(m, false);
        return;
    }
    if (Pages->currentWidget() == FilesPage)
        catalogueCommand(r);
    else if (Pages->currentWidget() == PointsPage)
        pointCommand(r);
}

void TKMSFrm::catalogueCommand(const trans::TransformRequest& r) {
    const QString input = InputList->currentText().trimmed();
    const QString output = OutputList->currentText().trimmed();
    // Names enter the histories, and codes are shown, only when the input file exists and an
    // output name is given. The command below is called either way, so its own error text tells
    // the user what is wrong with the names.
    if (QFileInfo(input).isFile() && !output.isEmpty()) {
        InputList->Save();
        OutputList->Save();
        showCodes(EpsgCodeOfSystem(r.from), EpsgCodeOfSystem(r.to));
    }
    const trans::CatalogueOutcome o = trans::RunCatalogueCommand(r, input, output, m_s);
    if (!o.written) {
        ShowError(o.error, false);
        return;
    }
    info_win(trans::CatalogueEndMessage(o.result, r), false);
    // The run may have created the output file, which changes its colour without any edit to the
    // text.
    updateListColours();
    // updateListColours tests the name exactly as typed and may have disabled the button. After a
    // written run it is enabled regardless, since EditFileClick expands the name before opening
    // it.
    OutputEdit->setEnabled(true);
}

// Reads the input fields, transforms one point and fills the output fields. The field set is
// chosen by system and angle format separately for each direction, so a geographic input can yield
// a plain output pair and the reverse. These choices must agree with the boxes that sideChanged
// shows, or hidden fields would be read or filled.
void TKMSFrm::pointCommand(const trans::TransformRequest& r) {
    trans::SinglePointInput in;
    in.number = In.Number->text();
    in.code = StandardCodeField->text();
    in.h = valueOf(In.Z);
    // Each part goes through valueOf before the parts are combined, so an empty minutes field
    // counts as 0.
    if (trans::IsGeoSystem(r.from.name) && r.angleFormat == QLatin1String("GMS")) {
        in.c1 = trans::AngleFieldsValue(r.angleFormat, valueOf(In.DmsFields[0][0]), valueOf(In.DmsFields[0][1]),
                                        valueOf(In.DmsFields[0][2]));
        in.c2 = trans::AngleFieldsValue(r.angleFormat, valueOf(In.DmsFields[1][0]), valueOf(In.DmsFields[1][1]),
                                        valueOf(In.DmsFields[1][2]));
    } else if (trans::IsGeoSystem(r.from.name) && r.angleFormat == QLatin1String("GM")) {
        // There is no seconds field here, so 0 stands in its place: "55" and "40.5" are passed on
        // as 55, 40.5 and 0.
        in.c1 = trans::AngleFieldsValue(r.angleFormat, valueOf(In.DmFields[0][0]), valueOf(In.DmFields[0][1]), 0);
        in.c2 = trans::AngleFieldsValue(r.angleFormat, valueOf(In.DmFields[1][0]), valueOf(In.DmFields[1][1]), 0);
    } else {
        // Also taken by geographic systems when the angle format is neither GMS nor GM; the single
        // value per coordinate is then passed on as typed.
        in.c1 = valueOf(In.First);
        in.c2 = valueOf(In.Second);
    }
    const trans::SinglePointResult res = trans::TransformSinglePoint(r, in, m_s);
    // Codes are shown before the status is tested, so the user can see which systems were used
    // even when the transformation fails. The output fields are left untouched in that case.
    showCodes(res.fromCode, res.toCode);
    if (res.status != TransformStatus::Ok) {
        ShowError(res.message, false);
        return;
    }
    Out.Number->setText(res.number);
    const QString format = r.angleFormat;
    if (trans::IsGeoSystem(r.to.name) && format == QLatin1String("GMS")) {
        // value(k) returns an empty text for an index beyond the end, so a shorter list of parts
        // blanks the remaining fields.
        for (int k = 0; k < 3; ++k) {
            Out.DmsFields[0][k]->setText(res.first.value(k));
            Out.DmsFields[1][k]->setText(res.second.value(k));
        }
    } else if (trans::IsGeoSystem(r.to.name) && format == QLatin1String("GM")) {
        for (int k = 0; k < 2; ++k) {
            Out.DmFields[0][k]->setText(res.first.value(k));
            Out.DmFields[1][k]->setText(res.second.value(k));
        }
    } else {
        Out.First->setText(res.first.value(0));
        Out.Second->setText(res.second.value(0));
    }
    Out.Z->setText(res.z);
    GeoidField->setText(res.geoidHeight);
    GeoidField->setVisible(res.showGeoidHeight);
    GeoidLabel->setVisible(res.showGeoidHeight);
    // Appending comes last, after the results are on screen; a failure to write the file is
    // reported but does not remove them.
    if (const QString m = trans::AppendResultLines(ResultFileField->text(), res.resultLines); !m.isEmpty())
        ShowError(m, false);
}

// Fills the number, the plain pair and the height, not the angle fields. The button is shown only
// when the layout allows it. Nothing changes in the fields unless the whole text was accepted as a
// point.
void TKMSFrm::PasteClick() {
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty()) {
        ShowError(QStringLiteral("Ingen data i udklipsholder"), false);
        return;
    }
    const trans::ClipboardPoint p = trans::ReadClipboardPoint(text);
    if (!p.ok) {
        ShowError(QStringLiteral("Ingen punkt-data i udklipsholder"), false);
        return;
    }
    In.Number->setText(p.number);
    In.First->setText(p.first);
    In.Second->setText(p.second);
    In.Z->setText(p.height);
}

// Copies the texts as displayed from the plain pair, without converting or rounding them again.
void TKMSFrm::CopyClick() {
    QApplication::clipboard()->setText(
        trans::ClipboardPointLine(Out.Number->text(), Out.First->text(), Out.Second->text(), Out.Z->text()));
}

void TKMSFrm::InputChooseClick() {
    ChooseCatalogue(InputList, QStringLiteral("Input punktkatalog"), false);
}

void TKMSFrm::OutputChooseClick() {
    ChooseCatalogue(OutputList, QStringLiteral("Output punktkatalog"), true);
}

// name serves as both start value and answer. It is written back only after a confirmed choice, so
// cancelling leaves the list alone, and setEditText in turn refreshes the colours through the
// connected signal.
void TKMSFrm::ChooseCatalogue(QComboBox* list, const QString& title, bool save) {
    QString name = list->currentText().trimmed();
    SuiteFileDialog d;
    d.offered = name;
    d.title = title;
    d.kind = kindCatalogue;
    d.options = 2;
    d.save = save;
    if (SelectSuiteFile(name, d, nullptr, m_s)) list->setEditText(name);
}

void TKMSFrm::ResultChooseClick() {
    QString name = ResultFileField->text().trimmed();
    SuiteFileDialog d;
    // The hyphen is no file name, so the dialog starts without a suggestion; the field keeps it if
    // the user cancels.
    d.offered = name == QLatin1String("-") ? QString() : name;
    d.title = QStringLiteral("Resultatfil (*.res)");
    d.kind = kindResult;
    d.options = 1;
    if (SelectSuiteFile(name, d, nullptr, m_s)) ResultFileField->setText(name);
}

void TKMSFrm::ProjFolderClick() {
    const QString current = ProjFolderField->text().trimmed();
    // Starts at the present folder if it exists, otherwise at the project folder.
    const QString start = QFileInfo(current).isDir() ? current : m_s.settingsFolder;
    const std::optional<QString> folder = SelectFolder(QStringLiteral("Vælg Proj-mappe"), start);
    if (!folder) return;
    QString chosen = *folder;
    // Exactly one slash is ensured at the end: "/data/proj" becomes "/data/proj/", and a name that
    // already has it stays as it is.
    if (!chosen.endsWith(QLatin1Char('/'))) chosen += QLatin1Char('/');
    // The field and entry 260 keep the folder as chosen: Linux names are case-sensitive.
    ProjFolderField->setText(chosen);
}

void TKMSFrm::OpenProjectClick() {
    Topenproj dialog(this);
    dialog.setWindowTitle(QStringLiteral("Åbn Projektmappe"));
    dialog.setMode(ProjectDialogMode::Open);
    dialog.setFolder(m_s.settingsFolder);
    if (dialog.exec() != QDialog::Accepted) return;
    // The path is made absolute before the current directory changes; a relative one would
    // afterwards point somewhere else. Relative file names in the window then resolve against the
    // new project.
    m_s.settingsFolder = QFileInfo(dialog.folder()).absoluteFilePath();
    QDir::setCurrent(m_s.settingsFolder);
    readParameters();
}

// Expanding by kind lets the user enter a short catalogue name; the editor receives the expanded
// one.
void TKMSFrm::EditFileClick(QComboBox* list, int kind) {
    const QString name = ExpandSuiteFileName(list->currentText().trimmed(), kind, m_s);
    EditTextFile(name, false, m_s);
}

// The kind travels with the widget as a dynamic property, which also marks it as numeric. The
// point number field has the filter but not the property, so it gets the key handling without the
// check.
void TKMSFrm::watchField(QLineEdit* field, trans::NumberKind kind) {
    field->setProperty("kvpNumberKind", int(kind));
    field->installEventFilter(this);
}

bool TKMSFrm::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field) return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Moving the focus raises FocusOut on the field being left, so Enter leads to the same
            // check as Tab. Returning true keeps the key from reaching the field.
            focusNextChild();
            return true;
        }
        if (key->text() == QLatin1String(",")) {
            // Typing "12,5" gives "12.5", inserted at the cursor and replacing any selection. Only
            // key presses come through here; pasted commas do not.
            field->insert(QStringLiteral("."));
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && field->property("kvpNumberKind").isValid()) {
        // The event itself is passed on so that the field finishes losing focus normally. With
        // this as the timer's context, a pending check is dropped if the window is destroyed
        // first.
        const auto kind = trans::NumberKind(field->property("kvpNumberKind").toInt());
        // The check runs once the focus has moved.
        QTimer::singleShot(0, this, [this, field, kind] { CheckNumberFieldMsg(field, kind); });
    }
    return QMainWindow::eventFilter(watched, event);
}

// Runs outside the focus event because it may open an error window and move the focus back, which
// would interfere with a change still in progress.
void TKMSFrm::CheckNumberFieldMsg(QLineEdit* field, trans::NumberKind kind) {
    const trans::FieldCheck c = trans::CheckNumberField(field->text(), kind);
    // Text adjusted by the check is written back even when a message follows. The comparison
    // avoids a needless setText, which would move the cursor and emit textChanged.
    if (c.text != field->text()) field->setText(c.text);
    if (c.message.isEmpty()) return;
    ShowError(c.message, false);
    field->setFocus();
}

void TKMSFrm::closeEvent(QCloseEvent* e) {
    // Without this test, closing after a failed reading would replace the stored settings with
    // blank or default choices.
    if (m_parametersRead) {
        m_s.tovrPar[entryAngleFormat].value = AngleFormatList->currentText();
        m_s.tovrPar[entryFromSystem].value = In.System->currentText();
        m_s.tovrPar[entryToSystem].value = Out.System->currentText();
        m_s.tovrPar[entryFromDatum].value = In.Datum->currentText();
        m_s.tovrPar[entryFromHeight].value = In.Height->currentText();
        m_s.tovrPar[entryToDatum].value = Out.Datum->currentText();
        m_s.tovrPar[entryToHeight].value = Out.Height->currentText();
        SaveTovrPar(m_s);
        SaveWindowPlacement(this, placementName);
    }
    // Closing is accepted in every case; a failed reading only skips the saving.
    e->accept();
}

} // namespace kvp
