/*
 * Finds the two symbol list files, turns the bitmap names into images and the SVG names into
 * icons, and offers both through the one codeEditorSymbols() object. LoadCodeEditorSymbols drives
 * the rest: it clears each kind there before looking for its list, so nothing from an earlier call
 * lingers, then loads it and returns paths and counts.
 */
#include "common/dialogs/records/core/symbollists.h"

#include "common/data/projectfolder.h"
#include "common/pictures/pictures.h"
#include "platform/filelookup.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace kvp {

QString FindSymbolListFile(const QString& listName, const SuiteTables& s) {
    // The settings folder comes first, so a list there hides the program's own; a blank folder
    // name is skipped, and a directory bearing the list's name does not count.
    for (const QString& folder : {s.settingsFolder, s.programFolder}) {
        if (folder.trimmed().isEmpty()) continue;
        const QString found = platform::findFileNoCase(folder, listName);
        if (!found.isEmpty() && QFileInfo(found).isFile()) return found;
    }
    return QString();
}

bool LoadImageListFromFile(const QString& listFile, SymbolPictureList& list) {
    list.names.clear();
    list.images.clear();
    list.imageSize = QSize(64, 64);
    const QString path = platform::resolvePathNoCase(listFile);
    const platform::ReadLinesResult file = platform::readTextFile(path);
    if (!file.ok()) return false;
    list.names = file.lines;
    const QDir folder = QFileInfo(path).dir();
    // Blank lines and pictures that fail add no image, while names keeps all lines: with a, b and
    // c where b fails, images 0 and 1 are a and c, so image 1 is not names[1].
    for (const QString& line : list.names) {
        const QString name = line.trimmed();
        if (name.isEmpty()) continue;
        QImage picture;
        if (!LoadBitmapFile(QDir::cleanPath(folder.absoluteFilePath(name)), picture)) continue;
        QImage image(list.imageSize, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), list.imageSize), picture);
        painter.end();
        list.images.append(image);
    }
    return true;
}

CodeEditorSymbols& codeEditorSymbols() {
    static CodeEditorSymbols symbols;
    return symbols;
}

LoadedSymbolLists LoadCodeEditorSymbols(const SuiteTables& s) {
    CodeEditorSymbols& shown = codeEditorSymbols();
    LoadedSymbolLists loaded;

    shown.bitmaps = SymbolPictureList{};
    loaded.bitmapList = FindSymbolListFile(bitmapSymbolListName, s);
    // The path stays in loaded.bitmapList even when the file cannot be read; then the count stays
    // 0 and nothing is logged.
    if (!loaded.bitmapList.isEmpty() && LoadImageListFromFile(loaded.bitmapList, shown.bitmaps)) {
        loaded.bitmapCount = int(shown.bitmaps.images.size());
        LogWrite(QStringLiteral("bmpSymbListFile antal ") + loaded.bitmapList + u' ' +
                 QString::number(loaded.bitmapCount));
    }

    shown.svg = nullptr;
    loaded.svgList = FindSymbolListFile(svgSymbolListFileName, s);
    if (!loaded.svgList.isEmpty()) {
        // An icon that does not load keeps its place, so the numbers still follow the lines.
        loaded.svgLoaded = LoadSvgIcons(loaded.svgList, svgIcons());
        // Set whatever svgLoaded says, so a list with some failing icons is still offered.
        shown.svg = &svgIcons();
        loaded.svgCount = svgIcons().count();
        LogWrite(QStringLiteral("svgSymbListFile antal ") + loaded.svgList + u' ' +
                 QString::number(loaded.svgCount));
    }
    return loaded;
}

} // namespace kvp
