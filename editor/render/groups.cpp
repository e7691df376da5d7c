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

QList<GroupCount> countGroups(const DrawingState& d) {
    std::unordered_map<int32_t, int32_t> counts;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0) ++counts[p->grp];
    for (const txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0) ++counts[t->grp];
    QList<GroupCount> table;
    table.reserve(qsizetype(counts.size()));
    for (const auto& [group, count] : counts)
        table.append({group, count});
    std::sort(table.begin(), table.end(),
              [](const GroupCount& a, const GroupCount& b) { return a.group < b.group; });
    return table;
}

void setSelectedGroup(DrawingState& d, int32_t group) {
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0 && p->selected) p->grp = group;
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0 && t->selected) t->grp = group;
}

int32_t selectGroup(DrawingState& d, int32_t group) {
    if (group == 0) return 0;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0 && p->grp == group && !p->selected) {
            p->selected = true;
            ++d.selCount;
        }
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0 && t->grp == group && !t->selected) {
            t->selected = true;
            ++d.selCount;
        }
    return group;
}

void setObjectGroup(DrawingState& d, int32_t group) {
    const int32_t wanted = d.objectCounter;
    int32_t object = 0;
    bool startsNew = true;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->vis || !p->scaleOK) continue;
        if (startsNew) ++object;
        if (object > wanted) return;
        if (object == wanted) p->grp = group;
        startsNew = p->gkod == 0 || p->gkod == 8 || p->gkod == 9;
    }
}

} // namespace kvp
