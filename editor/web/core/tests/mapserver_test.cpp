// The requests against a map server on 127.0.0.1 (see mapservertest.h): what the server
// answers is checked with GDAL's and libxml2's own tools.
#include "editor/web/core/capabilities.h"
#include "editor/web/core/httpget.h"
#include "editor/web/core/jsonvalues.h"
#include "editor/web/core/tests/mapservertest.h"
#include "editor/web/core/webrequests.h"
#include "editor/web/core/wfsrun.h"
#include "editor/web/core/wmsrun.h"
#include "editor/procedures/drawingstate.h"

#include "common/data/suitestate.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace kvp::web {
namespace {

using test::MapServer;
using test::RunTool;

// A view of 1000 × 700 pixels of 1 m with its upper-left pixel at E 500000, N 6200900.
ViewCopy View() {
    ViewCopy v;
    v.pixelWidth = 1000;
    v.pixelHeight = 700;
    // World coordinates have the easting negated, and rows count downwards, so the northing falls
    // as r grows. Pixel (0, 0) is (-500000, 6200900) and pixel (1000, 700) is (-501000, 6200200),
    // the corners used by the feature tests below.
    v.toWorld = [](int c, int r) { return QPointF(-(500000.0 + c), 6200900.0 - r); };
    v.coordSystem = QStringLiteral("UTM");
    v.utmZone = QStringLiteral("32");
    v.axisOrder = QStringLiteral("NE");
    v.scale = 1000;
    return v;
}

// Runs the jobs to their end, as the window's run does, without blocking on any of them.
std::vector<HttpResult> RunAll(const std::vector<HttpJob>& jobs, QStringList* log = nullptr) {
    HttpRun run;
    if (log) run.log = [log](const QString& l) { log->append(l); };
    for (const HttpJob& j : jobs) run.add(j);
    QEventLoop loop;
    // Connected before start(), so the end of the run cannot be missed. The transfers proceed
    // while loop.exec() handles events, and it returns when finished is emitted.
    QObject::connect(&run, &HttpRun::finished, &loop, &QEventLoop::quit);
    run.start();
    loop.exec();
    return run.results();
}

// The tool's own result is not looked at; if gdalinfo fails, the callers notice because the text
// they search for is absent.
QString GdalInfo(const QString& file) {
    QString out;
    RunTool(QStringLiteral("gdalinfo"), {file}, &out);
    return out;
}

// One map server serves the whole suite, so its log and the answers registered with it carry over
// from test to test. The folder out is a member and therefore new for each test, which lets tests
// check that it is empty.
class MapServerRequests : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Event loops and network classes need an application object, so it must exist before the
        // server and the runs do.
        test::EnsureApplication();
        server = new MapServer;
        // The outcome is kept so that SetUp can skip each test, with the server's own reason, when
        // the server cannot be started.
        started = server->start();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        // The suite's settings are global and some tests change them, so each test begins from a
        // reset state.
        resetSuite();
        if (!started) GTEST_SKIP() << server->why().toStdString();
        ASSERT_TRUE(out.isValid());
    }
    WMS_Type Wms() const {
        WMS_Type w;
        w.Navn = QStringLiteral("Test kort");
        w.URL = server->url();
        w.Layers = QStringLiteral("huse");
        w.Wmtver = QStringLiteral("VERSION=1.3.0");
        // The same system as the UTM zone 32 of View().
        w.RefSys = QStringLiteral("EPSG:25832");
        return w;
    }
    // Takes over only the address, the target file and the basic authentication flag. User,
    // password and expected content type stay empty.
    static std::vector<HttpJob> Jobs(const std::vector<MapRequest>& requests) {
        std::vector<HttpJob> jobs;
        for (const MapRequest& r : requests) jobs.push_back({r.url, r.fileName, {}, {}, r.login.basicAuth, {}});
        return jobs;
    }

    static MapServer* server;
    static bool started;
    QTemporaryDir out;
};
MapServer* MapServerRequests::server = nullptr;
bool MapServerRequests::started = false;

