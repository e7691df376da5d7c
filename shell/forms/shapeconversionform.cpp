#include "shell/forms/shapeconversionform.h"

#include "common/data/filekinds.h"
#include "common/data/projectfolder.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/smalldialogs.h"
#include "platform/messages.h"
#include "platform/process.h"
#include "shell/core/formconventions.h"
#include "shell/fileediting.h"
#include "shell/formregistry.h"
#include "shell/shellicons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::shell {

namespace {

constexpr int kindGis = 10;
constexpr int kindPointCatalogue = 8;

QString FlagOf(const QCheckBox* b) {
    return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

QToolButton* Button(QWidget* parent, const char* icon, const char* hint) {
    auto* b = new QToolButton(parent);
    b->setIcon(ToolIcon(QString::fromLatin1(icon), 16));
    b->setToolTip(QString::fromUtf8(hint));
    return b;
}

const struct {
    const char* name;
    int number;
} shapeTypes[] = {{"Point", 1}, {"PointZ", 2}, {"Arc", 7}, {"ArcZ", 8}, {"Polygon", 10}, {"PolygonZ", 11}, {"Tekst", 20}};

const QString okText = QStringLiteral("Konvertering afsluttet - OK");
const QString failText = QStringLiteral("Konvertering afsluttet - FEJL");

} // namespace

QStringList ShapeTypeNames() {
    QStringList out;
    for (const auto& t : shapeTypes)
        out << QString::fromLatin1(t.name);
    return out;
}

int ShapeTypeNumber(const QString& name) {
    for (const auto& t : shapeTypes)
        if (name == QLatin1String(t.name)) return t.number;
    return 1;
}

Tkvp3shpF::Tkvp3shpF(int direction, QWidget* owner)
    : TModuleForm(direction == catalogueToShape ? QStringLiteral("Kvp --> Shape") : QStringLiteral("Shape --> Kvp"),
                  owner),
      m_direction(direction == catalogueToShape ? catalogueToShape : shapeToCatalogue) {
    const bool toShape = m_direction == catalogueToShape;
    StartButton->setObjectName(QStringLiteral("Button1"));
    CloseButton->setObjectName(QStringLiteral("Button2"));

    auto* files = qobject_cast<QFormLayout*>(FilesPage->layout());
    InputLabel = new QLabel(QStringLiteral("Shape-filer"), FilesPage);
    auto* input = new QWidget(FilesPage);
    auto* inputRow = new QGridLayout(input);
    inputRow->setContentsMargins(0, 0, 0, 0);
    shpListBox = new QListWidget(input);
    RaaFil = new QLineEdit(input);
    InPickButton = Button(input, "ToolOpen", "Vælg fil");
    InEditButton = Button(input, "ToolEditor", "Redigér fil");
    inputRow->addWidget(shpListBox, 0, 0);
    inputRow->addWidget(RaaFil, 1, 0);
    inputRow->addWidget(InPickButton, 0, 1, Qt::AlignTop);
    inputRow->addWidget(InEditButton, 0, 2, Qt::AlignTop);
    files->addRow(InputLabel, input);
    OutputLabel = new QLabel(toShape ? QStringLiteral("Shape-fil") : QStringLiteral("Nyt Punktkatalog"), FilesPage);
    auto* output = new QWidget(FilesPage);
    auto* outputRow = new QHBoxLayout(output);
    outputRow->setContentsMargins(0, 0, 0, 0);
    kvpfil = new QLineEdit(output);
    OutPickButton = Button(output, "ToolOpen", "Vælg fil");
    OutEditButton = Button(output, "ToolEditor", "Redigér fil");
    outputRow->addWidget(kvpfil, 1);
    outputRow->addWidget(OutPickButton);
    outputRow->addWidget(OutEditButton);
    files->addRow(OutputLabel, output);
    connect(InPickButton, &QToolButton::clicked, this, &Tkvp3shpF::nyRaaFilClick);
    connect(InEditButton, &QToolButton::clicked, this, &Tkvp3shpF::editInFileClick);
    connect(OutPickButton, &QToolButton::clicked, this, &Tkvp3shpF::nykvpfilClick);
    connect(OutEditButton, &QToolButton::clicked, this, &Tkvp3shpF::editOutfileClick);

    // Both parameter pages are made; the page of the other direction is never shown.
    QWidget* page = parametersPage();
    auto* pageLayout = new QVBoxLayout(page);
    auto* fromShape = new QWidget(page);
    auto* one = new QFormLayout(fromShape);
    Edit1 = new QLineEdit(QStringLiteral("100"), fromShape);
    Edit1->setToolTip(QStringLiteral("Numerisk"));
    Edit1->installEventFilter(this);
    one->addRow(QStringLiteral("Start Kode"), Edit1);
    CheckBox1 = new QCheckBox(QStringLiteral("Ombyt X && Y"), fromShape);
    CheckBox4 = new QCheckBox(QStringLiteral("Indlæs attribut-data"), fromShape);
    CheckBox6 = new QCheckBox(QStringLiteral("Skift fortegn på 1. koord."), fromShape);
    CheckBox7 = new QCheckBox(QStringLiteral("Skift fortegn på 2. koord."), fromShape);
    for (QCheckBox* b : {CheckBox1, CheckBox4, CheckBox6, CheckBox7})
        one->addRow(b);
    auto* toShapePage = new QWidget(page);
    auto* two = new QFormLayout(toShapePage);
    ComboBox1 = new QComboBox(toShapePage);
    ComboBox1->addItems(ShapeTypeNames());
    two->addRow(QStringLiteral("Type"), ComboBox1);
    CheckBox2 = new QCheckBox(QStringLiteral("Ombyt X && Y"), toShapePage);
    CheckBox3 = new QCheckBox(QStringLiteral("Dan dBase-fil"), toShapePage);
    CheckBox5 = new QCheckBox(QStringLiteral("Oprindelse som attribut"), toShapePage);
    CheckBox8 = new QCheckBox(QStringLiteral("Skift fortegn på 1. koord."), toShapePage);
    CheckBox9 = new QCheckBox(QStringLiteral("Skift fortegn på 2. koord."), toShapePage);
    for (QCheckBox* b : {CheckBox2, CheckBox3, CheckBox5, CheckBox8, CheckBox9})
        two->addRow(b);
    connect(CheckBox3, &QCheckBox::clicked, this, &Tkvp3shpF::CheckBox3Click);
    pageLayout->addWidget(fromShape);
    pageLayout->addWidget(toShapePage);
    pageLayout->addStretch();
    fromShape->setVisible(!toShape);
    toShapePage->setVisible(toShape);

    // The main window's presets and the defaults.
    const SuiteTables& s = suite();
    const QString shapeDefault =
        ExpandSuiteFileName(s.currentJob.trimmed() + u'.' + SuiteFileDefaultExt(kindGis, s), kindGis, s);
    Pages->setCurrentIndex(0);
    InputLabel->setVisible(!toShape);
    shpListBox->setVisible(!toShape);
    RaaFil->setVisible(toShape);
    InEditButton->setVisible(toShape);
    OutEditButton->setVisible(!toShape);
    if (toShape) {
        ComboBox1->setCurrentIndex(0);
        CheckBox2->setChecked(false);
        CheckBox3->setChecked(true);
        CheckBox5->setEnabled(false);
        kvpfil->setText(shapeDefault);
    } else {
        CheckBox1->setChecked(false);
        if (QFileInfo(shapeDefault).isFile()) shpListBox->addItem(shapeDefault);
    }
}

void Tkvp3shpF::nyRaaFilClick() {
    SuiteFileDialog dialog;
    dialog.options = 2;
    QString name;
    if (m_direction == shapeToCatalogue) {
        dialog.offered = QStringLiteral("*.shp");
        dialog.title = QStringLiteral("Åbn Shape-fil(er)");
        dialog.kind = kindGis;
        dialog.several = true;
        name = dialog.offered;
        QStringList chosen;
        if (!SelectSuiteFile(name, dialog, &chosen)) return;
        // A new choice replaces the list.
        shpListBox->clear();
        shpListBox->addItems(chosen.isEmpty() ? QStringList{name} : chosen);
        return;
    }
    dialog.offered = RaaFil->text();
    dialog.title = QStringLiteral("Åbn Kvp katalog");
    dialog.kind = kindPointCatalogue;
    name = dialog.offered;
    if (SelectSuiteFile(name, dialog)) RaaFil->setText(name);
}

void Tkvp3shpF::nykvpfilClick() {
    SuiteFileDialog dialog;
    dialog.options = 2;
    dialog.save = true;
    dialog.offered = kvpfil->text();
    dialog.title = m_direction == shapeToCatalogue ? QStringLiteral("Åbn Kvp katalog") : QStringLiteral("Åbn Shape-fil");
    dialog.kind = m_direction == shapeToCatalogue ? kindPointCatalogue : kindGis;
    QString name = dialog.offered;
    if (SelectSuiteFile(name, dialog)) kvpfil->setText(name);
}

// The file name reaches the editor as one argument, blanks and all.
void Tkvp3shpF::editInFileClick() {
    EditFileByConvention(RaaFil->text(), suite());
}

void Tkvp3shpF::editOutfileClick() {
    EditFileByConvention(kvpfil->text(), suite());
}

void Tkvp3shpF::CheckBox3Click() {
    CheckBox5->setEnabled(CheckBox3->isChecked());
}

bool Tkvp3shpF::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::FocusOut)
        QMetaObject::invokeMethod(this, &Tkvp3shpF::Edit1Check, Qt::QueuedConnection);
    return TModuleForm::eventFilter(watched, event);
}

