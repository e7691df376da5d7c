/*
 * Checks how four settings files, mav.par, tovr2.par, tovr3.par and kvpinit.par, are found, read
 * into the suite state and, except for the last, written back. Lines are first parsed into tables;
 * for mav.par the texts are then turned into typed settings, with a default for what is missing or
 * unreadable. Three of the files may lie in a shared folder named by an entry of tovrPar, and
 * otherwise in the project folder. The tests work on the one process-wide suite(), so each starts
 * from a reset state and sets the project folder before reading or saving.
 */
#include "common/data/settingsfiles.h"

#include "common/data/tests/test_support.h"
#include "common/data/undef.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <ostream>

namespace kvp {
namespace {

using platform::ScriptedPresenter;
using test::readBytes;
using test::writeBytes;

// Gives each test two sibling folders. Only the project folder is entered in the suite state; the
// shared one is reached when a test names it in tovrPar.
class SettingsFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::setlocale(LC_ALL, "C");
        ASSERT_TRUE(tmp.isValid());
        resetSuite();
        project = tmp.filePath(QStringLiteral("project"));
        shared = tmp.filePath(QStringLiteral("shared"));
        ASSERT_TRUE(QDir().mkpath(project));
        ASSERT_TRUE(QDir().mkpath(shared));
        suite().settingsFolder = project;
    }
    void TearDown() override { resetSuite(); }

    // Joins the path exactly as spelled. On a file system that tells case apart, a test that
    // writes "MAV.PAR" and reads mav.par therefore depends on the lookup in the tested code.
    QString inProject(const char* name) const { return project + u'/' + QString::fromLatin1(name); }
    QString inShared(const char* name) const { return shared + u'/' + QString::fromLatin1(name); }
    // A file that cannot be written: its folder is a plain file.
    void blockWrites() {
        // No file can be created below a plain file, whatever rights the user has, whereas a
        // write-protected folder would not stop root. The setting stays for the rest of the test,
        // so tests call this last.
        suite().settingsFolder = tmp.filePath(QStringLiteral("plainfile"));
        writeBytes(suite().settingsFolder, "x");
    }

    QTemporaryDir tmp;
    QString project, shared;
    ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
};

// --- mav.par ---------------------------------------------------------------------------------

