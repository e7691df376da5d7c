/*
 * Builds a modal, tabbed settings dialog in code, fills it from two sets of numbered entries
 * (m_s.mav and m_s.tovrPar) and writes back what the user changed. The constructor runs buildForm
 * and then load, which also takes a snapshot of the shown texts; OKClick compares with it, so
 * untouched entries keep their stored value. Path fields are checked whenever their text changes.
 * Handlers that change the code, colour or font table raise kodefilechanged, which makes OKClick
 * read the tables again. Picture symbols are parallel lists in the dialog, while SVG symbols live
 * in the shared svgIcons collection.
 */
#include "editor/dialogs/mavparamform.h"

#include "editor/dialogs/showsvgwindow.h"

#include "common/data/codetable.h"
#include "common/data/colours.h"
#include "common/data/filekinds.h"
#include "common/data/listfiles.h"
#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "common/data/settingsfiles.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/data/undef.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/folderchooser.h"
#include "common/dialogs/records/core/symbollists.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/swatch.h"
#include "common/dialogs/records/tableeditors.h"
#include "common/dialogs/texteditorhost.h"
#include "common/pictures/pictures.h"
#include "editor/procedures/gridspacings.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/drawingstate.h"
#include "platform/filelookup.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace kvp {

// --- Rules ---------------------------------------------------------------------------------

QStringList GridSpacingItems() {
    // The captions fill Netstr, and storeMav later hands the chosen one to GridSpacingOfText. Each
    // caption therefore has to read as a plain number; one that does not would be stored as 10.
    return gridSpacingButtonCaptions();
}

int GridSpacingIndex(double spacing) {
    // The result is used as a row in the list from GridSpacingItems, so the two have to keep the
    // same order. A negative result leaves Netstr without a selection.
    return gridSpacingEntry(spacing);
}

// Text that is not a number gives 10.0, and so does the empty text storeMav uses when Netstr has
// no selection. "25" and " 25 " both give 25.0.
double GridSpacingOfText(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 10.0;
}

// Gives a folder entry its closing slash: "/data/dhm" becomes "/data/dhm/", while "/data/dhm/"
// comes back unchanged. Empty text stays empty, since adding the slash would turn it into the root
// folder.
QString FolderEntryText(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder;
    return folder + QLatin1Char('/');
}

// Appends the names in a list file to files and returns false, with files untouched, when the list
// cannot be read. What files already holds is kept, so a caller that wants to replace a list
// passes an empty one. The named files are not looked for here, so an entry may point at nothing.
bool ReadSymbolListFile(const QString& listFile, QStringList& files) {
    const platform::ReadLinesResult r = platform::readTextFile(listFile);
    if (!r.ok()) return false;
    const QDir folder = QFileInfo(listFile).dir();
    for (const QString& line : r.lines) {
        const QString name = line.trimmed();
        // Names are relative to the list's own folder and not to the working folder:
        // "../sym/a.png" in /p/lists/x.lis becomes /p/sym/a.png. An absolute name keeps its own
        // folder, and blank lines add nothing.
        if (!name.isEmpty()) files << QDir::cleanPath(folder.absoluteFilePath(name));
    }
    return true;
}

