// The GIS windows under a real X server (Xvfb, no window manager): the title the server holds,
// and a screenshot in which every button and label shows its text. The checks run in a child
// run of this test program.
#include "editor/web/gisexportwindow.h"
#include "editor/web/gisimportwindow.h"

#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "platform/tests/xserver.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp {
namespace {

const char* childVariable = "KVP_XVFB_GIS";

// Shows the window, checks its title on the X server and that its text controls show text.
void check(QWidget* w, const QString& title, const QString& file) {
    w->move(10, 10);
    test::showAndWait(w);
    QTest::qWait(150);
    EXPECT_EQ(test::xName(w), title);
    const QImage shot = test::xShot(w, file);
    ASSERT_FALSE(shot.isNull()) << file.toStdString();
    EXPECT_EQ(shot.size(), w->size());
    for (QWidget* c : test::textControls(w)) {
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        EXPECT_GT(test::darkPixels(shot, r, 110), 3) << title.toStdString() << ": " << c->metaObject()->className();
    }
    w->hide();
}

TEST(XvfbGisChild, WindowsShowTheirCaptionsAndTexts) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Tkvp3shpF import;
    check(&import, QStringLiteral("GIS --> KVP"), folder + QStringLiteral("/gis_kvp.png"));
    Tkvp2shpF exportForm;
    exportForm.setRows({{QStringLiteral("210"), QStringLiteral("Bygning"), QStringLiteral("Bygning"),
                         QStringLiteral("Flade")}});
    check(&exportForm, QStringLiteral("Export - GIS"), folder + QStringLiteral("/export_gis.png"));
    TselLayerF layers;
    layers.setLayers({QStringLiteral("bygninger"), QStringLiteral("veje")});
    check(&layers, QStringLiteral("Vælg lag/tema"), folder + QStringLiteral("/vaelg_lag.png"));
    TdbConnectF db;
    check(&db, QStringLiteral("PG Database connect"), folder + QStringLiteral("/pg_connect.png"));
}

TEST(XvfbGis, WindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbGisChild.*"), 1);
}

} // namespace
} // namespace kvp