TEST_F(MapServerRequests, GetMapTilesAndViewPictures) {
    WMS_Type w = Wms();
    w.useTiles = true;
    w.maxWidth = w.maxHeight = QStringLiteral("256");
    // Other tests may already have asked the shared server for maps, so only the growth of this
    // count tells what this test sent.
    const int before = server->logCount(QStringLiteral("REQUEST=GetMap"));
    const std::vector<MapRequest> tiles = WmsViewRequests(w, View(), 1.0, out.path());
    const std::vector<HttpResult> results = RunAll(Jobs(tiles));
    // 1000 pixels need 4 tiles of 256 and 700 need 3, which makes 12.
    ASSERT_EQ(results.size(), 12u);
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(tiles[i].fileName.toStdString());
        EXPECT_TRUE(results[i].ok) << results[i].error.toStdString();
        // Tiles on the right and lower edge reach beyond the view but keep their full size.
        EXPECT_TRUE(GdalInfo(tiles[i].fileName).contains(QStringLiteral("Size is 256, 256")));
    }
    // Column 4, row 3 is the last tile. The blank in the service's name becomes an underscore in
    // the file name.
    EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("wms_Test_kort_43.png"))));
    EXPECT_EQ(server->logCount(QStringLiteral("REQUEST=GetMap")) - before, 12);

    // One picture of the view in 1.1.1 as well.
    w = Wms();
    // The fresh Wms() has dropped the tile settings, so a single request covers all 1000 by 700
    // pixels.
    w.Wmtver = QStringLiteral("VERSION=1.1.1");
    const std::vector<MapRequest> one = WmsViewRequests(w, View(), 1.0, out.path());
    ASSERT_TRUE(RunAll(Jobs(one)).front().ok);
    EXPECT_TRUE(GdalInfo(one.front().fileName).contains(QStringLiteral("Size is 1000, 700")));
}

// The map update of a drawing's view: one active service gives wms_<Navn>_11.png and a world
// file that places it on the view; a service that fails leaves the run with nothing to load.
TEST_F(MapServerRequests, ViewUpdateOfTheActiveServices) {
    suite().coordSystem = QStringLiteral("UTM");
    suite().axisOrder = QStringLiteral("NE");
    auto d = std::make_unique<DrawingState>();
    d->viewIdx = 1;
    // The same ground as View(): 1000 m by 700 m on a canvas of 1000 by 700 pixels, so one pixel
    // is 1 m. viewIdx selects this entry.
    d->viewTable[1] = {-501000, 6200200, -500000, 6200900, 0};
    d->canvasWidth = 1000;
    d->canvasHeight = 700;
    // Three services are passed but only the first is active. start() returns how many it has
    // taken on, which is 1 here and 2 once the third is activated below.
    std::vector<WMS_Type> list(3, Wms());
    list[0].Aktiv = true;
    list[1].Navn = QStringLiteral("Ikke aktiv");
    const ViewCopy view = ViewCopyOf(*d, suite());
    d->viewTable[1] = {0, 0, 1, 1, 0}; // a view that moves after the start does not reach the run
    {
        WmsViewRun run;
        QEventLoop loop;
        QObject::connect(&run, &WmsViewRun::finished, &loop, &QEventLoop::quit);
        ASSERT_EQ(run.start(list.data(), 3, view, 1.0, out.path()), 1);
        loop.exec();
        ASSERT_FALSE(run.failed());
        const std::vector<WmsPicture> pictures = run.pictures();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].fileName, out.filePath(QStringLiteral("wms_Test_kort_11.png")));
        const QString info = GdalInfo(pictures[0].fileName);
        EXPECT_TRUE(info.contains(QStringLiteral("Size is 1000, 700"))) << info.toStdString();
        // A plain PNG does not say where it lies, so gdalinfo takes the origin and pixel size from
        // the world file beside it. The pixel height is negative because rows run southwards.
        EXPECT_TRUE(info.contains(QStringLiteral("Origin = (500000.000000000000000,6200900.000000000000000)")))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("Pixel Size = (1.000000000000000,-1.000000000000000)")));
    }
    // A second active service on a port where nothing listens: the whole run loads nothing.
    QTcpServer probe;
    // Port 0 lets the system choose a free port. Its number must be read while probe still
    // listens, since serverPort() gives 0 after close().
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    list[2].Aktiv = true;
    list[2].URL = QStringLiteral("http://127.0.0.1:%1/wms").arg(probe.serverPort());
    probe.close();
    WmsViewRun run;
    QEventLoop loop;
    QObject::connect(&run, &WmsViewRun::finished, &loop, &QEventLoop::quit);
    ASSERT_EQ(run.start(list.data(), 3, view, 1.0, out.path()), 2);
    loop.exec();
    EXPECT_TRUE(run.failed());
    // The first service can still answer, but its picture is withheld as well: a run gives the
    // pictures of all its services or none.
    EXPECT_TRUE(run.pictures().empty());
}

