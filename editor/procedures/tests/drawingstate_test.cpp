/*
 * These tests drive the drawing's state functions directly: reset, plot frame sizes, the current
 * view, the object buffers, undo slots, orthogonal points and info lines. Many of them push a
 * count or an index to its limit or past it, then check both the return value and the state left
 * behind. The fixture's reference d and the functions' drawing are the same object, so a value set
 * through d is what the functions see.
 */
#include "drawingfixture.h"

#include "editor/procedures/drawingstate.h"

#include <memory>

namespace kvp::test {
namespace {

using DrawingStateTest = DrawingTest;

TEST_F(DrawingStateTest, ResetGivesAFreshDrawingAtTheSameAddress) {
    DrawingState* before = &drawing();
    point("1", "100.0", 1, 2);
    makeTempPoint(d, QStringLiteral("a"), 0, 0, 0);
    d.viewIdx = 4;
    d.drawingChanged = true;
    // Slots are addressed up to and including pictureSlotCount, so this marks the last one and
    // shows that the reset reaches the end of the table.
    d.pictures[pictureSlotCount].Used = true;
    // A list of one node has head and tail on the same node and a count of 1; the three are set
    // together to keep the list consistent.
    d.symbHead = d.symbTail = new symbtype();
    d.symbCount = 1;
    resetDrawing();
    EXPECT_EQ(&drawing(), before);
    EXPECT_EQ(d.pointHead, nullptr);
    EXPECT_EQ(d.auxHead, nullptr);
    EXPECT_EQ(d.symbHead, nullptr);
    EXPECT_EQ(d.viewIdx, 1);
    EXPECT_FALSE(d.drawingChanged);
    EXPECT_FALSE(d.pictures[pictureSlotCount].Used);
    EXPECT_EQ(d.extXmin, emptyExtentMin);
    EXPECT_EQ(d.plotFrameSizes[0].width, 154.5);
}

TEST_F(DrawingStateTest, PlotFramesAreFiveUprightThenTheSameTurned) {
    // Size i + 5 is size i with width and height exchanged: index 0 is 154.5 by 261.5 and index 5
    // is 261.5 by 154.5. The last five are unused and zero.
    const FrameSize expected[] = {{154.5, 261.5}, {242, 340}, {344, 540}, {538, 756}, {788, 1110},
                                  {261.5, 154.5}, {340, 242}, {540, 344}, {756, 538}, {1110, 788},
                                  {0, 0},         {0, 0},     {0, 0},     {0, 0},     {0, 0}};
    for (int i = 0; i < plotFrameCount; ++i) {
        EXPECT_EQ(d.plotFrameSizes[std::size_t(i)].width, expected[i].width) << i;
        EXPECT_EQ(d.plotFrameSizes[std::size_t(i)].height, expected[i].height) << i;
    }
}

// The paper-format table replaces the sizes from the first on; a line without two numbers
// ends it, and no more sizes are read than the table holds.
TEST_F(DrawingStateTest, PaperFormatTableReplacesTheFirstSizes) {
    // The fourth size shows that entries beyond those read keep their defaults. In the first case
    // a leading blank, a tab between the numbers and text after them are all accepted.
    const struct {
        const char* name;
        QStringList lines;
        int read;
        FrameSize first, fourth; // after reading
    } cases[] = {
        {"two lines", {"210 297", " 297.5\t420 A3"}, 2, {210, 297}, {538, 756}},
        {"stops at a bad line", {"100 200", "abc 1", "300 400"}, 1, {100, 200}, {538, 756}},
        {"stops at one number", {"100"}, 0, {154.5, 261.5}, {538, 756}},
        {"stops at an empty line", {"1 2", "", "3 4"}, 1, {1, 2}, {538, 756}},
        {"empty", {}, 0, {154.5, 261.5}, {538, 756}},
    };
    for (const auto& c : cases) {
        // Restores the defaults first; otherwise a case that reads nothing would still see the
        // sizes of the case before it.
        initPlotFrameSizes(d);
        EXPECT_EQ(readPlotFrameSizes(d, c.lines), c.read) << c.name;
        EXPECT_EQ(d.plotFrameSizes[0].width, c.first.width) << c.name;
        EXPECT_EQ(d.plotFrameSizes[0].height, c.first.height) << c.name;
        EXPECT_EQ(d.plotFrameSizes[3].width, c.fourth.width) << c.name;
    }
    // Line i has width i, so the last size held must come from line plotFrameCount, and the lines
    // after it are left unread.
    QStringList many;
    for (int i = 1; i <= 20; ++i)
        many << QString::number(i) + QStringLiteral(" 1");
    EXPECT_EQ(readPlotFrameSizes(d, many), plotFrameCount);
    EXPECT_EQ(d.plotFrameSizes[plotFrameCount - 1].width, plotFrameCount);
}

TEST_F(DrawingStateTest, TheCurrentViewStaysWithinTheTable) {
    // An index above the table is pulled down to viewCount and stored back in viewIdx, so the
    // write lands in the last view. An index below 1 gives view 1.
    d.viewIdx = 9;
    currentView(d).xmin = 5;
    EXPECT_EQ(d.viewIdx, viewCount);
    EXPECT_EQ(d.viewTable[viewCount].xmin, 5);
    d.viewIdx = -2;
    EXPECT_EQ(&currentView(d), &d.viewTable[1]);
}

TEST_F(DrawingStateTest, ObjectBuffersRefuseToGrowPastTheirCapacity) {
    coord_type c;
    for (int i = 0; i < objBufferCapacity; ++i)
        ASSERT_TRUE(appendObjPoint(d, c));
    // The refused append leaves the count at capacity. Station marks still have room when the
    // object points are full, and clearing makes the point buffer usable again.
    EXPECT_FALSE(appendObjPoint(d, c));
    EXPECT_EQ(d.objPointCount, objBufferCapacity);
    EXPECT_TRUE(appendStationMark(d, c));
    clearObjPoints(d);
    EXPECT_EQ(d.objPointCount, 0);
    EXPECT_TRUE(appendObjPoint(d, c));
}

TEST_F(DrawingStateTest, UndoSlotsAreFreedWhetherUndoIsOnOrOff) {
    // Adds one point to whatever a slot already holds, so a count of 1 afterwards also proves that
    // the slot was empty before.
    const auto fill = [this] {
        for (UndoSlot& s : d.undoSlots) {
            s.lists.appendPoint(std::make_unique<punkttype>());
            s.label = QStringLiteral("x");
        }
    };
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "undo on" : "undo off");
        d.undoEnabled = on;
        fill();
        d.undoLevels = 2;
        freeUndoSlots(d);
        EXPECT_EQ(d.undoSlots[2].lists.pointCount, 0);
        EXPECT_TRUE(d.undoSlots[2].label.isEmpty());
        // In the second pass this count would be 2 if clearUndo had left slot 3 filled at the end
        // of the first pass.
        EXPECT_EQ(d.undoSlots[3].lists.pointCount, 1); // above the level: not held
        EXPECT_EQ(d.undoLevels, 0);
        fill();
        // With the level at 4, slot 5 is above it, yet clearUndo must empty it too; freeUndoSlots
        // stops at the level.
        d.undoLevels = 4;
        clearUndo(d);
        EXPECT_EQ(d.undoSlots[5].lists.pointHead, nullptr);
        EXPECT_TRUE(d.undoSlots[5].label.isEmpty());
        EXPECT_EQ(d.undoLevels, 0);
    }
    freeUndoSlot(d, 6); // outside the slots: nothing
}

TEST_F(DrawingStateTest, OrthogonalPointsAndInfoLines) {
    punkttype* p = point("1", "100.0", 0, 0);
    EXPECT_FALSE(hasOrthoPoints(d, false));
    p->orto = true;
    EXPECT_TRUE(hasOrthoPoints(d, false));
    EXPECT_FALSE(hasOrthoPoints(d, true));
    newInfoLine(d, 8, QStringLiteral("a"));
    point("2", "100.0", 0, 0);
    clearInfoLines(d);
    EXPECT_EQ(d.infoCount, 0);
    EXPECT_EQ(d.pointTail->info, nullptr);
}

} // namespace
} // namespace kvp::test
