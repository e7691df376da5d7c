// The text editor window's logic without the window: files, conversions, line colours,
// line commands, search and the stored settings.
#include "common/dialogs/texteditor/core/charconv.h"
#include "common/dialogs/texteditor/core/editorfile.h"
#include "common/dialogs/texteditor/core/linecolours.h"
#include "common/dialogs/texteditor/core/linecommands.h"
#include "common/dialogs/texteditor/core/printsettings.h"
#include "common/dialogs/texteditor/core/search.h"

#include "common/data/suitestate.h"
#include "common/dialogs/records/core/recordstate.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <ostream>

// These overloads sit at global scope because gtest finds PrintTo by argument-dependent lookup,
// and QString and QByteArray are declared there.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
// Percent-encodes everything but spaces and plain characters, so that line ends, zero bytes and
// code page letters can be told apart in a failure message.
void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << '"' << b.toPercentEncoding(" ").toStdString() << '"';
}

namespace kvp {
namespace {

// --- Files -----------------------------------------------------------------------------------

TEST(EditorFile, FilesComeBackByteForByteWhateverTheirLineEnds) {
    // Rows 0, 4 and 7 are picked out by index further down, so new rows belong at the end. The
    // UTF-16 row gives its length, 10 (2 bytes of byte-order mark and 4 characters of 2 bytes),
    // because the zero bytes would otherwise cut it short.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"kat.pkt", QByteArray(" 6 1001  K1  512345.678  6123456.789\r\n 8 Bem\xE6rk \xE6\xF8\xE5\r\n")},
        {"kat.pkt", QByteArray("linje 1\nlinje 2\n")},
        {"kat.pkt", QByteArray("uden slut\r\nlinje")},
        {"kat.pkt", QByteArray()},
        {"kort.gml", QByteArray("<gml:name>S\xC3\xB8ren \xC3\xA6\xC3\xB8\xC3\xA5</gml:name>\n")},
        {"noter.txt", QByteArray("\xEF\xBB\xBF\xC3\xA6\xC3\xB8\xC3\xA5\r\n")},
        {"noter.txt", QByteArray("\xFF\xFE"
                                 "a\0b\0\r\0\n\0",
                                 10)},
        {"koder.xml", QByteArray("<a>\xE6</a>\r\n")}, // not UTF-8: kept in the code page
    };
    for (const auto& c : cases) {
        // The text comes without carriage returns, so the format has to carry the line ends,
        // encoding and byte-order mark that EncodeEditorFile needs to rebuild the same bytes.
        const EditorFileText f = DecodeEditorFile(c.bytes, c.name);
        EXPECT_FALSE(f.text.contains(QLatin1Char('\r'))) << c.name;
        EXPECT_EQ(EncodeEditorFile(f.text, f.format, c.name), c.bytes) << c.name;
    }
    const EditorFileText gml = DecodeEditorFile(cases[4].bytes, "kort.gml");
    // The file's last line end is not part of the text; the round trip above shows that it is
    // still written back.
    EXPECT_EQ(gml.text, QString::fromUtf8("<gml:name>Søren æøå</gml:name>"));
    EXPECT_EQ(DecodeEditorFile(cases[0].bytes, "kat.pkt").text.section('\n', 1),
              QString::fromUtf8(" 8 Bem\xC3\xA6rk æøå"));
    // The lone byte E6 followed by "<" is no valid UTF-8. The error is reported, yet the row still
    // came back unchanged in the loop above.
    EXPECT_TRUE(DecodeEditorFile(cases[7].bytes, "koder.xml").decodeError);
    // XML is always written as UTF-8 without byte-order mark.
    EXPECT_EQ(EncodeEditorFile(QString::fromUtf8("æ"), NewFileFormat("ny.XSD"), "ny.XSD"),
              QByteArray("\xC3\xA6\r\n"));
}

TEST(EditorFile, TheExtensionSwitchesMenusAndHighlighters) {
    // A whole path is accepted and the extension is matched without regard to case.
    const EditorMenuState xml = EditorMenuStateFor("/a/b.GML");
    EXPECT_FALSE(xml.editLine || xml.inputMenu || xml.sortMenu || xml.lineColouring);
    EXPECT_EQ(xml.highlighter, EditorHighlighter::Xml);
    const EditorMenuState kod = EditorMenuStateFor("sdi.kod");
    EXPECT_TRUE(kod.editLine);
    EXPECT_FALSE(kod.newPoint || kod.insertComment || kod.sortMenu);
    EXPECT_EQ(EditorMenuStateFor("a.json").highlighter, EditorHighlighter::Json);
    EXPECT_TRUE(EditorMenuStateFor("a.pkt").newPoint);
    EXPECT_TRUE(IsCodeTable3D("999 kodetabel #3D"));
    // The #3D mark does not count when #2D stands there too.
    EXPECT_FALSE(IsCodeTable3D("999 kodetabel #2D #3D"));
    EXPECT_FALSE(IsCodeTable3D("999 kodetabel"));
}

// --- Conversions -----------------------------------------------------------------------------

TEST(CharConv, AsciiToWindowsEqualsIconvFromTheDosCodePage) {
    const QString iconv = QStandardPaths::findExecutable("iconv");
    if (iconv.isEmpty()) GTEST_SKIP() << "iconv is not installed";
    QTemporaryDir dir;
    // The literal is split after an escape such as \x86 because a hex escape takes in every hex
    // digit that follows: "\x86b" would be read as one number.
    const QByteArray dos("Bl\x86"
                         "b\x91r, \x9B"
                         "l og \x92"
                         "ble\r\n\x8F"
                         "rhus \x9D"
                         "ster\r\n");
    QFile f(dir.filePath("dos.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dos);
    f.close();
    QProcess p;
    p.start(iconv, {"-f", "CP865", "-t", "CP1252", f.fileName()});
    ASSERT_TRUE(p.waitForFinished());
    ASSERT_EQ(p.exitCode(), 0);
    const QByteArray expected = p.readAllStandardOutput();

    // The DOS bytes pass through the ordinary decoder first, and AsciiToWindows then corrects the
    // text. Byte 86, å in the DOS code page, must end as E5, just as iconv writes it.
    const EditorFileText read = DecodeEditorFile(dos, "dos.txt");
    const QString converted = AsciiToWindows(read.text);
    EXPECT_EQ(EncodeEditorFile(converted, read.format, "dos.txt"), expected);
    EXPECT_EQ(WindowsToAscii(converted), read.text);
}

TEST(CharConv, TheOtherConversionsAreEachOthersInverse) {
    const QString text = QString::fromUtf8("Søren Ærø, 5 € & 100%");
    EXPECT_EQ(Utf8ToWindows(WindowsToUtf8(text)), text);
    // The two UTF-8 bytes of æ, C3 and A6, each become a character of their own in the Windows
    // code page.
    EXPECT_EQ(WindowsToUtf8("æ"), QString::fromUtf8("Ã¦"));
    // The text holds a literal percent sign and an ampersand, which must survive the escaping as
    // well as the Danish letters.
    EXPECT_EQ(UrlDecode(UrlEncode(text)), text);
    EXPECT_EQ(UrlEncode("a b&c"), "a%20b%26c");
    const QString plain = "ABC 123";
    EXPECT_EQ(WindowsToAscii(AsciiToWindows(plain)), plain);
}

// --- Line colours ----------------------------------------------------------------------------

TEST(LineColours, ByRecordTypeHighlightAndEditedLine) {
    // The record type counts only in the first two columns: " 2" colours the line, while a 2
    // further to the right leaves it normal.
    const struct {
        const char* line;
        LineColour colour;
    } cases[] = {
        {" 2 100  STA  1.550", LineColour::Red}, {"     2 100", LineColour::Normal},
        {" 3 12 K 100.0", LineColour::Blue},     {" 4 12 K 100.0", LineColour::Blue},
        {" 8 kommentar", LineColour::Green},     {"85 info", LineColour::Green},
        {" 6 1001 K1 1 2", LineColour::Normal},  {"tekst", LineColour::Normal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineColourOf(c.line, true, {}, false), c.colour) << c.line;
    // With line colouring switched off, even a set-up line stays normal.
    EXPECT_EQ(LineColourOf(" 2 100", false, {}, false), LineColour::Normal);
    // The highlighted word wins over the record type's red, but only in the same case; the edited
    // line's orange wins over both.
    EXPECT_EQ(LineColourOf(" 2 100 Skel", true, "Skel", false), LineColour::Purple);
    EXPECT_EQ(LineColourOf(" 2 100 Skel", true, "skel", false), LineColour::Red);
    EXPECT_EQ(LineColourOf(" 2 100 Skel", true, "Skel", true), LineColour::Orange);
    EXPECT_EQ(LineColourRgb(LineColour::Green), 0x008000u);
}

// --- Line commands ---------------------------------------------------------------------------

TEST(LineCommands, SetUpsKeepTheirCountsAndObservationsTheirType) {
    // Suite and current record are shared by all tests in the program, so both are reset before
    // use.
    resetSuite();
    resetCurrentRecord();
    currentRecord().setup.repetitions = {1, 1, 1, 1}; // what a new set-up left behind
    const QString setup = " 2 100          STA          1.55 2 3 0 1";
    ASSERT_EQ(LineEditKindOf(setup, false, false), LineEditKind::Setup);
    ASSERT_TRUE(ReadLineIntoRecord(setup, LineEditKind::Setup));
    EXPECT_EQ(currentRecord().setup.repetitions, (std::array<int32_t, 4>{2, 3, 0, 1}));
    EXPECT_EQ(LineOfRecord(LineEditKind::Setup), setup);
    // A set-up line without counts gets none.
    ASSERT_TRUE(ReadLineIntoRecord(" 2 100 STA 1.55", LineEditKind::Setup));
    // The counts 2 3 0 1 of the line read before must not leak into this one. The short input also
    // comes back spread over the fixed columns.
    EXPECT_EQ(LineOfRecord(LineEditKind::Setup), " 2 100          STA          1.55");

    // The kind passed in says only that this is an observation, so the leading 3 has to be kept in
    // the record to be written again.
    const QString obs = " 3 12           K          123.4567   99.5000   1.60    45.678  0.000  0.000";
    ASSERT_TRUE(ReadLineIntoRecord(obs, LineEditKind::Observation));
    EXPECT_EQ(LineOfRecord(LineEditKind::Observation), obs);
}

TEST(LineCommands, PointsKeepTheirLineOrderUnderNE) {
    resetSuite();
    resetCurrentRecord();
    // Under NE the line's first coordinate goes into point.y, and LineOfRecord has to put it first
    // again; swapping in only one direction would exchange the coordinates on every edit.
    suite().axisOrder = "NE";
    ASSERT_TRUE(ReadLineIntoRecord(" 6 1 K 6100000.000 500000.000", LineEditKind::Point));
    EXPECT_NEAR(currentRecord().point.y, 6100000.0, 1e-6); // shown first, as the line holds it
    const QString line = LineOfRecord(LineEditKind::Point);
    EXPECT_TRUE(line.startsWith(" 6 1            K           6100000.000    500000.000"))
        << line.toStdString();
    // Keeps the NE order from reaching the tests that run after this one.
    resetSuite();
}

TEST(LineCommands, KodLinesCommentsToggleFillAndNewRecords) {
    // The second argument selects the rules for .kod lines and the third the 3D table. The 999
    // heading of such a table is not offered for editing.
    EXPECT_EQ(LineEditKindOf("999 Kvp kodetabel", true, false), LineEditKind::None);
    EXPECT_EQ(LineEditKindOf("4100 ...", true, false), LineEditKind::CodeRow);
    EXPECT_EQ(LineEditKindOf("4100 ...", true, true), LineEditKind::CodeRow3D);
    EXPECT_EQ(LineEditKindOf(" 5 1 K 1 2", false, false), LineEditKind::None);

    // Empty lines are dropped, not turned into empty comments.
    EXPECT_EQ(CommentLines({"a", "", "b"}), QStringList({" 8 a", " 8 b"}));
    EXPECT_EQ(EditedCommentLines({"ny", "", "to"}), QStringList({" 8 ny", " 8 to"}));

    const QStringList lines = {" 6 1 K 1 2", "tekst", ""};
    // Toggling twice must restore every line, the empty one included.
    EXPECT_EQ(ToggleCommentLines(ToggleCommentLines(lines)), lines);
    // Only the two characters " 8" are taken off; the blank after them stays.
    EXPECT_EQ(ToggleCommentLines({" 8 x"}), QStringList({" x"}));

    // Columns count from 1 and the end column is not filled: 3 to 6 covers columns 3, 4 and 5. A
    // short line grows, while in a longer one the characters are overwritten and "f" in column 6
    // stays.
    EXPECT_EQ(FillLineColumns("ab", 3, 6, '*'), "ab***");
    EXPECT_EQ(FillLineColumns("abcdefg", 3, 6, '-'), "ab---fg");

    resetCurrentRecord();
    currentRecord().point.origin = "GPS";
    // A line that is no point gives false, but the record is still ready for use: number 1, with
    // the earlier origin kept.
    EXPECT_FALSE(StartNewPoint(" 8 ikke et punkt"));
    EXPECT_EQ(currentRecord().point.number, "1");
    EXPECT_EQ(currentRecord().point.origin, "GPS");
    EXPECT_TRUE(StartNewPoint(" 6 77 K9 10 20 30 OPR"));
    EXPECT_EQ(currentRecord().point.number, "77");
    StartNewSetup();
    EXPECT_EQ(currentRecord().setup.repetitions, (std::array<int32_t, 4>{1, 1, 1, 1}));

    const QStringList keys = KeyListText().split('#');
    // Asserted, not expected, because the lines below index into the list.
    ASSERT_EQ(keys.size(), 19);
    EXPECT_EQ(keys[0], "Kvp Editor - Genveje: ");
    EXPECT_EQ(keys[1], "<Pile>                - Flyt i pile-retning");
}

// --- Search ----------------------------------------------------------------------------------

TEST(Search, FindAndReplaceAll) {
    const QString text = "abcabc";
    const SearchHit first = FindForward(text, 0, "b", {});
    // The next search starts at the end of the last hit, here 1 + 1 = 2, and so finds position 4.
    const SearchHit second = FindForward(text, first.position + first.length, "b", {});
    EXPECT_EQ(first.position, 1);
    EXPECT_EQ(second.position, 4);
    // The search does not wrap round to the start of the text.
    EXPECT_FALSE(FindForward(text, 5, "b", {}).found());
    EXPECT_EQ(FindForward(text, 0, "B", {false, false}).position, 1);
    EXPECT_FALSE(FindForward(text, 0, "B", {}).found());

    int n = 0;
    // Text just inserted is not searched again, or replacing "a" by "aa" would never end. The
    // count runs over all lines: two hits in "a.a" and one in "bab".
    EXPECT_EQ(ReplaceAllInLines({"a.a", "bab"}, "a", "aa", {}, &n), QStringList({"aa.aa", "baab"}));
    EXPECT_EQ(n, 3);
    // Replace-all matches case-sensitively even where the dialog ignores case.
    EXPECT_EQ(ReplaceAllInLines({"Aa"}, "a", "x", {false, false}), QStringList({"Ax"}));

    // The first flag asks for matching case, the second makes the search text a regular
    // expression.
    const SearchOptions re{true, true};
    const SearchHit hit = FindForward(" 6 1001 K1", 0, "K[0-9]+", re);
    EXPECT_EQ(hit.position, 8);
    EXPECT_EQ(hit.length, 2);
    EXPECT_EQ(ReplaceAllInLines({" 6 1001 K1 x", " 6 7 K22"}, "K([0-9]+)", "KODE\\1", re),
              QStringList({" 6 1001 KODE1 x", " 6 7 KODE22"}));
    EXPECT_TRUE(SelectionMatches("K12", "K[0-9]+", re));
    // The pattern must cover the whole selection, not just a part of it.
    EXPECT_FALSE(SelectionMatches("K12x", "K[0-9]+", re));
    // An invalid pattern counts as not found.
    EXPECT_FALSE(FindForward("abc", 0, "(", re).found());

    EXPECT_EQ(FindTextFromSelection(QString(100, 'x')), QString());
    HighlightState h;
    // The same word a second time turns the highlight off, and so does a blank word.
    h = NextHighlight(h, "Skel");
    EXPECT_TRUE(h.on);
    h = NextHighlight(h, "Skel");
    EXPECT_FALSE(h.on);
    EXPECT_FALSE(NextHighlight({"a", true}, "  ").on);
}

// --- Settings --------------------------------------------------------------------------------

TEST(EditorSettings, PrintSettingsRoundTripAndBadValuesCountAsMissing) {
    QTemporaryDir dir;
    // The settings live in a temporary file, so the user's own are left alone.
    platform::Registry reg(dir.filePath("registry.ini"));
    PrintSettings d = ReadPrintSettings(reg);
    EXPECT_EQ(d.top, 25);
    EXPECT_EQ(d.left, 15);
    EXPECT_FALSE(d.header);
    // A margin must be a whole number; "12,5" falls back to the default 25.
    reg.writeText(EditorPrintRegistryKey(), "PrMarginsTop", "12,5");
    EXPECT_EQ(ReadPrintSettings(reg).top, 25);

    PrintSettings s;
    // The texts are taken in order until one fails: left and right are set, while "12,5" at index
    // 2 leaves top at its default.
    EXPECT_EQ(TakeMarginTexts(s, {"10", "11", "12,5", "13", "14", "15"}), 2);
    EXPECT_EQ(s.left, 10);
    EXPECT_EQ(s.right, 11);
    EXPECT_EQ(s.top, 25);
    s.header = true;
    WritePrintSettings(s, true, reg);
    const PrintSettings back = ReadPrintSettings(reg);
    EXPECT_TRUE(back.header);
    EXPECT_EQ(back.left, 10);
    EXPECT_EQ(reg.readText(EditorPrintRegistryKey(), "Highlight"), QString("1"));

    WriteLineColouring(true, reg);
    EXPECT_TRUE(ReadLineColouring(reg));
    // Overwrites the stored true with a text that is not a known value, which must read as off.
    reg.writeText(EditorRegistryKey(), "Highlight", "ja");
    EXPECT_FALSE(ReadLineColouring(reg));
}

TEST(EditorSettings, PrintHeaderTexts) {
    EXPECT_TRUE(DefPrintHeader(false, "X").header.isEmpty());
    const PrintHeaderFooter h = DefPrintHeader(true, "DEMO", QDate(2024, 3, 7), QTime(9, 5));
    ASSERT_EQ(h.header.size(), 3);
    EXPECT_EQ(FillPrintFields(h.header[0].text, 1, 3, "t"), "Side: 1 of 3");
    // The hour is padded with a blank, not a zero, hence the two blanks before 9:05.
    EXPECT_EQ(h.header[2].text, "Print Dato: 2024.03.07 Tid:  9:05");
    EXPECT_EQ(h.footer[1].text, "Kvp Editor - Opgave: DEMO");
    EXPECT_EQ(FillPrintFields(h.footer[0].text, 2, 3, "t"), "2/3");
}

} // namespace
} // namespace kvp