TEST_F(MapServerRequests, ServerErrorsAndStoppedServers) {
    // A layer the server does not have: its exception document arrives in place of a picture.
    WMS_Type w = Wms();
    w.Layers = QStringLiteral("findes_ikke");
    const std::vector<MapRequest> bad = WmsViewRequests(w, View(), 1.0, out.path());
    // ok means that the server answered and the answer was stored, not that it is a picture. The
    // file here has a picture's name but holds an XML document, so whoever loads it has to expect
    // that.
    ASSERT_TRUE(RunAll(Jobs(bad)).front().ok);
    QFile f(bad.front().fileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("ServiceException"));

    // A port where nothing listens fails and writes no file.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    const QString file = out.filePath(QStringLiteral("none.png"));
    QStringList log;
    const std::vector<HttpResult> r =
        RunAll({{QStringLiteral("http://127.0.0.1:%1/wms?password=hemmelig").arg(port), file, {}, {}, false, {}}}, &log);
    EXPECT_FALSE(r.front().ok);
    EXPECT_FALSE(QFileInfo::exists(file));
    // The password is part of the address, so an error that logged the full address would reveal
    // it.
    EXPECT_FALSE(log.join(QLatin1Char('\n')).contains(QStringLiteral("hemmelig")));
    // Shows that the failure was logged at all; with an empty log the check above would pass
    // without meaning anything.
    EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(QStringLiteral("httpGetData exception: ")));
}

