// Scene building from catalogue lines: object counts and kinds by code table, positions by
// axis order, unknown codes, long lines, circles, full lists and unreadable records.
#include "viewer3d/core/scenebuilder.h"

#include "viewer3d/core/samplescene.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

QString point(const QString& number, const QString& code, double first, double second, double z,
              double r1 = undefReal, double r2 = undefReal, double r3 = undefReal) {
    // The formatter takes (easting, northing) and exchanges them under "NE": line order is kept
    // by handing it the pair as the parser would give it back.
    PointFields f;
    f.number = number;
    f.code = code;
    f.origin = QStringLiteral("-");
    if (suite().axisOrder == u"NE") f.x = first, f.y = second;
    else f.y = first, f.x = second;
    f.z = z;
    f.r1 = r1, f.r2 = r2, f.r3 = r3;
    return FormatPointRecordFixed(f);
}

table_data_3d entryOf(const QString& type, const QString& code, float scale = 1) {
    table_data_3d e = Code3DTable::defaultEntry(1);
    e.mat_type = type;
    e.mat_code = code;
    e.mat_scale = scale;
    e.mat_filename = QStringLiteral("-");
    e.mat_pickable = true;
    return e;
}

class SceneBuild : public ::testing::Test {
protected:
    void SetUp() override {
        saved = suite();
        suite().axisOrder = QStringLiteral("NW");
        suite().codeSystemType = 3;
        settings.axisOrder = QStringLiteral("NW");
    }
    void TearDown() override { suite() = saved; }
    SceneBuildResult build(const QStringList& lines) {
        SceneBuilder b(model, table, frame, settings);
        return b.build(lines);
    }
    SuiteTables saved;
    SceneModel model;
    Code3DTable table;
    SceneFrame frame = EmptyFrame(0, 0);
    SceneBuildSettings settings;
};

} // namespace

