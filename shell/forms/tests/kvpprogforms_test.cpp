// The forms that hand their work to the outside office-computation library: what reaches
// HORUD, NIVRED, SUB9B/C/D and POLYTRANS/POLYALM (read back from the stand-in's call log),
// their defaults and their checks before the call.
#include "shell/forms/horizontaladjustmentform.h"
#include "shell/forms/levellingreductionform.h"
#include "shell/forms/settingoutform.h"
#include "shell/forms/traverseform.h"

#include "outsidecalltest.h"

#include "shell/formregistry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

using KvpprogFormsTest = OutsideCallTest;

// The first four tests build a form on the fixture's project, set its fields, press StartButton
// and compare the logged call: the called name first, then its int and text arguments in order.
// The forms take their defaults from the project files and suite().tovrPar while they are
// constructed, so both are prepared before the form that is to run. presenter answers the
// questions and keeps the messages; clearing it and removing the log keep one start apart from the
// next. The last test covers registration.
TEST_F(KvpprogFormsTest, HorizontalAdjustmentPassesItsOptionsToHorud) {
    ThorForm none;
    EXPECT_EQ(none.windowTitle(), QStringLiteral("Horisontudjævning"));
    EXPECT_EQ(none.Pages->tabText(1), QStringLiteral("Parametre"));
    EXPECT_TRUE(none.obsfil->text().isEmpty()); // no DEMO.OBS in the project
    EXPECT_FALSE(none.StartButton->isEnabled());
    EXPECT_TRUE(none.CheckBox1->isChecked());

    ASSERT_TRUE(WriteText(P("DEMO.OBS"), " 2 100 ST 1.5\r\n"));
    ASSERT_TRUE(WriteText(P("old.res"), "gammel\r\n"));
    // Setting 75 at JA turns on the question before overwriting. It stays on for both starts of
    // this test, so the ticked or unticked Append makes the difference.
    suite().tovrPar[75].value = QStringLiteral("JA");
    // DEMO.OBS was missing when none was built and exists now, so this constructor fills obsfil
    // and enables the start.
    ThorForm f;
    EXPECT_EQ(f.obsfil->text(), QStringLiteral("./DEMO.OBS"));
    EXPECT_TRUE(f.StartButton->isEnabled());
    f.redFil->setText("  " + P("ny.obs") + "  "); // trimmed at once
    EXPECT_EQ(f.redFil->text(), P("ny.obs"));
    f.resFil->setText(P("old.res"));
    f.resFil->Append->setChecked(true); // appended to: no question
    f.CheckBox1->setChecked(false);
    f.CheckBox3->setChecked(true);
    f.StartButton->click();
    // 2000 is the append mode that comes from the ticked Append. The texts are the project folder,
    // then obsfil, redFil and resFil.
    EXPECT_EQ(Call(), QStringList({"call HORUD", "int 2000", "int 0", "int 0", "int 1", "text " + project,
                                   "text ./DEMO.OBS", "text " + P("ny.obs"), "text " + P("old.res")}));
    EXPECT_EQ(f.resFil->Edit->toolTip(), P("old.res"));

    // Without "Tilføj" the existing result is asked about; No stops.
    QFile::remove(log);
    // The messages of the first start go, so that shown().first() below belongs to the second one.
    presenter.clear();
    presenter.answer(platform::Button::No);
    f.resFil->Append->setChecked(false);
    f.StartButton->click();
    // A fatal check, because first() must not be called on an empty list.
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().first().text, "Overskriv " + P("old.res"));
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(KvpprogFormsTest, LevellingReductionPassesHeightSystemAndMainPointLength) {
    TnivForm none;
    EXPECT_EQ(none.windowTitle(), QStringLiteral("Nivellements reduktion"));
    EXPECT_EQ(none.Edit1->text(), QStringLiteral("DNN")); // the project sets none
    EXPECT_EQ(none.SpinEdit1->value(), 3);
    // click() does nothing on a disabled button, so the button is enabled by hand to reach the
    // check inside the start itself.
    none.StartButton->setEnabled(true);
    none.StartButton->click(); // no catalogue: refused
    EXPECT_EQ(Errors(), QStringList({"Observationskatalog findes ikke"}));
    EXPECT_TRUE(Log().isEmpty());

    ASSERT_TRUE(WriteText(P("DEMO.OBS"), " 2 100 ST 1.5\r\n"));
    // Entry 114 holds the height system and has to be set before the form is built; unset, Edit1
    // showed DNN above.
    suite().tovrPar[114].value = QStringLiteral("DVR90");
    TnivForm f;
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("DVR90"));
    f.SpinEdit1->setValue(5);
    f.nytFil->setText(QStringLiteral("niv.obs"));
    f.StartButton->click();
    // The 5 is SpinEdit1 and DVR90 is Edit1. The test leaves resFil alone, so ./DEMO.RES is the
    // form's own default.
    EXPECT_EQ(Call(), QStringList({"call NIVRED", "int 1", "int 5", "text DVR90", "text " + project,
                                   "text ./DEMO.OBS", "text niv.obs", "text ./DEMO.RES"}));
    // After the call only the edit buttons of the outputs come on.
    EXPECT_TRUE(f.nytFil->EditButton->isEnabled());
    EXPECT_TRUE(f.resFil->EditButton->isEnabled());
}

