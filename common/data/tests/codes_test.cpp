/*
 * Checks how a point code is taken apart into base, geometry digit and second digit, how it is put
 * together again, and how interval lists filter numbers and codes. The first three tests hand the
 * code type to the calls themselves. The later ones leave it out and so depend on codeSystemType
 * and codeLength in suite(), where the interval lists are kept too. Interval tests add first and
 * ask afterwards, because an empty list filters nothing.
 */
#include "common/data/codes.h"
#include "common/data/suitestate.h"

#include <gtest/gtest.h>

namespace kvp {
namespace {

// One row of the split test: type, length and code go in, the other three members are the expected
// answers. A blank and a '0' count as different answers.
struct SplitCase {
    int type, length;
    const char* code;
    char16_t geometry, second;
    const char* base;
};

TEST(Codes, SplitAndBaseTable) {
    // In type 4 the endings 99 and 98 carry geometry 8 and 9: 4100.99 gives 8 with second digit 9.
    // Type 2 cuts by length: 41012 with length 3 is base 410, geometry 1, second digit 2. Type 1
    // goes by a point if there is one and otherwise by the length, so ABCDE.1 keeps a base longer
    // than 3.
    const SplitCase cases[] = {
        {3, 3, "4100.12", u'1', u'2', "4100"},
        {3, 3, "4100.1", u'1', u' ', "4100"}, // the blank of the padding
        {3, 3, "ABC", u'0', u'0', "ABC"},
        {3, 3, "-", u'0', u'0', "-"},
        {3, 3, "4100.x", u'0', u' ', "4100"},           // a geometry character that is no digit
        {3, 3, "123456789.1", u'0', u' ', "123456789"}, // digit beyond the tenth character
        {4, 3, "4100.99", u'8', u'9', "4100"},
        {4, 3, "4100.98", u'9', u'8', "4100"},
        {4, 3, "4100.1", u'1', u'0', "4100"},
        {4, 3, "4100.19", u'1', u'9', "4100"},
        {4, 3, "4100", u'0', u'0', "4100"},
        {2, 3, "4101", u'1', u' ', "410"},
        {2, 3, "41012", u'1', u'2', "410"},
        {2, 3, "41", u'0', u' ', "41"},
        {1, 3, "ABCDE.1", u'1', u'0', "ABCDE"},
        {1, 3, "4101", u'1', u' ', "410"},
        {1, 5, "HEGN18", u'8', u' ', "HEGN1"},
        {1, 1000, "4101", u'0', u' ', "4101"}, // a code length beyond the code
        {2, -4, "4101", u'0', u' ', ""},       // a negative code length reads outside the code
        {7, 3, "4100.12", u'1', u'2', "4100"}, // unknown types take the "." rules
    };
    for (const SplitCase& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        SCOPED_TRACE(testing::Message() << "type " << c.type << " n " << c.length << " code " << c.code);
        const CodeSuffix s = SplitPktnrSuffix(code, c.type, c.length);
        EXPECT_EQ(s.geometry, QChar(c.geometry));
        EXPECT_EQ(s.second, QChar(c.second));
        EXPECT_EQ(PktnrBase(code, c.type, c.length), QString::fromLatin1(c.base));
    }
}

TEST(Codes, MakeTable) {
    // An absent second digit, '0' or blank, is left out in types 1 to 3, as in 4100.1, while type
    // 4 writes two digits, as in 4100.10. Types 0 and 5 give an empty code.
    const struct {
        int type;
        const char* base;
        char16_t geometry, second;
        const char* code;
    } cases[] = {
        {3, "4100", u'1', u'0', "4100.1"},  {3, " 4100 ", u'1', u'2', "4100.12"},
        {3, "4100", u'8', u' ', "4100.8"}, // a blank second digit (from a split) is no digit
        {4, "4100", u'8', u'0', "4100.99"}, {4, "4100", u'9', u'0', "4100.98"},
        {4, "4100", u'1', u'0', "4100.10"}, {4, "4100", u'1', u' ', "4100.10"},
        {4, "4100", u'1', u'5', "4100.15"}, {2, "410", u'1', u'0', "4101"},
        {2, "410", u'1', u'2', "41012"},    {1, "410", u'1', u' ', "4101"},
        {5, "4100", u'1', u'0', ""},        {0, "4100", u'1', u'0', ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakePktnr(QString::fromLatin1(c.base), QChar(c.geometry), QChar(c.second), c.type),
                  QString::fromLatin1(c.code))
            << "type " << c.type << " base " << c.base;
}

// Every code made from a base and two digits splits back into them, in every type. A
// missing second digit comes back as the padding blank in types 1 to 3; in type 4 the pair
// of geometry digits 8 and 9 carries no second digit of its own.
TEST(Codes, MakeThenSplitCloses) {
    for (int type = 1; type <= 4; ++type) {
        // Types 1 and 2 are split by length, so their base must have exactly the three characters
        // passed below; types 3 and 4 end the base at the point and may use four.
        const QString base = type <= 2 ? QStringLiteral("410") : QStringLiteral("4100");
        for (char16_t g = u'0'; g <= u'9'; ++g) {
            for (char16_t s = u'0'; s <= u'9'; ++s) {
                const QString code = MakePktnr(base, QChar(g), QChar(s), type);
                SCOPED_TRACE(code.toStdString());
                const CodeSuffix back = SplitPktnrSuffix(code, type, 3);
                EXPECT_EQ(back.geometry, QChar(g));
                // For example, 4100 with 1 and 0 in type 3 is written 4100.1, so the second digit
                // returns as a blank. In type 4 geometry 8 is written as 99, so a 9 returns even
                // when a 3 went in.
                QChar expectedSecond = s;
                if (type <= 3 && s == u'0') expectedSecond = u' ';
                if (type == 4 && g == u'8') expectedSecond = u'9';
                if (type == 4 && g == u'9') expectedSecond = u'8';
                EXPECT_EQ(back.second, expectedSecond);
                EXPECT_EQ(PktnrBase(code, type, 3), base);
            }
        }
    }
}

// Fixture for tests that change suite(). It resets before the test so that the defaults are known,
// and afterwards so that a changed code type or a filled list does not reach the next test.
class CodeSettings : public testing::Test {
  protected:
    void SetUp() override { resetSuite(); }
    void TearDown() override { resetSuite(); }
};

TEST_F(CodeSettings, WorkingValuesChooseTheCodeSystem) {
    // Defaults: type 3, length 3.
    EXPECT_EQ(SplitPktnrSuffix(QStringLiteral("4100.12")).geometry, QChar(u'1'));
    EXPECT_EQ(MakePktnr(QStringLiteral("4100"), u'1', u'0'), QStringLiteral("4100.1"));
    suite().codeSystemType = 4;
    EXPECT_EQ(MakePktnr(QStringLiteral("4100"), u'8', u'0'), QStringLiteral("4100.99"));
    EXPECT_EQ(SplitPktnrSuffix(QStringLiteral("4100.99")).geometry, QChar(u'8'));
    // With length 4 the base of 41001 ends after 4100; the default length of 3 would leave 410.
    suite().codeSystemType = 2;
    suite().codeLength = 4;
    EXPECT_EQ(PktnrBase(QStringLiteral("41001")), QStringLiteral("4100"));
    EXPECT_EQ(SplitPktnrSuffix(QStringLiteral("41001")).geometry, QChar(u'1'));
}

TEST_F(CodeSettings, PointNumberIntervals) {
    ASSERT_TRUE(AddPktnrInterval(pktnrIntervalKind, QStringLiteral(" 100 > 250 ")));
    EXPECT_EQ(suite().pktnrIntervals.from[0], QStringLiteral("100"));
    EXPECT_EQ(suite().pktnrIntervals.to[0], QStringLiteral("250"));
    // 1000 lies between 100 and 250 in character order, and 0100 has the value 100, yet both must
    // be rejected. Neither a plain text comparison nor a conversion to integers gives these
    // results.
    const struct {
        const char* number;
        int result;
    } range[] = {{"99", -1}, {"100", 0}, {"180", 0}, {"250", 0}, {"251", -1}, {"1000", -1}, {"0100", -1}};
    for (const auto& r : range)
        EXPECT_EQ(InPktnrIntervals(QString::fromLatin1(r.number), QString(), true), r.result) << r.number;
    // Without the number test the list does not filter.
    EXPECT_EQ(InPktnrIntervals(QStringLiteral("99"), QString(), false), 0);

    ClearPktnrIntervals();
    ASSERT_TRUE(AddPktnrInterval(pktnrIntervalKind, QStringLiteral("7")));
    for (const char* n : {"7", "7  "})
        EXPECT_EQ(InPktnrIntervals(QString::fromLatin1(n), QString(), true), 0) << n;
    for (const char* n : {"8", "70", "6", ""})
        EXPECT_EQ(InPktnrIntervals(QString::fromLatin1(n), QString(), true), -1) << n;
}

// An interval whose ends differ in length covers every number of the lengths between.
TEST_F(CodeSettings, IntervalAcrossLengths) {
    // In character order 5 comes after 1200, which would leave this interval empty. The results
    // below follow from comparing the length first and the characters next: 999 is longer than 5
    // and shorter than 1200, while 1201 is as long as the upper end and has a greater last digit.
    ASSERT_TRUE(AddPktnrInterval(pktnrIntervalKind, QStringLiteral("5>1200")));
    const struct {
        const char* number;
        int result;
    } cases[] = {{"4", -1},   {"5", 0},    {"9", 0},     {"10", 0},    {"999", 0},
                 {"1000", 0}, {"1200", 0}, {"1201", -1}, {"10000", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(InPktnrIntervals(QString::fromLatin1(c.number), QString(), true), c.result) << c.number;
}

TEST_F(CodeSettings, CodeIntervalsTestTheBaseCode) {
    // One matching interval in the list is enough: 4150.1 falls in the first by its base 4150, and
    // HEGN.2 equals the second by its base.
    ASSERT_TRUE(AddPktnrInterval(codeIntervalKind, QStringLiteral("4100>4200")));
    ASSERT_TRUE(AddPktnrInterval(codeIntervalKind, QStringLiteral("HEGN")));
    EXPECT_EQ(InPktnrIntervals(QStringLiteral("1"), QStringLiteral("4150.1"), true), 0);
    EXPECT_EQ(InPktnrIntervals(QStringLiteral("1"), QStringLiteral("HEGN.2"), true), 0);
    EXPECT_EQ(InPktnrIntervals(QStringLiteral("1"), QStringLiteral("4300.1"), true), -1);
    EXPECT_EQ(InPktnrIntervals(QStringLiteral("1"), QStringLiteral(".1"), true), 0); // empty base: not tested

    // Both lists must pass.
    ASSERT_TRUE(AddPktnrInterval(pktnrIntervalKind, QStringLiteral("1>9")));
    EXPECT_EQ(InPktnrIntervals(QStringLiteral("5"), QStringLiteral("4150.1"), true), 0);
    EXPECT_EQ(InPktnrIntervals(QStringLiteral("50"), QStringLiteral("4150.1"), true), -1);
    EXPECT_EQ(InPktnrIntervals(QStringLiteral("5"), QStringLiteral("4300.1"), true), -1);
}

TEST_F(CodeSettings, IntervalListLimits) {
    EXPECT_FALSE(AddPktnrInterval(pktnrIntervalKind, QStringLiteral("   ")));
    EXPECT_FALSE(AddPktnrInterval(49, QStringLiteral("1>2")));
    EXPECT_EQ(suite().pktnrIntervals.count, 0);
    EXPECT_EQ(suite().codeIntervals.count, 0);
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(AddPktnrInterval(pktnrIntervalKind, QString::number(i * 100)));
    // An eleventh interval does not fit and changes nothing.
    EXPECT_FALSE(AddPktnrInterval(pktnrIntervalKind, QStringLiteral("5")));
    // The refused 5 must show up neither in the count nor in a lookup, and the tenth entry, 1000,
    // must still match.
    EXPECT_EQ(suite().pktnrIntervals.count, 10);
    EXPECT_EQ(InPktnrIntervals(QStringLiteral("1000"), QString(), true), 0);
    EXPECT_EQ(InPktnrIntervals(QStringLiteral("5"), QString(), true), -1);
    ClearPktnrIntervals();
    EXPECT_EQ(InPktnrIntervals(QStringLiteral("5"), QString(), true), 0);
}

} // namespace
} // namespace kvp
