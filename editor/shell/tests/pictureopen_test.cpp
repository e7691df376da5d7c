// Opening background pictures and the folder list pict.par, checked against GDAL's own tools:
// pictures made by gdal_create / gdal_translate, their corners as gdalinfo reports them.
#include "platform/testmain/appenvironment.h"
#include "editor/shell/picturecommands.h"
#include "editor/shell/pictureopen.h"

#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
using GuiApp = kvp::AppEnvironment<QGuiApplication>;
testing::Environment* const guiApp = testing::AddGlobalTestEnvironment(new GuiApp);
} // namespace

namespace kvp {
namespace {

bool run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// gdalinfo's corners: upper-left and lower-right (easting, northing).
struct Corners {
    double west = 0, north = 0, east = 0, south = 0;
};
Corners gdalCorners(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), file});
    p.waitForFinished(60000);
    const QJsonObject c = QJsonDocument::fromJson(p.readAllStandardOutput()).object()[u"cornerCoordinates"].toObject();
    const QJsonArray ul = c[u"upperLeft"].toArray(), lr = c[u"lowerRight"].toArray();
    return {ul[0].toDouble(), ul[1].toDouble(), lr[0].toDouble(), lr[1].toDouble()};
}

class PictureOpen : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        resetDrawing();
        ASSERT_TRUE(tmp.isValid());
        base = path(QStringLiteral("base.tif"));
        ASSERT_TRUE(run(QStringLiteral("gdal_create"), {QStringLiteral("-of"), QStringLiteral("GTiff"), QStringLiteral("-outsize"),
                                                        QStringLiteral("40"), QStringLiteral("20"), QStringLiteral("-bands"),
                                                        QStringLiteral("3"), QStringLiteral("-burn"), QStringLiteral("200"), base}));
    }
    QString path(const QString& name) const { return QDir(tmp.path()).filePath(name); }
    // base.tif as a picture with the corners given (upper-left, lower-right).
    bool translate(const QString& out, const QStringList& options, double ulx, double uly, double lrx, double lry) {
        QStringList args{QStringLiteral("-q")};
        args << options << QStringLiteral("-a_ullr") << QString::number(ulx, 'f', 3) << QString::number(uly, 'f', 3)
             << QString::number(lrx, 'f', 3) << QString::number(lry, 'f', 3) << base << out;
        return run(QStringLiteral("gdal_translate"), args);
    }
    static void expectAtCorners(const view_type& r, const Corners& c) {
        // Internal axes under "NE": the eastings negated.
        EXPECT_NEAR(r.xmin, -c.east, 1e-6);
        EXPECT_NEAR(r.xmax, -c.west, 1e-6);
        EXPECT_NEAR(r.ymin, c.south, 1e-6);
        EXPECT_NEAR(r.ymax, c.north, 1e-6);
    }
    QTemporaryDir tmp;
    QString base;
};

// A PNG with the world file GDAL writes beside it opens at gdalinfo's corners, whatever the
// case of the world file's name and whichever of the usual extensions it has.
TEST_F(PictureOpen, WorldFileInAnyCaseAndExtension) {
    const QString png = path(QStringLiteral("ortho.png"));
    ASSERT_TRUE(translate(png, {QStringLiteral("-of"), QStringLiteral("PNG"), QStringLiteral("-co"), QStringLiteral("WORLDFILE=YES")},
                          500000, 6200000, 500080, 6199960));
    const Corners c = gdalCorners(png);
    QFile::remove(png + QStringLiteral(".aux.xml"));
    QString current = path(QStringLiteral("ortho.wld"));
    ASSERT_TRUE(QFile::exists(current));
    for (const char* name : {"ortho.wld", "ORTHO.WLD", "ortho.PGW", "Ortho.pngw"}) {
        const QString target = path(QString::fromLatin1(name));
        ASSERT_TRUE(current == target || QFile::rename(current, target));
        current = target;
        resetDrawing();
        DrawingState& d = drawing();
        const OpenPictureResult r = openPictureFile(d, png, {}, QStringLiteral("NE"));
        ASSERT_EQ(r.PictErr, pictureOk) << name;
        EXPECT_TRUE(r.geoLoc) << name;
        EXPECT_EQ(d.curPicture, r.slot);
        expectAtCorners(d.pictures[std::size_t(r.slot)].Rect, c);
        EXPECT_EQ(d.pictures[std::size_t(r.slot)].RectOrig.xmin, d.pictures[std::size_t(r.slot)].Rect.xmin);
    }
}

