// The text editor window: creation, menus, files, the watch on disk, conversions and line
// colouring.
#include "common/dialogs/texteditor/editform.h"

#include "common/data/colours.h"
#include "common/data/filekinds.h"
#include "common/data/listfiles.h"
#include "common/data/projectfolder.h"
#include "common/data/startupparameters.h"
#include "common/data/suitestate.h"
#include "common/dialogs/dropfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/recentfiles.h"
#include "common/dialogs/records/core/recordstate.h"
#include "common/dialogs/records/core/symbollists.h"
#include "common/dialogs/records/windowplacement.h"
#include "common/dialogs/smalldialogs.h"
#include "common/dialogs/texteditor/core/catalogueformat.h"
#include "common/dialogs/texteditor/core/charconv.h"
#include "common/dialogs/texteditor/finddialogs.h"
#include "common/dialogs/texteditor/linecolourlexer.h"
#include "common/dialogs/texteditorhost.h"
#include "platform/textfile.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjson.h>
#include <Qsci/qscilexerpascal.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qscilexerxml.h>
#include <Qsci/qscimacro.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace kvp {

namespace {

// RestoreWindowPlacement() and SaveWindowPlacement() must use the same name; with a new name the
// placement stored so far is no longer found.
const QString placementName = QStringLiteral("kvpeditor");
// The file on disk is polled, so a change by another program shows up to five seconds late.
constexpr int watchIntervalMs = 5000;
// Scintilla numbers its markers 0 to 31 and uses 25 to 31 for folding; these three stay below that
// range and must differ from each other.
constexpr int markerPurple = 20;
constexpr int markerOrange = 21;
constexpr int markerBookmark = 22;

// QScintilla sizes its fonts in points: pixel sizes are taken at 96 pixels per inch.
double pointsOfPixels(int pixels) {
    // 15 pixels give 11.25 points and 11 pixels give 8.25, which is why the callers use
    // setPointSizeF() and not the whole-number setter.
    return pixels * 72.0 / 96.0;
}

// Shared by the editor and its lexers. A lexer brings fonts of its own that replace the editor's,
// so each lexer has to be given this font as well.
QFont editingFont() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(pointsOfPixels(15));
    f.setBold(true);
    return f;
}

QAction* menuEntry(QMenu* menu, const QString& text, const QKeySequence& key = {}) {
    QAction* a = menu->addAction(text);
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
}

// A key the menus show but another entry owns (the shared Ctrl+N, Ctrl+E, Ctrl+K).
QString withShownKey(const QString& text, const char* key) {
    // Qt shows the text after a tab in the shortcut column without registering a key. A second
    // real shortcut would make the key ambiguous, and then neither entry would be triggered.
    return text + QLatin1Char('\t') + QString::fromLatin1(key);
}

} // namespace

// The build order matters: menus and toolbar connect to KvpEditor, the density step resizes the
// finished toolbar and status bar, and the recent-file list needs FileMenu. Settings are applied
// after that because they set the check marks of menu actions.
TEditForm::TEditForm(const EditFormOptions& options, QWidget* parent)
    : QMainWindow(parent), m_options(options) {
    // This name stands for "not saved yet". FileSave(), Open(), CheckFileSave() and the disk watch
    // compare the bare file name with it, whatever the folder.
    m_unnamed = options.standalone ? QStringLiteral("uden_navn.pkt") : QStringLiteral("uden_navn.txt");
    PathName = m_unnamed;
    LogWrite(options.standalone ? QStringLiteral("KVPEDITOR") : QStringLiteral("NOT KVPEDITOR"));
    resize(900, 640);

    buildEditor();
    for (int i = 0; i < 3; ++i) {
        StatusPanels[i] = new QLabel(this);
        statusBar()->addPermanentWidget(StatusPanels[i], i == 1 ? 2 : 1);
    }
    status(1, QStringLiteral("Antal linier"));
    status(3, QStringLiteral("Pos"));
    buildMenus();
    buildToolBar();
    if (const QScreen* screen = QApplication::primaryScreen()) applyScreenDensity(screen->logicalDotsPerInch());

    RecentFileList21 = new TRecentFileList2(this);
    RecentFileList21->setFileMenu(FileMenu);
    RecentFileList21->setIniFileName(EditorRecentFilesKey());
    RecentFileList21->setMaxRecFiles(8);
    RecentFileList21->CreateFileList();
    connect(RecentFileList21, &TRecentFileList2::OnClick, this,
            [this](QAction*, const QString& file) { recentFileClicked(file); });

    DragFilesTrg1 = new TDragFilesTrg(this);
    // The drop target is the viewport, the child widget that covers the text area and receives the
    // drag events there.
    DragFilesTrg1->setTarget(KvpEditor->viewport());
    connect(DragFilesTrg1, &TDragFilesTrg::OnDrop, this,
            [this](TDragFilesTrg* d) { filesDropped(d->FileList()); });

    // The timer is only set up here; showEvent() starts it and closeEvent() stops it, so a closed
    // window does not poll the disk.
    Timer1 = new QTimer(this);
    Timer1->setInterval(watchIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &TEditForm::Timer1Timer);

    currentRecord().showAllFields();
    status(2, QString());
    RestoreWindowPlacement(this, placementName);
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect desk = screen->availableVirtualGeometry();
        QRect g = geometry();
        // Brings back a window whose stored place lies beyond the desktop, for instance on a
        // screen that is no longer connected. On a desktop 1920 wide starting at 0, a window 900
        // wide stored at 2500 moves to (1920 - 900) / 2 = 510.
        if (g.left() > desk.right()) g.moveLeft(desk.left() + (desk.width() - g.width()) / 2);
        if (g.top() > desk.bottom()) g.moveTop(desk.top() + (desk.height() - g.height()) / 2);
        if (options.standalone) {
            // Only the standalone window is also cut to the desktop's size; inside the suite an
            // oversized stored placement is kept.
            if (g.width() > desk.width()) g = QRect(desk.left() + 1, g.top(), desk.width(), g.height());
            if (g.height() > desk.height()) g = QRect(g.left(), desk.top() + 1, g.width(), desk.height());
        }
        setGeometry(g);
    }
    setLineColouring(ReadLineColouring());
    m_print = ReadPrintSettings();
    // The default arguments put the present date and time into this header, so they are those of
    // the window's creation, not of a later print.
    m_header = DefPrintHeader(m_print.header, suite().currentJob);
    setGutterLineNumbers(m_print.lineNumbers);

    if (options.standalone) {
        StartUpParameters();
        LoadCodeEditorSymbols();
        // A missing start file still goes through Open() with the unnamed name, so that format,
        // menus and caption are set up the same way as for a real file.
        Open(options.startFile.isEmpty() ? m_unnamed : options.startFile);
    } else {
        // Inside the suite the window starts without a file; the callback set in
        // RegisterEditForm() passes one to Open() later.
        setCaption();
    }
}

