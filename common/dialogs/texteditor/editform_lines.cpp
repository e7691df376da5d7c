// The text editor window: the editing commands (record lines, new records, comments,
// selection modes, column fill, macros, go to line, insert file, font, key list, about).
#include "common/dialogs/texteditor/editform.h"

#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/inputform.h"
#include "common/dialogs/kvpparamform.h"
#include "common/dialogs/records/code3deditor.h"
#include "common/dialogs/records/codeeditor.h"
#include "common/dialogs/records/core/coderowfill.h"
#include "common/dialogs/records/core/recordstate.h"
#include "common/dialogs/records/obseditors.h"
#include "common/dialogs/records/pointeditor.h"
#include "common/dialogs/records/tableeditors.h"
#include "common/dialogs/smalldialogs.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qscimacro.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace kvp {

namespace {
// Clears the edited-line mark however the command ends.
class EditedLineMark {
  public:
    // Takes the mark by reference, so the window's own m_editedLine changes while a line is being
    // edited. The mark is written before the repaint, because a repaint made first would still run
    // with the old value.
    EditedLineMark(int& mark, int line, std::function<void()> repaint)
        : m_mark(mark), m_repaint(std::move(repaint)) {
        m_mark = line;
        m_repaint();
    }
    // Runs on accept, on cancel and on every return in between, so the mark can't stay on a line
    // after its dialog has closed. -1 stands for no edited line.
    ~EditedLineMark() {
        m_mark = -1;
        m_repaint();
    }
    // A copy would reset the mark when it was destroyed, while the dialog of the first object
    // could still be open.
    EditedLineMark(const EditedLineMark&) = delete;
    EditedLineMark& operator=(const EditedLineMark&) = delete;

  private:
    int& m_mark;
    std::function<void()> m_repaint;
};

// An empty memo gives a list with one empty string, not an empty list, so callers can't use
// isEmpty() on this result to detect missing text.
QStringList memoLines(const QPlainTextEdit* memo) {
    return memo->toPlainText().split(QLatin1Char('\n'));
}
} // namespace

// Classifies the caret line by its text, the file name and the 2D/3D state of the code table, then
// passes it to one of two edit paths: code table rows or catalogue records. The line changes only
// when the dialog is accepted.
void TEditForm::EditLine() {
    if (!EditLineAction->isEnabled()) return;
    const int line = caretLine();
    const LineEditKind kind = LineEditKindOf(lineText(line), IsKodFileName(PathName), m_code3D);
    if (kind == LineEditKind::None) return;
    // Created only after the kind is known, so a line that can't be edited is never marked. The
    // object lives until the function ends, which means the replaced line is repainted once more
    // without the mark.
    EditedLineMark mark(m_editedLine, line, [this] { recolour(); });
    if (kind == LineEditKind::CodeRow || kind == LineEditKind::CodeRow3D)
        editCodeLine(line, kind);
    else
        editRecordLine(line, kind);
}

// The line's values travel through the shared current record: ReadLineIntoRecord fills it, the
// dialog works on it, and LineOfRecord builds the new line from it. The record must be filled
// before the editor is created, as the editor is handed no text or record of its own.
void TEditForm::editRecordLine(int line, LineEditKind kind) {
    const QString text = lineText(line);
    CurrentRecord& record = currentRecord();
    switch (kind) {
    case LineEditKind::Setup: {
        ReadLineIntoRecord(text, kind);
        TredigerSta editor(this);
        editor.setWindowTitle(QStringLiteral("Redigér opstilling"));
        if (editor.exec() == QDialog::Accepted) replaceLines(line, line, {LineOfRecord(kind)});
        break;
    }
    case LineEditKind::Observation: {
        ReadLineIntoRecord(text, kind);
        // The flags sit in the shared record and may still be switched off from earlier use, so
        // all of them are set before the dialog opens.
        for (int i = 0; i < observationFlagCount; ++i)
            record.visible[i] = true;
        TredigerPoObs editor(this);
        editor.setWindowTitle(QStringLiteral("Redigér observation"));
        editor.setFormatButtonVisible(false);
        if (editor.exec() == QDialog::Accepted) replaceLines(line, line, {LineOfRecord(kind)});
        break;
    }
    case LineEditKind::Point: {
        ReadLineIntoRecord(text, kind);
        record.showAllFields();
        TredigerPunktEx editor(this);
        editor.setWindowTitle(QStringLiteral("Redigér punkt"));
        editor.setFormatButtonVisible(false);
        if (editor.exec() == QDialog::Accepted) replaceLines(line, line, {LineOfRecord(kind)});
        break;
    }
    // The comment text is copied into the memo and read back from it, not from the record. One
    // line may return as several, which is why a list built from the memo replaces it.
    case LineEditKind::Comment: {
        ReadLineIntoRecord(text, kind);
        TredigerKom editor(this);
        editor.setWindowTitle(QStringLiteral("Redigér kommentar"));
        editor.Memo1->setPlainText(record.comment);
        if (editor.exec() == QDialog::Accepted)
            replaceLines(line, line, EditedCommentLines(memoLines(editor.Memo1)));
        break;
    }
    case LineEditKind::Text: {
        ReadLineIntoRecord(text, kind);
        TredigerTekst editor(this);
        editor.setWindowTitle(QStringLiteral("Redigér Tekst"));
        if (editor.exec() == QDialog::Accepted) replaceLines(line, line, {LineOfRecord(kind)});
        break;
    }
    default:
        break;
    }
}

