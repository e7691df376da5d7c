// The map update (Ctrl-W) against a map server on 127.0.0.1: the picture of the view lands in
// the temporary folder and in the picture table, a server's error document is shown in
// "Fejl", and a server that does not answer loads nothing and says so.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/filekinds.h"
#include "common/data/suitestate.h"
#include "common/geometry/terrain_grid.h"
#include "editor/dialogs/textwindow.h"
#include "editor/dialogs/toolwindow.h"
#include "editor/calc/viewer3ddialog.h"
#include "editor/procedures/viewerlaunch.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/web/core/tests/mapservertest.h"
#include "editor/web/core/webquerysettings.h"
#include "editor/web/placeinfowindow.h"
#include "editor/web/wcslistwindow.h"
#include "editor/web/wfslistwindow.h"
#include "editor/web/wmslistwindow.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <QPushButton>
#include <QToolButton>
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTest>

#include <functional>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// The entry at the end of path: the menu bar's menu, its submenus, the entry, by their texts.
QAction* menuEntry(TMavMainForm& form, const QStringList& path) {
    QList<QAction*> actions = form.menuBar()->actions();
    for (qsizetype i = 0; i < path.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* a : actions)
            if (a->text() == path[i] && (i + 1 == path.size() || a->menu())) {
                found = a;
                break;
            }
        if (!found || i + 1 == path.size()) return found;
        actions = found->menu()->actions();
    }
    return nullptr;
}

QAction* wmsUpdateEntry(TMavMainForm& form) {
    return menuEntry(form, {QStringLiteral("&Special"), QStringLiteral("WMS"), QStringLiteral("&Opdatér")});
}

QString statusText(TMavMainForm& form) {
    const QList<QLabel*> labels = form.statusBar()->findChildren<QLabel*>();
    return labels.isEmpty() ? QString() : labels.front()->text();
}

// Serves events while running() holds, for at most ms.
void waitWhile(const std::function<bool()>& running, int ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (running() && t.elapsed() < ms) QTest::qWait(20);
}

class WebCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!server.start()) GTEST_SKIP() << server.why().toStdString();
        ASSERT_TRUE(tmp.isValid());
        savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        resetDrawing();
        resetSuite();
        suite().coordSystem = QStringLiteral("UTM");
        suite().axisOrder = QStringLiteral("NE");
        WMS_Type& w = suite().wmsList[0];
        w.Navn = QStringLiteral("Test");
        w.URL = server.url();
        w.Layers = QStringLiteral("huse");
        w.Wmtver = QStringLiteral("VERSION=1.3.0");
        w.Aktiv = true;
        suite().wmsCount = 1;
        suite().wmsLoaded = true;
    }
    void TearDown() override {
        qputenv("TMPDIR", savedTmp);
        resetSuite();
        resetDrawing();
    }
    // The view (by default E 500000..501000, N 6200200..6200900) on a 1000 × 700 canvas, the
    // form not shown.
    static void setView(const view_type& v = {-501000, 6200200, -500000, 6200900, 0}) {
        DrawingState& d = drawing();
        d.viewIdx = 1;
        d.viewTable[1] = v;
        d.canvasWidth = 1000;
        d.canvasHeight = 700;
    }
    // The form shown at 900 × 700 on E 500000..501000, N 6200000..6200700, drawn, for clicks.
    static void showView(TMavMainForm& form) {
        form.resize(900, 700);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        DrawingState& d = drawing();
        d.viewIdx = 1;
        d.viewTable[1] = {-501000, 6200000, -500000, 6200700, 0};
        form.plotpunkter(0);
    }
    // Ctrl-W on the view of setView, to its end.
    void update(TMavMainForm& form) {
        setView();
        QAction* entry = wmsUpdateEntry(form);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
        entry->trigger();
        ASSERT_TRUE(form.runningWmsUpdate());
        EXPECT_FALSE(entry->isEnabled()); // no second run while this one runs
        waitWhile([&form] { return form.runningWmsUpdate(); });
        EXPECT_FALSE(form.runningWmsUpdate());
        EXPECT_TRUE(entry->isEnabled());
    }
    // The coverage service "Højde" of the test server, active.
    void activeCoverageService() {
        WCS_Type& c = suite().wcsList[0];
        c.Navn = QStringLiteral("Højde");
        c.URL = server.url();
        c.Layers = QStringLiteral("hoejde");
        c.imageType = QStringLiteral("GEOTIFF_FLOAT");
        c.CellSize = QStringLiteral("10");
        c.Aktiv = true;
        suite().wcsCount = 1;
        suite().wcsLoaded = true;
    }
    // The feature service "Huse" of the test server, active.
    void activeFeatureService() {
        WFS_Type& f = suite().wfsList[0];
        f.Navn = QStringLiteral("Huse");
        f.URL = server.url();
        f.Layers = QStringLiteral("huse");
        f.GeomFields = QStringLiteral("msGeometry");
        f.Wmtver = QStringLiteral("VERSION=1.1.0");
        f.kode = QStringLiteral("100");
        f.Aktiv = true;
        suite().wfsCount = 1;
        suite().wfsLoaded = true;
    }
    // The elevation service at base (under the test server), in the settings of the project.
    void elevationServiceAt(const QString& base) {
        suite().settingsFolder = tmp.path();
        web::WebQuerySettings settings;
        settings.elevationBase = server.base() + base;
        settings.elevationUser = QStringLiteral("ABCDEFGHIJ");
        settings.elevationPassword = QStringLiteral("hemmelig1");
        ASSERT_TRUE(web::WriteWebQuerySettings(tmp.path(), settings));
    }
    int slotOf(const QString& file) const {
        const DrawingState& d = drawing();
        for (size_t i = 1; i < d.pictures.size(); ++i)
            if (d.pictures[i].FileName == file) return int(i);
        return -1;
    }

    web::test::MapServer server;
    QTemporaryDir tmp;
    QByteArray savedTmp;
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
};

