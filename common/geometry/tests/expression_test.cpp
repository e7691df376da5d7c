// Expression evaluator: precedence, associativity, functions, and the undefined real for every
// error, whatever the input or the locale.
#include "common/geometry/expression.h"

#include "common/data/undef.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <iostream>
#include <locale>
#include <numbers>
#include <random>
#include <string>

namespace kvp {
namespace {

struct ValueCase {
    const char* text;
    double value;
};

TEST(Expression, Values) {
    // The variables x, y and z each count as 1, so "X+y*z" is 1 + 1*1 = 2, and letter case does
    // not matter. An unsigned exponent as in "1e5" is part of the number, while the signed forms
    // are refused in the next test.
    const ValueCase cases[] = {
        {" 2 * 3 ", 6},
        {"SQRT(16)", 4},
        {"-2+3", 1},
        {"2*-3", -6},
        {"2*-3-1", -7},
        {"(1+2)*(3+4)", 21},
        {"((2))", 2},
        {"10-2-3", 5},   // − associates to the left
        {"100/10/5", 2}, // so does /
        {"2*(3+4)-1", 13},
        {"2^3^2", 512}, // ^ associates to the right
        {"2^-1", 0.5},
        {"x", 1},
        {"X+y*z", 2},
        {"log(1000)", 3},
        {"tan(0)", 0},
        {"1000/2", 500},
        {"sqrt(2)*50", 70.71067811865476},
        {"arctan(1)*4", std::numbers::pi},
        {"exp(ln(5))", 5},
        {"cos(0)+sin(0)", 1},
        {"1e5", 100000},
        {"2.5e3", 2500},
        {".5+5.", 5.5},
        {"+4", 4},
    };
    for (const ValueCase& c : cases) {
        // The text is filled in beforehand so that the check for an empty message proves that a
        // successful call clears it.
        std::string message = "stale";
        // The tolerance is relative above 1 and absolute below it: 100000 may be off by 1e-7, 0.5
        // by 1e-12.
        EXPECT_NEAR(EvalExpression(c.text, &message), c.value, 1e-12 * std::max(1.0, std::fabs(c.value)))
            << '"' << c.text << '"';
        EXPECT_EQ(message, "") << c.text;
    }
    // "-2^2": the "-" is part of the number −2, and a negative base has no power.
    EXPECT_EQ(EvalExpression("-2^2"), undefReal);
}

TEST(Expression, EveryErrorGivesTheUndefinedReal) {
    // Several of these would pass a more lenient parser: "nan" and "inf" are not numbers here, a
    // tab is not a blank, and "1e-5" has a signed exponent. "exp(1000)", "1e400" and "10^400" are
    // well formed but exceed the range of a double, about 1.8e308.
    const char* cases[] = {
        "1/0", "ln(0)", "log(-1)", "(-8)^(1/3)", "0^2",   "sqrt(-1)", "abc",       "1e-5",  "1e+5",   "",
        "   ", "x2",    "2+",      "*3",         "()",    "(2)3",     "sqrt(4)5",  "-(2)",  "foo(2)", "(2",
        "2)",  "((2)",  "2**3",    "--2",        "1..2",  "1,5",      "exp(1000)", "1e400", "10^400", "nan",
        "inf", "2\t+3", "e",       "1e",         "sin()", "+",        "-",
    };
    for (const char* text : cases)
        EXPECT_EQ(EvalExpression(text), undefReal) << '"' << text << '"';
}

TEST(Expression, MessagesNameTheFault) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Whatever stands directly before a parenthesis is taken as a function name, even a lone "-",
    // hence the message for "-(2)". The text is quoted in lower case, so "Sqrt(4)5" comes back as
    // "sqrt(4)5".
    const Case cases[] = {
        {"(2", "missing ')'"},
        {"2+", "syntax error"},
        {"()", "syntax error"},
        {"foo(2)", "unknown function foo(2)"},
        {"-(2)", "unknown function -(2)"},
        {"(2)3", "invalid operation (2)3"},
        {"Sqrt(4)5", "invalid operation sqrt(4)5"},
    };
    for (const Case& c : cases) {
        std::string message;
        EXPECT_EQ(EvalExpression(c.text, &message), undefReal) << c.text;
        EXPECT_EQ(message, c.message) << c.text;
    }
    // EvalTerm reports an error by throwing, where EvalExpression returns the undefined real for
    // the same text.
    EXPECT_THROW(EvalTerm("1/0"), std::exception);
}

// A numeric facet with a decimal comma, for the C++ global locale.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

TEST(Expression, NumbersUseAPointWhateverTheLocale) {
    // The locale owns the facet through its reference count, so nothing deletes it here. The call
    // returns the previous global locale, which is kept for the restore below.
    const std::locale oldCpp = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    // Copied into a string because a later setlocale call may overwrite the buffer that the
    // returned pointer refers to.
    std::string oldC = std::setlocale(LC_NUMERIC, nullptr);
    bool commaC = false;
    // A failed setlocale returns null and changes nothing, so the loop stops at the first comma
    // locale that is installed.
    for (const char* name : {"da_DK.UTF-8", "da_DK.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            commaC = true;
            break;
        }
    EXPECT_DOUBLE_EQ(EvalExpression("1.5*2"), 3.0);
    EXPECT_DOUBLE_EQ(EvalExpression("0.25+1000.5"), 1000.75);
    EXPECT_EQ(EvalExpression("1,5"), undefReal);
    // The checks above are EXPECT and not ASSERT, so a failure still reaches these two restores
    // and later tests do not inherit the comma.
    std::setlocale(LC_NUMERIC, oldC.c_str());
    std::locale::global(oldCpp);
    if (!commaC) std::cout << "(no comma C locale installed; checked the C++ locale only)\n";
}

TEST(Expression, DeepOrLongInputIsRefusedNotCrashed) {
    const std::string nested500 = std::string(500, '(') + "1" + std::string(500, ')');
    EXPECT_EQ(EvalExpression(nested500), 1.0);
    const std::string nested1500 = std::string(1500, '(') + "1" + std::string(1500, ')');
    EXPECT_EQ(EvalExpression(nested1500), undefReal); // within the length bound, beyond the depth bound
    const std::string nestedDeep = std::string(200000, '(') + "1" + std::string(200000, ')');
    EXPECT_EQ(EvalExpression(nestedDeep), undefReal);
    EXPECT_EQ(EvalExpression(std::string(200000, '(')), undefReal);
    std::string sum = "1";
    for (int i = 0; i < 300; ++i)
        sum += "+1";
    // 601 characters and 300 additions are still accepted, so the bounds must leave room for sums
    // of this size.
    EXPECT_EQ(EvalExpression(sum), 301.0);
    std::string longSum = "1";
    for (int i = 0; i < 100000; ++i)
        longSum += "+1";
    EXPECT_EQ(EvalExpression(longSum), undefReal);
    std::string powers = "1";
    for (int i = 0; i < 100000; ++i)
        powers += "^1";
    // Each partial result would be 1, so the refusal comes from the size of the text and not from
    // an overflow.
    EXPECT_EQ(EvalExpression(powers), undefReal);
    // The explicit length keeps the zero byte inside the string. A parser that stopped there would
    // see "1" and return a value.
    EXPECT_EQ(EvalExpression(std::string("1\0+2", 4)), undefReal);
}

// Random texts from the evaluator's own alphabet: every result is a finite value or the
// undefined real, never NaN, infinity or a crash.
TEST(Expression, RandomInputGivesAValueOrTheUndefinedReal) {
    const std::string alphabet = "0123456789.+-*/^()xyzesincotalgqrE ,#";
    // The fixed seed repeats the same texts on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> len(0, 40);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    int values = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string s;
        for (int k = len(rng); k > 0; --k)
            s += alphabet[pick(rng)];
        const double v = EvalExpression(s);
        ASSERT_TRUE(std::isfinite(v)) << '"' << s << '"';
        if (v != undefReal) ++values;
    }
    // Without this check an evaluator that refused every text would pass the loop above.
    EXPECT_GT(values, 0);
}

} // namespace
} // namespace kvp
