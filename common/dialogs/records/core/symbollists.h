#pragma once
// The symbol pictures the code-table row editor shows: the bitmap symbols of the list file
// mavpng.lis as 64 by 64 pixel images and the SVG symbols of mavsvg.lis. Every program that
// runs the row editor (the text editor program, the shell and the map editor) loads them
// through LoadCodeEditorSymbols, from the project folder or else the program folder.
#include "common/data/suitestate.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kvp {

class SvgIconCollection;

inline const QString bitmapSymbolListName = QStringLiteral("mavpng.lis");
inline const QString svgSymbolListFileName = QStringLiteral("mavsvg.lis");

// The list file listName (any letter case) in the settings folder, else in the program
// folder; empty when neither holds it.
QString FindSymbolListFile(const QString& listName, const SuiteTables& s = suite());

struct SymbolPictureList {
    QSize imageSize{64, 64};
    QList<QImage> images; // in the order of the names that loaded
    QStringList names;    // the list file's lines
};

// Empties the list and fills it from the list file, one picture name a line (a relative name
// counts from the list file's folder): every name that loads (the suite's picture loader, its
// own message on failure) is drawn stretched onto an image of the list's size and appended;
// names that fail add no image, so the image numbers follow the lines that loaded. False when
// the list file cannot be read.
bool LoadImageListFromFile(const QString& listFile, SymbolPictureList& list);

// What the row editor shows: the bitmap and SVG symbols and the names of the symbol library.
// svg is null while no SVG list is loaded.
struct CodeEditorSymbols {
    SymbolPictureList bitmaps;
    const SvgIconCollection* svg = nullptr;
    QStringList libraryNames;
};
CodeEditorSymbols& codeEditorSymbols();

struct LoadedSymbolLists {
    QString bitmapList; // the list files read (empty: none found)
    QString svgList;
    int bitmapCount = 0;
    int svgCount = 0;
    bool svgLoaded = false; // every SVG symbol of the list loaded
};

// Loads both lists where FindSymbolListFile finds them into codeEditorSymbols(): the bitmaps
// as 64 by 64 images, the SVG symbols into the suite's SVG collection (svgIcons()). A list
// that is not found leaves that kind empty. Logs "bmpSymbListFile antal <file> <count>" and
// "svgSymbListFile antal <file> <count>" for the lists it read.
LoadedSymbolLists LoadCodeEditorSymbols(const SuiteTables& s = suite());

} // namespace kvp
