// The job and admin fields, the admin-data files and the printed project information.
#include "shelltest.h"

#include "common/data/tovrfiles.h"
#include "shell/core/admindata.h"
#include "shell/projectprint.h"

#include <QLineEdit>
#include <QPrinter>
#include <QToolButton>

using namespace kvp;
using namespace kvp::shell;

using AdminTest = ShellTest;

namespace {
// Reads the file afresh at each call, so a test compares what was really stored and not what the
// window or the suite tables hold.
QStringList AdmLinesOnDisk(const QString& folder) {
    return platform::readTextFile(folder + "/tovr.adm").lines;
}
} // namespace

// No save command is given: each change of a field must reach the file by itself. The text field
// lands in line index 2, the job in 5 and the initials in 7.
TEST_F(AdminTest, EditingAFieldRewritesTovrAdmAndTheCaption) {
    const QString demo = DemoProject();
    auto w = Window({demo});
    w->EditInitialer->setText("ABC");
    w->Edit[2]->setText("Tredje linje");
    // The letter is added after the project's own job name, DEMO.
    QTest::keyClicks(w->EditOpgave, "x");
    EXPECT_EQ(w->EditOpgave->text(), "DEMOX"); // typed into the field, upper-cased
    const QStringList lines = AdmLinesOnDisk(demo);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], " 8  Kvp demoprojekt, UTM zone 32 ved Aarhus");
    EXPECT_EQ(lines[2], " 8  Tredje linje");
    EXPECT_EQ(lines[5], " 8  DEMOX");
    EXPECT_EQ(lines[7], " 8  ABC");
    EXPECT_EQ(w->windowTitle(), "Kvp Version 6.6.0 - DEMOX");
    EXPECT_EQ(w->StatusPanel[0]->text(), "DEMOX");
    // Read back as the next run reads it.
    resetSuite();
    // Only the folder is set after the reset, so the job name found below must come from the file.
    suite().settingsFolder = demo;
    int error = 0;
    ReadTovrAdm(error, suite());
    EXPECT_EQ(error, 0);
    EXPECT_EQ(suite().currentJob, "DEMOX");
}

// The two last lines are put into the file before the window opens, because it has to read them in
// order to write them back when another field changes.
TEST_F(AdminTest, LinesNineAndTenAreWrittenBackUnchanged) {
    const QString demo = DemoProject();
    QStringList lines = AdmLinesOnDisk(demo);
    lines[8] = " 8  niende";
    lines[9] = " 8  tiende";
    ASSERT_EQ(platform::writeTextFile(demo + "/tovr.adm", lines), platform::FileError::None);
    auto w = Window({demo});
    w->EditJnr->setText("J-17");
    const QStringList after = AdmLinesOnDisk(demo);
    EXPECT_EQ(after[6], " 8  J-17");
    EXPECT_EQ(after[8], " 8  niende");
    EXPECT_EQ(after[9], " 8  tiende");
}

TEST_F(AdminTest, JobFieldKeepsUpperCaseAndAtMost32Characters) {
    auto w = Window({DemoProject()});
    w->EditOpgave->clear();
    // Of the 41 typed characters the first 32 are kept; the last eight letters and the æ are
    // refused.
    QTest::keyClicks(w->EditOpgave, QString(40, u'a') + "æ");
    EXPECT_EQ(w->EditOpgave->text(), QString(32, u'A'));
    // The conversion also covers the Danish letters and leaves the blank alone.
    EXPECT_EQ(JobFieldText("nord æøå"), "NORD ÆØÅ");
}

// Filling the fields changes them much as typing does. Without a guard, merely opening a project
// would rewrite its file, so the whole content is compared, spacing included.
TEST_F(AdminTest, NothingIsWrittenWhileTheWindowIsFilled) {
    const QString demo = DemoProject();
    const QByteArray before = ReadAll(demo + "/tovr.adm").toLatin1();
    auto w = Window({demo});
    EXPECT_EQ(ReadAll(demo + "/tovr.adm").toLatin1(), before);
}