TEST_F(SceneBuild, SampleSceneGivesSixFacesOneLineSixBoxesAndRedBoxEntriesOnce) {
    const QStringList lines = QStringList{QStringLiteral(" 8 1==> header"), QString()} + SampleSceneLines();
    const SceneBuildResult r = build(lines);
    EXPECT_EQ(r.numDataRecords, 34);
    EXPECT_EQ(model.count(SceneKind::Polygon), 6);
    EXPECT_EQ(model.count(SceneKind::Line), 1);
    EXPECT_EQ(model.count(SceneKind::Cube), 6);
    EXPECT_EQ(model.liveObjects(), 13);
    // The bottom face: four corners and the closing point, code 140, from line 2.
    const SceneObject& bottom = model.list(SceneKind::Polygon).front();
    EXPECT_EQ(bottom.nodes.size(), 5u);
    EXPECT_EQ(bottom.hint, QStringLiteral("140|1|2|5|TGLPolygon|1"));
    // Unknown codes became red boxes of theme "NAN", one entry each.
    ASSERT_EQ(table.count(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(table.entry(i).mat_type, QStringLiteral("CUBE"));
        EXPECT_EQ(table.entry(i).mat_theme, QStringLiteral("NAN"));
        EXPECT_EQ(table.entry(i).mat_color, 255);
    }
    EXPECT_TRUE(table.changed);
    ASSERT_EQ(model.usedCodes.size(), 3u);
    EXPECT_EQ(model.usedCodes[0].code, QStringLiteral("102")); // sorted
    // Built again after freeing: the same objects, no second entry.
    model.freeObjects();
    build(lines);
    EXPECT_EQ(model.count(SceneKind::Polygon), 6);
    EXPECT_EQ(model.count(SceneKind::Cube), 6);
    EXPECT_EQ(table.count(), 3);
    EXPECT_EQ(model.usedCodes.size(), 3u);
}

TEST_F(SceneBuild, HeaderAndInfoLinesOnlyBuildNothing) {
    const SceneBuildResult r = build({QStringLiteral(" 8 1==> x"), QStringLiteral(" 8 info"), QStringLiteral("51 7"),
                                      QStringLiteral("junk")});
    EXPECT_EQ(r.numDataRecords, 0);
    EXPECT_EQ(model.liveObjects(), 0);
}

TEST_F(SceneBuild, AxisOrdersPlaceTheRecordsCoordinates) {
    // Frame without grid: origin (1000, 2000), cell 1. Scene x from the first plane value
    // of (E, N), z from the second, as worked out by hand.
    struct Case {
        const char* order;
        double x, z;
    } cases[] = {
        {"NE", 1100 - 1000, 2000 + 1200}, // (E, N) = (1100, -1200)
        {"EN", 1200 - 1000, 2000 + 1100}, // (E, N) = (1200, -1100)
        {"NW", 1100 - 1000, 2000 - 1200}, // (E, N) = (1100, 1200)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        suite().axisOrder = settings.axisOrder = QString::fromLatin1(c.order);
        SceneModel m;
        Code3DTable t;
        SceneFrame f = EmptyFrame(1000, 2000);
        f.heightFactor = 2;
        SceneBuilder b(m, t, f, settings);
        b.build({point(QStringLiteral("7"), QStringLiteral("102.0"), 1100, 1200, 5)});
        ASSERT_EQ(m.count(SceneKind::Cube), 1);
        const SceneNode& n = m.list(SceneKind::Cube).front().nodes.front();
        EXPECT_FLOAT_EQ(n.x, float(c.x));
        EXPECT_FLOAT_EQ(n.z, float(c.z));
        EXPECT_FLOAT_EQ(n.y, 10.f);
        EXPECT_EQ(n.record.number, QStringLiteral("7"));
        EXPECT_EQ(f.minx, n.x); // the extents follow the data without a grid
        EXPECT_NEAR(b.dataMaxHeight, 5, 1e-5);
    }
}

TEST_F(SceneBuild, SingleCodesLightsTextsAndClouds) {
    table.append(entryOf(QStringLiteral("POINT"), QStringLiteral("300")));
    table.append(entryOf(QStringLiteral("POINT"), QStringLiteral("301")));
    table.append(entryOf(QStringLiteral("3DTEXT"), QStringLiteral("400")));
    QStringList lines;
    lines << point(QStringLiteral("1"), QStringLiteral("-"), 1, 1, 0)          // no code: box of 101
          << point(QStringLiteral("2"), QStringLiteral("LS2.0"), 5, 6, 7)      // moves light 2
          << point(QStringLiteral("3"), QStringLiteral("300.0"), 1, 2, 0, 10, 20, 30)
          << point(QStringLiteral("4"), QStringLiteral("301.0"), 1, 3, 0, 1, 2)
          << point(QStringLiteral("5"), QStringLiteral("300.0"), 1, 4, 0)
          << point(QStringLiteral("6"), QStringLiteral("301.0"), 1, 5, 0)
          << QStringLiteral("10 400.0 10.000 20.000 0 150 7 Hej verden")
          << point(QStringLiteral("7"), QStringLiteral("VPO.0"), 1, 1, 0, 12.5, 90)
          << point(QStringLiteral("8"), QStringLiteral("TPO.0"), 1, 1, 0);
    const SceneBuildResult r = build(lines);
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join(u'\n').toStdString();
    ASSERT_EQ(model.count(SceneKind::Cube), 3);
    EXPECT_EQ(model.list(SceneKind::Cube)[0].code, QStringLiteral("101"));
    EXPECT_TRUE(model.lights[1].on);
    EXPECT_FLOAT_EQ(model.lights[1].y, 7.f);
    EXPECT_FALSE(model.lights[0].on);
    // Two alternating cloud codes keep a cloud each, with their own colours.
    ASSERT_EQ(model.count(SceneKind::PointCloud), 2);
    const SceneObject& c300 = model.list(SceneKind::PointCloud)[0];
    EXPECT_EQ(c300.code, QStringLiteral("300"));
    ASSERT_EQ(c300.nodes.size(), 2u);
    EXPECT_EQ(c300.colours[0], 10u | (20u << 8) | (30u << 16));
    EXPECT_EQ(c300.colours[1], noPointColour);
    EXPECT_EQ(model.list(SceneKind::PointCloud)[1].colours[0], uint32_t(table.entry(2).mat_color));
    ASSERT_EQ(model.count(SceneKind::SpaceText), 1);
    EXPECT_EQ(model.list(SceneKind::SpaceText)[0].text, QStringLiteral("Hej verden"));
    EXPECT_EQ(model.list(SceneKind::SpaceText)[0].size, 150);
    ASSERT_EQ(model.eyeList, QStringList{QStringLiteral("7")});
    EXPECT_EQ(model.eyePoints[0].boxIndex, 2);
    EXPECT_NEAR(model.eyePoints[0].pitch, 12.5, 1e-9);
    ASSERT_EQ(model.targetPoints, std::vector<int>{3});
    EXPECT_FALSE(model.list(SceneKind::Cube)[2].pickable);
}

TEST_F(SceneBuild, FiguresByTypeHolesArrowsAndCircles) {
    table.append(entryOf(QStringLiteral("ARROW"), QStringLiteral("500")));
    table.append(entryOf(QStringLiteral("MESHGRP"), QStringLiteral("600")));
    QStringList lines;
    // Faces: points 2 and 3 equal within 0.01 lose one; a hole digit 6 makes a multi-polygon.
    lines << point("1", "140.1", 0, 0, 0) << point("2", "140.1", 10, 0, 0) << point("3", "140.1", 10.005, 0, 0)
          << point("4", "140.8", 10, 10, 0);
    for (const char* d : {"1", "1", "1", "6", "1", "1", "1", "8"})
        lines << point("h", QStringLiteral("150.") + QLatin1String(d), lines.size(), 1, 0);
    // An arrow of five points draws its first segment; a mesh group of six points is dropped.
    for (int i = 0; i < 5; ++i) lines << point("a", i == 4 ? "500.9" : "500.1", i, 0, 0);
    for (int i = 0; i < 6; ++i) lines << point("m", i == 5 ? "600.8" : "600.1", i, i * i, 0);
    for (int i = 0; i < 3; ++i) lines << point("q", i == 2 ? "600.8" : "600.1", i, i * i, 0);
    // A line starting on a circle point builds nothing.
    lines << point("c", "201.3", 0, 0, 0) << point("c", "201.1", 1, 0, 0) << point("c", "201.9", 2, 0, 0);
    const SceneBuildResult r = build(lines);
    ASSERT_EQ(model.count(SceneKind::Polygon), 1);
    EXPECT_EQ(model.list(SceneKind::Polygon)[0].nodes.size(), 4u); // 3 kept and closed
    ASSERT_EQ(model.count(SceneKind::MultiPolygon), 1);
    EXPECT_EQ(model.list(SceneKind::MultiPolygon)[0].sourceLines.size(), 8u);
    ASSERT_EQ(model.count(SceneKind::Arrow), 1);
    EXPECT_EQ(model.list(SceneKind::Arrow)[0].nodes.size(), 2u);
    ASSERT_EQ(model.count(SceneKind::MeshGroup), 1);
    EXPECT_EQ(model.list(SceneKind::MeshGroup)[0].nodes.size(), 6u); // one triangle, both sides
    EXPECT_EQ(model.count(SceneKind::Line), 0);
    EXPECT_TRUE(r.circleWarning);
}

TEST_F(SceneBuild, LongUnterminatedLineGoesOnInParts) {
    QStringList lines;
    const int n = 12000;
    for (int i = 0; i < n; ++i)
        lines << point(QString::number(i + 1), i + 1 == n ? QStringLiteral("201.9") : QStringLiteral("201.1"), i, 0, 0);
    const SceneBuildResult r = build(lines);
    ASSERT_EQ(model.count(SceneKind::Line), 2);
    const SceneObject& a = model.list(SceneKind::Line)[0];
    const SceneObject& b = model.list(SceneKind::Line)[1];
    EXPECT_EQ(int(a.nodes.size()), maxObjectPoints);
    // The second part starts where the first ended: no point is lost.
    EXPECT_EQ(b.nodes.front().record.number, a.nodes.back().record.number);
    EXPECT_EQ(a.nodes.size() + b.nodes.size() - 1, std::size_t(n));
    EXPECT_EQ(b.nodes.back().record.number, QString::number(n));
    ASSERT_EQ(r.warnings.size(), 1);
    EXPECT_TRUE(r.warnings[0].startsWith(QStringLiteral("Linje med mere end 9999 punkter")));
}

TEST_F(SceneBuild, FullListStopsTheBuildAndIsReportedOnce) {
    table.append(entryOf(QStringLiteral("FIRE"), QStringLiteral("700")));
    QStringList lines;
    for (int i = 0; i < KindCapacity(SceneKind::Fire) + 5; ++i) lines << point(QString::number(i), "700.0", i, 0, 0);
    lines << point("x", "102.0", 0, 0, 0);
    const SceneBuildResult r = build(lines);
    EXPECT_EQ(model.count(SceneKind::Fire), 50);
    ASSERT_EQ(r.fullLists.size(), 1u);
    EXPECT_EQ(r.fullLists[0], SceneKind::Fire);
    EXPECT_EQ(model.count(SceneKind::Cube), 0); // the lines after the full list are not read
}

TEST_F(SceneBuild, UnreadableRecordsAreReportedAndTheBuildGoesOn) {
    const QStringList lines{point("1", "102.0", 1, 1, 0), QStringLiteral(" 6 2 102.0 abc def"),
                            QStringLiteral("12 400.0 1.0"), point("3", "102.0", 2, 2, 0)};
    const SceneBuildResult r = build(lines);
    EXPECT_EQ(model.count(SceneKind::Cube), 2);
    ASSERT_EQ(r.errors.size(), 2);
    EXPECT_EQ(r.errors[0], QStringLiteral("Data kan ikke vises, Kode = 102.0 Linje: 1"));
    EXPECT_TRUE(r.errors[1].endsWith(QStringLiteral(" Linje: 2")));
}
