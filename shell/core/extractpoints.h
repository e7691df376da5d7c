#pragma once
// The extraction of point catalogues into a new catalogue: the point and text records that
// pass a coordinate window, the point-number and code lists and an origin are kept and
// changed on request (number prefix, shifts, new origin, new values, new object code,
// exchange of the plane coordinates); with copyAll the others follow unchanged. Every record
// that is neither a point nor a text is kept as it is.
//
// The lists are the suite's interval lists (AddPktnrInterval, 10 entries each); the filter
// files hold them as lines "47 <entry>" and "48 <entry>".
#include "common/data/suitestate.h"

#include <QString>
#include <QStringList>

#include <array>
#include <limits>
#include <optional>

namespace kvp::shell {

inline constexpr double extractNoLowerBound = -std::numeric_limits<double>::max();
inline constexpr double extractNoUpperBound = std::numeric_limits<double>::max();

struct ExtractOptions {
    // The window as typed: Y bounds on the first field, X on the second, Z on the height
    // (under the axis order "NE" the Y and X bounds change places).
    double yMin = extractNoLowerBound, yMax = extractNoUpperBound;
    double xMin = extractNoLowerBound, xMax = extractNoUpperBound;
    double zMin = extractNoLowerBound, zMax = extractNoUpperBound;
    QString numbers; // point-number entries separated by ",", "a>b" an interval
    QString codes;   // code entries in the same form
    QString origin;  // the origin kept points must have (whole text); empty: any
    // Changes of the kept records.
    double shiftY = 0, shiftX = 0, shiftZ = 0;
    QString prefix, newOrigin;
    // New values of R1, R2, R3, R4, I1, I2, I3 (empty: unchanged; not a number: undefined).
    std::array<QString, 7> values{};
    QString newCode;
    bool exchange = false; // the two plane coordinates exchanged
    bool copyAll = false;  // records that do not pass are kept unchanged
    bool append = false;   // appended to the new catalogue
    bool backup = false;   // an existing new catalogue copied to "<name>.bak" first
};

// A bound field's value: its number, or fallback when it is empty or not a number.
double BoundValue(const QString& text, double fallback);

// The suite's two interval lists emptied and filled from the entry texts.
void SetExtractLists(const QString& numbers, const QString& codes);

struct ExtractResult {
    QStringList lines;
    int count = 0; // records written that count (points and texts)
};

// The lines of the new catalogue from the catalogues (completed with kind 8; missing ones
// skipped), each after its information line " 8 Input<i>: <name>". Sets the interval lists.
ExtractResult ExtractPointLines(const QStringList& catalogues, const ExtractOptions& options,
                                const SuiteTables& s = suite());

// The whole run into newCatalogue (completed with kind 8): backup, lines, written whole (an
// append keeps the present lines in front). nullopt after the suite's message when a file
// could not be written (the old catalogue then stays as it was).
std::optional<ExtractResult> ExtractPoints(const QStringList& catalogues, const ExtractOptions& options,
                                           const QString& newCatalogue, const SuiteTables& s = suite());

// "<name>.bak", the backup of a new catalogue.
QString ExtractBackupPath(const QString& path);

// A filter file read: both lists emptied and filled from its lines, and the entry texts
// rebuilt from them (entries joined by ","; "from>to", or one value). nullopt when it cannot
// be read.
struct ExtractFilterTexts {
    QString numbers, codes;
};
std::optional<ExtractFilterTexts> ReadExtractFilter(const QString& path);
// Writes "47 " + each number piece, then "48 " + each code piece (pieces empty after trimming
// skipped); false when it cannot be written.
bool WriteExtractFilter(const QString& path, const QString& numbers, const QString& codes);

// A point pasted from the clipboard into the bounds: Y, X and Z texts, or nullopt when the
// text holds no plane coordinates.
struct PastedBounds {
    QString y, x, z;
};
std::optional<PastedBounds> PastedPointBounds(const QString& clipboardText);

// The point numbers of the readable point records of the catalogues, in file and list order
// (repeats included), and the sorted distinct base codes of their points and texts (codes
// empty or holding "-" skipped).
QStringList CatalogueNumbers(const QStringList& catalogues, const SuiteTables& s = suite());
QStringList CatalogueBaseCodes(const QStringList& catalogues, const SuiteTables& s = suite());

} // namespace kvp::shell