TEST_F(AdminTest, EnterMovesToTheNextFieldAndTheKeypadDecimalTypesAPoint) {
    auto w = Window({DemoProject()});
    w->show();
    // Keyboard focus exists only in an active window, so the window is shown and activated before
    // any focus is set or checked.
    QApplication::setActiveWindow(w.get());
    w->EditInitialer->setFocus();
    QTest::keyClick(w->EditInitialer, Qt::Key_Return);
    EXPECT_FALSE(w->EditInitialer->hasFocus());
    w->Edit[0]->clear();
    w->Edit[0]->setFocus();
    QTest::keyClicks(w->Edit[0], "12");
    // A Danish layout gives "," on the keypad's decimal key.
    QTest::sendKeyEvent(QTest::KeyAction::Click, w->Edit[0], Qt::Key_Comma, QStringLiteral(","),
                        Qt::KeypadModifier);
    QTest::keyClicks(w->Edit[0], "5");
    QTest::sendKeyEvent(QTest::KeyAction::Click, w->Edit[0], Qt::Key_Comma, QStringLiteral(","),
                        Qt::NoModifier);
    // The keypad comma between 12 and 5 became a point, while the one from the main keyboard
    // stayed a comma.
    EXPECT_EQ(w->Edit[0]->text(), "12.5,");
}

TEST_F(AdminTest, EditMenuActsOnTheFocusedField) {
    auto w = Window({DemoProject()});
    w->show();
    QApplication::setActiveWindow(w.get());
    w->EditInitialer->setText("KL");
    w->EditInitialer->setFocus();
    w->EditInitialer->selectAll();
    // The menu action gets no field as argument; it must find the one with focus. That is why
    // focus moves to EditJnr before the paste, which brings KL over through the clipboard.
    w->action("EditCut")->trigger();
    EXPECT_EQ(w->EditInitialer->text(), "");
    w->EditJnr->setFocus();
    w->EditJnr->clear();
    w->action("EditPaste")->trigger();
    EXPECT_EQ(w->EditJnr->text(), "KL");
}

TEST_F(AdminTest, LoadAdminDataRefusesTovrAdmAndCopiesAnotherFile) {
    const QString demo = DemoProject();
    auto w = Window({demo});
    // This path is in another folder, and the test never creates the file: the name alone, in any
    // letter case, is enough for the refusal.
    presenter.answerFiles(platform::FileChoice{{root.path() + "/elsewhere/TOVR.ADM"}, 1});
    w->action("LoadAdmin")->trigger();
    EXPECT_EQ(Errors(), QStringList({"Adm. datafil må ikke være TOVR.ADM !"}));

    // The job's own admin file, found in another letter case, is what is proposed.
    QStringList other(10, QStringLiteral(" 8  "));
    // Index 0 is the first text field and index 5 the job. The other lines hold just the prefix,
    // which reads as an empty field.
    other[0] = " 8  Andet projekt";
    other[5] = " 8  NORD";
    ASSERT_EQ(platform::writeTextFile(demo + "/demo.adm", other), platform::FileError::None);
    presenter.answerFiles(platform::FileChoice{{demo + "/demo.adm"}, 1});
    w->action("LoadAdmin")->trigger();
    ASSERT_TRUE(presenter.lastFileRequest());
    EXPECT_EQ(presenter.lastFileRequest()->fileName, "demo.adm");
    EXPECT_EQ(presenter.lastFileRequest()->folder, demo);
    EXPECT_EQ(presenter.lastFileRequest()->caption, "Hent Adm. data");
    EXPECT_EQ(w->EditOpgave->text(), "NORD");
    EXPECT_EQ(w->Edit[0]->text(), "Andet projekt");
    // Loading does more than fill the fields: the project's tovr.adm now equals the chosen file
    // line for line.
    EXPECT_EQ(AdmLinesOnDisk(demo), other);
}

