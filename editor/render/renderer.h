#pragma once
// The full redraw of the graphic editor's map (plotpunkter) and the primitives it draws
// with: object geometry (straight, spline and arc vertices), blended areas, dotted lines,
// point symbols and markers, point labels and text objects. One code path for the screen's
// back buffer, a bitmap export and the printer: each is a QPainter on a target.
//
// World positions are the drawing's internal axes (xp westward, yp northward, metres),
// converted through the drawing state's current view (viewtransform.h); screen positions
// are integer pixels of the target, column to the right and row downwards.
#include "common/data/settingtypes.h"
#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/ezline.h"
#include "editor/render/widestroke.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QBrush>
#include <QImage>
#include <QPen>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace kvp {

// The display switches of the redraw (mav.par entries, defaults as a missing entry gives).
struct RenderSettings {
    bool ktolk = true;                                // 1: lines, areas and symbols by the code table
    bool ftolk = true;                                // 2: areas filled
    QString labelMode = QStringLiteral("I");          // 3: "P", "K", "O", "Z", "L", "I" (none)
    // 5 and 6, the grid shown and its interval: the drawing state's crossVisible, crossInterval.
    int gridColour = 0;                               // 25: colour number
    bool gridLines = false;                           // "&Net-linjer": lines instead of crosses at the nodes
    bool gridNumbers = false;                         // "&Tal": coordinate numbers at the edges
    int backgroundColour = 0;                         // 8: colour number
    bool splineOn = true;                             // 14: code-2 vertices as a smooth curve
    bool showSymbols = true;                          // 15
    bool showTexts = true;                            // 16
    bool smallPunkt = true;                           // 17: no vertex markers
    double labelAngle = 180;                          // 32: degrees
    int lineWidthUnit = 1;                            // 34: 1..6
    int cloudPixelSize = 2;                           // 35
    int defaultFillStyle = 1;                         // 36
    bool lineTypesOn = true;                          // 37
    int highlightColour = 255;                        // 38
    bool lineWidthsOn = true;                         // 39
    bool scaleVisibilityOn = true;                    // 40
    int printLineFactor = 1;                          // 48
    bool showPictures = true;                         // 50
    int vertexColour = 0;                             // 57
    bool vertexSolid = true;                          // 58
    int selectedColour = 255;                         // 59
    bool selectedFilled = true;                       // 60
    int selectedMarkSize = 2;                         // 67
    QString symbolFont = QStringLiteral("Wingdings"); // 29
    QString labelFont = QStringLiteral("ARIAL");      // 30
    QString textFont;                                 // 31: the grid numbers' font (empty: the painter's)
    // The label font's size (points) and colour, as the point-label dialog sets them. A colour
    // not set writes black labels on a white background and white ones on any other.
    int labelFontSize = 10;
    QColor labelFontColour;
    // Switches outside mav.par.
    bool lineAntiAliasing = false; // "Linje &kantudjævning"
    bool highlightSelected = false;
    bool markSelected = true;
    bool coloursOn = true;
    bool labelTransparent = true;
    int labelBackground = 0;
    bool textOutlinesOn = false;
    bool codePriorityOn = false;
    bool labelSelectedOnly = false;
    bool blocksAllowed = true; // "Benyt blokke": spatial blocks in drawings of many points
    // "Punktf&arver": a point whose spare values R1, R2, R3 are all defined is drawn (marker,
    // font symbol, cloud pixel) in the RGB colour they give as red, green, blue 0..255.
    bool pointColoursOn = false;
    // Code of the triangle mesh (the drawing's importFaces over importVertices); the mesh is
    // drawn only when the code is in the code table, shown and inside its scale range.
    QString meshCode;
    // The brush of areas whose code has fill style 0, as the default-fill menu last set it
    // (its transparent entries keep the brush).
    Qt::BrushStyle brushStyle = Qt::SolidPattern;

    static RenderSettings fromMav(const MavSettings& mav);
    // The settings that the display menus change, written back into their mav.par entries.
    void storeInMav(MavSettings& mav) const;
    // The grid of mav.par (entries 5 and 6; an interval of 0 or less keeps 10) into the drawing.
    static void gridFromMav(const MavSettings& mav, DrawingState& d);
};