TEST_F(WebCommands, MapUpdateLoadsThePictureOfTheView) {
    TMavMainForm form;
    update(form);
    const QString file = tmp.filePath(QStringLiteral("wms_Test_11.png"));
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(QFileInfo::exists(tmp.filePath(QStringLiteral("wms_Test_11.pgw"))));
    EXPECT_GT(slotOf(file), 0);
    EXPECT_EQ(statusText(form), QStringLiteral("OK...WMS-kort hentet..."));
    EXPECT_EQ(server.logCount(QStringLiteral("REQUEST=GetMap")), 1);

    // Clearing the service's check mark in the list window frees its picture, and only that.
    DrawingState& d = drawing();
    const int other = slotOf(file) + 1;
    d.pictures[size_t(other)].FileName = tmp.filePath(QStringLiteral("wms_Test_2_11.png"));
    d.pictures[size_t(other)].Used = true;
    form.WEBMapServer1Click();
    ASSERT_TRUE(form.wmsListForm);
    EXPECT_EQ(form.wmsListForm->windowTitle(), QStringLiteral("WEB Map Server (WMS)"));
    ASSERT_EQ(form.wmsListForm->CListBox1->count(), 1);
    form.wmsListForm->CListBox1->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(slotOf(file), -1);
    EXPECT_FALSE(suite().wmsList[0].Aktiv);
    EXPECT_EQ(slotOf(tmp.filePath(QStringLiteral("wms_Test_2_11.png"))), other);
}

TEST_F(WebCommands, ServerErrorsAndSilentServers) {
    suite().wmsList[0].Layers = QStringLiteral("findes_ikke");
    {
        TMavMainForm form;
        update(form);
        ASSERT_TRUE(form.txtForm);
        EXPECT_TRUE(form.txtForm->isVisible());
        EXPECT_EQ(form.txtForm->windowTitle(), QStringLiteral("Fejl"));
        EXPECT_TRUE(form.txtForm->Memo1->toPlainText().contains(QStringLiteral("ServiceException")));
    }
    server.stop();
    suite().wmsList[0].Layers = QStringLiteral("huse");
    TMavMainForm form;
    update(form);
    EXPECT_EQ(statusText(form), QStringLiteral("Fejl ved WMS-kald..."));
    EXPECT_EQ(slotOf(tmp.filePath(QStringLiteral("wms_Test_11.png"))), -1);

    // Without an active service the entry says so.
    suite().wmsList[0].Aktiv = false;
    presenter.clear();
    wmsUpdateEntry(form)->trigger();
    EXPECT_FALSE(form.runningWmsUpdate());
    ASSERT_EQ(presenter.shown().size(), 1u);
    EXPECT_EQ(presenter.shown()[0].text, QStringLiteral("WMS er ikke aktiv !"));
}

// Feature information at a clicked pixel, and the capabilities, in the text window; the
// address shown keeps the password out.
TEST_F(WebCommands, FeatureInfoAndCapabilitiesInTheTextWindow) {
    WMS_Type& w = suite().wmsList[0];
    w.queryable = true;
    w.loginString = QStringLiteral("bruger=ole");
    w.passwordString = QStringLiteral("kode=hemmelig");
    TMavMainForm form;
    ASSERT_NO_FATAL_FAILURE(showView(form));
    DrawingState& d = drawing();
    const auto wait = [&] {
        waitWhile([&] { return form.runningWebAnswer(); });
    };
    form.WMSInfo1Click();
    // The pixel of E 500150, N 6200150, inside "Hus A".
    const QPoint at = worldToScreen(d, -500150, 6200150);
    QTest::mouseClick(form.Image1, Qt::LeftButton, Qt::NoModifier, at);
    wait();
    ASSERT_TRUE(form.txtForm->isVisible());
    EXPECT_EQ(form.txtForm->windowTitle(), QStringLiteral("WMS FeatureInfo"));
    const QString shown = form.txtForm->Memo1->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("&I=%1&J=%2").arg(at.x()).arg(at.y()))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("hemmelig")));
    EXPECT_TRUE(form.txtForm->browser->toPlainText().contains(QStringLiteral("Hus A")))
        << form.txtForm->browser->toPlainText().toStdString();

    form.WMSIndhold1Click();
    wait();
    EXPECT_EQ(form.txtForm->windowTitle(), QStringLiteral("WMS Info"));
    EXPECT_TRUE(form.txtForm->browser->toPlainText().contains(QStringLiteral("WMS_Capabilities")));
}

