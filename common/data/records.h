#pragma once
// The plain records that carry the suite's data: points, texts, info lines, constructions,
// code-table rows, views, parameter entries and small helper records.
//
// Every record is created zero-filled: empty texts, 0, false, no link. A real field that has
// no value holds undefReal and an integer field undefInt (undef.h); the creation routines of
// the drawing set those markers where a fresh record means "no value" (rval1 to rval4).
// Links are plain pointers: the list that holds a record owns it and frees it when unlinked.
#include "common/data/undef.h"

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QImage;

namespace kvp {

struct infotype;

// One point of a drawing or catalogue; an element of the doubly linked point list.
// xp is the internal first (westward) plane coordinate, yp the northward one, zp the height
// (undefReal when missing); under axis orders "NE" and "EN" xp holds the negated easting.
struct punkttype {
    QString pktnr;    // point number as read or typed
    QString pkode;    // base code, geometry digit and optional second digit
    int32_t gkod = 0; // the geometry digit of pkode as an integer
    QString oprind;   // origin text ("-" when none)
    double xp = 0, yp = 0, zp = 0;
    int32_t xs = 0, ys = 0, zs = 0;                    // last screen position in pixels, set by the renderer
    double rval1 = 0, rval2 = 0, rval3 = 0, rval4 = 0; // extra values R1..R4 of the record
    int32_t pcolor = 0, pStyle = 0, pwidth = 0;
    int32_t codeTableIdx = 0; // row of the code table that pkode matched
    bool selected = false;
    bool vis = false;         // shown (code visible, not deleted)
    bool scaleOK = false;     // current scale inside the code's scale range
    bool orto = false;        // made by an orthogonal construction
    bool inside = false;      // inside the current plot frame
    bool plotramme = false;   // belongs to the plot frame
    int32_t objekt = 0;       // object kind, set by the renderer
    int32_t bloknr = 0;       // spatial cell number
    int32_t quadniv = 0;      // quadtree level of the cell
    infotype* info = nullptr; // first info line of the point
    int32_t slettet = 0;      // 0 live; else the number of the deletion that removed it
    int32_t iRot = 0;         // integer I1 of the record (rotation)
    int32_t grp = 0;          // group number (I2); 0 none
    int32_t photoIdx = 0;     // photo index (I3)
    punkttype* prev = nullptr;
    punkttype* next = nullptr;
};

// One placed text; an element of the singly linked text list.
struct txt_type {
    QString pkode;
    double xp = 0, yp = 0, zp = 0; // insertion point and height
    int32_t pcolor = 0;
    double rot = 0; // rotation in the project's angle unit
    int32_t size = 0;
    int32_t just = 0;
    int32_t textboks = 0; // text-box style, 0 none
    int32_t codeTableIdx = 0;
    QString txt;
    bool selected = false, vis = false, scaleOK = false, plotramme = false;
    int32_t bloknr = 0, quadniv = 0;
    infotype* info = nullptr;
    QString font;
    int32_t slettet = 0;
    int32_t grp = 0;
    std::array<QPoint, 4> txtExtend{}; // corners of the drawn text on screen (pixels)
    txt_type* next = nullptr;
};

// One info (attribute) line attached to the point or text that follows it in a catalogue.
struct infotype {
    int32_t infoType = 0;      // record type of the line as read (8 for info lines)
    QString info;              // the whole line as read
    bool seqStart = false;     // first line of the info lines of one object
    infotype* undoP = nullptr; // counterpart of this line in an undo copy
    infotype* next = nullptr;
};

// One orthogonal construction: base line pnr1-pnr2 and the constructed point pnr.
struct ortotype {
    QString pnr1, pnr2, pnr;
    ortotype* next = nullptr;
};

// One placed symbol.
struct symbtype {
    QString pkode;
    int32_t gkod = 0;
    double xp = 0, yp = 0, zp = 0;
    symbtype* next = nullptr;
};

// One row of a code table (rows 0..500, row 0 the template row). Colour fields ending in
// _org hold the colour number as written in the file, the others the colour for drawing.
struct table_type {
    QString kode;
    QString beskriv;
    int32_t antal = 0; // objects of the drawing that use the row
    bool vis = false;
    double minScale = 0, maxScale = 0;
    QString dsfl_k, dsfl_u;
    int32_t accu = 0, level = 0;
    int32_t color = 0, color_org = 0;
    int32_t lineWidth = 0, lineStyle = 0;
    int32_t fontNr = 0;
    QString cell, symb;
    int32_t symbColor = 0, symbColor_org = 0;
    int32_t symbFontNr = 0;
    double symbSize = 0;
    int32_t symbType = 0;
    int32_t textColor = 0, textColor_org = 0;
    int32_t textFontNr = 0;
    double text_width = 0, text_height = 0;
    int32_t textboks = 0;
    int32_t shapeFillStyle = 0, shapeLineWidth = 0, shapeLineStyle = 0;
    int32_t shapeLineColor = 0, shapeLineColor_org = 0;
    int32_t shapeFillColor = 0, shapeFillColor_org = 0;
    int32_t lineColor1 = 0, lineColor1_org = 0, lineWidth1 = 0, lineStyle1 = 0;
    int32_t lineColor2 = 0, lineColor2_org = 0, lineWidth2 = 0, lineStyle2 = 0, lineUse2 = 0;
    int32_t textOutline = 0, textOutLineColor = 0, textOutLineColor_org = 0;
    int32_t geomType = 0;
    QString feature; // feature (layer) name
    int32_t snapActive = 0, locked = 0, priority = 0;
    int32_t tabIdx = 0; // the row's own index
};

// One 3D material row of a code.
struct table_data_3d {
    QString mat_type; // object keyword
    QString mat_code;
    QString mat_theme;
    int32_t mat_color = 0;
    QString mat_filename; // texture or 3D symbol file, "-" for none
    float mat_scale = 0;
    std::array<float, 3> mat_direction{}; // [0] transparency 0..1, [2] cube-map flag
    std::array<float, 10> mat_txtCoord{}; // texture coordinates
    int32_t mat_lib_used = 0;
    bool mat_pickable = false;
};

// One view window: corners and rotation.
struct view_type {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0, rot = 0;
};

// One coordinate entry of lists and calculations; afs is the plane distance, afs3d the
// space distance; mx, my, tx, ty are filled by the calculation that uses the list.
struct coord_type {
    QString pktnr;
    int32_t irot = 0;
    int32_t kod = 0;
    double xp = 0, yp = 0, zp = 0, afs = 0, afs3d = 0, mx = 0, my = 0, tx = 0, ty = 0;
};

// One instrument communication entry (tovr2.par); every field is a text.
struct kvpcomm_type {
    QString active, besk, databit, parity, stopbit, comnr, baud, acknack, ack, nack, defext, cts, pads, ilev;
};

// One parameter entry: txt is a caption of up to 63 characters, value the entry's value as
// read (without its number).
struct kvppar_type {
    QString txt;
    QString value;
};

// One extra menu entry (tovr3.par): caption and the program to start.
struct supMenu_type {
    QString txt;
    QString exe;
};

// One line of kvpinit.par: short name, long name, path.
struct initline {
    QString kort, lang, sti;
};

// One entry of a sortable point array; idx is the point's index in its source, pnrdbl the
// number as a real for numeric sorting.
struct pktArrType {
    QString pktnr, pkode, oprind;
    double xp = 0, yp = 0, zp = 0;
    int32_t idx = 0;
    int32_t pnrlen = 0, pkolen = 0;
    double pnrdbl = 0;
};

struct XYZType {
    double x = 0, y = 0, z = 0;
};

struct RGBType {
    double r = 0, g = 0, b = 0;
};

// Vertex indices i, j, k and n (neighbour or number).
struct TriangleType {
    int32_t i = 0, j = 0, k = 0, n = 0;
};

// One pair of an old record and its copy, used to re-point links when lists are deep-copied.
struct TPointerCombo {
    void* OldPtr = nullptr;
    void* NewPtr = nullptr;
    QString Name;
};

// One georeferenced background picture of a drawing. Bitmap owns the loaded picture (the
// image type belongs to the GUI layer, so only a handle is kept here); reset it to clear.
struct Picture_type {
    QString PictName;
    QString FileName;
    std::shared_ptr<QImage> Bitmap;
    // Picture rotation: the bitmap as it was before it was first turned (null while it never
    // was), so that a new angle turns the picture itself, not an already turned copy.
    std::shared_ptr<QImage> UnrotatedBitmap;
    int32_t PixFormat = 0;
    // Placed extent and extent from its world data; Rect.rot is the picture's turn in radians,
    // counter-clockwise on the screen (RotateBitmap32, the picture list file; the commands take
    // clockwise degrees as typed and convert them).
    view_type Rect, RectOrig;
    bool Used = false, Vis = false, Mono = false, TransP = false;
    int32_t TransPColor = 0;
    int32_t AlphaPct = 0, Light = 0, Contrast = 0;
    bool onTop = false, plotramme = false, wms = false, located = false;
};

// A small record of the editor: one code with its visibility and pick flag.
struct code_type {
    QString code;
    bool vis = false, pickable = false;
    int32_t codeIdx = 0;
};

} // namespace kvp
