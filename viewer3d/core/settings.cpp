/*
 * Moves the viewer's settings between a ViewerSettings and the registry. One table pairs each
 * registry name with a pointer to its member, and both directions walk that table from the top.
 * The type of the member picks how the value is stored: flags as the texts 0 and 1, whole numbers
 * as integers, the rest as reals. Both walks stop at the first number or write that fails, so the
 * order of the table decides what has been handled by then.
 */
#include "viewer3d/core/settings.h"

#include "platform/debuglog.h"

#include <variant>

namespace kvp::viewer3d {

namespace {

using Field = std::variant<bool ViewerSettings::*, int32_t ViewerSettings::*, double ViewerSettings::*>;

// A new setting needs only a row in the table, as long as its member is one of the three types
// Field can hold; another type needs a new branch in both visitors.
struct Value {
    const char* name;
    Field field;
    bool read; // chGridnet is written only
};

// In the order of writing; reading follows it, without chGridnet.
const Value values[] = {
    {"chHimmel", &ViewerSettings::sky, true},
    {"chGridnet", &ViewerSettings::gridNet, false},
    {"chFladeKanter", &ViewerSettings::showEdges, true},
    {"BackgroundColor", &ViewerSettings::backgroundColor, true},
    {"HiLiteColor", &ViewerSettings::hiliteColor, true},
    {"PanSensitivity", &ViewerSettings::panSensitivity, true},
    {"MoveSensitivity", &ViewerSettings::moveSensitivity, true},
    {"showAxis", &ViewerSettings::showAxis, true},
    {"stepSize", &ViewerSettings::stepSize, true},
    {"rotAngle", &ViewerSettings::rotAngle, true},
    {"ch3DNavigator", &ViewerSettings::navigator3D, true},
    {"antiAlias", &ViewerSettings::antiAlias, true},
    {"MenuToLeft", &ViewerSettings::menuToLeft, true},
    {"cameraLightPct", &ViewerSettings::cameraLightPct, true},
    {"zoomStep", &ViewerSettings::zoomStep, true},
    {"viewMoveStep", &ViewerSettings::viewMoveStep, true},
    {"sunLightPct", &ViewerSettings::sunLightPct, true},
    {"detailDTMSize", &ViewerSettings::detailDTMSize, true},
    {"vertical_exaggeration", &ViewerSettings::verticalExaggeration, true},
    {"TargetPointSize", &ViewerSettings::targetPointSize, true},
    {"MarkPointSize", &ViewerSettings::markPointSize, true},
    {"DHMHighlightColor", &ViewerSettings::dhmHighlightColor, true},
    {"DHMDrawColor", &ViewerSettings::dhmDrawColor, true},
    {"KoteTekstColor", &ViewerSettings::koteTekstColor, true},
    {"MarkPointAlpha", &ViewerSettings::markPointAlpha, true},
    {"txtExtrusion", &ViewerSettings::txtExtrusion, true},
};

} // namespace

// 0.05 and 12 both give 1, while 2.5 is used as it is. NaN fails both comparisons and gives 1 too.
// The stored setting is not changed, so it is saved again as the user entered it.
double ViewerSettings::terrainScale() const {
    return verticalExaggeration >= 0.1 && verticalExaggeration <= 10 ? verticalExaggeration : 1;
}

bool restoreMAV3DKeys(ViewerSettings& s, platform::Registry& registry) {
    for (const Value& v : values) {
        if (!v.read) continue;
        const QString name = QString::fromLatin1(v.name);
        bool ok = true;
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(s.*member)>;
                if constexpr (std::is_same_v<T, bool>) {
                    // A missing flag becomes false and does not end the reading, even where the
                    // default is true, as for sky.
                    s.*member = registry.readText(viewerSettingsKey, name).value_or(QString()).trimmed() == u"1";
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    const auto n = registry.readInteger(viewerSettingsKey, name);
                    if (n) s.*member = *n; else ok = false;
                } else {
                    const auto r = registry.readReal(viewerSettingsKey, name);
                    if (r) s.*member = *r; else ok = false;
                }
            },
            v.field);
        // With no values stored, the flags before BackgroundColor are switched off, and that first
        // missing number then ends the reading; later members keep their defaults.
        if (!ok) {
            platform::logWrite(QStringLiteral("Fejl ved indlæsning af reg. parametre"));
            return false;
        }
    }
    return true;
}

bool saveMAV3DKeys(const ViewerSettings& s, platform::Registry& registry) {
    if (!registry.createKey(viewerSettingsKey)) return false;
    for (const Value& v : values) {
        const QString name = QString::fromLatin1(v.name);
        const bool ok = std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(s.*member)>;
                // s is const here, so T must lose its const as well as the reference: const bool
                // would match neither test and would be written as a real.
                if constexpr (std::is_same_v<T, bool>)
                    return registry.writeText(viewerSettingsKey, name, s.*member ? QStringLiteral("1") : QStringLiteral("0"));
                else if constexpr (std::is_same_v<T, int32_t>)
                    return registry.writeInteger(viewerSettingsKey, name, s.*member);
                else
                    return registry.writeReal(viewerSettingsKey, name, s.*member);
            },
            v.field);
        if (!ok) return false;
    }
    return true;
}

} // namespace kvp::viewer3d