namespace {

// mav.par entries edited here, with the entry that holds a shared value (20 and 38: 38).
constexpr int highlightEntry = mavSharedWith20;
// Held in the real array like other decimals, but storeMav reads its text with GridSpacingOfText
// instead of realOfText, so unreadable text becomes 10 and not 0.
constexpr int gridSpacingMavEntry = 6;
// Holds one letter, P, K, L, Z or I, for the label radio buttons. load and storeMav each carry the
// same letter table, and the two must be changed together.
constexpr int labelKindEntry = 3;

// Caption and pattern alternate, separated by bars. The same filter serves opening and saving
// symbol lists.
const QString listFilter = QStringLiteral("Lister|*.lis|Alle filer|*.*");
const QString fileMissing = QStringLiteral("Fil findes ikke!");
const QString folderMissing = QStringLiteral("Mappe findes ikke!");

// The text form for entries of MavKind::Flag, which storeMav reads back as true for anything but
// "0".
QString flagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
// The text form for MavKind::YesNo, which is true just for "J". The two forms cannot be swapped:
// "N" in a Flag entry would read as true and "1" in a YesNo entry as false, so the choice made in
// storeMav has to match MavEntryKind.
QString yesNoText(bool on) {
    return on ? QStringLiteral("J") : QStringLiteral("N");
}

// True for "-" or " --- ", text made of dashes alone. "-5" has one dash in two characters and is
// left to be read as a number. Empty text is excluded, since zero dashes would otherwise equal
// zero characters.
bool isDashes(const QString& t) {
    const QString v = t.trimmed();
    return !v.isEmpty() && v.count(QLatin1Char('-')) == v.size();
}

// Accepts a decimal comma as well as a point: "12,5" gives 12.5. Dashes are tested first, as they
// would otherwise fail as a number and give zero. Empty or unreadable text gives 0.0, so clearing
// a field stores zero and not undefReal.
double realOfText(const QString& t) {
    if (isDashes(t)) return undefReal;
    bool ok = false;
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

// Whole numbers are taken as they are and decimals rounded to the nearest, halves away from zero:
// "12.6" gives 13 and "2.5" gives 3. Unreadable text gives 0.
int32_t integerOfText(const QString& t) {
    bool ok = false;
    const QString v = t.trimmed();
    const int32_t n = v.toInt(&ok);
    if (ok) return n;
    const double d = v.toDouble(&ok);
    // The bound lies below the int32_t maximum of 2147483647, so the conversion cannot overflow;
    // "3e9" gives 0. A NaN fails the comparison and gives 0 too.
    return ok && std::abs(d) < 2e9 ? int32_t(std::lround(d)) : 0;
}

// Stretches a picture to 64 by 64 without keeping its proportions, so one of 128 by 32 becomes
// square. A null picture gives a transparent thumbnail that is itself not null, which lets
// ShowPictureSymbolsClick tell a file already tried from one not yet read.
QImage thumbnailOf(const QImage& picture) {
    QImage thumb(64, 64, QImage::Format_ARGB32);
    thumb.fill(Qt::transparent);
    if (!picture.isNull()) thumb = picture.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return thumb;
}

} // namespace

// The control values as loaded: one text per entry, as stored.
struct TMAVParamForm::Loaded {
    // Empty until the first storeMav call, which takes the emptiness as the sign to record instead
    // of store. Keys are entry numbers, and values have the text form the controls produce, which
    // may be rounded.
    QMap<int, QString> mav;
    // Paths as they stood after load had expanded them; storePaths writes an entry only when its
    // field differs from this.
    QMap<int, QString> tovr;
};

// --- Building ------------------------------------------------------------------------------

TMAVParamForm::TMAVParamForm(SuiteTables& s, QWidget* owner) : QDialog(owner), m_s(s) {
    setWindowTitle(QStringLiteral("MAV Indstillinger"));
    setModal(true);
    // load sets values on the controls and walks m_paths, so the form has to exist first.
    // buildForm also makes the signal connections, which means that the setText calls in load
    // already run through pathChanged.
    buildForm();
    // Codes added in the editor since the table was read reach its file before the dialog
    // shows the file.
    if (m_s.codeTableChanged) WriteCodeTable(m_s.tovrPar[161].value.trimmed(), true, m_s);
    load();
    Pages->setCurrentIndex(0);
    // adjustSize comes first so that rect() has the final size. Subtracting the dialog's own
    // centre from the owner's gives the top left corner: an owner centred on (800, 500) and a
    // dialog of 600 by 400 give (800 - 299, 500 - 199) = (501, 301).
    if (owner) {
        adjustSize();
        move(owner->geometry().center() - rect().center());
    }
}

void TMAVParamForm::buildForm() {
    m_keys = new FieldKeys(this);
    Pages = new QTabWidget(this);
    auto button = [](const QString& text, const QString& hint, QWidget* parent) {
        auto* b = new QPushButton(text, parent);
        if (!hint.isEmpty()) b->setToolTip(hint);
        return b;
    };
    // Makes a row of edit, hidden warning mark and buttons, and registers it in m_paths, which is
    // what gives a field its existence check. edit is an out parameter bound to the member. Both
    // lists are copied as pointers, so the buttons in them have to be created before the call; the
    // row becomes the parent of those it lays out.
    auto pathRow = [this](QWidget* page, QLineEdit*& edit, bool folder, QList<QPushButton*> buttons,
                          QList<QWidget*> enabled) {
        auto* w = new QWidget(page);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        edit = new QLineEdit(w);
        edit->setMinimumWidth(320);
        auto* warn = new QToolButton(w);
        warn->setText(QStringLiteral("!"));
        warn->setToolTip(folder ? folderMissing : fileMissing);
        warn->hide();
        l->addWidget(edit, 1);
        l->addWidget(warn);
        for (QPushButton* b : buttons)
            l->addWidget(b);
        m_paths.append(PathField{edit, warn, folder, enabled});
        m_keys->add(edit);
        return w;
    };
    // index is the slot in m_swatch and m_swatchSpin, 1 to 5, and not the number in the spin box's
    // name: SpinEdit5 uses slot 3 and SpinEdit6 slot 5, while SpinEdit3 is no colour at all. load
    // and PickColourClick go by the slot, so a further colour needs a slot of its own and wider
    // bounds in both.
    auto colourRow = [this](QWidget* page, QSpinBox*& spin, TColourSwatch*& swatch, int index, int max) {
        auto* w = new QWidget(page);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        spin = new QSpinBox(w);
        spin->setRange(0, max);
        swatch = new TColourSwatch(TColourSwatch::Shape::Rectangle, w);
        swatch->setFixedSize(32, 20);
        l->addWidget(spin);
        l->addWidget(swatch);
        l->addStretch();
        m_swatchSpin[size_t(index)] = spin;
        m_swatch[size_t(index)] = swatch;
        // The swatch follows typed values, the arrows and setValue alike. valueChanged stays
        // silent when the value is the same, which is why load paints the swatches itself.
        connect(spin, &QSpinBox::valueChanged, swatch,
                [this, swatch](int n) { swatch->setColour(ColourOfValue(PaletteColor(n, m_s))); });
        connect(swatch, &TColourSwatch::clicked, this, [this, index] { PickColourClick(index); });
        m_keys->add(spin);
        return w;
    };
    // Number fields are line edits whose text is turned into a value in storeMav and not while
    // typing.
    auto numberEdit = [this](QWidget* page) {
        auto* e = new QLineEdit(page);
        e->setMaximumWidth(140);
        m_keys->addNumeric(e);
        return e;
    };

    // Filer
    auto* files = new QWidget;
    auto* ff = new QFormLayout(files);
    PngSpeedButton3 = button(QStringLiteral("Vælg katalog"), QString(), files);
    PngSpeedButton4 = button(QStringLiteral("Redigér fil"), QString(), files);
    PngSpeedButton6 = button(QStringLiteral("Ny kodetabel"), QString(), files);
    PngSpeedButton1 = button(QStringLiteral("Vælg fil"), QString(), files);
    PngSpeedButton2 = button(QStringLiteral("Redigér fil"), QString(), files);
    PngSpeedButton5 = button(QStringLiteral("Redigér fil"), QString(), files);
    ff->addRow(QStringLiteral("Kodetabel"), pathRow(files, kodetabelEdit, false,
                                                     {PngSpeedButton3, PngSpeedButton4, PngSpeedButton6},
                                                     {PngSpeedButton4}));
    ff->addRow(QStringLiteral("Farvetabel"),
               pathRow(files, farvetabelEdit, false, {PngSpeedButton1, PngSpeedButton2}, {PngSpeedButton2}));
    ff->addRow(QStringLiteral("Skrifttype-tabel"),
               pathRow(files, skrifttypeEdit, false, {PngSpeedButton5}, {PngSpeedButton5}));
    // The font table name is for display: load fills it and storePaths leaves it out. The edit
    // button beside it is still switched by pathChanged.
    skrifttypeEdit->setEnabled(false);
    Pages->addTab(files, QStringLiteral("Filer"));

    // Skærm
    auto* screen = new QWidget;
    auto* sf = new QFormLayout(screen);
    sf->addRow(QStringLiteral("Baggrundsfarve"), colourRow(screen, SpinEdit1, Shape1, 1, 100));
    sf->addRow(QStringLiteral("Fremhæv farve"), colourRow(screen, SpinEdit2, Shape2, 2, colourTableLastEntry));
    SpinEdit3 = new QSpinBox(screen);
    SpinEdit3->setRange(0, 100);
    SpinEdit3->setToolTip(QStringLiteral("Snap afstand i pixels"));
    m_keys->add(SpinEdit3);
    sf->addRow(QStringLiteral("Snap afstand"), SpinEdit3);
    sf->addRow(QStringLiteral("Krydsfarve"), colourRow(screen, SpinEdit4, Shape4, 4, colourTableLastEntry));
    CheckBox10 = new QCheckBox(QStringLiteral("Farver"), screen);
    CheckBox11 = new QCheckBox(QStringLiteral("Gem vinduers udstrækning ved Gem"), screen);
    BitBtn5 = button(QStringLiteral("Reset menu'er"), QStringLiteral("Gendan placering af menu'er"), screen);
    sf->addRow(QString(), CheckBox10);
    sf->addRow(QString(), CheckBox11);
    sf->addRow(QString(), BitBtn5);
    Pages->addTab(screen, QStringLiteral("Skærm"));

    // Vis
    auto* view = new QWidget;
    auto* vl = new QVBoxLayout(view);
    CheckBox4 = new QCheckBox(QStringLiteral("Linier"), view);
    CheckBox5 = new QCheckBox(QStringLiteral("Flader"), view);
    CheckBox6 = new QCheckBox(QStringLiteral("Symboler"), view);
    CheckBox7 = new QCheckBox(QStringLiteral("Tekster"), view);
    for (QCheckBox* c : {CheckBox4, CheckBox5, CheckBox6, CheckBox7})
        vl->addWidget(c);
    auto* net = new QGroupBox(QStringLiteral("Kvadrat-net"), view);
    auto* nl = new QFormLayout(net);
    CheckBox8 = new QCheckBox(QStringLiteral("Snap til net"), net);
    CheckBox9 = new QCheckBox(QStringLiteral("Vis net"), net);
    Netstr = new QComboBox(net);
    Netstr->addItems(GridSpacingItems());
    CheckBox12 = new QCheckBox(QStringLiteral("Vis som linjer"), net);
    nl->addRow(CheckBox8);
    nl->addRow(CheckBox9);
    nl->addRow(QStringLiteral("Afstand"), Netstr);
    nl->addRow(CheckBox12);
    vl->addWidget(net);
    auto* labels = new QGroupBox(QStringLiteral("Punkttekster"), view);
    auto* ll = new QVBoxLayout(labels);
    RadioButton1 = new QRadioButton(QStringLiteral("Punktnummer"), labels);
    RadioButton2 = new QRadioButton(QStringLiteral("Kode"), labels);
    RadioButton3 = new QRadioButton(QStringLiteral("Løbenummer"), labels);
    RadioButton4 = new QRadioButton(QStringLiteral("Kote"), labels);
    RadioButton8 = new QRadioButton(QStringLiteral("Ingen"), labels);
    // load uses the group to lift the rule of one checked button for a moment. Without it, the
    // buttons' mutual exclusion would have to be switched off button by button.
    m_labelGroup = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton8}) {
        ll->addWidget(r);
        m_labelGroup->addButton(r);
    }
    vl->addWidget(labels);
    CheckBox16 = new QCheckBox(QStringLiteral("Vis data kodeprioriteret"), view);
    vl->addWidget(CheckBox16);
    vl->addStretch();
    Pages->addTab(view, QStringLiteral("Vis"));

    // Punkt
    auto* point = new QWidget;
    auto* pl = new QVBoxLayout(point);
    auto* points = new QGroupBox(QStringLiteral("Punkter"), point);
    auto* pf = new QFormLayout(points);
    pf->addRow(QStringLiteral("Farve"), colourRow(points, SpinEdit5, Shape3, 3, colourTableLastEntry));
    CheckBox17 = new QCheckBox(QStringLiteral("Udfyldt"), points);
    pf->addRow(CheckBox17);
    CheckBox21 = new QCheckBox(QStringLiteral("Vis punktfarver"), points);
    CheckBox21->setToolTip(QStringLiteral("Vis farve for punkt, hvor RGB er gemt."));
    pf->addRow(CheckBox21);
    pl->addWidget(points);
    auto* chosen = new QGroupBox(QStringLiteral("Valgte"), point);
    auto* cf = new QFormLayout(chosen);
    cf->addRow(QStringLiteral("Farve"), colourRow(chosen, SpinEdit6, Shape5, 5, colourTableLastEntry));
    CheckBox18 = new QCheckBox(QStringLiteral("Udfyldt"), chosen);
    cf->addRow(CheckBox18);
    SpinEdit7 = new QSpinBox(chosen);
    // A stored value outside the range is shown clamped, so 0 appears as 1. The snapshot then
    // holds "1" as well, and the stored 0 stays until the user picks another size.
    SpinEdit7->setRange(1, 6);
    m_keys->add(SpinEdit7);
    cf->addRow(QStringLiteral("Størrelse"), SpinEdit7);
    pl->addWidget(chosen);
    pl->addStretch();
    Pages->addTab(point, QStringLiteral("Punkt"));

    // Tekster
    auto* texts = new QWidget;
    auto* tf = new QFormLayout(texts);
    Edit1 = numberEdit(texts);
    Edit2 = numberEdit(texts);
    Edit3 = numberEdit(texts);
    tf->addRow(QStringLiteral("Tekststørrelse"), Edit1);
    tf->addRow(QStringLiteral("Tekstrotation"), Edit2);
    tf->addRow(QStringLiteral("Tekstjustifikation"), Edit3);
    RadioGroup4 = new QGroupBox(QStringLiteral("Skrifttyper"), texts);
    auto* rl = new QVBoxLayout(RadioGroup4);
    RadioGroup4Mav = new QRadioButton(QStringLiteral("MAV"), RadioGroup4);
    RadioGroup4Windows = new QRadioButton(QStringLiteral("Windows"), RadioGroup4);
    rl->addWidget(RadioGroup4Mav);
    rl->addWidget(RadioGroup4Windows);
    tf->addRow(RadioGroup4);
    Pages->addTab(texts, QStringLiteral("Tekster"));

    // Snap
    auto* snap = new QWidget;
    auto* snl = new QVBoxLayout(snap);
    CheckBox1 = new QCheckBox(QStringLiteral("Snap Punkt"), snap);
    CheckBox2 = new QCheckBox(QStringLiteral("Snap Linie"), snap);
    CheckBox3 = new QCheckBox(QStringLiteral("Snap ved Flyt"), snap);
    CheckBox15 = new QCheckBox(QStringLiteral("Snap Z"), snap);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox15})
        snl->addWidget(c);
    snl->addStretch();
    Pages->addTab(snap, QStringLiteral("Snap"));

    // Standard
    auto* standard = new QWidget;
    auto* stf = new QFormLayout(standard);
    Edit5 = new QLineEdit(standard);
    Edit5->setMaximumWidth(140);
    m_keys->add(Edit5);
    Edit6 = numberEdit(standard);
    stf->addRow(QStringLiteral("Aktuel objektkode"), Edit5);
    stf->addRow(QStringLiteral("Aktuel kote"), Edit6);
    auto* splines = new QGroupBox(QStringLiteral("Splines"), standard);
    auto* spl = new QHBoxLayout(splines);
    RadioButton5 = new QRadioButton(QStringLiteral("Ingen"), splines);
    RadioButton6 = new QRadioButton(QStringLiteral("Polynomie"), splines);
    spl->addWidget(RadioButton5);
    spl->addWidget(RadioButton6);
    stf->addRow(splines);
    auto* arrows = new QGroupBox(QStringLiteral("Pile/Dimensionering"), standard);
    auto* af = new QFormLayout(arrows);
    Edit9 = numberEdit(arrows);
    Edit10 = numberEdit(arrows);
    CheckBox14 = new QCheckBox(QStringLiteral("Udfyldt"), arrows);
    CheckBox19 = new QCheckBox(QStringLiteral("Dobbelt"), arrows);
    CheckBox20 = new QCheckBox(QStringLiteral("Længde"), arrows);
    af->addRow(QStringLiteral("Længde"), Edit9);
    af->addRow(QStringLiteral("Bredde"), Edit10);
    af->addRow(CheckBox14);
    af->addRow(CheckBox19);
    af->addRow(CheckBox20);
    stf->addRow(arrows);
    Pages->addTab(standard, QStringLiteral("Standard"));

    // Symboler
    auto* symbols = new QWidget;
    auto* syl = new QVBoxLayout(symbols);
    auto* mavSymbols = new QGroupBox(QStringLiteral("MAV symboler"), symbols);
    auto* msf = new QFormLayout(mavSymbols);
    PngSpeedButton14 = button(QStringLiteral("Vælg katalog"), QString(), mavSymbols);
    PngSpeedButton13 = button(QStringLiteral("Redigér fil"), QString(), mavSymbols);
    msf->addRow(QStringLiteral("Symbolfil"),
                pathRow(mavSymbols, symbEdit, false, {PngSpeedButton14, PngSpeedButton13}, {PngSpeedButton13}));
    syl->addWidget(mavSymbols);
    auto* pictures = new QGroupBox(QStringLiteral("Billede symboler"), symbols);
    auto* pif = new QFormLayout(pictures);
    billedeSymbEdit = new QLineEdit(pictures);
    billedeSymbEdit->setToolTip(QStringLiteral("Liste med billede symboler"));
    m_keys->add(billedeSymbEdit);
    pif->addRow(QStringLiteral("Liste:"), billedeSymbEdit);
    PngSpeedButton15 = button(QStringLiteral("Hent Liste"), QString(), pictures);
    PngSpeedButton20 = button(QStringLiteral("Hent symbol til liste"), QString(), pictures);
    PngSpeedButton18 = button(QStringLiteral("Vis symboler"), QString(), pictures);
    PngSpeedButton16 = button(QStringLiteral("Gem Liste"), QString(), pictures);
    PngSpeedButton21 = button(QStringLiteral("Tøm liste"), QString(), pictures);
    auto* pbl = new QHBoxLayout;
    for (QPushButton* b : {PngSpeedButton15, PngSpeedButton20, PngSpeedButton18, PngSpeedButton16, PngSpeedButton21})
        pbl->addWidget(b);
    pif->addRow(pbl);
    CheckBox13 = new QCheckBox(QStringLiteral("Transparante"), pictures);
    pif->addRow(CheckBox13);
    syl->addWidget(pictures);
    auto* svg = new QGroupBox(QStringLiteral("SVG symboler"), symbols);
    auto* svf = new QFormLayout(svg);
    svgSymbEdit = new QLineEdit(svg);
    svgSymbEdit->setToolTip(QStringLiteral("Liste med SVG symboler"));
    m_keys->add(svgSymbEdit);
    svf->addRow(QStringLiteral("Liste:"), svgSymbEdit);
    PngSpeedButton12 = button(QStringLiteral("Vælg katalog"), QString(), svg);
    PngSpeedButton22 = button(QStringLiteral("Hent symboler til liste"), QString(), svg);
    PngSpeedButton17 = button(QStringLiteral("Vis symboler"), QString(), svg);
    PngSpeedButton19 = button(QStringLiteral("Gem Liste"), QString(), svg);
    PngSpeedButton23 = button(QStringLiteral("Tøm liste"), QString(), svg);
    auto* sbl = new QHBoxLayout;
    for (QPushButton* b : {PngSpeedButton12, PngSpeedButton22, PngSpeedButton17, PngSpeedButton19, PngSpeedButton23})
        sbl->addWidget(b);
    svf->addRow(sbl);
    syl->addWidget(svg);
    syl->addStretch();
    Pages->addTab(symbols, QStringLiteral("Symboler"));

    // 3D
    auto* d3 = new QWidget;
    auto* d3f = new QFormLayout(d3);
    PngSpeedButton10 = button(QStringLiteral("Vælg fil"), QString(), d3);
    PngSpeedButton11 = button(QStringLiteral("Redigér fil"), QString(), d3);
    PngSpeedButton8 = button(QStringLiteral("Vælg mappe"), QString(), d3);
    PngSpeedButton9 = button(QStringLiteral("Vælg mappe"), QString(), d3);
    d3f->addRow(QStringLiteral("3D Kodetabel"),
                pathRow(d3, matKodEdit, false, {PngSpeedButton10, PngSpeedButton11}, {PngSpeedButton11}));
    d3f->addRow(QStringLiteral("Mappe for billeder/teksturer"),
                pathRow(d3, billedeMappeEdit, true, {PngSpeedButton8}, {}));
    d3f->addRow(QStringLiteral("Mappe for 3D-symboler (3DS mv.)"), pathRow(d3, symb3dMappe, true, {PngSpeedButton9}, {}));
    Pages->addTab(d3, QStringLiteral("3D"));

    // DHM
    auto* dhm = new QWidget;
    auto* df = new QFormLayout(dhm);
    PngSpeedButton7 = button(QStringLiteral("Vælg mappe"), QString(), dhm);
    // This button and the next are made before their path row, as the row keeps their pointers to
    // switch them with the folder's existence. They are laid out below the row and not in it.
    Button3 = button(QStringLiteral("DHM-fil adm."), QStringLiteral("Opret/opdatér DHM.PAR"), dhm);
    Button4 = button(QStringLiteral("Vis"), QStringLiteral("Vis placering af DHM-filer i mappe."), dhm);
    df->addRow(QStringLiteral("Mappe for DHM-filer"), pathRow(dhm, dtmMappeEdit, true, {PngSpeedButton7}, {Button3, Button4}));
    auto* dbl = new QHBoxLayout;
    dbl->addWidget(Button3);
    dbl->addWidget(Button4);
    dbl->addStretch();
    df->addRow(dbl);
    Pages->addTab(dhm, QStringLiteral("DHM"));

    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("&Afbryd"), this);
    m_keys->setCancelButton(Button2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
    layout->addLayout(buttons);

    // Runs after all rows are in m_paths. The lambda keeps the edit pointer and looks the row up
    // at each change, since a reference to a PathField would dangle if the list moved its
    // elements.
    for (PathField& p : m_paths) {
        QLineEdit* edit = p.edit;
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            for (PathField& f : m_paths)
                if (f.edit == edit) pathChanged(f);
        });
    }
    connect(Button1, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(PngSpeedButton3, &QPushButton::clicked, this, &TMAVParamForm::ChooseCodeTableClick);
    connect(PngSpeedButton4, &QPushButton::clicked, this, &TMAVParamForm::EditCodeTableClick);
    connect(PngSpeedButton6, &QPushButton::clicked, this, &TMAVParamForm::NewCodeTableClick);
    connect(PngSpeedButton1, &QPushButton::clicked, this, &TMAVParamForm::ChooseColourTableClick);
    connect(PngSpeedButton2, &QPushButton::clicked, this, &TMAVParamForm::EditColourTableClick);
    connect(PngSpeedButton5, &QPushButton::clicked, this, &TMAVParamForm::EditFontTableClick);
    connect(PngSpeedButton14, &QPushButton::clicked, this, &TMAVParamForm::ChooseSymbolFileClick);
    connect(PngSpeedButton13, &QPushButton::clicked, this, &TMAVParamForm::EditSymbolFileClick);
    connect(PngSpeedButton15, &QPushButton::clicked, this, &TMAVParamForm::LoadPictureListClick);
    connect(PngSpeedButton20, &QPushButton::clicked, this, &TMAVParamForm::AddPictureSymbolsClick);
    connect(PngSpeedButton18, &QPushButton::clicked, this, &TMAVParamForm::ShowPictureSymbolsClick);
    connect(PngSpeedButton16, &QPushButton::clicked, this, &TMAVParamForm::SavePictureListClick);
    connect(PngSpeedButton21, &QPushButton::clicked, this, &TMAVParamForm::ClearPictureListClick);
    connect(PngSpeedButton12, &QPushButton::clicked, this, &TMAVParamForm::LoadSvgListClick);
    connect(PngSpeedButton22, &QPushButton::clicked, this, &TMAVParamForm::AddSvgSymbolsClick);
    connect(PngSpeedButton17, &QPushButton::clicked, this, &TMAVParamForm::ShowSvgSymbolsClick);
    connect(PngSpeedButton19, &QPushButton::clicked, this, &TMAVParamForm::SaveSvgListClick);
    connect(PngSpeedButton23, &QPushButton::clicked, this, &TMAVParamForm::ClearSvgListClick);
    connect(PngSpeedButton10, &QPushButton::clicked, this, &TMAVParamForm::Choose3DCodeTableClick);
    connect(PngSpeedButton11, &QPushButton::clicked, this, &TMAVParamForm::Edit3DCodeTableClick);
    connect(PngSpeedButton8, &QPushButton::clicked, this, [this] { ChooseFolderClick(billedeMappeEdit); });
    connect(PngSpeedButton9, &QPushButton::clicked, this, [this] { ChooseFolderClick(symb3dMappe); });
    connect(PngSpeedButton7, &QPushButton::clicked, this, [this] { ChooseFolderClick(dtmMappeEdit); });
    // resetMenus, terrainListDialog and showTerrainFiles are optional callbacks; a button whose
    // callback is unset does nothing.
    connect(BitBtn5, &QPushButton::clicked, this, [this] {
        if (resetMenus) resetMenus();
    });
    connect(Button3, &QPushButton::clicked, this, [this] {
        if (terrainListDialog) terrainListDialog(dtmMappeEdit->text().trimmed());
    });
    connect(Button4, &QPushButton::clicked, this, [this] {
        const QString folder = dtmMappeEdit->text().trimmed();
        // The list file is looked up without regard to case, so an existing DTM.PAR is passed on
        // as it was found. When there is none, the callback gets the path of dtm.par in the
        // folder.
        if (showTerrainFiles)
            showTerrainFiles(platform::findFileNoCase(folder, QStringLiteral("dtm.par")).isEmpty()
                                 ? QDir(folder).filePath(QStringLiteral("dtm.par"))
                                 : platform::findFileNoCase(folder, QStringLiteral("dtm.par")),
                             drawing().activeCode);
    });
}

