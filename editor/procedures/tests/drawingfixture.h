/*
 * Test bodies work straight on the global drawing and suite that the editor procedures use. The
 * builders put data there, the test calls a procedure, and points, numbers and codes read the
 * outcome back in list order. Points and texts go in through the drawing's current-input fields
 * and the ordinary newPoint and newText calls, so these fields stay filled after a builder
 * returns. Both globals are reset before and after a test, which keeps one test's leftovers from
 * the next.
 */
#pragma once
// A fresh drawing, suite state and service double for each test, with small builders.
#include "fakeservices.h"

#include "common/data/codetable.h"
#include "common/data/listfiles.h"
#include "common/data/suitestate.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace kvp::test {

class DrawingTest : public testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        resetSuiteLists();
        resetDrawing();
        // Row 0 lies outside the counted rows, which codeTable fills from index 1.
        suite().codeTable[0] = DefaultCodeRow();
    }
    void TearDown() override {
        resetDrawing();
        resetSuite();
        resetSuiteLists();
    }

    // Bound before SetUp runs; it stays valid because resetDrawing keeps the drawing at the same
    // address.
    DrawingState& d = drawing();
    FakeServices fake;

    static void axes(const char* order) { suite().axisOrder = QString::fromLatin1(order); }

    // Code-table rows (sorted here); each starts from the template row.
    struct Row {
        const char* code;
        int snapActive = 1;
        bool vis = true;
        int color = 3, lineWidth = 2, lineStyle = 1;
        int geomType = 1;
        const char* text = "Beskrivelse";
    };
    // Replaces the table from row 1 on: three rows land in 1, 2 and 3 and codeCount becomes 3. A
    // later call starts at row 1 again, so it does not add to the earlier rows.
    static void codeTable(std::initializer_list<Row> rows) {
        SuiteTables& s = suite();
        int i = 0;
        for (const Row& r : rows) {
            table_type t = DefaultCodeRow();
            t.kode = QString::fromLatin1(r.code);
            t.snapActive = r.snapActive;
            t.vis = r.vis;
            t.color = r.color;
            t.lineWidth = r.lineWidth;
            t.lineStyle = r.lineStyle;
            t.geomType = r.geomType;
            t.beskriv = QString::fromUtf8(r.text);
            s.codeTable[std::size_t(++i)] = t;
        }
        s.codeCount = i;
        SortCodeTable(1, i);
    }

    // A point at the end of the list through newPoint.
    punkttype* point(const char* number, const char* code, double x, double y, double z = undefReal) {
        d.curPktnr = QString::fromLatin1(number);
        d.curPkode = QString::fromLatin1(code);
        d.curX = x;
        d.curY = y;
        d.curZ = z;
        punkttype* after = d.pointTail;
        return newPoint(d, after);
    }
    txt_type* text(const char* content, const char* code, double x, double y) {
        // Only these four fields are set; the others in curText keep what an earlier step left
        // there.
        d.curText.txt = QString::fromUtf8(content);
        d.curText.pkode = QString::fromLatin1(code);
        d.curText.xp = x;
        d.curText.yp = y;
        txt_type* t = newText(d);
        t->scaleOK = true;
        return t;
    }
    std::vector<punkttype*> points() const {
        std::vector<punkttype*> v;
        for (punkttype* p = d.pointHead; p; p = p->next)
            v.push_back(p);
        return v;
    }
    QStringList numbers() const {
        QStringList n;
        for (punkttype* p = d.pointHead; p; p = p->next)
            n << p->pktnr;
        return n;
    }
    QStringList codes() const {
        QStringList c;
        for (punkttype* p = d.pointHead; p; p = p->next)
            c << p->pkode;
        return c;
    }
    // A view of the map: world box (internal axes) on a canvas of pixels.
    void view(double xmin, double ymin, double xmax, double ymax, double width, double height,
              double rot = 0) {
        // View 1 is made current, and the transform is set up last so that it sees the new box,
        // rotation and canvas size.
        d.viewIdx = 1;
        d.viewTable[1] = view_type{xmin, ymin, xmax, ymax, rot};
        d.canvasWidth = width;
        d.canvasHeight = height;
        setupViewTransform(d);
    }
};

} // namespace kvp::test
