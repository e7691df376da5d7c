/*
 * Constructs a new point from two base points and two measures, by intersecting circles, by foot
 * and offset, or by distance and angle. Picking runs through click steps kept by the host: 1 and 2
 * fill the base points, 3 places the new point, and 0 ends it. A picked or hovered position is
 * turned into measures by fillMeasures(), and P1AEditChange() then computes the point back from
 * those measures, as it does for typed ones. Button1Click() stores what the fields show. The
 * fields and the points in ConstructionState share the indexes 1 to 3, with 3 for the new point.
 */
#include "editor/calc/newpointform.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/windowplacement.h"
#include "common/geometry/angle_units.h"
#include "common/geometry/plane_geometry.h"
#include "editor/calc/calcfields.h"
#include "editor/calc/core/constructionhost.h"
#include "editor/calc/core/pointconstructions.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp {

namespace {

const QString placement = calcPlacement(QStringLiteral("addPktFrm"));

// Used both when a polar point is computed and when its measures are derived; the two must agree,
// or the angle shown would not lead back to the same point.
bool eastNorth() {
    return suite().axisOrder == QLatin1String("EN");
}

// The empty text doubles as "no such construction here": setFunction() ignores such a kind, and
// Button1Click() then writes no heading.
QString caption(ConstructionKind kind) {
    switch (kind) {
    case ConstructionKind::CircleCircle:
        return QStringLiteral("Cirkelskæring");
    case ConstructionKind::Orthogonal:
        return QStringLiteral("Ortogonal konstruktion");
    case ConstructionKind::Polar:
        return QStringLiteral("Polær konstruktion");
    default:
        return {};
    }
}

} // namespace

