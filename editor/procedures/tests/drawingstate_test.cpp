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
    d.pictures[pictureSlotCount].Used = true;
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
    const FrameSize expected[] = {{154.5, 261.5}, {242, 340}, {344, 540}, {538, 756}, {788, 1110},
                                  {261.5, 154.5}, {340, 242}, {540, 344}, {756, 538}, {1110, 788}};
    for (int i = 0; i < plotFrameCount; ++i) {
        EXPECT_EQ(d.plotFrameSizes[std::size_t(i)].width, expected[i].width) << i;
        EXPECT_EQ(d.plotFrameSizes[std::size_t(i)].height, expected[i].height) << i;
    }
}

TEST_F(DrawingStateTest, TheCurrentViewStaysWithinTheTable) {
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
    EXPECT_FALSE(appendObjPoint(d, c));
    EXPECT_EQ(d.objPointCount, objBufferCapacity);
    EXPECT_TRUE(appendStationMark(d, c));
    clearObjPoints(d);
    EXPECT_EQ(d.objPointCount, 0);
    EXPECT_TRUE(appendObjPoint(d, c));
}

TEST_F(DrawingStateTest, UndoSlotsAreFreedWhetherUndoIsOnOrOff) {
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
        EXPECT_EQ(d.undoSlots[3].lists.pointCount, 1); // above the level: not held
        EXPECT_EQ(d.undoLevels, 0);
        fill();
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
