/*
 * Checks the text of a number field and picks a point out of clipboard text. Both use the shared
 * catalogue readers: the check reads field by field, while the clipboard reader parses one line
 * and formats its values back into text.
 */
#include "transform/core/numberfields.h"

#include "common/data/cataloguelines.h"
#include "common/data/fieldreaders.h"
#include "common/data/numformat.h"

#include <QRegularExpression>
#include <QStringList>

namespace kvp::trans {

FieldCheck CheckNumberField(const QString& text, NumberKind kind) {
    // The text goes back as typed, blanks included; only a blank field is changed.
    FieldCheck c;
    c.text = text;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        c.text = QStringLiteral("0");
        return c;
    }
    int pos = 1;
    int status = 0;
    if (kind == NumberKind::Whole) {
        int32_t value = 0;
        ReadIntField(trimmed, value, pos, status);
    } else {
        double value = 0;
        ReadRealField(trimmed, value, pos, status);
    }
    if (status != fieldOk) {
        c.message = QStringLiteral("Fejl i input, Indtast tal");
        return c;
    }
    // Reads on from where the number ended. Only the end of the text is accepted, so "12 13" gives
    // a message.
    QString rest;
    int restStatus = fieldRawMode;
    ReadTextField(trimmed, rest, pos, restStatus);
    if (restStatus != fieldEnd) c.message = QStringLiteral("Fejl i input");
    return c;
}

QChar EnteredChar(QChar c) {
    return c == QLatin1Char(',') ? QLatin1Char('.') : c;
}

ClipboardPoint ReadClipboardPoint(const QString& text) {
    ClipboardPoint p;
    // The first line holds the point.
    const QString line = text.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts).value(0);
    PointOrXyzFields f;
    if (line.trimmed().isEmpty() || !ReadPointOrXYZLine(line, f)) return p;
    p.ok = true;
    p.number = f.number;
    p.first = FormatCoord(f.first).trimmed();
    p.second = FormatCoord(f.second).trimmed();
    p.height = FormatReal12(f.third).trimmed();
    return p;
}

} // namespace kvp::trans