// The coverage of the view: saved where the user says, loaded as the terrain; a cancelled
// save asks the server nothing, and a failed download loads nothing.
TEST_F(WebCommands, CoverageOfTheViewBecomesTheTerrain) {
    activeCoverageService();
    TMavMainForm form;
    setView();
    DrawingState& d = drawing();
    const auto run = [&] {
        form.WCSUpdate1Click();
        waitWhile([&] { return form.runningCoverage(); });
    };
    presenter.answerFiles(std::nullopt);
    run();
    EXPECT_EQ(server.logCount(QStringLiteral("REQUEST=GetCoverage")), 0);

    const QString file = tmp.filePath(QStringLiteral("dhm.tif"));
    presenter.answerFiles(platform::FileChoice{{file}, 1});
    run();
    EXPECT_EQ(server.logCount(QStringLiteral("REQUEST=GetCoverage")), 1);
    EXPECT_EQ(statusText(form), QStringLiteral("OK...WCS-kort hentet..."));
    ASSERT_TRUE(d.terrainActive && d.terrainGrid);
    EXPECT_EQ(d.terrainGrid->width, 100);
    EXPECT_EQ(d.terrainGrid->height, 70);

    d.terrainActive = false;
    d.terrainGrid.reset();
    server.stop();
    presenter.answerFiles(platform::FileChoice{{file}, 1});
    run();
    EXPECT_EQ(statusText(form), QStringLiteral("Fejl ved WCS-kald..."));
    EXPECT_FALSE(d.terrainActive); // the older file of that name is not loaded
}

TEST_F(WebCommands, FitShowsTheServicesBoxAndFetchesItsMap) {
    TMavMainForm form;
    setView({-400000, 6000000, -399000, 6000700, 0});
    DrawingState& d = drawing();
    suite().wmsList[0].RefSys = QStringLiteral("EPSG:25832");
    suite().wmsList[0].Wmtver = QStringLiteral("VERSION=1.1.1");
    suite().wmsList[1] = suite().wmsList[0]; // a second active service is not asked
    suite().wmsList[1].Navn = QStringLiteral("Anden");
    suite().wmsCount = 2;
    form.WEBMapServer1Click();
    ASSERT_TRUE(form.wmsListForm);
    form.wmsListForm->selectRow(0);
    form.wmsListForm->ilpas1Click();
    waitWhile([&] { return !form.runningWmsUpdate(); }, 30000);
    waitWhile([&] { return form.runningWmsUpdate(); });
    // The canvas shows the fixtures' extent (E 500000..502000, N 6199000..6201000), closely:
    // the redraw maps the window's square onto the canvas's shorter side, from its top-left.
    const view_type& v = d.viewTable[size_t(d.viewIdx)];
    // (The 1000 × 700 canvas of the fit; the test form's redraw may size it anew.)
    const double perPixel = (v.ymax - v.ymin) / 700;
    const double e1 = -v.xmax, e2 = -v.xmax + 1000 * perPixel;
    const double n1 = v.ymax - 700 * perPixel, n2 = v.ymax;
    EXPECT_LE(e1, 500000) << e1;
    EXPECT_GE(e2, 502000) << e2;
    EXPECT_LE(n1, 6199000) << n1;
    EXPECT_GE(n2, 6201000) << n2;
    EXPECT_LT(n2 - n1, 2100);
    EXPECT_GT(slotOf(tmp.filePath(QStringLiteral("wms_Test_11.png"))), 0);
    EXPECT_EQ(slotOf(tmp.filePath(QStringLiteral("wms_Anden_11.png"))), -1);
    EXPECT_EQ(server.logCount(QStringLiteral("REQUEST=GetMap")), 1);
    EXPECT_EQ(statusText(form), QStringLiteral("OK...WMS-kort hentet..."));
}

TEST_F(WebCommands, FeatureAndCoverageListsOpenFromTheirMenus) {
    TMavMainForm form;
    const auto trigger = [&form](const QString& sub, const QString& text) {
        QAction* a = menuEntry(form, {QStringLiteral("&Special"), sub, text});
        if (a) a->trigger();
        return a != nullptr;
    };
    ASSERT_TRUE(trigger(QStringLiteral("WFS"), QStringLiteral("&Admin")));
    ASSERT_TRUE(form.wfsListForm);
    EXPECT_EQ(form.wfsListForm->windowTitle(), QStringLiteral("Web Feature Service (WFS)"));
    ASSERT_TRUE(trigger(QStringLiteral("WCS"), QStringLiteral("W&CS (DHM)")));
    ASSERT_TRUE(form.wcsListForm);
    EXPECT_EQ(form.wcsListForm->windowTitle(), QStringLiteral("WEB Coverage Server (DHM)"));
}

