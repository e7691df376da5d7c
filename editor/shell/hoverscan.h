#pragma once
// The hover scan of the resting mouse (one tick of the 100 ms hover timer): the points under
// the pointer listed in the floating label and the hover pop-up, the point and snap cursors,
// and with automatic snapping the pointer carried onto a point. Plain logic over the drawing
// state; the window turns the tick's result into label, cursor, pop-up and pointer moves.
//
// Screen positions are canvas pixels (column right, row down); a point counts when its screen
// position lies strictly inside the pick box of half side d.pickTolerance around the mouse.
#include "editor/procedures/drawingstate.h"
#include "editor/shell/commandmachine.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace kvp {

inline constexpr int hoverListMax = 9; // points behind the label's lines
inline const QString hoverMoreLine = QStringLiteral("Flere ....");

// What the scan reads besides the drawing.
struct HoverContext {
    int state = 100, subState = 0;
    int mouseX = 0, mouseY = 0;
    int canvasTop = 0;
    bool autoLabel = false;    // "Punktnr &auto": the label is shown
    bool autoSnap = false;     // "&Snap auto"
    bool snapToPoints = false; // "Snap &punkt"
    // The view's block: with blocks in use, points of other blocks are skipped (cellsMatch).
    bool useBlocks = false;
    int32_t viewBlock = 0;
};

// What the window does after a tick, in this order: the new scan's resets, then what the
// points found set.
struct HoverTick {
    bool stopTimer = false;
    bool newScan = false; // hide the label, setCursor (slot 3 in 100/9999), clear text
    bool scaleTextToPanel1 = false;
    std::optional<CanvasPopup> popup;
    int cursorSlot = 0; // 0: unchanged
    bool showLabel = false;
    QPoint labelTopLeft;                 // canvas pixels, when a point was found
    QString panel2;                      // empty: unchanged
    std::optional<QPoint> movePointerTo; // canvas pixel
    bool found = false;
    bool snapCursorShown = false; // SnapCursorShown after the tick
};

class HoverScan {
  public:
    // One tick; nothing at all while redrawBusy (the caller does not call it then).
    HoverTick tick(const DrawingState& d, const HoverContext& c);

    // Every record reference dropped: the lists were replaced (undo, open, drop, "Ny").
    void clear();
    // The candidates are made anew at the next tick (after a redraw: the view, the points'
    // scale flags or their blocks may have changed).
    void invalidate() { candidatesValid = false; }

    int Tag = 0;                        // 1 while the label shows points of this scan
    QString labelText;                  // lines "<number>,<code>" joined by LF CR
    std::vector<punkttype*> entries;    // the points behind the lines, at most nine
    punkttype* autoSnapPoint = nullptr; // the point automatic snapping moved the pointer to

  private:
    // The points that can lie under a mouse on the canvas (shown, at scale, in the view's
    // block, their screen position within the pick tolerance of the canvas), in list order,
    // so that a tick need not walk a large drawing. Made again whenever what they were made
    // from differs: the list's ends and count, the view, the canvas, the block or the
    // tolerance; a mouse off the canvas walks the whole list.
    struct CandidateKey {
        const punkttype *head = nullptr, *tail = nullptr;
        int32_t count = -1;
        view_type view;
        int32_t viewIdx = 0;
        double width = 0, height = 0;
        QPoint origin;
        bool useBlocks = false;
        int32_t viewBlock = 0;
        int tolerance = 0;
        bool operator==(const CandidateKey& o) const;
    };
    void makeCandidates(const DrawingState& d, const HoverContext& c, const CandidateKey& key);
    std::vector<punkttype*> candidates;
    CandidateKey candidateKey;
    bool candidatesValid = false;

    std::size_t scanPosition = 0; // where the next tick goes on (an index into its sequence)
    int listed = 0;               // lines of points in the label (10 once "Flere ...." is added)
};

} // namespace kvp
