// The common-point transformation: fits to pairs made by PROJ's cct (+proj=helmert), the
// listing and residuals, the refusals, applying to the selection and to a picture, and the
// point-pair catalogue round trip.
#include "editor/calc/core/commonpointtransform.h"

#include "common/data/suitestate.h"
#include "editor/procedures/tests/drawingfixture.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

namespace kvp {
namespace {

// Enters pairs of positions in the table, fits a transformation to them with compute and applies
// the fit to bare coordinates, to selected points and texts or to a picture. The expected values
// come from the cct program, from maps simple enough to work by hand, or from a table saved and
// loaded again. compute has to succeed before anything is applied: a refused fit leaves the table
// stale, and applying it gives an error. The fake collects messages, listing lines and undo
// labels, so tests with several passes clear them in between.
constexpr double pi = std::numbers::pi;

// cct on "x y z" lines with the given operation; the moved triples.
std::vector<std::array<double, 3>> cct(const QStringList& operation, const std::vector<std::array<double, 3>>& in) {
    QProcess p;
    // The option -d 8 asks for eight decimals, far finer than the millimetre the results are
    // compared to.
    p.start(QStringLiteral("cct"), QStringList{QStringLiteral("-d"), QStringLiteral("8")} + operation);
    // cct reads a fourth column, the time, so each line ends in a 0.
    for (const auto& v : in)
        p.write(QByteArray::number(v[0], 'f', 6) + ' ' + QByteArray::number(v[1], 'f', 6) + ' ' +
                QByteArray::number(v[2], 'f', 6) + " 0\n");
    // cct reads until its input ends. With the channel left open it would go on waiting and the
    // wait below would run into its limit.
    p.closeWriteChannel();
    std::vector<std::array<double, 3>> out;
    // A timeout gives an empty list, which the callers notice when they compare the size with that
    // of the input.
    if (!p.waitForFinished(20000)) return out;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        // The empty piece after the last line break has fewer than three fields and is passed
        // over.
        if (f.size() >= 3) out.push_back({f[0].toDouble(), f[1].toDouble(), f[2].toDouble()});
    }
    return out;
}

bool haveCct() { return !QStandardPaths::findExecutable(QStringLiteral("cct")).isEmpty(); }

// The points do not lie on one line and differ in height, so they settle a plane fit as well as
// one in space.
const std::vector<std::array<double, 3>> localPoints{
    {-1000, 2000, 10}, {-3250, 5310, 12}, {-980, 6600, 9}, {-5400, 2100, 15}, {-3120, 4450, 11}};

class CommonPoints : public test::DrawingTest {
  protected:
    CommonPointTransform t;
    TransformFields fields;