// State 524: a click asks the elevation service (here a canned answer) and sets the active
// height; an answer without the height keeps it.
TEST_F(WebCommands, ElevationAnswerSetsTheActiveHeight) {
    QDir(server.folder()).mkpath(QStringLiteral("dhm/DHMTerraen/DHMKoter/1.0.0/GEOREST"));
    const QString answer = server.folder() + QStringLiteral("/dhm/DHMTerraen/DHMKoter/1.0.0/GEOREST/HentKoter");
    const auto serve = [&answer](const QByteArray& body) {
        QFile f(answer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(body);
    };
    ASSERT_NO_FATAL_FAILURE(elevationServiceAt(QStringLiteral("/dhm")));
    TMavMainForm form;
    ASSERT_NO_FATAL_FAILURE(showView(form));
    DrawingState& d = drawing();
    d.activeHeight = 1.5;
    const auto click = [&] {
        QTest::mouseClick(form.Image1, Qt::LeftButton, Qt::NoModifier, worldToScreen(d, -500150, 6200150));
        waitWhile([&] { return form.runningHeightQuery(); }, 30000);
    };
    struct Case {
        const char* body;
        double height;
    } cases[] = {
        {R"({"HentKoterRespons":{"data":[{"kote":42.25}]}})", 42.25},
        {R"({"HentKoterRespons":{"data":[]}})", 42.25}, // no height: kept
        {R"({"HentKoterRespons":{"data":[{"kote":7.5}]}})", 7.5},
    };
    form.KoteDatafordeler1Click(0);
    for (const Case& c : cases) {
        serve(c.body);
        click();
        EXPECT_EQ(d.activeHeight, c.height) << c.body;
        EXPECT_EQ(form.machine.State, 524); // the state stays for the next click
    }
    EXPECT_EQ(server.logCount(QStringLiteral("HentKoter?username=ABCDEFGHIJ")), 3);
    EXPECT_EQ(server.logCount(QStringLiteral("georef=EPSG:4326")), 3);
}

} // namespace
} // namespace kvp

namespace kvp {
namespace {

int wfsAreas(const QString& origin) {
    int n = 0;
    for (const punkttype* p = drawing().pointHead; p; p = p->next)
        if (p->slettet == 0 && p->oprind == origin && p->gkod == 8) ++n;
    return n;
}

// The feature update from the list window's button: the features of the view are imported
// with the service's origin, a repeat with "Slet før opdatatering" replaces them, and a
// stopped server is reported, never as success.
TEST_F(WebCommands, FeatureUpdateImportsTheViewAndReportsAStoppedServer) {
    activeFeatureService();
    setView();
    TMavMainForm form;
    form.WFSadmin1Click();
    web::TWFSListF* list = form.wfsListForm;
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->SpeedButton3->isVisibleTo(list));
    EXPECT_TRUE(list->SpeedButton4->isVisibleTo(list));
    const auto update = [&] {
        list->SpeedButton3->click();
        ASSERT_TRUE(form.runningWfsUpdate());
        EXPECT_FALSE(list->SpeedButton3->isEnabled()); // no second run while this one runs
        waitWhile([&] { return form.runningWfsUpdate(); });
        EXPECT_TRUE(list->SpeedButton3->isEnabled());
    };
    update();
    EXPECT_EQ(statusText(form), QStringLiteral("OK...WFS-data hentet..."));
    const int first = wfsAreas(QStringLiteral("wfs0"));
    EXPECT_GT(first, 0);
    list->CheckBox3->setChecked(true);
    update();
    EXPECT_EQ(wfsAreas(QStringLiteral("wfs0")), first);

