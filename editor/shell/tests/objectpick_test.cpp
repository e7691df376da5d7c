// Picking the point or line piece under a click, and the selection picks built on it: the
// order candidates are offered in, the area's closing segment, symbols larger than the pick
// box, curves, and the selection count of the point (de)selection.
#include "editor/shell/objectpick.h"

#include "editor/procedures/tests/drawingfixture.h"

#include <deque>

namespace kvp {
namespace {

class ScriptedHost : public PickHost {
  public:
    std::deque<Answer> answers; // empty: refused
    QStringList offered;        // "<number> <header>" trimmed
    QList<bool> marks;          // markPickBuffer calls
    QList<int> bufferSizes;     // pick buffer size at each offer
    DrawingState* d = nullptr;
    Answer acceptPoint(const punkttype& p, const QString& header, const QString&, QPoint) override {
        offered << (p.pktnr + u' ' + header).trimmed();
        if (d) bufferSizes << d->auxCount;
        if (answers.empty()) return Answer::Refused;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    void markPickBuffer(bool on) override { marks << on; }
};

using A = PickHost::Answer;

class ObjectPick : public test::DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        codeTable({{"100"}, {"200"}});
        view(0, 0, 100, 100, 1000, 1000); // 10 pixels a metre; (x, y) at pixel (1000 - 10x, 1000 - 10y)
        d.pickTolerance = 4;
        host.d = &d;
    }
    static QPoint px(double x, double y) { return {int(std::lround(1000 - 10 * x)), int(std::lround(1000 - 10 * y))}; }
    punkttype* line(QPoint click, bool stroke = false) {
        const QPointF at = screenToWorld(d, click.x(), click.y());
        lx = at.x();
        ly = at.y();
        lz = undefReal;
        return picker.select_line(d, click, lx, ly, lz, stroke, false, host);
    }
    ObjectPicker picker;
    ScriptedHost host;
    double lx = 0, ly = 0, lz = 0;
};

TEST_F(ObjectPick, CrossingLinesAreOfferedInListOrderAndARefusalOffersTheNext) {
    point("1", "100.1", 40, 50);
    point("2", "100.9", 60, 50); // object 1
    point("3", "200.1", 50, 40);
    point("4", "200.9", 50, 60); // object 2, crossing at (50, 50)
    host.answers = {A::Refused, A::Accepted};
    punkttype* p = line(px(50.1, 50.2));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(host.offered, (QStringList{"2", "4"}));
    EXPECT_EQ(p->pktnr, "4");
    EXPECT_EQ(d.objectCounter, 2);
    EXPECT_NEAR(lx, 50.0, 1e-9); // the foot on the accepted line
    EXPECT_NEAR(ly, 50.2, 1e-9);
    // Each offered object was marked, the refused one's mark taken away; the buffer held the
    // object while it was offered and is empty after the accepted line pick.
    EXPECT_EQ(host.marks, (QList<bool>{true, false, true}));
    EXPECT_EQ(host.bufferSizes, (QList<int>{2, 2}));
    EXPECT_EQ(d.auxCount, 0);

    // The same for points: both points under the click, the second accepted.
    point("5", "100.0", 20, 20);
    point("6", "100.0", 20.2, 20.1);
    host.offered.clear();
    host.answers = {A::Refused, A::Accepted};
    ASSERT_NE(picker.select_point(d, px(20.1, 20.05), true, host), nullptr);
    EXPECT_EQ(host.offered, (QStringList{"5 Løbenr        5", "6 Løbenr        6"}));
}

TEST_F(ObjectPick, AnEndedPickStopsAtOnce) {
    point("1", "100.0", 50, 50);
    point("2", "100.0", 50.1, 50.1);
    host.answers = {A::Cancelled};
    EXPECT_EQ(picker.select_point(d, px(50, 50), true, host), nullptr);
    EXPECT_TRUE(picker.pickCancelled);
    EXPECT_EQ(host.offered.size(), 1);
    host.answers = {A::Cancelled};
    EXPECT_EQ(selectObjectAt(d, picker, px(50, 50), host), ObjectPickResult::Cancelled);
    EXPECT_EQ(d.selCount, 0);
}

TEST_F(ObjectPick, TheClosingSegmentOfAnAreaGivesItsClosingPoint) {
    point("1", "100.1", 40, 40);
    point("2", "100.1", 60, 40);
    point("3", "100.8", 60, 60); // closes back to 1 along x = y
    host.answers = {A::Accepted};
    punkttype* p = line(px(50, 50.2));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pktnr, "3");
    EXPECT_TRUE(picker.closingSegmentPicked);
    // An ordinary side does not set the flag.
    host.answers = {A::Accepted};
    p = line(px(50, 40.1));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pktnr, "2");
    EXPECT_FALSE(picker.closingSegmentPicked);
    // A circle (3, 3, 8) has no closing segment.
    resetDrawing();
    view(0, 0, 100, 100, 1000, 1000);
    d.pickTolerance = 4;
    point("1", "100.3", 40, 50);
    point("2", "100.3", 50, 60);
    point("3", "100.8", 60, 50);
    EXPECT_EQ(line(px(50, 50)), nullptr);
}

