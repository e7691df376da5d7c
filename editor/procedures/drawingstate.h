#pragma once
// The graphic editor's drawing in memory: the lists of points, texts, info lines and
// orthogonal relations (CatalogueLists, which the catalogue reader fills), and everything the
// editor keeps beside them for its whole run: counters, the defaults of the next new point
// and text, the seven views, the spatial cell box, the object and polyline buffers, the
// picture slots, the undo slots, the snapping and search options, the text defaults and the
// symbol library. One object, reached through drawing(), reset by resetDrawing(); the
// procedures of this folder take it as their first argument, so a test can also make its own.
//
// Coordinates are internal axes: xp westward, yp northward (under the axis orders "NE" and
// "EN" xp holds the negated easting), zp the height, undefReal when missing; metres.
// Tables numbered from 1 (views 1..7, picture slots 1..1025, font characters 1..256) have an
// unused element 0, so that entry k is element k.
//
// Fixed capacities are constants below. A buffer never grows past its capacity: the append
// helpers refuse (and count, where the renderer needs the count) instead of writing past it.
#include "common/data/cataloguelists.h"
#include "common/data/records.h"
#include "common/data/undef.h"
#include "editor/procedures/pointruns.h"

#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kvp {

class TGrd;

inline constexpr int viewCount = 7;                // view entries 1..7
inline constexpr int objBufferCapacity = 125000;   // objPoints, stationMarks, polyBuf
inline constexpr int pictureSlotCount = 1025;      // picture slots 1..1025
inline constexpr int undoSlotCount = 6;            // undo slots 0..5
inline constexpr int maxUndoLevel = 5;             // the highest undo level
inline constexpr int codeListCapacity = 256;       // entries of codeList
inline constexpr int fontCharCount = 256;          // vector-font characters 1..256
inline constexpr int plotFrameCount = 15;          // plot frame sizes (the last five empty at start)
inline constexpr double emptyExtentMin = 99999999; // minima of empty extents
inline constexpr double emptyExtentMax = -99999999;
inline constexpr int segTableCapacity = 49999; // segTable entries 1..49999
inline constexpr int idTextCapacity = 499;     // idTexts entries 1..499

// One undo slot: deep copies of the four lists (undoPoints, undoTexts, undoInfos and
// undoOrtos are the slot's pointHead, textHead, infoHead and ortoHead, each with its count)
// and the label of the command that took it. The copying itself is the shell's
// (copyUndoData, drawingservices.h).
struct UndoSlot {
    CatalogueLists lists;
    QString label;
};

// The strokes of one vector-font character.
struct FontStrokes {
    symbtype* first = nullptr;
    symbtype* last = nullptr;
    int32_t count = 0;
};

// The window of the last window selection (selectionwindow.h): internal axes, metres,
// xmin < xmax and ymin < ymax.
struct WindowBox {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

// Width and height of a plot frame (millimetres).
struct FrameSize {
    double width = 0, height = 0;
};

// The mark of unsaved changes (drawingChanged). Setting it counts as a change of the points
// (pointChanges, see PointListEnd) as well: a command may have edited records it has held since
// before the last redraw, without reaching them through the list again.
class UnsavedMark {
  public:
    explicit UnsavedMark(uint64_t& pointChanges) : counter(&pointChanges) {}
    UnsavedMark(const UnsavedMark&) = delete;
    UnsavedMark& operator=(const UnsavedMark&) = delete;
    UnsavedMark& operator=(bool changed) {
        if (changed) ++*counter;
        value = changed;
        return *this;
    }
    operator bool() const { return value; }

  private:
    bool value = false;
    uint64_t* counter;
};

struct DrawingState : CatalogueLists {
    DrawingState();
    ~DrawingState();
    DrawingState(const DrawingState&) = delete;
    DrawingState& operator=(const DrawingState&) = delete;

    // --- Lists beside CatalogueLists ---------------------------------------------------------
    // The auxiliary point list: a copy of one object (doubly linked, owned here).
    punkttype* auxHead = nullptr;
    punkttype* auxTail = nullptr;
    int32_t auxCount = 0;

    // --- Counters and flags ------------------------------------------------------------------
    int32_t deleteGeneration = 0; // number of the most recent deletion
    UnsavedMark drawingChanged{pointChanges}; // unsaved changes (see DrawingChange)