// The host and the state are held by reference and must outlive the dialog. Picks and the chosen
// construction are kept in the state, so they are not lost with the window.
TaddPktFrm::TaddPktFrm(ConstructionHost& host, QWidget* parent, ConstructionState& state)
    : QDialog(parent), m_host(host), m_state(state) {
    setWindowTitle(QStringLiteral("Nyt Punkt"));
    keys = new FieldKeys(this);
    const QString numberLabel = columnLabel(37, QStringLiteral("Pktnr"));

    auto* basis = new QGroupBox(this);
    auto* grid = new QGridLayout(basis);
    grid->addWidget(new QLabel(numberLabel, basis), 0, 1);
    grid->addWidget(new QLabel(columnLabel(39, QStringLiteral("Y")), basis), 0, 2);
    grid->addWidget(new QLabel(columnLabel(40, QStringLiteral("X")), basis), 0, 3);
    grid->addWidget(new QLabel(columnLabel(41, QStringLiteral("Z")), basis), 0, 4);
    PngSpeedButton1 = new QToolButton(basis);
    PngSpeedButton1->setText(QStringLiteral("L"));
    PngSpeedButton1->setToolTip(QStringLiteral("Udpeg linje"));
    grid->addWidget(PngSpeedButton1, 0, 5);
    QToolButton* pointButtons[2];
    for (int i = 1; i <= 2; ++i) {
        // A reference, because the widgets created below must land in m_fields itself;
        // PnrEditChange() later finds its index by comparing pointers there.
        Fields& f = m_fields[std::size_t(i)];
        const QString n = QString::number(i);
        f.nr = new QLineEdit(basis);
        f.nr->setObjectName(QStringLiteral("P%1PnrEdit").arg(n));
        keys->add(f.nr);
        f.x = numberField(basis, keys, QStringLiteral("P%1XEdit").arg(n));
        f.y = numberField(basis, keys, QStringLiteral("P%1YEdit").arg(n));
        f.z = numberField(basis, keys, QStringLiteral("P%1ZEdit").arg(n));
        auto* b = new QToolButton(basis);
        b->setText(QStringLiteral("P"));
        b->setToolTip(QStringLiteral("Udpeg punkt"));
        pointButtons[i - 1] = b;
        grid->addWidget(new QLabel(QStringLiteral("%1.").arg(n), basis), i, 0);
        grid->addWidget(f.nr, i, 1);
        grid->addWidget(f.x, i, 2);
        grid->addWidget(f.y, i, 3);
        grid->addWidget(f.z, i, 4);
        grid->addWidget(b, i, 5);
        // The handler gets the field that changed as an argument, so both base points share one
        // function. The new point's number has its own handler, which also updates the measures.
        connect(f.nr, &QLineEdit::textChanged, this, [this, e = f.nr] { PnrEditChange(e); });
    }
    PngSpeedButton2 = pointButtons[0];
    PngSpeedButton3 = pointButtons[1];
    // Second names for the widgets already held in m_fields, not new ones; both must be kept
    // pointing at the same objects.
    P1PnrEdit = m_fields[1].nr, P2PnrEdit = m_fields[2].nr;
    P1XEdit = m_fields[1].x, P1YEdit = m_fields[1].y, P1ZEdit = m_fields[1].z;
    P2XEdit = m_fields[2].x, P2YEdit = m_fields[2].y, P2ZEdit = m_fields[2].z;
    Label4 = new QLabel(QStringLiteral("Afst."), basis);
    Label5 = new QLabel(QStringLiteral("Afst."), basis);
    P1AEdit = numberField(basis, keys, QStringLiteral("P1AEdit"));
    P2AEdit = numberField(basis, keys, QStringLiteral("P2AEdit"));
    grid->addWidget(Label4, 3, 0, 1, 2);
    grid->addWidget(P1AEdit, 3, 2);
    grid->addWidget(Label5, 4, 0, 1, 2);
    grid->addWidget(P2AEdit, 4, 2);
    connect(P1AEdit, &QLineEdit::textChanged, this, &TaddPktFrm::P1AEditChange);
    connect(P2AEdit, &QLineEdit::textChanged, this, &TaddPktFrm::P1AEditChange);

    const NewPointFields pn = newPointGroup(this, keys);
    QGroupBox* newPoint = pn.box;
    PnPnrEdit = pn.nr, PnKodEdit = pn.code, PnXEdit = pn.x, PnYEdit = pn.y, PnZEdit = pn.z;
    // Filled before the number field is connected: its handler looks the sender up in m_fields and
    // would do nothing if entry 3 were still empty.
    m_fields[3] = {PnPnrEdit, PnXEdit, PnYEdit, PnZEdit};
    connect(PnPnrEdit, &QLineEdit::textChanged, this, &TaddPktFrm::PnPnrEditChange);

    const NewPointButtons row = newPointButtons(this, keys);
    Button4 = row.pick, Button3 = row.compute, Button1 = row.save, Button2 = row.close;
    connect(PngSpeedButton1, &QToolButton::clicked, this, &TaddPktFrm::PngSpeedButton1Click);
    connect(PngSpeedButton2, &QToolButton::clicked, this, &TaddPktFrm::SpeedButton1Click);
    connect(PngSpeedButton3, &QToolButton::clicked, this, &TaddPktFrm::SpeedButton2Click);
    // The slots do not follow the member names: Button4 (pick) runs Button3Click(), while Button3
    // (compute) runs the same slot as an edit of a measure.
    connect(Button4, &QPushButton::clicked, this, &TaddPktFrm::Button3Click);
    connect(Button3, &QPushButton::clicked, this, &TaddPktFrm::P1AEditChange);
    connect(Button1, &QPushButton::clicked, this, &TaddPktFrm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TaddPktFrm::Button2Click);
    Button1->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(basis);
    layout->addWidget(newPoint);
    layout->addLayout(row.row);
    RestoreWindowPlacement(this, placement);
}

TaddPktFrm::~TaddPktFrm() {
    SaveWindowPlacement(this, placement);
}

