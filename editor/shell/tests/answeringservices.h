/*
 * Plays the user for a command under test by implementing the dialog and the command service
 * interfaces in one object. A test fills the queues, triggers the command and then reads what was
 * recorded. Yes/no questions share one private helper, while typed texts and item choices have
 * queues of their own; each queue is consumed from the front, so answers must be queued in the
 * order the command asks. Calls without a queue give a fixed reply or do nothing.
 */
#pragma once
// A double of the editor's dialogs and command services for the main window's tests.
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"

#include <QStringList>

#include <deque>
#include <optional>
#include <utility>

namespace kvp::test {

// Questions answered from queues (yes and the default when a queue is empty); messages, result
// lines and information texts recorded.
class Answers final : public DialogServices, public CommandServices {
  public:
    std::deque<bool> yesNo;
    std::deque<QString> inputs;
    std::deque<int> choices;
    // errors takes the texts of both ShowError and showMessage, and questions mixes yes/no
    // questions with input prompts in the order asked.
    QStringList errors, results, infos, questions;
    QList<std::pair<QStringList, int>> offered; // the items and the preset of each choice

    bool accept_win(const QString& m) override { return answer(m); }
    bool accept_2(const QString&, const QString&, const QString& m) override { return answer(m); }
    void ShowError(const QString& text) override { errors << text; }
    std::optional<QString> InputText(const QString& defaultText, const QString& prompt) override {
        questions << prompt;
        if (inputs.empty()) return defaultText;
        const QString a = inputs.front();
        inputs.pop_front();
        // The queued text <cancel> plays a cancelled prompt; an empty queued text still counts as
        // an answer.
        if (a == QLatin1String("<cancel>")) return std::nullopt;
        return a;
    }
    // Accepts without touching the options, so the caller goes on with the values it passed in.
    bool acceptSnapPkt(const QString&, const QString&, double, int, int, SnapPointOptions&) override { return true; }
    bool acceptSnapLin(const QString&, const QString&, int, int, SnapLineOptions&) override { return true; }
    void writeResultHeading(const QString& name) override { results << name; }
    void writeResultLine(const QString& text, int) override { results << text; }
    void writeResultPoint(const QString& label, const QString& number, double first, double second,
                          double) override {
        // The third coordinate is left out: label "P", number "1" and 2.5, 3 record "P1 2.5 3".
        results << label + number + QStringLiteral(" %1 %2").arg(first).arg(second);
    }

    int chooseItem(const QStringList& items, int preset) override {
        offered << std::pair{items, preset};
        if (choices.empty()) return preset;
        // Returned without a check against items, so a test must queue an index that the command
        // can use.
        const int c = choices.front();
        choices.pop_front();
        return c;
    }
    std::optional<QString> getObjCode(DrawingState&) override { return std::nullopt; }
    std::optional<DoublePointOptions> askDoublePointOptions() override { return std::nullopt; }
    int confirm_win(const QString&) override { return 0; }
    void info_win(const QString& text) override { infos << text; }
    void showMessage(const QString& text) override { errors << text; }
    void wr_status2(const QString&) override {}
    void setBusy(bool) override {}
    void processMessages() override {}
    void Vektor_txt(DrawingState&, txt_type*, punkttype*) override {}
    bool setClipboardText(const QString&) override { return false; }

  private:
    bool answer(const QString& m) {
        questions << m;
        if (yesNo.empty()) return true;
        const bool a = yesNo.front();
        yesNo.pop_front();
        return a;
    }
};

} // namespace kvp::test
