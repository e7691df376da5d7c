// The Tegn menu's draw commands, the insertion of a point into a line, the origin of new
// points, and the canvas side of drawing: the clicks of states 2 and 503, the rubber band and
// the markers of new points, over NewObjectCommand.
#include "common/data/numformat.h"
#include "common/data/undef.h"
#include "editor/dialogs/coordinatedialog.h"
#include "editor/dialogs/linesequencewindow.h"
#include "editor/dialogs/symbolrotationwindow.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/newobjectcommand.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace kvp {

namespace {

// Shared by the rubber band on the overlay and the squares mark() puts on the back buffer, so a
// change here recolours both.
const QColor bandColour(255, 0, 0);

// The canvas side of drawing on the main window: the rubber band on the overlay, the markers
// of new points on the back buffer, the pointer, the typed-value dialog.
class CanvasDrawingFeedback final : public DrawingFeedback {
  public:
    // Only a reference to the form is kept, so the form must outlive this object; buildDrawEntries
    // stores it in a member of that same form.
    explicit CanvasDrawingFeedback(TMavMainForm& form) : m_form(form) {}

    void setCanvasCursor(int slot) override { m_form.setCanvasCursor(slot); }
    void movePointer(QPoint pixel) override { m_form.ImageGotoXY(pixel.x(), pixel.y()); }
    // Draws nothing itself: it removes the old band and sets both pixel positions to the new
    // start, and the next mouse move draws the line. lastPick is also what the Ctrl axis lock in
    // drawingMouseMove compares the pointer with.
    void startRubberBand(QPoint from) override {
        erase();
        m_form.lastPick = m_form.rubberEnd = from;
    }
    void eraseRubberBand() override { erase(); }
    // The two pixels are not needed, because drawingMouseMove works out both band starts from
    // pickX1..pickY2 of the drawing on each move. Only a band left from before has to go.
    void startInsertBands(QPoint, QPoint) override { erase(); }
    punkttype* pickPoint(DrawingState& d, QPoint pixel, bool& cancelled) override {
        punkttype* p = m_form.picker.select_point(d, pixel, true, m_form.pickHost());
        // Read after select_point has returned, so that the flag belongs to this pick and not to
        // an earlier one.
        cancelled = m_form.picker.pickCancelled;
        return p;
    }
    void showNewPoint(const punkttype& p) override { mark(p); }
    void markReference(const punkttype& a, const punkttype& b) override {
        mark(a);
        mark(b);
    }
    void showRotation(int32_t) override {
        if (m_form.symbRotFrm && m_form.symbRotFrm->isVisible()) m_form.symbRotFrm->showSetting();
    }
    // values is written only when the dialog is accepted. On cancel the method returns false and
    // the caller's three numbers are unchanged.
    bool askValues(const QString& caption, const std::array<QString, 3>& labels,
                   std::array<double, 3>& values) override {
        CoordValues v{values[0], values[1], values[2]};
        TgetCoordF dialog(v, &m_form);
        dialog.setWindowTitle(caption);
        dialog.setLabels(labels[0], labels[1], labels[2]);
        // The size must be settled after the labels are set and before the position is worked out,
        // since width() and height() are used below.
        dialog.adjustSize();
        // Beside the pointer, kept on its monitor.
        const QPoint mouse = m_form.Image1->mapToGlobal(QPoint(m_form.machine.MouseX, m_form.machine.MouseY));
        // Puts the lower edge about 30 pixels below the pointer, but the top no higher than 0.
        // With a dialog 200 high, a pointer at y 500 gives 330, and one at y 100 gives -70, which
        // becomes 0.
        QPoint at(mouse.x() + 20, std::max(0, mouse.y() - dialog.height() + 30));
        // screenAt gives null when no screen holds the pointer position; the place worked out
        // above is then used as it is.
        if (const QScreen* s = QGuiApplication::screenAt(mouse)) {
            const QRect r = s->availableGeometry();
            // Moves the dialog left when it would pass the right edge. With the edge at 1919 and a
            // width of 300, an x of 1700 would reach 2000 and is set back to 1619.
            if (at.x() + dialog.width() > r.right()) at.setX(r.right() - dialog.width());
        }
        dialog.move(at);
        if (dialog.exec() != QDialog::Accepted) return false;
        values = {v.first, v.second, v.third};
        return true;
    }

