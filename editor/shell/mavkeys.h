#pragma once
// The editor's switches kept in the per-user registry under "Software\Kvp\mav", all values
// texts: "1" when on. Read when the main window is created, written when it closes.
#include "platform/registry.h"

#include <QString>

namespace kvp {

inline const QString mavKeyPath = QStringLiteral("Software\\Kvp\\mav");

struct MavKeys {
    bool autoAccept = false;   // "&Acceptér auto"
    bool autoSnap = false;     // "&Snap auto"
    bool autoLabel = false;    // "Punktnr &auto" (hover labels)
    bool vis_selected = false; // selected points shown highlighted ("&Vis", Ctrl+Ins)
    bool miniViews = false;    // "&Mini Vinduer"
    bool AALines = false;      // "Linje &kantudjævning"
    bool shFunktion = false;   // prompts also in the function window
    bool undoEnabled = true;   // "UndoLevels": "1" or "0"
};

// Each switch is on only when its trimmed value is exactly "1" (missing: off). UndoLevels is
// read as a whole number (non-zero: on); missing or not a number keeps start.undoEnabled.
MavKeys RestoreMAVKeys(const MavKeys& start = MavKeys(),
                       platform::Registry& registry = platform::Registry::user());
// Writes every switch as "1" or "0" (the key created when missing; write errors ignored).
void saveMAVKeys(const MavKeys& keys, platform::Registry& registry = platform::Registry::user());

} // namespace kvp
