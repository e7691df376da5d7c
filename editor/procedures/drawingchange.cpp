/*
 * Two flags, set once and never cleared, decide whether a command gets its undo copy, unsaved mark
 * and redraw.
 */
#include "editor/procedures/drawingchange.h"

#include "editor/procedures/drawingservices.h"

#include <utility>

namespace kvp {

DrawingChange::DrawingChange(DrawingState& d, QString label) : m_d(d), m_label(std::move(label)) {
    if (m_label.isEmpty()) m_label = d.commandName;
}

DrawingChange::~DrawingChange() {
    if (m_changed && !m_finished) m_d.drawingChanged = true;
}

void DrawingChange::aboutToChange() {
    if (m_changed) return;
    m_changed = true;
    shellServices().copyUndoData(m_d, m_label);
}

void DrawingChange::finish(int redrawMode) {
    m_finished = true;
    if (!m_changed) return;
    // Set before the redraw, since the mark also advances the pointChanges count.
    m_d.drawingChanged = true;
    if (redrawMode != noRedraw) renderServices().plotpunkter(redrawMode);
}

} // namespace kvp