TEST_F(SettingsFiles, MavParEntryKinds) {
    writeBytes(inProject("mav.par"), "  1 N\r\n"
                                    "  4 JA\r\n"
                                    "  6 12.5\r\n"
                                    "  8 15\r\n"
                                    "  9 abc\r\n" // not an integer: default 1000
                                    " 12 0\r\n"   // the one text that clears a flag
                                    " 13 NEJ\r\n" // any other text sets it
                                    " 10 1,5\r\n" // no comma decimals: default 180
                                    " 18    K123   \r\n"
                                    " 20 7\r\n" // entry 38 wins over 20
                                    "34 9\n"    // kept within 1..6
                                    " 68   as it stands\r\n"
                                    "  0 ignored\r\n"
                                    " 99 ignored\r\n"
                                    "\r\n");
    // Starts at a value that is neither success nor failure, so the 0 below must come from the
    // reader.
    int error = -1;
    read_mav_par_file(error);
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(messages.shown().isEmpty());
    const MavSettings& m = suite().mav;
    EXPECT_FALSE(m.flag[1]);
    EXPECT_TRUE(m.flag[2]); // J/N default J
    EXPECT_TRUE(m.flag[4]);
    EXPECT_TRUE(m.flag[5]); // missing flag: set
    EXPECT_DOUBLE_EQ(m.real[6], 12.5);
    EXPECT_EQ(m.backgroundColour(), 15);
    EXPECT_EQ(m.number[9], 1000);
    // "1,5" is refused as a whole: the entry takes its default 180, not the 1 in front of the
    // comma.
    EXPECT_DOUBLE_EQ(m.real[10], 180.0);
    EXPECT_FALSE(m.flag[12]);
    EXPECT_TRUE(m.flag[13]);
    EXPECT_EQ(m.text[mavActiveCode], QStringLiteral("K123"));
    EXPECT_TRUE(IsUndef(m.real[mavActiveHeight]));
    // Entries 24 and 25 are missing and have no fixed default. They take the 15 read for entry 8,
    // so entry 8 must be settled before them.
    EXPECT_EQ(m.number[24], 15); // default: entry 8
    EXPECT_EQ(m.number[25], 15);
    EXPECT_EQ(m.text[mavSymbolFont], QStringLiteral("Wingdings"));
    EXPECT_EQ(m.text[mavTextFont1], QStringLiteral("ARIAL"));
    // The file says 9; the value is brought to the nearest end of 1..6 and not replaced by a
    // default.
    EXPECT_EQ(m.number[34], 6);
    // The file has no entry 38, so its default 255 holds, and the 7 read for entry 20 gives way to
    // it. The save below writes 255 for both.
    EXPECT_EQ(m.number[38], 255);
    EXPECT_EQ(suite().mavPar[68].value, QStringLiteral("as it stands"));

    ASSERT_TRUE(SaveMavPar());
    const QStringList lines =
        QString::fromLatin1(readBytes(inProject("mav.par"))).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 69); // 68 lines, each ended by CR LF
    // Entry k is at index k - 1 of the lines, with its number right-aligned in three columns.
    EXPECT_EQ(lines[0], QStringLiteral("  1 N"));
    // Read as "JA" but written in the short form "J": saving normalises the texts.
    EXPECT_EQ(lines[3], QStringLiteral("  4 J"));
    EXPECT_EQ(lines[4], QStringLiteral("  5 1"));
    // A real number fills twelve columns after the blank. Entry 6 gets three decimals, entry 19
    // below gets four, and entry 32 is written without any.
    EXPECT_EQ(lines[5], QStringLiteral("  6       12.500"));
    EXPECT_EQ(lines[11], QStringLiteral(" 12 0"));
    EXPECT_EQ(lines[18], QStringLiteral(" 19    -999.9990"));
    EXPECT_EQ(lines[19], QStringLiteral(" 20 255"));
    EXPECT_EQ(lines[31], QStringLiteral(" 32 180"));
    EXPECT_EQ(lines[33], QStringLiteral(" 34 6"));
    EXPECT_EQ(lines[37], QStringLiteral(" 38 255"));
    EXPECT_EQ(lines[67], QStringLiteral(" 68 as it stands"));
    EXPECT_EQ(lines[68], QString());
}

TEST_F(SettingsFiles, MavParRoundTripAndDefaults) {
    // No file: no error, no message, every entry its default; entry 5 is written "5 1".
    int error = -1;
    read_mav_par_file(error);
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(messages.shown().isEmpty());
    ASSERT_TRUE(SaveMavPar());
    QStringList written = FormatMavParLines(suite().mavPar);
    EXPECT_EQ(written[4], QStringLiteral("  5 1"));

    // Change one of each kind; writing and reading back gives the same typed values.
    MavSettings& m = suite().mav;
    // Changing the typed settings is enough, as the save builds its lines from them; the texts
    // read earlier need no matching change.
    m.flag[5] = false;
    m.flag[4] = true;
    m.number[8] = 3;
    m.number[mavSharedWith20] = 17;
    m.real[mavActiveHeight] = 12.3456;
    // Tells cutting from rounding: the whole part is -45, whereas rounding, or going down to the
    // next lower integer, would give -46.
    m.real[32] = -45.9;
    m.text[mavTextFont2] = QStringLiteral("Liberation Sans");
    // A copy, because m refers to the settings that the reset clears.
    const MavSettings before = m;
    ASSERT_TRUE(SaveMavPar());
    resetSuite();
    // The reset also cleared the project folder; without this line the reader would not look where
    // the file was just saved.
    suite().settingsFolder = project;
    read_mav_par_file(error);
    ASSERT_EQ(error, 0);
    const MavSettings& after = suite().mav;
    for (int k = 1; k <= mavEntries; ++k) {
        // The kind of an entry decides which of the arrays flag, number, text or real holds its
        // value, so only that one is compared.
        switch (MavEntryKind(k)) {
        case MavKind::Flag:
        case MavKind::YesNo:
            EXPECT_EQ(after.flag[k], before.flag[k]) << k;
            break;
        case MavKind::Integer:
            EXPECT_EQ(after.number[k], before.number[k]) << k;
            break;
        case MavKind::Text:
            EXPECT_EQ(after.text[k], before.text[k]) << k;
            break;
        // Real values may change when written, by rounding or loss of the fraction, so the two
        // that were set are checked on their own after the loop.
        case MavKind::Real:
            break;
        // Such an entry has no typed value to compare; its text is just carried from file to file.
        case MavKind::Unchanged:
            break;
        }
    }
    EXPECT_NEAR(after.real[mavActiveHeight], 12.3456, 1e-9);
    EXPECT_DOUBLE_EQ(after.real[32], -45.0); // written as its whole part
    // Entry 20 was not set in this test. It follows the entry that shares its value, which was set
    // to 17 and is written in both places.
    EXPECT_EQ(suite().mavPar[20].value, QStringLiteral("17"));
    // The written texts are a fixed point: a second save writes the same bytes.
    const QByteArray first = readBytes(inProject("mav.par"));
    ASSERT_TRUE(SaveMavPar());
    EXPECT_EQ(readBytes(inProject("mav.par")), first);
}

