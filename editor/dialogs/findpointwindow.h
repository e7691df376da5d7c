#pragma once
// "Find Punkt": a point number typed or picked from the list of the drawing's shown points;
// "&Vis" centres the map on it (and marks it), "&Luk" hides the mark and the window. It stays
// open on top of the main window while the user works on.
#include <QWidget>

#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kvp {

struct DrawingState;

class TFindForm : public QWidget {
  public:
    TFindForm(DrawingState& d, QWidget* owner);

    // The list from the drawing: the numbers of the live, shown points inside their scale
    // range, in list order.
    void fillList();

    QLineEdit* Edit1;   // "Punktnr" (upper case)
    QListWidget* ListBox1;
    QPushButton* showButton;  // "&Vis"
    QPushButton* closeButton; // "&Luk"
    // After "&Vis" has centred the map (the main window's state 9999).
    std::function<void()> onShown;
    // "&Luk": the main window hides its find marker.
    std::function<void()> onClose;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void takeSelected();
    DrawingState& m_d;
};

} // namespace kvp
