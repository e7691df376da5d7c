/*
 * Tests the questions and messages of the programs without opening a window. With no presenter
 * installed, a question gets the most cautious answer its buttons offer and a message does not
 * wait. A ScriptedPresenter instead hands out queued answers and records what was shown, for as
 * long as a ScopedPresenter keeps it installed. A question that finds no fitting answer in the
 * queue is refused and counted.
 */
#include "platform/messages.h"

#include <gtest/gtest.h>

#include "qtprint.h"

using namespace kvp::platform;

TEST(Messages, WithoutWindowsEveryQuestionIsRefused) {
    EXPECT_FALSE(askYesNo("Mav", "Gem ændringer ?"));
    EXPECT_EQ(askYesNoCancel("Mav", "Gem ?"), Button::No);
    EXPECT_EQ(askText("Mav", "Navn"), std::nullopt);
    EXPECT_EQ(chooseFile({}), std::nullopt);
    struct Case {
        Buttons buttons;
        Button answer;
    };
    // No wins over Cancel, Abort over Retry, and Retry over Ignore. Ok is the answer only where it
    // stands alone, and an empty set gives None.
    const Case cases[] = {
        {Button::Ok, Button::Ok},
        {Button::Ok | Button::Cancel, Button::Cancel},
        {Button::Yes | Button::No | Button::Cancel, Button::No},
        {Button::Abort | Button::Retry | Button::Ignore, Button::Abort},
        {Button::Retry | Button::Ignore, Button::Retry},
        {Buttons(), Button::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(askMessage({MessageIcon::Question, "c", "t", c.buttons, Button::None}), c.answer);
    showMessage("besked"); // goes to standard error, never blocks
    showError("Fejl", "Filen x kan ikke åbnes !");
}

TEST(Messages, ScriptedPresenterAnswersInOrderAndRecords) {
    ScriptedPresenter script;
    // The answers are queued in the order the calls below ask for them; showError takes none.
    script.answer(Button::Yes).answerText(QStringLiteral("Ærø")).answer(Button::Cancel).answerFiles(
        FileChoice{{"/p/a.pkt", "/p/b.pkt"}, 2});
    {
        ScopedPresenter scope(script);
        EXPECT_TRUE(askYesNo("Mav", "Slet punkt ?"));
        EXPECT_EQ(askText("Mav", "Navn", "x"), QStringLiteral("Ærø"));
        EXPECT_EQ(askYesNoCancel("Mav", "Gem ?"), Button::Cancel);
        showError("Fejl", "Kan ikke starte program: x");
        FileRequest request;
        request.filter = "Punktfiler|*.pkt|Alle|*.*";
        request.folder = "/p";
        const auto files = chooseFile(request);
        ASSERT_TRUE(files.has_value());
        EXPECT_EQ(files->files.size(), 2);
        EXPECT_EQ(files->filterIndex, 2);
        EXPECT_EQ(script.lastFileRequest()->filter, request.filter);
        // The queue is empty: refused and counted.
        EXPECT_FALSE(askYesNo("Mav", "Igen ?"));
    }
    // Four answers met four questions, so nothing is left over, and the fifth question is the one
    // counted as unanswered.
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(script.unanswered(), 1);
    const auto& shown = script.shown();
    // Six entries: the five questions, including the refused one, and the error message.
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(shown[0].kind, ScriptedPresenter::Kind::Message);
    EXPECT_EQ(shown[0].text, "Slet punkt ?");
    EXPECT_EQ(shown[0].buttons, Button::Yes | Button::No);
    EXPECT_EQ(shown[1].kind, ScriptedPresenter::Kind::Text);
    EXPECT_EQ(shown[1].text, "Navn");
    EXPECT_EQ(shown[3].kind, ScriptedPresenter::Kind::Error);
    EXPECT_EQ(shown[3].caption, "Fejl");
    EXPECT_EQ(shown[3].text, "Kan ikke starte program: x");
    EXPECT_EQ(shown[4].kind, ScriptedPresenter::Kind::File);
    // The scope gave the previous presenter back.
    EXPECT_NE(&presenter(), &script);
}

TEST(Messages, AnAnswerOfTheWrongKindIsNotConsumed) {
    ScriptedPresenter script;
    script.answerText(QStringLiteral("x"));
    ScopedPresenter scope(script);
    EXPECT_FALSE(askYesNo("c", "q"));
    // The yes/no question found only a text in the queue, so it was refused, and the text stays
    // for the askText below.
    EXPECT_EQ(script.unanswered(), 1);
    EXPECT_EQ(askText("c", "p"), QStringLiteral("x"));
}
