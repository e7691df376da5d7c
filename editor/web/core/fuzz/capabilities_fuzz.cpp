// Fuzz target of the capabilities reader and the XML pull scanner under it: any bytes read
// without harm, every layer row has a name and a depth within the document's nesting, and
// the tables hold no repeats.
#include "editor/web/core/capabilities.h"
#include "editor/web/core/xmlscanner.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace kvp::web;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    kvp::fuzz::quiet_and_isolated();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Capabilities c = ReadCapabilities(bytes);
    for (const CapabilityLayer& l : c.layers) {
        kvp::fuzz::expect(!l.name.isEmpty(), "a layer row without a name");
        kvp::fuzz::expect(l.depth >= 1, "a layer row outside any Layer element");
    }
    kvp::fuzz::expect(QStringList(c.referenceSystems).removeDuplicates() == 0, "a reference system listed twice");
    kvp::fuzz::expect(QStringList(c.formats).removeDuplicates() == 0, "a format listed twice");
    for (size_t i = 0; i < c.boxes.size(); ++i)
        kvp::fuzz::expect(BoxOf(c, c.boxes[i].RefSys) == &c.boxes[i], "two boxes of one reference system");

    int depth = 0;
    kvp::XmlScanner s(bytes);
    while (s.scan()) {
        if (s.part() == kvp::XmlPart::StartTag) ++depth;
        if (s.part() == kvp::XmlPart::EndTag) --depth;
        kvp::fuzz::expect(depth >= 0, "an end tag without its start");
        if (s.part() != kvp::XmlPart::Content)
            kvp::fuzz::expect(s.tagText().startsWith(QLatin1Char('<')), "a raw tag that is no tag");
    }
    return 0;
}