// Works like editRecordLine, but through the shared codeRowEdit() object, which has separate rows
// and accepted flags for 2D and 3D tables.
void TEditForm::editCodeLine(int line, LineEditKind kind) {
    CodeRowEdit& edit = codeRowEdit();
    const QString text = lineText(line);
    if (kind == LineEditKind::CodeRow) {
        edit.row = CodeRowFromLine(text);
        // The object outlives the dialog, so a true left by an earlier edit would count as
        // acceptance here. The line is replaced only when both the dialog result and this flag
        // agree.
        edit.accepted = false;
        TredKodfrm editor(this);
        editor.setWindowTitle(QStringLiteral("Redigér kodelinie"));
        if (editor.exec() == QDialog::Accepted && edit.accepted)
            replaceLines(line, line, {FormatCodeEntry(edit.row)});
        return;
    }
    // Starts from a fresh row, so that a field the parser leaves alone holds a default and not a
    // value from the row edited before. The material file name starts as "-".
    edit.row3D = table_data_3d{};
    edit.row3D.mat_filename = QStringLiteral("-");
    Parse3DCodeLine(text, edit.row3D);
    edit.accepted3D = false;
    Tred3DKodfrm editor(this);
    editor.ComboBox5->setEnabled(true);
    if (editor.exec() == QDialog::Accepted && edit.accepted3D)
        replaceLines(line, line, {Format3DCodeLine(edit.row3D)});
}

// Opens one dialog after another and inserts a line for each accepted one, until the user cancels.
// Lines already inserted stay. Each round builds a new editor, while the values come from the
// shared record that LineOfRecord reads.
template <typename Editor>
void TEditForm::newRecords(const QString& caption, LineEditKind kind, bool formatButton,
                           bool readCaretPoint) {
    const int caret = caretLine();
    int insertAt = caret == 0 ? 0 : caret + 1;
    if (readCaretPoint && StartNewPoint(lineText(caret))) insertAt = caret + 1;
    // For setups the caret stays where it was; for the other kinds it follows the inserted line.
    const bool moveCaret = kind != LineEditKind::Setup;
    for (;;) {
        Editor editor(this);
        editor.setWindowTitle(caption);
        // The condition is resolved at compile time, so the call is not instantiated for the setup
        // editor.
        if constexpr (!std::is_same_v<Editor, TredigerSta>) editor.setFormatButtonVisible(formatButton);
        if (editor.exec() != QDialog::Accepted) return;
        insertLines(insertAt, {LineOfRecord(kind)});
        if (moveCaret) setCaretLine(std::min(insertAt, KvpEditor->lines() - 1));
        ++insertAt;
    }
}

// Unlike setups and observations, a point is started inside newRecords, because StartNewPoint
// needs the caret line's text.
void TEditForm::NewPoints() {
    if (!PopupNewPointAction->isEnabled()) return;
    newRecords<TredigerPunktEx>(QStringLiteral("Nyt punkt"), LineEditKind::Point, true, true);
}

void TEditForm::NewSetups() {
    if (!InputMenu->isEnabled()) return;
    // Must run before newRecords, which only opens editors on the shared record and doesn't reset
    // it for this kind.
    StartNewSetup();
    newRecords<TredigerSta>(QStringLiteral("Ny opstilling"), LineEditKind::Setup, false, false);
}

