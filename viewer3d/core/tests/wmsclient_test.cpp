// The map drape's download against a map server on 127.0.0.1 (the web tests' rig): the server
// receives the GetMap request of the service entry, the picture lands in its file with a world
// file that GDAL reads, the debug log holds no password, and a picture larger than the service
// allows is refused without a request.
#include "viewer3d/core/wmsclient.h"

#include "editor/web/core/tests/mapservertest.h"
#include "platform/debuglog.h"

#include <QEventLoop>
#include <QTest>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;
using web::test::MapServer;

namespace {

// A file that cannot be opened reads as empty text, so a check that something is absent proves
// nothing unless another check finds expected text.
QString readAll(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Runs one download to its end. False means that start refused the job or that 60 seconds passed;
// true only means that it ended, so callers still ask ok().
bool runToEnd(WmsDrapeDownload& d, const WmsDrapeJob& job) {
    QEventLoop loop;
    bool ended = false;
    // Connected before the start, so that an end reported during start() is not missed.
    QObject::connect(&d, &WmsDrapeDownload::finished, &loop, [&] {
        ended = true;
        loop.quit();
    });
    if (!d.start(job)) return false;
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    // A quit before exec() has no effect, so a download that has already ended must not enter the
    // loop, which would then wait for the timer.
    if (!ended) loop.exec();
    return ended;
}

} // namespace

TEST(WmsClient, MapServerGetsTheRequestAndThePictureLiesOnItsWorldFile) {
    web::test::EnsureApplication();
    MapServer server;
    if (!server.start()) GTEST_SKIP() << server.why().toStdString();
    QTemporaryDir tmp;
    // The file exists before the log is opened in the same folder; its text is read back further
    // down.
    QFile(tmp.filePath(QStringLiteral("kvp3d_debug.txt"))).open(QIODevice::WriteOnly);
    ASSERT_EQ(platform::DebugLog::instance().open(QStringLiteral("kvp3d"), tmp.path()),
              platform::DebugLog::OpenResult::Enabled);

    WmsDrapeJob job;
    job.service.Navn = QStringLiteral("kort");
    job.service.URL = server.url();
    // The repeated layer is deliberate: the request must keep all three names and send one empty
    // style for each, hence the two commas in Styles.
    job.service.Layers = QStringLiteral("hoejde,huse,huse");
    job.service.imageType = QStringLiteral("image/png");
    job.service.loginString = QStringLiteral("user=bo");
    job.service.passwordString = QStringLiteral("password=hemmelig");
    job.file = tmp.filePath(QStringLiteral("kort.png"));
    job.c1x = MapServer::minE;
    job.c1y = MapServer::minN;
    job.c2x = MapServer::maxE;
    job.c2y = MapServer::maxN;
    // The area is 2000 m each way, so 10 m per pixel gives the 200 by 200 picture expected below.
    job.pixelSize = 10;
    job.epsg = QStringLiteral("EPSG:25832");
    WmsDrapeDownload download;
    ASSERT_TRUE(runToEnd(download, job));
    EXPECT_TRUE(download.ok()) << download.error().toStdString();

    QString request;
    // The last GetMap line in the server's log is the one examined.
    for (const QString& line : server.log())
        if (line.contains(u"REQUEST=GetMap")) request = line;
    ASSERT_FALSE(request.isEmpty()) << server.log().join(u'\n').toStdString();
    for (const char* part : {"VERSION=1.1.1", "&SRS=EPSG:25832", "REQUEST=GetMap",
                             "&BBOX=500000.000,6199000.000,502000.000,6201000.000", "&WIDTH=200", "&HEIGHT=200",
                             "&FORMAT=image/png", "&Layers=hoejde,huse,huse&Styles=,,&"})
        EXPECT_TRUE(request.contains(QString::fromLatin1(part))) << part << " in " << request.toStdString();

    const QImage picture(job.file);
    ASSERT_EQ(picture.size(), QSize(200, 200));
    // House A (E 500100..500200, N 6200100..6200200) in the map's red, upper left.
    const QColor house = picture.pixelColor(15, 85);
    EXPECT_GT(house.red(), 150);
    EXPECT_LT(house.green(), 100);
    QString gdal;
    ASSERT_TRUE(web::test::RunTool(QStringLiteral("gdalinfo"), {job.file}, &gdal));
    EXPECT_TRUE(gdal.contains(u"kort.pgw")) << gdal.toStdString();
    // A world file names the centre of the upper left pixel, while GDAL reports its outer corner.
    // The origin is therefore right only if the file holds the half pixel shift of 5 m.
    EXPECT_TRUE(gdal.contains(u"Origin = (500000.000000000000000,6201000.000000000000000)")) << gdal.toStdString();
    EXPECT_TRUE(gdal.contains(u"Pixel Size = (10.000000000000000,-10.000000000000000)"));

    // Closed before reading, so that the whole log is in the file.
    platform::DebugLog::instance().close();
    const QString log = readAll(tmp.filePath(QStringLiteral("kvp3d_debug.txt")));
    EXPECT_TRUE(log.contains(u"httpGetData OK fname")) << log.toStdString();
    EXPECT_TRUE(log.contains(u"password=***"));
    EXPECT_FALSE(log.contains(u"hemmelig")) << log.toStdString();

    // A service of at most 100 pixels across: refused, nothing asked.
    const int asked = server.logCount(QStringLiteral("REQUEST=GetMap"));
    job.service.maxWidth = QStringLiteral("100");
    WmsDrapeDownload refused;
    // The job is otherwise unchanged and still needs 200 pixels across, twice the limit. The
    // refusal comes from start() itself, with its reason in refusedText().
    EXPECT_FALSE(refused.start(job));
    EXPECT_EQ(refused.refusedText(), QStringLiteral("Området er for stort til WMS-tjenesten (200 x 200 pixels)"));
    // Keeps the event loop running for a moment, so that a request sent by mistake would reach the
    // server and be counted.
    QTest::qWait(200);
    EXPECT_EQ(server.logCount(QStringLiteral("REQUEST=GetMap")), asked);
}

TEST(WmsClient, AnUnreachableServiceFails) {
    web::test::EnsureApplication();
    // Port 0 lets the system pick a free port. Closing the listener again leaves an address where
    // nothing answers, without relying on a fixed port number.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    QTemporaryDir tmp;
    WmsDrapeJob job;
    job.service.URL = QStringLiteral("http://127.0.0.1:%1/wms").arg(port);
    job.file = tmp.filePath(QStringLiteral("kort.png"));
    job.c2x = 1000;
    job.c2y = 1000;
    job.pixelSize = 10;
    WmsDrapeDownload download;
    // The job must be accepted and must report its end even though the connection fails; the
    // failure shows only in ok().
    ASSERT_TRUE(runToEnd(download, job));
    EXPECT_FALSE(download.ok());
    EXPECT_FALSE(QFileInfo::exists(job.file)) << "nothing to take as the new picture";
}