// The colour of a point's marker or symbol: a colour number (ColorOfIndex), or a direct RGB
// colour. Colour numbers convert implicitly, so callers that have one pass it as before.
struct PointColour {
    int index = 0;
    bool direct = false;
    QRgb rgb = 0;
    PointColour(int colourNumber = 0) : index(colourNumber) {}
    static PointColour fromRgb(QRgb value) {
        PointColour c;
        c.direct = true;
        c.rgb = value;
        return c;
    }
};

// A point's own colour from its spare values rval1, rval2, rval3 as red, green, blue (each
// rounded and clamped to 0..255); false, colour untouched, when one of them is undefined.
bool pointOwnColour(const punkttype& p, PointColour& colour);

// worldToScreen of one view, with the view's constants taken once: the redraw maps every
// point through it. Gives the very pixels worldToScreen gives.
class ScreenMapping {
  public:
    explicit ScreenMapping(const DrawingState& d);
    QPoint operator()(double x, double y) const {
        if (turned) return worldToScreen(d, x, y);
        return {pixel(right - x, scaleX, originX), pixel(top - y, scaleY, originY)};
    }

  private:
    static int32_t pixel(double offset, double scale, double origin) {
        const double p = offset * scale + origin;
        if (std::isnan(p)) return 0;
        // Round half to even as nearbyint does in the default rounding mode: the sum is
        // rounded to a whole number because 1.5 * 2^52 leaves no bits for a fraction.
        constexpr double shifter = 6755399441055744.0;
        const double clamped = std::clamp(p, -32768.0, 32767.0);
        return int32_t((clamped + shifter) - shifter);
    }
    const DrawingState& d;
    bool turned;
    double right, top, scaleX, scaleY, originX, originY;
};

enum class UpdateType { Screen = 0, Printer = 1, Bitmap = 2, ScreenNotPresented = 3 };

// View entry 5 of a bitmap export: the window centre and half size (metres, internal axes).
struct ExportWindow {
    double centreX = 0, centreY = 0, halfX = 0, halfY = 0;
};

struct RenderResult {
    int visiblePoints = 0;
    int objectsDrawn = 0;
    int symbolsDrawn = 0;
    int textsDrawn = 0;
    double currentScale = 0; // 1:N
    double pixelsPerMetre = 0;
    QString scaleText; // "1:N (WxHm)", or a blank when the view has no height
};

// Brush of a code-table fill style: 2 diagonal cross, 3 cross, 4 diagonal hatch, 9 none;
// every other style (the transparent ones 5 to 8 too) solid.
Qt::BrushStyle brushOfFillStyle(int style);
// Penstyle of a code-table line style 0..5 (solid, dash, dot, dash-dot, dash-dot-dot,
// none); other numbers solid.
Qt::PenStyle penStyleOfLineStyle(int style);
// Screen colour of a colour number (ColorOfIndex); invalid for the no-colour entry.
QColor colourOfIndex(int n, const SuiteTables& s = suite());
// A text rotation in the project's angle unit (suite's angleUnit) as degrees.
double rotationToDegrees(double rotation, const QString& angleUnit);

// A picture's display settings on a piece of it (Format_ARGB32): applyPictureAdjustments
// (grey, transparency, then the brightness and contrast tables).
void applyPictureSettings(QImage& piece, const Picture_type& pic);

class Renderer {
  public:
    explicit Renderer(DrawingState& d, const SuiteTables& s = suite());

    RenderSettings settings;
    TEZLine EZLine;
    int pixelsPerInch = 96;
    QStringList pictureSymbols;                 // files of picture symbols (type 2), from 0
    QStringList svgSymbols;                     // files of SVG symbols (type 4), from 0
    std::function<bool()> abortRequested;       // polled between records
    std::function<void(const QString&)> status; // panel 0 texts while drawing
    ExportWindow exportWindow;                  // for UpdateType::Bitmap