TEditForm::~TEditForm() = default;

void TEditForm::buildEditor() {
    KvpEditor = new QsciScintilla(this);
    setCentralWidget(KvpEditor);
    // With UTF-8 on, Scintilla's positions and lengths count UTF-8 bytes. replaceLines() relies on
    // this when it sends encoded bytes straight to the control.
    KvpEditor->setUtf8(true);
    // Typed line breaks become "\n", as the window's text requires; the file's own line end is
    // kept in m_format and comes back when writing.
    KvpEditor->setEolMode(QsciScintilla::EolUnix);
    KvpEditor->setFont(editingFont());
    KvpEditor->setCaretLineVisible(true);
    KvpEditor->setCaretLineBackgroundColor(QColor(240, 251, 255));
    KvpEditor->setEdgeMode(QsciScintilla::EdgeLine);
    KvpEditor->setEdgeColumn(1000);
    KvpEditor->setFolding(QsciScintilla::NoFoldStyle);
    KvpEditor->setTabWidth(4);
    QFont gutter(QStringLiteral("Courier New"));
    gutter.setPointSizeF(pointsOfPixels(11));
    KvpEditor->setMarginsFont(gutter);
    KvpEditor->setMarginType(0, QsciScintilla::NumberMargin);
    KvpEditor->setMarginWidth(1, 0);
    KvpEditor->setMarginWidth(2, 0);
    KvpEditor->markerDefine(QsciScintilla::Background, markerPurple);
    KvpEditor->setMarkerBackgroundColor(QColor(230, 200, 230), markerPurple);
    KvpEditor->markerDefine(QsciScintilla::Background, markerOrange);
    KvpEditor->setMarkerBackgroundColor(QColor(255, 220, 180), markerOrange);
    KvpEditor->markerDefine(QsciScintilla::Bookmark, markerBookmark);
    KvpEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    KvpEditor->installEventFilter(this);
    KvpEditor->viewport()->installEventFilter(this);

    // The lexer asks lineColour() through this callback and gets no copy of the colouring state.
    // After a change to the highlight, the edited line or the switch, recolour() must therefore
    // run to make the change visible.
    m_lineLexer = new TLineColourLexer([this](int line) { return lineColour(line); }, this);
    m_lineLexer->setFont(editingFont(), -1);
    m_lineLexer->setDefaultFont(editingFont());
    KvpEditor->setLexer(m_lineLexer);

    // The keys of the suite's editor: Ctrl+Y deletes the line, Shift+Alt+Down copies it, and
    // Ctrl+U belongs to the column fill.
    QsciCommandSet* commands = KvpEditor->standardCommands();
    // A key can be a command's main key or its alternate key. Only the one that matches is
    // cleared, so the command keeps its other key.
    const auto unbind = [commands](int key) {
        if (QsciCommand* c = commands->boundTo(key)) {
            if (c->key() == key) c->setKey(0);
            if (c->alternateKey() == key) c->setAlternateKey(0);
        }
    };
    // The keys are freed before they are given out again; otherwise two commands would claim
    // Ctrl+Y, which QScintilla binds to redo by default.
    unbind((Qt::CTRL | Qt::Key_U).toCombined());
    unbind((Qt::CTRL | Qt::Key_Y).toCombined());
    unbind((Qt::SHIFT | Qt::ALT | Qt::Key_Down).toCombined());
    if (QsciCommand* c = commands->find(QsciCommand::Redo))
        c->setKey((Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined());
    if (QsciCommand* c = commands->find(QsciCommand::LineDelete))
        c->setKey((Qt::CTRL | Qt::Key_Y).toCombined());
    if (QsciCommand* c = commands->find(QsciCommand::LineDuplicate))
        c->setKey((Qt::SHIFT | Qt::ALT | Qt::Key_Down).toCombined());

    // Bookmarks 1..9: Ctrl+Shift+<n> sets, Ctrl+<n> goes.
    for (int n = 1; n <= 9; ++n) {
        // Qt's key codes for the digits follow each other, so Key_0 + n gives Key_1 to Key_9.
        auto* set = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_0 + n)), KvpEditor);
        auto* go = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + n)), KvpEditor);
        auto handle = std::make_shared<int>(-1);
        connect(set, &QShortcut::activated, this, [this, handle] {
            // The old marker is removed first, so each number marks one line at a time.
            if (*handle >= 0) KvpEditor->markerDeleteHandle(*handle);
            *handle = KvpEditor->markerAdd(caretLine(), markerBookmark);
        });
        connect(go, &QShortcut::activated, this, [this, handle] {
            if (*handle < 0) return;
            const int line = KvpEditor->markerLine(*handle);
            // markerLine() gives -1 for a marker that no longer exists; the caret then stays where
            // it is.
            if (line >= 0) setCaretLine(line);
        });
    }

    Macro = new QsciMacro(KvpEditor);
    connect(KvpEditor, &QsciScintilla::cursorPositionChanged, this, [this] { UpdateCursorPos(); });
    connect(KvpEditor, &QsciScintilla::customContextMenuRequested, this, [this](const QPoint& at) {
        updateClipboardActions();
        PopupMenu->exec(KvpEditor->mapToGlobal(at));
    });
}

