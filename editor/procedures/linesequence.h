#pragma once
// A line built from existing points in a chosen order: one new point per chosen point, at its
// position and with its number, coded as a line (geometry digit 1, the last one 9).
#include "editor/procedures/drawingstate.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kvp {

// Points a line can be built from, at most this many.
inline constexpr int lineSourceCapacity = 100001;

// The points that are not deleted, visible and at scale, in list order: the first
// lineSourceCapacity of them; tooMany when there are more.
struct LineSourcePoints {
    std::vector<punkttype*> points;
    QStringList numbers; // their trimmed numbers
    bool tooMany = false;
};
LineSourcePoints lineSourcePoints(const DrawingState& d);

// The message for more eligible points than lineSourceCapacity.
QString tooManyLinePointsMessage();

// The options of the window "Indtast Linie".
struct LineFromPointsOptions {
    bool sameCode = false;      // "Samme punktkode": each new point keeps its source's base code
    bool deleteSources = false; // "Slet oprindelige"
};

// Takes the undo copy "Indtast Liniefølge" and appends the line through the sources in order,
// numbered with numbers[i] (the trimmed source numbers); codes from activeCode (or the
// source's base code), origin of the origin mode. With deleteSources each source is deleted
// (an end point asking to move its end digit back). Marks the drawing changed and redraws.
// Nothing for an empty list. Gives the number of points added.
int createLineFromPoints(DrawingState& d, const std::vector<punkttype*>& sources, const QStringList& numbers,
                         const LineFromPointsOptions& options);

} // namespace kvp
