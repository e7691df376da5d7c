#pragma once
// Placing new texts from the new-text defaults (DrawingState::curText) that the "Ny tekst"
// window fills: at once when both plane coordinates were typed, else at the next map click
// (state 602, sub-state 1). Each placed text is one change of the drawing: the undo copy
// under "Ny tekst" first, drawingChanged after; the caller redraws.
#include "editor/procedures/drawingstate.h"

#include <QString>

namespace kvp {

inline const QString newTextFunction = QStringLiteral("Ny tekst");
inline const QString newTextPrompt = QStringLiteral("Udpeg placering");

// The defaults "&Ny tekst" starts from: the text one blank, the code the active code with
// geometry and second digit 0, no position and no height, the active text size, angle and
// justification.
void prepareNewTextDefaults(DrawingState& d);

// The text at its typed position; null, and nothing changed, when a plane coordinate is
// missing (the text is then placed by a click).
txt_type* placeTypedText(DrawingState& d);

struct ClickedText {
    txt_type* text = nullptr;
    bool snapped = false; // the position snapped to a point or a line
};
// The click at canvas pixel (column, row): the map position (on the grid when grid snapping
// is on), snapped to a point or a line as the snap switches say, with the "Snap Linie" dialog
// offering its angle; the height is the active height; the text takes the dialog's angle
// when its "Snap vinkel" was ticked. The snap-angle requests end with the click.
ClickedText placeTextAtClick(DrawingState& d, int column, int row);

} // namespace kvp