TEST_F(SettingsFiles, MavParBadFile) {
    // A line without a number stops reading: error 1, no message, entries read before stay.
    writeBytes(inProject("MAV.PAR"), "5 0\r\n8 15\r\nnot a number\r\n9 7\r\n");
    int error = 0;
    read_mav_par_file(error);
    EXPECT_EQ(error, 1);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_FALSE(suite().mav.flag[5]);
    EXPECT_EQ(suite().mav.backgroundColour(), 15);
    // The line "9 7" comes after the bad one and is never reached, yet the entry still has a
    // usable value.
    EXPECT_EQ(suite().mav.number[9], 1000); // not read: default

    // A folder in the file's place cannot be read.
    resetSuite();
    suite().settingsFolder = tmp.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(suite().settingsFolder + QStringLiteral("/mav.par")));
    read_mav_par_file(error);
    // A mav.par that exists but cannot be read is an error, unlike a missing one, which gives 0.
    EXPECT_EQ(error, 1);
    // Defaults are filled in even when reading fails, so callers find complete settings whatever
    // the error value.
    EXPECT_TRUE(suite().mav.flag[5]);

    // A failed write says so.
    blockWrites();
    EXPECT_FALSE(SaveMavPar());
    // Exactly one message also shows that the two failed reads above said nothing.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Filen %1/mav.par kan ikke gemmes !").arg(suite().settingsFolder));
}

// --- shared folders --------------------------------------------------------------------------

