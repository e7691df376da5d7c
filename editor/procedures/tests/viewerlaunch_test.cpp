// The arguments the 3D viewer is started with, through a recording stand-in of the launcher.
#include "drawingfixture.h"

#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "editor/procedures/viewerlaunch.h"

namespace kvp::test {
namespace {

TEST_F(DrawingTest, ViewerArgumentsAsTheViewerReadsThem) {
    // The members are the centre's x and y, then the extent along x and along y. The argument
    // lists have y before x, so 2000.250 comes before -1000.500 and 20.000 before 30.000.
    const ViewerView view{-1000.5, 2000.25, 30, 20};
    // An empty or blank name becomes a single dash, which keeps the later arguments in their
    // positions. An undefined height is twelve dashes in the terrain lists but 0.000 for a
    // selection, and the extent turns into two dashes when it is not wanted.
    struct Case {
        const char* name;
        QStringList arguments, expected;
    } cases[] = {
        {"terrain with the view's extent",
         terrainViewerArguments(QStringLiteral("/p/"), QStringLiteral("/t/dtm.tif"), QString(), QStringLiteral("  "),
                                view, 12.5, true, QStringLiteral("/k/3d.kod")),
         {"/p/", "/t/dtm.tif", "-", "-", "2000.250", "-1000.500", "12.500", "20.000", "30.000", "/k/3d.kod"}},
        {"terrain without the extent",
         terrainViewerArguments(QStringLiteral("/p/"), QString(), QStringLiteral("b.bmp"), QStringLiteral("x.pkt"),
                                view, undefReal, false, QStringLiteral("/k/3d.kod")),
         {"/p/", "-", "b.bmp", "x.pkt", "2000.250", "-1000.500", "------------", "-", "-", "/k/3d.kod"}},
        {"the selection",
         selectionViewerArguments(QStringLiteral("/p/"), QStringLiteral("/tmp/job_tmp.pkt"), -10, 20, undefReal),
         {"/p/", "-", "-", "/tmp/job_tmp.pkt", "20.000", "-10.000", "0.000"}},
        {"a terrain file just written",
         terrainFileViewerArguments(QStringLiteral("/p/"), QStringLiteral("kvp3d.asc"), QStringLiteral("kvp3d.bmp"),
                                    undefReal),
         {"/p/", "kvp3d.asc", "kvp3d.bmp", "-", "0.0", "0.0", "------------"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.arguments, c.expected) << c.name;
}

TEST_F(DrawingTest, ViewerStartPointInTheCataloguesColumnOrder) {
    // The drawing holds the negated easting in x under "NE" and "EN"; the viewer reads its start
    // point and extent as a catalogue line's two columns.
    const ViewerView view{-600100.5, 6200200.25, 30, 20};
    // Across and along follow the start point's columns: the extent of 30 belongs to x, so it
    // comes first under EN, where x leads. NW has the columns of NE but keeps the stored sign.
    struct Case {
        const char* order;
        const char *first, *second, *across, *along;
    } cases[] = {{"NE", "6200200.250", "600100.500", "20.000", "30.000"},
                 {"EN", "600100.500", "6200200.250", "30.000", "20.000"},
                 {"NW", "6200200.250", "-600100.500", "20.000", "30.000"}};
    // The axis order is suite state that outlives this test. The checks in the loop are EXPECT and
    // not ASSERT, so a failing case still reaches the line that puts it back.
    const QString saved = suite().axisOrder;
    for (const Case& c : cases) {
        suite().axisOrder = QString::fromLatin1(c.order);
        const QStringList a = terrainViewerArguments(QStringLiteral("/p/"), QString(), QString(), QString(), view,
                                                     undefReal, true, QString());
        // Positions 4 and 5 hold the start point, 6 the height, and 7 and 8 the extent.
        EXPECT_EQ(a.mid(4, 2), (QStringList{c.first, c.second})) << c.order;
        EXPECT_EQ(a.mid(7, 2), (QStringList{c.across, c.along})) << c.order;
        EXPECT_EQ(selectionViewerArguments(QStringLiteral("/p/"), QString(), view.centreX, view.centreY, 0).mid(4, 2),
                  (QStringList{c.first, c.second}))
            << c.order;
        // The setup file has the same two columns as its fifth and sixth line, padded on the left,
        // hence the trimming.
        const QStringList lines = viewerSetupLines(QStringLiteral("/p/"), QString(), QString(), QString(), view, 0);
        EXPECT_EQ(lines[4].trimmed(), QString::fromLatin1(c.first)) << c.order;
        EXPECT_EQ(lines[5].trimmed(), QString::fromLatin1(c.second)) << c.order;
    }
    suite().axisOrder = saved;
}

TEST_F(DrawingTest, ViewerSetupFileHasNineLinesWithPaddedNumbers) {
    const QStringList lines = viewerSetupLines(QStringLiteral("/p/"), QString(), QStringLiteral("b.bmp"),
                                               QString(), ViewerView{-1, 2, 3, 4}, undefReal);
    // The size must hold before the lines are indexed, so a wrong count ends the test here.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[1], QStringLiteral("-"));
    // Numbers are right-aligned in 12 characters, and the dashes for an undefined height fill the
    // same width.
    EXPECT_EQ(lines[4], QStringLiteral("       2.000"));
    EXPECT_EQ(lines[6], QStringLiteral("------------"));
}

// Starts no process: it keeps the arguments of each call in order and reports success, so the
// caller carries on as after a real start.
class RecordingViewer final : public ViewerLauncher {
  public:
    QList<QStringList> starts;
    bool startViewer(const QStringList& arguments, bool) override {
        starts << arguments;
        return true;
    }
};

TEST(ViewerLauncherTest, AnInstalledLauncherReceivesTheStartsUntilRemoved) {
    RecordingViewer viewer;
    // Installing returns the launcher that was active. It has to go back before viewer leaves
    // scope, or the global launcher would point to a destroyed object.
    ViewerLauncher* before = setViewerLauncher(&viewer);
    EXPECT_TRUE(viewerLauncher().startViewer({QStringLiteral("a")}, false));
    setViewerLauncher(before);
    // Comparing addresses shows that the recorder is no longer the active one, without starting
    // anything.
    EXPECT_NE(&viewerLauncher(), &viewer);
    ASSERT_EQ(viewer.starts.size(), 1);
}

} // namespace
} // namespace kvp::test
