/*
 * Reads the capabilities documents of map, feature and coverage services into plain lists of what
 * can be requested. Each reader makes one forward pass with an XmlScanner and keeps a few flags or
 * a depth count for the element it stands in, since the same element names occur in several
 * sections. Names are compared in upper case. After a full pass, ok tells only whether the scanner
 * met an error, so the lists may be empty even when it is true.
 */
#include "editor/web/core/capabilities.h"

#include "common/data/textutil.h"
#include "editor/web/core/xmlscanner.h"

#include <algorithm>
#include <utility>

namespace kvp::web {

namespace {

// On failure v becomes 0, so callers must look at the result and not at the value.
bool ReadNumber(const QString& t, double& v) {
    bool ok = false;
    v = t.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

Capabilities ReadCapabilities(const QByteArray& document) {
    Capabilities c;
    XmlScanner scanner(document);
    // Per open Layer element, its row in c.layers (-1 while it has no name): its title and
    // styles go to that row, never to another layer's.
    std::vector<int> open;
    bool inStyle = false, inGetMap = false, inGet = false;
    // Looks the row up by index at each use, because adding a layer may move the vector's
    // elements. The pointer must not be kept across a push_back to c.layers.
    const auto row = [&]() -> CapabilityLayer* {
        return open.empty() || open.back() < 0 ? nullptr : &c.layers[size_t(open.back())];
    };
    while (scanner.scan()) {
        const XmlScanner& p = scanner;
        const XmlPart kind = p.part();
        const QString& n = p.element();
        const bool tag = kind == XmlPart::StartTag || kind == XmlPart::EmptyTag;
        const bool end = kind == XmlPart::EndTag;
        if (tag && n == QStringLiteral("LAYER")) {
            // An empty Layer element gets no end tag, so pushing an entry for it would leave the
            // stack one too deep.
            if (kind == XmlPart::StartTag) open.push_back(-1);
            inStyle = false;
        } else if (end && n == QStringLiteral("LAYER")) {
            if (open.empty()) break; // an unbalanced document
            open.pop_back();
            inStyle = false;
        } else if (tag && n == QStringLiteral("STYLE")) {
            inStyle = kind == XmlPart::StartTag;
            // The style is added before its name and legend are known; both are filled in later
            // through styles.back().
            if (inStyle && row()) row()->styles.push_back({});
        } else if (end && n == QStringLiteral("STYLE")) {
            inStyle = false;
        } else if (tag && n == QStringLiteral("ONLINERESOURCE")) {
            const QString href = p.attribute(QStringLiteral("xlink:href"));
            if (inStyle && row() && !row()->styles.empty()) row()->styles.back().legendUrl = href;
            // Both flags are needed, so addresses under other operations or request methods are
            // passed over. If several match, the last one stays.
            if (inGetMap && inGet) c.getMapUrl = href;
        } else if (tag && n == QStringLiteral("BOUNDINGBOX")) {
            QString refSys = p.attribute(QStringLiteral("SRS"));
            if (refSys.isEmpty()) refSys = p.attribute(QStringLiteral("CRS"));
            refSys = refSys.toUpper();
            // The first box of a system is kept and later ones are skipped. Upper case here
            // matches the upper case used for referenceSystems.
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
            // An empty tag or an end tag clears the flag, since neither has content following it.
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
                    // Inside a style, NAME belongs to the style and must not be taken as the
                    // layer's name.
                    if (row() && !row()->styles.empty()) row()->styles.back().name = p.content();
                } else if (open.back() < 0) {
                    CapabilityLayer l;
                    l.name = p.content();
                    // The depth counts open layers, nameless ones included. For "roads" inside a
                    // nameless root layer, open is {-1, -1}: the row gets depth 2, and the inner
                    // entry becomes that row's index, 0 if it is the first.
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

// The result points into c.boxes and holds only until that vector changes or c goes away. It is
// null when the system has no box.
const SRS_Type* BoxOf(const Capabilities& c, const QString& refSys) {
    for (const SRS_Type& b : c.boxes)
        if (b.RefSys.compare(refSys, Qt::CaseInsensitive) == 0) return &b;
    return nullptr;
}

} // namespace kvp::web

namespace kvp::web {

namespace {

// Cuts at the first colon only: "a:b:c" gives "b:c", and a text without a colon comes back whole.
QString AfterPrefix(const QString& t) {
    const qsizetype colon = t.indexOf(QLatin1Char(':'));
    return colon < 0 ? t : t.mid(colon + 1);
}

// Keeps the order of first appearance; texts that differ only in case count as different.
void AddDistinct(QStringList& list, const QString& t) {
    if (!t.isEmpty() && !list.contains(t)) list.append(t);
}

// One part of the scan as the readers below look at it: text parts carry the name of the
// element they stand in.
enum class Kind { StartTag, EmptyTag, EndTag, Text };
// Name and text are held in the part, but attributes are asked of the scanner itself. Read them
// before the next scan() and while the scanner exists.
struct Part {
    Kind kind;
    QString localName, text;
    const XmlScanner* scanner;
    QString attribute(const QString& name) const { return scanner->attribute(name); }
};

Part PartOf(const XmlScanner& s) {
    // Indexed by the numeric value of XmlPart, so the order here must follow that enum. A further
    // enum value would read past the end of the table.
    const Kind kinds[] = {Kind::StartTag, Kind::EmptyTag, Kind::EndTag, Kind::Text};
    return {kinds[int(s.part())], s.element(), s.content(), &s};
}

} // namespace

FeatureCapabilities ReadFeatureCapabilities(const QByteArray& document) {
    FeatureCapabilities c;
    XmlScanner scanner(document);
    bool inType = false, inGetFeature = false;
    while (scanner.scan()) {
        const Part p = PartOf(scanner);
        const QString& n = p.localName;
        const bool tag = p.kind == Kind::StartTag || p.kind == Kind::EmptyTag;
        if (n == QStringLiteral("FEATURETYPE") && p.kind != Kind::Text) {
            inType = p.kind == Kind::StartTag;
        } else if (n == QStringLiteral("OPERATION") && p.kind != Kind::Text) {
            // The operation is announced either as an Operation element with a name attribute or,
            // in the next branch, as an element called GetFeature. Both set the same flag.
            inGetFeature = p.kind == Kind::StartTag &&
                           p.attribute(QStringLiteral("name")).toUpper() == QStringLiteral("GETFEATURE");
        } else if (n == QStringLiteral("GETFEATURE") && p.kind != Kind::Text) {
            inGetFeature = p.kind == Kind::StartTag;
        } else if (tag && n == QStringLiteral("GET") && inGetFeature) {
            QString href = p.attribute(QStringLiteral("xlink:href"));
            if (href.isEmpty()) href = p.attribute(QStringLiteral("onlineResource"));
            // The first address that is not empty wins. Clearing the flag afterwards makes a
            // second GET of the same operation pass unread.
            if (c.getFeatureUrl.isEmpty()) c.getFeatureUrl = href;
            inGetFeature = false;
        } else if (p.kind == Kind::Text && inType) {
            if (n == QStringLiteral("NAME")) {
                // The name opens a new entry, and a title that follows goes to the newest entry.
                c.types.push_back({AfterPrefix(p.text), QString()});
            } else if (n == QStringLiteral("TITLE") && !c.types.empty()) {
                c.types.back().title = FixUtf8Letters(AfterPrefix(p.text));
            } else if (n == QStringLiteral("SRS") || n == QStringLiteral("DEFAULTCRS") ||
                       n == QStringLiteral("OTHERCRS") || n == QStringLiteral("DEFAULTSRS") ||
                       n == QStringLiteral("OTHERSRS")) {
                AddDistinct(c.referenceSystems, p.text);
            }
        }
    }
    c.ok = !scanner.hasError();
    return c;
}

CoverageCapabilities ReadCoverageCapabilities(const QByteArray& document) {
    CoverageCapabilities c;
    XmlScanner scanner(document);
    // Only names inside a coverage's own brief are coverages: the service section has a Name
    // of its own.
    int inCoverage = 0;
    while (scanner.scan()) {
        const Part p = PartOf(scanner);
        const QString& n = p.localName;
        const bool brief = n == QStringLiteral("COVERAGEOFFERINGBRIEF") || n == QStringLiteral("COVERAGESUMMARY");
        if (brief && p.kind == Kind::StartTag) {
            ++inCoverage;
            // Added at the start tag, so coverages.back() is valid wherever inCoverage is above 0.
            c.coverages.push_back({});
        } else if (brief && p.kind == Kind::EndTag) {
            // A stray end tag must not take the count below 0, because a negative count would
            // still test as true.
            inCoverage = std::max(0, inCoverage - 1);
        } else if ((p.kind == Kind::StartTag || p.kind == Kind::EmptyTag) && n == QStringLiteral("BOUNDINGBOX")) {
            SRS_Type b;
            b.RefSys = p.attribute(QStringLiteral("SRS"));
            bool ok = true;
            for (auto [field, name] : {std::pair{&b.minx, "minx"}, {&b.miny, "miny"}, {&b.maxx, "maxx"}, {&b.maxy, "maxy"}})
                ok = ReadNumber(p.attribute(QString::fromLatin1(name)), *field) && ok;
            if (ok && !b.RefSys.isEmpty()) c.boxes.push_back(b);
        } else if (p.kind == Kind::Text) {
            if (inCoverage && (n == QStringLiteral("NAME") || n == QStringLiteral("IDENTIFIER"))) {
                // The first name or identifier stays, while for titles the last one counts.
                if (c.coverages.back().name.isEmpty()) c.coverages.back().name = p.text;
            } else if (inCoverage && (n == QStringLiteral("LABEL") || n == QStringLiteral("TITLE"))) {
                c.coverages.back().title = FixUtf8Letters(p.text);
            } else if (n == QStringLiteral("SRS") || n == QStringLiteral("CRS") || n == QStringLiteral("SUPPORTEDCRS") ||
                       n == QStringLiteral("REQUESTRESPONSECRSS") || n == QStringLiteral("RESPONSECRSS")) {
                // One element may list several systems: "EPSG:25832 EPSG:4326" adds two entries.
                for (const QString& s : p.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) AddDistinct(c.referenceSystems, s);
            } else if (n == QStringLiteral("FORMATS") || n == QStringLiteral("SUPPORTEDFORMAT") ||
                       n == QStringLiteral("FORMAT")) {
                AddDistinct(c.formats, p.text);
            }
        }
    }
    // A brief without a name offers nothing to pick.
    std::erase_if(c.coverages, [](const OfferedItem& i) { return i.name.isEmpty(); });
    c.ok = !scanner.hasError();
    return c;
}

} // namespace kvp::web
