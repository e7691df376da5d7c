#pragma once
// The pictures of the text editor window's symbol list: 64 by 64 pixel images loaded from a
// list file of picture names, one a line.
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace kvp::shell {

// A picture file by its extension (".BMP", ".GIF", ".PNG", ".TIF" or ".JPG", any case) as a
// 32-bit bitmap with alpha. nullopt when the file does not exist, or (after the error
// "Vælg et gyldigt bitmap format..") when its extension is another; a file that does not
// decode gives "Fejl i fil:" with its name and an empty image.
std::optional<QImage> LoadBitmapByExtension(const QString& file);

struct SymbolPictureList {
    QSize imageSize{64, 64};
    QList<QImage> images; // in the order of the names that loaded
    QStringList names;    // the list file's lines
};

// Empties the list and fills it from the list file: every name that loads (the suite's picture
// loader, its own message on failure) is drawn stretched onto an image of the list's size and
// appended; names that fail add no image. False when the list file cannot be read.
bool LoadImageListFromFile(const QString& listFile, SymbolPictureList& list);

} // namespace kvp::shell
