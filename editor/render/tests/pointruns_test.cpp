// The redraw by the drawing's point runs: the picture is the one of the walk of every point,
// whatever the window, and whatever was done to the list since the last redraw without a word
// to the index.
#include "editor/render/renderer.h"
#include "platform/testmain/appenvironment.h"

#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/objectmove.h"
#include "editor/render/tests/codedpoints.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace kvp {
namespace {

using GuiEnvironment = AppEnvironment<QGuiApplication>;
testing::Environment* const guiEnvironment = testing::AddGlobalTestEnvironment(new GuiEnvironment);

constexpr double side = 1000;

// Code rows: 1 a red line, 2 a filled area, 3 a dashed line, 4 a font symbol, 5 a text code.
// About 12000 points: lines (some long enough to cross cell edges), areas, dashed lines, lone
// symbols, one text in ten objects, and now and then what no run may pass over: a deleted or
// hidden vertex inside a line, a spline vertex.
class PointRuns : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        SuiteTables& s = suite();
        const auto row = [](const char* code) {
            table_type r = DefaultCodeRow();
            r.kode = QString::fromLatin1(code);
            r.vis = true;
            return r;
        };
        table_type line = row("1100"), area = row("1200"), dashed = row("1300"), tree = row("1500"),
                   text = row("1600");
        line.lineColor1 = 3, line.lineWidth1 = 3;
        area.shapeFillColor = 14, area.shapeLineColor = 1, area.shapeLineWidth = 1, area.shapeFillStyle = 1;
        dashed.lineColor1 = 4, dashed.lineStyle1 = 1;
        tree.symbType = 1, tree.symb = QStringLiteral("T"), tree.symbSize = 3, tree.symbColor = 2;
        text.textColor = 15;
        s.codeTable[1] = line;
        s.codeTable[2] = area;
        s.codeTable[3] = dashed;
        s.codeTable[4] = tree;
        s.codeTable[5] = text;
        s.codeCount = 5;

