/*
 * Checks that lists of WMS, WFS and WCS map services keep their contents on the way from the suite
 * state to a semicolon-separated text file and back. The format and parse functions handle one
 * line and one service; the save and read functions handle a whole file and take their entries
 * from, or put them into, the tables and counts of suite(). Passwords are sealed on the way out
 * with a key file in the user's config folder, so that folder is redirected before the first test
 * runs. Since suite() is one object for the whole process, the fixture resets it around each test,
 * and user messages are caught by a scripted presenter instead of being shown.
 */
#include "common/data/servicelists.h"

#include "common/data/tests/test_support.h"
#include "common/data/undef.h"
#include "platform/messages.h"
#include "platform/secretstore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <ostream>
#include <random>

namespace kvp {
namespace {

using platform::ScriptedPresenter;
using test::readBytes;
using test::writeBytes;

// The user's key file lives in a private temporary config folder, whatever runs the tests.
class PrivateConfig : public ::testing::Environment {
  public:
    // googletest calls this once, before the first test, and runs no tests if it fails fatally.
    // Without a valid temporary folder the run therefore stops here instead of going on with the
    // key file of whoever runs it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("KVP_CONFIG_DIR", QFile::encodeName(dir.path()));
    }
    // Removes the folder, and the key file with it, when the environment object is destroyed at
    // the end of the process.
    QTemporaryDir dir;
};
// The initialiser registers the environment before main() starts the tests. googletest owns the
// object from then on, so it must not be deleted through this pointer.
PrivateConfig* const privateConfig =
    static_cast<PrivateConfig*>(::testing::AddGlobalTestEnvironment(new PrivateConfig));

// Each test gets a new fixture object and with it an empty folder and an empty message list. Only
// the suite state outlives the object, which is why it is reset by hand before and after.
class ServiceLists : public ::testing::Test {
  protected:
    void SetUp() override {
        // The C locale fixes the decimal point: under a Danish locale the C library's number
        // functions would write and expect a comma.
        std::setlocale(LC_ALL, "C");
        ASSERT_TRUE(tmp.isValid());
        // The reset has to come before the folder is set, since it puts the folder back to its
        // default as well.
        resetSuite();
        suite().settingsFolder = tmp.path();
    }
    void TearDown() override { resetSuite(); }

    QString path(const char* name) const { return tmp.filePath(QString::fromLatin1(name)); }

