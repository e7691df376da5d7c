#pragma once
// Record lines of point catalogues (.pkt) and observation files (.obs): one record a line,
// the first field its record type.
//
//    2  instrument set-up          5  point defined by orthogonal measures from a base line
//    3, 4 polar observation        51, 52 the first and second base point of the next type 5
//    6  point                      8  comment, info, header or view line
//    10, 12 text without and with height; any other number is a foreign record
//
// Fields are read with the field readers (blank, tab or comma separated, double quotes group
// a field); numbers, codes and origins are upper-cased for a..z only. Numbers use "." as
// decimal mark whatever the locale; an undefined value is written as dashes of its field's
// width and reads back as undefined.
//
// Plane coordinates. A point has an easting Y and a northing X. A line holds them in the
// project's axis order (SuiteTables::axisOrder): under "NE" the northing comes first, under
// every other order the easting. The single-record parsers and formatters below work with
// (Y, X): they exchange the two under "NE" and leave them in line order otherwise, so that
// parsing a line and formatting it again keeps the coordinates where they were. The
// catalogue reader converts to the internal axes of the drawing (xp westward, yp northward):
//    "EN": xp = -first, yp = second      "NE": xp = -second, yp = first
//    any other order: xp = second, yp = first
//
// Field widths of the fixed layouts are minimum widths: a point number longer than 12 or a
// code or origin longer than 10 characters is written whole, never cut (cut numbers could
// merge two points). A text field that is empty or holds a separator is written in double
// quotes so that it reads back as one field.
//
// Decimals come from the project's working values (suite()): coordinates coordDecimals,
// heights heightDecimals, R1..R4 listCoordDecimals, angles angleDecimals, distances
// distanceDecimals, instrument and target heights instrHeightDecimals.
#include "common/data/cataloguelists.h"
#include "common/data/records.h"
#include "common/data/undef.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace kvp {

// ---- Single records (the text editor's record dialogs) ---------------------------------

// One point record (type 6). y is the easting, x the northing (metres), z the height;
// R1..R4 extra reals (rval1..rval4); I1 rotation (iRot), I2 group (grp), I3 photo index.
struct PointFields {
    QString number, code, origin;
    double y = undefReal, x = undefReal, z = undefReal;
    double r1 = undefReal, r2 = undefReal, r3 = undefReal;
    int32_t i1 = undefInt, i2 = undefInt, i3 = undefInt;
    double r4 = undefReal;
};

// One text record (type 10, or 12 when z is defined); (y, x) as for points. angle in the
// project's angle unit; size in the editor's text units (a size of 0 or less reads as 100);
// just the alignment; text the rest of the line.
struct TextFields {
    QString code;
    double y = undefReal, x = undefReal, z = undefReal;
    double angle = 0;
    int32_t size = 100;
    int32_t just = 1;
    QString text;
};

// One instrument set-up (type 2): station number and code, instrument height (metres) and
// the four repetition counts (horizontal angle, zenith angle, distance, levelling).
struct SetupFields {
    QString number, code;
    double instrumentHeight = undefReal;
    std::array<int32_t, 4> repetitions{undefInt, undefInt, undefInt, undefInt};
};

// One polar observation (type 3 or 4): angles in the project's angle unit, target height
// and slope distance in metres, the two eccentricities (along and across) in metres.
struct ObservationFields {
    int32_t type = 4;
    QString number, code;
    double horizontalAngle = undefReal, zenithAngle = undefReal, targetHeight = undefReal;
    double slopeDistance = undefReal, eccentricityAlong = undefReal, eccentricityAcross = undefReal;
};

// A point line or a plain coordinate line: the three reals in line order, no exchange.
struct PointOrXyzFields {
    QString number, code, origin;
    double first = undefReal, second = undefReal, third = undefReal;
    int32_t i1 = undefInt, i2 = undefInt;
};

// The first field of line as an integer, -1 when it is not one.
int32_t FieldToInt(QStringView line);

// Each parser gives false when a required field failed (the values read are kept all the
// same). A line of another record type is accepted with nothing read (the fields keep what
// they held), except for ParseCommentRecord, which accepts only type 8.
//   point: coordinates required; missing trailing fields give undefined values and an
//          empty origin.
//   text: coordinates, the height of a type 12, angle, size and alignment required; the
//         text starts one character after the alignment field (so further blanks are kept).
//   set-up: the number required; height and repetition counts as far as the line has them.
//   observation: all six reals required; type is 3 or 4 as read.
bool ParsePointRecord(QStringView line, PointFields& f);
bool ParseTextRecord(QStringView line, TextFields& f);
bool ParseSetupRecord(QStringView line, SetupFields& f);
bool ParseObservationRecord(QStringView line, ObservationFields& f);
// The text after the type field of a type-8 line, trimmed of blanks.
bool ParseCommentRecord(QStringView line, QString& comment);
// A type-6 line: number, code, first and second coordinate (required), height, origin, two
// integers. Any other line: three reals from its start (the first two required), number,
// code and origin "-", both integers 0.
bool ReadPointOrXYZLine(QStringView line, PointOrXyzFields& f);

