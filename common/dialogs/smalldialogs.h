#pragma once
// The small modal dialogs that ask a question or show a text: the accept dialog, the
// three-way confirmation, the information window, the object-code picker, the wait window
// and the text editor's about window.
//
// The question functions go through the suite's message layer (a test answers them with a
// scripted presenter); the widget presenter shows them in the forms below.
#include <QDialog>
#include "platform/messages.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kvp {

class ObjectCodeSource;
class EditorShell;

// True when the user chose "&Ja"; only the message line shows.
bool accept_win(const QString& message);
// True when "&Ja"; all three lines show.
bool accept_2(const QString& info1, const QString& info2, const QString& message);
// As accept_2 with the buttons "Overskriv" (true) and "Tilføj" (false).
bool accept_3(const QString& info1, const QString& info2, const QString& message);

// 6 (yes), 7 (no) or 2 (cancel; also the close box).
int confirm_win(const QString& question);

// The text split at every "#" into lines; the copy hint shows only with showCopyHint.
void info_win(const QString& text, bool showCopyHint);

// Accept dialog "Kvp Accept": three read-only lines, "&Ja" (default, OK), "&Nej" (Cancel).
class TacceptForm : public QDialog {
    Q_OBJECT
  public:
    explicit TacceptForm(QWidget* owner = nullptr);
    // lines: {message} shows the message line only; {info1, info2, message} all three.
    void setLines(const QStringList& lines);
    void setButtonTexts(const QString& yes, const QString& no);

    QLineEdit* Info1;
    QLineEdit* Info2;
    QLineEdit* Message;
    QPushButton* YesButton;
    QPushButton* NoButton;
};

// Confirmation "Bekræft": a picture, the question, "&Ja" (default), "&Nej", "&Afbryd".
class TmavConfF : public QDialog {
    Q_OBJECT
  public:
    explicit TmavConfF(QWidget* owner = nullptr);
    void setQuestion(const QString& question);
    // 6, 7 or 2 after the dialog closed (2 when closed by its close box).
    int answer() const { return m_answer; }

    QLabel* Picture;
    QPlainTextEdit* Memo1;
    QPushButton* YesButton;
    QPushButton* NoButton;
    QPushButton* CancelButton;

  private:
    int m_answer = confirmCancel;
};

// Information window "MAV INFO": a read-only memo, the copy hint above it, "&OK".
class TinfoFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TinfoFrm(QWidget* owner = nullptr);
    void setText(const QString& text, bool showCopyHint);

    QLabel* HintLabel; // "Markér tekst og kopiér vha. højreklik menu."
    QPlainTextEdit* Memo1;
    QPushButton* OKButton;
};

// --- Object-code picker ------------------------------------------------------------------

// The list entries of the picker: "<code> | <text>" for the used codes the code table
// holds, then for those it does not.
QStringList ObjCodeEntries(ObjectCodeSource& source);
// The code of a chosen or typed entry: the part before the first "|", trimmed; a text
// without "|" trimmed as a whole ("*" and "?" are kept for the caller).
QString ObjCodeOfEntry(const QString& entry);

// Object-code picker "Kode": label "Kode", an editable list, "&OK", "&Afbryd".
class TgetCodeF : public QDialog {
    Q_OBJECT
  public:
    explicit TgetCodeF(QWidget* owner = nullptr);
    void setEntries(const QStringList& entries, const QString& preset);
    QString text() const;

    // Asks for an object code among the drawing's used codes. When the drawing uses no
    // code, returns at once with ok false and code unchanged; else code is the chosen code
    // (empty after Cancel) and ok says whether it is not empty. The list is preset with the
    // entry of the editor's code setting (mav.par) when the code table holds it below its
    // template row.
    static void getObjCode(ObjectCodeSource& source, QString& code, bool& ok);

    QLabel* Label1;
    QComboBox* CodeList; // hint "kode (*,? kan benyttes)"
    QPushButton* OKButton;
    QPushButton* CancelButton;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// --- Wait window and the text editor's about window --------------------------------------

// Wait window "MAV INFO": borderless, on top, a busy indicator on the editor's background
// colour. Creating it clears the shell's stop flag.
class TVentFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TVentFrm(EditorShell* shell, QWidget* owner = nullptr);
};

// The text editor's about window: read-only project folder, file, number of lines and job;
// "&OK" or a click on either panel closes it.
class TAboutBoxEditor : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBoxEditor(QWidget* owner = nullptr);
    void setFields(const QString& projectFolder, const QString& file, int lineCount, const QString& job);

    QLineEdit* ProjectField;
    QLineEdit* FileField;
    QLineEdit* LinesField;
    QLineEdit* JobField;
    QPushButton* OKButton;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_topPanel;
    QWidget* m_fieldPanel;
};

} // namespace kvp
