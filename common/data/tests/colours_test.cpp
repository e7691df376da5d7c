#include "common/data/colours.h"

#include "common/data/tests/test_support.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <ostream>

namespace kvp {
namespace {

using platform::ScriptedPresenter;

constexpr int32_t black = 0x000000, white = 0xFFFFFF, red = 0x0000FF;

class Colours : public ::testing::Test {
  protected:
    void SetUp() override {
        std::setlocale(LC_ALL, "C");
        ASSERT_TRUE(tmp.isValid());
        resetSuite();
        suite().settingsFolder = tmp.path();
        suite().tovrPar[127].value = QStringLiteral("COLMAP2.TAB");
    }
    void TearDown() override { resetSuite(); }

    void writeFile(const QString& name, const QByteArray& bytes) { test::writeBytes(tmp.filePath(name), bytes); }
    // A colour map file of n lines "<i> <value>", value $00FF8000 + i from line 22 on.
    static QByteArray mapLines(int n) {
        QByteArray b;
        for (int i = 1; i <= n; ++i)
            b += QByteArray::number(i) + " $" + QByteArray::number(0xFF8000 + i, 16) + "\r\n";
        return b;
    }

    QTemporaryDir tmp;
    ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
};

TEST_F(Colours, PaletteAndFolding) {
    EXPECT_EQ(ColorOfIndex(0), white); // the default background is colour 0: black shows white
    suite().mav.number[mavBackgroundColour] = 9;
    // Published values of the palette's named colours (0x00BBGGRR).
    EXPECT_EQ(ColorOfIndex(0), black);
    EXPECT_EQ(ColorOfIndex(1), 0xFF0000); // blue
    EXPECT_EQ(ColorOfIndex(3), red);
    EXPECT_EQ(ColorOfIndex(15), white);
    EXPECT_EQ(ColorOfIndex(20), 0x0080FF); // orange
    EXPECT_EQ(ColorOfIndex(22), noColour);

    // Folded into the palette unless full colour numbers are on.
    EXPECT_EQ(ColorOfIndex(26), red);
    EXPECT_EQ(ColorOfIndex(23 * 4 + 15), white);
    EXPECT_EQ(PaletteColor(26), red);
    suite().colours.fullColourNumbers = true;
    EXPECT_EQ(ColorOfIndex(26), 26);
    EXPECT_EQ(ColorOfIndex(0x123456), 0x123456);
    EXPECT_EQ(PaletteColor(3), red);
    EXPECT_EQ(PaletteColor(300), 300);

    suite().colours.monochrome = true;
    for (int n : {0, 3, 15, 22, 26, 0x123456})
        EXPECT_EQ(ColorOfIndex(n), black) << n;
}

TEST_F(Colours, BackgroundSwapsBlackAndWhite) {
    struct Case {
        int background, n;
        int32_t expected;
    };
    const Case cases[] = {
        {15, 15, black}, {15, 0, black}, {15, 3, red},
        {0, 0, white},   {0, 15, white}, {0, 23, white}, // 23 folds to 0 first
        {3, 3, red},                                     // only black and white change places
    };
    for (const Case& c : cases) {
        suite().mav.number[mavBackgroundColour] = c.background;
        EXPECT_EQ(ColorOfIndex(c.n), c.expected) << "background " << c.background << ", n " << c.n;
        // PaletteColor does not look at the background.
        EXPECT_EQ(PaletteColor(c.n), c.n % 23 == 0 ? black : c.n % 23 == 15 ? white : red);
    }
}

TEST_F(Colours, TranslationTable) {
    EXPECT_EQ(TranslateNumber(300), 300); // nothing loaded yet

    QByteArray file = mapLines(29);
    file += "  300   $00FF8000\n"; // line 30, LF only
    file += "\r\n";                // a blank line is skipped
    file += "31 12345\r\n";
    writeFile(QStringLiteral("colmap2.tab"), file); // found although tovr.par names COLMAP2.TAB

    ASSERT_TRUE(LoadTranslationTable());
    EXPECT_TRUE(messages.shown().isEmpty());
    const ColourState& c = suite().colours;
    EXPECT_TRUE(c.fullColourNumbers);
    EXPECT_EQ(c.colourMapCount, 31);
    EXPECT_EQ(TranslateNumber(300), 0xFF8000);
    EXPECT_EQ(TranslateNumber(20), 20); // up to 24 passes unchanged
    EXPECT_EQ(TranslateNumber(24), 24);
    EXPECT_EQ(TranslateNumber(25), 0xFF8000 + 25);
    EXPECT_EQ(TranslateNumber(31), 12345);
    EXPECT_EQ(TranslateNumber(999), 999); // in no slot
    // Lines 1..21 set the number but keep the palette value.
    EXPECT_EQ(c.colourMap[3].number, 3);
    EXPECT_EQ(c.colourMap[3].value, red);
    EXPECT_EQ(c.colourMap[22].value, 0xFF8000 + 22);
    // Slots the file did not reach keep their start state.
    EXPECT_EQ(c.colourMap[100].number, 100);
    EXPECT_EQ(c.colourMap[100].value, 0);
}

TEST_F(Colours, SaveAndLoadRoundTrip) {
    ASSERT_TRUE(LoadTranslationTable()); // no file: start state
    EXPECT_FALSE(suite().colours.fullColourNumbers);
    ColourState& c = suite().colours;
    c.colourMap[30] = {300, 0xFF8000};
    c.colourMap[256] = {-5, static_cast<int32_t>(0xFFFFFFFF)};
    ASSERT_TRUE(SaveTranslationTable());
    EXPECT_TRUE(c.fullColourNumbers);

    QFile f(tmp.filePath(QStringLiteral("COLMAP2.TAB")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 257); // 256 lines and the empty tail after the last CR LF
    EXPECT_EQ(lines[0], QByteArray("1 $00FF0000\r"));
    EXPECT_EQ(lines[29], QByteArray("300 $00FF8000\r"));
    EXPECT_EQ(lines[255], QByteArray("-5 $FFFFFFFF\r"));

    const ColourState saved = c;
    resetSuite();
    suite().settingsFolder = tmp.path();
    suite().tovrPar[127].value = QStringLiteral("colmap2.TAB");
    ASSERT_TRUE(LoadTranslationTable());
    EXPECT_EQ(suite().colours.colourMapCount, 256);
    for (int i = 1; i <= 256; ++i) {
        EXPECT_EQ(suite().colours.colourMap[i].number, saved.colourMap[i].number) << i;
        EXPECT_EQ(suite().colours.colourMap[i].value, saved.colourMap[i].value) << i;
    }
    EXPECT_EQ(TranslateNumber(300), 0xFF8000);
}

TEST_F(Colours, BadFilesAndEmptyEntry) {
    // A bad line stops reading with the message; the slots before it stay.
    writeFile(QStringLiteral("COLMAP2.TAB"), mapLines(24) + "25 zz\r\n26 $1\r\n");
    EXPECT_FALSE(LoadTranslationTable());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Filen %1 kan ikke åbnes !").arg(tmp.filePath(QStringLiteral("COLMAP2.TAB"))));
    EXPECT_EQ(suite().colours.colourMapCount, 24);
    EXPECT_EQ(TranslateNumber(24), 24);
    EXPECT_EQ(TranslateNumber(26), 26);

    // Lines beyond 256, hexadecimal beyond 8 digits and junk bytes never harm the table.
    writeFile(QStringLiteral("COLMAP2.TAB"), mapLines(300));
    EXPECT_TRUE(LoadTranslationTable());
    EXPECT_EQ(suite().colours.colourMapCount, 256);
    for (const QByteArray& bad :
         {QByteArray("1 $123456789\n"), QByteArray("\x01\xff\x80"), QByteArray("5\n")}) {
        writeFile(QStringLiteral("COLMAP2.TAB"), bad);
        EXPECT_FALSE(LoadTranslationTable());
        EXPECT_EQ(suite().colours.colourMapCount, 0);
    }

    // No entry 127: nothing to read or write.
    messages.clear();
    suite().tovrPar[127].value.clear();
    EXPECT_TRUE(LoadTranslationTable());
    EXPECT_FALSE(suite().colours.fullColourNumbers);
    EXPECT_TRUE(SaveTranslationTable());
    EXPECT_FALSE(suite().colours.fullColourNumbers);

    // A write that fails says so.
    suite().tovrPar[127].value = QStringLiteral("missing/COLMAP2.TAB");
    EXPECT_FALSE(SaveTranslationTable());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("kan ikke gemmes !")));
}

} // namespace
} // namespace kvp
