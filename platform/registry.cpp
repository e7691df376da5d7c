#include "platform/registry.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QMutexLocker>
#include <QSaveFile>

#include <cstring>
#include <map>
#include <variant>

#include <sys/stat.h>

namespace kvp::platform {

namespace {

using ValueData = std::variant<QString, qint32, double, QByteArray>; // indexes follow RegistryValueKind

struct Value {
    QString name;
    ValueData data;
};

struct Key {
    QString path; // spelling of its creation
    QList<Value> values;
};

// What identifies one version of the file: every atomic rewrite gives a new inode and
// new times.
struct Signature {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};

    bool operator==(const Signature& o) const {
        return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size &&
               mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
               ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

Signature signatureOf(const QString& path) {
    Signature s;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtime = st.st_mtim;
    s.ctime = st.st_ctim;
    return s;
}

QString fold(const QString& s) {
    return s.toCaseFolded();
}

QStringList keyParts(const QString& key) {
    return key.split(u'\\', Qt::SkipEmptyParts);
}

QString normalKey(const QString& key) {
    return keyParts(key).join(u'\\');
}

QByteArray percentEncode(const QString& s, const char* extra) {
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = s.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The line is trimmed on reading, so blanks at either end are escaped.
        const bool edgeBlank = (c == ' ') && (i == 0 || i == utf8.size() - 1);
        if (c < 0x20 || c == 0x7F || c == '%' || edgeBlank || (c != 0 && std::strchr(extra, c))) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

QString percentDecode(QByteArrayView bytes) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes.toByteArray()));
}

constexpr const char* kNameSpecials = "=[];#";
constexpr const char* kKeySpecials = "[]";

} // namespace

struct Registry::Data {
    std::map<QString, Key> keys; // by folded path
    Signature signature;
    bool loaded = false;

    Key* find(const QString& key) {
        auto it = keys.find(fold(normalKey(key)));
        return it == keys.end() ? nullptr : &it->second;
    }

    // Creates key and its parents, keeping the spelling of those that exist.
    Key& ensure(const QString& key) {
        const QStringList parts = keyParts(key);
        QString path;
        Key* current = &keys[QString()];
        for (const QString& part : parts) {
            path = path.isEmpty() ? part : path + u'\\' + part;
            Key& k = keys[fold(path)];
            if (k.path.isEmpty())
                k.path = path;
            path = k.path;
            current = &k;
        }
        return *current;
    }

    static Value* findValue(Key& key, const QString& name) {
        const QString folded = fold(name);
        for (Value& v : key.values)
            if (fold(v.name) == folded)
                return &v;
        return nullptr;
    }

    void set(const QString& key, const QString& name, ValueData data) {
        Key& k = ensure(key);
        if (Value* v = findValue(k, name))
            v->data = std::move(data);
        else
            k.values.append(Value{name, std::move(data)});
    }

    void parse(const QByteArray& bytes) {
        keys.clear();
        ensure(QString());
        Key* current = nullptr;
        for (const QByteArray& rawLine : bytes.split('\n')) {
            const QByteArray line = rawLine.trimmed();
            if (line.isEmpty() || line.front() == ';' || line.front() == '#')
                continue;
            if (line.front() == '[') {
                current = nullptr;
                if (line.back() != ']')
                    continue;
                QStringList parts;
                for (const QByteArray& part : line.sliced(1, line.size() - 2).split('\\'))
                    if (!part.isEmpty())
                        parts.append(percentDecode(part));
                current = &ensure(parts.join(u'\\'));
                continue;
            }
            const qsizetype eq = line.indexOf('=');
            if (!current || eq < 0)
                continue;
            const QString name = percentDecode(line.first(eq));
            const QByteArray payload = line.sliced(eq + 1);
            set(current->path, name, parseValue(payload));
        }
    }

