// The spreadsheet client: the macro texts of the recorded conversation, the selection rules,
// and catalogues exported into workbooks that outside readers (openpyxl, GDAL) read back.
#include "tools/kvpexcel/excelclient.h"

#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <map>

using namespace kvp::excel;
using kvp::platform::ScriptedPresenter;

namespace {

// ---- The recorded conversation --------------------------------------------------------------

// A recorder connected to a program whose selection answer gives the letters R and C.
struct Recorder {
    // The answers must be in place before Connect, which asks for the selection to learn the
    // letters. clearRecord then drops the commands of connecting, so a test sees only what it
    // caused itself.
    ExcelMacroRecorder excel;
    explicit Recorder(const QString& selection = QStringLiteral("[Book1]Sheet1!R1C1")) {
        excel.answer("Selection", {selection});
        excel.answer("Status", {"Ready"});
        excel.Connect();
        excel.clearRecord();
    }
};

// act drives one connected recorder, and commands is the complete list it must send, in order, so
// a surplus command fails the case as well.
struct CommandCase {
    const char* name;
    std::function<void(ExcelMacroRecorder&)> act;
    QStringList commands;
};

TEST(ExcelMacroRecorder, BuildsTheMacroTextsOfEachOperation) {
    const CommandCase cases[] = {
        {"text at a cell", [](auto& x) { x.WriteText(2, 1, "K1"); }, {R"%([FORMULA("K1", "R2C1")])%"}},
        {"text at row 0 moves down",
         [](auto& x) { x.WriteText(0, 1, "K1"); },
         {R"%([FORMULA("K1")])%", R"%([SELECT("R[1]C")])%"}},
        {"text at column 0 moves right",
         [](auto& x) {
             // A 0 for the row or the column means the active cell: the text goes out without an
             // address and a relative SELECT follows. The direction is set here because, left
             // alone, it is down, as the case before shows.
             x.MoveActiveCell = TCellDir::dirRight;
             x.WriteText(3, 0, "K1");
         },
         {R"%([FORMULA("K1")])%", R"%([SELECT("RC[1]")])%"}},
        {"up and left",
         [](auto& x) {
             // Three moves give two commands, since dirNone sends nothing.
             x.MoveActiveCell = TCellDir::dirUp;
             x.MoveToNextCell();
             x.MoveActiveCell = TCellDir::dirLeft;
             x.MoveToNextCell();
             x.MoveActiveCell = TCellDir::dirNone;
             x.MoveToNextCell();
         },
         {R"%([SELECT("R[-1]C")])%", R"%([SELECT("RC[-1]")])%"}},
        {"number with 3 decimals",
         [](auto& x) { x.WriteNumber(4, 2, 12.5); },
         {R"%([FORMULA(12.500, "R4C2")])%"}},
        {"number with a comma",
         [](auto& x) {
             // The separator changes only the digits' text: 12.5 with 3 decimals becomes 12,500,
             // while the comma before the address stays.
             x.DecimalSeparator = QLatin1Char(',');
             x.WriteNumber(4, 2, 12.5);
         },
         {R"%([FORMULA(12,500, "R4C2")])%"}},
        {"number with 0 and 9 decimals",
         [](auto& x) {
             // Decimals is read at each write, so one recorder can give 12.4 as 12 and then -0.5
             // as -0.500000000.
             x.Decimals = 0;
             x.WriteNumber(1, 1, 12.4);
             x.Decimals = 9;
             x.WriteNumber(1, 2, -0.5);
         },
         {R"%([FORMULA(12, "R1C1")])%", R"%([FORMULA(-0.500000000, "R1C2")])%"}},
        {"a quote is doubled",
         [](auto& x) { x.WriteText(1, 1, "a\"b"); },
         {R"%([FORMULA("a""b", "R1C1")])%"}},
        {"a formula text stays a text",
         [](auto& x) {
             // Only the first character decides: a leading = or + gets an apostrophe so that the
             // program keeps it as text, while 1+1 goes through unchanged.
             x.WriteText(1, 1, "=SUM(A1)");
             x.WriteText(1, 2, "+1");
             x.WriteText(1, 3, "1+1");
         },
         {R"%([FORMULA("'=SUM(A1)", "R1C1")])%", R"%([FORMULA("'+1", "R1C2")])%",
          R"%([FORMULA("1+1", "R1C3")])%"}},
        {"formula as given",
         [](auto& x) { x.WriteFormula(5, 6, "=A1*2"); },
         {R"%([FORMULA(=A1*2, "R5C6")])%"}},
        {"new table",
         [](auto& x) { x.NewTable(); },
         {"[APP.MINIMIZE()]", "[NEW(1)]", R"%([FORMULA("Table not ready", "R1C1")])%"}},
        {"table ready", [](auto& x) { x.TableReady(); }, {R"%([FORMULA("", "R1C1")])%", "[APP.RESTORE()]"}},
        {"error mode",
         [](auto& x) {
             // The macro's argument is the reverse of the parameter: true sends ERROR(0) and false
             // sends ERROR(1).
             x.SetErrorMode(true);
             x.SetErrorMode(false);
         },
         {"[ERROR(0)]", "[ERROR(1)]"}},
    };
    // A new recorder for each case keeps a direction, separator or decimal count set by one case
    // from reaching the next.
    for (const CommandCase& c : cases) {
        Recorder r;
        c.act(r.excel);
        EXPECT_EQ(r.excel.commands(), c.commands) << c.name;
    }
}

TEST(ExcelMacroRecorder, EveryBurstCountthCommandWaitsUntilTheProgramIsReady) {
    Recorder r;
    // Connecting sent two commands (the error mode and its restoring).
    r.excel.answer("Status", {"Busy", "Busy", "Ready"});
    // 126 writes bring the count to 128 together with the two commands of connecting, and 128 more
    // bring it to 256, so exactly two waits are due.
    for (int i = 0; i < 126 + 128; ++i)
        r.excel.WriteText(i + 1, 1, "x");
    // Counting starts at 2 because clearRecord wiped the two commands from the transcript but not
    // from the recorder's burst count. A request seen while executed is 127 thus comes just before
    // command 128.
    int executed = 2;
    QStringList before128, before256;
    for (const QString& line : r.excel.transcript()) {
        if (line.startsWith("EXECUTE")) {
            ++executed;
            continue;
        }
        if (executed == 127)
            before128 << line;
        else if (executed == 255)
            before256 << line;
        else
            ADD_FAILURE() << "request after command " << executed << ": " << line.toStdString();
    }
    EXPECT_EQ(before128,
              QStringList({"REQUEST Status -> Busy", "REQUEST Status -> Busy", "REQUEST Status -> Ready"}));
    // The scripted answers are used up by the first wait; the last one, Ready, repeats, so the
    // second wait needs a single request.
    EXPECT_EQ(before256, QStringList({"REQUEST Status -> Ready"}));
    EXPECT_EQ(executed, 256);
}

// The count given to refuse is the number of attempts turned down. One refusal is absorbed by
// waiting for Ready and sending the same command again; two use up the retry as well, and the
// error names the command.
TEST(ExcelMacroRecorder, ARefusedCommandIsSentAgainAfterAWaitAndRaisesWhenRefusedTwice) {
    Recorder r;
    r.excel.refuse("[NEW(1)]", 1);
    EXPECT_TRUE(r.excel.ExecuteCommand("[NEW(1)]"));
    EXPECT_EQ(r.excel.transcript(),
              QStringList({"REFUSED [NEW(1)]", "REQUEST Status -> Ready", "EXECUTE [NEW(1)]"}));
    r.excel.refuse("[NEW(1)]", 2);
    try {
        r.excel.ExecuteCommand("[NEW(1)]");
        ADD_FAILURE() << "no error";
    } catch (const ExcelError& e) {
        EXPECT_EQ(e.text(), "\"[NEW(1)]\" not accepted by Excel");
    }
}

TEST(ExcelMacroRecorder, ConnectionFailuresRaiseTheClientsTexts) {
    auto textOf = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const ExcelError& e) {
            return e.text();
        }
        // Returning a text instead of failing here lets a missing exception show up in the
        // comparison beside the text that was wanted.
        return QString("no error");
    };
    ExcelMacroRecorder x;
    // Nothing is connected yet, so both a mode change and a write must raise before any command
    // goes out.
    EXPECT_EQ(textOf([&] { x.SetErrorMode(true); }), "No open DDE connection to Excel");
    EXPECT_EQ(textOf([&] { x.WriteText(1, 1, "K1"); }), "No open DDE connection to Excel");
    x.launchFails = true;
    EXPECT_EQ(textOf([&] { x.Connect(); }), "Excel could not be launched");
    EXPECT_FALSE(x.connected());

    // No selection answer: connected, the letters unknown, no error.
    x.launchFails = false;
    // With Status but no Selection answer, Connect succeeds and leaves the letters unknown; the
    // missing reply raises only when IdentifyLetters is called directly.
    x.answer("Status", {"Ready"});
    x.Connect();
    EXPECT_TRUE(x.connected());
    EXPECT_FALSE(x.LettersKnown());
    EXPECT_EQ(textOf([&] { x.IdentifyLetters(); }), "*** Excel - No Reply ***");
    // A reference without a column letter leaves them unknown.
    x.answer("Selection", {"[Book1]Sheet1!R3"});
    EXPECT_EQ(textOf([&] { x.ReadSelection(); }), "Could not identify letters for row and/or column");

    // The last scripted answer repeats, so Busy never turns into Ready and the poll limit is what
    // ends the wait.
    x.answer("Status", {"Busy"});
    x.maxWaitPolls = 5;
    EXPECT_EQ(textOf([&] { x.WaitUntilReady(); }), "*** Excel - No Reply ***");
}