    // --- Defaults of the next new point and text (set by the callers of creation.h) -----------
    QString curPktnr;
    QString curPkode;
    QString curOprind;
    double curX = 0, curY = 0, curZ = undefReal;
    int32_t curIRot = 0; // tenths of a degree
    int32_t curGrp = 0;
    int32_t curPhotoIdx = undefInt;
    QString activeCode = QStringLiteral("100"); // base code of new objects (mav.par entry 18)
    txt_type curText;                           // defaults of newText
    QChar curSecondDigit = QLatin1Char('0');    // second digit of the code taken apart last
    int32_t originMode = 0;                     // 0 job, 1 initials, 2 date, 3 specialOrigin
    QString specialOrigin;
    // Orthogonal figure of addOrthoFigure: distance along the base line and to its side.
    double orthoFigAlong = 0, orthoFigSide = 0;
    bool orthoFigClosed = false, orthoFigBoth = false;
    // The last 3D import (vertices, their colours, faces with vertex indexes 0-based).
    std::vector<XYZType> importVertices;
    std::vector<RGBType> importColours;
    std::vector<TriangleType> importFaces;

    // --- Views --------------------------------------------------------------------------------
    std::array<view_type, viewCount + 1> viewTable{}; // 1..4 the user's, 6 back, 7 forward
    int32_t viewIdx = 1;
    std::array<view_type, viewCount + 1> savedViewTable{};
    bool backTaken = false;
    double viewCos = 1, viewSin = 0, viewCentreX = 0, viewCentreY = 0;
    double scaleX = 1, scaleY = 1; // pixels per metre of the current view
    // Set by the renderer for screen, printer or bitmap.
    double canvasWidth = 0, canvasHeight = 0; // pixels
    QPoint canvasOrigin;                      // pixel offset added by worldToScreen
    int32_t devPixPerUnitX = 1, devPixPerUnitY = 1;
    double curScale = 1000; // display scale denominator
    // Drawing-area edges (pixels) inside which setPixel writes.
    int32_t drawAreaLeft = 0, drawAreaTop = 0, drawAreaRight = 0, drawAreaBottom = 0;
    double crossInterval = 100; // interval of the coordinate cross, metres
    bool crossVisible = false;
    QString snapToGrid = QStringLiteral("N"); // "J": cursor positions snap to the grid
    bool scaleCheck = false;                  // codes have scale ranges
    bool textsShown = true;

    // --- Spatial cell box ---------------------------------------------------------------------
    double cellX0 = 0, cellY0 = 0, cellW = 0, cellH = 0, cellMax = 0;
    bool cellsOutdated = false;  // the renderer recomputes bloknr before drawing
    bool blockNumbering = false; // new texts and points get a cell number
    // The point list in runs for the redraw of a large drawing; kept in step with the list by
    // the redraw itself, from the list's count of changes, so edits need not mention it
    // (pointruns.h).
    PointRunIndex pointRuns;

    // --- Buffers ------------------------------------------------------------------------------
    // Points of one object; stationMarks the chainage labels. At most objBufferCapacity
    // entries each (appendObjPoint, appendStationMark); the counts equal the sizes.
    std::vector<coord_type> objPoints;
    int32_t objPointCount = 0;
    std::vector<coord_type> stationMarks;
    int32_t stationMarkCount = 0;
    // The polyline the renderer is drawing: polyCount counts every vertex added, polyBuf
    // holds the first objBufferCapacity of them (addPolylineVertex).
    std::vector<QPoint> polyBuf;
    int32_t polyCount = 0;
    QPoint polyMin, polyMax;
    bool polyKeepRepeats = false;

    // --- Area polygon and segment network (objectarea.h, pointinpolygon.h) -------------------
    // The polygon of the last measured or traced area: vertex i is entry i of every array; a
    // polygon of n vertices holds n + 1 entries, the last repeating vertex 0 (the count that
    // the procedures pass around). The arrays grow with the polygon and whoever fills them
    // keeps their sizes equal (appendPolygonVertex, objectarea.h). polyDigit is the geometry
    // digit of the vertex; polySeg and polyCell, for polygons traced from segments, the
    // segment that reached the vertex and its spatial cell.
    std::vector<double> polyX, polyY;
    std::vector<QChar> polyDigit;
    std::vector<int32_t> polySeg, polyCell;
    // The lines that areas are built from: segTable[k] is the point that starts segment k
    // (the segment runs to the next point of the point list), segUsed[k] is set once a
    // traced face used it; idTexts[k] is the k-th identifier text. Numbered from 1 (element
    // 0 unused, so entries 1..size() - 1), at most segTableCapacity and idTextCapacity
    // entries; filled anew by each run that builds areas.
    std::vector<punkttype*> segTable;
    std::vector<bool> segUsed;
    std::vector<txt_type*> idTexts;

    // --- Constructions: area split, stationing, figures (splits) ------------------------------
    bool splitByArea = false;          // the area split works by a known area (kept between runs)

    // --- Polygon operations (polygonoperations.h) ----------------------------------------------
    // The trimmed codes of the last polygonOperationer's two groups (empty until the first
    // run); the GPF export reads polyGroup2Code.
    QString polyGroup1Code, polyGroup2Code;

