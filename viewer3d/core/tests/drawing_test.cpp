// Drawing new objects: the catalogue lines a finished object appends (digits, numbers, text
// records), the object built from them and rebuilt alike from the input, the completion rules,
// the rectangle of a plane, full lists, snap points, the code list's order and the downhill walk.
#include "viewer3d/core/drawing.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "viewer3d/core/sceneaxes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Starts from a default entry and overrides what the drawing code depends on, with a scale of 1 so
// that sizes pass through unchanged.
table_data_3d entryOf(const QString& type, const QString& code, const QString& file = QStringLiteral("-")) {
    table_data_3d e = Code3DTable::defaultEntry(1);
    e.mat_type = type;
    e.mat_code = code;
    e.mat_theme = QStringLiteral("Tema ") + code;
    e.mat_scale = 1;
    e.mat_filename = file;
    e.mat_pickable = true;
    return e;
}

// Holds everything a finished object touches: draw() feeds points into `d`, and finish() appends
// records to `input` and objects to `model`. All of it lasts for the whole test, so numbering,
// snap points and lists carry on from one draw() to the next.
class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        saved = suite();
        suite().axisOrder = QStringLiteral("NW");
        suite().codeSystemType = 3;
        // The axis order is set in the suite state as well as in the build settings; the two have
        // to agree for drawn points and their records to map onto each other.
        settings.axisOrder = QStringLiteral("NW");
        ASSERT_TRUE(tmp.isValid());
        texture = tmp.filePath(QStringLiteral("tex.png"));
        QFile f(texture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // These bytes are no real picture; the tests need the file to exist, not to be decodable.
        f.write("png");
        for (const table_data_3d& e :
             {entryOf(QStringLiteral("LINE"), QStringLiteral("100")), entryOf(QStringLiteral("PLANE"), QStringLiteral("200"), texture),
              entryOf(QStringLiteral("3DTEXT"), QStringLiteral("300")), entryOf(QStringLiteral("TEXT"), QStringLiteral("301")),
              entryOf(QStringLiteral("ARROW"), QStringLiteral("400")), entryOf(QStringLiteral("CUBE"), QStringLiteral("500"))})
            table.append(e);
    }
    void TearDown() override { suite() = saved; }

    // Collects the points and finishes at once, without asking CompletionRule, so a test can also
    // finish an object with too few points. Points still in the buffer from before would become
    // part of the new object.
    FinishResult draw(const QString& code, const QString& type, const std::vector<DrawPoint>& points) {
        d.drawMode = true;
        d.drawCode = code;
        d.drawType = type;
        for (const DrawPoint& p : points) d.addPoint(p, frame.heightFactor, DrawPath::Target);
        DrawTarget target{model, table, frame, settings, nullptr, input};
        return d.finish(target);
    }

    SuiteTables saved;
    QTemporaryDir tmp;
    QString texture;
    SceneModel model;
    Code3DTable table;
    SceneFrame frame = EmptyFrame(600000, 6200000);
    SceneBuildSettings settings;
    DrawingState d;
    // Starts with a comment line, so the first record written has index 1 and the expected sizes
    // are one more than the number of records.
    QStringList input{QStringLiteral(" 8 Punktkatalog")};
};

// Like any helper with a return value it can only use EXPECT; the printed line shows which record
// failed to parse.
PointFields parsedPoint(const QString& line) {
    PointFields f;
    EXPECT_TRUE(ParsePointRecord(line, f)) << line.toStdString();
    return f;
}

} // namespace

