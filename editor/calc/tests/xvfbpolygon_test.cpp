// The polygon windows "Polygon operationer", "Buffer" and "Polygon-operationer" under a real
// X server (Xvfb, no window manager): each title as the server holds it, and the picture from
// the server shows the texts of the controls and the operation pictures. The checks run in a
// child run of this test program.
#include "editor/calc/bufferform.h"
#include "editor/calc/polygonform.h"
#include "editor/calc/polyoprform.h"

#include "editor/calc/tests/fakehost.h"
#include "editor/procedures/drawingstate.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp {
namespace {

const char* childVariable = "KVP_XVFB_POLYGON";

class XvfbPolygonChild : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = qEnvironmentVariable(childVariable);
        if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
        resetDrawing();
    }
    QImage check(QWidget* w, const QString& title, const QString& shotName) {
        return test::expectCaptionAndTexts(w, title, folder + u'/' + shotName + QStringLiteral(".png"), [](const QWidget* c) { return c->isVisible() && !qobject_cast<const QComboBox*>(c); });
    }
    QString folder;
    test::FakeHost host;
};

TEST_F(XvfbPolygonChild, PolygonWindowsShowTheirCaptions) {
    TPolygonFrm1 polygon(host);
    check(&polygon, QStringLiteral("Polygon operationer"), QStringLiteral("polygon_operationer"));
    TBufferFrm1 buffer(host);
    check(&buffer, QStringLiteral("Buffer"), QStringLiteral("buffer"));
    TPolyOprF chooser;
    const QImage shot = check(&chooser, QStringLiteral("Polygon-operationer"), QStringLiteral("polygon_operation_valg"));
    // The pictures draw: the filled result differs from the outlined original.
    for (QLabel* image : {chooser.Image1, chooser.Image2, chooser.Image5}) {
        const QRect r(image->mapTo(&chooser, QPoint(0, 0)), image->size());
        EXPECT_GT(test::darkPixels(shot, r, 200), 20);
    }
}

TEST(XvfbPolygon, WindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbPolygonChild.*"), 1);
}

} // namespace
} // namespace kvp
