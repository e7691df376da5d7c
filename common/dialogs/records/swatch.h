#pragma once
// A colour sample that reports clicks: a circle, a rounded rectangle or a plain rectangle
// filled with one colour.
#include <QColor>
#include <QWidget>

#include <cstdint>

namespace kvp {

// A suite colour value (0x00BBGGRR) as a QColor; the "no colour" value gives a transparent one.
QColor ColourOfValue(int32_t value);
// The suite colour value of a QColor.
int32_t ValueOfColour(const QColor& colour);
// The screen colour of a colour number as a code table writes it (translated through the
// colour map, then the palette).
QColor ColourOfNumber(int32_t number);

class TColourSwatch : public QWidget {
    Q_OBJECT
  public:
    enum class Shape { Circle, RoundRect, Rectangle };
    explicit TColourSwatch(Shape shape, QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    QSize sizeHint() const override { return {32, 32}; }

  signals:
    void clicked(TColourSwatch* swatch);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Shape m_shape;
    QColor m_colour = Qt::white;
    int m_tag = 0;
};

} // namespace kvp
