/*
 * Converts raw survey data of several instrument formats to Kvp catalogues, and catalogues to
 * LandXML. One form serves all the formats: the constructor builds every parameter page but adds
 * only the one belonging to the format number. run() saves two settings and then follows one of
 * two paths. Either moduleCall() packs names and switches for a conversion module and runModule()
 * passes them on, or the call comes back empty and a reader or writer from the formats namespace
 * does the work and returns a message. The choice between observations and coordinates also steers
 * the proposed catalogue name and the file picker.
 */
#include "shell/forms/rawdataconversionform.h"

#include "common/data/filekinds.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "modules/kvpconv/exports.h"
#include "shell/core/formconventions.h"
#include "shell/core/shellstate.h"
#include "shell/formats/landxmlreader.h"
#include "shell/formats/landxmlwriter.h"
#include "shell/formats/trimbledc.h"
#include "shell/formats/trimbledini.h"
#include "shell/formats/trimbletext.h"
#include "shell/formregistry.h"
#include "shell/forms/designfilesettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::shell {

namespace {

// One row of the table below. The texts are UTF-8 literals, so they have to be turned into strings
// with fromUtf8.
struct FormatTexts {
    int format;
    const char* caption;
    const char* rawLabel;
    const char* catalogueLabel;
};

// The captions and file labels of the format numbers (the menus set the same captions).
constexpr FormatTexts formatTexts[] = {
    {fmtGeodimeter, "Geodimeter --> Kvp", "Geodimeter rådata-fil", "Nyt katalog"},
    {fmtLeica, "Leica --> Kvp", "Leica rådata-fil", "Nyt katalog"},
    {fmtSokkia, "Sokkia --> Kvp", "Sokkia rådata-fil", "Nyt katalog"},
    {fmtZeiss, "Zeiss --> Kvp", "Zeiss rådata-fil", "Nyt katalog"},
    {fmtLeicaSkiIn, "Leica SKI --> Kvp", "Leica SKI rådata-fil", "Nyt katalog"},
    {fmtLeicaSkiOut, "Kvp --> Leica SKI", "Punktkatalog", "Leica SKI fil"},
    {fmtTrimbleDc, "Trimble --> Kvp", "Trimble rådata-fil", "Nyt katalog"},
    {fmtTrimbleDini, "Trimble DINI --> Kvp", "Trimble rådata-fil", "Nyt katalog"},
    {fmtLandXmlIn, "LandXML --> Kvp", "LandXML-fil", "Nyt katalog"},
    {fmtLandXmlOut, "Kvp --> LandXML", "Punktkatalog", "LandXML fil"},
    {fmtTrimbleText, "Trimble txt --> Kvp", "Trimble rådata-fil", "Nyt katalog"},
};

// A number not in the table gets neutral labels and an empty caption. That fallback is static
// because the caller receives a reference, which must outlive the call.
const FormatTexts& TextsOf(int format) {
    for (const FormatTexts& t : formatTexts)
        if (t.format == format) return t;
    static const FormatTexts none{0, "", "Rådata-fil", "Nyt katalog"};
    return none;
}

// A "Datatype" group on "Observationer".
QButtonGroup* DataTypeGroup(QWidget* page, QVBoxLayout* layout) {
    auto* box = new QGroupBox(QStringLiteral("Datatype"), page);
    auto* rows = new QVBoxLayout(box);
    auto* group = new QButtonGroup(page);
    // The ids follow the order of the texts: 0 for observations, 1 for coordinates.
    // coordinatesChosen() and run() work with these numbers, so the order cannot be changed alone.
    int id = 0;
    for (const char* item : {"Observationer", "Koordinater"}) {
        auto* b = new QRadioButton(QString::fromUtf8(item), box);
        rows->addWidget(b);
        group->addButton(b, id++);
    }
    group->button(0)->setChecked(true);
    layout->addWidget(box);
    return group;
}

// Ids count from 0 in the order of the items, and the first is chosen. The list must not be empty:
// button(0) would then be null.
QButtonGroup* ChoiceGroup(QWidget* page, QVBoxLayout* layout, const QString& title, std::initializer_list<const char*> items) {
    auto* box = new QGroupBox(title, page);
    auto* rows = new QVBoxLayout(box);
    auto* group = new QButtonGroup(page);
    int id = 0;
    for (const char* item : items) {
        auto* b = new QRadioButton(QString::fromUtf8(item), box);
        rows->addWidget(b);
        group->addButton(b, id++);
    }
    group->button(0)->setChecked(true);
    layout->addWidget(box);
    return group;
}

int32_t Flag(const QCheckBox* b) {
    return b->isChecked() ? 1 : 0;
}

// The label field's default: "<name>" completed with kind 2, empty when it does not exist.
QString LabelDefault(const char* name) {
    const QString full = ExpandSuiteFileName(QString::fromLatin1(name), 2);
    return SuiteFileExists(full, 2, suite()) ? full : QString();
}

} // namespace

