#pragma once
// The viewer's 26 user settings under the registry key Software\Kvp\mav3d: read once when the
// main window is created, written once when it closes.
#include "platform/registry.h"

#include <QString>

#include <cstdint>

namespace kvp::viewer3d {

inline const QString viewerSettingsKey = QStringLiteral("Software\\Kvp\\mav3d");

struct ViewerSettings {
    bool sky = true;        // chHimmel
    bool gridNet = false;   // chGridnet: written, never read
    bool showEdges = false; // chFladeKanter
    int32_t backgroundColor = 11834220;
    int32_t hiliteColor = 65535;
    int32_t panSensitivity = 20;  // 1..500
    int32_t moveSensitivity = 20; // 1..100
    bool showAxis = false;
    double stepSize = 10;
    double rotAngle = 2;
    bool navigator3D = false; // ch3DNavigator
    bool antiAlias = false;
    bool menuToLeft = false;
    int32_t cameraLightPct = 20;
    int32_t zoomStep = 10;
    double viewMoveStep = 5;
    int32_t sunLightPct = 20;
    int32_t detailDTMSize = 1000;
    double verticalExaggeration = 1; // vertical_exaggeration
    int32_t targetPointSize = 32;
    double markPointSize = 1;
    int32_t dhmHighlightColor = 255;
    int32_t dhmDrawColor = 65280;
    int32_t koteTekstColor = 65535;
    double markPointAlpha = 0.5;
    double txtExtrusion = 0.2;

    // The vertical scale the terrain is drawn at: outside 0.1..10 it is 1.
    double terrainScale() const;
};

// Reads the values in their order; a flag is on when its trimmed text is "1" (a missing one is
// off). A number that is missing or of another kind ends the reading there: the values before
// it are read, the rest keep what they had, and the debug log gets "Fejl ved indlæsning af
// reg. parametre". False in that case.
bool restoreMAV3DKeys(ViewerSettings& s, platform::Registry& registry = platform::Registry::user());
// Writes all 26 values, creating the key; stops at the first failed write (false).
bool saveMAV3DKeys(const ViewerSettings& s, platform::Registry& registry = platform::Registry::user());

} // namespace kvp::viewer3d