TEST_F(SettingsFiles, SharedFolderLookup) {
    struct Case {
        int entry;
        // The three lookups have the same signature, so a pointer to each lets them all go through
        // the same steps.
        QString (*path)(const SuiteTables&);
        const char* name;
    };
    const Case cases[] = {
        {228, Tovr2ParPath, "tovr2.par"}, {229, Tovr3ParPath, "tovr3.par"}, {230, MavParPath, "mav.par"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SuiteTables& s = suite();
        // Empty entry, or a shared folder without the file: the project folder, the
        // spelling of the file on disk when there is one.
        EXPECT_EQ(c.path(s), inProject(c.name));
        // The entry now names the shared folder, but the file is not there yet, so the lookup must
        // fall back to the project folder.
        s.tovrPar[c.entry].value = shared + u'/';
        EXPECT_EQ(c.path(s), inProject(c.name));
        // Puts the whole path in capitals and then restores the folder part, so that only the file
        // name changes: .../project/tovr2.par becomes .../project/TOVR2.PAR.
        writeBytes(inProject(c.name).toUpper().replace(project.toUpper(), project), "");
        EXPECT_EQ(c.path(s), project + u'/' + QString::fromLatin1(c.name).toUpper());

        // The file in the shared folder (found in any case) wins; "\" and "/" endings alike.
        writeBytes(shared + u'/' + QString::fromLatin1(c.name).toUpper(), "");
        const QString expected = shared + u'/' + QString::fromLatin1(c.name).toUpper();
        for (const QString& folder :
             {shared + u'/', shared + u'\\', shared, QStringLiteral("  ") + shared + u'/'}) {
            s.tovrPar[c.entry].value = folder;
            EXPECT_EQ(c.path(s), expected) << folder.toStdString();
        }
        // An entry of blanks counts as empty. The shared file still exists at this point, so the
        // project file is found only if the blanks are trimmed first.
        s.tovrPar[c.entry].value = QStringLiteral("   ");
        EXPECT_EQ(c.path(s), project + u'/' + QString::fromLatin1(c.name).toUpper());
    }
}

TEST_F(SettingsFiles, SharedMavParIsWrittenBack) {
    suite().tovrPar[230].value = shared + u'\\';
    writeBytes(inShared("Mav.Par"), "8 12\r\n");
    writeBytes(inProject("mav.par"), "8 3\r\n");
    int error = 0;
    read_mav_par_file(error);
    ASSERT_EQ(error, 0);
    // 12 is the value in the shared file; 3 would mean that the project's own file had been read.
    EXPECT_EQ(suite().mav.backgroundColour(), 12);
    suite().mav.number[8] = 5;
    ASSERT_TRUE(SaveMavPar());
    // The save goes to the file that was read, under its spelling on disk. Writing "mav.par"
    // beside "Mav.Par" would leave two files, and the lookup could pick the old one.
    EXPECT_TRUE(readBytes(inShared("Mav.Par")).contains("  8 5\r\n"));
    EXPECT_EQ(readBytes(inProject("mav.par")), QByteArray("8 3\r\n"));
    EXPECT_FALSE(QFile::exists(inShared("mav.par")));
}

// --- tovr2.par -------------------------------------------------------------------------------

TEST_F(SettingsFiles, Tovr2Par) {
    QByteArray file = "1 Leica 8 N 1 2 9600 N 6 21 GSI J 0 0\r\n"
                      "1 Short\r\n"; // the missing fields keep their defaults
    // With the two lines above this makes eleven instruments, one more than the table takes.
    for (int i = 3; i <= 11; ++i)
        file += "1 I" + QByteArray::number(i) + "\r\n";
    writeBytes(inProject("TOVR2.PAR"), file);
    int error = -1;
    ReadTovr2Par(error);
    ASSERT_EQ(error, 0);
    const SuiteTables& s = suite();
    EXPECT_EQ(s.instrumentCount, 10); // the eleventh line is ignored
    const kvpcomm_type& e = s.instruments[1];
    // The fields are listed in the order they have in the file, so the result can be compared with
    // the input line split at its blanks.
    const QStringList got = {e.active,  e.besk, e.databit, e.parity, e.stopbit, e.comnr, e.baud,
                             e.acknack, e.ack,  e.nack,    e.defext, e.cts,     e.pads,  e.ilev};
    EXPECT_EQ(got, QString("1 LEICA 8 N 1 2 9600 N 6 21 GSI J 0 0").split(u' '));
    EXPECT_EQ(s.instruments[2].besk, QStringLiteral("SHORT"));
    EXPECT_EQ(s.instruments[2].baud, QStringLiteral("1200"));
    EXPECT_EQ(s.instruments[2].defext, QStringLiteral("GEO"));
    EXPECT_EQ(s.instruments[10].besk, QStringLiteral("I10"));

    // Writing pads the fields to fixed columns, so the line differs from the one that was read
    // although its fields are the same.
    EXPECT_EQ(FormatTovr2Line(e),
              QStringLiteral(" 1 LEICA                                    8 N 1 2  9600 N  6 21 GSI J 0  0"));
    // The built-in description keeps its small letters here; capitals come with reading, as
    // "Leica" shows above.
    EXPECT_EQ(FormatTovr2Line(DefaultInstrument(1)),
              QStringLiteral(" 2 Standard                                 7 E 1 1  1200 N  0  0 GEO J 0  0"));
}

TEST_F(SettingsFiles, Tovr2ParRoundTrip) {
    int error = 0;
    ReadTovr2Par(error); // no file: the message, error 1, the defaults
    EXPECT_EQ(error, 1);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Filen %1 kan ikke åbnes !").arg(inProject("tovr2.par")));
    // Even after a failed read there is one instrument to work with, and the first is the one
    // whose active field is "2".
    EXPECT_EQ(suite().instrumentCount, 1);
    EXPECT_EQ(suite().instruments[1].active, QStringLiteral("2"));
    EXPECT_EQ(suite().instruments[2].active, QStringLiteral("1"));

    // A description with blanks, an empty field and a long description still read back as
    // the same fields.
    suite().instruments[3].besk = QStringLiteral("TOTAL STATION, NORTH");
    suite().instruments[4].cts = QString();
    suite().instruments[5].besk = QStringLiteral("A VERY LONG DESCRIPTION OF AN INSTRUMENT THAT GOES ON");
    suite().instruments[6].besk = QStringLiteral("AN EVEN LONGER DESCRIPTION WITH MANY BLANKS IN IT");
    InstrumentTable expected = suite().instruments;
    // Descriptions are cut at 40 characters. The first cut falls right after "INSTRUMENT", at the
    // end of a word; the second falls inside "BLANKS" and leaves "BLA".
    expected[5].besk.truncate(40);
    expected[6].besk.truncate(40);
    for (int i = 1; i <= instrumentEntryCount; ++i)
        expected[i].besk = expected[i].besk.toUpper();
    ASSERT_TRUE(SaveTovr2Par());
    const QByteArray bytes = readBytes(inProject("tovr2.par"));
    // All ten entries are written although instrumentCount was 1, and reading them back therefore
    // raises the count to 10.
    EXPECT_EQ(bytes.count("\r\n"), 10);

    messages.clear();
    ReadTovr2Par(error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(suite().instrumentCount, 10);
    // Formatted lines are compared instead of single fields, so an empty field only has to be
    // written the same way again, whatever text it was read as.
    for (int i = 1; i <= instrumentEntryCount; ++i)
        EXPECT_EQ(FormatTovr2Line(suite().instruments[i]), FormatTovr2Line(expected[i])) << i;

    blockWrites();
    EXPECT_FALSE(SaveTovr2Par());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Fejl ved filen: %1/tovr2.par").arg(suite().settingsFolder));
}

// --- tovr3.par -------------------------------------------------------------------------------

TEST_F(SettingsFiles, Tovr3Par) {
    writeBytes(inProject("tovr3.par"), "1 notepad.exe\r\n"
                                      "10 Editor\r\n"
                                      " 2   /usr/bin/kate  \r\n"
                                      "11 Kate med blanke\r\n"
                                      "\r\n"
                                      "19 ignored\r\n"
                                      "0 ignored\r\n");
    int error = -1;
    ReadTovr3Par(error);
    ASSERT_EQ(error, 0);
    const MenuTable& m = suite().supMenu;
    EXPECT_EQ(m[1].exe, QStringLiteral("notepad.exe"));
    EXPECT_EQ(m[1].txt, QStringLiteral("Editor"));
    EXPECT_EQ(m[2].exe, QStringLiteral("/usr/bin/kate"));
    EXPECT_EQ(m[2].txt, QStringLiteral("Kate med blanke"));
    // Entry 0 exists in the table but has no number in the file; the line "0 ignored" must not
    // reach it.
    EXPECT_TRUE(m[0].exe.isEmpty() && m[0].txt.isEmpty());
    EXPECT_TRUE(m[3].exe.isEmpty());

    ASSERT_TRUE(SaveTovr3Par());
    const QStringList lines =
        QString::fromLatin1(readBytes(inProject("tovr3.par"))).split(QStringLiteral("\r\n"));
    // 18 numbered lines, plus the empty text after the last line end.
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], QStringLiteral(" 1 notepad.exe"));
    // An entry without a program still gets its line, so the file always has the same 18 numbers.
    EXPECT_EQ(lines[2], QStringLiteral(" 3 "));
    EXPECT_EQ(lines[9], QStringLiteral("10 Editor"));
    EXPECT_EQ(lines[10], QStringLiteral("11 Kate med blanke"));

    // A copy, because m refers to the table that the next read fills again.
    const MenuTable before = m;
    ReadTovr3Par(error);
    ASSERT_EQ(error, 0);
    for (int i = 0; i < menuEntryCount; ++i) {
        EXPECT_EQ(suite().supMenu[i].exe, before[i].exe);
        EXPECT_EQ(suite().supMenu[i].txt, before[i].txt);
    }

    // A line without a number is a read error; the lines before it stay.
    writeBytes(inProject("tovr3.par"), "1 a.exe\r\nxyz\r\n10 A\r\n");
    ReadTovr3Par(error);
    EXPECT_EQ(error, 1);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("kan ikke åbnes !")));
    EXPECT_EQ(suite().supMenu[1].exe, QStringLiteral("a.exe"));
    // "Editor" from the earlier read is gone and "10 A" was not reached: the table is emptied
    // before reading, so a failed read leaves no mixture of old and new entries.
    EXPECT_TRUE(suite().supMenu[1].txt.isEmpty());

    blockWrites();
    EXPECT_FALSE(SaveTovr3Par());
    // Takes the last message, since the one from the failed read above is still in the list.
    EXPECT_EQ(messages.shown().last().text,
              QStringLiteral("Filen %1/tovr3.par kan ikke gemmes !").arg(suite().settingsFolder));
}