TEST_F(MapServerRequests, CancelledRunLoadsNothing) {
    WMS_Type w = Wms();
    w.useTiles = true;
    // Tiles give the run 12 jobs, so the cancelling has to reach jobs that are waiting as well as
    // those under way.
    w.maxWidth = w.maxHeight = QStringLiteral("256");
    HttpRun run;
    for (const HttpJob& j : Jobs(WmsViewRequests(w, View(), 1.0, out.path()))) run.add(j);
    QEventLoop loop;
    QObject::connect(&run, &HttpRun::finished, &loop, &QEventLoop::quit);
    run.start();
    // The timer fires only once loop.exec() handles events, so cancel() comes after start() has
    // returned. A cancelled run must still emit finished, otherwise the loop would not end.
    QTimer::singleShot(0, &run, &HttpRun::cancel);
    loop.exec();
    EXPECT_TRUE(run.cancelled());
    EXPECT_FALSE(run.allOk());
    for (const HttpResult& r : run.results()) EXPECT_FALSE(r.ok);
    // No file may remain, not even a partly written one.
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(MapServerRequests, CapabilitiesMatchTheDocument) {
    for (const char* version : {"VERSION=1.3.0", "VERSION=1.1.1"}) {
        SCOPED_TRACE(version);
        WMS_Type w = Wms();
        w.Wmtver = QString::fromLatin1(version);
        const QString file = out.filePath(QStringLiteral("caps.xml"));
        const HttpResult got = RunAll({{WmsCapabilitiesUrl(w), file, {}, {}, false, {}}}).front();
        ASSERT_TRUE(got.ok) << got.error.toStdString() << server->log().join(QLatin1Char(10)).toStdString();
        QString count;
        // local-name() makes the query work both for 1.3.0, whose elements are in a namespace, and
        // for 1.1.1, whose elements are not. It counts layers that have a Name of their own; a
        // layer with only a title cannot be requested and must not be in the list either.
        ASSERT_TRUE(RunTool(QStringLiteral("xmllint"),
                            {"--xpath", "count(//*[local-name()=\"Layer\"]/*[local-name()=\"Name\"])", file}, &count));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const Capabilities c = ReadCapabilities(f.readAll());
        EXPECT_TRUE(c.ok);
        EXPECT_EQ(int(c.layers.size()), count.trimmed().toInt());
        // Must stop the test if it fails, because the next lines index into the list.
        ASSERT_GE(c.layers.size(), 3u);
        // Depth starts at 1 for the outermost layer, and a layer inside it has 2.
        EXPECT_EQ(c.layers[0].depth, 1);
        EXPECT_EQ(c.layers[1].depth, 2);
        QStringList names;
        for (const CapabilityLayer& l : c.layers) names << l.name;
        EXPECT_TRUE(names.contains(QStringLiteral("huse")));
        EXPECT_TRUE(c.referenceSystems.contains(QStringLiteral("EPSG:25832")));
        EXPECT_TRUE(c.referenceSystems.contains(QStringLiteral("EPSG:4326")));
        EXPECT_TRUE(c.formats.contains(QStringLiteral("image/png")));
        EXPECT_TRUE(c.getMapUrl.startsWith(server->url()));
        // The name is given in lower case on purpose of the check: BoxOf has to find EPSG:25832
        // whatever the case of the letters.
        const SRS_Type* box = BoxOf(c, QStringLiteral("epsg:25832"));
        ASSERT_TRUE(box);
        EXPECT_DOUBLE_EQ(box->minx, MapServer::minE);
        EXPECT_DOUBLE_EQ(box->maxy, MapServer::maxN);
    }
}

TEST_F(MapServerRequests, FeaturesInTheViewAsOgrFindsThem) {
    QString expected;
    // The reference is counted by ogrinfo in the server's own data file. -spat takes west, south,
    // east and north, here the ground covered by View().
    ASSERT_TRUE(RunTool(QStringLiteral("ogrinfo"), {"-ro", "-so", "-spat", "500000", "6200200", "501000", "6200900",
                                                    server->folder() + "/data.gpkg", "huse"},
                        &expected));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Feature Count: (\\d+)")).match(expected);
    ASSERT_TRUE(m.hasMatch());
    for (const char* version : {"VERSION=1.0.0", "VERSION=1.1.0", "VERSION=2.0.0"}) {
        SCOPED_TRACE(version);
        WFS_Type f;
        f.Navn = QStringLiteral("Huse");
        f.URL = server->url();
        f.Layers = QStringLiteral("huse");
        f.GeomFields = QStringLiteral("msGeometry");
        f.Wmtver = QString::fromLatin1(version);
        f.Aktiv = true;
        f.simpleFilter = QByteArray(version) == "VERSION=2.0.0";
        // The corners are the upper left and lower right of the view in drawing coordinates, so
        // the eastings are negative and the eastern one is the smaller number.
        const std::vector<FeatureRequest> r =
            WfsRequests(f, 0, View(), -500000, 6200900, -501000, 6200200, out.path());
        ASSERT_EQ(r.size(), 1u);
        ASSERT_TRUE(RunAll({{r[0].url, r[0].fileName, {}, {}, false, QStringLiteral("text/xml")}}).front().ok);
        QString info;
        RunTool(QStringLiteral("ogrinfo"), {"-ro", "-al", "-so", r[0].fileName}, &info);
        const QRegularExpressionMatch got = QRegularExpression(QStringLiteral("Feature Count: (\\d+)")).match(info);
        ASSERT_TRUE(got.hasMatch()) << info.toStdString();
        // The answer must hold as many features as ogrinfo found in the same rectangle. The two
        // counts are compared as text.
        EXPECT_EQ(got.captured(1), m.captured(1));
    }
}

// Live points of an origin that close an area (one per imported square).
int AreasOfOrigin(const DrawingState& d, const QString& origin) {
    // An area has one closing point with gkod 8 however many corners it has, so counting those
    // counts areas. Deleted points can still be in the list with slettet set and have to be passed
    // over.
    int n = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0 && p->oprind == origin && p->gkod == 8) ++n;
    return n;
}

