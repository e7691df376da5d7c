// Pictures of the terrain: which pixel shows which cell (checked through the world file with
// gdalinfo and gdallocationinfo), the formats by extension, and failures that are said.
#include "viewer3d/core/terrainpicture.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "viewer3d/core/sunutil.h"
#include "viewer3d/core/terrainedit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

QByteArray run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

bool haveGdal() {
    return !QStandardPaths::findExecutable(QStringLiteral("gdalinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("gdallocationinfo")).isEmpty();
}

class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        resetSuite();
        suite().coordSystem = QStringLiteral("UTM");
        suite().utmZone = QStringLiteral("32");
        suite().axisOrder = QStringLiteral("NE");
        // 7 columns by 5 rows of 2 m: not square, so a world file from the rows would be wrong.
        grid.CreateBase(7, 5, 600100, 6200200, 2, -9999);
        grid.null = -9999;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 7; ++c) grid.pts[std::size_t(r)][std::size_t(c)] = float(10 + r + c);
        grid.minz = 10;
        grid.maxz = 20;
        layers.init(grid);
    }
    QTemporaryDir tmp;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    TGrd grid;
    TerrainLayers layers;
};

} // namespace

TEST_F(Pictures, PlanPictureLiesOnItsWorldFile) {
    layers.mark(0, 0) = 255;      // south-west corner cell, red
    layers.mark(4, 6) = 65280;    // north-east corner cell, green
    layers.clearShade();
    layers.shade[layers.at(2, 3)] = 16711680; // blue shade in the middle
    const RgbaPicture pic = PlanPicture(grid, layers);
    ASSERT_EQ(pic.width, 7);
    ASSERT_EQ(pic.height, 5);
    EXPECT_EQ(pic.at(0, 4), 0xFFFF0000u);
    EXPECT_EQ(pic.at(6, 0), 0xFF00FF00u);
    EXPECT_EQ(pic.at(3, 2), 0xFF0000FFu);
    EXPECT_EQ(pic.at(1, 1), 0u); // black: transparent

    if (!haveGdal()) GTEST_SKIP() << "gdal is not installed";
    const QString png = tmp.filePath(QStringLiteral("plan.png"));
    ASSERT_EQ(SavePictureAndTell(png, pic), PictureSave::Saved);
    ASSERT_TRUE(WritePlanWorldFile(png, grid));
    EXPECT_TRUE(QFile::exists(tmp.filePath(QStringLiteral("plan.pgw"))));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, png + QStringLiteral(" gemt !"));

    const QJsonObject info = QJsonDocument::fromJson(run(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), png})).object();
    const QJsonArray gt = info.value(QStringLiteral("geoTransform")).toArray();
    ASSERT_EQ(gt.size(), 6);
    EXPECT_NEAR(gt[0].toDouble(), 600100, 1e-3);            // the grid's west edge
    EXPECT_NEAR(gt[3].toDouble(), 6200200 + 5 * 2, 1e-3);   // its north edge
    EXPECT_NEAR(gt[1].toDouble(), 2, 1e-6);
    EXPECT_NEAR(gt[5].toDouble(), -2, 1e-6);
    EXPECT_EQ(info.value(QStringLiteral("bands")).toArray().size(), 4);
    // The world position of a cell's centre shows that cell's colour.
    auto colourAt = [&](int row, int column) {
        const QString x = QString::number(600100 + column * 2 + 1, 'f', 1), y = QString::number(6200200 + row * 2 + 1, 'f', 1);
        return QString::fromUtf8(run(QStringLiteral("gdallocationinfo"), {QStringLiteral("-valonly"), QStringLiteral("-geoloc"), png, x, y}))
            .split(u'\n', Qt::SkipEmptyParts);
    };
    EXPECT_EQ(colourAt(0, 0), (QStringList{"255", "0", "0", "255"}));
    EXPECT_EQ(colourAt(4, 6), (QStringList{"0", "255", "0", "255"}));
    EXPECT_EQ(colourAt(2, 3), (QStringList{"0", "0", "255", "255"}));
    EXPECT_EQ(colourAt(1, 1).value(3), QStringLiteral("0"));
}

