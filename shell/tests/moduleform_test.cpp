// The front-end form pattern: defaults from the job, colours by which files exist, the
// start checks, the overwrite question, and the arguments a module gets.
#include "shelltest.h"

#include "common/data/filekinds.h"
#include "common/data/tovrfiles.h"
#include "shell/core/formconventions.h"
#include "shell/moduleform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

// A form as a computation's form is made: a catalogue in, a result listing out.
class TDemoForm : public TModuleForm {
  public:
    // The first test reads texts and button states right after construction, with no further call,
    // so this constructor has to leave the form settled. The fields are made first, then given
    // their default names, and Change() comes last so that it works on the finished names. Codes
    // gets no name here and stays empty.
    explicit TDemoForm(QWidget* owner = nullptr) : TModuleForm("Demo", owner) {
        Catalogue = addFileField("Punktkatalog", FieldRole::Input, 8, "Åbn punktkatalog");
        Result = addFileField("Resultatfil", FieldRole::Output, 4, "Åbn Resultat-fil", true);
        Codes = addFileField("Kodefil", FieldRole::Input, 2, "Åbn kodetabel");
        setMainInput(Catalogue);
        Catalogue->setText(DefaultInputName(8, suite()));
        Result->setText(DefaultFileName(4, suite()));
        Change();
    }
    TFileField* Catalogue;
    TFileField* Result;
    TFileField* Codes;
    // Gets one entry per run(), so its size tells how many starts got past both the checks and the
    // overwrite question.
    QStringList calls;

  protected:
    // The && stops at the first refusal: with a missing catalogue the result name is not looked
    // at, and one click gives one error.
    bool checks() override {
        return requireExisting(Catalogue, "Punktkatalog findes ikke") &&
               requireName(Result, "Der skal angives navn på resultatfil");
    }
    void run() override {
        // The texts are decoded again below from data() and length(), so the recorded string shows
        // the bytes a module would get. An empty Codes field arrives as "-".
        const ModuleText catalogue(Catalogue->text()), result(Result->text()),
            codes(OptionalFileName(Codes->text()));
        // The mode leads the entry: -1 for a new listing, 2000 when appending is ticked.
        calls << QStringLiteral("%1 %2 %3 %4")
                     .arg(AppendModeOf(Result->appendChecked(), -1))
                     .arg(QString::fromLatin1(catalogue.data(), catalogue.length()))
                     .arg(QString::fromLatin1(result.data(), result.length()))
                     .arg(QString::fromLatin1(codes.data(), codes.length()));
        // A real file has to be left behind: the tests then look for the red name and the marker,
        // and the next start must find something to overwrite.
        WriteText(ExpandSuiteFileName(Result->text(), 4), "listing\n");
    }
};

} // namespace

class ModuleFormTest : public ShellWindowTest {
  protected:
    // Writes straight into the settings in memory, so the next click on the start button meets the
    // new value without a settings file being read.
    void SetAskBeforeOverwriting(bool on) { suite().tovrPar[75].value = on ? "JA" : "NEJ"; }
};

TEST_F(ModuleFormTest, DefaultsFollowTheJobAndFindFilesInAnyLetterCase) {
    {
        // The inner scope ends this form before the catalogue is written. The default names are
        // looked up in the constructor, so a second form is needed to see the new file.
        TDemoForm f;
        EXPECT_EQ(f.Catalogue->text(), ""); // no catalogue yet: the input is emptied
        EXPECT_TRUE(f.Result->text().endsWith("DEMO.RES")) << f.Result->text().toStdString();
        EXPECT_FALSE(f.StartButton->isEnabled());
    }
    ASSERT_TRUE(WriteText(project + "/demo.pkt", " 6 1 K 1.0 2.0 3.0\r\n"));
    TDemoForm f;
    // The field takes the spelling found on disk, "demo.pkt", whereas the result that does not
    // exist yet keeps the default's capitals, "DEMO.RES".
    EXPECT_EQ(QFileInfo(f.Catalogue->text()).fileName(), "demo.pkt");
    EXPECT_TRUE(f.StartButton->isEnabled());
    EXPECT_TRUE(f.Catalogue->EditButton->isEnabled());
    EXPECT_FALSE(f.Result->Marker->isVisibleTo(&f));
    EXPECT_FALSE(f.Result->Append->isEnabled());
}

