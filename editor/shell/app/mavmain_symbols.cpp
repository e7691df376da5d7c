// What the first redraw needs beside the catalogue: the font table of the code table's font
// numbers, the symbol library (entry 80 of tovr.par), the vector font mav.fon of the program
// folder (when mav.par allows it), and the lists of picture and SVG symbols; and the print
// frame sizes of the paper-format table (entry 141).
#include "common/data/listfiles.h"
#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/dialogs/records/core/symbollists.h"
#include "common/pictures/pictures.h"
#include "editor/dialogs/mavparamform.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/symbolreaders.h"
#include "editor/shell/app/mavmainform.h"
#include "platform/filelookup.h"

#include <QDir>
#include <QFileInfo>

namespace kvp {


void TMavMainForm::readPaperFormats() {
    const SuiteTables& s = suite();
    const QString table = s.tovrPar[141].value.trimmed();
    if (table.isEmpty()) return;
    const QString path =
        QFileInfo(table).isRelative() ? QDir(s.settingsFolder).absoluteFilePath(table) : table;
    const QString found = platform::resolvePathNoCase(path);
    if (!found.isEmpty() && QFileInfo(found).isFile()) readPlotFrameSizesFile(drawing(), found);
}

void TMavMainForm::loadSymbols() {
    DrawingState& d = drawing();
    const SuiteTables& s = suite();
    LoadNumberedTexts();

    const QString library = s.text80.trimmed();
    if (!library.isEmpty()) {
        const QString path = QFileInfo(library).isRelative() ? QDir(s.settingsFolder).absoluteFilePath(library)
                                                             : library;
        readSymbolLibrary(d, platform::resolvePathNoCase(path));
        normalizeSymbolOrigins(d);
    }

    d.freeFontStrokes();
    const QString font = s.programFolder.isEmpty() ? QString()
                                                   : platform::findFileNoCase(s.programFolder, vectorFontFileName);
    if (s.mav.flag[mavVectorFontAllowed] && !font.isEmpty()) d.vectorFontLoaded = readVectorFont(d, font) > 0;

    // One reading of the lists serves the row editor (its pictures and the SVG collection) and
    // the redraw (the picture files by number).
    LogWrite(QStringLiteral("pre ImageListSym"));
    const LoadedSymbolLists lists = LoadCodeEditorSymbols(s);
    renderer.pictureSymbols.clear();
    if (!lists.bitmapList.isEmpty() && !ReadSymbolListFile(lists.bitmapList, renderer.pictureSymbols))
        commandServices().info_win(QStringLiteral("Fejl ved indlæsning af png-symboler !"));
    LogWrite(QStringLiteral("post ImageListSym"));

    LogWrite(QStringLiteral("pre svgSymbListFile"));
    renderer.svgSymbols.clear();
    if (!lists.svgList.isEmpty()) {
        if (!lists.svgLoaded) commandServices().info_win(QStringLiteral("Fejl ved indlæsning af svg-symboler !"));
        renderer.svgSymbols = svgIcons().svgIconFiles;
    }
    LogWrite(QStringLiteral("post svgSymbListFile"));
    // The row editor offers the library's symbols for the library symbol kind.
    codeEditorSymbols().libraryNames = d.symbolNames;
}

} // namespace kvp
