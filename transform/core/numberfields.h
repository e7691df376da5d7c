#pragma once
// The entry fields of the single-point page: the check made when a field loses the focus,
// and the point read from the clipboard.
#include <QString>

namespace kvp::trans {

enum class NumberKind { Whole, Real };

struct FieldCheck {
    QString text;    // the field's text after the check ("0" for an empty field)
    QString message; // empty when the text is accepted
};

// An empty (trimmed) text becomes "0". Otherwise the first field must read as a number of
// the kind ("Fejl i input, Indtast tal") and no further field may follow ("Fejl i input").
FieldCheck CheckNumberField(const QString& text, NumberKind kind);

// A typed comma is a decimal point.
QChar EnteredChar(QChar c);

// The point of a clipboard line: a point record (first field 6) or three bare numbers
// (number "-"). ok is false when either coordinate does not read.
struct ClipboardPoint {
    bool ok = false;
    QString number;
    QString first, second, height; // as the fields show them: coordinate and height formats, trimmed
};
ClipboardPoint ReadClipboardPoint(const QString& text);

} // namespace kvp::trans