void TaddPktFrm::setFunction(ConstructionKind kind) {
    const QString name = caption(kind);
    // A kind without a caption leaves the title, labels and state of the current construction as
    // they are.
    if (name.isEmpty()) return;
    m_state.konsFunction = kind;
    setWindowTitle(name);
    m_host.setFunctionName(name);
    m_host.wr_status(name);
    switch (kind) {
    case ConstructionKind::Orthogonal:
        Label4->setText(QStringLiteral("Fodp."));
        Label5->setText(QStringLiteral("Perp."));
        break;
    case ConstructionKind::Polar:
        Label4->setText(QStringLiteral("Afstand:"));
        Label5->setText(QStringLiteral("Vinkel:"));
        break;
    default:
        Label4->setText(QStringLiteral("Afst."));
        Label5->setText(QStringLiteral("Afst."));
        break;
    }
    // A point still shown was computed by the previous construction, so it must be computed anew
    // before it can be stored.
    Button1->setEnabled(false);
}

// Only the sub-state depends on the construction; pickPoint() and Button3Click() combine it with
// the same main state. Circle intersection shares the default branch.
int TaddPktFrm::pickSubState() const {
    switch (m_state.konsFunction) {
    case ConstructionKind::Orthogonal:
        return 16;
    case ConstructionKind::Polar:
        return 17;
    default:
        return 15;
    }
}

// Writes without firing textChanged, so the handlers do not run in the middle of an update.
// Callers that need the handler's work call it themselves afterwards. The blocker restores the
// signals when it goes out of scope.
void TaddPktFrm::setText(QLineEdit* field, const QString& text) {
    const QSignalBlocker block(field);
    field->setText(text);
}

void TaddPktFrm::blankNewPoint() {
    UpdateXYZ(3, undefReal, undefReal, undefReal);
    // A new point without a position must not be stored (it would land at -999.999).
    Button1->setEnabled(false);
}

void TaddPktFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    DrawingState& d = drawing();
    for (int i = 1; i <= 2; ++i) {
        const Fields& f = m_fields[std::size_t(i)];
        double x = undefReal, y = undefReal, z = undefReal;
        // Base points left in the fields from an earlier showing are taken up again; one without a
        // readable position is skipped and its stored point stays as it was.
        if (!readPosition(f.x, f.y, f.z, x, y, z)) continue;
        ConstructionPoint& k = m_state.konsPoints[std::size_t(i)];
        k.x = x, k.y = y;
        m_host.showMarker(i, f.nr->text(), x, y);
    }
    // Cleared silently: with signals on, each of the two calls could start a computation with
    // half-changed measures.
    setText(P1AEdit, QString());
    setText(P2AEdit, QString());
    // An empty drawing starts at "1"; otherwise the number follows that of the last point in the
    // list. The test of pointTail also guards the access to its pktnr.
    d.curPktnr =
        d.pointCount < 1 || !d.pointTail ? QStringLiteral("1") : nextPointNumber(d, d.pointTail->pktnr, true);
    d.curPkode = MakePktnr(m_host.baseCode(), QLatin1Char('0'), QLatin1Char('0'));
    d.curOprind = getDefaultOrigin(d);
    setText(PnPnrEdit, d.curPktnr);
    PnKodEdit->setText(d.curPkode);
    blankNewPoint();
    m_host.hideMarker(3);
    // Showing the dialog starts the picking at the first base point at once, even if both base
    // points were restored above.
    SpeedButton1Click();
}

// Also reached through close() in Button2Click(), so the redraw happens whether the window is
// closed by its button or by its frame.
void TaddPktFrm::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    renderServices().plotpunkter(0);
    m_host.InfoState();
}

void TaddPktFrm::pickPoint(int index) {
    // The step tells pointPicked() which point the next click is meant for, so it is set together
    // with the pick state.
    m_host.setClickStep(index);
    m_host.setState(12, pickSubState());
    m_host.wr_prompt(index == 1 ? QStringLiteral("Udpeg 1. punkt") : QStringLiteral("Udpeg 2. punkt"));
}

void TaddPktFrm::SpeedButton1Click() {
    pickPoint(1);
}

void TaddPktFrm::SpeedButton2Click() {
    pickPoint(2);
}