// " 6 " number, code, first and second coordinate, height, origin, R1..R3 and, when R4 or
// one of I1..I3 is defined, I1..I3 and R4. Number and code are right-aligned when the
// right-alignment setting (tovr.par entry 42) is yes, else left-aligned.
QString FormatPointRecordFixed(const PointFields& f);
// "6," and the fields joined by ",", as far as form allows: "2D" number, code, coordinates;
// "3D" and the height; "OPR" and the origin ("-" when empty); "RVAL" and R1..R3; any other
// form (the full form "FULDT") and I1..I3, R4.
QString FormatPointRecord(const PointFields& f, QStringView form);
// "10 " (or "12 " with a defined height) code, coordinates, [height,] angle with the angle
// decimals, size, alignment and text. Writing the angle with its decimals keeps a text's
// rotation through any number of load and save cycles.
QString FormatTextRecord(const TextFields& f);
// " 2 " number, code, instrument height, then the repetition counts ("-" for an undefined
// one; none at all when all four are undefined, as in a line that had none).
QString FormatSetupRecord(const SetupFields& f);
// " 3 " or " 4 " (the record type kept; any other type is written as 4) number, code,
// horizontal and zenith angle, target height, slope distance, the two eccentricities.
QString FormatObservationRecord(const ObservationFields& f);
// " 8 " + comment.
QString FormatCommentRecord(const QString& comment);

// Raw-data readers: record lines with decimals of their own. A reader that writes its own
// number of decimals passes them here instead of changing the project's working values, so
// the settings a later save writes into tovr.par stay as the user set them.
struct RecordDecimals {
    int coord = 3;       // plane coordinates
    int height = 3;      // heights (and the reals of levelling lines)
    int angle = 4;       // directions and zenith angles
    int distance = 3;    // distances
    int instrHeight = 2; // instrument and target heights
};
// The project's decimals (coordinates under "GEO": the geographic decimals).
RecordDecimals ProjectRecordDecimals();
QString FormatSetupRecord(const SetupFields& f, const RecordDecimals& d);
QString FormatObservationRecord(const ObservationFields& f, const RecordDecimals& d);
// The short point line of the raw-data readers: " 6 " number (12), code (10), first and
// second coordinate in line order (no axis exchange), height, origin ("----------" when
// blank), i1 in 4 and i2 in 10 characters (dashes when undefined).
QString FormatPointRecordShort(const PointOrXyzFields& f, const RecordDecimals& d);
// The levelling line "11 ": number (12), then back sight, foresight, intermediate sight
// (height decimals, width 8), horizontal distance (distance decimals, width 8), height
// (width 9), height difference (width 10), and two further reals (width 8); the first five
// fields two blanks apart, the rest one. Undefined values print as dashes.
QString FormatLevellingRecord(const QString& number, const std::array<double, 8>& values, const RecordDecimals& d);

// Catalogue lines that only the save writes.
// " 8 1==> Kvp Grafisk Editor            , Katalog oprettet: <date>,<time>".
QString FormatHeaderLine1(const QDate& date, const QTime& time);
// " 8 2==> Opgave: <job>, Jnr.: <journal>, Init.: <initials>" (journal and initials trimmed).
QString FormatHeaderLine2(const QString& job, const QString& journal, const QString& initials);
// Header 2 from the project: the current job and tovr.adm lines 7 and 8.
QString FormatHeaderLine2();
// " 8 V<i>==> " and the corners (xmin, ymin), (xmax, ymax) of a view in internal axes,
// each converted to line order as a point is.
QString FormatViewLine(int i, const view_type& v);
// "51 " or "52 " (which = 51 or 52) and a base point number.
QString FormatBaseLine(int which, const QString& number);
// " 5 " number, code and the two orthogonal measures as they stand (first = the point's yp,
// second = its xp), never converted.
QString FormatOrthoRecord(const QString& number, const QString& code, double first, double second);

// The fixed point line and the full comma line straight into a Windows-1252 buffer (no line
// end), for the catalogue writer.
void AppendPointRecordFixed(QByteArray& out, const PointFields& f);
void AppendPointRecordFull(QByteArray& out, const PointFields& f);

// ---- Catalogue reader ---------------------------------------------------------------------

