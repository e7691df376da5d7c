#include "drawingfixture.h"

#include "common/data/colours.h"
#include "common/geometry/gdal_support.h"
#include "editor/procedures/picturelist.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gdal.h>

namespace kvp::test {
namespace {

// The picture loader is replaced by a lambda that only fills a slot, so empty files are enough as
// pictures and no image is decoded.
class PictureList : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Opens a picture into the next free slot, as the picture loader does; a file whose
        // name holds "world" comes with its own position.
        fake.onOpenPicture = [](DrawingState& st, const QString& file) {
            // A full slot table gives 0, which must not be used as an index; the non-zero return
            // reports the failure.
            const int32_t slot = allocatePictureSlot(st);
            if (slot == 0) return 3;
            Picture_type& p = st.pictures[std::size_t(slot)];
            p = Picture_type{};
            p.FileName = file;
            p.Used = true;
            if (file.contains(QLatin1String("world"))) {
                // A located picture brings its own rectangle, which the list reader must leave as
                // it is.
                p.located = true;
                p.Rect = view_type{1, 2, 3, 4, 0};
            }
            st.curPicture = slot;
            return 0;
        };
    }
    // Opening for writing creates an empty file, and the QFile destructor closes it. The list
    // reader skips names that do not exist, so pictures meant to be read need this first.
    QString file(const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }
    // Finds a used slot by file name, since a picture may come back in another slot than it was
    // written from. Returns nullptr when no slot up to pictureCount matches.
    Picture_type* slotOf(const QString& fileName) {
        for (int i = 1; i <= d.pictureCount; ++i)
            if (d.pictures[std::size_t(i)].Used && d.pictures[std::size_t(i)].FileName == fileName)
                return &d.pictures[std::size_t(i)];
        return nullptr;
    }
    QTemporaryDir dir;
};

// After the trimmed name and the 4 come the corners as (y, x) pairs: (ymin, xmin), (ymax, xmin),
// (ymax, xmax), (ymin, xmax). Then follow transparency 40, contrast -3, light 7, four flags with
// TransP and Vis set, the transparent colour, the terrain flag, and the rotation in a field 12
// wide.
TEST_F(PictureList, LineLayout) {
    Picture_type p;
    p.FileName = QStringLiteral(" /data/orto.tif ");
    p.RectOrig = view_type{-720400.5, 6177800.25, -720200, 6177950, 12.5};
    p.Rect = p.RectOrig;
    p.AlphaPct = 40;
    p.Contrast = -3;
    p.Light = 7;
    p.TransP = true;
    p.Vis = true;
    p.TransPColor = 255;
    EXPECT_EQ(
        pictureListLine(p),
        QStringLiteral("/data/orto.tif; 4, 6177800.250, -720400.500, 6177950.000, -720400.500, 6177950.000,"
                       " -720200.000, 6177800.250, -720200.000,40,-3,7,0,1,0,1,255,0,   12.500000"));
    // This picture name alone turns the terrain flag, the field before the rotation, from 0 to 1.
    p.PictName = QStringLiteral("DHM_Pict");
    EXPECT_TRUE(pictureListLine(p).endsWith(QStringLiteral(",255,1,   12.500000")));
}

