#include "shell/core/symbolpictures.h"

#include "common/pictures/pictures.h"
#include "platform/filelookup.h"
#include "platform/textfile.h"
#include "shell/core/projectopen.h"

#include <QFileInfo>
#include <QPainter>

namespace kvp::shell {

std::optional<QImage> LoadBitmapByExtension(const QString& file) {
    const QString path = platform::resolvePathNoCase(file);
    if (!QFileInfo(path).isFile()) return std::nullopt;
    static const QStringList accepted = {QStringLiteral("BMP"), QStringLiteral("GIF"), QStringLiteral("PNG"),
                                         QStringLiteral("TIF"), QStringLiteral("JPG")};
    if (!accepted.contains(QFileInfo(path).suffix().toUpper())) {
        ShellError(QStringLiteral("Vælg et gyldigt bitmap format.."));
        return std::nullopt;
    }
    QImage bitmap;
    // The loader shows "Fejl i fil:" with the name when the file does not decode.
    if (!LoadBitmapFile(path, bitmap)) return QImage();
    return bitmap.convertToFormat(QImage::Format_ARGB32);
}

bool LoadImageListFromFile(const QString& listFile, SymbolPictureList& list) {
    list.names.clear();
    list.images.clear();
    list.imageSize = QSize(64, 64);
    const platform::ReadLinesResult file = platform::readTextFile(platform::resolvePathNoCase(listFile));
    if (!file.ok()) return false;
    list.names = file.lines;
    for (const QString& name : list.names) {
        QImage picture;
        if (!LoadBitmapFile(name.trimmed(), picture)) continue;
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

} // namespace kvp::shell
