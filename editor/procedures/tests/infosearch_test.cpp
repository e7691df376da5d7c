#include "drawingfixture.h"

#include "editor/procedures/infosearch.h"

namespace kvp::test {
namespace {

using InfoSearchTest = DrawingTest;

QStringList linesOf(const infotype* first) {
    QStringList lines;
    for (const infotype* i = first; i; i = i->next) {
        if (i != first && i->seqStart) break;
        lines << i->info;
    }
    return lines;
}

TEST_F(InfoSearchTest, LinesEnteredTwiceBeforeAPointAllGoWithItInOrder) {
    point("1", "100.0", 0, 0);
    EXPECT_EQ(queueInfoLines(d, {QStringLiteral("Ejer:Hansen"), QStringLiteral("Matr:12a")}), 2);
    EXPECT_EQ(queueInfoLines(d, {QStringLiteral("Note:skel")}), 1);
    punkttype* p = point("2", "100.0", 5, 5);
    EXPECT_EQ(linesOf(p->info), (QStringList{"90 Ejer:Hansen", "90 Matr:12a", "90 Note:skel"}));
    EXPECT_EQ(d.pointHead->info, nullptr);
    // Lines entered after the point start the sequence of the next one.
    queueInfoLines(d, {QStringLiteral("Ny")});
    EXPECT_EQ(linesOf(point("3", "100.0", 9, 9)->info), QStringList{"90 Ny"});
    EXPECT_EQ(linesOf(p->info).size(), 3);
}

// Three points with info sequences at known places; the view is a 100 m square.
class FindInfo : public InfoSearchTest {
  protected:
    void SetUp() override {
        InfoSearchTest::SetUp();
        view(-1000, -1000, 1000, 1000, 200, 200);
        queueInfoLines(d, {QStringLiteral("Ejer : Hansen"), QStringLiteral("Brønd")});
        a = point("1", "100.0", 100, 100);
        queueInfoLines(d, {QStringLiteral("Ejer : Jensen")});
        b = point("2", "100.0", 300, 300);
        queueInfoLines(d, {QStringLiteral("Brønd")});
        c = point("3", "100.0", 500, 500);
        queueInfoLines(d, {QStringLiteral("Til næste punkt")});
    }
    double centreX() const { return (currentView(d).xmin + currentView(d).xmax) / 2; }
    double centreY() const { return (currentView(d).ymin + currentView(d).ymax) / 2; }

    punkttype *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(FindInfo, EachHitCentresOnItsPointAndTheNextGoesOnAfterIt) {
    const infotype* pending = d.infoSeqStart;
    InfoSearch search{QStringLiteral("  Ejer "), 0};
    ASSERT_TRUE(findInfo(d, search));
    EXPECT_NEAR(centreX(), 100, 1e-6);
    EXPECT_NEAR(centreY(), 100, 1e-6);
    ASSERT_TRUE(findInfo(d, search));
    EXPECT_NEAR(centreX(), 300, 1e-6);
    // After the last hit nothing more is found and the view stays.
    EXPECT_FALSE(findInfo(d, search));
    EXPECT_NEAR(centreX(), 300, 1e-6);
    EXPECT_FALSE(findInfo(d, search));
    EXPECT_EQ(search.next, -1);
    // The search never hands the found sequence to the next point drawn.
    EXPECT_EQ(d.infoSeqStart, pending);
    EXPECT_TRUE(fake.errors.isEmpty());
}

TEST_F(FindInfo, TheSecondLineOfASequenceLeadsToItsPointAndCaseCounts) {
    InfoSearch search{QStringLiteral("Brønd"), 0};
    ASSERT_TRUE(findInfo(d, search));
    EXPECT_NEAR(centreX(), 100, 1e-6);
    ASSERT_TRUE(findInfo(d, search));
    EXPECT_NEAR(centreX(), 500, 1e-6);
    InfoSearch lower{QStringLiteral("brønd"), 0};
    EXPECT_FALSE(findInfo(d, lower));
    EXPECT_NEAR(centreX(), 500, 1e-6);
    // A line no point carries: found, but the view cannot go there.
    c->info = nullptr;
    InfoSearch orphan{QStringLiteral("Brønd"), 2};
    EXPECT_TRUE(findInfo(d, orphan));
    EXPECT_EQ(fake.errors, QStringList{"Punkt ikke fundet i data !"});
}

} // namespace
} // namespace kvp::test
