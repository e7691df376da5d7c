#include "editor/procedures/sketchsave.h"

#include "common/data/suitestate.h"
#include "editor/procedures/viewtransform.h"
#include "platform/textfile.h"

#include <QFileInfo>
#include <QImageWriter>

#include <cmath>

namespace kvp {

QString freeSketchFileName(const QString& drawingFile) {
    const QFileInfo info(drawingFile);
    const QString base = info.path() + u'/' + info.completeBaseName();
    for (int n = 1;; ++n) {
        const QString candidate = base + u'_' + QString::number(n) + QStringLiteral(".bmp");
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

QString sketchWorldFileName(const QString& pictureFile) {
    const QFileInfo info(pictureFile);
    QString ext = info.suffix().toLower();
    if (ext == QLatin1String("jpeg")) ext = QStringLiteral("jpg");
    if (ext == QLatin1String("tiff")) ext = QStringLiteral("tif");
    const QString world = ext.size() >= 3 ? QString(ext[0]) + ext[2] + u'w' : QStringLiteral("wld");
    const QString name = pictureFile.left(pictureFile.size() - info.suffix().size());
    return info.suffix().isEmpty() ? pictureFile + u'.' + world : name + world;
}

SketchPlacement sketchPlacement(const DrawingState& d, QSize canvas) {
    return {screenToWorld(d, 0, 0), screenToWorld(d, canvas.width(), canvas.height())};
}

QString saveSketchPicture(const QImage& bitmap, const QString& file, const SketchPlacement& placement) {
    if (bitmap.isNull()) return QStringLiteral("Intet billede");
    QString ext = QFileInfo(file).suffix().toLower();
    if (ext == QLatin1String("jpeg")) ext = QStringLiteral("jpg");
    if (ext == QLatin1String("tiff")) ext = QStringLiteral("tif");
    static const QStringList formats{QStringLiteral("bmp"), QStringLiteral("png"), QStringLiteral("jpg"),
                                     QStringLiteral("tif"), QStringLiteral("gif")};
    if (!formats.contains(ext)) return QStringLiteral("Vælg et gyldigt bitmap format..");
    QImageWriter writer(file, ext.toLatin1());
    const QImage out = (ext == QLatin1String("png")) ? bitmap : bitmap.convertToFormat(QImage::Format_RGB32);
    if (!writer.write(out)) return writer.errorString() + QStringLiteral(": ") + file;

    const QPointF a = placement.topLeft, b = placement.bottomRight;
    const bool eastingNegated = suite().axisOrder == QLatin1String("NE");
    const double x1 = eastingNegated ? -a.x() : a.x(), x2 = eastingNegated ? -b.x() : b.x();
    const double ps = std::abs(x2 - x1) / bitmap.width(), psy = std::abs(b.y() - a.y()) / bitmap.height();
    const QStringList lines{QString::number(ps, 'f', 10), QStringLiteral("0"), QStringLiteral("0"),
                            QString::number(-psy, 'f', 10), QString::number(std::min(x1, x2) + ps / 2, 'f', 4),
                            QString::number(std::max(a.y(), b.y()) - psy / 2, 'f', 4)};
    const QString world = sketchWorldFileName(file);
    if (platform::writeTextFile(world, lines) != platform::FileError::None)
        return QStringLiteral("Filen kan ikke skrives: ") + world;
    return {};
}

} // namespace kvp
