#pragma once
// The per-user registry store: one INI file, <config folder>/registry.ini.
//
// Keys are paths such as "Software\Kvp\mav", separated by '\'. Key names and value
// names compare case-insensitively; a key or value keeps the spelling it was created
// with. Values keep their kind; reading a missing value or one of another kind fails.
// Value names may hold any character ('/' and '\' included: history lists store paths
// as value names). Values of a key list in the order they were first written.
//
// Every write re-reads the file under a lock (QLockFile next to it), applies the change
// and replaces the file atomically (QSaveFile), so two processes do not lose each
// other's writes. Reads re-read the file whenever it changed on disk.

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace kvp::platform {

enum class RegistryValueKind { Text, Integer, Real, Binary };

class Registry {
public:
    explicit Registry(QString iniPath);
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // The user's store in configFolder(), opened on first use.
    static Registry& user();

    QString filePath() const { return m_path; }
    // How long a write waits for another process's lock before it fails (ms).
    void setLockTimeout(int milliseconds) { m_lockTimeout = milliseconds; }

    bool keyExists(const QString& key) const;
    // Creates key and its parents; true when it exists afterwards.
    bool createKey(const QString& key);
    // Deletes key with all its subkeys and values; false when it does not exist or the
    // write fails.
    bool deleteKey(const QString& key);
    QStringList subkeyNames(const QString& key) const;
    QStringList valueNames(const QString& key) const;

    bool valueExists(const QString& key, const QString& name) const;
    std::optional<RegistryValueKind> valueKind(const QString& key, const QString& name) const;

    std::optional<QString> readText(const QString& key, const QString& name) const;
    std::optional<qint32> readInteger(const QString& key, const QString& name) const;
    std::optional<double> readReal(const QString& key, const QString& name) const;
    std::optional<QByteArray> readBinary(const QString& key, const QString& name) const;

    // Writes create the key when needed and replace a value of any kind; false on failure.
    bool writeText(const QString& key, const QString& name, const QString& value);
    bool writeInteger(const QString& key, const QString& name, qint32 value);
    bool writeReal(const QString& key, const QString& name, double value);
    bool writeBinary(const QString& key, const QString& name, const QByteArray& value);
    // False when the value does not exist or the write fails.
    bool deleteValue(const QString& key, const QString& name);

private:
    struct Data;
    template <typename F> bool modify(F&& change);
    void refresh() const;

    QString m_path;
    int m_lockTimeout = 10000;
    mutable QMutex m_mutex;
    mutable std::unique_ptr<Data> m_data;
};

// A handle on one key: open (or create) it once, then read and write its values by name.
class RegistryKey {
public:
    // The key when it exists or could be created (create set); nullopt otherwise.
    static std::optional<RegistryKey> open(const QString& path, bool create, Registry& registry = Registry::user());

    QString path() const { return m_path; }
    Registry& registry() const { return *m_registry; }

    bool valueExists(const QString& name) const { return m_registry->valueExists(m_path, name); }
    QStringList valueNames() const { return m_registry->valueNames(m_path); }
    QStringList subkeyNames() const { return m_registry->subkeyNames(m_path); }
    std::optional<QString> readText(const QString& name) const { return m_registry->readText(m_path, name); }
    std::optional<qint32> readInteger(const QString& name) const { return m_registry->readInteger(m_path, name); }
    std::optional<double> readReal(const QString& name) const { return m_registry->readReal(m_path, name); }
    std::optional<QByteArray> readBinary(const QString& name) const {
        return m_registry->readBinary(m_path, name);
    }
    bool writeText(const QString& name, const QString& v) { return m_registry->writeText(m_path, name, v); }
    bool writeInteger(const QString& name, qint32 v) { return m_registry->writeInteger(m_path, name, v); }
    bool writeReal(const QString& name, double v) { return m_registry->writeReal(m_path, name, v); }
    bool writeBinary(const QString& name, const QByteArray& v) { return m_registry->writeBinary(m_path, name, v); }
    bool deleteValue(const QString& name) { return m_registry->deleteValue(m_path, name); }

private:
    RegistryKey(Registry& registry, QString path) : m_registry(&registry), m_path(std::move(path)) {}
    Registry* m_registry;
    QString m_path;
};

} // namespace kvp::platform
