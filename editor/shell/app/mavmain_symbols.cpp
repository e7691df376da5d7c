// What the first redraw needs beside the catalogue: the font table of the code table's font
// numbers, the symbol library (entry 80 of tovr.par), the vector font mav.fon of the program
// folder (when mav.par allows it), and the lists of picture and SVG symbols.
#include "common/data/listfiles.h"
#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/pictures/pictures.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/symbolreaders.h"
#include "editor/shell/app/mavmainform.h"
#include "platform/filelookup.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace kvp {

namespace {

// An existing file of the project folder, else of the program folder; empty when neither
// holds it.
QString projectOrProgramFile(const QString& name) {
    const SuiteTables& s = suite();
    for (const QString& folder : {s.settingsFolder, s.programFolder}) {
        if (folder.isEmpty()) continue;
        const QString found = platform::findFileNoCase(folder, name);
        if (!found.isEmpty()) return found;
    }
    return QString();
}

// The files named by a list file, one a line; relative names are taken from the list's folder.
bool readSymbolList(const QString& listFile, QStringList& files) {
    const platform::ReadLinesResult r = platform::readTextFile(listFile);
    if (r.error != platform::FileError::None) return false;
    const QDir folder = QFileInfo(listFile).dir();
    for (const QString& line : r.lines) {
        const QString name = line.trimmed();
        if (!name.isEmpty()) files << QDir::cleanPath(folder.absoluteFilePath(name));
    }
    return true;
}

} // namespace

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

    LogWrite(QStringLiteral("pre ImageListSym"));
    renderer.pictureSymbols.clear();
    const QString png = projectOrProgramFile(pngSymbolListName);
    if (!png.isEmpty() && !readSymbolList(png, renderer.pictureSymbols))
        commandServices().info_win(QStringLiteral("Fejl ved indlæsning af png-symboler !"));
    LogWrite(QStringLiteral("post ImageListSym"));

    LogWrite(QStringLiteral("pre svgSymbListFile"));
    renderer.svgSymbols.clear();
    const QString svg = projectOrProgramFile(svgSymbolListName);
    if (!svg.isEmpty()) {
        if (!LoadSvgIcons(svg)) commandServices().info_win(QStringLiteral("Fejl ved indlæsning af svg-symboler !"));
        renderer.svgSymbols = svgIcons().svgIconFiles;
    }
    LogWrite(QStringLiteral("post svgSymbListFile"));
}

} // namespace kvp