TEST(ExcelMacroRecorder, TheLettersComeFromTheSelectionAndTheErrorModeIsRestored) {
    ExcelMacroRecorder x;
    // Connect uses the first answer to learn the letters R and K; ReadSelection gets the second
    // and parses it with them. R3K2:R5K4 therefore gives rows 3 to 5 and columns 2 to 4.
    x.answer("Selection", {"[Mappe1]Ark1!R12K3", "[Mappe1]Ark1!R3K2:R5K4"});
    x.answer("Status", {"Ready"});
    x.Connect();
    EXPECT_EQ(x.rowLetter(), QLatin1Char('R'));
    EXPECT_EQ(x.columnLetter(), QLatin1Char('K'));
    EXPECT_EQ(x.commands(), QStringList({"[ERROR(0)]", "[ERROR(1)]"}));
    const ExcelSelection s = x.ReadSelection();
    EXPECT_EQ(s.firstRow, 3);
    EXPECT_EQ(s.firstColumn, 2);
    EXPECT_EQ(s.lastRow, 5);
    EXPECT_EQ(s.lastColumn, 4);
    EXPECT_EQ(s.bookAndSheet, "[Mappe1]Ark1");
}

// Three outcomes are told apart: a book name with its bounds, an empty book with all bounds 0 for
// an answer that names no sheet, and nullptr for one that must raise.
struct SelectionCase {
    const char* answer;
    char rowLetter, columnLetter;
    int firstRow, firstColumn, lastRow, lastColumn;
    const char* book; // nullptr: raises "Unexpected Excel cell format"
};

