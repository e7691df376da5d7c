// The scene model handed to the scene layer: the sample scene's objects become scene nodes
// with their hints, deleted objects none; a full list is reported once.
#include "viewer3d/app/scenebuild.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "platform/messages.h"

#include <osg/Group>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Loads scene data into a scene model and checks what reaches the scene graph, mostly by counting
// the root's children and reading the hint each one carries. The tests set the shared suite tables
// they depend on and put the saved copy back at the end, so these settings do not leak into other
// tests. Besides the first load they cover showing a model again, replacing or removing the node
// of one object, the limit on a kind's list, and when unknown codes mark the code table as
// changed.
QStringList hints(const Scene& scene) {
    QStringList h;
    for (unsigned i = 0; i < scene.root()->getNumChildren(); ++i) h << Scene::info(scene.root()->getChild(i)).hint;
    return h;
}

} // namespace

TEST(SceneBuildShown, SampleSceneWithoutPointFileGivesItsThirteenObjects) {
    const SuiteTables saved = suite();
    suite().axisOrder = QStringLiteral("NW");
    suite().codeSystemType = 3;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    Scene scene;
    SceneModel model;
    Code3DTable table;
    MaterialLibrary library;
    SceneFrame frame = EmptyFrame(50, 50);
    // The root may hold children before the load, so the thirteen objects are counted as a
    // difference.
    const unsigned before = scene.root()->getNumChildren();
    // The point file flag is false, so the line passed along is not used and the sample scene is
    // built instead.
    LoadSceneData(scene, model, table, frame, library, nullptr, {QStringLiteral("ignored")}, false, {});
    EXPECT_EQ(scene.root()->getNumChildren() - before, 13u);
    const QStringList h = hints(scene);
    // The bars on both sides match the whole class field of the hint, so a longer class name that
    // merely contains this one is not counted.
    EXPECT_EQ(h.filter(QStringLiteral("|TGLPolygon|")).size(), 6);
    EXPECT_EQ(h.filter(QStringLiteral("|TGLLines|")).size(), 1);
    EXPECT_EQ(h.filter(QStringLiteral("|TGLCube|")).size(), 6);
    EXPECT_TRUE(h.contains(QStringLiteral("201|27|26|2|TGLLines|1")));
    EXPECT_TRUE(messages.shown().isEmpty());
    // The bounds followed the sample: the box spans 4 by 6 around the frame's origin.
    EXPECT_FLOAT_EQ(frame.maxx - frame.minx, 4.f);
    EXPECT_FLOAT_EQ(frame.maxz - frame.minz, 6.f);
    EXPECT_FLOAT_EQ(frame.maxh, 4.5f);

    // A deleted object is not drawn.
    Scene again;
    // A tag of -1 marks the object deleted while it stays in its list, so the other indexes hold;
    // 13 objects then give 12 nodes.
    model.list(SceneKind::Cube)[0].tag = -1;
    EXPECT_EQ(ShowSceneModel(again, model, table, library), 12);

    // Kept nodes: an object changed in the model is shown again in its place; deleted, it goes.
    Scene kept;
    SceneNodes nodes;
    // The box is brought back first, so that all six boxes have a node to be kept.
    model.list(SceneKind::Cube)[0].tag = 1;
    ShowSceneModel(kept, model, table, library, {}, &nodes);
    const ObjectRef box{SceneKind::Cube, 0};
    // The kept nodes run parallel to the model's lists: the node at a kind and index belongs to
    // the object at the same kind and index.
    ASSERT_EQ(nodes[std::size_t(SceneKind::Cube)].size(), 6u);
    osg::Node* old = nodes[std::size_t(SceneKind::Cube)][0];
    ASSERT_NE(old, nullptr);
    const unsigned shown = kept.root()->getNumChildren();
    osg::Node* moved = ReshowSceneObject(kept, model, table, library, {}, box, nodes);
    EXPECT_NE(moved, nullptr);
    // Replacing takes the old node out as it puts the new one in; a bare add would make the count
    // one higher.
    EXPECT_EQ(kept.root()->getNumChildren(), shown);
    model.object(box)->tag = -1;
    EXPECT_EQ(ReshowSceneObject(kept, model, table, library, {}, box, nodes), nullptr);
    EXPECT_EQ(kept.root()->getNumChildren(), shown - 1);
    // The slot is emptied, not erased, so the nodes after it still match their objects.
    EXPECT_EQ(nodes[std::size_t(SceneKind::Cube)][0], nullptr);
    suite() = saved;
}

TEST(SceneBuildShown, AFullListIsReportedOnce) {
    const SuiteTables saved = suite();
    suite().axisOrder = QStringLiteral("NW");
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    Code3DTable table;
    MaterialLibrary library;
    // The entry's code 900 is the part before the dot in the records' 900.0, which is what turns
    // them into HUD texts.
    table_data_3d text = Code3DTable::defaultEntry(1);
    text.mat_type = QStringLiteral("HUDTEXT");
    text.mat_code = QStringLiteral("900");
    text.mat_filename = QStringLiteral("-");
    table.append(text);
    QStringList lines;
    // Twenty records more than the list can hold. The surplus is dropped, and the message comes
    // once for the load, not twenty times.
    for (int i = 0; i < KindCapacity(SceneKind::HUDText) + 20; ++i) {
        TextFields t;
        t.code = QStringLiteral("900.0");
        t.y = i, t.x = 0, t.z = 1;
        t.text = QStringLiteral("T%1").arg(i);
        lines << FormatTextRecord(t);
    }
    Scene scene;
    SceneModel model;
    SceneFrame frame = EmptyFrame(0, 0);
    LoadSceneData(scene, model, table, frame, library, nullptr, lines, true, {});
    EXPECT_EQ(model.count(SceneKind::HUDText), 500);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("For mange objekter forsøgt indlæst."));
    suite() = saved;
}

TEST(SceneBuildShown, UnknownCodesOfACatalogueMarkTheCodeTableChangedThoseOfTheSampleNot) {
    const SuiteTables saved = suite();
    suite().axisOrder = QStringLiteral("NW");
    suite().codeSystemType = 3;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    // The same record with the unknown code 777 is passed both times. Without a point file the
    // sample is loaded in its place, and its unknown codes must leave the table unchanged.
    for (const bool pointFile : {false, true}) {
        Scene scene;
        SceneModel model;
        Code3DTable table;
        MaterialLibrary library;
        SceneFrame frame = EmptyFrame(0, 0);
        PointFields f;
        f.number = QStringLiteral("1");
        f.code = QStringLiteral("777.0");
        f.y = 1, f.x = 2, f.z = 3;
        LoadSceneData(scene, model, table, frame, library, nullptr, {FormatPointRecordFixed(f)}, pointFile, {});
        EXPECT_EQ(table.changed, pointFile);
        ASSERT_GE(table.count(), 1);
        // Entries count from 1, so count() is the last one. An unknown code gets an entry with the
        // theme NAN in both rounds; only the changed flag differs.
        EXPECT_EQ(table.entry(table.count()).mat_theme, QStringLiteral("NAN"));
    }
    suite() = saved;
}
