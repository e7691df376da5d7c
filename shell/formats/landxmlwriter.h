#pragma once
// Writer of point catalogues as LandXML 1.2 CgPoints (format 11 of the raw-data conversion).
//
// The file is UTF-8, one element a line: 12 head lines (the XML declaration, the LandXML
// element with its namespaces, schema location, version and the run's UTC date and time,
// the units, the coordinate system, the Application and Author elements, "<CgPoints>"), one
// CgPoint line per point record of the catalogue in catalogue order, and "</CgPoints>" and
// "</LandXML>". A CgPoint line:
//   <CgPoint name="<number>" oID="<number>" code="<base code>" desc="<origin>" role="measured"
//   timeStamp="<time stamp>"><first> <second> <height></CgPoint>
// with the base code of the project's code system, the coordinates and the height with the
// project's decimals (blanks trimmed; an undefined value gives its dashes), and the time stamp
// of the run in UTC ("2026-12-31T16:45:07.123Z"). Names, codes and origins are XML-escaped.
// An origin of dashes only (the catalogue's empty origin) is written empty. Lines of the catalogue
// other than point records are skipped.
#include "shell/formats/conversionoutput.h"

#include <QDateTime>
#include <QString>

#include <iosfwd>

namespace kvp::formats {

// The head (lines 1 to 12) and the footer (the two closing lines) for a run at utc.
void WriteLandXmlHeader(std::ostream& out, const QDateTime& utc);
void WriteLandXmlFooter(std::ostream& out);

// The stream layer: catalogue lines (Windows-1252, LF or CR LF) from in, the LandXML to out,
// time-stamped utc. records is the number of CgPoints written.
ConversionResult ConvertCatalogueToLandXml(std::istream& in, std::ostream& out, const QDateTime& utc);

// The form's call: both names used as given. A catalogue that cannot be read gives
// "Filen <catalogue> kan ikke åbnes !", a LandXML file that cannot be written "Filen <file>
// kan ikke gemmes !" (an existing file is then left as it was). No message on success.
ConversionResult WriteLandXml(const QString& catalogue, const QString& landXmlFile);

} // namespace kvp::formats
