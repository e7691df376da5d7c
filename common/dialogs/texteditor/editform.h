#pragma once
// The suite's text editor window: point catalogues, observation files, code tables,
// parameter and list files, and XML, GML, HTML and JSON files, over a QScintilla control.
// Every program creates one instance (EditForm()), opens a file in it with Open and shows
// it; closing hides it for the next Open. In the text editor program it is the main window.
//
// The window is a thin view: file encodings, line colours, sorting, reformatting, search and
// the stored settings are the functions of texteditor/core.
#include "common/dialogs/texteditor/core/editorfile.h"
#include "common/dialogs/texteditor/core/linecolours.h"
#include "common/dialogs/texteditor/core/linecommands.h"
#include "common/dialogs/texteditor/core/printsettings.h"
#include "common/dialogs/texteditor/core/search.h"

#include <QDateTime>
#include <QPageLayout>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QsciLexer;
class QsciMacro;
class QsciScintilla;

namespace kvp {

class TDragFilesTrg;
class TFindDialog;
class TLineColourLexer;
class TRecentFileList2;
class TReplaceDialog;

struct EditFormOptions {
    // The text editor program's main window: the unnamed file is "uden_navn.pkt", the
    // project's settings are read and startFile is opened at creation.
    bool standalone = false;
    QString startFile;
};

class TEditForm : public QMainWindow {
    Q_OBJECT
  public:
    explicit TEditForm(const EditFormOptions& options = {}, QWidget* parent = nullptr);
    ~TEditForm() override;

    enum class SelectionMode { Normal, Lines, Column };

    // --- Files, encodings and line colouring -----------------------------------------------
    // Shows the named file (an empty text under that name when it does not exist).
    void Open(const QString& AFileName);
    // When the text is modified: asks to save it. False when the user cancelled (the calling
    // command then does nothing further).
    bool CheckFileSave();
    void FileNew();
    void FileOpen();
    // "&Gem": false when nothing was written (cancelled, or the write failed).
    bool FileSave();
    bool FileSaveAs();
    void UpdateCursorPos();
    // The watch for changes on disk (the timer's tick, every 5 s).
    void Timer1Timer();
    void recentFileClicked(const QString& file);
    void filesDropped(const QStringList& files);
    enum class Conversion {
        AsciiToWindows,
        WindowsToAscii,
        WindowsToUtf8,
        Utf8ToWindows,
        UrlEncode,
        UrlDecode
    };
    void convertText(Conversion conversion);
    void setLineColouring(bool on);
    bool lineColouring() const { return m_colouring; }
    // The colour the window gives line (0-based).
    LineColour lineColour(int line) const;

    // --- Editing commands --------------------------------------------------------------------
    void EditLine(); // "&Redigér linie"
    void NewPoints();
    void NewSetups();
    void NewObservations();
    void InsertComment();
    void ToggleComment();
    void setSelectionMode(SelectionMode mode);
    SelectionMode selectionMode() const { return m_selectionMode; }
    void FillColumns(); // "&Udfyld"
    void GoToLine();
    void InsertFile(); // "&Hent"
    void MacroStartStop();
    void MacroPlay();
    void ChooseFont();
    void ShowKeyList();
    void ShowAbout();
    void OpenSettings(); // "&Indstillinger"

    // --- Search, highlighting and printing -------------------------------------------------
    void Find();        // "Sø&g": opens the find dialog
    void FindReplace(); // "Søg og &erstat"
    // One find-next of the find dialog: case-sensitive, from after the selection; false and
    // "Ikke fundet !" when there is none.
    bool FindNext(const QString& text, bool regularExpression = false);
    // The replace dialog's find-next (ignoring case; "Ikke fundet" unless quiet), replace and
    // replace-all.
    bool ReplaceFindNext(const QString& text, bool regularExpression = false, bool quiet = false);
    void ReplaceOne(const QString& text, const QString& with, bool regularExpression = false);
    int ReplaceAll(const QString& text, const QString& with, bool regularExpression = false);
    void Highlight(); // "&Fremhæv"
    const HighlightState& highlight() const { return m_highlight; }
    void PageSetup();
    void PrinterSetup();
    void Print(); // "&Udskriv"
    // Prints the text with the current settings into a PDF file; gives the page count
    // (0 when it could not be written).
    int PrintToPdf(const QString& file);
    const PrintSettings& printSettings() const { return m_print; }
    // The header and footer as the page set-up left them.
    const PrintHeaderFooter& printHeader() const { return m_header; }

