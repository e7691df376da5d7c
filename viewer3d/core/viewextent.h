#pragma once
// The centre of a point catalogue's view extent line: a record of type 8 whose text begins
// "V1==>" followed by the extent's two corners (first, second, first, second).
#include <QString>
#include <QStringList>

namespace kvp::viewer3d {

// Searches the first ten lines for the view extent line; the first one that reads gives the
// centre in catalogue order (first, second coordinate) under every axis order. False when there
// is none.
bool FindViewExtentCentre(const QStringList& lines, const QString& axisOrder, float& x, float& y);

} // namespace kvp::viewer3d
