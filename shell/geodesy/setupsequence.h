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

// Writes lines to the catalogue (appended after its lines when append and it exists) and
// empties them, so that a later run of the same load does not write them a second time.
// false when the file cannot be read or written (lines kept).
bool SaveNewCatalogue(QStringList& lines, const QString& file, bool append);

// Writes the listing to the result file (after its lines when append and it exists); nothing
// when the listing is no longer started. false when the file cannot be read or written.
bool SaveResultFile(ResultListing& listing, const QString& file, bool append);

} // namespace kvp::geodesy
