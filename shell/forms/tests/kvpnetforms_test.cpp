// The forms that call the outside network library: the extraction (FIXUD, OBSUD) and the
// network adjustment (netud) with its settings in tovr.par, its filters and its checks.
#include "shell/forms/fixedpointextractionform.h"
#include "shell/forms/networkadjustmentform.h"

#include "outsidecalltest.h"

#include "common/data/tovrfiles.h"
#include "shell/formregistry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

using KvpnetFormsTest = OutsideCallTest;

// Starts two windows that hand their work to an outside library and reads the recorded call back:
// the function's name, its integers and texts in order, and the list files as they stood at that
// moment. The adjustment window reads its settings when it is built and stores them when started,
// so tests set the entries before constructing it. Input that is refused must leave the log empty.
TEST_F(KvpnetFormsTest, ExtractionListsObservationsFirstForFixPoints) {
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        // Removes the previous kind's record, so that Call() reads the call made in this round.
        QFile::remove(log);
        TfixudFrm f(kind, QString());
        EXPECT_EQ(f.windowTitle(), kind == 1 ? QStringLiteral("Udtræk af fikspunkter")
                                             : QStringLiteral("Udtræk af observationer"));
        EXPECT_TRUE(f.pktEdit->text().isEmpty());
        f.ListBox2->addNames({QStringLiteral("a.obs"), QStringLiteral("b.obs")});
        f.ListBox1->addNames({QStringLiteral("fix.pkt")});
        f.pktEdit->setText(QStringLiteral("ny.fix"));
        f.StartButton->click();
        // The integers 2 and 1 match the lengths of ListBox2 and ListBox1 for both kinds, although
        // the order of the names inside files.tmp changes with the kind.
        EXPECT_EQ(Call(), QStringList({kind == 1 ? "call FIXUD" : "call OBSUD", "int 2", "int 1", "text " + project,
                                       "text " + P("files.tmp"), "text ny.fix"}));
        EXPECT_EQ(FileAtCall("files.tmp"), kind == 1 ? QStringList({"a.obs", "b.obs", "fix.pkt"})
                                                     : QStringList({"fix.pkt", "a.obs", "b.obs"}));
        EXPECT_TRUE(QFileInfo::exists(P("files.tmp"))); // left for the next run to replace
    }
    // Clears the messages of the runs above. The new form has empty lists as well as no catalogue
    // name, but the name is the one thing reported.
    presenter.clear();
    TfixudFrm f(1, QString());
    f.StartButton->click();
    EXPECT_EQ(Errors(), QStringList({"Der skal angives navn på nyt katalog"}));
}

TEST_F(KvpnetFormsTest, ExtractionListButtonsTakeTheOnlyEntryWithoutSelection) {
    TfixudFrm f(1, QString());
    f.ListBox1->addNames({QStringLiteral("a.fix"), QStringLiteral("b.fix")});
    // Both the selection and the current row are dropped, so that neither can point RemoveClick()
    // at an entry.
    f.ListBox1->List->clearSelection();
    f.ListBox1->List->setCurrentRow(-1);
    f.ListBox1->RemoveClick(); // two entries, none selected: nothing
    EXPECT_EQ(f.ListBox1->names().size(), 2);
    f.ListBox2->addNames({QStringLiteral("a.obs")});
    f.ListBox2->List->setCurrentRow(-1);
    f.ListBox2->RemoveClick();
    EXPECT_TRUE(f.ListBox2->names().isEmpty());
}

