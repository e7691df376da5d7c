/*
 * Tests the calculator without its window, by feeding it keys and comparing the display text and
 * the tape. Press() turns a short text into calls, and each test makes its own Calculator, so no
 * state passes between them. The trigonometry is checked against an awk process, which must be
 * installed, and the settings test writes to and reads from the user's registry.
 */
#include "tools/kvpcalc/calculator.h"

#include <gtest/gtest.h>

#include "platform/registry.h"

#include <QProcess>

namespace {

// A tape value: padded on the left to 12 characters.
QString Pad(const char* value) {
    // Longer texts are not cut. "2.00" gets eight spaces in front.
    return QString(value).rightJustified(12, ' ');
}

using kvp::tools::AngleUnit;
using kvp::tools::Calculator;
using kvp::tools::CalculatorKeyAction;

// Presses the keys of a text: digits, ".", operators; function names in braces.
void Press(Calculator& c, const QString& keys) {
    // Tokens are separated by spaces. One that starts with a digit is fed character by character,
    // so "12.5" becomes four calls; what remains, such as "+" or "sqrt", goes whole to
    // operation(). A token "-5" would therefore not enter a negative number.
    for (const QString& k : keys.split(' ', Qt::SkipEmptyParts)) {
        if (k == ".")
            c.decimalPoint();
        else if (k == "C")
            c.clear();
        else if (k[0].isDigit()) {
            for (const QChar ch : k) ch == '.' ? c.decimalPoint() : c.digit(QString(ch));
        } else
            c.operation(k);
    }
}

TEST(Calculator, AdditionShowsTheResultAndWritesTheTape) {
    Calculator c;
    Press(c, "2 + 3 =");
    EXPECT_EQ(c.displayText(), "5.00");
    // Each line starts with the operator and a space, blank for the first number. The "=" also
    // adds an empty line after the result.
    EXPECT_EQ(c.tape(), QStringList({"  " + Pad("2.00"), "+ " + Pad("3.00"), "= " + Pad("5.00"), ""}));
    EXPECT_EQ(c.tape()[1], "+         3.00");
}

TEST(Calculator, PercentageOfTheAccumulator) {
    Calculator c;
    Press(c, "200 + 10 %");
    EXPECT_EQ(c.displayText(), "220.00");
    // After + or - the percentage is taken of the accumulator: 10 % of 200 is 20, giving 220 or
    // 180. After * it is simply 200 * 10 / 100 = 20. The tape shows the 10 that was entered, not
    // the 20.
    EXPECT_EQ(c.tape().mid(c.tape().size() - 2), QStringList({"+ " + Pad("10.00") + "%", "= " + Pad("220.00")}));
    Calculator minus;
    Press(minus, "200 - 10 %");
    EXPECT_EQ(minus.displayText(), "180.00");
    Calculator times;
    Press(times, "200 * 10 %");
    EXPECT_EQ(times.displayText(), "20.00");
}

TEST(Calculator, ChainsOperatorsAndCountsFromTheLastResult) {
    Calculator c;
    // Operators work from left to right without precedence: 2 + 3 = 5, then 5 * 4 = 20, not 14.
    Press(c, "2 + 3 * 4 =");
    EXPECT_EQ(c.displayText(), "20.00");
    // With no new number first, the result 20 becomes the left operand.
    Press(c, "- 5 =");
    EXPECT_EQ(c.displayText(), "15.00");
    c.setDecimals(0);
    EXPECT_EQ(c.displayText(), "15");
    c.setDecimals(4);
    EXPECT_EQ(c.displayText(), "15.0000");
}

TEST(Calculator, ErrorsClearAndSayTheValueIsTooLarge) {
    // Covers division by zero, 0 / 0, the root of -4, the reciprocal of 0 and a product beyond the
    // range of a double; all share one message.
    for (const QString keys : {"1 / 0 =", "0 / 0 =", "4 - 8 = sqrt", "0 x1", "1e308 * 1e308 ="}) {
        Calculator c;
        if (keys.startsWith("1e308")) {
            // Given whole to digit(), since Press() would pass "e" on as a digit of its own.
            c.digit("1e308");
            c.operation("*");
            c.digit("1e308");
            c.operation("=");
        } else
            Press(c, keys);
        EXPECT_EQ(c.displayText(), "Værdien er for stor") << keys.toStdString();
        EXPECT_EQ(c.accumulator(), 0) << keys.toStdString();
        EXPECT_EQ(c.pendingOperator(), " ") << keys.toStdString();
    }
}

TEST(Calculator, AnOperatorRightAfterClearDoesNothing) {
    Calculator c;
    Press(c, "7 + 1 = C");
    const QStringList tape = c.tape();
    EXPECT_EQ(tape.mid(tape.size() - 2), QStringList({"", "C " + Pad("0.00")}));
    // No number has been entered since the clear, so neither the display nor the tape may change.
    for (const char* op : {"+", "=", "%", "sin"}) c.operation(op);
    EXPECT_EQ(c.displayText(), "0.00");
    EXPECT_EQ(c.tape(), tape);
}

TEST(Calculator, DegreesSineAndArcTangent) {
    Calculator c;
    c.setAngleUnit(AngleUnit::Degrees);
    Press(c, "30 sin");
    EXPECT_EQ(c.displayText(), "0.50");
    Press(c, "C 1 atan");
    EXPECT_EQ(c.displayText(), "45.00");
}

// The trigonometric functions in every unit against awk's own.
TEST(Calculator, TrigonometryAgreesWithAwk) {
    struct Case {
        AngleUnit unit;
        // These are pieces of awk text put after a value; atan2(0,-1) is π, so 180 degrees or 200
        // gon make π radians.
        const char* toRadians;
        const char* fromRadians;
    };
    const Case units[] = {{AngleUnit::Radians, "", ""},
                          {AngleUnit::Degrees, "*atan2(0,-1)/180", "*180/atan2(0,-1)"},
                          {AngleUnit::Gon, "*atan2(0,-1)/200", "*200/atan2(0,-1)"}};
    const char* values[] = {"0.7", "30", "123.4", "-47.25"};
    QString program = "BEGIN{";
    QStringList expected;
    for (const Case& u : units)
        for (const char* v : values) {
            // arg() replaces only a % followed by a digit, so awk's "%.6f" is left as it is. Each
            // unit and value prints one line of four results, 3 * 4 = 12 lines in all.
            program += QString("printf \"%.6f %.6f %.6f %.6f\\n\", sin(%1%2), cos(%1%2), sin(%1%2)/cos(%1%2), "
                               "atan2(%1,1)%3;")
                           .arg(v, u.toRadians, u.fromRadians);
        }
    program += "}";
    QProcess awk;
    awk.start("awk", {program});
    ASSERT_TRUE(awk.waitForFinished(10000));
    const QStringList lines = QString::fromUtf8(awk.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 12);
    int line = 0;
    // The loops must run in the same order as those that built the program, because lines are
    // matched by position alone.
    for (const Case& u : units)
        for (const char* v : values) {
            QStringList got;
            for (const char* f : {"sin", "cos", "tan", "atan"}) {
                // A new calculator for each function keeps the previous result from becoming the
                // operand.
                Calculator c;
                c.setDecimals(6);
                c.setAngleUnit(u.unit);
                // The text goes in whole, with any minus sign.
                c.digit(v);
                c.operation(f);
                got << c.displayText();
            }
            EXPECT_EQ(got.join(' '), lines[line++]) << v;
        }
}

TEST(Calculator, AngleConversionsAndDegreesMinutesSeconds) {
    Calculator c;
    c.setAngleUnit(AngleUnit::Gon);
    Press(c, "100 =");
    c.convertTo(AngleUnit::Degrees);
    EXPECT_EQ(c.displayText(), "90.00");
    c.convertTo(AngleUnit::Radians);
    EXPECT_EQ(c.displayText(), "1.57");
    // Coming back to 100.00 shows that the full value is kept: the displayed 1.57 alone would give
    // 99.95.
    c.convertTo(AngleUnit::Gon);
    EXPECT_EQ(c.displayText(), "100.00");
    EXPECT_EQ(c.angleUnit(), AngleUnit::Gon);
    Press(c, "C 12.5125 =");
    c.setAngleUnit(AngleUnit::Degrees);
    c.convertToDegreesMinutesSeconds();
    // 0.5125 degrees is 30.75 minutes, and 0.75 minutes is 45 seconds. The result is read from the
    // tape.
    EXPECT_EQ(c.tape().last(), "12°30'45\"");
}

TEST(Calculator, MemoriesPasteSignAndBackspace) {
    Calculator c;
    Press(c, "12.5");
    c.store(3);
    Press(c, "C");
    c.recall(3);
    EXPECT_EQ(c.displayText(), "12.50");
    EXPECT_EQ(c.memory(3), 12.5);
    EXPECT_EQ(Calculator::shortest(c.memory(3)), "12.5");
    Press(c, "+ 1 =");
    EXPECT_EQ(c.displayText(), "13.50");

    // The digits, the leading minus and the first point are kept, which leaves -1.23459. The comma
    // is dropped, not taken as a decimal sign.
    EXPECT_TRUE(c.paste("-1.234,5 kr x.9"));
    EXPECT_EQ(c.displayText(), "-1.23");
    c.changeSign();
    EXPECT_EQ(c.displayText(), "1.23");
    // Backspace removes a character of the displayed text, here the 3 of "1.23".
    c.backspace();
    EXPECT_EQ(c.displayText(), "1.2");
    // The starting text proves that paste() overwrites kept even when nothing is left.
    QString kept = "x";
    EXPECT_FALSE(c.paste("abc", &kept));
    EXPECT_EQ(kept, "");
    EXPECT_EQ(c.displayText(), "1.2");

    Calculator p;
    p.pi();
    // π is shown in full, whatever the number of decimals. The point added next is the second one
    // in the text, so "=" finds no valid number.
    EXPECT_EQ(p.displayText(), "3.141592653589793");
    p.decimalPoint();
    EXPECT_EQ(p.displayText(), "3.141592653589793.");
    p.operation("=");
    EXPECT_EQ(p.displayText(), "Værdien er for stor");
}

TEST(Calculator, KeysOfTheWindow) {
    struct KeyCase {
        int key;
        bool keypad;
        const char* action;
    };
    // The same key can differ by keypad: "/" and "," act only there, while the apostrophe on the
    // main keys multiplies.
    const KeyCase cases[] = {
        {Qt::Key_7, false, "7"},          {Qt::Key_0, true, "0"},         {Qt::Key_Plus, false, "+"},
        {Qt::Key_Minus, false, "-"},      {Qt::Key_Period, false, "."},   {Qt::Key_Apostrophe, false, "*"},
        {Qt::Key_Asterisk, true, "*"},    {Qt::Key_Slash, true, "/"},     {Qt::Key_Slash, false, ""},
        {Qt::Key_Comma, true, "."},       {Qt::Key_Comma, false, ""},     {Qt::Key_Return, false, "="},
        {Qt::Key_Enter, true, "="},       {Qt::Key_Escape, false, "C"},   {Qt::Key_Backspace, false, "<"},
        {Qt::Key_A, false, ""},
    };
    for (const KeyCase& k : cases) EXPECT_EQ(CalculatorKeyAction(k.key, k.keypad), k.action) << k.key;
}

TEST(Calculator, DecimalsAndAngleUnitSurviveARestart) {
    kvp::tools::WriteCalculatorSettings({5, AngleUnit::Gon});
    const kvp::tools::CalculatorSettings s = kvp::tools::ReadCalculatorSettings();
    EXPECT_EQ(s.decimals, 5);
    EXPECT_EQ(s.angleUnit, AngleUnit::Gon);
    auto& registry = kvp::platform::Registry::user();
    EXPECT_EQ(registry.readText("Software\\Kvp\\calc", "numdec"), QString("5"));
    EXPECT_EQ(registry.readText("Software\\Kvp\\calc", "degree"), QString("2"));
    // Text that is no number falls back to 2 decimals. The unit stored as an integer 1 is not read
    // as degrees either: only a text value counts, so radians are used.
    registry.writeText("Software\\Kvp\\calc", "numdec", "x");
    registry.writeInteger("Software\\Kvp\\calc", "degree", 1);
    const kvp::tools::CalculatorSettings fallback = kvp::tools::ReadCalculatorSettings();
    EXPECT_EQ(fallback.decimals, 2);
    EXPECT_EQ(fallback.angleUnit, AngleUnit::Radians);
}

} // namespace
