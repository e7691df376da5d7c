// "Stedbestemt Information" against canned answers on 127.0.0.1: the climate question's date
// and parameters, the rows read, and the key kept out of what the window shows.
#include "editor/web/placeinfowindow.h"

#include "editor/web/core/tests/mapservertest.h"
#include "platform/testmain/appenvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTabWidget>

namespace {
// Runs before main(), so the application object is in place when the test makes its window.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp::web {
namespace {

TEST(PlaceInfoWindow, ClimateQuestionSendsTheDateAndShowsTheSelectedValues) {
    test::MapServer server;
    if (!server.start()) GTEST_SKIP() << server.why().toStdString();
    // The folders mirror the request path: climateBase is the server's address plus "/dmi", and
    // the window adds the rest, so a plain file named "items" serves as the answer.
    QDir(server.folder()).mkpath("dmi/v2/climateData/collections/10kmGridValue");
    QFile answer(server.folder() + "/dmi/v2/climateData/collections/10kmGridValue/items");
    ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
    answer.write(R"({"features":[
      {"properties":{"from":"2024-03-05T00:00:00Z","parameterId":"mean_temp","value":4.2}},
      {"properties":{"from":"2024-03-05T00:00:00Z","parameterId":"acc_precip","value":1.5}},
      {"properties":{"from":"2024-03-06T00:00:00Z","parameterId":"mean_temp","value":5.1}}]})");
    // Closing flushes the text to disk; otherwise the server could send an empty or cut answer.
    answer.close();

    TrestF w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stedbestemt Information"));
    w.settings.climateBase = server.base() + "/dmi";
    w.settings.climateKey = "0b9a2f0e-1111-2222-3333-444455556666";
    w.RzPageControl1->setCurrentIndex(2);
    // activeTab() counts from one, so page index 2 is tab 3.
    EXPECT_EQ(w.activeTab(), 3);
    // The window is never shown, so isVisible() would be false for every child. isHidden() tells
    // whether the list itself was hidden.
    EXPECT_FALSE(w.ListBox1->isHidden());
    w.ListBox1->item(0)->setSelected(true); // mean_temp
    w.getDMIData("10km_620_50", QDate(2024, 3, 5));
    // The answer arrives through the event loop, so the test must keep it turning. After 30
    // seconds it gives up, and the row count below then fails.
    QElapsedTimer t;
    t.start();
    while (w.running() && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const auto rows = w.rows();
    // One row for the address plus the two mean_temp values; the acc_precip feature is left out
    // because only item 0 was selected. The assertion stops the test before rows are indexed.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].first, "Url1");
    EXPECT_FALSE(rows[0].second.contains(w.settings.climateKey));
    EXPECT_EQ(rows[1], qMakePair(QString("2024-03-05T00:00:00Z(mean_temp)"), QString("4.2")));
    EXPECT_EQ(rows[2], qMakePair(QString("2024-03-06T00:00:00Z(mean_temp)"), QString("5.1")));
    EXPECT_EQ(server.logCount("cellId=10km_620_50"), 1);
    // Month and day go out without leading zeros, so 5 March 2024 becomes 2024-3-5, and "/.."
    // leaves the end of the period open.
    EXPECT_EQ(server.logCount("datetime=2024-3-5T00:00:00Z/.."), 1);

    // Another tab clears the rows; without an address nothing is asked.
    w.RzPageControl1->setCurrentIndex(3);
    EXPECT_TRUE(w.rows().isEmpty());
    EXPECT_TRUE(w.ListBox1->isHidden());
    // No address was set for this question, so the error row is there at once, without a turn of
    // the event loop.
    w.getYRData(56, 10);
    EXPECT_FALSE(w.running());
    ASSERT_EQ(w.rows().size(), 1);
    EXPECT_EQ(w.rows()[0].first, "Fejl");
}

} // namespace
} // namespace kvp::web
