// The window "Profil" under a real X server (Xvfb, no window manager): its title as the X
// server holds it, and a screenshot from the server that shows the red terrain line, the blue
// vertex lines and the labels. The checks run in a child run of this test program.
#include "dialogtest.h"

#include "common/dialogs/profilewindow.h"
#include "platform/tests/xwindowcheck.h"

namespace kvp {
namespace {

const char* childVariable = "KVP_XVFB_PROFILE";
using test::xName;

int pixelsLike(const QImage& shot, const QRect& r, const std::function<bool(QColor)>& like) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom() && y < shot.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < shot.width(); ++x)
            if (like(QColor(shot.pixel(x, y)))) ++n;
    return n;
}

TEST(XvfbProfileChild, ProfilShowsItsCaptionPictureAndLabels) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    ProfileData p;
    p.vertices = {{0, 0, 10, 0}, {0, 60, 14, 60}, {0, 120, 19, 120}};
    p.totalLength = 120;
    for (int k = 0; k <= 120; k += 2)
        p.samples.push_back({0, double(k), 10 + 0.075 * k, 0, double(k)});
    p.marks = {{30, profileCrossingColour, 12.25}, {90, profileNearPointColour, 16.75}};
    p.minHeight = 10;
    p.maxHeight = 19;
    TortogonalF w;
    w.move(20, 20);
    w.setProfile(p);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(200);
    EXPECT_EQ(xName(&w), QStringLiteral("Profil"));
    const QString file = folder + QStringLiteral("/profil.png");
    const QImage shot = test::xShot(&w, file);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), w.size());
    const QRect box(w.PaintBox1->mapTo(&w, QPoint(0, 0)), w.PaintBox1->size());
    const int red = pixelsLike(shot, box, [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; });
    const int blue = pixelsLike(shot, box, [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; });
    EXPECT_GT(red, box.width()); // the terrain line, two pixels wide, across the picture
    EXPECT_GT(blue, 50);         // the dashed vertex lines
    for (QWidget* c : {static_cast<QWidget*>(w.Label1), static_cast<QWidget*>(w.Label3),
                       static_cast<QWidget*>(w.Button1)}) {
        const QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
        EXPECT_GT(pixelsLike(shot, r, [](QColor col) { return col.lightness() < 160; }), 3)
            << c->metaObject()->className();
    }
    w.close();
}

TEST(XvfbProfile, ProfilUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbProfileChild.*"), 1);
}

} // namespace
} // namespace kvp
