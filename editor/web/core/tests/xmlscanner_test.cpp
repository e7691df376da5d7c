#include "editor/web/core/xmlscanner.h"

#include <gtest/gtest.h>

namespace kvp {
namespace {

// Each part as "S:NAME[attrs]", "E:NAME", "/:NAME" or "C:text".
QString parts(const QByteArray& xml, bool normalise = true) {
    XmlScanner s(xml, normalise);
    QStringList out;
    while (s.scan()) {
        switch (s.part()) {
        case XmlPart::StartTag:
        case XmlPart::EmptyTag: {
            QString a;
            for (const XmlAttribute& at : s.attributes()) a += QLatin1Char('[') + at.name + '=' + at.value + ']';
            out << (s.part() == XmlPart::StartTag ? QStringLiteral("S:") : QStringLiteral("E:")) + s.name() + a;
            break;
        }
        case XmlPart::EndTag:
            out << QStringLiteral("/:") + s.name();
            break;
        case XmlPart::Content:
            out << QStringLiteral("C:") + s.content();
            break;
        }
    }
    if (s.hasError()) out << QStringLiteral("!");
    return out.join(QLatin1Char(' '));
}

TEST(XmlScannerTest, PartsOfDocuments) {
    struct Case {
        QByteArray xml;
        const char* expected;
    } cases[] = {
        // an empty element is one part; names lose their prefix and are upper-cased (Danish too)
        {R"(<gml:a x:id="1"><b/><c></c></gml:a>)", "S:A[x:id=1] E:B S:C /:C /:A"},
        {"<r><bøf>æ</bøf></r>", "S:R S:BØF C:æ /:BØF /:R"},
        // whitespace normalised, entity and CDATA joined into one text, comments skipped
        {"<r>  a \n b &amp; <![CDATA[<c>]]><!-- x --></r>", "S:R C:a b & <c> /:R"},
        {"<r> <a/> </r>", "S:R E:A /:R"},
        {"<r a=\"x>y\">\xc3\xa6\xf0\x9f\x98\x80<a k='>'/><b/></r>", "S:R[a=x>y] C:\xc3\xa6\xf0\x9f\x98\x80 E:A[k=>] E:B /:R"},
        // the declared encoding decides how bytes read
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xe6</r>", "S:R C:æ /:R"},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>\x80</r>", "S:R C:€ /:R"},
        {"\xEF\xBB\xBF<r>\xc3\xa5</r>", "S:R C:å /:R"},
        // malformed: the parts before the fault, then the error
        {"<r><a></r>", "S:R S:A !"},
        {"", "!"},
    };
    for (const Case& c : cases) EXPECT_EQ(parts(c.xml), QString::fromUtf8(c.expected)) << c.xml.toStdString();
}

TEST(XmlScannerTest, TagTextIsTheRawTag) {
    XmlScanner s(R"(<r><a  k = "v" /><b>t</b></r>)");
    ASSERT_TRUE(s.scan());
    EXPECT_EQ(s.tagText(), QStringLiteral("<r>"));
    ASSERT_TRUE(s.scan());
    EXPECT_EQ(s.part(), XmlPart::EmptyTag);
    EXPECT_EQ(s.tagText(), QStringLiteral(R"(<a  k = "v" />)"));
    ASSERT_TRUE(s.scan());
    EXPECT_EQ(s.tagText(), QStringLiteral("<b>"));
    ASSERT_TRUE(s.scan());
    EXPECT_EQ(s.part(), XmlPart::Content);
    ASSERT_TRUE(s.scan());
    EXPECT_EQ(s.tagText(), QStringLiteral("</b>"));
}

} // namespace
} // namespace kvp
