/*
 * Runs one dialog for the constructions built on two lines or two sights: intersection, extension
 * to the intersection, angle, corner cut-off by arc or line, and forward intersection. Picks on
 * the map and typed point numbers fill four base points, shown in the fields and kept in the
 * shared ConstructionState with a link to the drawing point where there is one. "&Beregn" reads
 * the fields back into that state, checks the lines and shows a result; "&Gem" then writes it to
 * the drawing. setFunction must choose the kind before the dialog is shown, because showing it
 * starts the first pick for that kind. The corner kinds skip the separate calculation: "&Gem"
 * computes and writes them in one go.
 */
#include "editor/calc/constructionpointsform.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/recordfields.h"
#include "common/dialogs/records/windowplacement.h"
#include "common/geometry/angle_units.h"
#include "editor/calc/calcfields.h"
#include "editor/calc/core/constructionhost.h"
#include "editor/calc/core/lineconstructions.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"

#include <QCheckBox>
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

const QString placement = calcPlacement(QStringLiteral("konsPktForm"));

bool isCorner(ConstructionKind k) {
    return k == ConstructionKind::CornerArc || k == ConstructionKind::CornerLine;
}
// The kinds that "&Beregn" solves by shifting both lines by their parallel distance and
// intersecting the results. They differ only in what "&Gem" does with the intersection: LineLine
// stores a new point, the two Extend kinds move line ends.
bool isIntersection(ConstructionKind k) {
    return k == ConstructionKind::LineLine || k == ConstructionKind::Extend1 ||
           k == ConstructionKind::Extend2;
}

QToolButton* pickButton(QWidget* parent, const QString& text, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

// The radius or chamfer length: the field, or when it is not a number the input dialog.
std::optional<double> cornerMeasure(const QLineEdit* field, const QString& prompt) {
    // Dashes, an empty field or other text read as undefined, and only then is the user asked,
    // with 10.000 as the proposed answer. A cancelled dialog and an answer that is not a number
    // both return nullopt, which makes gemCorner stop before it changes the drawing.
    const double v = numberOf(field);
    if (!IsUndef(v)) return v;
    const auto answer = dialogServices().InputText(QStringLiteral("10.000"), prompt);
    if (!answer) return std::nullopt;
    const double typed = realOf(*answer);
    if (IsUndef(typed)) return std::nullopt;
    return typed;
}

} // namespace

