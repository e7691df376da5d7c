#include "common/dialogs/shortcut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kvp {

namespace {

const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");

// The string escapes of a desktop entry value (\s \n \t \r \\).
QString escapeValue(const QString& v) {
    QString out;
    for (QChar c : v) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString unescapeValue(const QString& v) {
    QString out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] != QLatin1Char('\\') || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        const QChar n = v[++i];
        if (n == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if (n == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (n == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (n == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else
            out += n; // "\\" and any other
    }
    return out;
}

} // namespace

QString QuoteExecArgument(const QString& argument) {
    QString a = argument;
    a.replace(QLatin1Char('%'), QStringLiteral("%%"));
    bool quote = a.isEmpty();
    for (QChar c : a)
        quote = quote || reserved.contains(c);
    if (!quote) return a;
    QString out = QStringLiteral("\"");
    for (QChar c : a) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

QString FormatExecLine(const QStringList& exec) {
    QStringList parts;
    for (const QString& a : exec)
        parts << QuoteExecArgument(a);
    return parts.join(QLatin1Char(' '));
}

std::optional<QStringList> ParseExecLine(const QString& exec) {
    QStringList args;
    QString current;
    bool inArg = false, quoted = false, fieldCode = false;
    const auto finish = [&] {
        if (inArg && !fieldCode) args << current;
        current.clear();
        inArg = fieldCode = false;
    };
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                current += exec[++i];
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('%') && i + 1 < exec.size() && exec[i + 1] == QLatin1Char('%')) {
                current += c;
                ++i;
            } else {
                current += c;
            }
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            finish();
        } else if (c == QLatin1Char('"')) {
            inArg = quoted = true;
        } else if (c == QLatin1Char('%') && i + 1 < exec.size()) {
            const QChar n = exec[++i];
            if (n == QLatin1Char('%'))
                current += n;
            else if (current.isEmpty() && (i + 1 == exec.size() || exec[i + 1] == QLatin1Char(' ')))
                fieldCode = true; // a field code standing alone
            inArg = true;
        } else {
            current += c;
            inArg = true;
        }
    }
    if (quoted) return std::nullopt;
    finish();
    return args;
}

QString FormatDesktopEntry(const DesktopEntry& e) {
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    text += QStringLiteral("Name=") + escapeValue(e.name) + QLatin1Char('\n');
    if (!e.comment.isEmpty()) text += QStringLiteral("Comment=") + escapeValue(e.comment) + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + escapeValue(FormatExecLine(e.exec)) + QLatin1Char('\n');
    if (!e.workingDirectory.isEmpty())
        text += QStringLiteral("Path=") + escapeValue(e.workingDirectory) + QLatin1Char('\n');
    if (!e.icon.isEmpty()) text += QStringLiteral("Icon=") + escapeValue(e.icon) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    return text;
}

std::optional<DesktopEntry> ParseDesktopEntry(const QString& text) {
    DesktopEntry e;
    bool inGroup = false, seen = false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QStringLiteral("[Desktop Entry]");
            seen = seen || inGroup;
            continue;
        }
        if (!inGroup) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed();
        const QString value = unescapeValue(line.mid(eq + 1).trimmed());
        if (key == QStringLiteral("Name"))
            e.name = value;
        else if (key == QStringLiteral("Comment"))
            e.comment = value;
        else if (key == QStringLiteral("Path"))
            e.workingDirectory = value;
        else if (key == QStringLiteral("Icon"))
            e.icon = value;
        else if (key == QStringLiteral("Exec"))
            e.exec = ParseExecLine(value).value_or(QStringList());
    }
    if (!seen) return std::nullopt;
    return e;
}

std::optional<DesktopEntry> ReadDesktopEntry(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return ParseDesktopEntry(QString::fromUtf8(f.readAll()));
}

void TWinShortcut::setShortcutPath(const QString& path) {
    m_path = path;
    if (!m_path.isEmpty() && !m_path.endsWith(QLatin1Char('/'))) m_path += QLatin1Char('/');
}

void TWinShortcut::setShortcutFileName(const QString& name) {
    m_fileName = name;
    if (!m_fileName.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive))
        m_fileName += QStringLiteral(".desktop");
}

void TWinShortcut::setSpecialFolder(QStandardPaths::StandardLocation location) {
    m_special = location;
    m_path.clear();
}

QString TWinShortcut::FullFileName() const {
    QString folder = m_path;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(m_special);
        if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    }
    return folder + m_fileName;
}

bool TWinShortcut::OpenShortcut() {
    const std::optional<DesktopEntry> e = ReadDesktopEntry(FullFileName());
    if (!e) {
        m_error = QStringLiteral("Genvejen %1 kan ikke læses").arg(FullFileName());
        return false;
    }
    Target = e->exec.value(0);
    Arguments = e->exec.mid(1);
    Description = e->comment;
    WorkingDirectory = e->workingDirectory;
    IconFile = e->icon;
    m_error.clear();
    return true;
}

bool TWinShortcut::SaveShortcut() {
    DesktopEntry e;
    e.name = QFileInfo(m_fileName).completeBaseName();
    e.comment = Description;
    e.exec = QStringList{Target} + Arguments;
    e.workingDirectory = WorkingDirectory;
    e.icon = IconFile;
    QSaveFile file(FullFileName());
    if (Target.isEmpty() || !file.open(QIODevice::WriteOnly) ||
        file.write(FormatDesktopEntry(e).toUtf8()) < 0 || !file.commit()) {
        m_error = QStringLiteral("Genvejen %1 kan ikke gemmes").arg(FullFileName());
        return false;
    }
    QFile::setPermissions(FullFileName(),
                          QFile::permissions(FullFileName()) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    m_error.clear();
    return true;
}

QString MakeProjectShortcut(const QString& projectFolder, const QString& program,
                            const QString& desktopFolder, QString* errorText) {
    const QString folder = QDir::cleanPath(projectFolder);
    TWinShortcut link;
    link.Target = program;
    link.Arguments = {folder};
    link.WorkingDirectory = folder;
    link.Description = QStringLiteral("Kvp projekt ") + folder;
    if (desktopFolder.isEmpty())
        link.setSpecialFolder(QStandardPaths::DesktopLocation);
    else
        link.setShortcutPath(desktopFolder);
    link.setShortcutFileName(QStringLiteral("Kvp ") + QFileInfo(folder).fileName());
    if (!link.SaveShortcut()) {
        if (errorText) *errorText = link.ErrorText();
        return QString();
    }
    return link.FullFileName();
}

} // namespace kvp
