// Operations on one object of the scene model: deleted objects stay out of a save and a reload
// (also of slot 0, whose tag cannot be negated) and come back on restore; copies one unit off;
// the lift of visible objects only; a move by typed coordinates under each axis order, its undo
// and the vertex a snap point stands for.
#include "viewer3d/core/objectops.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "viewer3d/core/scenebuilder.h"
#include "viewer3d/core/scenesave.h"

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Under "NE" the first coordinate goes to x and the second to y; under another order they change
// places. The order is read from the global suite at the time of the call, so set it before
// building lines.
QString point(const QString& number, const QString& code, double first, double second, double z) {
    PointFields f;
    f.number = number;
    f.code = code;
    f.origin = QStringLiteral("-");
    if (suite().axisOrder == u"NE") f.x = first, f.y = second;
    else f.y = first, f.x = second;
    f.z = z;
    return FormatPointRecordFixed(f);
}

class ObjectOps : public ::testing::Test {
protected:
    // The suite is global state shared with other tests, so the whole of it is kept before
    // codeSystemType is changed, and TearDown puts it back even after a failed assertion.
    void SetUp() override {
        saved = suite();
        suite().codeSystemType = 3;
        frame = EmptyFrame(1000, 2000);
    }
    void TearDown() override { suite() = saved; }

    // Two boxes, a face and a line.
    void build() {
        lines = {point("1", "102.0", 1010, 2010, 5), point("2", "102.0", 1020, 2020, 6)};
        // The fourth corner repeats the first and carries 140.8 where the others carry 140.1,
        // which ends the face. Its height of 3 is what the lift test counts from.
        const double ring[][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 0}};
        for (int i = 0; i < 4; ++i)
            lines << point(QString::number(10 + i), i == 3 ? "140.8" : "140.1", 1030 + ring[i][0], 2030 + ring[i][1], 3);
        lines << point("20", "201.1", 1000, 2000, 1) << point("21", "201.9", 1005, 2000, 1);
        SceneBuilder(model, table, frame, settings).build(lines);
    }
    // Hidden objects are included in this save on purpose: DeleteObject also hides its object, so
    // without the option a missing object could be due to the visibility and not to the deletion.
    QStringList savedLines() const {
        SceneSaveOptions o;
        o.saveInVisible = true;
        o.axisOrder = settings.axisOrder;
        return SceneCatalogueLines(model, table, frame, lines, o);
    }
    // Saves the scene and builds the saved lines into a fresh model and code table, so the count
    // rests on what the lines hold and on nothing left in memory. The frame is copied to keep the
    // second build away from the fixture's own.
    int rebuiltCount(SceneKind kind) const {
        SceneModel again;
        Code3DTable t;
        SceneFrame f = frame;
        SceneBuilder(again, t, f, settings).build(savedLines());
        return again.count(kind);
    }

    SuiteTables saved;
    SceneModel model;
    Code3DTable table;
    SceneFrame frame;
    SceneBuildSettings settings;
    QStringList lines;
};

} // namespace

