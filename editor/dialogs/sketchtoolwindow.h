#pragma once
// The sketch tool window "Skitsering": sketch mode on ("Tegn"), the sketch pen's size (10 to
// 100 in steps of 5) and colour, and saving the sketch as a picture ("Gem").
#include "editor/dialogs/toolwindow.h"

#include <QColor>

class QFrame;
class QSpinBox;

namespace kvp {

// The sketch pen: the main window owns it, the sketch window shows and sets it.
struct SketchPen {
    QColor colour = Qt::red;
    int size = 100;
};

class TskiterparTFrm : public ToolWindow {
    Q_OBJECT
  public:
    // largeScreen: more than 1.5 x 96 pixels per inch (larger controls).
    TskiterparTFrm(SketchPen& pen, bool largeScreen, QWidget* owner);

    void connectCommands(const ToolCommandLookup& lookup) override;

    QToolButton* tegnButton; // "Tegn", hint "Tegn i billede"
    QSpinBox* sizeEdit;      // hint "Størrelse"
    QFrame* colourSquare;    // hint "Farve"
    QToolButton* gemButton;  // "Gem", hint "Gem som billede"

    // The square and the field take the pen's colour and size.
    void showPen();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    SketchPen& m_pen;
    std::function<void()> m_chooseColour;
};

} // namespace kvp
