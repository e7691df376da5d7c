/*
 * Names and writes the small text file that places a picture on the map. writeWorldFile takes its
 * target from worldFileName, so the name rule lives in one place.
 */
#include "editor/procedures/worldfile.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "platform/textfile.h"

#include <QFileInfo>

#include <cmath>

namespace kvp {

QString worldFileName(const QString& pictureFile) {
    const QFileInfo fi(pictureFile);
    const QString path = fi.absoluteFilePath();
    const QString ext = fi.suffix().toLower();
    QString world;
    if (ext == QLatin1String("jpeg"))
        world = QStringLiteral("jgw");
    else if (ext == QLatin1String("tiff"))
        world = QStringLiteral("tfw");
    else if (ext.isEmpty())
        world = QStringLiteral("w");
    else
        world = ext.left(1) + ext.mid(2, 1) + u'w';
    if (ext.isEmpty()) return path + u'.' + world;
    // The cut uses the length of the suffix as written, so "Kort.TIF" keeps "Kort." and gains the
    // lower-case "tfw".
    return path.left(path.size() - fi.suffix().size()) + world;
}

bool writeWorldFile(const QString& pictureFile, int pixelWidth, int pixelHeight, double leftX, double topY,
                    double worldWidth, double worldHeight) {
    (void)pixelHeight;
    (void)worldHeight;
    // A width of 0 would divide by zero in the pixel size.
    if (pixelWidth <= 0) return false;
    const double ps = worldWidth / pixelWidth;
    const auto position = [](double v) {
        return (std::fabs(v) < 180 ? FormatGeo(v) : FormatCoord(v)).trimmed();
    };
    // leftX is the picture's edge: 1000 units over 500 pixels give ps 2, so the first centre lies
    // 1 unit inside.
    double x = leftX + ps / 2;
    if (suite().axisOrder == QLatin1String("NW")) x = -x;
    const QStringList lines{
        QString::asprintf("%12.6f", ps).trimmed(),  QStringLiteral("0"), QStringLiteral("0"),
        QString::asprintf("%12.6f", -ps).trimmed(), position(x),         position(topY - ps / 2)};
    return platform::writeTextFile(worldFileName(pictureFile), lines) == platform::FileError::None;
}

} // namespace kvp