// --- Loading -------------------------------------------------------------------------------

QString TMAVParamForm::FullPathOf(QLineEdit* field) const {
    // Turns what a field shows into the path to test or open. Empty text stays empty, so that an
    // empty field is not expanded into a folder path; pathChanged relies on this to count it as
    // missing. Reading the field itself, and not an entry, makes the result follow what the user
    // has typed but not yet stored.
    const QString text = field->text().trimmed();
    if (text.isEmpty()) return text;
    // The colour table and the symbol file are read from the project folder, the code tables
    // from the code-table folder.
    if (field == farvetabelEdit || field == symbEdit)
        return QFileInfo(text).isRelative() ? SuiteFileIn(m_s.settingsFolder, text)
                                            : platform::resolvePathNoCase(text);
    // Returned as it stands, since load fills this field from NumberedTextFile and the user cannot
    // edit it.
    if (field == skrifttypeEdit) return text;
    return ExpandSuiteFileName(text, kindCodeTable, m_s);
}

void TMAVParamForm::load() {
    // Keeps pathChanged from loading the colour table and raising kodefilechanged during the
    // setText calls below.
    m_loading = true;
    const MavSettings& m = m_s.mav;
    // The entry goes into the field first because FullPathOf reads its input from there; the
    // second setText replaces it with the expanded path.
    auto fullOf = [this](QLineEdit* field, const QString& entry) {
        field->setText(entry.trimmed());
        field->setText(FullPathOf(field));
    };
    fullOf(kodetabelEdit, m_s.tovrPar[161].value);
    fullOf(farvetabelEdit, m_s.tovrPar[127].value);
    skrifttypeEdit->setText(NumberedTextFile(suiteLists(), m_s));
    fullOf(symbEdit, m_s.tovrPar[80].value);
    fullOf(matKodEdit, m_s.tovrPar[237].value);
    billedeMappeEdit->setText(m_s.tovrPar[238].value.trimmed());
    symb3dMappe->setText(m_s.tovrPar[239].value.trimmed());
    dtmMappeEdit->setText(m_s.tovrPar[248].value.trimmed());
    // A missing code table is reported and loading goes on, so the user can choose another one in
    // the dialog.
    if (!QFileInfo::exists(FullPathOf(kodetabelEdit)))
        ShowError(QStringLiteral("Kodetabel ") + FullPathOf(kodetabelEdit) + QStringLiteral(" eksisterer ikke !"));

    SpinEdit1->setValue(m.number[mavBackgroundColour]);
    SpinEdit2->setValue(m.number[highlightEntry]);
    SpinEdit3->setValue(m.number[mavPickTolerance]);
    SpinEdit4->setValue(m.number[25]);
    CheckBox10->setChecked(m.flag[7]);
    CheckBox11->setChecked(m.flag[41]);
    CheckBox4->setChecked(m.flag[1]);
    CheckBox5->setChecked(m.flag[2]);
    CheckBox6->setChecked(m.flag[15]);
    CheckBox7->setChecked(m.flag[16]);
    CheckBox8->setChecked(m.flag[4]);
    CheckBox9->setChecked(m.flag[5]);
    Netstr->setCurrentIndex(GridSpacingIndex(m.real[gridSpacingMavEntry]));
    CheckBox12->setChecked(m.flag[26]);
    // Case and surrounding blanks are ignored, so " p" selects RadioButton1.
    const QString label = m.text[labelKindEntry].trimmed().toUpper();
    const std::pair<QRadioButton*, const char*> labelButtons[] = {
        {RadioButton1, "P"}, {RadioButton2, "K"}, {RadioButton3, "L"}, {RadioButton4, "Z"}, {RadioButton8, "I"}};
    // In an exclusive group the checked button refuses setChecked(false), so the rule is lifted
    // while all five are set. An unknown letter leaves none checked, which storeMav records as an
    // empty text; the entry then stays as it is until a button is chosen.
    m_labelGroup->setExclusive(false);
    for (const auto& [b, letter] : labelButtons)
        b->setChecked(label == QLatin1String(letter));
    m_labelGroup->setExclusive(true);
    SpinEdit5->setValue(m.number[57]);
    CheckBox17->setChecked(m.flag[58]);
    SpinEdit6->setValue(m.number[59]);
    CheckBox18->setChecked(m.flag[60]);
    SpinEdit7->setValue(m.number[67]);
    Edit1->setText(QString::number(m.number[9]));
    // Shown with three decimals, so 12.34567 appears as 12.346. The full value survives OK as long
    // as the text is left alone, since storeMav compares texts and not numbers.
    Edit2->setText(QString::number(m.real[10], 'f', 3));
    Edit3->setText(QString::number(m.number[11]));
    (m.flag[mavVectorFontAllowed] ? RadioGroup4Mav : RadioGroup4Windows)->setChecked(true);
    CheckBox1->setChecked(m.flag[12]);
    CheckBox2->setChecked(m.flag[13]);
    CheckBox3->setChecked(m.flag[22]);
    CheckBox15->setChecked(m.flag[56]);
    Edit5->setText(m.text[mavActiveCode]);
    Edit6->setText(FormatReal12(m.real[mavActiveHeight]).trimmed());
    (m.flag[14] ? RadioButton6 : RadioButton5)->setChecked(true);
    Edit9->setText(FormatReal9(m.real[53]).trimmed());
    Edit10->setText(FormatReal9(m.real[54]).trimmed());
    CheckBox14->setChecked(m.flag[55]);
    CheckBox19->setChecked(m.flag[62]);
    CheckBox20->setChecked(m.flag[63]);
    billedeSymbEdit->setText(m.text[51]);
    CheckBox13->setChecked(m.flag[52]);
    svgSymbEdit->setText(m.text[61]);
    // Paints all five slots directly, because a spin box set to the value it already had sends no
    // signal and its swatch would be left without its colour.
    for (int i = 1; i <= 5; ++i)
        m_swatch[size_t(i)]->setColour(ColourOfValue(PaletteColor(m_swatchSpin[size_t(i)]->value(), m_s)));

    const QString list = FindSymbolListFile(bitmapSymbolListName, m_s);
    if (!list.isEmpty()) ReadSymbolListFile(list, pictureSymbolFiles);
    // Null placeholders, one per file, so that both lists share their indexes.
    // ShowPictureSymbolsClick reads the pictures when they are first needed, and opening the
    // dialog reads none.
    for (qsizetype i = 0; i < pictureSymbolFiles.size(); ++i)
        pictureSymbolImages << QImage();

    m_loading = false;
    // The flag is lowered before this pass, so an existing colour table is loaded here and
    // kodefilechanged raised with it. The pass also reaches fields that stayed empty: setting an
    // empty text on an empty field sends no textChanged, so they are first checked here.
    CheckPathFields();
    // The snapshot of what the controls show, to find the changed ones on OK.
    m_loaded = std::make_shared<Loaded>();
    // Entry 161 is kept as a full path because storePaths compares it in that form; the others are
    // kept as field text. An entry stored as "farver.tab" is shown expanded, and the snapshot
    // holds the expanded text too, so an untouched field does not overwrite the short name.
    m_loaded->tovr = {{161, FullPathOf(kodetabelEdit)},          {127, farvetabelEdit->text().trimmed()},
                      {237, matKodEdit->text().trimmed()},       {80, symbEdit->text().trimmed()},
                      {238, billedeMappeEdit->text().trimmed()}, {239, symb3dMappe->text().trimmed()},
                      {248, dtmMappeEdit->text().trimmed()}};
    storeMav(); // with an empty snapshot it records the texts
}

