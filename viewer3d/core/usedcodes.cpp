/*
 * Sorts code entries by text, joins the two parts of a point number and collects placed points.
 */
#include "viewer3d/core/usedcodes.h"

#include <utility>

namespace kvp::viewer3d {

void QuickSortUsedCodes(std::vector<UsedCode>& codes, int first, int last) {
    if (first < 0 || last >= int(codes.size()) || first >= last) return;
    int i = first, j = last;
    // The pivot is a copy, since the swaps may move the entry it came from.
    const QString pivot = codes[std::size_t(first + (last - first) / 2)].code;
    do {
        while (QString::compare(codes[std::size_t(i)].code, pivot) < 0) ++i;
        while (QString::compare(codes[std::size_t(j)].code, pivot) > 0) --j;
        // Equal codes are swapped too, so both indexes move on and duplicates cannot stall the
        // loop.
        if (i <= j) {
            std::swap(codes[std::size_t(i)], codes[std::size_t(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (first < j) QuickSortUsedCodes(codes, first, j);
    if (i < last) QuickSortUsedCodes(codes, i, last);
}

QString JoinCodeDigit(const QString& first, const QString& second, const SuiteTables& s) {
    switch (s.codeSystemType) {
    case 1:
    case 2: return first + second;
    // Parts "12" and "5" give "12.5".
    case 3: return first + QLatin1Char('.') + second;
    default: return {};
    }
}

void AddPlacedPoint(PlacedPoints& points, float x, float y, float z) {
    points.x.push_back(x);
    points.y.push_back(y);
    points.z.push_back(z);
    // The count must stay equal to the length of the three vectors.
    ++points.count;
}

} // namespace kvp::viewer3d