TEST(ExcelSelectionText, IsParsedWithTheProgramsLetters) {
    // Row and column may come in either order, so C2R3 is row 3, column 2. Of several areas only
    // the first counts, but a semicolon or exclamation mark inside a quoted sheet name does not
    // split it. A missing column, as in R4:R6, is given as 0, and a single cell has equal first
    // and last bounds.
    const SelectionCase cases[] = {
        {"[Book1]Sheet1!R3C2:R5C4", 'R', 'C', 3, 2, 5, 4, "[Book1]Sheet1"},
        {"[Book1]Sheet1!R3K2:R5K4", 'R', 'K', 3, 2, 5, 4, "[Book1]Sheet1"},
        {"[Book1]Sheet1!Z3S2", 'Z', 'S', 3, 2, 3, 2, "[Book1]Sheet1"},
        {"[Book1]Sheet1!C2R3", 'R', 'C', 3, 2, 3, 2, "[Book1]Sheet1"},
        {"'[My Book]Sheet 1'!R1C1", 'R', 'C', 1, 1, 1, 1, "[My Book]Sheet 1"},
        {"[B]S!R1C1;R7C7", 'R', 'C', 1, 1, 1, 1, "[B]S"},
        {"'[a;b]S!x'!R2C9", 'R', 'C', 2, 9, 2, 9, "[a;b]S!x"},
        {"[B]S!R4:R6", 'R', 'C', 4, 0, 6, 0, "[B]S"},
        {"R3C2", 'R', 'C', 0, 0, 0, 0, ""},
        {"*** Excel - No Reply ***", 'R', 'C', 0, 0, 0, 0, ""},
        {"[Book1]Sheet1!R3X2", 'R', 'C', 0, 0, 0, 0, nullptr},
        {"[Book1]Sheet1!R3C2:", 'R', 'C', 0, 0, 0, 0, nullptr},
        {"[Book1]Sheet1!R3C", 'R', 'C', 0, 0, 0, 0, nullptr},
        {"[Book1]Sheet1!", 'R', 'C', 0, 0, 0, 0, nullptr},
        {"[Book1]Sheet1!R3C2:R5C4:R6C6", 'R', 'C', 0, 0, 0, 0, nullptr},
        {"[Book1]Sheet1!R99999999999C1", 'R', 'C', 0, 0, 0, 0, nullptr},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.answer);
        // The raising cases name a sheet but have a reference that cannot be read: a foreign
        // letter, a letter without digits, nothing after the colon, a third corner, or a row
        // number too large for an int.
        if (!c.book) {
            try {
                ParseSelection(c.answer, QLatin1Char(c.rowLetter), QLatin1Char(c.columnLetter));
                ADD_FAILURE() << "no error";
            } catch (const ExcelError& e) {
                EXPECT_EQ(e.text(), "Unexpected Excel cell format");
            }
            continue;
        }
        const ExcelSelection s =
            ParseSelection(c.answer, QLatin1Char(c.rowLetter), QLatin1Char(c.columnLetter));
        EXPECT_EQ(s.firstRow, c.firstRow);
        EXPECT_EQ(s.firstColumn, c.firstColumn);
        EXPECT_EQ(s.lastRow, c.lastRow);
        EXPECT_EQ(s.lastColumn, c.lastColumn);
        EXPECT_EQ(s.bookAndSheet, c.book);
    }
}

