// Sketch pictures: free names that never overwrite, world-file names, and what a failed save
// reports.
#include "editor/procedures/sketchsave.h"

#include "editor/procedures/tests/drawingfixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace kvp {
namespace {

TEST(SketchSave, AutomaticNamesSkipEveryExistingSketch) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString drawingFile = dir.filePath(QStringLiteral("Skel.Kort.pkt"));
    const QString first = dir.filePath(QStringLiteral("Skel.Kort_1.bmp"));
    EXPECT_EQ(freeSketchFileName(drawingFile), first);
    for (const char* taken : {"Skel.Kort_1.bmp", "Skel.Kort_2.bmp", "Skel.Kort_4.bmp"}) {
        QFile f(dir.filePath(QLatin1String(taken)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(freeSketchFileName(drawingFile), dir.filePath(QStringLiteral("Skel.Kort_3.bmp")));
}

TEST(SketchSave, WorldFileNamesChangeOnlyTheExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/Data/Kort.BMP", "/Data/Kort.bpw"},  {"/Data/k.png", "/Data/k.pgw"},
        {"/Data/k.jpeg", "/Data/k.jgw"},       {"/Data/k.TIFF", "/Data/k.tfw"},
        {"/Data/k.jpg", "/Data/k.jgw"},        {"/Data/A.B/k.gif", "/Data/A.B/k.gfw"},
    };
    for (const auto& [picture, world] : cases)
        EXPECT_EQ(sketchWorldFileName(QLatin1String(picture)), QLatin1String(world)) << picture;
}

class SketchSaveFailures : public test::DrawingTest {};

TEST_F(SketchSaveFailures, AFailedWriteIsReportedAndNoWorldFileIsLeft) {
    QTemporaryDir dir;
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    d.canvasWidth = 20, d.canvasHeight = 10;
    view_type& v = currentView(d);
    v.xmin = 0, v.xmax = 20, v.ymin = 0, v.ymax = 10;
    setupViewTransform(d);
    const QString missingFolder = dir.filePath(QStringLiteral("none/s.bmp"));
    EXPECT_FALSE(saveSketchPicture(image, missingFolder, sketchPlacement(d, image.size())).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none/s.bpw"))));
    EXPECT_EQ(saveSketchPicture(image, dir.filePath(QStringLiteral("s.xyz")), sketchPlacement(d, image.size())),
              QStringLiteral("Vælg et gyldigt bitmap format.."));
    EXPECT_TRUE(saveSketchPicture(image, dir.filePath(QStringLiteral("s.bmp")), sketchPlacement(d, image.size())).isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("s.bpw"))));
}

} // namespace
} // namespace kvp
