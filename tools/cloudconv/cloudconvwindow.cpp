/*
 * Shows the conversion window, gathers its fields into a CloudOptions and starts the converter or
 * the info program on the listed files. The constructor builds the widgets and wires them to the
 * methods below; the file list feeds both start and lasInfo. Those two plan their runs first and
 * then pass them to RunAll, whose announce callback updates the window before each run. Events are
 * handled while runs are in progress, so m_running keeps the two from overlapping.
 */
#include "tools/cloudconv/cloudconvwindow.h"

#include "platform/messages.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::tools {

// Widgets get a Qt parent and are deleted with the window, so the member pointers need no cleanup.
// The members must all be set before the closing updateButtons call, which uses ListBox1 and
// FolderButton.
CloudConvWindow::CloudConvWindow(const QString& converterFolder, QWidget* parent)
    : QWidget(parent), m_converterFolder(converterFolder) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("LAS Lidar til Kvp"));
    auto* outer = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, QStringLiteral("LAS --> Kvp"));
    outer->addWidget(tabs);
    auto* grid = new QGridLayout(page);

    // Files.
    ListBox1 = new QListWidget(page);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // Without this policy the list would not emit customContextMenuRequested, and the menu
    // connected below would not open.
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* listMenu = new QMenu(this);
    listMenu->addAction(QStringLiteral("Fjern fra liste"), this, [this] {
        ListBox1->clear();
        // Needed after the clear, since the folder button relies on there being a first row.
        updateButtons();
    });
    listMenu->addAction(QStringLiteral("LAS Info"), this, &CloudConvWindow::lasInfo);
    // The position arrives in the coordinates of the viewport, not of the list widget, because the
    // list is a scroll area; hence the mapping through viewport().
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this, listMenu](const QPoint& p) { listMenu->popup(ListBox1->viewport()->mapToGlobal(p)); });
    Button1 = new QPushButton(QStringLiteral("Vælg filer"), page);
    Button1->setToolTip(QStringLiteral("Vælg filer til liste"));
    connect(Button1, &QPushButton::clicked, this, &CloudConvWindow::chooseFiles);
    grid->addWidget(ListBox1, 0, 0, 1, 3);
    grid->addWidget(Button1, 1, 0);

    // Code, window, thinning.
    auto* fields = new QGroupBox(page);
    auto* fg = new QGridLayout(fields);
    fg->addWidget(new QLabel(QStringLiteral("Kode"), fields), 0, 0);
    Edit1 = new QLineEdit(QStringLiteral("700.0"), fields);
    fg->addWidget(Edit1, 0, 1);
    fg->addWidget(new QLabel(QStringLiteral("Min"), fields), 1, 1);
    fg->addWidget(new QLabel(QStringLiteral("Max"), fields), 1, 2);
    auto field = [fields](const QString& text) {
        auto* e = new QLineEdit(text, fields);
        e->setMaximumWidth(120);
        return e;
    };
    // The numbers do not follow the rows on screen: Edit2 and Edit4 are E min and max, Edit3 and
    // Edit5 N min and max, Edit8 and Edit9 Z min and max. So Edit2 to Edit5 in order are xmin,
    // ymin, xmax, ymax, which pasteWindow relies on.
    Edit2 = field(QStringLiteral("0"));
    Edit3 = field(QStringLiteral("0"));
    Edit4 = field(QStringLiteral("0"));
    Edit5 = field(QStringLiteral("0"));
    Edit8 = field(QStringLiteral("0"));
    Edit9 = field(QStringLiteral("0"));
    fg->addWidget(new QLabel(QStringLiteral("E"), fields), 2, 0);
    fg->addWidget(Edit2, 2, 1);
    fg->addWidget(Edit4, 2, 2);
    fg->addWidget(new QLabel(QStringLiteral("N"), fields), 3, 0);
    fg->addWidget(Edit3, 3, 1);
    fg->addWidget(Edit5, 3, 2);
    fg->addWidget(new QLabel(QStringLiteral("Z"), fields), 4, 0);
    fg->addWidget(Edit8, 4, 1);
    fg->addWidget(Edit9, 4, 2);
    PngSpeedButton1 = new QToolButton(fields);
    PngSpeedButton1->setText(QStringLiteral("Indsæt"));
    PngSpeedButton1->setToolTip(QStringLiteral("Indsæt (xmin,ymin,xmax,ymax)"));
    connect(PngSpeedButton1, &QToolButton::clicked, this, &CloudConvWindow::pasteWindow);
    fg->addWidget(PngSpeedButton1, 2, 3);
    fg->addWidget(new QLabel(QStringLiteral("Udtynding"), fields), 5, 0);
    RzSpinEdit1 = new QSpinBox(fields);
    // The value 1 adds no thinning option to the command, and the range keeps out 0 and negative
    // steps.
    RzSpinEdit1->setRange(1, 10);
    RzSpinEdit1->setValue(1);
    fg->addWidget(RzSpinEdit1, 5, 1);
    grid->addWidget(fields, 2, 0);

    // Classes and the switches.
    auto* classes = new QGroupBox(page);
    auto* cg = new QVBoxLayout(classes);
    CheckBox1 = new QCheckBox(QStringLiteral("Punkt-klasser"), classes);
    ListBox2 = new QListWidget(classes);
    // The rows must stay in this order, as options() takes the row number as the class number.
    ListBox2->addItems(PointClassNames());
    ListBox2->setSelectionMode(QAbstractItemView::MultiSelection);
    // Set by hand because toggled fires only on a change, and the box starts unticked.
    ListBox2->setEnabled(false);
    connect(CheckBox1, &QCheckBox::toggled, ListBox2, &QWidget::setEnabled);
    CheckBox2 = new QCheckBox(QStringLiteral("RGB"), classes);
    CheckBox2->setToolTip(QStringLiteral("Skriv RGB-værdier, hvis de findes"));
    CheckBox3 = new QCheckBox(QStringLiteral("Skriv LAS-info"), classes);
    cg->addWidget(CheckBox1);
    cg->addWidget(ListBox2);
    cg->addWidget(CheckBox2);
    cg->addWidget(CheckBox3);
    grid->addWidget(classes, 2, 1, 1, 2);

    // Output.
    auto* output = new QFormLayout;
    // Takes the pointers by reference so that the members themselves are set. The row has no
    // parent yet; addRow takes it over.
    auto withButton = [page](QLineEdit*& edit, QToolButton*& button) {
        auto* row = new QHBoxLayout;
        edit = new QLineEdit(page);
        button = new QToolButton(page);
        button->setText(QStringLiteral("..."));
        row->addWidget(edit);
        row->addWidget(button);
        return row;
    };
    output->addRow(QStringLiteral("Output-mappe"), withButton(Edit7, FolderButton));
    output->addRow(QStringLiteral("Output-fil"), withButton(Edit10, FileButton));
    // Read-only because start uses m_outputFolder and not this text; a typed folder would have no
    // effect.
    Edit7->setReadOnly(true);
    connect(FolderButton, &QToolButton::clicked, this, [this] {
        platform::FileRequest request;
        request.mode = platform::FileRequest::Mode::Folder;
        // item(0) is null for an empty list. updateButtons keeps this button disabled then, so any
        // new code that changes the list has to call it.
        request.folder = QFileInfo(ListBox1->item(0)->text()).path();
        // A cancelled dialog leaves the earlier folder in place.
        if (const auto choice = platform::chooseFile(request); choice && !choice->files.isEmpty()) {
            m_outputFolder = choice->files.first();
            Edit7->setText(m_outputFolder);
        }
    });
    // A name in Edit10 switches start to one merged run and makes it pass over the output folder.
    // Emptying the field brings back one output for each file.
    connect(FileButton, &QToolButton::clicked, this, [this] {
        platform::FileRequest request;
        request.mode = platform::FileRequest::Mode::Save;
        request.filter = QStringLiteral("PKT filer|*.pkt|Alle filer|*.*");
        request.defaultSuffix = QStringLiteral("pkt");
        request.confirmOverwrite = true;
        if (const auto choice = platform::chooseFile(request); choice && !choice->files.isEmpty())
            Edit10->setText(choice->files.first());
    });
    auto* commandRow = new QHBoxLayout;
    Edit6 = new QLineEdit(page);
    Edit6->setReadOnly(true);
    PngSpeedButton2 = new QToolButton(page);
    PngSpeedButton2->setText(QStringLiteral("Kopiér"));
    PngSpeedButton2->setToolTip(QStringLiteral("Kopiér kommando"));
    // Copies what Edit6 holds at the moment, which after several runs is the command announced
    // last.
    connect(PngSpeedButton2, &QToolButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(Edit6->text()); });
    commandRow->addWidget(Edit6);
    commandRow->addWidget(PngSpeedButton2);
    output->addRow(commandRow);
    grid->addLayout(output, 3, 0, 1, 3);

    auto* bottom = new QHBoxLayout;
    Label1 = new QLabel(page);
    Button2 = new QPushButton(QStringLiteral("Start"), page);
    Button2->setToolTip(QStringLiteral("Start konvertering af filer"));
    connect(Button2, &QPushButton::clicked, this, &CloudConvWindow::start);
    bottom->addWidget(Label1, 1);
    bottom->addWidget(Button2);
    grid->addLayout(bottom, 4, 0, 1, 3);

    updateButtons();
    resize(640, 600);
}

