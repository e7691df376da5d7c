/*
 * Lets the user move and resize a child widget with the mouse and paints its frame, handles and
 * texts. A move without the button finds what lies under the pointer and stores it as the drag
 * kind; a press stores the start point and takes the focus; moves with the button down then apply
 * that kind to the geometry. The release clears both. The focus here is the class's own flag, held
 * by one box among siblings after a press, and it decides whether handles and position texts are
 * drawn.
 */
#include "editor/dialogs/rectbox2.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace kvp {

namespace {
// Strictly between p and q.
bool within(int v, int p, int q) {
    return v > p && v < q;
}
} // namespace

TRectBox2::TRectBox2(QWidget* owner) : QWidget(owner) {
    // Without tracking, Qt sends moves only while a button is held, and the drag kind could not be
    // found before the press.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void TRectBox2::setBoxSize(int value) {
    if (value <= 1 || value > 50) return;
    // Integer division makes the size odd, so a handle has a centre pixel: 6 becomes 7, 7 stays 7
    // and 50 becomes 51.
    const int stored = (value / 2) * 2 + 1;
    if (stored == FBoxSize) return;
    FBoxSize = stored;
    update();
}

QRect TRectBox2::frameRect() const {
    // With handle size 5 the inset is 0 for outer, 5 for inner and 2 for middle, which runs the
    // frame through the handle centres.
    const int a = FrameType == TFrameType::ftOuter ? 0 : FrameType == TFrameType::ftInner ? FBoxSize : FBoxSize / 2;
    // QRect includes both corner points: width 100 with inset 2 spans 2 to 97, so 96 pixels.
    return QRect(QPoint(a, a), QPoint(width() - a - 1, height() - a - 1));
}

void TRectBox2::RemoveAllFocus() {
    QWidget* owner = parentWidget();
    if (!owner) return;
    // The search covers direct children of the parent, this box included, so leftButtonDown must
    // set its own flag after this call.
    for (TRectBox2* box : owner->findChildren<TRectBox2*>(Qt::FindDirectChildrenOnly)) {
        box->FHasFocus = false;
        box->update();
    }
}

void TRectBox2::leftButtonDown(QPoint at) {
    FPosX = at.x();
    FPosY = at.y();
    if (AutoForeGround) raise();
    RemoveAllFocus();
    FHasFocus = true;
    FFrameColor = ActiveFrameColor;
    update();
}

void TRectBox2::leftButtonUp() {
    // Negative positions mark that no press is active; boxMouseMove ignores button-down moves
    // while they stand.
    FPosX = FPosY = -1;
    FDragBox = TDragBox::dbNone;
    update();
}