// Change() uses this to keep the start button off, and run() to leave at once. Any number other
// than the two SKI formats counts as convertible.
bool RawFormatConverts(int format) {
    return format != fmtLeicaSkiIn && format != fmtLeicaSkiOut;
}

Tkvp3aForm::Tkvp3aForm(int format, const QString& caption, QWidget* owner)
    : TModuleForm(caption.isEmpty() ? QString::fromUtf8(TextsOf(format).caption) : caption, owner), m_format(format) {
    setObjectName(QStringLiteral("Tkvp3aForm"));
    const FormatTexts& texts = TextsOf(format);
    RaaFil = addFileField(QString::fromUtf8(texts.rawLabel), FieldRole::Input, 6, QStringLiteral("Åbn rådatafil"));
    kvpfil = addFileField(QString::fromUtf8(texts.catalogueLabel), FieldRole::Output, 7, QStringLiteral("Åbn Kvp-katalog"),
                          true);
    // The field's own check box under a second name, not another widget.
    appendKvpFil = kvpfil->Append;
    // The field's own picker is replaced because the kind of file to offer depends on the chosen
    // data type: 7 for observations, 8 for coordinates.
    disconnect(kvpfil->PickButton, &QToolButton::clicked, kvpfil, &TFileField::PickClick);
    connect(kvpfil->PickButton, &QToolButton::clicked, this, &Tkvp3aForm::nykvpfilClick);
    setMainInput(RaaFil);

    // Makes a page and hands its layout back through the reference. The variable l is reused, so
    // whatever is added goes to the latest page until the next call.
    const auto page = [this](QVBoxLayout*& layout) {
        auto* p = new QWidget(Pages);
        layout = new QVBoxLayout(p);
        return p;
    };
    QVBoxLayout* l = nullptr;

    // All the pages are built for every format, since coordinatesChosen(), Change() and run() read
    // widgets on several of them without asking which page is shown.
    TabSheet2 = page(l);
    LabelFil = new TFileField(FieldRole::Input, 2, QStringLiteral("Åbn Label-fil"), false, TabSheet2);
    LabelFil->pickFilterIndex = 2;
    LabelFil->setText(QStringLiteral("LabelFil"));
    auto* f2 = new QFormLayout;
    f2->addRow(QStringLiteral("Label fil"), LabelFil);
    l->addLayout(f2);
    l->addStretch();

    TabSheet3 = page(l);
    CheckBox1 = new QCheckBox(QStringLiteral("Fjern kommentarlinier (type 8)"), TabSheet3);
    l->addWidget(CheckBox1);
    l->addStretch();

    TabSheet4 = page(l);
    CheckBox2 = new QCheckBox(QStringLiteral("Header med administrative oplysninger"), TabSheet4);
    l->addWidget(CheckBox2);
    RadioGroup1 = DataTypeGroup(TabSheet4, l);
    l->addStretch();

    TabSheet5 = page(l);
    labedit = new TFileField(FieldRole::Input, 2, QStringLiteral("Åbn Label-fil"), false, TabSheet5);
    labedit->pickFilterIndex = 2;
    labedit->setText(QStringLiteral("LabelFil"));
    SpinEdit14 = new QSpinBox(TabSheet5);
    SpinEdit14->setRange(0, 100);
    SpinEdit15 = new QSpinBox(TabSheet5);
    SpinEdit15->setRange(1, 10);
    auto* f5 = new QFormLayout;
    f5->addRow(QStringLiteral("Label fil"), labedit);
    f5->addRow(QStringLiteral("Max. specialkode i konv."), SpinEdit14);
    f5->addRow(QStringLiteral("INFO kodesystem"), SpinEdit15);
    l->addLayout(f5);
    l->addStretch();

    TabSheet6 = page(l);
    SkiCoordinateType = ChoiceGroup(TabSheet6, l, QStringLiteral("Koordinatsystem-type"), {"Geografisk", "Kartesisk", "Grid"});
    SkiEllipsoid = ChoiceGroup(TabSheet6, l, QStringLiteral("Ellipsoide"), {"WGS 1984", "Undefined", "International Hayford"});
    SkiProjection = new QLineEdit(QStringLiteral("Undefined"), TabSheet6);
    auto* f6 = new QFormLayout;
    f6->addRow(QStringLiteral("Projection set:"), SkiProjection);
    l->addLayout(f6);
    l->addStretch();

    TabSheet7 = page(l);
    RadioGroup4 = DataTypeGroup(TabSheet7, l);
    CheckBox5 = new QCheckBox(QStringLiteral("Midling af gentagne obs."), TabSheet7);
    l->addWidget(CheckBox5);
    l->addStretch();

    TabSheet8 = page(l);
    RadioGroup5 = DataTypeGroup(TabSheet8, l);
    CheckBox3 = new QCheckBox(QStringLiteral("Geometrikodning"), TabSheet8);
    CheckBox4 = new QCheckBox(QStringLiteral("HeXML data"), TabSheet8);
    l->addWidget(CheckBox3);
    l->addWidget(CheckBox4);
    l->addStretch();

    TabSheet9 = page(l);
    ComboBox2 = new QComboBox(TabSheet9);
    // Editable, so a separator outside the list can be typed. The reader receives the text as it
    // stands, "<TAB>" included.
    ComboBox2->setEditable(true);
    ComboBox2->addItems({"<TAB>", ",", ";", ":", "|", "!", "#", "*", "+", "", " "});
    ComboBox1 = new QComboBox(TabSheet9);
    ComboBox1->addItems({".", ","});
    ComboBox1->setCurrentIndex(1);
    Edit2 = new QLineEdit(TabSheet9);
    Edit3 = new QLineEdit(TabSheet9);
    Edit4 = new QLineEdit(TabSheet9);
    Edit5 = new QLineEdit(TabSheet9);
    Edit5->setToolTip(QStringLiteral("punktnr,kode,x,y,z,ihd,opr"));
    Edit6 = new QLineEdit(TabSheet9);
    Edit6->setToolTip(QStringLiteral("punktnr,kode,x,y,z,shd,hv,vv,sd,opr"));
    auto* f9 = new QFormLayout;
    f9->addRow(QStringLiteral("Skilletegn"), ComboBox2);
    f9->addRow(QStringLiteral("Decimaltegn"), ComboBox1);
    l->addLayout(f9);
    RadioGroup6 = DataTypeGroup(TabSheet9, l);
    auto* g9 = new QFormLayout;
    g9->addRow(QStringLiteral("ID for Opstilling"), Edit2);
    g9->addRow(QStringLiteral("ID for Observation"), Edit3);
    g9->addRow(QStringLiteral("ID for Kommentar"), Edit4);
    g9->addRow(QStringLiteral("IDX for Opstilling"), Edit5);
    g9->addRow(QStringLiteral("IDX for Observation"), Edit6);
    l->addLayout(g9);
    l->addStretch();

    // Only the format's own page is shown.
    QWidget* shown = nullptr;
    // Leica SKI input, Trimble DINI and LandXML output have no case here: shown stays null and
    // they get no "Parametre" tab.
    switch (format) {
    case fmtGeodimeter: shown = TabSheet2; break;
    case fmtLeica: shown = TabSheet5; break;
    case fmtSokkia: shown = TabSheet3; break;
    case fmtZeiss: shown = TabSheet4; break;
    case fmtLeicaSkiOut: shown = TabSheet6; break;
    case fmtTrimbleDc: shown = TabSheet7; break;
    case fmtLandXmlIn: shown = TabSheet8; break;
    case fmtTrimbleText: shown = TabSheet9; break;
    default: break;
    }
    // A page that is not added remains a child of Pages and would be drawn on top of the tabs, so
    // it is hidden. Its widgets live on and can still be read.
    for (QWidget* p : {TabSheet2, TabSheet3, TabSheet4, TabSheet5, TabSheet6, TabSheet7, TabSheet8, TabSheet9})
        if (p == shown) Pages->addTab(p, QStringLiteral("Parametre"));
        else p->hide();

    connect(RadioGroup5, &QButtonGroup::idClicked, this, &Tkvp3aForm::RadioGroup5Click);
    connect(RadioGroup6, &QButtonGroup::idClicked, this, &Tkvp3aForm::RadioGroup5Click);
    connect(LabelFil, &TFileField::changed, this, &Tkvp3aForm::Change);
    connect(labedit, &TFileField::changed, this, &Tkvp3aForm::Change);

    // Defaults.
    const SuiteTables& s = suite();
    Pages->setCurrentIndex(0);
    appendKvpFil->setChecked(false);
    RaaFil->setText(DefaultInputName(6, s));
    // Each label field gets its default only for its own format, and stays empty if that file does
    // not exist.
    LabelFil->setText(format == fmtGeodimeter ? LabelDefault("geodat.lab") : QString());
    labedit->setText(format == fmtLeica ? LabelDefault("wild.lab") : QString());
    kvpfil->setText(JobFileName(156, 7));
    // Blank or non-numeric text becomes 0. The first box accepts 0, but the second starts at 1 and
    // so shows 1; run() then saves the numbers shown.
    SpinEdit14->setValue(SettingText(171).trimmed().toInt());
    SpinEdit15->setValue(SettingText(208).trimmed().toInt());
    Edit2->setText(QStringLiteral("Stationeringsopsætning"));
    Edit3->setText(QStringLiteral("Fikspunkt,Topo"));
    Edit4->setText(QStringLiteral("Overskrift"));
    // Positions in the order of the field's tool tip: here punktnr is 2, kode 4, x 10, y 11, z 12,
    // ihd 23 and opr 25. The line for observations pairs up the same way, with ten entries.
    Edit5->setText(QStringLiteral("2,4,10,11,12,23,25"));
    Edit6->setText(QStringLiteral("2,4,5,6,7,23,26,27,28,25"));
    // Until now Change() has returned at once, so the texts set above could not set it off on a
    // half-filled form. The call below brings everything up to date in one go.
    m_built = true;
    Change();
}

