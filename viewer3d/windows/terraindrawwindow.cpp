/*
 * Builds the terrain colouring window and passes its commands on as signals; no painting is done
 * here. The brush size, circle and paint-on-move settings are written to the shared m_state, while
 * erase mode and the height interval travel only in their signals. Settings are stored before the
 * related signal goes out, so a receiver can read m_state at once. On each showing the brush size
 * is read back from m_state and the interval is filled from the range last given to
 * setHeightRange.
 */
#include "viewer3d/windows/terraindrawwindow.h"

#include "platform/messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>

namespace kvp::viewer3d {

namespace {


} // namespace

// The window keeps a reference to state and writes to it from its handlers, so state must outlive
// the window.
TDHMDrawF::TDHMDrawF(TerrainToolState& state, QWidget* parent)
    : TerrainToolWindow(QStringLiteral("DHM farver"), QStringLiteral("mav3d\\dhmdraw"), parent), m_state(state) {
    setObjectName(QStringLiteral("DHMDrawF"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Str/bredde"), this), 0, 0);
    m_size = TerrainSpin(this, "brushSize", QStringLiteral("Str/bredde af punkt/linje (antal celler)"), 1, 500, 1, 0, 5);
    grid->addWidget(m_size, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("celler"), this), 0, 2);
    m_colour = new TerrainColourField(this);
    m_colour->setObjectName(QStringLiteral("paintColour"));
    grid->addWidget(m_colour, 1, 0);
    auto* point = TerrainButton(this, "point", QStringLiteral("Punkt"), QStringLiteral("Farvelæg i sigtepunkt"));
    auto* circle = new QCheckBox(QStringLiteral("Cirkel"), this);
    circle->setObjectName(QStringLiteral("circle"));
    circle->setToolTip(QStringLiteral("Placér cirkel"));
    grid->addWidget(point, 1, 1);
    grid->addWidget(circle, 1, 2);
    auto* picked = TerrainButton(this, "picked", QStringLiteral("Valgt"), QStringLiteral("Farvelæg valgt objekt"));
    auto* code = TerrainButton(this, "code", QStringLiteral("Kode"), QStringLiteral("Farvelæg kode"));
    grid->addWidget(picked, 2, 0);
    grid->addWidget(code, 2, 1);
    auto* erase = new QCheckBox(QStringLiteral("Visk"), this);
    erase->setObjectName(QStringLiteral("erase"));
    erase->setToolTip(QStringLiteral("Fjern terrænfarve"));
    auto* onMove = new QCheckBox(QStringLiteral("Mal"), this);
    onMove->setObjectName(QStringLiteral("paintOnMove"));
    onMove->setToolTip(QStringLiteral("Mal med terræn farve"));
    grid->addWidget(erase, 3, 0);
    grid->addWidget(onMove, 3, 1);

    auto* interval = new QGroupBox(QStringLiteral("Koteinterval"), this);
    auto* ig = new QGridLayout(interval);
    auto* paintInterval = TerrainButton(interval, "interval", QStringLiteral("Int."), QStringLiteral("Farvelæg Z-interval"));
    ig->addWidget(paintInterval, 0, 0, 2, 1);
    ig->addWidget(new QLabel(QStringLiteral("Min Z."), interval), 0, 1);
    m_minZ = TerrainSpin(interval, "minZ", QString(), -1000, 5000, 1, 2, 0);
    ig->addWidget(m_minZ, 0, 2);
    ig->addWidget(new QLabel(QStringLiteral("Max. Z"), interval), 1, 1);
    m_maxZ = TerrainSpin(interval, "maxZ", QString(), -1000, 5000, 1, 2, 0);
    ig->addWidget(m_maxZ, 1, 2);
    grid->addWidget(interval, 4, 0, 1, 3);
    auto* remove = TerrainButton(this, "remove", QStringLiteral("Fjern"), QStringLiteral("Fjern farvelægning"));
    auto* save = TerrainButton(this, "save", QStringLiteral("Gem"), QStringLiteral("Gem som billede"));
    m_activity = new QProgressBar(this);
    m_activity->setObjectName(QStringLiteral("activity"));
    m_activity->setTextVisible(false);
    // Range 0 to 1 is the idle form of the bar; setBusy and busy() depend on it.
    m_activity->setRange(0, 1);
    m_activity->setMaximumHeight(10);
    grid->addWidget(remove, 5, 0);
    grid->addWidget(save, 5, 1);
    grid->addWidget(m_activity, 6, 0, 1, 3);

    connect(m_size, &TBMSpinEdit::changed, this, &TDHMDrawF::takeSize);
    connect(m_colour, &TerrainColourField::chosen, this, &TDHMDrawF::paintColourChosen);
    // The size is taken again just before the request, so the receiver finds the field's present
    // value in brushSize whether or not changed has already reported it. The picked-object button
    // does the same.
    connect(point, &QPushButton::clicked, this, [this] {
        takeSize();
        emit pointRequested();
    });
    // Only the state is set; no signal tells others of the circle setting, so it has to be read
    // from brushCircle when painting.
    connect(circle, &QCheckBox::toggled, this, [this](bool on) { m_state.brushCircle = on; });
    connect(picked, &QPushButton::clicked, this, [this] {
        takeSize();
        emit pickedRequested();
    });
    connect(code, &QPushButton::clicked, this, &TDHMDrawF::codeRequested);
    connect(erase, &QCheckBox::toggled, this, &TDHMDrawF::eraseModeChanged);
    // The state is set first, so a receiver that looks at paintOnMove instead of the argument sees
    // the new value.
    connect(onMove, &QCheckBox::toggled, this, [this](bool on) {
        m_state.paintOnMove = on;
        emit paintOnMoveChanged(on);
    });
    // The check waits for the end of editing. Run at every key, it would complain about the 1 and
    // the 12 on the way to a maximum of 120 when the minimum is 50.
    for (TBMSpinEdit* spin : {m_minZ, m_maxZ})
        connect(spin->editor(), &QLineEdit::editingFinished, this, &TDHMDrawF::checkRange);
    // The bounds are read at the click and go out as floats, minimum first.
    connect(paintInterval, &QPushButton::clicked, this, [this] {
        emit intervalRequested(float(m_minZ->value()), float(m_maxZ->value()));
    });
    connect(remove, &QPushButton::clicked, this, &TDHMDrawF::removeRequested);
    connect(save, &QPushButton::clicked, this, &TDHMDrawF::saveRequested);
    finishLayout();
}

void TDHMDrawF::takeSize() {
    // Rounds to whole cells, 4.6 to 5, and keeps the brush at one cell or more.
    m_state.brushSize = std::max(1, int(std::lround(m_size->value())));
}

// Only reports; neither field is changed. Equal values pass, since an interval may have the same
// lower and upper bound.
void TDHMDrawF::checkRange() {
    if (m_maxZ->value() < m_minZ->value())
        platform::showError(QString(), QStringLiteral("Min. værdi er større end Max. værdi"));
}

void TDHMDrawF::setPaintColour(int windowsColour) {
    m_colour->setColour(windowsColour);
}

// Only stores the range. The fields take it at the next showing, so it must be set before the
// window is shown; a window already open keeps its numbers.
void TDHMDrawF::setHeightRange(float lowest, float highest) {
    m_lowest = lowest;
    m_highest = highest;
}

void TDHMDrawF::setBusy(bool busy) {
    // QProgressBar shows a running busy indicator when minimum and maximum are both 0. busy()
    // reads that maximum back, so the bar itself holds the state and its range must not be set
    // elsewhere.
    m_activity->setRange(0, busy ? 0 : 1);
}

bool TDHMDrawF::busy() const {
    return m_activity->maximum() == 0;
}

// Each showing replaces a minimum and maximum typed earlier.
void TDHMDrawF::showEvent(QShowEvent* event) {
    m_size->setValue(m_state.brushSize);
    // The fields get whole numbers: heights from 12.7 to 87.3 give 12 and 88. The added 1 puts the
    // upper bound above a positive highest point, where cutting the decimals alone would give 87
    // and leave the top out.
    m_maxZ->setValue(std::trunc(m_highest) + 1);
    m_minZ->setValue(std::trunc(m_lowest));
    TerrainToolWindow::showEvent(event);
}

} // namespace kvp::viewer3d
