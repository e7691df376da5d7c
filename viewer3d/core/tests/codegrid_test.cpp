// The code-table grid read back into the table (written and read again by the table's own
// reader; an empty code ends it; a bad number changes nothing), objects retagged by code after
// rows were sorted, inserted and deleted, and show/hide by code.
#include "viewer3d/core/codegrid.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

table_data_3d entry(const char* type, const char* code, int32_t colour = 0xFF) {
    table_data_3d e = Code3DTable::defaultEntry(0);
    e.mat_type = QString::fromLatin1(type);
    e.mat_code = QString::fromLatin1(code);
    e.mat_theme = QStringLiteral("T");
    e.mat_color = colour;
    return e;
}

// A table POLYGON 100, CUBE 200, 3DS 300, LINE 400 and a model with one object of each, one of
// them deleted, and the codes in use.
struct Scene4 {
    Code3DTable table;
    SceneModel model;
    Scene4() {
        table.append(entry("POLYGON", "100"));
        table.append(entry("CUBE", "200", 0xFF00));
        table.append(entry("3DS", "300"));
        table.append(entry("LINE", "400"));
        add(SceneKind::Polygon, "100", 1);
        add(SceneKind::Cube, "200", 2);
        add(SceneKind::Cube, "200", -2); // deleted
        add(SceneKind::FreeForm, "300", 3);
        add(SceneKind::Line, "400", 4);
        add(SceneKind::Sprite, "400", 4);
        for (int i = 1; i <= 4; ++i) model.usedCodes.push_back({table.entry(i).mat_code, true, true, i});
    }
    void add(SceneKind kind, const char* code, int tag) {
        SceneObject* o = model.append(kind);
        o->code = QString::fromLatin1(code);
        o->tag = tag;
        o->visible = tag > 0;
        o->nodes.push_back({});
    }
};

} // namespace

TEST(CodeGrid, SavedGridReadsBackThroughTheTableReader) {
    QTemporaryDir tmp;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    Code3DTable table;
    table.codeFile = tmp.filePath(QStringLiteral("kode3d.kod"));
    table.append(entry("CUBE", "200", 0x00FF8040));
    table_data_3d sphere = entry("SPHERE", "210");
    sphere.mat_scale = 2.5f;
    sphere.mat_direction = {0.5f, 0, 1};
    sphere.mat_pickable = false;
    table.append(sphere);
    std::vector<QStringList> rows = CodeGridRows(table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][3], u"$00FF8040");
    EXPECT_EQ(rows[1][5], u"2.50");
    EXPECT_EQ(rows[1][codeGridLokColumn], u"0");
    // A new row after the first, edited; then an empty code ends the table, so the row below it
    // is dropped.
    QStringList inserted = InsertedCodeGridRow();
    inserted[0] = QStringLiteral("999");
    rows.insert(rows.begin() + 1, inserted);
    QStringList blank = InsertedCodeGridRow();
    blank[0] = QStringLiteral("  ");
    rows.push_back(blank);
    rows.push_back(InsertedCodeGridRow());
    std::vector<int> changed;
    QString bad;
    ASSERT_TRUE(ReadCodeGridRows(rows, table, changed, bad));
    EXPECT_EQ(table.count(), 3);
    EXPECT_EQ(changed, std::vector<int>{2});
    EXPECT_TRUE(table.changed);
    ASSERT_TRUE(table.write());

    Code3DTable back;
    back.codeFile = table.codeFile;
    back.read();
    ASSERT_EQ(back.count(), 3);
    const char* codes[] = {"200", "999", "210"};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back.entry(i).mat_code, QString::fromLatin1(codes[i - 1]));
        EXPECT_EQ(CodeGridRow(back.entry(i)).mid(1, 16), CodeGridRow(table.entry(i)).mid(1, 16));
    }
    EXPECT_EQ(back.entry(2).mat_type, u"POLYGON");
    EXPECT_EQ(back.entry(2).mat_color, 0xFF);
    EXPECT_FLOAT_EQ(back.entry(3).mat_scale, 2.5f);
    EXPECT_FALSE(back.entry(3).mat_pickable);
}

TEST(CodeGrid, BadNumbersChangeNothing) {
    Scene4 s;
    for (int column : {3, 5, 9, 16}) {
        SCOPED_TRACE(column);
        std::vector<QStringList> rows = CodeGridRows(s.table);
        rows[1][column] = QStringLiteral("1,5x");
        std::vector<int> changed{7};
        QString bad;
        s.table.changed = false;
        EXPECT_FALSE(ReadCodeGridRows(rows, s.table, changed, bad));
        EXPECT_EQ(bad, u"1,5x");
        EXPECT_EQ(BadNumberMessage(bad), u"Fejl i numrisk værdi: |1,5x|");
        EXPECT_EQ(s.table.count(), 4);
        EXPECT_EQ(s.table.entry(2).mat_color, 0xFF00);
        EXPECT_FALSE(s.table.changed);
        EXPECT_EQ(changed, std::vector<int>{7});
    }
}

