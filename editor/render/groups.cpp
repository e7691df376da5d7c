/*
 * Walks the drawing's two linked lists, points from pointHead and texts from textHead, and reads
 * or changes the group number of the entries whose slettet is 0. Nothing is cached: a call scans
 * both lists anew, so a result holds only until the next edit. Selecting a group sets the flags
 * that regrouping later reads, so a caller selects first and then assigns the new number.
 */
#include "editor/render/groups.h"

#include <algorithm>
#include <unordered_map>

namespace kvp {

int32_t getMaxGroup(const DrawingState& d) {
    int32_t group = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0) group = std::max(group, p->grp);
    for (const txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0) group = std::max(group, t->grp);
    return group;
}

std::vector<GroupCount> countGroups(const DrawingState& d) {
    std::vector<GroupCount> table;
    std::unordered_map<int32_t, std::size_t> index;
    // index holds positions in table, not pointers, because push_back may move the entries. The
    // sort below makes these positions stale, so it has to come last.
    const auto count = [&](int32_t g) {
        if (auto it = index.find(g); it != index.end()) {
            ++table[it->second].count;
        } else {
            index.emplace(g, table.size());
            table.push_back({g, 1});
        }
    };
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0) count(p->grp);
    for (const txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0) count(t->grp);
    std::sort(table.begin(), table.end(), [](const GroupCount& a, const GroupCount& b) { return a.group < b.group; });
    return table;
}

int32_t selectGroup(DrawingState& d, int32_t g) {
    if (g == 0) return 0;
    // Entries already selected are passed over, so selCount rises once per newly set flag.
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0 && p->grp == g && !p->selected) {
            p->selected = true;
            ++d.selCount;
        }
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0 && t->grp == g && !t->selected) {
            t->selected = true;
            ++d.selCount;
        }
    return g;
}

int setSelectedGroup(DrawingState& d, int32_t g) {
    int n = 0;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0 && p->selected) {
            p->grp = g;
            ++n;
        }
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0 && t->selected) {
            t->grp = g;
            ++n;
        }
    // With nothing selected no number was written, and the changed flag keeps its value.
    if (n > 0) d.drawingChanged = true;
    return n;
}

} // namespace kvp