// Halves go to the even number: 1 of 200 is 0.5 and gives 0, while 3 of 200 is 1.5 and gives 2. An
// estimate of 0 lines gives 100 instead of a division by zero, and results are held between 0 and
// 100.
TEST(ExcelProgress, IsTheRowOverTheEstimateInPercentAndFullForAShortFile) {
    const struct {
        int64_t row, lines;
        int percent;
    } cases[] = {{2, 0, 100}, {1, 200, 0}, {3, 200, 2}, {50, 100, 50}, {250, 100, 100}, {-5, 100, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ProgressPercent(c.row, c.lines), c.percent) << c.row << "/" << c.lines;
}

// ---- Exports --------------------------------------------------------------------------------

const QByteArray threePoints =
    " 8 1==> Demo                           , Katalog oprettet: 2026.01.02,10:00\r\n"
    " 6 1001         K1          512345.6784   6123456.7891        12.5 GPS\r\n"
    " 6 1002         K2          512346.000    6123457.000         13.25 TOTAL\r\n"
    " 6 1003         K3          512347.1      6123458.2           14 -\r\n";

// Counts what the export shows, and can cancel after a given number of lines.
struct Progress : ExportProgress {
    // A cancelAfter of -1 never cancels.
    int begins = 0, ends = 0, cancelAfter = -1, lines = 0;
    QList<int> positions;
    void Begin() override { ++begins; }
    void Position(int percent) override { positions << percent; }
    // lines counts the questions asked, and only while cancelling is on, because the first
    // condition cuts the second short. With cancelAfter at 3 the third question is answered with
    // true.
    bool Cancelled() override { return cancelAfter >= 0 && ++lines >= cancelAfter; }
    void End() override { ++ends; }
};

// Each test gets its own folder, message recorder and progress counter. script must be declared
// before scope, which refers to it: members are destroyed in reverse order, so the scope ends
// while the presenter still exists.
class ExcelExport : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        // Opened without the Text flag, so the bytes and their CR LF reach the disk unchanged; the
        // file is closed when f goes out of scope, before the path is used.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    ExportOptions options(const QString& catalogue) {
        // The other options keep their defaults, which the tests rely on: start row 2, column 1,
        // the active book, point records only, the name written and all six columns on.
        ExportOptions o;
        o.catalogue = catalogue;
        return o;
    }
    QStringList messages() const {
        QStringList texts;
        for (const auto& s : script.shown())
            texts << s.text;
        return texts;
    }
    // The cells openpyxl reads: "row,column" -> "<data type>|<value>|<number format>".
    std::map<QString, QString> openpyxlCells(const QString& book) {
        // Debian's own interpreter, which has python3-openpyxl.
        const QString python = QStringLiteral("/usr/bin/python3");
        // An empty map stands for a missing interpreter, and callers skip their cell checks on it.
        // An interpreter that is there but fails is reported by the expectations below.
        if (!QFile::exists(python)) return {};
        const char* program =
            "import sys, openpyxl\n"
            "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
            "for row in ws.iter_rows():\n"
            "    for c in row:\n"
            "        if c.value is not None:\n"
            "            print('%d,%d\\t%s|%s|%s' % (c.row, c.column, c.data_type, c.value, "
            "c.number_format))\n";
        QProcess p;
        p.start(python, {"-c", program, book});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        std::map<QString, QString> cells;
        for (const QString& line :
             QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            // Splitting at the first tab keeps a tab inside a cell's value as part of the value.
            const qsizetype tab = line.indexOf('\t');
            cells[line.left(tab)] = line.mid(tab + 1);
        }
        return cells;
    }
    QTemporaryDir dir;
    ScriptedPresenter script;
    kvp::platform::ScopedPresenter scope{script};
    Progress progress;
};