void TMAVParamForm::CheckPathFields() {
    // Also needed after a file has been written, when the text in the field is the same but the
    // file's existence may have changed.
    for (PathField& p : m_paths)
        pathChanged(p);
}

// Returns null for a field without a path row, such as billedeSymbEdit.
QToolButton* TMAVParamForm::warningOf(QLineEdit* field) const {
    for (const PathField& p : m_paths)
        if (p.edit == field) return p.warning;
    return nullptr;
}

// Brings one row in line with its text: when the target is missing the text turns red, the mark
// appears and the dependent buttons are switched off. Folder fields are tested as typed and file
// fields through FullPathOf, whose result becomes the tooltip, so the user sees which path was
// tested. A folder named in a file field counts as missing, as isFile is false for it.
void TMAVParamForm::pathChanged(PathField& p) {
    const QString text = p.edit->text().trimmed();
    bool exists = false;
    if (p.folder) {
        exists = DirExists(text);
    } else {
        const QString full = FullPathOf(p.edit);
        exists = !full.isEmpty() && QFileInfo(full).isFile();
        p.edit->setToolTip(full);
    }
    QPalette pal = p.edit->palette();
    pal.setColor(QPalette::Text, exists ? Qt::black : Qt::red);
    p.edit->setPalette(pal);
    p.warning->setVisible(!exists);
    for (QWidget* w : p.enabledWhenPresent)
        w->setEnabled(exists);
    // The colour table is loaded as soon as its name points at a file, also while typing.
    // kodefilechanged makes OKClick load it again by the entry stored then, since withColourEntry
    // has put the old name back.
    if (p.edit == farvetabelEdit && exists && !m_loading) {
        withColourEntry(FullPathOf(farvetabelEdit), [this] { return LoadTranslationTable(m_s); });
        kodefilechanged = true;
    }
}