    // --- Sorting and reformatting ---------------------------------------------------------
    void SortPktnr(bool numeric);
    void SortKode();
    void Reformat(int tag);

    // --- State -------------------------------------------------------------------------------
    QString PathName;
    QString unnamedFile() const { return m_unnamed; }
    bool isModified() const;
    QStringList lines() const;
    QString lineText(int line) const;
    void setText(const QString& text);
    int editedLine() const { return m_editedLine; }
    bool codeTable3D() const { return m_code3D; }
    const EditorFileFormat& fileFormat() const { return m_format; }
    QString statusText(int panel) const; // panels 1..3
    // The first step of creation, by the screen's logical pixels per inch: above 1.5 times 96
    // the tool bar takes 48-pixel images on 56 x 56 buttons, the status bar is 50 pixels high
    // and the gutter's numbers are of size 10.
    void applyScreenDensity(double pixelsPerInch);

    QsciScintilla* KvpEditor;
    QLabel* StatusPanels[3];
    QToolBar* ToolBar1;
    QTimer* Timer1;
    TRecentFileList2* RecentFileList21;
    TDragFilesTrg* DragFilesTrg1;
    QsciMacro* Macro;
    QMenu* FileMenu;
    QMenu* EditMenu;
    QMenu* InputMenu;
    QMenu* ColumnMenu;
    QMenu* SpecialMenu;
    QMenu* SortMenu;
    QMenu* AboutMenu;
    QMenu* PopupMenu;
    // Actions the file's extension and the commands switch.
    QAction* EditLineAction;      // "&Redigér linie"
    QAction* PopupEditLineAction; // pop-up "&Redigér linie"
    QAction* PopupNewPointAction; // "Nyt &punkt"
    QAction* PopupCommentAction;  // "&Indsæt kommentar"
    QAction* ColouringAction;     // "&Linje farvekodning"
    QAction* HighlightAction;     // "&Fremhæv"
    QAction* LineNumbersAction;   // "Vis &linjenumre"
    QAction* WrapAction;          // "&Ombryd Tekst"
    QAction* FillAction;          // "&Udfyld"
    QAction* ToggleCommentAction; // "&Kommentar til/fra"
    QAction* ModeActions[3];      // "&Normal", "&Linje", "&Kolonne"
    QAction* MacroRecordAction;   // "Makro start/stop"
    QAction* MacroPlayAction;     // "Makro afspil"
    QAction* UndoButton;          // tool button "Undo"
    QAction* PasteAction;
    QAction* CutAction;
    QAction* CopyAction;

  signals:
    // The window was closed (hidden) by the user or by close().
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    void buildToolBar();
    void buildEditor();
    void applyMenuState(const EditorMenuState& state);
    void setHighlighter(EditorHighlighter highlighter);
    void recolour();
    void writeFile();
    void takeFileTime();
    void setCaption();
    void replaceLines(int first, int last, const QStringList& with);
    void insertLines(int before, const QStringList& lines);
    void setCaretLine(int line);
    int caretLine() const;
    QString selectedText() const;
    qsizetype offsetOf(int line, int index) const;
    void selectOffsets(qsizetype from, qsizetype length);
    void updateClipboardActions();
    void editRecordLine(int line, LineEditKind kind);
    void editCodeLine(int line, LineEditKind kind);
    template <typename Editor>
    void newRecords(const QString& caption, LineEditKind kind, bool formatButton, bool readCaretPoint);
    void applyPrintSettings();
    void setGutterLineNumbers(bool on);
    void status(int panel, const QString& text);

    EditFormOptions m_options;
    QString m_unnamed;
    EditorFileFormat m_format;
    QDateTime m_fileTime;
    bool m_colouring = false;
    bool m_code3D = false;
    bool m_recording = false;
    int m_editedLine = -1;
    HighlightState m_highlight;
    PrintSettings m_print;
    PrintHeaderFooter m_header;
    QPageLayout m_pageLayout; // paper and orientation of the printer set-up (A4 portrait)
    SelectionMode m_selectionMode = SelectionMode::Normal;
    EditorHighlighter m_highlighter = EditorHighlighter::None;
    TLineColourLexer* m_lineLexer = nullptr;
    QsciLexer* m_lexer = nullptr;
    QPointer<TFindDialog> m_find;
    QPointer<TReplaceDialog> m_replace;
};

// The window of this program, created on first use (and registered as the suite's built-in
// text editor).
TEditForm* EditForm();
// Registers form as the suite's built-in text editor (EditTextFile opens files in it).
void RegisterEditForm(TEditForm* form);

} // namespace kvp
