#include "editor/procedures/pointruns.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

namespace kvp {

namespace {

// A point that a skippable run may hold: nothing about it makes the redraw treat it apart from
// the plain walk of lines, areas and lone points of one code row.
bool plain(const punkttype& p) {
    const bool digit = p.gkod == 0 || p.gkod == 1 || p.gkod == 6 || p.gkod == 8 || p.gkod == 9;
    return digit && p.slettet == 0 && p.vis && !p.orto && p.codeTableIdx >= 1 && std::isfinite(p.xp) &&
           std::isfinite(p.yp);
}

bool leavesNoObjectOpen(int code) {
    return code == 0 || code == 8 || code == 9;
}

} // namespace

PointRunIndex::Key PointRunIndex::keyOf(const punkttype& p) {
    return {p.codeTableIdx, p.bloknr, p.gkod,
            uint8_t((p.vis ? 1 : 0) | (p.slettet != 0 ? 2 : 0) | (p.orto ? 4 : 0))};
}

void PointRunIndex::clear() {
    seen = false;
    records.clear();
    keys.clear();
    runList.clear();
    positions.clear();
    readCodes.clear();
}

bool PointRunIndex::matches(const punkttype* head) const {
    if (records.empty()) return head == nullptr;
    if (head != records[0]) return false;
    const std::size_t n = records.size();
    for (const Run& r : runList) {
        for (uint32_t i = r.begin; i < r.end; ++i) {
            prefetchAhead(i);
            // Only a record reached through the live links is read: each next address is
            // compared before it is followed.
            const punkttype& p = *records[i];
            if (!(keyOf(p) == keys[i])) return false;
            if (r.skippable && !(p.xp == positions[i].x && p.yp == positions[i].y &&
                                 std::bit_cast<uint64_t>(p.zp) == std::bit_cast<uint64_t>(positions[i].z)))
                return false;
            if (!r.flagsSet && (p.scaleOK || p.inside)) return false;
            if (p.next != (i + 1 < n ? records[i + 1] : nullptr)) return false;
        }
    }
    return true;
}

void PointRunIndex::build(punkttype* head) {
    clear();
    for (punkttype* p = head; p; p = p->next) {
        records.push_back(p);
        keys.push_back(keyOf(*p));
    }
    const uint32_t n = uint32_t(records.size());
    positions.assign(n, Position());
    readCodes.assign(n, 0);
    uint32_t i = 0;
    while (i < n) {
        const punkttype& first = *records[i];
        Run run;
        run.begin = i;
        run.codeTableIdx = first.codeTableIdx;
        run.bloknr = first.bloknr;
        if (!plain(first)) {
            run.end = ++i;
            runList.push_back(run);
            continue;
        }
        run.x0 = run.x1 = first.xp;
        run.y0 = run.y1 = first.yp;
        // The redraw's reading of the geometry digits from a state with no object open, as
        // long as the points stay plain, of the row and of the block: the run ends where no
        // object is left open.
        int prev = 0;
        uint32_t j = i;
        bool closed = false;
        while (j < n && !closed) {
            const punkttype& q = *records[j];
            if (!plain(q) || q.codeTableIdx != run.codeTableIdx || q.bloknr != run.bloknr) break;
            if (leavesNoObjectOpen(prev)) ++run.objectSteps;
            const punkttype* next = j + 1 < n ? records[j + 1] : nullptr;
            const bool baseChanges = !next || next->codeTableIdx != q.codeTableIdx;
            int code = q.gkod;
            if (code == 9 && !(prev >= 1 && prev <= 3)) code = 0;
            if (code == 1 && baseChanges) code = 9;
            if (code == 8 || code == 9) ++run.objectsClosed;
            positions[j] = {q.xp, q.yp, q.zp};
            readCodes[j] = int8_t(code);
            run.x0 = std::min(run.x0, q.xp), run.x1 = std::max(run.x1, q.xp);
            run.y0 = std::min(run.y0, q.yp), run.y1 = std::max(run.y1, q.yp);
            prev = code;
            ++j;
            closed = leavesNoObjectOpen(prev);
        }
        run.end = j;
        run.skippable = closed;
        runList.push_back(run);
        i = j;
    }
}

bool PointRunIndex::refresh(punkttype* head, uint64_t changes) {
    if (seen && changes == seenChanges) return false;
    ++comparisonCount;
    const bool remade = !matches(head);
    if (remade) build(head);
    seen = true;
    seenChanges = changes;
    return remade;
}

} // namespace kvp