    // --- Pictures -----------------------------------------------------------------------------
    std::array<Picture_type, pictureSlotCount + 1> pictures{}; // slots 1..1025
    int32_t pictureCount = 0;                                  // slots 1..pictureCount in use
    int32_t curPicture = -1;                                   // current slot, -1 none
    // Picture manager: the active picture (-1 none) and whether its frame is drawn.
    int32_t activePict = -1;
    bool showPictFrame = false;
    QStringList photoList;                                     // the drawing's photo list

    // --- Undo ---------------------------------------------------------------------------------
    std::array<UndoSlot, undoSlotCount> undoSlots;
    int32_t undoLevels = 0;
    bool undoEnabled = true;

    std::array<FrameSize, plotFrameCount> plotFrameSizes{}; // initPlotFrameSizes

    // --- Command state set by the mouse state machine -------------------------------------
    int32_t mouseX = 0, mouseY = 0; // cursor of the current command, pixels
    int32_t cursorCell = 0;         // spatial cell of the cursor
    double pickX1 = 0, pickY1 = 0, pickZ1 = undefReal, pickX2 = 0, pickY2 = 0;
    QString pickNr1, pickNr2, pickNr3;
    int32_t objectCounter = 0; // object found by the last search
    // Circle and tangent constructions (circles.h): the three points of the circle-centre
    // command, and the positions picked on the first and second circle of the tangent command.
    std::array<double, 3> circlePointX{}, circlePointY{};
    double tangentPickX1 = 0, tangentPickY1 = 0, tangentPickX2 = 0, tangentPickY2 = 0;
    QString lastNewPktnr; // number of the last point a construction made (empty: none yet)
    QString presetPktnr;  // number a constructed point takes when told to keep it
    bool commandRunning = false;
    QString commandName; // label of the command under way (and of its undo copy)
    bool cancelRequested = false;
    std::array<QString, codeListCapacity + 1> codeList{}; // base codes 1..codeListCount
    int32_t codeListCount = 0;
    bool codeListOn = false;

    // --- Window and polygon selection (selectionwindow.h) -----------------------------------
    WindowBox windowBox; // kept until the next window selection

    // --- Snapping and search --------------------------------------------------------------
    int32_t pickTolerance = 5;         // half side of the pick box, pixels
    double constructTolerance2 = 1e-4; // squared distance of construction snaps (0.01 m)
    bool snapToPoints = true, snapToLines = false;
    bool cellFilter = false;
    bool snap3D = false, snapMidpoint = false, snapInsert = false;
    bool snapOffset = false;
    double snapOffsetN = 0, snapOffsetE = 0, snapOffsetZ = 0; // metres
    bool snapPerp = false;
    double snapPerpDist = 0;  // metres
    double snapLineAngle = 0; // degrees
    // Accept dialogs and the active-height and rotation windows.
    bool snapSamePktnr = false;     // a point made at a snapped point takes its number
    bool snapAngle = false;         // the placed symbol or text takes snapLineAngle
    bool snapLineAngleMode = false; // request of the text placement: the angle options
    double activeHeight = undefReal; // height of new points without one (metres)
    int32_t activeRotation = 0;      // symbol rotation of new points
    txt_type* textCursor = nullptr;
    punkttype* pointCursor = nullptr;
    QString searchText;
    bool noTextConfirm = false;
    int32_t textSizeFactor = 100;
    punkttype* auxPicked = nullptr;
    punkttype auxFirstCopy, auxLastCopy;

    // --- Used codes -----------------------------------------------------------------------------
    std::vector<table_type> usedCodes; // entries 0..usedCodeCount-1
    int32_t usedCodeCount = 0;

    // --- Text defaults and title block --------------------------------------------------------
    QString curTextCode;
    QString textCodeBase = QStringLiteral("100");
    int32_t curTextSize = 100;
    double curTextRot = 0; // degrees
    uint16_t curTextJust = 1;
    int32_t curLineSpacing = 0; // hundredths of a metre
    double curSymbolRot = 180;  // degrees
    double posX = 0, posY = 0, posZ = undefReal; // working position of the running command
    int32_t plotScale = 1000;
    QString drawingFileName = QStringLiteral("uden_navn.pkt");

    // --- Heights, grids and the catalogue file --------------------------------------------------
    double defaultZ = undefReal;  // height of new grid points (metres); added to a terrain height
    bool zFromTerrain = false;    // new grid points and chainage marks take the terrain height
    bool terrainActive = false;   // a terrain grid is loaded into terrainGrid
    std::shared_ptr<const TGrd> terrainGrid;
    double snapDistance = 0.1;    // the snap distance setting (metres)
    QString loadFileName;         // the catalogue that get_data reads
    QString saveTarget;           // the file that the last save wrote
    QString fixedFullTarget;      // the file that save method 4 writes
    int32_t saveMethod = 0;       // how the next Save_win works (0..5, catalogueio.h)
    bool saveViewLines = true;    // saves write the four view lines (mav.par entry 41)
    bool viewLinesRead = false;   // the last load found a view line
    bool loadErrors = false;      // a record line of the current load was rejected
    bool loadingNow = false;      // a load is in progress
    int64_t linesRead = 0;        // lines handled by the current load
    bool photoListLoaded = false; // photoList came with the catalogue
    QDateTime fileTimeStamp;      // time of the catalogue file at the last load or save

