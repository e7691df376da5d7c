#include "common/data/projectfolder.h"

#include "common/data/numformat.h"
#include "platform/debuglog.h"
#include "platform/dirs.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/process.h"

#include <QDir>
#include <QFileInfo>

namespace kvp {

namespace {

const QString errorCaption = QStringLiteral("Kvp Fejl !");

// A folder as settingsFolder keeps it: no trailing separator (the root stays "/").
QString withoutTrailingSeparator(QString folder) {
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    return folder;
}

std::optional<QString> readProjectValue(platform::Registry& registry, const QString& name) {
    const std::optional<platform::RegistryKey> key =
        platform::RegistryKey::open(KvpRegistryKey(), false, registry);
    if (!key) return std::nullopt;
    const std::optional<QString> value = key->readText(name);
    if (!value) return std::nullopt;
    return value->trimmed();
}

bool readProject(SuiteTables& s, platform::Registry& registry, const QString& name) {
    const std::optional<QString> folder = readProjectValue(registry, name);
    if (!folder || folder->isEmpty() || !QDir::setCurrent(*folder)) return false;
    s.settingsFolder = withoutTrailingSeparator(*folder);
    return true;
}

void writeProjectValue(platform::Registry& registry, const QString& name, const QString& folder) {
    if (std::optional<platform::RegistryKey> key =
            platform::RegistryKey::open(KvpRegistryKey(), true, registry))
        key->writeText(name, folder);
}

bool hasFolder(const QString& program) {
    return program.contains(u'/') || program.contains(u'\\');
}

// Program and arguments as one text for messages and lastCommand; parts with blanks (or
// empty ones) in double quotes. Only ever shown, never run.
QString commandText(const QString& program, const QStringList& arguments) {
    QStringList parts;
    for (const QString& p : QStringList(program) + arguments)
        parts.append(p.isEmpty() || p.contains(u' ') || p.contains(u'\t') ? u'"' + p + u'"' : p);
    return parts.join(u' ');
}

} // namespace

QString KvpRegistryKey() {
    return QStringLiteral("Software\\Kvp");
}

bool ReadLastProject(SuiteTables& s, platform::Registry& registry) {
    return readProject(s, registry, QStringLiteral("Lastproj"));
}

bool ReadDefaultProject(SuiteTables& s, platform::Registry& registry) {
    return readProject(s, registry, QStringLiteral("Defproj"));
}

QString GetDefaultProject(platform::Registry& registry) {
    const std::optional<QString> folder = readProjectValue(registry, QStringLiteral("Defproj"));
    if (!folder || folder->isEmpty()) return QString();
    const QFileInfo info(*folder);
    return info.isDir() && info.isExecutable() ? *folder : QString();
}

void WriteLastProject(const SuiteTables& s, platform::Registry& registry) {
    writeProjectValue(registry, QStringLiteral("Lastproj"), s.settingsFolder);
}

void WriteDefaultProject(const QString& folder, platform::Registry& registry) {
    writeProjectValue(registry, QStringLiteral("Defproj"), folder);
}

LauncherState& launcher() {
    static LauncherState state;
    return state;
}

void resetLauncher() {
    launcher() = LauncherState();
}

QString ProgramFolderOf(const SuiteTables& s) {
    QString folder = s.programFolder.isEmpty() ? platform::programFolder() : s.programFolder;
    folder.replace(u'\\', u'/');
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

bool ProgramStart(const QString& program, const QStringList& arguments, bool wait, SuiteTables& s) {
    LauncherState& state = launcher();
    if (state.moduleRunning) {
        platform::showError(errorCaption, QStringLiteral("Luk åbent Kvp-modul først ..."));
        return false;
    }

    const QString name = program.trimmed();
    QString path = name;
    QStringList args = arguments;
    if (!hasFolder(name)) {
        const QString folder = ProgramFolderOf(s);
        path = folder + name;
        args.append(folder);
    }
    state.lastProgram = path;
    state.lastArguments = args;
    state.lastCommand = commandText(path, args);

    const QString projectFolder = s.settingsFolder;
    if (projectFolder.isEmpty() || !QDir::setCurrent(projectFolder)) {
        platform::showError(errorCaption, QStringLiteral("Kan ikke starte program: ") + state.lastCommand +
                                              QStringLiteral("#Projektmappen ") + projectFolder +
                                              QStringLiteral(" findes ikke !"));
        return false;
    }

    if (wait) state.moduleRunning = true;
    const platform::StartResult result = platform::startProgram(
        path, args, QDir::currentPath(), wait ? platform::StartMode::Wait : platform::StartMode::Detached);
    state.moduleRunning = false;
    if (!result.started) {
        platform::showError(errorCaption, QStringLiteral("Kan ikke starte program: ") + state.lastCommand);
        return false;
    }
    return true;
}

QString GetTempDir() {
    QString folder = platform::tempFolder();
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

bool DirExists(const QString& name) {
    return platform::DirExists(name);
}

bool DirWritable(const QString& folder) {
    return platform::DirWritable(folder);
}

bool FileReadOnly(const QString& name) {
    return platform::FileReadOnly(name);
}

bool KillProcessByName(const QString& name) {
    return platform::killProcessesByName(name);
}

platform::DebugLog::OpenResult OpenDebugLog(const QString& program, const QString& folder) {
    return platform::DebugLog::instance().open(program, folder);
}

void LogWrite(const QString& text) {
    platform::logWrite(text);
}

void LogCoords(const QString& text, double x, double y, double z) {
    LogWrite(text + QStringLiteral(" X=") + FormatCoord(x) + QStringLiteral(" Y=") + FormatCoord(y) +
             QStringLiteral(" Z=") + FormatReal12(z));
}

} // namespace kvp