void TaddPktFrm::PngSpeedButton1Click() {
    m_host.setState(13, 3);
    m_host.wr_prompt(QStringLiteral("Udpeg linie"));
}

// The heights are read into one throwaway variable, as the constructions work in the plane. If the
// first point fails, the second is not read, so x2 and y2 keep the caller's start values; use the
// results only on true.
bool TaddPktFrm::readBasePoints(double& x1, double& y1, double& x2, double& y2) const {
    double z = undefReal;
    return readPosition(P1XEdit, P1YEdit, P1ZEdit, x1, y1, z) &&
           readPosition(P2XEdit, P2YEdit, P2ZEdit, x2, y2, z);
}

// Leads from the base points to placing the new one. It is called after the second pick and after
// a picked line as well as from the button, so the checks on the base points stand here once for
// these routes.
void TaddPktFrm::Button3Click() {
    if (TrimBlanks(P1PnrEdit->text()).isEmpty() || TrimBlanks(P2PnrEdit->text()).isEmpty()) {
        dialogServices().ShowError(pickBasePointsMessage);
        return;
    }
    m_host.hideMarker(3);
    renderServices().plotpunkter(0);
    double x1 = undefReal, y1 = undefReal, x2 = undefReal, y2 = undefReal;
    if (!readBasePoints(x1, y1, x2, y2)) {
        dialogServices().ShowError(pickBasePointsMessage);
        return;
    }
    // Points this close give no reliable direction for the base line. For example, (100, 200) and
    // (100, 200.00005) are 0.00005 apart and are refused.
    if (Dist2D(x1, y1, x2, y2) < 0.0001) {
        dialogServices().ShowError(basePointsSameMessage);
        return;
    }
    // Drawn after the redraw above, which would otherwise paint over the marks.
    m_host.markPosition(x1, y1);
    m_host.markPosition(x2, y2);
    // From here mouseMoved() keeps the measures following the pointer, until a click sets the step
    // back to 0.
    m_host.setClickStep(3);
    m_host.setFunctionInProgress(false);
    if (m_state.konsFunction != ConstructionKind::Orthogonal) m_host.thinLine(x1, y1, x2, y2);
    m_host.setState(12, pickSubState());
    m_host.wr_prompt(QStringLiteral("Udpeg nyt punkt"));
}

void TaddPktFrm::Button2Click() {
    for (int i = 1; i <= 3; ++i)
        m_host.hideMarker(i);
    m_host.setFunctionInProgress(false);
    close();
    m_host.InfoState();
}

void TaddPktFrm::UpdateXYZ(int index, double x, double y, double z) {
    // Also protects the array access below, since index is used on m_fields directly.
    if (index < 1 || index > 3) return;
    const Fields& f = m_fields[std::size_t(index)];
    showPosition(f.x, f.y, f.z, x, y, z);
}

void TaddPktFrm::PnrEditChange(QLineEdit* sender) {
    int index = 0;
    for (int i = 1; i <= 3; ++i)
        if (m_fields[std::size_t(i)].nr == sender) index = i;
    if (index == 0) return;
    // The new point depends on the base points, so a changed base number makes it stale. A change
    // of the new point's own number must not wipe the position it is to be stored with.
    if (index != 3) blankNewPoint();
    punkttype* p = findLivePoint(drawing(), sender->text());
    markFound(sender, p != nullptr);
    ConstructionPoint& k = m_state.konsPoints[std::size_t(index)];
    // The link follows what the field names: nothing when it names no point, so that no
    // record of an earlier pick is listed (or used) in its place.
    if (!p) {
        k.link = {};
        // A base point whose number is not found loses its position too. The new point keeps its
        // own, since a number not yet in use is the normal case for it.
        if (index != 3) UpdateXYZ(index, undefReal, undefReal, undefReal);
        m_host.InfoState();
        return;
    }
    UpdateXYZ(index, p->xp, p->yp, p->zp);
    m_host.showMarker(index, p->pktnr, p->xp, p->yp);
    k = {p->xp, p->yp, p->zp, linkTo(drawing(), p)};
}