TEST_F(MapServerRequests, FeatureUpdateImportsWhatOgrFindsAndReplacesItsOwnOrigin) {
    QString expected;
    ASSERT_TRUE(RunTool(QStringLiteral("ogrinfo"), {"-ro", "-so", "-spat", "500000", "6200200", "501000", "6200900",
                                                    server->folder() + "/data.gpkg", "huse"},
                        &expected));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Feature Count: (\\d+)")).match(expected);
    ASSERT_TRUE(m.hasMatch());
    const int inView = m.captured(1).toInt();
    // With no features in the view, all the comparisons below would hold even if nothing were
    // imported.
    ASSERT_GT(inView, 0);
    std::vector<WFS_Type> list(2);
    for (WFS_Type& f : list) {
        f.Navn = QStringLiteral("Huse");
        f.URL = server->url();
        f.Layers = QStringLiteral("huse");
        f.GeomFields = QStringLiteral("msGeometry");
        f.Wmtver = QStringLiteral("VERSION=1.1.0");
        f.kode = QStringLiteral("100");
        f.Aktiv = true;
    }
    // Both services deliver the same layer and differ only in name and position. The answer files
    // are named after the service, as wfs_Stoppet.gml in the next test shows, so equal names would
    // make them share one file.
    list[1].Navn = QStringLiteral("Huse igen");
    auto d = std::make_unique<DrawingState>();
    d->curOprind = QStringLiteral("mit");
    // Performs one whole update: start the run, wait for all answers, then import the files. The
    // import has to come after finished, since the files are complete only then. deleteBefore says
    // whether earlier points of the same origins are removed first. Returns the number of services
    // started.
    const auto update = [&](bool deleteBefore) {
        WfsRun run;
        QEventLoop loop;
        QObject::connect(&run, &WfsRun::finished, &loop, &QEventLoop::quit);
        const ViewCopy view = View();
        // Pixels (0, 0) and (1000, 700) give the corners (-500000, 6200900) and (-501000,
        // 6200200), the rectangle ogrinfo was asked about.
        const QPointF a = view.toWorld(0, 0), b = view.toWorld(view.pixelWidth, view.pixelHeight);
        const int n = run.start(list.data(), int(list.size()), view, a.x(), a.y(), b.x(), b.y(), out.path());
        loop.exec();
        EXPECT_FALSE(run.failed());
        const WfsImportResult r = ImportWfsFiles(*d, run.files(), deleteBefore);
        EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join(QLatin1Char('\n')).toStdString();
        return n;
    };
    ASSERT_EQ(update(false), 2);
    // The origin is wfs followed by 1000 times the service's position in the list, so position 0
    // gives wfs0 and position 1 gives wfs1000.
    EXPECT_EQ(AreasOfOrigin(*d, QStringLiteral("wfs0")), inView);
    EXPECT_EQ(AreasOfOrigin(*d, QStringLiteral("wfs1000")), inView);
    EXPECT_EQ(d->curOprind, QStringLiteral("mit")); // the user's next points keep their origin
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty()); // answers removed after import

    // A repeat with deletion keeps the count, and only the updated services' own origins go.
    list[1].Aktiv = false;
    // Only the first service is active now, so wfs0 is deleted and imported anew while wfs1000
    // must stay although deletion is on.
    update(true);
    EXPECT_EQ(AreasOfOrigin(*d, QStringLiteral("wfs0")), inView);
    EXPECT_EQ(AreasOfOrigin(*d, QStringLiteral("wfs1000")), inView);
    // Without it the features come twice.
    update(false);
    EXPECT_EQ(AreasOfOrigin(*d, QStringLiteral("wfs0")), 2 * inView);
}