TEST_F(ObjectPick, AHeightIsInterpolatedAlongTheSegment) {
    point("1", "100.1", 40, 50, 10);
    point("2", "100.9", 60, 50, 20);
    host.answers = {A::Accepted};
    ASSERT_NE(line(px(45, 50)), nullptr);
    EXPECT_NEAR(lz, 12.5, 1e-9);
}

TEST_F(ObjectPick, ASymbolPointIsFoundAnywhereWithinItsSymbol) {
    SuiteTables& s = suite();
    bool found = false;
    table_type& row = s.codeTable[std::size_t(FindCode(QStringLiteral("200"), found))];
    row.symbType = 1;
    row.symbSize = 2; // 2 m: 20 pixels across, a half-size of 10 pixels
    point("1", "200.0", 50, 50);
    EXPECT_EQ(symbolPickHalfSize(2, 10), 10);
    const struct {
        QPoint offset;
        bool found;
    } cases[] = {{{0, 0}, true}, {{9, 0}, true}, {{-9, 9}, true}, {{0, -9}, true}, {{10, 0}, false}, {{0, 12}, false}};
    for (const auto& c : cases) {
        host.offered.clear();
        host.answers = {A::Accepted};
        const bool hit = picker.select_point(d, px(50, 50) + c.offset, true, host) != nullptr;
        EXPECT_EQ(hit, c.found) << c.offset.x() << "," << c.offset.y();
    }
    // Without its symbol only the pick box counts.
    row.symbType = 0;
    host.answers = {A::Accepted};
    EXPECT_EQ(picker.select_point(d, px(50, 50) + QPoint(6, 0), true, host), nullptr);
}

TEST_F(ObjectPick, SinglePointsCountOnlyWhenAllowed) {
    point("1", "100.0", 50, 50);
    host.answers = {A::Accepted, A::Accepted};
    EXPECT_EQ(picker.select_point(d, px(50, 50), false, host), nullptr);
    EXPECT_NE(picker.select_point(d, px(50, 50), true, host), nullptr);
}

TEST_F(ObjectPick, ArcsAreFoundOnlyWhenCurvesAreStroked) {
    // An arc 3, 3, 9 through (40, 50), (50, 60), (60, 50): centre (50, 50), radius 10.
    point("1", "100.3", 40, 50);
    point("2", "100.3", 50, 60);
    point("3", "100.9", 60, 50);
    const QPoint onArc = px(50 + 10 * std::cos(0.6), 50 + 10 * std::sin(0.6));
    EXPECT_EQ(line(onArc, false), nullptr);
    host.answers = {A::Accepted};
    punkttype* p = line(onArc, true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pktnr, "3");
    EXPECT_NEAR(std::hypot(lx - 50, ly - 50), 10, 0.05); // on the arc
}