    // Rows from pairs of stored positions, entered as the window does.
    void pairs(const std::vector<std::array<double, 3>>& local, const std::vector<std::array<double, 3>>& system,
               int firstRow = 1) {
        for (std::size_t i = 0; i < local.size(); ++i) {
            const int row = firstRow + int(i);
            // The numbers start at 1 and 101 in each call, whatever the first row is, so the two
            // sides of a pair can be told apart in the listing.
            t.setCell(colLocalNumber, row, QString::number(i + 1));
            t.updateXYZ(colLocalNumber, row, local[i][0], local[i][1], local[i][2]);
            t.setCell(colSystemNumber, row, QString::number(i + 101));
            t.updateXYZ(colSystemNumber, row, system[i][0], system[i][1], system[i][2]);
        }
    }
    bool logHas(const QString& line) const { return fake.resultLines.contains(line); }
};

TEST_F(CommonPoints, HelmertPairsFromCctGiveScaleAndRotationBack) {
    if (!haveCct()) GTEST_SKIP() << "cct (proj-bin) missing";
    // 1800 seconds are half a degree, about 0.0087 rad.
    const double theta = 1800.0; // arc seconds
    // With +theta cct does the plane Helmert, where +s is the scale itself. The one in space
    // further down takes +s in parts per million.
    const auto system = cct({QStringLiteral("+proj=helmert"), QStringLiteral("+x=152.3"), QStringLiteral("+y=-87.1"),
                             QStringLiteral("+s=1.00035"), QStringLiteral("+theta=1800")},
                            localPoints);
    ASSERT_EQ(system.size(), localPoints.size());
    // The pairs are given as stored positions, so the fit has to come out the same under each axis
    // order.
    for (const char* order : {"NW", "NE", "EN"}) {
        SCOPED_TRACE(order);
        axes(order);
        // The table lives on from one pass to the next, so the rows and the fit of the order
        // before are removed first.
        t.clearAll();
        pairs(localPoints, system);
        ASSERT_TRUE(t.compute({}, fields));
        EXPECT_EQ(t.fitKind(), TransformFitKind::Helmert);
        EXPECT_EQ(fields.count, QStringLiteral(" 5"));
        // The table holds millimetres, which limits the fit to about 1e-7 over these kilometres.
        EXPECT_NEAR(t.helmert().scale, 1.00035, 3e-7);
        // cct turns clockwise by theta; the fit's angle is counter-clockwise.
        EXPECT_NEAR(std::remainder(t.helmert().rot + theta / 3600 * pi / 180, 2 * pi), 0, 3e-7);
        EXPECT_LT(t.helmert().sigma, 0.001);
        EXPECT_TRUE(fields.meanError.startsWith(QStringLiteral("0.000"))) << fields.meanError.toStdString();
        EXPECT_EQ(fields.scale, QStringLiteral("1.000350"));
        EXPECT_TRUE(logHas(QStringLiteral(" Vmid.    = ") + fields.meanError));
        EXPECT_TRUE(logHas(QStringLiteral(" Målestok = 1.000350")));
        EXPECT_LE(std::fabs(t.cell(9, 3).toDouble()), 0.001);
        EXPECT_FALSE(t.stale());

        // "&OK" moves the selection onto the targets.
        resetDrawing();
        std::vector<punkttype*> moved;
        for (const auto& v : localPoints) moved.push_back(point("1", "100", v[0], v[1], v[2]));
        txt_type* label = text("Skel", "200", localPoints[0][0], localPoints[0][1]);
        for (punkttype* p : moved) p->selected = true;
        label->selected = true;
        // The count has to agree with the flags set by hand: five points and one text.
        d.selCount = int(moved.size()) + 1;
        ASSERT_TRUE(t.applyToSelection(d));
        for (std::size_t i = 0; i < moved.size(); ++i) {
            EXPECT_NEAR(moved[i]->xp, system[i][0], 0.001);
            EXPECT_NEAR(moved[i]->yp, system[i][1], 0.001);
            EXPECT_EQ(moved[i]->zp, localPoints[i][2]); // 2D keeps heights
        }
        EXPECT_NEAR(label->xp, system[0][0], 0.001);
        EXPECT_TRUE(d.drawingChanged);
        EXPECT_EQ(fake.undoLabels.value(0), QStringLiteral("Transformation"));
        // Without this, value(0) in the next pass would still be the label of this one.
        fake.undoLabels.clear();
    }
}

TEST_F(CommonPoints, SpaceHelmertFromCct) {
    if (!haveCct()) GTEST_SKIP() << "cct (proj-bin) missing";
    // The angles are in arc seconds and +s=250 means a scale of 1.00025. +exact asks for the full
    // rotation matrix: with +rz=900, about 0.0044 rad, the small-angle form would stretch lengths
    // by about 1e-5, far more than the 3e-7 allowed for the scale below.
    const auto system = cct({QStringLiteral("+proj=helmert"), QStringLiteral("+x=12"), QStringLiteral("+y=-30"),
                             QStringLiteral("+z=4.5"), QStringLiteral("+s=250"), QStringLiteral("+rx=20"),
                             QStringLiteral("+ry=-35"), QStringLiteral("+rz=900"),
                             QStringLiteral("+convention=coordinate_frame"), QStringLiteral("+exact")},
                            localPoints);
    ASSERT_EQ(system.size(), localPoints.size());
    pairs(localPoints, system);
    TransformOptions o;
    o.space = true;
    ASSERT_TRUE(t.compute(o, fields));
    EXPECT_NEAR(t.space().scale, 1.00025, 3e-7);
    EXPECT_LT(t.space().sigma, 0.001); // millimetres in the table
    EXPECT_TRUE(logHas(QStringLiteral("3D Transformation")));
    for (std::size_t i = 0; i < localPoints.size(); ++i) {
        double x = localPoints[i][0], y = localPoints[i][1], z = localPoints[i][2];
        // apply changes its arguments in place, so it gets copies and the local points stay as
        // they are.
        t.apply(x, y, z);
        EXPECT_NEAR(x, system[i][0], 0.001);
        EXPECT_NEAR(y, system[i][1], 0.001);
        EXPECT_NEAR(z, system[i][2], 0.001);
    }
}

// Rows 1, 2 and 4 of a table with row 3 empty and row 5 excluded, and rows far down the table.
TEST_F(CommonPoints, UsedRowsAndResidualPlaces) {
    const std::vector<std::array<double, 3>> local{{0, 0, 0}, {100, 0, 0}, {0, 0, 0}, {0, 100, 0}, {50, 50, 0}};
    std::vector<std::array<double, 3>> system;
    // The system side is a pure shift by (10, 20), so the residuals are zero as long as the
    // blunder in row 5 stays out of the fit.
    for (const auto& v : local) system.push_back({v[0] + 10, v[1] + 20, 0});
    system[4][0] += 5; // a blunder in the excluded row
    pairs(local, system);
    // Row 3 leaves a hole in front of row 4. The residual of the third pair used must therefore
    // land in row 4 and not in row 3.
    t.clearRow(3);
    t.toggleExcluded(5);
    // The star before the row number marks the row as excluded; its contents stay in the table.
    EXPECT_EQ(t.cell(colRow, 5), QStringLiteral("*5"));
    ASSERT_TRUE(t.compute({}, fields));
    EXPECT_EQ(fields.count, QStringLiteral(" 3"));
    EXPECT_EQ(fake.resultPoints.mid(0, 2), (QStringList{"1. lok. punkt|1", "1. sys. punkt|101"}));
    // The listing names a pair by its row, so the third pair used appears as 4.
    EXPECT_TRUE(fake.resultPoints.contains(QStringLiteral("4. lok. punkt|4")));
    EXPECT_FALSE(fake.resultPoints.contains(QStringLiteral("5. lok. punkt|5")));
    EXPECT_EQ(t.cell(9, 4), QStringLiteral("0.000"));
    EXPECT_TRUE(t.cell(9, 3).isEmpty());
    EXPECT_TRUE(t.cell(9, 5).isEmpty());

    // The table's last rows take part like the first.
    t.clearAll();
    pairs({{0, 0, 0}, {100, 0, 0}}, {{1, 2, 0}, {101, 2, 0}}, 998);
    // This pick comes without a point record. The cell then gets the row number with a T, and the
    // cell does not count as picked.
    t.pointPicked(colSystemNumber, 998, nullptr, 1, 2, 0);
    EXPECT_EQ(t.cell(colSystemNumber, 998), QStringLiteral("998T"));
    EXPECT_FALSE(t.picked(colSystemNumber, 998));
    ASSERT_TRUE(t.compute({}, fields));
    EXPECT_EQ(fields.count, QStringLiteral(" 2"));
    EXPECT_EQ(t.cell(10, 999), QStringLiteral("0.000"));
}

TEST_F(CommonPoints, RefusalsLeaveTheFitStale) {
    // The braces for the options fill the members in order; the second one is space and the third
    // affine.
    struct Case {
        const char* what;
        std::vector<std::array<double, 3>> local, system;
        TransformOptions options;
        const char* message;
    };
    // Local points in one place tell nothing of scale or rotation. Points on one line leave an
    // affine map open across that line, although they would be enough for a similarity.
    const Case cases[] = {
        {"no pairs", {}, {}, {}, "Der er ikke udpeget punkter !"},
        {"two pairs in 3D", {{0, 0, 0}, {10, 0, 1}}, {{1, 0, 0}, {11, 0, 1}}, {false, true, false},
         "Der skal bruges min. 3 punkter"},
        {"coincident local points", {{5, 5, 0}, {5, 5, 0}, {5, 5, 0}}, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {},
         "Punkterne bestemmer ikke en transformation"},
        {"collinear points, affine", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}},
         {false, false, true}, "Punkterne bestemmer ikke en transformation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.clearAll();
        fake.errors.clear();
        pairs(c.local, c.system);
        EXPECT_FALSE(t.compute(c.options, fields)) << c.what;
        ASSERT_EQ(fake.errors.size(), 1);
        // Only the start of the message is compared, so text may follow it.
        EXPECT_TRUE(fake.errors[0].startsWith(QString::fromUtf8(c.message))) << fake.errors[0].toStdString();
        EXPECT_TRUE(t.stale());
        fake.errors.clear();
        // A count of 1 keeps an empty selection from being the reason, so the refusal must come
        // from the stale fit.
        d.selCount = 1;
        EXPECT_FALSE(t.applyToSelection(d));
        EXPECT_EQ(fake.errors.value(0), QStringLiteral("Tryk \"Beregn\" først"));
    }
}

