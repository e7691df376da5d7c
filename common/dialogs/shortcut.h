#pragma once
// Shortcuts to programs. Linux desktops have no shell-link files; a shortcut is a
// freedesktop desktop entry ("<name>.desktop", type Application) whose Exec line holds the
// program and its arguments, quoted and escaped so that blanks, quotes and shell characters
// in them reach the program as they stand.
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

namespace kvp {

struct DesktopEntry {
    QString name;             // Name
    QString comment;          // Comment
    QStringList exec;         // Exec: program, then arguments
    QString workingDirectory; // Path
    QString icon;             // Icon
};

// One argument of an Exec line: quoted when it holds a blank or a reserved character, with
// '"', '`', '$' and '\' escaped inside the quotes; '%' doubled.
QString QuoteExecArgument(const QString& argument);
// The Exec value of a program and its arguments (before the file's own string escaping).
QString FormatExecLine(const QStringList& exec);
// Splits an Exec value back into program and arguments; field codes (%f, %U, ...) are
// dropped. nullopt when a quote is not closed.
std::optional<QStringList> ParseExecLine(const QString& exec);

// The text of a desktop entry file; ReadDesktopEntry parses one (nullopt: not readable or
// no [Desktop Entry] group).
QString FormatDesktopEntry(const DesktopEntry& entry);
std::optional<DesktopEntry> ParseDesktopEntry(const QString& text);
std::optional<DesktopEntry> ReadDesktopEntry(const QString& path);

class TWinShortcut {
  public:
    QString Target;           // the program the shortcut starts
    QStringList Arguments;    // its arguments
    QString Description;      // its comment
    QString WorkingDirectory; // its start-in folder
    QString IconFile;         // its icon (a file or an icon name)

    QString ShortcutPath() const { return m_path; }
    // The folder of the shortcut file; a trailing '/' is added when missing.
    void setShortcutPath(const QString& path);
    QString ShortcutFileName() const { return m_fileName; }
    // ".desktop" is added when the name's extension is not ".desktop" (compared ignoring case).
    void setShortcutFileName(const QString& name);
    QStandardPaths::StandardLocation SpecialFolder() const { return m_special; }
    // Used for the folder when ShortcutPath is empty; setting it empties ShortcutPath.
    void setSpecialFolder(QStandardPaths::StandardLocation location);

    // ShortcutPath, or the special folder with a trailing '/', then ShortcutFileName.
    QString FullFileName() const;
    // Loads the shortcut file into the fields; false (ErrorText says why) when it cannot.
    bool OpenShortcut();
    // Writes the fields into the shortcut file (made executable, as desktops want of a
    // launcher); false when it cannot be written, and nothing is written.
    bool SaveShortcut();
    QString ErrorText() const { return m_error; }

  private:
    QString m_path;
    QString m_fileName;
    QStandardPaths::StandardLocation m_special = QStandardPaths::DesktopLocation;
    QString m_error;
};

// The "Projekt genvej" shortcut: a desktop entry in desktopFolder (the user's desktop when
// empty) that starts program with the project folder as its one argument, in that folder.
// Its name is "Kvp <folder name>". Gives the file written, or empty (errorText set).
QString MakeProjectShortcut(const QString& projectFolder, const QString& program,
                            const QString& desktopFolder = QString(), QString* errorText = nullptr);

} // namespace kvp