void TRectBox2::boxMouseMove(QPoint at, bool leftDown) {
    const int x = at.x(), y = at.y(), b = FBoxSize;
    if (leftDown) {
        if (ReadOnly || FPosX < 0 || FPosY < 0) return;
        // The geometry is in the parent's coordinates while x and y are relative to this box,
        // hence the sums below.
        const int l = geometry().left(), t = geometry().top(), w = width(), h = height();
        QRect r;
        switch (FDragBox) {
        case TDragBox::dbNone: return;
        // With the left edge at 100, a press at x 10 and the pointer now at 15, the box goes to
        // 105. The pointer is then at 10 again within the box, so the stored press point stays
        // valid for the next move.
        case TDragBox::dbDrag: r = QRect(l + x - FPosX, t + y - FPosY, w, h); break;
        // Pulling a left or top edge changes position and size together, so the opposite edge
        // stays put: left 100, width 50 and x 8 give left 108, width 42.
        case TDragBox::dbTopLeft: r = QRect(l + x, t + y, w - x, h - y); break;
        case TDragBox::dbTopMid: r = QRect(l, t + y, w, h - y); break;
        case TDragBox::dbTopRight: r = QRect(l, t + y, x, h - y); break;
        case TDragBox::dbMidLeft: r = QRect(l + x, t, w - x, h); break;
        case TDragBox::dbMidRight: r = QRect(l, t, x, h); break;
        case TDragBox::dbBottomLeft: r = QRect(l + x, t, w - x, y); break;
        case TDragBox::dbBottomMid: r = QRect(l, t, w, y); break;
        case TDragBox::dbBottomRight: r = QRect(l, t, x, y); break;
        }
        // A too small result is dropped, not clamped, so the box keeps its last accepted geometry.
        // With handle size 5 the limit is 15 pixels each way.
        if (r.width() < 3 * b || r.height() < 3 * b) return;
        setGeometry(r);
        update();
        return;
    }
    if (x < 0 || y < 0 || x >= width() || y >= height()) return; // outside: nothing changes
    const int w = width(), h = height();
    // The bounds are exclusive: with width 100 and handle size 5, left is 1 to 4, mid 48 to 51 and
    // right 96 to 99.
    const bool left = within(x, 0, b), right = within(x, w - b, w), mid = within(x, (w - b) / 2, (w - b) / 2 + b);
    const bool top = within(y, 0, b), middle = within(y, (h - b) / 2, (h - b) / 2 + b), bottom = within(y, h - b, h);
    // A pointer in none of the three column bands keeps this default and moves the box, whatever
    // its row.
    TDragBox d = TDragBox::dbDrag;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    if (left) {
        d = top ? TDragBox::dbTopLeft : middle ? TDragBox::dbMidLeft : bottom ? TDragBox::dbBottomLeft : TDragBox::dbNone;
        cursor = top ? Qt::SizeFDiagCursor : middle ? Qt::SizeHorCursor : bottom ? Qt::SizeBDiagCursor : Qt::ArrowCursor;
    } else if (right) {
        d = top ? TDragBox::dbTopRight : middle ? TDragBox::dbMidRight : bottom ? TDragBox::dbBottomRight : TDragBox::dbNone;
        cursor = top ? Qt::SizeBDiagCursor : middle ? Qt::SizeHorCursor : bottom ? Qt::SizeFDiagCursor : Qt::ArrowCursor;
    } else if (mid) {
        d = top ? TDragBox::dbTopMid : bottom ? TDragBox::dbBottomMid : TDragBox::dbNone;
        cursor = (top || bottom) ? Qt::SizeVerCursor : Qt::ArrowCursor;
    }
    FDragBox = d;
    setCursor(cursor);
}

void TRectBox2::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (AutoSize && !Caption.isEmpty()) {
        const QFontMetrics m(font());
        resize(m.horizontalAdvance(Caption), m.height());
    }
    const QRect frame = frameRect();
    // The callback paints first, so frame, handles and texts lie on top of its picture. It gets
    // the frame rectangle even when DrawFrame is off.
    if (OnPaint) OnPaint(this, p, frame);
    if (DrawFrame && (FHasFocus || !HidePassiveFrame)) {
        p.setPen(FFrameColor);
        p.setBrush(Qt::NoBrush);
        // A one pixel pen draws the outline one pixel beyond the rectangle's width and height, so
        // both are reduced to keep it inside.
        p.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    const int b = FBoxSize, w = width(), h = height();
    if (DrawBoxes && FHasFocus) {
        const int cx = w / 2 - b / 2, cy = h / 2 - b / 2;
        for (const QPoint corner : {QPoint(0, 0), QPoint(cx, 0), QPoint(w - b, 0), QPoint(0, cy), QPoint(w - b, cy),
                                    QPoint(0, h - b), QPoint(cx, h - b), QPoint(w - b, h - b)})
            p.fillRect(QRect(corner, QSize(b, b)), BoxColor);
    }
    if (FHasFocus && (ShowPos || ShowSize)) {
        const int a = frame.left();
        // Clips the texts to the area inside the frame's inset; the clip is lifted afterwards so
        // that the caption may use the whole box.
        p.setClipRect(rect().adjusted(a, a, -a, -a));
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPixelSize(10);
        p.setFont(f);
        p.setPen(InfoTextColor);
        const int fh = QFontMetrics(f).height();
        if (ShowPos)
            p.drawText(b + 2, b + fh, QStringLiteral("L:%1 T:%2").arg(geometry().left()).arg(geometry().top()));
        if (ShowSize) p.drawText(b + 2, b + 2 * fh + 3, QStringLiteral("W:%1 H:%2").arg(w).arg(h));
        p.setClipping(false);
    }
    if (!Caption.isEmpty()) {
        // Sets the widget's own font again, because the position texts may have left their small
        // font in the painter.
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignCenter, Caption);
    }
}

void TRectBox2::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftButtonDown(event->position().toPoint());
}

void TRectBox2::mouseMoveEvent(QMouseEvent* event) {
    // Move events report held buttons in buttons(); button() names none for them.
    boxMouseMove(event->position().toPoint(), event->buttons() & Qt::LeftButton);
}

void TRectBox2::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftButtonUp();
}

} // namespace kvp