TEST(CodeGrid, SortingPutsTypesInOrderAndRowsMoveWhole) {
    Scene4 s;
    std::vector<QStringList> rows = CodeGridRows(s.table);
    SortCodeGridRows(rows, 2);
    QStringList types, codes;
    for (const QStringList& r : rows) types << r[2], codes << r[0];
    EXPECT_EQ(types.join(u' '), u"3DS CUBE LINE POLYGON");
    EXPECT_EQ(codes.join(u' '), u"300 200 400 100");
    rows[0][1] = QStringLiteral("b"), rows[1][1] = QStringLiteral("A"), rows[2][1] = QStringLiteral("c"),
    rows[3][1] = QStringLiteral("B2");
    SortCodeGridRows(rows, 1);
    codes.clear();
    for (const QStringList& r : rows) codes << r[0];
    EXPECT_EQ(codes.join(u' '), u"200 300 100 400"); // A, b, B2, c
}

TEST(CodeGrid, AfterSortInsertAndDeleteObjectsAreRetaggedByCode) {
    Scene4 s;
    std::vector<QStringList> rows = CodeGridRows(s.table);
    SortCodeGridRows(rows, 2);                         // 300 200 400 100
    rows.insert(rows.begin(), InsertedCodeGridRow());  // 999 300 200 400 100
    rows.erase(rows.begin() + 3);                      // 400 goes
    std::vector<int> changed;
    QString bad;
    ASSERT_TRUE(ReadCodeGridRows(rows, s.table, changed, bad));
    RetagByCode(s.model, s.table);
    for (int k = 0; k < sceneKindCount; ++k)
        for (const SceneObject& o : s.model.list(SceneKind(k))) {
            SCOPED_TRACE(o.code.toStdString());
            if (o.code == u"400") {
                EXPECT_EQ(o.tag, 0); // its row is gone: the defaults
                continue;
            }
            ASSERT_NE(o.tag, 0);
            EXPECT_EQ(s.table.entry(std::abs(o.tag)).mat_code, o.code);
        }
    EXPECT_EQ(s.model.list(SceneKind::Cube)[1].tag, -3); // still deleted, at its code's new row
    for (const UsedCode& u : s.model.usedCodes)
        EXPECT_EQ(u.codeIdx == 0 ? QStringLiteral("400") : s.table.entry(u.codeIdx).mat_code, u.code);
    // Show/hide then follows the codes: switching 200 off hides its live box only.
    s.model.usedCodes[std::size_t(s.model.findUsedCode(QStringLiteral("200")))].vis = false;
    const std::vector<ObjectRef> hidden = ShowHideByCode(s.model, false);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0], (ObjectRef{SceneKind::Cube, 0}));
    EXPECT_TRUE(s.model.list(SceneKind::FreeForm)[0].visible);
    // The changed (inserted) row's slot has no object; the 3DS row's symbol is of its class.
    EXPECT_TRUE(ObjectsOfChangedEntries(s.model, s.table, changed).empty());
    EXPECT_EQ(ObjectsOfChangedEntries(s.model, s.table, {2}), std::vector<ObjectRef>{(ObjectRef{SceneKind::FreeForm, 0})});
}

TEST(CodeGrid, AllOffHidesAllButSpritesAndDeletedStayHidden) {
    Scene4 s;
    for (UsedCode& u : s.model.usedCodes) u.vis = false;
    ShowHideByCode(s.model, false);
    for (int k = 0; k < sceneKindCount; ++k)
        for (const SceneObject& o : s.model.list(SceneKind(k))) EXPECT_EQ(o.visible, SceneKind(k) == SceneKind::Sprite);
    for (UsedCode& u : s.model.usedCodes) u.vis = true;
    ShowHideByCode(s.model, false);
    EXPECT_FALSE(s.model.list(SceneKind::Cube)[1].visible);
    EXPECT_TRUE(s.model.list(SceneKind::Cube)[0].visible);
    // Without codes in use everything live is shown; a slot no code has is shown.
    EXPECT_TRUE(CodeVisible(s.model, 77));
    s.model.usedCodes.clear();
    EXPECT_TRUE(CodeVisible(s.model, 2));
    EXPECT_FALSE(CodeVisible(s.model, -2));
}

TEST(CodeGrid, OverviewLinesNameTypeAndDescription) {
    resetSuite();
    SuiteTables& suiteTables = suite();
    suiteTables.codeTable[1].kode = QStringLiteral("200");
    suiteTables.codeTable[1].beskriv = QStringLiteral("Skelpæl");
    suiteTables.codeCount = 1;
    Scene4 s;
    EXPECT_EQ(CodeOverviewLine(s.model.usedCodes[1], s.table), u"200(p) | Punkt(Kasse) | Skelpæl");
    EXPECT_EQ(CodeOverviewLine({QStringLiteral("300"), true, false, 3}, s.table), u"300");
    EXPECT_EQ(CodeOverviewLine({QStringLiteral("100"), true, true, 1}, s.table), u"100(p) | Flade");
    resetSuite();
}
