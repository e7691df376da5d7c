/*
 * Constructs a point from four base points, either by computing it from distances or by picking it
 * on the map. Indexes 1 to 4 are the base points and 5 is the new point, in the fields, the
 * markers and the sub-states of state 14 alike. Typed and picked numbers both pass through
 * PnrEditChange, which blanks the new point; a computation or a pick fills it again and enables
 * the save button. Computing and saving read the text of the fields, while m_state.konsPoints
 * keeps positions with their links to drawing points.
 */
#include "editor/calc/trilaterationform.h"

#include "common/data/codes.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/windowplacement.h"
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

const QString placement = calcPlacement(QStringLiteral("addPkt4Frm"));
const QString trilaterationName = QStringLiteral("Trilateration");

} // namespace

TaddPkt4Frm::TaddPkt4Frm(ConstructionHost& host, QWidget* parent, ConstructionState& state)
    : QDialog(parent), m_host(host), m_state(state) {
    setWindowTitle(QStringLiteral("Nyt Punkt"));
    keys = new FieldKeys(this);
    const QString numberLabel = columnLabel(37, QStringLiteral("Pktnr"));

    auto* basis = new QGroupBox(this);
    auto* grid = new QGridLayout(basis);
    // The headings cross the member names: xEdits stand in column 2, under label 39 ("Y"), and
    // yEdits in column 3, under label 40 ("X").
    grid->addWidget(new QLabel(numberLabel, basis), 0, 1);
    grid->addWidget(new QLabel(columnLabel(39, QStringLiteral("Y")), basis), 0, 2);
    grid->addWidget(new QLabel(columnLabel(40, QStringLiteral("X")), basis), 0, 3);
    grid->addWidget(new QLabel(columnLabel(41, QStringLiteral("Z")), basis), 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Afs."), basis), 0, 5);
    // Slot 0 of the arrays stays null, so that i serves as point number, array index and grid row;
    // row 0 holds the headings.
    for (int i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        const std::size_t k = std::size_t(i);
        pnrEdits[k] = new QLineEdit(basis);
        pnrEdits[k]->setObjectName(QStringLiteral("P%1PnrEdit").arg(n));
        keys->add(pnrEdits[k]);
        xEdits[k] = numberField(basis, keys, QStringLiteral("P%1XEdit").arg(n));
        yEdits[k] = numberField(basis, keys, QStringLiteral("P%1YEdit").arg(n));
        zEdits[k] = numberField(basis, keys, QStringLiteral("P%1ZEdit").arg(n));
        distanceEdits[k] = numberField(basis, keys, QStringLiteral("P%1AEdit").arg(n));
        pickButtons[k] = new QToolButton(basis);
        pickButtons[k]->setText(QStringLiteral("P"));
        pickButtons[k]->setToolTip(QStringLiteral("Udpeg punkt"));
        grid->addWidget(new QLabel(QStringLiteral("%1.").arg(n), basis), i, 0);
        grid->addWidget(pnrEdits[k], i, 1);
        grid->addWidget(xEdits[k], i, 2);
        grid->addWidget(yEdits[k], i, 3);
        grid->addWidget(zEdits[k], i, 4);
        grid->addWidget(distanceEdits[k], i, 5);
        grid->addWidget(pickButtons[k], i, 6);
        // textChanged also fires when code sets the text, which is why setNumber blocks it. The
        // field pointer and i are captured by value, as both locals are gone when the signal
        // comes.
        connect(pnrEdits[k], &QLineEdit::textChanged, this, [this, e = pnrEdits[k]] { PnrEditChange(e); });
        connect(pickButtons[k], &QToolButton::clicked, this, [this, i] { pickPoint(i); });
    }

    const NewPointFields pn = newPointGroup(this, keys);
    QGroupBox* newPoint = pn.box;
    PnPnrEdit = pn.nr, PnKodEdit = pn.code, PnXEdit = pn.x, PnYEdit = pn.y, PnZEdit = pn.z;

    const NewPointButtons row = newPointButtons(this, keys);
    Button4 = row.pick, Button3 = row.compute, Button1 = row.save, Button2 = row.close;
    // Button names and slot names do not pair up: Button4 (pick) runs Button3Click, and Button3
    // (compute) runs P1AEditChange.
    connect(Button4, &QPushButton::clicked, this, &TaddPkt4Frm::Button3Click);
    connect(Button3, &QPushButton::clicked, this, &TaddPkt4Frm::P1AEditChange);
    connect(Button1, &QPushButton::clicked, this, &TaddPkt4Frm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TaddPkt4Frm::Button2Click);
    Button1->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(basis);
    layout->addWidget(newPoint);
    layout->addLayout(row.row);
    RestoreWindowPlacement(this, placement);
}

TaddPkt4Frm::~TaddPkt4Frm() {
    SaveWindowPlacement(this, placement);
}

// The caption set here is also the text that Button1Click passes to copyUndoData through
// windowTitle().
void TaddPkt4Frm::start() {
    m_state.konsFunction = ConstructionKind::Trilateration;
    setWindowTitle(trilaterationName);
    m_host.setFunctionName(trilaterationName);
    m_host.wr_status(trilaterationName);
    Button1->setEnabled(false);
}

// Keeps the number and clears only the coordinates, so a result never outlives the base points it
// came from. Index 5 does not lead back into PnrEditChange, so the two cannot call each other in a
// circle.
void TaddPkt4Frm::blankNewPoint() {
    UpdateXYZ(5, PnPnrEdit->text(), undefReal, undefReal, undefReal);
    // A new point without a position must not be stored (it would land at -999.999).
    Button1->setEnabled(false);
}

// Base points left in the fields from an earlier use are kept and marked again; the distances, the
// new point's position and its marker are cleared. Picking then starts over at point 1.
void TaddPkt4Frm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    DrawingState& d = drawing();
    for (int i = 1; i <= 4; ++i) {
        const std::size_t k = std::size_t(i);
        double x = undefReal, y = undefReal, z = undefReal;
        if (readPosition(xEdits[k], yEdits[k], zEdits[k], x, y, z))
            m_host.showMarker(i, pnrEdits[k]->text(), x, y);
        distanceEdits[k]->clear();
    }
    // An empty drawing starts at "1"; the test of pointTail also guards its use in the other
    // branch.
    d.curPktnr = d.pointCount < 1 || !d.pointTail ? QStringLiteral("1")
                                                  : nextPointNumber(d, d.pointTail->pktnr, false);
    d.curPkode = MakePktnr(m_host.baseCode(), QLatin1Char('0'), QLatin1Char('0'));
    d.curOprind = getDefaultOrigin(d);
    PnKodEdit->setText(d.curPkode);
    UpdateXYZ(5, d.curPktnr, undefReal, undefReal, undefReal);
    Button1->setEnabled(false);
    m_host.hideMarker(5);
    pickPoint(1);
}

