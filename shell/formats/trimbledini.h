#pragma once
// Reader of Trimble DINI digital-level files (format 9 of the raw-data conversion).
//
// A line's kind stands in columns 18-20: "TO " lines become info lines, "KD1" and "KD2" lines
// measurement lines; every other line is skipped. A measurement line carries its point
// number in columns 22-48 and up to three tagged values: tag in 50-51 (Rb, Rf, Rz, Sh, Db)
// with its value in 53-70, tag in 73-74 (HD, dz) with 76-93, and tag in 96-97 ("Z ") with
// 99-116. Each measurement line gives one levelling line (Rb, Rf, Rz, HD, Z, dz, Sh, Db; a
// value not on the line prints as dashes), except that a foresight (Rf) is held and written
// together with the next non-blank line, under that line's point number.
#include "shell/formats/conversionoutput.h"

#include <QString>

#include <iosfwd>

namespace kvp::formats {

// The stream layer: reads in, writes the levelling and info lines to out (the project's
// decimals). Never fails on content.
ConversionResult ConvertTrimbleDini(std::istream& in, std::ostream& out);

// The form's call: rawFile as given, outputFile the completed catalogue name (replaced whole).
// A missing raw file gives "Datafilen: <raw file> findes ikke ...." and writes nothing.
ConversionResult ReadTrimbleDini(const QString& rawFile, const QString& outputFile);

} // namespace kvp::formats
