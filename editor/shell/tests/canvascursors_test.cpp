// The canvas cursors: 21 distinct pictures with their hot spots where their lines aim, black with a
// white outline; other slots the cross. A sheet of them goes to KVP_SCREENSHOT_DIR when set.
#include "editor/shell/app/canvascursors.h"

#include "common/dialogs/tests/dialogtest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace kvp {
namespace {

QImage imageOf(int slot) {
    return canvasCursor(slot).pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether the picture has black ink on p's row and on p's column, each within 6 pixels of p:
// the hot spot is where the figure's lines aim (a crosshair may leave its centre free).
bool aimedAt(const QImage& image, QPoint p) {
    const auto ink = [&](int x, int y) {
        return image.rect().contains(x, y) && image.pixel(x, y) == qRgba(0, 0, 0, 255);
    };
    bool onRow = false, onColumn = false;
    for (int d = -6; d <= 6; ++d) {
        onRow = onRow || ink(p.x() + d, p.y());
        onColumn = onColumn || ink(p.x(), p.y() + d);
    }
    return onRow && onColumn;
}

TEST(CanvasCursors, TwentyOneDistinctPicturesWithTheirHotSpotsOnTheFigure) {
    std::vector<QImage> seen;
    for (int slot = 1; slot <= canvasCursorCount; ++slot) {
        SCOPED_TRACE(slot);
        const QCursor cursor = canvasCursor(slot);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        const QImage image = imageOf(slot);
        ASSERT_EQ(image.size(), QSize(32, 32));
        int black = 0, white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                black += c == qRgba(0, 0, 0, 255);
                white += c == qRgba(255, 255, 255, 255);
            }
        EXPECT_GT(black, 10);
        EXPECT_GT(white, black); // the outline surrounds the ink
        const QPoint hot = cursor.hotSpot();
        EXPECT_TRUE(image.rect().contains(hot)) << hot.x() << "," << hot.y();
        EXPECT_TRUE(aimedAt(image, hot)) << hot.x() << "," << hot.y();
        for (std::size_t other = 0; other < seen.size(); ++other)
            EXPECT_NE(image, seen[other]) << "same picture as slot " << other + 1;
        seen.push_back(image);
        // Built once: the same pixmap each time.
        EXPECT_EQ(canvasCursor(slot).pixmap().cacheKey(), cursor.pixmap().cacheKey());
    }
    for (int slot : {0, -1, 22})
        EXPECT_EQ(canvasCursor(slot).shape(), Qt::CrossCursor) << slot;
    EXPECT_EQ(imageOf(static_cast<int>(CanvasCursorSlot::SNAPRED)), seen.back());

    if (const QByteArray dir = qgetenv("KVP_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QImage sheet(7 * 40, 3 * 40, QImage::Format_ARGB32);
        sheet.fill(QColor(120, 160, 120));
        QPainter p(&sheet);
        for (int slot = 1; slot <= canvasCursorCount; ++slot)
            p.drawImage(((slot - 1) % 7) * 40 + 4, ((slot - 1) / 7) * 40 + 4, seen[slot - 1]);
        p.end();
        sheet.scaled(sheet.size() * 3).save(QDir(QString::fromLocal8Bit(dir)).filePath("canvascursors.png"));
    }
}

} // namespace
} // namespace kvp
