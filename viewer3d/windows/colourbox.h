#pragma once
// A colour box: a small button painted in its colour that opens the colour dialog with that
// colour; OK paints it and reports the new colour, Cancel changes nothing.
#include <QColor>
#include <QPushButton>

#include <functional>

namespace kvp::viewer3d {

class TColourBox : public QPushButton {
    Q_OBJECT

public:
    explicit TColourBox(const QColor& colour, QWidget* parent = nullptr);
    QColor colour() const { return m_colour; }
    // Paints the box without reporting it.
    void setColour(const QColor& colour);

    // The dialog every box asks; an invalid colour is Cancel. Tests put their answer here.
    static std::function<QColor(const QColor& start, QWidget* parent)> chooser;

signals:
    void colourChosen(const QColor& colour);

private:
    QColor m_colour;
};

} // namespace kvp::viewer3d