// Writing a list and reading it back keeps each picture's rectangle, rotation and display
// settings, the picture in the last slot included.
TEST_F(PictureList, WriteAndReadBackKeepsRectanglesRotationAndFlags) {
    struct Spec {
        int slot;
        const char* name;
        view_type rect;
        int alpha, contrast, light;
        bool mono, transp, onTop, vis;
        int transpColor;
    };
    // The gaps between slots 1, 3 and the last one show that unused slots give no line, and the
    // last entry would be lost by a loop that stops one slot early.
    const Spec specs[] = {
        {1, "a.tif", {-720400.5, 6177800.25, -720200, 6177950, 0}, 10, 1, 2, true, false, true, false, 255},
        {3, "b.jpg", {100, 200, 300, 400, 33.333333}, 0, 0, 0, false, true, false, true, 16777215},
        {pictureSlotCount, "last.png", {-5, -6, 7, 8, 359.5}, 90, -20, 30, false, false, false, true, 0},
    };
    // pictureCount is the upper bound for scanning the slots, not the number of pictures, so it
    // has to reach the last slot used here.
    d.pictureCount = pictureSlotCount;
    for (const Spec& s : specs) {
        Picture_type& p = d.pictures[std::size_t(s.slot)];
        p.FileName = file(s.name);
        p.Used = true;
        p.Rect = p.RectOrig = s.rect;
        p.AlphaPct = s.alpha;
        p.Contrast = s.contrast;
        p.Light = s.light;
        p.Mono = s.mono;
        p.TransP = s.transp;
        p.onTop = s.onTop;
        p.Vis = s.vis;
        p.TransPColor = s.transpColor;
    }
    const QString list = dir.filePath(QStringLiteral("tegning.lis"));
    ASSERT_TRUE(writePictureList(d, list));
    EXPECT_EQ(platform::readTextFile(list).lines.size(), 3);

    // Empties the drawing so that whatever is found afterwards came from the list.
    resetDrawing();
    getPictlist(d, list);
    // The three pictures now lie packed together instead of in slots 1, 3 and the last, so they
    // are looked up by name below.
    ASSERT_EQ(d.pictureCount, 3);
    for (const Spec& s : specs) {
        SCOPED_TRACE(s.name);
        const Picture_type* p = slotOf(dir.filePath(QString::fromLatin1(s.name)));
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->Rect.xmin, s.rect.xmin, 1e-9);
        EXPECT_NEAR(p->Rect.ymin, s.rect.ymin, 1e-9);
        EXPECT_NEAR(p->Rect.xmax, s.rect.xmax, 1e-9);
        EXPECT_NEAR(p->Rect.ymax, s.rect.ymax, 1e-9);
        // The list holds the rotation with six decimals, hence the wider tolerance than for the
        // coordinates.
        EXPECT_NEAR(p->Rect.rot, s.rect.rot, 1e-6);
        EXPECT_NEAR(p->RectOrig.xmin, s.rect.xmin, 1e-9);
        EXPECT_EQ(p->AlphaPct, s.alpha);
        EXPECT_EQ(p->Contrast, s.contrast);
        EXPECT_EQ(p->Light, s.light);
        EXPECT_EQ(p->Mono, s.mono);
        EXPECT_EQ(p->TransP, s.transp);
        EXPECT_EQ(p->onTop, s.onTop);
        EXPECT_EQ(p->Vis, s.vis);
        EXPECT_EQ(p->TransPColor, s.transpColor);
        EXPECT_TRUE(p->located);
    }
    // One rotation is recorded per picture, the unturned a.tif included; index 2 is last.png, the
    // third line of the list.
    ASSERT_EQ(fake.rotations.size(), 3);
    EXPECT_NEAR(fake.rotations[2].second, 359.5, 1e-6);
}

// Five lines: a complete one, a missing file, one separated by tab and blanks with unreadable
// fields and no rotation, a picture with its own position, and a terrain file marked by the 1
// before its rotation.
TEST_F(PictureList, MissingPicturesAreSkippedAndFlagsAreTakenPerLine) {
    const QString a = file("a.tif"), b = file("b.tif"), w = file("world.tif"), t = file("dhm.asc");
    const QString list = dir.filePath(QStringLiteral("x.lis"));
    ASSERT_EQ(
        platform::writeTextFile(list, {a + "; 4, 1, 2, 3, 2, 3, 4, 1, 4, 50, 5, 6, 1, 0, 0, 1, 99, 0, 10",
                                       dir.filePath("gone.tif") + "; 4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0",
                                       b + "; 4\t10 20 30 20 30 40 10 40 x 5 6 0 0 0 1 y 0",
                                       w + "; 4, 1, 2, 3, 2, 3, 4, 1, 4, 0, 0, 0, 0, 0, 0, 1, 0, 0, 45",
                                       t + "; 4, 1, 2, 3, 2, 3, 4, 1, 4, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0"}),
        platform::FileError::None);
    getPictlist(d, list);
    EXPECT_EQ(fake.openedPictures, (QStringList{a, b, w}));
    EXPECT_EQ(fake.terrainFiles, QStringList{t});
    const Picture_type* pa = slotOf(a);
    const Picture_type* pb = slotOf(b);
    const Picture_type* pw = slotOf(w);
    ASSERT_TRUE(pa && pb && pw);
    EXPECT_TRUE(pa->Mono);
    EXPECT_FALSE(pb->Mono);
    // The values come from the line of a.tif. The skipped line of gone.tif in between holds 0 for
    // both fields, so a missing picture does not change what is carried on.
    EXPECT_EQ(pb->AlphaPct, 50);          // unreadable: the line before's value
    EXPECT_EQ(pb->TransPColor, 99);       // likewise
    EXPECT_EQ(pb->Rect.rot, 0);           // missing rotation
    EXPECT_NEAR(pb->Rect.xmin, 20, 1e-9); // corners (y, x): 1 = (10, 20), 3 = (30, 40)
    EXPECT_NEAR(pb->Rect.ymax, 30, 1e-9);
    // The list line would give xmin 2 and ymax 3; 1 and 4 are from the rectangle the opener set.
    EXPECT_EQ(pw->Rect.xmin, 1); // a picture with its own position keeps it
    EXPECT_EQ(pw->Rect.ymax, 4);
}

