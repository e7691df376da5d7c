/*
 * A number editor with step arrows, a coloured gauge strip and a drop-down slider. The editor's
 * text is the value itself: value() parses it on demand, and m_last only remembers the last number
 * seen by setValue so that changes can be detected. Arrows, gauge and slider turn their input into
 * a number and pass it to setValue, which clamps, writes the text, repaints and emits changed.
 * Typed text goes through eventFilter and textEdited instead, and may stay outside the limits
 * until the editor loses focus.
 */
#include "common/dialogs/bmspinedit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kvp {

namespace {

// The slider runs over 0..1000 whatever the limits are; trackPosition and valueOfTrackPosition
// convert between the two scales.
constexpr int trackRange = 1000;

// The strip along the bottom: painted from the owner's gaugeBar, dragged to set the value.
class Gauge : public QWidget {
public:
    explicit Gauge(TBMSpinEdit* owner) : QWidget(owner), m_owner(owner) {
        // Qt does not clear the background of an opaque widget, so paintEvent must cover the whole
        // rectangle, which its first fillRect does.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QPalette& pal = m_owner->editor()->palette();
        p.fillRect(rect(), pal.color(QPalette::Base));
        const TBMSpinEdit::GaugeBar bar = m_owner->gaugeBar(width());
        // The bar keeps clear of the top and bottom pixel rows, which belong to the frame drawn
        // last.
        if (bar.drawn) p.fillRect(QRect(QPoint(bar.from, 1), QPoint(bar.to, height() - 2)), bar.colour);
        if (bar.centreX >= 0) {
            p.setPen(pal.color(QPalette::WindowText));
            p.drawLine(bar.centreX, 0, bar.centreX, height() - 1);
        }
        p.setPen(pal.color(QPalette::Button));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        // The value follows the mouse from the press on. The editor takes the focus but nothing is
        // selected until the release, when the whole text is, ready to be typed over.
        m_owner->setValue(m_owner->gaugeValueAt(int(e->position().x()), width()));
        m_owner->editor()->setFocus();
        m_owner->editor()->deselect();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() & Qt::LeftButton) m_owner->setValue(m_owner->gaugeValueAt(int(e->position().x()), width()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        m_owner->setValue(m_owner->gaugeValueAt(int(e->position().x()), width()));
        m_owner->editor()->selectAll();
    }

private:
    TBMSpinEdit* m_owner;
};

// Mixes two colour parts, f = 0 giving a and 256 giving b. gaugeBar passes 1..257, and integer
// division absorbs the extra one: 255 * 1 / 256 is 0 and 255 * 257 / 256 is 255.
int blend(int a, int b, int f) {
    return std::clamp(a + (b - a) * f / 256, 0, 255);
}

} // namespace

TBMSpinEdit::TBMSpinEdit(QWidget* parent) : QWidget(parent) {
    m_beginColour = palette().color(QPalette::Highlight);
    m_edit = new QLineEdit(this);
    m_edit->installEventFilter(this);
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    m_drop = new QToolButton(this);
    m_drop->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) b->setFixedSize(13, 9);
    m_drop->setFixedWidth(13);
    m_gauge = new Gauge(this);

    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(m_edit, 1);
    row->addLayout(arrows);
    row->addWidget(m_drop);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addLayout(row);
    column->addWidget(m_gauge);
    // The two extra pixels are the frame's top and bottom rows.
    m_gauge->setFixedHeight(m_gaugeHeight + 2);

