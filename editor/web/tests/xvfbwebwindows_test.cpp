// The web-service windows under a real X server (Xvfb, no window manager): the title as the
// X server holds it and a screenshot in which the rows and the buttons' texts are drawn. The
// checks run in a child run of this test program.
#include "editor/web/wmslistwindow.h"

#include "common/data/suitestate.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QToolButton>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp::web {
namespace {

const char* childVariable = "KVP_XVFB_WEB";

TEST(XvfbWebChild, MapServiceListShowsItsCaptionRowsAndButtons) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    resetSuite();
    SuiteTables& s = suite();
    for (const char* n : {"Ortofoto", "Skærmkort", "Matrikel"}) {
        s.wmsList[size_t(s.wmsCount)].Navn = QString::fromUtf8(n);
        s.wmsList[size_t(s.wmsCount)].Aktiv = s.wmsCount == 1;
        ++s.wmsCount;
    }
    s.wmsLoaded = true;
    TWMSListF w;
    w.move(20, 20);
    w.resize(560, 260);
    test::showAndWait(&w);
    EXPECT_EQ(test::xName(&w), QStringLiteral("WEB Map Server (WMS)"));
    const QImage shot = test::xShot(&w, folder + QStringLiteral("/wms_list.png"));
    ASSERT_FALSE(shot.isNull());
    ASSERT_EQ(w.CListBox1->count(), 3);
    for (int i = 0; i < 3; ++i) {
        const QRect row = w.CListBox1->visualItemRect(w.CListBox1->item(i))
                              .translated(w.CListBox1->viewport()->mapTo(&w, QPoint(0, 0)));
        // The name and the check box stand out from the row's own background (the selected
        // row's is coloured).
        const QRgb background = shot.pixel(row.right() - 2, row.center().y());
        int drawn = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x)
                if (qAbs(qGray(shot.pixel(x, y)) - qGray(background)) > 60) ++drawn;
        EXPECT_GT(drawn, 20) << i;
    }
    for (QWidget* c : test::textControls(&w)) {
        const QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
        EXPECT_GT(test::darkPixels(shot, r, 160), 3) << c->metaObject()->className();
    }
    resetSuite();
}

TEST(XvfbWeb, WebWindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbWebChild.*"), 1);
}

} // namespace
} // namespace kvp::web
