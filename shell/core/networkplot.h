#pragma once
// The network plot written by the shell itself: a point catalogue "KVPPLOT.PAR" in the
// project folder that the map editor draws by its code table. It holds the points the
// observations use (FIX, NYT), an error ellipse of 37 points round each new point (ELL), each
// observed line as orthogonal points on a base line (AFX, RET, AFS, REX, by what was observed
// from which end), the levelling lines (NIV) and the vector lines (VEC).
#include "common/data/suitestate.h"

#include <QString>
#include <QStringList>

namespace kvp::shell {

struct NetworkPlotInput {
    QString ellipseScale = QStringLiteral("100.0"); // "Skalering af fejlellipser", as typed
    QString tickLength = QStringLiteral("1.0");     // "Længde af afstands-linier", as typed
    QStringList fixedCatalogues;                    // each in list order
    QStringList newCatalogues;
    QStringList observationCatalogues;
};

struct NetworkPlotResult {
    bool written = false;
    QString plotFile;     // "<project folder>/KVPPLOT.PAR"
    QStringList messages; // for the error window, in the order they arose
};

// "<project folder>/KVPPLOT.PAR".
QString NetworkPlotPath(const SuiteTables& s);

// A plot code from an object code, a geometry digit and an extra digit by the code-system
// type (1 or 2: "AFX1", "AFX10" with extra "0" dropped; 3: "AFX.1"; 4: "AFX.10", "AFX.98").
QString ComposePlotCode(const QString& objectCode, QChar digit, const QString& extra, int codeSystemType);

// Reads the catalogues (missing files are passed over), builds the tables and writes the plot
// over NetworkPlotPath. An earlier plot is removed first, so that a run that stops never
// leaves a stale plot to be opened as the new one. Stops without a file when a number field
// does not read as a number or when there is no set-up or no observation.
NetworkPlotResult WriteNetworkPlot(const NetworkPlotInput& input, const SuiteTables& s = suite());

} // namespace kvp::shell