TEST_F(ObjectOps, DeletedObjectsStayOutOfSaveAndReloadAndComeBackOnRestore) {
    build();
    ASSERT_EQ(model.count(SceneKind::Cube), 2);
    const ObjectRef box{SceneKind::Cube, 0};
    ASSERT_GT(model.object(box)->tag, 0);
    // An empty string means the deletion was done; otherwise the returned text is the message for
    // the user.
    EXPECT_TRUE(DeleteObject(model, box).isEmpty());
    EXPECT_TRUE(model.object(box)->deleted());
    EXPECT_FALSE(model.object(box)->visible);
    EXPECT_EQ(rebuiltCount(SceneKind::Cube), 1);
    EXPECT_EQ(DeleteObject(model, box), pickFirstDeleteMessage) << "already deleted";

    // Slot 0 (a code the full table could not take): the save that includes hidden objects
    // must still leave it out.
    const ObjectRef other{SceneKind::Cube, 1};
    model.object(other)->tag = 0;
    EXPECT_TRUE(DeleteObject(model, other).isEmpty());
    // Box 0 is marked by the sign of its tag, but minus 0 is still 0. That is why deleted() must
    // be asked instead of testing the tag for a negative value.
    EXPECT_EQ(model.object(other)->tag, 0);
    EXPECT_TRUE(model.object(other)->deleted());
    EXPECT_EQ(rebuiltCount(SceneKind::Cube), 0);

    ASSERT_TRUE(RestoreObject(model, other));
    ASSERT_TRUE(RestoreObject(model, box));
    EXPECT_FALSE(RestoreObject(model, box)) << "not deleted any more";
    EXPECT_TRUE(model.object(box)->visible);
    EXPECT_GT(model.object(box)->tag, 0);
    EXPECT_EQ(rebuiltCount(SceneKind::Cube), 2);

    // A default ObjectRef stands for nothing picked and gets the same message as an object that
    // cannot be deleted.
    EXPECT_EQ(DeleteObject(model, {}), pickFirstDeleteMessage);
    SceneObject* hud = model.append(SceneKind::HUDText);
    hud->nodes.resize(1);
    EXPECT_EQ(DeleteObject(model, {SceneKind::HUDText, 0}), pickFirstDeleteMessage) << "screen texts stay";
}

TEST_F(ObjectOps, CopiesLandOneUnitOff) {
    build();
    QString lastPnr = QStringLiteral("41");
    // The node is copied by value, because CopyObject appends to the same list of boxes that this
    // one is read from.
    const SceneNode b = model.list(SceneKind::Cube)[0].nodes[0];
    const CopyOutcome box = CopyObject(model, {SceneKind::Cube, 0}, lastPnr);
    ASSERT_TRUE(box.copy.valid()) << box.message.toStdString();
    const SceneObject& c = *model.object(box.copy);
    ASSERT_EQ(c.nodes.size(), 1u);
    EXPECT_FLOAT_EQ(c.nodes[0].x, b.x + 1);
    EXPECT_FLOAT_EQ(c.nodes[0].y, b.y + 1);
    EXPECT_FLOAT_EQ(c.nodes[0].z, b.z + 1);
    // The second field of the hint, between the first two bars, holds the point number. A copied
    // box keeps that of its source, a copied face gets its code with ".1", and a placed symbol
    // takes the next free number.
    EXPECT_EQ(c.hint.section(u'|', 1, 1), u"1");
    EXPECT_EQ(c.code, model.list(SceneKind::Cube)[0].code);
    EXPECT_EQ(rebuiltCount(SceneKind::Cube), 3) << "the copy is saved with the scene";

    const CopyOutcome face = CopyObject(model, {SceneKind::Polygon, 0}, lastPnr);
    ASSERT_TRUE(face.copy.valid());
    const SceneObject& f = *model.object(face.copy);
    const SceneObject& f0 = model.list(SceneKind::Polygon)[0];
    ASSERT_EQ(f.nodes.size(), f0.nodes.size());
    for (std::size_t i = 0; i < f.nodes.size(); ++i) EXPECT_FLOAT_EQ(f.nodes[i].z, f0.nodes[i].z + 1);
    EXPECT_EQ(f.hint.section(u'|', 1, 1), f0.code + QStringLiteral(".1"));

    // A symbol twice: two placed copies numbered on from lastPnr.
    SceneObject* symbol = model.append(SceneKind::FreeForm);
    symbol->code = QStringLiteral("500");
    symbol->tag = 1;
    symbol->scale = 0.5f;
    symbol->nodes.resize(1);
    // CopyObject advances lastPnr itself, so the second round continues from the first: 41, 42,
    // 43. The box and face copies above left it at 41. The copies are Proxy objects, so the symbol
    // stays at index 0 of its own list and both rounds copy the same source.
    for (const char* expected : {"42", "43"}) {
        const CopyOutcome p = CopyObject(model, {SceneKind::FreeForm, 0}, lastPnr);
        ASSERT_EQ(p.copy.kind, SceneKind::Proxy);
        EXPECT_EQ(model.object(p.copy)->master, 1);
        EXPECT_FLOAT_EQ(model.object(p.copy)->scale, 0.5f);
        EXPECT_EQ(model.object(p.copy)->hint.section(u'|', 1, 1), QLatin1String(expected));
    }
    EXPECT_EQ(lastPnr, u"43");

    EXPECT_EQ(CopyObject(model, {SceneKind::Line, 0}, lastPnr).message, lineCopyMessage);
    EXPECT_EQ(CopyObject(model, {}, lastPnr).message, pickFirstMessage);
    model.append(SceneKind::Text)->nodes.resize(1);
    EXPECT_EQ(CopyObject(model, {SceneKind::Text, 0}, lastPnr).message, u"Objekttype: TGLFlatText kan ikke kopieres ...");
}

