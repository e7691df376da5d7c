// Figures around selected points, extrusions into 3D, cutting faces by a plane, net volumes.
#include "commandfake.h"

#include "common/data/codes.h"
#include "editor/procedures/figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kvp::test {
namespace {

// Base for the tests here that need points with a known selection state. New points are recognised
// by their place in the drawing's list: a test notes how many points there were before the call,
// and after() copies whatever follows them.
class Figures : public CommandTest {
  protected:
    // Raises selCount along with the flag, so the count in the drawing state agrees with the flags
    // on its points. A test that sets the flag by hand must raise the count too.
    punkttype* selected(const char* number, const char* code, double x, double y, double z = undefReal) {
        punkttype* p = point(number, code, x, y, z);
        p->selected = true;
        ++d.selCount;
        return p;
    }
    // Values copied out of a punkttype, with gkod as digit, so the expectations don't depend on
    // pointers into the list.
    struct Added {
        QString number;
        double x, y, z;
        int32_t digit;
    };
    // Walks the list from its head and leaves out the first skip points. This works because the
    // sources stay in the list and new points go in behind them: with one source, after(1) gives
    // just the new ones.
    std::vector<Added> after(int skip) const {
        std::vector<Added> v;
        int i = 0;
        for (const punkttype* p = d.pointHead; p; p = p->next)
            if (i++ >= skip) v.push_back({p->pktnr, p->xp, p->yp, p->zp, p->gkod});
        return v;
    }
};

TEST_F(Figures, FiguresAroundSelectedPoints) {
    struct Expect {
        const char* number;
        double x, y;
        int32_t digit;
    };
    // The answers are given in the order in which the command asks for them, and undo is the label
    // expected on its undo copy.
    struct Case {
        int (*make)(DrawingState&);
        QStringList answers;
        const char* undo;
        std::vector<Expect> points;
    };
    // The source lies at (100, 50). An answer of 10 puts the circle's points 10 away from it.
    // Answers 4 and 2 are full extents along x and y, so the square's corners lie at 100 ± 2 and
    // 50 ± 1. The cross is two separate lines, which is why digit 9 occurs twice.
    const std::vector<Case> cases{
        {circleAroundSelected, {"10"}, "Cirkel om valgte", {{"7.1", 110, 50, 3}, {"7.2", 100, 60, 3}, {"7.3", 90, 50, 8}}},
        {squareAroundSelected, {"4", "2"}, "Firkant om valgte",
         {{"7.1", 102, 51, 1}, {"7.2", 102, 49, 1}, {"7.3", 98, 49, 1}, {"7.4", 98, 51, 8}}},
        {crossInSelected, {"4", "2"}, "Kryds i valgte",
         {{"7.1", 100, 49, 1}, {"7.2", 100, 51, 9}, {"7.3", 98, 50, 1}, {"7.4", 102, 50, 9}}},
    };
    for (const Case& c : cases) {
        // The source must be the sole point in the list, since after(1) skips exactly one. The
        // undo labels are compared as a whole list, so they are cleared as well.
        resetDrawing();
        fake.undoLabels.clear();
        selected("7", "300.0", 100, 50, 12.5);
        fake.textAnswers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(c.make(d), int(c.points.size())) << c.undo;
        const auto got = after(1);
        // Stops the test on a wrong count, because the loop below indexes both vectors by the same
        // i.
        ASSERT_EQ(got.size(), c.points.size()) << c.undo;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].number, QString::fromLatin1(c.points[i].number)) << c.undo;
            EXPECT_DOUBLE_EQ(got[i].x, c.points[i].x) << c.undo << i;
            EXPECT_DOUBLE_EQ(got[i].y, c.points[i].y) << c.undo << i;
            // The new points take over the height of the point they are drawn around.
            EXPECT_DOUBLE_EQ(got[i].z, 12.5);
            EXPECT_EQ(got[i].digit, c.points[i].digit) << c.undo << i;
        }
        EXPECT_EQ(fake.undoLabels, QStringList{QString::fromLatin1(c.undo)});
    }
    // Cancelled: nothing added, no undo copy.
    resetDrawing();
    fake.undoLabels.clear();
    selected("7", "300.0", 100, 50);
    // The cases have used up their answers, and the empty queue makes InputText return no value,
    // which counts as a cancel.
    EXPECT_EQ(circleAroundSelected(d), -1);
    EXPECT_EQ(d.pointCount, 1);
    EXPECT_TRUE(fake.undoLabels.isEmpty());
}

