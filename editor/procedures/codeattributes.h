#pragma once
// Code attributes of points and texts from the code table (suite().codeTable), visibility of
// codes and records, the sorted list of the codes the drawing uses, and filter files.
//
// Only a code's base (PktnrBase) is looked up in the code table; a code the table lacks
// takes the defaults below.
#include "editor/procedures/drawingstate.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kvp {

struct PointCodeAttributes {
    int32_t pcolor = 1, pStyle = 0, pwidth = 1;
    bool vis = true;
    int32_t gkod = 0;
    int32_t codeTableIdx = 0;
};
struct TextCodeAttributes {
    int32_t pcolor = 1;
    bool vis = true;
    int32_t codeTableIdx = 0;
    int32_t textboks = 0;
    QString font;
};

// gkod from the code's geometry digit; colour, style, width (1 for a row width of 0) and
// visibility from the code's row, or colour 1, width 1, style 0, shown.
PointCodeAttributes getPointCodeAttributes(const QString& code);
// Colour, visibility, text box and font from the code's row, or colour 1, shown, no box and
// the default font.
TextCodeAttributes getTextCodeAttributes(const QString& code);
// Fill a record's attributes from its own code.
void applyPointCodeAttributes(punkttype& p);
void applyTextCodeAttributes(txt_type& t);
// The name of font number n in the font list (kvpWin.fon), else the default font (mav.par
// text font 1).
QString fontNameOf(int32_t n);
QString defaultFontName();
// The row's vis, or true when the code is not in the table.
bool codeVisible(const QString& code);
// False when scaleCheck is on and the code's row excludes the current display scale.
bool codeShownAtScale(const DrawingState& d, const QString& code);
// The warnings before a drawing command, each in the error window: a command under way, the
// code switched off, the code not shown at this scale.
void warnCurrentCode(const DrawingState& d, const QString& code);
// Attributes of every text and point that is not deleted, looked up once per code.
void refreshCodeAttributes(DrawingState& d);
// Switches the row of base code and every record that carries it (not deleted) on or off;
// those records lose their selection.
void showCode(DrawingState& d, const QString& baseCode, bool on);
// Switches every row and record; switching off deselects.
void showAll(DrawingState& d, bool on);

// Fills usedCodes with one entry per base code of the points, then the texts (the selected
// ones with the flag), antal counting the records; a code the table lacks gets a copy of row
// 0 with its code, shown, "Ikke i kodetabel !" and geomType 0 (point) or 4 (text). Sorted.
void buildUsedCodeList(DrawingState& d, bool selectedOnly);
void clearUsedCodeList(DrawingState& d);
// Sorts entries first..last (1-based) by trimmed code, character-code order.
void sortUsedCodes(DrawingState& d, int first, int last);
// One line per used code: the code, or with types "code | description | feature | type",
// type "Ingen", "Punkt", "Linje", "Flade", "Tekst" for geomType 0..4 ("Ingen" for others).
QStringList usedCodeLines(DrawingState& d, bool selectedOnly, bool withTypes);
// "code | description" for the rows 1..codeCount of the code table.
QStringList codeTableLines();

// Filter files: kind 1 "MAV1.FLT", 2 "MAV2.FLT" in the catalogue folder (or the default
// folder), kind 0 chosen in the file dialog "Indlæs filter". Lines "<kind> <interval>" fill
// the interval lists; the codes in the code intervals and the points in the point-number
// intervals are then switched on or off. A missing file: "Fejl ved filter-fil :<name>".
void loadFilter(DrawingState& d, int kind, bool on);
// The 1-based position of the code's base in codeList, or 0 (also when codeListOn is off).
int32_t codeListIndex(const DrawingState& d, const QString& code);

} // namespace kvp
