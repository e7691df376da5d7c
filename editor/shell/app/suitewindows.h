#pragma once
// The suite's shared small windows as the editor's services show them: the object-code
// picker over the drawing's used codes, the information window and the accept dialog.
// (Their header and the procedures' services name the same answer constants, so the two
// meet only here.)
#include <QString>

#include <optional>

namespace kvp {

struct DrawingState;

// The picker "Kode" over the codes that d's points and texts use: the code table's rows
// with their descriptions, then the codes it lacks. The chosen code, or nullopt after Cancel,
// for an empty choice, or at once (no window) when the drawing uses no code.
std::optional<QString> askObjectCode(DrawingState& d);
// The information window "MAV INFO" without its copy hint; "#" and every line break (CR LF,
// LF CR, LF or CR) start a new line.
void showInformation(const QString& text);
// The accept dialog "Kvp Accept": the message alone, or all three lines.
bool askAccept(const QString& message);
bool askAccept(const QString& info1, const QString& info2, const QString& message);

} // namespace kvp
