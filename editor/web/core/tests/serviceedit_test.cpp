// The service editors' rows: a record shown and read back unchanged, the yes test, the info
// format, the code's first word; the chooser rows and the choice they give back.
#include "editor/web/core/layerchoice.h"
#include "editor/web/core/serviceedit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace kvp::web {
namespace {

TEST(ServiceEditRows, RecordsComeBackUnchangedAndRowsKeepTheirOrder) {
    WMS_Type m;
    m.Navn = "Ortofoto", m.URL = "http://127.0.0.1/wms?map=x", m.loginString = "u", m.passwordString = "p";
    m.Wmtver = "VERSION=1.3.0", m.Layers = "a,b", m.RefSys = "EPSG:25832", m.maxWidth = "2000", m.imageType = "image/png";
    m.Transparent = true, m.queryable = true, m.infoFormat = 3, m.GetMapURL = "http://127.0.0.1/get";
    m.Styles = "s1,"; // not a row: kept
    // The rows are read into a copy, so a field without a row keeps its value. Clearing the name
    // first shows that the reading really writes, and does not just leave the copy alone.
    WMS_Type back = m;
    back.Navn.clear();
    ReadWmsEditRows(WmsEditRows(m), back);
    EXPECT_EQ(back.Navn, m.Navn);
    const auto fields = [](const WMS_Type& w) {
        // The tuple lets one comparison cover the fields. A field added to the record must be
        // added here as well, or a loss of it in the round trip goes unseen.
        return std::tuple(w.Navn, w.URL, w.GetMapURL, w.loginString, w.passwordString, w.Wmtver, w.RefSys,
                          w.ServiceName, w.Layers, w.Styles, w.maxWidth, w.maxHeight, w.minScale, w.maxScale,
                          w.imageType, w.Transparent, w.useTiles, w.sepLayers, w.queryable, w.infoFormat);
    };
    EXPECT_EQ(fields(back), fields(m));
    QStringList keys;
    for (const EditRow& r : WmsEditRows(m)) keys << r.key;
    EXPECT_EQ(keys.join('/'), QString::fromUtf8("Navn/Adresse - URL/Login/Password/Servicename/Versions-tekst/Temaer/"
                                                "Separat request for hvert tema./Reference system/Max bredde/Max højde/"
                                                "Min skala/Max skala/Transparent/Tiles/Format/Info/Info format/"
                                                "GetMap - URL"));
    // Index 3 is the Password row in the order checked above (Navn 0, Adresse 1, Login 2), so a
    // row put in before it moves this index.
    EXPECT_EQ(WmsEditRows(m)[3].kind, RowKind::Secret);

    WFS_Type f;
    f.Navn = "Huse", f.Layers = "ns:huse", f.noFilter = true, f.d3 = true, f.extraParams = "&a=b", f.kode = "HUS";
    WFS_Type fb;
    // Unlike the copy above, fb starts as a new record, so each value checked below must have
    // travelled through a row.
    ReadWfsEditRows(WfsEditRows(f, {"HUS Bygning"}), fb);
    EXPECT_EQ(fb.Layers, f.Layers);
    EXPECT_TRUE(fb.noFilter && fb.d3 && !fb.simpleFilter);
    EXPECT_EQ(fb.extraParams, f.extraParams);
    // The code list holds "HUS Bygning", but what comes back into the record is the code alone,
    // without its description.
    EXPECT_EQ(fb.kode, "HUS");

    WCS_Type c;
    c.Navn = "DHM", c.Layers = "hoejde", c.CellSize = "0.4", c.maxScale = "12345678", c.imageType = "GTiff";
    WCS_Type cb;
    ReadWcsEditRows(WcsEditRows(c), cb);
    EXPECT_EQ(cb.Layers, c.Layers);
    // The cell size and the scale limits are texts in the record, so they must come back letter
    // for letter, not as rounded numbers.
    EXPECT_EQ(cb.CellSize, c.CellSize);
    EXPECT_EQ(cb.maxScale, c.maxScale);
    EXPECT_EQ(cb.imageType, c.imageType);
}

TEST(ServiceEditRows, TypedRowsReadBackByTheirRules) {
    struct Case {
        const char *key, *typed;
        bool transparent;
        int infoFormat;
    } cases[] = {
        {"Transparent", "J", true, 2},  {"Transparent", "1", true, 2}, {"Transparent", "ja", false, 2},
        {"Info format", "text/xml", false, 1}, {"Info format", "text/json", false, 2},
    };
    // The yes test takes "J" and "1" but not the whole word "ja". The info format starts at 2, so
    // "text/xml" has to change it to 1, and the Transparent cases show that reading the other rows
    // leaves it at 2.
    for (const Case& c : cases) {
        WMS_Type m;
        m.infoFormat = 2;
        EditRows rows = WmsEditRows(m);
        // If the row were not set, the reading would just return the old record, so the test stops
        // here.
        ASSERT_TRUE(SetRowValue(rows, c.key, c.typed));
        ReadWmsEditRows(rows, m);
        EXPECT_EQ(m.Transparent, c.transparent) << c.typed;
        EXPECT_EQ(m.infoFormat, c.infoFormat) << c.typed;
    }
    WFS_Type f;
    EditRows rows = WfsEditRows(f, {});
    // Leading blanks are skipped, the word ends at the next blank, and the code is upper-cased: "
    // hus  Bygning med tag" gives "HUS".
    SetRowValue(rows, "Kode", "  hus  Bygning med tag");
    ReadWfsEditRows(rows, f);
    EXPECT_EQ(f.kode, "HUS");
}

TEST(ServiceEditRows, LimitsAndBoxes) {
    WMS_Type m;
    // A limit of nothing but blanks counts as empty and becomes "0", as does minScale, which was
    // never set. A limit with a number stays.
    m.maxWidth = "  ", m.maxHeight = "700";
    ZeroEmptyLimits(m);
    EXPECT_EQ(m.maxWidth, "0");
    EXPECT_EQ(m.minScale, "0");
    EXPECT_EQ(m.maxHeight, "700");
    // The second box has its larger corner first. TakeBoxOf must sort each axis, so that 502000
    // and 500000 give a minx of 500000.
    const std::vector<SRS_Type> boxes{{"EPSG:4326", 1, 2, 3, 4}, {"EPSG:25832", 502000, 6201000, 500000, 6199000}};
    m.RefSys = "epsg:25832"; // the tables hold upper-cased names: no box
    EXPECT_FALSE(TakeBoxOf(boxes, m.RefSys, m));
    m.RefSys = "EPSG:25832";
    EXPECT_TRUE(TakeBoxOf(boxes, m.RefSys, m));
    EXPECT_EQ(m.minx, 500000);
    EXPECT_EQ(m.maxy, 6201000);
}

// Three levels deep, with "mid" and "Mid2" side by side, so that depth, document order and letter
// case can each be told from the rows.
const char* wmsDoc = R"(<WMS_Capabilities><Capability><Layer><Name>top</Name><Title>Alt</Title>
  <Layer><Name>mid</Name><Title>Midt</Title>
    <Layer><Name>deep</Name><Title>Dyb</Title><Style><Name>rød</Name></Style><Style><Name>blå</Name></Style></Layer>
  </Layer><Layer><Name>Mid2</Name><Title>Anden</Title></Layer></Layer></Capability></WMS_Capabilities>)";

