// The map picture's GetMap request by the service entry, its size limits, the file name, the
// pixel size, and credentials kept out of what is logged.
#include "viewer3d/core/wmsdrape.h"

#include "common/data/suitestate.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// A plain entry with only name, address, layers and picture type set. The tests change single
// fields of it, so a different result can be put down to the field that was changed.
WMS_Type service() {
    WMS_Type s;
    s.Navn = QStringLiteral("ortofoto");
    s.URL = QStringLiteral("http://127.0.0.1:8080/wms");
    s.Layers = QStringLiteral("a,b,c");
    s.imageType = QStringLiteral("image/png");
    return s;
}

} // namespace

// One full address is compared first. After that each variant of the service entry is checked only
// by a piece its address must hold and, where given, a piece it must not hold.
TEST(WmsDrape, RequestOfTheServiceEntry) {
    resetSuite();
    const WmsDrapeRequest r = BuildWmsDrapeRequest(service(), 600000, 6200000, 608000, 6202000, 2, QStringLiteral("EPSG:25832"));
    ASSERT_FALSE(r.refused);
    // The box is 8000 by 2000 m and the pixel 2 m, so 8000 / 2 = 4000 and 2000 / 2 = 1000.
    EXPECT_EQ(r.width, 4000);
    EXPECT_EQ(r.height, 1000);
    // The whole text is compared, so the parameter order and the three decimals of metre
    // coordinates count too. Three layers need three styles, and empty ones leave just the two
    // commas between them.
    EXPECT_EQ(r.url, QStringLiteral("http://127.0.0.1:8080/wms?VERSION=1.1.1&SRS=EPSG:25832&SERVICE=WMS&REQUEST=GetMap"
                                    "&BBOX=600000.000,6200000.000,608000.000,6202000.000&Layers=a,b,c&Styles=,,"
                                    "&WIDTH=4000&HEIGHT=1000&FORMAT=image/png&TRANSPARENT=FALSE&EXCEPTIONS=XML"));
    // The entry has no login, so nothing is to be sent by basic authentication.
    EXPECT_FALSE(r.basicAuth);
    EXPECT_EQ(r.contentType, QStringLiteral("image/png"));

    // The field what only names the case in a failure message. A null lacks means the case has
    // nothing that must be absent.
    struct Case {
        const char* what;
        std::function<void(WMS_Type&)> set;
        const char* contains;
        const char* lacks;
    };
    // The comparisons are case-sensitive, but a parameter already in the base must be recognised
    // in either case: service=wms there keeps SERVICE=WMS from being added, and LOGIN=bo keeps out
    // both the login and the password. The cases ending in ? and & check that no second separator
    // follows.
    const std::vector<Case> cases = {
        {"query in the base", [](WMS_Type& s) { s.URL += QStringLiteral("?map=x"); }, "/wms?map=x&VERSION=1.1.1", nullptr},
        {"base ends in ?", [](WMS_Type& s) { s.URL += u'?'; }, "/wms?VERSION=", "?&"},
        {"base ends in &", [](WMS_Type& s) { s.URL += QStringLiteral("?map=x&"); }, "map=x&VERSION=", "&&"},
        {"GetMapURL first", [](WMS_Type& s) { s.GetMapURL = QStringLiteral("http://h/get"); }, "http://h/get?", "8080"},
        {"1.3.0", [](WMS_Type& s) { s.Wmtver = QStringLiteral("VERSION=1.3.0"); }, "&CRS=EPSG:25832", "&SRS="},
        {"1.3.0 exceptions", [](WMS_Type& s) { s.Wmtver = QStringLiteral("VERSION=1.3.0"); }, "&EXCEPTIONS=XML", nullptr},
        {"1.1.1 exceptions", [](WMS_Type& s) { s.Wmtver = QStringLiteral("VERSION=1.1.1"); }, "&EXCEPTIONS=application/vnd.ogc.se_xml", nullptr},
        {"1.0.0", [](WMS_Type& s) { s.Wmtver = QStringLiteral("WMTVER=1.0.0"); }, "&REQUEST=map&", nullptr},
        {"service in base", [](WMS_Type& s) { s.URL += QStringLiteral("?service=wms"); }, "service=wms&VERSION", "&SERVICE=WMS"},
        {"exceptions in base", [](WMS_Type& s) { s.URL += QStringLiteral("?EXCEPTIONS=x"); }, "?EXCEPTIONS=x&", "&EXCEPTIONS="},
        {"no layers", [](WMS_Type& s) { s.Layers.clear(); }, "&BBOX=", "Styles"},
        {"one layer", [](WMS_Type& s) { s.Layers = QStringLiteral("a"); }, "&Layers=a&Styles=&WIDTH", nullptr},
        {"jpeg transparent", [](WMS_Type& s) { s.imageType = QStringLiteral("image/jpeg"); s.Transparent = true; }, "&FORMAT=image/jpeg&TRANSPARENT=TRUE", nullptr},
        {"no type", [](WMS_Type& s) { s.imageType.clear(); }, "&FORMAT=image/png", nullptr},
        {"service name", [](WMS_Type& s) { s.ServiceName = QStringLiteral("kort"); }, "&EXCEPTIONS=XML&Servicename=kort", nullptr},
        {"login parameter", [](WMS_Type& s) { s.loginString = QStringLiteral("login=bo"); s.passwordString = QStringLiteral("password=hemmelig"); }, "?VERSION=1.1.1&login=bo&password=hemmelig&SRS=", nullptr},
        {"login in base", [](WMS_Type& s) { s.URL += QStringLiteral("?LOGIN=bo"); s.loginString = QStringLiteral("login=bo"); s.passwordString = QStringLiteral("password=x"); }, "?LOGIN=bo&VERSION=1.1.1&SRS", "password"},
    };
    // Each round starts from a new entry, so one case's change does not reach the next.
    for (const Case& c : cases) {
        WMS_Type s = service();
        c.set(s);
        const WmsDrapeRequest q = BuildWmsDrapeRequest(s, 600000, 6200000, 608000, 6202000, 2, QStringLiteral("EPSG:25832"));
        EXPECT_TRUE(q.url.contains(QString::fromUtf8(c.contains))) << c.what << ": " << q.url.toStdString();
        // The guard is needed because a null pointer gives an empty QString, and every text
        // contains the empty one, so the check would fail.
        if (c.lacks) {
            EXPECT_FALSE(q.url.contains(QString::fromUtf8(c.lacks))) << c.what << ": " << q.url.toStdString();
        }
    }
    // No project system: the service's own.
    WMS_Type own = service();
    // The reference system "-" counts as none. The box is 0.2 by 0.1 degrees, so a pixel of 0.0001
    // degrees keeps the picture near 2000 by 1000.
    own.RefSys = QStringLiteral("EPSG:4326");
    EXPECT_TRUE(BuildWmsDrapeRequest(own, 10.1, 56.1, 10.3, 56.2, 0.0001, QStringLiteral("-")).url.contains(
        u"&SRS=EPSG:4326&"));
    // Geographic numbers keep the geographic decimals.
    EXPECT_TRUE(BuildWmsDrapeRequest(own, 10.1, 56.1, 10.3, 56.2, 0.0001, QStringLiteral("-"))
                    .url.contains(QStringLiteral("&BBOX=10.10000,56.10000,10.30000,56.20000&")));
}