// The two failures take different ways out: the unreadable list is shown through the presenter,
// which the scope redirects to the scripted one, while the failed write lands in fake.errors.
TEST_F(PictureList, AnUnreadableListIsReportedAndAFailedWriteToo) {
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scope(presenter);
    getPictlist(d, dir.filePath(QStringLiteral("none.lis")));
    ASSERT_EQ(presenter.shown().size(), 1);
    EXPECT_TRUE(presenter.shown()[0].text.endsWith(QStringLiteral("none.lis kan ikke læses !")));
    EXPECT_FALSE(writePictureList(d, dir.filePath(QStringLiteral("no/such/folder/x.lis"))));
    EXPECT_EQ(fake.errors, QStringList{"Fejl ved skrivning"});
}

TEST_F(PictureList, FreeingSlotsAndAllocatingUpToTheLastSlot) {
    for (int i = 1; i <= pictureSlotCount; ++i) {
        // Marking the slot as used makes the next call move on to the following one.
        ASSERT_EQ(allocatePictureSlot(d), i);
        d.pictures[std::size_t(i)].Used = true;
    }
    EXPECT_EQ(allocatePictureSlot(d), 0);
    EXPECT_EQ(usedPictureCount(d), pictureSlotCount);
    d.pictures[pictureSlotCount].wms = true;
    d.pictures[pictureSlotCount].FileName = QStringLiteral("wms.png");
    d.curPicture = 4;
    // With true only the web map picture in the last slot is freed; the others stay. The slot
    // returns to its defaults, with white (255 + 256 * 255 + 65536 * 255 = 16777215) as
    // transparent colour.
    freePictures(d, true);
    EXPECT_EQ(usedPictureCount(d), pictureSlotCount - 1);
    EXPECT_TRUE(d.pictures[pictureSlotCount].FileName.isEmpty());
    EXPECT_EQ(d.pictures[pictureSlotCount].TransPColor, 16777215);
    EXPECT_EQ(d.curPicture, -1);
    EXPECT_TRUE(d.drawingChanged);
    EXPECT_EQ(allocatePictureSlot(d), pictureSlotCount);
    freePictures(d, false);
    EXPECT_EQ(usedPictureCount(d), 0);
    // Freeing leaves the scanning bound where it was, even with no picture left.
    EXPECT_EQ(d.pictureCount, pictureSlotCount);
}

// The photo index is reset even when the list cannot be loaded. The file is then written in
// capitals and asked for in small letters, so the lookup must ignore case.
TEST_F(PictureList, PhotoListFile) {
    d.curPhotoIdx = 3;
    EXPECT_FALSE(loadListFile(d, dir.filePath(QStringLiteral("foto.fli"))));
    EXPECT_EQ(d.curPhotoIdx, undefInt);
    ASSERT_EQ(platform::writeTextFile(dir.filePath(QStringLiteral("FOTO.FLI")), {"a.jpg", "b.jpg"}),
              platform::FileError::None);
    EXPECT_TRUE(loadListFile(d, dir.filePath(QStringLiteral("foto.fli"))));
    EXPECT_EQ(d.photoList, (QStringList{"a.jpg", "b.jpg"}));
}

TEST_F(PictureList, TileIndexFindsTheTileStrictlyInside) {
    const QString index = dir.filePath(QStringLiteral("tiles.txt"));
    // T2 has its corners in falling order, so they must be sorted before the test for inside; the
    // line that cannot be parsed is passed over. The result is 0 for a hit, 1 for no tile and 2
    // for an unreadable index.
    ASSERT_EQ(platform::writeTextFile(index, {"T1 0 0 10 10", "broken line", "T2 20 10 10 0"}),
              platform::FileError::None);
    QString name;
    EXPECT_EQ(findTileAtPosition(index, 15, 5, name), 0);
    EXPECT_EQ(name, QStringLiteral("T2"));
    name.clear();
    EXPECT_EQ(findTileAtPosition(index, 10, 5, name), 1); // on the border between the two
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(findTileAtPosition(dir.filePath(QStringLiteral("none.txt")), 1, 1, name), 2);
}

