/*
 * Tests how typed numbers are checked and normalised, how a clipboard text is read as a point, and
 * how the copy line is laid out. Table rows hold the typed text, the kind of number, the text left
 * in the field and the message, which is empty when the input is accepted.
 */
#include "transform/core/numberfields.h"
#include "transform/core/resultlines.h"

#include <gtest/gtest.h>

using namespace kvp::trans;

TEST(NumberFields, CheckTable) {
    struct Case {
        const char* text;
        NumberKind kind;
        const char* after;
        const char* message;
    };
    // Blank input turns into "0" without a message, while the other texts stay as typed, blanks
    // included. A blank inside a number has its own shorter message.
    const Case cases[] = {
        {"", NumberKind::Real, "0", ""},
        {"   ", NumberKind::Whole, "0", ""},
        {"12.5", NumberKind::Real, "12.5", ""},
        {" -3 ", NumberKind::Whole, " -3 ", ""},
        {"12 5", NumberKind::Real, "12 5", "Fejl i input"},
        {"1.5", NumberKind::Whole, "1.5", "Fejl i input, Indtast tal"},
        {"abc", NumberKind::Real, "abc", "Fejl i input, Indtast tal"},
    };
    for (const Case& c : cases) {
        const FieldCheck r = CheckNumberField(QString::fromUtf8(c.text), c.kind);
        EXPECT_EQ(r.text, QString::fromUtf8(c.after)) << c.text;
        EXPECT_EQ(r.message, QString::fromUtf8(c.message)) << c.text;
    }
    // A typed comma is a point, so "12,5" is read as 12.5.
    QString typed;
    for (QChar ch : QStringLiteral("12,5")) typed += EnteredChar(ch);
    EXPECT_EQ(typed, QStringLiteral("12.5"));
    EXPECT_TRUE(CheckNumberField(typed, NumberKind::Real).message.isEmpty());
}

TEST(NumberFields, ClipboardPoint) {
    // A type 6 record: the code is skipped and the height 12.3456 is rounded to 12.346.
    const ClipboardPoint record =
        ReadClipboardPoint(QStringLiteral(" 6 17          KODE       6232728.28   595254.044     12.3456\r\n"));
    ASSERT_TRUE(record.ok);
    EXPECT_EQ(record.number, QStringLiteral("17"));
    EXPECT_EQ(record.first, QStringLiteral("6232728.280"));
    EXPECT_EQ(record.second, QStringLiteral("595254.044"));
    EXPECT_EQ(record.height, QStringLiteral("12.346"));

    // Three bare numbers are taken as the coordinates and the height, and the number becomes "-".
    const ClipboardPoint bare = ReadClipboardPoint(QStringLiteral("100.5 200.25 3"));
    ASSERT_TRUE(bare.ok);
    EXPECT_EQ(bare.number, QStringLiteral("-"));
    EXPECT_EQ(bare.first, QStringLiteral("100.500"));
    EXPECT_EQ(bare.second, QStringLiteral("200.250"));

    EXPECT_FALSE(ReadClipboardPoint(QStringLiteral("hello world")).ok);
    EXPECT_FALSE(ReadClipboardPoint(QString()).ok);
}

TEST(NumberFields, CopyLineLayout) {
    // The height text has 15 characters and is cut to 12, giving 12.345678901 without rounding.
    const QString line = ClipboardPointLine(QStringLiteral("17"), QStringLiteral("433273.772"),
                                            QStringLiteral("1234164.944"), QStringLiteral("12.345678901234"));
    EXPECT_EQ(line, QStringLiteral(" 6 17           -            433273.772    1234164.944   12.345678901"));
}