TEST_F(Figures, LineAndPointsFromTheSelection) {
    // Refused twice, with a different message: first with no selection, then with a single
    // selected point, which makes no line.
    EXPECT_EQ(selectedToLine(d), -1);
    selected("1", "300.0", 0, 0, 1);
    EXPECT_EQ(selectedToLine(d), -1);
    EXPECT_EQ(fake.errors, (QStringList{"Der er ikke valgt punkter !", "Der er ikke valgt min. 1 punkt !"}));
    // Left unselected between the selected ones: the line must pass over it and run 1, 3, 4.
    point("2", "300.0", 5, 0);
    selected("3", "300.0", 10, 0);
    selected("4", "300.0", 20, 0);
    EXPECT_EQ(selectedToLine(d), 3);
    // The four sources come first, so the copies start at index 4. The first two carry digit 1 and
    // the last one digit 9, which ends the line.
    EXPECT_EQ(numbers().mid(4), (QStringList{"1-1", "3-1", "4-1"}));
    const auto got = after(4);
    EXPECT_EQ(got[0].digit, 1);
    EXPECT_EQ(got[1].digit, 1);
    EXPECT_EQ(got[2].digit, 9);

    // text() doesn't go through selected(), so flag and count are set here.
    text("Brønd 4", "500", 30, 30)->selected = true;
    ++d.selCount;
    d.activeHeight = 2;
    const int before = d.pointCount;
    // Three points and the text are selected; the line's copies made above are not, or the result
    // would be larger. Point numbers get a suffix, while the text is taken over unchanged.
    EXPECT_EQ(pointInSelected(d), 4);
    EXPECT_EQ(numbers().mid(before), (QStringList{"1.1", "3.1", "4.1", QString::fromUtf8("Brønd 4")}));
    // The tail is the text's new point, which gets the active height.
    EXPECT_DOUBLE_EQ(d.pointTail->zp, 2);
    EXPECT_EQ(d.pointTail->gkod, 0);
}

TEST_F(Figures, ExtrudingASquareGivesFourFacesEitherWayClosed) {
    // The same square, closed in two ways: by a fifth point on top of the first, or by digit 8 on
    // the fourth. Both must give four sides, with no extra face of zero width.
    for (bool repeatsFirst : {true, false}) {
        resetDrawing();
        selected("1", "200.1", 0, 0, 0);
        selected("2", "200.1", 10, 0, 0);
        selected("3", "200.1", 10, 10, 0);
        selected("4", repeatsFirst ? "200.1" : "200.8", 0, 10, 0);
        if (repeatsFirst) selected("5", "200.8", 0, 0, 0);
        const int before = d.pointCount;
        cmd.choices = {0};
        fake.textAnswers = {QStringLiteral("10")};
        // Declines the roof, so nothing but the faces is added: 4 sides × 4 corners = 16 points.
        fake.acceptAnswers = {false};
        EXPECT_EQ(extrudeSelected(d), 16) << repeatsFirst;
        const auto faces = after(before);
        ASSERT_EQ(faces.size(), 16u);
        double wall = 0;
        // A face is four points in a row, closed by digit 8. Its first two are the lower edge, so
        // their distance times the height 10 is the wall's area, and four walls of 100 make 400.
        for (std::size_t f = 0; f < 4; ++f) {
            const Added* c = &faces[4 * f];
            EXPECT_EQ(c[3].digit, 8);
            EXPECT_DOUBLE_EQ(c[0].z, 0);
            EXPECT_DOUBLE_EQ(c[2].z, 10);
            EXPECT_DOUBLE_EQ(c[3].z, 10);
            wall += std::hypot(c[0].x - c[1].x, c[0].y - c[1].y) * 10;
        }
        EXPECT_DOUBLE_EQ(wall, 400); // the four walls of a 10 × 10 square, 10 high
        EXPECT_EQ(fake.undoLabels.last(), QStringLiteral("2D --> 3D"));
        EXPECT_TRUE(d.drawingChanged);
    }
}