// Needs KvpEditor, so buildEditor() has to run first. Actions that other methods enable, disable
// or check are kept in members; the rest live on in their menus.
void TEditForm::buildMenus() {
    QMenuBar* bar = menuBar();
    FileMenu = bar->addMenu(QStringLiteral("&Filer"));
    QAction* newFile = menuEntry(FileMenu, QStringLiteral("&Ny"), QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* open = menuEntry(FileMenu, QStringLiteral("Å&bn..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* save = menuEntry(FileMenu, QStringLiteral("&Gem"), QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* saveAs = menuEntry(FileMenu, QStringLiteral("Ge&m som..."));
    FileMenu->addSeparator();
    QAction* print = menuEntry(FileMenu, QStringLiteral("&Udskriv"), QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction* pageSetup = menuEntry(FileMenu, QStringLiteral("S&ideopsætning..."));
    QAction* printerSetup = menuEntry(FileMenu, QStringLiteral("P&rinteropsætning..."));
    FileMenu->addSeparator();
    QAction* settings = menuEntry(FileMenu, QStringLiteral("&Indstillinger"));
    FileMenu->addSeparator();
    QAction* quit = menuEntry(FileMenu, QStringLiteral("&Afslut"));
    connect(newFile, &QAction::triggered, this, &TEditForm::FileNew);
    connect(open, &QAction::triggered, this, &TEditForm::FileOpen);
    connect(save, &QAction::triggered, this, &TEditForm::FileSave);
    connect(saveAs, &QAction::triggered, this, &TEditForm::FileSaveAs);
    connect(print, &QAction::triggered, this, &TEditForm::Print);
    connect(pageSetup, &QAction::triggered, this, &TEditForm::PageSetup);
    connect(printerSetup, &QAction::triggered, this, &TEditForm::PrinterSetup);
    connect(settings, &QAction::triggered, this, &TEditForm::OpenSettings);
    connect(quit, &QAction::triggered, this, &QWidget::close);

    EditMenu = bar->addMenu(QStringLiteral("&Rediger"));
    // Undo and redo get no shortcut here because their keys belong to the editor's command set,
    // where buildEditor() moved redo to Ctrl+Shift+Z.
    QAction* undo = menuEntry(EditMenu, QStringLiteral("&Undo"));
    QAction* redo = menuEntry(EditMenu, QStringLiteral("&Redo"));
    EditMenu->addSeparator();
    CutAction = menuEntry(EditMenu, QStringLiteral("&Klip"), QKeySequence(Qt::CTRL | Qt::Key_X));
    CopyAction = menuEntry(EditMenu, QStringLiteral("K&opier"), QKeySequence(Qt::CTRL | Qt::Key_C));
    PasteAction = menuEntry(EditMenu, QStringLiteral("&Sæt ind"), QKeySequence(Qt::CTRL | Qt::Key_V));
    QAction* selectAll = menuEntry(EditMenu, QStringLiteral("&Vælg alt"), QKeySequence(Qt::CTRL | Qt::Key_A));
    EditMenu->addSeparator();
    QAction* insertFile = menuEntry(EditMenu, QStringLiteral("&Hent"));
    EditMenu->addSeparator();
    QAction* find = menuEntry(EditMenu, QStringLiteral("Sø&g"), QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction* replace = menuEntry(EditMenu, QStringLiteral("Søg og &erstat"));
    HighlightAction = menuEntry(EditMenu, QStringLiteral("&Fremhæv"));
    HighlightAction->setCheckable(true);
    QAction* goTo = menuEntry(EditMenu, QStringLiteral("Gå &til"), QKeySequence(Qt::CTRL | Qt::Key_G));
    EditLineAction =
        menuEntry(EditMenu, QStringLiteral("&Redigér linie"), QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(undo, &QAction::triggered, KvpEditor, &QsciScintilla::undo);
    connect(redo, &QAction::triggered, KvpEditor, &QsciScintilla::redo);
    connect(CutAction, &QAction::triggered, KvpEditor, &QsciScintilla::cut);
    connect(CopyAction, &QAction::triggered, KvpEditor, &QsciScintilla::copy);
    connect(PasteAction, &QAction::triggered, KvpEditor, &QsciScintilla::paste);
    // The lambda is needed because triggered() passes its checked state, false for a plain entry,
    // and selectAll(false) removes the selection.
    connect(selectAll, &QAction::triggered, KvpEditor, [this] { KvpEditor->selectAll(true); });
    connect(insertFile, &QAction::triggered, this, &TEditForm::InsertFile);
    connect(find, &QAction::triggered, this, &TEditForm::Find);
    connect(replace, &QAction::triggered, this, &TEditForm::FindReplace);
    connect(HighlightAction, &QAction::triggered, this, &TEditForm::Highlight);
    connect(goTo, &QAction::triggered, this, &TEditForm::GoToLine);
    connect(EditLineAction, &QAction::triggered, this, &TEditForm::EditLine);
    connect(EditMenu, &QMenu::aboutToShow, this, &TEditForm::updateClipboardActions);

    InputMenu = bar->addMenu(QStringLiteral("&Inddatér"));
    QAction* point = menuEntry(InputMenu, withShownKey(QStringLiteral("&Punkt"), "Ctrl+N"));
    QAction* setup = menuEntry(InputMenu, QStringLiteral("&Opstilling"));
    QAction* obs = menuEntry(InputMenu, QStringLiteral("Po&lær obs"));
    QAction* comment = menuEntry(InputMenu, QStringLiteral("&Kommentar"), QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(point, &QAction::triggered, this, &TEditForm::NewPoints);
    connect(setup, &QAction::triggered, this, &TEditForm::NewSetups);
    connect(obs, &QAction::triggered, this, &TEditForm::NewObservations);
    connect(comment, &QAction::triggered, this, &TEditForm::InsertComment);

    ColumnMenu = bar->addMenu(QStringLiteral("&Kolonne"));
    FillAction = menuEntry(ColumnMenu, QStringLiteral("&Udfyld"), QKeySequence(Qt::CTRL | Qt::Key_U));
    FillAction->setEnabled(false);
    ColumnMenu->addSeparator();
    // Names, keys and ModeActions share one index, which is cast to SelectionMode below. Their
    // order must therefore stay that of the enum.
    const QString modeNames[] = {QStringLiteral("&Normal"), QStringLiteral("&Linje"),
                                 QStringLiteral("&Kolonne")};
    const Qt::Key modeKeys[] = {Qt::Key_N, Qt::Key_L, Qt::Key_K};
    for (int i = 0; i < 3; ++i) {
        ModeActions[i] = menuEntry(ColumnMenu, modeNames[i], QKeySequence(Qt::CTRL | Qt::ALT | modeKeys[i]));
        ModeActions[i]->setCheckable(true);
        connect(ModeActions[i], &QAction::triggered, this,
                [this, i] { setSelectionMode(static_cast<SelectionMode>(i)); });
    }
    ModeActions[0]->setChecked(true);
    connect(FillAction, &QAction::triggered, this, &TEditForm::FillColumns);

    SpecialMenu = bar->addMenu(QStringLiteral("S&peciel"));
    SortMenu = SpecialMenu->addMenu(QStringLiteral("&Sortér"));
    connect(menuEntry(SortMenu, QStringLiteral("&Punktnr (numerisk)")), &QAction::triggered, this,
            [this] { SortPktnr(true); });
    connect(menuEntry(SortMenu, QStringLiteral("Punktnr (&alfa)")), &QAction::triggered, this,
            [this] { SortPktnr(false); });
    connect(menuEntry(SortMenu, QStringLiteral("&Kode")), &QAction::triggered, this, &TEditForm::SortKode);
    QMenu* convert = SpecialMenu->addMenu(QStringLiteral("&Tegn-konvertering"));
    const std::pair<const char*, Conversion> conversions[] = {
        {"Ascii -> Windows", Conversion::AsciiToWindows},
        {"Windows --> Ascii", Conversion::WindowsToAscii},
        {"Windows -> UTF8", Conversion::WindowsToUtf8},
        {"UTF8 -> Windows", Conversion::Utf8ToWindows},
        {"UrlEncode", Conversion::UrlEncode},
        {"UrlDecode", Conversion::UrlDecode},
    };
    for (const auto& [name, conversion] : conversions) {
        // A structured binding cannot be captured by a lambda before C++20, so the value is copied
        // into a plain variable.
        const Conversion c = conversion;
        connect(menuEntry(convert, QString::fromLatin1(name)), &QAction::triggered, this,
                [this, c] { convertText(c); });
    }
    QAction* format = menuEntry(SpecialMenu, QStringLiteral("&Formatering"));
    // The action carries its reformat code as data; the loop further down connects all collected
    // actions to the one Reformat() call that reads it back.
    format->setData(int(reformatFixed));
    QAction* swap = menuEntry(SpecialMenu, QStringLiteral("Ombyt X-Y (Pkt)"));
    swap->setData(int(reformatSwapXY));
    QMenu* compress = SpecialMenu->addMenu(QStringLiteral("Kom&primér (Pkt)"));
    QList<QAction*> reformats{format, swap};
    const std::pair<const char*, int> forms[] = {{"Alle", reformatFull},
                                                 {"2D", reformat2D},
                                                 {"3D", reformat3D},
                                                 {"Oprindelse", reformatOrigin},
                                                 {"Ekstra", reformatExtra}};
    for (const auto& [name, tag] : forms) {
        QAction* a = menuEntry(compress, QString::fromLatin1(name));
        a->setData(tag);
        reformats.append(a);
    }
    // first() is the "Alle" entry because the forms are added in table order. Reordering the table
    // would put this hint on another entry.
    compress->actions().first()->setStatusTip(QStringLiteral("Alle kolonner udskrives"));
    compress->actions().first()->setToolTip(QStringLiteral("Alle kolonner udskrives"));
    // A QMenu shows no tooltips unless this is switched on.
    compress->setToolTipsVisible(true);
    for (QAction* a : reformats)
        connect(a, &QAction::triggered, this, [this, a] { Reformat(a->data().toInt()); });
    SpecialMenu->addSeparator();
    ColouringAction = menuEntry(SpecialMenu, QStringLiteral("&Linje farvekodning"));
    ColouringAction->setCheckable(true);
    // triggered() comes from the user's action and not from setChecked(), so setLineColouring()
    // can set the check mark without being called again.
    connect(ColouringAction, &QAction::triggered, this, [this](bool on) { setLineColouring(on); });
    WrapAction = menuEntry(SpecialMenu, QStringLiteral("&Ombryd Tekst"));
    WrapAction->setCheckable(true);
    connect(WrapAction, &QAction::triggered, this, [this](bool on) {
        KvpEditor->setWrapMode(on ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    });
    LineNumbersAction = menuEntry(SpecialMenu, QStringLiteral("Vis &linjenumre"));
    LineNumbersAction->setCheckable(true);
    connect(LineNumbersAction, &QAction::triggered, this, [this](bool on) { setGutterLineNumbers(on); });
    ToggleCommentAction = menuEntry(SpecialMenu, QStringLiteral("&Kommentar til/fra"));
    ToggleCommentAction->setEnabled(false);
    connect(ToggleCommentAction, &QAction::triggered, this, &TEditForm::ToggleComment);

    AboutMenu = bar->addMenu(QStringLiteral("&Om"));
    connect(menuEntry(AboutMenu, QStringLiteral("&Skrifttype")), &QAction::triggered, this,
            &TEditForm::ChooseFont);
    connect(menuEntry(AboutMenu, QStringLiteral("&Tastaturgenveje")), &QAction::triggered, this,
            &TEditForm::ShowKeyList);
    connect(menuEntry(AboutMenu, QStringLiteral("&Om...")), &QAction::triggered, this, &TEditForm::ShowAbout);

    PopupMenu = new QMenu(this);
    // These are the same action objects as in the edit menu, so enabling or disabling one changes
    // both menus. The three entries after the separator are separate actions and have to be
    // switched on their own.
    PopupMenu->addAction(CutAction);
    PopupMenu->addAction(CopyAction);
    PopupMenu->addAction(PasteAction);
    PopupMenu->addSeparator();
    PopupEditLineAction = menuEntry(PopupMenu, withShownKey(QStringLiteral("&Redigér linie"), "Ctrl+E"));
    PopupNewPointAction = menuEntry(PopupMenu, withShownKey(QStringLiteral("Nyt &punkt"), "Ctrl+N"));
    PopupCommentAction = menuEntry(PopupMenu, withShownKey(QStringLiteral("&Indsæt kommentar"), "Ctrl+K"));
    PopupMenu->addSeparator();
    MacroRecordAction = menuEntry(PopupMenu, QStringLiteral("Makro start/stop"));
    MacroRecordAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    MacroPlayAction = menuEntry(PopupMenu, QStringLiteral("Makro afspil"));
    MacroPlayAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_M), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)});
    MacroPlayAction->setEnabled(false);
    // A shortcut works only through a widget that is shown, and the pop-up menu is mostly closed.
    // Adding both actions to the window keeps their keys active.
    addAction(MacroRecordAction);
    addAction(MacroPlayAction);
    connect(PopupEditLineAction, &QAction::triggered, this, &TEditForm::EditLine);
    connect(PopupNewPointAction, &QAction::triggered, this, &TEditForm::NewPoints);
    connect(PopupCommentAction, &QAction::triggered, this, &TEditForm::InsertComment);
    connect(MacroRecordAction, &QAction::triggered, this, &TEditForm::MacroStartStop);
    connect(MacroPlayAction, &QAction::triggered, this, &TEditForm::MacroPlay);
    connect(PopupMenu, &QMenu::aboutToShow, this, &TEditForm::updateClipboardActions);
}

void TEditForm::applyScreenDensity(double pixelsPerInch) {
    // The limit is 144 pixels per inch, and exactly 144 still keeps the normal sizes. The larger
    // sizes apply to the buttons present at this moment, so a button added later would stay small.
    if (pixelsPerInch <= 1.5 * 96) return;
    ToolBar1->setIconSize(QSize(48, 48));
    for (QAction* a : ToolBar1->actions())
        if (QWidget* b = ToolBar1->widgetForAction(a); b && !a->isSeparator()) b->setFixedSize(56, 56);
    statusBar()->setFixedHeight(50);
    QFont gutter = KvpEditor->font();
    gutter.setFamily(QStringLiteral("Courier New"));
    gutter.setBold(false);
    gutter.setPointSize(10);
    KvpEditor->setMarginsFont(gutter);
}

void TEditForm::buildToolBar() {
    ToolBar1 = addToolBar(QStringLiteral("Værktøjer"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    QStyle* st = style();
    // A tool button without an icon shows its text, so the entries made with an empty QIcon appear
    // with the hint as their caption.
    const auto button = [this](const QIcon& icon, const QString& hint) {
        QAction* a = ToolBar1->addAction(icon, hint);
        a->setToolTip(hint);
        return a;
    };
    connect(button(st->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Ny fil")), &QAction::triggered,
            this, &TEditForm::FileNew);
    connect(button(st->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("Åbn fil")),
            &QAction::triggered, this, &TEditForm::FileOpen);
    connect(button(st->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Gem")), &QAction::triggered,
            this, &TEditForm::FileSave);
    ToolBar1->addSeparator();
    // Kept in a member because Open() and FileNew() switch it.
    UndoButton = button(st->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Undo"));
    connect(UndoButton, &QAction::triggered, KvpEditor, &QsciScintilla::undo);
    connect(button(st->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Redo")), &QAction::triggered,
            KvpEditor, &QsciScintilla::redo);
    ToolBar1->addSeparator();
    connect(button(QIcon(), QStringLiteral("Kopiér")), &QAction::triggered, KvpEditor, &QsciScintilla::copy);
    connect(button(QIcon(), QStringLiteral("Klip")), &QAction::triggered, KvpEditor, &QsciScintilla::cut);
    connect(button(QIcon(), QStringLiteral("Sæt ind")), &QAction::triggered, KvpEditor,
            &QsciScintilla::paste);
    ToolBar1->addSeparator();
    connect(button(st->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Redigér linje")),
            &QAction::triggered, this, &TEditForm::EditLine);
    connect(button(st->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral("Søg")),
            &QAction::triggered, this, &TEditForm::Find);
    connect(button(QIcon(), QStringLiteral("Print")), &QAction::triggered, this, &TEditForm::Print);
}

// --- State helpers -------------------------------------------------------------------------

void TEditForm::status(int panel, const QString& text) {
    // Panels are numbered 1 to 3 for callers and 0 to 2 in the array; a text for any other number
    // is dropped.
    if (panel >= 1 && panel <= 3) StatusPanels[panel - 1]->setText(text);
}

QString TEditForm::statusText(int panel) const {
    return panel >= 1 && panel <= 3 ? StatusPanels[panel - 1]->text() : QString();
}

bool TEditForm::isModified() const {
    return KvpEditor->isModified();
}

QStringList TEditForm::lines() const {
    // An empty text gives one empty line here, unlike EditorLines(), and a text ending in "\n"
    // gives an empty last entry. That keeps the indexes in step with the editor's own line
    // numbers.
    QStringList l = KvpEditor->text().split(QLatin1Char('\n'));
    return l;
}

QString TEditForm::lineText(int line) const {
    QString t = KvpEditor->text(line);
    // The editor returns a line with its line end. "\n" has to go first, because only then does
    // the "\r" of a "\r\n" pair stand at the end.
    if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    if (t.endsWith(QLatin1Char('\r'))) t.chop(1);
    return t;
}

void TEditForm::setText(const QString& text) {
    KvpEditor->setText(text);
}

int TEditForm::caretLine() const {
    int line = 0, index = 0;
    KvpEditor->getCursorPosition(&line, &index);
    return line;
}

void TEditForm::setCaretLine(int line) {
    // A line number past the end lands on the last line: 50 in a text of ten lines gives 9. The
    // inner max() keeps the upper bound from falling below 0, which std::clamp() requires.
    KvpEditor->setCursorPosition(std::clamp(line, 0, std::max(0, KvpEditor->lines() - 1)), 0);
    KvpEditor->ensureLineVisible(line);
}

QString TEditForm::selectedText() const {
    return KvpEditor->selectedText();
}

qsizetype TEditForm::offsetOf(int line, int index) const {
    qsizetype offset = 0;
    for (int l = 0; l < line && l < KvpEditor->lines(); ++l)
        offset += KvpEditor->text(l).size();
    return offset + index;
}

void TEditForm::selectOffsets(qsizetype from, qsizetype length) {
    const QString text = KvpEditor->text();
    const auto lineIndex = [&text](qsizetype offset, int& line, int& index) {
        line = int(text.left(offset).count(QLatin1Char('\n')));
        const qsizetype start = text.lastIndexOf(QLatin1Char('\n'), offset - 1);
        index = int(offset - (start + 1));
    };
    int l1 = 0, i1 = 0, l2 = 0, i2 = 0;
    lineIndex(from, l1, i1);
    lineIndex(from + length, l2, i2);
    KvpEditor->setSelection(l1, i1, l2, i2);
}

void TEditForm::replaceLines(int first, int last, const QStringList& with) {
    // The range runs from the start of the first line to the end of the last one without its line
    // end. The "\n" after it survives, so the new lines need none at their end; an empty list
    // leaves one empty line.
    const long start = KvpEditor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, first);
    const long end = KvpEditor->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, last);
    const QByteArray utf8 = with.join(QLatin1Char('\n')).toUtf8();
    // The undo group makes the replacement a single step for the user.
    KvpEditor->beginUndoAction();
    KvpEditor->SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, start);
    KvpEditor->SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, end);
    // The length is passed in bytes, not characters, since the control holds UTF-8. The target
    // range is used so that nothing has to be selected first.
    KvpEditor->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, uintptr_t(utf8.size()), utf8.constData());
    KvpEditor->endUndoAction();
}

void TEditForm::insertLines(int before, const QStringList& newLines) {
    if (newLines.isEmpty()) return;
    const QString joined = newLines.join(QLatin1Char('\n'));
    // An empty document takes the lines as they are; a line end on either side would leave an
    // extra empty line.
    if (KvpEditor->length() == 0) {
        KvpEditor->insertAt(joined, 0, 0);
    } else if (before >= KvpEditor->lines()) {
        const int last = KvpEditor->lines() - 1;
        KvpEditor->insertAt(QLatin1Char('\n') + joined, last, KvpEditor->text(last).size());
    } else {
        KvpEditor->insertAt(joined + QLatin1Char('\n'), std::max(0, before), 0);
    }
}

void TEditForm::updateClipboardActions() {
    const QClipboard* clip = QApplication::clipboard();
    // Tests for text, so a clipboard that holds only a picture leaves the paste entry disabled.
    PasteAction->setEnabled(clip && !clip->text().isEmpty());
    const bool selected = KvpEditor->hasSelectedText();
    CutAction->setEnabled(selected);
    CopyAction->setEnabled(selected);
}

void TEditForm::UpdateCursorPos() {
    int line = 0, index = 0;
    KvpEditor->getCursorPosition(&line, &index);
    // The editor counts lines and columns from 0, the user from 1.
    status(3, QString::asprintf("Linje: %7d  Kol: %3d", line + 1, index + 1));
    status(1, m_recording ? QStringLiteral("Makro optages...")
                          : QStringLiteral("Antal linjer: ") + QString::number(KvpEditor->lines()));
}

bool TEditForm::eventFilter(QObject* watched, QEvent* event) {
    // Keys arrive at the editor widget and mouse buttons at its viewport, so the filter sits on
    // both objects.
    if (watched == KvpEditor && event->type() == QEvent::KeyRelease) {
        int line = 0, index = 0;
        KvpEditor->getCursorPosition(&line, &index);
        status(3, QString::asprintf("Linje: %7d  Kol: %3d", line + 1, index + 1));
    } else if (watched == KvpEditor->viewport() && event->type() == QEvent::MouseButtonRelease) {
        UpdateCursorPos();
        status(1, QStringLiteral("Antal linjer: ") + QString::number(KvpEditor->lines()));
    }
    // The filter only watches: the event is passed on, so typing and clicking work as before.
    return QMainWindow::eventFilter(watched, event);
}

void TEditForm::setCaption() {
    setWindowTitle(QStringLiteral("Kvp Editor - ") + PathName);
}

// --- Files ---------------------------------------------------------------------------------

void TEditForm::applyMenuState(const EditorMenuState& m) {
    EditLineAction->setEnabled(m.editLine);
    PopupEditLineAction->setEnabled(m.editLine);
    PopupNewPointAction->setEnabled(m.newPoint);
    PopupCommentAction->setEnabled(m.insertComment);
    InputMenu->setEnabled(m.inputMenu);
    // The menu's own action is its title in the menu bar, which has to be disabled as well for the
    // title to appear grey.
    InputMenu->menuAction()->setEnabled(m.inputMenu);
    SortMenu->menuAction()->setEnabled(m.sortMenu);
    ColouringAction->setEnabled(m.lineColouring);
    setHighlighter(m.highlighter);
}

void TEditForm::setHighlighter(EditorHighlighter highlighter) {
    m_highlighter = highlighter;
    QsciLexer* lexer = nullptr;
    switch (highlighter) {
    case EditorHighlighter::None:
        break;
    case EditorHighlighter::Xml:
        lexer = new QsciLexerXML(this);
        break;
    case EditorHighlighter::Html:
        lexer = new QsciLexerHTML(this);
        break;
    case EditorHighlighter::Json:
        lexer = new QsciLexerJSON(this);
        break;
    case EditorHighlighter::Sql:
        lexer = new QsciLexerSQL(this);
        break;
    case EditorHighlighter::Pascal:
        lexer = new QsciLexerPascal(this);
        break;
    }
    // The new lexer is set before the old one is given up, so the editor never points to a deleted
    // lexer. Without a highlighter the line-colouring lexer, which lives as long as the window,
    // takes over.
    KvpEditor->setLexer(lexer ? lexer : m_lineLexer);
    if (m_lexer) m_lexer->deleteLater();
    m_lexer = lexer;
    // Style -1 means all styles of the lexer, which would otherwise show its own default fonts.
    if (lexer) lexer->setFont(editingFont(), -1);
}

// Replaces the present text without asking. The open command, the recent-file list and dropped
// files therefore call CheckFileSave() first.
void TEditForm::Open(const QString& AFileName) {
    LogWrite(QStringLiteral("Open"));
    LogWrite(AFileName);
    PathName = AFileName;
    setCaption();
    LogWrite(windowTitle());
    if (QFileInfo(AFileName).fileName() != m_unnamed) RecentFileList21->AddFile(AFileName);
    KvpEditor->setUpdatesEnabled(false);
    KvpEditor->clear();
    bool failed = false;
    QString text;
    // A name with no file behind it is not an error: the window shows an empty text with the
    // format of a new file, and the first save creates the file.
    m_format = NewFileFormat(AFileName);
    if (QFileInfo(AFileName).isFile()) {
        QFile file(AFileName);
        if (file.open(QIODevice::ReadOnly)) {
            const EditorFileText decoded = DecodeEditorFile(file.readAll(), AFileName);
            // After a decoding error the decoded text is still shown and its format kept; the
            // message follows once the window is set up.
            failed = decoded.decodeError || file.error() != QFileDevice::NoError;
            text = decoded.text;
            m_format = decoded.format;
        } else {
            failed = true;
        }
    }
    applyMenuState(EditorMenuStateFor(AFileName));
    KvpEditor->setText(text);
    // Without this, undo could reach back past the loading of this file.
    KvpEditor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    status(1, QStringLiteral("Antal linier: ") + QString::number(KvpEditor->lines()));
    KvpEditor->setCursorPosition(0, 0);
    KvpEditor->setModified(false);
    // Sets the time that Timer1Timer() compares with, so that loading a file does not count as a
    // change by another program.
    takeFileTime();
    UndoButton->setEnabled(KvpEditor->lines() >= 1);
    if (failed) ShowError(QStringLiteral("Fejl i fil."));
    KvpEditor->setUpdatesEnabled(true);
    // Read from the editor, so it must come after setText().
    m_code3D = IsCodeTable3D(lineText(0));
    // The index belongs to the previous file's text and would turn the same line of this file
    // orange when recolour() runs.
    m_editedLine = -1;
    recolour();
}

void TEditForm::takeFileTime() {
    const QFileInfo info(PathName);
    // A missing file gives an invalid time, so a file that appears at this path later differs from
    // it and is reported by the disk watch.
    m_fileTime = info.exists() ? info.lastModified() : QDateTime();
}

void TEditForm::writeFile() {
    const QByteArray bytes = EncodeEditorFile(KvpEditor->text(), m_format, PathName);
    const platform::FileError error = platform::writeFileAtomically(PathName, bytes);
    // The modified flag is cleared only after a successful write. FileSave() and FileSaveAs()
    // return that flag as their result, which is how a failed write reaches CheckFileSave().
    if (error == platform::FileError::None) {
        status(2, QStringLiteral("Gemt..."));
        KvpEditor->setModified(false);
        RecentFileList21->AddFile(PathName);
    } else {
        ShowError(platform::fileErrorMessage(error, PathName));
    }
    // The new time is taken after writing; otherwise the next timer tick would report the window's
    // own save as a change by another program.
    takeFileTime();
}

bool TEditForm::FileSave() {
    if (QFileInfo(PathName).fileName() == m_unnamed) return FileSaveAs();
    writeFile();
    return !KvpEditor->isModified();
}

bool TEditForm::FileSaveAs() {
    QString name = PathName;
    SuiteFileDialog dialog;
    dialog.offered = PathName;
    dialog.title = QStringLiteral("Gem data");
    dialog.kind = kindCatalogue;
    dialog.save = true;
    dialog.options = 2;
    // A cancelled dialog returns before PathName changes, so the window stays with its old file.
    if (!SelectSuiteFile(name, dialog)) return false;
    PathName = name;
    setCaption();
    // EncodeEditorFile() writes such names as UTF-8, so a text read as Windows-1252 has its
    // remembered format brought into line with the file.
    if (IsXmlFileName(PathName) && m_format.encoding == EditorEncoding::Ansi)
        m_format.encoding = EditorEncoding::Utf8;
    writeFile();
    return !KvpEditor->isModified();
}

void TEditForm::FileOpen() {
    // Asked before the file dialog opens, so a cancelled question ends the command at once.
    if (!CheckFileSave()) return;
    QString name;
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Åbn katalog");
    dialog.kind = kindCatalogue;
    if (SelectSuiteFile(name, dialog)) Open(name);
}

void TEditForm::FileNew() {
    if (!CheckFileSave()) return;
    PathName = m_unnamed;
    setCaption();
    m_format = NewFileFormat(PathName);
    applyMenuState(EditorMenuStateFor(PathName));
    KvpEditor->clear();
    // The cleared text must not come back through undo into the new, unnamed file.
    KvpEditor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    KvpEditor->setModified(false);
    UndoButton->setEnabled(false);
    m_code3D = false;
    takeFileTime();
}

// Gives true when the caller may drop the present text: nothing was changed, the save succeeded,
// or the user chose not to save. Callers must stop on false.
bool TEditForm::CheckFileSave() {
    if (!KvpEditor->isModified()) return true;
    const QString name = QFileInfo(PathName).fileName();
    const QString question = name != m_unnamed ? QStringLiteral("Gem ændringer i %1?").arg(name)
                                               : QStringLiteral("Gem ændringer?");
    switch (confirm_win(question)) {
    case confirmYes:
        // A save that was cancelled or failed stops the calling command too, so that the
        // changes are not dropped.
        return FileSave();
    case confirmNo:
        return true;
    default:
        return false;
    }
}

void TEditForm::recentFileClicked(const QString& file) {
    const QString name = file.trimmed();
    // Tested before CheckFileSave(), so that a vanished file does not first lead to a question
    // about saving.
    if (!QFileInfo::exists(name)) {
        ShowError(QStringLiteral("Filen: ") + name + QStringLiteral(" eksisterer ikke !"));
        return;
    }
    if (!CheckFileSave()) return;
    Open(name);
}

void TEditForm::filesDropped(const QStringList& files) {
    if (files.isEmpty() || !CheckFileSave()) return;
    // Only the first of several dropped files is opened, since the window holds one text.
    Open(files.first().trimmed());
}

void TEditForm::Timer1Timer() {
    const QFileInfo info(PathName);
    if (info.fileName() == m_unnamed || !info.exists()) return;
    const QDateTime t = info.lastModified();
    // Any difference counts, not just a later time, because restoring an older copy also changes
    // the file.
    if (t != m_fileTime) {
        status(3, QStringLiteral("Filen blev ændret af et andet program !"));
        // Remembering the new time gives one message per change and not one every five seconds.
        // The text in the window is not reloaded.
        m_fileTime = t;
    }
}

void TEditForm::convertText(Conversion conversion) {
    status(1, QStringLiteral("Vent ..."));
    const QString text = KvpEditor->text();
    QString converted;
    switch (conversion) {
    case Conversion::AsciiToWindows:
        converted = AsciiToWindows(text);
        break;
    case Conversion::WindowsToAscii:
        converted = WindowsToAscii(text);
        break;
    case Conversion::WindowsToUtf8:
        converted = WindowsToUtf8(text);
        break;
    case Conversion::Utf8ToWindows:
        converted = Utf8ToWindows(text);
        break;
    case Conversion::UrlEncode:
        converted = UrlEncode(text);
        break;
    case Conversion::UrlDecode:
        converted = UrlDecode(text);
        break;
    }
    // Replacing the selected text keeps the undo history, so a conversion can be taken back;
    // setText() would clear that history.
    KvpEditor->selectAll(true);
    KvpEditor->replaceSelectedText(converted);
    KvpEditor->setCursorPosition(0, 0);
    status(1, QStringLiteral("OK ..."));
}

// --- Line colouring ------------------------------------------------------------------------

LineColour TEditForm::lineColour(int line) const {
    // The highlight text stays in m_highlight while highlighting is off, so it has to be passed as
    // empty then. Both the line lexer and the markers in recolour() take their colours from here.
    return LineColourOf(lineText(line), m_colouring, m_highlight.on ? m_highlight.text : QString(),
                        line == m_editedLine);
}

void TEditForm::setLineColouring(bool on) {
    m_colouring = on;
    // Needed for calls that do not come from the menu, such as the one in the constructor with the
    // stored setting.
    ColouringAction->setChecked(on);
    recolour();
}

void TEditForm::recolour() {
    // With the line lexer active the text itself is coloured, so styling it again is enough and no
    // markers are used.
    if (KvpEditor->lexer() == m_lineLexer) {
        KvpEditor->recolor();
        return;
    }
    // A highlighter colours the text: highlighted and edited lines get a background.
    KvpEditor->markerDeleteAll(markerPurple);
    KvpEditor->markerDeleteAll(markerOrange);
    // LineColourOf() gives one colour per line, so an edited line that also holds the highlight
    // text gets only the orange marker. The record-type colours have no marker here.
    for (int line = 0; line < KvpEditor->lines(); ++line) {
        const LineColour c = lineColour(line);
        if (c == LineColour::Purple) KvpEditor->markerAdd(line, markerPurple);
        if (c == LineColour::Orange) KvpEditor->markerAdd(line, markerOrange);
    }
}

void TEditForm::setGutterLineNumbers(bool on) {
    KvpEditor->setMarginLineNumbers(0, on);
    // The width is measured from this sample text, so the margin has room for six digits.
    KvpEditor->setMarginWidth(0, on ? QStringLiteral("000000") : QString());
    if (!on) KvpEditor->setMarginWidth(0, 0);
    LineNumbersAction->setChecked(on);
}

// --- Life cycle ----------------------------------------------------------------------------

void TEditForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    LoadTranslationTable();
    LoadNumberedTexts();
    KvpEditor->setFocus();
    UpdateCursorPos();
    // Runs at each show, so a window that was closed and is shown again watches its file once
    // more.
    Timer1->start();
}

void TEditForm::closeEvent(QCloseEvent* event) {
    // A refused close leaves before anything is stopped or stored: the window stays open, the
    // timer goes on, and a modal caller keeps waiting because closed() is not emitted.
    if (!CheckFileSave()) {
        event->ignore();
        return;
    }
    // After a "no" the text still counts as modified; clearing the flag keeps a further close from
    // asking about the same changes.
    KvpEditor->setModified(false);
    WriteLineColouring(m_colouring);
    Timer1->stop();
    SaveWindowPlacement(this, placementName);
    event->accept();
    // Ends the event loop of a modal call in RegisterEditForm(), so it comes after the settings
    // and the placement are stored.
    emit closed();
}

// --- The instance --------------------------------------------------------------------------

void RegisterEditForm(TEditForm* form) {
    // The callback can outlive the form. QPointer turns null when the form is destroyed, and the
    // call then does nothing.
    QPointer<TEditForm> guarded(form);
    setBuiltinTextEditor([guarded](const QString& file, bool modal) {
        if (!guarded) return;
        guarded->Open(file);
        guarded->show();
        guarded->raise();
        if (!modal) return;
        // For a modal call this local loop holds the caller until closed() arrives, while the
        // window and the rest of the program keep handling events.
        QEventLoop loop;
        QObject::connect(guarded.data(), &TEditForm::closed, &loop, &QEventLoop::quit);
        loop.exec();
    });
}

TEditForm* EditForm() {
    static QPointer<TEditForm> form;
    // The form is created on first use. Since the pointer clears itself when the form is
    // destroyed, the next call creates a new form and registers it again.
    if (!form) {
        form = new TEditForm;
        RegisterEditForm(form);
    }
    return form;
}

} // namespace kvp
