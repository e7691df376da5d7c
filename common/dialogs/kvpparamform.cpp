/*
 * Shows the suite's settings on tabbed pages and puts what the user changed back into the
 * parameter table. load() fills the controls and then takes a snapshot of the texts they would
 * store; OKClick takes a second one and stores the entries that differ, so opening the dialog and
 * pressing OK does not rewrite values a control shows differently. The folder grid and the default
 * project keep loaded copies of their own, and the PROJ folder writes to the table while it is
 * edited. After storing, OKClick applies the settings, saves the file if its content would change
 * and sets the theme. The functions before the class hold rules that work without the dialog.
 */
#include "common/dialogs/kvpparamform.h"

#include "common/data/filekinds.h"
#include "common/data/projectfolder.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/folderchooser.h"
#include "common/dialogs/presenterhints.h"
#include "common/dialogs/smalldialogs.h"
#include "common/dialogs/texteditorhost.h"
#include "common/dialogs/windowtheme.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace kvp {

// --- Rules ---------------------------------------------------------------------------------

CrsFieldRule CoordinateSystemRule(const QString& system) {
    // The names are compared exactly, and a system not named here gets the struct's defaults. UTM
    // keeps the default zone range, while NTM narrows it to that grid's own zones, 5 to 30.
    CrsFieldRule r;
    if (system == QStringLiteral("LOK") || system == QStringLiteral("LOKXY")) {
        r.scaleShown = true;
    } else if (system == QStringLiteral("UTM")) {
        r.zoneShown = r.hemisphereShown = true;
    } else if (system == QStringLiteral("NTM")) {
        r.zoneShown = true;
        r.zoneMin = 5;
        r.zoneMax = 30;
    }
    return r;
}

QString ZoneEntryText(int zone) {
    // Right-aligned in three characters: zone 32 becomes " 32" and zone 5 becomes "  5". load()
    // trims the entry before it reads the number back.
    return QString::asprintf("%3.0f", double(zone));
}

QString PrintHeaderEntry(bool header, bool firstPageOnly) {
    // The first-page choice wins over the header choice: "S1" is given even when header is false.
    // load() does the reverse and ticks both boxes for "S1".
    return firstPageOnly ? QStringLiteral("S1") : JaNej(header);
}

QString KindRowName(int kind) {
    // The position is the kind number less one, the same numbering as in KindFolderEntry and the
    // rows of the grid. A name put in the middle shifts the later ones against their folders, so
    // both tables must change together.
    static const char* names[gridKindCount] = {"Standard område",
                                               "Tabeller mv.",
                                               "Temporære filer",
                                               "Resultat filer",
                                               "Plot filer",
                                               "Rådata filer",
                                               "Observationskataloger",
                                               "Punktkataloger",
                                               "Fikspunktskataloger",
                                               "GIS filer",
                                               "Makro filer",
                                               "Log filer",
                                               "DSFL filer",
                                               "Billeder (kort)",
                                               "dBase filer",
                                               "Rammefiler",
                                               "Billeder (foto)",
                                               "3D-symboler",
                                               "DHM filer (Arcgrid/Geotiff)"};
    return kind >= 1 && kind <= gridKindCount ? QString::fromUtf8(names[kind - 1]) : QString();
}

int KindFolderEntry(int kind) {
    // Gives the number of the table entry that stores the kind's folder. 0 means there is none, as
    // for kind 15 ("dBase filer"): load() then makes the folder cell read-only and OKClick passes
    // it by.
    static const int entries[gridKindCount] = {51, 52, 53,  54,  55, 56,  57,  58,  59, 60,
                                               76, 77, 163, 227, 0,  236, 238, 239, 248};
    return kind >= 1 && kind <= gridKindCount ? entries[kind - 1] : 0;
}

int KindExtensionEntry(int kind) {
    // Kinds 1 to 10 have their extensions in entries 150 to 159, so kind 3 uses 152. For other
    // kinds the 0 makes the cell read-only, as with folders.
    return kind >= 1 && kind <= 10 ? 149 + kind : 0;
}

void StoreChangedEntries(const QMap<int, QString>& loaded, const QMap<int, QString>& edited, SuiteTables& s) {
    // Comparing two snapshots, not a snapshot with the table, protects values a control cannot
    // show. If a decimals entry holds "8", its spin box (0 to 6) shows 6; both snapshots then say
    // "6" and the table keeps "8". Set to 5, the snapshots differ and "5" is stored. A key missing
    // from loaded compares as an empty text.
    for (auto it = edited.cbegin(); it != edited.cend(); ++it)
        if (it.key() >= 1 && it.key() <= tovrParCount && loaded.value(it.key()) != it.value())
            s.tovrPar[it.key()].value = it.value();
}

bool TovrParFileHolds(const SuiteTables& s) {
    const platform::ReadLinesResult file = platform::readTextFile(TovrParPath(s));
    // A file that cannot be read, or that has lines the parser reports, counts as different, so
    // OKClick goes on to save.
    if (!file.ok()) return false;
    auto onDisk = std::make_unique<TovrParTable>();
    if (ParseTovrParLines(file.lines, *onDisk) != 0) return false;
    // The defaults go in before the comparison, so that an entry the file leaves out is judged by
    // its default and not as a difference.
    FillTovrParDefaults(*onDisk);
    // What SaveTovrPar writes: the table with the settings in use put back into 70 and 249..258.
    auto written = std::make_unique<TovrParTable>(s.tovrPar);
    (*written)[70].value = QString::number(s.codeSystemType);
    for (int i = 0; i < 10; ++i)
        (*written)[249 + i].value = s.keptTexts[size_t(i)];
    // The comparison is made on the formatted lines, that is on what would be written; a
    // difference that formatting removes does not cause a save.
    return FormatTovrParLines(*onDisk) == FormatTovrParLines(*written);
}

