/*
 * Builds the about box over a scripted drawing and reads its widgets back, checking the field
 * texts, the extents for several axis orders and the delay before closing. The drawing supplies
 * positions, counts and file names, while axis order, decimals, folder and job come from the
 * shared suite object. That object outlives a test, so the fixture resets it on both sides, and
 * the tests write their settings there before they construct the box. Extents and delays are also
 * checked through their free functions, without a window.
 */
#include "common/dialogs/aboutbox.h"

#include "common/data/tovrfiles.h"
#include "common/data/undef.h"
#include "dialogtest.h"

#include <QTabWidget>

using namespace kvp;
using Position = DrawingSummary::Position;

namespace {
// A drawing whose point and selection counts both derive from positions, so filling that list is
// enough to change them. The text, info-line and picture counts are fixed.
class FakeDrawing : public DrawingSummary {
  public:
    QList<Position> positions;
    QString terrain;
    QString catalogueFile() const override { return "/data/skel.pkt"; }
    int pointCount() const override { return int(positions.size()); }
    int textCount() const override { return 0; }
    int infoLineCount() const override { return 2; }
    int selectedCount() const override {
        return int(
            std::count_if(positions.begin(), positions.end(), [](const Position& p) { return p.selected; }));
    }
    QString terrainGridFile() const override { return terrain; }
    int usedPictureCount() const override { return 1; }
    QList<Position> visiblePositions() const override { return positions; }
};

class AboutTest : public testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        FillTovrParDefaults(suite().tovrPar);
        ApplyTovrSettings(suite());
    }
    // Drops the decimals, axis order, folder and job a test wrote into the shared suite, so the
    // next test doesn't inherit them.
    void TearDown() override { resetSuite(); }
};
} // namespace

TEST_F(AboutTest, EmptyDrawingShowsDashesInAllTwelveFields) {
    FakeDrawing empty;
    TAboutBox box(&empty);
    // Three columns with four fields each give the twelve; with no positions there is no extent to
    // format.
    for (size_t c = 0; c < 3; ++c)
        for (QLineEdit* f : {box.MinFields[c], box.MaxFields[c], box.SelMinFields[c], box.SelMaxFields[c]})
            EXPECT_EQ(f->text(), "-");
    EXPECT_EQ(box.Headings[0]->text(), "   Y");
    EXPECT_EQ(box.TerrainLabel->text(), "DTM-grid ikke indlæst");
    // isHidden() reports an explicit hide, so it can be checked on a box that was never shown,
    // where isVisible() would be false for every field.
    EXPECT_TRUE(box.TerrainField->isHidden());
    EXPECT_EQ(box.CatalogueField->text(), "/data/skel.pkt"); // paths as they are spelt
    EXPECT_EQ(box.windowTitle(), "Om MAV...");
    EXPECT_EQ(box.Pages->currentIndex(), 0);
}

// An E column shows xp negated and a W column shows it as stored: xp -567000.25 reads "567000.25"
// under "EN" but "-567000.25" under "NW". The height stays in the third column whatever the order.
TEST_F(AboutTest, ColumnsFollowTheAxisOrder) {
    suite().coordDecimals = 2;
    suite().heightDecimals = 2;
    const QList<Position> one = {{-567000.25, 6200000.5, 12.25, false}};
    const struct {
        const char* order;
        const char* c1;
        const char* c2;
    } cases[] = {{"EN", "567000.25", "6200000.50"},
                 {"NE", "6200000.50", "567000.25"},
                 {"NW", "6200000.50", "-567000.25"}};
    for (const auto& c : cases) {
        const AboutExtents e = ComputeAboutExtents(one, c.order);
        EXPECT_EQ(e.min[0], c.c1) << c.order;
        EXPECT_EQ(e.max[0], c.c1) << c.order;
        EXPECT_EQ(e.min[1], c.c2) << c.order;
        EXPECT_EQ(e.max[1], c.c2) << c.order;
        EXPECT_EQ(e.min[2], "12.25");
        EXPECT_EQ(e.selMin[0], "-") << "nothing selected";
    }
    // Two points, the second selected and without height: a negated column takes its minimum
    // from the largest xp; heightless points leave the height column alone.
    const QList<Position> two = {{-100, 10, 5, false}, {-300, 30, undefReal, true}};
    // Negating xp -100 and -300 gives 100 and 300, so the column's minimum comes from -100. The
    // selected extents see the second point alone, hence 300.00, and a dash for its undefined
    // height.
    const AboutExtents e = ComputeAboutExtents(two, "EN");
    EXPECT_EQ(e.min[0], "100.00");
    EXPECT_EQ(e.max[0], "300.00");
    EXPECT_EQ(e.min[1], "10.00");
    EXPECT_EQ(e.max[1], "30.00");
    EXPECT_EQ(e.min[2], "5.00");
    EXPECT_EQ(e.selMin[0], "300.00");
    EXPECT_EQ(e.selMin[2], "-");
}