// The host and the state are kept by reference, so both must outlive the dialog. The state is
// shared with the functions that change the drawing, which take the links and coordinates of the
// base points from it.
TKonsPktForm::TKonsPktForm(ConstructionHost& host, QWidget* parent, ConstructionState& state)
    : QDialog(parent), m_host(host), m_state(state) {
    setWindowTitle(QStringLiteral("Konstruktions-punkter"));
    keys = new FieldKeys(this);

    const QString numberLabel = columnLabel(37, QStringLiteral("Pktnr"));
    // Builds the group for one line: a header row, two point rows and the parallel row. The point
    // number is first + k, so with first = 3 the second row (k = 1) becomes point 4 and its number
    // field P4PnrEdit. The widgets are handed back through the reference parameters.
    auto lineGroup = [&](const QString& caption, int first, QToolButton*& lineButton,
                         std::array<QToolButton**, 2> pointButtons, QLabel*& parallelLabel,
                         QLineEdit*& parallelEdit) {
        auto* g = new QGroupBox(caption, this);
        auto* grid = new QGridLayout(g);
        grid->addWidget(new QLabel(numberLabel, g), 0, 0);
        grid->addWidget(new QLabel(columnLabel(39, QStringLiteral("Y")), g), 0, 1);
        grid->addWidget(new QLabel(columnLabel(40, QStringLiteral("X")), g), 0, 2);
        grid->addWidget(new QLabel(columnLabel(41, QStringLiteral("Z")), g), 0, 3);
        lineButton = pickButton(g, QStringLiteral("L"), QStringLiteral("Udpeg linje"));
        grid->addWidget(lineButton, 0, 4);
        for (int k = 0; k < 2; ++k) {
            const int i = first + k;
            // The array is indexed by point number, 1 to 4 for the base points and 5 for the new
            // point, so slot 0 holds no fields.
            Fields& f = m_fields[std::size_t(i)];
            const QString n = QString::number(i);
            f.nr = new QLineEdit(g);
            f.nr->setObjectName(QStringLiteral("P%1PnrEdit").arg(n));
            keys->add(f.nr);
            f.x = numberField(g, keys, QStringLiteral("P%1XEdit").arg(n));
            f.y = numberField(g, keys, QStringLiteral("P%1YEdit").arg(n));
            f.z = numberField(g, keys, QStringLiteral("P%1ZEdit").arg(n));
            QToolButton*& b = *pointButtons[std::size_t(k)];
            b = pickButton(g, QStringLiteral("P"), QStringLiteral("Udpeg punkt"));
            grid->addWidget(f.nr, k + 1, 0);
            grid->addWidget(f.x, k + 1, 1);
            grid->addWidget(f.y, k + 1, 2);
            grid->addWidget(f.z, k + 1, 3);
            grid->addWidget(b, k + 1, 4);
            // The field pointer is copied into the closure because f is a local reference that
            // ends with the loop pass. textChanged also fires for changes made by code, which is
            // why setNumberText blocks it.
            connect(f.nr, &QLineEdit::textChanged, this, [this, e = f.nr] { P1PnrEditChange(e); });
            connect(b, &QToolButton::clicked, this, [this, i] { pickPoint(i); });
        }
        parallelLabel = new QLabel(QStringLiteral("Parallelafstand"), g);
        // This field has two meanings: a parallel distance for the line kinds and an angle for the
        // forward intersection, where setFunction relabels it "Vinkel". The start value 0.0 means
        // no shift until the user types one.
        parallelEdit = numberField(g, keys, QStringLiteral("paralEdit%1").arg(first == 1 ? 1 : 2));
        parallelEdit->setText(QStringLiteral("0.0"));
        grid->addWidget(parallelLabel, 3, 0, 1, 2);
        grid->addWidget(parallelEdit, 3, 2);
        return g;
    };
    GroupBox1 = lineGroup(QStringLiteral("Linje 1"), 1, PngSpeedButton1, {&PngSpeedButton2, &PngSpeedButton3},
                          Label5, paralEdit1);
    GroupBox2 = lineGroup(QStringLiteral("Linje 2"), 3, PngSpeedButton4, {&PngSpeedButton5, &PngSpeedButton6},
                          Label6, paralEdit2);
    // The named members are aliases of the array's fields. Both point to the same widgets, so a
    // change made through one is seen through the other.
    P1PnrEdit = m_fields[1].nr, P2PnrEdit = m_fields[2].nr, P3PnrEdit = m_fields[3].nr,
    P4PnrEdit = m_fields[4].nr;
    P1XEdit = m_fields[1].x, P1YEdit = m_fields[1].y, P1ZEdit = m_fields[1].z;
    P2XEdit = m_fields[2].x, P2YEdit = m_fields[2].y, P2ZEdit = m_fields[2].z;
    P3XEdit = m_fields[3].x, P3YEdit = m_fields[3].y, P3ZEdit = m_fields[3].z;
    P4XEdit = m_fields[4].x, P4YEdit = m_fields[4].y, P4ZEdit = m_fields[4].z;
    connect(PngSpeedButton1, &QToolButton::clicked, this, &TKonsPktForm::L1UdpegClick);
    connect(PngSpeedButton4, &QToolButton::clicked, this, &TKonsPktForm::L2UdpegClick);

    const NewPointFields pn = newPointGroup(this, keys);
    GroupBox3 = pn.box;
    PnPnrEdit = pn.nr, PnKodEdit = pn.code, PnXEdit = pn.x, PnYEdit = pn.y, PnZEdit = pn.z;
    // With the new point as slot 5, UpdateXYZ(5, ...) can show or clear the result by the same
    // path as the base points.
    m_fields[5] = {PnPnrEdit, PnXEdit, PnYEdit, PnZEdit};

    GroupBox4 = new QGroupBox(this);
    {
        auto* grid = new QGridLayout(GroupBox4);
        Label7 = new QLabel(QStringLiteral("Vinkel"), GroupBox4);
        VinkelEdit1 = numberField(GroupBox4, keys, QStringLiteral("VinkelEdit1"));
        Label8 = new QLabel(QStringLiteral("Z-vinkel"), GroupBox4);
        Edit8 = new QLineEdit(GroupBox4);
        Edit8->setObjectName(QStringLiteral("Edit8"));
        Edit8->setReadOnly(true);
        CheckBox1 = new QCheckBox(QStringLiteral("Modif. objekt"), GroupBox4);
        grid->addWidget(Label7, 0, 0);
        grid->addWidget(VinkelEdit1, 0, 1);
        grid->addWidget(Label8, 1, 0);
        grid->addWidget(Edit8, 1, 1);
        grid->addWidget(CheckBox1, 2, 0, 1, 2);
    }
    CheckBox2 = new QCheckBox(QStringLiteral("Gem korteste segment"), this);
    CheckBox3 = new QCheckBox(QStringLiteral("Gem korteste segment"), this);

    Button1 = new QPushButton(QStringLiteral("&Gem"), this);
    Button3 = new QPushButton(QStringLiteral("&Beregn"), this);
    Button2 = new QPushButton(QStringLiteral("&Luk"), this);
    // In a QDialog an auto-default button is pressed by Enter. Here Enter has to move to the next
    // field, so it must not trigger a calculation or a save.
    for (QPushButton* b : {Button1, Button3, Button2})
        b->setAutoDefault(false);
    keys->setCancelButton(Button2);
    connect(Button1, &QPushButton::clicked, this, &TKonsPktForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TKonsPktForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TKonsPktForm::Button3Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(CheckBox2);
    layout->addWidget(GroupBox2);
    layout->addWidget(CheckBox3);
    layout->addWidget(GroupBox3);
    layout->addWidget(GroupBox4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    buttons->addStretch();
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    // Restored last, when the child widgets and the layout exist.
    RestoreWindowPlacement(this, placement);
}

// The placement is saved when the object is destroyed, not each time the window is closed.
TKonsPktForm::~TKonsPktForm() {
    SaveWindowPlacement(this, placement);
}

// Adapts the one set of widgets to a construction kind. The kind is stored before the switch, so a
// kind that has no case here is still recorded, while the title, texts and visibility stay as they
// were.
void TKonsPktForm::setFunction(ConstructionKind kind) {
    m_state.konsFunction = kind;
    const bool lineLine = kind == ConstructionKind::LineLine,
               forward = kind == ConstructionKind::ForwardIntersection;
    const bool extend = kind == ConstructionKind::Extend1 || kind == ConstructionKind::Extend2;
    const bool angle = kind == ConstructionKind::LineAngle;
    const bool corner = isCorner(kind);
    switch (kind) {
    case ConstructionKind::LineLine:
        setWindowTitle(QStringLiteral("Skæring: linie/linie"));
        break;
    case ConstructionKind::Extend1:
        setWindowTitle(QStringLiteral("Forlæng til skæring 1"));
        break;
    case ConstructionKind::Extend2:
        setWindowTitle(QStringLiteral("Forlæng til skæring 2"));
        break;
    case ConstructionKind::LineAngle:
        setWindowTitle(QStringLiteral("Vinkel mellem 2 linier"));
        break;
    case ConstructionKind::CornerArc:
        setWindowTitle(QStringLiteral("Hjørne Afskæring: Cirkelbue"));
        break;
    case ConstructionKind::CornerLine:
        setWindowTitle(QStringLiteral("Hjørne Afskæring: Linie"));
        break;
    case ConstructionKind::ForwardIntersection:
        setWindowTitle(QStringLiteral("Fremskæring"));
        break;
    default:
        return;
    }
    if (lineLine) {
        GroupBox1->setTitle(QStringLiteral("1. linie"));
        GroupBox2->setTitle(QStringLiteral("2. linie"));
        m_host.setFunctionName(windowTitle());
        m_host.wr_status(windowTitle());
    } else if (forward) {
        GroupBox1->setTitle(QStringLiteral("1. opstilling"));
        GroupBox2->setTitle(QStringLiteral("2. opstilling"));
    }
    if (lineLine) {
        PngSpeedButton1->setVisible(true);
        PngSpeedButton4->setVisible(true);
    } else if (forward) {
        PngSpeedButton1->setVisible(false);
        PngSpeedButton4->setVisible(false);
    }
    // The parallel row and the new-point group appear together: these are the kinds whose
    // calculation ends in a position shown as point 5. The angle and corner kinds use GroupBox4
    // instead.
    const bool parallels = lineLine || extend || forward;
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(paralEdit1), static_cast<QWidget*>(paralEdit2)})
        w->setVisible(parallels);
    if (lineLine)
        Label5->setText(QStringLiteral("Parallelafstand")),
            Label6->setText(QStringLiteral("Parallelafstand"));
    if (forward) Label5->setText(QStringLiteral("Vinkel")), Label6->setText(QStringLiteral("Vinkel"));
    GroupBox3->setVisible(parallels);
    GroupBox4->setVisible(angle || corner);
    Label7->setVisible(angle || corner);
    VinkelEdit1->setVisible(angle || corner);
    CheckBox1->setVisible(corner);
    if (angle) {
        Label7->setText(QStringLiteral("Vinkel:"));
        Label8->setVisible(true);
        Edit8->setVisible(true);
    }
    if (kind == ConstructionKind::CornerArc) Label7->setText(QStringLiteral("Radius:"));
    if (kind == ConstructionKind::CornerLine) {
        Label7->setText(QStringLiteral("Længde:"));
        Label8->setVisible(false);
        Edit8->setVisible(false);
    }
    // Each choice of a corner kind resets the radius or length to 1.0, so an angle left in this
    // shared field is not taken for a measure.
    if (corner) VinkelEdit1->setText(QStringLiteral("1.0"));
    CheckBox2->setVisible(extend);
    CheckBox3->setVisible(kind == ConstructionKind::Extend2);
    // A corner can be saved at once because gemCorner does its own calculation. For the other
    // kinds the button stays disabled until markResult has a position to save.
    Button1->setEnabled(corner);
    if (!angle) Button3->setEnabled(true);
    // Needed after the visibility changes so that the window shrinks or grows to the groups now
    // shown.
    adjustSize();
}