    server.stop();
    update();
    EXPECT_TRUE(statusText(form).startsWith(QStringLiteral("Fejl ved WFS-kald..."))) << statusText(form).toStdString();
    EXPECT_EQ(wfsAreas(QStringLiteral("wfs0")), first);
}

// State 521: "&Udpeg" of "Stedbestemt Information" on its DMI tab, then a click: the question
// names the clicked place's 10 km cell, the answer shows in the window, and the cell's outline
// is drawn as a closed figure.
TEST_F(WebCommands, WeatherAtAClickAsksForItsCellAndOutlinesIt) {
    QDir(server.folder()).mkpath(QStringLiteral("dmi/v2/climateData/collections/10kmGridValue"));
    QFile answer(server.folder() + QStringLiteral("/dmi/v2/climateData/collections/10kmGridValue/items"));
    ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
    answer.write(R"({"features":[{"properties":{"from":"2024-03-05T00:00:00Z","parameterId":"mean_temp","value":4.2}}]})");
    answer.close();
    suite().settingsFolder = tmp.path();
    web::WebQuerySettings settings;
    settings.climateBase = server.base() + QStringLiteral("/dmi");
    settings.climateKey = QStringLiteral("nøgle-hemmelig");
    ASSERT_TRUE(web::WriteWebQuerySettings(tmp.path(), settings));
    TMavMainForm form;
    ASSERT_NO_FATAL_FAILURE(showView(form));
    DrawingState& d = drawing();
    d.activeHeight = 3;
    form.showPlaceInfo();
    web::TrestF* w = form.placeInfoForm;
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stedbestemt Information"));
    w->RzPageControl1->setCurrentIndex(2); // "DMI "
    w->ListBox1->item(0)->setSelected(true); // mean_temp
    w->Button2->click();
    EXPECT_EQ(form.machine.State, 521);
    EXPECT_EQ(form.machine.SubState, 3);
    w->hide();
    QTest::mouseClick(form.Image1, Qt::LeftButton, Qt::NoModifier, worldToScreen(d, -500150, 6200150));
    EXPECT_TRUE(w->isVisible()); // the click brings the window up
    waitWhile([&] { return w->running(); }, 30000);
    EXPECT_EQ(server.logCount(QStringLiteral("cellId=10km_620_50")), 1);
    const auto rows = w->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].second, QStringLiteral("4.2"));

    // The outline: five points, corners of E 500000..510000, N 6200000..6210000, closed.
    std::vector<const punkttype*> points;
    for (const punkttype* p = d.pointHead; p; p = p->next) points.push_back(p);
    ASSERT_EQ(points.size(), 5u);
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const punkttype* p : points) {
        minX = std::min(minX, p->xp), maxX = std::max(maxX, p->xp);
        minY = std::min(minY, p->yp), maxY = std::max(maxY, p->yp);
        EXPECT_EQ(p->zp, 3);
    }
    EXPECT_EQ(minX, -510000);
    EXPECT_EQ(maxX, -500000);
    EXPECT_EQ(minY, 6200000);
    EXPECT_EQ(maxY, 6210000);
    EXPECT_EQ(points.back()->gkod, 8);
    EXPECT_EQ(points.back()->xp, points.front()->xp);
    EXPECT_EQ(points.back()->yp, points.front()->yp);
}

// "Opdatér om&råde": two clicks pick the rectangle whose features are fetched.
TEST_F(WebCommands, FeatureUpdateOfAPickedArea) {
    activeFeatureService();
    TMavMainForm form;
    ASSERT_NO_FATAL_FAILURE(showView(form));
    DrawingState& d = drawing();
    // Hus A (E 500100..500200, N 6200100..6200200) lies inside, Hus B far outside.
    form.WFSUpdateAreaClick();
    QTest::mouseClick(form.Image1, Qt::LeftButton, Qt::NoModifier, worldToScreen(d, -500050, 6200050));
    EXPECT_FALSE(form.runningWfsUpdate());
    QTest::mouseClick(form.Image1, Qt::LeftButton, Qt::NoModifier, worldToScreen(d, -500250, 6200250));
    ASSERT_TRUE(form.runningWfsUpdate());
    waitWhile([&] { return form.runningWfsUpdate(); });
    EXPECT_EQ(statusText(form), QStringLiteral("OK...WFS-data hentet..."));
    EXPECT_EQ(wfsAreas(QStringLiteral("wfs0")), 1);
    EXPECT_EQ(server.logCount(QStringLiteral("REQUEST=GetFeature")), 1);
}

// "O&pdatér om&råde" of the map services: two clicks, the pixel size and the file; the picture
// has the rectangle's size at that pixel size and its world file puts it there.
TEST_F(WebCommands, MapOfAPickedAreaIsSavedWithItsWorldFileAndShown) {
    TMavMainForm form;
    ASSERT_NO_FATAL_FAILURE(showView(form));
    DrawingState& d = drawing();
    const QString file = tmp.filePath(QStringLiteral("omraade.png"));
    presenter.answerText(QStringLiteral("2"));
    presenter.answerFiles(platform::FileChoice{{file}, 1});
    form.WMSUpdateAreaClick();
    QTest::mouseClick(form.Image1, Qt::LeftButton, Qt::NoModifier, worldToScreen(d, -500100, 6200100));
    QTest::mouseClick(form.Image1, Qt::LeftButton, Qt::NoModifier, worldToScreen(d, -500500, 6200400));
    ASSERT_TRUE(form.runningWmsArea());
    waitWhile([&] { return form.runningWmsArea(); });
    EXPECT_EQ(statusText(form), QStringLiteral("OK...WMS-kort hentet..."));
    QString info;
    ASSERT_TRUE(web::test::RunTool(QStringLiteral("gdalinfo"), {file}, &info));
    // The clicks land on whole pixels: the size and corner follow the picked map positions.
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Size is (\\d+), (\\d+)")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_NEAR(size.captured(1).toInt(), 200, 2);
    EXPECT_NEAR(size.captured(2).toInt(), 150, 2);
    const QRegularExpressionMatch pixel = QRegularExpression(QStringLiteral("Pixel Size = \\(([0-9.]+),")).match(info);
    ASSERT_TRUE(pixel.hasMatch()) << info.toStdString();
    EXPECT_NEAR(pixel.captured(1).toDouble(), 2.0, 0.02);
    EXPECT_GE(slotOf(file), 1);
}


