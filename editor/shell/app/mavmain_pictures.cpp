// The main window's picture loader: a raster file into the next picture slot, placed by its
// world file. Terrain models are not loaded here (their renderer is not part of the editor
// yet): getDTMFile reports that and leaves the slots as they are.
#include "common/data/projectfolder.h"
#include "common/dialogs/errorwindow.h"
#include "common/pictures/pictures.h"
#include "editor/procedures/drawingstate.h"
#include "editor/shell/app/mavmainform.h"
#include "platform/filelookup.h"
#include "platform/textfile.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace kvp {

namespace {

// The world file beside a picture: extension of the picture's first and last letters plus
// "w" ("tfw" for ".tif"), the extension plus "w" ("tifw"), or ".wld"; found ignoring case.
QString worldFileOf(const QString& picture) {
    const QFileInfo fi(picture);
    const QString ext = fi.suffix();
    QStringList candidates;
    if (ext.size() >= 2) candidates << QString(ext.front()) + ext.back() + u'w';
    if (!ext.isEmpty()) candidates << ext + u'w';
    candidates << QStringLiteral("wld");
    for (const QString& c : candidates) {
        const QString found = platform::findFileNoCase(fi.path(), fi.completeBaseName() + u'.' + c);
        if (!found.isEmpty()) return found;
    }
    return QString();
}

} // namespace

bool readWorldFile(const QString& fileName, int width, int height, view_type& rect) {
    const platform::ReadLinesResult text = platform::readTextFile(fileName);
    if (!text.ok()) return false;
    double v[6];
    int n = 0;
    for (const QString& line : text.lines) {
        const QString t = line.trimmed();
        if (t.isEmpty()) continue;
        if (n == 6) break;
        bool ok = false;
        v[n] = t.toDouble(&ok);
        if (!ok || !std::isfinite(v[n])) return false;
        ++n;
    }
    // Pixel sizes (A, E) must be given; the rotation terms (B, D) are not applied.
    if (n < 6 || v[0] == 0 || v[3] == 0 || width <= 0 || height <= 0) return false;
    const double a = v[0], e = v[3], c = v[4], f = v[5];
    // C, F name the centre of the upper-left pixel; the picture's edges lie half a pixel out.
    const double east1 = c - a / 2, east2 = east1 + width * a;
    const double north1 = f - e / 2, north2 = north1 + height * e;
    const QString& order = suite().axisOrder;
    const bool negated = order == QLatin1String("NE") || order == QLatin1String("EN");
    const double x1 = negated ? -east1 : east1, x2 = negated ? -east2 : east2;
    rect.xmin = std::min(x1, x2);
    rect.xmax = std::max(x1, x2);
    rect.ymin = std::min(north1, north2);
    rect.ymax = std::max(north1, north2);
    rect.rot = 0;
    return true;
}

int TMavMainForm::openPicture(DrawingState& d, const QString& fileName) {
    if (d.pictureCount >= maxPictures) return 2;
    auto bitmap = std::make_shared<QImage>();
    if (!LoadBitmapFile(fileName, *bitmap)) return 1;
    if (bitmap->width() > maxPicturePixels || bitmap->height() > maxPicturePixels) return 3;
    const int slot = d.pictureCount + 1;
    Picture_type pic;
    pic.FileName = QFileInfo(fileName).absoluteFilePath();
    pic.PictName = QFileInfo(fileName).fileName();
    pic.Bitmap = bitmap;
    pic.PixFormat = 32;
    pic.Used = pic.Vis = true;
    const QString world = worldFileOf(fileName);
    if (!world.isEmpty() && readWorldFile(world, bitmap->width(), bitmap->height(), pic.Rect)) {
        pic.located = true;
        LogWrite(QStringLiteral("Pict located"));
    }
    pic.RectOrig = pic.Rect;
    d.pictures[slot] = pic;
    d.pictureCount = slot;
    d.curPicture = slot;
    return 0;
}

void TMavMainForm::getDTMFile(DrawingState&, const QString& fileName) {
    ShowError(QStringLiteral("Filen ") + fileName + QStringLiteral(" kan ikke læses !"), false);
}

} // namespace kvp
