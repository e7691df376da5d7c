#pragma once
// A streaming XML scanner over a std::istream (libxml2's SAX2 parser, fed in blocks): the
// document comes as a sequence of parts, start tag, empty tag, end tag, text and CDATA,
// without keeping the document in memory. An empty tag (<a/>) is one part with no end part
// after it.
//
// Names: element and attribute names without their namespace prefix, upper-cased (ASCII
// letters); namespace declarations are not attributes. Text and attribute values are UTF-8;
// the text between two tags comes as one part, and whitespace-only text is not delivered. No
// external entity, DTD or network access: entities of the internal subset are expanded,
// references to external ones give nothing.
#include <QString>

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kvp::formats {

enum class XmlPart { StartTag, EmptyTag, EndTag, Text, CData };

struct XmlAttribute {
    std::string name; // upper-cased
    std::string value;
};

struct XmlEvent {
    XmlPart part = XmlPart::StartTag;
    std::string name;                     // upper-cased local name (tags only)
    std::vector<XmlAttribute> attributes; // in document order (start and empty tags)
    std::size_t attributeCount = 0;       // attributes in use (the vector keeps its strings)
    std::string_view text;                // text and CDATA
    int line = 0;                         // the parser's line (start and empty tags)
};

struct XmlScanResult {
    bool ok = false;
    QString error; // the parser's message, with its line, when ok is false
    int line = 0;
};

// Runs the scan. handle gets every part; a false from it stops the scan (ok stays true, the
// caller has its own reason). A document that is not well-formed (an empty input included)
// gives ok false after the parts read before the fault.
XmlScanResult ScanXml(std::istream& in, const std::function<bool(const XmlEvent&)>& handle);

// The attributes in use.
inline const XmlAttribute* begin(const XmlEvent& e) { return e.attributes.data(); }
inline const XmlAttribute* end(const XmlEvent& e) { return e.attributes.data() + e.attributeCount; }

// The value of the first attribute whose name contains key (upper-case), or null.
const XmlAttribute* FindAttribute(const XmlEvent& e, std::string_view key);

} // namespace kvp::formats
