// Field readers: each table row is a line and the fields expected from successive calls,
// the last expectation being the end of the line.
#include "common/data/fieldreaders.h"
#include "common/data/undef.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <vector>

namespace kvp {
namespace {

// What one reader call must leave behind: the status, the text and the 1-based position where the
// next call goes on. A line of n characters is used up when the position is n + 1.
struct TextStep {
    int status;
    QString text;
    int pos;
};

// One line with the results of successive calls on it. With raw set the reader is asked for the
// text as written, otherwise letters a to z come back in upper case.
struct TextCase {
    const char* name;
    QString line;
    bool raw;
    std::vector<TextStep> steps;
};

// Takes the reader as a function pointer, so the comma/blank reader and the semicolon reader share
// one driver. The position is carried from call to call, so each step also depends on where the
// one before it stopped.
void runTextCases(const std::vector<TextCase>& cases, void (*reader)(const QString&, QString&, int&, int&)) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        int pos = 1;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "call " << i + 1);
            // Filled before every call, so that a reader which reports the end but leaves the old
            // word in place fails against the expected empty text.
            QString out = QStringLiteral("stale");
            // The status goes in as the mode and comes out as the result, so it must be set anew
            // before each call; otherwise the previous result would be taken as the mode.
            int status = c.raw ? fieldRawMode : 0;
            reader(c.line, out, pos, status);
            EXPECT_EQ(status, c.steps[i].status);
            EXPECT_EQ(out, c.steps[i].text);
            EXPECT_EQ(pos, c.steps[i].pos);
        }
    }
}

// A field ends on its separator, which the next call skips. In the first row the closing quote is
// character 12 and the comma 13, so the first call stops at 13 and the second reads "12" up to 16,
// one past the 15 characters. Separators inside quotes belong to the word, and empty quotes are a
// field of their own, not the end of the line.
TEST(ReadTextField, Table) {
    const std::vector<TextCase> cases = {
        {"quoted word then number",
         QStringLiteral("  \"New York\",12"),
         true,
         {{fieldOk, QStringLiteral("New York"), 13},
          {fieldOk, QStringLiteral("12"), 16},
          {fieldEnd, QString(), 16}}},
        {"upper-cases a to z only",
         QStringLiteral("abc æøå Zz"),
         false,
         {{fieldOk, QStringLiteral("ABC"), 4},
          {fieldOk, QStringLiteral("æøå"), 8},
          {fieldOk, QStringLiteral("ZZ"), 11}}},
        {"raw keeps case", QStringLiteral("abc"), true, {{fieldOk, QStringLiteral("abc"), 4}}},
        {"empty line", QString(), true, {{fieldEnd, QString(), 1}}},
        {"only separators", QStringLiteral(" \t, "), true, {{fieldEnd, QString(), 5}}},
        {"tab and comma separate",
         QStringLiteral("a\tb,c"),
         true,
         {{fieldOk, QStringLiteral("a"), 2},
          {fieldOk, QStringLiteral("b"), 4},
          {fieldOk, QStringLiteral("c"), 6}}},
        {"quotes inside a word are dropped",
         QStringLiteral("a\"b c\"d e"),
         true,
         {{fieldOk, QStringLiteral("ab cd"), 8}, {fieldOk, QStringLiteral("e"), 10}}},
        {"empty quotes give an empty word",
         QStringLiteral("\"\" x"),
         true,
         {{fieldOk, QString(), 3}, {fieldOk, QStringLiteral("x"), 5}}},
        {"unclosed quote runs to the end",
         QStringLiteral("\"a, b"),
         true,
         {{fieldOk, QStringLiteral("a, b"), 6}, {fieldEnd, QString(), 6}}},
    };
    runTextCases(cases, ReadTextField);
}