void TaddPkt4Frm::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    renderServices().plotpunkter(0);
    m_host.InfoState();
}

// Clearing the flag stops mouseMoved from rewriting the distances while a base point is picked.
// The index comes back as subState in pointPicked.
void TaddPkt4Frm::pickPoint(int index) {
    m_pickingNewPoint = false;
    m_host.setState(14, index);
    m_host.wr_prompt(QStringLiteral("Udpeg %1. punkt").arg(index));
}

// Tests only that the four numbers are filled in. A base point without a readable position is let
// through, but gets no mark here and no distance in showDistances.
void TaddPkt4Frm::Button3Click() {
    for (int i = 1; i <= 4; ++i) {
        if (TrimBlanks(pnrEdits[std::size_t(i)]->text()).isEmpty()) {
            dialogServices().ShowError(pickBasePointsMessage);
            return;
        }
    }
    m_host.hideMarker(5);
    renderServices().plotpunkter(0);
    for (int i = 1; i <= 4; ++i) {
        const std::size_t k = std::size_t(i);
        double x = undefReal, y = undefReal, z = undefReal;
        if (readPosition(xEdits[k], yEdits[k], zEdits[k], x, y, z)) m_host.markPosition(x, y);
    }
    m_host.setFunctionInProgress(false);
    // From here mouseMoved shows live distances, until pointPicked receives sub-state 5 or
    // pickPoint turns back to a base point.
    m_pickingNewPoint = true;
    m_host.setState(14, 5);
    m_host.wr_prompt(QStringLiteral("Udpeg nyt punkt"));
}