TEST(LayerChooserRows, DepthTicksAndChoiceFollowTheLayerNamedInTheRow) {
    const Capabilities c = ReadCapabilities(wmsDoc);
    std::vector<ChoiceRow> rows = MapLayerRows(c, "deep,mid2,Mid");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].text, "Alt|top");
    // A row reads "title|name" with dashes in front for the depth. The outermost layer has none,
    // and deep, two levels further in, has one.
    EXPECT_EQ(rows[2].text, "-Dyb|deep");
    QStringList ticked;
    for (const ChoiceRow& r : rows)
        if (r.ticked) ticked << RowLayerName(r.text);
    EXPECT_EQ(ticked.join(','), "deep"); // exact names, letter case included
    // Row 3 is Mid2 while the rows are still in document order. This must come before the sort,
    // which moves the rows.
    rows[3].ticked = true;
    // The dash sorts before the letters, so deep moves from third place to first. A row's index no
    // longer matches a layer's, and the choice must go by the name in the row's text.
    std::sort(rows.begin(), rows.end(), [](const ChoiceRow& a, const ChoiceRow& b) { return a.text < b.text; });
    const LayerChoice choice = ChosenLayers(rows, {{"deep", QString::fromUtf8("blå")}});
    EXPECT_EQ(choice.layers, "deep,Mid2");
    // The styles run parallel to the layers, one entry each: blå for deep and an empty entry for
    // Mid2. Without the closing comma the two lists would differ in length.
    EXPECT_EQ(choice.styles, QString::fromUtf8("blå,"));
    EXPECT_EQ(LayerNamed(c, "deep")->styles.size(), 2u);
    EXPECT_EQ(ChosenLayers({}, {}).layers, "");
}

