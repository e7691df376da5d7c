#pragma once
// The function window "Funktion": a small stay-on-top window that repeats the name of the
// running map command and its current prompt. The main window keeps the switch that makes
// prompts show it (ShowFunctionWindow, stored as "shFunktion"); closing the window by its
// close box turns that switch off (closedByUser).
#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QSlider;

namespace kvp {

// Placement kept in the registry store under this key (value "geometry").
inline const QString functionWindowStateKey = QStringLiteral("Software\\Kvp\\winstate\\mav\\funktionF");

class TFunktionF : public QWidget {
    Q_OBJECT
  public:
    explicit TFunktionF(QWidget* parent = nullptr);
    ~TFunktionF() override;

    QLabel* Label1 = nullptr;         // the running command's name (italic)
    QPlainTextEdit* Memo1 = nullptr;  // the current prompt, read-only
    QSlider* TrackBar1 = nullptr;     // opacity 20..255, hint "Gennemsigtighed"

    // A prompt while the switch is on: shows the window when hidden, sets the label to the
    // command's name and makes the prompt the memo's only line.
    void showPrompt(const QString& functionName, const QString& prompt);

    // Opacity as 0..255 (128 at start).
    int alpha() const { return m_alpha; }
    void setAlpha(int alpha);

  signals:
    // The user closed the window: later prompts no longer bring it up.
    void closedByUser();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormShow();
    void TrackBar1Change(int position);

    int m_alpha = 128;
};

} // namespace kvp
