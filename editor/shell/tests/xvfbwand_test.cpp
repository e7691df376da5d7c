// The raster-to-vector dialog and the SVG symbol viewer under a real X server (Xvfb, no
// window manager): each window's title as the server holds it, and its picture from the
// server shows its texts and, in the viewer, the symbol. The checks run in a child run of
// this test program on the test's own Xvfb.
#include "editor/shell/tests/mavtestapp.h"

#include "common/pictures/pictures.h"
#include "editor/dialogs/showsvgwindow.h"
#include "editor/dialogs/tovektordialog.h"
#include "platform/tests/xwindowcheck.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

const char* childVariable = "KVP_XVFB_WAND";

class XvfbWandChild : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = qEnvironmentVariable(childVariable);
        if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    }
    // The title on the server, and dark text in the shot for every control with text.
    QImage check(QWidget* w, const QString& title, const QString& shotName) {
        return test::expectCaptionAndTexts(w, title, folder + u'/' + shotName + QStringLiteral(".png"));
    }
    QString folder;
};

TEST_F(XvfbWandChild, RasterToVectorDialogAndSymbolViewer) {
    TToVektorF vector;
    vector.setSettings(VectorSettings{42, 1.25});
    check(&vector, QStringLiteral("Til vektor"), QStringLiteral("til_vektor"));
    EXPECT_EQ(vector.toleranceValue->text(), QStringLiteral("42"));
    EXPECT_EQ(vector.okButton->text(), QStringLiteral("&OK"));

    SvgIconCollection icons;
    icons.appendFromData(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                         R"(<rect width="10" height="10" fill="#0000ff"/></svg>)",
                         QStringLiteral("blaa"));
    icons.svgIconFiles << QStringLiteral("/symboler/blaa.svg");
    TshowSVGF viewer(QStringLiteral("Vis SVG symboler"), icons, icons.svgIconFiles);
    const QImage shot = check(&viewer, QStringLiteral("Vis SVG symboler"), QStringLiteral("vis_svg_symboler"));
    const QPoint middle = viewer.Image1->mapTo(&viewer, viewer.Image1->rect().center());
    EXPECT_EQ(shot.pixelColor(middle), QColor(Qt::blue));
    EXPECT_EQ(viewer.pathLabel->text(), QStringLiteral("/symboler/blaa.svg"));
}

TEST(XvfbWand, WindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbWandChild.*"), 1);
}

} // namespace
} // namespace kvp
