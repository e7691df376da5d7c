// 3D symbols: the model files taken, the axes of a turned symbol, and a stored symbol whose
// catalogue line, save and 3D code-table row build the same symbol again; a second symbol of the
// same code asks before its row is overwritten.
#include "viewer3d/core/symbols3d.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "viewer3d/core/scenebuilder.h"
#include "viewer3d/core/scenesave.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

float dot(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Each test gets a new fixture, so scene, code table and input list start empty. Only the suite
// tables are global, and they are copied first and put back afterwards.
class Symbols : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy comes before anything that can fail: TearDown runs even when an assertion stops
        // SetUp, and would otherwise put back empty tables.
        saved = suite();
        suite().codeSystemType = 3;
        model = QDir(tmp.path()).filePath(QStringLiteral("tree.obj"));
        QFile f(model);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One triangle, with its corners counted from 1 as the format requires. The text reaches
        // the disk when the file object closes at the end of SetUp, before any test reads it.
        f.write("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
        frame = EmptyFrame(600000, 6200000);
    }
    void TearDown() override { suite() = saved; }

    PlacedSymbol symbol(const QString& number) const {
        PlacedSymbol s;
        s.file = model;
        s.number = number;
        s.code = QStringLiteral("100");
        // The position is relative to the frame's origin, not a map coordinate.
        s.position = {12, 3, -7};
        s.axes = SymbolAxesOf(90, 0, 0);
        s.scale = 0.25f;
        return s;
    }

    SuiteTables saved;
    QTemporaryDir tmp;
    QString model;
    SceneFrame frame;
    SceneModel scene;
    Code3DTable table;
    QStringList inputList;
};

} // namespace

TEST(SymbolFiles, FiveModelKindsInAnyCase) {
    // Only the part after the last dot of the file name counts, so a dot in the folder does no
    // harm.
    for (const char* name : {"a.obj", "B.PLY", "dir.x/c.3ds", "d.Stl", "e.glb"}) EXPECT_TRUE(KnownSymbolFile(name)) << name;
    // An ending behind another one, or the bare word without a dot, is refused.
    for (const char* name : {"f.dwg", "g", "h.obj.bak", "obj"}) EXPECT_FALSE(KnownSymbolFile(name)) << name;
}

TEST(SymbolFiles, TurnedAxesStayUpright) {
    // A first angle of 90 turns the symbol to face along +x, and up stays on +y.
    const SymbolAxes east = SymbolAxesOf(90, 0, 0);
    EXPECT_NEAR(east.direction[0], 1, 1e-6);
    EXPECT_NEAR(east.up[1], 1, 1e-6);
    // Whatever the three angles, direction and up must stay at right angles and of length 1;
    // otherwise the symbol would be skewed or resized.
    for (const auto& a : {std::array<double, 3>{30, 20, 10}, {270, 45, 90}, {0, 0, 0}}) {
        const SymbolAxes s = SymbolAxesOf(a[0], a[1], a[2]);
        EXPECT_NEAR(dot(s.direction, s.up), 0, 1e-6);
        EXPECT_NEAR(dot(s.direction, s.direction), 1, 1e-6);
        EXPECT_NEAR(dot(s.up, s.up), 1, 1e-6);
    }
}

