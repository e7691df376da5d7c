#pragma once
// Drawing new objects with the mouse (command state 2) and inserting a point into a line
// (state 503, which hands over to state 2 with kind 11). Each left click adds a real point
// to the drawing with the active code and the geometry digit of its role in the object; the
// object ends by itself after a fixed number of clicks or when the user finishes it
// ("&Afbryd"). Plain logic over the drawing, the command machine and the services of
// drawingservices.h; what it shows on the canvas goes through a DrawingFeedback.
//
// Positions are internal axes (xp westward, yp northward, metres), screen positions canvas
// pixels; heights undefReal when missing.
#include "common/data/undef.h"
#include "editor/procedures/drawingstate.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace kvp {

class CommandMachine;

// Object kinds of state 2 (the machine's new_type).
inline constexpr int kindPoint = 1;
inline constexpr int kindLine = 2;
inline constexpr int kindSpline = 3;
inline constexpr int kindCircle = 4;
inline constexpr int kindArea = 5;
inline constexpr int kindLineSequence = 6;
inline constexpr int kindArc = 7;
inline constexpr int kindArrow = 8;
inline constexpr int kindRotatedPoint = 9;
inline constexpr int kindInsertPoint = 11;

// Clicks after which the open-ended kinds would end by themselves.
inline constexpr int openEndedMax = 1000;
// Pixels within which a Ctrl click is put on the last point's column or row.
inline constexpr int axisLockPixels = 40;

// The draw commands of the Tegn menu.
enum class DrawCommand { Point, Line, LineSequence, SplitSequence, Spline, Area, Circle, Arc, Arrow, RotatedPoint };

struct DrawCommandInfo {
    const char* functionName; // FunctionText, the undo label and the result-log heading
    int kind;
    int newMax;       // clicks after which the object ends by itself
    char pointDigit;  // poi_kod: the digit of each new point
    char endDigit;    // end_kod: the digit of the object's last point
    int startCursor;  // cursor slot while waiting for the first click
    const char* firstPrompt;
};
const DrawCommandInfo& drawCommandInfo(DrawCommand command);

// What drawing asks of the canvas and its windows. Every member has a do-nothing default.
class DrawingFeedback {
  public:
    virtual ~DrawingFeedback() = default;
    virtual void setCanvasCursor(int slot) { (void)slot; }
    // The mouse pointer to a canvas pixel.
    virtual void movePointer(QPoint pixel) { (void)pixel; }
    // The rubber band: from `from` to the pointer; erased.
    virtual void startRubberBand(QPoint from) { (void)from; }
    virtual void eraseRubberBand() {}
    // The lines of an insertion from both neighbours to the pointer.
    virtual void startInsertBands(QPoint before, QPoint after) { (void)before, (void)after; }
    // A new point's marker at once (before the object's redraw).
    virtual void showNewPoint(const punkttype& p) { (void)p; }
    // The point under a click for an insertion; cancelled when the user aborted the question.
    virtual punkttype* pickPoint(DrawingState& d, QPoint pixel, bool& cancelled);
    // The two points of the right-angle reference segment.
    virtual void markReference(const punkttype& a, const punkttype& b) { (void)a, (void)b; }
    // The symbol-rotation window shows the active rotation (when it is visible).
    virtual void showRotation(int32_t tenthsOfDegree) { (void)tenthsOfDegree; }
    // The window "Koordinat" with a caption and three labels over three values (top to
    // bottom); the third hidden when it is undefReal. False when not confirmed.
    virtual bool askValues(const QString& caption, const std::array<QString, 3>& labels,
                           std::array<double, 3>& values) {
        (void)caption, (void)labels, (void)values;
        return false;
    }
};

// The switches drawing reads beside the machine's (snapHeight, rightAngleLock).
struct DrawSwitches {
    bool autoSnap = false;            // "&Snap auto": the hover's snap point without a question
    punkttype* autoSnapPoint = nullptr;
    bool snapDTM = false;             // heights of unsnapped clicks from the terrain
};

class NewObjectCommand {
  public:
    NewObjectCommand(CommandMachine& machine, DrawingState& d, DrawingFeedback* feedback = nullptr);

    // A draw command of the Tegn menu: the warnings of the active code; nothing more while a
    // command runs; otherwise the undo copy and state 2 for the kind.
    void start(DrawCommand command);
    // "&Nyt punkt" of the Rediger menu: state 503, the point after which to insert is picked.
    void startInsert();

    // A mouse-down in state 2: left places a point, the middle button only moves the numbering
    // on. ctrl: the Ctrl key held.
    void click(QPoint pixel, bool left, bool ctrl);
    // A mouse-down in state 503: picks the point (else the line) after which to insert.
    void insertPick(QPoint pixel);
    // "&Afbryd" (and Esc) in state 2: finishes or cancels the object, or ends the command.
    void finish();
    // "&Slet sidste": takes back the last point of a spline, area or line sequence.
    void deleteLast();
    // The drawing's lists were replaced (undo, open, drop, "Ny"): every reference into them is
    // dropped; an insertion waits for its point to be picked again.
    void forgetReferences();

    // --- Shared with the keyboard entry (typedentry.h) ---------------------------------------
    // The number of a point linked after `after` (the tail when null): "1" in an empty list,
    // else the next free number after it.
    QString numberAfter(const punkttype* after) const;
    // Sets the number, code and origin of the next point of the object (after insertAfter).
    void prepareNextPoint();
    // Adds a point at (x, y, z) to the object (an end point first in a split sequence), with
    // the result-log line and the pick buffer; gives it.
    punkttype* addObjectPoint(double x, double y, double z);
    // Ends the object when its clicks are complete (withEndings: the rotated point, the
    // arrow head and the insertion are finished as after a click), else prompts for the next.
    void afterPoint(punkttype* p, bool withEndings);
    // The right-angle construction: the point as far from B as `distance`, square to A->B
    // from B, on the side of `side`; false when A and B coincide.
    bool rightAnglePoint(QPointF side, std::optional<double> distance, double& x, double& y) const;
    // Whether the right-angle construction applies to the next point.
    bool rightAngleApplies() const;
    // Screen position of a map position.
    QPoint toScreen(double x, double y) const;

    CommandMachine& machine;
    DrawingState& d;
    DrawingFeedback* feedback;
    DrawSwitches switches;

    int new_max = 0;
    QChar poi_kod = QLatin1Char('0'), end_kod = QLatin1Char('0');
    QString save_kod, save_obj, ny_pko;
    QChar geomDigit = QLatin1Char('0');
    QString currentCode;
    bool splitSequence = false;
    punkttype* insertAfter = nullptr;
    QPoint lastPick;          // screen position of the last placed point
    bool referenceFromSnap = false;
    QPointF areaFirstPoint;
    bool lastClickSnapped = false;
    QPointF rotatedFirst;     // the first click of a rotated point
    // The records this object has added, in order (points taken back are removed).
    std::vector<punkttype*> objectRecords;
    // The end digit that an insertion moves off the picked point once the new point exists.
    punkttype* insertPicked = nullptr;
    bool insertTakesEnd = false;
    QString insertPickedCode;
    // The base code of an insertion: the picked point's (the active code stays as it is).
    QString insertBase;
    // The base code of the object's points: the active code, or the insertion's.
    QString objectBase() const;

  private:
    void endObject();
    void removeObjectRecords(std::size_t count);
    void forgetObject();
    DrawingFeedback& view() const;
};

} // namespace kvp
