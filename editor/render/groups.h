#pragma once
// Group numbers of the drawing's points and texts (grp, 0 for none): the table of groups in
// use, selecting a group, putting the selection into a group, the highest group.
#include "editor/procedures/drawingstate.h"

#include <cstdint>
#include <vector>

namespace kvp {

// The largest group number of the points and texts that are not deleted; 0 when there are
// none. A command that makes a new group takes this plus one.
int32_t getMaxGroup(const DrawingState& d);

// One entry of the group table: a group number and how many points and texts carry it.
struct GroupCount {
    int32_t group = 0;
    int32_t count = 0;
};
// The groups of the points, then the texts, that are not deleted (group 0 too), ascending by
// number; there is no limit on the number of groups.
std::vector<GroupCount> countGroups(const DrawingState& d);
// Selects every point and text of group g that is not deleted (selCount follows); group 0
// selects nothing. Gives g.
int32_t selectGroup(DrawingState& d, int32_t g);
// Puts every selected point and text that is not deleted into group g; gives how many.
int setSelectedGroup(DrawingState& d, int32_t g);

} // namespace kvp