// Only the semicolon separates here; blanks, commas and quotes are ordinary text. A run of
// semicolons counts as one separator, so "a;;b" gives two fields and no empty one between them: A
// ends at 2, the reader skips characters 2 and 3, and B ends at 5. A semicolon at the end adds no
// field, but the end call still moves past it.
TEST(ReadSemicolonField, Table) {
    const std::vector<TextCase> cases = {
        {"runs of ; are skipped",
         QStringLiteral("a;;b"),
         false,
         {{fieldOk, QStringLiteral("A"), 2}, {fieldOk, QStringLiteral("B"), 5}, {fieldEnd, QString(), 5}}},
        {"blanks belong to the field",
         QStringLiteral("x y; z ;"),
         true,
         {{fieldOk, QStringLiteral("x y"), 4},
          {fieldOk, QStringLiteral(" z "), 8},
          {fieldEnd, QString(), 9}}},
        {"quotes and commas are plain",
         QStringLiteral("\"a,b\";c"),
         true,
         {{fieldOk, QStringLiteral("\"a,b\""), 6}, {fieldOk, QStringLiteral("c"), 8}}},
        {"a blank between ; is a field",
         QStringLiteral("a; ;b"),
         true,
         {{fieldOk, QStringLiteral("a"), 2},
          {fieldOk, QStringLiteral(" "), 4},
          {fieldOk, QStringLiteral("b"), 6}}},
        {"only ;", QStringLiteral(";;;"), true, {{fieldEnd, QString(), 4}}},
    };
    runTextCases(cases, ReadSemicolonField);
}

// Expected result of one integer call. For a bad field, and at the end of the line, the value is
// the marker undefInt.
struct IntStep {
    int status;
    int32_t value;
    int pos;
};

