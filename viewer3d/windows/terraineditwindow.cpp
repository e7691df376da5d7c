/*
 * Builds the panel for editing terrain heights and turns its controls into values in the shared
 * TerrainToolState and signals that ask for the work. The constructor lays out the controls and
 * wires them; handlers that pass on a height or operator write it to the state before they emit.
 * In the other direction showEvent loads the state back into the controls, and setHeightValue,
 * setCellSize and setVolumes take in results from outside. Size edits, new cell sizes and shows
 * all pass through sizeChanged, which keeps the brush size, its label and the area display in
 * step.
 */
#include "viewer3d/windows/terraineditwindow.h"

#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "platform/messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace kvp::viewer3d {

namespace {

// The index is the button's id, which is cast straight to EditOperator, so both arrays must keep
// the order of the enum's values. The items are plain ASCII and also form object names, such as
// "opAbs".
const char* const operatorItems[] = {"Abs", "Rel", "Min", "Max", "Z", "Dif"};
// These hold Danish letters and are read with fromUtf8, unlike the items above, which go through
// fromLatin1.
const char* const operatorHints[] = {"Sæt højde til værdi",           "Addér værdi til højde",
                                     "Sæt højde til min(værdi,højde)", "Sæt højde til max(værdi,højde)",
                                     "Sæt højde fra objekt(er)",       "Subtraher sekundær højdemodel/objekt(er)"};


} // namespace