// A centre position moves half a cell down and left: 500 - 2 / 2 = 499 and 1000 - 2 / 2 = 999. A
// corner position is taken as it stands, and without a NODATA line the value is 0.
TEST_F(PictureList, AsciiGridHeaderMovesCentresToTheCorner) {
    const QString centre = dir.filePath(QStringLiteral("centre.ASC")),
                  corner = dir.filePath(QStringLiteral("corner.asc"));
    ASSERT_EQ(platform::writeTextFile(centre, {"ncols 4", "nrows 3", "xllcenter 500", "yllcenter 1000",
                                               "cellsize 2", "NODATA_value -9999", "1 2 3 4"}),
              platform::FileError::None);
    ASSERT_EQ(platform::writeTextFile(corner, {"ncols         40", "nrows         30", "xllcorner     500.5",
                                               "yllcorner     1000", "cellsize      0.5", "1 2 3"}),
              platform::FileError::None);
    RasterHeader h = readRasterHeader(centre);
    ASSERT_TRUE(h.ok);
    EXPECT_EQ(h.columns, 4);
    EXPECT_EQ(h.rows, 3);
    EXPECT_EQ(h.x, 499);
    EXPECT_EQ(h.y, 999);
    EXPECT_EQ(h.noData, -9999);
    h = readRasterHeader(corner);
    ASSERT_TRUE(h.ok);
    EXPECT_EQ(h.columns, 40);
    EXPECT_EQ(h.x, 500.5);
    EXPECT_EQ(h.cellSize, 0.5);
    EXPECT_EQ(h.noData, 0);
    EXPECT_FALSE(readRasterHeader(dir.filePath(QStringLiteral("none.asc"))).ok);
    EXPECT_FALSE(readRasterHeader(file("x.png")).ok);
}

TEST_F(PictureList, GeoTiffHeaderThroughGdal) {
    gdal::EnsureGdal();
    const QByteArray path = dir.filePath(QStringLiteral("dtm.tif")).toUtf8();
    GDALDatasetH ds =
        GDALCreate(GDALGetDriverByName("GTiff"), path.constData(), 5, 4, 1, GDT_Float32, nullptr);
    ASSERT_NE(ds, nullptr);
    // The origin is the upper-left corner with a negative row step, while the header gives the
    // lower-left one: y = 200 - 4 * 2 = 192.
    double transform[6] = {100, 2, 0, 200, 0, -2};
    GDALSetGeoTransform(ds, transform);
    GDALSetRasterNoDataValue(GDALGetRasterBand(ds, 1), -9999);
    // Closing flushes the dataset to disk; until then the file may be incomplete for the reader.
    GDALClose(ds);
    const RasterHeader h = readRasterHeader(QString::fromUtf8(path));
    ASSERT_TRUE(h.ok);
    EXPECT_EQ(h.columns, 5);
    EXPECT_EQ(h.rows, 4);
    EXPECT_EQ(h.cellSize, 2);
    EXPECT_EQ(h.x, 100);
    EXPECT_EQ(h.y, 192);
    EXPECT_EQ(h.noData, -9999);
}

// Only the kilometre label rounds halves to even: 0.5 gives 0 and 2.5 gives 2. The tile numbers
// are cut towards zero, 6177.89 to 6177 and -0.001 to 0 rather than -1, and x changes sign. A tile
// size of 0 gives an empty name instead of a division by zero.
TEST_F(PictureList, TileNamesRoundHalvesToEven) {
    EXPECT_EQ(tileName(6177890, -720345, 1000), QStringLiteral("1km_6177_720"));
    EXPECT_EQ(tileName(6177890, -720345, 500), QStringLiteral("0km_12355_1440"));
    EXPECT_EQ(tileName(6177890, -720345, 2500), QStringLiteral("2km_2471_288"));
    EXPECT_EQ(tileName(-10, 10, 10000), QStringLiteral("10km_0_0"));
    EXPECT_TRUE(tileName(1, 1, 0).isEmpty());
}

TEST_F(PictureList, SetPixelWritesBlueGreenRedInsideTheDrawingAreaOnly) {
    QImage image(8, 8, QImage::Format_BGR888);
    image.fill(Qt::black);
    d.drawAreaLeft = 0;
    d.drawAreaTop = 0;
    d.drawAreaRight = 20;
    d.drawAreaBottom = 20;
    int index = 1;
    // Looks for a colour whose red and blue differ, as swapped channels would otherwise go
    // unnoticed.
    while (index < 22 && ((ColorOfIndex(index) & 0xFF) == ((ColorOfIndex(index) >> 16) & 0xFF)))
        ++index;
    const int32_t c = ColorOfIndex(index); // 0x00BBGGRR with red and blue unlike
    setPixel(d, image, 3, 4, index);
    // Row 4, pixel 3, at three bytes a pixel.
    const uchar* px = image.constScanLine(4) + 3 * 3;
    EXPECT_EQ(px[0], (c >> 16) & 0xFF);
    EXPECT_EQ(px[1], (c >> 8) & 0xFF);
    EXPECT_EQ(px[2], c & 0xFF);
    const QImage before = image;
    // The area's limits are exclusive, so x = 0 on the left limit is not drawn; x = 12 passes the
    // area but would write beyond the 8 pixels of the row.
    setPixel(d, image, 0, 4, index);  // on the area's edge
    setPixel(d, image, 12, 4, index); // inside the area, outside the bitmap
    EXPECT_EQ(image, before);
}

} // namespace
} // namespace kvp::test