        std::mt19937 rng(11);
        std::uniform_real_distribution<double> pos(0, side), step(-6, 6), longStep(-60, 60);
        for (int k = 0; d.pointCount < 12000; ++k) {
            double x = pos(rng), y = pos(rng);
            switch (k % 5) {
            case 0:
                for (int i = 0; i < 8; ++i) {
                    punkttype* p = add(1, i == 7 ? 9 : 1, x += step(rng), y += step(rng));
                    if (k % 35 == 0 && i == 3) p->slettet = 1;
                    if (k % 45 == 0 && i == 4) p->vis = false;
                    if (k % 55 == 0 && i == 2) p->gkod = 2;
                }
                break;
            case 1:
                for (int i = 0; i < 6; ++i)
                    add(2, i == 5 ? 8 : 1, x + 5 * std::cos(i * 1.04), y + 5 * std::sin(i * 1.04));
                break;
            case 2:
                for (int i = 0; i < 4; ++i)
                    add(3, i == 3 ? 9 : 1, x += longStep(rng), y += longStep(rng));
                break;
            default:
                for (int i = 0; i < 4; ++i)
                    add(4, 0, x + step(rng), y + step(rng));
            }
            if (k % 10 == 0) addText(x, y);
        }
        d.viewTable[1] = view_type{0, 0, side, side, 0};
        d.viewIdx = 1;
        d.cellsOutdated = true;
        // The first redraw gives the blocks; the second finds a large drawing and makes the runs.
        draw(true);
        draw(true);
    }

    punkttype* add(int row, int gkod, double x, double y) {
        return appendCodedPoint(d, row, gkod, x, y, ++number);
    }
    void addText(double x, double y) {
        auto t = std::make_unique<txt_type>();
        t->txt = QStringLiteral("Skel %1").arg(number);
        t->pkode = QStringLiteral("1600");
        t->codeTableIdx = 5;
        t->vis = true;
        t->xp = x;
        t->yp = y;
        t->size = 300;
        t->rot = 200;
        d.appendText(std::move(t));
    }

    struct Drawn {
        QImage image;
        RenderResult result;
        int skipped = 0;
    };
    Drawn draw(bool byRuns, bool ownPixels = true) {
        Drawn out{QImage(640, 480, QImage::Format_RGB32), {}, 0};
        Renderer r(d);
        r.useRunIndex = byRuns;
        r.useWideStroke = ownPixels;
        r.settings.labelMode = QStringLiteral("P");
        out.result = r.plotpunkter(out.image);
        out.skipped = r.runsSkipped;
        return out;
    }
    // What a redraw leaves in the records for the commands that read them afterwards: each
    // point's shown flags, and of a shown point its screen position and object number. (A run
    // passed over counts as out of view, though the full walk shows its points off the area.)
    struct Left {
        bool shown;
        int32_t xs, ys, objekt;
    };
    std::vector<Left> leftInRecords() const {
        std::vector<Left> out;
        for (const punkttype* p = d.pointHead.peek(); p; p = p->next) {
            EXPECT_EQ(p->scaleOK, p->inside);
            out.push_back({p->inside, p->xs, p->ys, p->objekt});
        }
        return out;
    }
    static int differingShownPoints(const std::vector<Left>& runs, const std::vector<Left>& all) {
        int differing = runs.size() != all.size() ? 1 : 0;
        for (std::size_t i = 0; i < std::min(runs.size(), all.size()); ++i) {
            const Left &a = runs[i], &b = all[i];
            if (a.shown && !(b.shown && a.xs == b.xs && a.ys == b.ys && a.objekt == b.objekt)) ++differing;
        }
        return differing;
    }
    void expectSamePicture(const char* what) {
        const Drawn all = draw(false);
        const std::vector<Left> allLeft = leftInRecords();
        const Drawn runs = draw(true);
        EXPECT_EQ(differingShownPoints(leftInRecords(), allLeft), 0) << what;
        EXPECT_TRUE(runs.image == all.image) << what;
        EXPECT_EQ(runs.result.visiblePoints, all.result.visiblePoints) << what;
        EXPECT_EQ(runs.result.objectsDrawn, all.result.objectsDrawn) << what;
        EXPECT_EQ(runs.result.symbolsDrawn, all.result.symbolsDrawn) << what;
        EXPECT_EQ(runs.result.textsDrawn, all.result.textsDrawn) << what;
    }

    DrawingState d;
    int number = 0;
};

TEST_F(PointRuns, EveryWindowGivesThePictureOfTheFullWalk) {
    struct Case {
        const char* what;
        view_type view;
        bool passesOver; // most of the drawing lies away from the window
    };
    const Case cases[] = {
        {"inside a cell", {100, 100, 160, 160, 0}, true},
        {"across the middle cell edges", {470, 470, 560, 560, 0}, true},
        {"at a corner, partly off the drawing", {-30, 930, 60, 1020, 0}, true},
        {"the whole drawing", {0, 0, side, side, 0}, false},
        {"turned", {300, 300, 420, 420, 30}, true},
        {"wide and turned", {200, 200, 700, 700, 75}, true},
    };
    for (const Case& c : cases) {
        d.viewTable[1] = c.view;
        // Twice, from the other walk's flags either way.
        expectSamePicture(c.what);
        expectSamePicture(c.what);
        EXPECT_EQ(draw(true).skipped > 1000, c.passesOver) << c.what;
    }
}