TEST_F(KvpnetFormsTest, NetworkAdjustmentStoresItsFieldsAndPassesNetudsArguments) {
    // The entries have to be in place before the form is built: 12 appears in Edits[0] as "7.5",
    // while the unusable text in 13 gives "1.000" in Edits[1].
    suite().tovrPar[12].value = QStringLiteral("7.5");
    suite().tovrPar[13].value = QStringLiteral("abc"); // not a number: the default
    suite().tovrPar[168].value = QStringLiteral("NEJ");
    suite().tovrPar[167].value = QStringLiteral("JA");
    suite().keptTexts[0] = QStringLiteral("gemt.fix");
    TKVP11Form f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Netudjævning"));
    EXPECT_EQ(f.Pages->tabText(1), QStringLiteral("Apr. Middelfejl"));
    EXPECT_EQ(f.Pages->tabText(2), QStringLiteral("Parametre"));
    EXPECT_EQ(f.FixListBox->names(), QStringList({"gemt.fix"}));
    EXPECT_EQ(f.Edits[0]->text(), QStringLiteral("7.5"));
    EXPECT_EQ(f.Edits[1]->text(), QStringLiteral("1.000"));
    EXPECT_EQ(f.Edits[7]->text(), QStringLiteral("0.010"));
    EXPECT_EQ(f.RadioGroup1->checkedId(), 1);
    EXPECT_EQ(f.pktFil->text(), QStringLiteral("./DEMO.PKT"));

    // The last zero of "0.1300" shows that a field is stored as typed; a trip through a number
    // would lose it.
    const char* values[] = {"11.1", "12.2", "13.3", "14.4", "15.5", "16.6", "17.7", "0.020", "0.1300", "7", "2.5"};
    for (int i = 0; i < 11; ++i)
        f.Edits[std::size_t(i)]->setText(QString::fromLatin1(values[i]));
    f.ObsListBox->addNames({QStringLiteral("net.obs")});
    f.RadioGroup2->button(1)->setChecked(true);
    f.CheckBox1->setChecked(true);
    f.CheckBox5->setChecked(true);
    f.ObsFilter->FilterBox->setChecked(true); // checked, but empty: "-"
    f.ForFilter->lists.codes = {QStringLiteral("K*")}; // lines, box unchecked: passed
    f.pktFil->setText(QStringLiteral("ny.pkt"));
    f.resFil->setText(QStringLiteral("ny.res"));
    f.StartButton->click();
    // Of the three filter arguments at the end only the second names a file, as ForFilter alone
    // holds a line. The content decides, not the check box, and an empty filter is passed as "-".
    EXPECT_EQ(Call(), QStringList({"call netud", "int 1", "int 1", "int 0", "int 1", "int -1", "int -1", "int 1",
                                   "text " + project, "text " + P("files.tmp"), "text ny.res", "text ny.pkt",
                                   "text -", "text " + P("filter2.tmp"), "text -"}));
    EXPECT_EQ(FileAtCall("files.tmp"), QStringList({"gemt.fix", "net.obs"}));
    EXPECT_TRUE(LoggedFile("filter2.tmp"));
    // Unlike the extraction, this window removes its list file after the call, and its filter
    // files too.
    for (const char* file : {"files.tmp", "filter1.tmp", "filter2.tmp", "filter3.tmp"})
        EXPECT_FALSE(QFileInfo::exists(P(QString::fromLatin1(file)))) << file;

    // The fields are in tovr.par, read back from the file.
    resetSuite();
    // The reset has dropped the values in memory, so what is read next comes from disk, and the
    // folder must be set again before the reading.
    suite().settingsFolder = project;
    int error = 0;
    ReadTovrPar(error, suite());
    ASSERT_EQ(error, 0);
    // Runs parallel to values and Edits: position 7 puts "0.020" into entry 64 and position 9 puts
    // "7" into entry 166. A new field needs its place in both arrays and in the loop bounds.
    const int entries[] = {12, 13, 14, 15, 16, 17, 18, 64, 20, 166, 180};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(suite().tovrPar[std::size_t(entries[i])].value.trimmed(), QString::fromLatin1(values[i]))
            << entries[i];
    EXPECT_EQ(suite().tovrPar[72].value.trimmed(), QStringLiteral("JA"));
    EXPECT_EQ(suite().tovrPar[167].value.trimmed(), QStringLiteral("JA"));
    // One fixed point file fills entry 249 and leaves the following one empty.
    EXPECT_EQ(suite().tovrPar[249].value.trimmed(), QStringLiteral("gemt.fix"));
    EXPECT_TRUE(suite().tovrPar[250].value.trimmed().isEmpty());
}

TEST_F(KvpnetFormsTest, NetworkAdjustmentRefusesBadNumbersAndAsksAboutBothOutputs) {
    // The form proposes ./DEMO.PKT as its output, so this file makes the overwrite question come
    // up later.
    ASSERT_TRUE(WriteText(P("DEMO.PKT"), " 6 1 P 1000.0 2000.0 10.0\r\n"));
    suite().tovrPar[75].value = QStringLiteral("JA");
    TKVP11Form f;
    // A comma typed into a number field is a point.
    f.Edits[2]->clear();
    // Real key events are needed here, as setText() would not send the comma through the field's
    // key handling.
    QTest::keyClicks(f.Edits[2], QStringLiteral("4,5"));
    EXPECT_EQ(f.Edits[2]->text(), QStringLiteral("4.5"));
    f.Edits[4]->setText(QStringLiteral("1O")); // a letter O
    f.StartButton->click();
    EXPECT_EQ(Errors(), QStringList({"Indtast gyldigt tal"}));
    EXPECT_TRUE(Log().isEmpty());
    // Edits[4] belongs to entry 16. The refused text must not reach the settings, so the numbers
    // are checked before they are stored.
    EXPECT_NE(suite().tovrPar[16].value, QStringLiteral("1O"));

    presenter.clear();
    f.Edits[4]->setText(QStringLiteral("10"));
    presenter.answer(platform::Button::No);
    f.StartButton->click(); // the new point catalogue exists and is not appended to
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().first().text, QStringLiteral("Overskriv ./DEMO.PKT"));
    EXPECT_TRUE(Log().isEmpty());

    presenter.clear();
    // A name of one blank counts as missing. The two starts each stop at their own message, which
    // gives the pair compared below.
    f.resFil->setText(QStringLiteral(" "));
    f.StartButton->click();
    f.resFil->setText(QStringLiteral("ny.res"));
    f.pktFil->setText(QString());
    f.StartButton->click();
    EXPECT_EQ(Errors(), QStringList({"Der SKAL angives navn på resultatfil", "Der SKAL angives navn på Nyt punktkatalog"}));
    // A refused start must leave the button usable, so that the user can correct the field and try
    // again.
    EXPECT_TRUE(f.StartButton->isEnabled());
    EXPECT_FALSE(f.pktFil->Marker->isHidden());
    EXPECT_EQ(f.pktFil->Marker->toolTip(), QStringLiteral("Punktkatalog skal angives!"));
}

TEST_F(KvpnetFormsTest, RegisteredForTheMenuAndTheToolButton) {
    // Both forms are removed before either is registered, so each check depends on its own
    // register call.
    for (const char* form : {"TfixudFrm", "TKVP11Form"})
        UnregisterShellForm(QString::fromLatin1(form));
    RegisterFixedPointExtractionForm();
    RegisterNetworkAdjustmentForm();
    for (const char* form : {"TfixudFrm", "TKVP11Form"})
        EXPECT_TRUE(ShellFormBuilt(QString::fromLatin1(form))) << form;
}

} // namespace