// Has to follow each change to the number of rows in ListBox1, because the folder dialog opens at
// the first file's folder.
void CloudConvWindow::updateButtons() {
    FolderButton->setEnabled(ListBox1->count() > 0);
}

void CloudConvWindow::chooseFiles() {
    platform::FileRequest request;
    request.mode = platform::FileRequest::Mode::OpenMany;
    request.filter = QStringLiteral("LAS filer|*.laz;*.las|Lst filer|*.lst|Alle filer|*.*");
    request.defaultSuffix = QStringLiteral("laz");
    const auto choice = platform::chooseFile(request);
    if (!choice || choice->files.isEmpty()) return;
    // The first chosen file alone decides how the choice is read. A list file replaces the rows
    // with its own non-blank lines, whereas point files are added to those already there.
    if (choice->files.first().toUpper().contains(QLatin1String(".LST"))) {
        const platform::ReadLinesResult list = platform::readTextFile(choice->files.first());
        // Checked before the clear, so a list that cannot be read leaves the present rows
        // untouched.
        if (!list.ok()) {
            platform::showWarning(platform::fileErrorMessage(list.error, choice->files.first()));
            return;
        }
        ListBox1->clear();
        for (const QString& line : list.lines)
            if (!line.trimmed().isEmpty()) ListBox1->addItem(line.trimmed());
    } else {
        ListBox1->addItems(choice->files);
    }
    updateButtons();
}