// Computes the new point from the two measure fields. It runs on each edit of either, from the
// compute button and at the end of fillMeasures(). If a measure or a base point is missing, the
// point is blanked, so a half-typed entry cannot be stored.
void TaddPktFrm::P1AEditChange() {
    m_host.hideMarker(3);
    const double a = numberOf(P1AEdit), b = numberOf(P2AEdit);
    double x1 = undefReal, y1 = undefReal, x2 = undefReal, y2 = undefReal;
    if (IsUndef(a) || IsUndef(b) || !readBasePoints(x1, y1, x2, y2)) {
        blankNewPoint();
        return;
    }
    if (Dist2D(x1, y1, x2, y2) < 0.0001) {
        dialogServices().ShowError(basePointsSameMessage);
        return;
    }
    const PlanePos p1{x1, y1}, p2{x2, y2};
    std::optional<PlanePos> p;
    switch (m_state.konsFunction) {
    case ConstructionKind::CircleCircle: {
        PlanePos mouse;
        // Two circles generally meet in two points: about (0, 0) and (10, 0) with radii 13 and 13
        // they are (5, 12) and (5, -12). The measures cannot tell them apart, so the pointer
        // position is passed along as well.
        m_host.mouseWorldPosition(mouse.x, mouse.y);
        p = circleIntersection(p1, p2, a, b, mouse);
        break;
    }
    case ConstructionKind::Orthogonal:
        p = orthogonalPoint(p1, p2, a, b);
        break;
    case ConstructionKind::Polar:
        // The angle is typed in the user's unit and converted to radians here; fillMeasures()
        // converts the other way for display.
        p = polarPoint(p1, p2, a, AngleToRad(b), eastNorth());
        break;
    default:
        Button1->setEnabled(true);
        return;
    }
    if (!p) {
        // The circles do not meet: the point shown no longer fits the measures.
        Button1->setEnabled(false);
        return;
    }
    // The measures say nothing about height, so the drawing's active height is used, also when the
    // position came from a pick.
    UpdateXYZ(3, p->x, p->y, drawing().activeHeight);
    m_host.showMarker(3, PnPnrEdit->text(), p->x, p->y);
    Button1->setEnabled(true);
}

// The reverse of P1AEditChange(): derives the measures from a position, writes them as text and
// has the point computed again from that text. The point therefore fits the measures shown and can
// differ slightly from x and y, as a distance of 12.3456 shown with 3 decimals becomes 12.346.
void TaddPktFrm::fillMeasures(double x, double y) {
    double x1 = undefReal, y1 = undefReal, x2 = undefReal, y2 = undefReal;
    if (!readBasePoints(x1, y1, x2, y2)) {
        blankNewPoint();
        return;
    }
    const PlanePos p1{x1, y1}, p2{x2, y2}, p{x, y};
    const SuiteTables& s = suite();
    QString first, second;
    switch (m_state.konsFunction) {
    case ConstructionKind::CircleCircle: {
        const Measures m = circleMeasures(p1, p2, p);
        // Circle distances have a fixed 3 decimals; the other constructions follow the suite's
        // settings for distances and angles.
        first = trimmedNumber(12, 3, m.first);
        second = trimmedNumber(12, 3, m.second);
        break;
    }
    case ConstructionKind::Orthogonal: {
        const Measures m = orthogonalMeasures(p1, p2, p);
        first = trimmedNumber(12, s.distanceDecimals, m.first);
        second = trimmedNumber(12, s.distanceDecimals, m.second);
        break;
    }
    case ConstructionKind::Polar: {
        const Measures m = polarMeasures(p1, p2, p, eastNorth());
        first = trimmedNumber(12, s.distanceDecimals, m.first);
        second = trimmedNumber(12, s.angleDecimals, RadToAngle(m.second));
        break;
    }
    default:
        return;
    }
    // These calls do fire textChanged, so a computation may run with the new first and the old
    // second measure. That result is replaced as soon as both texts are in place.
    P1AEdit->setText(first);
    P2AEdit->setText(second);
    // The same texts as before fire no change: the point is computed from them in any case.
    P1AEditChange();
}

