#pragma once
// The viewer's six light sources as data: the three extra lights LS1 to LS3, the camera light,
// the sun and light 6, with the rules of the light page (brightness to attenuation, the spot
// width's steps, the light-height step) and the sun's placement for a date, time and place.
// Positions are scene coordinates (Y up); angles degrees.
#include "common/data/suitestate.h"
#include "viewer3d/core/sunutil.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <cstdint>

namespace kvp::viewer3d {

enum class LightStyle { Omni, Parallel, ParallelSpot, Spot };

struct LightColour {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const LightColour&) const = default;
};
// Windows colour values keep red in the low byte.
LightColour LightColourOf(int32_t windowsColour);
int32_t WindowsColourOf(const LightColour& c);

using LightVec = std::array<float, 3>;

struct LightState {
    bool shining = false;
    LightVec position{0, 0, 0};
    LightVec spotDirection{0, 0, -1};
    float constantAttenuation = 0.5f;
    float linearAttenuation = 0;
    float quadraticAttenuation = 0;
    LightColour diffuse{1, 1, 1, 1};
    LightColour ambient{0, 0, 0, 1};
    LightColour specular{1, 1, 1, 1};
    LightStyle style = LightStyle::Omni;
    float spotCutoff = 180; // 180: no cone
    float spotExponent = 0; // 0..128
};

// Index of each light in ViewerLights::light.
enum LightIndex { LS1 = 0, LS2 = 1, LS3 = 2, CameraLight = 3, SunLight = 4, Light6 = 5 };

struct ViewerLights {
    std::array<LightState, 6> light;
    int heightStep = 10; // scene units an up/down click moves LS1..LS3
};

// The lights of a new main window: only the camera light shines, as a spot of 90 degrees;
// constant attenuation 0.5, the camera light's 0.1.
ViewerLights InitialLights();

// A brightness bar position 0..100 as constant attenuation: 100 gives 0, 0 gives 1.
float AttenuationOfBrightness(int position);

// The spot width's buttons: 5 degrees a click, never under 5 nor over 180.
float SpotWidthDown(float cutoff);
float SpotWidthUp(float cutoff);

// The light-height step from its edit box: a whole number, else false and step unchanged.
bool ReadLightHeightStep(const QString& text, int& step);
// One up (or down) click on an extra light: its height changes by step; the new height.
float MoveLightHeight(LightState& light, int step, bool up);
// The status text after a height change, "Lys1 Z = " and the height (4 wide, 1 decimal).
QString LightHeightStatus(int lightIndex, float height);

// The style names of the light-6 window; any other name gives false.
bool LightStyleFromName(const QString& name, LightStyle& style);
QString LightStyleName(LightStyle style);
// An attenuation typed with "." as the decimal mark; false when it is not a number.
bool ReadAttenuation(const QString& text, float& value);

// Where the sun stands for the "Solen" group: the place (northing, easting of the project's
// UTM zone), the date, the clock time and the time-zone item.
struct SunRequest {
    double northing = 0, easting = 0;
    QDate date;
    QTime time;
    QString zone; // a time-zone item, empty for offset 0
};
struct SunPlacement {
    double azimuth = 0, altitude = 0;
    LightVec position{0, 0, 0};
    bool shines = false; // above the horizon
    int geoResult = 0;   // the UTM conversion's code (0: the place meant something)
};
// The sun 5000 units from the target in its azimuth (scene X north, Z east), 5000·sin(altitude)
// high, not offset by the target's height; it shines above the horizon only.
SunPlacement PlaceSun(const SunResult& sun, const LightVec& target);
SunPlacement ComputeSun(const SunRequest& request, const LightVec& target, const SuiteTables& s = suite());
// The "Az" and "Alt" labels: "%5.1f".
QString SunAngleText(double degrees);

} // namespace kvp::viewer3d
