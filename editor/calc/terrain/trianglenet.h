#pragma once
// "Dan net": a square net laid over the selected triangles; every cell whose four corners
// get a height (getZAt: the terrain grid, else the triangles) becomes a square object coded
// by the height class of its mean height, and the cells' volume and area are summed, in
// total and above and below a base level.
#include "editor/procedures/drawingstate.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kvp {

// The height classes of "Z-Intervaller": class k (1..codes.size()) is the open interval
// (zmin + (k − 1)·g, zmin + k·g), g = (zmax − zmin)/n.
struct HeightClasses {
    double zmin = 0, zmax = 0;
    QStringList codes;
};
// What the class dialog answers: the classes; none when it was cancelled (the net is then made
// without classes); or the end of the command (a Min. Z or Max. Z that is no number).
struct HeightClassChoice {
    std::optional<HeightClasses> classes;
    bool endCommand = false;
};
// Shows the class dialog for the selection's height range.
using HeightClassChooser = std::function<HeightClassChoice(double zmin, double zmax)>;

struct NetSums {
    double volume = 0, area = 0;
    double volumeAbove = 0, areaAbove = 0, volumeBelow = 0, areaBelow = 0;
    double baseLevel = 0;
    int cells = 0;
};

// True when something is selected and every selected point has digit 1 or 8, each digit-8
// point within two selected points after a digit-1 point.
bool selectionIsTriangles(const DrawingState& d);
// The contours' check: the selected triangles, counted at each selected digit-8 point that
// follows two or three selected digit-1 points (other digits are passed over); -1 when a
// digit-8 point follows another number of them.
int selectedTriangleCount(const DrawingState& d);

// The whole command: asks the spacing ("Afstand mellem punkter i net"), accepts "Der dannes
// max. <N> punkter. Acceptér J/N ?", the classes (chooseClasses; none when empty; its end
// ends the command before any change), the base
// level ("Kote for udgangsniveau (volumen)"; an undefined answer forms no sums above and
// below); takes the undo copy before the first square, writes the squares, redraws and shows
// the sums in the information window. nullopt when refused or cancelled.
std::optional<NetSums> triangleNet(DrawingState& d, const HeightClassChooser& chooseClasses);

// The report of the information window.
QString netReport(const NetSums& sums);

} // namespace kvp
