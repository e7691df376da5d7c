#pragma once
// The suite's tables and working values that every program keeps for its whole run: the
// numbered settings of the project files, the derived working values, the code tables, the
// interval filters and the web-service lists. One object, reached through suite(), so that
// a test can start from a fresh state with resetSuite().
//
// Index convention: a table whose entries are numbered from 1 (settings entries 1..261,
// administration lines 1..10, ...) has one extra slot so that entry k is element k;
// element 0 of those tables is unused. Tables numbered from 0 (code tables 0..500, menu
// entries 0..9, service lists 0..50) are used as they stand.
#include "common/data/records.h"
#include "common/data/servicerecords.h"
#include "common/data/settingtypes.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kvp {

inline constexpr int tovrParCount = 261;        // settings entries 1..261 (tovr.par)
inline constexpr int mavParCount = 68;          // editor settings entries 1..68 (mav.par)
inline constexpr int admLineCount = 10;         // administration lines 1..10 (tovr.adm)
inline constexpr int kindListCount = 50;        // file-extension and folder lists, 1..50
inline constexpr int instrumentEntryCount = 10; // instrument entries 1..10 (tovr2.par)
inline constexpr int menuEntryCount = 10;       // extra menu entries 0..9, 1..9 used (tovr3.par)
inline constexpr int initLineCount = 100;       // start-up lines 1..100 (kvpinit.par)
inline constexpr int codeTableRows = 501;       // code-table rows 0..500, row 0 the template
inline constexpr int intervalCount = 10;        // intervals per interval list
inline constexpr int serviceListSize = 51;      // service-list entries 0..50

// One filter list of at most intervalCount intervals (from, to), texts trimmed; count says
// how many are in use. Emptied by setting count to 0.
struct IntervalList {
    std::array<QString, intervalCount> from{};
    std::array<QString, intervalCount> to{};
    int count = 0;
};

struct SuiteTables {
    // --- Tables filled by the parameter files ---------------------------------------------
    std::array<kvppar_type, tovrParCount + 1> tovrPar{};              // tovr.par entries 1..261
    std::array<kvppar_type, mavParCount + 1> mavPar{};                // mav.par entries 1..68
    std::array<QString, admLineCount + 1> admLines{};                 // tovr.adm lines 1..10
    std::array<QString, kindListCount + 1> kindExt{};                 // extension list, kinds 1..50
    std::array<QString, kindListCount + 1> kindFolder{};              // folder list, kinds 1..50
    std::array<kvpcomm_type, instrumentEntryCount + 1> instruments{}; // tovr2.par entries 1..10
    int instrumentCount = 0;                                          // lines read from tovr2.par
    std::array<supMenu_type, menuEntryCount> supMenu{};               // tovr3.par entries (1..9 used)
    std::array<initline, initLineCount + 1> initLines{};              // kvpinit.par lines 1..100
    int initCount = 0;                                                // lines read from kvpinit.par
    MavSettings mav;     // typed working copies of mavPar (read_mav_par_file, SaveMavPar)
    ColourState colours; // palette flags and the colour map table

    // --- Code tables ------------------------------------------------------------------------
    std::array<table_type, codeTableRows> codeTable{};  // the code table in use
    int codeCount = 0;                                  // rows 1..codeCount read
    bool codeTableChanged = false;                      // codeTable has changes not yet written
    std::array<table_type, codeTableRows> codeTable2{}; // the second code table
    int codeCount2 = 0;

    // --- Filter interval lists (point numbers and base codes) -----------------------------
    IntervalList pktnrIntervals; // kind 47 ("/")
    IntervalList codeIntervals;  // kind 48 ("0")

    // --- Web-service lists, 51 entries each, and the entry under edit ---------------------
    std::array<WMS_Type, serviceListSize> wmsList{};
    std::array<WCS_Type, serviceListSize> wcsList{};
    std::array<WMTS_Type, serviceListSize> wmtsList{};
    std::array<WFS_Type, serviceListSize> wfsList{};
    WMS_Type wmsEdit;
    WCS_Type wcsEdit;
    WMTS_Type wmtsEdit;
    WFS_Type wfsEdit;
    int wmsCount = 0, wcsCount = 0, wmtsCount = 0, wfsCount = 0; // entries in use
    int wmsIndex = 0, wcsIndex = 0, wmtsIndex = 0, wfsIndex = 0; // current entry
    bool wmsLoaded = false, wcsLoaded = false, wmtsLoaded = false, wfsLoaded = false;

    // --- Project folders and job --------------------------------------------------------------
    QString settingsFolder; // folder of the parameter files, without a trailing separator
    QString programFolder;  // folder of the running program, with a trailing separator
    QString currentJob;     // administration line 6

