/*
 * Builds the controls for the point-cloud commands and writes the user's choices into the
 * CloudFunctionInputs that the caller passed by reference. Group, region, size and new code are
 * written as soon as their control changes, while the area and height settings are gathered when
 * the copy or colour button is clicked, just before its signal goes out. A slot connected directly
 * to those signals therefore finds the inputs filled in. Each show event refills both code lists
 * from the table and switches the area and height limits off.
 */
#include "viewer3d/windows/pointfunctionwindow.h"

#include "common/dialogs/records/windowplacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::viewer3d {

namespace {

// Restoring in the constructor and saving in closeEvent() must use the same name, or the window
// would not find its place again.
const QString placementName = QStringLiteral("mav3d\\pntfunc");

QDoubleSpinBox* spin(QWidget* parent, double lo, double hi, int decimals) {
    auto* s = new QDoubleSpinBox(parent);
    s->setRange(lo, hi);
    s->setDecimals(decimals);
    // Values past the limits are cut when the field is left.
    s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return s;
}

// QString::number() drops trailing zeros, so the hints read "Step: 0.01" and "Step: 100".
QString stepHint(double step) {
    return QStringLiteral("Step: ") + QString::number(step);
}

} // namespace

// Both references are kept, not copied, so the table and the inputs must outlive the window. The
// order below matters: controls come first, then their connections, and last the first states,
// whose handlers reach for controls made further down.
TpntFuncF::TpntFuncF(const Code3DTable& table, CloudFunctionInputs& inputs, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      m_table(table), m_inputs(inputs) {
    setWindowTitle(QStringLiteral("Punktsky"));
    setObjectName(QStringLiteral("pntFuncF"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Kode for punktgruppe"), this));
    m_group = new QComboBox(this);
    m_group->setToolTip(QStringLiteral("Kode for punktgruppe,\nder skal konverteres"));
    layout->addWidget(m_group);

    m_area = new QCheckBox(QStringLiteral("Område"), this);
    layout->addWidget(m_area);
    m_regionGroup = new QGroupBox(QStringLiteral("Valg område"), this);
    auto* regions = new QHBoxLayout(m_regionGroup);
    // The index of a button is the number stored in m_inputs.region: 0 box, 1 sphere, 2 the picked
    // points. The tests on m_region[2] here and in regionChanged() depend on this order.
    const char* regionNames[3] = {"boks", "kugle", "Valgt"};
    for (int i = 0; i < 3; ++i) {
        m_region[i] = new QRadioButton(QString::fromLatin1(regionNames[i]), m_regionGroup);
        regions->addWidget(m_region[i]);
        // A switch raises toggled twice, once for the button going off and once for the one going
        // on. Reacting to the latter alone runs regionChanged() once per switch.
        connect(m_region[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) regionChanged();
        });
    }
    layout->addWidget(m_regionGroup);
    m_dimensionGroup = new QGroupBox(QStringLiteral("Dimension"), this);
    auto* dims = new QHBoxLayout(m_dimensionGroup);
    for (int i = 0; i < 2; ++i) {
        m_dimension[i] = new QRadioButton(i == 0 ? QStringLiteral("2D") : QStringLiteral("3D"), m_dimensionGroup);
        dims->addWidget(m_dimension[i]);
    }
    m_dimension[0]->setChecked(true);
    // One connection covers both buttons, since "3D" also reports false when "2D" takes over. It
    // is made after the first choice is set, so building the window leaves threeD as the caller
    // had it.
    connect(m_dimension[1], &QRadioButton::toggled, this, [this](bool on) { m_inputs.threeD = on; });
    layout->addWidget(m_dimensionGroup);
    auto* sizeRow = new QHBoxLayout;
    m_size = spin(this, 0.01, 1000, 2);
    m_size->setObjectName(QStringLiteral("selectionSize"));
    sizeRow->addWidget(m_size, 1);
    m_sizeStep = new QToolButton(this);
    m_sizeStep->setText(QStringLiteral("..."));
    sizeRow->addWidget(m_sizeStep);
    layout->addLayout(sizeRow);
    // Connected after spin() has set the range, which moves the box from 0 to its lowest value
    // 0.01; that first move must not overwrite the caller's size.
    connect(m_size, &QDoubleSpinBox::valueChanged, this, [this](double v) { m_inputs.size = v; });
    m_place = new QPushButton(QStringLiteral("Udpeg valg-område"), this);
    m_place->setToolTip(QStringLiteral("Definér boks/kugle for valg af punkter"));
    layout->addWidget(m_place);

    m_height = new QCheckBox(QStringLiteral("Koteinterval"), this);
    layout->addWidget(m_height);
    m_heightGroup = new QWidget(this);
    auto* heights = new QGridLayout(m_heightGroup);
    heights->setContentsMargins(0, 0, 0, 0);
    heights->addWidget(new QLabel(QStringLiteral("Min Z."), m_heightGroup), 0, 0);
    heights->addWidget(new QLabel(QStringLiteral("Max. Z"), m_heightGroup), 0, 1);
    m_min = spin(m_heightGroup, -1000, 5000, 3);
    m_max = spin(m_heightGroup, -1000, 5000, 3);
    heights->addWidget(m_min, 1, 0);
    heights->addWidget(m_max, 1, 1);
    m_heightStep = new QToolButton(m_heightGroup);
    m_heightStep->setText(QStringLiteral("..."));
    heights->addWidget(m_heightStep, 1, 2);
    layout->addWidget(m_heightGroup);

    layout->addWidget(new QLabel(QStringLiteral("Kode for nye punkter"), this));
    m_newCode = new QComboBox(this);
    layout->addWidget(m_newCode);
    m_copy = new QPushButton(QStringLiteral("Kopiér"), this);
    m_copy->setToolTip(QStringLiteral("Konverter punkter i valgt område "));
    m_colour = new QPushButton(QStringLiteral("Farvelæg"), this);
    m_colour->setToolTip(QStringLiteral("Farvelæg punkter fra kote"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_copy);
    buttons->addWidget(m_colour);
    layout->addLayout(buttons);

    connect(m_group, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { m_inputs.group = CloudItemField(text, 0); });
    connect(m_newCode, &QComboBox::currentTextChanged, this, &TpntFuncF::takeNewCode);
    // The enabling here repeats the conditions of regionChanged(), seen from the other control: a
    // box or sphere must be placed, picked points need a dimension instead. Change both together.
    connect(m_area, &QCheckBox::toggled, this, [this](bool on) {
        m_regionGroup->setEnabled(on);
        m_size->setEnabled(on);
        m_place->setEnabled(on && !m_region[2]->isChecked());
        m_dimensionGroup->setEnabled(on && m_region[2]->isChecked());
    });
    connect(m_height, &QCheckBox::toggled, m_heightGroup, &QWidget::setEnabled);
    connect(m_place, &QPushButton::clicked, this, &TpntFuncF::placeRegionRequested);
    // The inputs are brought up to date before the signal, because area, height interval and
    // limits have no handler that stores them earlier.
    connect(m_copy, &QPushButton::clicked, this, [this] {
        takeNewCode();
        takeFlags();
        emit copyRequested();
    });
    connect(m_colour, &QPushButton::clicked, this, [this] {
        takeFlags();
        emit colourRequested();
    });
    connect(m_sizeStep, &QToolButton::clicked, this, [this] { chooseStep(m_sizeStep, true); });
    connect(m_heightStep, &QToolButton::clicked, this, [this] { chooseStep(m_heightStep, false); });
    // Runs regionChanged() through the toggled signal, so the region in the inputs becomes 0. It
    // needs m_area, m_place and m_dimensionGroup to exist already.
    m_region[0]->setChecked(true);
    setSizeStep(1);
    setHeightStep(1);
    // A check box starts unchecked and toggled is raised on a change only, so setting it to false
    // straight away would run no handler. Going on and off again leaves the dependent controls
    // disabled; the height box below does the same.
    m_area->setChecked(true);
    m_area->setChecked(false);
    m_height->setChecked(true);
    m_height->setChecked(false);
    RestoreWindowPlacement(this, placementName);
}

void TpntFuncF::setSizeStep(double step) {
    m_size->setSingleStep(step);
    m_sizeStep->setToolTip(stepHint(step));
}

void TpntFuncF::setHeightStep(double step) {
    m_min->setSingleStep(step);
    m_max->setSingleStep(step);
    m_heightStep->setToolTip(stepHint(step));
}

// Offers the fixed steps in a menu under the button; size selects the size box, otherwise both
// height boxes get the step. The trailing "#" would give an empty sixth entry, which
// SkipEmptyParts removes.
void TpntFuncF::chooseStep(QToolButton* button, bool size) {
    QMenu menu(this);
    for (const QString& choice : QStringLiteral("0.01#0.1#1#10#100#").split(u'#', Qt::SkipEmptyParts)) {
        QAction* a = menu.addAction(choice);
        connect(a, &QAction::triggered, this, [this, choice, size] {
            if (size) setSizeStep(choice.toDouble());
            else setHeightStep(choice.toDouble());
        });
    }
    // exec() waits until the menu closes, so the menu can live on the stack and the chosen step is
    // already set when this returns.
    menu.exec(button->mapToGlobal(QPoint(0, button->height())));
}

// Stores the region number and enables what that region needs. With the area box on, choosing
// "Valgt" gives region 2, the dimension group on and the place button off; with the area box off
// both stay disabled.
void TpntFuncF::regionChanged() {
    const bool picked = m_region[2]->isChecked();
    m_inputs.region = picked ? 2 : m_region[1]->isChecked() ? 1 : 0;
    m_dimensionGroup->setEnabled(picked && m_area->isChecked());
    m_place->setEnabled(!picked && m_area->isChecked());
}

// Takes field 0 as the code and field 2 as the type, so the texts from CloudNewCodeItems() must
// keep that layout.
void TpntFuncF::takeNewCode() {
    const QString item = m_newCode->currentText();
    m_inputs.newCode = CloudItemField(item, 0);
    m_inputs.newType = CloudItemField(item, 2);
}

// Copies the controls whose state may not have reached the inputs yet. Both commands call it
// before their signal; a new command that reads these values must do so too.
void TpntFuncF::takeFlags() {
    m_inputs.area = m_area->isChecked();
    m_inputs.heightInterval = m_height->isChecked();
    m_inputs.minHeight = m_min->value();
    m_inputs.maxHeight = m_max->value();
    m_inputs.threeD = m_dimension[1]->isChecked();
}

void TpntFuncF::showEvent(QShowEvent* event) {
    // Clearing and refilling raise currentTextChanged, so the inputs pass through empty values on
    // the way. The explicit takeNewCode() below settles them on the item finally chosen.
    m_newCode->clear();
    m_newCode->addItems(CloudNewCodeItems(m_table));
    m_newCode->setCurrentIndex(m_newCode->count() > 0 ? 0 : -1);
    takeNewCode();
    // Without a code for the new points there is nothing to copy into.
    m_copy->setEnabled(m_newCode->count() > 0);
    // A change of the box goes back into m_inputs.size through its handler, so a size of 2000
    // becomes 1000 in the inputs as well.
    m_size->setValue(m_inputs.size);
    m_area->setChecked(false);
    m_height->setChecked(false);
    m_group->clear();
    m_group->addItems(CloudGroupItems(m_table));
    m_group->setCurrentIndex(0);
    // Set last, because the refill has just written the group field of whatever item was current.
    m_inputs.group = allCloudGroups;
    setSizeStep(m_size->singleStep());
    setHeightStep(m_min->singleStep());
    QWidget::showEvent(event);
}

void TpntFuncF::closeEvent(QCloseEvent* event) {
    SaveWindowPlacement(this, placementName);
    emit closed();
    QWidget::closeEvent(event);
}

} // namespace kvp::viewer3d
