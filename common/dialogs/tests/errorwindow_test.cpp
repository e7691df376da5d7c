#include "common/dialogs/errorwindow.h"

#include "common/dialogs/inputform.h"
#include "common/dialogs/widgetpresenter.h"
#include "dialogtest.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace kvp;
using platform::ScriptedPresenter;

class ErrorWindowTest : public testing::Test {
  protected:
    void SetUp() override { errorSilencing().reset(); }
    void TearDown() override { errorSilencing().reset(); }
};

TEST_F(ErrorWindowTest, SplitsAtHashHidesCheckBoxOnRequestAndClosesOnTimerTick) {
    TerrFrm f;
    f.setReport("Linje 1#Linje 2", false, "Gem");
    f.open();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), "Kvp Fejl !");
    EXPECT_EQ(f.Memo1->toPlainText(), "Linje 1\nLinje 2");
    EXPECT_FALSE(f.CheckBox1->isVisible());
    EXPECT_TRUE(f.OKButton->isDefault());
    // The window closes itself on the timer's first tick, 2 s after it was shown.
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.Timer1->interval(), 2000);
    EXPECT_TRUE(f.Timer1->isSingleShot());
    f.Timer1Timer();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.Timer1->isActive());
}

TEST_F(ErrorWindowTest, CheckBoxSilencesOnlyTheSameFunction) {
    WidgetPresenter widgets;
    {
        platform::ScopedPresenter scope(widgets);
        whenModal([](QWidget* w) {
            auto* f = qobject_cast<TerrFrm*>(w);
            ASSERT_TRUE(f);
            EXPECT_TRUE(f->CheckBox1->isVisible());
            f->CheckBox1->click();
            f->OKButton->click();
        });
        ShowError("Fejl ved filen: a.pkt", true, "Gem");
    }
    ScriptedPresenter script;
    platform::ScopedPresenter scope(script);
    ShowError("Fejl ved filen: b.pkt", true, "Gem"); // silenced
    ShowError("Filen c.kod kan ikke åbnes !", true, "Læs kodetabel");
    {
        ErrorFunctionScope function("Gem");
        ShowError("Fejl ved filen: d.pkt");           // the function under way is silenced
        platform::showError("Kvp Fejl !", "direkte"); // the layer itself does not silence
    }
    ShowError("Fejl uden funktion");
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[0].text, "Filen c.kod kan ikke åbnes !");
    EXPECT_EQ(script.shown()[1].text, "direkte");
    EXPECT_EQ(script.shown()[2].text, "Fejl uden funktion");
    EXPECT_EQ(script.shown()[0].kind, ScriptedPresenter::Kind::Error);

    // Clearing the check box lets the function's reports show again.
    errorSilencing().setSilenced("Gem", false);
    ShowError("Fejl ved filen: e.pkt", true, "Gem");
    EXPECT_EQ(script.shown().size(), 4);
}

TEST_F(ErrorWindowTest, WidgetPresenterSilencesCoreReportsByTheirFunction) {
    errorSilencing().setSilenced("Plot", true);
    WidgetPresenter widgets;
    platform::ScopedPresenter scope(widgets);
    ErrorFunctionScope function("Plot");
    // Shown by the core without the dialogs' ShowError: the window must not open (a test
    // that opened it would hang on its exec()).
    platform::showError("Kvp Fejl !", "Kan ikke starte program: plot");
    SUCCEED();
}

TEST_F(ErrorWindowTest, Screenshot) {
    TerrFrm f;
    f.setReport("Filen /home/landinspektør/projekt/tovr.par kan ikke åbnes !#Kontrollér projektmappen.", true,
                "x");
    f.Timer1->setInterval(3600 * 1000);
    const QString file = saveScreenshot(&f, "error_window");
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST(InputFunctions, AskAgainUntilTheAnswerReadsAndCancelGivesFalse) {
    ScriptedPresenter script;
    platform::ScopedPresenter scope(script);
    bool ok = false;
    script.answerText("12a").answerText(" 42 ");
    EXPECT_EQ(InputInteger(5, "Antal", ok), 42);
    EXPECT_TRUE(ok);
    EXPECT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].caption, "Indtast");

    script.clear();
    script.answerText("abc").answerText(std::nullopt);
    InputInteger(5, "Antal", ok);
    EXPECT_FALSE(ok);

    script.clear();
    script.answerText("1,5").answerText("-12.25");
    EXPECT_DOUBLE_EQ(InputReal(1.0, 8, 3, "Højde", ok), -12.25);
    EXPECT_TRUE(ok);
    EXPECT_EQ(script.shown().size(), 2);

    script.clear();
    script.answerText("------");
    InputReal(1.0, 8, 3, "Højde", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(script.shown().size(), 1);
}
