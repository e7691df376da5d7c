/*
 * Checks a grid of points or lines laid in a picked window, and a net of named square cells. The
 * corners go into d through window(), and the answers to the dialogs are queued in cmd.choices,
 * fake.textAnswers and fake.acceptAnswers before gridInWindow or squareNet runs, since the
 * commands ask while they work. Afterwards the tests read the questions and errors that were
 * recorded, and the points and texts in the drawing.
 */
#include "commandfake.h"

#include "common/geometry/terrain_grid.h"
#include "editor/procedures/squarenet.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QTemporaryDir>

namespace kvp::test {
namespace {

using GridTest = CommandTest;

// Stores the corners as picked, without sorting them, so that the commands have to cope with any
// order.
void window(DrawingState& d, double x1, double y1, double x2, double y2) {
    d.pickX1 = x1;
    d.pickY1 = y1;
    d.pickX2 = x2;
    d.pickY2 = y2;
}

TEST_F(GridTest, PointsOfAWindowEdgesIncluded) {
    window(d, 50, 30, 0, 0); // picked in either order
    cmd.choices = {1};
    fake.textAnswers = {QStringLiteral("10")};
    fake.acceptAnswers = {true};
    EXPECT_EQ(gridInWindow(d), 24);
    EXPECT_EQ(fake.questions, QStringList{" Der dannes 15 nye punkter."});
    EXPECT_EQ(cmd.shownChoices, QStringList{"Grid linjer|Grid punkter"});
    ASSERT_EQ(d.pointCount, 24);
    EXPECT_EQ(d.selCount, 24);
    EXPECT_EQ(fake.undoLabels.size(), 1);
    // Columns from x = 0, each from y = 0 upwards, all single points.
    const std::vector<punkttype*> p = points();
    // Spacing 10 on 50 by 30 gives 6 columns of 4 points, 24 in all. Index 3 is thus the top of
    // the first column and index 4 the foot of the second.
    EXPECT_DOUBLE_EQ(p[3]->xp, 0);
    EXPECT_DOUBLE_EQ(p[3]->yp, 30);
    EXPECT_DOUBLE_EQ(p[4]->xp, 10);
    EXPECT_DOUBLE_EQ(p[23]->xp, 50);
    for (const punkttype* q : p)
        EXPECT_EQ(q->gkod, 0);
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(GridTest, LinesAreColumnsThenRows) {
    window(d, 0, 0, 20, 10);
    cmd.choices = {0};
    fake.textAnswers = {QStringLiteral("10")};
    fake.acceptAnswers = {true};
    // Three columns of 2 points come first, then two rows of 3, since a line has a point at each
    // crossing. The rows therefore start at indexes 6 and 9.
    EXPECT_EQ(gridInWindow(d), 3 * 2 + 2 * 3);
    EXPECT_EQ(codes(), (QStringList{"100.1", "100.9", "100.1", "100.9", "100.1", "100.9", //
                                    "100.1", "100.1", "100.9", "100.1", "100.1", "100.9"}));
    EXPECT_EQ(points()[6]->yp, 0);
    EXPECT_EQ(points()[9]->yp, 10);
}

TEST_F(GridTest, SpacingLimits) {
    window(d, 0, 0, 50, 30);
    // The spacing may equal the shorter side of the window, 30, but not exceed it; zero and tiny
    // values are refused too.
    struct Case {
        const char* spacing;
        bool valid;
    } cases[] = {{"30", true}, {"30.5", false}, {"0", false}, {"1e-7", false}};
    for (const Case& c : cases) {
        fake.errors.clear();
        fake.questions.clear();
        cmd.choices = {1};
        fake.textAnswers = {QString::fromLatin1(c.spacing)};
        // The question is declined, so a valid spacing gets as far as asking but adds no points.
        // That keeps the count at 0 for the check after the loop.
        fake.acceptAnswers = {false};
        gridInWindow(d);
        EXPECT_EQ(fake.errors.isEmpty(), c.valid) << c.spacing;
        EXPECT_EQ(fake.questions.size(), c.valid ? 1 : 0) << c.spacing;
    }
    EXPECT_EQ(d.pointCount, 0);
}

TEST_F(GridTest, HeightsFromTheTerrainPlusTheDefault) {
    // A flat grid of height 12 under the window (internal x is the negated easting under EN).
    axes("EN");
    auto grid = std::make_shared<TGrd>();
    grid->CreateBase(20, 20, 0, 0, 10, 12);
    d.terrainGrid = grid;
    d.terrainActive = true;
    d.zFromTerrain = true;
    d.defaultZ = 0.5;
    // These picks are eastings 50 to 60. One spacing of 10 each way gives 2 by 2 points, with
    // height 12 + 0.5 = 12.5.
    window(d, -50, 50, -60, 60);
    cmd.choices = {1};
    fake.textAnswers = {QStringLiteral("10")};
    fake.acceptAnswers = {true};
    ASSERT_EQ(gridInWindow(d), 4);
    for (const punkttype* p : points())
        EXPECT_DOUBLE_EQ(p->zp, 12.5);
}

TEST_F(GridTest, SquareNetCellNames) {
    axes("EN");
    // Easting 720000..721000, northing 6177000..6178000 (xp = -easting).
    window(d, -721000, 6177000, -720000, 6178000);
    // The first answer accepts the net, the second declines the list file.
    fake.acceptAnswers = {true, false};
    const int cells = squareNet(d, 2);
    EXPECT_EQ(fake.questions, (QStringList{" Der dannes 9 net-celler.  ", " Udskriv liste til fil ?"}));
    // The net reaches one cell beyond the window: eastings 719..721, northings 6177..6178.
    ASSERT_EQ(cells, 6);
    QStringList names;
    for (const txt_type* t = d.textHead; t; t = t->next)
        names << t->txt;
    // xp runs upwards and is the negated easting, so the eastings fall from 721 to 719, and the
    // northing rises within each.
    EXPECT_EQ(names, (QStringList{"1km_6177_721", "1km_6178_721", "1km_6177_720", "1km_6178_720",
                                  "1km_6177_719", "1km_6178_719"}));
    // The cell 1km_6177_720: its info line, corners, text and numbers.
    const txt_type* t = d.textHead->next->next;
    EXPECT_DOUBLE_EQ(t->xp, -720500);
    EXPECT_DOUBLE_EQ(t->yp, 6177500);
    EXPECT_EQ(t->size, 5000);
    EXPECT_EQ(t->just, 7);
    EXPECT_DOUBLE_EQ(t->rot, 180);
    ASSERT_TRUE(t->info);
    EXPECT_EQ(t->info->info, QStringLiteral("80 KN1kmDK: 1km_6177_720"));
    const std::vector<punkttype*> p = points();
    // Six cells of four corners make 24 points. The third cell starts at index 8 and its corners
    // share the number 3.
    ASSERT_EQ(p.size(), 24u);
    const struct {
        double x, y;
        const char* code;
    } corners[] = {{-720000, 6178000, "100.1"},
                   {-721000, 6178000, "100.1"},
                   {-721000, 6177000, "100.1"},
                   {-720000, 6177000, "100.8"}};
    for (int k = 0; k < 4; ++k) {
        const punkttype* c = p[std::size_t(8 + k)];
        EXPECT_DOUBLE_EQ(c->xp, corners[k].x);
        EXPECT_DOUBLE_EQ(c->yp, corners[k].y);
        EXPECT_EQ(c->pkode, QString::fromLatin1(corners[k].code));
        EXPECT_EQ(c->pktnr, QStringLiteral("3"));
        // Corners and text point to the same info object, not to equal copies.
        EXPECT_EQ(c->info, t->info);
        // Only the digit-8 corner that ends the cell is selected, which gives the count of 6 at
        // the end, one per cell.
        EXPECT_EQ(c->selected, k == 3);
    }
    EXPECT_EQ(p[12]->pktnr, QStringLiteral("4"));
    EXPECT_EQ(d.selCount, 6);
}

TEST_F(GridTest, SquareNetListAndRefusals) {
    axes("EN");
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("Kvadratnet.lst"));
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scope(presenter);
    // Accepting the list question opens a file dialog, so the file name has to be queued before
    // squareNet runs.
    presenter.answerFiles(platform::FileChoice{{list}, 1});
    window(d, -721000, 6177000, -720000, 6178000);
    fake.acceptAnswers = {true, true};
    ASSERT_EQ(squareNet(d, 2), 6);
    const platform::ReadLinesResult r = platform::readTextFile(list);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.lines.size(), 6);
    // The list has true eastings, not negated: the name, then the corner with low easting and high
    // northing, then the opposite one.
    EXPECT_EQ(r.lines[2].simplified(),
              QStringLiteral("1km_6177_720 720000.000 6178000.000 721000.000 6177000.000"));

    // A window smaller than the cell in either direction is refused.
    fake.errors.clear();
    // One side is now 999 m, a metre short of the 1 km cell, while the other still fits.
    window(d, -721000, 6177000, -720001, 6178000);
    EXPECT_EQ(squareNet(d, 2), 0);
    EXPECT_EQ(fake.errors, QStringList{"Ugyldig net afstand !"});
}

} // namespace
} // namespace kvp::test