TEST_F(MapServerRequests, FeatureUpdateWithAStoppedServerImportsNothing) {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    WFS_Type f;
    f.Navn = QStringLiteral("Stoppet");
    f.URL = QStringLiteral("http://127.0.0.1:%1/wfs").arg(probe.serverPort());
    f.Layers = QStringLiteral("huse");
    f.kode = QStringLiteral("100");
    f.Aktiv = true;
    probe.close();
    // An answer left by an earlier run must not be imported in place of the failed one.
    QFile stale(out.filePath(QStringLiteral("wfs_Stoppet.gml")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // A complete and readable point, so the leftover file could be imported if the run handed it
    // on.
    stale.write("<gml:Point xmlns:gml=\"http://www.opengis.net/gml\"><gml:coordinates>1,2</gml:coordinates></gml:Point>");
    stale.close();
    WfsRun run;
    QEventLoop loop;
    QObject::connect(&run, &WfsRun::finished, &loop, &QEventLoop::quit);
    ASSERT_EQ(run.start(&f, 1, View(), -500000, 6200900, -501000, 6200200, out.path()), 1);
    loop.exec();
    EXPECT_TRUE(run.failed());
    // ImportWfsFiles works from this list, so an empty one leaves the drawing as it was.
    EXPECT_TRUE(run.files().empty());
    // The old answer is gone even though no new one took its place.
    EXPECT_FALSE(stale.exists());
}

TEST_F(MapServerRequests, CoverageIsTheComputedGrid) {
    WCS_Type c;
    c.Navn = QStringLiteral("Højde");
    c.URL = server->url();
    c.Layers = QStringLiteral("hoejde");
    c.imageType = QStringLiteral("GEOTIFF_FLOAT");
    // E 500100..500300.3, N 6200000..6200100.2 at 2 m.
    const std::optional<CoverageRequest> r = WcsRequest(c, View(), -500300.3, 6200000, -500100, 6200100.2, 2);
    // The extent is 200.3 m by 100.2 m, which cells of 2 m do not divide evenly (100.15 and 50.1),
    // so the request has to settle on whole numbers of cells. The test takes nx and ny from the
    // request and checks that the server delivers just that grid.
    ASSERT_TRUE(r);
    const QString file = out.filePath(QStringLiteral("dhm.tif"));
    const HttpResult got = RunAll({{r->url, file, {}, {}, false, c.imageType}}).front();
    ASSERT_TRUE(got.ok) << got.error.toStdString();
    const QString info = GdalInfo(file);
    EXPECT_TRUE(info.contains(QStringLiteral("Size is %1, %2").arg(r->grid.nx).arg(r->grid.ny))) << info.toStdString();
    // The origin is the upper left corner, so it has the smallest easting and the largest
    // northing. 6200100.2 has no exact binary form and is printed with a tail of digits, so the
    // second pattern settles for the easting.
    EXPECT_TRUE(info.contains(QStringLiteral("Origin = (500100.000000000000000,6200100.200000000018626)")) ||
                info.contains(QStringLiteral("Origin = (500100.0")))
        << info.toStdString();
    // Heights must arrive as floating-point numbers, not as the shades of a picture.
    EXPECT_TRUE(info.contains(QStringLiteral("Float32")));
}

TEST_F(MapServerRequests, CannedJsonAnswer) {
    // The path is registered without the leading slash and the query; the request below adds a
    // query and still gets this answer.
    server->serve(QStringLiteral("dhm/HentKoter"),
                  R"({"HentKoterRespons":{"data":[{"x":1,"kote":12.34},{"kote":5}],"status":"OK"}})");
    // No file name is given, so the answer is taken from r.body.
    const HttpResult r = RunAll({{server->base() + QStringLiteral("/dhm/HentKoter?password=x"), {}, {}, {}, false, {}}}).front();
    ASSERT_TRUE(r.ok);
    const JsonValues v = ReadJsonValues(r.body);
    ASSERT_TRUE(v.ok);
    // Only the simple values count, in the order of the document: x, kote, kote and status.
    // Objects and arrays appear solely in the paths, with array positions counted from 0, so
    // values[1] is the kote of the first element.
    ASSERT_EQ(v.values.size(), 4u);
    EXPECT_EQ(v.values[1].path, QStringLiteral("HentKoterRespons.data[0].kote"));
    // The number is kept as text, with the decimals it had in the document.
    EXPECT_EQ(v.values[1].text, QStringLiteral("12.34"));
}

// A server that answers every request with one status, keeping the requests it got.
class OneAnswerServer : public QTcpServer {
  public:
    explicit OneAnswerServer(QByteArray answer) : answer_(std::move(answer)) {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = nextPendingConnection();
            // The socket is also the context object, so the connection ends when the socket is
            // destroyed and s cannot be used after that.
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                requests += s->readAll();
                // A request can arrive in several pieces. The blank line ends its header, and
                // answering before it would leave requests without the part the test looks at.
                if (!requests.contains("\r\n\r\n")) return;
                s->write(answer_);
                // Closes only after the pending bytes have been sent, so the answer is not cut
                // short.
                s->disconnectFromHost();
            });
        });
    }
    QByteArray requests;

  private:
    QByteArray answer_;
};

