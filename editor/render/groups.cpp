#include "editor/render/groups.h"

#include <algorithm>

namespace kvp {

int32_t getMaxGroup(const DrawingState& d) {
    int32_t group = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0) group = std::max(group, p->grp);
    for (const txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0) group = std::max(group, t->grp);
    return group;
}

} // namespace kvp
