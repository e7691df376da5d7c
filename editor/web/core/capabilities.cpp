#include "editor/web/core/capabilities.h"

#include "common/data/textutil.h"
#include "editor/web/core/xmlscanner.h"

namespace kvp::web {

namespace {

bool ReadNumber(const QString& t, double& v) {
    bool ok = false;
    v = t.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

Capabilities ReadCapabilities(const QByteArray& document) {
    Capabilities c;
    XmlScanner scanner(document);
    QStringList elements; // the open elements' names: the element a text part belongs to
    // Per open Layer element, its row in c.layers (-1 while it has no name): its title and
    // styles go to that row, never to another layer's.
    std::vector<int> open;
    bool inStyle = false, inGetMap = false, inGet = false;
    const auto row = [&]() -> CapabilityLayer* {
        return open.empty() || open.back() < 0 ? nullptr : &c.layers[size_t(open.back())];
    };
    while (scanner.scan()) {
        const XmlScanner& p = scanner;
        const XmlPart kind = p.part();
        if (kind == XmlPart::StartTag) elements.push_back(p.name());
        const QString n = kind == XmlPart::Content ? (elements.isEmpty() ? QString() : elements.back()) : p.name();
        if (kind == XmlPart::EndTag && !elements.isEmpty()) elements.pop_back();
        const bool tag = kind == XmlPart::StartTag || kind == XmlPart::EmptyTag;
        const bool end = kind == XmlPart::EndTag;
        if (tag && n == QStringLiteral("LAYER")) {
            if (kind == XmlPart::StartTag) open.push_back(-1);
            inStyle = false;
        } else if (end && n == QStringLiteral("LAYER")) {
            if (open.empty()) break; // an unbalanced document
            open.pop_back();
            inStyle = false;
        } else if (tag && n == QStringLiteral("STYLE")) {
            inStyle = kind == XmlPart::StartTag;
            if (inStyle && row()) row()->styles.push_back({});
        } else if (end && n == QStringLiteral("STYLE")) {
            inStyle = false;
        } else if (tag && n == QStringLiteral("ONLINERESOURCE")) {
            const QString href = p.attribute(QStringLiteral("xlink:href"));
            if (inStyle && row() && !row()->styles.empty()) row()->styles.back().legendUrl = href;
            if (inGetMap && inGet) c.getMapUrl = href;
        } else if (tag && n == QStringLiteral("BOUNDINGBOX")) {
            QString refSys = p.attribute(QStringLiteral("SRS"));
            if (refSys.isEmpty()) refSys = p.attribute(QStringLiteral("CRS"));
            refSys = refSys.toUpper();
            if (!refSys.isEmpty() && !BoxOf(c, refSys)) {
                SRS_Type b;
                b.RefSys = refSys;
                if (!ReadNumber(p.attribute(QStringLiteral("minx")), b.minx) ||
                    !ReadNumber(p.attribute(QStringLiteral("miny")), b.miny) ||
                    !ReadNumber(p.attribute(QStringLiteral("maxx")), b.maxx) ||
                    !ReadNumber(p.attribute(QStringLiteral("maxy")), b.maxy))
                    return c; // a box that does not read ends the reading
                c.boxes.push_back(b);
            }
        } else if (n == QStringLiteral("GETMAP") && (tag || end)) {
            inGetMap = kind == XmlPart::StartTag;
        } else if (n == QStringLiteral("GET") && (tag || end)) {
            inGet = kind == XmlPart::StartTag;
        } else if (kind == XmlPart::Content) {
            if (n == QStringLiteral("FORMAT") && inGetMap) {
                if (!c.formats.contains(p.content())) c.formats.append(p.content());
            } else if (!open.empty() && (n == QStringLiteral("SRS") || n == QStringLiteral("CRS"))) {
                // A 1.1.1 server may list several systems in one element, blank-separated.
                for (const QString& s : p.content().toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    if (!c.referenceSystems.contains(s)) c.referenceSystems.append(s);
            } else if (!open.empty() && n == QStringLiteral("NAME")) {
                if (inStyle) {
                    if (row() && !row()->styles.empty()) row()->styles.back().name = p.content();
                } else if (open.back() < 0) {
                    CapabilityLayer l;
                    l.name = p.content();
                    l.depth = int(open.size());
                    c.layers.push_back(l);
                    open.back() = int(c.layers.size()) - 1;
                }
            } else if (n == QStringLiteral("TITLE") && !inStyle && row()) {
                row()->title = FixUtf8Letters(p.content());
            }
        }
    }
    c.ok = !scanner.hasError();
    return c;
}

const SRS_Type* BoxOf(const Capabilities& c, const QString& refSys) {
    for (const SRS_Type& b : c.boxes)
        if (b.RefSys.compare(refSys, Qt::CaseInsensitive) == 0) return &b;
    return nullptr;
}

} // namespace kvp::web
