#pragma once
// Readers of LandXML and HeXML files (format 10 of the raw-data conversion).
//
// LandXML. Coordinates mode writes a point line for each CgPoint ("name", "code" or the
// description "desc" with blanks, commas and semicolons turned into "_", whichever of the two
// comes later; content "N E Z"). Observations mode writes a station line for each target
// point of an instrument set-up (its height and code from the set-up of that station) and an
// observation line for each RawObservation (code from the CgPoint of its target, when there
// is one). With geometry coding only the plan features' line geometry is written: a Line's
// start ".1" and end ".9", a Curve's start and centre ".3" and end ".9", and each point of an
// IrregularLine's PntList3D ".2", its last ".9"; the code's base is the feature name before
// its first "_" (or the code of the CgPoint that a Start or End refers to).
//
// Element names are compared without namespace prefix and upper-cased; an attribute counts
// for a key when its upper-cased name contains the key ("NAME" also takes "stationName").
// An empty tag (<CgPoint/>) gets the actions of its start tag only.
//
// HeXML. Each <Point uniqueID=...> gives a point line when it ends, with the code of its
// <PointCode code=...> and the coordinates of its <Grid N= E= hghtE=>; each <Attribute
// name= value=> an "80 <name>: <value>" line. Code and coordinates carry over to a point that
// lacks them.
//
// Point names and codes are Windows-1252 in the output (characters outside it become "?").
// The point and set-up tables grow as the file needs; nothing else is kept per element.
#include "shell/formats/conversionoutput.h"

#include <QString>

#include <iosfwd>

namespace kvp::formats {

struct LandXmlOptions {
    bool observations = true;    // "Datatype" on "Observationer"
    bool geometryCoding = false; // "Geometrikodning"
};

// The stream layers. A document that is not well-formed, or an attribute that must be a
// number and is not, gives ok false with a message naming name; records counts the lines
// written before it.
ConversionResult ConvertLandXml(std::istream& in, std::ostream& out, const LandXmlOptions& options,
                                const QString& name = QString());
ConversionResult ConvertHeXml(std::istream& in, std::ostream& out, const QString& name = QString());

// The form's calls: xmlFile as given; outputName as typed, completed by ExpandSuiteFileName
// with kind 7 (observation file) when observations is on, else kind 6. The output is replaced
// only when the whole file was read; otherwise it is left as it was. A missing file gives
// "Datafilen: <file> findes ikke ....".
ConversionResult ReadLandXml(const QString& xmlFile, const QString& outputName, bool observations,
                             bool geometryCoding);
ConversionResult ReadHeXml(const QString& xmlFile, const QString& outputName, bool observations);

} // namespace kvp::formats
