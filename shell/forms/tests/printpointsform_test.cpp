// "Kvp --> Tekst-fil": its pages and the columns of the settings, the separated file of the
// demo catalogue (read by GDAL), the fixed file with a starred column, the columns written
// back to tovr.par, and the stops before the run.
#include "shell/forms/printpointsform.h"

#include "common/data/textutil.h"
#include "shell/formregistry.h"
#include "shell/forms/tests/forms35support.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>

using namespace kvp;
using namespace kvp::shell;

namespace {

using PrintPointsFormTest = CatalogueFormTest;

// Follows the column settings from tovr.par into the controls, then the controls' effect on each
// other: the page shown for the chosen format, the start pushed back by the end, and the fields
// that go off with their column.
TEST_F(PrintPointsFormTest, PagesAndColumnsOfTheSettings) {
    Tprintpktfrm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kvp --> Tekst-fil"));
    EXPECT_EQ(f.Pages->tabText(0), QStringLiteral("Filer"));
    EXPECT_EQ(f.Pages->tabText(1), QStringLiteral("Format"));
    EXPECT_TRUE(f.Pages->isTabVisible(1));
    EXPECT_FALSE(f.Pages->isTabVisible(2));
    EXPECT_EQ(f.RadioGroup1->checkedId(), 0);
    EXPECT_EQ(f.labels[0]->text(), QStringLiteral("Pktnr"));
    EXPECT_EQ(f.labels[2]->text(), QStringLiteral("Y"));
    EXPECT_EQ(f.labels[6]->text(), QStringLiteral("Kodetekst"));
    EXPECT_EQ(f.start[0]->value(), 2);  // demo tovr.par entry 190
    EXPECT_EQ(f.slut[0]->value(), 13);  // entry 198
    // Both end columns count: 13 - 2 + 1 = 12.
    EXPECT_EQ(f.bredde[0]->text(), QStringLiteral("12"));
    EXPECT_EQ(f.start[5]->value(), 81); // the origin after the code text
    EXPECT_EQ(f.slut[5]->value(), 90);
    EXPECT_TRUE(f.kodfil->text().endsWith(QStringLiteral("SDI.KOD"))) << f.kodfil->text().toStdString();
    EXPECT_EQ(f.ydec->text(), QStringLiteral("3"));
    EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral(","));
    EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("."));

    // The CSV page in place of the Format page.
    f.RadioGroup1->button(1)->click();
    EXPECT_FALSE(f.Pages->isTabVisible(1));
    EXPECT_TRUE(f.Pages->isTabVisible(2));

    // An end column moved onto its start moves the start back.
    f.slut[1]->setValue(f.start[1]->value());
    // A column is kept at least two wide: with the end set equal to the start, the start becomes
    // the end less 1, and the width 2.
    EXPECT_EQ(f.start[1]->value(), f.slut[1]->value() - 1);
    EXPECT_EQ(f.bredde[1]->text(), QStringLiteral("2"));
    // Leaving out the Y column also turns off its start column and its number of decimals.
    f.ud[2]->setChecked(false);
    EXPECT_FALSE(f.start[2]->isEnabled());
    EXPECT_FALSE(f.ydec->isEnabled());
}