// Edits made on the records and links themselves, between two redraws of one window: the
// next redraw shows them. The window spans the first division of the cell box, so that no
// block is left out and only the runs could hide an edit.
TEST_F(PointRuns, EditsOnTheListShowWithoutAWordToTheIndex) {
    const view_type window{450, 450, 510, 510, 0};
    const auto farPoint = [&](int gkod) {
        for (punkttype* p = d.pointHead; p; p = p->next)
            if (p->gkod == gkod && p->codeTableIdx != 0 && p->xp > 800 && p->yp > 800) return p;
        return static_cast<punkttype*>(nullptr);
    };
    struct Edit {
        const char* what;
        std::function<void()> apply;
    };
    const Edit edits[] = {
        {"a lone symbol moved into the window",
         [&] {
             punkttype* p = farPoint(0);
             p->xp = p->yp = 470;
         }},
        {"a line vertex moved into the window",
         [&] {
             punkttype* p = farPoint(1);
             p->xp = 460, p->yp = 490;
         }},
        {"a point linked in by hand",
         [&] {
             punkttype* at = farPoint(9);
             auto* p = new punkttype(*at);
             p->xp = p->yp = 500;
             p->gkod = 0, p->codeTableIdx = 4, p->pkode = QStringLiteral("15000");
             p->prev = at, p->next = at->next;
             if (at->next) at->next->prev = p;
             at->next = p;
             if (d.pointTail == at) d.pointTail = p;
             ++d.pointCount;
         }},
        {"a far line's end turned into a vertex, joining it to the next object",
         [&] {
             punkttype* p = farPoint(9);
             p->gkod = 1;
             p->next->xp = 480, p->next->yp = 470;
         }},
    };
    for (const Edit& e : edits) {
        d.viewTable[1] = window;
        const QImage before = draw(true).image;
        e.apply();
        const Drawn after = draw(true);
        EXPECT_FALSE(after.image == before) << e.what;
        EXPECT_TRUE(after.image == draw(false).image) << e.what;
    }
}

// The index holds the positions of the points it streams to the redraw: a vertex moved by a
// counted reach shows, even where it stays inside the box of its run.
TEST_F(PointRuns, AVertexMovedInsideItsRunsBoxShows) {
    PointRunIndex& index = d.pointRuns;
    const std::vector<PointRunIndex::Run>& runs = index.runs();
    std::size_t k = 1;
    // A run of three points or more after one that leaves no object open.
    while (k < runs.size() && !(runs[k - 1].skippable && runs[k].skippable && runs[k].end - runs[k].begin >= 3 &&
                                index.record(runs[k].begin + 1)->gkod == 1))
        ++k;
    ASSERT_LT(k, runs.size());
    const PointRunIndex::Run r = runs[k];
    d.viewTable[1] = view_type{r.x0 - 20, r.y0 - 20, r.x1 + 20, r.y1 + 20, 0};
    const QImage before = draw(true).image;
    const punkttype *a = index.record(r.begin), *b = index.record(r.begin + 2);
    punkttype* moved = index.record(r.begin + 1);
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p == moved) p->xp = (a->xp + b->xp) / 2, p->yp = (a->yp + b->yp) / 2;
    const Drawn after = draw(true);
    EXPECT_FALSE(after.image == before);
    EXPECT_TRUE(after.image == draw(false).image);
}