TEST_F(CommonPoints, AffineListingAndFixedScale) {
    // An affine map with areal scale 4 (mean scale 2).
    const std::vector<std::array<double, 3>> local{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}};
    std::vector<std::array<double, 3>> affine, scaled;
    for (const auto& v : local) {
        affine.push_back({4 * v[0] + 100, v[1] + 50, 0});
        scaled.push_back({2 * v[0] + 7, 2 * v[1] - 3, 0});
    }
    pairs(local, affine);
    TransformOptions o;
    o.affine = true;
    ASSERT_TRUE(t.compute(o, fields));
    EXPECT_TRUE(logHas(QStringLiteral(" Målestok = 2.000000")));
    EXPECT_TRUE(logHas(QStringLiteral(" Vmid.    = 0.0000")));
    EXPECT_TRUE(fields.scale.isEmpty());
    // By hand: 4 * 5 + 100 = 120 and 5 + 50 = 55. The point goes in without a height.
    double x = 5, y = 5, z = undefReal;
    t.apply(x, y, z);
    EXPECT_NEAR(x, 120, 1e-9);
    EXPECT_NEAR(y, 55, 1e-9);

    t.clearAll();
    pairs(local, scaled);
    o = {};
    o.fixedScale = true;
    ASSERT_TRUE(t.compute(o, fields));
    // The field still shows the scale 2 found between the pairs, while the fit that is applied
    // keeps lengths: two points 10 apart stay 10 apart.
    EXPECT_EQ(fields.scale, QStringLiteral("2.000000"));
    EXPECT_TRUE(logHas(QStringLiteral(" Målestok fasholdt i beregning = 1.00")));
    double ax = 0, ay = 0, bx = 10, by = 0, az = undefReal, bz = undefReal;
    t.apply(ax, ay, az);
    t.apply(bx, by, bz);
    EXPECT_NEAR(std::hypot(bx - ax, by - ay), 10, 1e-9);
}