// The record with type 8 is not a point and takes up no row, so the first point stands in row 2
// below the name. Coordinates are stored rounded to the 3 decimals and not just shown that way:
// 512345.6784 is read back as 512345.678.
TEST_F(ExcelExport, ThreePointsWithTheDefaultsAsOpenpyxlAndGdalReadThem) {
    const QString catalogue = write("kat.pkt", threePoints);
    ExcelWorkbookWriter excel;
    excel.Connect();
    const ExportResult r = ExportCatalogue(excel, options(catalogue), progress);
    EXPECT_EQ(r.points, 3);
    EXPECT_EQ(messages(), QStringList({"Der er overført 3 punkter"}));
    EXPECT_EQ(progress.begins, 1);
    EXPECT_EQ(progress.ends, 1);
    const QString book = dir.filePath("kat.xlsx");
    ASSERT_TRUE(QFile::exists(book));
    // Hidden files are listed too, so a temporary file left behind by saving would fail this.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"kat.pkt", "kat.xlsx"}));

    const auto cells = openpyxlCells(book);
    // No skip here, so that the GDAL half still runs when the interpreter is missing.
    if (!cells.empty()) {
        const std::map<QString, QString> expected = {
            {"1,1", "s|" + catalogue + "|General"},
            {"2,1", "s|1001|General"},
            {"2,2", "s|K1|General"},
            {"2,3", "n|512345.678|0.000"},
            {"2,4", "n|6123456.789|0.000"},
            {"2,5", "n|12.5|0.000"},
            {"2,6", "s|GPS|General"},
            {"3,1", "s|1002|General"},
            {"3,2", "s|K2|General"},
            {"3,3", "n|512346|0.000"},
            {"3,4", "n|6123457|0.000"},
            {"3,5", "n|13.25|0.000"},
            {"3,6", "s|TOTAL|General"},
            {"4,1", "s|1003|General"},
            {"4,2", "s|K3|General"},
            {"4,3", "n|512347.1|0.000"},
            {"4,4", "n|6123458.2|0.000"},
            {"4,5", "n|14|0.000"},
            {"4,6", "s|-|General"},
        };
        EXPECT_EQ(cells, expected);
    }

    if (QStandardPaths::findExecutable("ogrinfo").isEmpty()) GTEST_SKIP() << "ogrinfo is not installed";
    QProcess p;
    // With headers disabled the name's row counts as data, which gives 4 features for 3 points.
    p.start("ogrinfo", {"-ro", "-al", "-oo", "HEADERS=DISABLE", book});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Layer name: Ark1")) << out.toStdString();
    EXPECT_TRUE(out.contains("Feature Count: 4")) << out.toStdString();
    for (const QString& field : {"Field1 (String) = " + catalogue, QString("Field1 (String) = 1001"),
                                 QString("Field2 (String) = K2"), QString("Field3 (Real) = 512345.678"),
                                 QString("Field4 (Real) = 6123458.2"), QString("Field5 (Real) = 13.25"),
                                 QString("Field6 (String) = TOTAL")})
        EXPECT_TRUE(out.contains(field)) << field.toStdString() << "\n" << out.toStdString();
}

// The map checks chosen cells, with an empty text for a cell that must be empty, and count catches
// any cell too many or too few. Without the point number, for example, the total is 1 name + 3
// points * 5 columns = 16.
TEST_F(ExcelExport, TheColumnsRowsAndDecimalsFollowTheOptions) {
    const QString catalogue = write("kat.pkt", threePoints);
    struct Case {
        const char* name;
        std::function<void(ExportOptions&, TCustomExcel&)> set;
        std::map<std::pair<int, int>, QString> cells; // "t:<text>" or "n:<number>:<decimals>"
        int count;
    } cases[] = {
        {"no point number: the code first",
         [](ExportOptions& o, TCustomExcel&) { o.columns[colNumber] = false; },
         {{{2, 1}, "t:K1"}, {{2, 2}, "n:512345.678:3"}, {{2, 5}, "t:GPS"}, {{2, 6}, ""}},
         1 + 3 * 5},
        {"the header line in a row of its own",
         [](ExportOptions& o, TCustomExcel&) { o.pointRecordsOnly = false; },
         {{{2, 1}, "t: 1==> Demo                           , Katalog oprettet: 2026.01.02,10:00"},
          {{2, 2}, ""},
          {{3, 1}, "t:1001"},
          {{5, 6}, "t:-"}},
         1 + 1 + 3 * 6},
        {"start row 10 and column 3",
         [](ExportOptions& o, TCustomExcel&) {
             // The name moves along with the start: it lands in row 9, column 3, and the six
             // columns run from 3 to 8.
             o.firstRow = 10;
             o.firstColumn = 3;
         },
         {{{9, 3}, "t:" + catalogue}, {{10, 3}, "t:1001"}, {{12, 8}, "t:-"}, {{1, 1}, ""}},
         1 + 3 * 6},
        {"0 decimals, no name",
         [](ExportOptions& o, TCustomExcel& x) {
             // Both heights become 13, since 12.5 is rounded up and 13.25 down.
             x.Decimals = 0;
             o.writeName = false;
         },
         {{{1, 1}, ""}, {{2, 3}, "n:512346:0"}, {{2, 5}, "n:13:0"}, {{3, 5}, "n:13:0"}},
         3 * 6},
        {"9 decimals, only the heights",
         [](ExportOptions& o, TCustomExcel& x) {
             x.Decimals = 9;
             // Chosen columns close up, so a single one lands in the first column whatever its
             // index is.
             for (bool& c : o.columns)
                 c = false;
             o.columns[colThird] = true;
         },
         {{{2, 1}, "n:12.5:9"}, {{3, 1}, "n:13.25:9"}, {{2, 2}, ""}},
         1 + 3},
        {"only the origin",
         [](ExportOptions& o, TCustomExcel&) {
             for (bool& c : o.columns)
                 c = false;
             o.columns[colOrigin] = true;
         },
         {{{2, 1}, "t:GPS"}, {{4, 1}, "t:-"}},
         1 + 3},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExcelWorkbookWriter excel;
        excel.Connect();
        ExportOptions o = options(catalogue);
        c.set(o, excel);
        ExportCatalogue(excel, o, progress);
        EXPECT_EQ(excel.cellCount(), std::size_t(c.count));
        for (const auto& [at, want] : c.cells) {
            const auto got = excel.cell(at.first, at.second);
            // Stays empty for a cell of kind 0, which is how the empty texts in the table match.
            QString text;
            if (got.kind == 1) text = "t:" + got.text;
            if (got.kind == 2)
                text = QString("n:%1:%2")
                           .arg(QString::number(got.number, 'g', QLocale::FloatingPointShortest))
                           .arg(got.decimals);
            EXPECT_EQ(text, want) << at.first << "," << at.second;
        }
    }
}

