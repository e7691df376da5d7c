// The fast line readers and writers must give exactly what the general field readers and
// number formatters give, for any input.
#include "common/data/fieldreaders.h"
#include "common/data/linefields.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include "platform/tests/qtprint.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kvp {
namespace {

using namespace linefields;

// How a step reads its field; Text puts a to z in upper case, RawText keeps the case.
enum class Kind { Text, RawText, Int, Real };

// Makes a line readable in a failure message: printable ASCII stays and other bytes are shown in
// hex, so 0xE6 appears as \xE6. The loop variable is unsigned, as a negative char would print with
// too many digits.
std::string visible(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

// Compares the bits, so 0.0 and -0.0 differ and not even a rounding difference in the last place
// passes.
bool sameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Reads the whole line field by field with the kinds of pattern (cycled) through the general
// readers, the UTF-16 view reader and the byte reader, and expects the same at every step.
void expectReadersAgree(const std::string& bytes, const std::vector<Kind>& pattern) {
    // The general readers and the view reader get the decoded text, the byte reader the bytes.
    // Their positions can only be compared if each byte becomes one UTF-16 unit.
    const QString line = platform::decodeCp1252(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    const std::string_view view(bytes);
    // Each reader moves its own position, so a reader that stops one character off is caught at
    // that step and not hidden by a shared position.
    int posG = 1, posU = 1, posB = 1;
    // The fast text readers keep a word that is already equal: start them from other words.
    QString wordU = QStringLiteral("previous"), wordB = QStringLiteral("X");
    for (int step = 0; step < 400; ++step) {
        const Kind kind = pattern[step % pattern.size()];
        int stG = 0, stU = 0, stB = 0;
        const std::string where = "line \"" + visible(bytes) + "\" step " + std::to_string(step);
        switch (kind) {
        case Kind::Text:
        case Kind::RawText: {
            // The mode is set on every step because the readers overwrite it with their result.
            if (kind == Kind::RawText) stG = stU = stB = fieldRawMode;
            QString wordG = QStringLiteral("junk");
            ReadTextField(line, wordG, posG, stG);
            ScanTextField(QStringView(line), wordU, posU, stU);
            ScanTextField(view, wordB, posB, stB);
            ASSERT_EQ(wordU, wordG) << where;
            // The byte reader also fills a QString, so its bytes must be decoded just as the whole
            // line was: 0x80 has to come out as the euro sign.
            ASSERT_EQ(wordB, wordG) << where;
            break;
        }
        case Kind::Int: {
            // Three different starting values, so that readers which leave their output untouched
            // do not agree by accident.
            int32_t vG = 7, vU = 8, vB = 9;
            ReadIntField(line, vG, posG, stG);
            ScanIntField(QStringView(line), vU, posU, stU);
            ScanIntField(view, vB, posB, stB);
            ASSERT_EQ(vU, vG) << where;
            ASSERT_EQ(vB, vG) << where;
            break;
        }
        case Kind::Real: {
            double vG = 7, vU = 8, vB = 9;
            ReadRealField(line, vG, posG, stG);
            ScanRealField(QStringView(line), vU, posU, stU);
            ScanRealField(view, vB, posB, stB);
            ASSERT_TRUE(sameDouble(vU, vG)) << where << ": " << vU << " vs " << vG;
            ASSERT_TRUE(sameDouble(vB, vG)) << where << ": " << vB << " vs " << vG;
            break;
        }
        }
        ASSERT_EQ(stU, stG) << where;
        ASSERT_EQ(stB, stG) << where;
        ASSERT_EQ(posU, posG) << where;
        ASSERT_EQ(posB, posG) << where;
        // The statuses were found equal above, so the end for the general reader is the end for
        // all three.
        if (stG == fieldEnd) return;
    }
}

// Each kind alone, then two mixtures. The long one fits the first line of the table below, with
// number, two texts, three reals and a text; a pattern starts again when the line has more fields.
const std::vector<std::vector<Kind>> patterns = {
    {Kind::Real},
    {Kind::Int},
    {Kind::Text},
    {Kind::RawText},
    {Kind::Int, Kind::Text, Kind::Text, Kind::Real, Kind::Real, Kind::Real, Kind::Text, Kind::Real,
     Kind::Int},
    {Kind::Text, Kind::Real, Kind::Int},
};

TEST(LineFields, ReadersAgreeWithTheFieldReadersOnATableOfLines) {
    // Far more digits than a double holds. Before the point 400 digits overflow, after it they
    // only add precision that is lost.
    const std::string longDigits(400, '7');
    // Strings with a length, since one row holds zero bytes and a plain C string would end at the
    // first. That row's length of 12 includes the literal's own terminator as a last zero byte.
    // The row with Danish letters is split in two literals because the digit 2 would otherwise be
    // read as part of the hex escape before it. The row of 1 with 320 zeros goes beyond the
    // largest double, about 1.8e308, and its neighbour lies below the smallest.
    const std::string lines[] = {
        " 6 1001       K1          512345.678   6123456.789      12.345 GPS",
        "6,1001,k1,512345.678,6123456.789,,,",
        "6\t\"a b\",\"\"\tc\"d\"e \"unclosed",
        "-5 +5 - + -- ++ +- -+ . .5 5. -.5 +.5 -. 1..2 1.2.3 0x10 1e5 1E-5 12a a12",
        "2147483647 2147483648 -2147483648 -2147483649 99999999999999999999 -0 +0 007",
        "0.0000000000000000000000000000000000000000001 9007199254740993 9007199254740992.5",
        "123456789012345678901234.5 0.1234567890123456789012345 1234567890123456789",
        longDigits + " " + longDigits + "." + longDigits + " 0." + longDigits,
        "1" + std::string(320, '0') + " 0." + std::string(330, '0') + "1 " + std::string(310, '0') + ".5",
        "------------ ---------- - -999.999 -999 999.999",
        "\xE6\xF8\xE5 \xC6\xD8\xC5 \x80\x81\x9F \xFF,\xA0 1\xE6"
        "2 \"\xE6 \xF8\"",
        std::string("6 1\0002 3\000 \0004", 12),
        "   ,,, \t\t ,",
        "",
        "\r\n\x01\x02 5\r 6\n",
    };
    for (const std::string& line : lines)
        for (const auto& pattern : patterns)
            expectReadersAgree(line, pattern);
}

TEST(LineFields, ReadersAgreeOnRandomLines) {
    // Deterministic: the same lines on every run.
    std::mt19937 rng(20240307);
    // Forty of the 62 characters are digits, so numbers are common, and the rest are points,
    // signs, separators, quotes and bytes above 0x7F. The zero byte is appended on its own, as the
    // literal is cut at 61 characters.
    const std::string alphabet =
        std::string("0123456789012345678901234567890123456789.....---++ ,,\t\"aZe\xE6\x80\xFF", 61) +
        std::string(1, '\0');
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 60);
    for (int n = 0; n < 20000; ++n) {
        std::string line;
        const int len = length(rng);
        for (int i = 0; i < len; ++i)
            line += alphabet[pick(rng)];
        // The patterns take turns by line number, so each one gets about a sixth of the lines.
        expectReadersAgree(line, patterns[std::size_t(n) % patterns.size()]);
        // A failed ASSERT in the helper only ends the helper. Without this check the loop would
        // run on and report thousands of lines.
        if (testing::Test::HasFatalFailure()) return;
    }
}

// Runs a writer on a UTF-16 sink and returns its text. The sink refers to the local string, so the
// result is taken before the function returns.
QString viaSink(auto&& write) {
    std::u16string out;
    TextSink sink{out};
    write(sink);
    return sink.toString();
}

// The same for the byte sink. QByteArray copies the bytes, so the result outlives the local
// buffer.
QByteArray viaBytes(auto&& write) {
    std::string out;
    ByteSink sink{out};
    write(sink);
    return QByteArray(sink.data(), sink.size());
}

// Values that writers meet: decimal texts as read from files, exact ties, tiny and huge
// magnitudes, the undefined marker and its neighbours, negative zero.
std::vector<double> sampleValues() {
    // 2.5 is an exact tie with no decimals and 0.125 with two, while -0.0004 rounds to zero from
    // below and tests the sign. 4.4e15 and 4.6e15 lie on either side of 2^52, from where doubles
    // have no fraction left.
    std::vector<double> v = {0.0,
                             -0.0,
                             0.5,
                             1.5,
                             2.5,
                             -2.5,
                             0.125,
                             0.0005,
                             -0.0004,
                             12.6,
                             12.0004,
                             12.0006,
                             -12.0004,
                             11.99999,
                             undefReal,
                             -999.998,
                             -999.9995,
                             999.999,
                             1e-7,
                             1e15,
                             4.4e15,
                             4.6e15,
                             1e20,
                             -1e300,
                             6123456.789,
                             512345.678,
                             0.1,
                             2147483647.0,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    std::mt19937_64 rng(7);
    for (int i = 0; i < 4000; ++i) {
        // A decimal text with 0..6 decimals, read as a catalogue value is read (with the addend).
        const int decimals = int(rng() % 7);
        const uint64_t digits = rng() % 10000000000000ULL;
        // With digits 512345678 and three decimals this gives 512345.678. The addend goes on
        // before the sign is chosen, so it points away from zero for negative values too.
        double x = double(digits) / std::pow(10.0, decimals) + 1e-13;
        v.push_back(rng() % 2 ? -x : x);
        // A ratio of integers: exact ties k / 2^n and arbitrary values.
        v.push_back(double(int64_t(rng() % 2000001) - 1000000) / double(uint64_t(1) << (rng() % 12)));
        // Any magnitude.
        uint64_t bits = rng();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        // Random bits can also form infinities and NaN, which are left out here; both infinities
        // are in the fixed list.
        if (std::isfinite(any)) v.push_back(any);
    }
    return v;
}

TEST(LineFields, WritersAgreeWithTheNumberFormatters) {
    for (double x : sampleValues()) {
        // Goes below zero and well beyond the digits a double holds, so that limits and fallbacks
        // in the fast writer must match those of the general formatter.
        for (int decimals : {-1, 0, 1, 2, 3, 4, 6, 9, 10, 18, 25}) {
            for (int width : {0, 3, 10, 12}) {
                const QString expected = FormatRealWD(width, decimals, x);
                ASSERT_EQ(viaSink([&](TextSink& s) { putFixed(s, width, decimals, x); }), expected)
                    << x << " width " << width << " decimals " << decimals;
                // The expected text is changed to bytes with Latin-1, which agrees with code page
                // 1252 for the plain ASCII of a number.
                ASSERT_EQ(viaBytes([&](ByteSink& s) { putFixed(s, width, decimals, x); }),
                          expected.toLatin1())
                    << x;
            }
            ASSERT_EQ(viaSink([&](TextSink& s) { putRealTrim(s, 10, decimals, x); }),
                      FormatRealTrim(10, decimals, x))
                << x << " decimals " << decimals;
        }
    }
    // The coordinate formatter reads its decimals from the project.
    resetSuite();
    // FormatCoord takes its decimals from the global tables, while putFixed is told them; both
    // must be given the same number for the texts to match.
    for (int decimals : {0, 3, 5}) {
        suite().coordDecimals = decimals;
        for (double x : {512345.678 + 1e-13, -0.0004, undefReal})
            EXPECT_EQ(viaSink([&](TextSink& s) { putFixed(s, 12, decimals, x); }), FormatCoord(x));
    }
    // Removes the changed number of decimals from the global tables before the tests that follow.
    resetSuite();
    for (int32_t n : {0, -1, 7, undefInt, INT32_MIN, INT32_MAX, 123456789}) {
        for (int width : {0, 5, 10})
            EXPECT_EQ(viaSink([&](TextSink& s) { putInt(s, n, width); }), FormatInt(n, width)) << n;
        EXPECT_EQ(viaSink([&](TextSink& s) { putIntOrDash(s, n); }), IntOrDash(n)) << n;
    }
}

// Each text is written in a column of 12 and followed by a second word. If a blank, comma or tab
// split the field, or an empty text left nothing but blanks, the second read would not give
// "next".
TEST(LineFields, TextFieldsAreWrittenSoThatTheyReadBackAsOneField) {
    const QString texts[] = {QStringLiteral("1001"),      QString(),
                             QStringLiteral("A 1"),       QStringLiteral("a,b"),
                             QStringLiteral("tab\there"), QStringLiteral("Måler"),
                             QStringLiteral("x\"y")};
    for (const QString& t : texts) {
        const QString line = viaSink([&](TextSink& s) {
            putFieldLeft(s, t, 12);
            s.put(" next", 5);
        });
        QString word, next;
        int pos = 1, st = fieldRawMode;
        ReadTextField(line, word, pos, st);
        // A quote within the text does not survive, because the reader drops quotes: x"y comes
        // back as xy.
        EXPECT_EQ(word, QString(t).remove(u'"')) << line.toStdString();
        st = fieldRawMode;
        ReadTextField(line, next, pos, st);
        EXPECT_EQ(next, QStringLiteral("next")) << line.toStdString();
    }
    // Minimum widths, never cut.
    EXPECT_EQ(viaSink([](TextSink& s) { putFieldLeft(s, u"12345678901234", 12); }),
              QStringLiteral("12345678901234"));
    // Filled with blanks on the left: eight of them and K1 make up the ten.
    EXPECT_EQ(viaSink([](TextSink& s) { putFieldRight(s, u"K1", 10); }), QStringLiteral("        K1"));
    // Æble€ has five characters, so a width of 6 adds one blank; the width counts characters and
    // each is one byte here. The expected bytes are split in two literals because the b after \xC6
    // is itself a hex digit.
    EXPECT_EQ(viaBytes([](ByteSink& s) { putFieldLeft(s, u"Æble€", 6); }), QByteArray("\xC6"
                                                                                      "ble\x80 "));
}

} // namespace
} // namespace kvp
