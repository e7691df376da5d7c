#include "common/data/startupparameters.h"

#include "common/data/colours.h"
#include "common/data/settingsfiles.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"

#include <QFileInfo>

namespace kvp {

namespace {

StartUpState& state() {
    static StartUpState st;
    return st;
}

void dropTrailingSeparator(QString& folder) {
    // The root folder keeps its one separator.
    if (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
}

bool readTovrFiles(SuiteTables& s) {
    dropTrailingSeparator(s.settingsFolder);
    state().parametersRead = false;
    int error = 0;
    ReadTovrPar(error, s);
    if (error != 0) return false;
    ReadTovrAdm(error, s);
    return error == 0;
}

} // namespace

StartUpState& startUpState() {
    return state();
}

void resetStartUpState() {
    state() = StartUpState{};
}

bool StartUpParameters(SuiteTables& s) {
    if (!readTovrFiles(s)) return false;
    // A missing mav.par reads as all defaults; it counts as unreadable here so that the
    // start creates it.
    const bool mavExists = QFileInfo::exists(MavParPath(s));
    int error = 0;
    read_mav_par_file(error, s);
    if (error != 0 || !mavExists) SaveMavPar(s);
    LoadTranslationTable(s);
    if (TrimBlanks(s.tovrPar[51].value).isEmpty()) {
        s.tovrPar[51].value = s.settingsFolder + QLatin1Char('/');
        ApplyTovrSettings(s);
        SaveTovrPar(s);
    }
    state().parametersRead = true;
    return true;
}

bool InitParamFolder(SuiteTables& s) {
    if (!readTovrFiles(s)) return false;
    state().parametersRead = true;
    return true;
}

} // namespace kvp
