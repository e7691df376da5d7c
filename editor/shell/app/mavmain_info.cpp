// The main window's Info click (the record editors of the points and the text under a click
// at rest) and the marker shapes on the canvas.
#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "common/dialogs/screenmonitors.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/windowrules.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace kvp {

// --- Marker shapes ----------------------------------------------------------------------------

namespace {
// Side of the square marker widget in pixels; showAt centres it by half of this, and paintEvent
// keeps the outlines inside it.
constexpr int markerSize = 12;
// The interval of the timer that finishes state 9999 (milliseconds).
constexpr int recordEditFinishDelay = 200;
} // namespace

// The marker is a child of the canvas and moves in its coordinates. The translucent background
// lets the map show through the outline, and the explicit hide keeps Qt from showing the marker
// together with its parent.
MarkerShape::MarkerShape(QWidget* canvas, Outline outline) : QWidget(canvas), m_outline(outline) {
    setAttribute(Qt::WA_TranslucentBackground);
    resize(markerSize, markerSize);
    hide();
}

// The point c is the marker's centre: for c = (100, 50) the widget's corner goes to (94, 44).
// Raising it puts it above the canvas's other children.
void MarkerShape::showAt(QPoint c, const QString& hint) {
    move(c - QPoint(markerSize / 2, markerSize / 2));
    setToolTip(hint);
    show();
    raise();
}

void MarkerShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setBrush(Qt::NoBrush);
    if (m_outline == Outline::Square) {
        p.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // The pen is 2 wide and centred on the rectangle's edge. Set in by 1, the line covers 0 to
        // 2 and 10 to 12 and is not cut off by the widget.
        p.drawRect(QRectF(1, 1, markerSize - 2, markerSize - 2));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 1));
    // Set in by half of the 1 wide pen, so the circle just touches the widget's edges.
    p.drawEllipse(QRectF(0.5, 0.5, markerSize - 1, markerSize - 1));
}

// kShape counts from 1, and a number outside the markers made is ignored. The screen position is
// also kept as a map position, so that followMarkers can put the marker back on its place after
// the view has changed.
void TMavMainForm::showKShape(int kShape, const QString& pktnr, int x, int y) {
    if (kShape < 1 || kShape > int(kShapes.size())) return;
    MarkerShape* shape = kShapes[std::size_t(kShape - 1)];
    const QPointF world = screenToWorld(drawing(), x, y);
    shape->hasMapPosition = true;
    shape->mapX = world.x();
    shape->mapY = world.y();
    shape->showAt(QPoint(x, y), pktnr);
}

void TMavMainForm::showKShapeSys(int kShape, const QString& pktnr, double y, double x) {
    if (kShape < 1 || kShape > int(kShapes.size())) return;
    // The arguments come in system order, y before x, and the map has y with the opposite sign: y
    // = 500 and x = 200 lie at (200, -500) on the map. The same turned value is stored below for
    // followMarkers.
    const QPoint s = worldToScreen(drawing(), x, -y);
    LogWrite(FormatCoord(y) + u' ' + FormatCoord(x));
    LogWrite(QString::number(s.x()) + u' ' + QString::number(s.y()));
    MarkerShape* shape = kShapes[std::size_t(kShape - 1)];
    shape->hasMapPosition = true;
    shape->mapX = x;
    shape->mapY = -y;
    shape->showAt(s, pktnr);
}

// Hides the first marker and leaves the others; it keeps its map position, but followMarkers
// passes over hidden markers.
void TMavMainForm::hideKShape() {
    kShapes[0]->hide();
}

void TMavMainForm::hideKShapes() {
    for (MarkerShape* k : kShapes)
        k->hide();
}

// Moves the visible markers to where their map positions lie in the present view. showAt replaces
// the tool tip, so the marker's own is passed back in. The view must already be changed when this
// is called.
void TMavMainForm::followMarkers() {
    for (MarkerShape* k : kShapes)
        if (k->isVisible() && k->hasMapPosition)
            k->showAt(worldToScreen(drawing(), k->mapX, k->mapY), k->toolTip());
}

// --- Info click -------------------------------------------------------------------------------

namespace {

// Shows Shape1 on the point while its editor is open; the editors themselves are the ones
// the window was given.
class MarkedEditors : public InfoPickEditors {
  public:
    // Both references are borrowed, so an object of this class must not outlive the editors and
    // the marker. The callers make it on the stack for one pick.
    MarkedEditors(InfoPickEditors& editors, MarkerShape& marker) : editors(editors), marker(marker) {}
    EditOutcome editPoint(punkttype& copy, int counter, bool framePoint, QPoint screen) override {
        // The marker stays up until editPoint returns, and the outcome is kept so that the marker
        // can be hidden before it is passed on.
        marker.showAt(screen, copy.pktnr);
        const EditOutcome outcome = editors.editPoint(copy, counter, framePoint, screen);
        marker.hide();
        return outcome;
    }
    void markText(const txt_type& text) override { editors.markText(text); }
    EditOutcome editText(txt_type& copy, txt_type& node) override { return editors.editText(copy, node); }

  private:
    InfoPickEditors& editors;
    MarkerShape& marker;
};

} // namespace

QPoint TMavMainForm::infoEditorPosition(QSize editorSize, QPoint point) const {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Without a primary screen the width is 0. The larger of total and primary width is passed on,
    // so the area for the editor is never narrower than the primary screen.
    const int screenWidth = primary ? primary->geometry().width() : 0;
    const MonitorInfo monitors = ScreenMonitors();
    return placeBesidePoint(frameGeometry().topLeft(), point, editorSize, screenWidth,
                            std::max(monitors.totalWidth, screenWidth));
}

void TMavMainForm::InfoClick(QPoint position) {
    // The position is stored before the test for editors, so it is kept also when no editor can be
    // opened.
    xinfo = position.x();
    yinfo = position.y();
    if (!infoEditors) return;
    MarkedEditors editors(*infoEditors, *Shape1);
    const InfoPickResult result = infoPick(drawing(), position, machine.PickTolerance, editors);
    if (!result.changed) return;
    // A changed record is not drawn here. State 9999 marks the wait until the timer calls
    // finishRecordEdit 200 milliseconds later; without a change the state is left alone.
    machine.setState(9999, 0);
    QTimer::singleShot(recordEditFinishDelay, this, &TMavMainForm::finishRecordEdit);
}

void TMavMainForm::editHoverPoint(const punkttype* point) {
    // In the selection states the entry selects (mavmain_select.cpp).
    if (selectFromHoverList(point)) return;
    if (!infoEditors || !point) return;
    MarkedEditors editors(*infoEditors, *Shape1);
    // From here the course is the same as in InfoClick: a change sets state 9999 and the timer
    // does the rest.
    if (!editListedPoint(drawing(), point, editors).changed) return;
    machine.setState(9999, 0);
    QTimer::singleShot(recordEditFinishDelay, this, &TMavMainForm::finishRecordEdit);
}

void TMavMainForm::finishRecordEdit() {
    // A command started during the wait has changed the state, and must not be thrown back to rest
    // by a late timer. Nor is a new redraw started while one is running.
    if (machine.State != 9999 || machine.RedrawBusy) return;
    plotpunkter(0);
    machine.InfoState();
}

} // namespace kvp
