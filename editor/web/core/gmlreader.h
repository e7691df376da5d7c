#pragma once
// The geometry of a GML or CityGML file into the drawing: points, lines and areas of the
// chosen feature types, with codes that carry the geometry digit, and element attributes and
// simple values as info lines of kind 80. The file is scanned once, front to back.
//
// Feature types: the theme list is a list of element names (blank, comma or semicolon
// separated, compared upper-cased without prefix); an element whose whole name is one of
// them starts a feature. "-" reads every geometry with the drawing's active code.
//
// Stored positions: xp = -x (the easting), yp = y (the northing). A Point gives one point
// (digit 0), a LineString a line (1, the last 9), the rings of a Polygon or Surface one
// area: the inner rings first, each ending in 6, then the outer ring ending in 8. A GML 2
// coordinates text is read tuple by tuple; a pos or posList by its srsDimension, else by the
// heights flag (x y z with heights, x y without). A coordinate that does not read ends its
// element.
//
// The 3D code table (CityGML textures): each Polygon gets its own code from 100 up, and the
// polygons whose identifier a ParameterizedTexture target names get a table entry with the
// texture's file name.
//
// Malformed XML ends the reading where it fails; what was read stays and the result says so.
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace kvp {

struct DrawingState;

struct GmlReadOptions {
    QString themes = QStringLiteral("-");
    bool keepOrigin = false;       // leave the origin of new points as the caller set it
    bool codeFromName = true;      // a feature without a code-table row: its name cut to the code length
    bool heights = true;           // read heights (else the active height)
    QString defaultCode = QStringLiteral("-");
    QString codeTableFile;         // the 3D code table to write; empty: none
};

struct GmlReadResult {
    int points = 0;   // points made
    bool ok = true;   // the whole file was read
    QString error;    // why not
    int codeTableEntries = 0;   // lines of the 3D code table
    bool codeTableWritten = false;
};

GmlReadResult readGMLBytes(DrawingState& d, QByteArrayView bytes, const GmlReadOptions& options);
GmlReadResult readGML(DrawingState& d, const QString& fileName, const GmlReadOptions& options);

// One line of the 3D code table the reader writes.
QString gmlCodeTableLine(const QString& code, const QString& textureFile);

} // namespace kvp