// The same entry is changed step by step, so the order matters: the limits set first still hold
// for the credential requests, which must therefore fit within them.
TEST(WmsDrape, LimitsCredentialsSizesAndNames) {
    resetSuite();
    WMS_Type s = service();
    // The width of 4000 is above 2048. A refused request carries no address, but keeps its size
    // for the message to the user.
    s.maxWidth = QStringLiteral("2048");
    const WmsDrapeRequest big = BuildWmsDrapeRequest(s, 600000, 6200000, 608000, 6202000, 2, QStringLiteral("EPSG:25832"));
    EXPECT_TRUE(big.refused);
    EXPECT_TRUE(big.url.isEmpty());
    EXPECT_TRUE(WmsTooLargeText(big).contains(u"4000 x 1000"));
    // A limit of 0 means no limit, so this refusal comes from the height alone: 1000 is above 999.
    s.maxWidth = QStringLiteral("0");
    s.maxHeight = QStringLiteral("999");
    EXPECT_TRUE(BuildWmsDrapeRequest(s, 600000, 6200000, 608000, 6202000, 2, QStringLiteral("EPSG:25832")).refused);
    // A picture exactly as high as the limit is accepted.
    s.maxHeight = QStringLiteral("1000");
    EXPECT_FALSE(BuildWmsDrapeRequest(s, 600000, 6200000, 608000, 6202000, 2, QStringLiteral("EPSG:25832")).refused);

    // Credentials: as parameters they are in the request but not in what is logged; a bare
    // login goes by basic authentication.
    s.loginString = QStringLiteral("login=bo");
    // Login and password in the form name=value are added to the address as parameters. In the
    // logged address the name stays and the value becomes three stars.
    s.passwordString = QStringLiteral("password=hemmelig");
    const WmsDrapeRequest p = BuildWmsDrapeRequest(s, 600000, 6200000, 608000, 6202000, 2, QStringLiteral("EPSG:25832"));
    EXPECT_TRUE(p.url.contains(u"hemmelig"));
    EXPECT_FALSE(p.loggedUrl.contains(u"hemmelig"));
    EXPECT_FALSE(p.loggedUrl.contains(u"login=bo"));
    EXPECT_TRUE(p.loggedUrl.contains(u"password=***"));
    // Without an equals sign there is no parameter name, so the login moves to basic
    // authentication and the password must not appear in the address.
    s.loginString = QStringLiteral("bo");
    s.passwordString = QStringLiteral("hemmelig");
    const WmsDrapeRequest b = BuildWmsDrapeRequest(s, 600000, 6200000, 608000, 6202000, 2, QStringLiteral("EPSG:25832"));
    EXPECT_TRUE(b.basicAuth);
    EXPECT_FALSE(b.url.contains(u"hemmelig"));
    // A user and password written before the host are blanked even when no login or password is
    // passed in.
    EXPECT_EQ(RedactCredentials(QStringLiteral("https://bo:hemmelig@h/x?a=1"), QString(), QString()),
              QStringLiteral("https://***@h/x?a=1"));

    // Pixel size: 8000 × 2000 m gives 2 m; a 100 m terrain of 0.4 m cells 0.2 m.
    EXPECT_DOUBLE_EQ(WmsPixelSize(600000, 6200000, 608000, 6202000, 1), 2);
    // Here the pixel is half the cell. In the larger box above, a 1 m cell gives 2 m and not 0.5
    // m, so the extent decides there.
    EXPECT_DOUBLE_EQ(WmsPixelSize(0, 0, 100, 100, 0.4), 0.2);
    // File names by type.
    s.imageType = QStringLiteral("image/jpeg");
    EXPECT_EQ(WmsDrapeFileName(s, QStringLiteral("/tmp")), QStringLiteral("/tmp/ortofoto.jpg"));
    // What follows the semicolon in the type does not affect the extension.
    s.imageType = QStringLiteral("image/png; mode=8bit");
    EXPECT_EQ(WmsDrapeFileName(s, QStringLiteral("/tmp")), QStringLiteral("/tmp/ortofoto.png"));
    // For this type the name is left without an extension.
    s.imageType = QStringLiteral("image/gif");
    EXPECT_EQ(WmsDrapeFileName(s, QStringLiteral("/tmp")), QStringLiteral("/tmp/ortofoto"));
}