TEST_F(ObjectOps, LiftMovesOnlyVisibleObjectsAndLiveClouds) {
    build();
    // This reference is used again after the appends below, which add clouds and no boxes.
    // Appending a Cube in between could move the list's elements.
    auto& boxes = model.list(SceneKind::Cube);
    const float y0 = boxes[0].nodes[0].y, y1 = boxes[1].nodes[0].y;
    boxes[1].visible = false;
    SceneObject* cloud = model.append(SceneKind::PointCloud);
    cloud->nodes.resize(2);
    cloud->visible = false; // a hidden live cloud still rises
    SceneObject* gone = model.append(SceneKind::PointCloud);
    gone->nodes.resize(1);
    // A negative tag marks the cloud as deleted, and that keeps it at height 0, while the cloud
    // that is merely hidden goes to -2.5.
    gone->tag = -3;
    const auto changed = RaiseVisibleObjects(model, -2.5f);
    EXPECT_FLOAT_EQ(boxes[0].nodes[0].y, y0 - 2.5f);
    EXPECT_FLOAT_EQ(boxes[1].nodes[0].y, y1);
    EXPECT_FLOAT_EQ(model.list(SceneKind::PointCloud)[0].nodes[1].y, -2.5f);
    EXPECT_FLOAT_EQ(model.list(SceneKind::PointCloud)[1].nodes[0].y, 0);
    // The face was built at height 3, and 3 - 2.5 = 0.5 must hold for each of its vertices.
    for (const SceneNode& n : model.list(SceneKind::Polygon)[0].nodes) EXPECT_FLOAT_EQ(n.y, 0.5f);
    EXPECT_EQ(std::count(changed.begin(), changed.end(), ObjectRef{SceneKind::Cube, 1}), 0);
}

TEST_F(ObjectOps, MoveEastUnderEachAxisOrderAndUndo) {
    // With a cell of 2 m, 2 m east is one scene unit along x whatever the order of the fields.
    struct Case {
        const char* order;
        int eastField; // 0: the first field holds the easting, 1: the second
    };
    for (const Case c : {Case{"NE", 0}, Case{"EN", 1}, Case{"NW", 0}}) {
        SceneModel m;
        SceneObject* box = m.append(SceneKind::Cube);
        box->nodes.resize(1);
        box->nodes[0].x = 3, box->nodes[0].y = 4, box->nodes[0].z = 5;
        SceneFrame f;
        f.m3_OriginX = 500, f.m3_OriginY = 700, f.m3_cellsize = 2, f.m3_width = 10, f.m3_height = 6;
        ObjectMove move;
        ASSERT_TRUE(move.start(m, {SceneKind::Cube, 0}));
        // Typed coordinates are made from the object's own world position plus 2 m in the easting
        // field, so the test needs no fixed world numbers. With a cell of 2 the x goes from 3 to 3
        // + 2 / 2 = 4, while z and the height stay.
        const WorldPosition w = move.originWorld(f, QLatin1String(c.order));
        const double first = w.first + (c.eastField == 0 ? 2 : 0), second = w.second + (c.eastField == 1 ? 2 : 0);
        ASSERT_TRUE(move.moveToWorld(m, f, QLatin1String(c.order), first, second, w.height));
        EXPECT_NEAR(m.list(SceneKind::Cube)[0].nodes[0].x, 4, 1e-4) << c.order;
        EXPECT_NEAR(m.list(SceneKind::Cube)[0].nodes[0].z, 5, 1e-4) << c.order;
        EXPECT_NEAR(m.list(SceneKind::Cube)[0].nodes[0].y, 4, 1e-4) << c.order;
        move.cancel(m);
        EXPECT_FLOAT_EQ(m.list(SceneKind::Cube)[0].nodes[0].x, 3) << "undone";
        EXPECT_FALSE(move.active());
    }
}