    // --- Working values derived from tovr.par (ApplyTovrSettings) ---------------------------
    // Each starts at the built-in default of its entry, so formatters and code routines work
    // before any file has been read.
    QString angleUnit = QStringLiteral("400 GON"); // entry 1: "400 GON", "360 GRAD", "360 GMS", "RAD"
    QString coordSystem = QStringLiteral("LOK");   // entry 2: coordinate-system name
    QString axisOrder = QStringLiteral("NW");      // AxisOrderOf(entry 2): "NE", "EN" or "NW"
    QString utmZone = QStringLiteral("32");        // entry 240
    QString hemisphere = QStringLiteral("n");      // entry 241: "n" or "s"
    int listCoordDecimals = 3;                     // entry 7: decimals of coordinates (and R1..R4) in lists
    int pageLength = 63;                           // entry 10: lines per printed page
    int codeLength = 3;                            // entry 11: length of a base code in code types 1 and 2
    int instrHeightDecimals = 2;                   // entry 46: catalogue decimals of instrument/prism heights
    int angleDecimals = 4;                         // entry 47: catalogue decimals of angles
    int distanceDecimals = 3;                      // entry 48: catalogue decimals of distances
    int coordDecimals = 3;                         // entry 49: catalogue decimals of coordinates
    int codeSystemType = 3;                        // entry 70: code system type 1..4
    int listHeightDecimals = 3;                    // entry 123: decimals of heights in lists
    int heightDecimals = 3;                        // entry 124: catalogue decimals of heights
    int geoDecimals = 5;                           // entry 169: catalogue decimals of geographic coordinates
    double earthRadius = 6378388.0;                // entry 19, metres
    double real82 = 1.0;                           // entry 82: a working real of the catalogue programs

    // Yes/no working flags. Entries 28 and 79 follow the first letter of their text ("J" sets,
    // "N" clears, any other text leaves the flag as it was).
    bool flag28 = false;          // entry 28: a yes/no flag of the catalogue programs
    bool flag79 = true;           // entry 79
    bool useBuiltinEditor = true; // entry 233 yes or empty: the suite's own text editor, not entry 65
    bool flag234 = false;         // entry 234 yes

    // Working texts.
    QString colPktnr = QStringLiteral("   Pktnr"); // entries 37..41: column texts of printed lists,
    QString colKode = QStringLiteral("   Kode");   // leading blanks kept
    QString colFirst = QStringLiteral("   Y");
    QString colSecond = QStringLiteral("   X");
    QString colThird = QStringLiteral("   Z");
    QString printHeader = QStringLiteral("JA");           // entry 35: "JA", "NEJ" or "S1"
    QString rightAligned = QStringLiteral("NEJ");         // entry 42: right-aligned point number and code
    QString text80;                                       // entry 80: the graphic editor's symbol file
    QString text81 = QStringLiteral("NEJ");               // entry 81
    QString pointCatalogueForm = QStringLiteral("OPR");   // entry 121: "2D", "3D", "OPR", "FULDT"
    QString colourMapFile = QStringLiteral("COLMAP2.TAB"); // entry 127
    QString paperTableFile = QStringLiteral("PAPIR.TAB"); // entry 141: paper formats
    QString resultExt = QStringLiteral("RES");            // entry 153: extension of result files
    QString editorCodeTable = QStringLiteral("SDI.KOD");  // entry 161: the graphic editor's code table

    // Folders (a folder text is a prefix; '\' of older files is turned into '/'). Empty means
    // the project folder for 228..230 and 235.
    QString dsflFolder;        // entry 163 (kind 13)
    QString mapPictureFolder;  // entry 227 (kind 14)
    QString tovr2Folder;       // entry 228: folder searched first for tovr2.par
    QString tovr3Folder;       // entry 229: ... for tovr3.par
    QString mavParFolder;      // entry 230: ... for mav.par
    QString serviceListFolder; // entry 235: ... for mavwms.par, mavwfs.par, mavwcs.par
    QString frameFolder;       // entry 236 (kind 16)
    QString photoFolder;       // entry 238 (kind 17)
    QString symbol3DFolder;    // entry 239 (kind 18)
    QString dhmFolder;         // entry 248 (kind 19)

    // Entries 249..258: ten texts a program keeps between runs (element 0 is entry 249).
    // SaveTovrPar copies them back into the table.
    std::array<QString, 10> keptTexts{};
};

// The one state object of the running program (created on first use).
SuiteTables& suite();

// Puts every table and working value back to its start state (empty tables, built-in
// defaults). The object keeps its address, so references to suite() stay valid.
void resetSuite();

} // namespace kvp