    // The band's lines drawn now on the overlay (drawn again in the source mode to erase them).
    void draw(const std::vector<QLine>& lines) {
        // Also empties m_drawn, so a return on a null overlay below leaves no lines remembered
        // that were not drawn.
        erase();
        QImage& overlay = m_form.Image1->drawBitmap;
        if (overlay.isNull()) return;
        QPainter p(&overlay);
        p.setPen(QPen(bandColour, 1));
        for (const QLine& l : lines)
            p.drawLine(l);
        p.end();
        // Kept because erase() has to go over exactly the same lines; the pixels beneath them are
        // not saved anywhere.
        m_drawn = lines;
        m_form.Image1->update();
    }
    void erase() {
        QImage& overlay = m_form.Image1->drawBitmap;
        // With no overlay image there is nothing to wipe, so the remembered lines are just
        // dropped. Otherwise a later call would clear pixels in a new image where they were not
        // drawn.
        if (m_drawn.empty() || overlay.isNull()) {
            m_drawn.clear();
            return;
        }
        QPainter p(&overlay);
        // Source mode replaces the pixels, alpha included. In the default mode a transparent pen
        // would change nothing and the red line would stay. The pen must be as wide as the one in
        // draw().
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setPen(QPen(Qt::transparent, 1));
        for (const QLine& l : m_drawn)
            p.drawLine(l);
        p.end();
        m_drawn.clear();
        m_form.Image1->update();
    }

  private:
    // A small square on the back buffer; the next redraw draws the point as its code says.
    void mark(const punkttype& p) {
        QImage& map = m_form.Image1->Bitmap;
        if (map.isNull()) return;
        const QPoint at = worldToScreen(drawing(), p.xp, p.yp);
        QPainter painter(&map);
        painter.setPen(QPen(bandColour, 1));
        // The outline is centred on the point: for a point at (100, 50) it runs from (97, 47) to
        // (103, 53), since drawRect with a one-pixel pen covers one pixel more than the size
        // given.
        painter.drawRect(QRect(at - QPoint(3, 3), QSize(6, 6)));
        painter.end();
        m_form.Image1->update();
    }

    TMavMainForm& m_form;
    // The lines now on the overlay, empty when no band is shown. draw() fills it and erase()
    // empties it.
    std::vector<QLine> m_drawn;
};

} // namespace

// The feedback object must be made first, because NewObjectCommand gets a plain pointer to it.
// Both must exist before an entry is triggered, as the handlers call newObjects without testing
// it.
void TMavMainForm::buildDrawEntries(QMenu* draw, QMenu* edit) {
    drawingFeedback = std::make_unique<CanvasDrawingFeedback>(*this);
    newObjects = std::make_unique<NewObjectCommand>(machine, drawing(), drawingFeedback.get());
    IndtastLinieF = new TIndtastLinieF(drawing(), this);
    const auto entry = [&](QMenu* menu, const char* text, void (TMavMainForm::*handler)(), const char* hint) {
        QAction* a = menu->addAction(QString::fromUtf8(text), this, handler);
        if (hint) a->setStatusTip(QString::fromUtf8(hint));
        return a;
    };
    entry(draw, "&Punkt", &TMavMainForm::Punkt1Click, "Tegn punkter (kode 0)");
    entry(draw, "Punkt (&roteret)", &TMavMainForm::Punktroteret1Click, nullptr);
    entry(draw, "&Linje", &TMavMainForm::Linie1Click, "Tegn linie (kode 1-9)");
    entry(draw, "P&il", &TMavMainForm::Pil1Click, nullptr);
    entry(draw, "Linjeføl&ge", &TMavMainForm::TegnButtonClick, "Tegn liniefølge (kode 1-1-1-...-9)");
    entry(draw, "Linjefølge (op&delt)", &TMavMainForm::Linieflgedelt1Click, "Tegn liniefølge (kode 1-9-1-9-1-9..)");
    entry(draw, "&Spline", &TMavMainForm::Spline1Click, "Tegn spline-kurve (kode 2-2-2-...-9)");
    entry(draw, "&Flade", &TMavMainForm::Flade1Click, "Tegn flade (kode 1-1-1-...-8)");
    entry(draw, "&Cirkel", &TMavMainForm::Cirkel1Click, "Tegn cirkel (kode 3-3-8)");
    entry(draw, "&Bue", &TMavMainForm::Bue1Click, "Tegn cirkel-bue (kode 3-3-9)");
    edit->addSeparator();
    entry(edit, "&Nyt punkt", &TMavMainForm::Nytpunkt1Click, nullptr);
    entry(edit, "Indtast Linjef&ølge", &TMavMainForm::IndtastLinieflge1Click, "Indtast koordinat-værdier fra tastatur");
}