TEST_F(Drawing, LineAtThreeTargetPointsWritesItsLinesSnapPointsAndOneLine) {
    // A last number that is no number makes the series start at 999, and the following points
    // count on from there.
    d.lastPnr = QStringLiteral("abc");
    // Each point is x, height, z in scene coordinates, so the middle value is the one checked
    // against the record's z.
    const std::vector<DrawPoint> pts{{1, 10, 2}, {4, 11, 6}, {-3, 12, 5}};
    const FinishResult r = draw(QStringLiteral("100"), QStringLiteral("LINE"), pts);
    ASSERT_TRUE(r.written);
    ASSERT_EQ(input.size(), 4);
    EXPECT_EQ(r.firstLine, 1);
    const char* numbers[] = {"999", "1000", "1001"};
    // The digit marks a point's place in the line: 1 while it goes on, 9 at its last point.
    const char digits[] = {'1', '1', '9'};
    for (int i = 0; i < 3; ++i) {
        const PointFields f = parsedPoint(input[i + 1]);
        EXPECT_EQ(f.number, QLatin1String(numbers[i]));
        EXPECT_EQ(PktnrBase(f.code), u"100");
        EXPECT_EQ(SplitPktnrSuffix(f.code).geometry, QLatin1Char(digits[i]));
        EXPECT_EQ(f.origin, u"NEW");
        // The record's coordinates map back onto the drawn scene point.
        ScenePosition back;
        ASSERT_TRUE(WorldToScreen(frame, QStringLiteral("NW"), f.y, f.x, f.z, back));
        EXPECT_NEAR(back.x, pts[std::size_t(i)].x, 1e-3);
        EXPECT_NEAR(back.z, pts[std::size_t(i)].z, 1e-3);
        // Records hold the unscaled height, so it is multiplied by the frame's factor before it is
        // compared with the scene height.
        EXPECT_NEAR(f.z * frame.heightFactor, pts[std::size_t(i)].y, 1e-3);
    }
    EXPECT_EQ(d.lastPnr, u"1001");
    ASSERT_EQ(d.snapPoints.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.snapPoints[std::size_t(i)].kind, SnapOwnerKind::Line);
        EXPECT_EQ(d.snapPoints[std::size_t(i)].vertex, i + 1);
        EXPECT_EQ(d.snapPoints[std::size_t(i)].owner, 1);
        EXPECT_EQ(d.snapPoints[std::size_t(i)].number, QLatin1String(numbers[i]));
    }
    ASSERT_EQ(r.objects.size(), 1u);
    EXPECT_EQ(r.objects[0], (ObjectRef{SceneKind::Line, 0}));
    // The hint carries the number of the last point, 1001, while its line field points at the
    // first record.
    EXPECT_EQ(model.list(SceneKind::Line)[0].hint, u"100|1001|1|3|TGLLines|1");
    // Finishing empties the buffer but leaves drawing on, so the next line can be started straight
    // away.
    EXPECT_TRUE(d.buffer.empty());
    EXPECT_TRUE(d.drawMode);

    // A rebuild of the scene from its input gives the same line.
    SceneModel again;
    // A copy, so that whatever the build does to its frame leaves the fixture's frame alone.
    SceneFrame f2 = frame;
    SceneBuilder(again, table, f2, settings).build(input);
    ASSERT_EQ(again.count(SceneKind::Line), 1);
    ASSERT_EQ(again.list(SceneKind::Line)[0].nodes.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(again.list(SceneKind::Line)[0].nodes[std::size_t(i)].z, pts[std::size_t(i)].z, 1e-3);

    // After a rebuild of the snap points they carry the owner's kind name and count from 0.
    d.resetSnapPoints(model);
    ASSERT_EQ(d.snapPoints.size(), 3u);
    EXPECT_EQ(d.snapPoints[0].number, u"SnapLine");
    EXPECT_EQ(d.snapPoints[0].vertex, 0);
    EXPECT_EQ(d.snapPoints[2].vertex, 2);
}

