// The construction windows under a real X server (Xvfb, no window manager): the title the X
// server holds for each function, and a screenshot from the server in which the controls
// show and "&Gem" is greyed while there is no new point. The checks run in a child run of
// this test program.
#include "editor/calc/constructionpointsform.h"
#include "editor/calc/distanceform.h"
#include "editor/calc/newpointform.h"
#include "editor/calc/radiusform.h"
#include "editor/calc/trilaterationform.h"

#include "editor/calc/tests/fakehost.h"
#include "editor/procedures/drawingstate.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/qtprint.h"
#include "platform/tests/xwindowcheck.h"
#include "platform/tests/xserver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Shows the construction windows one after another and judges them by pictures taken from the X
// server, counting dark pixels inside the rectangles of single controls. The program runs twice:
// the outer test starts a child under Xvfb, and the child test does the real checks. An
// environment variable tells the two runs apart and gives the child its folder for screenshots.
// Each window is hidden before the next one is shown, and a missing picture ends the child test at
// once.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp {
namespace {

// Empty or unset means the outer run, where the child test skips. Set means the child run, where
// the outer test skips and so does not start a further child.
const char* childVariable = "KVP_XVFB_CONSTRUCTION";

// Pixels darker than `below` inside a widget's rectangle of the window's shot.
int darkPixels(const QImage& shot, const QWidget* window, const QWidget* c, int below) {
    // The shot covers the whole window, so the widget's corner is first mapped from its own
    // coordinates to the window's. This works for nested widgets too.
    return test::darkPixels(shot, QRect(c->mapTo(window, QPoint(0, 0)), c->size()), below);
}

// Shows the window, checks its title on the X server, and gives its screenshot.
QImage shoot(QWidget* w, const QString& title, const QString& file) {
    // Gives a null image when the window never gets exposed, which is why the callers assert on
    // the result before they count pixels.
    w->show();
    w->raise();
    if (!QTest::qWaitForWindowExposed(w)) return {};
    // Exposure tells that the window is on the screen, not that the painting has finished, so the
    // event loop gets a little more time before the shot.
    QTest::qWait(150);
    EXPECT_EQ(test::xName(w), title);
    const QImage shot = test::xShot(w, file);
    EXPECT_FALSE(shot.isNull()) << file.toStdString();
    // Equal sizes mean that one widget unit is one pixel of the shot, which the rectangles in
    // darkPixels rely on.
    EXPECT_EQ(shot.size(), w->size());
    return shot;
}

// "&Gem" shows greyed (or not) beside the always enabled "&Luk".
void expectGem(const QImage& shot, QWidget* w, QPushButton* gem, QPushButton* close, bool enabled,
               const QString& what) {
    // The enabled neighbour in the same shot is the yardstick, so the greyed limit follows the
    // font. With 30 dark pixels in the close button the limit is 30 / 3 + 1 = 11, and a greyed
    // caption may have at most 10.
    const int gemText = darkPixels(shot, w, gem, 110), closeText = darkPixels(shot, w, close, 110);
    EXPECT_GT(closeText, 3) << what.toStdString();
    if (enabled)
        EXPECT_GT(gemText, 3) << what.toStdString();
    else
        EXPECT_LT(gemText, closeText / 3 + 1) << what.toStdString();
    // The higher limit of 230 also counts light grey text, so a button with no caption at all
    // fails here although it passes as greyed above.
    EXPECT_GT(darkPixels(shot, w, gem, 230), 3) << what.toStdString(); // greyed, not missing
}

// Goes through the windows in one test, reusing a window object for its several functions. The
// drawing and the construction state are reset first, so no new point is left from elsewhere.
TEST(XvfbConstructionChild, WindowsShowTheirCaptionsAndAGreyedGem) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    resetDrawing();
    resetConstructionState();
    // Created before the windows that are given it, so it outlives them.
    test::FakeHost host;

