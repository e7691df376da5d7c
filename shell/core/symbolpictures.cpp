/*
 * Loads a picture through three checks in a fixed order: the file exists, its extension is
 * accepted, its content decodes. A missing file ends without a message even when its extension is
 * wrong, and only the decoding failure gives an empty image instead of nullopt.
 */
#include "shell/core/symbolpictures.h"

#include "common/pictures/pictures.h"
#include "platform/filelookup.h"
#include "shell/core/projectopen.h"

#include <QFileInfo>
#include <QStringList>

namespace kvp::shell {

std::optional<QImage> LoadBitmapByExtension(const QString& file) {
    const QString path = platform::resolvePathNoCase(file);
    if (!QFileInfo(path).isFile()) return std::nullopt;
    static const QStringList accepted = {QStringLiteral("BMP"), QStringLiteral("GIF"), QStringLiteral("PNG"),
                                         QStringLiteral("TIF"), QStringLiteral("JPG")};
    // Upper-casing lets "logo.Png" match "PNG"; "tiff" and "jpeg" are not in the list and are
    // refused.
    if (!accepted.contains(QFileInfo(path).suffix().toUpper())) {
        ShellError(QStringLiteral("Vælg et gyldigt bitmap format.."));
        return std::nullopt;
    }
    QImage bitmap;
    // The loader shows "Fejl i fil:" with the name when the file does not decode.
    if (!LoadBitmapFile(path, bitmap)) return QImage();
    return bitmap.convertToFormat(QImage::Format_ARGB32);
}

} // namespace kvp::shell