TEST_F(CommonPoints, OnePairIsAShiftWithHeights) {
    // One pair cannot give a rotation or a scale, so the fit is the plain difference even with
    // space set: 13 - 10 = 3, 24 - 20 = 4 and 6.5 - 5 = 1.5. The height 1 therefore becomes 2.5.
    pairs({{10, 20, 5}}, {{13, 24, 6.5}});
    TransformOptions o;
    o.space = true;
    ASSERT_TRUE(t.compute(o, fields));
    EXPECT_EQ(t.fitKind(), TransformFitKind::Shift);
    EXPECT_TRUE(logHas(QStringLiteral("Flytning:")));
    // A single pair is met exactly and leaves nothing to make a mean error from.
    EXPECT_TRUE(fields.meanError.isEmpty());
    double x = 0, y = 0, z = 1;
    t.apply(x, y, z);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(z, 2.5);
}

TEST_F(CommonPoints, PictureModeUsesTheSimilarityOnly) {
    Picture_type& pic = d.pictures[1];
    pic.Used = true;
    pic.Bitmap = std::make_shared<QImage>(40, 20, QImage::Format_ARGB32);
    // The frame is 40 wide and 20 high with its centre at (20, 10), and its corners are the local
    // points below.
    pic.Rect = {0, 0, 40, 20, 0};
    d.pictureCount = 1;
    d.activePict = 1;
    const std::vector<std::array<double, 3>> local{{0, 0, 0}, {40, 0, 0}, {0, 20, 0}, {40, 20, 0}};
    std::vector<std::array<double, 3>> shifted;
    for (const auto& v : local) shifted.push_back({2 * v[0] + 100, 2 * v[1] + 200, 0});

    TransformOptions o;
    o.affine = true;
    pairs(local, shifted);
    ASSERT_TRUE(t.compute(o, fields));
    // A picture does not take an affine fit: there is one message and the frame stays where it
    // was.
    EXPECT_FALSE(t.applyToPicture(d));
    EXPECT_EQ(fake.errors.size(), 1);
    EXPECT_EQ(pic.Rect.xmin, 0);

    o = {};
    o.fixedScale = true;
    ASSERT_TRUE(t.compute(o, fields));
    ASSERT_TRUE(t.applyToPicture(d));
    // Scale 1 kept: the frame keeps its size and moves its centre onto the transformed one.
    EXPECT_NEAR(pic.Rect.xmax - pic.Rect.xmin, 40, 1e-9);
    EXPECT_NEAR(pic.Rect.ymax - pic.Rect.ymin, 20, 1e-9);
    // The centre (20, 10) goes to 2 * 20 + 100 = 140 and 2 * 10 + 200 = 220, although the frame
    // itself is not enlarged.
    EXPECT_NEAR((pic.Rect.xmin + pic.Rect.xmax) / 2, 140, 1e-9);
    EXPECT_NEAR((pic.Rect.ymin + pic.Rect.ymax) / 2, 220, 1e-9);
    EXPECT_TRUE(pic.TransP);

    // applyToPicture changes the frame in place, so it is put back before the next fit. That fit
    // has the scale 2 free, and the width becomes 80.
    pic.Rect = {0, 0, 40, 20, 0};
    ASSERT_TRUE(t.compute({}, fields));
    ASSERT_TRUE(t.applyToPicture(d));
    EXPECT_NEAR(pic.Rect.xmax - pic.Rect.xmin, 80, 1e-9);
    EXPECT_NEAR((pic.Rect.ymin + pic.Rect.ymax) / 2, 220, 1e-9);
}