TEST_F(ObjectPick, VaelgObjektSelectsTheWholeObjectOrFindsNothing) {
    point("1", "100.1", 40, 50);
    point("2", "100.1", 50, 50);
    point("3", "100.9", 60, 50);
    point("4", "200.0", 10, 10);
    EXPECT_EQ(selectObjectAt(d, picker, px(80, 80), host), ObjectPickResult::NotFound);
    host.answers = {A::Accepted};
    EXPECT_EQ(selectObjectAt(d, picker, px(45, 50), host), ObjectPickResult::Found); // between 1 and 2
    EXPECT_EQ(d.selCount, 3);
    QStringList selected;
    for (punkttype* p : points())
        if (p->selected) selected << p->pktnr;
    EXPECT_EQ(selected, (QStringList{"1", "2", "3"}));
}

TEST_F(ObjectPick, PointAndTextSelectionKeepTheCount) {
    punkttype* p = point("1", "100.0", 50, 50);
    txt_type* t = text("Skur", "100", 20, 20);
    host.answers = {A::Accepted, A::Accepted, A::Accepted};
    d.noTextConfirm = true;
    PointPickResult r = selectPointAt(d, picker, px(50, 50), true, host);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.mark, px(50, 50));
    // Selecting it again changes nothing.
    r = selectPointAt(d, picker, px(50, 50), true, host);
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(d.selCount, 1);
    EXPECT_TRUE(p->selected);
    // The text under the click when there is no point; deselecting it lowers the count once.
    r = selectPointAt(d, picker, px(20, 20), true, host);
    EXPECT_EQ(r.text, t);
    EXPECT_EQ(d.selCount, 2);
    for (int i = 0; i < 2; ++i)
        selectPointAt(d, picker, px(20, 20), false, host);
    EXPECT_FALSE(t->selected);
    EXPECT_EQ(d.selCount, 1);
}

TEST_F(ObjectPick, TheBaseCodeComesFromThePointOrTheText) {
    point("1", "200.1", 40, 50);
    point("2", "200.9", 60, 50);
    text("Skur", "300", 20, 20);
    d.noTextConfirm = true;
    host.answers = {A::Accepted};
    EXPECT_EQ(baseCodeAt(d, picker, px(50, 50), host), "200");
    EXPECT_EQ(baseCodeAt(d, picker, px(20, 20), host), "300");
    EXPECT_EQ(baseCodeAt(d, picker, px(90, 90), host), "");
}

TEST_F(ObjectPick, AHoverEntrySelectsItsObjectOrItselfAndNothingOnceGone) {
    point("1", "100.0", 10, 10);
    punkttype* a = point("2", "100.1", 40, 50);
    point("3", "100.9", 60, 50);
    EXPECT_TRUE(selectListedPoint(d, a, true));
    EXPECT_EQ(d.selCount, 2);
    EXPECT_EQ(d.objectCounter, 2);
    EXPECT_FALSE(selectListedPoint(d, a, false)) << "already selected";
    punkttype* lone = points()[0];
    EXPECT_TRUE(selectListedPoint(d, lone, false));
    EXPECT_EQ(d.selCount, 3);
    punkttype stale; // a record of lists that were replaced
    EXPECT_FALSE(selectListedPoint(d, &stale, true));
    EXPECT_EQ(d.selCount, 3);
}

TEST_F(ObjectPick, ClearForgetsTheBufferAndThePickedObject) {
    point("1", "100.1", 40, 50);
    point("2", "100.9", 60, 50);
    host.answers = {A::Accepted};
    ASSERT_NE(picker.select_point(d, px(40, 50), true, host), nullptr);
    EXPECT_EQ(d.auxCount, 2); // the accepted point's object stays in the buffer
    picker.clear(d);
    EXPECT_EQ(d.auxCount, 0);
    EXPECT_EQ(d.auxHead, nullptr);
    EXPECT_EQ(d.objectCounter, 0);
}

} // namespace
} // namespace kvp