// A ".jpeg" takes ".jgw" and ".jew"; a ".tiff" without georeference takes ".tfw".
TEST_F(PictureOpen, LongExtensionsFindTheirWorldFiles) {
    struct Case {
        const char* picture;
        const char* world;
    };
    for (const Case& k : {Case{"a.jpeg", "a.jgw"}, {"b.JPEG", "B.JEW"}, {"c.tiff", "c.TFW"}}) {
        const QString picture = path(QString::fromLatin1(k.picture));
        QImage(8, 4, QImage::Format_RGB32).save(picture, QFileInfo(picture).suffix().toLower() == u"tiff" ? "TIFF" : "JPEG");
        QFile f(path(QString::fromLatin1(k.world)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\n0\n0\n-1\n1000.5\n2003.5\n");
        f.close();
        EXPECT_EQ(worldFileOf(picture), f.fileName()) << k.picture;
        resetDrawing();
        const OpenPictureResult r = openPictureFile(drawing(), picture, {}, QStringLiteral("NE"));
        ASSERT_TRUE(r.geoLoc) << k.picture;
        const view_type& rect = drawing().pictures[std::size_t(r.slot)].Rect;
        EXPECT_DOUBLE_EQ(rect.xmin, -1008) << k.picture;
        EXPECT_DOUBLE_EQ(rect.ymax, 2004) << k.picture;
        EXPECT_DOUBLE_EQ(rect.ymin, 2000) << k.picture;
    }
}

// A GeoTIFF is placed by its own georeference, rows by their own pixel height (here 5 m
// pixels down, 2.5 m across), at gdalinfo's corners.
TEST_F(PictureOpen, GeoTiffByItsGeoreferenceWithNonSquarePixels) {
    const QString tif = path(QStringLiteral("sheet.tif"));
    ASSERT_TRUE(translate(tif, {QStringLiteral("-a_srs"), QStringLiteral("EPSG:25832")}, 600000, 6100000, 600100, 6099900));
    const OpenPictureResult r = openPictureFile(drawing(), tif, {}, QStringLiteral("NE"));
    ASSERT_EQ(r.PictErr, pictureOk);
    ASSERT_TRUE(r.geoLoc);
    expectAtCorners(drawing().pictures[std::size_t(r.slot)].Rect, gdalCorners(tif));
}

// The error codes and their messages; a failed open leaves the table as it was.
TEST_F(PictureOpen, RefusalsLeaveTheTable) {
    const QString wide = path(QStringLiteral("wide.tif")), square = path(QStringLiteral("max.tif"));
    ASSERT_TRUE(run(QStringLiteral("gdal_create"), {QStringLiteral("-outsize"), QStringLiteral("16001"), QStringLiteral("1"), wide}));
    ASSERT_TRUE(run(QStringLiteral("gdal_create"), {QStringLiteral("-outsize"), QStringLiteral("16000"), QStringLiteral("2"), square}));
    const QString broken = path(QStringLiteral("broken.png"));
    QFile b(broken);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("no picture");
    b.close();
    struct Case {
        QString file;
        int code;
    };
    DrawingState& d = drawing();
    for (const Case& k : {Case{wide, pictureTooLarge}, {path(QStringLiteral("none.png")), pictureMissing}, {broken, pictureUnreadable}}) {
        const OpenPictureResult r = openPictureFile(d, k.file, {}, QStringLiteral("NE"));
        EXPECT_EQ(r.PictErr, k.code) << k.file.toStdString();
        EXPECT_EQ(d.pictureCount, 0);
        EXPECT_EQ(d.curPicture, -1);
    }
    EXPECT_EQ(pictureErrorText(pictureTooLarge, wide), QStringLiteral("Billede er for stort (max: 16000): \n\r") + wide);
    EXPECT_EQ(openPictureFile(d, square, {}, QStringLiteral("NE")).PictErr, pictureOk);
    // The same file twice gives two slots; replacing reuses the first.
    EXPECT_EQ(openPictureFile(d, square, {}, QStringLiteral("NE")).slot, 2);
    OpenPictureOptions replace;
    replace.replacePict = true;
    EXPECT_EQ(openPictureFile(d, square, replace, QStringLiteral("NE")).slot, 1);
    // A full table.
    for (int i = 1; i <= maxPictures; ++i)
        d.pictures[std::size_t(i)].Used = true;
    EXPECT_EQ(openPictureFile(d, square, {}, QStringLiteral("NE")).PictErr, pictureTableFull);
}

// "&Indlæs" of the folder list: every GeoTIFF of the folder gets the line
// "<name>,<lower>,<left>,<upper>,<right>" at gdalinfo's corners; a second run adds nothing and a
// measured line is left as it is.
TEST_F(PictureOpen, FolderListLinesAreTheGdalCorners) {
    suite().coordDecimals = 3;
    const QString folder = path(QStringLiteral("sheets"));
    QDir().mkpath(folder);
    ASSERT_TRUE(translate(folder + QStringLiteral("/a.tif"), {QStringLiteral("-a_srs"), QStringLiteral("EPSG:25832")}, 600000, 6100000,
                          600100, 6099900));
    ASSERT_TRUE(translate(folder + QStringLiteral("/b.tif"), {QStringLiteral("-a_srs"), QStringLiteral("EPSG:25832")}, 600100, 6100000,
                          600180, 6099960));
    const QStringList found = pictureFilesInFolder(folder, QStringLiteral("*.tif"));
    ASSERT_EQ(found, (QStringList{QStringLiteral("a.tif"), QStringLiteral("b.tif")}));
    const QStringList once = updatePictParLines({}, found, folder);
    ASSERT_EQ(once.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QStringList f = once[i].split(u',');
        ASSERT_EQ(f.size(), 5) << once[i].toStdString();
        EXPECT_EQ(f[0], found[i]);
        const Corners c = gdalCorners(folder + u'/' + found[i]);
        EXPECT_DOUBLE_EQ(f[1].trimmed().toDouble(), c.south);
        EXPECT_DOUBLE_EQ(f[2].trimmed().toDouble(), c.west);
        EXPECT_DOUBLE_EQ(f[3].trimmed().toDouble(), c.north);
        EXPECT_DOUBLE_EQ(f[4].trimmed().toDouble(), c.east);
    }
    QStringList edited = once;
    edited[0] = QStringLiteral("a.tif,1,2,3,4");
    EXPECT_EQ(updatePictParLines(edited, found, folder), edited);
}

} // namespace
} // namespace kvp

