// GSI data words: the readers and the builders against hand-made words.
#include "modules/kvpconv/gsi_export.h"
#include "modules/kvpconv/gsi_words.h"
#include "modules/kvpconv/tests/conv_test_support.h"

namespace kvp::conv::gsi {
namespace {

using namespace kvp::modlib;
using testing::ConversionTest;

class GsiWordsTest : public ConversionTest {
  protected:
    void SetUp() override {
        ConversionTest::SetUp();
        apply_defaults(lib());
    }
    // The line as the converter holds it: 255 characters, its format set.
    std::string line(const std::string& raw) {
        f.set_line_format(!raw.empty() && raw[0] == '*');
        return padded(raw, kLineWidth);
    }
    WordFormat f;
};

TEST_F(GsiWordsTest, ShortAndLongLinesGiveNumbersAndMeasuredValues) {
    {
        const std::string l = line("110001+00000123 21.324+12345678 ");
        char number[12], r[4][10];
        double hz = 0, v = 7, sd = 7, ppm = 7, mm = 7, refl = 7;
        rddetw_(f, l, number, r[0], hz, v, sd, ppm, mm, refl, r[1], r[2], r[3]);
        EXPECT_EQ(std::string(number, 12), "123         ");
        EXPECT_NEAR(hz, 123.45678, 1e-9);
        EXPECT_EQ(v, 7); // absent words keep the caller's values
        EXPECT_EQ(refl, 7);
        EXPECT_EQ(std::string(r[0], 10), "----------");
    }
    {
        const std::string l = line("*110001+000000000000A12B 31...0+0000000000012345 ");
        char number[12], r[4][10];
        double hz = 0, v = 0, sd = 0, ppm = 0, mm = 0, refl = 0;
        rddetw_(f, l, number, r[0], hz, v, sd, ppm, mm, refl, r[1], r[2], r[3]);
        EXPECT_EQ(std::string(number, 12), "A12B        ");
        EXPECT_NEAR(sd, 12.345, 1e-9);
    }
}

TEST_F(GsiWordsTest, TextValues) {
    struct Case {
        const char* word;
        const char* text;
    } cases[] = {
        {"110001+00000000 ", "-"},      // all zeros
        {"110001+        ", "-"},       // blanks are zeros
        {"110001+0000A12B ", "A12B"},   // leading zeros dropped
        {"110001+00A 012B ", "A0012B"}, // an inner blank is a zero
        {"71....+000KL.01 ", "KL.01"},
    };
    for (const Case& c : cases) {
        const std::string l = line(c.word);
        char text[10];
        rdaord_(f, word_at(f, l, 1), text);
        EXPECT_EQ(std::string(trim_right(std::string_view(text, 10))), c.text) << c.word;
    }
}

TEST_F(GsiWordsTest, ReflectorHeightAndAdditionConstants) {
    struct Case {
        const char* line;
        double reflector, ppm, mm;
    } cases[] = {
        // -1 recorded: no reflector height
        {"110001+00000001 87..10-00000001 ", -999.999, 5, 5},
        // millimetres whatever the unit digit says
        {"110001+00000001 87..20+00001500 ", 1.5, 5, 5},
        // word 58 in 1/10 mm replaces the mm of word 51, scaled by the single-precision 0.1
        {"110001+00000001 51....+0012+034 58..16+00000340 ", 5, 12, 340 * static_cast<double>(0.1f)},
        {"110001+00000001 51....+0012+034 ", 5, 12, 34},
    };
    for (const Case& c : cases) {
        const std::string l = line(c.line);
        char number[12], r[4][10];
        double hz = 0, v = 0, sd = 0, ppm = 5, mm = 5, refl = 5;
        rddetw_(f, l, number, r[0], hz, v, sd, ppm, mm, refl, r[1], r[2], r[3]);
        EXPECT_NEAR(refl, c.reflector, 1e-12) << c.line;
        EXPECT_NEAR(ppm, c.ppm, 1e-9) << c.line;
        EXPECT_NEAR(mm, c.mm, 1e-9) << c.line;
    }
    EXPECT_NEAR(340 * static_cast<double>(0.1f), 34.0000005, 1e-7);
}

TEST_F(GsiWordsTest, WordIdsAndFinding) {
    const std::string l =
        line("110012+00000001 21.324+00000001 331..8+00000001 00 ...+00000001 21.322+00000002 ");
    const auto ids = word_ids(f, l);
    EXPECT_EQ(ids[0], "11 "); // the block number is not part of the first word's id
    EXPECT_EQ(ids[1], "21 ");
    EXPECT_EQ(ids[2], "331");
    EXPECT_EQ(ids[3], "   "); // "00 " is an absent word
    EXPECT_EQ(ids[5], "   ");
    EXPECT_EQ(findwi_(f, l, "21"), 5); // the later of two words with one id
    EXPECT_EQ(findwi_(f, l, "33"), 0); // "33" does not match "331"
    EXPECT_EQ(findwi_(f, l, "331"), 3);
    double hz = 0;
    rdrord_(f, word_at(f, l, findwi_(f, l, "21")), hz, 1);
    EXPECT_NEAR(hz, 0.00002, 1e-12);
}

// Word ids taken from the line's own bytes: which characters make the id, and what counts as
// an absent word.
TEST_F(GsiWordsTest, WordIdsOfEachSlot) {
    struct Case {
        const char* raw;
        int32_t slot;
        const char* id;
    } cases[] = {
        {"110012+00000001 ", 1, "11 "},
        {"11.012+00000001 ", 1, "11 "},
        {"110001+00000001 00 ...+00000001 ", 2, "   "}, // absent
        {"110001+00000001 00....+00000001 ", 2, "00 "}, // "00." is a word, not an absent one
        {"110001+00000001 001..0+00000001 ", 2, "001"},
        {"110001+00000001 58..16+00000340 ", 2, "58 "}, // the unit digit is not part of the id
        {"110001+00000001 2", 2, "2  "},                // blanks after the line's end
        {"110001+00000001 ", 3, "   "},
        {"*110001+0000000000000001 331..8+0000000000000001 ", 2, "331"},
        {"*110001+0000000000000001 331..8+0000000000000001 ", 3, "   "},
    };
    for (const Case& c : cases) {
        const std::string l = line(c.raw);
        EXPECT_EQ(std::string(word_id(f, l, c.slot).view()), c.id) << c.raw << " slot " << c.slot;
        // The line as it was read, before it is padded to a raw line's width.
        EXPECT_EQ(std::string(word_id(f, CText(std::string_view(c.raw)), c.slot).view()), c.id)
            << c.raw << " slot " << c.slot;
    }
    // Keys of two or three characters, the last of two words with one id.
    const std::string l = line("110001+00000001 87..10+00001500 87..20+00001600 21.324+00000001 ");
    const WordIds ids = word_ids(f, l);
    EXPECT_EQ(find_word(ids, WordId("87")), 3);
    EXPECT_EQ(find_word(ids, WordId("87 ")), 3);
    EXPECT_EQ(find_word(ids, WordId("21")), 4);
    EXPECT_EQ(find_word(ids, WordId("11")), 1);
    EXPECT_EQ(find_word(ids, WordId("8")), 0);
    EXPECT_EQ(findwi_(f, l, "87 "), 3);
    EXPECT_EQ(findwi_(f, l, "88"), 0);
}

TEST_F(GsiWordsTest, UnitDigitOutsideTheTableKeepsTheLastDivisor) {
    const std::string l = line("110001+00000001 21...2+12345678 22....+12345678 ");
    double a = 0, b = 0;
    rdrord_(f, word_at(f, l, 2), a, 1);
    rdrord_(f, word_at(f, l, 3), b, 1);
    EXPECT_NEAR(a, 123.45678, 1e-9);
    EXPECT_NEAR(b, 123.45678, 1e-9);
}

TEST_F(GsiWordsTest, LabelsMatchTheWholeWordSequence) {
    const std::string labels = path("x.lab");
    write_file(labels, "2 11 84 85 86 88\r\n150 11 21\r\n3,11,21,22\r\nNB 11\r\n2 11 84 85 86 88\r\n");
    ASSERT_EQ(lib().units.open(14, labels, UnitMode::SharedRead), OpenResult::Opened);
    std::vector<Label> table;
    load_labels(14, table);
    lib().units.close(14);
    ASSERT_EQ(table.size(), 4u); // type 150 is reported and skipped
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], padded("Label type: 150 ikke fundet", 80));
    EXPECT_EQ(table[2].type, -999); // a first field that is no whole number
    const std::string station =
        "110001+00000001 84...0+00000001 85...0+00000001 86...0+00000001 88...0+00000001 ";
    EXPECT_EQ(label_type(table, word_ids(f, line(station))), 2);
    EXPECT_EQ(label_type(table, word_ids(f, line(station + "87...0+00000001 "))), 0); // a sixth word
    EXPECT_EQ(label_type(table, word_ids(f, line("110001+00000001 21...2+00000001 22...2+00000001 "))), 3);
}