void TEditForm::NewObservations() {
    if (!InputMenu->isEnabled()) return;
    StartNewObservation();
    newRecords<TredigerPoObs>(QStringLiteral("Ny observation"), LineEditKind::Observation, true, false);
}

void TEditForm::InsertComment() {
    if (!PopupCommentAction->isEnabled()) return;
    TredigerKom editor(this);
    editor.setWindowTitle(QStringLiteral("Ny kommentar"));
    if (editor.exec() != QDialog::Accepted) return;
    const QStringList comments = CommentLines(memoLines(editor.Memo1));
    // A memo without usable text leaves the document and the caret untouched.
    if (comments.isEmpty()) return;
    const int at = editor.InsertBefore->isChecked() ? caretLine() : caretLine() + 1;
    insertLines(at, comments);
    setCaretLine(at + int(comments.size()));
}

// XML files get comment marks around the exact selection in whatever selection mode is set; other
// files have whole lines toggled, which requires the line mode.
void TEditForm::ToggleComment() {
    int lf = 0, if_ = 0, lt = 0, it = 0;
    KvpEditor->getSelection(&lf, &if_, &lt, &it);
    // getSelection gives -1 when nothing is selected; the start of the caret line then serves as
    // an empty range.
    if (lf < 0) {
        lf = lt = caretLine();
        if_ = it = 0;
    }
    if (m_highlighter == EditorHighlighter::Xml) {
        KvpEditor->beginUndoAction();
        // The end mark goes in first. With columns 5 to 9 of one line selected, inserting the five
        // characters of the start mark first would move the end to 14 and make the stored position
        // wrong. The undo group lets one undo remove both marks.
        KvpEditor->insertAt(QStringLiteral(" -->"), lt, it);
        KvpEditor->insertAt(QStringLiteral("<!-- "), lf, if_);
        KvpEditor->endUndoAction();
        return;
    }
    if (m_selectionMode != SelectionMode::Lines) {
        ShowError(QStringLiteral("Markeringsmetode skal være \"Linje\" (<Ctrl>-<Alt>-L)"));
        return;
    }
    QStringList block;
    for (int l = lf; l <= lt; ++l)
        block.append(lineText(l));
    replaceLines(lf, lt, ToggleCommentLines(block));
    // Selects the block again, so that the command can be repeated on it. The length is read after
    // the replacement, since toggling changes it.
    KvpEditor->setSelection(lf, 0, lt, lineText(lt).size());
}

void TEditForm::setSelectionMode(SelectionMode mode) {
    m_selectionMode = mode;
    // Indexed by SelectionMode, whose order is Normal, Lines, Column. Scintilla numbers lines as 2
    // and rectangle as 1, so the enum value can't be sent directly. ModeActions follows the enum
    // order too.
    static const long modes[] = {0 /* stream */, 2 /* lines */, 1 /* rectangle */};
    int line = 0, index = 0;
    KvpEditor->getCursorPosition(&line, &index);
    KvpEditor->setCursorPosition(line, index); // drops the selection
    KvpEditor->SendScintilla(QsciScintillaBase::SCI_SETSELECTIONMODE, modes[static_cast<int>(mode)]);
    for (int i = 0; i < 3; ++i)
        ModeActions[i]->setChecked(i == static_cast<int>(mode));
    FillAction->setEnabled(mode == SelectionMode::Column);
    ToggleCommentAction->setEnabled(mode == SelectionMode::Lines);
}