TEST_F(PrintPointsFormTest, SeparatedFileOfTheDemoCatalogueReadByOgrinfo) {
    Tprintpktfrm f;
    f.ListBox1->addNames({P("demo.pkt")});
    f.resfil->setText(P("out.csv"));
    f.RadioGroup1->button(1)->click();
    f.CheckBox1->setChecked(true);
    f.goClick();
    ASSERT_TRUE(QFileInfo::exists(P("out.csv"))) << Joined(Errors());
    EXPECT_EQ(f.StatusLabel->text(), QStringLiteral("35 punkter udskrevet...."));
    // The split needs CR LF; a file with bare line feeds would come out as one line and fail the
    // count.
    const QStringList lines = ReadAll(P("out.csv")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The 35 points and the heading line.
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines[0], QStringLiteral("Pktnr,Kode,Y,X,Z,Opr,Tema"));
    EXPECT_EQ(lines[1], QStringLiteral("1,1000.1,575020.000,6224020.000,42.000,DEMO,Bygning"));
    // The result file exists now, so appending to it has become possible.
    EXPECT_TRUE(f.resfil->Append->isEnabled());

    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    // The skip stands after the checks of the file itself, so these still count on a machine
    // without GDAL.
    if (ogrinfo.isEmpty()) GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
    QProcess p;
    // The catalogue's Y is the easting, which GDAL calls X, so the open options name the columns
    // crosswise.
    p.start(ogrinfo, {QStringLiteral("-al"), QStringLiteral("-so"), QStringLiteral("-oo"),
                      QStringLiteral("X_POSSIBLE_NAMES=Y"), QStringLiteral("-oo"), QStringLiteral("Y_POSSIBLE_NAMES=X"),
                      P("out.csv")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Feature Count: 35"))) << text.toStdString();
    // The eastings went to Y, the northings to X: the extent of the demo catalogue.
    EXPECT_TRUE(text.contains(QStringLiteral("Extent: (574990.000000, 6223992.000000) - (575095.000000, 6224075.000000)")))
        << text.toStdString();
}

TEST_F(PrintPointsFormTest, FixedColumnsGoBackToTovrParAndATooNarrowColumnIsStarred) {
    Tprintpktfrm f;
    f.ListBox1->addNames({P("demo.pkt")});
    f.resfil->setText(P("out.txt"));
    f.start[2]->setValue(20);
    // Columns 20 to 27 hold 8 characters, but "575020.000" needs 10. The field is filled with
    // stars and an error is shown, yet the file is still written.
    f.slut[2]->setValue(27); // Y 8 wide: "575020.000" does not fit
    f.goClick();
    ASSERT_TRUE(QFileInfo::exists(P("out.txt"))) << Joined(Errors());
    EXPECT_TRUE(Errors().contains(printTooWideMessage)) << Joined(Errors());
    const QStringList lines = ReadAll(P("out.txt")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One line for each point and no heading, unlike the separated file above.
    ASSERT_EQ(lines.size(), 35);
    EXPECT_EQ(lines[0].size(), printLineLength);
    // Columns count from 1 and the string from 0, so column 20 is index 19.
    EXPECT_EQ(lines[0].mid(19, 8), QStringLiteral("********"));
    EXPECT_EQ(lines[0].left(13), u' ' + PadRight(QStringLiteral("1"), 12));
    // Numbers are set to the right: the 11 characters of the value get one blank in front in a
    // field of 12.
    EXPECT_EQ(lines[0].mid(38, 12), QStringLiteral(" 6224020.000"));
    EXPECT_EQ(lines[0].mid(61, 18), QStringLiteral("Bygning           "));
    EXPECT_EQ(lines[0].mid(80, 10), QStringLiteral("DEMO      "));
    const QString par = ReadAll(P("tovr.par"));
    // The start columns are stored from entry 190 and the end columns from 198, so index 2 goes to
    // 192 and 200. The line feed in the search text ties the match to the start of a line.
    EXPECT_TRUE(par.contains(QStringLiteral("\n192 20"))) << par.toStdString();
    EXPECT_TRUE(par.contains(QStringLiteral("\n200 27")));
}

// The errors are collected over all the attempts and compared as one list at the end, so both
// their order and their number count: first the result name, then the catalogues, then the
// separators.
TEST_F(PrintPointsFormTest, StopsBeforeTheRun) {
    Tprintpktfrm f;
    f.resfil->setText(QStringLiteral(" "));
    f.goClick();
    f.resfil->setText(P("out.csv"));
    f.goClick();
    f.ListBox1->addNames({P("demo.pkt")});
    f.RadioGroup1->button(1)->click();
    f.ComboBox1->setCurrentText(QStringLiteral(",")); // the separator is "," too: said at once
    f.goClick();                                       // and the start refused
    EXPECT_EQ(Errors(), (QStringList{QStringLiteral("Der skal angives navn på resultatfil"),
                                     QStringLiteral("Der skal angives punktktalog(er)"),
                                     QStringLiteral("Skilletegn og deimaltegn kan ikke være ens!"),
                                     QStringLiteral("Skilletegn og deimaltegn kan ikke være ens!")}));
    EXPECT_FALSE(QFileInfo::exists(P("out.csv")));
    // With another separator the same form runs, and the decimal comma can be told from the
    // semicolon between the columns.
    f.ComboBox2->setCurrentText(QStringLiteral(";"));
    f.goClick();
    EXPECT_TRUE(ReadAll(P("out.csv")).contains(QStringLiteral("575020,000;6224020,000")));

    UnregisterShellForm(QStringLiteral("Tprintpktfrm"));
    RegisterPrintPointsForm();
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("Tprintpktfrm")));
}

} // namespace