TEST_F(KvpprogFormsTest, SettingOutWritesParamTmpByModeAndRemovesBothFiles) {
    ASSERT_TRUE(WriteText(P("DEMO.PKT"), " 6 1 P 1000.0 2000.0 10.0\r\n"));
    struct Case {
        int mode;
        const char* call;
        QStringList param;
    };
    // The first four values of param.tmp are the same in the three modes; the rest come from the
    // mode's own fields. Mode 1 adds 1.600 and "-" for the heights, the chosen button 2, then P1
    // and P2. Mode 3 adds 12.5 from statioD and 5.00, which the test does not set.
    const Case cases[] = {
        {1, "SUB9B", {"100.0", "1", "0", "0", "1.600", "-", "2", "P1", "P2"}},
        {2, "SUB9C", {"100.0", "1", "0", "0", "0.00", "2", "5.00"}},
        {3, "SUB9D", {"100.0", "1", "0", "0", "12.5", "5.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        QFile::remove(log);
        Tsub9Frm f(c.mode);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Afsætning"));
        EXPECT_EQ(f.StartButton->text(), QStringLiteral("&OK"));
        // isHidden() is used because the form is not shown: isVisible() would be false for both
        // groups whatever the mode.
        EXPECT_EQ(!f.Group1->isHidden(), c.mode == 1);
        EXPECT_EQ(!f.Group2->isHidden(), c.mode == 2);
        EXPECT_EQ(f.obsfil->PickButton->isEnabled(), c.mode == 1);
        EXPECT_EQ(f.kvpfil->text(), QStringLiteral("./DEMO.PKT"));
        EXPECT_TRUE(f.StartButton->isEnabled());
        // The fields of all modes are filled in every round, so a value written for the wrong mode
        // would show up in param.tmp.
        f.regnzChk->setChecked(true);
        f.ListBox1->addNames({P("fix.pkt"), QStringLiteral("andre.fix")});
        f.instrhd->setText(QStringLiteral("1.600"));
        f.sighd->setText(QStringLiteral(" "));
        f.Change(); // an empty height becomes "-"
        f.RadioGroup1->button(2)->setChecked(true);
        f.Edit1->setText(QStringLiteral("P1"));
        f.Edit2->setText(QStringLiteral("P2"));
        f.RadioGroup2->button(2)->setChecked(true);
        f.statioD->setText(QStringLiteral("12.5"));
        f.StartButton->click();
        const QStringList call = Call();
        // The entries 0 to 4 are read by index below, so a shorter call has to end the test here.
        ASSERT_GE(call.size(), 5) << Joined(Log());
        EXPECT_EQ(call[0], QString::fromLatin1("call ") + c.call);
        EXPECT_EQ(call[1], QStringLiteral("int -1"));
        // The number of catalogues in ListBox1, here fix.pkt and andre.fix.
        EXPECT_EQ(call[2], QStringLiteral("int 2"));
        EXPECT_EQ(call[3], "text " + P("param.tmp"));
        EXPECT_EQ(call[4], "text " + P("files.tmp"));
        EXPECT_EQ(call.last(), "text " + project);
        // Six entries are checked by position, which leaves four between files.tmp and the project
        // folder in mode 1 and three in the others.
        EXPECT_EQ(call.size(), c.mode == 1 ? 10 : 9);
        // The form deletes both files after the call, so their contents are taken as they were
        // when the call was made.
        EXPECT_EQ(FileAtCall("param.tmp"), c.param);
        EXPECT_EQ(FileAtCall("files.tmp"), QStringList({P("fix.pkt"), "andre.fix"}));
        EXPECT_FALSE(QFileInfo::exists(P("param.tmp")));
        EXPECT_FALSE(QFileInfo::exists(P("files.tmp")));
    }
}

TEST_F(KvpprogFormsTest, SettingOutAsksBeforeOverwritingItsResult) {
    ASSERT_TRUE(WriteText(P("DEMO.PKT"), " 6 1 P 1000.0 2000.0 10.0\r\n"));
    ASSERT_TRUE(WriteText(P("DEMO.RES"), "gammel\r\n"));
    suite().tovrPar[75].value = QStringLiteral("JA");
    presenter.answer(platform::Button::No);
    Tsub9Frm f(2);
    f.StartButton->click();
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().first().text, QStringLiteral("Overskriv ./DEMO.RES"));
    EXPECT_TRUE(Log().isEmpty());
    // Appended to: no question, append mode 2000, and an empty list passes 0.
    presenter.clear();
    // The same form is started again after the refusal; with Append ticked the existing DEMO.RES
    // no longer stops it.
    f.resfil->Append->setChecked(true);
    f.StartButton->click();
    const QStringList call = Call();
    ASSERT_GE(call.size(), 3);
    EXPECT_EQ(call[1], QStringLiteral("int 2000"));
    EXPECT_EQ(call[2], QStringLiteral("int 0"));
    // files.tmp is passed even with nothing in the list. This check is needed since an empty
    // result from FileAtCall could also mean that no such file was seen.
    EXPECT_TRUE(LoggedFile("files.tmp"));
    EXPECT_TRUE(FileAtCall("files.tmp").isEmpty());
}

TEST_F(KvpprogFormsTest, TraversePassesItsCataloguesAndAsksOnlyAboutTheResult) {
    TpolyFrm none(1, QStringLiteral("Polygon (Transformation)"));
    EXPECT_EQ(none.windowTitle(), QStringLiteral("Polygon (Transformation)"));
    EXPECT_EQ(none.StartButton->text(), QStringLiteral("&Beregn"));
    EXPECT_EQ(none.Edit7->text(), QStringLiteral(" "));
    EXPECT_FALSE(none.StartButton->isEnabled());

    ASSERT_TRUE(WriteText(P("DEMO.OBS"), " 2 100 ST 1.5\r\n"));
    ASSERT_TRUE(WriteText(P("DEMO.PKT"), " 6 1 P 1000.0 2000.0 10.0\r\n"));
    ASSERT_TRUE(WriteText(P("DEMO.RES"), "gammel\r\n"));
    suite().tovrPar[75].value = QStringLiteral("JA");
    // The kind given to the constructor selects the called program, 1 for POLYTRANS and 2 for
    // POLYALM; the arguments are the same.
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        QFile::remove(log);
        presenter.clear();
        TpolyFrm f(kind, QString());
        f.ListBox1->addNames({P("fix.pkt")});
        f.resEdit->Append->setChecked(true); // the existing point catalogue is not asked about
        f.StartButton->click();
        // Other messages are allowed here. Only an overwrite question would be wrong, although
        // DEMO.PKT exists and setting 75 is JA.
        for (const auto& s : presenter.shown())
            EXPECT_FALSE(s.text.startsWith(QStringLiteral("Overskriv"))) << s.text.toStdString();
        EXPECT_EQ(Call(), QStringList({kind == 1 ? "call POLYTRANS" : "call POLYALM", "int 1", "text " + project,
                                       "text " + P("files.tmp"), "text ./DEMO.OBS", "text ./DEMO.PKT",
                                       "text ./DEMO.RES"}));
        EXPECT_EQ(FileAtCall("files.tmp"), QStringList({P("fix.pkt")}));
    }
    // The checks in their order.
    presenter.clear();
    TpolyFrm f(2, QString());
    // A blank counts as no name, and this start fails on it while the observation catalogue is
    // still the valid DEMO.OBS.
    f.resEdit->setText(QStringLiteral(" "));
    f.StartButton->click();
    f.resEdit->setText(QStringLiteral("ny.res"));
    f.Edit7->setText(QStringLiteral("mangler.obs"));
    // Enabled by hand so that the click reaches the check even if the missing catalogue has
    // disabled the button.
    f.StartButton->setEnabled(true);
    f.StartButton->click();
    // presenter is not cleared between the two starts, so the list holds one refusal from each, in
    // the order of the starts.
    EXPECT_EQ(Errors(), QStringList({"Der skal angives navn på resultatfil", "Observationskatalog findes ikke"}));
}

TEST_F(KvpprogFormsTest, MenuEntriesOpenTheRegisteredForms) {
    for (const char* form : {"ThorForm", "TnivForm", "Tsub9Frm", "TpolyFrm"})
        UnregisterShellForm(QString::fromLatin1(form));
    // The names were unregistered first, so that ShellFormBuilt can only be true through these
    // four calls and not through an earlier registration.
    RegisterHorizontalAdjustmentForm();
    RegisterLevellingReductionForm();
    RegisterSettingOutForm();
    RegisterTraverseForm();
    for (const char* form : {"ThorForm", "TnivForm", "Tsub9Frm", "TpolyFrm"})
        EXPECT_TRUE(ShellFormBuilt(QString::fromLatin1(form))) << form;
}

} // namespace