QStringList MonitorReport() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QPoint cursor = QCursor::pos();
    QScreen* nearest = QGuiApplication::screenAt(cursor);
    // screenAt gives null when the cursor is at a point no screen covers, for example beside a
    // smaller screen; the primary screen then stands in as the nearest.
    if (!nearest) nearest = QGuiApplication::primaryScreen();
    const QScreen* primary = QGuiApplication::primaryScreen();
    QStringList lines{QStringLiteral("Antal skærme: %1").arg(screens.size())};
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QRect g = screens[i]->geometry();
        // One block for each screen. "Screen.Width" is the width of the primary screen and repeats
        // in each block, while "Width" belongs to the block's own screen. Screens are numbered
        // from 0, both for "Monitor" and for the nearest one.
        lines << QStringLiteral("Screen.Width: %1").arg(primary ? primary->geometry().width() : 0)
              << QStringLiteral("Monitor: %1").arg(i) << QStringLiteral("Top: %1").arg(g.top())
              << QStringLiteral("Left: %1").arg(g.left()) << QStringLiteral("Width: %1").arg(g.width())
              << QStringLiteral("Height: %1").arg(g.height())
              << QStringLiteral("MonitorFromRect(mdNearest): %1").arg(screens.indexOf(nearest))
              << QStringLiteral("Mouse.CursorPos: %1 %2").arg(cursor.x()).arg(cursor.y());
    }
    return lines;
}

QString StopMav() {
    // One text covers both ways to fail, since the call gives back no more than success or not.
    return KillProcessByName(QString::fromLatin1(editorProgramName))
               ? QStringLiteral("MAV terminated successfully.")
               : QStringLiteral("Failed to terminate MAV or process not found.");
}

// --- The dialog ----------------------------------------------------------------------------

