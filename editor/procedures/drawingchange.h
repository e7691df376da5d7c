#pragma once
// The pattern every editor command that changes the drawing follows: compute; show or log
// the figures; ask where the command asks; take the undo copy (copyUndoData) before the
// first change; change the lists; set drawingChanged; redraw.
//
// A command makes one DrawingChange, calls aboutToChange() before each change (the first
// call takes the undo copy under the command's label) and finish() at its end. Whenever a
// change was announced, drawingChanged is set, by finish() or, when the command leaves early,
// by the destructor; so a command that creates texts (newText, placeText), deletes them
// (deleteText) or undoes a deletion (undeleteLast), which do not set the flag themselves, can
// never leave unsaved changes unflagged.
#include "editor/procedures/drawingstate.h"

#include <QString>

namespace kvp {

class DrawingChange {
  public:
    // label: the undo label; empty means d.commandName.
    explicit DrawingChange(DrawingState& d, QString label = QString());
    ~DrawingChange();
    DrawingChange(const DrawingChange&) = delete;
    DrawingChange& operator=(const DrawingChange&) = delete;

    // Before a change: the first call takes the undo copy.
    void aboutToChange();
    bool changed() const { return m_changed; }
    // Sets drawingChanged when a change was announced, and then redraws with
    // plotpunkter(redrawMode) unless redrawMode is noRedraw (the caller redraws).
    static constexpr int noRedraw = -1;
    void finish(int redrawMode = noRedraw);

  private:
    DrawingState& m_d;
    QString m_label;
    bool m_changed = false;
    bool m_finished = false;
};

} // namespace kvp
