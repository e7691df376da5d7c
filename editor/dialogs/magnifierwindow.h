#pragma once
// "Zoom": a magnifier over the map: the part of the map around the mouse cursor, scaled by the
// slider (100 to 500 %, 300 when shown), with a cross-hair on the cursor's pixel. It scales a
// grab of the map widget and follows the cursor by a timer.
#include <QImage>
#include <QWidget>

class QLabel;
class QSlider;
class QTimer;

namespace kvp {

class TzoomF : public QWidget {
  public:
    // map: the widget magnified (the main window's map canvas).
    TzoomF(QWidget* map, QWidget* owner);

    // The magnified picture centred on a pixel of the map (percent: the magnification).
    QImage magnified(QPoint mapPixel, int percent) const;
    // Redraws the view around the cursor.
    void refresh();

    QLabel* view;
    QSlider* TrackBar1; // magnification in percent
    QTimer* timer;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QWidget* m_map;
};

} // namespace kvp