// The state is held by reference and must outlive the window. The controls are children of the
// window, so Qt deletes them with it.
TDHMRedF::TDHMRedF(TerrainToolState& state, QWidget* parent)
    : TerrainToolWindow(QStringLiteral("DHM redigering"), QStringLiteral("mav3d\\dhmred"), parent), m_state(state) {
    setObjectName(QStringLiteral("DHMRedF"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Z-værdi"), this), 0, 0);
    m_height = TerrainSpin(this, "zValue", QStringLiteral("Højde for nyt terræn"), -1000, 1000, 1, 2, 0);
    grid->addWidget(m_height, 0, 1);
    auto* fromTarget = TerrainButton(this, "zFromTarget", QStringLiteral("Z"), QStringLiteral("Sæt Z-værdi fra terræn"));
    grid->addWidget(fromTarget, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Str/bredde"), this), 1, 0);
    m_size = TerrainSpin(this, "brushSize", QStringLiteral("Str/bredde af punkt/linje (antal celler)"), 1, 500, 1, 0, 2);
    grid->addWidget(m_size, 1, 1);
    m_sizeLabel = new QLabel(this);
    m_sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    grid->addWidget(m_sizeLabel, 1, 2);
    m_showArea = new QCheckBox(QStringLiteral("Vis område"), this);
    m_showArea->setObjectName(QStringLiteral("showArea"));
    grid->addWidget(m_showArea, 2, 0, 1, 3);

    m_operatorGroup = new QGroupBox(QStringLiteral("Operator"), this);
    m_operatorGroup->setObjectName(QStringLiteral("operator"));
    m_operatorGroup->setToolTip(QStringLiteral("Vælg type"));
    auto* ops = new QGridLayout(m_operatorGroup);
    m_operators = new QButtonGroup(this);
    // Ids run from 0 to 5, three to a row: id 4, "Z", lands in row 4 / 3 = 1, column 4 % 3 = 1.
    for (int i = 0; i < 6; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(operatorItems[i]), m_operatorGroup);
        r->setObjectName(QStringLiteral("op") + QString::fromLatin1(operatorItems[i]));
        m_operators->addButton(r, i);
        ops->addWidget(r, i / 3, i % 3);
    }
    grid->addWidget(m_operatorGroup, 3, 0, 1, 3);

    auto* point = TerrainButton(this, "point", QStringLiteral("Punkt"), QStringLiteral("Sæt terræn Z i sigtepunkt"));
    m_circle = new QCheckBox(QStringLiteral("Cirkel"), this);
    m_circle->setObjectName(QStringLiteral("circle"));
    m_dif = new QCheckBox(QStringLiteral("Dif"), this);
    m_dif->setObjectName(QStringLiteral("cloneDif"));
    m_dif->setToolTip(QStringLiteral("Flyt i højde ved kloning"));
    grid->addWidget(point, 4, 0);
    grid->addWidget(m_circle, 4, 1);
    grid->addWidget(m_dif, 4, 2);
    auto* picked = TerrainButton(this, "picked", QStringLiteral("Valgt"), QStringLiteral("Sæt terræn Z for valgt objekt"));
    auto* code = TerrainButton(this, "code", QStringLiteral("Kode"), QStringLiteral("Sæt terræn Z for valgt kode"));
    auto* secondary = TerrainButton(this, "secondary", QStringLiteral("DHM"), QStringLiteral("Indlæs sekundær højdemodel"));
    grid->addWidget(picked, 5, 0);
    grid->addWidget(code, 5, 1);
    grid->addWidget(secondary, 5, 2);
    auto* from = TerrainButton(this, "cloneSource", QStringLiteral("F"), QStringLiteral("Klon - Source"));
    m_cloneTarget = TerrainButton(this, "cloneTarget", QStringLiteral("T"), QStringLiteral("Klon - Target"));
    auto* colour = TerrainButton(this, "colourClone", QStringLiteral("Farve"), QStringLiteral("Aktiv terræn farve"));
    grid->addWidget(from, 6, 0);
    grid->addWidget(m_cloneTarget, 6, 1);
    grid->addWidget(colour, 6, 2);
    auto* accept = TerrainButton(this, "accept", QStringLiteral("Accept"), QStringLiteral("Acceptér redigeringer af DHM"));
    auto* undo = TerrainButton(this, "undo", QStringLiteral("Fortryd"), QStringLiteral("Fortryd redigeringer af DHM"));
    auto* save = TerrainButton(this, "save", QStringLiteral("Gem"), QStringLiteral("Gem højdemodel"));
    grid->addWidget(accept, 7, 0);
    grid->addWidget(undo, 7, 1);
    grid->addWidget(save, 7, 2);
    grid->addWidget(new QLabel(QStringLiteral("Vol (+):"), this), 8, 0);
    m_volPlus = new QLineEdit(this);
    m_volPlus->setObjectName(QStringLiteral("volPlus"));
    m_volPlus->setReadOnly(true);
    grid->addWidget(m_volPlus, 8, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Vol (-):"), this), 9, 0);
    m_volMinus = new QLineEdit(this);
    m_volMinus->setObjectName(QStringLiteral("volMinus"));
    m_volMinus->setReadOnly(true);
    grid->addWidget(m_volMinus, 9, 1, 1, 2);

    // The spins got their starting values before these connections are made, so building the
    // window does not overwrite what the state holds.
    connect(m_height, &TBMSpinEdit::changed, this, [this] { m_state.brushHeight = float(m_height->value()); });
    connect(fromTarget, &QPushButton::clicked, this, &TDHMRedF::heightFromTargetRequested);
    connect(m_size, &TBMSpinEdit::changed, this, &TDHMRedF::sizeChanged);
    connect(m_showArea, &QCheckBox::toggled, this, &TDHMRedF::areaChanged);
    // idClicked comes from clicks, not from setChecked. showEvent can therefore check a button
    // without passing here, and has to set the group's hint itself.
    connect(m_operators, &QButtonGroup::idClicked, this, [this](int id) {
        m_state.editOperator = EditOperator(id);
        m_operatorGroup->setToolTip(QString::fromUtf8(operatorHints[id]));
    });
    connect(point, &QPushButton::clicked, this, [this] {
        const int op = m_operators->checkedId();
        // By their hints, Z and Dif take heights from objects or a secondary model, not from the
        // typed value. They are refused here before the state is written or the signal sent.
        if (op == int(EditOperator::Z) || op == int(EditOperator::Dif)) {
            platform::showError(QString(), QStringLiteral("Operator ikke gyldig for funktion..."));
            return;
        }
        // Written again just before the signal, because the state is shared and may have changed
        // since the last edit; a directly connected receiver then reads what the window shows.
        m_state.brushHeight = float(m_height->value());
        m_state.editOperator = EditOperator(op);
        emit pointRequested();
    });
    connect(m_circle, &QCheckBox::toggled, this, [this](bool on) { m_state.brushCircle = on; });
    connect(m_dif, &QCheckBox::clicked, this, [this] { m_state.brushCircle = m_circle->isChecked(); });
    connect(picked, &QPushButton::clicked, this, &TDHMRedF::pickedRequested);
    connect(code, &QPushButton::clicked, this, &TDHMRedF::codeRequested);
    connect(secondary, &QPushButton::clicked, this, &TDHMRedF::secondaryRequested);
    // "T" becomes usable once a source has been asked for, and stays so until the window is shown
    // again.
    connect(from, &QPushButton::clicked, this, [this] {
        emit cloneSourceRequested();
        m_cloneTarget->setEnabled(true);
    });
    connect(m_cloneTarget, &QPushButton::clicked, this, [this] {
        m_state.brushHeight = float(m_height->value());
        // The height travels through the state, but the Dif choice goes along as the signal's
        // argument.
        emit cloneTargetRequested(m_dif->isChecked());
    });
    connect(colour, &QPushButton::clicked, this, [this] {
        m_state.brushHeight = float(m_height->value());
        emit colourCloneRequested();
    });
    connect(accept, &QPushButton::clicked, this, [this] {
        // Cleared before the signal: a receiver that calls setVolumes while handling it would
        // otherwise have its new figures wiped.
        clearVolumes();
        emit acceptRequested();
    });
    connect(undo, &QPushButton::clicked, this, &TDHMRedF::undoRequested);
    connect(save, &QPushButton::clicked, this, &TDHMRedF::saveRequested);
    // Has to come last, since it fixes the window to the size the finished layout asks for.
    finishLayout();
}

// Zero, negative or NaN sizes fail the comparison and become 1, so the label then shows the width
// in cells. The call to sizeChanged also emits areaChanged.
void TDHMRedF::setCellSize(double cellSize) {
    m_cellSize = cellSize > 0 ? cellSize : 1;
    sizeChanged();
}

// The state gets the width in whole cells, at least 1, while the label shows it multiplied by the
// cell size: 3 cells of 0.5 give a brush size of 3 and a label of 1.5.
void TDHMRedF::sizeChanged() {
    m_state.brushSize = std::max(1, int(std::lround(m_size->value())));
    m_sizeLabel->setText(TrimBlanks(FormatCoord(m_size->value() * m_cellSize)));
    emit areaChanged();
}

// The state takes the value read back from the control, not the argument, so the two agree even if
// the control limits or rounds it.
void TDHMRedF::setHeightValue(float height) {
    m_height->setValue(height);
    m_state.brushHeight = float(m_height->value());
}

// The figures live only as text in the two read-only fields; nothing here computes with them.
void TDHMRedF::setVolumes(double plus, double minus) {
    m_volPlus->setText(TrimBlanks(FormatReal12(plus)));
    m_volMinus->setText(TrimBlanks(FormatReal12(minus)));
}

void TDHMRedF::clearVolumes() {
    m_volPlus->clear();
    m_volMinus->clear();
}

// Stays in cells: m_cellSize affects the label, not this radius.
float TDHMRedF::areaRadius() const {
    return float(m_size->value());
}

bool TDHMRedF::areaShown() const {
    return m_showArea->isChecked();
}

// Loads the shared state into the controls on each show. The stored operator also indexes the
// hints, so it must lie within 0 to 5.
void TDHMRedF::showEvent(QShowEvent* event) {
    m_size->setValue(m_state.brushSize);
    m_height->setValue(m_state.brushHeight);
    if (QAbstractButton* b = m_operators->button(int(m_state.editOperator))) b->setChecked(true);
    m_operatorGroup->setToolTip(QString::fromUtf8(operatorHints[int(m_state.editOperator)]));
    // A clone source does not carry over: after each show "F" has to be pressed before "T".
    m_cloneTarget->setEnabled(false);
    // Must follow the setValue on m_size, because it writes the control's value back to the state;
    // run earlier, it would replace the stored brush size with the old one.
    sizeChanged();
    TerrainToolWindow::showEvent(event);
}

} // namespace kvp::viewer3d
