#include "shell/formats/xmlscanner.h"

#include <libxml/xmlreader.h>

#include <istream>

namespace kvp::formats {

namespace {

int readFromStream(void* context, char* buffer, int length) {
    auto* in = static_cast<std::istream*>(context);
    if (length <= 0) return 0;
    in->read(buffer, length);
    const std::streamsize n = in->gcount();
    if (n == 0 && in->bad()) return -1;
    return int(n);
}

int closeStream(void*) { return 0; }

void upperAscii(std::string& s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
}

struct ErrorCapture {
    bool failed = false;
    QString message;
    int line = 0;
};

void captureError(void* context, xmlErrorPtr error) {
    auto* capture = static_cast<ErrorCapture*>(context);
    if (!error || error->level < XML_ERR_ERROR || capture->failed) return;
    capture->failed = true;
    capture->message = QString::fromUtf8(error->message ? error->message : "").trimmed();
    capture->line = error->line;
}

} // namespace

const XmlAttribute* FindAttribute(const XmlEvent& e, std::string_view key) {
    for (const XmlAttribute* a = begin(e); a != end(e); ++a)
        if (a->name.find(key) != std::string::npos) return a;
    return nullptr;
}

XmlScanResult ScanXml(std::istream& in, const std::function<bool(const XmlEvent&)>& handle) {
    XmlScanResult result;
    ErrorCapture capture;
    xmlTextReaderPtr reader =
        xmlReaderForIO(readFromStream, closeStream, &in, nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_COMPACT);
    if (!reader) {
        result.error = QStringLiteral("XML-læseren kan ikke startes");
        return result;
    }
    xmlTextReaderSetStructuredErrorHandler(reader, captureError, &capture);
    XmlEvent e;
    int status = 0;
    bool stopped = false;
    while (!stopped && (status = xmlTextReaderRead(reader)) == 1) {
        const int type = xmlTextReaderNodeType(reader);
        switch (type) {
        case XML_READER_TYPE_ELEMENT: {
            const char* qname = reinterpret_cast<const char*>(xmlTextReaderConstName(reader));
            std::string_view name = qname ? qname : "";
            const std::size_t colon = name.find(':');
            if (colon != std::string_view::npos) name.remove_prefix(colon + 1);
            e.name.assign(name);
            upperAscii(e.name);
            e.part = xmlTextReaderIsEmptyElement(reader) ? XmlPart::EmptyTag : XmlPart::StartTag;
            e.attributeCount = 0;
            while (xmlTextReaderMoveToNextAttribute(reader) == 1) {
                const char* an = reinterpret_cast<const char*>(xmlTextReaderConstName(reader));
                const char* av = reinterpret_cast<const char*>(xmlTextReaderConstValue(reader));
                if (e.attributeCount == e.attributes.size()) e.attributes.emplace_back();
                XmlAttribute& a = e.attributes[e.attributeCount++];
                a.name.assign(an ? an : "");
                a.value.assign(av ? av : "");
                upperAscii(a.name);
            }
            xmlTextReaderMoveToElement(reader);
            e.text = {};
            e.line = xmlTextReaderGetParserLineNumber(reader);
            stopped = !handle(e);
            break;
        }
        case XML_READER_TYPE_END_ELEMENT: {
            const char* qname = reinterpret_cast<const char*>(xmlTextReaderConstName(reader));
            std::string_view name = qname ? qname : "";
            const std::size_t colon = name.find(':');
            if (colon != std::string_view::npos) name.remove_prefix(colon + 1);
            e.name.assign(name);
            upperAscii(e.name);
            e.part = XmlPart::EndTag;
            e.attributeCount = 0;
            e.text = {};
            stopped = !handle(e);
            break;
        }
        case XML_READER_TYPE_TEXT:
        case XML_READER_TYPE_CDATA: {
            const char* value = reinterpret_cast<const char*>(xmlTextReaderConstValue(reader));
            e.part = type == XML_READER_TYPE_TEXT ? XmlPart::Text : XmlPart::CData;
            e.name.clear();
            e.attributeCount = 0;
            e.text = value ? std::string_view(value) : std::string_view();
            stopped = !handle(e);
            break;
        }
        default:
            break;
        }
    }
    if (!stopped && (status < 0 || capture.failed)) {
        result.error = capture.message.isEmpty() ? QStringLiteral("filen er ikke gyldig XML") : capture.message;
        result.line = capture.line;
    } else {
        result.ok = true;
    }
    xmlFreeTextReader(reader);
    return result;
}

} // namespace kvp::formats