TEST_F(Symbols, StoredSymbolBuildsAgainFromItsSaveAndCodeRow) {
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    // An empty table offers 100, the code the fixture's symbols use; once that is stored the next
    // offer is 101.
    EXPECT_EQ(NewSymbolCode(table), u"100");
    const auto stored = StoreSymbol(scene, table, inputList, frame, QStringLiteral("NW"), symbol(QStringLiteral("77")));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->row, 1);
    EXPECT_TRUE(stored->rowWritten);
    EXPECT_TRUE(table.changed);
    const table_data_3d& row = table.entry(1);
    EXPECT_EQ(row.mat_type, u"3DSP");
    EXPECT_EQ(row.mat_code, u"100");
    EXPECT_EQ(row.mat_theme, u"SYMBOL");
    EXPECT_EQ(row.mat_filename, model);
    EXPECT_FLOAT_EQ(row.mat_scale, 0.25f);
    // The object's tag is the number of its code-table row, which ties the placed symbol to its
    // model file and scale.
    EXPECT_EQ(scene.object(stored->object)->tag, 1);
    EXPECT_EQ(inputList.size(), 1);
    EXPECT_EQ(NewSymbolCode(table), u"101");

    // The catalogue line and the save each build the symbol again at its place.
    SceneSaveOptions o;
    const QStringList saved = SceneCatalogueLines(scene, table, frame, inputList, o);
    // Both sources must give the same symbol: the line added when it was stored and the lines
    // written from the scene.
    for (const QStringList& lines : {inputList, saved}) {
        SceneModel again;
        // Each round builds into an empty scene with its own copy of the frame, so the second
        // cannot lean on the first. The code table is shared, since the tag must find row 1 again.
        SceneFrame f = frame;
        SceneBuilder(again, table, f, {}).build(lines);
        ASSERT_EQ(again.count(SceneKind::FreeForm), 1);
        const SceneObject& s = again.list(SceneKind::FreeForm)[0];
        EXPECT_EQ(s.tag, 1);
        // The number is compared without the blanks that may surround it in the record.
        EXPECT_EQ(s.nodes[0].record.number.trimmed(), u"77");
        EXPECT_NEAR(s.nodes[0].x, 12, 1e-3);
        EXPECT_NEAR(s.nodes[0].z, -7, 1e-3);
        EXPECT_NEAR(s.direction[0], 1, 1e-3);
        EXPECT_NEAR(s.scale, 0.25, 1e-3);
    }
    // A new code is stored without any question; the presenter would have recorded one.
    EXPECT_EQ(messages.shown().size(), 0);
}

TEST_F(Symbols, SameCodeAsksBeforeItsRowIsOverwritten) {
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    ASSERT_TRUE(StoreSymbol(scene, table, inputList, frame, QStringLiteral("NW"), symbol(QStringLiteral("1"))));
    // The first store set the flag. Clearing it lets the later checks show what the second store
    // alone does.
    table.changed = false;

    PlacedSymbol second = symbol(QStringLiteral("2"));
    second.scale = 2;
    // The answer is queued before the call, because the question is put while StoreSymbol runs.
    messages.answer(platform::Button::No);
    const auto kept = StoreSymbol(scene, table, inputList, frame, QStringLiteral("NW"), second);
    ASSERT_TRUE(kept);
    ASSERT_GE(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].text, u"Kode 100 findes i kodetabel - Overskriv kode-linje?");
    EXPECT_EQ(messages.shown()[1].text, u"Kodetabellen opdateres ikke.");
    // Declining still returns the existing row's number; only rowWritten tells that its content
    // was left alone.
    EXPECT_EQ(kept->row, 1);
    EXPECT_FALSE(kept->rowWritten);
    EXPECT_EQ(scene.object(kept->object)->tag, 1) << "still placed, with the row's tag";
    // The row keeps the first symbol's 0.25, although the second was placed with a scale of 2.
    EXPECT_FLOAT_EQ(table.entry(1).mat_scale, 0.25f);
    EXPECT_FALSE(table.changed);
    EXPECT_EQ(table.count(), 1);

    messages.answer(platform::Button::Yes);
    // The same symbol is stored once more, which places another object instead of replacing the
    // one from the declined attempt.
    const auto over = StoreSymbol(scene, table, inputList, frame, QStringLiteral("NW"), second);
    ASSERT_TRUE(over && over->rowWritten);
    EXPECT_FLOAT_EQ(table.entry(1).mat_scale, 2);
    EXPECT_TRUE(table.changed);
    // Three stores give three objects, but they share code 100, so the list of used codes holds a
    // single entry.
    EXPECT_EQ(scene.count(SceneKind::FreeForm), 3);
    EXPECT_EQ(scene.findUsedCode(QStringLiteral("100")) >= 0, true);
    EXPECT_EQ(scene.usedCodes.size(), 1u);
}
