/*
 * Checks the addresses, file names and picture sizes made from a service record and a copy of the
 * view, for map pictures, feature info, capabilities, features and coverages. Most tests start
 * from the same two helpers, View and Wms, and change the one or two fields that matter, so the
 * expected strings rest on the helpers' numbers. The request functions may write defaults back
 * into the record they get, so a record used twice is not the same the second time. The suite's
 * shared state is reset around each test.
 */
#include "editor/web/core/webrequests.h"

#include "common/data/suitestate.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

namespace kvp::web {
namespace {

// A view of 1000 × 700 pixels of 1 m whose upper-left pixel lies at E 500000, N 6200000 (the
// view's first coordinate is the negated easting).
ViewCopy View(int w = 1000, int h = 700, const QString& system = QStringLiteral("UTM")) {
    ViewCopy v;
    v.pixelWidth = w;
    v.pixelHeight = h;
    // Rows count downwards, so the northing falls as r grows: pixel (1000, 700) lies at (-501000,
    // 6199300). The function holds no reference to anything outside, so the copy can be handed
    // around freely.
    v.toWorld = [](int c, int r) { return QPointF(-(500000.0 + c), 6200000.0 - r); };
    v.coordSystem = system;
    v.utmZone = QStringLiteral("32");
    // With "NE" the first view coordinate is negated to get the easting. The feature info test
    // sets "EN", where it is used as it stands.
    v.axisOrder = QStringLiteral("NE");
    v.scale = 1000;
    return v;
}

// Version, picture format, login and limits are left unset, so a test that does not set them sees
// the defaults.
WMS_Type Wms() {
    WMS_Type w;
    w.Navn = QStringLiteral("Kort");
    w.URL = QStringLiteral("http://127.0.0.1/cgi-bin/mapserv");
    w.Layers = QStringLiteral("hus");
    // This is not the system the addresses below ask for: with the UTM view in zone 32 they carry
    // EPSG:25832.
    w.RefSys = QStringLiteral("EPSG:4094");
    return w;
}

QString Param(const QString& url, const QString& key) {
    // The value is decoded, so a comparison does not depend on which characters were
    // percent-encoded. The key must match in letter case, "Layers" and not "LAYERS", and a key
    // that is not there gives an empty text.
    return QUrlQuery(url.mid(url.indexOf(QLatin1Char('?')) + 1)).queryItemValue(key, QUrl::FullyDecoded);
}

class WebRequests : public ::testing::Test {
  protected:
    // The suite's state is shared by the whole test program, so it is put back before a test and
    // after it.
    void SetUp() override { resetSuite(); }
    void TearDown() override { resetSuite(); }
};

TEST_F(WebRequests, GetMapAddressOfOneView) {
    WMS_Type w = Wms();
    w.Wmtver = QStringLiteral("VERSION=1.3.0");
    w.Transparent = true;
    const std::vector<MapRequest> r = WmsViewRequests(w, View(), 1.0, QStringLiteral("/tmp"));
    ASSERT_EQ(r.size(), 1u);
    // The box runs from the lower-left to the upper-right corner: 1000 pixels of 1 m give 500000
    // to 501000, and 700 rows down from 6200000 give 6199300. The easting comes first for version
    // 1.3.0 as well.
    EXPECT_EQ(r[0].url, QStringLiteral("http://127.0.0.1/cgi-bin/mapserv?VERSION=1.3.0&CRS=EPSG:25832&SERVICE=WMS"
                                       "&REQUEST=GetMap&BBOX=500000.000,6199300.000,501000.000,6200000.000"
                                       "&Layers=hus&Styles=&WIDTH=1000&HEIGHT=700&FORMAT=image/png"
                                       "&TRANSPARENT=TRUE&EXCEPTIONS=XML"));
    EXPECT_EQ(w.imageType, QStringLiteral("image/png")); // stored into the record
    EXPECT_EQ(r[0].fileName, QStringLiteral("/tmp/wms_Kort_11.png"));
    // The place kept with the picture is its upper-left corner with a positive easting, no longer
    // in the view's negated form.
    EXPECT_DOUBLE_EQ(r[0].left, 500000);
    EXPECT_DOUBLE_EQ(r[0].top, 6200000);
    EXPECT_DOUBLE_EQ(r[0].extentX, 1000);

    // A buffer factor of 1.2 widens each side by a tenth and asks for 1.2 times the pixels.
    const std::vector<MapRequest> wide = WmsViewRequests(w, View(), 1.2, QStringLiteral("/tmp"));
    // A tenth of 1000 m is 100 m on the left and on the right, and a tenth of 700 m is 70 m above
    // and below. As the pixels grow by the same factor, a pixel still covers 1 m.
    EXPECT_EQ(Param(wide[0].url, QStringLiteral("BBOX")),
              QStringLiteral("499900.000,6199230.000,501100.000,6200070.000"));
    EXPECT_EQ(Param(wide[0].url, QStringLiteral("WIDTH")), QStringLiteral("1200"));
    EXPECT_DOUBLE_EQ(wide[0].left, 499900);
    EXPECT_DOUBLE_EQ(wide[0].top, 6200070);
}

TEST_F(WebRequests, GetMapVersionsSeparatorsAndLogins) {
    // The version decides the parameter names: WMTVER asks for "map" with SRS, 1.3.0 asks for CRS,
    // and without a version 1.1.0 is put in. A "?" or "&" is added where the address does not
    // already end in one. A login of the form key=value goes into the address unless it is there
    // already, and a plain user name goes by basic authentication.
    const struct {
        const char *url, *version, *login, *expectStart, *expectPart;
        bool basic;
    } cases[] = {
        {"http://h/wms", "WMTVER=1.0.0", "", "http://h/wms?WMTVER=1.0.0&SRS=", "&REQUEST=map&", false},
        {"http://h/wms?", "VERSION=1.3.0", "", "http://h/wms?VERSION=1.3.0&CRS=", "&REQUEST=GetMap&", false},
        {"http://h/wms?map=a&", "", "", "http://h/wms?map=a&VERSION=1.1.0&SRS=", "&EXCEPTIONS=XML", false},
        {"http://h/wms?map=a", "VERSION=1.1.1", "", "http://h/wms?map=a&VERSION=1.1.1&SRS=",
         "&EXCEPTIONS=application/vnd.ogc.se_xml", false},
        {"http://h/wms", "VERSION=1.1.1", "user=ole", "http://h/wms?VERSION=1.1.1&user=ole&hemmelig&SRS=", "", false},
        {"http://h/wms?user=ole", "VERSION=1.1.1", "user=ole", "http://h/wms?user=ole&VERSION=1.1.1&SRS=", "", false},
        {"http://h/wms", "VERSION=1.1.1", "ole", "http://h/wms?VERSION=1.1.1&SRS=", "", true},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, since the checks below are the same lines for each
        // row of the table.
        SCOPED_TRACE(c.url + std::string(" ") + c.version + " " + c.login);
        WMS_Type w = Wms();
        w.URL = QString::fromLatin1(c.url);
        w.Wmtver = QString::fromLatin1(c.version);
        w.loginString = QString::fromLatin1(c.login);
        w.passwordString = QStringLiteral("hemmelig");
        const std::vector<MapRequest> r = WmsViewRequests(w, View(), 1.0, QStringLiteral("/tmp"));
        ASSERT_EQ(r.size(), 1u);
        EXPECT_TRUE(r[0].url.startsWith(QString::fromLatin1(c.expectStart))) << r[0].url.toStdString();
        // An empty expected part is found in any text, so this line tests nothing for the rows
        // that leave it empty.
        EXPECT_TRUE(r[0].url.contains(QString::fromLatin1(c.expectPart))) << r[0].url.toStdString();
        EXPECT_EQ(r[0].login.basicAuth, c.basic);
        // With basic authentication the password travels outside the address, and a copy of it in
        // the address would end up wherever the address is shown.
        if (c.basic) {
            EXPECT_FALSE(r[0].url.contains(QStringLiteral("hemmelig")));
        }
    }
}

TEST_F(WebRequests, TilesLayersScaleWindowAndSafeNames) {
    WMS_Type w = Wms();
    w.useTiles = true;
    w.maxWidth = w.maxHeight = QStringLiteral("256");
    const std::vector<MapRequest> tiles = WmsViewRequests(w, View(), 1.5, QStringLiteral("/t"));
    // 1000 pixels need four tiles of 256 and 700 need three, with the last column and row partly
    // outside the view: 4 × 3 = 12.
    ASSERT_EQ(tiles.size(), 12u);
    QStringList names;
    for (const MapRequest& t : tiles) names << t.fileName.section(QLatin1Char('_'), -1);
    // The first digit is the column and the second the row, and the list runs down one column
    // before the next begins.
    EXPECT_EQ(names, QStringList({"11.png", "12.png", "13.png", "21.png", "22.png", "23.png", "31.png", "32.png",
                                  "33.png", "41.png", "42.png", "43.png"}));
    // Tile (4, 3) reaches past the view, with no buffer.
    EXPECT_EQ(Param(tiles.back().url, QStringLiteral("BBOX")),
              QStringLiteral("500768.000,6199232.000,501024.000,6199488.000"));
    EXPECT_EQ(Param(tiles.back().url, QStringLiteral("WIDTH")), QStringLiteral("256"));

    // One request per layer, names made safe for file names.
    WMS_Type s = Wms();
    s.Navn = QStringLiteral("../Kort 1");
    s.Layers = QStringLiteral("a,b/c");
    s.sepLayers = true;
    const std::vector<MapRequest> layers = WmsViewRequests(s, View(), 1.0, QStringLiteral("/t"));
    ASSERT_EQ(layers.size(), 2u);
    // The slash becomes "_", so the name cannot lead to another folder, and the blank is replaced
    // in the same way. The two dots may stay, since they no longer stand alone between slashes.
    EXPECT_EQ(layers[0].fileName, QStringLiteral("/t/wms_.._Kort_1_a_11.png"));
    EXPECT_EQ(layers[1].fileName, QStringLiteral("/t/wms_.._Kort_1_b_c_11.png"));
    // The cleaning is for the file name alone: the server must still be asked for the layer under
    // its own name, "b/c".
    EXPECT_EQ(Param(layers[1].url, QStringLiteral("Layers")), QStringLiteral("b/c"));
    // A part of nothing but two dots would mean the folder above, so here the dots are replaced
    // too.
    EXPECT_EQ(SafeFileNamePart(QStringLiteral("..")), QStringLiteral("__"));

    // A limited width shrinks the picture in proportion.
    WMS_Type m = Wms();
    m.maxWidth = QStringLiteral("500");
    const MapRequest one = WmsViewRequests(m, View(), 1.0, QStringLiteral("/t")).front();
    // 500 of 1000 pixels is half, so the height goes from 700 to 350 and the picture keeps its
    // shape.
    EXPECT_EQ(one.width, 500);
    EXPECT_EQ(one.height, 350);

    // Outside the scale window nothing is asked.
    m.minScale = QStringLiteral("2000");
    m.maxScale = QStringLiteral("5000");
    EXPECT_TRUE(WmsViewRequests(m, View(), 1.0, QStringLiteral("/t")).empty());
    // An upper limit of 0 switches the window off altogether: the lower limit is still 2000, yet
    // the view at 1000 gets its request.
    m.maxScale = QStringLiteral("0");
    EXPECT_EQ(WmsViewRequests(m, View(), 1.0, QStringLiteral("/t")).size(), 1u);
}

TEST_F(WebRequests, AreaRequestsAndSelectedAreas) {
    WMS_Type w = Wms();
    w.Layers = QStringLiteral("a,b,c");
    w.maxWidth = QStringLiteral("400");
    // View coordinates of E 500000..500300, N 6200000..6200100 at 1 m pixels.
    AreaRequest a = WmsAreaRequest(w, View(), QStringLiteral("/t/x.png"), -500300, 6200000, -500000, 6200100, 1.0);
    // The request is optional and is read through below, so the test must stop here if there is
    // none.
    ASSERT_TRUE(a.request);
    // Without a version an area request uses 1.1.1, where the view's request above uses 1.1.0.
    EXPECT_TRUE(a.request->url.startsWith(QStringLiteral("http://127.0.0.1/cgi-bin/mapserv?VERSION=1.1.1&SRS=")));
    EXPECT_EQ(Param(a.request->url, QStringLiteral("BBOX")),
              QStringLiteral("500000.000,6200000.000,500300.000,6200100.000"));
    // Three layers need three styles, here all empty, which leaves the two commas between them.
    EXPECT_EQ(Param(a.request->url, QStringLiteral("Styles")), QStringLiteral(",,"));
    EXPECT_EQ(a.request->width, 300);
    EXPECT_DOUBLE_EQ(a.request->left, 500000);
    // At 0.5 m a pixel the 300 m need 600 pixels, over the limit of 400. An area is then refused
    // with a text for the user, where a view's picture is made smaller.
    a = WmsAreaRequest(w, View(), QStringLiteral("/t/x.png"), -500300, 6200000, -500000, 6200100, 0.5);
    EXPECT_FALSE(a.request);
    EXPECT_EQ(a.error, QStringLiteral("Kortvinduets bredde er for stor.\n\rMax. er: 400"));

    // Each area runs from the point after a closing one to the next point of kind 8, which
    // belongs to the area; areas of 10 units or less on an axis are left out.
    const std::vector<KindPoint> points = {
        {0, 0, QLatin1Char('1')},   {50, 5, QLatin1Char('1')}, {20, 40, QLatin1Char('8')}, // 50 × 40
        {100, 100, QLatin1Char('1')}, {105, 150, QLatin1Char('8')},                        // 5 wide
        {200, 200, QLatin1Char('1')}, {230, 230, QLatin1Char('1')},                        // not closed
    };
    const std::vector<AreaBox> boxes = SelectedAreaBoxes(points);
    // The first area is 50 × 40 and stays, the second is 5 wide and falls out, and the last two
    // points never reach a closing one. One box is left of three beginnings.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(boxes[0].xmax, 50);
    EXPECT_DOUBLE_EQ(boxes[0].ymax, 40); // the closing point's own coordinate

    // Two areas whose corners round to the same hundreds must not share a picture name.
    WMS_Type named = Wms();
    named.Navn = QStringLiteral("Ortofoto");
    named.imageType = QStringLiteral("image/png");
    // The name takes the lower northing and then the western edge with its sign turned, both in
    // whole hundreds: 5000 and -1000 give 50_10. The second area, 5010 and -1020, rounds to the
    // same pair and gets "_2". The names stand in the order of the areas, so the two lists can be
    // walked together.
    const std::vector<QString> names = SelectedAreaPictureNames(
        named, {AreaBox{-1000, 5000, -900, 5100}, AreaBox{-1020, 5010, -950, 5090}, AreaBox{-3000, 5000, -2900, 5100}});
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("Ortofoto_50_10.png"), QStringLiteral("Ortofoto_50_10_2.png"),
                                           QStringLiteral("Ortofoto_50_30.png")}));
}