void CloudConvWindow::pasteWindow() {
    const QString text = QGuiApplication::clipboard()->text();
    // The order matches the four clipboard fields: "500 6200 510 6210" puts 500 in Edit2, 6200 in
    // Edit3, 510 in Edit4 and 6210 in Edit5.
    QLineEdit* targets[4] = {Edit2, Edit3, Edit4, Edit5};
    if (text.isEmpty()) {
        platform::showMessage(QStringLiteral("Ingen data i udklipsholder"));
        for (QLineEdit* e : targets) e->clear();
        return;
    }
    // The result has exactly four entries, so the loop can index it without a check. Missing ones
    // arrive empty and overwrite the old text; CheckNumericFields then refuses the start until
    // they are filled in.
    const QStringList f = ClipboardWindowFields(text);
    for (int i = 0; i < 4; ++i) targets[i]->setText(f[i]);
}

// Copies the widgets into plain values without checking or trimming; that is left to
// CheckNumericFields and ConversionOptions.
CloudOptions CloudConvWindow::options() const {
    CloudOptions o;
    o.code = Edit1->text();
    o.xMin = Edit2->text();
    o.yMin = Edit3->text();
    o.xMax = Edit4->text();
    o.yMax = Edit5->text();
    o.zMin = Edit8->text();
    o.zMax = Edit9->text();
    o.thinning = RzSpinEdit1->value();
    o.useClasses = CheckBox1->isChecked();
    // Collected even when the class box is unticked, since useClasses decides later whether they
    // count. Going by row keeps the classes in rising order, whatever order they were clicked in.
    for (int i = 0; i < ListBox2->count(); ++i)
        if (ListBox2->item(i)->isSelected()) o.classes << i;
    o.rgb = CheckBox2->isChecked();
    o.header = CheckBox3->isChecked();
    return o;
}

