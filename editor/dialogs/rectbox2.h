#pragma once
// A light control that shows a rectangle with eight sizing handles: dragged inside it moves,
// pulled by a handle it resizes (never below three handle sizes), and it reports each paint
// with its frame rectangle, which is where the picture being edited takes its new rectangle.
#include <QColor>
#include <QRect>
#include <QWidget>

#include <functional>

class QPainter;

namespace kvp {

enum class TFrameType { ftOuter, ftInner, ftMiddle };
enum class TDragBox {
    dbNone, dbDrag, dbTopLeft, dbTopMid, dbTopRight, dbMidLeft, dbMidRight, dbBottomLeft, dbBottomMid, dbBottomRight
};

class TRectBox2 : public QWidget {
    Q_OBJECT
  public:
    explicit TRectBox2(QWidget* owner = nullptr);

    using TOnPaintEvent = std::function<void(TRectBox2* sender, QPainter& canvas, QRect rect)>;
    TOnPaintEvent OnPaint;

    bool AutoForeGround = true;
    bool ReadOnly = false;
    bool HidePassiveFrame = false;
    bool DrawFrame = true;
    bool DrawBoxes = true;
    bool ShowPos = false;
    bool ShowSize = false;
    bool AutoSize = false;
    TFrameType FrameType = TFrameType::ftOuter;
    QString Caption;
    QColor BoxColor = Qt::black;
    QColor ActiveFrameColor = Qt::black;
    QColor PassiveFrameColor = QColor(128, 128, 128);
    QColor InfoTextColor = Qt::black;

    int boxSize() const { return FBoxSize; }
    // Only 2..50 are taken, stored odd: (value div 2) * 2 + 1.
    void setBoxSize(int value);
    bool focused() const { return FHasFocus; }
    // Clears the focus of every box of the same owner and repaints it.
    void RemoveAllFocus();
    // What a left-button drag from here would do.
    TDragBox dragBox() const { return FDragBox; }
    // The frame rectangle: the bounds inset by the frame type's offset.
    QRect frameRect() const;

    // The mouse handling in client coordinates (the events call these).
    void leftButtonDown(QPoint at);
    void leftButtonUp();
    void boxMouseMove(QPoint at, bool leftDown);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int FBoxSize = 5;
    bool FHasFocus = false;
    QColor FFrameColor = QColor(128, 128, 128);
    TDragBox FDragBox = TDragBox::dbNone;
    int FPosX = -1, FPosY = -1;
};

} // namespace kvp
