#pragma once
// A new code table made of the codes that a point catalogue uses: each code counted by its
// base (PktnrBase), its row copied from a master code table (the template row when the master
// lacks it), the table written with the suite's code-table writer and an overview of the
// codes and their counts written to a result file.
#include "common/data/codetable.h"
#include "common/data/suitestate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kvp::shell {

struct CollectedCodes {
    int read = 0;           // point and text records (types 6, 10 and 12)
    int withoutCode = 0;    // of them without a code (empty, or holding "-")
    int notCollected = 0;   // records whose code found no room (the table holds maxCodes)
    QList<table_type> rows; // one per base code, sorted by code; antal the records with it
};

// Counts the codes of catalogue lines. A line without a readable record type, and every type
// other than 6, 10 and 12, is skipped. rows 0..masterCount are the master table (row 0 the
// template); the code system comes from s.
CollectedCodes CountCatalogueCodes(const QStringList& lines, const CodeTableRows& master, int masterCount,
                                   const SuiteTables& s = suite());

// The overview's heading line and one line per collected code: code (6), DSFL key (8), DSFL
// extra code (8), description (20), count, separated by one blank.
QString CodeOverviewHeading(const SuiteTables& s = suite());
QString CodeOverviewLine(const table_type& row);

struct NewCodeTableFiles {
    QString catalogue;   // the point catalogue, as in its field (completed with kind 8)
    QString master;      // the master code table ("-" or empty: none)
    QString newTable;    // the new code table
    QString result;      // the result file
    bool append = false; // the result file is appended to
};

// The whole run: the master table read into s's code table, the catalogue's codes counted,
// the collected rows become s's code table and are written to the new table, the overview to
// the result file. nullopt after the suite's message when the catalogue cannot be read
// (nothing is written then).
std::optional<CollectedCodes> MakeNewCodeTable(const NewCodeTableFiles& files, SuiteTables& s = suite());

// The information window's text: "Der er læst <n> punkter/tekster." and, after "#",
// "Der er fundet <n> koder.".
QString NewCodeTableSummary(const CollectedCodes& codes);

} // namespace kvp::shell
