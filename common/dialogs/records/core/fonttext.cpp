/*
 * Joins a font's family and styles into one cell text and splits such a text again.
 */
#include "common/dialogs/records/core/fonttext.h"

namespace kvp {

QString FontCellText(const FontCell& font) {
    QString t = font.family;
    if (font.italic) t += QStringLiteral(" Italic");
    if (font.bold) t += QStringLiteral(" Bold");
    return t;
}

FontCell ParseFontCell(const QString& text) {
    FontCell f;
    QString t = text.trimmed();
    // Bold is written last, so it must come off first for Italic to be at the end.
    if (t.endsWith(QLatin1String(" Bold"))) {
        f.bold = true;
        t.chop(5);
    }
    if (t.endsWith(QLatin1String(" Italic"))) {
        f.italic = true;
        t.chop(7);
    }
    f.family = t.trimmed();
    return f;
}

} // namespace kvp