    QTemporaryDir tmp;
    ScriptedPresenter messages;
    // Must stay declared after messages, from which it is built. Members are destroyed in reverse
    // order, so the redirection ends while the presenter it uses still exists.
    platform::ScopedPresenter scope{messages};
};

// A service whose texts strain the line format: a separator followed by a blank in the password,
// one without a blank in the GetMap address, a blank inside the URL and a letter outside ASCII in
// the name. The box has at most two decimals, so three written decimals lose nothing.
WMS_Type sampleWms() {
    WMS_Type w;
    w.Navn = QStringLiteral("Skærmkort");
    w.URL = QStringLiteral("https://example.org/wms?service=WMS&token=a b");
    w.RefSys = QStringLiteral("EPSG:25832");
    w.ServiceName = QStringLiteral("WMS");
    w.Layers = QStringLiteral("dtk_skaermkort,Vejnavne");
    w.Wmtver = QStringLiteral("1.3.0");
    w.maxWidth = QStringLiteral("4000");
    w.maxHeight = QStringLiteral("4000");
    w.Transparent = true;
    w.Aktiv = true;
    w.imageType = QString(); // empty text after a flag
    w.minScale = QStringLiteral("0");
    w.maxScale = QStringLiteral("5000");
    w.loginString = QStringLiteral("Bruger");
    w.passwordString = QStringLiteral("hemmeligt; med blanke");
    w.useTiles = false;
    w.minx = 440000.0;
    w.miny = 6049000.5;
    w.maxx = 900000.0;
    w.maxy = 6404000.25;
    w.sepLayers = true;
    w.queryable = true;
    w.infoFormat = 2;
    w.Styles = QStringLiteral("default");
    w.GetMapURL = QStringLiteral("https://example.org/wms/getmap?token=a;b");
    return w;
}

// Uses EXPECT throughout, so one run reports every field that differs. A field added to WMS_Type
// must be added here too, or the round trips would lose it unnoticed.
void expectSameWms(const WMS_Type& a, const WMS_Type& b) {
    EXPECT_EQ(a.Navn, b.Navn);
    EXPECT_EQ(a.URL, b.URL);
    EXPECT_EQ(a.RefSys, b.RefSys);
    EXPECT_EQ(a.ServiceName, b.ServiceName);
    EXPECT_EQ(a.Layers, b.Layers);
    EXPECT_EQ(a.Wmtver, b.Wmtver);
    EXPECT_EQ(a.maxWidth, b.maxWidth);
    EXPECT_EQ(a.maxHeight, b.maxHeight);
    EXPECT_EQ(a.Transparent, b.Transparent);
    EXPECT_EQ(a.Aktiv, b.Aktiv);
    EXPECT_EQ(a.imageType, b.imageType);
    EXPECT_EQ(a.minScale, b.minScale);
    EXPECT_EQ(a.maxScale, b.maxScale);
    EXPECT_EQ(a.loginString, b.loginString);
    EXPECT_EQ(a.passwordString, b.passwordString);
    EXPECT_EQ(a.useTiles, b.useTiles);
    // The tolerance is about one step of a double at this size: near 6404000 neighbouring doubles
    // lie some 9.3e-10 apart.
    EXPECT_NEAR(a.minx, b.minx, 1e-9);
    EXPECT_NEAR(a.miny, b.miny, 1e-9);
    EXPECT_NEAR(a.maxx, b.maxx, 1e-9);
    EXPECT_NEAR(a.maxy, b.maxy, 1e-9);
    EXPECT_EQ(a.sepLayers, b.sepLayers);
    EXPECT_EQ(a.queryable, b.queryable);
    EXPECT_EQ(a.infoFormat, b.infoFormat);
    EXPECT_EQ(a.Styles, b.Styles);
    EXPECT_EQ(a.GetMapURL, b.GetMapURL);
}

TEST_F(ServiceLists, WmsLineFormAndOlderLines) {
    WMS_Type w = sampleWms();
    w.passwordString.clear(); // an empty password stays empty, so the line is plain text
    w.loginString.clear();
    w.GetMapURL.clear();
    const std::optional<QString> line = FormatWmsLine(w);
    ASSERT_TRUE(line);
    // The blanks are part of the form. Most texts follow "; " while the second flag, the box and
    // the styles follow a bare ";", an empty image type leaves one blank between its separators,
    // and an empty login or password leaves two.
    EXPECT_EQ(*line,
              QStringLiteral("Skærmkort; https://example.org/wms?service=WMS&token=a b; EPSG:25832; WMS; "
                             "dtk_skaermkort,Vejnavne; 1.3.0; 4000; 4000; 1;1; ; 0; 5000;  ;  ; 0;"
                             "440000.000;6049000.500;900000.000;6404000.250;1;1;2;default;  ; "));

    // A hand-written line without the blanks, and a line that ends before fields 22 and 23.
    const QString older =
        QStringLiteral("Gammel;http://x/wms;EPSG:25832;WMS;a;1.1.1;2000;2000;J;1; image/jpeg ; ; ;"
                       " u ; p ;0;1;2;3;4;0");
    WMS_Type r;
    // A result of 0 means the whole line was read; a positive result is the position where reading
    // failed.
    ASSERT_EQ(ParseWmsLine(older, r), 0);
    EXPECT_EQ(r.Navn, QStringLiteral("Gammel"));
    EXPECT_TRUE(r.Transparent); // "J" reads as yes
    EXPECT_TRUE(r.Aktiv);
    EXPECT_EQ(r.imageType, QStringLiteral("image/jpeg"));
    EXPECT_EQ(r.minScale, QStringLiteral("0")); // empty scales read as "0"
    EXPECT_EQ(r.maxScale, QStringLiteral("0"));
    EXPECT_EQ(r.loginString, QStringLiteral("u"));
    EXPECT_EQ(r.passwordString, QStringLiteral("p")); // an unprotected password as it stands
    EXPECT_DOUBLE_EQ(r.minx, 1.0);
    EXPECT_DOUBLE_EQ(r.maxy, 4.0);
    // This is field 21, the last in the line, and its 0 is read. The fields after it are absent
    // and must become false, 0 or empty text without the short line counting as an error.
    EXPECT_FALSE(r.sepLayers);
    EXPECT_FALSE(r.queryable);
    EXPECT_EQ(r.infoFormat, 0);
    EXPECT_TRUE(r.Styles.isEmpty());
    EXPECT_TRUE(r.GetMapURL.isEmpty());

    // A number field that holds no number gives its position.
    EXPECT_GT(ParseWmsLine(QStringLiteral("a;b;c;d;e;f;g;h;1;1;i;0;0;l;p;0;x1;2;3;4"), r), 0);
    // Being optional does not excuse a bad value: with ";1;two" added, field 22 reads as 1 and
    // field 23 is present but no number, so the line fails.
    EXPECT_GT(ParseWmsLine(older + QStringLiteral(";1;two"), r), 0);
}

TEST_F(ServiceLists, ReadSkipsBlankLinesAndKeepsScales) {
    writeBytes(path("mavwms.par"),
              "\r\n"
              "A;http://a;EPSG:25832;WMS;l;1.3.0;1;1;1;1;png; ;10;u; ;0;0;0;0;0;0;0;0;s\r\n"
              "   \r\n"
              "B;http://b;EPSG:25832;WMS;l;1.3.0;1;1;1;1;png; ; ;u; ;0;0;0;0;0;0\n");
    // A selection from an earlier list would point at the wrong service, or past the end of a
    // shorter list, so reading must set it back to 0.
    suite().wmsIndex = 7;
    bool ok = false;
    ReadWmsList(path("MAVWMS.PAR"), ok); // found in any case
    ASSERT_TRUE(ok);
    EXPECT_TRUE(messages.shown().isEmpty());
    // A reference to the live state, not a copy: the checks after the second read below see what
    // that read did or left alone.
    const SuiteTables& s = suite();
    // The file has four lines, two of them blank, and blank lines take no place in the table, so B
    // lands at index 1.
    EXPECT_EQ(s.wmsCount, 2);
    EXPECT_EQ(s.wmsIndex, 0);
    EXPECT_TRUE(s.wmsLoaded);
    EXPECT_EQ(s.wmsList[0].Navn, QStringLiteral("A"));
    EXPECT_EQ(s.wmsList[1].Navn, QStringLiteral("B"));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(s.wmsList[i].minScale, QStringLiteral("0")) << i; // the last line too
    EXPECT_EQ(s.wmsList[0].maxScale, QStringLiteral("10"));
    EXPECT_EQ(s.wmsList[1].maxScale, QStringLiteral("0"));

    // A missing file leaves the table as it was.
    ReadWmsList(path("none.par"), ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(s.wmsCount, 2);
}

TEST_F(ServiceLists, RoundTripOfAllThreeLists) {
    SuiteTables& s = suite();
    s.wmsList[0] = sampleWms();
    s.wmsList[1] = WMS_Type{}; // every text empty
    s.wmsList[2] = sampleWms();
    // The undefined marker -999.999 is written into the box like any other number and must still
    // be recognised after reading.
    s.wmsList[2].minx = undefReal;
    s.wmsList[2].passwordString = QStringLiteral("æøå ÆØÅ é");
    // The save functions get only a file name; this count decides how many entries of the table
    // are written.
    s.wmsCount = 3;

    WFS_Type f;
    f.Navn = QStringLiteral("Matrikel");
    f.URL = QStringLiteral("https://example.org/wfs");
    f.RefSys = QStringLiteral("EPSG:25832");
    f.ServiceName = QStringLiteral("WFS");
    f.Layers = QStringLiteral("mat:Jordstykke");
    f.Wmtver = QStringLiteral("2.0.0");
    f.Aktiv = true;
    f.minScale = QStringLiteral("0");
    f.maxScale = QStringLiteral("2000");
    f.maxFeatures = QStringLiteral("5000");
    f.GeomFields = QStringLiteral("geometri");
    // The four neighbouring flags alternate (true, false, true, false), so writing or reading two
    // of them in the wrong order shows.
    f.simpleFilter = true;
    f.d3 = false;
    f.FnameToCode = true;
    f.sepLayers = false;
    f.kode = QString(); // empty text after a flag
    f.loginString = QStringLiteral("bruger");
    f.passwordString = QStringLiteral("kode1");
    f.GetFeatureURL = QStringLiteral("https://example.org/wfs/get?x=1");
    f.DescribeFeatureTypeURL = QStringLiteral("https://example.org/wfs/describe");
    f.extraParams = QStringLiteral("outputFormat=GML3&a=b");
    f.noFilter = true;
    s.wfsList[0] = f;
    s.wfsCount = 1;

    WCS_Type c;
    c.Navn = QStringLiteral("Højdemodel");
    c.URL = QStringLiteral("https://example.org/wcs");
    c.RefSys = QStringLiteral("EPSG:25832");
    c.ServiceName = QStringLiteral("WCS");
    c.Layers = QStringLiteral("dhm_terraen");
    c.Wmtver = QStringLiteral("1.0.0");
    c.maxWidth = QStringLiteral("2000");
    c.maxHeight = QStringLiteral("2000");
    c.Aktiv = false;
    c.imageType = QStringLiteral("GTiff");
    c.minScale = QStringLiteral("0");
    c.maxScale = QStringLiteral("0");
    c.CellSize = QStringLiteral("0.40");
    c.passwordString = QStringLiteral("kode2");
    c.minx = 500000;
    c.miny = 6200000;
    // The fraction .125 is exact both in a double and in three decimals, so the value can be
    // compared strictly after the round trip.
    c.maxx = 510000.125;
    c.maxy = 6210000;
    s.wcsList[0] = c;
    s.wcsCount = 1;

    bool ok = false;
    // The three saves share ok, so each result is checked before the next call overwrites it.
    SaveWmsList(path("mavwms.par"), ok);
    ASSERT_TRUE(ok);
    SaveWfsList(path("mavwfs.par"), ok);
    ASSERT_TRUE(ok);
    SaveWcsList(path("mavwcs.par"), ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(messages.shown().isEmpty());

    // The passwords are not in the files.
    const QByteArray files =
        readBytes(path("mavwms.par")) + readBytes(path("mavwfs.par")) + readBytes(path("mavwcs.par"));
    // The searched parts are plain ASCII, so their bytes are the same in Latin-1 and UTF-8. No
    // other field of the three entries may contain these words, or the check would fail for the
    // wrong reason.
    for (const char* secret : {"hemmeligt", "kode1", "kode2"})
        EXPECT_FALSE(files.contains(secret)) << secret;
    // Shows that a sealed password really is in the files; simply leaving the passwords out would
    // also pass the search above.
    EXPECT_TRUE(files.contains("; enc1:"));

    // A copy by value, as s refers to the object that the reset on the next line empties.
    const SuiteTables saved = s;
    resetSuite();
    ReadWmsList(path("mavwms.par"), ok);
    ASSERT_TRUE(ok);
    ReadWfsList(path("mavwfs.par"), ok);
    ASSERT_TRUE(ok);
    ReadWcsList(path("mavwcs.par"), ok);
    ASSERT_TRUE(ok);
    const SuiteTables& r = suite();
    ASSERT_EQ(r.wmsCount, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        WMS_Type expected = saved.wmsList[i];
        // The one intended difference: entry 1 was saved with empty scales, and an empty scale
        // reads as "0".
        if (i == 1) expected.minScale = expected.maxScale = QStringLiteral("0");
        expectSameWms(r.wmsList[i], expected);
    }
    EXPECT_TRUE(IsUndef(r.wmsList[2].minx));

    ASSERT_EQ(r.wfsCount, 1);
    const WFS_Type& rf = r.wfsList[0];
    // Comparing whole lists shows all texts in a single failure. Both lists must name the fields
    // in the same order.
    EXPECT_EQ(
        QStringList({rf.Navn, rf.URL, rf.RefSys, rf.ServiceName, rf.Layers, rf.Wmtver, rf.minScale,
                     rf.maxScale, rf.maxFeatures, rf.GeomFields, rf.kode, rf.loginString, rf.passwordString,
                     rf.GetFeatureURL, rf.DescribeFeatureTypeURL, rf.extraParams}),
        QStringList({f.Navn, f.URL, f.RefSys, f.ServiceName, f.Layers, f.Wmtver, f.minScale, f.maxScale,
                     f.maxFeatures, f.GeomFields, f.kode, f.loginString, f.passwordString, f.GetFeatureURL,
                     f.DescribeFeatureTypeURL, f.extraParams}));
    EXPECT_EQ(std::vector<bool>({rf.Aktiv, rf.simpleFilter, rf.d3, rf.FnameToCode, rf.sepLayers, rf.noFilter}),
              std::vector<bool>({f.Aktiv, f.simpleFilter, f.d3, f.FnameToCode, f.sepLayers, f.noFilter}));

    // A feature-service line written before the request addresses reads them empty.
    WFS_Type older;
    // This line has 18 fields and ends with the password; the addresses, the extra parameters and
    // the last flag come after it and keep their empty values.
    ASSERT_EQ(ParseWfsLine(QStringLiteral("W;http://w;EPSG:25832;WFS;a;VERSION=1.1.0;1;0;0;100;geom;0;0;0;0;K;u;p"),
                           older),
              0);
    EXPECT_EQ(older.passwordString, QStringLiteral("p"));
    EXPECT_TRUE(older.GetFeatureURL.isEmpty() && older.DescribeFeatureTypeURL.isEmpty() &&
                older.extraParams.isEmpty());
    EXPECT_FALSE(older.noFilter);

    ASSERT_EQ(r.wcsCount, 1);
    const WCS_Type& rc = r.wcsList[0];
    EXPECT_EQ(
        QStringList({rc.Navn, rc.URL, rc.RefSys, rc.ServiceName, rc.Layers, rc.Wmtver, rc.maxWidth,
                     rc.maxHeight, rc.imageType, rc.minScale, rc.maxScale, rc.CellSize, rc.loginString,
                     rc.passwordString}),
        QStringList({c.Navn, c.URL, c.RefSys, c.ServiceName, c.Layers, c.Wmtver, c.maxWidth, c.maxHeight,
                     c.imageType, c.minScale, c.maxScale, c.CellSize, c.loginString, c.passwordString}));
    EXPECT_FALSE(rc.Aktiv);
    EXPECT_DOUBLE_EQ(rc.maxx, 510000.125);

    // An empty cell size reads as 0.40.
    WCS_Type empty;
    ASSERT_EQ(ParseWcsLine(*FormatWcsLine(WCS_Type{}), empty), 0);
    EXPECT_EQ(empty.CellSize, QStringLiteral("0.40"));
}

TEST_F(ServiceLists, SeparatorsInTextsAndBoxDecimalsReadBack) {
    suite().coordDecimals = 1; // the project's decimals play no part in a service's box
    // Several boxes need more than the minimum number of decimals: 440000.0005 does not fit in
    // three, and 8.123456789012 needs twelve.
    const struct {
        const char* name;
        const char* text;
        double minx, miny, maxx, maxy;
    } cases[] = {
        {"separator in a text", "Kort; nord", 440000.0005, 6049000.5, 900000.125, 6404000.25},
        {"quotes in a text", "\"Ortofoto\" 2020; \"ny\"", 8.0725123, 54.5598765, 15.1972345, 57.7523456},
        {"only a separator", ";", -180, -90, 180, 90},
        {"degrees with many digits", "Grænse", 8.123456789012, 54.98765432109, 12.5, 57.0000001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WMS_Type w = sampleWms();
        // The same text goes into the first field, one in the middle and one near the end, because
        // the fields are not all written with the same blanks around them.
        w.Navn = QString::fromUtf8(c.text);
        w.Layers = QString::fromUtf8(c.text);
        w.Styles = QString::fromUtf8(c.text);
        w.minx = c.minx, w.miny = c.miny, w.maxx = c.maxx, w.maxy = c.maxy;
        WCS_Type v;
        v.Navn = QString::fromUtf8(c.text);
        v.minx = c.minx, v.miny = c.miny, v.maxx = c.maxx, v.maxy = c.maxy;
        const std::optional<QString> wl = FormatWmsLine(w), vl = FormatWcsLine(v);
        ASSERT_TRUE(wl && vl);
        WMS_Type wr;
        WCS_Type vr;
        ASSERT_EQ(ParseWmsLine(*wl, wr), 0) << wl->toStdString();
        ASSERT_EQ(ParseWcsLine(*vl, vr), 0) << vl->toStdString();
        expectSameWms(w, wr);
        EXPECT_EQ(vr.Navn, v.Navn);
        // Exact equality, stricter than expectSameWms: the written digits must lead back to the
        // very same double.
        for (const auto& [a, b] : {std::pair{wr.minx, c.minx}, {wr.miny, c.miny}, {wr.maxx, c.maxx},
                                   {wr.maxy, c.maxy}, {vr.minx, c.minx}, {vr.maxy, c.maxy}})
            EXPECT_EQ(a, b);
    }
    // A box in degrees keeps at least 7 decimals, one in metres 3.
    WMS_Type w = sampleWms();
    w.minx = 8, w.miny = 54.5, w.maxx = 15, w.maxy = 58;
    EXPECT_TRUE(FormatWmsLine(w)->contains(QStringLiteral("8.0000000;54.5000000;15.0000000;58.0000000;")));
    // Only the box has changed since the check above; RefSys is EPSG:25832 in both. The box values
    // alone therefore decide between seven and three decimals.
    w.minx = 440000, w.miny = 6049000, w.maxx = 900000, w.maxy = 6404000;
    EXPECT_TRUE(FormatWmsLine(w)->contains(QStringLiteral("440000.000;6049000.000;900000.000;6404000.000;")));

    // An older list's name that only begins with a quote reads as it stands.
    WMS_Type r;
    // The second quote is followed by more text and not by a separator, so the quotes belong to
    // the name. The line also shows that three fields are enough for a valid entry.
    ASSERT_EQ(ParseWmsLine(QStringLiteral("\"Ortofoto\" 2020; http://x; EPSG:25832"), r), 0);
    EXPECT_EQ(r.Navn, QStringLiteral("\"Ortofoto\" 2020"));
    EXPECT_EQ(r.URL, QStringLiteral("http://x"));

    // An empty text before a quoted one stays empty, and the quoted text stays in its field.
    w = sampleWms();
    w.RefSys.clear();
    w.ServiceName = QStringLiteral("W;MS");
    w.imageType.clear();
    // This text itself begins and ends with quotes. Written bare it would look like a quoted field
    // and come back as 1000.
    w.minScale = QStringLiteral("\"1000\"");
    ASSERT_EQ(ParseWmsLine(*FormatWmsLine(w), r), 0) << FormatWmsLine(w)->toStdString();
    expectSameWms(w, r);

    // Blanks inside the quotes are trimmed as those of a plain field, so that the text reads
    // the same again once written (where it needs no quotes).
    ASSERT_EQ(ParseWmsLine(QStringLiteral("\" Ortofoto ; 2020 \"; \" nord \"; EPSG:25832"), r), 0);
    // Only the outer blanks go; those around the separator inside the text stay.
    EXPECT_EQ(r.Navn, QStringLiteral("Ortofoto ; 2020"));
    EXPECT_EQ(r.URL, QStringLiteral("nord"));
}

TEST_F(ServiceLists, ForeignSealedPasswordIsKeptAsItStands) {
    // Sealed with another key (another user, another machine): it does not unseal here, reads
    // as stored and is written back unchanged, never sealed twice.
    platform::SecretStore other(tmp.filePath(QStringLiteral("other.key")));
    // The second store has a key file of its own in the test folder, so its result looks sealed
    // but does not belong to the user's key.
    const std::optional<QString> foreign = other.protect(QStringLiteral("hers"));
    ASSERT_TRUE(foreign);
    WMS_Type w = sampleWms();
    w.passwordString = *foreign;
    const QString line = *FormatWmsLine(w);
    EXPECT_TRUE(line.contains(QStringLiteral("; ") + *foreign + QStringLiteral("; ")));
    WMS_Type r;
    ASSERT_EQ(ParseWmsLine(line, r), 0);
    EXPECT_EQ(r.passwordString, *foreign);
    // Formatting what was parsed must give the same line. Sealing the stored text once more would
    // change it here, and the owner of the other key could no longer open it.
    EXPECT_EQ(*FormatWmsLine(r), line);
}

TEST_F(ServiceLists, ErrorsAndLimits) {
    // A bad number: the message names the file, the entry and the position; the entries
    // before stay, the list is not marked loaded.
    const QByteArray good = "A;u;r;s;l;v;1;1;1;1;i;0;0;l; ;0;1;2;3;4\r\n";
    // In the third entry field 18, the second box number, is "zwei". A good line follows it, to
    // show that reading stops at the error instead of skipping the entry.
    writeBytes(path("mavwms.par"), good + good + "C;u;r;s;l;v;1;1;1;1;i;0;0;l; ;0;1;zwei;3;4\r\n" + good);
    bool ok = true;
    ReadWmsList(path("mavwms.par"), ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(messages.shown().size(), 1);
    // Entries are counted from 0 in the message, so the third one is "2". The position follows it
    // and is left open here.
    EXPECT_TRUE(
        messages.shown()[0].text.startsWith(QStringLiteral("Fejl ved filen: %1 2 ").arg(path("mavwms.par"))))
        << messages.shown()[0].text.toStdString();
    EXPECT_EQ(suite().wmsCount, 2);
    EXPECT_FALSE(suite().wmsLoaded);

    // Lines beyond the table's 51 entries are not read.
    QByteArray many;
    for (int i = 0; i < 60; ++i)
        many += good;
    writeBytes(path("mavwms.par"), many);
    ReadWmsList(path("mavwms.par"), ok);
    EXPECT_TRUE(ok);
    // 60 lines were offered and 51 kept. The surplus is dropped without an error, as ok is still
    // true.
    EXPECT_EQ(suite().wmsCount, serviceListSize);

    // A failed write says "kan ikke gemmes" and gives ok false.
    messages.clear();
    SaveWmsList(path("nofolder/mavwms.par"), ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Filen %1 kan ikke gemmes !").arg(path("nofolder/mavwms.par")));

    // A key file that others may read is refused: the password cannot be sealed, so nothing
    // is written in the clear and the old file stays.
    const QString key = platform::SecretStore::user().keyFile();
    // Sealing something first makes sure there is a key file whose permissions can be changed,
    // even if this test runs alone.
    ASSERT_TRUE(platform::protectSecret(QStringLiteral("x"))); // the key file exists
    const QByteArray before = readBytes(path("mavwms.par"));
    suite().wmsList[0].passwordString = QStringLiteral("klartekst");
    ASSERT_TRUE(QFile::setPermissions(key, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    messages.clear();
    SaveWmsList(path("mavwms.par"), ok);
    // The key file serves every test in the process, so its permissions are restored right after
    // the one call that needs them changed, before any check.
    QFile::setPermissions(key, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(ok);
    EXPECT_EQ(messages.shown().size(), 1);
    // The old file must be unchanged byte for byte: a save that emptied it before finding that a
    // password cannot be sealed would lose the whole list.
    EXPECT_EQ(readBytes(path("mavwms.par")), before);
}

TEST_F(ServiceLists, AnyLineIsSafe) {
    // With a fixed seed mt19937 gives the same numbers everywhere, and using them through %
    // instead of a library distribution keeps the lines the same too, so a failure can be
    // repeated.
    std::mt19937 random(1234);
    // The separator stands four times among the 26 characters, so many lines break into a fair
    // number of fields; quotes, signs and letters then land where numbers are expected.
    const QString alphabet = QStringLiteral(";;;; ,.-0123456789abcJ\"\t-e");
    WMS_Type w;
    WFS_Type f;
    WCS_Type c;
    for (int i = 0; i < 2000; ++i) {
        QString line;
        const int n = static_cast<int>(random() % 120);
        for (int k = 0; k < n; ++k)
            line += alphabet[static_cast<int>(random() % alphabet.size())];
        // Whatever the line, the result is 0 or a position, never negative. The records are
        // reused, so each parse also starts from what the previous line left.
        EXPECT_GE(ParseWmsLine(line, w), 0);
        EXPECT_GE(ParseWfsLine(line, f), 0);
        EXPECT_GE(ParseWcsLine(line, c), 0);
    }
    ASSERT_EQ(ParseWmsLine(QString(100000, u';') + QStringLiteral("x"), w), 0);
    // Separators at the start of a line are skipped and not counted as empty fields, so the x
    // after 100000 of them becomes the first field.
    EXPECT_EQ(w.Navn, QStringLiteral("x"));
}

} // namespace
} // namespace kvp