    TKonsPktForm kons(host);
    kons.move(20, 20);
    struct Kind {
        ConstructionKind kind;
        const char* caption;
        const char* file;
    };
    const Kind kinds[] = {
        {ConstructionKind::LineLine, "Skæring: linie/linie", "kons_801.png"},
        {ConstructionKind::Extend1, "Forlæng til skæring 1", "kons_802.png"},
        {ConstructionKind::Extend2, "Forlæng til skæring 2", "kons_803.png"},
        {ConstructionKind::LineAngle, "Vinkel mellem 2 linier", "kons_804.png"},
        {ConstructionKind::CornerArc, "Hjørne Afskæring: Cirkelbue", "kons_810.png"},
        {ConstructionKind::CornerLine, "Hjørne Afskæring: Linie", "kons_811.png"},
        {ConstructionKind::ForwardIntersection, "Fremskæring", "kons_812.png"},
    };
    for (const Kind& k : kinds) {
        // Hidden before the function changes, so that shoot shows it afresh with the new title.
        kons.hide();
        kons.setFunction(k.kind);
        const QString title = QString::fromUtf8(k.caption);
        const QImage shot = shoot(&kons, title, folder + QLatin1Char('/') + QLatin1String(k.file));
        ASSERT_FALSE(shot.isNull());
        // The two corner functions are expected to have the save button enabled from the start.
        // The other five need a new point first, so theirs must be grey.
        const bool corner = k.kind == ConstructionKind::CornerArc || k.kind == ConstructionKind::CornerLine;
        expectGem(shot, &kons, kons.Button1, kons.Button2, corner, title);
        EXPECT_GT(darkPixels(shot, &kons, kons.GroupBox1, 160), 20) << k.caption;
    }
    kons.hide();

    TaddPktFrm two(host);
    two.move(20, 20);
    {
        // Before a function is chosen the window bears its general title, and saving is already
        // greyed.
        const QImage shot =
            shoot(&two, QStringLiteral("Nyt Punkt"), folder + QStringLiteral("/nyt_punkt_2.png"));
        ASSERT_FALSE(shot.isNull());
        expectGem(shot, &two, two.Button1, two.Button2, false, QStringLiteral("Nyt Punkt"));
    }
    const std::pair<ConstructionKind, const char*> twoKinds[] = {
        {ConstructionKind::CircleCircle, "Cirkelskæring"},
        {ConstructionKind::Orthogonal, "Ortogonal konstruktion"},
        {ConstructionKind::Polar, "Polær konstruktion"},
    };
    for (const auto& [kind, caption] : twoKinds) {
        two.hide();
        two.setFunction(kind);
        const QString title = QString::fromUtf8(caption);
        // The file name takes the numeric value of the kind, so the pictures of one run do not
        // overwrite each other.
        const QImage shot = shoot(&two, title, folder + QStringLiteral("/nyt_punkt_%1.png").arg(int(kind)));
        ASSERT_FALSE(shot.isNull());
        expectGem(shot, &two, two.Button1, two.Button2, false, title);
    }
    two.hide();

    TaddPkt4Frm four(host);
    four.move(20, 20);
    {
        const QImage shot =
            shoot(&four, QStringLiteral("Nyt Punkt"), folder + QStringLiteral("/nyt_punkt_4.png"));
        ASSERT_FALSE(shot.isNull());
        expectGem(shot, &four, four.Button1, four.Button2, false, QStringLiteral("Nyt Punkt"));
        four.hide();
        // The same window changes its title when started, but still has no point to save.
        four.start();
        const QImage started =
            shoot(&four, QStringLiteral("Trilateration"), folder + QStringLiteral("/trilateration.png"));
        ASSERT_FALSE(started.isNull());
        expectGem(started, &four, four.Button1, four.Button2, false, QStringLiteral("Trilateration"));
    }
    four.hide();

    TradFrm radius(host);
    radius.move(20, 20);
    {
        const QImage shot = shoot(&radius, QStringLiteral("Radius"), folder + QStringLiteral("/radius.png"));
        ASSERT_FALSE(shot.isNull());
        EXPECT_GT(darkPixels(shot, &radius, radius.Button1, 110), 3);
        EXPECT_GT(darkPixels(shot, &radius, radius.Label1, 110), 3);
    }
    radius.hide();

    TafstFrm distance(host);
    distance.move(20, 20);
    distance.resize(360, 380);
    const char* pages[] = {"2D", "3D", "Sand", "Ellip"};
    distance.show();
    for (int i = 0; i < 4; ++i) {
        // The page is switched before the shot, because only the current page is visible and
        // currentWidget below must be the one in the picture.
        distance.PageControl1->setCurrentIndex(i);
        const QImage shot = shoot(&distance, QStringLiteral("Afstand"),
                                  folder + QStringLiteral("/afstand_%1.png").arg(QLatin1String(pages[i])));
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(distance.PageControl1->tabText(i), QLatin1String(pages[i]));
        EXPECT_GT(darkPixels(shot, &distance, distance.PageControl1->currentWidget(), 110), 20) << pages[i];
        EXPECT_GT(darkPixels(shot, &distance, distance.Button1, 110), 3);
    }
    distance.hide();
}

// Runs in the ordinary program and hands the checks over to a child limited to the child suite by
// its filter.
TEST(XvfbConstruction, WindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbConstructionChild.*"), 1);
}

} // namespace
} // namespace kvp