TEST_F(Drawing, PlaneFromThreePointsBecomesARectangleOfFourLinesAndTwoPlanes) {
    // p1 lies off the perpendicular; the foot of p2 on p0–p1 is (4, 0, 0).
    const FinishResult r = draw(QStringLiteral("200"), QStringLiteral("PLANE"), {{0, 0, 0}, {6, 0, 0}, {4, 0, 3}});
    ASSERT_TRUE(r.written);
    ASSERT_EQ(input.size(), 5);
    // A plane ends with 8 where a line ends with 9.
    const char digits[] = {'1', '1', '1', '8'};
    std::vector<ScenePosition> corners;
    for (int i = 0; i < 4; ++i) {
        const PointFields f = parsedPoint(input[i + 1]);
        EXPECT_EQ(SplitPktnrSuffix(f.code).geometry, QLatin1Char(digits[i]));
        ScenePosition p;
        WorldToScreen(frame, QStringLiteral("NW"), f.y, f.x, f.z, p);
        corners.push_back(p);
    }
    // The second point is replaced by the foot at x = 4, the third stays at (4, 3), and the fourth
    // is the first moved by the same side, (0, 0) + (0, 3). The pairs are x and z.
    const double expected[4][2] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[std::size_t(i)].x, expected[i][0], 1e-3) << i;
        EXPECT_NEAR(corners[std::size_t(i)].z, expected[i][1], 1e-3) << i;
    }
    // One rectangle gives two objects, yet only its four corner records are written.
    EXPECT_EQ(model.count(SceneKind::Plane), 2);
    EXPECT_EQ(r.objects.size(), 2u);
    // Planes have no snap owner kind, so drawing one leaves no snap points behind.
    EXPECT_TRUE(d.snapPoints.empty());
}

TEST_F(Drawing, TextsAreWrittenAsTextRecordsWithTextSizeAndRotation) {
    d.text = QStringLiteral("Skur 3");
    d.textSize = 40;
    d.textRotation = 30;
    for (const char* code : {"300", "301"}) {
        // Input starts afresh for each code so that the record is at index 1 both times. The model
        // is kept, which is why one text of each kind is counted after the loop.
        input = {QStringLiteral(" 8 Punktkatalog")};
        const QString type = code == QLatin1String("300") ? QStringLiteral("3DTEXT") : QStringLiteral("TEXT");
        EXPECT_EQ(CompletionRule(type, 1, DrawPath::Target, false), Completion::FinishContinue);
        const FinishResult r = draw(QLatin1String(code), type, {{2, 5, 3}});
        ASSERT_TRUE(r.written) << code;
        ASSERT_EQ(input.size(), 2) << code;
        // The record's leading number, 12, is what tells a text from a point here.
        EXPECT_EQ(FieldToInt(input[1]), 12) << input[1].toStdString();
        TextFields f;
        ASSERT_TRUE(ParseTextRecord(input[1], f));
        EXPECT_EQ(f.text, u"Skur 3");
        EXPECT_EQ(f.size, 40);
        EXPECT_NEAR(f.angle, 30, 1e-6);
        // The drawn height of 5 comes back undivided, which holds because the empty frame's height
        // factor is 1.
        EXPECT_NEAR(f.z, 5, 1e-3);
        EXPECT_EQ(PktnrBase(f.code), QLatin1String(code));
    }
    ASSERT_EQ(model.count(SceneKind::SpaceText), 1);
    ASSERT_EQ(model.count(SceneKind::Text), 1);
    EXPECT_EQ(model.list(SceneKind::SpaceText)[0].text, u"Skur 3");
    EXPECT_EQ(model.list(SceneKind::Text)[0].size, 40);
    EXPECT_NEAR(model.list(SceneKind::Text)[0].angle, 30, 1e-6);
}

// Filling the list first shows that the room is checked before anything is written: records
// without an object would otherwise remain in the input.
TEST_F(Drawing, AFullListWritesNoLinesAndBuildsNothing) {
    while (!model.full(SceneKind::Line)) model.append(SceneKind::Line);
    d.lastPnr = QStringLiteral("7");
    const FinishResult r = draw(QStringLiteral("100"), QStringLiteral("LINE"), {{0, 0, 0}, {1, 0, 1}});
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.message, u"For mange objekter forsøgt indlæst.");
    EXPECT_EQ(input.size(), 1);
    // No number is used up by the refused line.
    EXPECT_EQ(d.lastPnr, u"7");
    EXPECT_TRUE(d.snapPoints.empty());
    // The points are dropped on failure too. If they stayed, the box drawn next would start with
    // the two points of the line.
    EXPECT_TRUE(d.buffer.empty());
    // Another list still takes its objects.
    EXPECT_TRUE(draw(QStringLiteral("500"), QStringLiteral("CUBE"), {{0, 0, 0}}).written);
    EXPECT_EQ(input.size(), 2);
}

