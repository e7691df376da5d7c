// The points written to a text file: fixed columns from the settings (a number too wide for
// its column is starred and counted), separated values read by GDAL, the decimal sign, the
// prefix, the heading line and appending.
#include "shell/core/printpoints.h"

#include "common/data/tovrfiles.h"
#include "shell/tests/shelltest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace kvp;
using namespace kvp::shell;

namespace {

class PrintPointsTest : public ShellTest {
  protected:
    QString catalogue;
    CodeTableRows codes{};
    // Must match the rows that SetUp() fills. Codes are numbered from 1, so the single row is
    // codes[1].
    int codeCount = 1;
    void SetUp() override {
        ShellTest::SetUp();
        catalogue = root.path() + QStringLiteral("/p.pkt");
        ASSERT_TRUE(WriteText(catalogue, " 8 hoved\r\n"
                                         " 6 P1 1000.1 575020.125 6224020.5 42.25 OPR 1.5 2.5 3.5 7 8\r\n"
                                         " 6 P2 9999 575045.0 6224021.0\r\n"
                                         " 6 P3 1000 xx 6224021.0\r\n" // no plane coordinates
                                         "12 1000 1 2 3 0 100 1 tekst\r\n"));
        codes[1].kode = QStringLiteral("1000");
        codes[1].beskriv = QStringLiteral("Bygning");
    }
    // Gives the options for fixed columns. Starts and ends count from 1 and both belong to the
    // column, so {42, 49} is eight characters wide and is found with mid(41, 8). The eighth column
    // is switched off.
    PrintPointsOptions Fixed() const {
        PrintPointsOptions o;
        const int bounds[7][2] = {{1, 6}, {8, 14}, {16, 27}, {29, 40}, {42, 49}, {51, 55}, {57, 66}};
        for (int i = 0; i < 7; ++i)
            o.columns[std::size_t(i)] = {true, bounds[i][0], bounds[i][1]};
        o.columns[7].on = false;
        return o;
    }
};

TEST_F(PrintPointsTest, FixedColumnsAndAStarredNumber) {
    PrintPointsOptions o = Fixed();
    o.heading = true;
    PrintPointsResult r = PrintPointLines({catalogue}, o, codes, codeCount);
    EXPECT_EQ(r.points, 2);
    EXPECT_EQ(r.tooWide, 0);
    ASSERT_EQ(r.lines.size(), 3);
    // Lines are filled with blanks to the full length, the heading as well, although the last
    // column in use ends at 66.
    for (const QString& l : r.lines)
        EXPECT_EQ(l.size(), printLineLength);
    // Number and code labels left-aligned with their blanks, the coordinates' right-aligned.
    EXPECT_EQ(r.lines[0].left(66), QStringLiteral("   Pkt    Kode            Y            X        Z Opr   tema      "));
    // The code 1000.1 is printed whole, but its text "Bygning" comes from the table row 1000.
    // Coordinates are given three decimals, so 6224020.5 becomes 6224020.500.
    EXPECT_EQ(r.lines[1].left(66),
              QStringLiteral("P1     1000.1    575020.125  6224020.500   42.250 OPR   Bygning   "));
    EXPECT_EQ(r.lines[2].mid(56, 10), QStringLiteral("-         ")); // no code text
    EXPECT_EQ(r.lines[2].mid(41, 8), QStringLiteral("--------")); // no height

    // A Y column of 8 cannot hold "575020.125": the column is starred, never cut to "  575020".
    o.columns[2] = {true, 16, 23};
    r = PrintPointLines({catalogue}, o, codes, codeCount);
    // Counted per point: P2's "575045.000" also needs ten characters, so both lines have a starred
    // Y.
    EXPECT_EQ(r.tooWide, 2);
    EXPECT_EQ(r.lines[1].mid(15, 8), QStringLiteral("********"));
}

TEST_F(PrintPointsTest, SeparatedValuesWithPrefixDecimalSignAndExtra) {
    // Starts from the default options and not from Fixed(), as column positions play no part in
    // separated lines. The fields are all on by default, as the heading below shows.
    PrintPointsOptions o;
    o.separated = true;
    o.heading = true;
    o.separator = QStringLiteral(";");
    o.decimal = u',';
    // The blanks around the prefix are dropped: the lines begin with "PKT;".
    o.prefix = QStringLiteral(" PKT ");
    // Adds five more fields after the text: three numbers written with four decimals, and two
    // whole numbers as they stand in the catalogue.
    o.extra = true;
    PrintPointsResult r = PrintPointLines({catalogue}, o, codes, codeCount);
    ASSERT_EQ(r.lines.size(), 3);
    EXPECT_EQ(r.lines[0], QStringLiteral("PKT;Pktnr;Kode;Y;X;Z;Opr;Tema;R1;R2;R3;I1;I2"));
    EXPECT_EQ(r.lines[1],
              QStringLiteral("PKT;P1;1000.1;575020,125;6224020,500;42,250;OPR;Bygning;1,5000;2,5000;3,5000;7;8"));
    EXPECT_TRUE(PrintPointsProblem(o).isEmpty());
    // The decimal sign is still the comma from above, so the two now clash. PrintPointsProblem
    // answers with the message, or with an empty text when the options can be used.
    o.separator = QStringLiteral(",");
    EXPECT_EQ(PrintPointsProblem(o), QStringLiteral("Skilletegn og deimaltegn kan ikke være ens!"));
    o.separator.clear();
    o.prefix.clear();
    o.extra = false;
    o.heading = false;
    o.decimal = u'.';
    // The fields follow the heading's order, so the first and seventh are the point number and the
    // code text. With no separator they run together as "P1Bygning", and P2 gets "-" for its
    // unknown code.
    o.separatedFields = {true, false, false, false, false, false, true};
    r = PrintPointLines({catalogue}, o, codes, codeCount);
    EXPECT_EQ(r.lines, (QStringList{QStringLiteral("P1Bygning"), QStringLiteral("P2-")}));
}

TEST_F(PrintPointsTest, AppendKeepsTheLinesAndTheColumnsGoBackToTheSettings) {
    const QString out = root.path() + QStringLiteral("/ud.txt");
    ASSERT_TRUE(WriteText(out, "gammel\r\n"));
    ASSERT_TRUE(WritePrintPoints(out, true, {QStringLiteral("ny")}));
    EXPECT_EQ(ReadAll(out), QStringLiteral("gammel\r\nny\r\n"));
    ASSERT_TRUE(WritePrintPoints(out, false, {QStringLiteral("kun")}));
    EXPECT_EQ(ReadAll(out), QStringLiteral("kun\r\n"));
    // The folder does not exist. The function both returns false and reports the error, so a
    // caller need not report it again.
    EXPECT_FALSE(WritePrintPoints(root.path() + QStringLiteral("/mangler/ud.txt"), false, {QStringLiteral("x")}));
    EXPECT_EQ(Errors().size(), 1);

    auto columns = PrintColumnsFromSettings();
    columns[0].start = 5;
    columns[0].end = 5;
    // A column must end after it starts. The flag tells which side gives way: with true the end
    // moves, so 5 to 5 becomes 5 to 6; with false the start moves, so 132 to 132 becomes 131 to
    // 132.
    KeepStartBeforeEnd(columns, true);
    EXPECT_EQ(columns[0].end, 6);
    columns[1] = {true, 132, 132};
    KeepStartBeforeEnd(columns, false);
    EXPECT_EQ(columns[1].start, 131);
    StorePrintColumns(columns);
    // The starts are stored from setting 190 and the ends from 198, so a column's two values lie
    // eight places apart: column 0 uses 190 and 198, and column 1's end is in 199.
    EXPECT_EQ(suite().tovrPar[190].value, QStringLiteral("5"));
    EXPECT_EQ(suite().tovrPar[198].value, QStringLiteral("6"));
    EXPECT_EQ(suite().tovrPar[199].value, QStringLiteral("132"));
    EXPECT_EQ(PrintColumnsFromSettings()[1].start, 131);
}

// GDAL reads the separated file with its heading: one feature per point.
TEST_F(PrintPointsTest, OgrinfoCountsThePoints) {
    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    // The program is an outside tool, so a machine without it skips the test and does not fail it.
    if (ogrinfo.isEmpty()) GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
    PrintPointsOptions o;
    o.separated = true;
    o.heading = true;
    const PrintPointsResult r = PrintPointLines({catalogue}, o, codes, codeCount);
    const QString out = root.path() + QStringLiteral("/out.csv");
    ASSERT_TRUE(WritePrintPoints(out, false, r.lines));
    QProcess p;
    // The names are crossed on purpose: the file's Y column holds the easting, which GDAL calls X,
    // and its X column the northing. The options tell the CSV driver to make points of them.
    p.start(ogrinfo, {QStringLiteral("-al"), QStringLiteral("-so"), QStringLiteral("-oo"),
                      QStringLiteral("X_POSSIBLE_NAMES=Y"), QStringLiteral("-oo"), QStringLiteral("Y_POSSIBLE_NAMES=X"),
                      out});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // The count must be the number of points, two. Had the heading been taken for data, there
    // would be three.
    EXPECT_TRUE(text.contains(QStringLiteral("Feature Count: %1").arg(r.points))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Geometry: Point"))) << text.toStdString();
}

} // namespace