void TaddPkt4Frm::Button2Click() {
    for (int i = 1; i <= 5; ++i)
        m_host.hideMarker(i);
    m_host.setFunctionInProgress(false);
    close();
    m_host.InfoState();
}

// Blocks the signal and then calls the lookup itself, so it runs exactly once. Without the direct
// call, picking a point whose number is already in the field would skip it, as textChanged comes
// only when the text differs. The new point's number is not looked up.
void TaddPkt4Frm::setNumber(int index, const QString& text) {
    QLineEdit* e = index == 5 ? PnPnrEdit : pnrEdits[std::size_t(index)];
    {
        const QSignalBlocker block(e);
        e->setText(text);
    }
    if (index != 5) PnrEditChange(e);
}

void TaddPkt4Frm::UpdateXYZ(int index, const QString& number, double x, double y, double z) {
    if (index < 1 || index > 5) return;
    // The number goes first, because its lookup overwrites the position fields. A free pick named
    // "P2" that matches no point blanks row 2, and the picked coordinates are then written below.
    setNumber(index, number);
    if (index == 5)
        showPosition(PnXEdit, PnYEdit, PnZEdit, x, y, z);
    else
        showPosition(xEdits[std::size_t(index)], yEdits[std::size_t(index)], zEdits[std::size_t(index)], x, y,
                     z);
}

void TaddPkt4Frm::PnrEditChange(QLineEdit* sender) {
    int index = 0;
    for (int i = 1; i <= 4; ++i)
        if (pnrEdits[std::size_t(i)] == sender) index = i;
    // A sender outside the four base fields is ignored.
    if (index == 0) return;
    blankNewPoint();
    const std::size_t k = std::size_t(index);
    punkttype* p = findLivePoint(drawing(), sender->text());
    markFound(sender, p != nullptr);
    if (!p) {
        showPosition(xEdits[k], yEdits[k], zEdits[k], undefReal, undefReal, undefReal);
        // Only the link is dropped; the coordinates in konsPoints stay, but the computation reads
        // the blanked fields instead.
        m_state.konsPoints[k].link = {};
        m_host.InfoState();
        return;
    }
    showPosition(xEdits[k], yEdits[k], zEdits[k], p->xp, p->yp, p->zp);
    m_host.showMarker(index, sender->text(), p->xp, p->yp);
    m_state.konsPoints[k] = {p->xp, p->yp, p->zp, linkTo(drawing(), p)};
}

// Needs all four distances and all four positions, heights included; if one is missing, the new
// point is blanked without a message. The distances of points 1 to 3 go into trilaterate; of point
// 4 only the position does.
void TaddPkt4Frm::P1AEditChange() {
    m_host.hideMarker(5);
    std::array<double, 4> dist{};
    LinePoints p;
    for (int i = 1; i <= 4; ++i) {
        const std::size_t k = std::size_t(i);
        // The inputs of trilaterate count from 0, the fields from 1: point 1 goes to dist[0] and
        // p[0].
        dist[k - 1] = numberOf(distanceEdits[k]);
        double x = undefReal, y = undefReal, z = undefReal;
        const bool plane = readPosition(xEdits[k], yEdits[k], zEdits[k], x, y, z);
        if (IsUndef(dist[k - 1]) || !plane || IsUndef(z)) {
            blankNewPoint();
            return;
        }
        p[k - 1] = {x, y, z};
    }
    const auto n = trilaterate(p, dist[0], dist[1], dist[2]);
    if (!n) {
        // The new point's fields may still show an earlier position, so saving is switched off.
        Button1->setEnabled(false);
        dialogServices().ShowError(noIntersectionMessage);
        return;
    }
    UpdateXYZ(5, PnPnrEdit->text(), n->x, n->y, n->z);
    m_host.showMarker(5, PnPnrEdit->text(), n->x, n->y);
    Button1->setEnabled(true);
}

// Writes the distance in space from the given position to each base point that has a position:
// from 0, 0, 0 to 3, 4, 12 it is 13. Rows without a position keep their text.
void TaddPkt4Frm::showDistances(double x, double y, double z) {
    for (int i = 1; i <= 4; ++i) {
        const std::size_t k = std::size_t(i);
        double px = undefReal, py = undefReal, pz = undefReal;
        if (!readPosition(xEdits[k], yEdits[k], zEdits[k], px, py, pz)) continue;
        distanceEdits[k]->setText(trimmedNumber(12, 3, Dist3D(x, y, z, px, py, pz)));
    }
}