TEST_F(WebRequests, FeatureInfoAsksTheLastQueryableService) {
    // Three copies of the same record, so the services differ just in what is set below.
    std::vector<WMS_Type> list(3, Wms());
    list[0].Aktiv = list[0].queryable = true;
    list[1].Aktiv = list[1].queryable = true;
    list[1].URL = QStringLiteral("http://second/wms");
    list[1].Wmtver = QStringLiteral("VERSION=1.3.0");
    list[1].infoFormat = 7;
    list[2].Aktiv = true; // not queryable
    std::optional<FeatureInfoRequest> r = WmsFeatureInfoRequest(list, View(), 10, 20);
    ASSERT_TRUE(r);
    // Service 2 comes later and is active but not queryable, so it is passed over and service 1 is
    // taken. Service 0 would do as well but stands before it.
    EXPECT_EQ(r->serviceIndex, 1);
    EXPECT_TRUE(r->url.startsWith(QStringLiteral("http://second/wms?VERSION=1.3.0&CRS=EPSG:25832&SERVICE=WMS"
                                                 "&REQUEST=GetFeatureInfo&BBOX=500000.000,6199300.000,"
                                                 "501000.000,6200000.000&WIDTH=1000&HEIGHT=700&I=10&J=20")));
    // The record's info format is 7, and the request asks for plain text.
    EXPECT_EQ(Param(r->url, QStringLiteral("INFO_FORMAT")), QStringLiteral("text/plain"));
    EXPECT_EQ(Param(r->url, QStringLiteral("FORMAT")), QStringLiteral("image/png")); // never empty

    // The oldest version form has another request name, feature_info, and calls the pixel X and Y.
    list[1].Wmtver = QStringLiteral("WMTVER=1.0.0");
    r = WmsFeatureInfoRequest(list, View(), 10, 20);
    EXPECT_TRUE(r->url.contains(QStringLiteral("&REQUEST=feature_info&")));
    EXPECT_TRUE(r->url.contains(QStringLiteral("&X=10&Y=20&")));
    // Axis order "EN": the first view coordinates as they stand.
    ViewCopy en = View();
    en.axisOrder = QStringLiteral("EN");
    r = WmsFeatureInfoRequest(list, en, 1, 1);
    // The eastings keep their minus sign, and the smaller number still comes first: -501000 before
    // -500000.
    EXPECT_EQ(Param(r->url, QStringLiteral("BBOX")),
              QStringLiteral("-501000.000,6199300.000,-500000.000,6200000.000"));
    for (WMS_Type& w : list) w.queryable = false;
    // All three services are still active, but without a queryable one there is no request at all.
    EXPECT_FALSE(WmsFeatureInfoRequest(list, View(), 1, 1));
}

