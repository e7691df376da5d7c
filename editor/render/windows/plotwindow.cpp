/*
 * Lets the user set up an HPGL plot and starts it, with a second dialog for the stored plot
 * settings. The plot area, paper size and scale live in a PrintState shared with the host; the
 * controls change that state and then ask the host to redraw. Scale and paper format both work on
 * the four corners of the area, and once the area has been turned they are refused until prepare
 * runs again. Plotting gathers the state into one request, writes the drawing data to the project
 * folder and then runs the plot program. The settings dialog is built from a table of rows and
 * writes its values back to the suite's parameters only on OK.
 */
#include "editor/render/windows/plotwindow.h"

#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/plotdata.h"
#include "editor/procedures/plotparameters.h"
#include "editor/procedures/selection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace kvp {

// Builds the controls first, connects them next and calls prepare last, so that the start values
// prepare sets already pass through the handlers. Qt::Window makes this a window of its own even
// with a parent.
TplotFrm1::TplotFrm1(PrintState& state, DrawingState& drawing, PrintWindowHost h, QWidget* parent)
    : QWidget(parent, Qt::Window), p(state), d(drawing), host(std::move(h)) {
    setWindowTitle(QStringLiteral("HPGL-Plot"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Plotfil"), this), 0, 0);
    plotFileEdit = new QLineEdit(this);
    form->addWidget(plotFileEdit, 0, 1);
    plotFileButton = new QPushButton(QStringLiteral("..."), this);
    form->addWidget(plotFileButton, 0, 2);
    form->addWidget(new QLabel(QStringLiteral("Målestok"), this), 1, 0);
    scaleCombo = new QComboBox(this);
    scaleCombo->setEditable(true);
    scaleCombo->addItems(printScaleItems());
    // Set before the signal is connected, so scaleChanged does not run on a plot area that may not
    // exist yet; prepare stores the matching 1000.
    scaleCombo->setCurrentText(QStringLiteral("1000"));
    form->addWidget(scaleCombo, 1, 1);
    northArrow = new QCheckBox(QStringLiteral("Nordpil"), this);
    northArrowPick = new QPushButton(QStringLiteral("Udpeg"), this);
    form->addWidget(northArrow, 2, 0);
    form->addWidget(northArrowPick, 2, 1);
    onlySelected = new QCheckBox(QStringLiteral("Kun valgte"), this);
    form->addWidget(onlySelected, 3, 0, 1, 2);
    layout->addLayout(form);

    auto* window = new QGroupBox(QStringLiteral("Plotudsnit"), this);
    auto* windowLayout = new QGridLayout(window);
    pickArea = new QPushButton(QStringLiteral("Udpeg område"), window);
    moveArea = new QPushButton(QStringLiteral("Flyt område"), window);
    turn = new QSpinBox(window);
    // Just under a full turn either way. The value is the total angle of the area, not a step
    // added to the last one.
    turn->setRange(-355, 355);
    turn->setSingleStep(5);
    windowLayout->addWidget(pickArea, 0, 0);
    windowLayout->addWidget(moveArea, 0, 1);
    windowLayout->addWidget(new QLabel(QStringLiteral("Drejning af plot"), window), 1, 0);
    windowLayout->addWidget(turn, 1, 1);
    layout->addWidget(window);

    auto* paper = new QGroupBox(QStringLiteral("Papir Format"), this);
    auto* paperLayout = new QGridLayout(paper);
    xSizeEdit = new QLineEdit(paper);
    ySizeEdit = new QLineEdit(paper);
    paperLayout->addWidget(new QLabel(QStringLiteral("X-størrelse"), paper), 0, 0);
    paperLayout->addWidget(xSizeEdit, 0, 1);
    paperLayout->addWidget(new QLabel(QStringLiteral("mm"), paper), 0, 2);
    paperLayout->addWidget(new QLabel(QStringLiteral("Y-størrelse"), paper), 1, 0);
    paperLayout->addWidget(ySizeEdit, 1, 1);
    paperLayout->addWidget(new QLabel(QStringLiteral("mm"), paper), 1, 2);
    standardFormat = new QCheckBox(QStringLiteral("Standardformat"), paper);
    rotate90 = new QCheckBox(QStringLiteral("Rotér 90 grader"), paper);
    formatCombo = new QComboBox(paper);
    // Opened by the standard format box below.
    formatCombo->setEnabled(false);
    paperLayout->addWidget(standardFormat, 2, 0);
    paperLayout->addWidget(rotate90, 2, 1);
    paperLayout->addWidget(formatCombo, 3, 0, 1, 3);
    layout->addWidget(paper);

    auto* buttons = new QHBoxLayout;
    parametersButton = new QPushButton(QStringLiteral("P&arametre"), this);
    plotButton = new QPushButton(QStringLiteral("&Plot"), this);
    closeButton = new QPushButton(QStringLiteral("&Luk"), this);
    buttons->addWidget(parametersButton);
    buttons->addWidget(plotButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    // Keeps plotfil equal to the field whether the name is typed, picked or set by prepare; plot
    // reads plotfil and not the field.
    connect(plotFileEdit, &QLineEdit::textChanged, this, [this](const QString& t) { plotfil = t; });
    connect(plotFileButton, &QPushButton::clicked, this, [this] {
        QString name = plotFileEdit->text();
        SuiteFileDialog dialog;
        dialog.offered = name;
        dialog.title = QStringLiteral("Plotfil");
        dialog.kind = kindPlot;
        dialog.save = true;
        // The name goes in as the proposal and comes back as the choice. Setting the field is
        // enough, since its signal updates plotfil; a cancelled dialog changes nothing.
        if (SelectSuiteFile(name, dialog)) plotFileEdit->setText(name);
    });
    connect(scaleCombo, &QComboBox::currentTextChanged, this, [this] { scaleChanged(); });
    connect(northArrowPick, &QPushButton::clicked, this, [this] {
        // The host's callbacks may be left empty, so each is tested before its call.
        if (host.startPick) host.startPick(12, 14);
    });
    connect(pickArea, &QPushButton::clicked, this, [this] {
        // Set before the pick starts, so the box is already marked as shown while the user points
        // it out.
        p.PlotBoxShown = true;
        if (host.startPick) host.startPick(1, 3);
    });
    connect(moveArea, &QPushButton::clicked, this, [this] {
        if (host.startPick) host.startPick(4, 3);
    });
    // Connected after the range and step were set, so building the window does not count as a turn
    // and lock the size controls.
    connect(turn, &QSpinBox::valueChanged, this, &TplotFrm1::turned);
    connect(standardFormat, &QCheckBox::toggled, this, [this](bool on) {
        // A turned area no longer has sides along the axes, while a format choice rebuilds it with
        // such sides, so the change is refused.
        if (rotate_plot) {
            dialogServices().ShowError(QStringLiteral("Der kan ikke ændres størrelse efter drejning af plot"));
            return;
        }
        formatCombo->setEnabled(on);
        PaperFormatIndex = on ? formatCombo->currentIndex() : 0;
    });
    // The activated signal comes only from a choice by the user. Filling the list in prepare
    // therefore leaves the plot area alone.
    connect(formatCombo, &QComboBox::activated, this, &TplotFrm1::formatChosen);
    connect(parametersButton, &QPushButton::clicked, this, [this] {
        // Modal and on the stack: the call returns when the dialog closes, and its controls are
        // built from the current settings each time.
        TplotFrm2 parameters(this);
        parameters.exec();
    });
    connect(plotButton, &QPushButton::clicked, this, &TplotFrm1::plot);
    // Hides rather than destroys, so the fields keep their contents for the next showing.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    prepare();
}

// Puts the window in its starting state: a plot file named after the current job, scale 1000, a
// fresh format list and the turn lock lifted.
void TplotFrm1::prepare() {
    const SuiteTables& s = suite();
    plotFileEdit->setText(
        ExpandSuiteFileName(s.currentJob.trimmed() + u'.' + FirstField(SuiteFileDefaultExt(kindPlot)), kindPlot));
    p.ScaleDenominator = 1000;
    formatCombo->clear();
    // One entry for each frame size in the same order, because formatChosen uses the list index
    // directly in d.plotFrameSizes.
    for (const FrameSize& f : d.plotFrameSizes)
        formatCombo->addItem(FormatRealWD(8, 1, f.width) + QStringLiteral(" : ") + FormatRealWD(8, 1, f.height));
    formatCombo->setCurrentIndex(0);
    // The only place that lifts the lock set by turned.
    rotate_plot = false;
}

// Brings the window in line with an area stored in the shared state: shows its paper size and
// takes corners 2 and 0, a diagonal, as the two points formatChosen works from.
void TplotFrm1::areaChanged() {
    xSizeEdit->setText(QString::number(p.PaperWidth, 'f', 0));
    ySizeEdit->setText(QString::number(p.PaperHeight, 'f', 0));
    PlotWindowFirst = p.PlotBoxCorner[2];
    PlotWindowSecond = p.PlotBoxCorner[0];
}

// Keeps the area on the ground and lets the paper follow. It runs at each keystroke in the
// editable box, so half-typed numbers pass through here too.
void TplotFrm1::scaleChanged() {
    if (rotate_plot) {
        dialogServices().ShowError(QStringLiteral("Der kan ikke ændres målestok efter drejning af plot"));
        return;
    }
    const std::optional<int> s = scaleOfText(scaleCombo->currentText());
    if (!s) return; // not a number: nothing changes
    p.ScaleDenominator = *s;
    // Corners 0 to 1 span the width and 1 to 2 the height, the order formatChosen stores them in.
    const QPointF across = p.PlotBoxCorner[1] - p.PlotBoxCorner[0];
    const QPointF down = p.PlotBoxCorner[2] - p.PlotBoxCorner[1];
    // Metres on the ground to millimetres on paper: a side of 500 m is 500 mm at 1:1000 and 1000
    // mm at 1:500. Measuring along the side makes the result independent of its direction.
    p.PaperWidth = std::hypot(across.x(), across.y()) * 1000.0 / p.ScaleDenominator;
    p.PaperHeight = std::hypot(down.x(), down.y()) * 1000.0 / p.ScaleDenominator;
    xSizeEdit->setText(QString::number(p.PaperWidth, 'f', 0));
    ySizeEdit->setText(QString::number(p.PaperHeight, 'f', 0));
}

// The reverse of scaleChanged: the paper is given and the area on the ground is rebuilt from it at
// the current scale, with the first corner held in place.
void TplotFrm1::formatChosen(int i) {
    if (rotate_plot) {
        dialogServices().ShowError(QStringLiteral("Der kan ikke ændres plotstørrelse efter drejning af plot"));
        return;
    }
    // Guards the lookup below against an index outside the table.
    if (i < 0 || std::size_t(i) >= d.plotFrameSizes.size()) return;
    PaperFormatIndex = i + 1;
    const FrameSize& f = d.plotFrameSizes[std::size_t(i)];
    p.PaperWidth = f.width;
    p.PaperHeight = f.height;
    xSizeEdit->setText(QString::number(f.width, 'f', 1));
    ySizeEdit->setText(QString::number(f.height, 'f', 1));
    const double n = p.ScaleDenominator;
    // A sheet of 800 by 500 mm at 1:500 covers 400 by 250 m, measured from the first corner
    // towards larger x and y.
    PlotWindowSecond = PlotWindowFirst + QPointF(n * f.width / 1000, n * f.height / 1000);
    const double x1 = PlotWindowFirst.x(), y1 = PlotWindowFirst.y();
    const double x2 = PlotWindowSecond.x(), y2 = PlotWindowSecond.y();
    // Goes round the rectangle from the second corner, with the first one opposite at index 2.
    // scaleChanged and areaChanged rely on this order.
    p.PlotBoxCorner = {QPointF(x2, y2), QPointF(x1, y2), QPointF(x1, y1), QPointF(x2, y1)};
    // Centre and half size must follow the new corners, otherwise the next turn would bring back
    // the old area.
    p.ExportCentre = (p.PlotBoxCorner[2] + p.PlotBoxCorner[0]) / 2;
    // The half height is kept positive: a later turn of the window rebuilds the corners from it.
    p.ExportHalfSize = {std::fabs(x1 - x2) / 2, std::fabs(y1 - y2) / 2};
    p.PlotBoxShown = true;
    if (host.redraw) host.redraw();
}

// Turns the plot area to the angle shown and locks the scale and format controls, whose
// calculations would no longer fit it.
void TplotFrm1::turned(int degrees) {
    rotate_plot = true;
    // Clockwise by the spin value.
    recomputeCorners(p, -double(float(degrees)));
    if (host.redraw) host.redraw();
}

// Collects the request from controls, shared state and suite settings, writes the drawing data if
// the scale is usable, then starts the plot program and redraws.
void TplotFrm1::plot() {
    const SuiteTables& s = suite();
    const std::optional<int> scale = scaleOfText(scaleCombo->currentText());
    bool typedOk = false;
    const int typed = scaleCombo->currentText().trimmed().toInt(&typedOk);
    PlotParameters r;
    // A plain whole number is taken as typed; other text goes through scaleOfText, and 0 stands
    // for no usable scale.
    r.scale = typedOk ? typed : scale.value_or(0);
    if (r.scale > 0) p.ScaleDenominator = r.scale;
    // The data file is written to this same folder, so the request and the data must agree on it.
    r.projectFolder = QDir::currentPath();
    r.codeTableFile = s.editorCodeTable;
    r.plotFile = plotfil;
    r.rotate90 = rotate90->isChecked();
    r.corners = p.PlotBoxCorner;
    r.paperWidth = p.PaperWidth;
    r.paperHeight = p.PaperHeight;
    r.northArrow = northArrow->isChecked();
    r.northArrowPos = p.NorthArrowPos;
    r.axisOrder = s.axisOrder;
    // Without a positive scale no data file is written and the selection stays as it is.
    if (r.scale > 0) {
        writePlotData(d, QDir(r.projectFolder).filePath(plotDataFileName),
                      onlySelected->isChecked() ? plotSelectedVisible : plotAllVisible);
        // After the writing, not before: a plot of selected objects reads the selection that this
        // clears.
        selectAll(d, false);
    }
    runPlotJob(r, plotProgramPath(s.programFolder));
    if (host.redraw) host.redraw();
}

// --- "Plot parametre" ---------------------------------------------------------------------------

namespace {

// Decides which control a row gets: check box, line edit, combo box, spin box, or a line edit with
// a browse button.
enum class Kind { YesNo, Text, Choice, Integer, File };

// One setting in the dialog. Rows appear in table order, and the page must be one of the five the
// constructor creates, since the form is looked up by that name.
struct SettingRow {
    const char* page;
    // Null puts the row directly on the page; otherwise rows with the same page and group share
    // one box.
    const char* group;
    const char* caption;
    // Index into the suite's tovrPar and the link between a control and its setting, so captions
    // may repeat, as "Rot." does. The highest in use is 218, so the table needs at least 219
    // entries.
    int setting;
    Kind kind;
    // A File row holds exactly five parts instead: name and pattern of two filters, then the title
    // of the file dialog.
    const char* items; // "|"-separated, for choices
};

const SettingRow settingRows[] = {
    {"Design", "Ramme", "Ramme", 26, Kind::YesNo, nullptr},
    {"Design", nullptr, "Plothoved type", 50, Kind::Choice, "0|1|2"},
    {"Design", nullptr, "Tegn linier", 30, Kind::YesNo, nullptr},
    {"Design", "Spline", "Metode", 217, Kind::Choice, "0|1|2"},
    {"Design", "Spline", "Punktinterval", 218, Kind::Text, nullptr},
    {"Design", nullptr, "Koordinatkryds", 31, Kind::Choice, "10CM|AUTO|12.5|N"},
    {"Tekster", nullptr, "Tekster", 29, Kind::Choice, "FI|I|K|P|PK|Z|PZ"},
    {"Tekster", nullptr, "Tekst størrelse", 66, Kind::Text, nullptr},
    {"Tekster", nullptr, "Tekst drejning", 117, Kind::Text, nullptr},
    {"Tekster", "Filter", "Punktnr ", 129, Kind::Text, nullptr},
    {"Tekster", "Filter", "Kode", 130, Kind::Text, nullptr},
    {"Tekster", "Filter", "Kote", 131, Kind::Text, nullptr},
    {"Tekster", "Filter", "Oprindelse", 132, Kind::Text, nullptr},
    {"Tekster", "Filter", "Rot.", 133, Kind::Integer, nullptr},
    {"Tekster", "Filter", "Rot.", 134, Kind::Integer, nullptr},
    {"Tekster", "Filter", "Rot.", 135, Kind::Integer, nullptr},
    {"Tekster", "Filter", "Rot.", 136, Kind::Integer, nullptr},
    {"Symboler", nullptr, "Symbolfil", 80, Kind::File, "Symbolfiler|*.sym|Alle filer|*.*|Åbn Symbolfil"},
    {"Symboler", nullptr, "Symbol udtegning", 81, Kind::YesNo, nullptr},
    {"Symboler", nullptr, "Symbol skalering", 82, Kind::Text, nullptr},
    {"Symboler", "Punktmarkering", "Markér alle", 105, Kind::YesNo, nullptr},
    {"Symboler", "Punktmarkering", "Symbol", 118, Kind::Text, nullptr},
    {"Tabeller", nullptr, "Farvetabel", 126, Kind::File, "Tabeller|*.sym|Alle filer|*.*|Åbn farvetabel"},
    {"Tabeller", nullptr, "Papir format tabel", 141, Kind::File, "Tabeller|*.sym|Alle filer|*.*|Åbn Papirformattabel"},
    {"Tabeller", nullptr, "Linietypetabel", 128, Kind::File, "Tabeller|*.sym|Alle filer|*.*|Åbn Linietypetabel"},
    {"Tabeller", nullptr, "Liniestiplings lgd.", 137, Kind::Text, nullptr},
    {"Plotter", nullptr, "HP Plotter type", 78, Kind::Choice, "HP75XX|HP7475|ROLAND|GRAPHTEC|LASER3|PRINTAPLOT|HPGL2"},
    {"Plotter", nullptr, "Pen hastighed (HP:0-60)", 62, Kind::Integer, nullptr},
    {"Plotter", nullptr, "Pen tryk      (HP:0-8)", 63, Kind::Integer, nullptr},
    {"Plotter", "HPGL2", "Flade udfyldning", 142, Kind::YesNo, nullptr},
    {"Plotter", "HPGL2", "Skrifttype", 143, Kind::Text, nullptr},
};

// The stored text of a setting, or an empty one for a number outside the table; 0 counts as
// outside.
QString settingText(int n) {
    const SuiteTables& s = suite();
    return n >= 1 && n < int(s.tovrPar.size()) ? s.tovrPar[std::size_t(n)].value : QString();
}

} // namespace

// Makes the pages first, then walks settingRows once, creating for each row a control filled from
// the stored text and remembering it with its setting number for OKButtonClick.
TplotFrm2::TplotFrm2(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Plot parametre"));
    auto* tabs = new QTabWidget(this);
    QHash<QString, QFormLayout*> forms;
    for (const char* page : {"Design", "Tekster", "Symboler", "Tabeller", "Plotter"}) {
        auto* w = new QWidget(tabs);
        forms[QString::fromUtf8(page)] = new QFormLayout(w);
        tabs->addTab(w, QString::fromUtf8(page));
    }
    QHash<QString, QFormLayout*> groups;
    for (const SettingRow& row : settingRows) {
        QFormLayout* form = forms[QString::fromUtf8(row.page)];
        QWidget* owner = form->parentWidget();
        if (row.group) {
            // The page is part of the key, so equal group names on two pages would give two boxes.
            // A box is made at its first row and stands at that place in the form.
            const QString key = QString::fromUtf8(row.page) + u'/' + QString::fromUtf8(row.group);
            if (!groups.contains(key)) {
                auto* box = new QGroupBox(QString::fromUtf8(row.group), owner);
                groups[key] = new QFormLayout(box);
                form->addRow(box);
            }
            // From here on the row goes into the box's form, and its controls belong to the box
            // instead of the page.
            form = groups[key];
            owner = form->parentWidget();
        }
        const QString caption = QString::fromUtf8(row.caption);
        const QString value = settingText(row.setting);
        QWidget* control = nullptr;
        switch (row.kind) {
        case Kind::YesNo: {
            auto* box = new QCheckBox(caption, owner);
            box->setChecked(TextIsYes(value));
            form->addRow(box);
            control = box;
            break;
        }
        case Kind::Choice: {
            auto* combo = new QComboBox(owner);
            combo->addItems(QString::fromUtf8(row.items).split(u'|'));
            // A stored value that is not among the items finds -1 and falls back to the first
            // item.
            combo->setCurrentIndex(std::max(0, combo->findText(value.trimmed())));
            form->addRow(caption, combo);
            control = combo;
            break;
        }
        case Kind::Integer: {
            auto* spin = new QSpinBox(owner);
            // Set before the value, because a new spin box stops at 99 and would cut larger
            // numbers. Text that is not a number becomes 0.
            spin->setRange(-9999, 9999);
            spin->setValue(value.trimmed().toInt());
            form->addRow(caption, spin);
            control = spin;
            break;
        }
        case Kind::Text:
        case Kind::File: {
            auto* edit = new QLineEdit(value.trimmed(), owner);
            if (row.kind == Kind::File) {
                auto* line = new QHBoxLayout;
                line->addWidget(edit);
                auto* open = new QPushButton(QStringLiteral("..."), owner);
                const QStringList parts = QString::fromUtf8(row.items).split(u'|');
                // The field and the parts are captured by value, since the click comes long after
                // this loop has ended.
                connect(open, &QPushButton::clicked, this, [this, edit, parts] {
                    const QString f = QFileDialog::getOpenFileName(
                        this, parts[4], suite().settingsFolder,
                        parts[0] + QStringLiteral(" (") + parts[1] + QStringLiteral(");;") + parts[2] +
                            QStringLiteral(" (") + parts[3] + u')');
                    // Cancelling returns an empty name, which must not wipe the field.
                    if (!f.isEmpty()) edit->setText(f);
                });
                line->addWidget(open);
                form->addRow(caption, line);
            } else {
                form->addRow(caption, edit);
            }
            // For a File row too the line edit is what counts; the button only fills it.
            control = edit;
            break;
        }
        }
        controls.push_back({row.setting, control});
    }
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Afbryd"), QDialogButtonBox::RejectRole);
    // OK goes to the saving method, which closes the dialog itself. Cancel closes it at once and,
    // since the controls write nothing while edited, leaves the settings untouched.
    connect(buttons, &QDialogButtonBox::accepted, this, &TplotFrm2::OKButtonClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

// Turns each control back into text, stores it under its setting number and saves the whole table
// to file.
void TplotFrm2::OKButtonClick() {
    SuiteTables& s = suite();
    for (const Control& c : controls) {
        QString text;
        // The widget's class tells how to read it, so the row's kind need not be kept. A check box
        // is stored as the word JA or NEJ.
        if (auto* box = qobject_cast<QCheckBox*>(c.widget))
            text = box->isChecked() ? QStringLiteral("JA") : QStringLiteral("NEJ");
        else if (auto* combo = qobject_cast<QComboBox*>(c.widget))
            text = combo->currentText();
        else if (auto* spin = qobject_cast<QSpinBox*>(c.widget))
            text = QString::number(spin->value());
        else if (auto* edit = qobject_cast<QLineEdit*>(c.widget))
            text = edit->text();
        s.tovrPar[std::size_t(c.setting)].value = text;
    }
    // A failed save is reported, but the new values stay in memory for this session and the dialog
    // closes all the same.
    if (!SaveTovrPar(s)) dialogServices().ShowError(QStringLiteral("Fejl ved filen: tovr.par"));
    accept();
}

} // namespace kvp
