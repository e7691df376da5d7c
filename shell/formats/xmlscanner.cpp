#include "shell/formats/xmlscanner.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <istream>
#include <vector>

namespace kvp::formats {

// libxml2's SAX2 parser, fed in blocks: it builds no tree, so memory stays at its input
// buffer and the current element. An empty tag is told from a start tag by where the parser
// stands when it reports the element: still before the "/>" that closes it.
namespace {

void upperAscii(std::string& s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
}

bool blankText(const std::string& t) {
    for (char c : t)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

struct Scan {
    const std::function<bool(const XmlEvent&)>* handle = nullptr;
    xmlParserCtxtPtr ctxt = nullptr;
    XmlEvent event;
    std::string text;      // text collected since the last tag
    bool textIsCData = false;
    std::vector<std::string> emptyNames; // elements of the open empty tags (at most one)
    int depthOfEmpty = -1;
    int depth = 0;
    bool stopped = false;
    bool failed = false;
    QString message;
    int line = 0;

    void deliver(XmlEvent& e) {
        if (stopped) return;
        if (!(*handle)(e)) {
            stopped = true;
            xmlStopParser(ctxt);
        }
    }

    // The text collected, as one part, before the next tag.
    void flushText() {
        if (text.empty()) return;
        if (textIsCData || !blankText(text)) {
            event.part = textIsCData ? XmlPart::CData : XmlPart::Text;
            event.name.clear();
            event.attributeCount = 0;
            event.text = text;
            deliver(event);
        }
        text.clear();
        textIsCData = false;
    }
};

// The parser is its own user data (libxml2's SAX2 defaults for the document and its
// entities expect that); the scan rides along in its private field.
Scan* scanOf(void* ctx) { return static_cast<Scan*>(static_cast<xmlParserCtxtPtr>(ctx)->_private); }

void startElement(void* ctx, const xmlChar* localname, const xmlChar*, const xmlChar*, int, const xmlChar**,
                  int nbAttributes, int, const xmlChar** attributes) {
    Scan* s = scanOf(ctx);
    s->flushText();
    ++s->depth;
    XmlEvent& e = s->event;
    e.name.assign(reinterpret_cast<const char*>(localname));
    upperAscii(e.name);
    const xmlChar* cur = s->ctxt->input ? s->ctxt->input->cur : nullptr;
    const bool empty = cur && cur[0] == '/' && cur[1] == '>';
    e.part = empty ? XmlPart::EmptyTag : XmlPart::StartTag;
    e.attributeCount = 0;
    for (int i = 0; i < nbAttributes; ++i) {
        const xmlChar* const* a = attributes + 5 * i; // localname, prefix, URI, value, end
        if (e.attributeCount == e.attributes.size()) e.attributes.emplace_back();
        XmlAttribute& attr = e.attributes[e.attributeCount++];
        attr.name.assign(reinterpret_cast<const char*>(a[0]));
        upperAscii(attr.name);
        attr.value.assign(reinterpret_cast<const char*>(a[3]), std::size_t(a[4] - a[3]));
    }
    e.text = {};
    e.line = xmlSAX2GetLineNumber(s->ctxt);
    if (empty) s->depthOfEmpty = s->depth;
    s->deliver(e);
}

void endElement(void* ctx, const xmlChar* localname, const xmlChar*, const xmlChar*) {
    Scan* s = scanOf(ctx);
    s->flushText();
    const bool wasEmpty = s->depthOfEmpty == s->depth;
    --s->depth;
    if (wasEmpty) {
        s->depthOfEmpty = -1;
        return; // an empty tag has no end part
    }
    XmlEvent& e = s->event;
    e.name.assign(reinterpret_cast<const char*>(localname));
    upperAscii(e.name);
    e.part = XmlPart::EndTag;
    e.attributeCount = 0;
    e.text = {};
    s->deliver(e);
}

void characters(void* ctx, const xmlChar* ch, int len) {
    Scan* s = scanOf(ctx);
    if (s->textIsCData) s->flushText();
    s->text.append(reinterpret_cast<const char*>(ch), std::size_t(len));
}

void cdata(void* ctx, const xmlChar* ch, int len) {
    Scan* s = scanOf(ctx);
    if (!s->textIsCData) {
        s->flushText();
        s->textIsCData = true;
    }
    s->text.append(reinterpret_cast<const char*>(ch), std::size_t(len));
}

void structuredError(void* ctx, xmlErrorPtr error) {
    Scan* s = scanOf(ctx);
    if (!error || error->level < XML_ERR_ERROR || s->failed) return;
    s->failed = true;
    s->message = QString::fromUtf8(error->message ? error->message : "").trimmed();
    s->line = error->line;
}

// No external entity or DTD is ever loaded.
xmlParserInputPtr noExternalEntity(void*, const xmlChar*, const xmlChar*) { return nullptr; }
xmlParserInputPtr refuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// Puts the refusing loader in place for one scan (libxml2 keeps the loader per process).
class ExternalEntityGuard {
  public:
    ExternalEntityGuard() : m_previous(xmlGetExternalEntityLoader()) { xmlSetExternalEntityLoader(refuseExternalEntity); }
    ~ExternalEntityGuard() { xmlSetExternalEntityLoader(m_previous); }
    ExternalEntityGuard(const ExternalEntityGuard&) = delete;
    ExternalEntityGuard& operator=(const ExternalEntityGuard&) = delete;

  private:
    xmlExternalEntityLoader m_previous;
};

} // namespace

const XmlAttribute* FindAttribute(const XmlEvent& e, std::string_view key) {
    for (const XmlAttribute* a = begin(e); a != end(e); ++a)
        if (a->name.find(key) != std::string::npos) return a;
    return nullptr;
}

XmlScanResult ScanXml(std::istream& in, const std::function<bool(const XmlEvent&)>& handle) {
    XmlScanResult result;
    xmlSAXHandler sax{};
    xmlSAXVersion(&sax, 2);
    sax.startElementNs = startElement;
    sax.endElementNs = endElement;
    sax.characters = characters;
    sax.ignorableWhitespace = characters;
    sax.cdataBlock = cdata;
    sax.reference = nullptr;
    sax.comment = nullptr;
    sax.processingInstruction = nullptr;
    sax.resolveEntity = noExternalEntity;
    sax.externalSubset = nullptr;
    sax.warning = nullptr;
    sax.error = nullptr;
    sax.fatalError = nullptr;
    sax.serror = structuredError;

    const ExternalEntityGuard noExternalEntities;
    Scan scan;
    scan.handle = &handle;
    std::vector<char> block(std::size_t(1) << 16);
    in.read(block.data(), std::streamsize(4));
    const int first = int(in.gcount());
    scan.ctxt = xmlCreatePushParserCtxt(&sax, nullptr, block.data(), first, nullptr);
    if (!scan.ctxt) {
        result.error = QStringLiteral("XML-læseren kan ikke startes");
        return result;
    }
    scan.ctxt->_private = &scan;
    // Entities of the internal subset are expanded where they stand (libxml2 limits how much
    // they may grow); external ones are refused above.
    xmlCtxtUseOptions(scan.ctxt, XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_COMPACT);
    bool streamFailed = false;
    while (!scan.stopped && !scan.failed) {
        in.read(block.data(), std::streamsize(block.size()));
        const std::streamsize n = in.gcount();
        if (n <= 0) {
            streamFailed = in.bad();
            break;
        }
        xmlParseChunk(scan.ctxt, block.data(), int(n), 0);
    }
    if (!scan.stopped && !scan.failed) xmlParseChunk(scan.ctxt, nullptr, 0, 1);
    if (!scan.stopped && !scan.failed) scan.flushText();
    const bool wellFormed = scan.ctxt->wellFormed != 0;
    if (scan.ctxt->myDoc) xmlFreeDoc(scan.ctxt->myDoc);
    scan.ctxt->myDoc = nullptr;
    xmlFreeParserCtxt(scan.ctxt);
    if (scan.stopped) {
        result.ok = true;
    } else if (scan.failed || !wellFormed || streamFailed) {
        result.error = scan.message.isEmpty() ? QStringLiteral("filen er ikke gyldig XML") : scan.message;
        result.line = scan.line;
    } else {
        result.ok = true;
    }
    return result;
}

} // namespace kvp::formats