TEST_F(WebRequests, CapabilitiesAddresses) {
    WMS_Type w = Wms();
    w.URL = QStringLiteral("http://h/wms?service=WMS");
    w.Wmtver = QStringLiteral("VERSION=1.3.0");
    // The address already holds service=WMS, so it is not added again, and since a "?" is there
    // the rest is joined with "&".
    EXPECT_EQ(WmsCapabilitiesUrl(w), QStringLiteral("http://h/wms?service=WMS&VERSION=1.3.0&REQUEST=GetCapabilities"));
    w.URL = QStringLiteral("http://h/wms");
    w.Wmtver = QStringLiteral("WMTVER=1.0.0");
    w.loginString = QStringLiteral("token=abc");
    w.passwordString = QStringLiteral("pw=1");
    // Version 1.0.0 asks for "capabilities" instead of GetCapabilities. Here login and password
    // are both key=value texts and follow as they stand.
    EXPECT_EQ(WmsCapabilitiesUrl(w),
              QStringLiteral("http://h/wms?WMTVER=1.0.0&REQUEST=capabilities&service=WMS&token=abc&pw=1"));

    WCS_Type c;
    c.URL = QStringLiteral("http://h/wcs?");
    // The WCS address is joined with "&" even right after the "?", which gives "?&". The expected
    // texts below depend on it.
    EXPECT_EQ(WcsCapabilitiesUrl(c), QStringLiteral("http://h/wcs?&VERSION=1.0.0&REQUEST=GetCapabilities&service=WCS"));
    c.loginString = QStringLiteral("token=abc"); // a key=value login travels in the address
    EXPECT_EQ(WcsCapabilitiesUrl(c),
              QStringLiteral("http://h/wcs?&VERSION=1.0.0&REQUEST=GetCapabilities&service=WCS&token=abc"));
    c.loginString = QStringLiteral("bruger"); // a user name goes by basic authentication
    EXPECT_EQ(WcsCapabilitiesUrl(c), QStringLiteral("http://h/wcs?&VERSION=1.0.0&REQUEST=GetCapabilities&service=WCS"));

    WFS_Type f;
    f.URL = QStringLiteral("http://h/wfs");
    f.Layers = QStringLiteral("veje");
    f.Wmtver = QStringLiteral("VERSION=2.0.0");
    // From 2.0.0 the parameter is TYPENAMES, and for 1.1.0, checked below, TYPENAME.
    EXPECT_EQ(WfsDescribeFeatureTypeUrl(f),
              QStringLiteral("http://h/wfs?VERSION=2.0.0&SERVICE=WFS&REQUEST=DescribeFeatureType&TYPENAMES=veje"));
    f.Wmtver = QStringLiteral("VERSION=1.1.0");
    EXPECT_TRUE(WfsDescribeFeatureTypeUrl(f).endsWith(QStringLiteral("&TYPENAME=veje")));
    EXPECT_EQ(WfsCapabilitiesUrl(f), QStringLiteral("http://h/wfs?VERSION=1.1.0&SERVICE=WFS&REQUEST=GetCapabilities"));
}

