#pragma once
// The number format of the suite's windows: "." as decimal mark and no group separators,
// whatever the desktop's locale.

namespace kvp {

// Makes the C locale without group separators the program's default, so that numbers Qt
// shows and reads in fields have "." as decimal mark. Each program calls it once at start.
void UseDotDecimalNumbers();

} // namespace kvp
