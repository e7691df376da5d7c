#pragma once
// Group numbers of the drawing's points and texts (grp, 0 for none): counting, selecting and
// assigning them. Deleted points and texts never take part.
#include "editor/procedures/drawingstate.h"

#include <QList>

#include <cstdint>

namespace kvp {

// The largest group number of the points and texts that are not deleted; 0 when there are
// none. A command that makes a new group takes this plus one.
int32_t getMaxGroup(const DrawingState& d);

struct GroupCount {
    int32_t group = 0;
    int32_t count = 0; // points and texts in the group
};
// Every group of the not deleted points and texts (group 0 too) with its count, ascending by
// group number. There is no limit on the number of groups.
QList<GroupCount> countGroups(const DrawingState& d);

// Puts every selected, not deleted point and text into group.
void setSelectedGroup(DrawingState& d, int32_t group);
// Selects every not deleted point and text of group (selCount kept); gives group. Group 0
// selects nothing and gives 0.
int32_t selectGroup(DrawingState& d, int32_t group);
// Puts the points of object d.objectCounter (the object last counted by a pick: objects
// counted over the visible points shown at this scale, a new one after each digit 0, 8 or 9)
// into group.
void setObjectGroup(DrawingState& d, int32_t group);

} // namespace kvp
