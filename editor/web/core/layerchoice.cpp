/*
 * Turns the layers, feature types or coverages of a service's capabilities into tickable rows, and
 * ticked rows back into request texts. The row text is the only link between the two directions:
 * the builders write the name after "|" and ChosenLayers and ChosenCoverage cut it out again.
 */
#include "editor/web/core/layerchoice.h"

namespace kvp::web {

namespace {

QString RowText(const QString& title, const QString& name) { return title + QLatin1Char('|') + name; }

} // namespace

QString RowLayerName(const QString& rowText) { return rowText.section(QLatin1Char('|'), 1); }

// A layer at depth 4 gets "--" before its title, one at depth 2 or less gets none.
std::vector<ChoiceRow> MapLayerRows(const Capabilities& c, const QString& layersText) {
    const QStringList chosen = layersText.split(QLatin1Char(','));
    std::vector<ChoiceRow> rows;
    for (const CapabilityLayer& l : c.layers)
        rows.push_back({QString(std::max(0, l.depth - 2), QLatin1Char('-')) + RowText(l.title, l.name),
                        chosen.contains(l.name)});
    return rows;
}

std::vector<ChoiceRow> FeatureTypeRows(const FeatureCapabilities& c, const QString& layersText) {
    std::vector<ChoiceRow> rows;
    // The empty test is needed because contains is true for an empty text, which would tick
    // nameless types.
    for (const OfferedItem& t : c.types)
        rows.push_back({RowText(t.title, t.name), !t.name.isEmpty() && layersText.contains(t.name)});
    return rows;
}

std::vector<ChoiceRow> CoverageRows(const CoverageCapabilities& c, const QString& layersText) {
    const QStringList chosen = layersText.split(QLatin1Char(','));
    std::vector<ChoiceRow> rows;
    for (const OfferedItem& t : c.coverages) rows.push_back({RowText(t.title, t.name), chosen.contains(t.name)});
    return rows;
}

// Both lists get one entry per ticked row, so styles stay paired with layers: a and b with a style
// s only for b give "a,b" and ",s".
LayerChoice ChosenLayers(const std::vector<ChoiceRow>& rows, const QMap<QString, QString>& chosenStyles) {
    QStringList layers, styles;
    for (const ChoiceRow& r : rows)
        if (r.ticked) {
            const QString name = RowLayerName(r.text);
            layers << name;
            styles << chosenStyles.value(name);
        }
    return {layers.join(QLatin1Char(',')), styles.join(QLatin1Char(','))};
}

QString ChosenCoverage(const std::vector<ChoiceRow>& rows) {
    QString name;
    for (const ChoiceRow& r : rows)
        if (r.ticked) name = RowLayerName(r.text);
    return name;
}

// The pointer leads into c and is valid only while c.layers is unchanged.
const CapabilityLayer* LayerNamed(const Capabilities& c, const QString& name) {
    for (const CapabilityLayer& l : c.layers)
        if (l.name == name) return &l;
    return nullptr;
}

} // namespace kvp::web
