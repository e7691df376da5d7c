/*
 * Prepares a map drawing from one of three tabs and opens it in the map editor: a point catalogue
 * as it is, a network plot or a plot of differences. Button1Click saves the code table choice and
 * then acts on the tab in front. The point tab starts the editor directly, while networkPlot and
 * differencePlot first have a plot file made and open the editor only if there is one. The dialog
 * closes only after the editor start has been attempted, so a plot that fails leaves the entries
 * on screen.
 */
#include "shell/forms/plotsetupform.h"

#include "common/data/filekinds.h"
#include "common/data/projectfolder.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/kvpparamform.h"
#include "common/dialogs/regcombobox.h"
#include "modules/kvpmav/exports.h"
#include "platform/textfile.h"
#include "shell/core/dispatch.h"
#include "shell/core/formconventions.h"
#include "shell/core/networkplot.h"
#include "shell/fileediting.h"
#include "shell/formregistry.h"
#include "shell/moduleform.h"
#include "shell/shellicons.h"

#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::shell {

namespace {

QToolButton* Tool(const char* icon, const QString& hint, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setIcon(ToolIcon(QString::fromLatin1(icon), 16));
    b->setToolTip(hint);
    return b;
}

// The key and the limit of 20 are set before Loaded is called. Saving on exit is turned off, so
// the history is stored by the explicit Save calls in Button1Click.
TRegComboBox* History(const QString& key, QWidget* parent) {
    auto* combo = new TRegComboBox(parent);
    combo->setRegKey(key);
    combo->setRegSaveOnExit(false);
    combo->setMaxCount(20);
    combo->Loaded();
    return combo;
}

// The line edit inside the combo box is a widget of its own and is given the same palette, so that
// the typed text takes the colour too. It is absent when the combo box is not editable, hence the
// test.
void Colour(TRegComboBox* combo, bool black) {
    QPalette p = combo->palette();
    p.setColor(QPalette::Text, black ? QColor(Qt::black) : QColor(Qt::red));
    combo->setPalette(p);
    if (combo->lineEdit()) combo->lineEdit()->setPalette(p);
}

// One letter, as kvpdifplot is given it.
QString JN(const QCheckBox* b) {
    return b->isChecked() ? QStringLiteral("J") : QStringLiteral("N");
}

} // namespace

QString DifferencePlotPath(const SuiteTables& s) {
    return s.settingsFolder + QStringLiteral("/difplot.tmp");
}

// Falls back to the program folder when no installed editor is found. Folder and name are joined
// without a separator, so ProgramFolderOf has to supply the ending one. The editor gets the
// settings folder first and the file second.
bool StartMapEditor(const QString& file, SuiteTables& s) {
    const QString program = QString::fromLatin1(editorProgramName);
    QString path = FindInstalledProgram(program, s);
    if (path.isEmpty()) path = ProgramFolderOf(s) + program;
    return ProgramStart(path, {s.settingsFolder, file}, false, s);
}