TEST_F(ModuleFormTest, StartChecksAsksBeforeOverwritingAndRefreshesTheFields) {
    ASSERT_TRUE(WriteText(project + "/demo.pkt", " 6 1 K 1.0 2.0 3.0\r\n"));
    TDemoForm f;
    // A single blank counts as no name. The start button still reacts, and the refusal comes from
    // checks().
    f.Result->setText(" ");
    f.StartButton->click();
    EXPECT_EQ(Errors(), QStringList({"Der skal angives navn på resultatfil"}));
    f.Result->setText("demo.res");
    f.StartButton->click();
    // Still one after two clicks: the refused start did not reach run().
    ASSERT_EQ(f.calls.size(), 1);
    EXPECT_EQ(f.calls[0], "-1 " + f.Catalogue->text() + " demo.res -");
    // The new listing shows red, with its marker, "Tilføj" and edit button alive.
    EXPECT_TRUE(f.Result->Marker->isVisibleTo(&f));
    EXPECT_EQ(f.Result->Edit->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_TRUE(f.Result->Append->isEnabled());

    SetAskBeforeOverwriting(true);
    // The answer is queued before the click, because the question is put and answered inside
    // click().
    presenter.answer(platform::Button::No);
    f.StartButton->click();
    EXPECT_EQ(Messages(), QStringList({"Overskriv demo.res"}));
    // "No" ends the start before run(), so the count stays at one.
    EXPECT_EQ(f.calls.size(), 1);
    presenter.answer(platform::Button::Yes);
    f.StartButton->click();
    EXPECT_EQ(f.calls.size(), 2);
    f.Result->Append->setChecked(true); // appending asks nothing
    f.StartButton->click();
    // The two messages are the questions answered with No and Yes. The appending start added none.
    EXPECT_EQ(Messages().size(), 2);
    EXPECT_TRUE(f.calls.last().startsWith("2000 "));
    SetAskBeforeOverwriting(false);
    f.Result->Append->setChecked(false);
    f.StartButton->click();
    EXPECT_EQ(Messages().size(), 2);
    // The four runs are the first listing, the one after Yes, the appended one and this last one,
    // which overwrites unasked because the setting is off.
    EXPECT_EQ(f.calls.size(), 4);
}

TEST_F(ModuleFormTest, PickedNameReplacesTheFieldEvenWhenItDoesNotExist) {
    TDemoForm f;
    presenter.answerFiles(platform::FileChoice{{project + "/ny.res"}, 1});
    f.Result->PickButton->click();
    EXPECT_EQ(f.Result->text(), project + "/ny.res");
    EXPECT_EQ(presenter.lastFileRequest()->caption, "Åbn Resultat-fil");
    EXPECT_EQ(presenter.lastFileRequest()->mode, platform::FileRequest::Mode::Save);
    // Red is for a result that exists. The picked name has no file yet, so it stays black.
    EXPECT_EQ(f.Result->Edit->palette().color(QPalette::Text), QColor(Qt::black));
}

TEST_F(ModuleFormTest, ArgumentsAsModulesTakeThem) {
    EXPECT_EQ(OptionalFileName("  "), "-");
    EXPECT_EQ(OptionalFileName("a.kod"), "a.kod");
    // The second argument is the value for "not appending". It is 1 when left out, and the demo
    // form passes -1.
    EXPECT_EQ(AppendModeOf(true), 2000);
    EXPECT_EQ(AppendModeOf(false), 1);
    EXPECT_EQ(AppendModeOf(false, -1), -1);
    const ModuleText danish("Søholm æ");
    // Eight characters give eight bytes, one each, with ø as 0xF8. In UTF-8 the same text would
    // take ten bytes, since ø and æ need two each.
    EXPECT_EQ(danish.length(), 8);
    EXPECT_EQ(static_cast<unsigned char>(danish.data()[1]), 0xF8);
    ASSERT_TRUE(WriteFileList({"a.pkt", "b c.pkt"}, suite()));
    // Each name ends with CR LF, the last one too, and a name with a blank is written without
    // quotes.
    EXPECT_EQ(ReadAll(project + "/files.tmp"), "a.pkt\r\nb c.pkt\r\n");
}
