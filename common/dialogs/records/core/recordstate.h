#pragma once
// The current record fields of the text editor's record editors: the text editor window
// parses the line under the caret into them, a record editor edits them, and the window
// formats them back into a line. One object for the run (currentRecord()), so that the next
// new point starts from the values last entered; tests start from resetCurrentRecord().
#include "common/data/cataloguelines.h"
#include "common/data/records.h"

#include <array>

namespace kvp {

// The field-visibility flags of the point editor (all eleven) and the observation editor
// (the first eight, with their own meaning), in the order of the editors' fields.
inline constexpr int fieldFlagCount = 11;
enum PointFieldFlag {
    pointFlagNumber,
    pointFlagCode,
    pointFlagFirst,
    pointFlagSecond,
    pointFlagHeight,
    pointFlagOrigin,
    pointFlagI1,
    pointFlagI2,
    pointFlagR1,
    pointFlagR2,
    pointFlagR3,
};
inline constexpr int observationFlagCount = 8; // number, code, Hz, zenith, target height,
                                               // slope distance, eccentricity along, across

struct CurrentRecord {
    PointFields point;             // (Y, X) as the line holds them after the caller's exchange
    ObservationFields observation; // type 3 or 4 kept as read
    SetupFields setup;             // with its four repetition counts
    TextFields text;
    QString comment;
    std::array<bool, fieldFlagCount> visible{true, true, true, true, true, true,
                                             true, true, true, true, true};
    void showAllFields() { visible.fill(true); }
};

CurrentRecord& currentRecord();
void resetCurrentRecord();

// The code-table rows under edit: the row of the code-table row editor and the row of the
// 3D code row editor, each with the flag its editor sets on OK.
struct CodeRowEdit {
    table_type row;
    bool accepted = false;
    table_data_3d row3D;
    bool accepted3D = false;
};
CodeRowEdit& codeRowEdit();
void resetCodeRowEdit();

} // namespace kvp
