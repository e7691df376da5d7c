#pragma once
// Creation, deletion and numbering of the drawing's points, texts and info lines. Every
// editor command that adds to the drawing goes through these procedures; they build records
// from the defaults of DrawingState (curPktnr, curPkode, curOprind, curX, curY, curZ,
// curIRot, curGrp, curPhotoIdx, activeCode, curText), which the caller sets first.
//
// Positions are internal axes (xp westward, yp northward, metres), heights undefReal when
// missing. Deletion marks a record with the number of the deletion (slettet) so that the
// last deletion can be undone; the records stay in their lists.
//
// drawingChanged: newPoint and deletePoint set it; newText, deleteText and undeleteLast do
// not, so a command that calls them runs inside a DrawingChange (drawingchange.h), which
// sets it.
#include "editor/procedures/drawingstate.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kvp {

// A position (metres, internal axes) of the figure procedures.
struct FigurePoint {
    double x = 0, y = 0, z = undefReal;
};

// A new point from the defaults, linked after `after` (at the head of an empty list; after
// may be null only then, or to link at the head); `after` then refers to the new point.
punkttype* newPoint(DrawingState& d, punkttype*& after);
// A new text from curText, appended.
txt_type* newText(DrawingState& d);
// A new info line, appended: its text as given when the text begins with 8 or 80..90 (its
// kind is that number), else "<kind> <text>".
infotype* newInfoLine(DrawingState& d, int32_t kind, const QString& text);
// Appends a point (code "0") to the auxiliary list, which always reads as one line 1, .., 9.
punkttype* makeTempPoint(DrawingState& d, const QString& number, double x, double y, double z);

// The number after `number`: "1" in an empty drawing; a whole number plus one; a number
// without "." followed by ".1"; otherwise the part through the first "." followed by the
// whole number after it plus one (12.9 gives 12.10, K.12 gives K.13). When the part after
// the "." is not a whole number (K.A, 12.3.4), the result is the number followed by ".1",
// and such a made-up number is always checked as with the uniqueness flag, so it never names
// an existing point. With unique: while the result exists, the result followed by ".1",
// ".2", ... in turn.
QString nextPointNumber(const DrawingState& d, const QString& number, bool unique);
// True when a point (deleted ones too) has the trimmed number.
bool pointNumberExists(const DrawingState& d, const QString& number);
// The origin text of new points by originMode: job, initials, today's date, specialOrigin;
// any other mode gives curOprind unchanged.
QString getDefaultOrigin(const DrawingState& d);
// Replaces the point's geometry digit (the code's base and curSecondDigit kept).
void setGeometryDigit(DrawingState& d, punkttype& p, QChar digit);

// Marks the point deleted. Unless noQuestion, an end point (digit 6, 8 or 9) offers to move
// its digit to the preceding point of the same base code ("Skal Geomtrikode flyttes til
// før-punkt").
void deletePoint(DrawingState& d, punkttype& p, bool noQuestion);
// Marks the text deleted (drawingChanged not set: see above).
void deleteText(DrawingState& d, txt_type& t);
// Restores the records of the most recent deletion, unselected (drawingChanged not set).
void undeleteLast(DrawingState& d);

// Figures appended at the end of the list, numbered on from the last point, coded with
// activeCode: a segment 1, 9; a quadrangle 1, 1, 1, 1 and 8 (closed) or 9, the first corner
// repeated; a triangle 1, 1, 1, 8; a four-point line 1, 1, 1, 9.
void addLineSegment(DrawingState& d, const FigurePoint& a, const FigurePoint& b);
void addClosedQuadrangle(DrawingState& d, bool closed, const std::array<FigurePoint, 4>& corners);
void addClosedTriangle(DrawingState& d, const std::array<FigurePoint, 3>& corners);
void addFourPointLine(DrawingState& d, const std::array<FigurePoint, 4>& points);
// One point at the end: code of base code (activeCode for "-") and the geometry digit.
punkttype* addCodedPoint(DrawingState& d, QChar digit, const QString& code, double x, double y, double z);
// One point at the end from a text line of three reals in the project's axis order (with
// geographic: latitude and longitude in degrees, transformed into the project's system).
// False, and nothing created, when the first two numbers are missing or the transformation
// fails. The code attributes are left for refreshCodeAttributes.
bool addPointFromLine(DrawingState& d, const QString& line, bool selected, bool geographic);
// One closed triangle or quadrangle per face of importFaces; faces naming a vertex that
// importVertices lacks are skipped, and their number is returned.
int addFacesAsObjects(DrawingState& d);
// One single point per vertex of importVertices; with as many colours, rval1..3 = r, g, b.
void addCloudPoints(DrawingState& d);

// Appends the relation: the point placed from the base line b1-b2.
void addOrthoRelation(DrawingState& d, const punkttype& p, const punkttype& b1, const punkttype& b2);
// The position of orthogonal point `number`: offset to the right of its base line (seen from
// its first point), along the line from its first point (-1000 - P: P percent of the
// line's length). False, position unchanged, when the relation or a base point is missing or
// the base points coincide.
bool getOrthoPoint(const DrawingState& d, const QString& number, double offset, double along, double& x,
                   double& y);
// Three orthogonal points (side, along), (0, 0), (-side, along) on the base line b1-b2, the
// last with digit 8 (orthoFigClosed) or 9; with orthoFigBoth the same again on b2-b1.
void addOrthoFigure(DrawingState& d, const punkttype& b1, const punkttype& b2);

} // namespace kvp