TEST_F(ExcelExport, DecimalsShowInTheNumberFormatAndTextsThatLookLikeFormulasStayStrings) {
    // The first line's code is quoted in the catalogue, and the quotes do not reach the cell. The
    // middle line is no point but takes row 3 once pointRecordsOnly is off, which moves the last
    // point to row 4.
    const QString catalogue = write("formler.pkt", " 6 1001 \"=SUM(A1)\" 1.23456 2 3 +1\r\n"
                                                   " 8 Tekst med \"citat\" og =A1\r\n"
                                                   " 6 =1+1 @X 9.87654 8 7 -3\r\n");
    ExcelWorkbookWriter excel;
    excel.Connect();
    excel.Decimals = 0;
    ExportOptions o = options(catalogue);
    o.pointRecordsOnly = false;
    ExportCatalogue(excel, o, progress);
    // The second export differs in decimals, book and column. Starting at column 8, the code
    // stands in column 9, the first coordinate in 10 and the origin in 13.
    excel.Decimals = 9;
    o.newBook = true;
    o.firstColumn = 8;
    ExportCatalogue(excel, o, progress);
    EXPECT_EQ(messages(), QStringList({"Der er overført 2 punkter", "Der er overført 2 punkter"}));
    const auto cells = openpyxlCells(dir.filePath("formler.xlsx"));
    if (cells.empty()) GTEST_SKIP() << "python3 is not installed";
    // The second export made a new book of the same name: only its cells are there.
    EXPECT_EQ(cells.count("2,1"), 0u);
    EXPECT_EQ(cells.at("2,9"), "s|=SUM(A1)|General");
    EXPECT_EQ(cells.at("2,10"), "n|1.23456|0.000000000");
    // The workbook stores a text as a string cell, so +1 is kept as it is, without the apostrophe
    // that the macro text needs.
    EXPECT_EQ(cells.at("2,13"), "s|+1|General");
    EXPECT_EQ(cells.at("3,8"), "s| Tekst med \"citat\" og =A1|General");
    EXPECT_EQ(cells.at("4,8"), "s|=1+1|General");
    EXPECT_EQ(cells.at("4,9"), "s|@X|General");
    EXPECT_EQ(cells.at("4,13"), "s|-3|General");
    // The name in row 1, column 8 stays when the new table is finished.
    EXPECT_EQ(cells.at("1,8"), "s|" + catalogue + "|General");
}

TEST_F(ExcelExport, ZeroDecimalsAreRoundedNumbersWithAWholeNumberFormat) {
    // The three values cover a half, a fraction below a half and a negative number: 12.5 gives 13,
    // 13.49 gives 13 and -0.6 gives -1. The cell holds the rounded number itself.
    const QString catalogue = write("rund.pkt", " 6 1 K 12.5 13.49 -0.6 X\r\n");
    ExcelWorkbookWriter excel;
    excel.Connect();
    excel.Decimals = 0;
    ExportCatalogue(excel, options(catalogue), progress);
    const auto cells = openpyxlCells(dir.filePath("rund.xlsx"));
    if (cells.empty()) GTEST_SKIP() << "python3 is not installed";
    // Read values carry 1e-13, so 12.5 rounds up.
    EXPECT_EQ(cells.at("2,3"), "n|13|0");
    EXPECT_EQ(cells.at("2,4"), "n|13|0");
    EXPECT_EQ(cells.at("2,5"), "n|-1|0");
}

