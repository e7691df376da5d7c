#include "shell/core/projectopen.h"

#include "common/data/colours.h"
#include "common/data/projectfolder.h"
#include "common/data/settingsfiles.h"
#include "common/data/tovrfiles.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace kvp::shell {

namespace {

// tovr.par as the file has it (no defaults filled) names a data folder.
bool FileNamesDataFolder(const SuiteTables& s) {
    const platform::ReadLinesResult file = platform::readTextFile(TovrParPath(s));
    if (!file.ok()) return true; // nothing to complete: the reader has failed already
    auto table = std::make_unique<TovrParTable>();
    ParseTovrParLines(file.lines, *table);
    return !(*table)[51].value.trimmed().isEmpty();
}

// The data folder of a project whose tovr.par has none is the project folder.
void CompleteDataFolder(SuiteTables& s) {
    if (FileNamesDataFolder(s)) return;
    s.tovrPar[51].value = s.settingsFolder + u'/';
    ApplyTovrSettings(s);
    SaveTovrPar(s);
}

// Special-menu entries of the project; none when it has no tovr3.par.
void ReadSpecialMenu(SuiteTables& s) {
    if (!QFileInfo(Tovr3ParPath(s)).isFile()) {
        for (supMenu_type& m : s.supMenu)
            m = supMenu_type{};
        return;
    }
    int error = 0;
    ReadTovr3Par(error, s);
}

// Reads the project's files; false when tovr.par, or a tovr.adm that exists, cannot be read.
bool ReadProjectFiles(SuiteTables& s, bool translationTable) {
    int error = 0;
    ReadTovrPar(error, s);
    if (error != 0) return false;
    read_mav_par_file(error, s);
    const bool admExists = QFileInfo(TovrAdmPath(s)).isFile();
    ReadTovrAdm(error, s);
    if (error != 0 && admExists) return false;
    if (error != 0) s.currentJob = s.admLines[6]; // no admin data: no job either
    ReadSpecialMenu(s);
    if (translationTable) LoadTranslationTable(s);
    CompleteDataFolder(s);
    return true;
}

// Runs open on s; when it fails, s is put back as it was.
template <typename Open> bool KeepPreviousOnFailure(SuiteTables& s, Open&& open) {
    const auto previous = std::make_unique<SuiteTables>(s);
    if (open()) return true;
    s = *previous;
    return false;
}

} // namespace

void ShellError(const QString& text) {
    platform::showError(QStringLiteral("Kvp Fejl !"), text);
}

QString WithoutTrailingSeparator(const QString& folder) {
    QString f = folder;
    if (f.size() > 1 && (f.endsWith(u'/') || f.endsWith(u'\\'))) f.chop(1);
    return f;
}

bool OpenProjectParameters(SuiteTables& s) {
    LogWrite(QStringLiteral("OpenProjectParameters ") + s.settingsFolder);
    if (!TovrFilesExist(s)) {
        ShellError(QStringLiteral("Parameterfiler findes ikke i mappen:#") + s.settingsFolder.trimmed() +
                   QStringLiteral("#Vælg Åbn Projekt fra Fil-menuen."));
        return false;
    }
    return ReadProjectFiles(s, true);
}

bool OpenProjectFolder(const QString& folder, ShellState& st, SuiteTables& s) {
    const bool opened = KeepPreviousOnFailure(s, [&] {
        s.settingsFolder = WithoutTrailingSeparator(folder);
        return OpenProjectParameters(s);
    });
    if (opened) st.projectOpen = true;
    return opened;
}

StartupResult OpenStartupProject(const QStringList& arguments, ShellState& st, SuiteTables& s,
                                 platform::Registry& registry) {
    StartupResult result;
    if (!arguments.isEmpty()) {
        result.folder = arguments.first().trimmed();
        if (result.folder.isEmpty() || !QDir::setCurrent(result.folder)) {
            result.outcome = StartupOutcome::MissingFolder;
            return result;
        }
        result.outcome =
            OpenProjectFolder(result.folder, st, s) ? StartupOutcome::Opened : StartupOutcome::NotOpened;
        return result;
    }
    // ReadDefaultProject / ReadLastProject set the folder only when it can be made current.
    const QString before = s.settingsFolder;
    if (ReadDefaultProject(s, registry) || ReadLastProject(s, registry)) {
        result.folder = s.settingsFolder;
        s.settingsFolder = before;
        result.outcome =
            OpenProjectFolder(result.folder, st, s) ? StartupOutcome::Opened : StartupOutcome::NotOpened;
    }
    return result;
}

QString MissingFolderText(const QString& argument) {
    return QStringLiteral("Mappen: ") + argument +
           QStringLiteral(" findes ikke.#Vælg Åbn Projekt fra Fil-menuen.");
}

bool OpenChosenProject(const QString& folder, ShellState& st, SuiteTables& s) {
    const bool opened = KeepPreviousOnFailure(s, [&] {
        s.settingsFolder = WithoutTrailingSeparator(folder);
        LogWrite(QStringLiteral("FileOpen ") + s.settingsFolder);
        return ReadProjectFiles(s, false);
    });
    if (opened) st.projectOpen = true;
    return opened;
}

bool OpenRecentProject(const QString& folder, ShellState& st, SuiteTables& s) {
    const QString f = folder.trimmed();
    if (f.isEmpty() || !QDir::setCurrent(f)) {
        ShellError(QStringLiteral("Mappen:#") + f + QStringLiteral("#findes ikke !"));
        return false;
    }
    return OpenProjectFolder(f, st, s);
}

} // namespace kvp::shell
