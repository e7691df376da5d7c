#pragma once
// A double of the command dialogs (choice, code picker, double-point form, save question,
// messages, stroking, clipboard) beside the drawing fixture's service double.
#include "drawingfixture.h"

#include "editor/procedures/commandservices.h"

#include <deque>

namespace kvp::test {

class CommandFake final : public CommandServices {
  public:
    // Scripts; an empty queue answers "closed without OK" / cancel.
    std::deque<int> choices;   // chooseItem
    std::deque<QString> codes; // getObjCode
    std::optional<DoublePointOptions> doublePointOptions;
    std::deque<int> confirmAnswers; // confirm_win

    // Records.
    QStringList shownChoices; // the items joined by "|"
    QStringList confirmQuestions, infos, messages, status2;
    int stroked = 0;
    QString clipboard;
    bool clipboardSet = false;

    int chooseItem(const QStringList& items, int) override {
        shownChoices << items.join(QLatin1Char('|'));
        if (choices.empty()) return -1;
        const int c = choices.front();
        choices.pop_front();
        return c;
    }
    std::optional<QString> getObjCode(DrawingState&) override {
        if (codes.empty()) return std::nullopt;
        const QString c = codes.front();
        codes.pop_front();
        return c;
    }
    std::optional<DoublePointOptions> askDoublePointOptions() override { return doublePointOptions; }
    int confirm_win(const QString& question) override {
        confirmQuestions << question;
        if (confirmAnswers.empty()) return confirmCancel;
        const int a = confirmAnswers.front();
        confirmAnswers.pop_front();
        return a;
    }
    void info_win(const QString& text) override { infos << text; }
    void showMessage(const QString& text) override { messages << text; }
    void wr_status2(const QString& text) override { status2 << text; }
    void setBusy(bool) override {}
    void processMessages() override {}
    void Vektor_txt(DrawingState&, txt_type*, punkttype*) override { ++stroked; }
    bool setClipboardText(const QString& text) override {
        clipboard = text;
        clipboardSet = true;
        return true;
    }
};

// The drawing fixture with the command double installed.
class CommandTest : public DrawingTest {
  protected:
    CommandFake cmd;

  private:
    ScopedCommandServices m_scope{cmd};
};

} // namespace kvp::test