namespace kvp {
namespace {

// A JPEG tagged "Rotate 90" (EXIF orientation 6, set by exiftool) opens upright: turned a
// quarter clockwise, its top row (red) to the right. Untagged and "Normal" ones stay as stored.
TEST(PictureOpenExif, RotateNinetyIsTurnedUprightOnOpening) {
    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    if (exiftool.isEmpty()) GTEST_SKIP() << "exiftool is not installed";
    resetSuite();
    resetDrawing();
    QTemporaryDir tmp;
    QImage img(60, 30, QImage::Format_RGB32);
    img.fill(Qt::blue);
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 10; ++y)
            img.setPixel(x, y, qRgb(255, 0, 0));
    const struct {
        const char* name;
        const char* orientation; // nullptr: untagged
        QSize size;
        QPoint red;
    } cases[] = {{"plain.jpg", nullptr, {60, 30}, {30, 2}},
                 {"normal.jpg", "1", {60, 30}, {30, 2}},
                 {"turned.JPEG", "6", {30, 60}, {27, 30}}};
    for (const auto& c : cases) {
        const QString file = tmp.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(img.save(file, "JPG", 95));
        if (c.orientation) {
            ASSERT_TRUE(run(exiftool, {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                       QStringLiteral("-Orientation#=") + QLatin1String(c.orientation), file}));
        }
        const OpenPictureResult r = openPictureFile(drawing(), file, {}, QStringLiteral("NE"));
        ASSERT_EQ(r.PictErr, pictureOk) << c.name;
        const QImage& got = *drawing().pictures[std::size_t(r.slot)].Bitmap;
        EXPECT_EQ(got.size(), c.size) << c.name;
        const QColor red = got.pixelColor(c.red);
        EXPECT_GT(red.red(), 200) << c.name;
        EXPECT_LT(red.blue(), 60) << c.name;
    }
}

} // namespace
} // namespace kvp
