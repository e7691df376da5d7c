// The XML pull scanner, the JSON value reader and the capabilities reader on small documents.
#include "editor/web/core/capabilities.h"
#include "editor/web/core/jsonvalues.h"
#include "editor/web/core/xmlscanner.h"

#include <gtest/gtest.h>

namespace kvp::web {
namespace {

// The parts of a document, "<kind>:<name>:<raw tag or content>", the form the
// capabilities reader walks.
QString Parts(const char* doc) {
    // The part's enum value is the index here, so the letters must stand in the enumerators'
    // order: start tag, self-closed tag, end tag, content. A new kind of part needs its letter
    // added at the matching place.
    static const char* kinds[] = {"S", "E", "/", "T"};
    QStringList out;
    XmlScanner s{QByteArray(doc)};
    // The loop stops at the end of the document and at an error alike, so a broken document gives
    // a shorter list here and no other sign.
    while (s.scan())
        out << QString::fromLatin1(kinds[int(s.part())]) + QLatin1Char(':') + s.name() + QLatin1Char(':') +
                   (s.part() == XmlPart::Content ? s.content() : s.tagText());
    return out.join(QLatin1Char('|'));
}

TEST(XmlScanner, PartsOfACapabilitiesDocument) {
    const struct {
        const char *doc, *parts;
    } cases[] = {
        {"<a><b x='1'/><c>  tekst </c></a>", "S:A:<a>|E:B:<b x='1'/>|S:C:<c>|T::tekst|/:C:</c>|/:A:</a>"},
        {"<wms:Layer queryable=\"1\"><![CDATA[ x<y ]]></wms:Layer>",
         "S:LAYER:<wms:Layer queryable=\"1\">|T::x<y|/:LAYER:</wms:Layer>"},
        {"<a t=\"a&gt;b\"><b/></a>", "S:A:<a t=\"a&gt;b\">|E:B:<b/>|/:A:</a>"},
        // Not well-formed: the parts before the error.
        {"<a><b>x</c>", "S:A:<a>|S:B:<b>"},
    };
    // Names come out upper-cased and without their prefix, so "wms:Layer" is LAYER, while the tag
    // text stays as written, with "&gt;" still encoded. Content loses the blanks around it, inside
    // a CDATA section too.
    for (const auto& c : cases) EXPECT_EQ(Parts(c.doc), QString::fromUtf8(c.parts)) << c.doc;

    // The bytes E6 F8 E5 are æøå in ISO-8859-1 and are not valid UTF-8, so the right text comes
    // out if the declared encoding is followed. The declaration itself is not a part: the first
    // scan already stands on the n tag.
    XmlScanner s(QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><n v=\"\xe6\xf8\xe5\">\xc6</n>"));
    ASSERT_TRUE(s.scan());
    // The attribute is written "v" and asked for as "V": letter case does not matter in the
    // lookup.
    EXPECT_EQ(s.attribute(u"V"), QStringLiteral("æøå"));
    ASSERT_TRUE(s.scan());
    EXPECT_EQ(s.content(), QStringLiteral("Æ"));
    XmlScanner bad(QByteArray("<a><b></a>"));
    // The wrong end tag comes after two good start tags, so the document must be read to its stop
    // before hasError can tell.
    while (bad.scan()) {
    }
    EXPECT_TRUE(bad.hasError());
}

TEST(JsonValues, PathsInDocumentOrder) {
    const JsonValues v = ReadJsonValues(
        R"({"z":1,"a":{"list":[10,{"k":"v"},[true,null]],"f":-2.50e1},"HentKoterRespons":{"data":[{"kote":"12,5"}]}})");
    // The loop and the fixed index below rely on a full list, so a failed reading ends the test
    // here.
    ASSERT_TRUE(v.ok);
    QStringList paths, names, texts;
    for (const JsonValue& x : v.values) {
        paths << x.path;
        names << x.name;
        texts << x.text;
    }
    EXPECT_EQ(paths, QStringList({"z", "a.list[0]", "a.list[1].k", "a.list[2][0]", "a.list[2][1]", "a.f",
                                  "HentKoterRespons.data[0].kote"}));
    // An array element has no key of its own and takes the one read last: 10 is named "list", but
    // true and null come after {"k":"v"} and are named "k". The path is what tells them apart.
    EXPECT_EQ(names, QStringList({"z", "list", "k", "k", "k", "f", "kote"}));
    // Texts stay as the document writes them: -2.50e1 is not turned into -25, and null gives the
    // word "null".
    EXPECT_EQ(texts, QStringList({"1", "10", "v", "true", "null", "-2.50e1", "12,5"}));
    EXPECT_EQ(v.values[5].kind, JsonValue::Kind::Float);

    // With an array at the top the path starts with the index, and a dot follows just before a
    // key: "[0].a".
    const JsonValues top = ReadJsonValues(R"([{"a":1}, 2])");
    ASSERT_EQ(top.values.size(), 2u);
    EXPECT_EQ(top.values[0].path, QStringLiteral("[0].a"));
    EXPECT_EQ(top.values[1].path, QStringLiteral("[1]"));

    // A broken document: the values before the error, and not ok.
    const JsonValues broken = ReadJsonValues(R"({"a":1,"b":[2,)");
    EXPECT_FALSE(broken.ok);
    // The 1 and the 2 were complete before the text broke off, so both are kept.
    EXPECT_EQ(broken.values.size(), 2u);
    EXPECT_FALSE(ReadJsonValues("").ok);
}

TEST(Capabilities, LayersStylesSystemsAndBoxes) {
    // Twelve styles go past a single digit, so a small fixed limit in the reader would show as a
    // missing "s12".
    QByteArray styles;
    for (int s = 1; s <= 12; ++s)
        styles += "<Style><Name>s" + QByteArray::number(s) + "</Name><Title>S</Title><LegendURL><OnlineResource "
                  "xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"http://l/" + QByteArray::number(s) +
                  "\"/></LegendURL></Style>";
    const QByteArray doc =
        "<WMT_MS_Capabilities><Capability><Request><GetMap><Format>image/png</Format><Format>image/png</Format>"
        "<Format>image/jpeg</Format><DCPType><HTTP><Get><OnlineResource xlink:href=\"http://h/map?\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\"/></Get></HTTP></DCPType></GetMap>"
        "<GetFeatureInfo><Format>text/plain</Format></GetFeatureInfo></Request>"
        "<Layer><Title>Uden navn</Title><SRS>EPSG:25832 epsg:4326</SRS>"
        "<BoundingBox SRS=\"EPSG:25832\" minx=\"1\" miny=\"2\" maxx=\"3\" maxy=\"4\"/>"
        "<BoundingBox SRS=\"epsg:25832\" minx=\"9\" miny=\"9\" maxx=\"9\" maxy=\"9\"/>"
        "<BoundingBox maxy=\"8\" minx=\"5\" miny=\"6\" maxx=\"7\" SRS=\"EPSG:3857\"/>"
        "<Layer><Name>veje</Name><Title>Veje \xc3\xa6</Title>" + styles + "<CRS>EPSG:3857</CRS></Layer>"
        "<Layer><Title>Gruppe</Title><Layer><Name>huse</Name></Layer></Layer>"
        "</Layer></Capability></WMT_MS_Capabilities>";
    const Capabilities c = ReadCapabilities(doc);
    EXPECT_TRUE(c.ok);
    ASSERT_EQ(c.layers.size(), 2u); // an unnamed layer adds no row
    EXPECT_EQ(c.layers[0].name, QStringLiteral("veje"));
    EXPECT_EQ(c.layers[0].title, QStringLiteral("Veje æ"));
    // Depth counts the unnamed layers too: veje lies in "Uden navn" and gets 2, huse lies in
    // "Gruppe" inside it and gets 3.
    EXPECT_EQ(c.layers[0].depth, 2);
    ASSERT_EQ(c.layers[0].styles.size(), 12u); // every style kept
    EXPECT_EQ(c.layers[0].styles[11].name, QStringLiteral("s12"));
    EXPECT_EQ(c.layers[0].styles[11].legendUrl, QStringLiteral("http://l/12"));
    EXPECT_EQ(c.layers[1].name, QStringLiteral("huse"));
    EXPECT_EQ(c.layers[1].depth, 3);
    EXPECT_TRUE(c.layers[1].title.isEmpty()); // the group's title is not the next layer's
    // One SRS element may hold several names with blanks between them. They are split, upper-cased
    // and listed once, in the order first met.
    EXPECT_EQ(c.referenceSystems, QStringList({"EPSG:25832", "EPSG:4326", "EPSG:3857"}));
    EXPECT_EQ(c.formats, QStringList({"image/png", "image/jpeg"}));
    EXPECT_EQ(c.getMapUrl, QStringLiteral("http://h/map?"));
    ASSERT_EQ(c.boxes.size(), 2u); // names that differ only in case give one box
    // The first box of a system wins: 4 comes from "EPSG:25832", and the later "epsg:25832" with
    // its nines is dropped.
    EXPECT_DOUBLE_EQ(BoxOf(c, QStringLiteral("EPSG:25832"))->maxy, 4);
    // The system read by name wherever it stands among the attributes.
    EXPECT_DOUBLE_EQ(BoxOf(c, QStringLiteral("EPSG:3857"))->minx, 5);

    // A box that does not read ends the reading with what was read.
    const Capabilities bad = ReadCapabilities(
        "<Capability><Layer><Name>a</Name><BoundingBox SRS=\"X\" minx=\"q\" miny=\"0\" maxx=\"0\" maxy=\"0\"/>"
        "<Layer><Name>b</Name></Layer></Layer></Capability>");
    EXPECT_FALSE(bad.ok);
    // Layer a was read before its box failed on "q", and layer b stands after it, so one layer is
    // left.
    EXPECT_EQ(bad.layers.size(), 1u);
    EXPECT_TRUE(ReadCapabilities("").layers.empty());
}

} // namespace
} // namespace kvp::web