// What one load keeps between lines: the line count, the base points of the next type-5
// point and the view lines found (view entries 1..4 in internal axes; viewRead[i] says that
// entry i was read; element 0 unused).
struct CatalogueParseState {
    int64_t linesRead = 0;
    int64_t linesTaken = 0;   // read as a record, info, header or view line
    int64_t linesIgnored = 0; // not blank, but the first field is no record type
    QString lastBase1, lastBase2;
    bool viewLinesRead = false;
    std::array<view_type, 5> views{};
    std::array<bool, 5> viewRead{};
};

// Reads one catalogue line into lists. Gives false only when a point or text line was
// rejected (a required field failed): it creates no record. A line whose first field is not
// an integer (an empty line, a word) is ignored. Header lines (type 8 with "==>") are
// dropped; view lines fill state.views. Points (types 5, 6) and texts (10, 12) are appended
// with the select flag and take the latest info sequence as their info; unselected points
// of type 6 and texts widen the lists' extents. Types 51 and 52 set the base points of the
// next type-5 point, which also gets an orthogonal relation. Every other line becomes an
// info line, kept exactly as read. The line is UTF-16, or Windows-1252 bytes (the same
// result as for the decoded line).
bool ParseCatalogueLine(QStringView line, bool select, CatalogueLists& lists, CatalogueParseState& state);
bool ParseCatalogueLine(std::string_view cp1252Line, bool select, CatalogueLists& lists,
                        CatalogueParseState& state);

struct CatalogueReadResult {
    int64_t lines = 0;              // lines handed to ParseCatalogueLine
    int64_t rejected = 0;           // point and text lines rejected
    bool pointLimitReached = false; // reading stopped before a line at maxPoints points
};

// Reads whole lines (Windows-1252 bytes, or UTF-8 with utf8; LF, CR LF or CR; the last line
// may lack its end) into lists exactly as ParseCatalogueLine reads them one after another,
// until the end or until lists holds maxPoints points. Large inputs are shared out in parts
// over up to threads threads (each part read into lists of its own, then given the info
// sequence, base points and views in force before it and appended in order); the result,
// state and lists are those of reading the lines in order. A part holds at least minPartBytes.
CatalogueReadResult ParseCatalogueLines(std::string_view bytes, bool utf8, bool select, CatalogueLists& lists,
                                        CatalogueParseState& state, int64_t maxPoints, int threads,
                                        std::size_t minPartBytes = std::size_t(1) << 20);

// Reads a whole catalogue file's bytes: Windows-1252 lines ended by LF, CR LF or CR (a UTF-8 or
// UTF-16 byte-order mark selects that encoding), until the end or until lists holds
// maxPoints points.
CatalogueReadResult ParseCatalogueText(std::string_view bytes, bool select, CatalogueLists& lists,
                                       CatalogueParseState& state, int64_t maxPoints = 10000000);

// ---- Catalogue writer ---------------------------------------------------------------------

struct CatalogueWriteOptions {
    bool header = true; // header lines 1 and 2
    QDate date;         // of header 1 (null: today)
    QTime time;         // of header 1 (null: now)
    bool viewLines = true;
    std::array<view_type, 5> views{}; // view entries 1..4 for the view lines
    bool infoLines = true;
    bool selectedOnly = false;
    bool fullCommaForm = false; // points in the comma form "FULDT" instead of the fixed form
    bool orthoPoints = true;    // write type-5 points with their base lines
    // Threads that format long runs of points (the bytes are the same for any number).
    int threads = 1;
};

// The catalogue writer. Lines are Windows-1252 with CR LF: header lines, view lines, then the
// texts and the points (deleted records skipped, with selectedOnly unselected ones too).
//
// Info lines. Each record carries the latest info sequence before it in the file; a sequence
// is written once, directly before the first record that carries it. Texts and points keep
// their list order, texts first, except that a text carrying the sequence of points written
// after it is written beside those points (and when neither the next text nor the next point
// carries the sequence in force, the one whose sequence comes first in the info list goes
// next), so that a sequence shared by texts and points is written once and every record reads
// back with its own sequence. A record without a sequence after one was written reads back
// with that one. Sequences that no record carries (comments after the last record) follow at
// the end, except with selectedOnly. Without infoLines: all texts, then all points.
//
// A type-5 point is written as its "51", "52" and " 5 " lines when its relation and both base
// points (numbers compared without surrounding blanks) are there, else left out.

// Takes one block of whole lines; false stops the writing (a failed write).
using CatalogueBlockSink = std::function<bool(const QByteArray& block)>;

// Writes the catalogue of lists in blocks of about 1 MiB to sink. False when the sink
// failed (nothing is written after that).
bool WriteCatalogue(const CatalogueLists& lists, const CatalogueWriteOptions& options,
                    const CatalogueBlockSink& sink);

// The same catalogue as one byte array.
QByteArray FormatCatalogue(const CatalogueLists& lists, const CatalogueWriteOptions& options = {});

} // namespace kvp