TEST_F(ObjectOps, MovedFaceTakesAllVerticesAndSnapPointMovesItsVertexOnly) {
    build();
    // A copy by value, since the move writes to the live object and the old vertices are needed
    // for the comparison.
    const SceneObject face = model.list(SceneKind::Polygon)[0];
    ObjectMove move;
    ASSERT_TRUE(move.start(model, {SceneKind::Polygon, 0}));
    // The target is a position, not a shift. The difference from origin(), here 2 in x and -1 in
    // z, is what each vertex receives.
    move.moveTo(model, {move.origin().x + 2, move.origin().y, move.origin().z - 1});
    EXPECT_EQ(move.confirm(model).size(), 1u);
    for (std::size_t i = 0; i < face.nodes.size(); ++i) {
        EXPECT_FLOAT_EQ(model.list(SceneKind::Polygon)[0].nodes[i].x, face.nodes[i].x + 2);
        EXPECT_FLOAT_EQ(model.list(SceneKind::Polygon)[0].nodes[i].z, face.nodes[i].z - 1);
    }

    const SceneObject line = model.list(SceneKind::Line)[0];
    SceneObject* snap = model.append(SceneKind::Cube);
    snap->code = QStringLiteral("SNP");
    snap->hint = QStringLiteral("SNP|SnapLine|0|1|TGLCube|3");
    snap->nodes = {line.nodes[0]};
    // The snap point was appended last, so its index is the count less one: 2, after the two boxes
    // from build().
    const ObjectRef snapRef{SceneKind::Cube, model.count(SceneKind::Cube) - 1};
    ASSERT_TRUE(move.start(model, snapRef));
    move.moveTo(model, {move.origin().x + 1, move.origin().y + 1, move.origin().z});
    const auto changed = move.confirm(model);
    // Two objects changed: the snap point and the line whose vertex it stands for. A caller that
    // redraws from this list needs both.
    EXPECT_EQ(changed.size(), 2u);
    const SceneObject& moved = model.list(SceneKind::Line)[0];
    EXPECT_FLOAT_EQ(moved.nodes[0].x, line.nodes[0].x + 1);
    EXPECT_FLOAT_EQ(moved.nodes[0].y, line.nodes[0].y + 1);
    EXPECT_FLOAT_EQ(moved.nodes[1].x, line.nodes[1].x);

    EXPECT_FALSE(move.start(model, {SceneKind::Line, 0})) << "lines are not moved";
    SceneObject* mesh = model.append(SceneKind::Mesh);
    // The mesh is given vertices so that the refusal cannot come from an empty object.
    mesh->nodes.resize(3);
    EXPECT_FALSE(move.start(model, {SceneKind::Mesh, 0})) << "a move the save would lose";
}

TEST(FieldNumber, CommaReadsAsPointAndTextIsRefused) {
    double v = 7;
    EXPECT_TRUE(ReadFieldNumber(QStringLiteral(" 12,5 "), v));
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_TRUE(ReadFieldNumber(QStringLiteral("-3.25"), v));
    EXPECT_DOUBLE_EQ(v, -3.25);
    // The whole text must be a number, so "5x" is not read as 5, and a refusal leaves the last
    // good value in place. The comma accepted above is refused by ReadAttenuation and by the
    // object value editor.
    for (const char* bad : {"abc", "", "1.2.3", "5x"}) {
        EXPECT_FALSE(ReadFieldNumber(QLatin1String(bad), v)) << bad;
        EXPECT_DOUBLE_EQ(v, -3.25);
    }
}
