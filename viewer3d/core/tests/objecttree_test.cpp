// The object tree of a model (order of kinds, entry texts, states), delete and restore with
// the change flag and the code's visibility, and an object's values edited in world terms.
#include "viewer3d/core/objecttree.h"

#include "viewer3d/core/objectops.h"
#include "viewer3d/core/sceneaxes.h"

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

SceneNode node(float x, float y, float z) {
    SceneNode n;
    n.x = x, n.y = y, n.z = z;
    return n;
}

// The object is appended before its hint is built, so the count at the end already includes it:
// the first Cube with code 200 gets "200|1|0|1|TGLCube|1". Each object has one node at 1, 2, 3.
SceneObject* add(SceneModel& m, SceneKind kind, const QString& code, int tag, bool visible = true) {
    SceneObject* o = m.append(kind);
    o->code = code;
    o->tag = tag;
    o->visible = visible;
    o->hint = code + QStringLiteral("|1|0|1|") + KindClassName(kind) + u'|' + QString::number(m.count(kind));
    o->nodes.push_back(node(1, 2, 3));
    return o;
}

} // namespace

TEST(ObjectTree, ListsKindsInOrderWithEntriesAndStates) {
    SceneModel m;
    EXPECT_TRUE(FillObjectTree(m).empty());
    add(m, SceneKind::PointCloud, QStringLiteral("P1"), 5, true);
    add(m, SceneKind::PointCloud, QStringLiteral("P2"), 6, false); // a hidden cloud after a shown one
    add(m, SceneKind::Cube, QStringLiteral("200"), -2, false);
    add(m, SceneKind::Polygon, QStringLiteral("100"), 1);
    add(m, SceneKind::Sprite, QStringLiteral("300"), 3);
    add(m, SceneKind::Proxy, QStringLiteral("310"), 4);
    add(m, SceneKind::Text, QStringLiteral("500"), 7)->text = QStringLiteral("Hus");
    const std::vector<ObjectTreeKind> tree = FillObjectTree(m);
    QStringList roots;
    for (const ObjectTreeKind& k : tree) roots << k.text;
    // The roots follow a fixed order of kinds, not the order of adding: the clouds came first and
    // stand last. Hidden and deleted objects are counted too, while the Sprite gets no root.
    EXPECT_EQ(roots, (QStringList{"Flade(TGLPolygon) (1)", "Punkt(TGLCube) (1)", "Punkt(Proxy)(TGLProxyObject) (1)",
                                  "Tekst(Plan)(TGLFlatText) (1)", "Punktgruppe(TGLPoints) (2)"}));
    EXPECT_EQ(tree[0].entries[0].text, u"1: 100|1|0|1|TGLPolygon|1");
    // This box is both hidden and negative in its tag; deleted wins over hidden.
    EXPECT_EQ(tree[1].entries[0].state, ObjectState::Deleted);
    // A Proxy entry shows its code alone where the others show the whole hint, and a text adds its
    // wording after a dash. The numbers in front start at 1, one more than the index.
    EXPECT_EQ(tree[2].entries[0].text, u"1: 310");
    EXPECT_EQ(tree[3].entries[0].text, u"1: 500|1|0|1|TGLFlatText|1 - Hus");
    EXPECT_EQ(tree[4].entries[0].state, ObjectState::Shown);
    EXPECT_EQ(tree[4].entries[1].state, ObjectState::Hidden);
    EXPECT_EQ(tree[4].entries[1].text.left(3), u"2: ");
    int root = -1, entry = -1;
    // The two outputs are places in the tree, not the kind or its number: the clouds are root 4,
    // and their second object is entry 1. A kind without a root, or an index past the end of its
    // list, gives false.
    ASSERT_TRUE(FindInObjectTree(tree, {SceneKind::PointCloud, 1}, root, entry));
    EXPECT_EQ(root, 4);
    EXPECT_EQ(entry, 1);
    EXPECT_FALSE(FindInObjectTree(tree, {SceneKind::Sprite, 0}, root, entry));
    EXPECT_FALSE(FindInObjectTree(tree, {SceneKind::Cube, 1}, root, entry));
}

TEST(ObjectTree, AnObjectOfCodeRowZeroStaysDeletedUntilRestored) {
    // Row 0 has no sign to negate: its own flag keeps it out of the save.
    SceneModel m;
    add(m, SceneKind::Cube, QStringLiteral("999"), 0);
    add(m, SceneKind::HUDText, QStringLiteral("999"), 0)->text = QStringLiteral("Note");
    for (SceneKind kind : {SceneKind::Cube, SceneKind::HUDText}) {
        const ObjectRef ref{kind, 0};
        bool changed = false;
        ASSERT_TRUE(DeleteTreeObject(m, ref, changed));
        EXPECT_TRUE(changed);
        EXPECT_EQ(StateOf(*m.object(ref)), ObjectState::Deleted);
        EXPECT_EQ(m.object(ref)->tag, 0);
        EXPECT_FALSE(DeleteTreeObject(m, ref, changed)) << "once";
        ASSERT_TRUE(RestoreTreeObject(m, ref, changed));
        // The model has no used codes here, and an object whose code is not among them comes back
        // shown.
        EXPECT_EQ(StateOf(*m.object(ref)), ObjectState::Shown);
        // The picked-object delete and the tree's restore share the mark.
        if (kind == SceneKind::Cube) {
            // Screen texts are left out of this step because DeleteObject refuses them, although
            // the tree can delete them.
            EXPECT_TRUE(DeleteObject(m, ref).isEmpty());
            ASSERT_TRUE(RestoreTreeObject(m, ref, changed));
            EXPECT_FALSE(m.object(ref)->deleted());
        }
    }
}

