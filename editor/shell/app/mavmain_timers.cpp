// The main window's two timers. Timer1 (100 ms, started by mouse moves while
// HoverTimerAllowed) runs one hover scan (hoverscan.h) and shows its result: the hover label,
// the point and snap cursors, the hover pop-up, and with automatic snapping the pointer moved
// onto the point. Timer2 (200 ms, from creation on) ends a record edit (state 9999), keeps the
// canvas cursor, redraws after a resize, and watches the open catalogue for changes made by
// other programs.
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/render/renderer.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/filewatch.h"

#include <QCursor>
#include <QLabel>
#include <QTimer>

namespace kvp {

namespace {
const QColor hoverBlue(Qt::blue), hoverYellow(Qt::yellow);
}

void TMavMainForm::createTimers() {
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TMavMainForm::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(200);
    connect(Timer2, &QTimer::timeout, this, &TMavMainForm::Timer2Timer);
    Label1 = new QLabel(Image1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1->setAutoFillBackground(true);
    QFont f(QStringLiteral("Arial"));
    f.setItalic(true);
    Label1->setFont(f);
    hoverFontColour = hoverBlue;
    styleHoverLabel();
    Label1->hide();
}

void TMavMainForm::styleHoverLabel() {
    QPalette p = Label1->palette();
    p.setColor(QPalette::Window, hoverYellow);
    p.setColor(QPalette::WindowText, hoverFontColour);
    Label1->setPalette(p);
}

void TMavMainForm::restartHoverTimer() {
    if (HoverTimerAllowed && !panActive) Timer1->start();
}

void TMavMainForm::timersBeforeRedraw() {
    Timer1->stop();
    HoverTimerAllowed = false;
    hover.invalidate(); // scale flags and blocks are made anew
}

void TMavMainForm::timersAfterRedraw() {
    HoverTimerAllowed = true;
    Timer2->start();
}

void TMavMainForm::clearHoverReferences() {
    hover.clear();
    hoverLabelText.clear();
    if (Timer1) Timer1->stop();
    if (Label1) {
        Label1->clear();
        Label1->hide();
    }
}

void TMavMainForm::Timer1Timer() {
    if (machine.RedrawBusy) return;
    const DrawingState& d = drawing();
    HoverContext c;
    c.state = machine.State;
    c.subState = machine.SubState;
    c.mouseX = machine.MouseX;
    c.mouseY = machine.MouseY;
    c.autoLabel = mavKeys.autoLabel;
    c.autoSnap = mavKeys.autoSnap;
    c.snapToPoints = d.snapToPoints;
    c.useBlocks = renderer.useBlocks;
    c.viewBlock = renderer.viewBlock;
    const HoverTick t = hover.tick(d, c);
    if (t.newScan) {
        Label1->hide();
        if (c.state == 100) setPanel(1, scaleText());
        machine.setCursor();
        if (c.state == 100 || c.state == 9999) setCanvasCursor(3);
        if (hoverFontColour == colourOfIndex(suite().mav.backgroundColour())) {
            hoverFontColour = hoverFontColour == hoverBlue ? hoverYellow : hoverBlue;
            styleHoverLabel();
        }
        machine.SnapCursorShown = false;
    }
    if (t.popup) machine.popup = *t.popup;
    hoverLabelText = hover.labelText;
    if (t.found) {
        // The label shows one line per row; the stored text keeps its LF CR joins.
        Label1->setText(QString(hoverLabelText).remove(u'\r'));
        Label1->adjustSize();
        Label1->move(t.labelTopLeft);
        if (t.showLabel) Label1->show();
        if (t.cursorSlot) setCanvasCursor(t.cursorSlot);
        machine.SnapCursorShown = t.snapCursorShown;
    }
    if (!t.panel2.isEmpty()) machine.wr_coord(t.panel2);
    if (t.movePointerTo) QCursor::setPos(Image1->mapToGlobal(*t.movePointerTo));
    if (t.stopTimer) Timer1->stop();
}

void TMavMainForm::Timer2Timer() {
    if (machine.RedrawBusy) return;
    if (machine.State == 9999) {
        finishRecordEdit();
        return;
    }
    if (!machine.SnapCursorShown) machine.setCursor();
    if (formResized) {
        formResized = false;
        plotpunkter(0);
    }
    DrawingState& d = drawing();
    if (catalogueChangedOnDisk(d.drawingFileName, d.fileTimeStamp)) {
        // Busy while the message is open, so the next tick does not tell it again.
        machine.RedrawBusy = true;
        commandServices().info_win(fileChangedMessage);
        machine.RedrawBusy = false;
    }
}

} // namespace kvp