    m_popup = new QWidget(this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_slider = new QSlider(Qt::Horizontal, m_popup);
    m_slider->setRange(0, trackRange);
    m_slider->setTickInterval(50);
    m_slider->setTickPosition(QSlider::TicksAbove);
    auto* popupLayout = new QHBoxLayout(m_popup);
    popupLayout->setContentsMargins(4, 4, 4, 4);
    popupLayout->addWidget(m_slider);

    connect(m_up, &QToolButton::clicked, this, &TBMSpinEdit::stepUp);
    connect(m_down, &QToolButton::clicked, this, &TBMSpinEdit::stepDown);
    // Connected to pressed, not clicked, so the slider appears as soon as the button goes down.
    connect(m_drop, &QToolButton::pressed, this, &TBMSpinEdit::showPopup);
    connect(m_slider, &QSlider::sliderMoved, this, [this](int pos) { setValue(valueOfTrackPosition(pos)); });
    connect(m_slider, &QSlider::sliderReleased, this, [this] {
        m_popup->hide();
        m_edit->selectAll();
    });
    connect(m_edit, &QLineEdit::textEdited, this, &TBMSpinEdit::textEdited);
    // Writes the first text. It must come last, since setValue uses the editor, the gauge and the
    // popup.
    rewrite();
}

TBMSpinEdit::~TBMSpinEdit() = default;

// A negative precision means four significant digits (123.456 gives "123.5"); otherwise it is the
// number of decimals. A unit follows after one blank, the form parseValueText looks for.
QString TBMSpinEdit::formatValue(double v, int precision, const QString& unit) {
    const QString number = precision < 0 ? QString::number(v, 'g', 4) : QString::number(v, 'f', precision);
    return unit.isEmpty() ? number : number + u' ' + unit;
}

// Gives nothing for blank text or text without a usable number. Characters other than digits, '-'
// and '.' are dropped before converting, so a typed '+' has no effect, while a misplaced minus as
// in "1-2" makes the conversion fail.
std::optional<double> TBMSpinEdit::parseValueText(const QString& text, const QString& unit) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    QString t = text;
    if (!unit.isEmpty()) {
        const qsizetype at = text.indexOf(unit);
        // A number and its blank take at least two characters, so "12 m" is cut at index 3. In
        // "5m" the unit stands at 1: with no blank to cut at, the whole text goes on and the
        // filter below leaves "5".
        if (at >= 2)
            t = text.left(at).trimmed();
        else {
            const qsizetype blank = text.indexOf(u' ');
            t = blank >= 0 ? text.left(blank) : text;
        }
    }
    // A number only just begun counts as 0: "-" or a unit with nothing before it. Wholly blank
    // text was turned away above and has no value.
    if (t.isEmpty() || t == u"-") return 0.0;
    QString kept;
    for (QChar c : t)
        if (c == u'-' || c == u'.' || c.isDigit()) kept += c;
    if (kept.startsWith(u'.')) kept.prepend(u'0');
    if (kept.endsWith(u'.')) kept += u'0';
    bool ok = false;
    const double v = kept.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Reading can write: text without a number is replaced by the minimum, which is then returned.
// This is why the method is not const, nor are gaugeBar and trackPosition, which call it.
double TBMSpinEdit::value() {
    const std::optional<double> v = parseValueText(m_edit->text(), m_unit);
    if (!v) {
        m_writing = true;
        m_edit->setText(formatValue(m_min, m_precision, m_unit));
        m_writing = false;
        return m_min;
    }
    return *v;
}

void TBMSpinEdit::setValue(double v) {
    // Equal limits mean no limits. The inner min and max keep std::clamp valid while the limits
    // are crossed, for instance when a minimum of 20 is set before the maximum is raised from 10.
    if (m_min != m_max) v = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
    m_writing = true;
    m_edit->setText(formatValue(v, m_precision, m_unit));
    m_writing = false;
    // The number is read back from the text, so changes are judged after rounding: with one
    // decimal, 2.01 and 2.04 both read 2.0 and the second emits nothing.
    const double now = value();
    if (now != m_last) {
        m_last = now;
        m_gauge->update();
        if (m_popup->isVisible()) m_slider->setValue(trackPosition());
        emit changed();
    }
}

// Passes the present text through setValue again so that new limits take effect at once, with
// changed emitted if the number moves. Text without a number becomes the minimum.
void TBMSpinEdit::rewrite() {
    const std::optional<double> v = parseValueText(m_edit->text(), m_unit);
    setValue(v.value_or(m_min));
}

void TBMSpinEdit::setMinValue(double v) {
    m_min = v;
    rewrite();
}

void TBMSpinEdit::setMaxValue(double v) {
    m_max = v;
    rewrite();
}

void TBMSpinEdit::setGaugeRange(double lo, double hi) {
    m_gaugeMin = lo;
    m_gaugeMax = hi;
    m_gauge->update();
}

void TBMSpinEdit::setGaugeAroundCenter(double v) {
    m_gaugeCentre = v;
    m_gauge->update();
}

// The number is read under the old unit and written with the new one; it is not converted.
void TBMSpinEdit::setValueUnit(const QString& unit) {
    const double v = value();
    m_unit = unit;
    setValue(v);
}

void TBMSpinEdit::setPrecision(int p) {
    const double v = value();
    // Negative values become -1, the significant-digits form, and anything above 5 becomes 6
    // decimals.
    m_precision = p < 0 ? -1 : (p > 5 ? 6 : p);
    setValue(v);
}

void TBMSpinEdit::setEditorEnabled(bool on) {
    m_editorEnabled = on;
}

void TBMSpinEdit::setTrackBarEnabled(bool on) {
    m_trackBarEnabled = on;
    m_drop->setVisible(on);
}

void TBMSpinEdit::setTrackBarWidth(int w) {
    m_trackBarWidth = std::clamp(w, 50, 300);
}

void TBMSpinEdit::setGaugeHeight(int h) {
    m_gaugeHeight = std::max(h, 0);
    m_gauge->setFixedHeight(m_gaugeHeight + 2);
}

void TBMSpinEdit::setGaugeColors(const QColor& begin, const QColor& end) {
    m_beginColour = begin;
    m_endColour = end;
    m_gauge->update();
}

QString TBMSpinEdit::text() const {
    return m_edit->text();
}

// Goes round setValue: the text is taken as given, without clamping, and changed is not emitted.
void TBMSpinEdit::setText(const QString& text) {
    m_edit->setText(text);
    m_gauge->update();
}

// A last step shorter than the increment lands on the limit: with maximum 10 and increment 3, 8
// goes to 10. stepDown does the same at the minimum.
void TBMSpinEdit::stepUp() {
    const double v = value();
    setValue(v >= m_max - m_increment ? m_max : v + m_increment);
    m_gauge->update();
}

void TBMSpinEdit::stepDown() {
    const double v = value();
    setValue(v <= m_min + m_increment ? m_min : v - m_increment);
    m_gauge->update();
}

void TBMSpinEdit::textEdited() {
    if (m_writing) return;
    if (!m_unit.isEmpty()) {
        const qsizetype at = m_edit->text().indexOf(m_unit);
        const QString number = (at >= 0 ? m_edit->text().left(at) : m_edit->text()).trimmed();
        // With a unit set, the text is rewritten after each edit that leaves the number ending in
        // a digit, which also puts a damaged unit back. "12." or "-" is left alone so that typing
        // can go on.
        if (!number.isEmpty() && number.back().isDigit()) {
            // setText moves the caret to the end, so it is put back, but not past the end of a
            // shorter text.
            const int caret = m_edit->cursorPosition();
            setValue(value());
            m_edit->setCursorPosition(std::min<int>(caret, int(m_edit->text().size())));
        }
    }
    m_gauge->update();
    emit changed();
}

// A gauge range of 0 to 0 means the value limits are used. An empty or reversed range becomes 100
// wide, so callers can divide by hi - lo.
void TBMSpinEdit::gaugeRange(double& lo, double& hi) const {
    lo = m_gaugeMin;
    hi = m_gaugeMax;
    if (lo == 0 && hi == 0) {
        lo = m_min;
        hi = m_max;
    }
    if (hi - lo <= 0) hi = lo + 100;
}

// Rounds to the nearest multiple of the gauge increment: 7.3 with 0.5 gives 7.5. Zero or less
// turns this off.
double TBMSpinEdit::snapped(double v) const {
    return m_incrementGauge > 0 ? std::round(v / m_incrementGauge) * m_incrementGauge : v;
}

TBMSpinEdit::GaugeBar TBMSpinEdit::gaugeBar(int width) {
    double lo = 0, hi = 0;
    gaugeRange(lo, hi);
    const double v = std::clamp(value(), lo, hi);
    const int w = width - 1;
    // With width 101 and range 0..10, the value 5 falls on pixel 51, while 10 would give 101 and
    // is held at 100.
    auto pixel = [&](double x) { return std::min(int(std::lround((x - lo) * w / (hi - lo) + 1)), w); };
    GaugeBar bar;
    int f = 0;
    const double c = m_gaugeCentre;
    // A centre strictly inside the range makes the bar grow from it to either side; one on or
    // beyond an end leaves a plain bar from the left edge.
    if (c > lo && c < hi) {
        bar.centreX = pixel(c);
        const int vx = pixel(v);
        bar.drawn = v != c;
        bar.from = std::min(bar.centreX, vx);
        bar.to = std::max(bar.centreX, vx);
        // Each side is scaled by its own length, so the end colour is reached at both ends. With
        // range 0..10 and centre 2, the values 6 and 1 are both halfway and give 129.
        f = v > c ? int(std::lround((v - c) * 256 / (hi - c) + 1)) : int(std::lround((c - v) * 256 / (c - lo) + 1));
    } else {
        bar.from = 0;
        bar.to = pixel(v);
        bar.drawn = true;
        f = int(std::lround((v - lo) * 256 / (hi - lo) + 1));
    }
    bar.colour = QColor(blend(m_beginColour.red(), m_endColour.red(), f),
                        blend(m_beginColour.green(), m_endColour.green(), f),
                        blend(m_beginColour.blue(), m_endColour.blue(), f));
    return bar;
}

double TBMSpinEdit::gaugeValueAt(int x, int width) const {
    double lo = 0, hi = 0;
    gaugeRange(lo, hi);
    // At least 1, so a very narrow strip does not divide by zero. At width 102 and range 0..10, x
    // = 50 gives 5.
    const int w = std::max(width - 2, 1);
    return snapped(lo + (hi - lo) * std::clamp(x, 0, w) / w);
}

// Limits 10..20 and value 12.5 give position 250, or 750 when vertical. valueOfTrackPosition
// mirrors in the same way, so the two must be changed together. Without a positive span both
// assume 100.
int TBMSpinEdit::trackPosition() {
    const double span = m_max - m_min > 0 ? m_max - m_min : 100;
    const int pos = std::min(int(std::lround((value() - m_min) * trackRange / span)), trackRange);
    return m_orientation == Qt::Vertical ? trackRange - pos : pos;
}

double TBMSpinEdit::valueOfTrackPosition(int position) const {
    const double span = m_max - m_min > 0 ? m_max - m_min : 100;
    const int p = std::clamp(m_orientation == Qt::Vertical ? trackRange - position : position, 0, trackRange);
    return snapped(m_min + p * span / trackRange);
}

void TBMSpinEdit::showPopup() {
    m_slider->setOrientation(m_orientation);
    m_slider->setTickPosition(m_orientation == Qt::Vertical ? QSlider::TicksLeft : QSlider::TicksAbove);
    if (m_orientation == Qt::Vertical)
        m_popup->resize(40, m_trackBarWidth);
    else
        m_popup->resize(m_trackBarWidth, 40);
    const QPoint at = m_drop->mapToGlobal(
        m_orientation == Qt::Vertical ? QPoint(m_drop->width(), m_drop->height()) : QPoint(0, m_drop->height()));
    m_popup->move(at);
    // setValue moves the slider only while the popup is visible, so the position has to be brought
    // up to date here before showing it.
    m_slider->setValue(trackPosition());
    m_popup->show();
}

bool TBMSpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The arrow keys are handled before the m_editorEnabled test, so stepping works even when
        // typing is turned off.
        if (key->key() == Qt::Key_Up) {
            stepUp();
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            stepDown();
            return true;
        }
        if (!m_editorEnabled) return true;
        if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste)) return !m_editorEnabled;
        const QString t = key->text();
        // Stops printable characters that cannot belong to a number. Control characters, a blank
        // and keys without text pass on to the editor.
        if (t.size() == 1 && t[0] > u' ' && !t[0].isDigit() && t[0] != u'-' && t[0] != u'+' && t[0] != u'.')
            return true;
    }
    // Typing without a unit is not clamped as it goes, so this is where it is brought within the
    // limits: 70 typed in a 0..50 editor becomes 50. The value() call also replaces unreadable
    // text with the minimum.
    if (watched == m_edit && event->type() == QEvent::FocusOut) {
        const double v = value();
        if (m_min != m_max && (v < m_min || v > m_max)) setValue(v);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kvp