void TEditForm::FillColumns() {
    if (!FillAction->isEnabled()) return;
    bool ok = false;
    const QString answer = InputText(QStringLiteral(" "), QStringLiteral(" Tegn til udfyldning "), ok);
    if (!ok) return;
    // Only the first character of the answer is used; an empty answer fills with spaces.
    const QChar fill = answer.isEmpty() ? QLatin1Char(' ') : answer[0];
    // The block: the rectangular selection's corners, with the virtual space past line ends.
    const auto corner = [this](int message, int spaceMessage, int& line, int& column) {
        const long pos = KvpEditor->SendScintilla(message);
        const long space = KvpEditor->SendScintilla(spaceMessage);
        int index = 0;
        KvpEditor->lineIndexFromPosition(int(pos), &line, &index);
        // A rectangle may reach past the end of a short line. On the line "abc", a corner five
        // columns beyond the end has index 3 and virtual space 5, which gives column 8.
        column = index + int(space);
    };
    int anchorLine = 0, anchorColumn = 0, caretLineNo = 0, caretColumn = 0;
    if (KvpEditor->SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE)) {
        corner(QsciScintillaBase::SCI_GETRECTANGULARSELECTIONANCHOR,
               QsciScintillaBase::SCI_GETRECTANGULARSELECTIONANCHORVIRTUALSPACE, anchorLine, anchorColumn);
        corner(QsciScintillaBase::SCI_GETRECTANGULARSELECTIONCARET,
               QsciScintillaBase::SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE, caretLineNo, caretColumn);
    } else {
        KvpEditor->getSelection(&anchorLine, &anchorColumn, &caretLineNo, &caretColumn);
        if (anchorLine < 0) return;
    }
    const int first = std::min(anchorLine, caretLineNo), last = std::max(anchorLine, caretLineNo);
    const int fromCol = std::min(anchorColumn, caretColumn), toCol = std::max(anchorColumn, caretColumn);
    const int keepLine = caretLine();
    QStringList block;
    // Editor columns count from 0 and FillLineColumns is given them from 1, hence the added ones.
    for (int l = first; l <= last; ++l)
        block.append(FillLineColumns(lineText(l), fromCol + 1, toCol + 1, fill));
    replaceLines(first, last, block);
    setCaretLine(keepLine);
}

void TEditForm::GoToLine() {
    bool ok = false;
    int n = 1;
    do {
        n = InputInteger(1, QStringLiteral("Gå til linie"), ok);
        if (!ok) return;
    } while (n < 0 || n > KvpEditor->lines());
    setCaretLine(std::max(0, n - 1));
}

// Inserts the chosen file's lines above the caret line. A file that can't be read gives an error
// and leaves the text as it was.
void TEditForm::InsertFile() {
    platform::FileRequest request;
    request.mode = platform::FileRequest::Mode::Open;
    request.filter = QStringLiteral("Kvp katalog|*.pkt;*.obs;*.fix;*.kod;*.txt|XML|*.xml|Alle filer|*.*");
    request.defaultSuffix = QStringLiteral("pkt");
    request.folder = QFileInfo(PathName).absolutePath();
    const std::optional<platform::FileChoice> choice = platform::chooseFile(request);
    if (!choice || choice->files.isEmpty()) return;
    const platform::ReadLinesResult read = platform::readTextFile(choice->files.first());
    if (!read.ok()) {
        ShowError(platform::fileErrorMessage(platform::FileError::CannotOpen, choice->files.first()));
        return;
    }
    insertLines(caretLine(), read.lines);
    status(1, QStringLiteral("Antal linier: ") + QString::number(KvpEditor->lines()));
    UndoButton->setEnabled(KvpEditor->lines() >= 1);
}

// Playback is disabled while recording, so that a half-recorded macro can't be run into itself.
void TEditForm::MacroStartStop() {
    if (!m_recording) {
        Macro->startRecording();
        m_recording = true;
        status(1, QStringLiteral("Makro optages..."));
        MacroPlayAction->setEnabled(false);
    } else {
        Macro->endRecording();
        m_recording = false;
        status(1, QStringLiteral("Makro afsluttet..."));
        MacroPlayAction->setEnabled(true);
    }
}

void TEditForm::MacroPlay() {
    if (!m_recording && MacroPlayAction->isEnabled()) Macro->play();
}

void TEditForm::ChooseFont() {
    // An attached lexer sets the fonts of its styles, so its font is the one on screen, and it has
    // to be changed together with the control's.
    QFont current = KvpEditor->lexer() ? KvpEditor->lexer()->defaultFont() : KvpEditor->font();
    if (const std::optional<QFont> f = fontChooser()(current, this)) {
        if (QsciLexer* lexer = KvpEditor->lexer()) {
            lexer->setDefaultFont(*f);
            // Style -1 stands for all styles of the lexer.
            lexer->setFont(*f, -1);
        }
        KvpEditor->setFont(*f);
        recolour();
    }
}

void TEditForm::ShowKeyList() {
    info_win(KeyListText(), false);
}

void TEditForm::ShowAbout() {
    TAboutBoxEditor about(this);
    about.setWindowTitle(QStringLiteral("Om Mav..."));
    about.setFields(suite().settingsFolder, PathName, KvpEditor->lines(), suite().currentJob);
    if (QLayout* layout = about.layout()) layout->addWidget(new QLabel(editorVersionText, &about));
    about.exec();
}

void TEditForm::OpenSettings() {
    TKvpParamForm form(suite(), this);
    form.Pages->setCurrentIndex(0);
    form.exec();
}

} // namespace kvp