// --- kvpinit.par -----------------------------------------------------------------------------

TEST_F(SettingsFiles, KvpinitPar) {
    QByteArray file = "header line that is skipped\r\n"
                      "pkt \"Punkt fil\" c:\\kvp6\\pkt\\\r\n"
                      "\r\n"
                      "obs,observationer\r\n";
    // Goes up to k105, past the 100 entries the table takes. As pkt and obs are entries 1 and 2,
    // each k-number equals its index.
    for (int i = 3; i <= 105; ++i)
        file += "k" + QByteArray::number(i) + " l s\r\n";
    writeBytes(inProject("KvpInit.par"), file);
    int error = -1;
    ReadKvpinitPar(error);
    ASSERT_EQ(error, 0);
    const SuiteTables& s = suite();
    EXPECT_EQ(s.initCount, initLineCount);
    EXPECT_EQ(s.initLines[1].kort, QStringLiteral("PKT"));
    EXPECT_EQ(s.initLines[1].lang, QStringLiteral("PUNKT FIL"));
    // Capitals are applied to all three fields, the folder path included.
    EXPECT_EQ(s.initLines[1].sti, QStringLiteral("C:\\KVP6\\PKT\\"));
    EXPECT_EQ(s.initLines[2].kort, QStringLiteral("OBS"));
    EXPECT_EQ(s.initLines[2].lang, QStringLiteral("OBSERVATIONER"));
    EXPECT_TRUE(s.initLines[2].sti.isEmpty());
    // Neither the header nor the blank line uses up an index; otherwise K100 would not be at 100.
    EXPECT_EQ(s.initLines[100].kort, QStringLiteral("K100"));

    // A header only, and no file at all.
    writeBytes(inProject("KvpInit.par"), "header");
    ReadKvpinitPar(error);
    EXPECT_EQ(error, 0);
    // The 100 entries from the first read must not survive a file that has only a header.
    EXPECT_EQ(suite().initCount, 0);
    EXPECT_TRUE(suite().initLines[1].kort.isEmpty());
    QFile::remove(inProject("KvpInit.par"));
    ReadKvpinitPar(error);
    // Unlike mav.par, a missing kvpinit.par is an error and gives a message; the header-only file
    // above gave none.
    EXPECT_EQ(error, 1);
    ASSERT_EQ(messages.shown().size(), 1);
}

