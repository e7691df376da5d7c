/*
 * Turns program names and the texts of Special entries into a program path with an argument list
 * and starts it. Names are looked up in the install folder by FindInstalledProgram; when that
 * finds nothing, the start is still tried with a path built from the folder and the name. Suite,
 * classic and Special programs go through ProgramStart, which gets the project from SuiteTables,
 * while the 3D viewer is started directly.
 */
#include "shell/core/dispatch.h"

#include "common/data/projectfolder.h"
#include "platform/filelookup.h"
#include "platform/process.h"
#include "shell/core/menutable.h"
#include "shell/core/projectopen.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace kvp::shell {

namespace {

// Both kinds of slash count, whatever the platform.
bool HasFolder(const QString& name) {
    return name.contains(u'/') || name.contains(u'\\');
}

// The four characters cut are ".exe" itself: "KVP50.EXE" becomes "KVP50".
QString WithoutExe(const QString& name) {
    return name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

// An existing file of a path in any letter case; empty when none.
QString ExistingFile(const QString& path) {
    const QString resolved = platform::resolvePathNoCase(path);
    return QFileInfo(resolved).isFile() ? resolved : QString();
}

// The program of a Special entry's first word.
QString SpecialProgramPath(const QString& program, const SuiteTables& s) {
    // A program given with a folder is passed on as written, without a search.
    if (HasFolder(program)) return program;
    const QString folder = ProgramFolderOf(s);
    // The install folder goes before PATH, so a suite program wins over another of the same name.
    if (const QString found = FindInstalledProgram(program, s); !found.isEmpty()) return found;
    if (const QString onPath = QStandardPaths::findExecutable(program); !onPath.isEmpty()) return onPath;
    // The name is joined on directly, which relies on ProgramFolderOf ending in a separator.
    return folder + program;
}

} // namespace

QString FindInstalledProgram(const QString& name, const SuiteTables& s) {
    const QString folder = ProgramFolderOf(s);
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return QString();
    // The name as given is tried first, so a file that does end in ".exe" is preferred to one
    // without it. A folder of that name is passed over.
    for (const QString& candidate : {trimmed, WithoutExe(trimmed)}) {
        const QString found = platform::findFileNoCase(folder, candidate);
        if (!found.isEmpty() && QFileInfo(found).isFile()) return found;
    }
    return QString();
}

// The comparison is exact, letter case included, so callers must pass the name as
// InstrumentCommProgram() or CoordTransProgram() gives it, not a path found on disk.
QStringList SuiteProgramArguments(const QString& program, const SuiteTables& s) {
    if (program == InstrumentCommProgram() || program == CoordTransProgram()) return {s.settingsFolder};
    return {};
}

bool StartSuiteProgram(const QString& program, bool wait, SuiteTables& s) {
    QString path = FindInstalledProgram(program, s);
    if (path.isEmpty()) path = ProgramFolderOf(s) + program;
    if (!s.settingsFolder.isEmpty()) return ProgramStart(path, SuiteProgramArguments(program, s), wait, s);
    // Without a project (only the calculator starts then) the program runs in the install folder.
    auto noProject = std::make_unique<SuiteTables>(s);
    // The install folder is set in a copy, so s itself still says that no project is open. The
    // arguments are built from the copy too, so a program that expects the project folder gets the
    // install folder.
    noProject->settingsFolder = WithoutTrailingSeparator(ProgramFolderOf(s));
    return ProgramStart(path, SuiteProgramArguments(program, *noProject), wait, *noProject);
}

QString ClassicNotInstalledText() {
    return QStringLiteral("Kvp Klassiske moduler er ikke installeret#Vælg Windows moduler i Funktioner menu");
}

bool StartClassicProgram(int n, SuiteTables& s) {
    if (ProgramStart(ClassicProgramName(n), {}, true, s)) return true;
    ShellError(ClassicNotInstalledText());
    return false;
}

std::optional<ProgramCall> SpecialEntryCall(const QString& programText, const SuiteTables& s) {
    const QString text = programText.trimmed();
    if (text.isEmpty()) return std::nullopt;
    // The whole text names a program (a path with blanks needs no quotes).
    const QString whole = HasFolder(text) ? ExistingFile(text) : FindInstalledProgram(text, s);
    if (!whole.isEmpty()) return ProgramCall{whole, {}};
    QStringList words = QProcess::splitCommand(text);
    // A text such as a lone pair of double quotes splits into no words, and takeFirst needs at
    // least one.
    if (words.isEmpty()) return std::nullopt;
    ProgramCall call;
    // takeFirst also removes the program from words, so what is left for the next line is the
    // arguments: "edit a.txt b.txt" gives the program edit and two arguments.
    call.program = SpecialProgramPath(words.takeFirst(), s);
    call.arguments = words;
    return call;
}

// An empty entry gives false without a log line or a message. The log line is written before the
// start, so it is there even when the start fails, and it names the program without its arguments.
bool RunSpecialEntry(const QString& programText, SuiteTables& s) {
    const std::optional<ProgramCall> call = SpecialEntryCall(programText, s);
    if (!call) return false;
    LogWrite(QStringLiteral("SpecialHandler ") + call->program);
    return ProgramStart(call->program, call->arguments, false, s);
}

bool Open3DViewer(SuiteTables& s) {
    QString path = FindInstalledProgram(Viewer3DProgram(), s);
    if (path.isEmpty()) path = ProgramFolderOf(s) + Viewer3DProgram();
    // The project folder is both the argument and the current folder of the viewer.
    const platform::StartResult started =
        platform::startProgram(path, {s.settingsFolder}, s.settingsFolder, platform::StartMode::Detached);
    if (!started.started) {
        ShellError(QStringLiteral("Kan ikke starte program: ") + path);
        return false;
    }
    return true;
}

} // namespace kvp::shell
