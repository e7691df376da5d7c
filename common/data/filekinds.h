#pragma once
// The suite's file kinds and how file names are completed and chosen.
//
// Every suite file belongs to one of 21 numbered kinds. A kind has an extension list
// (SuiteTables::kindExt, blank separated, without points; the first is the default) and a
// folder (SuiteTables::kindFolder), both filled from tovr.par by ApplyTovrSettings. A folder
// setting is a prefix: it normally ends with a separator ("/" or, in older files, "\"), and
// the name is appended to it directly.
//
// Case of names. The file-name case setting (tovr.par entry 261: "0" upper case, "1" lower
// case, "2" lower case with the first letter upper case) applies only to names that are being
// created. A file that already exists is found whatever the case of its name on disk, and its
// own spelling is returned (Linux names are case-sensitive, the suite's are not).
#include "common/data/suitestate.h"

#include <QString>
#include <QStringList>

namespace kvp {

// Kind numbers (index into kindExt / kindFolder).
inline constexpr int kindDefault = 1;         // the default folder (entry 51)
inline constexpr int kindCodeTable = 2;       // code tables and parameter files
inline constexpr int kindTemporary = 3;       // temporary files, backups
inline constexpr int kindResult = 4;          // result lists
inline constexpr int kindPlot = 5;            // plot files
inline constexpr int kindRawData = 6;         // instrument raw data
inline constexpr int kindObservation = 7;     // observation files
inline constexpr int kindCatalogue = 8;       // point catalogues
inline constexpr int kindFixCatalogue = 9;    // fixed-point catalogues
inline constexpr int kindGisCad = 10;         // GIS and CAD files
inline constexpr int kindDsfl = 13;           // DSFL files
inline constexpr int kindPicture = 14;        // map pictures
inline constexpr int kindDbase = 15;          // dBase files (the point-catalogue folder)
inline constexpr int kindFrameCatalogue = 16; // point catalogues of the frame folder
inline constexpr int kindPhoto = 17;          // photos (pictures without SVG)
inline constexpr int kind3DSymbol = 18;       // 3D symbol files
inline constexpr int kindGeoTiff = 19;        // terrain grids
inline constexpr int kindCsv = 20;            // CSV, TXT and XYZ point files
inline constexpr int kindLas = 21;            // LAS and LAZ point clouds
inline constexpr int fileKindCount = 21;

// The name in the case of setting 261 ("0", "1" or "2"; an empty entry counts as its default
// "0", any other value leaves the name as it is). Only the file-name part is mapped: a folder
// in front of it keeps its spelling. Danish letters follow the rule (TextToUpper etc.).
QString CaseMapFileName(const QString& name, const SuiteTables& s = suite());

// Completes a bare file name with the folder that its extension belongs to.
//  - A name of 4 characters or fewer, a name with a folder or drive ("/", "\" or ":"), and
//    parameter files (".ADM", ".PAR", ".PRJ", ".HLP") are kept relative to the current
//    folder (the project folder): they come back trimmed, with "\" taken as "/".
//  - Otherwise the upper-cased extension chooses the folder (".TAB" is a GIS/CAD file, not a
//    code table); an extension that belongs to no kind takes the folder of kind (1..21, 0
//    for none), and then the default folder.
// When the file exists in that place in any case, its spelling on disk is returned;
// otherwise the folder followed by CaseMapFileName(name), the name the caller will create.
QString ExpandSuiteFileName(const QString& name, int kind, const SuiteTables& s = suite());

// The first field of text (blank, tab or comma separated, double quotes group), case kept;
// empty when there is none.
QString FirstField(const QString& text);

// name with its extension replaced by ext (".bak" or "bak"; an empty ext removes it), made
// absolute against the current folder. exists tells whether that file exists in any case;
// when it does, its spelling on disk is returned.
QString ExpandWithExt(const QString& name, const QString& ext, bool& exists);

// The pattern list of a kind: "*." + each of up to ten fields of kindExt, upper-cased, joined
// by ";" ("*.PKT;*.KOR"); empty when the kind has no extension.
QString SuiteFilePatterns(int kind, const SuiteTables& s = suite());
// The filter text of a kind's file dialog, "Caption|*.a;*.b|Alle filer (*.*)|*.*".
QString SuiteFileFilter(int kind, const SuiteTables& s = suite());
// The default extension of a kind's dialogs (without point); none for kinds 2, 14 and 17.
QString SuiteFileDefaultExt(int kind, const SuiteTables& s = suite());
// The folder a kind's dialogs start in: the kind's folder, or the default folder.
QString SuiteFileStartFolder(int kind, const SuiteTables& s = suite());

// What SelectSuiteFile asks.
struct SuiteFileDialog {
    QString offered;      // the name shown in the file name field (its folder part, if any,
                          // is the save dialog's start folder)
    QString title;        // caption of the dialog
    int kind = 0;         // file kind 1..21 (filter, default extension, start folder)
    int options = 0;      // 0 standard; 1 plain dialog; 2 overwrite prompt (save) or
                          // file must exist (open)
    bool several = false; // an open dialog may return several files
    bool save = false;    // save dialog, else open dialog
    int filterIndex = 1;  // 1-based filter shown first; -1 (save only): a single picture
                          // filter of the offered name's extension
};

// Shows the suite's open or save dialog through the message layer (platform::chooseFile).
// On confirmation name receives the chosen (first) name and, when several files were
// allowed, selectedFiles (when given) all chosen names; a picture saved without extension
// (kind 14) gets the extension of the chosen filter. Gives false when the user cancelled
// (name and selectedFiles are then unchanged).
bool SelectSuiteFile(QString& name, const SuiteFileDialog& dialog, QStringList* selectedFiles = nullptr,
                     const SuiteTables& s = suite());

} // namespace kvp
