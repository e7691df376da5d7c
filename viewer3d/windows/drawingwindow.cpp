/*
 * Lets the user pick a code and draw objects with it. The window adds no points itself: it keeps
 * code, type, options and drawMode in m_state, empties the point buffer, and asks the host to
 * place points and finish objects. A click in the grid chooses a code and starts collecting at
 * once, while a typed code only selects its row and leaves the start to the finish button.
 * fillCodes has to supply the rows before a code can be found. Each host function is optional and
 * tested before its call.
 */
#include "viewer3d/windows/drawingwindow.h"

#include "common/data/textutil.h"
#include "common/dialogs/bmspinedit.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/records/windowplacement.h"
#include "platform/debuglog.h"
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/objecttypes3d.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::viewer3d {

namespace {

const QString invalidNumber = QStringLiteral("Indtast gyldigt tal");
const QString placement = QStringLiteral("mav3d\\objred");
// Window heights without and with the text fields; showTextControls switches between them.
constexpr int plainHeight = 330, textHeight = 410;

} // namespace

TobjRedF::TobjRedF(DrawingState& state, DrawingHost host, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_state(state), m_host(std::move(host)) {
    setObjectName(QStringLiteral("objRedF"));
    setWindowTitle(QStringLiteral("Tegn objekter"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    auto* buttons = new QHBoxLayout;
    m_finish = new QPushButton(QStringLiteral("Afslut objekt"), this);
    m_finish->setObjectName(QStringLiteral("finishButton"));
    m_finish->setToolTip(QStringLiteral("Afslut objekt"));
    m_place = new QPushButton(QStringLiteral("Placér punkt"), this);
    m_place->setObjectName(QStringLiteral("placeButton"));
    m_targetCoordinates = new QToolButton(this);
    m_targetCoordinates->setText(QStringLiteral("XYZ"));
    m_targetCoordinates->setToolTip(QStringLiteral("Sigtepunkt koordinater"));
    m_targetCoordinates->setObjectName(QStringLiteral("targetCoordinates"));
    // Without a target window to open, the button stays disabled.
    m_targetCoordinates->setEnabled(bool(m_host.openTargetWindow));
    connect(m_targetCoordinates, &QToolButton::clicked, this, [this] {
        if (m_host.openTargetWindow) m_host.openTargetWindow();
    });
    buttons->addWidget(m_finish);
    buttons->addWidget(m_place);
    buttons->addStretch(1);
    buttons->addWidget(m_targetCoordinates);
    layout->addLayout(buttons);

    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(QStringLiteral("Kode"), this));
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("findCode"));
    m_find->setToolTip(QStringLiteral("Find kode"));
    codeRow->addWidget(m_find, 1);
    layout->addLayout(codeRow);
    m_choose = new QLabel(QStringLiteral("Vælg i liste eller indtast kode."), this);
    m_placeHint = new QLabel(QStringLiteral("Placér i sigtepunkt eller udpeg punkt med mus"), this);
    layout->addWidget(m_choose);
    layout->addWidget(m_placeHint);

    m_grid = new QTableWidget(0, 3, this);
    m_grid->setObjectName(QStringLiteral("codeGrid"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Kode"), QStringLiteral("Tema"), QStringLiteral("Type")});
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background: #87ceeb; color: black; }"));
    layout->addWidget(m_grid, 1);

    auto* options = new QGridLayout;
    auto spin = [this](double lo, double hi, double step, double value, int precision, const QString& hint) {
        auto* s = new TBMSpinEdit(this);
        s->setMinValue(lo);
        s->setMaxValue(hi);
        s->setIncrement(step);
        s->setPrecision(precision);
        s->setValue(value);
        s->setToolTip(hint);
        return s;
    };
    options->addWidget(new QLabel(QStringLiteral("Delta-Z"), this), 0, 0);
    m_deltaZ = spin(-1000, 1000, 0.1, m_state.drawDeltaZ, 2, QStringLiteral("Flytning af nyt punkt i Z"));
    m_deltaZ->setObjectName(QStringLiteral("deltaZ"));
    options->addWidget(m_deltaZ, 0, 1);
    m_snapGrid = new QCheckBox(QStringLiteral("Snap til grid"), this);
    m_snapGrid->setToolTip(QStringLiteral("Snap til grid"));
    m_snapTerrain = new QCheckBox(QStringLiteral("Snap terræn"), this);
    m_snapCloud = new QCheckBox(QStringLiteral("Snap punktsky"), this);
    m_snapCloud->setToolTip(QStringLiteral("Snap punktsky"));
    m_snapDistance = spin(0.01, 1000, 0.1, m_state.cloudSnapDistance, 2, QStringLiteral("Snap afstand (punktsky)"));
    m_autoPick = new QCheckBox(QStringLiteral("AutoVælg"), this);
    m_triangulate = new QCheckBox(QStringLiteral("Triangulér"), this);
    options->addWidget(m_snapGrid, 1, 0);
    options->addWidget(m_snapTerrain, 1, 1);
    options->addWidget(m_snapCloud, 2, 0);
    options->addWidget(m_snapDistance, 2, 1);
    options->addWidget(m_autoPick, 3, 0);
    options->addWidget(m_triangulate, 3, 1);
    m_textLabel = new QLabel(QStringLiteral("Tekst"), this);
    m_text = new QLineEdit(m_state.text, this);
    m_text->setObjectName(QStringLiteral("drawText"));
    m_sizeLabel = new QLabel(QStringLiteral("Str."), this);
    m_size = spin(10, 1000, 10, m_state.textSize, 0, QStringLiteral("Tekst størrelse"));
    m_rotationLabel = new QLabel(QStringLiteral("Rot."), this);
    // The range reaches one step beyond 0 to 359 at both ends, so that a step can leave the circle
    // and be wrapped by the handler below.
    m_rotation = spin(-10, 370, 10, m_state.textRotation, 0, QStringLiteral("Tekst rotation"));
    options->addWidget(m_textLabel, 4, 0);
    options->addWidget(m_text, 4, 1);
    options->addWidget(m_sizeLabel, 5, 0);
    options->addWidget(m_size, 5, 1);
    options->addWidget(m_rotationLabel, 6, 0);
    options->addWidget(m_rotation, 6, 1);
    layout->addLayout(options);

    connect(m_finish, &QPushButton::clicked, this, &TobjRedF::finishClicked);
    connect(m_place, &QPushButton::clicked, this, [this] {
        if (m_host.placePoint) m_host.placePoint();
    });
    connect(m_find, &QLineEdit::textChanged, this, &TobjRedF::findChanged);
    // Enter, or leaving the field, hands the keyboard back to the scene.
    connect(m_find, &QLineEdit::editingFinished, this, [this] {
        if (m_host.focusScene) m_host.focusScene();
    });
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { gridClicked(row); });
    // A header click passes row -1, which gridClicked takes as no choice. Sorting needs a double
    // click.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int) { gridClicked(-1); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &TobjRedF::sortByColumn);
    // Each of these pairs reads the stored value and writes a new one: the getter restores the
    // field after a bad text, the setter runs for readable numbers only.
    guardNumber(m_deltaZ, [this] { return m_state.drawDeltaZ; }, [this](double v) {
        m_state.drawDeltaZ = v;
        if (m_host.focusScene) m_host.focusScene();
    });
    guardNumber(m_snapDistance, [this] { return m_state.cloudSnapDistance; }, [this](double v) {
        m_state.cloudSnapDistance = v;
        if (m_host.focusScene) m_host.focusScene();
    });
    guardNumber(m_size, [this] { return double(m_state.textSize); }, [this](double v) { m_state.textSize = int(v); });
    // With a step of 10, going down from 0 gives -10, which becomes 360 - 10 = 350; going up from
    // 350 gives 360, which becomes 0.
    guardNumber(m_rotation, [this] { return m_state.textRotation; }, [this](double v) {
        // Stepping past either end goes round.
        if (v < 0) v = 360 - m_rotation->increment();
        else if (v > 359) v = 0;
        m_state.textRotation = v;
        // The field is written only when wrapping changed the number, so an ordinary step is not
        // set a second time.
        if (m_rotation->value() != v) m_rotation->setValue(v);
    });
    // Grid snap and cloud snap exclude each other. Ticking one unticks the other, whose own
    // handler then clears its state; as unticking touches nothing else, the two handlers don't
    // chase each other.
    connect(m_snapGrid, &QCheckBox::toggled, this, [this](bool on) {
        m_state.snapToGrid = on;
        if (on) m_snapCloud->setChecked(false);
    });
    connect(m_snapCloud, &QCheckBox::toggled, this, [this](bool on) {
        m_state.snapToCloud = on;
        if (on) m_snapGrid->setChecked(false);
    });
    connect(m_autoPick, &QCheckBox::toggled, this, [this](bool on) { m_state.autoPick = on; });
    connect(m_triangulate, &QCheckBox::toggled, this, [this](bool on) { m_state.triangulate = on; });
    connect(m_text, &QLineEdit::textChanged, this, [this](const QString& t) { m_state.text = t; });
    // The terrain snap is the main window's "Z-snap", shown here as well.
    m_snapTerrain->setObjectName(QStringLiteral("snapTerrain"));
    // Disabled until showEvent knows whether a terrain is loaded.
    m_snapTerrain->setEnabled(false);
    connect(m_snapTerrain, &QCheckBox::toggled, this, [this](bool on) {
        if (m_host.setZSnap) m_host.setZSnap(on);
    });
    resize(320, plainHeight);
    // Comes after the default size, so a stored placement wins over it; showTextControls then sets
    // the height again.
    RestoreWindowPlacement(this, placement);
    showChosen(false);
    showTextControls();
}

// Closing a visible window hides it too, so the placement is stored whichever way the window goes
// away.
void TobjRedF::hideEvent(QHideEvent* event) {
    SaveWindowPlacement(this, placement);
    QWidget::hideEvent(event);
}

// Ties a number field to its state. A change is applied only if the text parses, so half-typed
// input never reaches the state; eventFilter deals with a bad text once the user leaves the field
// or presses Enter.
void TobjRedF::guardNumber(TBMSpinEdit* field, std::function<double()> current, std::function<void(double)> apply) {
    connect(field, &TBMSpinEdit::changed, this, [field, apply] {
        if (const auto v = TBMSpinEdit::parseValueText(field->text(), field->valueUnit())) apply(*v);
    });
    // Installed after the field's own filter, so it sees a bad text before the field replaces it.
    field->editor()->installEventFilter(this);
    // Keeps the getter rather than a value, so a bad text is replaced by what the state holds at
    // that moment.
    m_guards.push_back({field, std::move(current)});
}

// Checks a guarded field on loss of focus and on either Enter key. If "abc" stands in the Delta-Z
// field while the state holds 0.5, the field goes back to 0.5 and the error is shown. The event
// itself is passed on.
bool TobjRedF::eventFilter(QObject* watched, QEvent* event) {
    const bool leaving = event->type() == QEvent::FocusOut ||
                         (event->type() == QEvent::KeyPress &&
                          (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                           static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter));
    if (leaving)
        for (const NumberGuard& g : m_guards)
            if (watched == g.field->editor() && !TBMSpinEdit::parseValueText(g.field->text(), g.field->valueUnit())) {
                // Restored before the error is shown: if the error window takes the focus from the
                // field, the check runs again and must find a readable text, or the message would
                // come twice.
                g.field->setText(TBMSpinEdit::formatValue(g.current(), g.field->precision(), g.field->valueUnit()));
                ShowError(invalidNumber);
                break;
            }
    return QWidget::eventFilter(watched, event);
}

// Only the drawing text counts; the code field and the number fields do not.
bool TobjRedF::typingText() const {
    return m_text->hasFocus();
}

void TobjRedF::fillCodes(const Code3DTable& table) {
    m_rows = DrawableCodeRows(table);
    fillGrid();
}

void TobjRedF::fillGrid() {
    // Grid row i shows m_rows[i], and findChanged and gridClicked rely on that. Any reordering
    // must therefore be done in m_rows and followed by this method, not in the widget.
    m_grid->setRowCount(int(m_rows.size()));
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const DrawCodeRow& r = m_rows[i];
        int c = 0;
        // The order must match the headers Kode, Tema, Type.
        for (const QString* cell : {&r.code, &r.theme, &r.typeName})
            m_grid->setItem(int(i), c++, new QTableWidgetItem(*cell));
    }
}

void TobjRedF::sortByColumn(int column) {
    SortCodeRows(m_rows, column);
    fillGrid();
    // Refilling leaves the current cell at its old position, so it is moved to where the chosen
    // code has gone.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].code == m_state.drawCode) m_grid->setCurrentCell(int(i), 0);
}

// Switches between the two stages of the window: the prompt to choose a code, or the finish and
// place buttons with their hint. It changes neither the state nor the grid.
void TobjRedF::showChosen(bool chosen) {
    m_finish->setVisible(chosen);
    m_place->setVisible(chosen);
    m_choose->setVisible(!chosen);
    m_placeHint->setVisible(chosen);
}

void TobjRedF::showTextControls() {
    const QString& t = m_state.drawType;
    // Works from drawType, which must be set first. HUDTEXT gets the text and size fields but no
    // rotation.
    const bool text = IsTextDrawType(t), rotation = text && t != u"HUDTEXT";
    for (QWidget* w : std::initializer_list<QWidget*>{m_textLabel, m_text, m_sizeLabel, m_size}) w->setVisible(text);
    m_rotationLabel->setVisible(rotation);
    m_rotation->setVisible(rotation);
    resize(width(), text ? textHeight : plainHeight);
}

// Brings the controls in line with the state and with what is loaded, as both may have changed
// while the window was hidden.
void TobjRedF::showEvent(QShowEvent* event) {
    showChosen(false);
    resize(width(), plainHeight);
    m_snapTerrain->setEnabled(m_terrainLoaded && m_host.setZSnap);
    if (m_host.zSnap) {
        // Muted, because this only mirrors the main window's setting; the toggled handler would
        // send it back through setZSnap.
        const QSignalBlocker quiet(m_snapTerrain);
        m_snapTerrain->setChecked(m_host.zSnap());
    }
    m_snapCloud->setEnabled(m_cloudsExist);
    m_snapDistance->setEnabled(m_cloudsExist);
    m_snapCloud->setChecked(m_state.snapToCloud);
    // Triangulation starts unticked each time the window is shown; if it was ticked, the toggled
    // handler clears the state as well.
    m_triangulate->setChecked(false);
    m_snapGrid->setChecked(m_state.snapToGrid);
    m_snapGrid->setEnabled(m_gridDrawn);
    m_deltaZ->setValue(m_state.drawDeltaZ);
    m_snapDistance->setValue(m_state.cloudSnapDistance);
    // The columns take 1/4, 3/8 and 3/8 of the width: 240 gives 60, 90 and 90. The floor of 120
    // keeps them readable when the viewport is still narrow.
    const int w = std::max(m_grid->viewport()->width(), 120);
    m_grid->setColumnWidth(0, w / 4);
    m_grid->setColumnWidth(1, w * 3 / 8);
    m_grid->setColumnWidth(2, w * 3 / 8);
    // setText emits textChanged only when the text differs. The comparison makes findChanged run
    // in both cases: through the signal, or by the direct call below.
    const bool changed = m_find->text() != m_state.drawCode;
    m_find->setText(m_state.drawCode);
    if (!changed) findChanged(m_state.drawCode);
    QWidget::showEvent(event);
}

void TobjRedF::changeEvent(QEvent* event) {
    // Qt sends this event both when the window gains and when it loses activation; isActiveWindow
    // picks out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_host.showTarget) m_host.showTarget();
    QWidget::changeEvent(event);
}

void TobjRedF::closeEvent(QCloseEvent* event) {
    // finishClicked is a toggle, so without the drawMode test closing an idle window would start a
    // drawing.
    if (m_state.drawMode) finishClicked();
    QWidget::closeEvent(event);
}

// Looks up the typed code, trimmed of blanks, by exact comparison; the first matching row wins. A
// match selects the row and sets the type but does not start collecting.
void TobjRedF::findChanged(const QString& text) {
    m_state.drawCode = TrimBlanks(text);
    int found = -1;
    for (std::size_t i = 0; i < m_rows.size() && found < 0; ++i)
        if (m_rows[i].code == m_state.drawCode) found = int(i);
    if (found >= 0) {
        // Setting the current cell emits no cellClicked, so gridClicked and its start of
        // collecting are not triggered from here.
        m_grid->setCurrentCell(found, 0);
        m_grid->scrollToItem(m_grid->item(found, 0), QAbstractItemView::PositionAtTop);
        showChosen(true);
        m_state.drawType = TypeNameToKeyword(m_rows[std::size_t(found)].typeName);
    } else {
        showChosen(false);
    }
    platform::logWrite(QStringLiteral("Edit2Change ") + m_state.drawType);
}

// Enters draw mode with an empty buffer, so the next point is the first of a new object.
void TobjRedF::startCollecting() {
    m_state.drawMode = true;
    m_state.buffer.clear();
    if (m_host.drawCursor) m_host.drawCursor(true);
    if (m_host.enableStopDrawing) m_host.enableStopDrawing(true);
    if (m_host.status) m_host.status(QStringLiteral("Udpeg 1. punkt"));
}

void TobjRedF::gridClicked(int row) {
    showChosen(false);
    // A header click ends here with the buttons hidden; the code, the type and the draw mode stay
    // as they were.
    if (row < 0 || row >= int(m_rows.size())) return;
    showChosen(true);
    const DrawCodeRow& r = m_rows[std::size_t(row)];
    m_state.drawCode = r.code;
    m_state.drawType = TypeNameToKeyword(r.typeName);
    {
        // Muted, because the code and type are already set from the clicked row and findChanged
        // would search for them again.
        const QSignalBlocker quiet(m_find);
        m_find->setText(r.code);
    }
    showTextControls();
    // Choosing another code while collecting drops the points collected so far.
    startCollecting();
    platform::logWrite(QStringLiteral("StringGrid1MouseUp ") + m_state.drawType);
    if (m_host.focusScene) m_host.focusScene();
}

// Ends the drawing if one is running, otherwise starts one with the code already chosen.
void TobjRedF::finishClicked() {
    if (m_state.drawMode) {
        // Called while drawMode is still on and before any clearing, so the host finishes the
        // object with its points in place.
        if (m_host.finishObject) m_host.finishObject();
        m_state.drawMode = false;
        if (m_host.enableStopDrawing) m_host.enableStopDrawing(false);
        if (m_host.status) m_host.status(QString());
        if (m_host.drawCursor) m_host.drawCursor(false);
        showChosen(false);
    } else {
        startCollecting();
        m_place->setVisible(true);
        m_choose->setVisible(false);
        m_placeHint->setVisible(true);
    }
    // A drawing started with this button locks the grid until it ends. One started by a grid click
    // leaves the grid enabled, so another code can be picked on the way.
    m_grid->setEnabled(!m_state.drawMode);
    if (m_host.focusScene) m_host.focusScene();
}

// Finishes the current object and goes straight on to the next with the same code and type;
// drawMode is not touched. The buffer is emptied only after finishObject, which may still need the
// points.
void TobjRedF::continueDrawing() {
    if (m_host.finishObject) m_host.finishObject();
    m_state.buffer.clear();
    showChosen(true);
    if (m_host.enableStopDrawing) m_host.enableStopDrawing(true);
    if (m_host.status) m_host.status(QStringLiteral("Udpeg 1. punkt"));
    platform::logWrite(QStringLiteral("StringGrid1MouseUp ") + m_state.drawType);
}

// Ends drawing from outside the button. Unlike finishClicked it does nothing when no drawing is
// running, so it can't start one by accident. The buffer is left as it is, since startCollecting
// empties it at the next start.
void TobjRedF::leaveDrawing() {
    if (!m_state.drawMode) return;
    if (m_host.finishObject) m_host.finishObject();
    m_state.drawMode = false;
    if (m_host.enableStopDrawing) m_host.enableStopDrawing(false);
    m_finish->setText(QStringLiteral("Tegn"));
    m_finish->setToolTip(QStringLiteral("Start tegning (Alt-T)"));
    if (m_host.status) m_host.status(QString());
    if (m_host.drawCursor) m_host.drawCursor(false);
    // Undoes the lock that finishClicked may have set, so a code can be chosen again.
    m_grid->setEnabled(true);
}

} // namespace kvp::viewer3d
