/*
 * Tests reading, applying and saving the two project files tovr.par and tovr.adm, and the search
 * for a text editor. A test writes bytes into the temporary project folder, calls the reader, and
 * checks the table and the working values in suite(), the messages shown and the bytes written
 * back. suite() is shared, so SetUp resets it before it sets the project folder. Environment
 * variables are replaced for a scope, so that the defaults taken from them do not depend on the
 * machine. One test feeds random bytes straight to the parsing and formatting functions, without
 * files.
 */
#include "common/data/tovrfiles.h"

#include "common/data/crsnames.h"
#include "common/data/tests/test_support.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <clocale>
#include <ostream>
#include <random>

namespace kvp {
namespace {

using platform::ScriptedPresenter;

using test::readBytes;
using test::writeBytes;

// The owner's execute permission makes the file count as a program in the editor search; what it
// contains is never run here.
void makeExecutable(const QString& path) {
    writeBytes(path, "#!/bin/sh\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Sets an environment variable for the life of a scope.
class ScopedEnv {
  public:
    // Remembers whether the variable was set at all, since an unset and an empty one both read as
    // empty. A null value removes the variable for the scope, while an empty one that is not null
    // sets it to nothing.
    ScopedEnv(const char* name, const QString& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)) {
        m_old = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    }
    // Puts back the old value or removes the variable. Scopes on the same name have to be nested,
    // which the order of local variables gives.
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// A fresh suite whose project folder is a temporary folder, with the ported defaults pinned
// (data folder and editor inside the temporary folder) and every message recorded.
class TovrFiles : public ::testing::Test {
  protected:
    // The editor file is made here, after VISUAL was already pointed at its path by the member
    // below; it only has to exist before a test reads defaults.
    void SetUp() override {
        std::setlocale(LC_ALL, "C");
        ASSERT_TRUE(tmp.isValid());
        resetSuite();
        suite().settingsFolder = tmp.path();
        QDir(tmp.path()).mkpath(QStringLiteral("bin"));
        editor = tmp.filePath(QStringLiteral("bin/myeditor"));
        makeExecutable(editor);
    }

    QString path(const QString& name) const { return tmp.filePath(name); }
    QStringList shownTexts() const {
        QStringList t;
        for (const auto& s : presenter.shown())
            t.append(s.text);
        return t;
    }

    // Declared first because the initialisers of dataHome and visual take paths from it.
    // Destruction runs the other way, so the environment is restored before the folder is removed.
    QTemporaryDir tmp;
    QString editor;
    ScopedEnv dataHome{"XDG_DATA_HOME", tmp.filePath(QStringLiteral("data"))};
    ScopedEnv visual{"VISUAL", tmp.filePath(QStringLiteral("bin/myeditor"))};
    ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
};

TEST_F(TovrFiles, OneEntryFileReadsWithDefaultsAndSavesBack261Lines) {
    writeBytes(path("tovr.par"), "2 UTM\r\n");
    int error = -1;
    ReadTovrPar(error);
    ASSERT_EQ(error, 0);
    EXPECT_TRUE(presenter.shown().isEmpty());
    ASSERT_TRUE(SaveTovrPar());

    const QByteArray bytes = readBytes(path("tovr.par"));
    // Equal counts of CR LF and of LF mean that no line ends in a bare LF.
    EXPECT_EQ(bytes.count("\r\n"), 261);
    EXPECT_EQ(bytes.count('\n'), 261);
    const QStringList lines = platform::splitTextLines(bytes);
    ASSERT_EQ(lines.size(), 261);
    // Lines as the format and the built-in defaults give them.
    const struct {
        // Entry numbers count from 1 and the list from 0, so entry n is lines[n - 1].
        int line;
        const char* text;
    } expected[] = {
        {1, " 1 400 GON"},
        {2, " 2 UTM"},
        {3, " 3 --------------------"},
        {9, " 9 80"},
        {19, "19 6378388.0"},
        {35, "35 JA"},
        {37, "37    Pktnr"},
        {41, "41    Z"},
        {52, "52 "},
        {100, "100 JA"},
        {114, "114 DNN"},
        {142, "142  NEJ"},
        {150, "150 "},
        {157, "157 PKT"},
        {207, "207 ----------"},
        {222, "222     Hor"},
        {226, "226     Afs"},
        {240, "240 32"},
        {241, "241 n"},
        {260, "260 /usr/share/proj"},
        {261, "261 0"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(lines[e.line - 1], QString::fromUtf8(e.text)) << "line " << e.line;
    // The ported places: the user's data folder and the editor found.
    const QString data = tmp.filePath(QStringLiteral("data")) + QStringLiteral("/Kvp/");
    // lines[50] is entry 51, lines[64] entry 65 and lines[139] entry 140.
    EXPECT_EQ(lines[50], QStringLiteral("51 ") + data);
    EXPECT_EQ(lines[64], QStringLiteral("65 ") + editor);
    EXPECT_EQ(lines[139], QStringLiteral("140 ") + data + QStringLiteral("GEOIDER/DNN/MANAGER.TAB"));
    // Numbers are right-aligned to two places below 100 and take three from there on, with one
    // blank after them: " 7 " and "100 ".
    for (int k = 1; k <= 261; ++k)
        EXPECT_TRUE(lines[k - 1].startsWith(QString::number(k).rightJustified(k < 100 ? 2 : 3) + u' ')) << k;

    // Read back, the table is the same.
    const TovrParTable first = suite().tovrPar;
    ReadTovrPar(error);
    ASSERT_EQ(error, 0);
    // The default of entry 142 begins with a blank, written as "142  NEJ". Reading trims it, so
    // this one entry comes back shorter than it was.
    for (int k = 1; k <= 261; ++k)
        EXPECT_EQ(suite().tovrPar[k].value, k == 142 ? QStringLiteral("NEJ") : first[k].value) << k;
}

TEST_F(TovrFiles, WorkingValuesFollowTheTable) {
    writeBytes(path("tovr.par"), "2 UTM\n46 1\n169 8\n11 4\n58 data\\pkt\\\n7 abc\n19 6378137\n"
                                 "233 NEJ\n28 Nej\n157 KOR PKT\n251 nr3.pkt\n");
    int error = -1;
    ReadTovrPar(error);
    ASSERT_EQ(error, 0);
    // A reference to the live tables, not a copy: the checks after the later ApplyTovrSettings
    // calls see the new values through it.
    const SuiteTables& s = suite();
    EXPECT_EQ(s.coordSystem, QStringLiteral("UTM"));
    EXPECT_EQ(s.axisOrder, AxisOrderOf(QStringLiteral("UTM")));
    EXPECT_EQ(s.axisOrder, QStringLiteral("NE"));
    // The file gives no zone or hemisphere, so these are the defaults of entries 240 and 241.
    EXPECT_EQ(s.utmZone, QStringLiteral("32"));
    EXPECT_EQ(s.hemisphere, QStringLiteral("n"));
    EXPECT_EQ(s.instrHeightDecimals, 1);
    EXPECT_EQ(s.geoDecimals, 8);
    EXPECT_EQ(s.codeLength, 4);
    EXPECT_EQ(s.listCoordDecimals, 0); // not a number
    EXPECT_EQ(s.earthRadius, 6378137.0);
    EXPECT_EQ(s.angleDecimals, 4);
    EXPECT_EQ(s.codeSystemType, 3);
    EXPECT_FALSE(s.useBuiltinEditor);
    EXPECT_FALSE(s.flag28);
    EXPECT_TRUE(s.flag79);
    EXPECT_EQ(s.colPktnr, QStringLiteral("   Pktnr"));
    EXPECT_EQ(s.keptTexts[2], QStringLiteral("nr3.pkt"));
    // File kinds: folders 51..60, 76, 77, 163, 227, 58, 236, 238, 239, 248; extensions
    // 150..159 then the fixed ones from kind 13 on.
    EXPECT_EQ(s.kindFolder[8], QStringLiteral("data/pkt/"));
    EXPECT_EQ(s.kindFolder[15], QStringLiteral("data/pkt/"));
    EXPECT_EQ(s.tovrPar[58].value, QStringLiteral("data\\pkt\\"));
    EXPECT_EQ(s.kindFolder[1], tmp.filePath(QStringLiteral("data")) + QStringLiteral("/Kvp/"));
    // Slot 0 only fills the place, as kinds count from 1. Kind 8 takes entry 157, and kind 16
    // shows the same text, so it follows that entry and is not fixed.
    const char* ext[] = {"", "", "",    "TMP", "RES", "PLT",     "GEO", "OBS", "KOR PKT", "FIX", "DGN",
                         "", "", "dsf", "jpg", "dbf", "KOR PKT", "jpg", "obj", "tif",     "",    ""};
    for (int k = 1; k <= 21; ++k)
        EXPECT_EQ(s.kindExt[k], QString::fromUtf8(ext[k])) << "kind " << k;

    // First-letter flags leave the flag on any other text; 233 empty means the own editor.
    suite().tovrPar[28].value = QStringLiteral("Ja");
    // Changing the table alone does nothing to the working values; ApplyTovrSettings has to
    // follow.
    suite().tovrPar[79].value = QStringLiteral("N");
    suite().tovrPar[233].value.clear();
    ApplyTovrSettings();
    EXPECT_TRUE(s.flag28);
    EXPECT_FALSE(s.flag79);
    EXPECT_TRUE(s.useBuiltinEditor);
    suite().tovrPar[28].value = QStringLiteral("x");
    ApplyTovrSettings();
    EXPECT_TRUE(s.flag28);

    // Saving copies back the working code system type and the kept texts.
    suite().codeSystemType = 2;
    suite().keptTexts[0] = QStringLiteral("a.pkt");
    ASSERT_TRUE(SaveTovrPar());
    const QStringList lines = platform::splitTextLines(readBytes(path("tovr.par")));
    ASSERT_EQ(lines.size(), 261);
    EXPECT_EQ(lines[69], QStringLiteral("70 2"));
    EXPECT_EQ(lines[248], QStringLiteral("249 a.pkt"));
    EXPECT_EQ(lines[250], QStringLiteral("251 nr3.pkt"));
}

TEST_F(TovrFiles, LineRules) {
    const QString longValue(300, u'a');
    const QByteArray file = "\r\n"
                            "37    Pktnr\r\n"
                            "2    UTM    \r\n"
                            "   7 5\r\n"
                            "52\r\n"
                            "11\r\n"
                            "222     Hor  \r\n"
                            "3\tabc\t\r\n"
                            "65 /opt/my editor/ed\r\n"
                            "  \r\n"
                            "0 zero\r\n"
                            "262 beyond\r\n"
                            "-5 negative\r\n"
                            "99999999999 huge\r\n"
                            "4 1\r\n"
                            "4 2\r\n"
                            "80 " +
                            longValue.toLatin1() + "\r\n38\r\n";
    // The blank lines and the numbers 0, 262, -5 and 99999999999 lie outside entries 1 to 261.
    // They are passed over without an error, even the one too large for an int.
    writeBytes(path("tovr.par"), file);
    int error = -1;
    ReadTovrPar(error);
    ASSERT_EQ(error, 0);
    const struct {
        int entry;
        QString value;
    } cases[] = {
        {37, QStringLiteral("   Pktnr")},   // column texts keep their leading blanks
        {2, QStringLiteral("UTM")},         // other values are trimmed
        {7, QStringLiteral("5")},           // blanks before the number
        {52, QString()},                    // present but empty: its (empty) default
        {11, QStringLiteral("3")},          // present but empty: its default
        {222, QStringLiteral("    Hor  ")}, // only the separating blank goes
        {3, QStringLiteral("abc")},         // a tab separates too
        {65, QStringLiteral("/opt/my editor/ed")},
        {4, QStringLiteral("2")},        // the later line wins
        {80, QString(255 - 1, u'a')},    // 255 characters after the number, the blank included
        {38, QStringLiteral("   Kode")}, // a column text given empty takes its default
    };
    for (const auto& c : cases)
        EXPECT_EQ(suite().tovrPar[c.entry].value, c.value) << "entry " << c.entry;
}

TEST_F(TovrFiles, BadFilesGiveErrorOneAndLoseNothing) {
    struct Case {
        const char* name;
        QByteArray content; // null: no file; "dir": a folder named tovr.par
        int readEntry;      // an entry read before the failing line (0: none)
    };
    const Case cases[] = {
        {"missing", QByteArray(), 0},
        {"folder", "dir", 0},
        {"word first", "2 UTM\r\n11 4\r\nUTM 2\r\n7 1\r\n", 11},
        {"glued number", "2UTM\r\n", 0},
    };
    // The suite is not reset between the cases. The third one expects entries 7 and 9 to be empty,
    // so a case placed before it must not fill them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        suite().settingsFolder = dir.path();
        const QString file = dir.filePath(QStringLiteral("tovr.par"));
        // The text "dir" is a marker and not file content; a null content makes nothing at all.
        if (c.content == "dir") {
            QDir(dir.path()).mkdir(QStringLiteral("tovr.par"));
        } else if (!c.content.isNull()) {
            writeBytes(file, c.content);
        }
        // Drops the message of the case before, so that exactly one is expected below.
        presenter.clear();
        // Starts at 0 so that the 1 below must come from the call. Tests that expect success start
        // at -1 for the same reason.
        int error = 0;
        ReadTovrPar(error);
        EXPECT_EQ(error, 1);
        EXPECT_EQ(shownTexts(),
                  QStringList(QStringLiteral("Filen ") + file + QStringLiteral(" kan ikke åbnes !")));
        // Lines before the bad one stay read: entry 11 holds 4. Entry 7 comes after it, and entry
        // 9 would be 80 if defaults had been filled in.
        if (c.readEntry) {
            EXPECT_EQ(suite().tovrPar[c.readEntry].value, QStringLiteral("4"));
            EXPECT_TRUE(suite().tovrPar[7].value.isEmpty()); // not read, no defaults filled
            EXPECT_TRUE(suite().tovrPar[9].value.isEmpty());
        }
        if (!c.content.isNull() && c.content != "dir") {
            // A failed read must leave the user's file as it was, byte for byte.
            EXPECT_EQ(readBytes(file), c.content);
        }
        EXPECT_EQ(QFileInfo(file).isDir(), c.content == "dir");
    }
}

TEST_F(TovrFiles, FailedWritesSayCannotBeSavedAndKeepWhatIsThere) {
    // A folder named tovr.par / tovr.adm with a file in it: it cannot be replaced.
    for (const char* name : {"tovr.par", "tovr.adm"}) {
        QDir(tmp.path()).mkpath(QString::fromUtf8(name));
        writeBytes(path(QString::fromUtf8(name) + QStringLiteral("/keep.txt")), "keep");
    }
    // Fills the table without reading a file, so that there is something to save.
    FillTovrParDefaults(suite().tovrPar);
    EXPECT_FALSE(SaveTovrPar());
    EXPECT_FALSE(SaveTovrAdm());
    EXPECT_EQ(
        shownTexts(),
        (QStringList{QStringLiteral("Filen ") + path("tovr.par") + QStringLiteral(" kan ikke gemmes !"),
                     QStringLiteral("Filen ") + path("tovr.adm") + QStringLiteral(" kan ikke gemmes !")}));
    EXPECT_EQ(readBytes(path("tovr.par/keep.txt")), "keep");
    EXPECT_EQ(readBytes(path("tovr.adm/keep.txt")), "keep");

    // A project folder that does not exist.
    presenter.clear();
    // Saving does not create the missing project folder; it fails with the same message.
    suite().settingsFolder = path("gone");
    EXPECT_FALSE(SaveTovrPar());
    EXPECT_EQ(shownTexts(), QStringList(QStringLiteral("Filen ") + path("gone/tovr.par") +
                                        QStringLiteral(" kan ikke gemmes !")));
}

TEST_F(TovrFiles, NamesAreFoundWhateverTheirCase) {
    writeBytes(path("TOVR.PAR"), "2 UTM\r\n");
    // The text goes to admLines[1] although its number is 8: the place in the file counts, not the
    // number.
    writeBytes(path("Tovr.Adm"), " 8  a\r\n");
    EXPECT_TRUE(TovrFilesExist());
    int error = -1;
    ReadTovrPar(error);
    EXPECT_EQ(error, 0);
    ReadTovrAdm(error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(suite().tovrPar[2].value, QStringLiteral("UTM"));
    EXPECT_EQ(suite().admLines[1], QStringLiteral("a"));
    ASSERT_TRUE(SaveTovrPar());
    ASSERT_TRUE(SaveTovrAdm());
    // Written over the files that are there, no second spelling made.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files, QDir::Name), (QStringList{"TOVR.PAR", "Tovr.Adm"}));
    EXPECT_EQ(platform::splitTextLines(readBytes(path("TOVR.PAR"))).size(), 261);

    // With tovr.par still there, the answer is false: both files are needed.
    QFile::remove(path("Tovr.Adm"));
    EXPECT_FALSE(TovrFilesExist());
}

TEST_F(TovrFiles, AdministrationLines) {
    // Two lines more than the ten that are kept, with extra blanks on both sides of the text that
    // must be trimmed away.
    QByteArray twelve;
    for (int i = 1; i <= 12; ++i)
        twelve += QByteArray::number(i) + "   line " + QByteArray::number(i) + "  \r\n";
    writeBytes(path("tovr.adm"), twelve);
    suite().admLines[10] = QStringLiteral("from before");
    int error = -1;
    ReadTovrAdm(error);
    ASSERT_EQ(error, 0);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(suite().admLines[i], QStringLiteral("line %1").arg(i));
    EXPECT_EQ(suite().currentJob, QStringLiteral("line 6"));

    ASSERT_TRUE(SaveTovrAdm());
    const QByteArray written = readBytes(path("tovr.adm"));
    // Each line is written with the number 8, whatever number it was read with.
    EXPECT_TRUE(written.startsWith(" 8  line 1\r\n 8  line 2\r\n"));
    EXPECT_TRUE(written.endsWith(" 8  line 10\r\n"));
    EXPECT_EQ(platform::splitTextLines(written).size(), 10);

    // A short file (with a blank line and Danish letters) leaves the rest empty.
    writeBytes(path("tovr.adm"), QByteArray(" 8  Sk\xe5ne\r\n\r\n 8  \xc5rhus\r\n"));
    suite().admLines[1].clear();
    ReadTovrAdm(error);
    ASSERT_EQ(error, 0);
    // Saving and reading again shows that the empty entries, too, survive the way through the
    // file.
    ASSERT_TRUE(SaveTovrAdm());
    ReadTovrAdm(error);
    EXPECT_EQ(suite().admLines[1], QStringLiteral("Skåne"));
    EXPECT_EQ(suite().admLines[2], QStringLiteral("Århus"));
    for (int i = 3; i <= 10; ++i)
        EXPECT_TRUE(suite().admLines[i].isEmpty()) << i;
    EXPECT_TRUE(suite().currentJob.isEmpty());
    // Four characters of prefix, five of name and two of line end make 11 bytes, so å was written
    // as one byte.
    EXPECT_EQ(readBytes(path("tovr.adm")).left(11), QByteArray(" 8  Sk\xe5ne\r\n"));

    // Missing or unreadable.
    QFile::remove(path("tovr.adm"));
    ReadTovrAdm(error);
    EXPECT_EQ(error, 1);
    // A line that does not start with a number makes the whole read fail, just as a missing file
    // does. Both give the same message, hence the list of two.
    writeBytes(path("tovr.adm"), "DEMO\r\n");
    ReadTovrAdm(error);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(shownTexts(), (QStringList(2, QStringLiteral("Filen ") + path("tovr.adm") +
                                                QStringLiteral(" kan ikke åbnes !"))));
}

// Any bytes give a status and never a crash; what reads without error writes back to the
// same table. Inputs are lines of "<blanks><number><blank><value>" with random bytes in the
// values and, now and then, one byte anywhere replaced.
TEST_F(TovrFiles, AnyBytesGiveAStatusAndReadableOnesRoundTrip) {
    // The fixed seed gives the same inputs in each run, so a failure can be repeated.
    std::mt19937 random(20240307);
    // Gives 0 to n - 1. n must be above 0, as the remainder by zero is undefined.
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int readable = 0;
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        for (int line = pick(30); line > 0; --line) {
            // Numbers run from -10 to 289, so some fall outside the table on both sides.
            bytes += QByteArray(pick(3), ' ') + QByteArray::number(pick(300) - 10) + QByteArray(1 + pick(2), ' ');
            for (int i = pick(300); i > 0; --i) {
                const char c = static_cast<char>(pick(256));
                bytes += c == '\n' || c == '\r' ? ' ' : c; // no line end inside a line
            }
            bytes += pick(2) ? "\r\n" : "\n";
        }
        // About one round in four. The check for empty comes first, because pick must not be given
        // 0.
        if (!bytes.isEmpty() && pick(4) == 0)
            bytes[pick(static_cast<int>(bytes.size()))] = static_cast<char>(pick(256));
        const QStringList lines = platform::splitTextLines(bytes);
        TovrParTable first{};
        AdmLines adm{};
        // The result is not looked at; the call only has to cope with the bytes.
        ParseTovrAdmLines(lines, adm);
        // A refused input is a valid outcome and ends the round, as there is no table to compare.
        if (ParseTovrParLines(lines, first) != 0) continue;
        ++readable;
        TovrParTable second{};
        const QByteArray written = platform::joinTextLines(FormatTovrParLines(first));
        // What the formatter writes must always be readable, so an error here fails the test and
        // is not skipped.
        ASSERT_EQ(ParseTovrParLines(platform::splitTextLines(written), second), 0);
        for (int k = 1; k <= tovrParCount; ++k)
            ASSERT_EQ(second[k].value, first[k].value)
                << "entry " << k << " of " << bytes.toHex().toStdString();
    }
    // Guards against a test that passes because nearly all inputs were refused and nothing was
    // compared.
    EXPECT_GT(readable, 1000);
}

TEST_F(TovrFiles, TextEditorIsTheFirstFoundOnPath) {
    const QString bin = path("bin");
    makeExecutable(bin + QStringLiteral("/mousepad"));
    makeExecutable(bin + QStringLiteral("/nano"));
    // Replaces PATH as a whole, so that editors installed on the machine are not found.
    ScopedEnv p("PATH", bin);
    {
        // Hides the VISUAL set by the fixture, which would win otherwise, until the block ends.
        // With both variables unset, mousepad is taken before nano.
        ScopedEnv v("VISUAL", QString());
        ScopedEnv e("EDITOR", QString());
        EXPECT_EQ(DefaultTextEditor(), bin + QStringLiteral("/mousepad"));
    }
    {
        // A name in VISUAL that is not found on PATH is passed over, and EDITOR is tried next.
        ScopedEnv v("VISUAL", QStringLiteral("nosuch"));
        ScopedEnv e("EDITOR", QStringLiteral("nano"));
        EXPECT_EQ(DefaultTextEditor(), bin + QStringLiteral("/nano"));
    }
    // This test puts no program in that folder, so the search finds nothing and falls back to the
    // bare name xdg-open, without a folder.
    ScopedEnv empty("PATH", path("data"));
    ScopedEnv v("VISUAL", QString());
    ScopedEnv e("EDITOR", QString());
    EXPECT_EQ(DefaultTextEditor(), QStringLiteral("xdg-open"));
}

} // namespace
} // namespace kvp