// The "WEB" tool window: its three buttons open the three list windows, and its WMS drop-down
// fetches the map of the one service chosen there, active or not.
TEST_F(WebCommands, WebToolWindowOpensTheListsAndFetchesOneService) {
    TMavMainForm form;
    ToolWindow* web = form.toolWindowForms[12];
    ASSERT_TRUE(web);
    EXPECT_EQ(web->windowTitle(), QStringLiteral("WEB"));
    for (const char* hint : {"WMS administration", "WFS administration", "WCS Administration"}) {
        QToolButton* b = web->button(QString::fromUtf8(hint));
        ASSERT_TRUE(b) << hint;
        EXPECT_TRUE(b->isEnabled()) << hint;
        b->click();
    }
    ASSERT_TRUE(form.wmsListForm && form.wfsListForm && form.wcsListForm);
    EXPECT_TRUE(form.wmsListForm->isVisible());
    EXPECT_TRUE(form.wfsListForm->isVisible());
    EXPECT_TRUE(form.wcsListForm->isVisible());

    suite().wmsList[1] = suite().wmsList[0];
    suite().wmsList[1].Navn = QStringLiteral("Anden");
    suite().wmsList[1].Aktiv = false;
    suite().wmsCount = 2;
    setView();
    web->rebuildWmsMenu();
    ASSERT_EQ(web->wmsMenu->actions().size(), 2);
    EXPECT_EQ(web->wmsMenu->actions()[1]->text(), QStringLiteral("Anden"));
    ASSERT_TRUE(web->wmsMenu->actions()[1]->isEnabled());
    web->wmsMenu->actions()[1]->trigger();
    ASSERT_TRUE(form.runningWmsUpdate());
    waitWhile([&] { return form.runningWmsUpdate(); });
    EXPECT_EQ(statusText(form), QStringLiteral("OK...WMS-kort hentet..."));
    EXPECT_EQ(server.logCount(QStringLiteral("REQUEST=GetMap")), 1); // the active "Test" is not asked
    EXPECT_GT(slotOf(tmp.filePath(QStringLiteral("wms_Anden_11.png"))), 0);
    EXPECT_EQ(slotOf(tmp.filePath(QStringLiteral("wms_Test_11.png"))), -1);
}

// "Opdatér &valgte områder": one GetMap per selected area, each picture with the area's size
// at the pixel size and its world file; "nej" to showing them stores them only.
TEST_F(WebCommands, SelectedAreasGiveOneMapEach) {
    TMavMainForm form;
    suite().kindFolder[kindPicture] = tmp.path() + QStringLiteral("/");
    setView();
    DrawingState& d = drawing();
    // Two closed areas of 200 × 100 m and 60 × 40 m (codes ...1, 1, 1, 1, 8).
    addClosedQuadrangle(d, true, {FigurePoint{-500100, 6200300}, {-500300, 6200300}, {-500300, 6200400},
                                  {-500100, 6200400}});
    addClosedQuadrangle(d, true, {FigurePoint{-500600, 6200500}, {-500660, 6200500}, {-500660, 6200540},
                                  {-500600, 6200540}});
    QAction* entry =
        menuEntry(form, {QStringLiteral("&Special"), QStringLiteral("WMS"), QStringLiteral("Opdatér &valgte områder")});
    ASSERT_TRUE(entry);
    entry->trigger(); // nothing selected
    EXPECT_FALSE(form.runningWmsUpdate());
    EXPECT_EQ(server.logCount(QStringLiteral("REQUEST=GetMap")), 0);

    selectAll(d, true);
    const auto run = [&](bool show) {
        presenter.answerText(QStringLiteral("2"));
        presenter.answer(show ? platform::Button::Yes : platform::Button::No);
        entry->trigger();
        ASSERT_TRUE(form.runningWmsUpdate());
        EXPECT_FALSE(entry->isEnabled());
        waitWhile([&] { return form.runningWmsUpdate(); });
        EXPECT_TRUE(entry->isEnabled());
        EXPECT_EQ(statusText(form), QStringLiteral("OK...WMS-kort hentet..."));
    };
    run(false);
    EXPECT_EQ(server.logCount(QStringLiteral("REQUEST=GetMap")), 2);
    const QString first = ExpandSuiteFileName(QStringLiteral("Test_62003_5003.png"), kindPicture);
    const QString second = ExpandSuiteFileName(QStringLiteral("Test_62005_5007.png"), kindPicture);
    EXPECT_EQ(slotOf(first), -1); // stored only
    struct Expect {
        QString file;
        int width, height;
        const char* origin;
    } expects[] = {{first, 100, 50, "Origin = (500100.000000000000000,6200400.000000000000000)"},
                   {second, 30, 20, "Origin = (500600.000000000000000,6200540.000000000000000)"}};
    for (const Expect& e : expects) {
        QString info;
        ASSERT_TRUE(web::test::RunTool(QStringLiteral("gdalinfo"), {e.file}, &info)) << e.file.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("Size is %1, %2").arg(e.width).arg(e.height))) << info.toStdString();
        EXPECT_TRUE(info.contains(QString::fromUtf8(e.origin))) << info.toStdString();
    }
    run(true);
    EXPECT_EQ(server.logCount(QStringLiteral("REQUEST=GetMap")), 4);
    EXPECT_GT(slotOf(first), 0);
    EXPECT_GT(slotOf(second), 0);
}