TEST_F(Drawing, ObjectsThatCannotBeBuiltWriteNoLines) {
    // An arrow with one end, a plane with two corners, and nothing while not drawing.
    EXPECT_FALSE(draw(QStringLiteral("400"), QStringLiteral("ARROW"), {{0, 0, 0}}).written);
    EXPECT_FALSE(draw(QStringLiteral("200"), QStringLiteral("PLANE"), {{0, 0, 0}, {1, 0, 0}}).written);
    d.drawMode = false;
    d.buffer = {{0, 0, 0}, {1, 0, 1}};
    // Set up by hand because draw() would switch drawMode on again.
    DrawTarget target{model, table, frame, settings, nullptr, input};
    EXPECT_FALSE(d.finish(target).written);
    EXPECT_EQ(input.size(), 1);
    // This is the value lastPnr starts with; none of the refusals moved it.
    EXPECT_EQ(d.lastPnr, u"0");
}

TEST(DrawingRules, CompletionByTypeCountAndPath) {
    // The path decides what follows a finished object: a plane's third point ends in
    // FinishContinue from the target but FinishLeave from the mouse. A LINE does not finish by
    // count, even at five points, and the triangulate flag stops a CUBE from finishing at its
    // first point.
    const struct {
        const char* type;
        int count;
        DrawPath path;
        bool triangulate;
        Completion expected;
    } cases[] = {
        {"PLANE", 2, DrawPath::Target, false, Completion::None},
        {"PLANE", 3, DrawPath::Target, false, Completion::FinishContinue},
        {"PLANE", 3, DrawPath::Mouse, false, Completion::FinishLeave},
        {"ARROW", 2, DrawPath::Target, false, Completion::FinishContinue},
        {"ARROW", 2, DrawPath::Mouse, false, Completion::FinishLeave},
        {"3DSP", 1, DrawPath::Mouse, false, Completion::FinishKeep},
        {"3DS", 1, DrawPath::Target, false, Completion::FinishContinue},
        {"3DTEXT", 1, DrawPath::Target, false, Completion::FinishContinue},
        {"TEXT", 1, DrawPath::Mouse, false, Completion::None},
        {"SPHERE", 1, DrawPath::Target, false, Completion::FinishContinue},
        {"SPRITE", 1, DrawPath::Mouse, false, Completion::None},
        {"CUBE", 1, DrawPath::Target, false, Completion::FinishContinue},
        {"CUBE", 1, DrawPath::Target, true, Completion::None},
        {"LINE", 1, DrawPath::Target, false, Completion::None},
        {"LINE", 5, DrawPath::Mouse, false, Completion::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompletionRule(QLatin1String(c.type), c.count, c.path, c.triangulate), c.expected)
            << c.type << " " << c.count;

    // `middle` goes to every point but the last, and `last` to the final one, so a SLINE of three
    // points gets 2, 2, 9. `snap` tells which kind of owner the snap points get, None meaning that
    // none are made.
    const struct {
        const char* type;
        char middle, last;
        SnapOwnerKind snap;
    } digits[] = {{"LINE", '1', '9', SnapOwnerKind::Line},    {"SLINE", '2', '9', SnapOwnerKind::Line},
                  {"SPIPE", '2', '9', SnapOwnerKind::Pipe},   {"MESH", '1', '8', SnapOwnerKind::Area},
                  {"PLANE", '1', '8', SnapOwnerKind::None},   {"ARROW", '1', '9', SnapOwnerKind::Line},
                  {"HUDTEXT", '0', '0', SnapOwnerKind::None}, {"FIRE", '1', '9', SnapOwnerKind::None}};
    for (const auto& c : digits) {
        const DrawDigits got = DrawTypeDigits(QLatin1String(c.type));
        EXPECT_EQ(got.middle, QLatin1Char(c.middle)) << c.type;
        EXPECT_EQ(got.last, QLatin1Char(c.last)) << c.type;
        EXPECT_EQ(got.snap, c.snap) << c.type;
    }
}

TEST(DrawingRules, DeltaZAndTheKeyThatPlacesOnlyAfterTheTargetMoved) {
    DrawingState d;
    d.drawType = QStringLiteral("LINE");
    // The offset is scaled by the height factor while the point's own height is not: 1 + 2 · 0.5 =
    // 2.
    d.drawDeltaZ = 2;
    EXPECT_TRUE(d.targetMoved(5, 5));
    d.addPoint({5, 1, 5}, 0.5f, DrawPath::Target);
    EXPECT_FLOAT_EQ(d.buffer.back().y, 2);
    // A shift of 0.005 counts as standing still and one of 0.02 as a move, so the tolerance lies
    // between them and a repeated key press does not put two points on one spot.
    EXPECT_FALSE(d.targetMoved(5.005f, 5)); // a second press at the same target
    EXPECT_TRUE(d.targetMoved(5, 5.02f));
}

TEST(DrawingRules, CodeListEndsAtTheLastDrawableCodeAndSortsNumbersBeforeTexts) {
    Code3DTable table;
    for (const auto& [type, code] : std::initializer_list<std::pair<const char*, const char*>>{
             {"LINE", "10"}, {"FIRE", "A1"}, {"CUBE", "9"}, {"MESH", "11"}})
        table.append(entryOf(QLatin1String(type), QLatin1String(code)));
    std::vector<DrawCodeRow> rows = DrawableCodeRows(table);
    ASSERT_EQ(rows.size(), 3u) << "the MESH code behind the last drawable one is left out";
    EXPECT_EQ(rows[1].typeName, u"Punkt(Ild)");
    SortCodeRows(rows, 0);
    // Codes that are numbers compare by value, so 9 precedes 10, which a plain text comparison
    // would reverse.
    EXPECT_EQ(rows[0].code, u"9");
    EXPECT_EQ(rows[1].code, u"10");
    EXPECT_EQ(rows[2].code, u"A1");
    // Column 2 is the type name, and "Linje" sorts before the names beginning with "Punkt".
    SortCodeRows(rows, 2);
    EXPECT_EQ(rows[0].typeName, u"Linje");
}

TEST(DrawingRules, DownhillWalk) {
    // A plateau: one box where the walk starts.
    auto flat = [](float, float) { return 5.f; };
    // The arguments are the height function, the value that means no data, and the starting x and
    // z. Nothing around the start is lower, so the walk gives the starting place itself.
    std::vector<DrawPoint> boxes = DownhillWalk(flat, -999, 3, 4);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(boxes[0].x, 3);
    EXPECT_FLOAT_EQ(boxes[0].z, 4);
    // A slope down along x to a floor at x = -6: steps of two until the floor.
    auto slope = [](float x, float) { return std::max(x, -6.f); };
    boxes = DownhillWalk(slope, -999, 0, 0);
    // The start is not a box once a lower place is found: the boxes are at x = −2, −4 and −6. At
    // −8 the height is still −6, no lower than the last box, so the walk ends.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_FLOAT_EQ(boxes[0].x, -2);
    // All three places at x = −2 are equally low, and only a strictly lower one would replace the
    // first found, which has dz = −2. Changing the loop order or the comparison would move the
    // boxes sideways.
    EXPECT_FLOAT_EQ(boxes[0].z, -2) << "the first of the lowest, dz inner";
    EXPECT_FLOAT_EQ(boxes[2].x, -6);
    EXPECT_FLOAT_EQ(boxes[2].y, -6);
    // Into no-data: the box there ends the walk; no terrain at all gives none.
    boxes = DownhillWalk([](float x, float) { return x < -1 ? -999.f : x; }, -999, 0, 0);
    ASSERT_EQ(boxes.size(), 1u);
    // The no-data value counts as the lowest height, so the step into it is taken and recorded
    // before the walk stops.
    EXPECT_FLOAT_EQ(boxes[0].y, -999);
    // NaN at the start means there is no terrain at all, which is separate from the no-data value,
    // here 0.
    EXPECT_TRUE(DownhillWalk([](float, float) { return NAN; }, 0, 0, 0).empty());
}
