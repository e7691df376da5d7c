#pragma once
// A numeric entry of the suite: a one-line edit showing a real value with its unit, up/down
// buttons, a drop-down button opening a track bar in a small popup, and a thin gauge along
// the bottom showing the value as a coloured bar that can itself be dragged.
#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

class QLineEdit;
class QSlider;
class QToolButton;

namespace kvp {

class TBMSpinEdit : public QWidget {
    Q_OBJECT

public:
    explicit TBMSpinEdit(QWidget* parent = nullptr);
    ~TBMSpinEdit() override;

    // The value read from the text: an empty or unreadable text is replaced by the minimum.
    double value();
    // Writes the value clamped into min..max (no clamping when they are equal); changed()
    // fires when it differs from the value before.
    void setValue(double v);

    double minValue() const { return m_min; }
    double maxValue() const { return m_max; }
    void setMinValue(double v);
    void setMaxValue(double v);
    double increment() const { return m_increment; }
    void setIncrement(double v) { m_increment = v; }
    double incrementGauge() const { return m_incrementGauge; }
    void setIncrementGauge(double v) { m_incrementGauge = v; }
    double gaugeMinValue() const { return m_gaugeMin; }
    double gaugeMaxValue() const { return m_gaugeMax; }
    void setGaugeRange(double lo, double hi);
    double gaugeAroundCenter() const { return m_gaugeCentre; }
    void setGaugeAroundCenter(double v);
    QString valueUnit() const { return m_unit; }
    void setValueUnit(const QString& unit);
    int precision() const { return m_precision; }
    // Below 0 becomes -1 (4 significant digits), above 5 becomes 6.
    void setPrecision(int p);
    bool editorEnabled() const { return m_editorEnabled; }
    void setEditorEnabled(bool on);
    bool trackBarEnabled() const { return m_trackBarEnabled; }
    void setTrackBarEnabled(bool on);
    Qt::Orientation trackBarOrientation() const { return m_orientation; }
    void setTrackBarOrientation(Qt::Orientation o) { m_orientation = o; }
    int trackBarWidth() const { return m_trackBarWidth; }
    // Clamped to 50..300.
    void setTrackBarWidth(int w);
    int gaugeHeight() const { return m_gaugeHeight; }
    void setGaugeHeight(int h);
    QColor gaugeBeginColor() const { return m_beginColour; }
    QColor gaugeEndColor() const { return m_endColour; }
    void setGaugeColors(const QColor& begin, const QColor& end);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* editor() const { return m_edit; }
    QWidget* gauge() const { return m_gauge; }
    QToolButton* dropDownButton() const { return m_drop; }
    QWidget* popup() const { return m_popup; }

    // The up and down steps of the buttons and the arrow keys (no wrapping).
    void stepUp();
    void stepDown();

    // The text of a value: fixed with precision decimals (4 significant digits at -1), then
    // " <unit>" when a unit is set.
    static QString formatValue(double v, int precision, const QString& unit);
    // The number of a text with its unit cut off; nullopt when there is nothing to read.
    static std::optional<double> parseValueText(const QString& text, const QString& unit);

    // What the gauge draws at a strip width.
    struct GaugeBar {
        bool drawn = false;
        int from = 0, to = 0;   // pixel columns of the bar
        int centreX = -1;       // the centre line's column, -1 without a centre
        QColor colour;
    };
    GaugeBar gaugeBar(int width);
    // The value of a gauge column, snapped to incrementGauge.
    double gaugeValueAt(int x, int width) const;

    // The track-bar position (0..1000) of the current value, and the value of a position.
    int trackPosition();
    double valueOfTrackPosition(int position) const;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rewrite();
    void textEdited();
    void showPopup();
    void gaugeRange(double& lo, double& hi) const;
    double snapped(double v) const;

    QLineEdit* m_edit = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    QToolButton* m_drop = nullptr;
    QWidget* m_gauge = nullptr;
    QWidget* m_popup = nullptr;
    QSlider* m_slider = nullptr;
    double m_min = 0, m_max = 100, m_increment = 1, m_incrementGauge = 0;
    double m_gaugeMin = 0, m_gaugeMax = 0, m_gaugeCentre = 0;
    double m_last = 0;
    QString m_unit;
    int m_precision = 2;
    bool m_editorEnabled = true, m_trackBarEnabled = true;
    Qt::Orientation m_orientation = Qt::Horizontal;
    int m_trackBarWidth = 150, m_gaugeHeight = 5;
    QColor m_beginColour, m_endColour{255, 0, 0};
    bool m_writing = false;
};

} // namespace kvp
