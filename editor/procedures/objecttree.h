#pragma once
// What the object tree window lists: every selected point (mode 511), or the points of one
// object picked on the map (mode 948), each with six lines of its data. Objects are numbered
// from 1 along the point list: a point starts a new object when it is the first point taken
// part or the one before it has geometry digit 0, 8 or 9; in mode 948 only points that are
// visible and at scale take part, in mode 511 all.
#include "editor/procedures/drawingstate.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace kvp {

inline constexpr int treeOfSelection = 511;
inline constexpr int treeOfObject = 948;

struct ObjectTreeNode {
    const punkttype* point = nullptr;
    // The point number, with " (<object>)" after it in mode 511 when the point starts an object.
    QString text;
    // Code, first and second plane coordinate (exchanged under the axis order "EN"), height,
    // origin, group.
    std::array<QString, 6> children;
    bool checkable = false; // mode 948: a check box, ticked when the point is selected
    bool checked = false;
};

struct ObjectTree {
    QString header; // "Valgte punkter", or "Objektnr: <n> (<description of its code>)"
    std::vector<ObjectTreeNode> nodes;
};

// The tree of the mode; object is the picked object's number (mode 948 only).
ObjectTree buildObjectTree(const DrawingState& d, int mode, int32_t object);

// The hints of the six children: "Punktkode", the names of the two plane axes and of the
// height (tovr.par settings 39 to 41, "Y", "X", "Z" when empty), "Oprindelse", "Gruppe".
std::array<QString, 6> objectTreeChildHints();

} // namespace kvp
