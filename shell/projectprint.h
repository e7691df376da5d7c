#pragma once
// Printing the project information ("&Udskriv"): plain text lines in a fixed-pitch font on
// the printer chosen in the print dialog.
#include <QFont>
#include <QStringList>

class QPrinter;

namespace kvp::shell {

// The font of the window's description lines and of the printout.
QFont DescriptionFont();

// Prints lines top to bottom, one a line, a new page when one is full. False when the
// printer could not be started.
bool PrintLines(QPrinter& printer, const QStringList& lines, const QFont& font = DescriptionFont());

} // namespace kvp::shell
