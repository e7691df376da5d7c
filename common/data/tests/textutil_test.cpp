/*
 * Pins down the exact results of the text helpers: dates and times, Danish upper and lower case,
 * padding and trimming, yes and no words, angles, number texts, splitting and the repair of
 * garbled Danish letters. Most checks compare one call with a literal result, and some send a
 * value through two helpers that must agree, such as JaNej with TextIsYes. The tests need no order
 * among themselves. The only state they change is the handler behind ShowMsg, which its test puts
 * back.
 */
#include "common/data/textutil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kvp {
namespace {

TEST(TextUtil, DateAndTime) {
    EXPECT_EQ(TodayStr(QDate(2024, 3, 7)), QStringLiteral("2024.03.07"));
    EXPECT_EQ(TodayStr(QDate(2025, 12, 31)), QStringLiteral("2025.12.31"));
    // The hour is filled up with a blank and the minute with a zero, so the text is five
    // characters wide: 9:05 gives " 9:05".
    EXPECT_EQ(NowTimeStr(QTime(9, 5)), QStringLiteral(" 9:05"));
    EXPECT_EQ(NowTimeStr(QTime(0, 0)), QStringLiteral(" 0:00"));
    EXPECT_EQ(NowTimeStr(QTime(23, 59)), QStringLiteral("23:59"));
}

TEST(TextUtil, DanishCase) {
    // Only a to z and æ, ø, å change case; é and ß pass through as they are.
    EXPECT_EQ(TextToUpper(QStringLiteral("abc æøå xyz é ß")), QStringLiteral("ABC ÆØÅ XYZ é ß"));
    EXPECT_EQ(TextToLower(QStringLiteral("ABC ÆØÅ XYZ É")), QStringLiteral("abc æøå xyz É"));
    // Upper then lower gives back every letter the helpers know.
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzæøå");
    EXPECT_EQ(TextToLower(TextToUpper(letters)), letters);
    EXPECT_EQ(UpCaseChar(QChar(u'1')), QChar(u'1'));
    EXPECT_TRUE(IsDigitChar(QChar(u'0')));
    EXPECT_TRUE(IsDigitChar(QChar(u'9')));
    EXPECT_FALSE(IsDigitChar(QChar(u'\u0663'))); // Arabic-Indic three
    EXPECT_FALSE(IsDigitChar(QChar(u'.')));
}

TEST(TextUtil, PadAndTrim) {
    // The two differ on a text that is too long: PadLeft leaves "abcdef" whole at width 3, while
    // PadRight cuts it to "abc". A negative width gives an empty text.
    EXPECT_EQ(PadLeft(QStringLiteral("ab"), 5), QStringLiteral("   ab"));
    EXPECT_EQ(PadLeft(QStringLiteral("abcdef"), 3), QStringLiteral("abcdef"));
    EXPECT_EQ(PadRight(QStringLiteral("ab"), 5), QStringLiteral("ab   "));
    EXPECT_EQ(PadRight(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(PadRight(QStringLiteral("ab"), -1), QString());

    // These three take blanks only, so a tab stops the trimming and the blanks behind it stay.
    const QString t = QStringLiteral("  \ta b\t  ");
    EXPECT_EQ(TrimLeading(t), QStringLiteral("\ta b\t  "));
    EXPECT_EQ(TrimTrailing(t), QStringLiteral("  \ta b\t"));
    EXPECT_EQ(TrimBlanks(t), QStringLiteral("\ta b\t"));
    EXPECT_EQ(TrimBlanks(QStringLiteral("   ")), QString());
    // Tabs, CR and other controls go too; a no-break space inside or at an end stays.
    EXPECT_EQ(TrimControls(QStringLiteral("\r\n \t\u0001a\u00A0b\t \r")), QStringLiteral("a\u00A0b"));
    EXPECT_EQ(TrimControls(QStringLiteral("\u00A0x ")), QStringLiteral("\u00A0x"));
    EXPECT_EQ(TrimControls(QStringLiteral(" \t\r\n")), QString());

    // Bounds count from 1 and include both ends: "  ab  " gives 3 and 4. Where nothing is left,
    // first is greater than last, as in 1 and 0 for the empty text or 3 and 1 for three blanks.
    const struct {
        const char* text;
        int first, last;
    } bounds[] = {{"", 1, 0}, {"   ", 3, 1}, {"  ab  ", 3, 4}, {"a", 1, 1}, {"ab ", 1, 2}};
    for (const auto& b : bounds) {
        int first = -1, last = -1;
        GetTrimBounds(QString::fromLatin1(b.text), first, last);
        EXPECT_EQ(first, b.first) << '"' << b.text << '"';
        EXPECT_EQ(last, b.last) << '"' << b.text << '"';
    }
}

TEST(TextUtil, YesNoWords) {
    for (const char* yes : {"JA", "1", "J", " JA "})
        EXPECT_TRUE(TextIsYes(QString::fromLatin1(yes))) << yes;
    // Blanks around the word are ignored but its case is not. The empty text is neither yes nor
    // no, so TextIsNo cannot stand in for the negation of TextIsYes.
    for (const char* notYes : {"ja", "Ja", "JAA", "", "NEJ", "Y"})
        EXPECT_FALSE(TextIsYes(QString::fromLatin1(notYes))) << notYes;
    for (const char* no : {"NEJ", "0", "N", "NEJ  "})
        EXPECT_TRUE(TextIsNo(QString::fromLatin1(no))) << no;
    for (const char* notNo : {"nej", "", "JA", "00"})
        EXPECT_FALSE(TextIsNo(QString::fromLatin1(notNo))) << notNo;
    EXPECT_EQ(JaNej(true), QStringLiteral("JA"));
    EXPECT_EQ(JaNej(false), QStringLiteral("NEJ"));
    EXPECT_TRUE(TextIsYes(JaNej(true)));
    EXPECT_TRUE(TextIsNo(JaNej(false)));
}

// Degrees, minutes and seconds add up to the angle again.
TEST(TextUtil, DegToDmsClosesAgain) {
    double d = 0, m = 0, s = 0;
    // 0.5125 degrees are 30.75 minutes, which leaves 30 whole minutes and 0.75 * 60 = 45 seconds.
    DegToDms(12.5125, d, m, s);
    EXPECT_EQ(d, 12);
    EXPECT_EQ(m, 30);
    EXPECT_NEAR(s, 45, 1e-9);
    // Just below a whole minute the guard rounds up instead of giving 59.99999 seconds.
    DegToDms(12.5 - 1e-9, d, m, s);
    EXPECT_EQ(d, 12);
    EXPECT_EQ(m, 30);
    EXPECT_NEAR(s, 0, 1e-5);
    for (double x : {0.0, 1.0, 45.999, 89.75, 359.9999, 123.456789}) {
        DegToDms(x, d, m, s);
        EXPECT_NEAR(d + m / 60 + s / 3600, x, 1e-12) << x;
        EXPECT_LT(m, 60);
    }
}

TEST(TextUtil, NumberTexts) {
    // Dashes alone count as a number text, but two dashes before a digit do not.
    for (const char* yes : {"12.5", "-", "---", " 3 ", "1e5", "-.5", "+5", "5.", "1E-03", "0"})
        EXPECT_TRUE(IsNumberText(QString::fromLatin1(yes))) << yes;
    for (const char* no :
         {"", " ", "1,5", "abc", "inf", "nan", "-inf", ".", "+-5", "1e", "5 5", "--5", "- 5"})
        EXPECT_FALSE(IsNumberText(QString::fromLatin1(no))) << no;
    EXPECT_EQ(CountChar(QStringLiteral("a;b;;c"), QChar(u';')), 3);
    EXPECT_EQ(CountChar(QString(), QChar(u';')), 0);
}

TEST(TextUtil, SplitText) {
    // Two separators side by side give an empty part, so the three separators here make four
    // parts.
    EXPECT_EQ(SplitText(QStringLiteral("a;b;;c"), QStringLiteral(";")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c")}));
    EXPECT_EQ(SplitText(QStringLiteral("a--b"), QStringLiteral("--")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // An empty text still gives one part, the empty one, and not an empty list.
    EXPECT_EQ(SplitText(QString(), QStringLiteral(";")), QStringList{QString()});
    QStringList list{QStringLiteral("x")};
    // This form appends to the list and keeps what it holds.
    SplitText(QStringLiteral("1 2"), QStringLiteral(" "), list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("2")}));
}

// Reads bytes as Windows-1252 (the few bytes of 0x80..0x9F that UTF-8 Danish letters use).
QString asWindows1252(const QByteArray& bytes) {
    QString s;
    for (char ch : bytes) {
        // char may be signed; without the cast a byte such as 0xC3 would be negative and match no
        // case.
        const unsigned char b = static_cast<unsigned char>(ch);
        switch (b) {
        // The second UTF-8 bytes of Å, Æ and Ø are 0x85, 0x86 and 0x98, where Windows-1252 has
        // characters of its own. The other bytes met here have the same number as their character.
        case 0x85:
            s += QChar(u'\u2026');
            break;
        case 0x86:
            s += QChar(u'\u2020');
            break;
        case 0x98:
            s += QChar(u'\u02DC');
            break;
        default:
            s += QChar(b);
            break;
        }
    }
    return s;
}

TEST(TextUtil, DanishLetters) {
    const QString danish = QStringLiteral("Blåbærgrød på Ærø, Århus og Øster Åby");
    EXPECT_TRUE(HasDanishLetters(danish));
    EXPECT_FALSE(HasDanishLetters(QStringLiteral("Aarhus é")));

    const QString garbled = asWindows1252(danish.toUtf8());
    // Makes sure the text really was garbled, or the repair below would prove nothing.
    EXPECT_NE(garbled, danish);
    EXPECT_EQ(FixUtf8Letters(garbled), danish);
    // Text that is already right must come through unchanged.
    EXPECT_EQ(FixUtf8Letters(danish), danish);
}

TEST(TextUtil, ShowMsgGoesToTheHandler) {
    QStringList shown;
    // The handler refers to the local list, so the previous one is put back before that list goes
    // out of scope.
    ShowMsgHandler previous = SetShowMsgHandler([&](const QString& t) { shown << t; });
    ShowMsg(QStringLiteral("Filen x kan ikke åbnes !"));
    SetShowMsgHandler(previous);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Filen x kan ikke åbnes !")});
}

} // namespace
} // namespace kvp
