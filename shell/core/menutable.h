#pragma once
// The shell's menus and tool bar as data: every entry's caption, hint, shortcut and what it
// does, and the rules that decide which entries are enabled. The main window builds its
// menus from this table; the rules are tested here without a window.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kvp::shell {

enum class Command {
    None,
    // "&Filer"
    FileOpen,
    FileSaveAs,
    Initialise,
    LoadAdmin,
    SaveAdmin,
    Print,
    PrintSetup,
    ProjectShortcut,
    Settings,
    SpecialMenuEditor,
    Exit,
    // "&Rediger"
    Cut,
    Copy,
    Paste,
    // Editing a file chosen in the file chooser (the edit preset)
    EditFile,
    // The "Kvp Editor" tool button: as EditFile, after the editor window saved its changes
    EditCatalogue,
    // A front-end form (the form preset)
    OpenForm,
    // The raw-data tool button: the import of the stored format number
    RawDataImport,
    // A program of the suite started through the launcher (program, wait)
    StartProgram,
    // The 3D viewer, started beside the launcher
    Open3DViewer,
    // A classic computation program KVP<number>
    ClassicProgram,
    SwitchToClassic,
    SwitchToWindows,
    HomePage,
    SupportMail,
    About,
};

// What an edit entry asks of the file chooser.
struct EditPreset {
    QString title;
    int initialExtKind = 0; // 0: empty initial name; k: "*.<default extension of kind k>"
    int kind = 0;           // file kind of the chooser
    int optionSet = 0;      // the chooser's option set (0 its defaults, 2 must exist)
};

// What an entry passes to its front-end form.
struct FormPreset {
    QString form;                    // the form's class name ("TDXFFORM")
    int number = 0;                  // format number, mode or kind the form reads
    QString caption;                 // the caption set on the form (empty: its own)
    bool storesSurveyFormat = false; // a raw-data import: the number becomes "StdSurveyFmt"
    // forms36: the form shows this number's page but converts nothing (Leica SKI in and out);
    // its entries stay disabled.
    bool convertsNothing = false;
};

struct MenuEntry {
    QString name;    // object name of the entry ("FileOpen", "ObsImportLeica", ...)
    QString caption; // with its accelerator mark
    QString hint;
    QString shortcut; // portable key text ("Ctrl+O"), empty for none
    Command command = Command::None;
    EditPreset edit;
    FormPreset form;
    QString program;   // StartProgram / Open3DViewer: the program's file name
    bool wait = false; // StartProgram: wait for the program's end
    int number = 0;    // ClassicProgram: its number
    bool visible = true;
    bool separator = false;
    bool alwaysEnabled = false;     // on with or without a project
    QStringList requiresAnyProgram; // off unless one of these is in the install folder
    QList<MenuEntry> children;      // a submenu
};

// The program files of the suite the shell starts (looked up in the install folder without
// regard to case; a trailing ".exe" of a name is dropped).
QString InstrumentCommProgram(); // "kvpcomm"
QString CoordTransProgram();     // "kvpCoordTrans2"
QString CalculatorProgram();     // "kvpcalc"
QString Viewer3DProgram();       // "Kvp3D"
// The classic program of number n: "KVP<n>.EXE".
QString ClassicProgramName(int n);

// The menu bar from left to right: "&Filer", "&Rediger", "Rå&data", "&Obs.", "&Koordinater",
// the Windows-module "F&unktioner" (name "FunktionerWindows"), the classic one
// ("FunktionerClassic"), "&Special" (filled from the Special-menu entries) and "&Hjælp".
QList<MenuEntry> MainMenuEntries();
// The twelve tool buttons from left to right; the spacer is an entry with separator set.
QList<MenuEntry> ToolBarEntries();

// The first entry named name in entries and their submenus; null when there is none.
const MenuEntry* FindEntry(const QList<MenuEntry>& entries, const QString& name);

// What exists for the entries to do their work.
struct Availability {
    std::function<bool(const QString& form)> formBuilt;           // a front-end form is there
    std::function<bool(const QString& program)> programInstalled; // in the install folder
    bool editorAvailable = false;                                 // a file can be opened for editing
};

// The entry can do its work: its form, program or editor is there. A submenu is
// available when one of its entries is.
bool EntryAvailable(const MenuEntry& entry, const Availability& available, int surveyFormat = 3);

// enableMenus: a project-dependent entry is on while a project is shown; every entry only
// while it is available.
bool EntryEnabled(const MenuEntry& entry, bool projectShown, const Availability& available,
                  int surveyFormat = 3);

// The form of the raw-data import of a format number (2 to 5, 8 to 10, 12; "Tkvp3aForm")
// with its caption; an empty form for any other number.
FormPreset RawDataImportPreset(int format);

} // namespace kvp::shell
