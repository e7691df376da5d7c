#pragma once
// The codes the scene uses, with their display switches and 3D code-table slot, kept sorted by
// code for the object lists; and the points placed with the mouse while an object is drawn.
#include "common/data/suitestate.h"

#include <QString>

#include <vector>

namespace kvp::viewer3d {

struct UsedCode {
    QString code;
    bool vis = true;
    bool pickable = true;
    int codeIdx = 0;
};
inline constexpr int usedCodeLimit = 1025;

// Sorts codes[first..last] by code text in place (quicksort, pivot at the middle).
void QuickSortUsedCodes(std::vector<UsedCode>& codes, int first, int last);

// A point number from its two parts by the suite's point-number mode: modes 1 and 2 join them,
// mode 3 with "." between; other modes give an empty text.
QString JoinCodeDigit(const QString& first, const QString& second, const SuiteTables& s = suite());

struct PlacedPoints {
    std::vector<float> x, y, z;
    int count = 0;
    void clear() {
        x.clear();
        y.clear();
        z.clear();
        count = 0;
    }
};
void AddPlacedPoint(PlacedPoints& points, float x, float y, float z);

} // namespace kvp::viewer3d