void TaddPktFrm::PnPnrEditChange() {
    // Comes first because a number that names an existing point loads its position into the
    // fields, which are then read below and measured against the base points. For an unknown
    // number the position already shown is measured again.
    PnrEditChange(PnPnrEdit);
    double x = undefReal, y = undefReal, z = undefReal, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!readPosition(PnXEdit, PnYEdit, PnZEdit, x, y, z) || !readBasePoints(x1, y1, x2, y2)) {
        blankNewPoint();
        return;
    }
    fillMeasures(x, y);
}

// Receives a click as a world position, with the record it snapped to or null for a free click.
// What it does depends on the host's click step; steps other than 1, 2 and 3 are ignored.
void TaddPktFrm::pointPicked(double x, double y, double z, const punkttype* snapped) {
    DrawingState& d = drawing();
    const int step = m_host.clickStep();
    if (step == 1 || step == 2) {
        const Fields& f = m_fields[std::size_t(step)];
        // A free click has no point number, so the base point is called "P1" or "P2" in the field
        // and later in the listing.
        setText(f.nr, snapped ? snapped->pktnr : QStringLiteral("P%1").arg(step));
        // Called by hand because setText() is silent. It may blank the position when the number is
        // unknown, as for a free click, so the picked values are written after it; in the opposite
        // order they would be lost.
        PnrEditChange(f.nr);
        ConstructionPoint& k = m_state.konsPoints[std::size_t(step)];
        k = {x, y, z, linkTo(d, snapped)};
        UpdateXYZ(step, x, y, z);
        m_host.showMarker(step, f.nr->text(), x, y);
        // The first pick leads on to the second, and the second to the checks in Button3Click(),
        // which open step 3 if they pass.
        if (step == 1)
            SpeedButton2Click();
        else
            Button3Click();
        return;
    }
    if (step != 3) return;
    if (snapped) setText(PnPnrEdit, snapped->pktnr);
    // The link to the snapped point is kept for the listing in Button1Click(); a free click passes
    // null to linkTo().
    m_state.konsPoints[3] = {x, y, z, linkTo(d, snapped)};
    UpdateXYZ(3, x, y, z);
    m_host.showMarker(3, PnPnrEdit->text(), x, y);
    fillMeasures(x, y);
    // Ends the tracking: with step 0, further mouse moves no longer change the measures of the
    // point just placed.
    m_host.setClickStep(0);
    m_host.setFunctionInProgress(false);
    renderServices().plotpunkter(0);
}

void TaddPktFrm::linePicked(const punkttype* start, const punkttype* end) {
    // Both ends are needed; with one missing, the base points stay unchanged.
    if (!start || !end) return;
    DrawingState& d = drawing();
    const punkttype* ends[2] = {start, end};
    for (int i = 1; i <= 2; ++i) {
        const punkttype* p = ends[i - 1];
        setText(m_fields[std::size_t(i)].nr, p->pktnr);
        PnrEditChange(m_fields[std::size_t(i)].nr);
        // Written again although PnrEditChange() may have done so: it searches by number, and
        // should two points share one, this makes sure that the picked end is used.
        UpdateXYZ(i, p->xp, p->yp, p->zp);
        m_state.konsPoints[std::size_t(i)] = {p->xp, p->yp, p->zp, linkTo(d, p)};
    }
    // Only after both ends are in place, since it checks the two base points together. The
    // separate picks for steps 1 and 2 are skipped this way.
    Button3Click();
}

void TaddPktFrm::mouseMoved(double x, double y) {
    // Outside step 3 the pointer has no effect, so typed measures are not overwritten by moving
    // the mouse.
    if (m_host.clickStep() == 3) fillMeasures(x, y);
}

