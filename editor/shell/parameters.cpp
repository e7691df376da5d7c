#include "editor/shell/parameters.h"

#include "common/data/projectfolder.h"
#include "common/data/servicelists.h"
#include "common/data/settingsfiles.h"
#include "common/data/tovrfiles.h"
#include "platform/filelookup.h"

#include <QDir>
#include <QFileInfo>

namespace kvp {

namespace {

// The list file in the shared service-list folder, or empty when it holds none.
QString sharedList(const QString& name, const SuiteTables& s) {
    const QString shared = s.tovrPar[235].value.trimmed();
    if (shared.isEmpty()) return QString();
    const QString found = platform::findFileNoCase(QDir::fromNativeSeparators(shared), name);
    return !found.isEmpty() && QFileInfo(found).isFile() ? found : QString();
}

QString projectList(const QString& name, const SuiteTables& s) {
    return SuiteFileIn(s.settingsFolder, name);
}

QString projectFirst(const QString& name, const SuiteTables& s) {
    const QString own = projectList(name, s);
    if (QFileInfo(own).isFile()) return own;
    const QString shared = sharedList(name, s);
    return shared.isEmpty() ? own : shared;
}

} // namespace

QString wmsListFile(const SuiteTables& s) {
    return projectFirst(QStringLiteral("mavwms.par"), s);
}

QString wfsListFile(const SuiteTables& s) {
    return projectFirst(QStringLiteral("mavwfs.par"), s);
}

QString wcsListFile(const SuiteTables& s) {
    const QString shared = sharedList(QStringLiteral("mavwcs.par"), s);
    return shared.isEmpty() ? projectList(QStringLiteral("mavwcs.par"), s) : shared;
}

bool ReadParameters(SuiteTables& s) {
    LogWrite(QStringLiteral("ReadParameters"));
    while (s.settingsFolder.size() > 1 && (s.settingsFolder.endsWith(u'/') || s.settingsFolder.endsWith(u'\\')))
        s.settingsFolder.chop(1);
    int error = 0;
    ReadTovrPar(error, s);
    if (error != 0) return false;
    ReadTovrAdm(error, s);
    if (error != 0) return false;
    read_mav_par_file(error, s);
    if (error != 0) SaveMavPar(s);

    bool ok = false;
    const QString wms = wmsListFile(s);
    LogWrite(QStringLiteral("OGCFilename ") + wms);
    ReadWmsList(wms, ok, s);
    const QString wfs = wfsListFile(s);
    LogWrite(QStringLiteral("OGCFilename ") + wfs);
    ReadWfsList(wfs, ok, s);
    ReadWcsList(wcsListFile(s), ok, s);
    // (A blank catalogue folder cannot occur here: the tovr.par reader gives a blank entry
    // its default folder.)
    return true;
}

} // namespace kvp
