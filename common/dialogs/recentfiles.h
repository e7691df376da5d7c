#pragma once
// The most recently used files: numbered entries at the end of a file menu, kept in the
// registry store under HKCU\<IniFileName>\RecentFiles as "Num" (integer, the count) and
// "File1".."File<Num>" (texts, newest first).
#include "platform/registry.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace kvp {

// --- The list rules, without a menu --------------------------------------------------------

// list with file first: an entry equal to it ignoring case moves to the top, else it is
// inserted there; entries past maxFiles are dropped.
QStringList RecentListWithFirst(const QStringList& list, const QString& file, int maxFiles);
// The stored list of key (the "RecentFiles" subkey of it): "Num" entries "File1".., empty
// and unreadable names skipped; a missing or non-numeric count gives an empty list.
QStringList ReadRecentFiles(platform::Registry& registry, const QString& key);
// Erases the "RecentFiles" subkey of key and writes "Num" and "File1".."File<n>". False when
// the store could not be written.
bool WriteRecentFiles(platform::Registry& registry, const QString& key, const QStringList& list);

// --- The component -------------------------------------------------------------------------

class TRecentFileList2 : public QObject {
    Q_OBJECT
  public:
    explicit TRecentFileList2(QObject* parent = nullptr);

    QMenu* FileMenu() const { return m_menu; }
    void setFileMenu(QMenu* menu) { m_menu = menu; }
    QString IniFileName() const { return m_key; }
    void setIniFileName(const QString& key) { m_key = key; }
    int MaxRecFiles() const { return m_max; }
    void setMaxRecFiles(int n) { m_max = n; }
    bool Enabled() const { return m_enabled; }
    // Enables or disables every entry.
    void setEnabled(bool on);
    void setRegistry(platform::Registry* registry) { m_registry = registry; }

    // Reads the stored list and appends a separator and its entries to the menu (nothing
    // without IniFileName and FileMenu). Gives false when the store could not be read.
    bool CreateFileList();
    // Puts AFilename first and rebuilds the entries; with IniFileName the list is stored.
    // Gives false when the store could not be written (the menu has the new entries).
    bool AddFile(const QString& AFilename);

    QStringList files() const { return m_files; }
    QList<QAction*> entries() const { return m_entries; }
    // The file name of an entry (its caption after "&<n> ").
    static QString FileNameOfEntry(const QAction* entry);

  signals:
    // An entry was chosen; file is its file name.
    void OnClick(QAction* entry, const QString& file);

  private:
    void removeEntries();
    void buildEntries();
    platform::Registry& registry() const;

    QPointer<QMenu> m_menu;
    QString m_key;
    int m_max = 5;
    bool m_enabled = true;
    QStringList m_files;
    QList<QAction*> m_entries;
    QPointer<QAction> m_separator;
    platform::Registry* m_registry = nullptr;
};

} // namespace kvp