// Looks through all four groups without asking for the format. That works because at most one of
// them is on a visible page; the others stay at their first button, id 0.
bool Tkvp3aForm::coordinatesChosen() const {
    for (const QButtonGroup* g : {RadioGroup1, RadioGroup4, RadioGroup5, RadioGroup6})
        if (g->checkedId() == 1) return true;
    return false;
}

// Puts the default name for the new data type in the field, replacing a name the user has typed.
// Entry 157 goes with kind 8, entry 156 with kind 7.
void Tkvp3aForm::RadioGroup5Click() {
    kvpfil->setText(coordinatesChosen() ? JobFileName(157, 8) : JobFileName(156, 7));
}

void Tkvp3aForm::nykvpfilClick() {
    SuiteFileDialog dialog;
    dialog.offered = kvpfil->text();
    dialog.title = QStringLiteral("Åbn Kvp-katalog");
    dialog.kind = coordinatesChosen() ? 8 : 7;
    dialog.options = 2;
    dialog.save = true;
    QString name = kvpfil->text();
    // When the dialog is cancelled the field keeps its old name.
    if (!SelectSuiteFile(name, dialog)) return;
    kvpfil->setText(name);
    kvpfil->EditButton->setEnabled(true);
}

void Tkvp3aForm::Change() {
    if (!m_built) return;
    // The base goes first, so that the SKI test further down has the last word on the start
    // button.
    TModuleForm::Change();
    LabelFil->refresh();
    labedit->refresh();
    // Leica SKI has a page but no conversion.
    if (!RawFormatConverts(m_format)) StartButton->setEnabled(false);
    RaaFil->Edit->setToolTip(ExpandSuiteFileName(RaaFil->text(), 6));
    kvpfil->Edit->setToolTip(catalogue());
}