TEST_F(ExcelExport, AnActiveBookOfThisRunTakesTheNextCatalogue) {
    const QString first = write("a.pkt", " 6 1 K 1 2 3 X\r\n");
    const QString second = write("b.pkt", " 6 2 L 4 5 6 Y\r\n 6 3 M 7 8 9 Z\r\n");
    ExcelWorkbookWriter excel;
    excel.Connect();
    // A connected writer has no active book until its first export makes one.
    EXPECT_TRUE(excel.ReadSelection().bookAndSheet.isEmpty());
    ExportCatalogue(excel, options(first), progress);
    EXPECT_EQ(excel.ReadSelection().bookAndSheet, "[a.xlsx]Ark1");
    ExportOptions o = options(second);
    // Start row 4 puts the second name in row 3, directly below the first catalogue's only point
    // in row 2, so neither table overwrites the other.
    o.firstRow = 4;
    ExportCatalogue(excel, o, progress);
    EXPECT_FALSE(QFile::exists(dir.filePath("b.xlsx")));
    const auto cells = openpyxlCells(dir.filePath("a.xlsx"));
    if (cells.empty()) GTEST_SKIP() << "python3 is not installed";
    EXPECT_EQ(cells.at("1,1"), "s|" + first + "|General");
    EXPECT_EQ(cells.at("2,1"), "s|1|General");
    EXPECT_EQ(cells.at("3,1"), "s|" + second + "|General");
    EXPECT_EQ(cells.at("5,2"), "s|M|General");
    // One name and 6 cells from the first catalogue, one name and 2 * 6 cells from the second: 20.
    EXPECT_EQ(cells.size(), 1u + 6u + 1u + 12u);
}

// The order of the checks shows in the messages. The first call lacks both the file and the
// connection and reports the file; the second has the file and reports the connection.
TEST_F(ExcelExport, FailuresToStartShowTheirMessageAndEveryStartedExportEndsItsProgress) {
    ExcelWorkbookWriter excel;
    ExportCatalogue(excel, options(dir.filePath("kat.pkt")), progress);
    const QString catalogue = write("kat.pkt", threePoints);
    ExportCatalogue(excel, options(catalogue), progress);
    EXPECT_EQ(progress.begins, 0);
    excel.Connect();
    // A folder passes the test for existence but cannot be read as a catalogue, so this failure
    // comes after Begin and must still be paired with End.
    QDir(dir.path()).mkdir("mappe.pkt");
    ExportCatalogue(excel, options(dir.filePath("mappe.pkt")), progress);
    EXPECT_EQ(messages(),
              QStringList({"Fil ikke fundet !", "Excel er ikke startet !", "Filen er ikke en Kvp-fil !"}));
    EXPECT_EQ(progress.begins, 1);
    EXPECT_EQ(progress.ends, 1);
    // No book was made for the file that could not be read.
    EXPECT_TRUE(excel.ReadSelection().bookAndSheet.isEmpty());
}

// The error leaves ExportCatalogue as an exception, yet End has run by then; a caller's window
// would otherwise stay disabled behind its progress window.
TEST_F(ExcelExport, ABookThatCannotBeWrittenIsReportedWithoutTheClosingMessage) {
    const QString catalogue = write("kat.pkt", threePoints);
    QDir(dir.path()).mkdir("kat.xlsx"); // a folder stands where the book goes
    ExcelWorkbookWriter excel;
    excel.Connect();
    try {
        ExportCatalogue(excel, options(catalogue), progress);
        ADD_FAILURE() << "no error";
    } catch (const ExcelError& e) {
        EXPECT_EQ(e.text(), "Filen " + dir.filePath("kat.xlsx") + " kan ikke gemmes !");
    }
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(progress.ends, 1);
    // The temporary file is gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"kat.pkt"}));
}

TEST_F(ExcelExport, ACellBeyondTheSheetIsRefusedAndTheExportEnds) {
    const QString catalogue = write("kat.pkt", threePoints);
    ExcelWorkbookWriter excel;
    excel.Connect();
    ExportOptions o = options(catalogue);
    // The first five columns just fit, 16380 to 16384, the last column of an xlsx sheet. The
    // origin is the sixth, so the first point is refused at its last cell.
    o.firstColumn = 16380; // the origin would land in column 16385
    try {
        ExportCatalogue(excel, o, progress);
        ADD_FAILURE() << "no error";
    } catch (const ExcelError& e) {
        EXPECT_EQ(e.text(), "\"[FORMULA(\"GPS\", \"R2C16385\")]\" not accepted by Excel");
    }
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(progress.ends, 1);
    // Nothing is left on disk, although five cells of the point had been accepted before the
    // refusal.
    EXPECT_FALSE(QFile::exists(dir.filePath("kat.xlsx")));
}

TEST_F(ExcelExport, CancelStopsAfterTheCurrentLineAndTheMessageCountsThePointsWritten) {
    const QString catalogue = write("kat.pkt", threePoints);
    ExcelWorkbookWriter excel;
    excel.Connect();
    // Cancelling is asked once for each line read, skipped lines included. The third question
    // follows the point 1002, which is complete in row 3, and row 4 stays empty. A cancelled
    // export still shows its closing message.
    progress.cancelAfter = 3; // the header line and two points
    const ExportResult r = ExportCatalogue(excel, options(catalogue), progress);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.points, 2);
    EXPECT_EQ(messages(), QStringList({"Der er overført 2 punkter"}));
    EXPECT_EQ(excel.cell(3, 1).text, "1002");
    EXPECT_EQ(excel.cell(4, 1).kind, 0);
}