void TMavMainForm::buildOriginEntries(QMenu* par) {
    QMenu* origin = par->addMenu(QStringLiteral("&Oprindelse"));
    origin->menuAction()->setStatusTip(QStringLiteral("Vælg oprindelse for nye punkter"));
    // An action group is exclusive by default, so checking one origin unchecks the others. The
    // click handlers rely on this and set only their own mark.
    auto* group = new QActionGroup(this);
    // The order is the meaning of originMode: entry 0 is mode 0 and entry 3 is mode 3. The click
    // handlers below use the same numbers for originActions, so a new order must be made in both
    // places.
    const std::pair<const char*, void (TMavMainForm::*)()> entries[] = {
        {"&Opgave", &TMavMainForm::Opgave1Click},
        {"&Initialer", &TMavMainForm::Initialer1Click},
        {"&Dato", &TMavMainForm::Dato1Click},
        {"&Speciel", &TMavMainForm::Speciel1Click},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        QAction* a = origin->addAction(QString::fromUtf8(entries[i].first), this, entries[i].second);
        a->setCheckable(true);
        group->addAction(a);
        originActions[i] = a;
    }
    // A mode outside 0..3 is limited for the index only: 7 checks the last entry and -1 the first,
    // while originMode itself keeps its value.
    originActions[std::size_t(std::clamp(drawing().originMode, 0, 3))]->setChecked(true);
}

// These handlers differ only in the DrawCommand they pass on; the clicks that follow come in
// through drawingMouseDown.
void TMavMainForm::Punkt1Click() { newObjects->start(DrawCommand::Point); }
void TMavMainForm::Linie1Click() { newObjects->start(DrawCommand::Line); }
void TMavMainForm::TegnButtonClick() { newObjects->start(DrawCommand::LineSequence); }
void TMavMainForm::Linieflgedelt1Click() { newObjects->start(DrawCommand::SplitSequence); }
void TMavMainForm::Spline1Click() { newObjects->start(DrawCommand::Spline); }
void TMavMainForm::Flade1Click() { newObjects->start(DrawCommand::Area); }
void TMavMainForm::Cirkel1Click() { newObjects->start(DrawCommand::Circle); }
void TMavMainForm::Bue1Click() { newObjects->start(DrawCommand::Arc); }
void TMavMainForm::Pil1Click() { newObjects->start(DrawCommand::Arrow); }
void TMavMainForm::Punktroteret1Click() { newObjects->start(DrawCommand::RotatedPoint); }
// Goes through startInsert instead of start; its picks arrive in state 503, and drawingMouseMove
// shows two bands for it.
void TMavMainForm::Nytpunkt1Click() { newObjects->startInsert(); }

void TMavMainForm::Opgave1Click() {
    drawing().originMode = 0;
    originActions[0]->setChecked(true);
}
void TMavMainForm::Initialer1Click() {
    drawing().originMode = 1;
    originActions[1]->setChecked(true);
}
void TMavMainForm::Dato1Click() {
    drawing().originMode = 2;
    originActions[2]->setChecked(true);
}
// Cancelling the question keeps the earlier text, but mode 3 is set either way, which agrees with
// the check mark that the click has already moved to this entry.
void TMavMainForm::Speciel1Click() {
    DrawingState& d = drawing();
    if (const std::optional<QString> answer =
            dialogServices().InputText(d.specialOrigin, QStringLiteral("Indtast oprindelse for nye punkter")))
        d.specialOrigin = *answer;
    d.originMode = 3;
    originActions[3]->setChecked(true);
}

