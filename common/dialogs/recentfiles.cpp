/*
 * Keeps a list of recently used file names in step between memory, the registry and a run of
 * numbered menu entries. CreateFileList loads the stored list and AddFile puts one name first;
 * both then drop the old entries and build new ones from m_files, so menu and list share one
 * order. The menu and the key belong in place before either call, since without a menu nothing is
 * loaded or added.
 */
#include "common/dialogs/recentfiles.h"

#include "common/dialogs/regcombobox.h"

#include <QAction>
#include <QMenu>

namespace kvp {

namespace {
const QString section = QStringLiteral("RecentFiles");

QString sectionKey(const QString& key) {
    return RegistryKeyPath(key) + QLatin1Char('\\') + section;
}
} // namespace

QStringList RecentListWithFirst(const QStringList& list, const QString& file, int maxFiles) {
    QStringList result{file};
    for (const QString& f : list)
        if (f.compare(file, Qt::CaseInsensitive) != 0) result << f;
    // A negative limit counts as zero, since the loop would otherwise go on removing from an empty
    // list. With a limit of 0 even file itself is dropped.
    while (result.size() > qMax(maxFiles, 0))
        result.removeLast();
    return result;
}

QStringList ReadRecentFiles(platform::Registry& registry, const QString& key) {
    const QString k = sectionKey(key);
    std::optional<qint32> num = registry.readInteger(k, QStringLiteral("Num"));
    // A count stored as text is accepted too, so " 3 " reads as 3.
    if (!num) {
        bool ok = false;
        const int n = registry.readText(k, QStringLiteral("Num")).value_or(QString()).trimmed().toInt(&ok);
        if (ok) num = n;
    }
    QStringList files;
    for (int i = 1; i <= num.value_or(0); ++i) {
        const QString name = registry.readText(k, QStringLiteral("File%1").arg(i)).value_or(QString());
        if (!name.isEmpty()) files << name;
    }
    return files;
}

bool WriteRecentFiles(platform::Registry& registry, const QString& key, const QStringList& list) {
    const QString k = sectionKey(key);
    // The old subkey goes first, so that a list shrunk from five names to two leaves no File3 to
    // File5 behind.
    registry.deleteKey(k);
    bool ok = registry.writeInteger(k, QStringLiteral("Num"), qint32(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        ok = registry.writeText(k, QStringLiteral("File%1").arg(i + 1), list[i]) && ok;
    return ok;
}

TRecentFileList2::TRecentFileList2(QObject* parent) : QObject(parent) {}

platform::Registry& TRecentFileList2::registry() const {
    return m_registry ? *m_registry : platform::Registry::user();
}

void TRecentFileList2::setEnabled(bool on) {
    m_enabled = on;
    for (QAction* a : m_entries)
        a->setEnabled(on);
}

QString TRecentFileList2::FileNameOfEntry(const QAction* entry) {
    return entry ? entry->data().toString() : QString();
}

void TRecentFileList2::removeEntries() {
    for (QAction* a : m_entries) {
        if (m_menu) m_menu->removeAction(a);
        delete a;
    }
    m_entries.clear();
}

void TRecentFileList2::buildEntries() {
    if (!m_menu) return;
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(m_files[i]), m_menu);
        // The name travels as the action's data, so finding it again does not depend on the
        // caption.
        a->setData(m_files[i]);
        a->setEnabled(m_enabled);
        connect(a, &QAction::triggered, this, [this, a] { emit OnClick(a, FileNameOfEntry(a)); });
        m_menu->addAction(a);
        m_entries << a;
    }
}

bool TRecentFileList2::CreateFileList() {
    removeEntries();
    m_files.clear();
    if (m_key.isEmpty() || !m_menu) return true;
    m_files = ReadRecentFiles(registry(), m_key);
    if (m_files.isEmpty()) return true;
    if (!m_separator) m_separator = m_menu->addSeparator();
    buildEntries();
    return true;
}

bool TRecentFileList2::AddFile(const QString& AFilename) {
    if (!m_menu) return true;
    // Entries in the menu mean that the separator is there already, so it is added only ahead of
    // the first ones.
    if (!m_entries.isEmpty())
        removeEntries();
    else if (!m_separator)
        m_separator = m_menu->addSeparator();
    m_files = RecentListWithFirst(m_files, AFilename, m_max);
    buildEntries();
    return m_key.isEmpty() || WriteRecentFiles(registry(), m_key, m_files);
}

} // namespace kvp
