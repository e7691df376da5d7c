/*
 * Copies Qt images and terrain cell colours pixel by pixel into the suite's picture type.
 */
#include "viewer3d/core/viewpicture.h"

namespace kvp::viewer3d {

int PictureResolution(const QString& answer) {
    bool ok = false;
    const int d = answer.trimmed().toInt(&ok);
    return ok ? d : 0;
}

RgbaPicture PictureOfFrame(const QImage& frame) {
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    RgbaPicture p(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The top byte of the source pixel is masked off and replaced by full opacity.
        for (int x = 0; x < rgb.width(); ++x) p.at(x, y) = 0xFF000000u | (line[x] & 0x00FFFFFFu);
    }
    return p;
}

RgbaPicture PictureOfImage(const QImage& image) {
    // This format does not have the colours multiplied by alpha, so each pixel can be copied as it
    // is.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    RgbaPicture p(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) p.at(x, y) = line[x];
    }
    return p;
}

RgbaPicture DrapePictureOfCells(const std::vector<std::vector<quint32>>& cells, int rows, int columns) {
    RgbaPicture p(std::max(columns, 0), std::max(rows, 0));
    for (int r = 0; r < rows && r < int(cells.size()); ++r)
        for (int c = 0; c < columns && c < int(cells[std::size_t(r)].size()); ++c)
            p.at(c, rows - 1 - r) = cells[std::size_t(r)][std::size_t(c)];
    return p;
}

} // namespace kvp::viewer3d