namespace {

// These texts are not just labels: entryTexts stores the selected one as it stands in entry 1, and
// those of coordSystems in entry 2. CoordinateSystemRule also compares with the latter, so a new
// spelling must be made there too.
const QStringList angleUnits = {"400 GON", "360 GRAD", "360 GMS", "RAD"};
const QStringList coordSystems = {"DKTM1",   "DKTM2", "DKTM3", "DKTM4", "UTM",        "S34J",
                                  "S34S",    "S45B",  "LOK",   "LOKXY", "KP2000J",    "KP2000S",
                                  "KP2000B", "F54",   "F89",   "FOTM",  "EPSG:32629", "EPSG:32624",
                                  "SBF",     "SBBKP", "SITE",  "NTM",   "SWEREF99",   "PSEUDO-MERCATOR",
                                  "GEO"};
// This and the next two arrays go together by index: place 0 is entry 37, labelled "Punktnummer",
// with at most 12 characters. A length of 0 means that the field gets no limit.
const int columnTextEntries[] = {37, 38, 39, 40, 41, 222, 223, 224, 225, 226};
const char* columnTextLabels[] = {"Punktnummer",  "Punktkode",  "1. Koordinat", "2. Koordinat",
                                  "3. Koordinat", "Hz. vinkel", "Zen vinkel",   "Instrument hd.",
                                  "Prisme hd.",   "Afstand"};
const int columnTextLengths[] = {12, 10, 12, 12, 9, 0, 0, 0, 0, 0};
// The order must match decimalLabels in the constructor: entry 5 for "Vinkler", then 6, 7 and 123,
// and last entry 4 for the instrument height. The catalogue entries below pair with catLabels in
// the same way.
const int printDecimalEntries[] = {5, 6, 7, 123, 4};
const int catalogueDecimalEntries[] = {46, 47, 48, 49, 124, 169};
const int codeTableEntries[] = {87, 160, 161};
const int parameterFolderEntries[] = {228, 229, 230, 235};

QComboBox* listOf(QWidget* parent, const QStringList& items) {
    auto* c = new QComboBox(parent);
    c->addItems(items);
    return c;
}

QSpinBox* spin(QWidget* parent, int min, int max) {
    auto* s = new QSpinBox(parent);
    s->setRange(min, max);
    s->setMaximumWidth(110);
    return s;
}

// Selects value in a list; a value the list does not offer (an older file's, or another
// case) is shown as it stands, so that it survives an OK without changes.
void setList(QComboBox* c, const QString& value) {
    const QString v = value.trimmed();
    // An exact match is tried first, then one that ignores case. A stored "utm" thus selects
    // "UTM"; as both snapshots then read "UTM", the table keeps "utm" until another system is
    // chosen.
    int i = c->findText(v, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (i < 0) i = c->findText(v, Qt::MatchFixedString);
    if (i < 0 && !v.isEmpty()) {
        c->addItem(v);
        i = c->count() - 1;
    }
    // An empty value ends here with -1, no selection, which listText turns back into an empty
    // text.
    c->setCurrentIndex(i);
}

QString listText(const QComboBox* c) {
    return c->currentIndex() < 0 ? QString() : c->currentText();
}

void setSpin(QSpinBox* s, const QString& value) {
    bool ok = false;
    const int v = value.trimmed().toInt(&ok);
    // Text that is not a whole number leaves the spin box at the value it had. A number outside
    // the range is moved to the nearest limit, which the snapshots in load() and OKClick make
    // harmless to the stored entry.
    if (ok) s->setValue(v);
}

QString withSlash(const QString& folder) {
    // An empty folder stays empty, since a lone slash would mean the root of the file system.
    // "/data" becomes "/data/", and "/data/" is left alone.
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Puts a field and its button on one form row, the field taking the spare width. The button may be
// null, and a caller can add more to the row's layout, as the default project row does.
QWidget* row(QWidget* parent, QWidget* field, QWidget* button) {
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(field, 1);
    if (button) l->addWidget(button);
    return w;
}

} // namespace

// Keeps a reference to the tables, so they must outlive the dialog. A null registry means the
// user's own. The order matters: build the controls, fill them with load(), then connect most of
// the signals.
TKvpParamForm::TKvpParamForm(SuiteTables& s, QWidget* owner, platform::Registry* registry)
    : QDialog(owner), m_s(s), m_registry(registry) {
    setWindowTitle(QStringLiteral("Kvp Indstillinger"));
    setModal(true);
    Pages = new QTabWidget(this);

    // Generelle
    auto* general = new QWidget;
    auto* gf = new QFormLayout(general);
    AngleUnit = listOf(general, angleUnits);
    CoordSystem = listOf(general, coordSystems);
    ScaleLabel = new QLabel(QStringLiteral("Målestok"), general);
    Scale = new QLineEdit(general);
    Zone = spin(general, 1, 60);
    Zone->setValue(32);
    Hemisphere = listOf(general, {"n", "s"});
    Hemisphere->setToolTip(QStringLiteral("Nord/Syd"));
    HeightSystem = listOf(general, {"DVR90", "DNNGI", "DNNGM"});
    EarthRadius = new QLineEdit(general);
    ProjFolder = new QLineEdit(general);
    auto* projButton = new QPushButton(QStringLiteral("Vælg mappe"), general);
    ExternalEditor = new QLineEdit(general);
    auto* editorButton = new QPushButton(QStringLiteral("Vælg fil"), general);
    UseKvpEditor = new QCheckBox(QStringLiteral("Benyt Kvp Editor"), general);
    WarnOverwrite = new QCheckBox(QStringLiteral("Advarsel ved overskrivning af filer"), general);
    Theme = listOf(general, WindowThemeNames());
    auto* zoneRow = new QWidget(general);
    auto* zl = new QHBoxLayout(zoneRow);
    zl->setContentsMargins(0, 0, 0, 0);
    zl->addWidget(Zone);
    zl->addWidget(Hemisphere);
    zl->addStretch();
    gf->addRow(QStringLiteral("Gradsystem"), AngleUnit);
    gf->addRow(QStringLiteral("Koordinatsystem"), CoordSystem);
    gf->addRow(ScaleLabel, Scale);
    ZoneLabel = new QLabel(QStringLiteral("Zone"), general);
    gf->addRow(ZoneLabel, zoneRow);
    gf->addRow(QStringLiteral("Højdesystem"), HeightSystem);
    gf->addRow(QStringLiteral("Jordradius"), EarthRadius);
    gf->addRow(QStringLiteral("PROJ mappe"), row(general, ProjFolder, projButton));
    gf->addRow(QStringLiteral("Ekstern Editor"), row(general, ExternalEditor, editorButton));
    gf->addRow(QString(), UseKvpEditor);
    gf->addRow(QString(), WarnOverwrite);
    gf->addRow(QStringLiteral("Windows tema"), Theme);
    Pages->addTab(general, QStringLiteral("Generelle"));

    // Udskrifter
    auto* print = new QWidget;
    auto* pf = new QFormLayout(print);
    const char* decimalLabels[] = {"Vinkler", "Afstande", "Koordinater", "Koter",
                                   "Instrument-/\nprismehøjde"};
    pf->addRow(new QLabel(QStringLiteral("Antal decimaler"), print));
    for (int i = 0; i < 5; ++i) {
        PrintDecimals[i] = spin(print, 0, 6);
        pf->addRow(QString::fromUtf8(decimalLabels[i]), PrintDecimals[i]);
    }
    RightAligned = new QCheckBox(QStringLiteral("Højrejusteret punktnr og kode"), print);
    PrintHeader = new QCheckBox(QStringLiteral("Udskriv hoved"), print);
    HeaderFirstPageOnly = new QCheckBox(QStringLiteral("Kun hoved på første side"), print);
    StartPageBreak = new QCheckBox(QStringLiteral("Start med sideskift"), print);
    EndPageBreak = new QCheckBox(QStringLiteral("Afslut med sideskift"), print);
    PageWidth = listOf(print, {"72", "80", "132"});
    PageLength = spin(print, 1, 9999);
    PrinterPort = listOf(print, {"Lpt1", "Lpt2", "Lpt3", "Lpt4"});
    // The port is not offered to the user, but the list is still filled by load() and read by
    // entryTexts like the visible ones, so entry 61 follows the same rules as the others.
    PrinterPort->hide();
    for (QCheckBox* c : {RightAligned, PrintHeader, HeaderFirstPageOnly, StartPageBreak, EndPageBreak})
        pf->addRow(QString(), c);
    pf->addRow(QStringLiteral("Sidebredde (tegn)"), PageWidth);
    pf->addRow(QStringLiteral("Sidelængde (linier)"), PageLength);
    Pages->addTab(print, QStringLiteral("Udskrifter"));

    // Tekster
    auto* texts = new QWidget;
    auto* tf = new QFormLayout(texts);
    for (int i = 0; i < 10; ++i) {
        auto* e = new QLineEdit(texts);
        // A stored text longer than the limit is cut when shown, yet remains whole in the table
        // until the user changes the field.
        if (columnTextLengths[i] > 0) e->setMaxLength(columnTextLengths[i]);
        ColumnTexts << e;
        tf->addRow(QString::fromUtf8(columnTextLabels[i]), e);
    }
    Pages->addTab(texts, QStringLiteral("Tekster"));

    // Kataloger
    auto* cats = new QWidget;
    auto* cf = new QFormLayout(cats);
    const char* catLabels[] = {"Instrument-/\nprismehøjder", "Vinkler", "Afstande", "Koordinater", "Koter",
                               "Geografiske\nkoordinater"};
    for (int i = 0; i < 6; ++i) {
        CatalogueDecimals[i] = spin(cats, 0, 6);
        cf->addRow(QString::fromUtf8(catLabels[i]), CatalogueDecimals[i]);
    }
    PointCatalogueForm = listOf(cats, {"2D", "3D", "OPR", "FULDT"});
    ObservationForm = listOf(cats, {"AFS", "FT", "FULDT"});
    FileNameCase = listOf(cats, {"Store bogstaver", "Små bogstaver", "Stort begyndelsesbogstav"});
    cf->addRow(QStringLiteral("Punktkatalog format"), PointCatalogueForm);
    cf->addRow(QStringLiteral("Observationskatalog format"), ObservationForm);
    cf->addRow(QStringLiteral("Filnavne"), FileNameCase);
    Pages->addTab(cats, QStringLiteral("Kataloger"));

    // Katalog områder
    auto* areas = new QWidget;
    auto* al = new QVBoxLayout(areas);
    KindGrid = new QTableWidget(gridKindCount, 3, areas);
    KindGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Data"), QStringLiteral("Mappe"), QStringLiteral("Ext")});
    KindGrid->verticalHeader()->hide();
    KindGrid->verticalHeader()->setDefaultSectionSize(22);
    KindGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    KindGrid->horizontalHeader()->setStretchLastSection(true);
    KindGrid->setColumnWidth(0, 190);
    KindGrid->setColumnWidth(1, 300);
    // Double-click is left out of the edit triggers because it opens the folder or extension
    // dialog; typing or the edit key starts editing in the cell itself.
    KindGrid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    ExtButton = new QPushButton(QStringLiteral("&Ext"), areas);
    al->addWidget(KindGrid, 1);
    al->addWidget(ExtButton, 0, Qt::AlignLeft);
    Pages->addTab(areas, QStringLiteral("Katalog områder"));

    // Kode system
    auto* codes = new QWidget;
    auto* kf = new QFormLayout(codes);
    CodeSystemType = spin(codes, 1, 4);
    CodeLength = spin(codes, 1, 10);
    kf->addRow(QStringLiteral("Kodesystem type"), CodeSystemType);
    kf->addRow(QStringLiteral("Længde af koder"), CodeLength);
    const char* tableLabels[] = {"Standard kodetabel ", "DSFL kodetabel", "MAV kodetabel"};
    for (int i = 0; i < 3; ++i) {
        CodeTables[i] = new QLineEdit(codes);
        auto* choose = new QPushButton(QStringLiteral("Vælg katalog"), codes);
        EditCodeTableButtons[i] = new QPushButton(QStringLiteral("Redigér fil"), codes);
        CodeTableWarnings[i] = new QLabel(codes);
        CodeTableWarnings[i]->setStyleSheet(QStringLiteral("color: red"));
        auto* w = new QWidget(codes);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(CodeTables[i], 1);
        l->addWidget(CodeTableWarnings[i]);
        l->addWidget(choose);
        l->addWidget(EditCodeTableButtons[i]);
        kf->addRow(QString::fromUtf8(tableLabels[i]), w);
        // i is captured by value, as each button must keep its own index after the loop has moved
        // on.
        connect(choose, &QPushButton::clicked, this, [this, i] { ChooseCodeTableClick(i); });
        connect(EditCodeTableButtons[i], &QPushButton::clicked, this, [this, i] { EditCodeTableClick(i); });
        // Connected before load() runs, unlike the signals at the end of the constructor; this is
        // why load() blocks the signals of these fields while it fills them.
        connect(CodeTables[i], &QLineEdit::textChanged, this, &TKvpParamForm::CheckCodeTableFiles);
    }
    auto* leica = new QGroupBox(QStringLiteral("Leica/Wild"), codes);
    auto* lf = new QFormLayout(leica);
    MaxSpecialCode = spin(leica, 0, 100);
    MaxSpecialCode->setToolTip(QStringLiteral("Større værdier er kode."));
    InfoCodeSystem = spin(leica, 1, 2);
    lf->addRow(QStringLiteral("Max. specialkode i konv."), MaxSpecialCode);
    lf->addRow(QStringLiteral("INFO kodesystem"), InfoCodeSystem);
    kf->addRow(leica);
    Pages->addTab(codes, QStringLiteral("Kode system"));

    // Parameterfiler
    auto* params = new QWidget;
    auto* ff = new QFormLayout(params);
    DefaultProject = new QLineEdit(params);
    DefaultProjectButton = new QPushButton(QStringLiteral("Vælg mappe"), params);
    auto* clearButton = new QPushButton(QStringLiteral("Clear"), params);
    auto* defRow = row(params, DefaultProject, DefaultProjectButton);
    defRow->layout()->addWidget(clearButton);
    ff->addRow(QStringLiteral("Standard projekt-mappe"), defRow);
    const char* folderLabels[] = {"tovr2.par", "tovr3.par", "mav.par", "mavwms.par, mavwfs.par, mavwcs.par"};
    for (int i = 0; i < 4; ++i) {
        ParameterFolders[i] = new QLineEdit(params);
        auto* b = new QPushButton(QStringLiteral("Vælg mappe"), params);
        QLineEdit* field = ParameterFolders[i];
        connect(b, &QPushButton::clicked, this, [this, field] { ChooseFolderClick(field); });
        ff->addRow(QString::fromUtf8(folderLabels[i]), row(params, field, b));
    }
    Pages->addTab(params, QStringLiteral("Parameterfiler"));

    // Teknik
    auto* tech = new QWidget;
    auto* xl = new QVBoxLayout(tech);
    Monitors = new QPlainTextEdit(tech);
    Monitors->setReadOnly(true);
    MonitorsButton = new QPushButton(QStringLiteral("Skærme"), tech);
    StopMavButton = new QPushButton(QStringLiteral("Stop MAV"), tech);
    auto* xb = new QHBoxLayout;
    xb->addWidget(MonitorsButton);
    xb->addWidget(StopMavButton);
    xb->addStretch();
    xl->addLayout(xb);
    xl->addWidget(Monitors, 1);
    Pages->addTab(tech, QStringLiteral("Teknik"));

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages, 1);
    layout->addLayout(buttons);
    resize(800, 580);

    // Filling comes before the connections below, so that showing the stored values does not set
    // off their handlers. Otherwise the PROJ field would rewrite entry 260 and the zone box would
    // set m_zone while loading.
    load();

    connect(CoordSystem, &QComboBox::currentIndexChanged, this, &TKvpParamForm::ApplyCoordinateSystemRule);
    connect(Zone, &QSpinBox::valueChanged, this, [this](int zone) {
        // m_zone remembers the zone the user asked for. Changes that come from
        // ApplyCoordinateSystemRule moving the range are ignored, or the limit of one system would
        // replace the user's zone.
        if (!m_applyingRule) m_zone = zone;
    });
    connect(HeightSystem, &QComboBox::currentIndexChanged, this, &TKvpParamForm::ApplyCoordinateSystemRule);
    connect(Hemisphere, &QComboBox::currentIndexChanged, this, &TKvpParamForm::ApplyCoordinateSystemRule);
    // The signal comes on a change of the check box, so the state at opening is set separately in
    // load().
    connect(UseKvpEditor, &QCheckBox::toggled, ExternalEditor, &QWidget::setDisabled);
    // The projection data folder counts at once, also when the dialog is then cancelled.
    connect(ProjFolder, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_s.tovrPar[260].value = withSlash(t.trimmed()); });
    connect(projButton, &QPushButton::clicked, this, &TKvpParamForm::ChooseProjFolderClick);
    connect(editorButton, &QPushButton::clicked, this, &TKvpParamForm::ChooseEditorClick);
    connect(KindGrid, &QTableWidget::cellDoubleClicked, this, &TKvpParamForm::GridCellDoubleClicked);
    connect(ExtButton, &QPushButton::clicked, this, &TKvpParamForm::ExtensionClick);
    connect(DefaultProjectButton, &QPushButton::clicked, this, &TKvpParamForm::ChooseDefaultProjectClick);
    connect(clearButton, &QPushButton::clicked, DefaultProject, &QLineEdit::clear);
    connect(MonitorsButton, &QPushButton::clicked, this, &TKvpParamForm::MonitorsClick);
    connect(StopMavButton, &QPushButton::clicked, this, &TKvpParamForm::StopMavClick);
    connect(OKButton, &QPushButton::clicked, this, &TKvpParamForm::OKClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the controls in an order that matters in three places: the coordinate system before the
// zone, the code tables before their check, and the snapshot last.
void TKvpParamForm::load() {
    const auto v = [this](int entry) { return m_s.tovrPar[entry].value; };
    Pages->setCurrentIndex(0);
    // Storing writes the settings in use back unchanged.
    m_s.tovrPar[70].value = QString::number(m_s.codeSystemType);
    // These are the same entries that TovrParFileHolds takes from the settings in use, so the
    // table and the file check start from equal values.
    for (int i = 0; i < 10; ++i)
        m_s.tovrPar[249 + i].value = m_s.keptTexts[size_t(i)];

    setList(AngleUnit, v(1));
    setList(CoordSystem, v(2));
    Scale->setText(v(71));
    // Must follow the choice of system and come before the zone is read: it sets the range of the
    // zone box and also puts m_zone into it, which has not been loaded yet.
    ApplyCoordinateSystemRule();
    setSpin(Zone, v(240));
    if (v(240).trimmed().isEmpty()) Zone->setValue(32);
    bool zoneRead = false;
    // m_zone takes the stored number itself, not the one shown. With NTM and a stored 32 the box
    // shows 30, but 32 comes back when the user picks a system whose range holds it. If the entry
    // is no number, the value shown is used.
    const int zone = v(240).trimmed().toInt(&zoneRead);
    m_zone = zoneRead ? zone : Zone->value();
    const QString hemisphere = v(241).trimmed();
    // Just "n" and "s" are accepted, and another value is not added to the list as setList would
    // do. It shows as no selection and stays in the table until the user picks one.
    Hemisphere->setCurrentIndex(hemisphere == QStringLiteral("n")   ? 0
                                : hemisphere == QStringLiteral("s") ? 1
                                                                    : -1);
    setList(HeightSystem, v(114));
    EarthRadius->setText(v(19).trimmed());
    ProjFolder->setText(v(260));
    ExternalEditor->setText(v(65));
    // The test is for a no, so an entry that TextIsNo does not recognise leaves the box ticked.
    // The other yes/no entries are tested for a yes and start unticked in that case.
    UseKvpEditor->setChecked(!TextIsNo(v(233)));
    ExternalEditor->setDisabled(UseKvpEditor->isChecked());
    WarnOverwrite->setChecked(TextIsYes(v(75)));
    // The theme comes from the one in use, not from the table; it is not part of the snapshots,
    // and OKClick applies it in any case.
    setList(Theme, ActiveWindowTheme());

    for (int i = 0; i < 5; ++i)
        setSpin(PrintDecimals[size_t(i)], v(printDecimalEntries[i]));
    RightAligned->setChecked(TextIsYes(v(42)));
    const bool s1 = v(35).trimmed() == QStringLiteral("S1");
    PrintHeader->setChecked(s1 || TextIsYes(v(35)));
    HeaderFirstPageOnly->setChecked(s1);
    StartPageBreak->setChecked(TextIsYes(v(220)));
    EndPageBreak->setChecked(TextIsYes(v(221)));
    setList(PageWidth, v(9));
    setSpin(PageLength, v(10));
    setList(PrinterPort, v(61));

    for (int i = 0; i < 10; ++i)
        ColumnTexts[i]->setText(v(columnTextEntries[i]));

    for (int i = 0; i < 6; ++i)
        setSpin(CatalogueDecimals[size_t(i)], v(catalogueDecimalEntries[i]));
    setList(PointCatalogueForm, v(121));
    setList(ObservationForm, v(122));
    bool ok = false;
    const int caseIndex = v(261).trimmed().toInt(&ok);
    // The entry holds the list position, 0 to 2. Anything else selects nothing, and the snapshot
    // then has an empty text for it.
    FileNameCase->setCurrentIndex(ok && caseIndex >= 0 && caseIndex <= 2 ? caseIndex : -1);

    // Kinds count from 1 and grid rows from 0, hence k - 1 for each cell. The folder and extension
    // shown are those in kindFolder and kindExt, not the texts of the table entries.
    for (int k = 1; k <= gridKindCount; ++k) {
        auto* name = new QTableWidgetItem(KindRowName(k));
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        auto* folder = new QTableWidgetItem(m_s.kindFolder[size_t(k)]);
        auto* ext = new QTableWidgetItem(m_s.kindExt[size_t(k)]);
        // A folder that is not there keeps its setting (an unmounted share must not wipe it).
        if (!m_s.kindFolder[size_t(k)].trimmed().isEmpty() && !QFileInfo(m_s.kindFolder[size_t(k)]).isDir()) {
            folder->setForeground(Qt::red);
            folder->setToolTip(QStringLiteral("Mappen findes ikke"));
        }
        // Cells whose kind takes its folder or extension from another setting are not stored.
        for (auto [item, entry] :
             {std::pair{folder, KindFolderEntry(k)}, std::pair{ext, KindExtensionEntry(k)}})
            if (entry == 0) {
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                // Comes after the check for a missing folder, so grey replaces the red when both
                // apply.
                item->setForeground(Qt::gray);
            }
        KindGrid->setItem(k - 1, 0, name);
        KindGrid->setItem(k - 1, 1, folder);
        KindGrid->setItem(k - 1, 2, ext);
        // Kept because the cell may show something other than the table entry; OKClick compares
        // with this text and leaves the entry alone if the cell is unchanged.
        m_loadedFolder[size_t(k)] = folder->text();
        m_loadedExt[size_t(k)] = ext->text();
    }

    CodeSystemType->setValue(m_s.codeSystemType);
    setSpin(CodeLength, v(11));
    for (int i = 0; i < 3; ++i) {
        // Without the blocker each setText would run CheckCodeTableFiles while later fields are
        // still empty. One call after the loop checks them all.
        const QSignalBlocker block(CodeTables[size_t(i)]);
        CodeTables[size_t(i)]->setText(v(codeTableEntries[i]));
    }
    setSpin(MaxSpecialCode, v(171));
    setSpin(InfoCodeSystem, v(208));
    CheckCodeTableFiles();

    for (int i = 0; i < 4; ++i)
        ParameterFolders[size_t(i)]->setText(v(parameterFolderEntries[i]));
    // The default project is kept in the registry, not in the table, so it needs its own loaded
    // copy to tell whether it was changed.
    DefaultProject->setText(GetDefaultProject(m_registry ? *m_registry : platform::Registry::user()));
    m_loadedDefaultProject = DefaultProject->text();

    // Must stay last: a control filled after this point would look like a change made by the user.
    // The same function is used on OK, so trimming and limits affect both snapshots alike.
    m_loaded = entryTexts();
}

// Reads the controls as the texts their entries would hold, keyed by entry number. The grid, the
// theme, the default project and entry 260 are left out, as each is stored by another route. A new
// control needs a line both here and in load().
QMap<int, QString> TKvpParamForm::entryTexts() const {
    QMap<int, QString> e;
    e[1] = listText(AngleUnit);
    e[2] = listText(CoordSystem);
    e[71] = Scale->text();
    // The zone shown is what counts, also after a change of system: going from UTM with 32 to NTM
    // gives " 30", which differs from the loaded " 32" and is stored.
    e[240] = ZoneEntryText(Zone->value());
    e[241] = listText(Hemisphere);
    e[114] = listText(HeightSystem);
    e[19] = EarthRadius->text();
    e[65] = ExternalEditor->text();
    e[233] = JaNej(UseKvpEditor->isChecked());
    e[75] = JaNej(WarnOverwrite->isChecked());
    for (int i = 0; i < 5; ++i)
        e[printDecimalEntries[i]] = QString::number(PrintDecimals[size_t(i)]->value());
    e[42] = JaNej(RightAligned->isChecked());
    e[35] = PrintHeaderEntry(PrintHeader->isChecked(), HeaderFirstPageOnly->isChecked());
    e[220] = JaNej(StartPageBreak->isChecked());
    e[221] = JaNej(EndPageBreak->isChecked());
    e[9] = listText(PageWidth);
    e[10] = QString::number(PageLength->value());
    e[61] = listText(PrinterPort);
    for (int i = 0; i < 10; ++i)
        e[columnTextEntries[i]] = ColumnTexts[i]->text();
    for (int i = 0; i < 6; ++i)
        e[catalogueDecimalEntries[i]] = QString::number(CatalogueDecimals[size_t(i)]->value());
    e[121] = listText(PointCatalogueForm);
    e[122] = listText(ObservationForm);
    e[261] = FileNameCase->currentIndex() < 0 ? QString() : QString::number(FileNameCase->currentIndex());
    e[70] = QString::number(CodeSystemType->value());
    e[11] = QString::number(CodeLength->value());
    for (int i = 0; i < 3; ++i)
        e[codeTableEntries[i]] = CodeTables[size_t(i)]->text();
    e[171] = QString::number(MaxSpecialCode->value());
    e[208] = QString::number(InfoCodeSystem->value());
    // The folders are trimmed in the loaded snapshot too, so blanks around a name do not count as
    // a change.
    for (int i = 0; i < 4; ++i)
        e[parameterFolderEntries[i]] = ParameterFolders[size_t(i)]->text().trimmed();
    return e;
}

// Stores, applies, saves and closes, in that order. The result is true when the file already held
// the settings or was saved; the dialog is accepted in either case.
bool TKvpParamForm::OKClick() {
    StoreChangedEntries(m_loaded, entryTexts(), m_s);
    // Grid cells go straight to their entries, outside the snapshots. The entry number is tested
    // first, because 0 marks a cell that has no entry to store in.
    for (int k = 1; k <= gridKindCount; ++k) {
        const QString folder = KindGrid->item(k - 1, 1)->text();
        const QString ext = KindGrid->item(k - 1, 2)->text();
        if (KindFolderEntry(k) && folder != m_loadedFolder[size_t(k)])
            m_s.tovrPar[KindFolderEntry(k)].value = folder;
        if (KindExtensionEntry(k) && ext != m_loadedExt[size_t(k)])
            m_s.tovrPar[KindExtensionEntry(k)].value = ext;
    }
    // The registry is written just when the text differs from the one loaded. Clearing the field
    // counts as a change and passes on an empty folder.
    if (DefaultProject->text() != m_loadedDefaultProject)
        WriteDefaultProject(DefaultProject->text().trimmed(),
                            m_registry ? *m_registry : platform::Registry::user());
    // Has to run after the table is updated and before the file check, because that check takes
    // entries 70 and 249 to 258 from the settings in use and not from the table.
    ApplyTovrSettings(m_s);
    // Untouched settings leave the file as the user keeps it.
    const bool saved = TovrParFileHolds(m_s) || SaveTovrPar(m_s);
    ApplyWindowTheme(listText(Theme));
    accept();
    return saved;
}

// Shows the fields the chosen system needs and fits the zone to its range. It can be run again at
// any time, since it works from the list and m_zone alone and changes neither.
void TKvpParamForm::ApplyCoordinateSystemRule() {
    const CrsFieldRule r = CoordinateSystemRule(listText(CoordSystem));
    ScaleLabel->setVisible(r.scaleShown);
    Scale->setVisible(r.scaleShown);
    ZoneLabel->setVisible(r.zoneShown);
    Zone->setVisible(r.zoneShown);
    // setRange and setValue can both emit valueChanged, and the flag keeps those values out of
    // m_zone. With m_zone 32, a change to NTM shows 30 but leaves m_zone at 32, so a return to UTM
    // starts from 32 again.
    m_applyingRule = true;
    Zone->setRange(r.zoneMin, r.zoneMax);
    Zone->setValue(m_zone);
    m_applyingRule = false;
    Hemisphere->setVisible(r.hemisphereShown);
}

// Gives the full path of a code table, or an empty text for a blank field. The check, the tool tip
// and the edit button share it, so they agree on which file is meant.
QString TKvpParamForm::CodeTableFile(int which) const {
    const QString name = CodeTables[size_t(which)]->text().trimmed();
    if (name.isEmpty()) return QString();
    const QString full = ExpandSuiteFileName(name, kindCodeTable, m_s);
    // A name that is still relative after expansion is taken from the settings folder, not from
    // the folder the program happens to run in.
    return QFileInfo(full).isAbsolute() ? full : QDir(m_s.settingsFolder).filePath(full);
}

// Checks all three tables whichever field changed, and runs for each change of the text while the
// user types.
void TKvpParamForm::CheckCodeTableFiles() {
    for (int i = 0; i < 3; ++i) {
        const QString full = CodeTableFile(i);
        // A folder of that name does not count as the file, and a blank field is marked as missing
        // too. The tool tip shows the full path that was looked for.
        const bool exists = !full.isEmpty() && QFileInfo(full).isFile();
        EditCodeTableButtons[size_t(i)]->setEnabled(exists);
        CodeTables[size_t(i)]->setStyleSheet(exists ? QString() : QStringLiteral("color: red"));
        CodeTableWarnings[size_t(i)]->setText(exists ? QString() : QStringLiteral("Fil findes ikke!"));
        CodeTables[size_t(i)]->setToolTip(full);
    }
}

QString TKvpParamForm::folderStart(const QString& cell) const {
    // A cell that names a missing folder leads to the settings folder, not to the standard one;
    // the standard folder is for blank cells.
    if (!cell.trimmed().isEmpty()) return QFileInfo(cell).isDir() ? cell : m_s.settingsFolder;
    // Row 0 is the standard area, read from the grid, so a folder just entered there already
    // counts before OK.
    const QString standard = KindGrid->item(0, 1)->text();
    return QFileInfo(standard).isDir() ? standard : m_s.settingsFolder;
}

void TKvpParamForm::GridCellDoubleClicked(int row, int column) {
    const int kind = row + 1;
    if (column == 2) {
        // ExtensionClick works on the current row, so the row is made current first; it also turns
        // away kinds without an extension entry.
        KindGrid->setCurrentCell(row, 2);
        ExtensionClick();
        return;
    }
    // The name column and kinds whose folder has no entry do nothing, which matches the read-only
    // cells set up in load().
    if (column != 1 || !KindFolderEntry(kind)) return;
    QTableWidgetItem* cell = KindGrid->item(row, 1);
    if (const auto chosen = SelectFolder(KindRowName(kind), folderStart(cell->text()))) {
        cell->setText(withSlash(*chosen));
        // Takes away the red colour and the tool tip that load() gives a cell whose folder was
        // missing.
        cell->setForeground(palette().color(QPalette::Text));
        cell->setToolTip(QString());
    }
}

void TKvpParamForm::ExtensionClick() {
    const int row = KindGrid->currentRow();
    // currentRow is -1 while no cell is current, as when the button is pressed before a row is
    // chosen.
    if (row < 0 || !KindExtensionEntry(row + 1)) return;
    PresentHints hints;
    hints.form = PresentForm::Extension;
    hints.maxLength = 40;
    // The hints hold while this object lives, so it must be a named variable that is still in
    // scope when askText runs.
    ScopedPresentHints scope(std::move(hints));
    QTableWidgetItem* cell = KindGrid->item(row, 2);
    // The hint is a request to the presenter; cutting to 40 characters here keeps the limit even
    // if an answer comes back longer. A cancel leaves the cell as it was.
    if (const auto text = platform::askText(QStringLiteral("Ext"), KindRowName(row + 1), cell->text()))
        cell->setText(text->left(40));
}

void TKvpParamForm::ChooseCodeTableClick(int which) {
    platform::FileRequest request;
    request.caption =
        which == 0 ? QStringLiteral("Åbn standard kodefil") : QStringLiteral("Åbn DSFL kodefil");
    request.folder = m_s.kindFolder[kindCodeTable];
    request.filter = QStringLiteral("Kodetabeller|*.kod|Alle filer|*.*");
    request.defaultSuffix = QStringLiteral("kod");
    // Setting the text fires textChanged, so the warning and the edit button follow the new file
    // at once.
    if (const auto choice = platform::chooseFile(request))
        CodeTables[size_t(which)]->setText(choice->files.first());
}

void TKvpParamForm::EditCodeTableClick(int which) {
    // Uses the path that CheckCodeTableFiles tested, so a short name in the field opens the same
    // file that enabled the button.
    const QString file = CodeTableFile(which);
    if (!file.isEmpty()) EditTextFile(file, false, m_s);
}

// Serves the parameter folder buttons, each passing its own field. After a cancel there is no
// folder and the field keeps its text.
void TKvpParamForm::ChooseFolderClick(QLineEdit* field) {
    if (const auto chosen = SelectFolder(field->text(), field->text())) field->setText(withSlash(*chosen));
}

void TKvpParamForm::ChooseDefaultProjectClick() {
    // A default project that no longer exists starts the chooser in the settings folder instead.
    // The choice reaches the registry when OK is pressed.
    const QString start = DirExists(DefaultProject->text()) ? DefaultProject->text() : m_s.settingsFolder;
    if (const auto chosen = SelectFolder(DefaultProject->text(), start))
        DefaultProject->setText(withSlash(*chosen));
}

void TKvpParamForm::ChooseEditorClick() {
    platform::FileRequest request;
    request.caption = QStringLiteral("Redigeringsprogram");
    request.folder = ProgramFolderOf(m_s);
    // Programs on Linux have no extension.
    request.filter = QStringLiteral("Programfiler|*|Alle filer|*.*");
    // The field takes the path even while the suite's own editor is ticked and the field is
    // disabled; entryTexts reads it in both states.
    if (const auto choice = platform::chooseFile(request)) ExternalEditor->setText(choice->files.first());
}

void TKvpParamForm::ChooseProjFolderClick() {
    // Setting the text runs the handler connected in the constructor, so entry 260 changes here
    // and not at OK.
    if (const auto chosen = SelectFolder(QStringLiteral("PROJ mappe"), ProjFolder->text()))
        ProjFolder->setText(withSlash(*chosen));
}

void TKvpParamForm::MonitorsClick() {
    // The report is made anew at each click, so it shows the screens and the cursor as they are at
    // that moment.
    Monitors->setPlainText(MonitorReport().join(QLatin1Char('\n')));
}

void TKvpParamForm::StopMavClick() {
    info_win(StopMav(), false);
}

} // namespace kvp