// Window pick 12: the coverage of a rectangle picked with two clicks, from the list window's
// area button; a cancelled save asks the server nothing.
TEST_F(WebCommands, CoverageOfAPickedAreaBecomesTheTerrain) {
    activeCoverageService();
    TMavMainForm form;
    ASSERT_NO_FATAL_FAILURE(showView(form));
    DrawingState& d = drawing();
    form.WCSadmin1Click();
    ASSERT_TRUE(form.wcsListForm && form.wcsListForm->SpeedButton4->isVisible());
    form.wcsListForm->selectRow(0);
    const auto pick = [&] {
        form.wcsListForm->SpeedButton4->click();
        EXPECT_EQ(form.machine.State, 1);
        EXPECT_EQ(form.machine.SubState, 12);
        QTest::mouseClick(form.Image1, Qt::LeftButton, Qt::NoModifier, worldToScreen(d, -500100, 6200100));
        QTest::mouseClick(form.Image1, Qt::LeftButton, Qt::NoModifier, worldToScreen(d, -500500, 6200400));
        waitWhile([&] { return form.runningCoverage(); });
    };
    presenter.answerText(QStringLiteral("5"));
    presenter.answerFiles(std::nullopt);
    pick();
    EXPECT_EQ(server.logCount(QStringLiteral("REQUEST=GetCoverage")), 0);

    const QString file = tmp.filePath(QStringLiteral("omraade.tif"));
    presenter.answerText(QStringLiteral("5"));
    presenter.answerFiles(platform::FileChoice{{file}, 1});
    pick();
    EXPECT_EQ(server.logCount(QStringLiteral("REQUEST=GetCoverage")), 1);
    EXPECT_EQ(statusText(form), QStringLiteral("OK...WCS-kort hentet..."));
    ASSERT_TRUE(d.terrainActive && d.terrainGrid);
    // The clicks land on whole pixels: about 400 × 300 m at 5 m.
    EXPECT_NEAR(d.terrainGrid->width, 80, 2);
    EXPECT_NEAR(d.terrainGrid->height, 60, 2);
    QString info;
    ASSERT_TRUE(web::test::RunTool(QStringLiteral("gdalinfo"), {file}, &info));
    EXPECT_TRUE(info.contains(QStringLiteral("Pixel Size = (5.000000000000000,-5.000000000000000)"))) << info.toStdString();
}

