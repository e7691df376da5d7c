#pragma once
// "Dan trekanter": the selected points become a triangle network written into the drawing,
// each triangle a closed object of four points (P1, P2, P3 with digit 1, P1 again with 8),
// optionally with a centroid point; a boundary polygon and breaklines drawn with given codes
// bound it and, with the overlap check, are never crossed by a triangle side.
#include "editor/procedures/drawingstate.h"

#include <QString>

namespace kvp {

// What the dialog "Triangulering" gives.
struct TriangulationOptions {
    bool useBoundary = false;                       // "Benyt omfangspolygon"
    QString boundaryCode;                           // "Kode for omfangspolygon"
    QString breaklineCode;                          // "Kode for brudlinjer"
    QString maxSideText;                            // "Max. trekant sidelængde", as typed
    bool dataInGrid = false;                        // "Data i grid": a random offset against ties
    bool checkOverlap = true;                       // "Check for overlap"
    bool makeCentroids = false;                     // "Dan centroider"
    QString centroidCode = QStringLiteral("CTR");   // "Kode for centroidepunkter"
    QString triangleCode = QStringLiteral("TRK");   // "Kode for trekanter"
    bool show = true;                               // "Vis"
};

// The proposed maximum side: 3.5 × sqrt(area of the selection's extents / selection count);
// undefReal when nothing is selected.
double proposedMaxSideLength(const DrawingState& d);

// Everything after the dialog's OK: the undo copy, the points (a selected point closer than
// 0.01 to an earlier one is deselected and left out), the triangles, their objects in a new
// group, the redraw. Messages (error window): "Der er ikke nok punkter til triangulering",
// "Max. sidelængde er for lille...", "0 trekanter". Gives the number of triangles written.
int triangulateSelection(DrawingState& d, const TriangulationOptions& options);

} // namespace kvp