namespace {

// Gives a copy of the texts, so changes to the list during a run do not affect runs already
// planned.
QStringList Files(const QListWidget* list) {
    QStringList files;
    for (int i = 0; i < list->count(); ++i) files << list->item(i)->text();
    return files;
}

} // namespace

// Checks the program and the fields before it touches any state, so the early returns leave the
// button and m_running as they were. After that it plans, runs and reports in one call, returning
// when RunAll is done.
void CloudConvWindow::start() {
    // The window answers while the converter runs; a second run waits for the first.
    if (m_running) return;
    const QString program = QDir(m_converterFolder).filePath(converterProgramName);
    if (!QFileInfo(program).isFile()) {
        platform::showWarning(QStringLiteral("CMD-fil findes ikke: ") + program);
        return;
    }
    const CloudOptions o = options();
    if (const auto error = CheckNumericFields(o)) {
        platform::showWarning(*error);
        return;
    }
    m_commandLines.clear();
    Edit6->setText(QStringLiteral("Vent .."));
    Label1->setText(QStringLiteral("Konvertering starter ..."));
    Button2->setEnabled(false);
    // Disabling Button2 is not enough, because lasInfo is reached from the list's menu; both
    // methods test this flag.
    m_running = true;
    const QList<ConverterRun> runs = PlanConversion(program, Files(ListBox1), Edit10->text(), m_outputFolder, o);
    // RunAll calls this just before each run, so the window shows the command about to start.
    const ConversionReport report = RunAll(runs, RunAndWait, [this](const ConverterRun& run) {
        m_commandLines << run.commandLine;
        Edit6->setText(run.commandLine);
        Label1->setText(QDir::toNativeSeparators(run.output));
        // Lets the new texts be painted now, as RunAndWait first blocks while it waits for the
        // program to start, for up to ten seconds.
        QApplication::processEvents();
    });
    m_running = false;
    Button2->setEnabled(true);
    Label1->setText(QStringLiteral("%1 fil(er) konverteret - slut").arg(report.converted));
    // Failures are gathered and shown in one box at the end, so a failed file does not hold up the
    // others with a dialog.
    if (!report.failures.isEmpty()) platform::showWarning(report.failures.join(QLatin1Char('\n')));
}

// Works on the whole list, not on a selected row, and uses neither the option fields nor the
// output fields: PlanLasInfo places each text file beside its source. It shares m_running and
// Button2 with start, so neither can begin while the other is working.
void CloudConvWindow::lasInfo() {
    if (m_running) return;
    const QString program = QDir(m_converterFolder).filePath(lasInfoProgramName);
    if (!QFileInfo(program).isFile()) {
        platform::showWarning(QStringLiteral("CMD-fil findes ikke: ") + program);
        return;
    }
    m_commandLines.clear();
    Edit6->setText(QStringLiteral("Vent .."));
    const QList<ConverterRun> runs = PlanLasInfo(program, Files(ListBox1));
    // Stays empty when the list has no files, and the label then keeps its text.
    QString last;
    m_running = true;
    Button2->setEnabled(false);
    // Capturing last by reference works because RunAll calls this only before it returns.
    const ConversionReport report = RunAll(runs, RunAndWait, [this, &last](const ConverterRun& run) {
        m_commandLines << run.commandLine;
        Edit6->setText(run.commandLine);
        last = run.output;
    });
    m_running = false;
    Button2->setEnabled(true);
    if (!last.isEmpty()) Label1->setText(QStringLiteral("Info skrevet til: ") + QDir::toNativeSeparators(last));
    if (!report.failures.isEmpty()) platform::showWarning(report.failures.join(QLatin1Char('\n')));
}

} // namespace kvp::tools