// Runs act with entry 127 naming file, then puts the entry back: the colour table named by
// the field is loaded or edited at once, while the entry changes only on OK.
bool TMAVParamForm::withColourEntry(const QString& file, const std::function<bool()>& act) {
    // The swap lasts for the whole of act, including a modal editor run inside it. Code called
    // from act sees the new name, but must not expect it to remain in the entry afterwards.
    const QString kept = m_s.tovrPar[127].value;
    m_s.tovrPar[127].value = file;
    const bool ok = act();
    m_s.tovrPar[127].value = kept;
    return ok;
}

// --- Storing -------------------------------------------------------------------------------

// The texts the controls stand for, entry by entry, in the form of the stored entry. With an
// empty snapshot (during load) it records them; afterwards it stores the changed ones into
// m_s.mav.
void TMAVParamForm::storeMav() {
    // Both uses have to build the texts in the same way, since a difference in form alone would
    // look like a change and be stored. The map always has entries, so once load has recorded it,
    // later calls store.
    QMap<int, QString> t;
    t[mavBackgroundColour] = QString::number(SpinEdit1->value());
    t[highlightEntry] = QString::number(SpinEdit2->value());
    t[mavPickTolerance] = QString::number(SpinEdit3->value());
    t[25] = QString::number(SpinEdit4->value());
    t[7] = yesNoText(CheckBox10->isChecked());
    t[41] = flagText(CheckBox11->isChecked());
    t[1] = yesNoText(CheckBox4->isChecked());
    t[2] = yesNoText(CheckBox5->isChecked());
    t[15] = flagText(CheckBox6->isChecked());
    t[16] = flagText(CheckBox7->isChecked());
    t[4] = yesNoText(CheckBox8->isChecked());
    t[5] = flagText(CheckBox9->isChecked());
    // No selection gives an empty text. If load found no row for the stored spacing, the snapshot
    // is empty here too, and that spacing is kept.
    t[gridSpacingMavEntry] = Netstr->currentIndex() < 0 ? QString() : Netstr->currentText();
    t[26] = flagText(CheckBox12->isChecked());
    QString label;
    const std::pair<QRadioButton*, const char*> labelButtons[] = {
        {RadioButton1, "P"}, {RadioButton2, "K"}, {RadioButton3, "L"}, {RadioButton4, "Z"}, {RadioButton8, "I"}};
    for (const auto& [b, letter] : labelButtons)
        if (b->isChecked()) label = QLatin1String(letter);
    t[labelKindEntry] = label;
    t[57] = QString::number(SpinEdit5->value());
    t[58] = flagText(CheckBox17->isChecked());
    t[59] = QString::number(SpinEdit6->value());
    t[60] = flagText(CheckBox18->isChecked());
    t[67] = QString::number(SpinEdit7->value());
    t[9] = Edit1->text();
    t[10] = Edit2->text();
    t[11] = Edit3->text();
    t[mavVectorFontAllowed] = flagText(RadioGroup4Mav->isChecked());
    t[12] = flagText(CheckBox1->isChecked());
    t[13] = flagText(CheckBox2->isChecked());
    t[22] = flagText(CheckBox3->isChecked());
    t[56] = flagText(CheckBox15->isChecked());
    t[mavActiveCode] = Edit5->text().trimmed();
    t[mavActiveHeight] = Edit6->text();
    t[14] = yesNoText(RadioButton6->isChecked());
    t[53] = Edit9->text();
    t[54] = Edit10->text();
    t[55] = flagText(CheckBox14->isChecked());
    t[62] = flagText(CheckBox19->isChecked());
    t[63] = flagText(CheckBox20->isChecked());
    t[51] = billedeSymbEdit->text().trimmed();
    t[52] = flagText(CheckBox13->isChecked());
    t[61] = svgSymbEdit->text().trimmed();

    if (m_loaded->mav.isEmpty()) {
        m_loaded->mav = t;
        return;
    }
    MavSettings& m = m_s.mav;
    for (auto it = t.cbegin(); it != t.cend(); ++it) {
        const int k = it.key();
        const QString& v = it.value();
        // Equal texts are skipped, which protects values that the controls show rounded or
        // clamped. Both maps are filled by the same assignments above and so share their keys; an
        // entry left out there could not be stored at all.
        if (m_loaded->mav.value(k) == v) continue;
        // The kind decides which array receives the entry and how its text is read, so an entry
        // added above needs the text form that fits its kind. An Integer entry typed as "12.6" is
        // stored as 13. Entries of kind Unchanged are left as they are, whatever the control
        // shows.
        switch (MavEntryKind(k)) {
        case MavKind::Flag:
            m.flag[size_t(k)] = v != QLatin1String("0");
            break;
        case MavKind::YesNo:
            m.flag[size_t(k)] = v == QLatin1String("J");
            break;
        case MavKind::Integer:
            m.number[size_t(k)] = integerOfText(v);
            break;
        case MavKind::Real:
            m.real[size_t(k)] = k == gridSpacingMavEntry ? GridSpacingOfText(v) : realOfText(v);
            break;
        case MavKind::Text:
            m.text[size_t(k)] = v;
            break;
        case MavKind::Unchanged:
            break;
        }
    }
}

