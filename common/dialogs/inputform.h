#pragma once
// The input dialog that asks for one text, whole number or real, and the functions that
// ask through it. The functions go through the suite's message layer, so a test answers
// them with a scripted presenter; the widget presenter shows TinputFrm.
#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kvp {

// Modal, caption "Indtast", on top of its owner. A prompt of at most 20 characters goes
// into the short label Label2, a longer one into Label1; only that label shows.
class TinputFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TinputFrm(QWidget* owner = nullptr);

    void setPrompt(const QString& prompt);
    void setValue(const QString& value);
    QString value() const;
    void setPassword(bool on);

    QLabel* Label1; // long prompt
    QLabel* Label2; // short prompt
    QLabel* Label3; // "Afslut indtastning med <ENTER>"
    QLineEdit* Edit1;
    QPushButton* Button1; // "&OK"
    QPushButton* Button2; // "&Afbryd"

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// One name for a new folder: caption the suite's name, label "Ny mappe", "&OK" (default),
// "&Afbryd".
class TnewDirForm : public QDialog {
    Q_OBJECT
  public:
    explicit TnewDirForm(QWidget* owner = nullptr);
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* OKButton;
    QPushButton* CancelButton;
};

// One extension of a file kind: the kind's name as label, an edit of up to 40 characters.
class TParExtension : public QDialog {
    Q_OBJECT
  public:
    explicit TParExtension(QWidget* owner = nullptr);
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* OKButton;
    QPushButton* CancelButton;
};
inline constexpr int extensionMaxLength = 40;

// Moves the focus from `from` to the next control of its window's tab chain (the Enter key
// of the suite's fields).
void FocusNextControl(QWidget* from);

// Prompts of at most this many characters use the short label.
inline constexpr int shortPromptLength = 20;

// Asks for a text with defaultText shown; ok false when the user did not press OK.
QString InputText(const QString& defaultText, const QString& prompt, bool& ok);
// Asks until the answer is a decimal whole number (blanks around it allowed) or the user
// cancels (ok false, value unchanged).
int32_t InputInteger(int32_t defaultValue, const QString& prompt, bool& ok);
// Asks with the default shown as "%<width>.<decimals>f" (trimmed) until the answer is a
// number text (IsNumberText: a decimal with "." or only dashes) or the user cancels. The
// value is the answer read with "." as decimal mark; an answer of dashes gives ok false.
double InputReal(double defaultValue, int width, int decimals, const QString& prompt, bool& ok);

} // namespace kvp