    static ValueData parseValue(QByteArrayView payload) {
        bool ok = false;
        if (payload.startsWith("text:"))
            return percentDecode(payload.sliced(5));
        if (payload.startsWith("int:")) {
            const qint32 v = payload.sliced(4).toInt(&ok);
            if (ok)
                return v;
        } else if (payload.startsWith("real:")) {
            const double v = payload.sliced(5).toDouble(&ok);
            if (ok)
                return v;
        } else if (payload.startsWith("bin:")) {
            auto decoded = QByteArray::fromBase64Encoding(payload.sliced(4).toByteArray(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
            if (decoded)
                return *decoded;
        }
        // Hand-written or damaged: kept as text so that a rewrite loses nothing.
        return percentDecode(payload);
    }

    QByteArray serialize() const {
        QByteArray out;
        for (const auto& [folded, key] : keys) {
            if (key.path.isEmpty() && key.values.isEmpty())
                continue;
            out += '[';
            const QStringList parts = keyParts(key.path);
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (i > 0)
                    out += '\\';
                out += percentEncode(parts[i], kKeySpecials);
            }
            out += "]\n";
            for (const Value& v : key.values) {
                out += percentEncode(v.name, kNameSpecials);
                out += '=';
                switch (v.data.index()) {
                case 0:
                    out += "text:" + percentEncode(std::get<QString>(v.data), "");
                    break;
                case 1:
                    out += "int:" + QByteArray::number(std::get<qint32>(v.data));
                    break;
                case 2:
                    out += "real:" +
                           QString::number(std::get<double>(v.data), 'g', QLocale::FloatingPointShortest).toLatin1();
                    break;
                case 3:
                    out += "bin:" + std::get<QByteArray>(v.data).toBase64();
                    break;
                }
                out += '\n';
            }
            out += '\n';
        }
        return out;
    }
};

Registry::Registry(QString iniPath) : m_path(std::move(iniPath)), m_data(std::make_unique<Data>()) {}

Registry::~Registry() = default;

Registry& Registry::user() {
    static Registry registry(configFolder() + QStringLiteral("/registry.ini"));
    return registry;
}

void Registry::refresh() const {
    const Signature now = signatureOf(m_path);
    if (m_data->loaded && now == m_data->signature)
        return;
    QByteArray bytes;
    if (now.exists) {
        QFile file(m_path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    m_data->parse(bytes);
    m_data->signature = now;
    m_data->loaded = true;
}

enum class Change { Fail, Done, Write };

template <typename F> bool Registry::modify(F&& change) {
    QMutexLocker locker(&m_mutex);
    if (m_path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(m_lockTimeout))
        return false;
    m_data->loaded = false; // take what another process may have written just now
    refresh();
    const Change result = change(*m_data);
    if (result != Change::Write)
        return result == Change::Done;
    const QByteArray bytes = m_data->serialize();
    QSaveFile file(m_path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    m_data->loaded = false; // on failure memory is ahead of the file; re-read next time
    return written;
}

bool Registry::keyExists(const QString& key) const {
    QMutexLocker locker(&m_mutex);
    refresh();
    return m_data->find(key) != nullptr;
}

bool Registry::createKey(const QString& key) {
    return modify([&](Data& d) {
        if (d.find(key))
            return Change::Done;
        d.ensure(key);
        return Change::Write;
    });
}

bool Registry::deleteKey(const QString& key) {
    const QString folded = fold(normalKey(key));
    if (folded.isEmpty())
        return false;
    return modify([&](Data& d) {
        if (!d.find(key))
            return Change::Fail;
        const QString prefix = folded + u'\\';
        for (auto it = d.keys.begin(); it != d.keys.end();) {
            if (it->first == folded || it->first.startsWith(prefix))
                it = d.keys.erase(it);
            else
                ++it;
        }
        return Change::Write;
    });
}

QStringList Registry::subkeyNames(const QString& key) const {
    QMutexLocker locker(&m_mutex);
    refresh();
    QStringList names;
    const QString folded = fold(normalKey(key));
    if (!m_data->find(key))
        return names;
    const QString prefix = folded.isEmpty() ? QString() : folded + u'\\';
    for (const auto& [path, k] : m_data->keys) {
        if (path.isEmpty() || !path.startsWith(prefix) || path.indexOf(u'\\', prefix.size()) >= 0)
            continue;
        names.append(keyParts(k.path).constLast());
    }
    return names;
}

QStringList Registry::valueNames(const QString& key) const {
    QMutexLocker locker(&m_mutex);
    refresh();
    QStringList names;
    if (Key* k = m_data->find(key))
        for (const Value& v : k->values)
            names.append(v.name);
    return names;
}

bool Registry::valueExists(const QString& key, const QString& name) const {
    return valueKind(key, name).has_value();
}

std::optional<RegistryValueKind> Registry::valueKind(const QString& key, const QString& name) const {
    QMutexLocker locker(&m_mutex);
    refresh();
    Key* k = m_data->find(key);
    const Value* v = k ? Data::findValue(*k, name) : nullptr;
    if (!v)
        return std::nullopt;
    return static_cast<RegistryValueKind>(v->data.index());
}

#define KVP_REGISTRY_READ(Method, Type)                                                                        \
    std::optional<Type> Registry::Method(const QString& key, const QString& name) const {                      \
        QMutexLocker locker(&m_mutex);                                                                         \
        refresh();                                                                                             \
        Key* k = m_data->find(key);                                                                            \
        const Value* v = k ? Data::findValue(*k, name) : nullptr;                                              \
        if (!v || !std::holds_alternative<Type>(v->data))                                                      \
            return std::nullopt;                                                                               \
        return std::get<Type>(v->data);                                                                        \
    }

KVP_REGISTRY_READ(readText, QString)
KVP_REGISTRY_READ(readInteger, qint32)
KVP_REGISTRY_READ(readReal, double)
KVP_REGISTRY_READ(readBinary, QByteArray)
#undef KVP_REGISTRY_READ

bool Registry::writeText(const QString& key, const QString& name, const QString& value) {
    return modify([&](Data& d) {
        d.set(key, name, value);
        return Change::Write;
    });
}

bool Registry::writeInteger(const QString& key, const QString& name, qint32 value) {
    return modify([&](Data& d) {
        d.set(key, name, value);
        return Change::Write;
    });
}

bool Registry::writeReal(const QString& key, const QString& name, double value) {
    return modify([&](Data& d) {
        d.set(key, name, value);
        return Change::Write;
    });
}

bool Registry::writeBinary(const QString& key, const QString& name, const QByteArray& value) {
    return modify([&](Data& d) {
        d.set(key, name, value);
        return Change::Write;
    });
}

bool Registry::deleteValue(const QString& key, const QString& name) {
    return modify([&](Data& d) {
        Key* k = d.find(key);
        if (!k)
            return Change::Fail;
        const QString folded = fold(name);
        for (qsizetype i = 0; i < k->values.size(); ++i) {
            if (fold(k->values[i].name) == folded) {
                k->values.removeAt(i);
                return Change::Write;
            }
        }
        return Change::Fail;
    });
}

std::optional<RegistryKey> RegistryKey::open(const QString& path, bool create, Registry& registry) {
    if (create ? registry.createKey(path) : registry.keyExists(path))
        return RegistryKey(registry, normalKey(path));
    return std::nullopt;
}

} // namespace kvp::platform