TEST_F(WebRequests, GetFeatureVersionsFiltersAndLayerNumbers) {
    WFS_Type f;
    f.Navn = QStringLiteral("Veje og stier");
    f.URL = QStringLiteral("http://h/wfs");
    f.Layers = QStringLiteral("a,b,c");
    f.GeomFields = QStringLiteral("geom");
    f.Aktiv = true;
    f.sepLayers = true;
    f.Wmtver = QStringLiteral("VERSION=2.0.0");
    // The corners are given from the upper one to the lower one and with negated eastings. The
    // request has to turn and sort them, so the box starts at 500000, 6199900.
    std::vector<FeatureRequest> r = WfsRequests(f, 3, View(), -500000, 6200000, -500100, 6199900, QStringLiteral("/t"));
    ASSERT_EQ(r.size(), 3u);
    // One file for each layer, named by the service and the layer, with the blanks of the service
    // name replaced.
    EXPECT_EQ(r[2].fileName, QStringLiteral("/t/wfs_Veje_og_stier_c.gml"));
    // With neither simpleFilter nor noFilter set, the box goes as an XML filter on the geometry
    // field named in the record.
    EXPECT_TRUE(r[0].url.contains(QStringLiteral("&TYPENAMES=a&Filter=<Filter xmlns=\"http://www.opengis.net/ogc\">"
                                                 "<BBOX><PropertyName>geom</PropertyName><gml:Box xmlns:gml=")));
    EXPECT_TRUE(r[0].url.contains(QStringLiteral("<gml:coordinates>500000.000,6199900.000 500100.000,6200000.000<")));
    // Version 2.0.0 limits the answer with Count, and the older versions below use MAXFEATURES.
    EXPECT_TRUE(r[0].url.endsWith(QStringLiteral("&srsName=EPSG:25832&Count=1000")));
    // Layer numbers of neighbouring services never meet, however many layers a service has.
    std::vector<int> idx;
    for (int s : {3, 4})
        for (const FeatureRequest& q : WfsRequests(f, s, View(), 0, 0, 1, 1, QStringLiteral("/t"))) idx.push_back(q.idx);
    // adjacent_find compares neighbours, so equal numbers have to be brought side by side before
    // the search.
    std::sort(idx.begin(), idx.end());
    EXPECT_EQ(std::adjacent_find(idx.begin(), idx.end()), idx.end());
    // A service's numbers start at its index times layersPerService, so service 3 with its three
    // layers stays below the first number of service 4.
    EXPECT_EQ(idx.front(), 3 * layersPerService);

    const struct {
        const char* version;
        bool simple, none;
        const char* part;
    } cases[] = {
        {"VERSION=1.0.0", true, false, "&BBOX=500000.000,6199900.000,500100.000,6200000.000&srsName"},
        {"VERSION=1.1.0", true, false, "&BBOX=500000.000,6199900.000,500100.000,6200000.000,EPSG:25832&srsName"},
        {"VERSION=1.1.0", true, true, "&TYPENAME=a,b,c&srsName=EPSG:25832&MAXFEATURES=1000"},
    };
    // The plain BBOX gets the system's name as a fifth value for 1.1.0 but not for 1.0.0. When
    // both flags are set noFilter wins, and no box is sent. With sepLayers off, the three layers
    // share one request.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        f.Wmtver = QString::fromLatin1(c.version);
        f.simpleFilter = c.simple;
        f.noFilter = c.none;
        f.sepLayers = false;
        r = WfsRequests(f, 0, View(), -500000, 6200000, -500100, 6199900, QStringLiteral("/t"));
        ASSERT_EQ(r.size(), 1u);
        EXPECT_TRUE(r[0].url.contains(QString::fromLatin1(c.part))) << r[0].url.toStdString();
    }
    // A service that is not active gives an empty list, so a caller need not test the flag first.
    f.Aktiv = false;
    EXPECT_TRUE(WfsRequests(f, 0, View(), 0, 0, 1, 1, QStringLiteral("/t")).empty());
}

