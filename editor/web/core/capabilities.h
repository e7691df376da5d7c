#pragma once
// What a map or coverage server's capabilities document offers: the named layers with their
// titles, nesting depths, styles and legend addresses; the reference systems of the layers
// and one bounding box per system; the GetMap formats and the GetMap address for HTTP GET.
// The tables grow with the document. A document that is not well-formed gives what was read
// before the error, with ok false.
#include "common/data/servicerecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace kvp::web {

struct CapabilityStyle {
    QString name, legendUrl;
};

struct CapabilityLayer {
    QString name, title;
    int depth = 0; // of its Layer element, 1 for the outermost
    std::vector<CapabilityStyle> styles;
};

struct Capabilities {
    std::vector<CapabilityLayer> layers;
    QStringList referenceSystems; // distinct, upper-cased, in document order
    std::vector<SRS_Type> boxes;  // one per distinct reference system (upper-cased)
    QStringList formats;          // distinct GetMap formats
    QString getMapUrl;
    bool ok = false;
};

Capabilities ReadCapabilities(const QByteArray& document);

// The box of a reference system (compared ignoring case), or nullptr.
const SRS_Type* BoxOf(const Capabilities& c, const QString& refSys);

} // namespace kvp::web
