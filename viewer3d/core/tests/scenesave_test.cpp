// Saving the scene model as a point catalogue: the round trip through scene building under
// each axis order, the header, numbers for unnumbered objects, lines copied unchanged, what is
// left out, and the file replaced through a temporary file with a backup.
#include "viewer3d/core/scenesave.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "platform/textfile.h"
#include "viewer3d/core/scenebuilder.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Builds one point record with the coordinates in the order first, second. Under "NE" first goes
// to x and second to y; under any other order first goes to y and second to x. It reads
// suite().axisOrder at the call, so a test must set the order before it makes its input.
QString point(const QString& number, const QString& code, double first, double second, double z,
              double r1 = undefReal, double r2 = undefReal, double r3 = undefReal, const QString& origin = "-") {
    PointFields f;
    f.number = number;
    f.code = code;
    f.origin = origin;
    if (suite().axisOrder == u"NE") f.x = first, f.y = second;
    else f.y = first, f.x = second;
    f.z = z;
    f.r1 = r1, f.r2 = r2, f.r3 = r3;
    return FormatPointRecordFixed(f);
}

// A catalogue of boxes, lines, faces, a cloud and texts around (600000, 6200000).
QStringList generated(std::mt19937& rng) {
    // Offsets of up to 500 either way are drawn from the caller's generator, so the same seed
    // gives the same lines again.
    std::uniform_real_distribution<double> d(-500, 500), h(0, 50);
    QStringList lines;
    // Raised before each use, so the first box is number 1001, which the round trip looks up by
    // that number.
    int n = 1000;
    for (int i = 0; i < 30; ++i)
        lines << point(QString::number(++n), "102.0", 600000 + d(rng), 6200000 + d(rng), h(rng), 1.5, undefReal,
                       undefReal, QStringLiteral("GPS"));
    // Each run of four points ends in 201.9, so the 20 records are to become five line objects.
    for (int l = 0; l < 5; ++l)
        for (int i = 0; i < 4; ++i)
            lines << point(QString::number(++n), i == 3 ? "201.9" : "201.1", 600000 + d(rng), 6200000 + d(rng), h(rng));
    // Four squares of 10 by 10 at height 3. The fifth point repeats the first corner and carries
    // the closing 140.8.
    for (int a = 0; a < 4; ++a) {
        const double x = 600000 + d(rng), y = 6200000 + d(rng);
        const double ring[][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
        for (int i = 0; i < 5; ++i)
            lines << point(QString::number(++n), i == 4 ? "140.8" : "140.1", x + ring[i][0], y + ring[i][1], 3);
    }
    // Code 300 is the one SetUp enters in the table as POINT, so these 20 records are expected to
    // give one cloud object, not 20 boxes.
    for (int i = 0; i < 20; ++i)
        lines << point(QString::number(++n), "300.0", 600000 + d(rng), 6200000 + d(rng), h(rng), 10, 20, 30);
    // The text is filled in by hand, as point() makes only point records. The swap gives it the
    // same field order: under "NE" x is 600010 and y is 6200020.
    TextFields t;
    t.code = QStringLiteral("400.0");
    t.y = 600010, t.x = 6200020, t.z = 7;
    if (suite().axisOrder == u"NE") std::swap(t.y, t.x);
    t.angle = 30;
    t.size = 150;
    t.just = 7;
    t.text = QStringLiteral("Skel mod vej");
    lines << FormatTextRecord(t);
    return lines;
}

class SceneSave : public ::testing::Test {
protected:
    void SetUp() override {
        // suite() is shared by the whole program and the tests change its axis order. The copy
        // taken here is put back by TearDown, which runs after a failed ASSERT in the test body
        // too.
        saved = suite();
        suite().codeSystemType = 3;
        table_data_3d cloud = Code3DTable::defaultEntry(1);
        cloud.mat_type = QStringLiteral("POINT");
        cloud.mat_code = QStringLiteral("300");
        cloud.mat_filename = QStringLiteral("-");
        table.append(cloud);
    }
    void TearDown() override { suite() = saved; }
    SuiteTables saved;
    Code3DTable table;
};

} // namespace