TEST_F(WebRequests, CoverageGrids) {
    // 1000 m × 600 m at 0.4 m with at most 2000 columns: 0.5 m cells.
    CoverageGrid g = CoverageGridFor(500000, 6200000, 1000, 600, 0.4, 2000, 0);
    EXPECT_DOUBLE_EQ(g.cell, 0.5);
    EXPECT_EQ(g.nx, 2000);
    EXPECT_EQ(g.ny, 1200);
    // 100.3 m × 50.2 m at 1 m: whole cells from the upper-left corner.
    g = CoverageGridFor(500000, 6200000, 100.3, 50.2, 1, 0, 0);
    EXPECT_EQ(g.nx, 100);
    EXPECT_EQ(g.ny, 50);
    EXPECT_DOUBLE_EQ(g.x1, 500100);
    EXPECT_DOUBLE_EQ(g.y1, 6199950);

    WCS_Type c;
    c.URL = QStringLiteral("http://h/wcs?");
    c.Layers = QStringLiteral("dhm");
    std::optional<CoverageRequest> r = WcsRequest(c, View(), -500100.3, 6199949.8, -500000, 6200000, 1);
    ASSERT_TRUE(r);
    // The record had no picture format, and the one chosen is stored in it, as for the map
    // pictures.
    EXPECT_EQ(c.imageType, QStringLiteral("tif"));
    // The box is that of the whole cells and not the area asked for: 100 × 50 cells of 1 m,
    // without the 0.3 m and 0.2 m at the edges.
    EXPECT_EQ(r->url, QStringLiteral("http://h/wcs?&VERSION=1.0.0&CRS=EPSG:25832&service=WCS&REQUEST=GetCoverage"
                                     "&BBOX=500000.000,6199950.000,500100.000,6200000.000&Coverage=dhm"
                                     "&WIDTH=100&HEIGHT=50&FORMAT=tif"));
    EXPECT_FALSE(WcsRequest(c, View(), 0, 0, 10, 10, 0.01));
    c.CellSize = QStringLiteral("x");
    // A cell size that is not a number falls back to 0.4, and a decimal comma, below, is read like
    // a point.
    EXPECT_DOUBLE_EQ(CellSizeOf(c), 0.4);
    c.CellSize = QStringLiteral("0,25");
    EXPECT_DOUBLE_EQ(CellSizeOf(c), 0.25);
}

TEST_F(WebRequests, SecretsAreMasked) {
    // A secret is found in its encoded form, pæ as p%C3%A6, and also where it stands alone between
    // two "&" without a parameter name. The values of key and api-key are masked by their names,
    // with no need to know the secret. The rest of the address must stay readable.
    const struct {
        const char *url, *secret, *expected;
    } cases[] = {
        {"http://h/x?username=AB&password=p%C3%A6&geop=1", "pæ", "http://h/x?username=AB&password=****&geop=1"},
        {"http://h/wms?VERSION=1.1.1&user=ole&hemmelig&SRS=x", "hemmelig", "http://h/wms?VERSION=1.1.1&user=ole&****&SRS=x"},
        {"http://h/v1/forecast.json?key=0123abc&days=5", "", "http://h/v1/forecast.json?key=****&days=5"},
        {"http://h/items?cellId=1&api-key=1234-5678&datetime=x", "", "http://h/items?cellId=1&api-key=****&datetime=x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskSecrets(QString::fromUtf8(c.url), {QString::fromUtf8(c.secret)}), QString::fromUtf8(c.expected));
}

} // namespace
} // namespace kvp::web
