#pragma once
// The walk through the set-ups of a run and the two files a run ends with: the new point
// catalogue and the result file, each replaced or, with "Tilføj", appended to.
#include "shell/geodesy/resultlisting.h"
#include "shell/geodesy/setupcomputations.h"

#include <QStringList>

namespace kvp::geodesy {

// The set-up after current (0-based) in a run over all set-ups: the next one marked for
// computation, or the last set-up when none after current is marked.
int NextMarkedSetup(const SetupState& s, int current);

// The new fixed points (the entries after those read), sorted by code when sortByCode, as
// catalogue point lines.
QStringList NewFixPointLines(SetupState& s, bool sortByCode);

// Writes the lines of a load's runs to the catalogue. Appended (append, and the file exists),
// only the lines after the first `written` go after the file's lines, so that a later run of
// the same load does not append them a second time; replaced, the file gets all lines, so that
// a later run keeps the points of the earlier ones. written becomes the count of lines; false
// (written kept) when the file cannot be read or written.
bool SaveNewCatalogue(const QStringList& lines, int& written, const QString& file, bool append);

// Writes the listing to the result file (after its lines when append and it exists); nothing
// when the listing is no longer started. false when the file cannot be read or written.
bool SaveResultFile(ResultListing& listing, const QString& file, bool append);

} // namespace kvp::geodesy
