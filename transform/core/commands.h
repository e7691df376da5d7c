#pragma once
// The two commands of the transformation program as far as files are concerned: the checks
// before anything is written, the catalogue from file to file and the result file of single
// points.
#include "common/data/suitestate.h"
#include "transform/core/cataloguetransform.h"
#include "transform/core/pointsteps.h"

#include <QString>
#include <QStringList>

namespace kvp::trans {

// "Fra-system findes ikke" or "Til-system findes ikke" for an empty system text; empty
// when both are given.
QString CheckSystems(const TransformRequest& r);

struct CatalogueOutcome {
    bool written = false;
    QString error; // shown in the error window; then nothing was written
    CatalogueResult result; // the counts (the lines are in the file, not here)
};

// The catalogue command: the input must exist ("Fra-system Kvp katalog findes ikke"), the
// output name must not be empty ("Angiv Til-system Kvp katalog"); the output file is
// replaced only when all of it was written ("Filen <path> kan ikke gemmes !" otherwise).
CatalogueOutcome RunCatalogueCommand(const TransformRequest& r, const QString& inputFile,
                                     const QString& outputFile, const SuiteTables& s = suite(),
                                     const CatalogueHeader* header = nullptr);

// Appends lines (Windows-1252, CR LF) to the result file, creating it when it is missing.
// A name that is "-" or empty means no result file: nothing is written. Gives the message
// to show when the file cannot be opened or written, else empty.
QString AppendResultLines(const QString& resultFile, const QStringList& lines);

} // namespace kvp::trans