// Starts picking as soon as the window appears. The forward intersection is built from single
// points, station and sight, and so begins with point 1; the other kinds begin with a whole line.
void TKonsPktForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_state.konsFunction == ConstructionKind::ForwardIntersection)
        pickPoint(1);
    else
        L1UdpegClick();
}

// The second argument, 1 here and 2 for the other line, matches the subState by which linePicked
// tells the two lines apart.
void TKonsPktForm::L1UdpegClick() {
    m_host.setState(13, 1);
    m_host.wr_prompt(QStringLiteral("Udpeg 1. linie"));
}

void TKonsPktForm::L2UdpegClick() {
    m_host.setState(13, 2);
    m_host.wr_prompt(QStringLiteral("Udpeg 2. linie"));
}

// The click step carries the row to fill: pointPicked reads it back to decide which base point the
// position belongs to.
void TKonsPktForm::pickPoint(int index) {
    m_host.setClickStep(index);
    m_host.setState(12, 1);
}

// close() runs closeEvent before it returns, so the markers are hidden and the function is no
// longer in progress when the state display is refreshed.
void TKonsPktForm::Button2Click() {
    close();
    m_host.InfoState();
}

void TKonsPktForm::closeEvent(QCloseEvent* event) {
    // Closed by its frame as by "&Luk": no marker of the dialog's points stays on the map.
    for (int i = 1; i <= 4; ++i)
        m_host.hideMarker(i);
    m_host.setFunctionInProgress(false);
    QDialog::closeEvent(event);
}

