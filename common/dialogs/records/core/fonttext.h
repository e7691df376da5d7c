#pragma once
// The name cell of the font table editor: the font's family followed by " Italic" when it is
// italic and then " Bold" when it is bold.
#include <QString>

namespace kvp {

struct FontCell {
    QString family;
    bool italic = false;
    bool bold = false;
};

QString FontCellText(const FontCell& font);
// The family and styles of a name cell (" Bold" and " Italic" taken off its end).
FontCell ParseFontCell(const QString& text);

// The colour-table entry of swatch tag (0..29) on tab (0..8): 30 * tab + tag.
inline int ColourEntryOfSwatch(int tab, int tag) {
    return 30 * tab + tag;
}

} // namespace kvp
