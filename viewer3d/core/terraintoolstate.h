#pragma once
// The settings of the terrain tool windows ("DHM redigering", "DHM farver", "DHM funktioner")
// that the terrain commands read: one copy, held by the main window, shown and written by the
// windows. The paint colour and the paint and erase modes belong to the terrain editor.
#include "viewer3d/core/terrainedit.h"

namespace kvp::viewer3d {

struct TerrainToolState {
    float brushHeight = 0;  // "Z-værdi"
    int brushSize = 2;      // "Str/bredde", cells
    EditOperator editOperator = EditOperator::Rel;
    bool brushCircle = false;
    bool paintOnMove = false; // "Mal": scene clicks and drags paint
    struct ClonePos {
        float x = 0, z = 0, height = 0; // scene X and Z, height in grid units
    };
    ClonePos cloneSource, cloneTarget;
    int viewshedColour = 65535;      // yellow
    int sunShadowColour = 16776960;  // aqua
    double viewshedDistance = 100;   // grid length units
    int smoothSize = 7;
    double spikeThreshold = 100;     // "Rens"
};

} // namespace kvp::viewer3d