// Changes the display only; the coordinates in the state are set by the callers. Indexes outside 1
// to 5 are ignored, which P1PnrEditChange relies on when its sender is not a base point and the
// index stays 0.
void TKonsPktForm::UpdateXYZ(int index, double x, double y, double z) {
    if (index < 1 || index > 5) return;
    const Fields& f = m_fields[std::size_t(index)];
    showPosition(f.x, f.y, f.z, x, y, z);
}

// Sets a number and runs the lookup exactly once. With the signal left on, a new text would run it
// twice; relying on the signal alone would skip it when the same number is set again, since
// textChanged fires only on a real change. The index is not checked and must be 1 to 5.
void TKonsPktForm::setNumberText(int index, const QString& text) {
    QLineEdit* e = m_fields[std::size_t(index)].nr;
    {
        const QSignalBlocker block(e);
        e->setText(text);
    }
    P1PnrEditChange(e);
}

// Looks the typed number up in the point list and loads that point into the row and the state. The
// text must match exactly, deleted points are passed over, and if several points share the number
// the first in the list wins. The search is linear and runs on every keystroke.
void TKonsPktForm::P1PnrEditChange(QLineEdit* sender) {
    // A changed base point makes the shown result obsolete. Its fields go to dashes, and
    // storeNewPoint and gemExtend refuse to save those.
    if (sender != PnPnrEdit) UpdateXYZ(5, undefReal, undefReal, undefReal);
    int index = 0;
    for (int i = 1; i <= 4; ++i)
        if (m_fields[std::size_t(i)].nr == sender) index = i;
    DrawingState& d = drawing();
    punkttype* p = nullptr;
    for (punkttype* q = d.pointHead; q && !p; q = q->next)
        if (q->slettet == 0 && q->pktnr == sender->text()) p = q;
    markFound(sender, p != nullptr);
    if (!p) {
        UpdateXYZ(index, undefReal, undefReal, undefReal);
        // A number that names no point names no record either: an older link must not
        // survive it, or "&Gem" would move a point the user no longer sees in the dialog.
        if (index > 0) m_state.konsPoints[std::size_t(index)].link = {};
        m_host.InfoState();
        return;
    }
    UpdateXYZ(index, p->xp, p->yp, p->zp);
    // From here on only base points count: the new point has no marker and no entry of its own in
    // the state.
    if (index == 0) return;
    m_host.showMarker(index, p->pktnr, p->xp, p->yp);
    ConstructionPoint& k = m_state.konsPoints[std::size_t(index)];
    k.x = p->xp;
    k.y = p->yp;
    k.z = p->zp;
    k.link = linkTo(d, p);
}

