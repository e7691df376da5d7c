/*
 * Repeats the selection over a three-way grid by copying whole records and shifting them. The
 * originals are listed first, then each grid position except the origin gets a copy of every one,
 * all in one new group.
 */
#include "editor/procedures/matrixcopy.h"

#include "common/data/undef.h"
#include "editor/procedures/squarenet.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace kvp {

int copyInMatrix(DrawingState& d, const std::array<int, 3>& counts, const std::array<double, 3>& distances) {
    // Listed before anything is appended, so the loops below run over the originals alone and not
    // over a list that grows as they add to it.
    std::vector<const punkttype*> points;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && p->slettet == 0) points.push_back(p);
    std::vector<const txt_type*> texts;
    for (const txt_type* t = d.textHead; t; t = t->next)
        if (t->selected && t->slettet == 0) texts.push_back(t);
    const int group = highestGroupNumber(d) + 1;
    const int ni = std::max(1, counts[0]), nj = std::max(1, counts[1]), nk = std::max(1, counts[2]);
    int made = 0;
    for (int k = 0; k < nk; ++k)
        for (int j = 0; j < nj; ++j)
            for (int i = 0; i < ni; ++i) {
                if (i == 0 && j == 0 && k == 0) continue;
                // Counts 3, 2, 1 with distances 10, 5, 0 give five positions besides the
                // originals, the last at (20, 5).
                const double dx = i * distances[0], dy = j * distances[1], dz = k * distances[2];
                for (const punkttype* p : points) {
                    auto copy = std::make_unique<punkttype>(*p);
                    copy->xp += dx;
                    copy->yp += dy;
                    // An undefined height is a marker value; adding dz would turn it into what
                    // looks like a real height.
                    if (!IsUndef(copy->zp)) copy->zp += dz;
                    copy->selected = false;
                    copy->grp = group;
                    d.appendPoint(std::move(copy));
                    ++made;
                }
                for (const txt_type* t : texts) {
                    auto copy = std::make_unique<txt_type>(*t);
                    copy->xp += dx;
                    copy->yp += dy;
                    if (!IsUndef(copy->zp)) copy->zp += dz;
                    copy->selected = false;
                    copy->grp = group;
                    d.appendText(std::move(copy));
                    ++made;
                }
            }
    if (made > 0) {
        d.drawingChanged = true;
        markBlocksOutdated(d);
    }
    return made;
}

} // namespace kvp