TEST_F(CommonPoints, PairCatalogueRoundTripsUnderEveryAxisOrder) {
    QTemporaryDir dir;
    const std::vector<std::array<double, 3>> local{{-1000.123, 2000.456, 10.5}, {-1250, 2310, 12}, {-980, 2600, 9}};
    const std::vector<std::array<double, 3>> system{{-900, 2100, 11}, {-1150, 2410, 13}, {-880, 2700, 10}};
    for (const char* order : {"NW", "NE", "EN"}) {
        SCOPED_TRACE(order);
        axes(order);
        CommonPointTransform saved;
        for (std::size_t i = 0; i < local.size(); ++i) {
            const int row = int(i) + 1;
            saved.setCell(colLocalNumber, row, QStringLiteral("L%1").arg(row));
            saved.updateXYZ(colLocalNumber, row, local[i][0], local[i][1], local[i][2]);
            saved.setCell(colSystemNumber, row, QStringLiteral("S%1").arg(row));
            saved.updateXYZ(colSystemNumber, row, system[i][0], system[i][1], system[i][2]);
            saved.setCell(colImgX, row, QString::number(10 * row));
            saved.setCell(colImgY, row, QString::number(20 * row));
        }
        const QString path = dir.filePath(QStringLiteral("tr.pkt"));
        ASSERT_TRUE(saved.save(path, true));
        const QStringList lines = saved.savedLines(true);
        EXPECT_EQ(lines.value(0), QStringLiteral(" 8 Antal=3"));
        // One head line and two lines for each pair: 1 + 2 * 3 = 7.
        EXPECT_EQ(lines.size(), 7);
        // The local side of a pair is written first, marked SRS, and the system side follows it,
        // marked TGT.
        EXPECT_TRUE(lines.value(1).contains(QStringLiteral("SRS")));
        EXPECT_TRUE(lines.value(2).contains(QStringLiteral("TGT")));

        CommonPointTransform loaded;
        EXPECT_EQ(loaded.load({path}), 3);
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c < transformTableColumns; ++c) {
                // The columns from colResidual up to colImgX are left out of the comparison; the
                // ones before them and the picture coordinates after them must come back as they
                // were.
                if (c >= colResidual && c < colImgX) continue;
                EXPECT_EQ(loaded.cell(c, r), saved.cell(c, r)) << r << "," << c;
            }
    }
}