// Takes a map click for the row chosen in pickPoint. A click on a point uses its number; a free
// position gets a name from its row, such as P3 for row 3. Click steps outside 1 to 4 are ignored.
void TKonsPktForm::pointPicked(double x, double y, double z, const punkttype* snapped) {
    const int i = m_host.clickStep();
    if (i < 1 || i > 4) return;
    DrawingState& d = drawing();
    // Must come before the assignments below. The lookup it runs sets the row from the number: P3
    // normally names no point, so it blanks the row and clears the link, and if a point P3 does
    // exist it loads that point. Either way the picked position has to be written afterwards to
    // win.
    setNumberText(i, snapped ? snapped->pktnr : QStringLiteral("P%1").arg(i));
    ConstructionPoint& k = m_state.konsPoints[std::size_t(i)];
    k.x = x;
    k.y = y;
    k.z = z;
    k.link = linkTo(d, snapped); // unset for a free position
    UpdateXYZ(i, x, y, z);
}

void TKonsPktForm::linePicked(int subState, const punkttype* start, const punkttype* end) {
    if (!start || !end || (subState != 1 && subState != 2)) return;
    DrawingState& d = drawing();
    const int first = subState == 1 ? 1 : 3;
    const punkttype* ends[2] = {start, end};
    for (int k = 0; k < 2; ++k) {
        const punkttype* p = ends[k];
        // The lookup by number may find another point with the same number, so the fields,
        // coordinates and link are then set again from the record that was actually picked.
        setNumberText(first + k, p->pktnr);
        UpdateXYZ(first + k, p->xp, p->yp, p->zp);
        ConstructionPoint& c = m_state.konsPoints[std::size_t(first + k)];
        c.x = p->xp;
        c.y = p->yp;
        c.z = p->zp;
        c.link = linkTo(d, p);
    }
    if (subState == 1)
        L2UdpegClick();
    else
        Button3Click();
}

// Checks the coordinates in the state, not the text in the fields, so "&Beregn" has to copy the
// fields over first. It reports the error itself; callers just stop on false.
bool TKonsPktForm::validLines() {
    LinePoints p;
    for (int i = 0; i < 4; ++i) {
        const ConstructionPoint& k = m_state.konsPoints[std::size_t(i + 1)];
        // LinePoints counts from 0 and the state from 1, so entry 2, the start of the second line,
        // comes from konsPoints[3].
        p[std::size_t(i)] = {k.x, k.y, k.z};
    }
    const LineCheck check = checkLines(p, m_state.konsFunction != ConstructionKind::LineAngle);
    if (check == LineCheck::Ok) return true;
    dialogServices().ShowError(lineCheckMessage(check));
    return false;
}

// Logs the four base points in order, one label each. Without heights an undefined height is
// passed on, and with parallels the distance typed for a line follows its second point, that is
// after points 2 and 4. Numbers and distances come from the fields, coordinates from the state.
void TKonsPktForm::listLines(const std::array<const char*, 4>& labels, bool heights, bool parallels) {
    DialogServices& log = dialogServices();
    for (int i = 1; i <= 4; ++i) {
        const ConstructionPoint& k = m_state.konsPoints[std::size_t(i)];
        log.writeResultPoint(QString::fromUtf8(labels[std::size_t(i - 1)]),
                             m_fields[std::size_t(i)].nr->text(), k.x, k.y, heights ? k.z : undefReal);
        if (parallels && (i == 2 || i == 4))
            log.writeResultLine(QStringLiteral("Paral : ") + (i == 2 ? paralEdit1 : paralEdit2)->text(), 0);
    }
}