void TMAVParamForm::storePaths() {
    const QString codeTable = FullPathOf(kodetabelEdit);
    // The code table is the one path that must exist to be stored: a missing file is reported and
    // entry 161 keeps its old name. Full paths are compared, so a relative name that expands to
    // the same file is no change.
    if (QFileInfo(codeTable).isFile()) {
        if (codeTable != m_loaded->tovr.value(161)) m_s.tovrPar[161].value = codeTable;
    } else {
        ShowError(QStringLiteral("Kodetabel ") + codeTable + QStringLiteral(" eksisterer ikke !"));
    }
    // These entries are stored without an existence check, so a file or folder still to be made
    // can be entered. The warning mark beside the field is the only notice of it.
    const std::pair<int, QLineEdit*> fields[] = {{127, farvetabelEdit}, {237, matKodEdit},  {80, symbEdit},
                                                 {238, billedeMappeEdit}, {239, symb3dMappe}, {248, dtmMappeEdit}};
    for (const auto& [entry, field] : fields) {
        const QString v = field->text().trimmed();
        if (v != m_loaded->tovr.value(entry)) m_s.tovrPar[size_t(entry)].value = v;
    }
}

bool TMAVParamForm::OKClick() {
    // Paths go into tovrPar before anything else, since the next two calls apply and save those
    // entries, and the code table is then read by the name just stored.
    storePaths();
    ApplyTovrSettings(m_s);
    bool ok = SaveTovrPar(m_s);
    if (kodefilechanged) {
        QApplication::processEvents();
        LoadTranslationTable(m_s);
        // The call stands before "&& ok" so that it runs even when an earlier step failed. The
        // same holds for SaveMavPar below.
        ok = ReadCodeTable(m_s.tovrPar[161].value.trimmed(), m_s) && ok;
        refreshCodeAttributes(drawing());
    }
    storeMav();
    ok = SaveMavPar(m_s) && ok;
    // The dialog closes even when something could not be saved or read. The return value tells a
    // direct caller, while the button's connection ignores it.
    accept();
    return ok;
}