// The modules and the two readers for Trimble DC and DINI get this completed name; the LandXML and
// Trimble text conversions are given the field's text as typed.
QString Tkvp3aForm::catalogue() const {
    return ExpandSuiteFileName(kvpfil->text(), 7);
}

// The order of numbers and texts is a contract with runModule(), which picks them by index. An
// empty module name tells run() that the format is handled by a reader or writer instead.
RawModuleCall Tkvp3aForm::moduleCall() const {
    const int32_t append = AppendModeOf(appendKvpFil->isChecked(), -1);
    const QString folder = suite().settingsFolder;
    switch (m_format) {
    case fmtGeodimeter:
        return {QStringLiteral("GEO2KVP"), {append}, {RaaFil->text(), catalogue(), LabelFil->text(), folder}};
    case fmtLeica:
        return {QStringLiteral("LEICA2KVP"), {append}, {RaaFil->text(), catalogue(), labedit->text(), folder}};
    case fmtSokkia:
        // The switch is turned round: a ticked "Fjern" sends 0 and an unticked one 1, which is why
        // Flag() is not used.
        return {QStringLiteral("SOKKIA2KVP"), {append, CheckBox1->isChecked() ? 0 : 1},
                {RaaFil->text(), catalogue(), folder}};
    case fmtZeiss:
        return {QStringLiteral("ZEISS2KVP"), {append, Flag(CheckBox2), RadioGroup1->checkedId()},
                {RaaFil->text(), catalogue(), folder}};
    default:
        return {};
    }
}