// The proposal travels through the drawing's current number and code. It replaces whatever the
// new-point fields held, so a number or code of the user's own has to be typed after "&Beregn".
void TKonsPktForm::proposeNumber() {
    DrawingState& d = drawing();
    proposeNewPoint(d, m_host.baseCode());
    PnPnrEdit->setText(d.curPktnr);
    PnKodEdit->setText(d.curPkode);
}

// Publishes a computed position to the state, the fields and the map, and opens "&Gem". The
// constructions give a plane position only, so the height is undefined unless the user types one
// before saving.
void TKonsPktForm::markResult(double x, double y) {
    m_state.konsResultX = x;
    m_state.konsResultY = y;
    drawing().curZ = undefReal;
    UpdateXYZ(5, x, y, undefReal);
    Button1->setEnabled(true);
    m_host.markPosition(x, y);
}

// The fields decide here: coordinates typed over a picked point are used as typed, while the link
// to that point is left unchanged. The corner kinds end after the line check, since gemCorner does
// their calculation.
void TKonsPktForm::Button3Click() {
    for (int i = 1; i <= 4; ++i) {
        if (TrimBlanks(m_fields[std::size_t(i)].nr->text()).isEmpty()) {
            dialogServices().ShowError(pickBasePointsMessage);
            return;
        }
    }
    LinePoints p;
    for (int i = 1; i <= 4; ++i) {
        const Fields& f = m_fields[std::size_t(i)];
        ConstructionPoint& k = m_state.konsPoints[std::size_t(i)];
        double x = undefReal, y = undefReal, z = undefReal;
        // A point without a plane position cannot take part: it would be computed as
        // (−999.999, −999.999).
        if (!readPosition(f.x, f.y, f.z, x, y, z)) {
            dialogServices().ShowError(pickBasePointsMessage);
            return;
        }
        k.x = x, k.y = y, k.z = z;
        p[std::size_t(i - 1)] = {x, y, z};
    }
    // Only now, because validLines reads the coordinates the loop has just stored.
    if (!validLines()) return;
    const ConstructionKind kind = m_state.konsFunction;
    const bool northEast = suite().axisOrder == QLatin1String("NE");
    DialogServices& log = dialogServices();
    if (isIntersection(kind)) {
        proposeNumber();
        UpdateXYZ(5, 0, 0, drawing().activeHeight);
        const WorkLines w = offsetLines(p, numberOrZero(paralEdit1), numberOrZero(paralEdit2));
        // The shifted lines are kept because gemExtend needs the same ones later, when the
        // parallel fields may hold other text.
        m_state.konsLineX = w.X;
        m_state.konsLineY = w.Y;
        const auto s = intersectWorkLines(w);
        if (!s) {
            log.ShowError(constructionFailedMessage);
            return;
        }
        markResult(s->x, s->y);
    } else if (kind == ConstructionKind::LineAngle) {
        // This kind only reports: the angle goes to the log and the two fields, nothing is stored,
        // and "&Gem" stays disabled.
        listLines({"1. linie 1. pkt.: ", "1. linie 2. pkt.: ", "2. linie 1. pkt.: ", "2. linie 2. pkt.: "},
                  true, false);
        const LineAngle a = angleBetweenLines(p, northEast);
        const int decimals = suite().angleDecimals;
        const double w = RadToAngle(a.plane);
        log.writeResultLine(QStringLiteral("Vinkel = ") + trimmedNumber(11, decimals, w), 0);
        // The widths 11 and 12 make no visible difference because the blanks are trimmed: 50 with
        // 4 decimals reads 50.0000 in both places.
        VinkelEdit1->setText(trimmedNumber(12, decimals, w));
        Edit8->setText(trimmedNumber(12, decimals, RadToAngle(a.slope)));
    } else if (kind == ConstructionKind::ForwardIntersection) {
        proposeNumber();
        // The base points are logged at calculation time for this kind, so "&Gem" adds only the
        // line for the new point.
        listLines({"1. Opstilling: ", "1. Sigte     : ", "2. Opstilling: ", "2. Sigte     : "}, true, false);
        // The parallel fields hold angles here and are converted to radians first; an angle that
        // is not a number counts as 0. Points 1 and 3 are the stations, 2 and 4 the points sighted
        // from them.
        const auto s = forwardIntersection(p, AngleToRad(numberOrZero(paralEdit1)),
                                           AngleToRad(numberOrZero(paralEdit2)), northEast);
        if (!s) {
            log.ShowError(constructionFailedMessage);
            return;
        }
        markResult(s->x, s->y);
    }
}

