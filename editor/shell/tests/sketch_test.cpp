// Sketch mode on the main window, offscreen: the air brush paints the canvas and the overlay,
// the next redraw saves the sketch under the drawing's first free "_<n>.bmp" with a world file
// that GDAL reads as the view's origin and pixel size, and reports it.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// gdalinfo's geotransform of a picture: origin x, pixel width, 0, origin y, 0, -pixel height.
QJsonArray geoTransformOf(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), file});
    if (!p.waitForFinished(20000)) return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(QStringLiteral("geoTransform")).toArray();
}

int paintedPixels(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).rgb() == colour.rgb() && qAlpha(image.pixel(x, y)) == 255) ++n;
    return n;
}

TEST(Sketch, SketchThenZoomSavesUnderFreeNamesWithAWorldFile) {
    if (QStandardPaths::findExecutable(QStringLiteral("gdalinfo")).isEmpty()) GTEST_SKIP() << "gdalinfo is missing";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString folder = copyDemo(tmp);
    loadProject(folder);
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    TMavMainForm form;
    form.resize(700, 500);
    form.show();
    form.kvpplot(folder + QStringLiteral("/demo.pkt"));
    const QString base = QFileInfo(drawing().drawingFileName).absolutePath() + QStringLiteral("/demo_");

    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        form.SkitserClick();
        EXPECT_EQ(form.machine.State, 934);
        EXPECT_EQ(form.machine.FunctionText, QStringLiteral("Skitsér"));
        EXPECT_EQ(paintedPixels(form.Image1->drawBitmap, Qt::red), 0);
        QTest::mousePress(form.Image1, Qt::LeftButton, {}, QPoint(200, 150));
        QTest::mouseRelease(form.Image1, Qt::LeftButton, {}, QPoint(200, 150));
        EXPECT_GT(paintedPixels(form.Image1->drawBitmap, Qt::red), 100);
        EXPECT_GT(paintedPixels(form.Image1->Bitmap, Qt::red), 100);

        const DrawingState& d = drawing();
        const QSize canvas = form.Image1->Bitmap.size();
        const QPointF corner = screenToWorld(d, 0, 0), far = screenToWorld(d, canvas.width(), canvas.height());
        const bool ne = suite().axisOrder == QLatin1String("NE");
        const double left = ne ? -corner.x() : corner.x(), pixel = std::abs(far.x() - corner.x()) / canvas.width();
        const QImage painted = form.Image1->Bitmap;
        presenter.clear();
        form.zoomInOut(0.6);

        const QString file = base + QString::number(n) + QStringLiteral(".bmp");
        ASSERT_TRUE(QFileInfo::exists(file));
        EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), painted.convertToFormat(QImage::Format_RGB32));
        ASSERT_FALSE(presenter.shown().isEmpty());
        EXPECT_EQ(presenter.shown().last().text, QStringLiteral("Skitsering gemt i: ") + file);
        const QJsonArray gt = geoTransformOf(file);
        ASSERT_EQ(gt.size(), 6);
        EXPECT_NEAR(gt[0].toDouble(), std::min(left, ne ? -far.x() : far.x()), pixel * 0.01);
        EXPECT_NEAR(gt[3].toDouble(), std::max(corner.y(), far.y()), pixel * 0.01);
        EXPECT_NEAR(gt[1].toDouble(), pixel, 5e-7); // world files keep six decimals
        EXPECT_NEAR(-gt[5].toDouble(), pixel, 5e-7);
        // The redraw took the paint away and ended the mode.
        EXPECT_FALSE(form.sketchActive);
        EXPECT_EQ(paintedPixels(form.Image1->drawBitmap, Qt::red), 0);
    }
    // Without a new sketch a redraw saves nothing more.
    form.zoomInOut(0.6);
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("3.bmp")));
}

// A sketch that cannot be written (its folder is gone) is shown as a failure, not as saved,
// and leaves neither picture nor world file.
TEST(Sketch, AFailedSaveIsNeverReportedAsSaved) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString folder = copyDemo(tmp);
    loadProject(folder);
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    TMavMainForm form;
    form.resize(400, 300);
    form.show();
    form.kvpplot(folder + QStringLiteral("/demo.pkt"));
    form.SkitserClick();
    QTest::mousePress(form.Image1, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseRelease(form.Image1, Qt::LeftButton, {}, QPoint(100, 100));
    const QString drawingFile = drawing().drawingFileName;
    drawing().drawingFileName = tmp.filePath(QStringLiteral("gone/demo.pkt"));
    form.setPanel(2, QString());
    EXPECT_TRUE(form.GemSkitsesomBillede(false).isEmpty());
    EXPECT_FALSE(form.panelText(2).endsWith(QStringLiteral(" gemt..."))) << form.panelText(2).toStdString();
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("gone/demo_1.bmp"))));
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("gone/demo_1.bpw"))));
    drawing().drawingFileName = drawingFile;
    drawing().drawingChanged = false;
}

} // namespace
} // namespace kvp
