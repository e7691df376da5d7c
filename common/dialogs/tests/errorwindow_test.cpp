/*
 * Tests the error window TerrFrm, the silencing of reports by function, and the text input
 * functions. A report goes through ShowError or platform::showError to the presenter that a
 * ScopedPresenter has installed. WidgetPresenter opens real modal windows, which a callback queued
 * with whenModal answers, while ScriptedPresenter records the requests and hands back queued
 * answers. The silencing state outlives windows and presenters, so the fixture resets it on both
 * sides of a test; otherwise a function silenced in one test would swallow reports in the next.
 */
#include "common/dialogs/errorwindow.h"

#include "common/dialogs/inputform.h"
#include "common/dialogs/widgetpresenter.h"
#include "dialogtest.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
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
    // The '#' becomes a line break in the memo, so this one string gives two lines.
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
    // Calling the slot directly stands in for the tick and spares the test the 2 s wait. It has to
    // hide the window, accept it and leave the timer stopped.
    f.Timer1Timer();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.Timer1->isActive());
}

TEST_F(ErrorWindowTest, CheckBoxSilencesOnlyTheSameFunction) {
    WidgetPresenter widgets;
    {
        platform::ScopedPresenter scope(widgets);
        // The answer must be queued first, because ShowError does not return until its modal
        // window has closed.
        whenModal([](QWidget* w) {
            auto* f = qobject_cast<TerrFrm*>(w);
            ASSERT_TRUE(f);
            EXPECT_TRUE(f->CheckBox1->isVisible());
            f->CheckBox1->click();
            f->OKButton->click();
        });
        ShowError("Fejl ved filen: a.pkt", true, "Gem");
    }
    // The first presenter's scope has ended, but "Gem" is still silenced. From here the script
    // records whatever gets past the silencing, without opening windows.
    ScriptedPresenter script;
    platform::ScopedPresenter scope(script);
    ShowError("Fejl ved filen: b.pkt", true, "Gem"); // silenced
    ShowError("Filen c.kod kan ikke åbnes !", true, "Læs kodetabel");
    {
        ErrorFunctionScope function("Gem");
        ShowError("Fejl ved filen: d.pkt");           // the function under way is silenced
        platform::showError("Kvp Fejl !", "direkte"); // the layer itself does not silence
    }
    // No ErrorFunctionScope is open here, so the report belongs to no function and the silencing
    // of "Gem" does not touch it.
    ShowError("Fejl uden funktion");
    // Five reports were raised. Those for b.pkt and d.pkt fall under "Gem" and are dropped, which
    // leaves three in the order they were raised.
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

// Counts the error windows that are shown and keeps the text of the last one.
class ErrorWindowWatch : public QObject {
  public:
    // The window is created behind platform::showError, so the test has no pointer to it. A filter
    // on the application object sees the events of widgets it does not know beforehand.
    ErrorWindowWatch() { qApp->installEventFilter(this); }
    ~ErrorWindowWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;
    QString text;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Child widgets get Show events too, so the cast below is what limits the count to error
        // windows.
        if (event->type() == QEvent::Show)
            if (auto* f = qobject_cast<TerrFrm*>(watched)) {
                ++shown;
                text = f->Memo1->toPlainText();
            }
        // Returning false passes the event on; true would swallow it and the window would miss its
        // own show handling.
        return false;
    }
};

TEST_F(ErrorWindowTest, WidgetPresenterClosesTheWindowByItselfAndSilencesCoreReportsByTheirFunction) {
    WidgetPresenter widgets;
    platform::ScopedPresenter scope(widgets);
    ErrorWindowWatch watch;
    ErrorFunctionScope function("Plot");
    // Shown by the core without the dialogs' ShowError and answered by nobody: the window
    // closes itself on its timer.
    QElapsedTimer clock;
    clock.start();
    // The call blocks until the window is gone, so the clock measures how long it stood open.
    platform::showError("Kvp Fejl !", "Kan ikke starte program: plot");
    EXPECT_GE(clock.elapsed(), errorWindowCloseMs * 9 / 10); // a coarse timer may fire 5 % early
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(watch.text, "Kan ikke starte program: plot");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Once the function is silenced the window does not open at all.
    errorSilencing().setSilenced("Plot", true);
    clock.restart();
    platform::showError("Kvp Fejl !", "Kan ikke starte program: plot");
    // An opened window would hold the call for about the full closing time, so staying under half
    // of it shows that none opened.
    EXPECT_LT(clock.elapsed(), errorWindowCloseMs / 2);
    EXPECT_EQ(watch.shown, 1);
}

