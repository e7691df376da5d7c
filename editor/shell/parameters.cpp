/*
 * Loads the project's parameter files into the tables of s, in an order that matters: tovr.par
 * comes first because a later step, the search for the shared service lists, depends on its
 * entries. ReadEditorCodeTable likewise needs tovr.par to have been read.
 */
#include "editor/shell/parameters.h"

#include "common/data/codetable.h"
#include "common/data/projectfolder.h"
#include "common/data/servicelists.h"
#include "common/data/settingsfiles.h"
#include "common/data/tovrfiles.h"

#include <QFileInfo>

namespace kvp {

namespace {

// The isFile test also turns down a folder of that name, and the shared search then decides.
QString projectFirst(const QString& name, const SuiteTables& s) {
    const QString own = SuiteFileIn(s.settingsFolder, name);
    return QFileInfo(own).isFile() ? own : ServiceListPath(name, s);
}

} // namespace

QString wmsListFile(const SuiteTables& s) {
    return projectFirst(QStringLiteral("mavwms.par"), s);
}

QString wfsListFile(const SuiteTables& s) {
    return projectFirst(QStringLiteral("mavwfs.par"), s);
}

QString wcsListFile(const SuiteTables& s) {
    return ServiceListPath(QStringLiteral("mavwcs.par"), s);
}

bool ReadParameters(SuiteTables& s) {
    LogWrite(QStringLiteral("readparameters"));
    LogWrite(QStringLiteral("ReadParameters"));
    // The size test keeps a lone "/" as the root folder, while "/a/b//" becomes "/a/b".
    while (s.settingsFolder.size() > 1 && (s.settingsFolder.endsWith(u'/') || s.settingsFolder.endsWith(u'\\')))
        s.settingsFolder.chop(1);
    int error = 0;
    ReadTovrPar(error, s);
    if (error != 0) return false;
    ReadTovrAdm(error, s);
    if (error != 0) return false;
    read_mav_par_file(error, s);
    if (error != 0) SaveMavPar(s);

    // The list readers report through ok, which is not tested here: an unreadable service list
    // does not stop the start.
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

void ReadEditorCodeTable(SuiteTables& s) {
    LogWrite(QStringLiteral("read_code_table"));
    ReadCodeTable(s.tovrPar[87].value.trimmed(), s);
}

} // namespace kvp
