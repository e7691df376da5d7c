#pragma once
// The parameter file of the outside plot program (KVPPLOT2.PAR, in the project folder), and
// starting that program on it. The program turns the plot data file (plotdata.h) into a
// plotter file; only what is handed to it is fixed here.
//
// Corners are the drawing's internal axes (xp westward, yp northward, metres); the file gives
// each as the second coordinate followed by the first, the first negated under the axis
// orders "EN" and "NE".
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>

namespace kvp {

inline const QString plotParameterFileName = QStringLiteral("KVPPLOT2.PAR");

struct PlotParameters {
    QString projectFolder;  // without a trailing separator
    QString codeTableFile;  // line 4
    QString plotFile;       // line 5: the plotter file the program writes
    bool rotate90 = false;  // "Rotér 90 grader"
    int scale = 1000;       // 1:scale
    std::array<QPointF, 4> corners{}; // PlotBoxCorner1..4
    double paperWidth = 0, paperHeight = 0; // mm
    bool northArrow = false;
    QPointF northArrowPos;
    QString axisOrder = QStringLiteral("NW");
};

// The file's eighteen lines.
QStringList plotParameterLines(const PlotParameters& p);

// The plot program's path: the setting, or "kvp13" in the editor's program folder.
QString plotProgramPath(const QString& programFolder);
// Sets the plot program's path (empty: back to the default).
void setPlotProgramPath(const QString& path);

enum class PlotRunStatus { Done, NotStarted, Refused, ParameterFileFailed };

// The plot job after the plot data file is written: refuses a scale of 0 or less
// ("Målestok skal være større end 0"), writes the parameter file ("Fejl ved filen: " and its
// path on failure; the job goes on) and starts program with the parameter file's path as its
// one argument, waiting for it to end. "Fejl !" when it cannot be started, else
// "Plotfil <name> dannet!". Messages through the dialog services.
PlotRunStatus runPlotJob(const PlotParameters& p, const QString& program);

} // namespace kvp
