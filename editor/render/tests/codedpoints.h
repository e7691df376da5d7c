#pragma once
// Drawings for the renderer's tests and benchmark: a visible point of code-table row `row`
// with geometry digit gkod at (x, y) (internal axes, metres), numbered by the caller.
#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"

#include <memory>

namespace kvp {

inline punkttype* appendCodedPoint(DrawingState& d, int row, int gkod, double x, double y, int number) {
    auto p = std::make_unique<punkttype>();
    p->pktnr = QString::number(number);
    p->pkode = suite().codeTable[std::size_t(row)].kode + QString::number(gkod);
    p->gkod = gkod;
    p->codeTableIdx = row;
    p->vis = true;
    p->xp = x;
    p->yp = y;
    return d.appendPoint(std::move(p));
}

} // namespace kvp