TEST_F(GsiWordsTest, TooManyLabelsAreReported) {
    std::string text;
    for (int i = 0; i < 52; ++i)
        text += "3 11 21\r\n";
    write_file(path("many.lab"), text);
    ASSERT_EQ(lib().units.open(14, path("many.lab"), UnitMode::SharedRead), OpenResult::Opened);
    std::vector<Label> table;
    load_labels(14, table);
    lib().units.close(14);
    EXPECT_EQ(table.size(), 50u);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[1], padded("Der er for mange labels i labels-fil !", 80));
}

// The words the writer builds, checked character for character.
TEST_F(GsiWordsTest, BuiltWords) {
    BuilderMemory memory;
    struct Case {
        bool is_long;
        int index;
        int unit; // -1: a point word
        double value;
        const char* number;
        const char* word;
    } cases[] = {
        {false, 11, -1, 1, "1001", "110001+00001001 "},
        {false, 81, 0, 12345.678, "", "81...0+12345678 "},
        {false, 82, 0, 72345.5, "", "82...0+72345500 "},
        {false, 83, 6, 12.3, "", "83...6+00123000 "},
        {false, 83, 6, -1.25, "", "83...6-00012500 "},
        {false, 83, 6, 0.0, "", "83...6-00000000 "},
        {false, 83, 6, 1e-13, "", "83...6-00000000 "},   // 0.000 as the catalogue reader gives it
        {false, 83, 6, 0.00004, "", "83...6-00000000 "}, // digits of zero: a zero
        {false, 83, 6, 0.00005, "", "83...6+00000001 "},
        {true, 83, 6, 1e-13, "", "83...6-0000000000000000 "},
        {true, 83, 6, -1e-13, "", "83...6-0000000000000000 "},
        {false, 83, 6, 12345.0, "", "83...6+******** "}, // too wide for 8 digits
        {true, 11, -1, 1, "1001", "110001+0000000000001001 "},
        {true, 81, 0, 512345.678, "", "81...0+0000000512345678 "},
        {true, 82, 0, 6172345.5, "", "82...0+0000006172345500 "},
        {true, 83, 6, 12.3, "", "83...6+0000000000123000 "},
        {false, 11, -1, 1, "ABCDEFGHIJ", "110001+CDEFGHIJ "},
        {true, 11, -1, 1, "ABCDEFGHIJ", "110001+000000ABCDEFGHIJ "},
        {false, 11, -1, 1, "A 1", "110001+00000A01 "},
        {false, 11, -1, 1, "", "110001+00000000 "},
        {true, 11, -1, 1, "", "110001+0000000000000000 "},
    };
    for (const Case& c : cases) {
        std::string word(c.is_long ? 24 : 16, '#');
        int32_t error = 9;
        const std::string number = padded(c.number, 12);
        if (c.unit < 0)
            (c.is_long ? wgrw_1_24_ : wgrw_1_)(Text(word), c.index, 1, CText(number), error);
        else if (c.is_long)
            wgr_word_24_(memory, Text(word), c.index, c.unit, c.value, error);
        else
            wgr_word_(memory, Text(word), c.index, c.unit, c.value, error);
        EXPECT_EQ(error, 0) << c.word;
        EXPECT_EQ(word, c.word);
    }
}