void Tkvp3aForm::runModule(const RawModuleCall& c) {
    // All the texts are built before any pointer is taken, as a growing vector may move them. They
    // must also live until the module returns.
    std::vector<ModuleText> t;
    for (const QString& text : c.texts)
        t.emplace_back(text);
    // Numbers go by address and must be as many as the branch uses: one for GEO2KVP and LEICA2KVP,
    // two for SOKKIA2KVP, three for ZEISS2KVP. The text lengths follow at the end, in the order of
    // the texts. An unknown module name does nothing.
    const int32_t* n = c.numbers.data();
    if (c.module == u"GEO2KVP")
        GEO2KVP(&n[0], t[0].data(), t[1].data(), t[2].data(), t[3].data(), t[0].length(), t[1].length(),
                t[2].length(), t[3].length());
    else if (c.module == u"LEICA2KVP")
        LEICA2KVP(&n[0], t[0].data(), t[1].data(), t[2].data(), t[3].data(), t[0].length(), t[1].length(),
                  t[2].length(), t[3].length());
    else if (c.module == u"SOKKIA2KVP")
        SOKKIA2KVP(&n[0], t[0].data(), t[1].data(), t[2].data(), &n[1], t[0].length(), t[1].length(), t[2].length());
    else if (c.module == u"ZEISS2KVP")
        ZEISS2KVP(&n[0], &n[1], &n[2], t[0].data(), t[1].data(), t[2].data(), t[0].length(), t[1].length(),
                  t[2].length());
}