// --- Files ---------------------------------------------------------------------------------

QString TMAVParamForm::chooseFile(const QString& title, const QString& offered, const QString& filter, bool save,
                                  QStringList* several) {
    // several takes precedence over save and receives all the chosen names, while the return value
    // is the first of them. Cancelling returns an empty string and leaves several alone, so
    // callers test the result for empty.
    platform::FileRequest r;
    r.mode = several ? platform::FileRequest::Mode::OpenMany
                     : save ? platform::FileRequest::Mode::Save : platform::FileRequest::Mode::Open;
    r.caption = title;
    r.fileName = offered;
    // Starts in the folder of the offered name, or in the settings folder when nothing is offered.
    r.folder = offered.isEmpty() ? m_s.settingsFolder : QFileInfo(offered).absolutePath();
    r.filter = filter;
    const std::optional<platform::FileChoice> c = platform::chooseFile(r);
    if (!c || c->files.isEmpty()) return QString();
    if (several) *several = c->files;
    return c->files.first();
}

void TMAVParamForm::editFile(QLineEdit* field) {
    // Opens the expanded path, so a file field is edited under the same path that pathChanged
    // tested.
    EditTextFile(FullPathOf(field), true, m_s);
}

void TMAVParamForm::ChooseCodeTableClick() {
    // name goes in as the file offered and comes back as the file chosen. A false result leaves
    // the field as it was; the other file choosers here work in the same way.
    QString name = FullPathOf(kodetabelEdit);
    if (!SelectSuiteFile(name, {name, QStringLiteral("Åbn kodetabel"), kindCodeTable}, nullptr, m_s)) return;
    kodetabelEdit->setText(name);
    // Setting the field only checks the path. The flag is what makes OKClick read the newly named
    // table.
    kodefilechanged = true;
}

void TMAVParamForm::EditCodeTableClick() {
    // Raised here because editing keeps the file name and so sends no textChanged that could
    // reveal the change.
    kodefilechanged = true;
    editFile(kodetabelEdit);
}

void TMAVParamForm::NewCodeTableClick() {
    QString name = FullPathOf(kodetabelEdit);
    SuiteFileDialog d{name, QStringLiteral("Ny kodetabel"), kindCodeTable};
    d.save = true; // the file need not exist
    d.options = 1;
    if (!SelectSuiteFile(name, d, nullptr, m_s)) return;
    kodefilechanged = true;
    // Declining ends the method before the field or the file is touched. A name that does not
    // exist yet is taken without a question.
    if (QFileInfo::exists(name) &&
        !platform::askYesNo(windowTitle(), QStringLiteral("Skal eksisterende kodetabel overskrives ?")))
        return;
    // The field is set before the file is written, so pathChanged may mark it as missing for the
    // moment; CheckPathFields at the end puts that right.
    kodetabelEdit->setText(name);
    if (!WriteCodeTableFile(name, false, m_s)) return;
    if (platform::askYesNo(windowTitle(), QStringLiteral("Skal koder i data skrives til kodetabel ?"))) {
        DrawingState& d = drawing();
        buildUsedCodeList(d, false);
        // Used codes count from 0 and table rows from 1, so row 0 is left alone and at most
        // codeTableRows - 1 codes fit. With three used codes, rows 1 to 3 are filled; codes beyond
        // the limit are left out.
        const int n = std::min<int>(d.usedCodeCount, codeTableRows - 1);
        for (int i = 0; i < n; ++i)
            m_s.codeTable[size_t(i + 1)] = d.usedCodes[size_t(i)];
        m_s.codeCount = n;
        // Sorting comes between filling the rows and the second write, so the file receives them
        // in sorted order.
        SortCodeTable(1, n, m_s);
        WriteCodeTableFile(name, true, m_s);
        // Ends what buildUsedCodeList began, and has to wait until the codes have been copied into
        // the table.
        clearUsedCodeList(d);
    }
    CheckPathFields();
}

void TMAVParamForm::ChooseColourTableClick() {
    // Raised here because choosing the file already named in the field sends no textChanged, and
    // pathChanged would then neither load the table nor raise the flag.
    kodefilechanged = true;
    QString name = FullPathOf(farvetabelEdit);
    SuiteFileDialog d{name, QStringLiteral("Åbn Farvetabel"), kindCodeTable};
    d.filterIndex = 2;
    if (!SelectSuiteFile(name, d, nullptr, m_s)) return;
    farvetabelEdit->setText(name); // loads it (pathChanged)
}

void TMAVParamForm::EditColourTableClick() {
    kodefilechanged = true;
    TedtcolF editor(this);
    editor.setWindowTitle(QStringLiteral("Redigér farver"));
    editor.edt = true;
    // The editor runs inside withColourEntry so that it works on the file named in the field,
    // although entry 127 keeps its old name until OK.
    withColourEntry(FullPathOf(farvetabelEdit), [&editor] {
        editor.exec();
        return true;
    });
}

void TMAVParamForm::EditFontTableClick() {
    TedtFntF editor(this);
    editor.loadFontList();
    if (editor.exec() == QDialog::Accepted) {
        editor.storeFontList();
        kodefilechanged = true;
    }
    // Runs after cancel as well as after accept, so the numbered texts are read again in either
    // case.
    LoadNumberedTexts(suiteLists(), m_s);
}

void TMAVParamForm::PickColourClick(int swatch) {
    // Guards the array access below: slots run from 1 to 5, as colourRow assigned them, and slot 0
    // is not used.
    if (swatch < 1 || swatch > 5) return;
    TedtcolF picker(this);
    picker.setWindowTitle(QStringLiteral("Vælg farve"));
    picker.edt = false;
    // A negative selCol counts as no choice. setValue sends valueChanged, which recolours the
    // swatch, so that is not done here.
    if (picker.exec() == QDialog::Accepted && picker.selCol >= 0)
        m_swatchSpin[size_t(swatch)]->setValue(picker.selCol);
}

void TMAVParamForm::ChooseSymbolFileClick() {
    QString name = FullPathOf(symbEdit);
    // Setting the text is enough: pathChanged checks it at once and storePaths stores it on OK.
    if (SelectSuiteFile(name, {name, QStringLiteral("Åbn symbolfil"), kindCatalogue}, nullptr, m_s))
        symbEdit->setText(name);
}

void TMAVParamForm::EditSymbolFileClick() {
    editFile(symbEdit);
}

void TMAVParamForm::Choose3DCodeTableClick() {
    QString name = FullPathOf(matKodEdit);
    if (SelectSuiteFile(name, {name, QStringLiteral("Åbn 3D kodetabel"), kindCodeTable}, nullptr, m_s))
        matKodEdit->setText(name);
}

void TMAVParamForm::Edit3DCodeTableClick() {
    editFile(matKodEdit);
}

