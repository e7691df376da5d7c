/*
 * Checks how numbers become field text and how that text is read back. The fixed-width formatters
 * take their decimals from the shared suite() values, so tests set those first and then compare
 * whole strings, padding included. Undefined values turn into dashes, or "0.0" in one formatter,
 * and the field reader turns dashes back into the undefined marker. The exact forms are held to a
 * stricter rule, that the text must give the same value again. A last test changes the
 * process-wide locales and puts them back.
 */
#include "common/data/fieldreaders.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/undef.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cmath>
#include <random>
#include <string>

namespace kvp {
namespace {

// Resets on both sides of a test, because the decimals set in one test live in global state and
// would change the widths and digits expected by the next.
class NumFormat : public testing::Test {
  protected:
    void SetUp() override { resetSuite(); }
    void TearDown() override { resetSuite(); }
};

TEST_F(NumFormat, FixedWidthFormattersWithDefaultDecimals) {
    // A table row pairs a formatter with the text for one value and the text for an undefined one.
    // FormatReal12Zero differs from FormatReal12 just in the latter, giving "0.0" in place of
    // twelve dashes.
    const struct {
        const char* name;
        QString (*format)(double);
        double value;
        const char* expected;
        const char* undefinedGives;
    } cases[] = {
        {"FormatCoord", FormatCoord, 1234.5, "    1234.500", "------------"},
        {"FormatGeo", FormatGeo, 56.123456789, "    56.12346", "------------"},
        {"FormatReal12", FormatReal12, -12.3456, "     -12.346", "------------"},
        {"FormatReal12Zero", FormatReal12Zero, 7, "       7.000", "0.0"},
        {"FormatReal9", FormatReal9, 123.4, "  123.400", "---------"},
        {"FormatReal8", FormatReal8, 12.3456, " 12.3456", "--------"},
        {"FormatReal6", FormatReal6, 1.5, "  1.50", "------"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.format(c.value), QString::fromLatin1(c.expected)) << c.name;
        EXPECT_EQ(c.format(undefReal), QString::fromLatin1(c.undefinedGives)) << c.name;
        // Within 1e-6 of the marker is undefined too.
        EXPECT_EQ(c.format(undefReal + 5e-7), QString::fromLatin1(c.undefinedGives)) << c.name;
    }
    // Wider numbers are not cut.
    EXPECT_EQ(FormatCoord(6178123456.25), QStringLiteral("6178123456.250"));
}

TEST_F(NumFormat, DecimalsComeFromTheWorkingValues) {
    // The five settings all differ, so a formatter that took its decimals from the wrong one would
    // give another text. In order they drive FormatCoord, FormatReal12, FormatReal9, FormatReal8
    // and FormatReal6.
    suite().coordDecimals = 1;
    suite().heightDecimals = 0;
    suite().distanceDecimals = 5;
    suite().angleDecimals = 2;
    suite().instrHeightDecimals = 3;
    EXPECT_EQ(FormatCoord(1234.5), QStringLiteral("      1234.5"));
    EXPECT_EQ(FormatReal12(12.6), QStringLiteral("          13"));
    EXPECT_EQ(FormatReal9(1.5), QStringLiteral("  1.50000"));
    EXPECT_EQ(FormatReal8(100), QStringLiteral("  100.00"));
    EXPECT_EQ(FormatReal6(1.5), QStringLiteral(" 1.500"));

    // Under the geographic system coordinates take the geographic decimals.
    suite().coordSystem = QStringLiteral("GEO");
    // coordDecimals is still 1 here, so seven decimals from FormatCoord prove that the system name
    // switches the source.
    suite().geoDecimals = 7;
    EXPECT_EQ(FormatCoord(10.25), QStringLiteral("  10.2500000"));
    EXPECT_EQ(FormatGeo(10.25), QStringLiteral("  10.2500000"));
}

TEST_F(NumFormat, DecimalsOutOfRangeAreBounded) {
    // A huge count is cut to an upper bound, and a negative one acts as 0, which rounds 1.5 to 2
    // in a field of twelve.
    suite().coordDecimals = 1000000;
    EXPECT_EQ(FormatCoord(1.5), QStringLiteral("1.500000000000000000"));
    suite().coordDecimals = -3;
    EXPECT_EQ(FormatCoord(1.5), QStringLiteral("           2"));
    // A negative width means no padding. An undefined value gives one dash for each position of
    // the width, so here the text is empty.
    EXPECT_EQ(FormatRealWD(-4, 2, 1.0), QStringLiteral("1.00"));
    EXPECT_EQ(FormatRealWD(-4, 2, undefReal), QString());
}

TEST_F(NumFormat, OtherFormatters) {
    EXPECT_EQ(FormatRealWD(10, 2, 3.14159), QStringLiteral("      3.14"));
    EXPECT_EQ(FormatRealWD(4, 2, undefReal), QStringLiteral("----"));
    EXPECT_EQ(FormatInt(42, 5), QStringLiteral("   42"));
    // A width smaller than the number does not cut it, so the sign and digits all remain.
    EXPECT_EQ(FormatInt(-7, 1), QStringLiteral("-7"));
    EXPECT_EQ(FormatInt(undefInt, 3), QStringLiteral("---"));
    EXPECT_EQ(IntOrDash(12), QStringLiteral("12"));
    EXPECT_EQ(IntOrDash(-998), QStringLiteral("-998"));
    EXPECT_EQ(IntOrDash(undefInt), QStringLiteral("-"));

    // Trimmed forms have no padding, and a number that is whole to the given decimals loses them:
    // 12.0004 gives "12". The nearness is judged from below only, as 12.9996 rounds up but keeps
    // its decimals as "13.000". A small negative value gives "0" without a minus sign.
    const struct {
        int width, decimals;
        double x;
        const char* expected;
    } trims[] = {
        {10, 3, -2.5, "-2.500"},  {10, 3, 7.0, "7"},     {10, 3, 12.0004, "12"},
        {10, 3, -12.0004, "-12"}, {10, 3, -0.0004, "0"}, {10, 3, 12.9996, "13.000"},
        {10, 0, 12.6, "13"},      {10, 0, -0.4, "0"},    {10, 3, undefReal, "-"},
    };
    for (const auto& t : trims)
        EXPECT_EQ(FormatRealTrim(t.width, t.decimals, t.x), QString::fromLatin1(t.expected)) << t.x;
}

// Formatted values read back within half a unit of the last decimal; the dashes of an
// undefined value read back as a bad field, whose value is the marker again.
TEST_F(NumFormat, FormatThenReadCloses) {
    for (double x : {0.0, 1.0005, -0.25, 6178123.4564, -574123.9996, 1e-7, undefReal, undefReal + 0.001}) {
        const QString text = FormatCoord(x);
        double back = 0;
        // The position is passed by reference and counts from 1, the first character of the text.
        int pos = 1, status = 0;
        ReadRealField(text, back, pos, status);
        // The value undefReal + 0.001 lies close to the marker, and IsUndef decides which branch
        // it belongs to.
        if (IsUndef(x)) {
            EXPECT_EQ(status, fieldBad);
            EXPECT_TRUE(IsUndef(back));
        } else {
            EXPECT_EQ(status, fieldOk) << text.toStdString();
            // With three decimals the rounding error is at most 0.0005, and 1e-9 allows for binary
            // representation. For example, 6178123.4564 is written as 6178123.456 and comes back
            // 0.0004 lower.
            EXPECT_NEAR(back, x, 0.0005 + 1e-9) << text.toStdString();
        }
    }
}

// Neither the C locale nor Qt's default locale changes the decimal mark.
TEST_F(NumFormat, ExactFormsReadBackAsTheSameValue) {
    // minDecimals is a least number, not a limit: 512000 is padded to three decimals while 0.0625
    // keeps its four. Small values are written out in full, without an exponent.
    const struct {
        double value;
        int minDecimals;
        const char* expected;
    } doubles[] = {
        {575000.03125, 3, "575000.03125"}, {0.0625, 3, "0.0625"},     {512000, 3, "512000.000"},
        {8.0725, 3, "8.0725"},             {55.123456789, 3, "55.123456789"}, {-0.5, 0, "-0.5"},
        {1e-7, 2, "0.0000001"},            {-999.999, 3, "-999.999"},  {12, 0, "12"},
    };
    for (const auto& c : doubles)
        EXPECT_EQ(FormatRealExact(c.value, c.minDecimals), QString::fromLatin1(c.expected)) << c.expected;
    // Floats need a function of their own. Widened to double, 0.1f is no longer the double nearest
    // to 0.1, and an exact double form would show the extra digits.
    const struct {
        float value;
        int minDecimals;
        const char* expected;
    } floats[] = {
        {0.000005f, 3, "0.000005"}, {0.0625f, 3, "0.0625"}, {2.0f, 3, "2.000"}, {0.4f, 2, "0.40"}, {0.1f, 0, "0.1"},
    };
    for (const auto& c : floats)
        EXPECT_EQ(FormatFloatExact(c.value, c.minDecimals), QString::fromLatin1(c.expected)) << c.expected;

    // Any finite value reads back exactly, with whatever least decimals.
    std::mt19937_64 rng(42);
    for (int i = 0; i < 20000; ++i) {
        // The shift leaves 53 random bits, which a double holds exactly. Scaling by 2 to the power
        // -100 to 19 keeps the size below 2 to the power 72, so the cast to float further down
        // stays finite.
        const double d = std::ldexp(double(rng() >> 11), int(rng() % 120) - 100) * (rng() % 2 ? 1 : -1);
        const int decimals = int(rng() % 10);
        const QString t = FormatRealExact(d, decimals);
        EXPECT_EQ(t.toDouble(), d) << t.toStdString();
        EXPECT_GE(t.size() - t.indexOf(u'.') - 1, t.contains(u'.') ? decimals : 0);
        const float f = float(d);
        EXPECT_EQ(FormatFloatExact(f, decimals).toFloat(), f) << FormatFloatExact(f, decimals).toStdString();
    }
}

TEST_F(NumFormat, DecimalMarkIgnoresTheLocale) {
    // Copied into a string because the text behind the returned pointer may be overwritten by the
    // next setlocale call.
    const std::string oldC = std::setlocale(LC_NUMERIC, nullptr);
    const QLocale oldQt;
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    // The first of these locales that is installed is used. With none of them, the C locale stays
    // as it was and the test covers Qt's default alone.
    for (const char* name : {"da_DK.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) break;
    }
    EXPECT_EQ(FormatCoord(1234.5), QStringLiteral("    1234.500"));
    EXPECT_EQ(FormatRealTrim(8, 2, -1.25), QStringLiteral("-1.25"));
    EXPECT_EQ(FormatInt(1234567, 0), QStringLiteral("1234567"));
    double back = 0;
    int pos = 1, status = 0;
    ReadRealField(QStringLiteral("1234.5"), back, pos, status);
    EXPECT_DOUBLE_EQ(back, 1234.5);
    // Both locales belong to the whole process, so they are restored for the tests that follow.
    std::setlocale(LC_NUMERIC, oldC.c_str());
    QLocale::setDefault(oldQt);
}

} // namespace
} // namespace kvp