TEST_F(CommonPoints, OddPointLinesDropTheLastAndFilesContinueTheRows) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.pkt")), b = dir.filePath(QStringLiteral("b.pkt"));
    // A failed ASSERT_TRUE in here only leaves the lambda, so the test itself would go on after a
    // file that could not be opened.
    const auto write = [](const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(a, " 8 Antal=1\n 6 1 SRS 10.0 20.0 1.0\n 6 2 TGT 11.0 21.0 1.0\n 6 3 SRS 99.0 99.0 1.0\n");
    // This file has no head line, and one of its lines is no point line. Neither stops the
    // loading.
    write(b, " 6 4 SRS 30.0 40.0 1.0\nnot a line\n 6 5 TGT 31.0 41.0 1.0\n");
    // The pairs are 1 with 2 and 4 with 5. If point 3, left over in the first file, were carried
    // on into the second, row 2 would hold 3 and 4.
    EXPECT_EQ(t.load({a, b}), 2);
    EXPECT_EQ(t.cell(colLocalNumber, 1), QStringLiteral("1"));
    EXPECT_EQ(t.cell(colSystemNumber, 1), QStringLiteral("2"));
    EXPECT_EQ(t.cell(colLocalNumber, 2), QStringLiteral("4"));
    EXPECT_EQ(t.cell(colSystemNumber, 2), QStringLiteral("5"));
    EXPECT_TRUE(t.cell(colLocalNumber, 3).isEmpty());
}

TEST_F(CommonPoints, FetchPairsBySameNumber) {
    punkttype* a = point("10", "100", 1, 2, 3);
    point("10", "100", 5, 6, 7);
    punkttype* b = point("11", "100", 8, 9, 1);
    point("11", "100", 10, 11, 2);
    point("12", "100", 0, 0, 0);
    for (punkttype* p = d.pointHead; p; p = p->next) p->vis = true;
    // The selected point of each number gives the local side and the other one with that number
    // the system side. Number 12 occurs once and gives no pair.
    a->selected = b->selected = true;
    EXPECT_EQ(t.fetchPairsByNumber(d), 2);
    EXPECT_EQ(t.cell(colSystemNumber, 2), QStringLiteral("11"));
    EXPECT_TRUE(t.picked(colLocalNumber, 2));
    ASSERT_TRUE(t.compute({}, fields));
    // Two pairs settle a plane similarity exactly, so point 10 at (1, 2) must land on its partner
    // at (5, 6).
    double x = 1, y = 2, z = undefReal;
    t.apply(x, y, z);
    EXPECT_NEAR(x, 5, 1e-9);
    EXPECT_NEAR(y, 6, 1e-9);
}

} // namespace
} // namespace kvp