    // Spatial blocks. After a redraw that found more than 5000 points (d.blockNumbering), in an
    // unrotated view and with settings.blocksAllowed, points and texts whose block (bloknr)
    // does not match viewBlock (cellsMatch) are left out before they are converted.
    // d.cellsOutdated makes the next redraw give every point and text its block first
    // (rebuildBlocks).
    bool useBlocks = false; // in effect in the redraw under way, or in the last one
    // Lines and areas of straight vertices only whose vertices' screen box misses the drawing
    // area are neither curved nor drawn (they could not show); objectsCulled counts them in
    // the last redraw. Off, every object is made and tested as it is drawn.
    bool cullOffArea = true;
    int objectsCulled = 0;
    int32_t viewBlock = 0;  // the cell that holds the drawing area
    // Where blocks may be used (and objects off the area are culled), the points are walked by
    // the drawing's runs (d.pointRuns): a skippable run whose box lies away from the drawing
    // area, beyond what any of its symbols, marks or arrows could reach, is passed over
    // without touching its records, and its points count as out of view (scaleOK and inside
    // clear, as for a block left out). Off, every point is walked.
    bool useRunIndex = true;
    int runsSkipped = 0; // in the last redraw
    // Solid lines and area outlines of pen width 2 or more on the back buffer or a bitmap are
    // swept straight into its pixels (widestroke.h) while the painter would draw them unaltered
    // (no antialiasing, transform or clip, plain composition, opaque colour). Off, the painter
    // strokes every one.
    bool useWideStroke = true;

    // The print frame: its four corners (metres, internal axes), drawn on screen while
    // plotBoxShown. The page furniture (north arrow, legend, scale bar) is drawn through
    // pageFurniture on every target while the frame is shown, unless noPlotFurniture.
    bool plotBoxShown = false;
    std::array<QPointF, 4> plotBoxCorners{};
    bool noPlotFurniture = false;
    std::function<void(QPainter&, UpdateType)> pageFurniture;
    // printing: the frame pass draws only the objects of a plot-frame template (plotramme),
    // which every other printer pass leaves out.
    bool framePass = false;

    // The full redraw into an image (screen back buffer, or a bitmap export), which is
    // cleared to the background first.
    RenderResult plotpunkter(QImage& target, UpdateType type = UpdateType::Screen);
    // The full redraw onto a printer's painter inside page (device pixels).
    RenderResult plotpunkterPrinter(QPainter& painter, const QRect& page);

    // --- Primitives (public for the commands that draw feedback and for tests) ------------
    struct ObjVertex {
        int code = 0;
        double x = 0, y = 0, z = 0;
    };
    std::vector<ObjVertex> objectBuffer; // at most objBufferCapacity
    std::vector<QPoint> screenPolyline;  // at most objBufferCapacity
    std::vector<int> ringEnds;           // screenPolyline sizes at the end of each ring
    bool multiRing = false;
    bool hasSplineVertex = false;