TEST_F(Figures, TheRoofIsARaisedCopy) {
    selected("1", "200.1", 0, 0, 2);
    selected("2", "200.1", 10, 0, 3);
    selected("3", "200.9", 10, 10, 4);
    cmd.choices = {1}; // relative
    // The height comes first, then the code for the roof, which is asked for because the roof is
    // accepted below.
    fake.textAnswers = {QStringLiteral("5"), QStringLiteral("777")};
    fake.acceptAnswers = {true};
    // Three points in an open line have two sides, giving 2 × 4 face points, and the roof adds a
    // copy of the 3 points. In the list the sources are 0 to 2, the faces 3 to 10 and the roof 11
    // to 13.
    EXPECT_EQ(extrudeSelected(d), 8 + 3);
    const auto all = after(0);
    // The sources keep their codes and heights; the roof is the copy, raised and recoded.
    EXPECT_EQ(codes().mid(0, 3), (QStringList{"200.1", "200.1", "200.9"}));
    EXPECT_DOUBLE_EQ(all[0].z, 2);
    EXPECT_EQ(codes().mid(11), (QStringList{"777.1", "777.1", "777.9"}));
    EXPECT_DOUBLE_EQ(all[11].z, 7);
    EXPECT_DOUBLE_EQ(all[13].z, 9);
    // The faces between them reach the raised heights of their own corners.
    EXPECT_DOUBLE_EQ(all[5].z, 7);  // face 1: corner 2 at point 1 raised
    EXPECT_DOUBLE_EQ(all[6].z, 8);  // corner 4 at point 2 raised
}

TEST_F(Figures, HeightsFromOriginTexts) {
    punkttype* a = selected("1", "200.1", 0, 0, 2);
    punkttype* b = selected("2", "200.9", 10, 0, 3);
    // One origin text reads as a number and the other doesn't, so that both outcomes are covered.
    a->oprind = QStringLiteral("12.5");
    b->oprind = QStringLiteral("mur");
    struct Case {
        ExtrudeMethod method;
        double fromA, fromB;
    };
    // With a height of 1 and sources at 2 and 3, Relative gives 3 and 4, while Absolute gives 1
    // for both. The origin methods leave the 1 aside: 12.5 as it stands, or 2 + 12.5 = 14.5. A
    // text that is no number gives undefReal.
    for (const Case c : {Case{ExtrudeMethod::AbsoluteFromOrigin, 12.5, undefReal},
                         Case{ExtrudeMethod::RelativeFromOrigin, 14.5, undefReal},
                         Case{ExtrudeMethod::Relative, 3, 4}, Case{ExtrudeMethod::Absolute, 1, 1}}) {
        EXPECT_NEAR(raisedHeight(c.method, 1, *a), c.fromA, 1e-9);
        EXPECT_NEAR(raisedHeight(c.method, 1, *b), c.fromB, 1e-9);
    }
    // No text answers are queued, as the heights come from the points. The empty accept queue
    // declines the roof, which leaves the one face of four points.
    cmd.choices = {2};
    EXPECT_EQ(extrudeSelected(d), 4);
    const auto face = after(2);
    EXPECT_NEAR(face[2].z, 12.5, 1e-9);    // point 1 raised by its origin
    EXPECT_DOUBLE_EQ(face[3].z, undefReal); // point 2's origin is no number
}

