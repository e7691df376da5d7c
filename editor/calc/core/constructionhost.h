#pragma once
// What the construction dialogs need of the main window beyond the drawing services
// (undo copies, redraws, the error window and the result log go through drawingservices.h):
// the command state of the map clicks, the prompt and status texts, the marker shapes, the
// active code and the mouse position. The main window implements it and hands it to the
// dialogs; tests use a double.
//
// Positions are internal axes (metres); the host converts them to the screen.
#include <QString>

namespace kvp {

struct DimensionSettings;

class ConstructionHost {
  public:
    virtual ~ConstructionHost() = default;
    // The command state of the map clicks (setState), the prompt panel (wr_prompt), the
    // status panel (wr_status), and the return to rest (InfoState).
    virtual void setState(int state, int subState) = 0;
    virtual void wr_prompt(const QString& text) = 0;
    virtual void wr_status(const QString& text) = 0;
    virtual void InfoState() = 0;
    // The click step of the command machine: which point field the next pick fills.
    virtual int clickStep() const = 0;
    virtual void setClickStep(int step) = 0;
    // The name of the running command (status bar, result log headings, undo labels).
    virtual void setFunctionName(const QString& name) = 0;
    virtual QString functionName() const = 0;
    // The flag that a command is in progress (cleared by the dialogs' "&Luk").
    virtual void setFunctionInProgress(bool inProgress) = 0;
    // The base code of new objects (the active code, "100" at start).
    virtual QString baseCode() const = 0;
    // The last mouse position over the map, snapped to the grid as screenToWorldSnap does.
    virtual void mouseWorldPosition(double& x, double& y) const = 0;
    // Marker shapes kShape1..kShape5 (index 1..5) centred on a map position, with a hint.
    virtual void showMarker(int index, const QString& hint, double x, double y) = 0;
    virtual void hideMarker(int index) = 0;
    // A mark on the map canvas at a position (show_selected), and a thin line between two.
    virtual void markPosition(double x, double y) = 0;
    virtual void thinLine(double x1, double y1, double x2, double y2) = 0;
    // The circle around construction point 1 through construction point 2, after the
    // confirmation " Opret ny cirkel J/N ?" (circleFrom3Points of the drawing procedures).
    virtual void circleFrom3Points() = 0;
    // The distance command from its start (Afstand1Click).
    virtual void restartDistanceMeasuring() = 0;
    // The dimension-line settings the main window keeps while the editor runs.
    virtual DimensionSettings& dimensionSettings() = 0;
};

} // namespace kvp
