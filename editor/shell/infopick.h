#pragma once
// The left click of the resting (Info) state: every shown point under the click is offered,
// in list order, to the point record editor; then, when texts are selectable, the text under
// the click to the text editor. The editors are an interface: the main window gives the
// real dialogs, tests a fake.
//
// Screen positions are canvas pixels (column to the right, row downwards), converted from the
// drawing's internal axes through the current view (worldToScreen).
#include <QPoint>

namespace kvp {

struct DrawingState;
struct punkttype;
struct txt_type;

// How a record editor was closed.
enum class EditOutcome {
    Cancelled, // anything but OK: the pick ends, nothing changes
    Unchanged, // OK without a change
    Changed,   // OK with a change in the copy: the pick writes it back
    Stored,    // OK with a change that the editor has already written into the list itself
};

class InfoPickEditors {
  public:
    virtual ~InfoPickEditors() = default;
    // The point editor ("Punkt Info") on a copy of the point. copy.objekt holds the point's
    // object number (1 for the first object); counter is the point's number among the shown
    // points (1-based); framePoint: the point belongs to the plot frame; screen: its position.
    virtual EditOutcome editPoint(punkttype& copy, int counter, bool framePoint, QPoint screen) = 0;
    // Marks the text found under the click on the canvas before its editor opens.
    virtual void markText(const txt_type& text) { (void)text; }
    // The text editor ("Rediger tekst") on a copy of the text; node is the text in the list,
    // for an editor that stores the copy itself (and gives Stored).
    virtual EditOutcome editText(txt_type& copy, txt_type& node) = 0;
};

struct InfoPickResult {
    int pointsOffered = 0;    // point editors opened
    bool textOffered = false; // the text editor opened
    bool cancelled = false;   // an editor was closed without OK
    bool changed = false;     // a record was changed: the caller enters state 9999
};

// The Info click at click (canvas pixels) with a pick box of half side pickTolerance
// (strictly inside). Object numbers go up by one before the first point and before every
// point whose predecessor ends an object (geometry digit 0, 8 or 9). A changed copy is
// written back with the list links kept, and the drawing is marked changed. The text step
// (findTextAtScreen at the click, with its own confirmation) runs only when d.textsShown and
// no point editor was cancelled.
InfoPickResult infoPick(DrawingState& d, QPoint click, int pickTolerance, InfoPickEditors& editors);

// The point editor on one point of the list (an entry of the hover list), numbered as the
// Info click numbers it; nothing is offered when the point is no longer a shown point of the
// list.
InfoPickResult editListedPoint(DrawingState& d, const punkttype* point, InfoPickEditors& editors);

} // namespace kvp