void Tkvp3shpF::Edit1Check() {
    const QString t = Edit1->text();
    if (t.startsWith(u'-') || (t.size() > 1 && (t[1] == u'-' || t[1] == u' '))) return;
    bool ok = false;
    t.toInt(&ok);
    if (ok) return;
    platform::showMessage(QStringLiteral("Ulovligt input"));
    Edit1->setFocus();
}

QStringList Tkvp3shpF::shp2kvpArguments(const QString& shapeFile, int code) const {
    return {shapeFile,         kvpfil->text(),    QString::number(code), FlagOf(CheckBox1),
            FlagOf(CheckBox4), FlagOf(CheckBox6), FlagOf(CheckBox7)};
}

QStringList Tkvp3shpF::kvp2shpArguments() const {
    return {RaaFil->text(),
            kvpfil->text(),
            QString::number(ShapeTypeNumber(ComboBox1->currentText())),
            FlagOf(CheckBox2),
            FlagOf(CheckBox3),
            FlagOf(CheckBox5),
            FlagOf(CheckBox8),
            FlagOf(CheckBox9)};
}

bool Tkvp3shpF::checks() {
    if (m_direction == shapeToCatalogue) {
        bool ok = false;
        Edit1->text().trimmed().toInt(&ok);
        if (!ok) {
            ShowError(QStringLiteral("'%1' er ikke en gyldig heltalsværdi").arg(Edit1->text()));
            return false;
        }
    }
    // The output is replaced by the run: ask first, as every form does.
    const QString output = kvpfil->text();
    if (!output.trimmed().isEmpty() && QFileInfo(output).isFile() && AskBeforeOverwriting(suite()) &&
        !accept_win(QStringLiteral("Overskriv ") + output))
        return false;
    return true;
}