// The line parsers take any bytes without harm.
TEST_F(SettingsFiles, ParsersTakeAnyInput) {
    const QStringList junk = {QString(),
                              QStringLiteral("\""),
                              QStringLiteral("99999999999999 x"),
                              QStringLiteral("-5 x"),
                              QString(QChar(0)) + u'\x7f',
                              QStringLiteral(";;;,,,\t\t"),
                              QStringLiteral("\"unclosed quote and more words"),
                              QString(5000, u'9')};
    InstrumentTable instruments;
    MenuTable menu;
    InitTable init;
    MavParTable mav;
    MavSettings settings;
    // The first round parses the eight odd lines alone. The second adds 300 more, well past the 10
    // instruments and 100 kvpinit entries there is room for, into tables still holding the first
    // round's results.
    for (int round = 0; round < 2; ++round) {
        QStringList lines = junk;
        if (round == 1)
            for (int i = 0; i < 300; ++i)
                lines += junk[i % junk.size()];
        EXPECT_LE(ParseTovr2Lines(lines, instruments), instrumentEntryCount);
        // Gives no count to check; the test is that it returns with numbers such as -5 and
        // 99999999999999, which lie outside the table.
        ParseTovr3Lines(lines, menu);
        EXPECT_LE(ParseKvpinitLines(lines, init), initLineCount);
        ParseMavParLines(lines, mav);
        // Needs the texts from the line before. Whatever they are, entry 34 must end within 1..6.
        MavTextsToSettings(mav, settings);
        EXPECT_GE(settings.number[34], 1);
        EXPECT_LE(settings.number[34], 6);
    }
}

} // namespace
} // namespace kvp