// "Projicér koter (Datafordeler)": each selected point is asked for at its own position (the
// test service answers the latitude × 100 east of 9°, and no height west of it); a point
// without an answer keeps its height.
TEST_F(WebCommands, HeightProjectionFromTheElevationService) {
    server.serve(QStringLiteral("cgi-bin/dhm.py"),
                 "#!/usr/bin/python3\n"
                 "import json, os, urllib.parse\n"
                 "q = urllib.parse.parse_qs(os.environ.get('QUERY_STRING', ''))\n"
                 "lon, lat = (float(v) for v in q['geop'][0][6:-1].split())\n"
                 "data = [{'kote': round(lat * 100, 6)}] if lon > 9 else []\n"
                 "print('Content-Type: application/json')\n"
                 "print()\n"
                 "print(json.dumps({'HentKoterRespons': {'data': data}}))\n");
    QFile::setPermissions(server.folder() + QStringLiteral("/cgi-bin/dhm.py"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                              QFileDevice::ExeOther);
    ASSERT_NO_FATAL_FAILURE(elevationServiceAt(QStringLiteral("/cgi-bin/dhm.py")));
    TMavMainForm form;
    DrawingState& d = drawing();
    QAction* entry = menuEntry(form, {QStringLiteral("DHM"), QStringLiteral("Projicér koter (Datafordeler)")});
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_FALSE(form.runningHeightProjection()); // nothing selected

    const double east[] = {500100, 500200, 499900};
    addLineSegment(d, {-east[0], 6200100, 1.0}, {-east[1], 6200900, 2.0});
    addLineSegment(d, {-east[2], 6200500, 3.0}, {-east[2] - 10, 6200500, 4.0});
    selectAll(d, true);
    entry->trigger();
    ASSERT_TRUE(form.runningHeightProjection());
    waitWhile([&] { return form.runningHeightProjection(); });
    EXPECT_TRUE(statusText(form).startsWith(QStringLiteral("Proj. koter (3D) slut..."))) << statusText(form).toStdString();
    EXPECT_EQ(server.logCount(QStringLiteral("HentKoter?username=ABCDEFGHIJ")), 4);
    // The oracle: PROJ's own conversion of each position.
    const auto latitude = [](double e, double n) {
        QProcess p;
        p.start(QStringLiteral("cs2cs"), {"-f", "%.9f", "EPSG:25832", "EPSG:4326"});
        p.waitForStarted();
        p.write(QStringLiteral("%1 %2\n").arg(e, 0, 'f', 3).arg(n, 0, 'f', 3).toUtf8());
        p.closeWriteChannel();
        p.waitForFinished();
        return QString::fromUtf8(p.readAll()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
            .value(0)
            .toDouble();
    };
    const punkttype* p = d.pointHead;
    ASSERT_TRUE(p && p->next && p->next->next && p->next->next->next);
    EXPECT_NEAR(p->zp, 100 * latitude(500100, 6200100), 1e-3);
    EXPECT_NEAR(p->next->zp, 100 * latitude(500200, 6200900), 1e-3);
    EXPECT_DOUBLE_EQ(p->next->next->zp, 3.0); // west of 9°: no height, kept
    EXPECT_DOUBLE_EQ(p->next->next->next->zp, 4.0);
    EXPECT_TRUE(d.drawingChanged);
}


// "WMS" of the 3D viewer window: the first active service's picture of the terrain file's
// extent, at the coarser of a 4000th of the extent and half a terrain cell, is fetched before
// the viewer starts and handed to it as the drape; no active service leaves the box off.
TEST_F(WebCommands, ViewerDrapeIsTheActiveServicesPictureOfTheTerrain) {
    struct RecordingViewer final : ViewerLauncher {
        QList<QStringList> starts;
        bool startViewer(const QStringList& arguments, bool) override {
            starts << arguments;
            return true;
        }
    } viewer;
    ViewerLauncher* previous = setViewerLauncher(&viewer);
    suite().kindFolder[kindPicture] = tmp.path() + QStringLiteral("/");
    TMavMainForm form;
    const QString terrain = server.folder() + QStringLiteral("/dem.tif"); // 200 × 200 cells of 10 m
    {
        suite().wmsList[0].Aktiv = false;
        Tmav3dF dialog;
        form.prepareViewerDialog(dialog);
        EXPECT_FALSE(dialog.CheckBox2->isEnabled());
        EXPECT_EQ(dialog.CheckBox2->toolTip(), QStringLiteral("WMS ikke aktiv"));
        suite().wmsList[0].Aktiv = true;
    }
    Tmav3dF dialog;
    form.prepareViewerDialog(dialog);
    EXPECT_TRUE(dialog.CheckBox2->isEnabled());
    EXPECT_EQ(dialog.CheckBox2->toolTip(), QStringLiteral("Test"));
    dialog.RzMRUComboBox1->setCurrentText(terrain);
    dialog.CheckBox2->click();
    ASSERT_TRUE(form.startTerrainViewer(dialog));
    EXPECT_TRUE(viewer.starts.isEmpty()); // not before the picture is there
    waitWhile([&] { return form.runningViewerDrape(); });
    ASSERT_EQ(viewer.starts.size(), 1);
    const QStringList a = viewer.starts.takeLast();
    ASSERT_EQ(a.size(), 10);
    EXPECT_EQ(a[1], terrain);
    const QString drape = ExpandSuiteFileName(QStringLiteral("Test_6199000_500000.png"), kindPicture);
    EXPECT_EQ(a[2], drape);
    EXPECT_EQ(server.logCount(QStringLiteral("REQUEST=GetMap")), 1);
    QString info;
    ASSERT_TRUE(web::test::RunTool(QStringLiteral("gdalinfo"), {drape}, &info));
    EXPECT_TRUE(info.contains(QStringLiteral("Size is 400, 400"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Origin = (500000.000000000000000,6201000.000000000000000)")))
        << info.toStdString();

    // A server that does not answer: the viewer starts without a drape.
    server.stop();
    Tmav3dF again;
    form.prepareViewerDialog(again);
    again.RzMRUComboBox1->setCurrentText(terrain);
    again.CheckBox2->click();
    ASSERT_TRUE(form.startTerrainViewer(again));
    waitWhile([&] { return form.runningViewerDrape(); });
    ASSERT_EQ(viewer.starts.size(), 1);
    EXPECT_EQ(viewer.starts.front()[2], QStringLiteral("-"));
    setViewerLauncher(previous);
}

} // namespace
} // namespace kvp