TEST_F(ExcelExport, TheProgressIsTheRowOverTheLinesOfEightyBytes) {
    // 400 bytes: 5 lines estimated.
    QByteArray bytes;
    // Each line is 3 + 1 + 10 + 64 + 2 = 80 bytes, so five of them make exactly 400.
    for (int i = 0; i < 5; ++i)
        bytes += QByteArray(" 6 ") + QByteArray::number(i) + " K 1 2 3 X" + QByteArray(80 - 16, ' ') + "\r\n";
    bytes.chop(bytes.size() - 400);
    ExcelWorkbookWriter excel;
    excel.Connect();
    ExportCatalogue(excel, options(write("fem.pkt", bytes)), progress);
    // The row counted is the next one to fill: after the first line it is 3, and 3 of 5 is 60.
    // Rows 6 and 7 would pass 100 and are held there.
    EXPECT_EQ(progress.positions, QList<int>({60, 80, 100, 100, 100}));
    progress.positions.clear();
    ExportCatalogue(excel, options(write("kort.pkt", " 6 1 K 1 2 3 X\r\n 6 2 K 1 2 3 X\r\n")), progress);
    // The two lines have 32 bytes, less than one line of 80, so the estimate is 0 and each
    // position is 100.
    EXPECT_EQ(progress.positions, QList<int>({100, 100}));
}

TEST_F(ExcelExport, ANewTableIsFinishedAlsoWhenTheActiveBookWasMissing) {
    const QString catalogue = write("kat.pkt", threePoints);
    // This answer names no sheet, so there is no active book to write to, and a new table is made
    // although newBook is off.
    Recorder r("*** no sheet ***");
    ExportOptions o = options(catalogue);
    // Without the coordinates the three text columns move together into columns 1 to 3, and no
    // expected text depends on number formatting.
    o.columns[colFirst] = o.columns[colSecond] = o.columns[colThird] = false;
    ExportCatalogue(r.excel, o, progress);
    QStringList expected = {"[APP.MINIMIZE()]", "[NEW(1)]", R"%([FORMULA("Table not ready", "R1C1")])%",
                            QString(R"%([FORMULA("%1", "R1C1")])%").arg(catalogue)};
    // Each entry carries the inner quotes and the address, and the loop adds the common frame. The
    // lone "-" of the last origin gets an apostrophe, as a text beginning with = or + does.
    for (const char* p : {"1001\", \"R2C1", "K1\", \"R2C2", "GPS\", \"R2C3", "1002\", \"R3C1", "K2\", \"R3C2",
                          "TOTAL\", \"R3C3", "1003\", \"R4C1", "K3\", \"R4C2", "'-\", \"R4C3"})
        expected << QString("[FORMULA(\"%1\")]").arg(p);
    expected << R"%([FORMULA("", "R1C1")])%"
             << "[APP.RESTORE()]";
    EXPECT_EQ(r.excel.commands(), expected);
    EXPECT_EQ(messages(), QStringList({"Der er overført 3 punkter"}));
}

TEST_F(ExcelExport, TruncatedBinaryAndEmptyCataloguesGiveTheRowsThatCouldBeRead) {
    ExcelWorkbookWriter excel;
    excel.Connect();
    ExportCatalogue(excel, options(write("tom.pkt", "")), progress);
    // The name is written even when the catalogue has no lines.
    EXPECT_EQ(excel.cellCount(), 1u);

    ExcelWorkbookWriter cut;
    cut.Connect();
    // The line breaks off inside the second coordinate: the digits that are there count as the
    // number 61234, the absent third coordinate gets the undefined value, and the absent origin
    // leaves its cell empty.
    ExportCatalogue(cut, options(write("afbrudt.pkt", " 6 1001 K1 512345.678 61234")), progress);
    EXPECT_EQ(cut.cell(2, 4).number, 61234.0);
    EXPECT_EQ(cut.cell(2, 5).number, -999.999); // the suite's undefined value
    EXPECT_EQ(cut.cell(2, 6).kind, 0);

    QByteArray binary(300000, '\0');
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(46);
    for (char& c : binary)
        c = char(random.bounded(256));
    binary += " 6 9 K 1 2 3 X"; // a long last line with no end
    binary += QByteArray(3 << 20, 'x');
    ExcelWorkbookWriter noise;
    noise.Connect();
    ExportOptions o = options(write("stoej.pkt", binary));
    o.pointRecordsOnly = false;
    ExportCatalogue(noise, o, progress);
    // How many points the noise happens to contain is not the matter here, so only the start of
    // the message is compared.
    EXPECT_TRUE(messages().last().startsWith("Der er overført ")) << messages().last().toStdString();
    const auto cells = openpyxlCells(dir.filePath("stoej.xlsx"));
    if (cells.empty()) GTEST_SKIP() << "python3 is not installed";
    // The outside reader must find as many cells as the writer counted, which fails if a stray
    // control character spoils the file or loses a cell.
    EXPECT_EQ(cells.size(), noise.cellCount());
}

} // namespace