// The redraw trusts the list's count of changes: every way of editing the points moves it, so
// the next redraw compares its runs with the list (and shows the edit), while redraws alone
// leave it standing and compare nothing. Each edit works on a lone far point held from before
// the last redraw, as a command holds the point it picked.
TEST_F(PointRuns, EveryEditOfThePointsMovesTheListsCount) {
    const view_type window{450, 450, 510, 510, 0};
    d.viewTable[1] = window;
    draw(true);
    const uint64_t standing = d.pointChanges, compared = d.pointRuns.comparisons();
    draw(true);
    draw(false);
    draw(true);
    EXPECT_EQ(d.pointChanges, standing) << "a redraw counted as an edit";
    EXPECT_EQ(d.pointRuns.comparisons(), compared) << "an unchanged list compared again";

    const auto farLonePoint = [&] {
        for (punkttype* p = d.pointHead.peek(); p; p = p->next)
            if (p->gkod == 0 && p->codeTableIdx == 4 && p->slettet == 0 && p->xp > 800 && p->yp > 800) return p;
        return static_cast<punkttype*>(nullptr);
    };
    struct Edit {
        const char* what;
        std::function<void(punkttype& held)> apply;
        bool shows; // the window's picture changes
    };
    const Edit edits[] = {
        {"moved through a walk from the head",
         [&](punkttype& held) {
             for (punkttype* p = d.pointHead; p; p = p->next)
                 if (p == &held) p->xp = p->yp = 470;
         },
         true},
        {"moved through a walk of the drawing as const",
         [&](punkttype& held) {
             const DrawingState& reader = d;
             for (const punkttype* p = reader.pointHead; p; p = p->next)
                 if (p == &held) const_cast<punkttype*>(p)->xp = 480;
             held.yp = 480;
         },
         true},
        {"moved as held, then marked unsaved",
         [&](punkttype& held) {
             held.xp = held.yp = 490;
             d.drawingChanged = true;
         },
         true},
        {"its geometry digit set", [&](punkttype& held) { setGeometryDigit(d, held, QLatin1Char('9')); }, false},
        {"marked deleted", [&](punkttype& held) { markPointDeleted(d, held); }, false},
        {"deleted", [&](punkttype& held) { deletePoint(d, held, true); }, false},
        {"a point appended into the window",
         [&](punkttype& held) {
             auto p = std::make_unique<punkttype>(held);
             p->xp = p->yp = 475;
             d.appendPoint(std::move(p));
         },
         true},
        {"a point made after it",
         [&](punkttype& held) {
             d.curPktnr = QStringLiteral("90000"), d.curPkode = QStringLiteral("15000");
             d.curX = d.curY = 485;
             punkttype* after = &held;
             newPoint(d, after);
         },
         true},
        {"the tail unlinked by hand",
         [&](punkttype&) {
             punkttype* last = d.pointTail;
             d.pointTail = last->prev;
             last->prev->next = nullptr;
             delete last;
             --d.pointCount;
         },
         true}, // the point appended into the window
        {"the lists exchanged, as an undo does",
         [&](punkttype& held) {
             CatalogueLists taken;
             auto p = std::make_unique<punkttype>(held);
             p->xp = p->yp = 495, p->prev = p->next = nullptr;
             taken.appendPoint(std::move(p));
             static_cast<CatalogueLists&>(d) = std::move(taken);
         },
         true},
    };
    for (const Edit& e : edits) {
        d.viewTable[1] = window;
        punkttype* held = farLonePoint();
        ASSERT_NE(held, nullptr) << e.what;
        const QImage before = draw(true).image;
        const uint64_t was = d.pointChanges;
        e.apply(*held);
        EXPECT_NE(d.pointChanges, was) << e.what;
        const Drawn after = draw(true);
        EXPECT_TRUE(after.image == draw(false).image) << e.what;
        EXPECT_EQ(!(after.image == before), e.shows) << e.what;
    }
}

// The lines, dashes, outlines and point marks the redraw writes into the image itself against
// the picture of the same redraw drawn wholly by the painter, from the whole drawing (point
// squares, one-pixel outlines) to a close window (wide lines, long dashes).
TEST_F(PointRuns, TheRedrawsOwnPixelsGiveThePaintersPicture) {
    for (const view_type& window : {view_type{0, 0, side, side, 0}, view_type{300, 300, 500, 500, 0},
                                    view_type{450, 450, 510, 510, 0}}) {
        d.viewTable[1] = window;
        const QImage own = draw(true, true).image, painter = draw(true, false).image;
        int differing = 0, inked = 0;
        const QRgb paper = painter.pixel(0, 0);
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) {
                inked += painter.pixel(x, y) != paper;
                differing += own.pixel(x, y) != painter.pixel(x, y);
            }
        // As in the stroke tests: a pixel whose centre lies on an edge may fall the other way.
        EXPECT_LE(differing, inked / 200) << window.xmax - window.xmin << " m across, " << inked << " inked";
        EXPECT_GT(inked, 5000);
    }
}

} // namespace
} // namespace kvp
