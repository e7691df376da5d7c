/*
 * Loads and stores the editor's switches as registry texts. Both directions walk one table of
 * names and members, so a switch added there is read and written alike; UndoLevels is handled
 * apart because it is read as a number.
 */
#include "editor/shell/mavkeys.h"

#include <utility>

namespace kvp {

namespace {

// The switches with their value names, in the order they are written.
template <typename Keys> auto switches(Keys& k) {
    // The pairs point into k itself, so k must outlive the array, and writing through them changes
    // that struct.
    return std::to_array<std::pair<const char*, decltype(&k.autoAccept)>>({
        {"autoAccept", &k.autoAccept},
        {"autoSnap", &k.autoSnap},
        {"autoLabel", &k.autoLabel},
        {"vis_selected", &k.vis_selected},
        {"miniViews", &k.miniViews},
        {"AALines", &k.AALines},
        {"shFunktion", &k.shFunktion},
    });
}

} // namespace

MavKeys RestoreMAVKeys(const MavKeys& start, platform::Registry& registry) {
    // Of start only undoEnabled can survive: the loop overwrites every switch in the table, also
    // when its value is missing.
    MavKeys k = start;
    for (auto& [name, flag] : switches(k)) {
        const auto text = registry.readText(mavKeyPath, QLatin1String(name));
        *flag = text && text->trimmed() == QLatin1String("1");
    }
    if (const auto text = registry.readText(mavKeyPath, QStringLiteral("UndoLevels"))) {
        bool ok = false;
        const int n = text->trimmed().toInt(&ok);
        if (ok) k.undoEnabled = n != 0;
    }
    return k;
}

void saveMAVKeys(const MavKeys& keys, platform::Registry& registry) {
    MavKeys k = keys;
    registry.createKey(mavKeyPath);
    for (auto& [name, flag] : switches(k))
        registry.writeText(mavKeyPath, QLatin1String(name),
                           *flag ? QStringLiteral("1") : QStringLiteral("0"));
    registry.writeText(mavKeyPath, QStringLiteral("UndoLevels"), QString::number(k.undoEnabled ? 1 : 0));
}

} // namespace kvp
