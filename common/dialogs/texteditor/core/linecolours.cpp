/*
 * Picks the display colour of one line from its record type, the highlight text and the edited
 * flag, then maps that colour to RGB, without keeping any state.
 */
#include "common/dialogs/texteditor/core/linecolours.h"

#include "common/data/cataloguelines.h"

namespace kvp {

int32_t ColouringRecordType(const QString& line) {
    const int32_t type = FieldToInt(line);
    if (type < 0) return -1;
    // The number is looked for in plain decimal form: " 8" holds it at index 1 and passes, "   8"
    // at index 3 gives -1.
    const qsizetype at = line.indexOf(QString::number(type));
    return at >= 0 && at < 3 ? type : -1;
}

LineColour LineColourOf(const QString& line, bool colouring, const QString& highlight, bool edited) {
    LineColour c = LineColour::Normal;
    if (colouring) {
        const int32_t type = ColouringRecordType(line);
        if (type == 8 || (type >= 80 && type <= 89))
            c = LineColour::Green;
        else if (type == 2)
            c = LineColour::Red;
        else if (type == 3 || type == 4)
            c = LineColour::Blue;
    }
    // The empty test is needed because contains() is true for an empty text.
    if (!highlight.isEmpty() && line.contains(highlight, Qt::CaseSensitive)) c = LineColour::Purple;
    if (edited) c = LineColour::Orange;
    return c;
}

uint32_t LineColourRgb(LineColour colour) {
    switch (colour) {
    case LineColour::Normal:
        return 0x000000;
    case LineColour::Green:
        return 0x008000;
    case LineColour::Red:
        return 0xFF0000;
    case LineColour::Blue:
        return 0x0000FF;
    case LineColour::Purple:
        return 0x800080;
    case LineColour::Orange:
        return 0xFF8000;
    }
    return 0;
}

} // namespace kvp