// The window stands over the middle of the main window, also when it opens right after a file
// dialog, and when the main window lies away from the screen's middle.
TEST_F(ErrorWindowTest, OpensCentredOverTheMainWindow) {
    WidgetPresenter widgets;
    platform::ScopedPresenter scope(widgets);
    for (const bool afterFileDialog : {false, true}) {
        QMainWindow main;
        // This puts the main window's centre near (170, 120), far from the middle of an ordinary
        // screen, so a window centred on the screen would fail the check below.
        main.setGeometry(10, 20, 320, 200);
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        if (afterFileDialog) {
            whenModal([](QWidget* w) {
                auto* chooser = qobject_cast<QFileDialog*>(w);
                ASSERT_TRUE(chooser);
                chooser->reject();
            });
            platform::FileRequest request;
            request.caption = "Åbn katalog";
            EXPECT_FALSE(platform::chooseFile(request));
        }
        QPoint centre;
        whenModal([&](QWidget* w) {
            auto* f = qobject_cast<TerrFrm*>(w);
            ASSERT_TRUE(f);
            // The position has to be read while the window is open, before the click on OK ends
            // the modal call.
            centre = f->frameGeometry().center();
            f->OKButton->click();
        });
        ShowError("Filen demo.pkt kan ikke læses !", false);
        // Centres are whole pixels, so halving odd sizes can shift x and y by one each; 2 allows
        // for that.
        EXPECT_LE((centre - main.frameGeometry().center()).manhattanLength(), 2)
            << "after file dialog: " << afterFileDialog;
    }
}

TEST_F(ErrorWindowTest, Screenshot) {
    TerrFrm f;
    f.setReport("Filen /home/landinspektør/projekt/tovr.par kan ikke åbnes !#Kontrollér projektmappen.", true,
                "x");
    // One hour instead of 2 s, so the window cannot close itself while it is being pictured and
    // examined.
    f.Timer1->setInterval(3600 * 1000);
    const QString file = saveScreenshot(&f, "error_window");
    EXPECT_EQ(f.windowTitle(), "Kvp Fejl !");
    EXPECT_EQ(f.Memo1->document()->blockCount(), 2);
    EXPECT_EQ(f.Memo1->document()->findBlockByNumber(1).text(), "Kontrollér projektmappen.");
    EXPECT_TRUE(f.CheckBox1->isVisible());
    EXPECT_EQ(f.CheckBox1->text(), "Vis ikke flere fejlmeddelelser for funktion");
    EXPECT_TRUE(f.OKButton->isVisible());
    // The picture shows the memo's text: dark pixels on its light ground.
    const QImage shot(file);
    // The loop below uses widget coordinates as pixel coordinates, which holds only when picture
    // and window have the same size.
    ASSERT_EQ(shot.size(), f.size());
    const QRect memo(f.Memo1->viewport()->mapTo(&f, QPoint(0, 0)), f.Memo1->viewport()->size());
    int ink = 0;
    for (int y = memo.top(); y <= memo.bottom(); ++y)
        for (int x = memo.left(); x <= memo.right(); ++x)
            ink += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(ink, 50);
}

TEST(InputFunctions, AskAgainUntilTheAnswerReadsAndCancelGivesFalse) {
    ScriptedPresenter script;
    platform::ScopedPresenter scope(script);
    bool ok = false;
    // Answers are used in the order they were queued: "12a" is not a number and leads to a second
    // question, and " 42 " is read despite its blanks.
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
    // A decimal comma is refused here, so the question comes twice and the answer with a point
    // counts.
    script.answerText("1,5").answerText("-12.25");
    EXPECT_DOUBLE_EQ(InputReal(1.0, 8, 3, "Højde", ok), -12.25);
    EXPECT_TRUE(ok);
    EXPECT_EQ(script.shown().size(), 2);

    script.clear();
    // This entry ends the input with ok false after a single question, unlike other unreadable
    // text, which is asked for again.
    script.answerText("------");
    InputReal(1.0, 8, 3, "Højde", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(script.shown().size(), 1);
}
