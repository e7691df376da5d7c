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

namespace kvp::web {

// One offered feature type or coverage: its name and title (label), namespace prefixes left
// out of both for feature types.
struct OfferedItem {
    QString name, title;
};

// What a feature server's capabilities document offers: the feature types, the reference
// systems of the types (SRS, DefaultCRS, OtherCRS; distinct, in document order) and the
// GetFeature address for HTTP GET (an Operation named GetFeature, or a 1.0 GetFeature
// element; the first Get address inside).
struct FeatureCapabilities {
    std::vector<OfferedItem> types;
    QStringList referenceSystems;
    QString getFeatureUrl;
    bool ok = false;
};
FeatureCapabilities ReadFeatureCapabilities(const QByteArray& document);

// What a coverage server's capabilities document offers: the coverages (named in a coverage
// brief or summary, by Name or Identifier, with their Label or Title), the reference systems
// and formats it names, and the bounding boxes by their SRS attribute.
struct CoverageCapabilities {
    std::vector<OfferedItem> coverages;
    QStringList referenceSystems, formats;
    std::vector<SRS_Type> boxes;
    bool ok = false;
};
CoverageCapabilities ReadCoverageCapabilities(const QByteArray& document);

} // namespace kvp::web
