#pragma once
// The point filter the CAD conversion forms share: the suite's two interval lists (point
// numbers, kind 47; codes, kind 48) written as the filter file "<project folder>/filter.tmp"
// that the conversion modules read. The file is written at every start with the filter on,
// so a module never gets the name of a filter file that is gone, and removed after the call.
#include "common/data/suitestate.h"

#include <QString>
#include <QStringList>

namespace kvp::shell {

// "<project folder>/filter.tmp".
QString SharedFilterPath(const SuiteTables& s = suite());

// The filter file's lines from the shared lists: "47 " and each point-number interval, then
// "48 " and each code interval.
QStringList SharedFilterLines(const SuiteTables& s = suite());

// Writes SharedFilterLines to path; false when it cannot be written.
bool WriteSharedFilterFile(const QString& path, const SuiteTables& s = suite());

// Replaces the shared lists by the memo lines of the filter dialog (each trimmed; blank lines
// add nothing).
void SetSharedFilterLists(const QStringList& numberLines, const QStringList& codeLines);

} // namespace kvp::shell