TMavForm::TMavForm(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Mav"));
    setModal(true);
    SuiteTables& s = suite();
    Pages = new QTabWidget(this);

    PointsPage = new QWidget(Pages);
    auto* points = new QFormLayout(PointsPage);
    // Lays out a combo box with its two buttons; the stretch of 1 gives the combo box all the
    // spare width.
    auto comboRow = [&](TRegComboBox* combo, QToolButton* pick, QToolButton* edit) {
        auto* row = new QHBoxLayout;
        row->addWidget(combo, 1);
        row->addWidget(pick);
        row->addWidget(edit);
        return row;
    };
    MAVpktfil1 = History(QStringLiteral("\\Software\\kvp\\Hist\\pkt"), PointsPage);
    auto* pick1 = Tool("ToolOpen", QStringLiteral("Vælg fil"), PointsPage);
    SpeedButton14 = Tool("ToolEditor", QStringLiteral("Redigér fil"), PointsPage);
    points->addRow(QStringLiteral("Punktkatalog"), comboRow(MAVpktfil1, pick1, SpeedButton14));
    MAVkodefil1 = History(QStringLiteral("\\Software\\kvp\\Hist\\kod"), PointsPage);
    MAVkodefil1->setToolTip(QStringLiteral("Afslut indtastning med <ENTER>"));
    auto* pick2 = Tool("ToolOpen", QStringLiteral("Vælg fil"), PointsPage);
    SpeedButton15 = Tool("ToolEditor", QStringLiteral("Redigér fil"), PointsPage);
    points->addRow(QStringLiteral("Kodetabel"), comboRow(MAVkodefil1, pick2, SpeedButton15));
    Pages->addTab(PointsPage, QStringLiteral("Punkter"));

    ObservationsPage = new QWidget(Pages);
    auto* obs = new QFormLayout(ObservationsPage);
    ListBox1 = new TFileListField(kindFixCatalogue, QStringLiteral("Åbn Fikspunktskatalog"), ObservationsPage);
    obs->addRow(QStringLiteral("Fikspunktskataloger"), ListBox1);
    ListBox2 = new TFileListField(kindCatalogue, QStringLiteral("Åbn Punktkatalog"), ObservationsPage);
    obs->addRow(QStringLiteral("Kataloger med nye punkter"), ListBox2);
    ListBox3 = new TFileListField(kindObservation, QStringLiteral("Åbn Observationskatalog"), ObservationsPage);
    obs->addRow(QStringLiteral("Observationskataloger"), ListBox3);
    Edit1 = new QLineEdit(QStringLiteral("100.0"), ObservationsPage);
    obs->addRow(QStringLiteral("Skalering af fejlellipser"), Edit1);
    Edit2 = new QLineEdit(QStringLiteral("1.0"), ObservationsPage);
    obs->addRow(QStringLiteral("Længde af afstands-linier"), Edit2);
    nyCB = new QCheckBox(QStringLiteral("Ny"), ObservationsPage);
    nyCB->setChecked(true);
    obs->addRow(nyCB);
    Pages->addTab(ObservationsPage, QStringLiteral("Observationer"));

    DifferencesPage = new QWidget(Pages);
    auto* dif = new QFormLayout(DifferencesPage);
    // Uses the same history key as the catalogue on the first tab.
    edit31 = History(QStringLiteral("\\Software\\kvp\\Hist\\pkt"), DifferencesPage);
    auto* pick31 = Tool("ToolOpen", QStringLiteral("Vælg fil"), DifferencesPage);
    auto* edit31Button = Tool("ToolEditor", QStringLiteral("Redigér fil"), DifferencesPage);
    dif->addRow(QStringLiteral("Punktkatalog"), comboRow(edit31, pick31, edit31Button));
    ListBox4 = new TFileListField(kindFixCatalogue, QStringLiteral("Åbn Fikspunktskatalog"), DifferencesPage);
    dif->addRow(QStringLiteral("Fikspunktskataloger"), ListBox4);
    CheckBox1 = new QCheckBox(QStringLiteral("Udtegn xy-pile"), DifferencesPage);
    CheckBox1->setChecked(true);
    dif->addRow(CheckBox1);
    Edit4 = new QLineEdit(QStringLiteral("1.00"), DifferencesPage);
    dif->addRow(QStringLiteral("Overdrivelsesfaktor"), Edit4);
    CheckBox2 = new QCheckBox(QStringLiteral("Udtegn z-pile"), DifferencesPage);
    dif->addRow(CheckBox2);
    Edit5 = new QLineEdit(QStringLiteral("1.00"), DifferencesPage);
    dif->addRow(QStringLiteral("Overdrivelsesfaktor"), Edit5);
    CheckBox3 = new QCheckBox(QStringLiteral("Kopiér kode fra fikspunkter"), DifferencesPage);
    dif->addRow(CheckBox3);
    CheckBox4 = new QCheckBox(QStringLiteral("Fikspunktskataloger med differencer"), DifferencesPage);
    dif->addRow(CheckBox4);
    Pages->addTab(DifferencesPage, QStringLiteral("Differencer"));

    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button2 = new QPushButton(QStringLiteral("&Afbryd"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages, 1);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &TMavForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before the start texts are set below, so those texts are judged by Change as well.
    connect(MAVpktfil1, &QComboBox::editTextChanged, this, &TMavForm::Change);
    connect(MAVkodefil1, &QComboBox::editTextChanged, this, &TMavForm::Change);
    // The first two pickers offer the current text only if that file exists. The one on the
    // difference tab offers it in any case.
    connect(pick1, &QToolButton::clicked, this,
            [this] { pickInto(MAVpktfil1, QStringLiteral("Åbn Punktkatalog"), kindCatalogue, 1, true); });
    connect(pick2, &QToolButton::clicked, this,
            [this] { pickInto(MAVkodefil1, QStringLiteral("Åbn kodefil"), kindCodeTable, 1, true); });
    connect(pick31, &QToolButton::clicked, this,
            [this] { pickInto(edit31, QStringLiteral("Åbn Punktkatalog"), kindCatalogue, 2, false); });
    // Expands the typed name with the kind's rules before opening it, as the user may have entered
    // a short name.
    auto editCombo = [](TRegComboBox* combo, int kind) {
        EditFileByConvention(ExpandSuiteFileName(combo->currentText(), kind), suite());
    };
    connect(SpeedButton14, &QToolButton::clicked, this, [=, this] { editCombo(MAVpktfil1, kindCatalogue); });
    connect(SpeedButton15, &QToolButton::clicked, this, [=, this] { editCombo(MAVkodefil1, kindCodeTable); });
    connect(edit31Button, &QToolButton::clicked, this, [=, this] { editCombo(edit31, kindCatalogue); });
    for (TFileListField* l : {ListBox1, ListBox2, ListBox3})
        l->editTakesSoleEntry = true;
    // The differences take the same catalogue twice when it is chosen twice.
    disconnect(ListBox4->PickButton, &QToolButton::clicked, ListBox4, &TFileListField::PickClick);
    // The list's own handler was disconnected first; with both in place one click would open two
    // dialogs. The name is added straight to the list widget, without a test for duplicates, and
    // nothing is added when the selection is cancelled.
    connect(ListBox4->PickButton, &QToolButton::clicked, this, [this] {
        SuiteFileDialog dialog;
        dialog.title = QStringLiteral("Åbn Fikspunktskatalog");
        dialog.kind = kindFixCatalogue;
        dialog.options = 2;
        QString name;
        if (SelectSuiteFile(name, dialog)) ListBox4->List->addItem(name);
    });

    MAVpktfil1->setEditText(DefaultFileName(kindCatalogue, s));
    // Entry 161 holds the code table last confirmed with OK; Button1Click writes it.
    MAVkodefil1->setEditText(ExpandSuiteFileName(s.tovrPar[161].value.trimmed(), kindCodeTable, s));
    Change();
}

void TMavForm::pickInto(TRegComboBox* combo, const QString& title, int kind, int options, bool onlyExisting) {
    SuiteFileDialog dialog;
    const QString text = combo->currentText();
    // The condition is the whole of "not onlyExisting, or the file exists". With onlyExisting
    // false the text is offered unchanged; with it true, a name that is not on disk gives an empty
    // offer.
    dialog.offered = !onlyExisting || SuiteFileExists(text, kind, suite()) ? text : QString();
    dialog.title = title;
    dialog.kind = kind;
    dialog.options = options;
    QString name = dialog.offered;
    // A cancelled selection leaves the combo box untouched. A new text sets off editTextChanged,
    // and for the first tab's boxes that runs Change.
    if (SelectSuiteFile(name, dialog)) combo->setEditText(name);
}

void TMavForm::Change() {
    const struct {
        TRegComboBox* combo;
        QToolButton* edit;
        int kind;
    } rows[] = {{MAVpktfil1, SpeedButton14, kindCatalogue}, {MAVkodefil1, SpeedButton15, kindCodeTable}};
    for (const auto& r : rows) {
        // A missing file turns off the edit button, colours the text red and sets the hint. It
        // only marks the field: OK stays available, because a blank or "-" catalogue is a valid
        // choice there.
        const bool there = SuiteFileExists(r.combo->currentText(), r.kind, suite());
        r.edit->setEnabled(there);
        Colour(r.combo, there);
        r.combo->setToolTip(there ? QString() : QStringLiteral("Katalog findes ikke!"));
        if (r.combo->lineEdit()) r.combo->lineEdit()->setCursorPosition(0);
    }
}

void TMavForm::Button1Click() {
    SuiteTables& s = suite();
    // Done before the tabs part ways, so the code table is in the settings file when the editor or
    // a plot module starts, and it is kept even if the plot then fails.
    s.tovrPar[161].value = MAVkodefil1->currentText();
    SaveTovrPar(s);
    MAVkodefil1->Save();
    QWidget* page = Pages->currentWidget();
    if (page == PointsPage) {
        MAVpktfil1->Save();
        const QString text = MAVpktfil1->currentText();
        const QString t = text.trimmed();
        // A blank or "-" catalogue opens uden_navn.txt in the settings folder instead. Any other
        // text is passed on as it was typed, not in its trimmed form.
        StartMapEditor(t.isEmpty() || t == QStringLiteral("-") ? s.settingsFolder + QStringLiteral("/uden_navn.txt")
                                                                : text,
                       s);
        accept();
    } else if (page == ObservationsPage) {
        // Both plot methods call accept themselves, so that they can return early and keep the
        // dialog open.
        networkPlot();
    } else {
        differencePlot();
    }
}

void TMavForm::networkPlot() {
    SuiteTables& s = suite();
    const QStringList fix = ListBox1->names(), fresh = ListBox2->names(), obs = ListBox3->names();
    // All three groups are needed; if one is empty, nothing is written and the dialog just stays.
    if (fix.isEmpty() || fresh.isEmpty() || obs.isEmpty()) return;
    const QString plot = NetworkPlotPath(s);
    // Two ways to the same plot file: with "Ny" checked WriteNetworkPlot builds it from the lists,
    // otherwise the module kvpnetplot does so from a list file.
    if (nyCB->isChecked()) {
        NetworkPlotInput in;
        in.ellipseScale = Edit1->text();
        in.tickLength = Edit2->text();
        in.fixedCatalogues = fix;
        in.newCatalogues = fresh;
        in.observationCatalogues = obs;
        const NetworkPlotResult r = WriteNetworkPlot(in, s);
        // Messages are shown even when the plot was written, so they can be warnings; only the
        // written flag decides whether to go on.
        for (const QString& m : r.messages)
            ShowError(m, false);
        if (!r.written) return;
    } else {
        const QString list = FileListPath(s);
        if (platform::writeTextFile(list, fix + fresh + obs) != platform::FileError::None)
            ShowError(QStringLiteral("Filen: %1 kan ikke skrives").arg(list), false);
        // An earlier plot must not pass for the new one when the module writes none.
        QFile::remove(plot);
        // The counts divide the one list file into its groups, so their order must match fix,
        // fresh, obs as written above.
        const int32_t nFix = int32_t(fix.size()), nNew = int32_t(fresh.size()), nObs = int32_t(obs.size());
        const ModuleText scale(Edit1->text()), tick(Edit2->text()), folder(s.settingsFolder), files(list),
            out(plot);
        kvpnetplot(&nFix, &nNew, &nObs, scale.data(), tick.data(), folder.data(), files.data(), out.data(),
                   scale.length(), tick.length(), folder.length(), files.length(), out.length());
        // No result is taken from kvpnetplot, so the presence of the file is the sign of success.
        // That holds only because any old plot was removed before the call.
        if (!QFile::exists(plot)) return;
    }
    StartMapEditor(plot, s);
    accept();
}

void TMavForm::differencePlot() {
    SuiteTables& s = suite();
    // Unlike in networkPlot, an empty list is not refused here: the list file is then written
    // without names and n is 0.
    const QStringList fix = ListBox4->names();
    const QString list = FileListPath(s);
    const platform::FileError e = platform::writeTextFile(list, fix);
    // Without the list file the module would have nothing to read or would meet an older list, so
    // the method ends here with the dialog open.
    if (e != platform::FileError::None) {
        ShowError(platform::fileErrorMessage(e, list));
        return;
    }
    const QString plot = DifferencePlotPath(s);
    // The path is the same for every run, so a leftover plot would satisfy the existence test
    // below even if kvpdifplot wrote nothing.
    QFile::remove(plot);
    const int32_t n = int32_t(fix.size());
    const ModuleText xy(JN(CheckBox1)), copy(JN(CheckBox3)), z(JN(CheckBox2)), withDiff(JN(CheckBox4)),
        xyFactor(Edit4->text()), zFactor(Edit5->text()), folder(s.settingsFolder), catalogue(edit31->currentText()),
        files(list), out(plot);
    // The copy choice stands between the xy and z choices, unlike the order on the tab. The four
    // one-letter texts have the same type, so the compiler would not notice a swap; the lengths
    // must follow the same order.
    kvpdifplot(&n, xy.data(), copy.data(), z.data(), withDiff.data(), xyFactor.data(), zFactor.data(), folder.data(),
               catalogue.data(), files.data(), out.data(), xy.length(), copy.length(), z.length(), withDiff.length(),
               xyFactor.length(), zFactor.length(), folder.length(), catalogue.length(), files.length(),
               out.length());
    if (!QFile::exists(plot)) return;
    StartMapEditor(plot, s);
    accept();
}

void RegisterPlotSetupForm() {
    // The dialog lives on the stack for the length of exec, so each opening starts from fresh
    // fields. The preset is ignored.
    RegisterShellForm(QStringLiteral("TMavForm"), [](QWidget* owner, const FormPreset&) {
        TMavForm form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