// Values from the service list may hold characters that have a meaning in an address. They must
// arrive as data, both in the request and when the logged address is blanked.
TEST(WmsDrape, ServiceListValuesAreEncodedNotPastedIntoTheAddress) {
    resetSuite();
    WMS_Type s = service();
    // The comma still separates layers, so this is two layers and Styles gets one comma. The
    // ampersand, equals sign, blank and # inside a name are percent-encoded.
    s.Layers = QStringLiteral("veje&REQUEST=GetCapabilities,hus #2");
    s.ServiceName = QStringLiteral("kort&x=1");
    s.loginString = QStringLiteral("login=b&o");
    // Only the first part up to the equals sign is the parameter name. The percent sign in the
    // value is itself encoded, as %25.
    s.passwordString = QStringLiteral("password=h&mmelig%");
    const WmsDrapeRequest r = BuildWmsDrapeRequest(s, 600000, 6200000, 608000, 6202000, 2, QStringLiteral("EPSG:25832"));
    EXPECT_TRUE(r.url.contains(u"&Layers=veje%26REQUEST%3DGetCapabilities,hus%20%232&Styles=,&")) << r.url.toStdString();
    // The layer's own text reads REQUEST%3D once encoded, so only the real parameter is counted.
    EXPECT_EQ(r.url.count(u"REQUEST="), 1) << "a layer name cannot add a parameter";
    EXPECT_TRUE(r.url.endsWith(u"&Servicename=kort%26x%3D1"));
    EXPECT_TRUE(r.url.contains(u"&login=b%26o&password=h%26mmelig%25&"));
    // A bare # would begin the fragment, and the parameters after it would not reach the server.
    EXPECT_FALSE(r.url.contains(u'#'));
    // The encoded credentials are blanked out of the logged address as well.
    EXPECT_FALSE(r.loggedUrl.contains(u"mmelig")) << r.loggedUrl.toStdString();
    // The check above uses "mmelig" because it occurs in both the plain and the encoded password,
    // so it catches either form. This one looks for the encoded login value.
    EXPECT_FALSE(r.loggedUrl.contains(u"b%26o"));
}