    // The view transform and scale as a redraw sets them, for primitives used on their own.
    void setupForTests();
    // objectBuffer to screenPolyline (straight vertices, arcs through three code-3 vertices,
    // full circles of 3, 3, 8, Hermite splines with Akima tangents). The first vertex is the
    // caller's (already in screenPolyline). mapped: the screen points of objectBuffer's
    // vertices, where the caller has mapped them already through the current view.
    void show_spline(const QPoint* mapped = nullptr);
    // Blends the area of screenPolyline (its rings when multiRing, even-odd) into target:
    // each channel ((100 - t) * brush + t * old) / 100, every row of the area's box.
    void PaintPolyGon(QImage& target, QColor brush, int transparency);
    // Solid pieces along p1-p2: dot pieces of penWidth with period 3 pieces, dash pieces of
    // 5 penWidth with period 2 pieces.
    void DrawDottedLine(QPainter& painter, QPoint p1, QPoint p2, Qt::PenStyle style, int penWidth);
    // A square marker of half side size (CloudPixelSize when size <= 0) strictly inside the
    // drawing area.
    void plot_point(QPainter& painter, int x, int y, bool solid, int size, PointColour colour);
    // The symbol of code row tableIdx at (x, y); rotation in tenths of a degree. Gives true
    // when a symbol (not only a marker) was drawn.
    bool plot_symb(QPainter& painter, int tableIdx, int rotation, int x, int y, PointColour colour,
                   bool selected, double worldX, double worldY);
    // The grid's interval (d.crossInterval) in screen pixels; false when it is below 10 pixels
    // (no grid).
    bool initkryds(double& pixelSpacing) const;
    // The circle through three screen points, or with arc the arc from p1 through p2 to p3
    // (a straight line p1-p3 when the radius is half the canvas width or more), with the
    // painter's pen. Nothing for collinear points or a rounded radius of 5 pixels or less;
    // gives whether something was drawn.
    bool circ(QPainter& painter, QPoint p1, QPoint p2, QPoint p3, bool arc);
    // The object that starts at first (one line, or one area with all its rings), through
    // the current view, shifted by (xOffset, yOffset) pixels or, when rotation (radians) is
    // 1e-6 or more, turned by it about pixel (xOffset, yOffset); pen by the code table, in
    // penMode (an inverting mode draws it away again). Gives whether anything was drawn.
    bool draw_objekt(QPainter& painter, punkttype* first, int xOffset, int yOffset, double rotation,
                     QPainter::CompositionMode penMode = QPainter::CompositionMode_SourceOver);
    // The coordinate grid over the view: lines or node crosses of d.crossInterval, sub-grid dots
    // of a tenth of it when the view is less than ten intervals across.
    void koordkryds(QPainter& painter);
    // The background pictures of one pass (pass 1: those not on top, 0: those on top) of
    // slots 1..pictureCount: each unrotated into the screen rectangle of its Rect, its first
    // pixel row and column at the (xmax, ymax) corner; only the part inside the drawing area
    // is copied, with its display settings (applyPictureSettings). A picture
    // of the print frame (plotramme) is left out on the printer. Gives the pictures drawn.
    int show_pict(QPainter& painter, bool printing, int pass);
    // One text object; gives whether it was written, extent the four screen corners. With
    // d.vectorFontLoaded the text is stroked with the vector font (extent left at zeros).
    bool plottxt(QPainter& painter, const txt_type& t, const table_type* row, std::array<QPoint, 4>& extent);

    // --- Marks of picked and selected objects (selectionmarks.cpp) ---------------------------
    // The square of a selected record at screen (x, y): half side cloudPixelSize, pen width
    // 2 x the line factor in the selection colour, clear inside.
    void show_selected(QPainter& painter, int x, int y);
    // The object in the pick buffer (the auxiliary point list) in colour and width: lines as
    // polylines, areas and rings closed, splines and arcs curved. False when the buffer is empty.
    bool mark_sel_line(QPainter& painter, int width, const QColor& colour);
    // A thin line in the highlight colour between the map positions (x1, y1) and (x2, y2).
    void mark_line(QPainter& painter, double x2, double y2, double x1, double y1);

    // Gives every point and text its block: the data extents take in every position
    // (orthogonal points at their computed position), the cell box is made from them
    // (computeCellBox), a lone point gets the cell of its position, and all points of a line
    // or area the common cell of the two corners of the object's box. Orthogonal points whose
    // position cannot be computed get block 0 (always in view).
    void rebuildBlocks();

    // Turns the outline of a text record, or (text null) of the symbol of a single point, or
    // (both null) of the text being placed (d.curText, when d.activeCode is in the code
    // table) into points coded by d.activeCode, at height (metres): what plottxt or plot_symb
    // draws is traced and flattened, each figure a ring (digit 6) or a line (9), the last point
    // 8. With newObject the points are added to the drawing in a new group (getMaxGroup + 1),
    // else they replace the auxiliary point list. Needs the view and scale of a redraw
    // (plotpunkter) done before. Gives the number of points made.
    int Vektor_txt(txt_type* text, punkttype* point, bool newObject, double height = undefReal);

