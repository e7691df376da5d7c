/*
 * Holds the rules behind the light settings: colour conversion, starting values, stepping within
 * limits, reading typed values and placing the sun. The functions keep no state, and the readers
 * write their result only when the text is accepted. For the sun, ComputeSun turns place, date and
 * clock into angles, which PlaceSun turns into a scene position.
 */
#include "viewer3d/core/lights.h"

#include "common/data/numformat.h"

#include <algorithm>
#include <cmath>

namespace kvp::viewer3d {

LightColour LightColourOf(int32_t c) {
    return {float(c & 0xFF) / 255.f, float((c >> 8) & 0xFF) / 255.f, float((c >> 16) & 0xFF) / 255.f, 1.f};
}

int32_t WindowsColourOf(const LightColour& c) {
    // Clamped first, so no channel can spill into its neighbour's byte; 0.5 gives 127.5, rounded
    // to 128.
    auto byte = [](float v) { return int32_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16);
}

ViewerLights InitialLights() {
    ViewerLights l;
    l.light[CameraLight].shining = true;
    l.light[CameraLight].constantAttenuation = 0.1f;
    l.light[CameraLight].style = LightStyle::Spot;
    l.light[CameraLight].spotCutoff = 90;
    // At the start brightness (attenuation 0.8) these light as a grey of 0.8 and a white
    // highlight.
    l.light[CameraLight].diffuse = {0.64f, 0.64f, 0.64f, 1};
    l.light[CameraLight].specular = {0.8f, 0.8f, 0.8f, 1};
    return l;
}

float AttenuationOfBrightness(int position) {
    return 1.f - float(position) / 100.f;
}

float SpotWidthDown(float cutoff) {
    // A width of 7 goes to 5, while one already at 5 or less stays as it is.
    return cutoff > 5 ? std::max(5.f, cutoff - 5) : cutoff;
}

float SpotWidthUp(float cutoff) {
    return cutoff < 180 ? std::min(180.f, cutoff + 5) : cutoff;
}

bool ReadLightHeightStep(const QString& text, int& step) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok) step = v;
    return ok;
}

float MoveLightHeight(LightState& light, int step, bool up) {
    light.position[1] += float(up ? step : -step);
    return light.position[1];
}

QString LightHeightStatus(int lightIndex, float height) {
    return QStringLiteral("Lys%1 Z = ").arg(lightIndex + 1) + FormatRealWD(4, 1, double(height));
}

namespace {
// In the order of LightStyle's values: the position here is converted to the style and back, so
// the two must change together.
const std::array<const char*, 4> styleNames{"Omni", "Parallel", "ParallelSpot", "Spot"};
}

bool LightStyleFromName(const QString& name, LightStyle& style) {
    for (std::size_t i = 0; i < styleNames.size(); ++i)
        if (name == QLatin1String(styleNames[i])) {
            style = LightStyle(i);
            return true;
        }
    return false;
}

QString LightStyleName(LightStyle style) {
    return QLatin1String(styleNames[std::size_t(style)]);
}

bool ReadAttenuation(const QString& text, float& value) {
    bool ok = false;
    const float v = text.trimmed().toFloat(&ok);
    if (ok) value = v;
    return ok;
}

SunPlacement PlaceSun(const SunResult& sun, const LightVec& target) {
    SunPlacement p;
    p.azimuth = sun.azimuth;
    p.altitude = sun.altitude;
    // The plan distance is 5000 at every altitude. Azimuth 90 and altitude 30 give a sun 5000
    // along z from the target at height 2500.
    p.position = {float(target[0] + 5000 * CosDeg(sun.azimuth)), float(5000 * SinDeg(sun.altitude)),
                  float(target[2] + 5000 * SinDeg(sun.azimuth))};
    p.shines = p.position[1] > 0;
    return p;
}

SunPlacement ComputeSun(const SunRequest& r, const LightVec& target, const SuiteTables& s) {
    double lat = 0, lon = 0;
    const int code = transFormToGeo(r.northing, r.easting, lat, lon, s);
    const double zone = r.zone.isEmpty() ? 0 : TimeZoneOffset(r.zone);
    // Hours with a decimal part: 13:30 becomes 13.5.
    const double clock = r.time.msecsSinceStartOfDay() / 3600000.0;
    SunPlacement p = PlaceSun(SunPosition(DayOfYear(r.date), zone, clock, lat, lon), target);
    p.geoResult = code;
    // A place outside the zone has no meaning: the sun is put out rather than shone from it.
    if (code != 0) p.shines = false;
    return p;
}

QString SunAngleText(double degrees) {
    return QString::asprintf("%5.1f", degrees);
}

} // namespace kvp::viewer3d
