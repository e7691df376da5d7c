#pragma once
// Small helpers the record editors share: how a field shows a number and how its text is
// read back, and the row of OK / Cancel buttons.
#include <QString>

#include <cstdint>

class QHBoxLayout;
class QPushButton;

namespace kvp {

// A formatted number as a field shows it (leading blanks dropped).
QString shownNumber(const QString& formatted);
// The first word of text (letters a to z upper-cased); "-" when there is none.
QString wordOrDash(const QString& text);
// The text read as a real / an integer with the field readers; the reader's failure value
// (undefReal / undefInt) when it is not one (so a field of dashes reads as undefined).
double realOf(const QString& text);
int32_t intOf(const QString& text);
// A stretch followed by the buttons.
QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* cancel);

} // namespace kvp