void Tkvp3aForm::run() {
    if (!RawFormatConverts(m_format)) return;
    // The Leica page's two settings are saved for every format (the spin boxes hold the values
    // read when the form opened).
    SetSetting(171, QString::number(SpinEdit14->value()));
    // Both settings are saved ahead of the label check, so they are kept even when the run stops
    // there.
    SetSetting(208, QString::number(SpinEdit15->value()));
    SaveTovrPar();

    // Only Geodimeter and Leica need a label file. A blank field fails the test too, since an
    // empty name is not a file.
    const TFileField* label = m_format == fmtGeodimeter ? LabelFil : m_format == fmtLeica ? labedit : nullptr;
    if (label && !QFileInfo(label->text()).isFile()) {
        ShowError(QStringLiteral("Labelfil: ") + label->text() + QStringLiteral(" findes ikke"));
        return;
    }

    const RawModuleCall call = moduleCall();
    if (!call.module.isEmpty()) {
        runModule(call);
        return;
    }
    const bool observations = RadioGroup5->checkedId() == 0;
    formats::ConversionResult r;
    // A format without a case below keeps this result with its empty message, and the run ends
    // quietly.
    r.ok = true;
    switch (m_format) {
    case fmtTrimbleDc:
        // The reader's data types start at 1 and the button ids at 0: "Observationer" goes from 0
        // to 1, "Koordinater" from 1 to 2.
        r = formats::ReadTrimbleDc(RaaFil->text(), catalogue(), formats::TrimbleDcData(RadioGroup4->checkedId() + 1),
                                   CheckBox5->isChecked());
        break;
    case fmtTrimbleDini:
        r = formats::ReadTrimbleDini(RaaFil->text(), catalogue());
        break;
    case fmtLandXmlIn:
        // The HeXML box chooses the reader; "Geometrikodning" counts only for plain LandXML.
        r = CheckBox4->isChecked()
                ? formats::ReadHeXml(RaaFil->text(), kvpfil->text(), observations)
                : formats::ReadLandXml(RaaFil->text(), kvpfil->text(), observations, CheckBox3->isChecked());
        break;
    case fmtLandXmlOut:
        // The direction is reversed here: the input field holds the point catalogue and the output
        // field the new LandXML file, as their labels say.
        r = formats::WriteLandXml(RaaFil->text(), kvpfil->text());
        break;
    case fmtTrimbleText: {
        formats::TrimbleTextOptions o;
        // Passed on as the bare id, 0 or 1, without the step of one used for Trimble DC.
        o.dataType = RadioGroup6->checkedId();
        o.decimalSign = ComboBox1->currentText();
        o.separator = ComboBox2->currentText();
        o.setupId = Edit2->text();
        o.observationId = Edit3->text();
        o.commentId = Edit4->text();
        o.setupIndexes = Edit5->text();
        o.observationIndexes = Edit6->text();
        r = formats::ReadTrimbleText(RaaFil->text(), kvpfil->text(), o);
        break;
    }
    default:
        break;
    }
    // No message means nothing to show. Otherwise ok only decides between a plain message and an
    // error window.
    if (r.message.isEmpty()) return;
    if (r.ok) ShowMsg(r.message);
    else ShowError(r.message);
}

void RegisterRawDataConversionForm() {
    // The preset's number is the format, and an empty caption falls back to the table's. The form
    // lives on the stack, so exec() has to return before it is destroyed.
    RegisterShellForm(QStringLiteral("Tkvp3aForm"), [](QWidget* owner, const FormPreset& preset) {
        Tkvp3aForm form(preset.number, preset.caption, owner);
        form.exec();
    });
}

} // namespace kvp::shell