TEST_F(Figures, PickedObjectOrthogonally) {
    // A line in the plane z = 0: its normal is vertical, so the faces stand upright, 4 high.
    point("1", "200.1", 0, 0, 0);
    point("2", "200.1", 10, 0, 0);
    point("3", "200.9", 10, 10, 0);
    d.objectCounter = 1;
    // Nothing is selected here; the object is reached through the drawing state. The 11 points are
    // two faces and a roof of three.
    EXPECT_EQ(extrudePickedObject(d, ExtrudeMethod::Orthogonal, false, true, 4), 8 + 3);
    const auto got = after(3);
    // Numbers ending in .1 or .2 are the lower corners at height 0; the other face corners and the
    // roof lie 4 away. The absolute value is taken because the normal may point up or down.
    for (const Added& a : got) EXPECT_NEAR(std::fabs(a.z), a.number.endsWith(QLatin1String(".1")) ||
                                                               a.number.endsWith(QLatin1String(".2")) ? 0 : 4, 1e-12);
    EXPECT_EQ(got[8].number, QStringLiteral("1.T"));
}

TEST_F(Figures, CuttingAGroupByAPlane) {
    // A 10 × 10 quadrangle face in group 5, cut by the plane x = 4 (normal towards +x): the
    // part x < 4 stays, 40 m² in all.
    for (const auto& [n, x, y, code] : std::vector<std::tuple<const char*, double, double, const char*>>{
             {"1", 0, 0, "200.1"}, {"2", 10, 0, "200.1"}, {"3", 10, 10, "200.1"}, {"4", 0, 10, "200.1"},
             {"5", 0, 0, "200.8"}}) {
        point(n, code, x, y, 0)->grp = 5;
    }
    d.curGrp = 5; // the new triangles join the group: the walk must not take them up
    const int before = d.pointCount;
    const int triangles = cutGroupByPlane(d, Vec3D{1, 0, 0}, Vec3D{4, 0, 0}, 5);
    // What is left is a 4 × 10 rectangle, which takes at least two triangles. How it is divided is
    // left open; the total area and the x limit below pin down the result.
    EXPECT_GE(triangles, 2);
    const auto got = after(before);
    ASSERT_EQ(got.size(), std::size_t(4 * triangles));
    double area = 0;
    for (int t = 0; t < triangles; ++t) {
        const Added* c = &got[std::size_t(4 * t)];
        // Half the cross product of two edges, made positive so that the turning direction of a
        // triangle doesn't matter. The fourth point of a triangle isn't needed for its area.
        area += std::fabs((c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y)) / 2;
        for (int i = 0; i < 3; ++i) EXPECT_LE(c[i].x, 4 + 1e-12);
    }
    EXPECT_NEAR(area, 40, 1e-9);
}

TEST_F(Figures, CuttingThroughACorner) {
    // The plane runs through corner (0,0) and across the opposite side.
    point("1", "200.1", 0, 0, 0)->grp = 2;
    point("2", "200.1", 10, -5, 0)->grp = 2;
    point("3", "200.8", 10, 5, 0)->grp = 2;
    const int before = d.pointCount;
    // The side y < 0 stays. The plane meets the opposite side at (10, 0), so the rest is the
    // single triangle (0, 0), (10, -5), (10, 0) with area 10 × 5 / 2 = 25.
    EXPECT_EQ(cutGroupByPlane(d, Vec3D{0, 1, 0}, Vec3D{0, 0, 0}, 2), 1);
    const auto c = after(before);
    ASSERT_EQ(c.size(), 4u);
    double area = std::fabs((c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y)) / 2;
    EXPECT_NEAR(area, 25, 1e-9);
    for (int i = 0; i < 3; ++i) EXPECT_LE(c[std::size_t(i)].y, 1e-12);
}