    // --- Symbol library and vector font -------------------------------------------------------
    symbtype* symbHead = nullptr; // symbolList
    symbtype* symbTail = nullptr;
    int32_t symbCount = 0;
    QStringList symbolNames; // base codes of the symbols, sorted (normalizeSymbolOrigins)
    std::array<FontStrokes, fontCharCount + 1> fontStrokes{}; // characters 1..256
    // Texts are stroked with fontStrokes instead of a system font. Whoever reads the font sets
    // it (only when the font is allowed and its file exists); freeFontStrokes clears it.
    bool vectorFontLoaded = false;

    // Frees the auxiliary list, the symbol list and the font strokes.
    void freeSymbols();
    void freeFontStrokes();
};

// Above this many points the redraw numbers the spatial blocks (blockNumbering); a command
// that adds or moves points then has the next redraw number them again.
inline constexpr int32_t blockNumberingPoints = 5000;
inline void markBlocksOutdated(DrawingState& d) {
    if (d.pointCount > blockNumberingPoints) d.cellsOutdated = true;
}

// The drawing of the running program (created on first use).
DrawingState& drawing();
// Puts the drawing back to its start state. The object keeps its address.
void resetDrawing();

// The current view entry (viewTable[viewIdx], viewIdx kept within 1..7).
view_type& currentView(DrawingState& d);
const view_type& currentView(const DrawingState& d);

// --- Lists and buffers -----------------------------------------------------------------------

// Disposes of every info line (the links of points and texts into them are cleared).
void clearInfoLines(DrawingState& d);
// Appends a record to the end of the auxiliary point list (which takes it over); gives it.
punkttype* appendToPointBuffer(DrawingState& d, std::unique_ptr<punkttype> p);
// Disposes of every record of the auxiliary point list; auxCount 0.
void freePointBuffer(DrawingState& d);
// True when a point (a selected point, with the flag) has orto set.
bool hasOrthoPoints(const DrawingState& d, bool selectedOnly);
// Appends a screen vertex (pixels) to polyBuf: a repeat of the last vertex is dropped once
// two are stored unless polyKeepRepeats; polyCount counts every other vertex, polyBuf keeps
// the first objBufferCapacity; polyMin and polyMax take in every vertex.
void addPolylineVertex(DrawingState& d, int32_t column, int32_t row);
// Empties polyBuf.
void clearPolyline(DrawingState& d);
// Append to objPoints / stationMarks; false (nothing stored) when the buffer is full.
bool appendObjPoint(DrawingState& d, const coord_type& c);
bool appendStationMark(DrawingState& d, const coord_type& c);
void clearObjPoints(DrawingState& d);
void clearStationMarks(DrawingState& d);
// Appends a base code to codeList; false when it is full.
bool appendCodeList(DrawingState& d, const QString& code);

// The undo store's freeing, whether undo is on or off (the shell's undo store calls these).
// Frees the four list copies of slot (0..5) and empties it.
void freeUndoSlot(DrawingState& d, int slot);
// Frees slots 0..undoLevels; no snapshot is left (undoLevels 0).
void freeUndoSlots(DrawingState& d);
// Frees every slot, clears their labels and sets undoLevels to 0.
void clearUndo(DrawingState& d);
// Fills plotFrameSizes: five upright frames, then the same turned, then five empty ones.
void initPlotFrameSizes(DrawingState& d);
// The paper-format table (tovr.par entry 141): each line a width and a height (millimetres,
// "." decimals, blank separated; more fields are ignored) into plotFrameSizes from the first
// on, at most plotFrameCount. The first line that does not hold two numbers ends the reading;
// what was read stays. Gives the number of sizes read.
int readPlotFrameSizes(DrawingState& d, const QStringList& lines);
// The same from the file (nothing when it cannot be read).
int readPlotFrameSizesFile(DrawingState& d, const QString& fileName);

// --- Picture slots (1..pictureSlotCount) -----------------------------------------------------

// The first slot that is not Used among 1..pictureCount, else pictureCount + 1 (which
// pictureCount then takes in); 0 when all 1025 slots are used.
int32_t allocatePictureSlot(DrawingState& d);
// The number of Used slots among 1..pictureCount.
int32_t usedPictureCount(const DrawingState& d);

} // namespace kvp
