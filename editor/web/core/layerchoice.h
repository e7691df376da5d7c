#pragma once
// The rows of the "Vælg Temaer" chooser and what the choice gives back. A row reads
// "<title>|<name>" (map layers first get one "-" per nesting level below the second); a row
// belongs to the layer named after its first "|", so sorting the rows moves nothing but their
// order, which then is the layer order of later requests.
#include "editor/web/core/capabilities.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace kvp::web {

struct ChoiceRow {
    QString text;
    bool ticked = false;
};

// The layer name of a row: the text after its first "|".
QString RowLayerName(const QString& rowText);

// Map layers; ticked when the name equals one of the names of layersText split at ","
// (letter case included).
std::vector<ChoiceRow> MapLayerRows(const Capabilities& c, const QString& layersText);
// Feature types; ticked when the name occurs anywhere in layersText.
std::vector<ChoiceRow> FeatureTypeRows(const FeatureCapabilities& c, const QString& layersText);
// Coverages; ticked as map layers are.
std::vector<ChoiceRow> CoverageRows(const CoverageCapabilities& c, const QString& layersText);

// The layers of the ticked rows in row order joined by ",", and their chosen styles (empty
// for a layer without one) joined likewise.
struct LayerChoice {
    QString layers, styles;
};
LayerChoice ChosenLayers(const std::vector<ChoiceRow>& rows, const QMap<QString, QString>& chosenStyles);
// A coverage request names one coverage: the last ticked row's, or empty.
QString ChosenCoverage(const std::vector<ChoiceRow>& rows);

// The layer of a name, or nullptr.
const CapabilityLayer* LayerNamed(const Capabilities& c, const QString& name);

} // namespace kvp::web
