/*
 * Tests the presenter that turns message, input and file requests into real Qt windows with Danish
 * texts. Two plain tests cover the filter and text conversions; the others use a fixture that
 * keeps a WidgetPresenter in force. Each window test first hands whenModal a function that
 * inspects and operates the window, then makes the blocking call, and checks the captured values
 * after it returns.
 */
#include "common/dialogs/widgetpresenter.h"

#include "common/dialogs/inputform.h"
#include "common/dialogs/smalldialogs.h"
#include "dialogtest.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

using namespace kvp;
using platform::Button;

TEST(SuiteFilter, BecomesQtNameFiltersWithUpperCasePatterns) {
    struct Case {
        const char* suite;
        QStringList qt;
    };
    // Names and patterns alternate between the bars. Upper-case copies follow after all the given
    // patterns, and "*.TIF", being upper case already, is not doubled. "*.*" becomes "*", and so
    // does a name without a pattern.
    const Case cases[] = {
        {"Punktkataloger|*.pkt|Alle filer|*.*", {"Punktkataloger (*.pkt *.PKT)", "Alle filer (*)"}},
        {"Billeder|*.jpg;*.TIF; *.png", {"Billeder (*.jpg *.TIF *.png *.JPG *.PNG)"}},
        {"Kodetabeller|*.kod|Uden", {"Kodetabeller (*.kod *.KOD)", "Uden (*)"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuiteFilterToQt(c.suite), c.qt) << c.suite;
}

TEST(DanishTexts, StandardTextsAndCaptions) {
    EXPECT_EQ(DanishStandardText("&Yes"), "Ja");
    EXPECT_EQ(DanishStandardText("Cancel"), "Afbryd");
    EXPECT_EQ(DanishStandardText("Yes to &All"), "Ja til alle");
    EXPECT_EQ(DanishStandardText("Cannot open clipboard: %s"), "Udklipsholderen kan ikke åbnes");
    // A text without a translation comes back as it was.
    EXPECT_EQ(DanishStandardText("Something else"), "Something else");
    EXPECT_EQ(DefaultCaption(platform::MessageIcon::Warning), "Advarsel");
    EXPECT_EQ(DefaultCaption(platform::MessageIcon::Question), "Bekræft");
    EXPECT_EQ(DanishButtonText(Button::Ignore), "Ignorér");
}

// The presenter is declared before the scope that refers to it: members are built in this order
// and destroyed in reverse, so the scope ends while the presenter still exists.
class WidgetPresenterTest : public testing::Test {
  protected:
    WidgetPresenter widgets;
    platform::ScopedPresenter scope{widgets};
};

TEST_F(WidgetPresenterTest, MessageBoxHasDanishButtonsAndGivesTheClickedOne) {
    struct Case {
        platform::Buttons buttons;
        QString click; // empty: Escape
        Button answer;
    };
    const Case cases[] = {
        {Button::Yes | Button::No, "Nej", Button::No},
        {Button::Yes | Button::No, "Ja", Button::Yes},
        {Button::Yes | Button::No | Button::Cancel, "Afbryd", Button::Cancel},
        {Button::Yes | Button::No | Button::Cancel, "", Button::Cancel},
        {Button::Abort | Button::Retry | Button::Ignore, "Gentag", Button::Retry},
    };
    for (const Case& c : cases) {
        QString caption;
        QStringList texts;
        // Runs while askMessage waits for the user, so caption and texts are filled by the time
        // the checks below read them.
        whenModal([&](QWidget* w) {
            caption = w->windowTitle();
            texts = buttonTexts(w);
            if (c.click.isEmpty())
                QTest::keyClick(w, Qt::Key_Escape);
            else
                buttonWithText(w, c.click)->click();
        });
        // The caption is passed empty, so the window has to take the default one of the question
        // icon.
        EXPECT_EQ(
            platform::askMessage({platform::MessageIcon::Question, "", "Gem ?", c.buttons, Button::Yes}),
            c.answer);
        EXPECT_EQ(caption, "Bekræft");
        EXPECT_FALSE(texts.contains("&Yes") || texts.contains("Yes")) << texts.join(",").toStdString();
    }
}

TEST_F(WidgetPresenterTest, InputDialogUsesLongLabelForLongPromptsAndTurnsCommaIntoPoint) {
    // Both start as the opposite of what is expected, so the checks fail if the function never
    // gets to look at the window.
    bool longShown = false, shortShown = true;
    whenModal([&](QWidget* w) {
        auto* f = qobject_cast<TinputFrm*>(w);
        ASSERT_TRUE(f);
        longShown = f->Label1->isVisible();
        shortShown = f->Label2->isVisible();
        f->Edit1->clear();
        QTest::keyClicks(f->Edit1, "12,5");
        // Enter moves on to OK; the second Enter presses it.
        QTest::keyClick(f->Edit1, Qt::Key_Return);
        EXPECT_EQ(f->focusWidget(), f->Button1);
        QTest::keyClick(f->Button1, Qt::Key_Return);
    });
    bool ok = false;
    // The prompt length picks the label: 21 characters show Label1, while the 20 of the second
    // prompt below still go to Label2.
    const QString answer = InputText("7", QString(21, QLatin1Char('x')), ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(answer, "12.5");
    EXPECT_TRUE(longShown);
    EXPECT_FALSE(shortShown);

    whenModal([&](QWidget* w) {
        auto* f = qobject_cast<TinputFrm*>(w);
        ASSERT_TRUE(f);
        shortShown = f->Label2->isVisible() && f->Label2->text() == QString(20, QLatin1Char('y'));
        f->Button2->click();
    });
    InputText("7", QString(20, QLatin1Char('y')), ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(shortShown);
}

TEST_F(WidgetPresenterTest, AcceptFormShowsOneOrThreeLinesAndOwnButtonTexts) {
    int visibleLines = 0;
    QStringList texts;
    const auto look = [&](const QString& press) {
        // The button text is captured by value because this function runs after look has returned,
        // when the temporary string made from the literal is gone. The counters live in the test
        // and can be captured by reference.
        whenModal([&, press](QWidget* w) {
            auto* f = qobject_cast<TacceptForm*>(w);
            ASSERT_TRUE(f);
            // Counts the lines that are really shown: one for accept_win, three for accept_2.
            visibleLines =
                int(f->Info1->isVisible()) + int(f->Info2->isVisible()) + int(f->Message->isVisible());
            texts = QStringList{f->YesButton->text(), f->NoButton->text()};
            buttonWithText(w, press)->click();
        });
    };
    look("Ja");
    EXPECT_TRUE(accept_win("Slet punkter J/N ?"));
    EXPECT_EQ(visibleLines, 1);
    look("Nej");
    EXPECT_FALSE(accept_2("a", "b", "c"));
    EXPECT_EQ(visibleLines, 3);
    // The button is looked up by its text, so pressing "Overskriv" already requires that the form
    // has renamed its yes button.
    look("Overskriv");
    EXPECT_TRUE(accept_3("Filen findes", "x.pkt", "Overskriv eller tilføj ?"));
    EXPECT_EQ(texts, QStringList({"Overskriv", "Tilføj"}));
}

TEST_F(WidgetPresenterTest, ConfirmAnswersSixSevenTwoAndCloseBoxIsCancel) {
    // "Afbryd" and the close box must give the same answer, so a caller needs no separate case for
    // a window that was just closed.
    const struct {
        const char* press; // null: close box
        int answer;
    } cases[] = {{"Ja", confirmYes}, {"Nej", confirmNo}, {"Afbryd", confirmCancel}, {nullptr, confirmCancel}};
    for (const auto& c : cases) {
        whenModal([&](QWidget* w) {
            if (c.press)
                buttonWithText(w, c.press)->click();
            else
                w->close();
        });
        EXPECT_EQ(confirm_win("Gem ændringer ?"), c.answer);
    }
}

TEST_F(WidgetPresenterTest, InfoWindowSplitsAtHashAndShowsHintOnRequest) {
    QString memo;
    // Starts as true, so the false expected below must come from the window.
    bool hint = true;
    whenModal([&](QWidget* w) {
        auto* f = qobject_cast<TinfoFrm*>(w);
        ASSERT_TRUE(f);
        memo = f->Memo1->toPlainText();
        hint = f->HintLabel->isVisible();
        f->OKButton->click();
    });
    info_win("Areal#Omkreds#Længde", false);
    // Two "#" signs split the text into three lines.
    EXPECT_EQ(memo.split('\n').size(), 3);
    EXPECT_FALSE(hint);
}

TEST_F(WidgetPresenterTest, FileChooserGetsQtFiltersAndGivesTheSuiteIndex) {
    QTemporaryDir dir;
    QStringList filters;
    whenModal([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d);
        filters = d->nameFilters();
        // Index 1 is the second filter, "Alle filer"; the choice counts filters from one and so
        // reports 2.
        d->selectNameFilter(filters.value(1));
        d->selectFile(dir.path() + "/ny.pkt");
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(d, "accept");
    });
    platform::FileRequest request;
    // In save mode the chosen file need not exist, and "ny.pkt" is indeed never created in the
    // temporary folder.
    request.mode = platform::FileRequest::Mode::Save;
    request.folder = dir.path();
    request.filter = "Punktkataloger|*.pkt|Alle filer|*.*";
    const auto choice = platform::chooseFile(request);
    ASSERT_TRUE(choice);
    EXPECT_EQ(filters, SuiteFilterToQt(request.filter));
    EXPECT_EQ(choice->filterIndex, 2);
    EXPECT_EQ(choice->files, QStringList{dir.path() + "/ny.pkt"});
}