int Tkvp3shpF::runConverter(const QString& program, const QStringList& arguments) {
    LauncherState& l = launcher();
    if (l.moduleRunning) {
        ShowError(QStringLiteral("Luk åbent Kvp-modul først ..."));
        return -1;
    }
    const QString path = ProgramFolderOf(suite()) + program;
    l.lastProgram = path;
    l.lastArguments = arguments;
    l.lastCommand = path + u' ' + arguments.join(u' ');
    l.moduleRunning = true;
    const platform::StartResult r =
        platform::startProgram(path, arguments, suite().settingsFolder, platform::StartMode::Wait);
    l.moduleRunning = false;
    if (!r.started || !r.finished || r.crashed) return -1;
    return r.exitCode;
}

void Tkvp3shpF::run() {
    const QString output = kvpfil->text();
    bool ok = true;
    if (m_direction == shapeToCatalogue) {
        const int code = Edit1->text().trimmed().toInt();
        QStringList shapes;
        for (int i = 0; i < shpListBox->count(); ++i)
            shapes << shpListBox->item(i)->text();
        // The converter appends to the catalogue: the old one goes first, so that what is left
        // afterwards is this run's.
        if (!shapes.isEmpty() && !output.trimmed().isEmpty()) QFile::remove(output);
        if (shapes.isEmpty()) ok = false;
        for (int k = 1; k <= shapes.size(); ++k)
            ok = runConverter(QStringLiteral("shp2kvp.exe"), shp2kvpArguments(shapes[k - 1], code + k)) == 0 && ok;
    } else {
        if (!output.trimmed().isEmpty()) QFile::remove(output);
        ok = runConverter(QStringLiteral("kvp2shp.exe"), kvp2shpArguments()) == 0;
    }
    ok = ok && !output.trimmed().isEmpty() && QFileInfo(output).isFile();
    platform::showMessage(ok ? okText : failText);
}

void RegisterShapeConversionForm() {
    RegisterShellForm(QStringLiteral("Tkvp3shpF"), [](QWidget* owner, const FormPreset& preset) {
        if (suite().codeSystemType != 3) {
            ShowError(QStringLiteral("Kodesystem type SKAL være = 3"));
            return;
        }
        Tkvp3shpF form(preset.number, owner);
        form.exec();
    });
}

} // namespace kvp::shell
