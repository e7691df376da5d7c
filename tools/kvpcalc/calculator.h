#pragma once
// The pocket calculator's state and operations, without a window: the display text, the
// paper tape, the pending operator, ten memories, the decimals and the angle unit. The
// window only passes keys and buttons on and shows displayText() and tape().
#include <QString>
#include <QStringList>

#include <array>

namespace kvp::tools {

enum class AngleUnit { Radians = 0, Degrees = 1, Gon = 2 };

class Calculator {
public:
    Calculator();

    // A digit "0".."9" (or the text of π from pi()).
    void digit(const QString& d);
    void pi();
    void decimalPoint();
    // "+", "-", "*", "/", "=", "%" or a function "sqrt", "x2", "x1", "sin", "cos", "tan", "atan".
    void operation(const QString& op);
    void clear();
    void changeSign();
    void backspace();

    void store(int n);          // memory n (1..10) := the display's value
    void recall(int n);         // display memory n
    double memory(int n) const; // 0 outside 1..10

    void convertTo(AngleUnit unit);
    void convertToDegreesMinutesSeconds();
    void setDecimals(int n);
    void setAngleUnit(AngleUnit unit) { m_angleUnit = unit; }
    // The display takes the number kept from text (its digits, a leading "-", the first
    // "."); false when what is kept (in *kept) is no number, and the calculator stays as it was.
    bool paste(const QString& text, QString* kept = nullptr);

    void clearTape() { m_tape.clear(); }

    QString displayText() const { return m_display; }
    void setDisplayText(const QString& text) { m_display = text; }
    const QStringList& tape() const { return m_tape; }
    int decimals() const { return m_decimals; }
    AngleUnit angleUnit() const { return m_angleUnit; }
    double accumulator() const { return m_accumulator; }
    QString pendingOperator() const { return m_pendingOperator; }

    // A value as the display shows it ("0" with no decimals, else "0.00..."), and as the tape
    // shows it (padded on the left to 12 characters).
    QString format(double value) const;
    QString tapeValue(double value) const;

    // The shortest text that reads back as value (memory captions, π).
    static QString shortest(double value);

private:
    void fail();
    void show(double value) { m_display = format(value); }

    double m_accumulator = 0;
    double m_entry = 0;
    QString m_pendingOperator = QStringLiteral(" ");
    bool m_newNumber = true;
    bool m_decimalEntered = false;
    bool m_numberEntered = false;
    int m_decimals = 2;
    AngleUnit m_angleUnit = AngleUnit::Radians;
    std::array<double, 10> m_memory{};
    QString m_display;
    QStringList m_tape;
};

// What a key of the window does: a digit or operator text for digit()/operation(), "." for
// the decimal point, "C" for clear, "<" for backspace; empty for keys the calculator leaves.
// keypad: the key came from the numeric keypad.
QString CalculatorKeyAction(int qtKey, bool keypad);

// The registry values under "Software\Kvp\calc": "numdec" and "degree" (texts of integers).
struct CalculatorSettings {
    int decimals = 2;
    AngleUnit angleUnit = AngleUnit::Radians;
};
CalculatorSettings ReadCalculatorSettings();
void WriteCalculatorSettings(const CalculatorSettings& settings);

inline const QString calculatorRegistryKey = QStringLiteral("Software\\Kvp\\calc");

} // namespace kvp::tools