// Builds a model from generated lines, writes it out, builds a second model from what was written
// and compares the two, object by object and node by node.
TEST_F(SceneSave, RoundTripKeepsCountsNumbersCoordinatesAndExtras) {
    for (const char* o : {"NE", "EN", "NW"}) {
        SCOPED_TRACE(o);
        // Set before generated() is called, since the record helpers read it. The builder and the
        // save options get the same value, or the two directions would disagree about the axes.
        suite().axisOrder = QString::fromLatin1(o);
        SceneBuildSettings settings;
        settings.axisOrder = suite().axisOrder;
        // Seeded anew in each pass, so the three axis orders work on the same offsets.
        std::mt19937 rng(3);
        const QStringList input = generated(rng);

        SceneModel first;
        // The frame's origin where the data lies, in the scene's plane pair of the order.
        const bool ne = suite().axisOrder == u"NE", en = suite().axisOrder == u"EN";
        // This gives (600000, -6200000) for "NE", (6200000, -600000) for "EN" and (600000,
        // 6200000) for "NW".
        const double ox = en ? 6200000 : 600000, oy = ne ? -6200000 : en ? -600000 : 6200000;
        SceneFrame frame = EmptyFrame(ox, oy);
        SceneBuilder(first, table, frame, settings).build(input);
        SceneSaveOptions options;
        options.axisOrder = settings.axisOrder;
        const QStringList out = SceneCatalogueLines(first, table, frame, input, options);

        SceneModel second;
        // A separate frame with the same origin, so that node coordinates of the two models can be
        // compared directly.
        SceneFrame frame2 = EmptyFrame(ox, oy);
        const SceneBuildResult r = SceneBuilder(second, table, frame2, settings).build(out);
        EXPECT_TRUE(r.errors.isEmpty());
        for (int k = 0; k < sceneKindCount; ++k)
            EXPECT_EQ(second.count(SceneKind(k)), first.count(SceneKind(k))) << KindListName(SceneKind(k)).toStdString();
        // Equal counts would also hold for two empty models; the fixed numbers rule that out.
        EXPECT_EQ(second.count(SceneKind::Cube), 30);
        EXPECT_EQ(second.count(SceneKind::Line), 5);
        EXPECT_EQ(second.count(SceneKind::Polygon), 4);
        EXPECT_EQ(second.count(SceneKind::PointCloud), 1);
        EXPECT_EQ(second.count(SceneKind::Text), 1);
        for (int k = 0; k < sceneKindCount; ++k) {
            const auto& a = first.list(SceneKind(k));
            const auto& b = second.list(SceneKind(k));
            // A count mismatch above is only an EXPECT and lets the test run on, so the loop stops
            // at the shorter list.
            for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
                // This must be an ASSERT, because the inner loop indexes b's nodes by the size of
                // a's.
                ASSERT_EQ(a[i].nodes.size(), b[i].nodes.size());
                EXPECT_EQ(a[i].code, b[i].code);
                EXPECT_EQ(a[i].text, b[i].text);
                for (std::size_t j = 0; j < a[i].nodes.size(); ++j) {
                    const SceneNode &p = a[i].nodes[j], &q = b[i].nodes[j];
                    EXPECT_EQ(p.record.number, q.record.number);
                    EXPECT_EQ(p.record.origin, q.record.origin);
                    // The tolerance leaves room for the rounding of coordinates written as text.
                    EXPECT_NEAR(p.x, q.x, 2e-3);
                    EXPECT_NEAR(p.y, q.y, 2e-3);
                    EXPECT_NEAR(p.z, q.z, 2e-3);
                    // An undefined R1 must come back undefined, not as zero; lines and faces have
                    // none.
                    EXPECT_TRUE(IsUndef(p.record.r1) ? IsUndef(q.record.r1) : std::fabs(p.record.r1 - q.record.r1) < 1e-6);
                }
            }
        }
        // The records themselves: the first box comes back with the numbers and coordinates it
        // was read with, in the same line order.
        PointFields in, back;
        ASSERT_TRUE(ParsePointRecord(input[0], in));
        // indexOf with a regular expression wants the whole string to match, hence the closing
        // ".*". It returns -1 when nothing matches, so the index is checked before it is used.
        const int at = int(out.indexOf(QRegularExpression(QStringLiteral("^ 6 1001 .*"))));
        ASSERT_GE(at, 0) << out.mid(0, 5).join(u'\n').toStdString();
        ASSERT_TRUE(ParsePointRecord(out[at], back));
        EXPECT_NEAR(back.y, in.y, 1e-3);
        EXPECT_NEAR(back.x, in.x, 1e-3);
        EXPECT_NEAR(back.z, in.z, 1e-3);
        EXPECT_EQ(back.origin, QStringLiteral("GPS"));
        EXPECT_NEAR(back.r1, 1.5, 1e-6);
    }
}