TEST_F(Pictures, ShadowPaintScaleAndDrape) {
    // Nothing painted: all white. A painted cell in row 0 shows in the bottom row.
    RgbaPicture paint = PaintPicture(grid, layers);
    for (quint32 p : paint.pixels) EXPECT_EQ(p, 0xFFFFFFFFu);
    layers.mark(0, 2) = 255;
    paint = PaintPicture(grid, layers);
    EXPECT_EQ(paint.at(2, 4), 0xFFFF0000u);
    EXPECT_EQ(ShadowPicture(grid, layers).at(2, 4), 0xFFFFFFFFu);
    layers.clearShade();
    layers.shade[layers.at(0, 2)] = 65535;
    const RgbaPicture shadow = ShadowPicture(grid, layers);
    EXPECT_EQ(shadow.at(2, 4), 0xFF000000u);
    EXPECT_EQ(shadow.at(2, 3), 0xFFFFFFFFu);

    // Colour scale over 10..20 of 4 pixels: 10 the first, 20 (the top) the last, 15 Round(2).
    HeightScale scale{{0xFF010101u, 0xFF020202u, 0xFF030303u, 0xFF040404u}, 10, 20};
    TerrainLayers none;
    none.init(grid);
    const RgbaPicture ramp = PlanPicture(grid, none, nullptr, &scale);
    EXPECT_EQ(ramp.at(0, 4), 0xFF010101u); // 10
    EXPECT_EQ(ramp.at(5, 4), 0xFF030303u); // 15
    EXPECT_EQ(ramp.at(6, 0), 0xFF040404u); // 20
    // A drape of twice the grid's size, north up, lands on the cells it covers.
    RgbaPicture drape(14, 10, 0xFF808080u);
    drape.at(0, 9) = drape.at(1, 9) = drape.at(0, 8) = drape.at(1, 8) = 0xFF112233u; // south-west 2 × 2
    const RgbaPicture draped = PlanPicture(grid, none, &drape);
    EXPECT_EQ(draped.at(0, 4), 0xFF112233u);
    EXPECT_EQ(draped.at(1, 4), 0xFF808080u);
}

TEST_F(Pictures, FormatsByExtensionAndFailures) {
    RgbaPicture pic(9, 4, 0xFF204060u);
    pic.at(0, 0) = 0;
    // ".jpeg" and others are refused with the message, nothing written.
    for (const char* name : {"a.jpeg", "a.xyz", "noextension"}) {
        messages.clear();
        const QString file = tmp.filePath(QString::fromLatin1(name));
        EXPECT_EQ(SavePictureAndTell(file, pic), PictureSave::Refused);
        EXPECT_FALSE(QFile::exists(file));
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Vælg et gyldigt bitmap format.."));
    }
    const bool gdal = haveGdal();
    for (const char* name : {"a.png", "a.TIF", "a.gif", "a.bmp", "a.JPG"}) {
        const QString file = tmp.filePath(QString::fromLatin1(name));
        EXPECT_EQ(SaveBitmapByExtension(file, pic), PictureSave::Saved) << name;
        EXPECT_FALSE(QFile::exists(file + QStringLiteral(".part")));
        if (!gdal) continue;
        const QJsonObject info = QJsonDocument::fromJson(run(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), file})).object();
        const QJsonArray size = info.value(QStringLiteral("size")).toArray();
        EXPECT_EQ(size.at(0).toInt(), 9) << name;
        EXPECT_EQ(size.at(1).toInt(), 4) << name;
    }
    if (gdal) {
        // The palette picture keeps its colour.
        const QByteArray v = run(QStringLiteral("gdallocationinfo"), {QStringLiteral("-valonly"), tmp.filePath(QStringLiteral("a.gif")),
                                                                      QStringLiteral("3"), QStringLiteral("2")});
        const QJsonObject info = QJsonDocument::fromJson(run(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), tmp.filePath(QStringLiteral("a.gif"))})).object();
        const QJsonArray entries = info.value(QStringLiteral("bands")).toArray().at(0).toObject()
                                       .value(QStringLiteral("colorTable")).toObject().value(QStringLiteral("entries")).toArray();
        const QJsonArray e = entries.at(v.trimmed().toInt()).toArray();
        EXPECT_EQ(e.at(0).toInt(), 0x20);
        EXPECT_EQ(e.at(1).toInt(), 0x40);
        EXPECT_EQ(e.at(2).toInt(), 0x60);
    }
    // A folder that does not exist: the failure is said, "gemt !" is not.
    messages.clear();
    const QString bad = tmp.filePath(QStringLiteral("missing/b.png"));
    EXPECT_EQ(SavePictureAndTell(bad, pic), PictureSave::Failed);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, platform::ScriptedPresenter::Kind::Error);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Filen ") + bad + QStringLiteral(" kan ikke gemmes !"));
    // An empty picture cannot be encoded: said the same way, and the old file stays.
    const QString kept = tmp.filePath(QStringLiteral("a.png"));
    const qint64 before = QFileInfo(kept).size();
    EXPECT_EQ(SavePictureAndTell(kept, RgbaPicture()), PictureSave::Failed);
    EXPECT_EQ(QFileInfo(kept).size(), before);
}

TEST(ViewPictures, SizeByResolution) {
    EXPECT_EQ(ViewPictureSize(801, 600, 0).width, 801);
    EXPECT_EQ(ViewPictureSize(801, 600, -5).height, 600);
    EXPECT_EQ(ViewPictureSize(801, 600, 192).width, 1602);
    EXPECT_EQ(ViewPictureSize(801, 600, 192).height, 1200);
    EXPECT_EQ(ViewPictureSize(801, 601, 144).width, 1202); // 1201.5 to the even neighbour
    EXPECT_EQ(ViewPictureSize(801, 601, 144).height, 902);  // 901.5
}
