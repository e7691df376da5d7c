#pragma once
// The computation shell's main window: the open project (folder, job, journal number,
// initials and five description lines), the menus and tool bar from which the front-end
// forms open and the other programs start.
//
// The window's methods keep the names the shell has always had; each delegates to the
// shell's core (shell/core) or to the suite's dialogs. The sources are split by menu group:
// kvpmain.cpp (creation, fields, window handlers), kvpmain_menus.cpp (menus, tool bar,
// enabling, the Special menu), kvpmain_file.cpp (the project commands of "&Filer"),
// kvpmain_dispatch.cpp (forms, programs, editing, the Help menu).
#include "common/dialogs/projectdialog.h"
#include "platform/registry.h"
#include "shell/core/menutable.h"

#include <QHash>
#include <QMainWindow>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;

namespace kvp {
class TRecentFileList2;
}

namespace kvp::shell {

class KeypadDecimalFilter;

struct ShellOptions {
    QStringList arguments;                  // the command line after the program name
    QString installFolder;                  // empty: the folder of the program file
    platform::Registry* registry = nullptr; // null: the user's registry store
    QString desktopFolder;                  // where "Projekt &genvej" writes (empty: the desktop)
    QString debugLogFolder;                 // where kvp_debug.txt is looked for (empty: temp)
    // The suite's text editor window saves its pending changes (its CheckFileSave); false when
    // the user cancelled. Empty: no window to ask.
    std::function<bool()> checkEditorSave;
    // Closes the suite's text editor window when it is open, asking first for its unsaved
    // text; false when the user cancelled (the main window then stays). Empty: no window.
    std::function<bool()> closeEditor;
};

// The project-folder dialog as the File commands use it: caption, the folder it starts on,
// its mode and whether "&Initialisér" shows; the chosen folder, or nullopt for Cancel.
using ProjectFolderChooser = std::function<std::optional<QString>(
    const QString& caption, const QString& folder, ProjectDialogMode mode, bool initialiseVisible)>;

class TKVPmain : public QMainWindow {
    Q_OBJECT
  public:
    explicit TKVPmain(ShellOptions options = {}, QWidget* parent = nullptr);
    ~TKVPmain() override;

    // The program must end at once (the debug log is held by another instance).
    bool startFailed() const { return m_startFailed; }

    // --- Start-up and window -------------------------------------------------------------
    bool OpenProjectParameters();
    void update_KVP_window();
    void enableMenus(bool enabled);
    void FileSave();
    void skiftOpgave();
    void EditChange();
    void DisplayHint(const QString& hint);
    void EditCut();
    void EditCopy();
    void EditPaste();
    void HelpAbout();

    // --- "&Filer" ----------------------------------------------------------------------------
    void FileOpen();
    void FileSaveAs();
    void Initialisr1Click();
    void HentAdmdata1Click();
    void GemAdmdata1Click();
    void FilePrint();
    void FilePrintSetup();
    void Projektgenvej1Click();
    void PngSpeedButton7Click();
    void RecentFileList1Click(const QString& folder);
    void SettingsClick();
    void SpecialMenuClick();

    // --- Dispatch --------------------------------------------------------------------------
    // Runs what a menu entry or tool button does.
    void runEntry(const MenuEntry& entry);
    void modulClick(int number);
    void SpecialHandler(const QString& program);
    void ToolButton6Click();
    void SaveProgType();
    void RestoreProgType();
    void SaveStdSurveyFmt(int format);
    void RestoreStdSurveyFmt();
    // Shows the Windows-module (true) or the classic "F&unktioner" menu.
    void showFunctionMenu(bool windowsModules);

    // The dialog the File commands ask for a folder (tests put their own in place).
    void setProjectFolderChooser(ProjectFolderChooser chooser) { m_chooseFolder = std::move(chooser); }

    // The action of a menu entry or tool button by its entry name; null when none.
    QAction* action(const QString& name) const;
    // The submenu of an entry by name (a top-level menu, "Special", ...); null when none.
    QMenu* menu(const QString& name) const;
    // The entry of an action made from the tables.
    const MenuEntry* entryOf(const QAction* action) const;
    // The Special menu's items as built from the project.
    QList<QAction*> specialActions() const { return m_specialActions; }

    // The eight fields.
    QLineEdit* EditOpgave = nullptr;
    QLineEdit* EditInitialer = nullptr;
    QLineEdit* EditJnr = nullptr;
    std::array<QLineEdit*, 5> Edit{};       // Edit1 to Edit5
    QToolButton* PngSpeedButton7 = nullptr; // "Vælg Opgavenavn fra fil"
    QWidget* FieldPanel = nullptr;
    QWidget* StartPanel = nullptr;
    QLabel* StartImage = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* DateLabel = nullptr;
    std::array<QLabel*, 2> StatusPanel{};
    QToolBar* ToolBar1 = nullptr;
    QMenu* SpecialMenu = nullptr;
    TRecentFileList2* RecentFileList1 = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override; // FormClose
    bool event(QEvent* event) override;           // the hints of menus and controls
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void buildFields();
    void buildMenus();
    void buildToolBar();
    void addEntries(QMenu* parent, const QList<MenuEntry>& entries);
    QAction* makeAction(const MenuEntry& entry, QObject* owner);
    void rebuildSpecialMenu();
    void placeWindow();
    Availability availability() const;
    platform::Registry& registry() const;
    std::optional<QString> chooseFolder(const QString& caption, ProjectDialogMode mode,
                                        bool initialiseVisible);
    QList<QLineEdit*> fields() const;
    QLineEdit* focusedField() const;

    ShellOptions m_options;
    ProjectFolderChooser m_chooseFolder;
    KeypadDecimalFilter* m_keypad = nullptr;
    QPrinter m_printer;
    bool m_startFailed = false;
    bool m_projectShown = false;
    QHash<QString, QAction*> m_actions; // by entry name, menus and tool bar
    QHash<QString, QMenu*> m_menus;     // submenus by entry name
    QHash<const QAction*, MenuEntry> m_entries;
    QList<QAction*> m_specialActions;
};

} // namespace kvp::shell
