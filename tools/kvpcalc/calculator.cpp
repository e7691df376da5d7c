/*
 * Calculates in key order, without precedence: an operation key applies the operator remembered
 * from the key before to the running result and the display, then is remembered itself. The
 * display is text that digits are added to and that is read back as a number when needed. Flags
 * tell whether the next digit starts a new number, whether the point is used and whether there is
 * an entry to work on. Steps are also written to a tape. Key mapping and stored settings are
 * separate functions that share no state with the calculator.
 */
#include "tools/kvpcalc/calculator.h"

#include "platform/registry.h"

#include <QLocale>

#include <cmath>
#include <numbers>

namespace kvp::tools {

namespace {

constexpr double pi = std::numbers::pi;

// Reads with a decimal point whatever the system's language. Infinity and NaN are refused, as is
// display text that is no number, such as the error message.
bool ReadNumber(const QString& text, double& value) {
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

// One turn is 360 degrees or 400 gon, so 90 degrees and 100 gon both give pi / 2.
double ToRadians(double value, AngleUnit unit) {
    switch (unit) {
    case AngleUnit::Degrees: return value * 2 * pi / 360;
    case AngleUnit::Gon: return value * 2 * pi / 400;
    case AngleUnit::Radians: break;
    }
    return value;
}

double FromRadians(double value, AngleUnit unit) {
    switch (unit) {
    case AngleUnit::Degrees: return value * 360 / (2 * pi);
    case AngleUnit::Gon: return value * 400 / (2 * pi);
    case AngleUnit::Radians: break;
    }
    return value;
}

// A name added here also needs its own branch in operation, where the last else computes atan for
// whatever is left.
bool IsFunction(const QString& op) {
    static const QStringList functions = {"sqrt", "x2", "x1", "sin", "cos", "tan", "atan"};
    return functions.contains(op);
}

} // namespace

Calculator::Calculator() {
    m_display = format(0);
}

QString Calculator::format(double value) const {
    if (value == 0) value = 0; // no "-0.00"
    return QString::number(value, 'f', m_decimals);
}

// Pads to 12 characters so the tape's columns line up; a longer number is not cut.
QString Calculator::tapeValue(double value) const {
    return format(value).rightJustified(12, QLatin1Char(' '));
}

// The fewest digits that read back as the same double, independent of the chosen number of
// decimals.
QString Calculator::shortest(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Takes a string because pi sends a whole number through here in one call.
void Calculator::digit(const QString& d) {
    if (m_newNumber) {
        m_display = d;
        m_newNumber = false;
    } else {
        m_display += d;
    }
    m_numberEntered = true;
}

void Calculator::pi() {
    digit(shortest(std::numbers::pi));
}

void Calculator::decimalPoint() {
    if (m_decimalEntered) return;
    if (m_newNumber) {
        m_display = QStringLiteral("0.");
        m_newNumber = false;
    } else {
        m_display += QLatin1Char('.');
    }
    m_decimalEntered = true;
}

void Calculator::fail() {
    // Must come before the message, since clear puts 0 in the display. It also drops the entry
    // flag, so operation does nothing until a number is entered again.
    clear();
    m_display = QStringLiteral("Værdien er for stor");
}

void Calculator::operation(const QString& op) {
    if (!m_numberEntered) return;
    double entry = 0;
    if (!ReadNumber(m_display, entry)) return fail();
    m_entry = entry;

    if (op == QLatin1String("%")) {
        if (m_entry == m_accumulator) return;
        // The entry is a percentage of the running result: 200 + 10 % gives 220, 200 - 10 % gives
        // 180 and 200 * 10 % gives 20. With another pending operator the key changes nothing.
        double result = m_accumulator;
        if (m_pendingOperator == QLatin1String("+"))
            result = m_accumulator + m_entry / 100 * m_accumulator;
        else if (m_pendingOperator == QLatin1String("-"))
            result = m_accumulator - m_accumulator * (m_entry / 100);
        else if (m_pendingOperator == QLatin1String("*"))
            result = m_entry / 100 * m_accumulator;
        else
            return;
        if (!std::isfinite(result)) return fail();
        m_accumulator = result;
        show(m_accumulator);
        m_tape << m_pendingOperator + QLatin1Char(' ') + tapeValue(m_entry) + QLatin1Char('%')
               << QStringLiteral("= ") + tapeValue(m_accumulator);
        // As a pending operator "%" matches no arithmetic branch below, so the next operation
        // starts from the number in the display.
        m_pendingOperator = op;
        // The percentage is a result: the next digit starts a new number.
        m_newNumber = true;
        m_decimalEntered = false;
        return;
    }

    // The pending operator is worked out before the new one is looked at, so 2 + 3 * 4 = gives 5
    // at the "*" and 20 at the end.
    double acc = m_accumulator;
    if (m_pendingOperator == QLatin1String("+"))
        acc += m_entry;
    else if (m_pendingOperator == QLatin1String("-"))
        acc -= m_entry;
    else if (m_pendingOperator == QLatin1String("*"))
        acc *= m_entry;
    else if (m_pendingOperator == QLatin1String("/")) {
        if (m_entry == 0) return fail();
        acc /= m_entry;
    } else
        acc = m_entry;
    if (!std::isfinite(acc)) return fail();
    m_accumulator = acc;
    // A blank keeps the finished "=" from being written to the tape as the operator of the next
    // calculation.
    if (m_pendingOperator == QLatin1String("=")) m_pendingOperator = QStringLiteral(" ");

    if (op == QLatin1String("+") || op == QLatin1String("-") || op == QLatin1String("*") || op == QLatin1String("/")) {
        // For the first number of a calculation there is no step to show, and only the value
        // itself goes on the tape.
        if (m_pendingOperator != QLatin1String(" "))
            m_tape << m_pendingOperator + QLatin1Char(' ') + tapeValue(m_entry) << QStringLiteral("= ") + tapeValue(m_accumulator);
        m_tape << QStringLiteral("  ") + tapeValue(m_accumulator);
    } else if (op == QLatin1String("=")) {
        m_tape << m_pendingOperator + QLatin1Char(' ') + tapeValue(m_entry) << QStringLiteral("= ") + tapeValue(m_accumulator)
               << QString();
    } else if (IsFunction(op)) {
        // Functions work on the number in the display, and the outcome becomes the running result.
        double r = 0;
        if (op == QLatin1String("sqrt")) {
            if (m_entry < 0) return fail();
            r = std::sqrt(m_entry);
        } else if (op == QLatin1String("x2"))
            r = m_entry * m_entry;
        else if (op == QLatin1String("x1")) {
            if (m_entry == 0) return fail();
            r = 1 / m_entry;
        } else if (op == QLatin1String("sin"))
            r = std::sin(ToRadians(m_entry, m_angleUnit));
        else if (op == QLatin1String("cos"))
            r = std::cos(ToRadians(m_entry, m_angleUnit));
        else if (op == QLatin1String("tan"))
            r = std::tan(ToRadians(m_entry, m_angleUnit));
        else
            r = FromRadians(std::atan(m_entry), m_angleUnit);
        if (!std::isfinite(r)) return fail();
        m_accumulator = r;
        m_tape << op + QLatin1Char(' ') + tapeValue(m_entry) << QStringLiteral("= ") + tapeValue(m_accumulator) << QString();
    } else {
        return;
    }
    show(m_accumulator);
    m_decimalEntered = false;
    // Only now, as the calculation and the tape lines above needed the previous operator.
    m_pendingOperator = op;
    m_newNumber = true;
}

// Memories, number of decimals, angle unit and earlier tape lines are kept; the tape only gets a
// "C" entry.
void Calculator::clear() {
    m_accumulator = 0;
    show(0);
    m_newNumber = true;
    m_decimalEntered = false;
    m_pendingOperator = QStringLiteral(" ");
    m_numberEntered = false;
    m_tape << QString() << QStringLiteral("C ") + tapeValue(0);
}

void Calculator::changeSign() {
    double v = 0;
    if (!ReadNumber(m_display, v)) return fail();
    // Only the display changes; the running result takes the new sign into account at the next
    // operation.
    show(-v);
}

void Calculator::backspace() {
    m_display.chop(1);
}

// Memories are numbered 1 to 10 and other numbers are ignored.
void Calculator::store(int n) {
    if (n < 1 || n > 10) return;
    double v = 0;
    if (!ReadNumber(m_display, v)) return fail();
    m_memory[n - 1] = v;
}

void Calculator::recall(int n) {
    if (n < 1 || n > 10) return;
    show(m_memory[n - 1]);
    // Counts as an entry, so an operation can follow without a digit being typed.
    m_numberEntered = true;
}

double Calculator::memory(int n) const {
    return n >= 1 && n <= 10 ? m_memory[n - 1] : 0;
}

void Calculator::convertTo(AngleUnit unit) {
    // Needs the old unit, so m_angleUnit may not be changed until afterwards: 90 in degrees
    // becomes 100 in gon.
    m_accumulator = FromRadians(ToRadians(m_accumulator, m_angleUnit), unit);
    m_angleUnit = unit;
    show(m_accumulator);
}

void Calculator::convertToDegreesMinutesSeconds() {
    const double degrees = FromRadians(ToRadians(m_accumulator, m_angleUnit), AngleUnit::Degrees);
    // Whole seconds, each part cut rather than rounded; the small allowance keeps a value such
    // as 12.5125 (12°30'45") from losing a second to the binary fraction.
    const double totalSeconds = std::floor(std::fabs(degrees) * 3600 + 1e-6);
    const double whole = std::floor(totalSeconds / 3600);
    const double minutes = std::floor((totalSeconds - whole * 3600) / 60);
    const double seconds = totalSeconds - whole * 3600 - minutes * 60;
    // Kept apart because the parts are cut from the absolute value; -0.5 degrees gives -0°30'0",
    // where the whole part alone would lose the sign.
    const QString sign = degrees < 0 ? QStringLiteral("-") : QString();
    m_tape << sign + QString::number(whole, 'f', 0) + QStringLiteral("°") + QString::number(minutes, 'f', 0) +
                  QLatin1Char('\'') + QString::number(seconds, 'f', 0) + QLatin1Char('"');
}

void Calculator::setDecimals(int n) {
    if (n < 0 || n > 9) return;
    m_decimals = n;
    // A number still being typed is left alone; the new setting shows at the next result.
    if (m_newNumber) show(m_accumulator);
}

// Keeps digits, the first point and a minus that comes before anything else kept: "1-2.5 m"
// becomes 12.5. What was kept is handed back even if it is no number, and in that case the display
// does not change.
bool Calculator::paste(const QString& text, QString* keptText) {
    QString kept;
    bool point = false;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            kept += c;
        else if (c == QLatin1Char('-') && kept.isEmpty())
            kept += c;
        else if (c == QLatin1Char('.') && !point) {
            kept += c;
            point = true;
        }
    }
    if (keptText) *keptText = kept;
    double v = 0;
    if (!ReadNumber(kept, v)) return false;
    show(v);
    m_numberEntered = true;
    // The next digit replaces the pasted number instead of extending it.
    m_newNumber = true;
    return true;
}

// An empty string means that the key does nothing here. Slash and comma count only on the keypad.
QString CalculatorKeyAction(int qtKey, bool keypad) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return QString(QChar('0' + (qtKey - Qt::Key_0)));
    switch (qtKey) {
    case Qt::Key_Asterisk:
    case Qt::Key_Apostrophe: // the key beside Enter that gives "*" with shift
        return QStringLiteral("*");
    case Qt::Key_Plus: return QStringLiteral("+");
    case Qt::Key_Minus: return QStringLiteral("-");
    case Qt::Key_Slash: return keypad ? QStringLiteral("/") : QString();
    case Qt::Key_Period: return QStringLiteral(".");
    case Qt::Key_Comma: return keypad ? QStringLiteral(".") : QString(); // the keypad's decimal key
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("=");
    case Qt::Key_Escape: return QStringLiteral("C");
    case Qt::Key_Backspace: return QStringLiteral("<");
    default: break;
    }
    return QString();
}

CalculatorSettings ReadCalculatorSettings() {
    CalculatorSettings s;
    auto& registry = platform::Registry::user();
    // Each value is read by itself: a missing or unreadable one keeps its default.
    if (const auto text = registry.readText(calculatorRegistryKey, QStringLiteral("numdec"))) {
        bool ok = false;
        const int n = text->trimmed().toInt(&ok);
        if (ok && n >= 0 && n <= 9) s.decimals = n;
    }
    if (const auto text = registry.readText(calculatorRegistryKey, QStringLiteral("degree"))) {
        bool ok = false;
        const int n = text->trimmed().toInt(&ok);
        // Checked before the cast so that only 0, 1 or 2 becomes a unit. The stored number depends
        // on the order of the enumerators, which must stay as it is for old settings to keep their
        // meaning.
        if (ok && n >= 0 && n <= 2) s.angleUnit = static_cast<AngleUnit>(n);
    }
    return s;
}

// Both values are written as decimal text under the names that ReadCalculatorSettings looks up.
void WriteCalculatorSettings(const CalculatorSettings& settings) {
    auto& registry = platform::Registry::user();
    registry.writeText(calculatorRegistryKey, QStringLiteral("numdec"), QString::number(settings.decimals));
    registry.writeText(calculatorRegistryKey, QStringLiteral("degree"), QString::number(static_cast<int>(settings.angleUnit)));
}

} // namespace kvp::tools
