// The terminal's character screen.
#include "tools/kvpcomm/core/vt100screen.h"

#include <gtest/gtest.h>

namespace kvp::comm {
namespace {

TEST(Vt100Screen, TextCursorMovesAndErases) {
    Vt100Screen s(20, 4);
    s.feed("first\r\nsecond\r\n");
    EXPECT_EQ(s.lines(), QStringList({"first", "second"}));
    // Positions in the sequences start at 1, so 1;3 is the third cell and X replaces the r. The
    // cursor then stands behind X, and the next erase removes "st".
    s.feed("\x1b[1;3HX");
    EXPECT_EQ(s.line(0), "fiXst");
    s.feed("\x1b[K");
    EXPECT_EQ(s.line(0), "fiX");
    s.feed("\x1b[2;4H\x1b[1K");
    EXPECT_EQ(s.line(1), "    nd");
    s.feed("\x1b[2J");
    EXPECT_TRUE(s.lines().isEmpty());
    EXPECT_EQ(s.cursorRow(), 1);
    s.feed("\x1b[H\x1b[2B\x1b[5C\x1b[1A\x1b[2D*");
    EXPECT_EQ(s.line(1), "   *");
    // From column 4 two backspaces lead to column 2, "ab" overwrites the star, and the tab jumps
    // from 4 to 8.
    s.feed("\b\bab\tc");
    EXPECT_EQ(s.line(1), "  ab    c");
    s.feed("\x1b[1;1H\x1b[J");
    EXPECT_TRUE(s.lines().isEmpty());
}

TEST(Vt100Screen, ScrollingKeepsHistoryAndLongLinesWrap) {
    Vt100Screen s(5, 2);
    // The third and later lines each push the top row out; the sixth digit wraps and pushes out
    // "3" as well.
    s.feed("1\r\n2\r\n3\r\n123456");
    EXPECT_EQ(s.history(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(s.lines(), QStringList({"12345", "6"}));
    s.clear();
    EXPECT_TRUE(s.history().isEmpty());
    EXPECT_TRUE(s.lines().isEmpty());
}

TEST(Vt100Screen, AnswerBackAndCursorReport) {
    Vt100Screen s;
    QByteArray answered;
    s.setAnswer([&](const QByteArray& a) { answered += a; });
    s.feed("\x05");
    EXPECT_EQ(answered, "APROterm");
    s.feed("ab\x1b[6n");
    EXPECT_EQ(answered, "APROterm\x1b[1;3R");
    s.feed("\xe6\xf8\xe5\x1b[1;31mR\x1b[0m");
    EXPECT_EQ(s.line(0), QStringLiteral("abæøåR"));
}

TEST(Vt100Screen, BrokenSequencesAndNoiseNeverLeaveTheGrid) {
    Vt100Screen s(10, 3);
    QByteArray noise;
    // 7919 is odd, so each run of 256 steps yields every byte value once, controls and ESC
    // included.
    for (int i = 0; i < 5000; ++i)
        noise.append(static_cast<char>((i * 7919 + 13) % 256));
    noise += "\x1b[99999;99999H\x1b[;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;J\x1b[0D\x1b";
    s.feed(noise);
    EXPECT_GE(s.cursorRow(), 0);
    EXPECT_LT(s.cursorRow(), 3);
    // The column may equal the width: that is the state after the last cell is filled.
    EXPECT_LE(s.cursorColumn(), 10);
    for (int r = 0; r < 3; ++r)
        EXPECT_LE(s.line(r).size(), 10);
}

} // namespace
} // namespace kvp::comm