TEST_F(AboutTest, TerrainGridAndCountsShow) {
    FakeDrawing d;
    d.terrain = "/data/dhm/terræn.tif";
    d.positions = {{-1, 1, 1, true}};
    TAboutBox box(&d);
    EXPECT_EQ(box.TerrainLabel->text(), "Aktiv DTM-grid: ");
    EXPECT_EQ(box.TerrainField->text(), "/data/dhm/terræn.tif");
    EXPECT_FALSE(box.TerrainField->isHidden());
    EXPECT_EQ(box.PointsField->text(), "1");
    EXPECT_EQ(box.SelectedField->text(), "1");
    EXPECT_EQ(box.InfoLinesField->text(), "2");
}

// The remaining delay is 500 less the elapsed time, never below zero: 120 leaves 380, and 9000
// leaves 0.
TEST_F(AboutTest, ClosingWaitsOutHalfASecond) {
    EXPECT_EQ(RemainingCloseDelay(0), 500);
    EXPECT_EQ(RemainingCloseDelay(120), 380);
    EXPECT_EQ(RemainingCloseDelay(500), 0);
    EXPECT_EQ(RemainingCloseDelay(9000), 0);
    FakeDrawing d;
    TAboutBox box(&d);
    qint64 now = 100;
    // The clock captures now by reference, so the test decides the time and needs no real waiting.
    // open() returns at once, unlike exec(), which lets the test go on to click.
    box.setClock([&] { return now; });
    box.open();
    QApplication::processEvents();
    box.OKButton->click();
    EXPECT_TRUE(box.isVisible()); // the close waits
    EXPECT_TRUE(box.closePending());

    TAboutBox late(&d);
    // The clock already reads 600 when it is installed and the click still closes at once, so its
    // reading counts as the elapsed time itself. The click on the panel ends in Accepted.
    now = 600;
    late.setClock([&] { return now; });
    late.open();
    QApplication::processEvents();
    QTest::mouseClick(late.TopPanel, Qt::LeftButton);
    EXPECT_FALSE(late.isVisible());
    EXPECT_EQ(late.result(), QDialog::Accepted);
}

TEST_F(AboutTest, TheFolderAndCatalogueShowWithTheirSpellingOnDiskAndTheJobInCapitals) {
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/Projekt Vejle");
    QFile f(dir.path() + "/Projekt Vejle/Skel.pkt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Overrides the fixed catalogue name so that it can point into the temporary folder.
    struct NamedDrawing : FakeDrawing {
        QString name;
        QString catalogueFile() const override { return name; }
    } d;
    d.name = dir.path() + "/PROJEKT VEJLE/SKEL.PKT"; // as an upper-casing caller might give it
    suite().settingsFolder = dir.path() + "/projekt vejle";
    suite().currentJob = " Udstykning ";
    TAboutBox box(&d);
    EXPECT_EQ(box.CatalogueField->text(), dir.path() + "/Projekt Vejle/Skel.pkt");
    EXPECT_EQ(box.ProjectField->text(), dir.path() + "/Projekt Vejle");
    // On a case-sensitive file system this holds only if the field has the real spelling, as the
    // folder given in the settings differs in case.
    EXPECT_TRUE(QFileInfo(box.ProjectField->text()).isDir());
    EXPECT_EQ(box.JobField->text(), "UDSTYKNING");
}

TEST_F(AboutTest, Screenshot) {
    FakeDrawing d;
    d.terrain = "/data/dhm/terræn.tif";
    d.positions = {{-567000.25, 6200000.5, 12.25, true}, {-567100, 6200100, 14.5, false}};
    suite().axisOrder = "EN";
    suite().settingsFolder = "/data/projekt";
    suite().currentJob = "Udstykning Vejle";
    TAboutBox box(&d);
    // Saving the shot also shows the box and processes events; the isVisible() checks below depend
    // on that. Fields on the tab page not in front report false.
    const QString info = saveScreenshot(&box, "about_box_info");
    EXPECT_TRUE(box.ProjectField->isVisible());
    EXPECT_EQ(box.ProjectField->text(), "/data/projekt");
    EXPECT_EQ(box.JobField->text(), "UDSTYKNING VEJLE");
    EXPECT_EQ(box.TitleLabel->text(), "Kvp Grafisk Editor");
    EXPECT_EQ(box.VersionLabel->text(), "Kvp Version 6.6.0 (2026.06.01) (32)");
    box.Pages->setCurrentIndex(1);
    const QString data = saveScreenshot(&box, "about_box");
    EXPECT_FALSE(box.ProjectField->isVisible());
    EXPECT_TRUE(box.PointsField->isVisible());
    EXPECT_EQ(box.PointsField->text(), "2");
    // The images are read back from the saved files, so two failed saves would load as equal null
    // images and fail here as well.
    EXPECT_EQ(box.SelectedField->text(), "1");
    // The picture shows a page of its own for each: the two shots differ.
    EXPECT_NE(QImage(info), QImage(data));
}