double TKonsPktForm::numberOrZero(const QLineEdit* field) {
    const double v = numberOf(field);
    return IsUndef(v) ? 0.0 : v;
}

// Saves what the new-point fields show rather than the stored result, so a corrected coordinate,
// number or code and an added height are taken along.
bool TKonsPktForm::storeNewPoint() {
    DrawingState& d = drawing();
    double x = undefReal, y = undefReal, z = undefReal;
    readPosition(PnXEdit, PnYEdit, PnZEdit, x, y, z);
    const QString number = PnPnrEdit->text(), code = PnKodEdit->text();
    // Catches dashes left after a base point was changed. Only the plane position is required; an
    // undefined height is passed on.
    if (IsUndef(x) || IsUndef(y)) {
        dialogServices().ShowError(constructionFailedMessage);
        return false;
    }
    dialogServices().writeResultPoint(QStringLiteral("# "), number, x, y, z);
    punkttype* p = storeConstructedPoint(d, number, code, x, y, z);
    if (!p) return false;
    // The next number is counted from the one just stored and offered at once, so that another
    // save does not start from the same number.
    d.curPktnr = nextPointNumber(d, p->pktnr, false);
    PnPnrEdit->setText(d.curPktnr);
    return true;
}

// Moves line ends to the intersection. The points are logged before the move and again after it,
// so this order is what gives the log its old and new positions.
bool TKonsPktForm::gemExtend() {
    DrawingState& d = drawing();
    const bool both = m_state.konsFunction == ConstructionKind::Extend2;
    const QString name =
        both ? QStringLiteral("Forlæng til skæring 2") : QStringLiteral("Forlæng til skæring 1");
    m_host.setFunctionName(name);
    DialogServices& log = dialogServices();
    log.writeResultHeading(name);
    listLines({"1. linie 1. pkt.: ", "1. linie 2. pkt.: ", "2. linie 1. pkt.: ", "2. linie 2. pkt.: "}, false,
              true);
    double x = undefReal, y = undefReal, z = undefReal;
    if (!readPosition(PnXEdit, PnYEdit, PnZEdit, x, y, z)) {
        log.ShowError(constructionFailedMessage);
        return false;
    }
    WorkLines w;
    // These are the lines kept by the last "&Beregn", while the target position comes from the
    // fields.
    w.X = m_state.konsLineX;
    w.Y = m_state.konsLineY;
    if (extendToIntersection(d, m_state, w, {x, y}, both, CheckBox2->isChecked(), CheckBox3->isChecked()) !=
        ChangeResult::Done) {
        log.ShowError(linkMissingMessage);
        return false;
    }
    log.writeResultLine(QStringLiteral("Efter skæring: "), 0);
    const char* labels[4] = {
        "1. linie 1. pkt.: ", "1. linie 2. pkt.: ", "2. linie 1. pkt.: ", "2. linie 2. pkt.: "};
    for (int i = 1; i <= 4; ++i)
        if (const punkttype* p = resolveLink(d, m_state.konsPoints[std::size_t(i)].link))
            log.writeResultPoint(QString::fromUtf8(labels[i - 1]), p->pktnr, p->xp, p->yp, undefReal);
    return true;
}