// A bad field is consumed whole, so the next call starts at the next field: "7x 8" is bad up to
// position 3 and then gives 8. A sign must touch its digits: in "- 7" the lone sign is a bad field
// and 7 is read as positive. Leading zeros do not count towards the range, which is why the
// 22-digit text for 42 is accepted.
TEST(ReadIntField, Table) {
    const struct {
        const char* line;
        std::vector<IntStep> steps;
    } cases[] = {
        {"12.5", {{fieldBad, undefInt, 5}, {fieldEnd, undefInt, 5}}},
        {"-7", {{fieldOk, -7, 3}}},
        {"- 7", {{fieldBad, undefInt, 2}, {fieldOk, 7, 4}}},
        {"+5,007", {{fieldOk, 5, 3}, {fieldOk, 7, 7}}},
        {"", {{fieldEnd, undefInt, 1}}},
        {" ,\t", {{fieldEnd, undefInt, 4}}},
        {".", {{fieldBad, undefInt, 2}}},
        {"7x 8", {{fieldBad, undefInt, 3}, {fieldOk, 8, 5}}},
        {"abc 5", {{fieldBad, undefInt, 4}, {fieldOk, 5, 6}}},
        {"-", {{fieldBad, undefInt, 2}}},
        {"--3", {{fieldBad, undefInt, 4}}},
        // The 32-bit range is exact at both ends; beyond it the field is bad.
        {"2147483647 -2147483648", {{fieldOk, INT32_MAX, 11}, {fieldOk, INT32_MIN, 23}}},
        {"2147483648 1", {{fieldBad, undefInt, 11}, {fieldOk, 1, 13}}},
        {"-2147483649", {{fieldBad, undefInt, 12}}},
        {"99999999999999999999999 5", {{fieldBad, undefInt, 24}, {fieldOk, 5, 26}}},
        {"0000000000000000000042", {{fieldOk, 42, 23}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QString line = QString::fromLatin1(c.line);
        int pos = 1;
        for (const IntStep& step : c.steps) {
            // Filler values, so that an output the reader leaves untouched shows up. The 77 also
            // demands that the result does not depend on the status passed in.
            int32_t value = 12345;
            int status = 77;
            ReadIntField(line, value, pos, status);
            EXPECT_EQ(status, step.status);
            EXPECT_EQ(value, step.value);
            EXPECT_EQ(pos, step.pos);
        }
    }
}

// Expected result of one call for a real number; undefReal marks a bad field and the end of the
// line.
struct RealStep {
    int status;
    double value;
    int pos;
};

// A value read carries an addend of 1e-13 away from zero, so -0.5 is expected as -0.5000000000001.
// A lone point counts as zero and gives just the addend, although the integer reader rejects it.
// Exponents are not accepted. 400 nines overflow and make the field bad, while a number too small
// for a double is still good and gives 1e-13.
TEST(ReadRealField, Table) {
    const QString many9 = QString(400, u'9');
    const QString tiny = QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1");
    const struct {
        QString line;
        std::vector<RealStep> steps;
    } cases[] = {
        {QStringLiteral("-0.5"), {{fieldOk, -0.5000000000001, 5}}},
        {QStringLiteral("1e5"), {{fieldBad, undefReal, 4}}},
        {QStringLiteral(",,,"), {{fieldEnd, undefReal, 4}}},
        {QStringLiteral("."), {{fieldOk, 1e-13, 2}}},
        {QStringLiteral("-.25 3."), {{fieldOk, -0.2500000000001, 5}, {fieldOk, 3.0000000000001, 8}}},
        {QStringLiteral("+12.5,-7"), {{fieldOk, 12.5000000000001, 6}, {fieldOk, -7.0000000000001, 9}}},
        {QStringLiteral("- 1"), {{fieldBad, undefReal, 2}, {fieldOk, 1.0000000000001, 4}}},
        {QStringLiteral("--1 2"), {{fieldBad, undefReal, 4}, {fieldOk, 2.0000000000001, 6}}},
        {QStringLiteral("++1"), {{fieldBad, undefReal, 4}}},
        {QStringLiteral("-+1"), {{fieldBad, undefReal, 4}}},
        {QStringLiteral("5 -"), {{fieldOk, 5.0000000000001, 2}, {fieldBad, undefReal, 4}}},
        {QStringLiteral("1.2.3"), {{fieldBad, undefReal, 6}}},
        {QStringLiteral("12,5"), {{fieldOk, 12.0000000000001, 3}, {fieldOk, 5.0000000000001, 5}}},
        {QStringLiteral("6178123.456"), {{fieldOk, 6178123.456, 12}}},
        {many9 + QStringLiteral(" 1"), {{fieldBad, undefReal, 401}, {fieldOk, 1.0000000000001, 403}}},
        {tiny, {{fieldOk, 1e-13, int(tiny.size()) + 1}}},
        {QStringLiteral("------------"), {{fieldBad, undefReal, 13}}}, // a field of dashes
    };
    for (const auto& c : cases) {
        // Cut to 40 characters, since some rows are over 400 characters long and would swamp the
        // failure message.
        SCOPED_TRACE(c.line.left(40).toStdString());
        int pos = 1;
        for (const RealStep& step : c.steps) {
            double value = 12345;
            int status = 77;
            ReadRealField(c.line, value, pos, status);
            EXPECT_EQ(status, step.status);
            // The comparison allows four units in the last place. Near 12.5 the addend is about 56
            // units, so a missing one is noticed; at 6178123.456 neighbouring doubles are about
            // 1e-9 apart, so the addend vanishes and the row gives the plain number.
            EXPECT_DOUBLE_EQ(value, step.value);
            EXPECT_EQ(pos, step.pos);
        }
    }
}

// The addend lets truncation recover the digits as written: 0.29 * 100 is 28.999... in
// binary, but a value read as 0.29 truncates to 29.
TEST(ReadRealField, TruncationRecoversWrittenDigits) {
    // Runs through every amount from 0.00 to 99.99. The part after the point is padded to two
    // digits, so 5 becomes "0.05" and not "0.5".
    for (int cents = 0; cents < 10000; ++cents) {
        const QString text = QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar(u'0'));
        double v = 0;
        int pos = 1, status = 0;
        ReadRealField(text, v, pos, status);
        ASSERT_EQ(status, fieldOk);
        // Multiplying by 100 turns the addend into 1e-11. Doubles just below 10000 are about
        // 1.8e-12 apart, so the addend outweighs the rounding and truncation cannot drop to the
        // cent below.
        ASSERT_EQ(int(std::trunc(v * 100)), cents) << text.toStdString();
    }
}

// Positions below 1 read from the start of the line; positions past the end report the end and are
// pulled back to size + 1, here 4. INT_MIN and INT_MAX are included because adding to or
// subtracting from them could overflow.
TEST(FieldReaders, PositionOutsideTheLine) {
    const QString line = QStringLiteral("1 2");
    for (int start : {INT_MIN, -5, 0}) {
        int pos = start, status = 0;
        int32_t n = 0;
        ReadIntField(line, n, pos, status);
        EXPECT_EQ(status, fieldOk);
        EXPECT_EQ(n, 1);
    }
    for (int start : {4, 100, INT_MAX}) {
        int pos = start, status = 0;
        QString w;
        ReadTextField(line, w, pos, status);
        EXPECT_EQ(status, fieldEnd);
        EXPECT_EQ(pos, 4);
        double r = 0;
        // The text reader has just pulled the position back to 4, so the out-of-range start must
        // be set again for the real reader.
        pos = start;
        ReadRealField(line, r, pos, status);
        EXPECT_EQ(status, fieldEnd);
        EXPECT_EQ(pos, 4);
    }
}

// Writes random numbers with Qt and reads them back. The generator is seeded with a constant, so a
// failure comes again on the next run.
TEST(FieldReaders, NumbersRoundTrip) {
    std::mt19937 rng(20240307);
    std::uniform_int_distribution<int32_t> anyInt(INT32_MIN, INT32_MAX);
    std::uniform_real_distribution<double> anyReal(-1e7, 1e7);
    for (int i = 0; i < 2000; ++i) {
        const int32_t n = anyInt(rng);
        int32_t back = 0;
        int pos = 1, status = 0;
        ReadIntField(QString::number(n), back, pos, status);
        ASSERT_EQ(status, fieldOk);
        ASSERT_EQ(back, n);

        const double x = anyReal(rng);
        const QString text = QString::number(x, 'f', 6);
        double r = 0;
        pos = 1;
        ReadRealField(text, r, pos, status);
        ASSERT_EQ(status, fieldOk);
        // Texts are compared, not doubles: x has more digits than the six written, and r carries
        // the addend of 1e-13, which disappears when r is written with six decimals.
        ASSERT_EQ(QString::number(r, 'f', 6), text); // the text as written comes back
    }
}

// Any line: every call either reads a field and moves on, or reports the end; a bad field
// carries the marker value. The loop bound catches a reader that stops moving.
TEST(FieldReaders, AnyInputEndsSafely) {
    // Points, signs and separators are repeated so that odd combinations turn up often. The
    // no-break space and the ellipsis stand for characters outside ASCII, the ellipsis also
    // outside Latin-1.
    const char16_t alphabet[] = u"0123456789..--++  \t,,;;\"\"eE xæ\u00A0\u2026";
    // The array size counts the terminating zero, which must not be picked.
    const int alphabetSize = int(std::size(alphabet)) - 1;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, alphabetSize - 1);
    std::uniform_int_distribution<int> length(0, 24);
    for (int iter = 0; iter < 20000; ++iter) {
        QString line;
        for (int k = length(rng); k > 0; --k)
            line += QChar(alphabet[pick(rng)]);
        // Every call but the last must move at least one character, so n characters need at most n
        // + 1 calls. The bound leaves one to spare: 26 for a line of 24.
        const int maxCalls = int(line.size()) + 2;
        for (int reader = 0; reader < 4; ++reader) {
            int pos = 1, calls = 0, status = 0;
            do {
                ASSERT_LT(calls++, maxCalls) << "reader " << reader << " on " << line.toStdString();
                const int before = pos;
                QString text;
                int32_t n = 0;
                double x = 0;
                switch (reader) {
                case 0:
                    status = iter % 2 ? fieldRawMode : 0;
                    ReadTextField(line, text, pos, status);
                    break;
                case 1:
                    status = iter % 2 ? fieldRawMode : 0;
                    ReadSemicolonField(line, text, pos, status);
                    break;
                case 2:
                    ReadIntField(line, n, pos, status);
                    // Holds for a bad field and for the end alike, so a caller that ignores the
                    // status gets the marker and not a leftover number.
                    if (status != fieldOk) {
                        ASSERT_EQ(n, undefInt);
                    }
                    break;
                default:
                    ReadRealField(line, x, pos, status);
                    if (status != fieldOk) {
                        ASSERT_EQ(x, undefReal);
                    } else {
                        // Too large a number must be reported as bad; it may not come back as
                        // infinity with status fieldOk.
                        ASSERT_TRUE(std::isfinite(x));
                    }
                    break;
                }
                ASSERT_TRUE(status == fieldOk || status == fieldBad || status == fieldEnd);
                ASSERT_LE(pos, line.size() + 1);
                if (status != fieldEnd) {
                    ASSERT_GT(pos, before);
                }
            } while (status != fieldEnd);
            // Whatever the line holds, the end is reported exactly one past its last character,
            // also when only separators were left.
            ASSERT_EQ(pos, line.size() + 1);
        }
    }
}

} // namespace
} // namespace kvp