TEST(FeatureAndCoverageCapabilities, TypesSystemsAddressesAndCoverages) {
    const FeatureCapabilities f = ReadFeatureCapabilities(R"(<wfs:WFS_Capabilities xmlns:wfs="w" xmlns:ows="o" xmlns:xlink="x">
      <ows:OperationsMetadata><ows:Operation name="GetCapabilities"><ows:DCP><ows:HTTP><ows:Get xlink:href="http://a/cap"/></ows:HTTP></ows:DCP></ows:Operation>
      <ows:Operation name="GetFeature"><ows:DCP><ows:HTTP><ows:Get xlink:href="http://a/feat"/><ows:Get xlink:href="http://a/other"/></ows:HTTP></ows:DCP></ows:Operation></ows:OperationsMetadata>
      <wfs:FeatureTypeList><wfs:FeatureType><wfs:Name>ms:huse</wfs:Name><wfs:Title>ms:Huse: nye</wfs:Title>
      <wfs:DefaultCRS>urn:ogc:def:crs:EPSG::25832</wfs:DefaultCRS><wfs:OtherCRS>EPSG:4326</wfs:OtherCRS></wfs:FeatureType>
      <wfs:FeatureType><wfs:Name>veje</wfs:Name><wfs:DefaultCRS>EPSG:4326</wfs:DefaultCRS></wfs:FeatureType></wfs:FeatureTypeList></wfs:WFS_Capabilities>)");
    ASSERT_EQ(f.types.size(), 2u);
    EXPECT_EQ(f.types[0].name, "huse");
    // The prefix goes up to the first colon, and a later colon belongs to the title: "ms:Huse:
    // nye" becomes "Huse: nye".
    EXPECT_EQ(f.types[0].title, "Huse: nye");
    // EPSG:4326 is named by both types and listed once. The URN form is kept as the server wrote
    // it.
    EXPECT_EQ(f.referenceSystems.join(' '), "urn:ogc:def:crs:EPSG::25832 EPSG:4326");
    // The address belongs to the GetFeature operation, not to GetCapabilities before it, and of
    // its two Get entries the first is taken.
    EXPECT_EQ(f.getFeatureUrl, "http://a/feat");
    // A longer name holding a type's name ticks it too.
    const std::vector<ChoiceRow> rows = FeatureTypeRows(f, "husene");
    EXPECT_TRUE(rows[0].ticked);
    EXPECT_FALSE(rows[1].ticked);

    // The older form of the document has the address in an onlineResource attribute on Get itself,
    // not in an xlink:href.
    const FeatureCapabilities old = ReadFeatureCapabilities(
        R"(<WFS_Capabilities><Capability><Request><GetFeature><DCPType><HTTP><Get onlineResource="http://a/v1?"/></HTTP></DCPType></GetFeature></Request></Capability></WFS_Capabilities>)");
    EXPECT_EQ(old.getFeatureUrl, "http://a/v1?");

    const CoverageCapabilities c = ReadCoverageCapabilities(R"(<WCS_Capabilities><Service><name>Server</name></Service>
      <ContentMetadata><CoverageOfferingBrief><name>hoejde</name><label>HÃ¸jde</label></CoverageOfferingBrief>
      <CoverageOfferingBrief><label>uden navn</label></CoverageOfferingBrief></ContentMetadata></WCS_Capabilities>)");
    // The name under Service is not a coverage, and an offering without a name adds none, so one
    // of the three candidates is left.
    ASSERT_EQ(c.coverages.size(), 1u);
    EXPECT_EQ(c.coverages[0].name, "hoejde");
    // The label in the document is encoded as UTF-8 twice: the two bytes of ø, C3 B8, stand there
    // as the letters "Ã¸". The reader turns them back into one letter.
    EXPECT_EQ(c.coverages[0].title, QString::fromUtf8("Højde"));
    std::vector<ChoiceRow> cr = CoverageRows(c, "x,hoejde");
    EXPECT_TRUE(cr[0].ticked);
    EXPECT_EQ(ChosenCoverage(cr), "hoejde");
}

} // namespace
} // namespace kvp::web