// Stores the new point and lists the construction. Position, number and code are read from the
// fields, so what is shown is what is stored.
void TaddPktFrm::Button1Click() {
    DrawingState& d = drawing();
    double x = undefReal, y = undefReal, z = undefReal;
    if (!readPosition(PnXEdit, PnYEdit, PnZEdit, x, y, z)) {
        Button1->setEnabled(false);
        return;
    }
    m_host.hideMarker(3);
    // The undo copy must be taken before the drawing changes, or undo would bring back a state
    // that already contains the new point.
    shellServices().copyUndoData(d, windowTitle());
    // The number stored may differ from the one typed, so it is written back to the field. This is
    // done silently, as the change handler would start looking up the number and recomputing the
    // position.
    const QString number = freePointNumber(d, PnPnrEdit->text());
    setText(PnPnrEdit, number);
    const QString code = PnKodEdit->text();
    storeConstructedPoint(d, number, code, x, y, z);

    DialogServices& log = dialogServices();
    const ConstructionKind kind = m_state.konsFunction;
    const QString heading = caption(kind);
    if (!heading.isEmpty()) log.writeResultHeading(heading);
    log.writeResultLine(QStringLiteral("1. pkt:"), 0);
    // The Y field is passed before the X field, here and in the two other position lines; keep the
    // three alike so that the listing stays consistent.
    log.writeResultLine(listedPointLine(P1PnrEdit->text(), P1YEdit->text(), P1XEdit->text(), P1ZEdit->text()),
                        0);
    log.writeResultLine(QStringLiteral("2. pkt:"), 0);
    log.writeResultLine(listedPointLine(P2PnrEdit->text(), P2YEdit->text(), P2XEdit->text(), P2ZEdit->text()),
                        0);
    // The state holds a link rather than a pointer, so the record is looked up when it is needed.
    // If it resolves to null, the lines about a snapped point are left out.
    const punkttype* snap = resolveLink(d, m_state.konsPoints[3].link);
    auto listSnap = [&](const QString& label) {
        if (snap) log.writeResultPoint(label, snap->pktnr, snap->xp, snap->yp, snap->zp);
    };
    switch (kind) {
    case ConstructionKind::CircleCircle:
        listSnap(QStringLiteral("Snap-pkt:"));
        log.writeResultLine(QStringLiteral("Afstand 1 = ") + P1AEdit->text(), 0);
        log.writeResultLine(QStringLiteral("Afstand 2 = ") + P2AEdit->text(), 0);
        break;
    case ConstructionKind::Orthogonal:
        if (snap) log.writeResultLine(QStringLiteral("Projektion på linje:"), 0);
        listSnap(QStringLiteral("Projektions-pkt:"));
        log.writeResultLine(QStringLiteral("Fodp. = ") + P1AEdit->text(), 0);
        log.writeResultLine(QStringLiteral("Perp. = ") + P2AEdit->text(), 0);
        break;
    case ConstructionKind::Polar:
        listSnap(QStringLiteral("Snap-pkt:"));
        log.writeResultLine(QStringLiteral("Afstand = ") + P1AEdit->text(), 0);
        log.writeResultLine(QStringLiteral("Vinkel  = ") + P2AEdit->text(), 0);
        break;
    default:
        break;
    }
    log.writeResultLine(QStringLiteral("Nyt pkt.:"), 0);
    log.writeResultLine(listedNewPointLine(number, code, PnYEdit->text(), PnXEdit->text(), PnZEdit->text()),
                        0);

    Button1->setEnabled(false);
    // Continues from the last point in the list and falls back on the number just stored if there
    // is no tail.
    d.curPktnr = nextPointNumber(d, d.pointTail ? d.pointTail->pktnr : number, true);
    // Unlike the write above, this one fires the change handler: a link from an earlier pick is
    // dropped if the new number names no point, and the position still shown is measured again. It
    // must therefore come after the listing, which needs that link.
    PnPnrEdit->setText(d.curPktnr);
    renderServices().plotpunkter(0);
}

} // namespace kvp