TEST_F(AdminTest, SaveAdminDataCopiesTovrAdm) {
    const QString demo = DemoProject();
    auto w = Window({demo});
    presenter.answerFiles(platform::FileChoice{{demo + "/kopi.adm"}, 1});
    w->action("SaveAdmin")->trigger();
    EXPECT_TRUE(presenter.lastFileRequest()->confirmOverwrite);
    EXPECT_EQ(ReadAll(demo + "/kopi.adm"), ReadAll(demo + "/tovr.adm"));
    // The live file itself is refused as a target, with the same message as when loading.
    presenter.answerFiles(platform::FileChoice{{demo + "/tovr.adm"}, 1});
    w->action("SaveAdmin")->trigger();
    EXPECT_EQ(Errors(), QStringList({"Adm. datafil må ikke være TOVR.ADM !"}));
}

TEST_F(AdminTest, JobFromAFileName) {
    const QString demo = DemoProject();
    auto w = Window({demo});
    struct Case {
        const char* file;
        const char* job; // expected job, or nullptr when the job stays
        bool refused;
    } cases[] = {
        {"/x/nord.pkt", "NORD", false},
        {"/x/syd", "SYD", false},
        {"/x/med blank.pkt", nullptr, true},
        {"/x/.pkt", nullptr, false},
    };
    // The cases share one window, so their order matters: the job goes from DEMO to NORD to SYD,
    // and the last two must leave SYD, which is also what the file holds afterwards. None of the
    // files is created, as only the name counts. A blank in the name gives an error, while a name
    // with nothing before the extension is passed over silently.
    for (const Case& c : cases) {
        // Clears earlier messages, so the error count belongs to this case alone.
        presenter.clear();
        const QString before = w->EditOpgave->text();
        presenter.answerFiles(platform::FileChoice{{QString::fromUtf8(c.file)}, 1});
        w->PngSpeedButton7->click();
        EXPECT_EQ(w->EditOpgave->text(), c.job ? QString::fromUtf8(c.job) : before) << c.file;
        EXPECT_EQ(Errors().size(), c.refused ? 1 : 0) << c.file;
    }
    EXPECT_EQ(AdmLinesOnDisk(demo)[5], " 8  SYD");
    EXPECT_EQ(presenter.lastFileRequest()->caption, "Vælg fil for Opgavenavn");
}

TEST_F(AdminTest, ProjectInformationLinesAndPrintout) {
    const QString demo = DemoProject();
    auto w = Window({demo});
    w->EditInitialer->setText("KL");
    // The print date is passed in, which keeps the expected text the same on any day.
    const QStringList lines = ProjectInfoLines(suite(), QDate(2026, 3, 7));
    const QString sep = "     " + QString(62, u'-');
    // Empty values come out in two ways: a labelled one such as Jnr keeps its label and the blank
    // after it, while an empty text line is printed without the five blank margin.
    const QStringList expected = {"     ",
                                  "",
                                  sep,
                                  "     Kvp Version 6.6.0 - 2026.06.01",
                                  sep,
                                  "",
                                  "     Projekt-mappe: " + demo,
                                  "     Udskrevet    : 2026.03.07",
                                  "",
                                  "     Opgave       : DEMO",
                                  "     Initialer    : KL",
                                  "     Jnr          : ",
                                  "",
                                  sep,
                                  "",
                                  "     Kvp demoprojekt, UTM zone 32 ved Aarhus",
                                  "",
                                  "",
                                  "",
                                  ""};
    EXPECT_EQ(lines, expected);

    // Output goes to a PDF file, so the test needs no real printer. The check at the end looks at
    // the file's opening bytes, not at the page layout.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = root.path() + "/projekt.pdf";
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(PrintLines(printer, lines));
    EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF"));
}
