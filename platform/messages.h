#pragma once
// The one layer through which every message box, error window, question, text input and
// file chooser of the suite passes. The windows themselves are a presenter that the GUI
// registers; without one, messages go to standard error and every question is answered
// "no" / "cancel". Tests install a ScriptedPresenter.

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace kvp {

// The answers of the three-way questions (confirm_win and the save question): the values
// the message boxes of the desktop give for yes, no and cancel.
inline constexpr int confirmYes = 6;
inline constexpr int confirmNo = 7;
inline constexpr int confirmCancel = 2;

} // namespace kvp

namespace kvp::platform {

enum class Button {
    None = 0,
    Ok = 0x1,
    Cancel = 0x2,
    Yes = 0x4,
    No = 0x8,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
    All = 0x80,
    YesToAll = 0x100,
    NoToAll = 0x200,
};
Q_DECLARE_FLAGS(Buttons, Button)
Q_DECLARE_OPERATORS_FOR_FLAGS(Buttons)

enum class MessageIcon { None, Information, Warning, Error, Question };

struct MessageRequest {
    MessageIcon icon = MessageIcon::Information;
    QString caption;
    QString text;
    Buttons buttons = Button::Ok;
    Button defaultButton = Button::None; // None: the presenter's choice
};

struct TextRequest {
    QString caption;
    QString prompt;
    QString value; // shown at the start
    bool password = false;
};

struct FileRequest {
    enum class Mode { Open, OpenMany, Save, Folder };
    Mode mode = Mode::Open;
    QString caption;
    QString folder;   // start folder
    QString fileName; // proposed name
    // Filters as the suite writes them: "Punktfiler|*.pkt;*.PKT|Alle filer|*.*".
    QString filter;
    int filterIndex = 1; // 1-based, as the suite counts
    QString defaultSuffix;
    bool mustExist = true;        // Open / OpenMany
    bool confirmOverwrite = true; // Save
};

struct FileChoice {
    QStringList files;
    int filterIndex = 1;
};

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // A modal message box; gives the button that closed it.
    virtual Button messageBox(const MessageRequest& request) = 0;
    // The suite's error window.
    virtual void errorWindow(const QString& caption, const QString& text) = 0;
    // nullopt: cancelled.
    virtual std::optional<QString> askText(const TextRequest& request) = 0;
    virtual std::optional<FileChoice> chooseFile(const FileRequest& request) = 0;
};

// No windows: prints to standard error, answers No / Cancel (Ok when that is the only
// button), cancels text input and file choosing.
class StderrPresenter : public MessagePresenter {
public:
    Button messageBox(const MessageRequest& request) override;
    void errorWindow(const QString& caption, const QString& text) override;
    std::optional<QString> askText(const TextRequest& request) override;
    std::optional<FileChoice> chooseFile(const FileRequest& request) override;

    // The answer of a presenter that cannot ask: No, Cancel, Abort, Ok, or the first button.
    static Button refusal(Buttons buttons);
};

// The presenter in use (never null; the StderrPresenter until one is set).
MessagePresenter& presenter();
// Sets the presenter (nullptr: back to the StderrPresenter); gives the previous one.
// The caller keeps ownership.
MessagePresenter* setPresenter(MessagePresenter* presenter);

// Puts a presenter in place for the life of a scope (tests).
class ScopedPresenter {
public:
    explicit ScopedPresenter(MessagePresenter& p) : m_previous(setPresenter(&p)) {}
    ~ScopedPresenter() { setPresenter(m_previous); }
    ScopedPresenter(const ScopedPresenter&) = delete;
    ScopedPresenter& operator=(const ScopedPresenter&) = delete;

private:
    MessagePresenter* m_previous;
};

// What the suite calls.
void showMessage(const QString& text, const QString& caption = QString());
void showWarning(const QString& text, const QString& caption = QString());
void showError(const QString& caption, const QString& text);
// True for Yes.
bool askYesNo(const QString& caption, const QString& text, Button defaultButton = Button::Yes);
// Yes, No or Cancel.
Button askYesNoCancel(const QString& caption, const QString& text, Button defaultButton = Button::Yes);
Button askMessage(const MessageRequest& request);
std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& value = QString());
std::optional<FileChoice> chooseFile(const FileRequest& request);
// A save dialog: the name chosen, empty when cancelled.
QString chooseSaveFile(const QString& caption, const QString& fileName, const QString& filter,
                       const QString& defaultSuffix);

// For tests: answers from a queue, records everything shown. When the queue is empty or
// its next answer is of another kind, it answers as the StderrPresenter and counts it
// in unanswered().
class ScriptedPresenter : public MessagePresenter {
public:
    enum class Kind { Message, Error, Text, File };
    struct Shown {
        Kind kind;
        QString caption;
        QString text; // message text, text prompt, or the file chooser's start folder
        Buttons buttons;
        MessageIcon icon = MessageIcon::None;
    };

    ScriptedPresenter& answer(Button button);
    ScriptedPresenter& answerText(std::optional<QString> text); // nullopt: cancel
    ScriptedPresenter& answerFiles(std::optional<FileChoice> choice);

    const QList<Shown>& shown() const { return m_shown; }
    qsizetype pending() const { return m_answers.size(); }
    int unanswered() const { return m_unanswered; }
    // The most recent file request (for checking filters and folders).
    const std::optional<FileRequest>& lastFileRequest() const { return m_lastFile; }
    void clear();

    Button messageBox(const MessageRequest& request) override;
    void errorWindow(const QString& caption, const QString& text) override;
    std::optional<QString> askText(const TextRequest& request) override;
    std::optional<FileChoice> chooseFile(const FileRequest& request) override;

private:
    struct TextAnswer {
        std::optional<QString> text;
    };
    struct FileAnswer {
        std::optional<FileChoice> choice;
    };
    using Answer = std::variant<Button, TextAnswer, FileAnswer>;
    template <typename T> std::optional<T> take();

    QList<Answer> m_answers;
    QList<Shown> m_shown;
    std::optional<FileRequest> m_lastFile;
    int m_unanswered = 0;
};

} // namespace kvp::platform