TEST(ObjectTree, DeleteAndRestoreMarkTheDataChangedAndFollowTheCode) {
    SceneModel m;
    add(m, SceneKind::Cube, QStringLiteral("200"), 2);
    add(m, SceneKind::Cube, QStringLiteral("210"), 3);
    // The first flag of a used code decides whether its objects show again: 200 has it on and 210
    // off, so the second box returns hidden though it was visible before the deletion.
    m.usedCodes = {{QStringLiteral("200"), true, true, 2}, {QStringLiteral("210"), false, true, 3}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const ObjectRef ref{SceneKind::Cube, i};
        bool changed = false;
        ASSERT_TRUE(DeleteTreeObject(m, ref, changed));
        EXPECT_TRUE(changed);
        EXPECT_EQ(StateOf(*m.object(ref)), ObjectState::Deleted);
        EXPECT_FALSE(DeleteTreeObject(m, ref, changed));
        // The flag is cleared first, since the deletion already set it and a restore that forgot
        // to report its change would otherwise go unnoticed.
        changed = false;
        ASSERT_TRUE(RestoreTreeObject(m, ref, changed));
        EXPECT_TRUE(changed);
        EXPECT_EQ(m.object(ref)->tag, 2 + i);
        // Shown again only when its code is shown.
        EXPECT_EQ(StateOf(*m.object(ref)), i == 0 ? ObjectState::Shown : ObjectState::Hidden);
        EXPECT_FALSE(RestoreTreeObject(m, ref, changed));
    }
    bool changed = false;
    // A Cube has no text to edit, so the call is refused and the flag stays false; a SpaceText
    // accepts the same kind of change.
    EXPECT_FALSE(ChangeTreeObjectText(m, {SceneKind::Cube, 0}, QStringLiteral("x"), changed));
    EXPECT_FALSE(changed);
    add(m, SceneKind::SpaceText, QStringLiteral("500"), 4)->text = QStringLiteral("Hus");
    EXPECT_TRUE(ChangeTreeObjectText(m, {SceneKind::SpaceText, 0}, QStringLiteral("Skur"), changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(m.list(SceneKind::SpaceText)[0].text, u"Skur");
}

TEST(ObjectTree, EditedValuesRoundTripAndABadValueChangesNothing) {
    SceneFrame f = EmptyFrame(600000, 6200000);
    // Scene height is world height times this factor: the node at y = 10 shows 5.000, and typing 6
    // puts it at 12.
    f.heightFactor = 2;
    const QString order = QStringLiteral("NE");
    SceneModel m;
    SceneObject* line = add(m, SceneKind::Line, QStringLiteral("400"), 4);
    line->nodes = {node(1.5f, 20, -3), node(4, 10, 7.25f)};
    std::vector<ObjectValue> values = ObjectEditValues(*line, f, order);
    // Two nodes give three values each, in the order first coordinate, second coordinate, height,
    // so 3 to 5 belong to the second node.
    ASSERT_EQ(values.size(), 6u);
    WorldPosition w;
    // ScreenToWorld takes the plan first and the height last, so the node's y of 10 comes after
    // its z of 7.25.
    ASSERT_TRUE(ScreenToWorld(f, order, 4, 7.25, 10, w));
    EXPECT_NEAR(values[3].text.toDouble(), w.first, 1e-3);
    EXPECT_EQ(values[5].text, u"5.000");
    // The second coordinate 2 more and the height 1 m more: 2 scene units along z and up.
    values[4].text = QString::number(w.second + 2, 'f', 3);
    values[5].text = QStringLiteral("6");
    QString bad;
    bool changed = false;
    ASSERT_TRUE(ApplyObjectEditValues(*line, values, f, order, bad, changed));
    EXPECT_TRUE(changed);
    EXPECT_FLOAT_EQ(line->nodes[0].x, 1.5f);
    EXPECT_FLOAT_EQ(line->nodes[1].y, 12);
    EXPECT_NEAR(line->nodes[1].z, 7.25 + 2, 1e-3);
    // A bad value anywhere leaves every node as it was.
    const SceneObject before = *line;
    values = ObjectEditValues(*line, f, order);
    // A good edit of the first node stands before the bad one of the second. The values must
    // therefore be checked before the first is written, or node 0 would already have moved when
    // the call fails.
    values[0].text = QStringLiteral("1");
    values[4].text = QStringLiteral("12,5");
    changed = false;
    EXPECT_FALSE(ApplyObjectEditValues(*line, values, f, order, bad, changed));
    EXPECT_EQ(bad, u"12,5");
    EXPECT_FALSE(changed);
    EXPECT_EQ(line->nodes[0].x, before.nodes[0].x);

    SceneObject* text = add(m, SceneKind::Text, QStringLiteral("500"), 5);
    text->text = QStringLiteral("Hus");
    values = ObjectEditValues(*text, f, order);
    ASSERT_EQ(values.size(), 6u);
    // For a text the three coordinates are followed by its wording, size and angle, at 3, 4 and 5.
    values[3].text = QStringLiteral("Skur");
    values[4].text = QStringLiteral("150");
    values[5].text = QStringLiteral("45.5");
    ASSERT_TRUE(ApplyObjectEditValues(*text, values, f, order, bad, changed));
    EXPECT_EQ(text->text, u"Skur");
    EXPECT_EQ(text->size, 150);
    EXPECT_DOUBLE_EQ(text->angle, 45.5);

    // The kind is an ordinary Cube; being marked SNP is what bars it from value editing.
    SceneObject* snap = add(m, SceneKind::Cube, QStringLiteral("SNP"), 6);
    EXPECT_FALSE(ObjectValuesApplicable(*snap));
    EXPECT_TRUE(ObjectValuesApplicable(*text));
    EXPECT_TRUE(ObjectEditValues(*m.append(SceneKind::Plane), f, order).empty());
}
