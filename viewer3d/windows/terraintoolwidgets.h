#pragma once
// What the three terrain tool windows share: their frame (a tool window on top of the main
// window, single border, only a close box, its position kept under winstate\mav3d\<name>),
// the suite's spin edit set up with a range, and the colour field showing a Windows colour.
#include "common/dialogs/bmspinedit.h"

#include <QToolButton>
#include <QWidget>

class QPushButton;

namespace kvp::viewer3d {

// A spin edit of min..max, step and precision, starting at value.
TBMSpinEdit* TerrainSpin(QWidget* parent, const char* name, const QString& hint, double min, double max,
                         double step, int precision, double value);

// A named push button with its hint.
QPushButton* TerrainButton(QWidget* parent, const char* name, const QString& caption, const QString& hint);

// A button showing a Windows colour; a click opens the colour dialog and, on OK, chosen().
class TerrainColourField : public QToolButton {
    Q_OBJECT
public:
    explicit TerrainColourField(QWidget* parent = nullptr);
    int colour() const { return m_colour; }
    void setColour(int windowsColour);
signals:
    void chosen(int windowsColour);

private:
    int m_colour = 255;
};

// The frame of a terrain tool window: flags, fixed size and the kept position.
class TerrainToolWindow : public QWidget {
    Q_OBJECT
public:
    // placement: the key under Software\Kvp\winstate ("mav3d\dhmred").
    TerrainToolWindow(const QString& caption, const QString& placement, QWidget* parent);
    // Fixes the size and moves the window to its kept position (after the controls are made).
    void finishLayout();

signals:
    // The window became active: the main window shows its target.
    void activated();

protected:
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString m_placement;
};

} // namespace kvp::viewer3d