TEST_F(GsiWordsTest, BuilderErrorsLeaveTheWord) {
    BuilderMemory memory;
    struct Case {
        int width, index, block;
        int error;
    } cases[] = {{15, 11, 1, 1}, {16, 0, 1, 2}, {16, 100, 1, 2}, {16, 11, 10000, 3}, {16, 11, -1, 3}};
    for (const Case& c : cases) {
        std::string word(static_cast<std::size_t>(c.width), '#');
        int32_t error = 0;
        wgrw_1_(Text(word), c.index, c.block, CText("1"), error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(word, std::string(static_cast<std::size_t>(c.width), '#'));
        wgr_word_(memory, Text(word), c.index, c.block, 1.0, error);
        EXPECT_EQ(error, c.error);
    }
    // A unit digit without a multiplier repeats the builder's previous scaled value.
    std::string word(16, ' ');
    int32_t error = 0;
    wgr_word_(memory, Text(word), 81, 0, 1.234, error);
    wgr_word_(memory, Text(word), 81, 9, 99.0, error);
    EXPECT_EQ(word, "81...9+00001234 ");
}

// Words built by the writer read back as the values they were built from.
TEST_F(GsiWordsTest, BuiltWordsReadBack) {
    BuilderMemory memory;
    const double values[] = {0.001, 12345.678, -9876.543, 99999.999};
    for (bool is_long : {false, true}) {
        for (double v : values) {
            std::string word(is_long ? 24 : 16, ' ');
            int32_t error = 0;
            (is_long ? wgr_word_24_ : wgr_word_)(memory, Text(word), 81, 0, v, error);
            const std::string l =
                line(std::string(is_long ? "*" : "") + std::string(is_long ? 24 : 16, '0') + word);
            double back = 0;
            rdrord_(f, word_at(f, l, 2), back, 1);
            EXPECT_NEAR(back, v, 1e-9) << word;
        }
    }
}

} // namespace
} // namespace kvp::conv::gsi
