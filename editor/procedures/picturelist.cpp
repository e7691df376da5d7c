/*
 * Saves and restores a drawing's background pictures as text lines, empties picture slots, and
 * holds helpers for photo lists, tile indexes, raster headers and single pixels. pictureListLine
 * and getPictlist must agree on the field order, since the reader takes the fields purely by
 * position. On loading, each line opens its picture through pictureServices, which leaves the slot
 * number in d.curPicture; the settings are then stored in that slot and the bitmap is rotated
 * last. Slots count from 1, and loops over them clamp pictureCount to the slots there are.
 */
#include "editor/procedures/picturelist.h"

#include "common/data/colours.h"
#include "common/data/fieldreaders.h"
#include "common/geometry/terrain_grid.h"
#include "editor/procedures/drawingservices.h"
#include "platform/debuglog.h"
#include "platform/filelookup.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>

namespace kvp {

namespace {

const QString terrainPictureName = QStringLiteral("DHM_Pict");
constexpr int32_t white = 16777215;

QString existingFile(const QString& name) {
    if (name.trimmed().isEmpty()) return {};
    const QString path = platform::resolvePathNoCase(name);
    return QFileInfo(path).isFile() ? path : QString();
}

// The next integer of the line; keeps value when the field does not read.
void readIntKeep(const QString& line, int& pos, int32_t& value) {
    // Read into a local first, so that a failed read cannot disturb value.
    int32_t v = 0;
    int status = 0;
    ReadIntField(line, v, pos, status);
    if (status == fieldOk) value = v;
}

bool readFlag(const QString& line, int& pos) {
    int32_t v = 0;
    int status = 0;
    ReadIntField(line, v, pos, status);
    // Unlike readIntKeep nothing carries over: an unreadable field, or a number other than 1,
    // gives false.
    return status == fieldOk && v == 1;
}

void logValue(const char* name, double v) {
    platform::logWrite(QLatin1String(name) + QString::number(v));
}

} // namespace

QString pictureListLine(const Picture_type& s) {
    const view_type& r = s.RectOrig;
    // The corners go round the rectangle with y before x, so the eight numbers read back have ymin
    // at index 0, xmin at 1, ymax at 4 and xmax at 5. The corners come from RectOrig but the angle
    // from Rect.
    return s.FileName.trimmed() + QStringLiteral("; ") +
           QString::asprintf(
               "%d,%12.3f,%12.3f,%12.3f,%12.3f,%12.3f,%12.3f,%12.3f,%12.3f,%d,%d,%d,%d,%d,%d,%d,%d,%d,%12.6f",
               4, r.ymin, r.xmin, r.ymax, r.xmin, r.ymax, r.xmax, r.ymin, r.xmax, s.AlphaPct, s.Contrast,
               s.Light, s.Mono ? 1 : 0, s.TransP ? 1 : 0, s.onTop ? 1 : 0, s.Vis ? 1 : 0, s.TransPColor,
               s.PictName == terrainPictureName ? 1 : 0, s.Rect.rot);
}

bool writePictureList(const DrawingState& d, const QString& fileName) {
    QStringList lines;
    const int32_t n = std::clamp(d.pictureCount, 0, pictureSlotCount);
    for (int32_t i = 1; i <= n; ++i)
        if (d.pictures[std::size_t(i)].Used) lines << pictureListLine(d.pictures[std::size_t(i)]);
    if (platform::writeTextFile(platform::resolvePathNoCase(fileName), lines) != platform::FileError::None) {
        dialogServices().ShowError(QStringLiteral("Fejl ved skrivning"));
        return false;
    }
    return true;
}

void getPictlist(DrawingState& d, const QString& fileName) {
    const platform::ReadLinesResult file = platform::readTextFile(platform::resolvePathNoCase(fileName));
    if (!file.ok()) {
        platform::showMessage(QStringLiteral("Filen ") + fileName + QStringLiteral(" kan ikke læses !"));
        return;
    }
    // Unreadable fields of these keep the value of the line before.
    int32_t alphaPct = 0, contrast = 0, light = 0, transPColor = white;
    for (const QString& line : file.lines) {
        QString name;
        int pos = 1, status = fieldRawMode;
        ReadSemicolonField(line, name, pos, status);
        if (status != fieldOk) continue;
        const QString picture = existingFile(name.trimmed());
        // Skipped before its numbers are read, so such a line does not change the values carried
        // to the next one.
        if (picture.isEmpty()) continue;
        platform::logWrite(name.trimmed());
        platform::logWrite(line);
        // pos counts from 1, so line[pos - 1] is the character at pos; the semicolon must be
        // passed before the numbers are read.
        if (pos <= line.size() && line[pos - 1] == QLatin1Char(';')) ++pos;

        int32_t kind = 0;
        // Read to move pos past the leading number, so that the corners start at the right field.
        readIntKeep(line, pos, kind);
        std::array<double, 8> c{};
        for (double& v : c) {
            int st = 0;
            ReadRealField(line, v, pos, st);
        }
        logValue("c4x ", c[7]);
        readIntKeep(line, pos, alphaPct);
        logValue("AlphaPct ", alphaPct);
        readIntKeep(line, pos, contrast);
        logValue("Contrast ", contrast);
        readIntKeep(line, pos, light);
        logValue("Light ", light);
        const bool mono = readFlag(line, pos);
        logValue("mono ", mono);
        const bool transP = readFlag(line, pos);
        platform::logWrite(transP ? QStringLiteral("getPictlist: transp") : QStringLiteral("transp 0"));
        const bool onTop = readFlag(line, pos);
        logValue("onTop ", onTop);
        const bool vis = readFlag(line, pos);
        logValue("vis ", vis);
        readIntKeep(line, pos, transPColor);
        logValue("TransPColor ", transPColor);
        const bool terrain = readFlag(line, pos);
        double rot = 0;
        int st = 0;
        ReadRealField(line, rot, pos, st);
        if (st != fieldOk) rot = 0;

        // Terrain lines take no slot here, but their readable AlphaPct, Contrast, Light and
        // TransPColor still carry over to later lines.
        if (terrain) {
            pictureServices().getDTMFile(d, picture);
            continue;
        }
        if (pictureServices().openPicture(d, picture) != 0) continue;
        const int32_t slot = d.curPicture;
        // Guards the array access below against a slot number outside the table.
        if (slot < 1 || slot > pictureSlotCount) continue;
        Picture_type& s = d.pictures[std::size_t(slot)];
        // A picture that brought its own position keeps that rectangle; otherwise two opposite
        // corners suffice, ordered here by minimum and maximum. The display settings below are
        // taken from the line in both cases.
        if (!s.located) {
            s.Rect.xmin = std::min(c[1], c[5]);
            s.Rect.xmax = std::max(c[1], c[5]);
            s.Rect.ymin = std::min(c[0], c[4]);
            s.Rect.ymax = std::max(c[0], c[4]);
            s.Rect.rot = rot;
            s.located = true;
        }
        s.AlphaPct = alphaPct;
        s.Contrast = contrast;
        s.Light = light;
        s.Mono = mono;
        s.TransP = transP;
        s.onTop = onTop;
        s.Vis = vis;
        s.TransPColor = transPColor;
        // Copied before the rotation call, so RectOrig holds the rectangle as it was before
        // turning.
        s.RectOrig = s.Rect;
        renderServices().RotateBitmap32(slot, rot);
    }
}

// Slots are emptied in place and pictureCount stays, so the remaining pictures keep their slot
// numbers; writePictureList passes over the gaps because Used is false. curPicture is reset even
// when webOnly leaves the current picture loaded.
void freePictures(DrawingState& d, bool webOnly) {
    const int32_t n = std::clamp(d.pictureCount, 0, pictureSlotCount);
    for (int32_t i = 1; i <= n; ++i) {
        Picture_type& s = d.pictures[std::size_t(i)];
        if (!s.Used || (webOnly && !s.wms)) continue;
        s.Bitmap.reset();
        s.UnrotatedBitmap.reset();
        s.Used = false;
        s.Vis = true;
        s.Mono = false;
        s.AlphaPct = s.Light = s.Contrast = 0;
        s.FileName.clear();
        s.onTop = false;
        s.TransP = false;
        s.TransPColor = white;
    }
    d.curPicture = -1;
    d.drawingChanged = true;
}

bool loadListFile(DrawingState& d, const QString& fileName) {
    // The index refers to the list being cleared, so it goes too, and both stay cleared when the
    // file does not exist.
    d.curPhotoIdx = undefInt;
    d.photoList.clear();
    const QString path = existingFile(fileName);
    if (path.isEmpty()) return false;
    d.photoList = platform::readTextFile(path).lines;
    return true;
}

int findTileAtPosition(const QString& fileName, double u, double v, QString& tileName) {
    const QString path = existingFile(fileName);
    if (path.isEmpty()) return 2;
    const platform::ReadLinesResult file = platform::readTextFile(path);
    if (!file.ok()) return 2;
    for (const QString& line : file.lines) {
        QString name;
        int pos = 1, status = fieldRawMode;
        ReadTextField(line, name, pos, status);
        if (status != fieldOk) continue;
        // The corners are read as they stand (without the field reader's addend), so that a
        // position on a tile's border is outside it.
        std::array<double, 4> c{};
        bool ok = true;
        for (double& x : c) {
            QString word;
            int st = 0;
            ReadTextField(line, word, pos, st);
            bool converted = false;
            x = word.toDouble(&converted);
            ok = ok && st == fieldOk && converted && std::isfinite(x);
        }
        // One unreadable or non-finite corner drops the whole line, and the search goes on with
        // the next.
        if (!ok) continue;
        // Minimum and maximum let the two corners stand in either order. With corners 0 and 1000,
        // u = 1000 is outside; where tiles overlap, the first line in the file wins.
        const bool inU = std::min(c[0], c[2]) < u && u < std::max(c[0], c[2]);
        const bool inV = std::min(c[1], c[3]) < v && v < std::max(c[1], c[3]);
        if (inU && inV) {
            tileName = name;
            return 0;
        }
    }
    return 1;
}

RasterHeader readRasterHeader(const QString& fileName) {
    RasterHeader h;
    const QString path = existingFile(fileName);
    if (path.isEmpty()) return h;
    const QString ext = QFileInfo(path).suffix().toUpper();
    if (ext == QLatin1String("TIF")) {
        const RasterInfo info = GetRasterInfo(path);
        if (!info.ok) return h;
        h.ok = true;
        h.columns = info.width;
        h.rows = info.height;
        h.noData = info.noData;
        h.cellSize = info.cellSize;
        h.x = info.lowerLeftX;
        h.y = info.lowerLeftY;
        return h;
    }
    if (ext != QLatin1String("ASC")) return h;
    const platform::ReadLinesResult file = platform::readTextFile(path);
    // The five lines for columns, rows, x, y and cell size are required; the no-data line is
    // optional and noData stays 0 without it.
    if (!file.ok() || file.lines.size() < 5) return h;
    // The value is what follows the first blank, within 20 characters including any padding. A
    // line without a blank gives an empty text, which converts to 0.
    const auto value = [&](int i) {
        const QString& line = file.lines[i];
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        return blank < 0 ? QString() : line.mid(blank + 1, 20).trimmed();
    };
    h.columns = value(0).toInt();
    h.rows = value(1).toInt();
    const bool corner = file.lines[2].contains(QLatin1String("XLLCORNER"), Qt::CaseInsensitive);
    h.x = value(2).toDouble();
    h.y = value(3).toDouble();
    h.cellSize = value(4).toDouble();
    // "NODATA_value" has 12 characters, so the number is looked for from index 12.
    if (file.lines.size() >= 6 && file.lines[5].contains(QLatin1String("NODATA"), Qt::CaseInsensitive))
        h.noData = file.lines[5].mid(12, 50).trimmed().toDouble();
    // Without XLLCORNER the position is taken as the centre of the lower-left cell and moved half
    // a cell out: x = 100 with cell size 10 becomes 95. Only the x line is examined, and it
    // decides for y as well.
    if (!corner) {
        h.x -= h.cellSize / 2;
        h.y -= h.cellSize / 2;
    }
    h.ok = true;
    return h;
}

QString tileName(double first, double second, double size) {
    // Written as !(size > 0) so that a NaN size is refused too.
    if (!(size > 0) || !std::isfinite(first) || !std::isfinite(second)) return {};
    // For 6175000, -720500 and size 10000 the name is "10km_617_72": truncation goes towards zero
    // and the sign is dropped, so a negated easting names the same tile.
    return QString::number(std::nearbyint(size / 1000), 'f', 0) + QStringLiteral("km_") +
           QString::number(std::fabs(std::trunc(first / size)), 'f', 0) + QLatin1Char('_') +
           QString::number(std::fabs(std::trunc(second / size)), 'f', 0);
}

void setPixel(const DrawingState& d, QImage& bitmap, int32_t column, int32_t row, int32_t colour) {
    if (!(d.drawAreaLeft < column && column < d.drawAreaRight && d.drawAreaTop < row &&
          row < d.drawAreaBottom))
        return;
    // The drawing area may reach beyond the bitmap, so both limits are tested.
    if (!bitmap.valid(column, row)) return;
    const int32_t c = ColorOfIndex(colour);
    bitmap.setPixelColor(column, row, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
}

} // namespace kvp
