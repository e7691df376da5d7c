/*
 * Routes every message, question, text input and file choice through one process-wide presenter
 * pointer. The free functions build a request, fetch the presenter in use and reduce its answer to
 * the simple result they return. Two presenters live here: one prints and declines, the other
 * replays queued answers and records what it was shown. Both take their fallback button from the
 * same refusal rule, so an unexpected question in a test is answered as it would be without a GUI.
 */
#include "platform/messages.h"

#include <atomic>
#include <cstdio>

namespace kvp::platform {

namespace {

// Null stands for the fallback in presenter(). The atomic covers the pointer alone: the object
// behind it must outlive every call that may still be using it.
std::atomic<MessagePresenter*> g_presenter{nullptr};

void printToStderr(const QString& caption, const QString& text) {
    const QString line = caption.isEmpty() ? text : caption + QStringLiteral(": ") + text;
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

Button StderrPresenter::refusal(Buttons buttons) {
    // The order decides: Yes|No|Cancel gives No, Ok|Cancel gives Cancel. Ok stands last, so it is
    // given only when the box has none of the four refusing buttons.
    for (Button b : {Button::No, Button::Cancel, Button::Abort, Button::NoToAll, Button::Ok})
        if (buttons.testFlag(b))
            return b;
    // Reached only by sets without those five buttons; the lowest bit wins, so Retry|Ignore gives
    // Retry (0x20). The bound is the highest Button value and must grow with the enum.
    for (unsigned bit = 1; bit <= 0x200; bit <<= 1)
        if (buttons.testFlag(static_cast<Button>(bit)))
            return static_cast<Button>(bit);
    return Button::None;
}

Button StderrPresenter::messageBox(const MessageRequest& request) {
    printToStderr(request.caption, request.text);
    return refusal(request.buttons);
}

void StderrPresenter::errorWindow(const QString& caption, const QString& text) {
    printToStderr(caption, text);
}

std::optional<QString> StderrPresenter::askText(const TextRequest& request) {
    printToStderr(request.caption, request.prompt);
    return std::nullopt;
}

std::optional<FileChoice> StderrPresenter::chooseFile(const FileRequest& request) {
    printToStderr(request.caption, request.folder);
    return std::nullopt;
}

MessagePresenter& presenter() {
    static StderrPresenter fallback;
    // Loaded once into a local, so that a setPresenter(nullptr) on another thread cannot come
    // between the test and the use.
    MessagePresenter* p = g_presenter.load();
    return p ? *p : fallback;
}

MessagePresenter* setPresenter(MessagePresenter* p) {
    // Swapping in one step gives the exact predecessor, which ScopedPresenter needs to put nested
    // presenters back in order.
    return g_presenter.exchange(p);
}

void showMessage(const QString& text, const QString& caption) {
    // The text comes first here and the caption second, while the request and showError have them
    // the other way round.
    presenter().messageBox({MessageIcon::Information, caption, text, Button::Ok, Button::Ok});
}

void showWarning(const QString& text, const QString& caption) {
    presenter().messageBox({MessageIcon::Warning, caption, text, Button::Ok, Button::Ok});
}

void showError(const QString& caption, const QString& text) {
    presenter().errorWindow(caption, text);
}

bool askYesNo(const QString& caption, const QString& text, Button defaultButton) {
    // Any answer but Yes counts as no, including None from a box closed without a button.
    return presenter().messageBox({MessageIcon::Question, caption, text, Button::Yes | Button::No, defaultButton}) ==
           Button::Yes;
}

Button askYesNoCancel(const QString& caption, const QString& text, Button defaultButton) {
    const Button b = presenter().messageBox(
        {MessageIcon::Question, caption, text, Button::Yes | Button::No | Button::Cancel, defaultButton});
    // Folds every unexpected answer into Cancel, so callers have three cases to handle.
    return b == Button::Yes || b == Button::No ? b : Button::Cancel;
}

Button askMessage(const MessageRequest& request) {
    return presenter().messageBox(request);
}

std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& value) {
    return presenter().askText({caption, prompt, value, false});
}

std::optional<FileChoice> chooseFile(const FileRequest& request) {
    return presenter().chooseFile(request);
}

QString chooseSaveFile(const QString& caption, const QString& fileName, const QString& filter,
                       const QString& defaultSuffix) {
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.caption = caption;
    request.fileName = fileName;
    request.filter = filter;
    request.defaultSuffix = defaultSuffix;
    const auto choice = chooseFile(request);
    // An empty name covers both a cancelled dialog and a choice that lists no file.
    return choice && !choice->files.isEmpty() ? choice->files.front() : QString();
}

ScriptedPresenter& ScriptedPresenter::answer(Button button) {
    m_answers.append(button);
    return *this;
}

ScriptedPresenter& ScriptedPresenter::answerText(std::optional<QString> text) {
    // The wrapper keeps a queued cancel apart from an empty queue: take() then gives a TextAnswer
    // whose text is nullopt, and nothing is counted as unanswered.
    m_answers.append(TextAnswer{std::move(text)});
    return *this;
}

ScriptedPresenter& ScriptedPresenter::answerFiles(std::optional<FileChoice> choice) {
    m_answers.append(FileAnswer{std::move(choice)});
    return *this;
}

void ScriptedPresenter::clear() {
    m_answers.clear();
    m_shown.clear();
    m_lastFile.reset();
    m_unanswered = 0;
}

template <typename T> std::optional<T> ScriptedPresenter::take() {
    // An answer of another kind stays at the front. With Yes queued, askText() is counted as
    // unanswered and cancelled, and the next messageBox() still gets the Yes.
    if (m_answers.isEmpty() || !std::holds_alternative<T>(m_answers.front())) {
        ++m_unanswered;
        return std::nullopt;
    }
    T value = std::get<T>(m_answers.takeFirst());
    return value;
}

Button ScriptedPresenter::messageBox(const MessageRequest& request) {
    // Recorded before an answer is looked for, so unanswered questions appear in shown() too.
    m_shown.append({Kind::Message, request.caption, request.text, request.buttons, request.icon});
    if (auto b = take<Button>())
        return *b;
    return StderrPresenter::refusal(request.buttons);
}

void ScriptedPresenter::errorWindow(const QString& caption, const QString& text) {
    // An error window asks nothing, so it leaves the queue alone.
    m_shown.append({Kind::Error, caption, text, Button::Ok, MessageIcon::Error});
}

std::optional<QString> ScriptedPresenter::askText(const TextRequest& request) {
    m_shown.append({Kind::Text, request.caption, request.prompt, Button::Ok | Button::Cancel, MessageIcon::None});
    if (auto a = take<TextAnswer>())
        return a->text;
    return std::nullopt;
}

std::optional<FileChoice> ScriptedPresenter::chooseFile(const FileRequest& request) {
    m_shown.append({Kind::File, request.caption, request.folder, Button::Ok | Button::Cancel, MessageIcon::None});
    // Kept whole, because the Shown entry holds only the caption and start folder.
    m_lastFile = request;
    if (auto a = take<FileAnswer>())
        return a->choice;
    return std::nullopt;
}

} // namespace kvp::platform