TEST(HttpRun, BasicAuthenticationGoesWithTheFirstRequestAndErrorStatusesFail) {
    test::EnsureApplication();
    // The length of 5 matches "nope!", so the client receives a complete answer and fails because
    // of the status alone.
    OneAnswerServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 5\r\nConnection: close\r\n\r\nnope!");
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.png"));
    const HttpResult r = HttpGetNow({QStringLiteral("http://127.0.0.1:%1/wms").arg(server.serverPort()), file,
                                     QStringLiteral("ole"), QStringLiteral("pw"), true, QStringLiteral("image/png")});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 404);
    // The body of an error answer is kept for the caller, but it must not end up in the picture
    // file.
    EXPECT_EQ(r.body, QByteArray("nope!"));
    EXPECT_FALSE(QFileInfo::exists(file));
    // The server never asks for credentials with a 401, so the header is there only if the client
    // sends it unasked.
    EXPECT_TRUE(server.requests.contains("Authorization: Basic " + QByteArray("ole:pw").toBase64()))
        << server.requests.toStdString();

    // A server that never answers is given up after the time-out.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    HttpRun run;
    // In milliseconds, far below the ten seconds of the guard timer, so the run's own time-out has
    // to be what ends the loop.
    run.connectTimeout = run.readTimeout = 300;
    run.add({QStringLiteral("http://127.0.0.1:%1/x").arg(silent.serverPort()), {}, {}, {}, false, {}});
    QEventLoop loop;
    QObject::connect(&run, &HttpRun::finished, &loop, &QEventLoop::quit);
    run.start();
    // If the run never finished, this would end the loop, and the test would fail on running()
    // instead of hanging.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(run.running());
    EXPECT_FALSE(run.allOk());
}

} // namespace
} // namespace kvp::web
