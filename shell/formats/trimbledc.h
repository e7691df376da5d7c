#pragma once
// Reader of Trimble DC data-collector files (format 8 of the raw-data conversion).
//
// A DC file is one record a line: characters 1-2 the record type, 3-4 the face ("F1", "F2"),
// then fields of 16 characters at fixed positions. Observations mode writes the job line, the
// instrument, atmosphere and prism info lines, station lines (02, E0) and observation lines
// (79, D9); coordinates mode writes point lines (69, and 66 with 7 coordinate decimals).
// Angles are written with 4 decimals and distances, heights and coordinates with 3; these
// decimals belong to the reader (the project's settings are not changed).
#include "shell/formats/conversionoutput.h"

#include <QString>

#include <iosfwd>

namespace kvp::formats {

enum class TrimbleDcData { Observations = 1, Coordinates = 2 };

struct TrimbleDcOptions {
    TrimbleDcData data = TrimbleDcData::Observations;
    // Average each face-one / face-two pair of D9 records into one observation line (only
    // the F2 line is written); off: every D9 record is written as it comes.
    bool averageFaces = false;
};

// The stream layer: reads the DC lines of in, writes the record lines to out. A record field
// that must be a number and is not gives ok false with "Fejl i datafilen <name>, linie <n>
// (post <type>): <what>" (name is only used in that text); records holds the lines written
// before it.
ConversionResult ConvertTrimbleDc(std::istream& in, std::ostream& out, const TrimbleDcOptions& options,
                                  const QString& name = QString());

// The form's call. rawFile is read as given; outputFile is the completed catalogue name, which
// is replaced whole (never appended to) when the conversion succeeds and left as it was
// otherwise. A missing raw file gives "Datafilen: <raw file> findes ikke ....".
ConversionResult ReadTrimbleDc(const QString& rawFile, const QString& outputFile, TrimbleDcData data,
                               bool averageFaces);

} // namespace kvp::formats
