#include "editor/web/core/servicetable.h"

#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"

#include <gtest/gtest.h>

#include <memory>

namespace kvp::web {
namespace {

QStringList Names(const SuiteTables& s) {
    QStringList out;
    for (int i = 0; i < s.wmsCount; ++i) out << s.wmsList[size_t(i)].Navn;
    return out;
}

TEST(ServiceTable, RowsStayGapFreeAndAFullTableRefuses) {
    auto s = std::make_unique<SuiteTables>();
    auto t = TableOf(s->wmsList, s->wmsCount, s->wmsIndex);
    ASSERT_TRUE(t.appendNew(QStringLiteral("A")));
    ASSERT_TRUE(t.appendNew(QStringLiteral("B")));
    s->wmsList[1].Aktiv = true;
    ASSERT_TRUE(t.appendCopy(1));
    EXPECT_EQ(Names(*s), QStringList({"A", "B", "B - kopi"}));
    EXPECT_TRUE(s->wmsList[2].Aktiv); // the copy keeps every field
    EXPECT_TRUE(t.move(2, -1));
    EXPECT_FALSE(t.move(0, -1));
    EXPECT_FALSE(t.move(2, 1));
    EXPECT_EQ(Names(*s), QStringList({"A", "B - kopi", "B"}));
    EXPECT_TRUE(t.remove(0));
    EXPECT_FALSE(t.remove(5));
    EXPECT_EQ(Names(*s), QStringList({"B - kopi", "B"}));
    EXPECT_TRUE(s->wmsList[2].Navn.isEmpty()); // the freed slot holds nothing old
    t.deselectAll();
    EXPECT_FALSE(s->wmsList[0].Aktiv || s->wmsList[1].Aktiv);

    while (t.appendNew(QStringLiteral("n"))) {
    }
    EXPECT_EQ(s->wmsCount, int(serviceListSize));
    EXPECT_FALSE(t.appendCopy(0));
    EXPECT_EQ(s->wmsCount, int(serviceListSize));
    EXPECT_EQ(ServiceTableFullText(int(serviceListSize)), QStringLiteral("Listen er fuld (51 tjenester)."));
}

// The current entry stays the same service through copies, moves and deletions of other rows.
TEST(ServiceTable, TheCurrentEntryFollowsItsService) {
    auto s = std::make_unique<SuiteTables>();
    auto t = TableOf(s->wmsList, s->wmsCount, s->wmsIndex);
    for (const char* n : {"A", "B", "C", "D"}) ASSERT_TRUE(t.appendNew(QString::fromLatin1(n)));
    const auto current = [&] { return s->wmsList[size_t(s->wmsIndex)].Navn; };
    s->wmsIndex = 1;
    ASSERT_TRUE(t.appendCopy(1));
    EXPECT_EQ(current(), QStringLiteral("B - kopi")); // the copy is the one to edit
    s->wmsIndex = 2;
    ASSERT_TRUE(t.remove(0)); // a row before the current one
    EXPECT_EQ(current(), QStringLiteral("C"));
    ASSERT_TRUE(t.remove(3)); // a row after it
    EXPECT_EQ(current(), QStringLiteral("C"));
    ASSERT_TRUE(t.move(1, -1));
    EXPECT_EQ(s->wmsIndex, 0);
    EXPECT_EQ(current(), QStringLiteral("C"));
    ASSERT_TRUE(t.remove(0)); // the current one itself: the row taking its place
    EXPECT_EQ(current(), QStringLiteral("B"));
    s->wmsIndex = 1;
    ASSERT_TRUE(t.remove(1)); // the last row: the one before it
    EXPECT_EQ(s->wmsIndex, 0);
    ASSERT_TRUE(t.remove(0));
    EXPECT_EQ(s->wmsIndex, 0); // an empty table
    EXPECT_EQ(s->wmsCount, 0);
}

TEST(ServiceTable, PicturesOfAServiceByTheirExactNames) {
    auto d = std::make_unique<DrawingState>();
    const char* files[] = {"/tmp/w/wms_Kort_11.png", "/tmp/w/wms_Kort_43.png", "/tmp/w/wms_Kort_2_11.png",
                           "/tmp/w/wms_Kortet_11.png", "/tmp/other/wms_Kort_11.png", "/tmp/w/wms_Kort_11.pgw.png.x",
                           "/tmp/w/wms_Kort_a_11.png"};
    int slot = 1;
    for (const char* f : files) d->pictures[size_t(slot++)].FileName = QString::fromLatin1(f);
    WMS_Type kort;
    kort.Navn = QStringLiteral("Kort");
    EXPECT_EQ(PictureSlotsOfService(*d, QStringLiteral("/tmp/w/"), kort), (std::vector<int>{1, 2}));
    WMS_Type kort2;
    kort2.Navn = QStringLiteral("Kort 2"); // blanks become "_" in the names
    EXPECT_EQ(PictureSlotsOfService(*d, QStringLiteral("/tmp/w"), kort2), (std::vector<int>{3}));
    kort.sepLayers = true;
    kort.Layers = QStringLiteral("a,b");
    EXPECT_EQ(PictureSlotsOfService(*d, QStringLiteral("/tmp/w"), kort), (std::vector<int>{7}));
}

} // namespace
} // namespace kvp::web