// Builds nets whose corners coincide in plan and differ in height alone, so the expected volumes
// follow from the height functions.
class NetVolumes : public Figures {
  protected:
    // Cells of 10 × 10 along xp, 10 apart, one area of four corners each, heights from z(x, y).
    void net(const char* code, int cells, double (*z)(double, double), bool skipCorner = false) {
        for (int c = 0; c < cells; ++c) {
            // The cells cover x from 0 to 10, 20 to 30 and so on. The gap keeps neighbours from
            // sharing corners, so a missing corner can spoil one cell alone.
            const double x0 = 20.0 * c;
            const double xs[] = {x0, x0 + 10, x0 + 10, x0}, ys[] = {0, 0, 10, 10};
            for (int i = 0; i < 4; ++i) {
                // Leaves out (10, 10) of the first cell; its last corner still closes the area
                // with digit 8.
                if (skipCorner && c == 0 && i == 2) continue;
                const QString pk = QString::fromLatin1(code) + (i == 3 ? QStringLiteral(".8") : QStringLiteral(".1"));
                // Numbering by the point count keeps numbers distinct across both nets. The
                // temporary byte arrays live until the call has returned, so their constData
                // pointers stay valid for it.
                point(QString::number(d.pointCount + 1).toLatin1().constData(), pk.toLatin1().constData(), xs[i], ys[i],
                      z(xs[i], ys[i]));
            }
        }
    }
};

TEST_F(NetVolumes, IdenticalNetsGiveNoVolume) {
    codeTable({{"N1"}, {"N2"}});
    net("N1", 3, [](double x, double) { return x / 10; });
    net("N2", 3, [](double x, double) { return x / 10; });
    const int before = d.pointCount;
    // Three cells of 100 each count towards the area even though their volume is 0. Cells without
    // any height difference are drawn with the fill code.
    const NetVolume v = volumeBetweenNets(d, "N1", "N2", "FILL", "CUT");
    EXPECT_DOUBLE_EQ(v.volume, 0);
    EXPECT_DOUBLE_EQ(v.area, 300);
    EXPECT_EQ(v.cells, 3);
    EXPECT_EQ(codes().mid(before), QStringList({"FILL.1", "FILL.1", "FILL.1", "FILL.8"}) +
                                       QStringList({"FILL.1", "FILL.1", "FILL.1", "FILL.8"}) +
                                       QStringList({"FILL.1", "FILL.1", "FILL.1", "FILL.8"}));
    ASSERT_EQ(cmd.infos.size(), 1);
    EXPECT_TRUE(cmd.infos[0].startsWith(QStringLiteral("Volumen: ")));
}

TEST_F(NetVolumes, ACornerWithoutPartnerDropsItsCellOnly) {
    codeTable({{"N1"}, {"N2"}});
    // Net 1 lies 2 above net 2 in cell 1 and 1 below in cells 2 and 3; net 2 lacks a corner
    // of cell 1.
    net("N1", 3, [](double x, double) { return x <= 10 ? 2.0 : -1.0; });
    net("N2", 3, [](double, double) { return 0.0; }, true);
    // Cells 2 and 3 lie 1 below net 2 and count as cut: 2 × 100 × 1 = 200. Cell 1 would have been
    // the sole fill, so a fill of 0 and an area of 200 show that it was left out entirely.
    const NetVolume v = volumeBetweenNets(d, "N1", "N2", "FILL", "CUT");
    EXPECT_EQ(v.droppedCells, 1);
    EXPECT_EQ(v.cells, 2);
    EXPECT_DOUBLE_EQ(v.cutVolume, 200);
    EXPECT_DOUBLE_EQ(v.fillVolume, 0);
    EXPECT_DOUBLE_EQ(v.area, 200);
    ASSERT_EQ(cmd.infos.size(), 1);
    EXPECT_TRUE(cmd.infos[0].endsWith(QStringLiteral("(udeladt): 1"))) << cmd.infos[0].toStdString();
}

} // namespace
} // namespace kvp::test