// Finds the corner, then the measure, then the arc or chamfer, and either changes the picked
// points or adds a new object. Each failure before that last step returns with the drawing
// unchanged, though the heading and perhaps the base points are already in the log.
bool TKonsPktForm::gemCorner() {
    DrawingState& d = drawing();
    const bool arc = m_state.konsFunction == ConstructionKind::CornerArc;
    const QString name =
        arc ? QStringLiteral("Hjørne Afskæring: Cirkelbue") : QStringLiteral("Hjørne Afskæring: Linie");
    m_host.setFunctionName(name);
    DialogServices& log = dialogServices();
    log.writeResultHeading(name);
    LinePoints p;
    for (int i = 0; i < 4; ++i) {
        const ConstructionPoint& k = m_state.konsPoints[std::size_t(i + 1)];
        p[std::size_t(i)] = {k.x, k.y, k.z};
    }
    const auto corner = orientCorner(p);
    if (!corner) {
        log.ShowError(constructionFailedMessage);
        return false;
    }
    m_state.konsLineX = corner->X;
    m_state.konsLineY = corner->Y;
    m_host.markPosition(corner->s.x, corner->s.y);
    listLines({"1. linie 1. pkt.: ", "1. linie 2. pkt.: ", "2. linie 1. pkt.: ", "2. linie 2. pkt.: "}, false,
              false);
    log.writeResultLine(QStringLiteral("Skæringspunkt:"), 0);
    // May open the input dialog, by which time the corner is marked on the map and the user can
    // see what the measure applies to.
    const auto measure =
        cornerMeasure(VinkelEdit1, arc ? QStringLiteral(" Radius : ") : QStringLiteral("Linie længde:"));
    if (!measure) return false;
    log.writeResultLine((arc ? QStringLiteral("Radius: ") : QStringLiteral("Linie længde: ")) +
                            FormatRealWD(8, 3, *measure),
                        0);
    const QString base = m_host.baseCode();
    ChangeResult result = ChangeResult::Done;
    if (arc) {
        const auto a = cornerArc(p, *measure);
        if (!a) {
            log.ShowError(constructionFailedMessage);
            return false;
        }
        // Ticked, the existing points are changed through their links; otherwise a separate object
        // with the base code is added, which needs no links, so free positions will do.
        if (CheckBox1->isChecked())
            result = modifyCornerArc(d, m_state, *a);
        else
            addCornerArcObject(d, *a, base);
    } else {
        const auto c = cornerChamfer(p, *measure);
        if (!c) {
            log.ShowError(constructionFailedMessage);
            return false;
        }
        if (CheckBox1->isChecked())
            result = modifyCornerChamfer(d, m_state, *c);
        else
            addCornerChamferObject(d, *c, base);
    }
    if (result == ChangeResult::LinkMissing) {
        log.ShowError(linkMissingMessage);
        return false;
    }
    return true;
}

// Saves the current construction in a fixed order: line check, link check, undo copy, then the
// writing itself.
void TKonsPktForm::Button1Click() {
    if (!validLines()) return;
    const ConstructionKind kind = m_state.konsFunction;
    DrawingState& d = drawing();
    // Refused before anything is written: a line end or corner to move must still be the
    // point the user picked.
    const bool moves = kind == ConstructionKind::Extend1 || kind == ConstructionKind::Extend2 ||
                       (isCorner(kind) && CheckBox1->isChecked());
    if (moves) {
        bool linked = true;
        for (int i = 1; i <= 4; ++i)
            if (!resolveLink(d, m_state.konsPoints[std::size_t(i)].link)) linked = false;
        // Extend1 moves only the first line, so just points 1 and 2 must still exist. The second
        // line may consist of free positions.
        if (kind == ConstructionKind::Extend1) {
            linked = resolveLink(d, m_state.konsPoints[1].link) && resolveLink(d, m_state.konsPoints[2].link);
        }
        if (!linked) {
            dialogServices().ShowError(linkMissingMessage);
            return;
        }
    }
    // Placed after the refusals, so a rejected save leaves no undo step, and before the first
    // change, so the copy holds the drawing as it was.
    shellServices().copyUndoData(d, windowTitle());
    DialogServices& log = dialogServices();
    bool done = false;
    switch (kind) {
    case ConstructionKind::LineLine:
        m_host.setFunctionName(QStringLiteral("Skæring lin-lin"));
        log.writeResultHeading(QStringLiteral("Skæring lin-lin"));
        listLines({"1. linie 1. pkt.: ", "1. linie 2. pkt.: ", "2. linie 1. pkt.: ", "2. linie 2. pkt.: "},
                  false, true);
        log.writeResultLine(QStringLiteral("Skæringspunkt:"), 0);
        done = storeNewPoint();
        break;
    case ConstructionKind::ForwardIntersection:
        done = storeNewPoint();
        break;
    case ConstructionKind::Extend1:
    case ConstructionKind::Extend2:
        done = gemExtend();
        break;
    case ConstructionKind::CornerArc:
    case ConstructionKind::CornerLine:
        done = gemCorner();
        break;
    default:
        break;
    }
    // Redrawn only when something was stored; after a failed or cancelled step the map is left
    // alone.
    if (done) renderServices().plotpunkter(0);
}

} // namespace kvp