// Here the stored special origin is only the suggested answer. What is typed goes to the selection
// and is not stored, and a cancel leaves both selection and map alone.
void TMavMainForm::Oprindelse4Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    const std::optional<QString> answer =
        dialogServices().InputText(d.specialOrigin, QStringLiteral("Indtast oprindelse"));
    if (!answer) return;
    selectByOrigin(d, *answer);
    plotpunkter(0);
}

// Returns true when the click belonged to a drawing command, and false in other states so that the
// caller can use the click for something else.
bool TMavMainForm::drawingMouseDown(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (machine.State == 2) {
        // Copied at each click, so a changed key setting or a new hover point counts from the next
        // click without restarting the command.
        newObjects->switches.autoSnap = mavKeys.autoSnap;
        newObjects->switches.autoSnapPoint = hover.autoSnapPoint;
        newObjects->click(pos, button == Qt::LeftButton, modifiers & Qt::ControlModifier);
        return true;
    }
    if (machine.State == 503) {
        newObjects->insertPick(pos);
        return true;
    }
    return false;
}

// The cast holds because buildDrawEntries makes the feedback as a CanvasDrawingFeedback. It must
// have run before this method or drawingMouseMove is called.
void TMavMainForm::drawRubberBand(const std::vector<QLine>& lines) {
    static_cast<CanvasDrawingFeedback&>(*drawingFeedback).draw(lines);
}

void TMavMainForm::drawingMouseMove(QPoint pos, Qt::KeyboardModifiers modifiers) {
    auto& band = static_cast<CanvasDrawingFeedback&>(*drawingFeedback);
    if (machine.State != 2) return;
    DrawingState& d = drawing();
    const int kind = machine.new_type;
    QPoint pointer = pos;
    // Snapping goes from the pixel to the grid node in world coordinates and back, so the band
    // ends where the node is drawn. While it is on, the Ctrl axis lock below is not tried.
    if (d.snapToGrid == QLatin1String("J")) {
        const QPointF node = screenToWorldSnap(d, pos.x(), pos.y());
        pointer = worldToScreen(d, node.x(), node.y());
    } else if (kind != kindPoint && machine.PointsTaken > 0 && (modifiers & Qt::ControlModifier)) {
        // Each axis is tested by itself. If lastPick is (200, 100) and the pointer (201, 300), x
        // becomes 200 and the line is upright, provided axisLockPixels is more than 1. Close to
        // lastPick on both axes, the pointer lands on it.
        if (std::abs(pointer.x() - lastPick.x()) < axisLockPixels) pointer.setX(lastPick.x());
        if (std::abs(pointer.y() - lastPick.y()) < axisLockPixels) pointer.setY(lastPick.y());
    }
    std::vector<QLine> lines;
    // Before the new point is placed, a band runs from each end of the picked line to the pointer.
    // The ends are held in world coordinates, so they stay right when the view moves.
    if (kind == kindInsertPoint && machine.PointsTaken == 0) {
        lines.emplace_back(worldToScreen(d, d.pickX1, d.pickY1), pointer);
        lines.emplace_back(worldToScreen(d, d.pickX2, d.pickY2), pointer);
    } else if (kind != kindPoint && machine.PointsTaken > 0 && d.auxTail) {
        // From the last point as it lies now (the view may have moved since it was placed).
        const QPoint from = worldToScreen(d, d.auxTail->xp, d.auxTail->yp);
        QPoint to = pointer;
        // The right-angle construction shows its own line and length (visret).
        QLine rightAngle;
        // Returning here keeps the length text below from replacing the one visret has shown.
        if (newObjects->rightAngleApplies() && visret(pointer, rightAngle)) {
            band.draw({rightAngle});
            return;
        }
        lines.emplace_back(from, to);
        // The length is measured in world units between the two band ends: from (10, 20) to (13,
        // 24) it shows 5. Both ends come from whole pixels, so the figure is only as fine as the
        // zoom allows.
        const QPointF a = screenToWorld(d, from.x(), from.y()), b = screenToWorldSnap(d, pointer.x(), pointer.y());
        setPanel(0, machine.FunctionText + QStringLiteral(" - Lgd=") +
                        FormatReal9(std::hypot(b.x() - a.x(), b.y() - a.y())).trimmed());
    }
    // When neither case above applies the list is empty, and this call just removes the old band.
    band.draw(lines);
}

} // namespace kvp