TEST_F(SceneSave, HeaderAndEmptyScene) {
    // The month and day are padded to two digits and the hour is not: 9:05.
    EXPECT_EQ(SceneHeaderLine1(QDate(2026, 3, 4), QTime(9, 5)),
              QStringLiteral(" 8 1==> Kvp 3D                         , Katalog oprettet: 2026.03.04, 9:05"));
    SceneModel empty;
    SceneSaveOptions options;
    options.job = QStringLiteral("Vej 12");
    options.journal = QStringLiteral("J-77");
    options.initials = QStringLiteral(" ab ");
    options.date = QDate(2026, 3, 4);
    options.time = QTime(9, 5);
    // A scene without objects still gives the two header lines, which is why other tests expect 2
    // plus their records. The blanks around the initials are trimmed.
    const QStringList out = SceneCatalogueLines(empty, table, EmptyFrame(0, 0), {}, options);
    ASSERT_EQ(out.size(), 2);
    EXPECT_TRUE(out[0].endsWith(QStringLiteral(" 9:05")));
    EXPECT_EQ(out[1], QStringLiteral(" 8 2==> Opgave: Vej 12                 , Jnr.: J-77    , Init.: ab"));
}

TEST_F(SceneSave, UnnumberedObjectsGetNumbersAndLeftOutObjects) {
    suite().axisOrder = QStringLiteral("NW");
    SceneModel m;
    // Appended first but expected last, at index 4: the new numbers follow the order of writing,
    // in which boxes come before sprites.
    SceneObject* sprite = m.append(SceneKind::Sprite);
    sprite->code = QStringLiteral("800");
    sprite->nodes.resize(1);
    sprite->scale = 2;
    SceneObject* box = m.append(SceneKind::Cube);
    box->code = QStringLiteral("102");
    box->nodes.resize(1);
    SceneObject* gone = m.append(SceneKind::Cube);
    gone->code = QStringLiteral("103");
    gone->tag = -4; // deleted
    gone->nodes.resize(1);
    SceneObject* hidden = m.append(SceneKind::Cube);
    hidden->code = QStringLiteral("104");
    hidden->visible = false;
    hidden->nodes.resize(1);
    SceneSaveOptions options;
    const QStringList all = SceneCatalogueLines(m, table, EmptyFrame(0, 0), {}, options);
    // Two header lines, the boxes 102 and 104 and the sprite. The hidden box is written by
    // default, the deleted 103 is not.
    ASSERT_EQ(all.size(), 5);
    PointFields f;
    ASSERT_TRUE(ParsePointRecord(all[2], f));
    EXPECT_EQ(f.number, QStringLiteral("1"));
    EXPECT_EQ(f.code, QStringLiteral("102.0"));
    ASSERT_TRUE(ParsePointRecord(all[3], f));
    EXPECT_EQ(f.number, QStringLiteral("2"));
    ASSERT_TRUE(ParsePointRecord(all[4], f));
    EXPECT_EQ(f.number, QStringLiteral("3")); // the sprite: a number, and its scale as R4
    EXPECT_EQ(f.code, QStringLiteral("800.0"));
    EXPECT_NEAR(f.r4, 2, 1e-9);
    // With this off the hidden box drops out too, leaving four lines.
    options.saveInVisible = false;
    EXPECT_EQ(SceneCatalogueLines(m, table, EmptyFrame(0, 0), {}, options).size(), 4);
}

