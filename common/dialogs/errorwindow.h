#pragma once
// The suite's error window: the text split at every "#" into lines, a check box that
// silences later reports of the same function, and a timer that closes the window by
// itself 2 seconds after it was shown.
//
// What the check box silences is the report's source: the function named by the caller
// (ShowError's source), else the function under way (ErrorFunctionScope, set by a command
// around its work), else the report's own text. Later reports of other sources still show.
#include <QDialog>
#include <QSet>
#include <QString>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kvp {

// Sources whose reports the user has silenced for the rest of the run.
class ErrorSilencing {
  public:
    bool isSilenced(const QString& source) const { return m_silenced.contains(source); }
    void setSilenced(const QString& source, bool on);
    void reset() { m_silenced.clear(); }

  private:
    QSet<QString> m_silenced;
};
ErrorSilencing& errorSilencing();

// Names the function under way for the reports made while the scope lives (nested scopes:
// the innermost counts).
class ErrorFunctionScope {
  public:
    explicit ErrorFunctionScope(QString function);
    ~ErrorFunctionScope();
    ErrorFunctionScope(const ErrorFunctionScope&) = delete;
    ErrorFunctionScope& operator=(const ErrorFunctionScope&) = delete;

  private:
    QString m_previous;
};
// The function named by the innermost ErrorFunctionScope (empty: none).
QString CurrentErrorFunction();

// The source a report is silenced by: source when not empty, else the current function,
// else the text.
QString ErrorReportSource(const QString& source, const QString& text);

// Shows text in the error window unless its source is silenced; the check box shows only
// with allowSilencing. Goes through the message layer (platform::showError).
void ShowError(const QString& text, bool allowSilencing = true, const QString& source = QString());

// The error window, caption "Kvp Fejl !", centred over the program's main window when it
// opens (also when its owner is gone or not yet active, as right after a file dialog).
class TerrFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TerrFrm(QWidget* owner = nullptr);

    // Fills the memo with the text's "#"-separated lines; source is what the check box
    // silences.
    void setReport(const QString& text, bool allowSilencing, const QString& source);

    QPlainTextEdit* Memo1;
    QCheckBox* CheckBox1; // "Vis ikke flere fejlmeddelelser for funktion"
    QPushButton* OKButton;
    QTimer* Timer1; // 2000 ms, one tick

    // The timer's tick: stops the timer and closes the window with OK.
    void Timer1Timer();

  protected:
    // Centres the window over the main window and starts the 2-second timer.
    void showEvent(QShowEvent* event) override;

  private:
    QString m_source;
};

inline constexpr int errorWindowCloseMs = 2000;

} // namespace kvp
