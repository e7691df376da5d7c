// The marks of the picked object and of selected records on an offscreen image.
#include "editor/render/renderer.h"

#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "editor/render/tests/codedpoints.h"
#include "editor/procedures/search.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace kvp {
namespace {

// One pixel a metre: world (x, y) is pixel (100 - x, 100 - y).
class SelectionMarks : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        SuiteTables& s = suite();
        s.codeCount = 1;
        table_type row = DefaultCodeRow();
        row.kode = QStringLiteral("1100");
        row.vis = true;
        s.codeTable[1] = row;
        d.viewTable[1] = view_type{0, 0, 100, 100, 0};
        d.viewIdx = 1;
        image = QImage(100, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    void add(int gkod, double x, double y) { appendCodedPoint(d, 1, gkod, x, y, ++number); }
    bool lit(int column, int row) const { return image.pixelColor(column, row) == QColor(Qt::red); }
    // The object of the first point copied into the pick buffer, as the picks do.
    void pick() {
        for (punkttype* p = d.pointHead; p; p = p->next)
            p->scaleOK = p->vis = true;
        d.objectCounter = 1;
        getSelectObject(d, d.pointHead);
    }
    bool mark(Renderer& r) {
        QPainter painter(&image);
        return r.mark_sel_line(painter, 2, Qt::red);
    }

    DrawingState d;
    QImage image;
    int number = 0;
};

TEST_F(SelectionMarks, AnAreaInThePickBufferIsMarkedClosedAndALineOpen) {
    add(1, 90, 90); // pixel (10, 10)
    add(1, 30, 90); // (70, 10)
    add(8, 30, 30); // (70, 70), closing back to (10, 10)
    Renderer r(d);
    r.setupForTests();
    {
        QPainter painter(&image);
        EXPECT_FALSE(r.mark_sel_line(painter, 2, Qt::red)) << "empty buffer";
    }
    pick();
    ASSERT_EQ(d.auxCount, 4); // with the closing copy of the first point
    ASSERT_TRUE(mark(r));
    EXPECT_TRUE(lit(40, 10)) << "first side";
    EXPECT_TRUE(lit(70, 40)) << "second side";
    EXPECT_TRUE(lit(40, 40)) << "closing side";
    EXPECT_FALSE(lit(20, 60)) << "outside, no fill";

}

TEST_F(SelectionMarks, ALineInThePickBufferIsNotClosed) {
    add(1, 90, 90);
    add(1, 30, 90);
    add(9, 30, 30);
    Renderer r(d);
    r.setupForTests();
    pick();
    ASSERT_TRUE(mark(r));
    EXPECT_TRUE(lit(40, 10));
    EXPECT_TRUE(lit(70, 40));
    EXPECT_FALSE(lit(40, 40));
}

TEST_F(SelectionMarks, ASelectedRecordGetsASquareOfTheCloudSize) {
    Renderer r(d);
    r.setupForTests();
    r.settings.selectedColour = 3; // red
    r.settings.cloudPixelSize = 4;
    {
        QPainter painter(&image);
        r.show_selected(painter, 50, 50);
    }
    EXPECT_TRUE(lit(46, 50));
    EXPECT_TRUE(lit(54, 54));
    EXPECT_FALSE(lit(50, 50)) << "clear inside";
    EXPECT_FALSE(lit(40, 50));
}

} // namespace
} // namespace kvp