void TaddPkt4Frm::pointPicked(int subState, double x, double y, double z, const punkttype* snapped) {
    DrawingState& d = drawing();
    if (subState >= 1 && subState <= 4) {
        UpdateXYZ(subState, snapped ? snapped->pktnr : QStringLiteral("P%1").arg(subState), x, y, z);
        // Must follow UpdateXYZ, whose number lookup also writes this slot or clears its link; the
        // picked position and the snapped point's link have to win.
        m_state.konsPoints[std::size_t(subState)] = {x, y, z, linkTo(d, snapped)};
        m_host.showMarker(subState, pnrEdits[std::size_t(subState)]->text(), x, y);
        // Picks run on by themselves, 1 to 2, 2 to 3 and 3 to 4; after point 4 no further pick is
        // started.
        if (subState < 4) pickPoint(subState + 1);
        return;
    }
    if (subState != 5) return;
    // A snapped point lends its own number, which Button1Click turns down while a live point bears
    // it, so another must be typed before saving.
    const QString number =
        snapped ? snapped->pktnr
                : (d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1"));
    m_state.konsPoints[5] = {x, y, z, linkTo(d, snapped)};
    UpdateXYZ(5, number, x, y, z);
    m_host.showMarker(5, number, x, y);
    showDistances(x, y, z);
    // Freezes the distances just shown; otherwise the next mouse movement would replace them.
    m_pickingNewPoint = false;
    // A height is not required here, unlike in the computation.
    Button1->setEnabled(!IsUndef(x) && !IsUndef(y));
    m_host.setFunctionInProgress(false);
    renderServices().plotpunkter(0);
}

void TaddPkt4Frm::mouseMoved(double x, double y, double z) {
    if (m_pickingNewPoint) showDistances(x, y, z);
}

// Takes the position from the fields, so a change typed there after the computation is what gets
// stored.
void TaddPkt4Frm::Button1Click() {
    DrawingState& d = drawing();
    double x = undefReal, y = undefReal, z = undefReal;
    if (!readPosition(PnXEdit, PnYEdit, PnZEdit, x, y, z)) {
        Button1->setEnabled(false);
        return;
    }
    // Has to come before storeConstructedPoint changes the drawing.
    shellServices().copyUndoData(d, windowTitle());
    const QString number = PnPnrEdit->text();
    // On a duplicate number the button stays enabled, so the user can type another and save again.
    if (livePointNumberExists(d, number)) {
        dialogServices().ShowError(QStringLiteral("Punktnr ") + number +
                                   QStringLiteral(" findes allerede. Indtast et nyt"));
        return;
    }
    const QString code = PnKodEdit->text();
    storeConstructedPoint(d, number, code, x, y, z);

    DialogServices& log = dialogServices();
    log.writeResultHeading(trilaterationName);
    for (int i = 1; i <= 4; ++i) {
        const std::size_t k = std::size_t(i);
        log.writeResultLine(QStringLiteral("%1. pkt:").arg(i), 0);
        log.writeResultLine(
            listedPointLine(pnrEdits[k]->text(), yEdits[k]->text(), xEdits[k]->text(), zEdits[k]->text()), 0);
    }
    for (int i = 1; i <= 4; ++i)
        log.writeResultLine(QStringLiteral("Afstand %1 = ").arg(i) + distanceEdits[std::size_t(i)]->text(),
                            0);
    log.writeResultLine(QStringLiteral("Nyt pkt.:"), 0);
    log.writeResultLine(listedNewPointLine(number, code, PnYEdit->text(), PnXEdit->text(), PnZEdit->text()),
                        0);

    // Prevents the same position from being stored twice. Only the number moves on; the
    // coordinates stay visible until the next computation, pick or change of a base point.
    Button1->setEnabled(false);
    d.curPktnr = nextPointNumber(d, d.pointTail ? d.pointTail->pktnr : number, false);
    setNumber(5, d.curPktnr);
    renderServices().plotpunkter(0);
}

} // namespace kvp
