/*
 * Builds one new object out of picked chains by appending copies of their points to the drawing.
 * All chains are read into vectors before the first copy is made, so the walk along the list never
 * meets the new points. An area group copies the chains as they stand, while an area or line
 * string first settles a direction for each chain and then copies them one after another.
 */
#include "editor/procedures/chainjoin.h"

#include "common/data/codes.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/creation.h"

#include <algorithm>

namespace kvp {

namespace {

// The live points of a chain from its start to its end.
std::vector<punkttype*> chainPoints(const PickedChain& c) {
    std::vector<punkttype*> v;
    // The end test follows the deleted test, so a deleted end point still stops the walk although
    // it isn't collected. Without an end the walk runs to the end of the list.
    for (punkttype* p = c.start; p; p = p->next) {
        if (p->slettet == 0) v.push_back(p);
        if (p == c.end) break;
    }
    return v;
}

void copyPoint(DrawingState& d, const punkttype& p, QChar digit) {
    // newPoint works from the current-point fields, so they must all be set before the call; they
    // keep the copied values afterwards.
    d.curPktnr = p.pktnr;
    d.curPkode = MakePktnr(d.activeCode, digit, SplitPktnrSuffix(p.pkode).second);
    d.curOprind = p.oprind;
    d.curX = p.xp;
    d.curY = p.yp;
    d.curZ = p.zp;
    punkttype* after = d.pointTail;
    newPoint(d, after);
}

QChar digitOf(const punkttype& p) {
    return SplitPktnrSuffix(p.pkode).geometry;
}

} // namespace

int joinChains(DrawingState& d, const std::vector<PickedChain>& picked, int kind) {
    std::vector<std::vector<punkttype*>> chains;
    for (const PickedChain& c : picked) {
        std::vector<punkttype*> v = chainPoints(c);
        if (!v.empty()) chains.push_back(std::move(v));
    }
    if (chains.empty()) return 0;
    int made = 0;
    if (kind == joinAreaGroup) {
        for (std::size_t k = 0; k < chains.size(); ++k)
            for (std::size_t i = 0; i < chains[k].size(); ++i) {
                punkttype* p = chains[k][i];
                const bool chainEnd = i + 1 == chains[k].size(), lastChain = k + 1 == chains.size();
                // Only a point that wasn't selected yet raises selCount, which keeps the count
                // right when sources are already selected.
                if (!p->selected) {
                    p->selected = true;
                    ++d.selCount;
                }
                // Rings end with 6; the group ends as an area even when its last chain was a line.
                const QChar digit = !chainEnd ? digitOf(*p) : QChar(QLatin1Char(lastChain ? '8' : '6'));
                copyPoint(d, *p, digit);
                ++made;
            }
        markBlocksOutdated(d);
        return made;
    }
    const std::size_t n = chains.size();
    std::vector<bool> forward(n, true);
    constexpr double together = 0.01;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const punkttype &s1 = *chains[k].front(), &e1 = *chains[k].back();
        const punkttype &s2 = *chains[k + 1].front(), &e2 = *chains[k + 1].back();
        const double ss = Dist2D(s1.xp, s1.yp, s2.xp, s2.yp), es = Dist2D(e1.xp, e1.yp, s2.xp, s2.yp);
        const double se = Dist2D(s1.xp, s1.yp, e2.xp, e2.yp), ee = Dist2D(e1.xp, e1.yp, e2.xp, e2.yp);
        // Two chains that share both ends, like the halves of a ring, tie on start-start and
        // end-end, and the strict comparisons below would choose neither.
        if (ss < together && ee < together) {
            forward[k] = true;
            forward[k + 1] = false;
        } else if (ss < es && ss < se && ss < ee) {
            forward[k] = false;
            forward[k + 1] = true;
        } else if (es < ss && es < se && es < ee) {
            // On a tie no branch applies and the flags stay as they are. In a row of three or
            // more, the later pair can reset the direction of the chain it shares with the earlier
            // one.
            forward[k] = forward[k + 1] = true;
        } else if (se < ss && se < es && se < ee) {
            forward[k] = forward[k + 1] = false;
        } else if (ee < ss && ee < es && ee < se) {
            forward[k] = true;
            forward[k + 1] = false;
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        std::vector<punkttype*> v = chains[k];
        if (!forward[k]) std::reverse(v.begin(), v.end());
        // The far end is left out because the next chain carries on from there.
        for (std::size_t i = 0; i + 1 < v.size(); ++i) {
            // Backward, the first copy takes the digit of the point before it in the chain.
            const punkttype& digitFrom = !forward[k] && i == 0 ? *v[1] : *v[i];
            copyPoint(d, *v[i], digitOf(digitFrom));
            ++made;
        }
    }
    const std::vector<punkttype*>& last = chains.back();
    // The far end of a backward chain is its first point.
    copyPoint(d, forward.back() ? *last.back() : *last.front(),
              QLatin1Char(kind == joinLine ? '9' : '8'));
    ++made;
    markBlocksOutdated(d);
    return made;
}

} // namespace kvp