TEST_F(SceneSave, FacesWithHolesAreCopiedOnlyWhenTheirObjectIsWritten) {
    suite().axisOrder = QStringLiteral("NW");
    QStringList input;
    // Two faces of eight points, numbered 1 to 16. In each, the fourth point has the digit 6 and
    // the eighth the closing 8, so one object covers eight input lines.
    for (int f = 0; f < 2; ++f)
        for (const char* d : {"1", "1", "1", "6", "1", "1", "1", "8"})
            input << point(QString::number(input.size() + 1), QStringLiteral("150.") + QLatin1String(d),
                           input.size() * 3.0, f * 100.0 + input.size(), 0);
    SceneModel m;
    SceneFrame frame = EmptyFrame(0, 0);
    SceneBuildSettings settings;
    SceneBuilder(m, table, frame, settings).build(input);
    ASSERT_EQ(m.count(SceneKind::MultiPolygon), 2);
    // Marks the second face as deleted. Subtracting 1 makes the tag negative even when it was 0,
    // where negation alone would leave it 0.
    m.list(SceneKind::MultiPolygon)[1].tag = -m.list(SceneKind::MultiPolygon)[1].tag - 1;
    const QStringList out = SceneCatalogueLines(m, table, frame, input, {});
    // Only the first face's eight lines follow the header, unchanged; those of the deleted face
    // must not be copied along.
    ASSERT_EQ(out.size(), 2 + 8);
    EXPECT_EQ(out.mid(2), input.mid(0, 8));
}

TEST_F(SceneSave, FileReplacedWithBackupAndFailureKeepsTheOldFile) {
    QTemporaryDir tmp;
    const QString name = tmp.filePath(QStringLiteral("scene.pkt"));
    QString message;
    ASSERT_TRUE(WriteSceneCatalogue(name, {QStringLiteral("first")}, message));
    // The second write replaces the file and leaves the earlier content in scene.bak.
    ASSERT_TRUE(WriteSceneCatalogue(name, {QStringLiteral("second")}, message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(platform::readTextFile(name).lines, QStringList{QStringLiteral("second")});
    EXPECT_EQ(platform::readTextFile(tmp.filePath(QStringLiteral("scene.bak"))).lines,
              QStringList{QStringLiteral("first")});
    // Read as raw bytes to see the line ending: CR LF, after the last line as well.
    QFile raw(name);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), QByteArray("second\r\n"));
    // The folders do not exist, so the write must return false and name the file in its message.
    const QString bad = tmp.filePath(QStringLiteral("no/such/folder/scene.pkt"));
    EXPECT_FALSE(WriteSceneCatalogue(bad, {QStringLiteral("x")}, message));
    EXPECT_EQ(message, QStringLiteral("Filen ") + bad + QStringLiteral(" kan ikke gemmes !"));
}

TEST_F(SceneSave, TexturedPlaneIsWrittenOnceWithoutItsCodeText) {
    suite().axisOrder = QStringLiteral("NW");
    QTemporaryDir tmp;
    const QString picture = tmp.filePath(QStringLiteral("tegl.png"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Not a real picture, just a file at the path the table entry names; the planes are expected
    // all the same.
    file.write("png");
    file.close();
    table_data_3d plane = Code3DTable::defaultEntry(2);
    plane.mat_type = QStringLiteral("PLANE");
    plane.mat_code = QStringLiteral("160");
    plane.mat_filename = picture;
    table.append(plane);
    QStringList input;
    const double ring[][2] = {{0, 0}, {4, 0}, {4, 6}, {0, 6}, {0, 0}};
    for (int i = 0; i < 5; ++i)
        input << point(QString::number(i + 1), i == 4 ? "160.8" : "160.1", ring[i][0], ring[i][1], 2);
    SceneModel m;
    SceneFrame frame = EmptyFrame(0, 0);
    SceneBuildSettings settings;
    // Adds a text object showing the code. It belongs to the display and must not reach the
    // catalogue.
    settings.showObjectCodes = true;
    SceneBuilder(m, table, frame, settings).build(input);
    ASSERT_EQ(m.count(SceneKind::Plane), 2); // front and back
    ASSERT_EQ(m.count(SceneKind::Text), 1);  // the code text
    const QStringList out = SceneCatalogueLines(m, table, frame, input, {});
    // Front and back are two objects but give one set of four records, not eight. The repeated
    // fifth point is dropped, and corner 4 takes the closing 160.8.
    ASSERT_EQ(out.size(), 2 + 4);
    EXPECT_EQ(out.mid(2, 3), input.mid(0, 3)); // the corners as read, the fourth closing the area
    PointFields last;
    ASSERT_TRUE(ParsePointRecord(out[5], last));
    EXPECT_EQ(last.code, QStringLiteral("160.8"));
    EXPECT_EQ(last.number, QStringLiteral("4"));
}