void TMAVParamForm::ChooseFolderClick(QLineEdit* field) {
    // The first caption is for dtmMappeEdit, the one field connected here that has no case of its
    // own below.
    QString caption = QStringLiteral("Mappe for DTM-filer");
    if (field == billedeMappeEdit) caption = QStringLiteral("Mappe for billeder/teksturer");
    if (field == symb3dMappe) caption = QStringLiteral("Mappe for 3D-symboler");
    const QString current = field->text().trimmed();
    // Starts in the current folder if it exists and otherwise in the settings folder, so a
    // mistyped path still gives a usable starting point.
    const std::optional<QString> chosen = SelectFolder(caption, DirExists(current) ? current : m_s.settingsFolder);
    if (chosen && !chosen->isEmpty()) field->setText(FolderEntryText(*chosen));
}

// --- Symbol lists --------------------------------------------------------------------------

void TMAVParamForm::LoadPictureListClick() {
    const QString list = chooseFile(QStringLiteral("Hent Liste: "), billedeSymbEdit->text().trimmed(), listFilter, false);
    if (list.isEmpty()) return;
    billedeSymbEdit->setText(list);
    // Read into a local list, so a list file that cannot be read leaves the current symbols in
    // place.
    QStringList files;
    if (!ReadSymbolListFile(list, files)) {
        ShowError(QStringLiteral("Fejl ved indlæsning af png-symboler !"));
        return;
    }
    pictureSymbolFiles = files;
    pictureSymbolImages.clear();
    // The result of LoadBitmapFile is not tested: a file that fails still gets a thumbnail, since
    // all names from the list file are kept and both lists must have the same length.
    for (const QString& f : files) {
        QImage picture;
        LoadBitmapFile(f, picture);
        pictureSymbolImages << thumbnailOf(picture);
    }
    symbolListsChanged = true;
}

void TMAVParamForm::AddPictureSymbolsClick() {
    QStringList files;
    if (chooseFile(QStringLiteral("Hent symbol til liste"), QString(),
                   SuiteFileFilter(kindPicture, m_s), false, &files).isEmpty())
        return;
    for (const QString& f : files) {
        QImage picture;
        // Here a failing file is skipped altogether, name and thumbnail, which keeps the two lists
        // in step. The change flag is raised just when a symbol was really added.
        if (!LoadBitmapFile(f, picture)) continue;
        pictureSymbolFiles << f;
        pictureSymbolImages << thumbnailOf(picture);
        symbolListsChanged = true;
    }
}

void TMAVParamForm::showSymbols(const QString& caption, const QStringList& files) {
    // exec returns when the viewer has been closed, so the local viewer and the caller's list both
    // outlast its use.
    TshowSVGF viewer(caption, svgIcons(), files, this);
    viewer.exec();
}

void TMAVParamForm::ShowPictureSymbolsClick() {
    if (pictureSymbolFiles.isEmpty()) {
        platform::showMessage(QStringLiteral("Der er ikke indlæst billede-symboler til liste"));
        return;
    }
    // Fills the gaps left by load, where a null image means that the file has not been read yet.
    // Thumbnails already made are reused, so a second showing does not read those files again. The
    // completed copy is put back before the viewer opens.
    QList<QImage> images = pictureSymbolImages;
    for (qsizetype i = 0; i < pictureSymbolFiles.size(); ++i) {
        if (i < images.size() && !images[i].isNull()) continue;
        QImage picture;
        LoadBitmapFile(pictureSymbolFiles[i], picture);
        // If there are fewer images than names, the thumbnail is appended. As the loop runs in
        // order, it lands at index i and still matches its name.
        if (i < images.size()) images[i] = thumbnailOf(picture);
        else images << thumbnailOf(picture);
    }
    pictureSymbolImages = images;
    showSymbols(QStringLiteral("Vis billede symboler"), pictureSymbolFiles);
}

void TMAVParamForm::saveList(const QStringList& files, const QString& offered, QLineEdit* field) {
    // Shared by both kinds of list. The field takes the name only after the file has been written,
    // so cancelling or a failed write leaves it on the old list.
    const QString name = chooseFile(QStringLiteral("Gem Liste: "), offered, listFilter, true);
    if (name.isEmpty()) return;
    if (platform::writeTextFile(name, files) != platform::FileError::None) {
        ShowError(QStringLiteral("Filen ") + name + QStringLiteral(" kan ikke gemmes !"));
        return;
    }
    field->setText(name);
}

void TMAVParamForm::SavePictureListClick() {
    // An empty picture list is refused, unlike the SVG list, which can be saved empty after a
    // warning.
    if (pictureSymbolFiles.isEmpty()) {
        platform::showMessage(QStringLiteral("Listen er tom"));
        return;
    }
    const QString current = billedeSymbEdit->text().trimmed();
    // Without a name in the field, the offer is bitmapSymbolListName in the settings folder, the
    // same file name that load searches for when the dialog opens.
    saveList(pictureSymbolFiles,
             current.isEmpty() ? QDir(m_s.settingsFolder).filePath(bitmapSymbolListName) : current,
             billedeSymbEdit);
}

void TMAVParamForm::ClearPictureListClick() {
    // Names and thumbnails are cleared together because they are matched by index. The list file
    // on disk is not touched.
    pictureSymbolFiles.clear();
    pictureSymbolImages.clear();
    billedeSymbEdit->clear();
    symbolListsChanged = true;
}

void TMAVParamForm::LoadSvgListClick() {
    const QString list = chooseFile(QStringLiteral("Hent SVG Liste: "), svgSymbEdit->text().trimmed(), listFilter, false);
    if (list.isEmpty()) return;
    svgSymbEdit->setText(list);
    m_s.mav.text[61] = list;
    if (!LoadSvgIcons(list)) ShowError(QStringLiteral("Fejl ved indlæsning af svg-symboler !"));
    symbolListsChanged = true;
}

void TMAVParamForm::AddSvgSymbolsClick() {
    QStringList files;
    if (chooseFile(QStringLiteral("Hent symboler til liste"), QString(),
                   QStringLiteral("SVG filer|*.svg|Alle filer|*.*"), false, &files).isEmpty())
        return;
    // The symbols go straight into the shared collection and not into the dialog, so they are
    // there before OK and remain after a cancel. Icons and names are appended one for one, which
    // keeps an index valid in both.
    SvgIconCollection& icons = svgIcons();
    for (const QString& f : files) {
        icons.appendFromFile(f); // a file that does not load keeps its place
        icons.svgIconFiles << f;
    }
    symbolListsChanged = true;
}

void TMAVParamForm::ShowSvgSymbolsClick() {
    const SvgIconCollection& icons = svgIcons();
    if (icons.count() == 0) {
        platform::showMessage(QStringLiteral("Der er ikke indlæst SVG-symboler til liste"));
        return;
    }
    showSymbols(QStringLiteral("Vis SVG symboler"), icons.svgIconFiles);
}

void TMAVParamForm::SaveSvgListClick() {
    const SvgIconCollection& icons = svgIcons();
    if (icons.svgIconFiles.isEmpty()) platform::showWarning(QStringLiteral("Bemærk: Listen er tom"));
    const QString current = svgSymbEdit->text().trimmed();
    // As for pictures, an empty field is replaced by a standard name in the settings folder, here
    // svgSymbolListFileName.
    saveList(icons.svgIconFiles,
             current.isEmpty() ? QDir(m_s.settingsFolder).filePath(svgSymbolListFileName) : current,
             svgSymbEdit);
}

void TMAVParamForm::ClearSvgListClick() {
    // Icons and names are cleared as a pair; leaving either behind would break the match by index
    // that AddSvgSymbolsClick keeps up.
    svgIcons().clearIcons();
    svgIcons().svgIconFiles.clear();
    symbolListsChanged = true;
}

} // namespace kvp
