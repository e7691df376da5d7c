/*
 * Finds the active instrument and loads a project's parameter files into the suite's tables. The
 * settings folder has to be set first, because the path of tovr.par is derived from it.
 */
#include "tools/kvpcomm/core/commstate.h"

#include "common/data/settingsfiles.h"
#include "common/data/tovrfiles.h"
#include "platform/textfile.h"

#include <memory>

namespace kvp::comm {

int FirstActiveInstrument(const SuiteTables& s) {
    for (int i = 1; i <= instrumentEntryCount; ++i)
        if (s.instruments[i].active.trimmed() == u"2") return i;
    return 1;
}

namespace {

// Whether the file itself leaves entry 51 empty (the reader fills in a default).
bool InstallFolderMissing(const QString& path) {
    // Parses into a table of its own, leaving the suite's untouched. An unreadable file does not
    // count as missing the folder.
    const platform::ReadLinesResult file = platform::readTextFile(path);
    if (!file.ok()) return false;
    auto table = std::make_unique<TovrParTable>();
    ParseTovrParLines(file.lines, *table);
    return (*table)[51].value.trimmed().isEmpty();
}

} // namespace

bool LoadProjectParameters(const QString& folder, CommState& state, SuiteTables& s) {
    QString f = folder;
    // A lone "/" is kept, as removing it would leave no path.
    if (f.size() > 1 && (f.endsWith(u'/') || f.endsWith(u'\\'))) f.chop(1);
    s.settingsFolder = f;

    int parError = 0, admError = 0, tovr2Error = 0;
    // Must come before ReadTovrPar, whose default would hide that the entry was empty.
    const bool noInstallFolder = InstallFolderMissing(TovrParPath(s));
    ReadTovrPar(parError, s);
    ReadTovrAdm(admError, s);
    ReadTovr2Par(tovr2Error, s);
    // Only after a good read, so that a file that failed to load is not overwritten.
    if (parError == 0 && noInstallFolder) {
        s.tovrPar[51].value = f + u'/';
        ApplyTovrSettings(s);
        SaveTovrPar(s);
    }
    // Set even when a reader failed; the return value alone tells of that.
    state.projectLoaded = true;
    return parError == 0 && admError == 0 && tovr2Error == 0;
}

} // namespace kvp::comm
