// Sketch pictures: free names that never overwrite, and the world-file names they get.
#include "editor/procedures/sketchsave.h"

#include "editor/procedures/worldfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace kvp {
namespace {

TEST(SketchSave, AutomaticNamesSkipEveryExistingSketch) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name has a dot of its own: only the last extension may be removed before the number is
    // added.
    const QString drawingFile = dir.filePath(QStringLiteral("Skel.Kort.pkt"));
    const QString first = dir.filePath(QStringLiteral("Skel.Kort_1.bmp"));
    EXPECT_EQ(freeSketchFileName(drawingFile), first);
    // Number 3 is left free between taken ones, so the result must be the lowest free number and
    // not one past the highest.
    for (const char* taken : {"Skel.Kort_1.bmp", "Skel.Kort_2.bmp", "Skel.Kort_4.bmp"}) {
        QFile f(dir.filePath(QLatin1String(taken)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(freeSketchFileName(drawingFile), dir.filePath(QStringLiteral("Skel.Kort_3.bmp")));
}

TEST(SketchSave, WorldFileNamesChangeOnlyTheExtension) {
    // The new extension is the first and last letter of the old one plus w, in lower case: jpeg
    // gives jgw, TIFF gives tfw. Capitals and dots in the folder and base name stay, as in A.B.
    const std::pair<const char*, const char*> cases[] = {
        {"/Data/Kort.BMP", "/Data/Kort.bpw"},  {"/Data/k.png", "/Data/k.pgw"},
        {"/Data/k.jpeg", "/Data/k.jgw"},       {"/Data/k.TIFF", "/Data/k.tfw"},
        {"/Data/k.jpg", "/Data/k.jgw"},        {"/Data/A.B/k.gif", "/Data/A.B/k.gfw"},
    };
    for (const auto& [picture, world] : cases)
        EXPECT_EQ(worldFileName(QLatin1String(picture)), QLatin1String(world)) << picture;
}

} // namespace
} // namespace kvp