  private:
    RenderResult run(QPainter& painter, QImage* image, const QRect& area, UpdateType type);
    void collectOrthoPositions();
    // The position of a point: its own, or an orthogonal point's computed one (false when it
    // cannot be computed).
    bool positionOf(const punkttype* p, double& x, double& y) const {
        if (!p->orto) {
            x = p->xp;
            y = p->yp;
            return true;
        }
        const auto it = orthoPositions.find(p);
        if (it == orthoPositions.end()) return false;
        x = it->second.x();
        y = it->second.y();
        return true;
    }
    bool blockInView(int32_t block);
    bool runsInUse(bool printing) const;
    // The walk by runs (runsInUse): beginRunWalk() before the first run of a redraw, then for
    // each run in list order passOverRun(); when it gives false, the caller visits the run's
    // points itself (its redraw state between points in prevCode). A run passed over adds to
    // objectNumber and result what its walk would have added. The caller's own loop lets its
    // per-point step be inlined where a call through a function object could not.
    void beginRunWalk();
    bool passOverRun(PointRunIndex::Run& r, int prevCode, int& objectNumber, RenderResult& result);
    // How far outside the drawing area a point of each code row can still draw, for
    // passOverRun: beyond x0..x1, y0..y1 (world, unturned views) or pixels off the area.
    struct RunReach {
        int pixels = 16;
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    };
    std::vector<RunReach> runReach;
    bool runWorldTest = false;
    void computeViewBlock();
    // The geometry code as the redraw reads it after the code prevCode: a 9 that follows no
    // vertex counts as 0, a vertex whose base code differs from the next point's as 9.
    static int effectiveCode(const punkttype* p, int prevCode);
    void drawDirectionMarks(QPainter& painter, QImage* image, bool printing);
    void drawMesh(QPainter& painter);
    void drawPlotFrame(QPainter& painter, UpdateType type);
    void drawVectorText(QPainter& painter, const txt_type& t, double angle, const QColor& colour);
    void drawPoints(QPainter& painter, QImage* image, RenderResult& result, bool printing);
    void drawObject(QPainter& painter, QImage* image, const table_type* row, int code, bool printing,
                    bool highlightOff);
    // screenPolyline by the sweep (width 2 or more) or the one-pixel walk (width 1) when
    // useWideStroke and the painter's state allow; false when the painter must draw it.
    bool sweepPolyline(QPainter& painter, QImage* image, const QColor& colour, int width);
    // The image under painter when shapes of the opaque colour may be written into its pixels
    // as the painter would draw them (useWideStroke, no clip, transform, antialiasing or
    // other composition); null when the painter must draw.
    QImage* directImage(QPainter& painter, const QColor& colour) const;
    void drawTexts(QPainter& painter, RenderResult& result, bool printing);
    void drawLabels(QPainter& painter);
    void drawSelection(QPainter& painter);
    void drawCloud(QPainter& painter, QImage* image);
    const table_type* rowOf(int idx) const;
    // Screen colour of a marker colour: a colour number through colourOfIndex, a direct
    // colour as it is (black while monochrome).
    QColor markColour(PointColour c) const;
    bool rowVisibleAtScale(const table_type* row) const;
    QPoint toScreen(double x, double y) const;
    bool insideArea(int x, int y) const;
    bool boxOverlapsArea(const QRect& box) const;
    const QFont& fontFor(const QString& family, int pixelSize, bool bold, bool italic);

    DrawingState& d;
    const SuiteTables& s;
    int lineFactor = 1;
    double currentScale = 1000;
    double pixelsPerMetre = 1;
    int areaLeft = 0, areaTop = 0, areaRight = 0, areaBottom = 0;
    QHash<QString, QFont> fonts;
    std::unordered_map<const punkttype*, QPointF> orthoPositions;
    int32_t cachedBlock = 0;
    bool cachedBlockMatch = true;
    bool recordingOutline = false; // Vektor_txt: no plain markers
    // The pens and brushes of objects, made once for each colour, width and style: a redraw
    // strokes thousands of objects with a handful of them.
    const QPen& penOf(const QColor& colour, int width, Qt::PenStyle style);
    const QBrush& brushOf(const QColor& colour, Qt::BrushStyle style);
    std::vector<std::tuple<QColor, int, Qt::PenStyle, QPen>> pens;
    std::vector<std::tuple<QColor, Qt::BrushStyle, QBrush>> brushes;
    std::vector<QPoint> objectPixels; // drawPoints: objectBuffer's vertices as it mapped them
    WideStroke wideStroke;
};

} // namespace kvp
