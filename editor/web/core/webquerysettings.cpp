/*
 * Reads and writes the service addresses, account and keys as an ini file, with one table of keys
 * and fields driving both directions.
 */
#include "editor/web/core/webquerysettings.h"

#include <QSettings>

#include <array>
#include <utility>

namespace kvp::web {

namespace {

// A new setting needs its line here to be both read and saved. The pointers lead into s, which
// must outlive the array.
template <typename S> auto Fields(S& s) {
    return std::array{std::pair{"elevation/base", &s.elevationBase},   std::pair{"elevation/user", &s.elevationUser},
                      std::pair{"elevation/password", &s.elevationPassword},
                      std::pair{"weatherapi/base", &s.weatherApiBase}, std::pair{"weatherapi/key", &s.weatherApiKey},
                      std::pair{"climate/base", &s.climateBase},       std::pair{"climate/key", &s.climateKey},
                      std::pair{"forecast/base", &s.forecastBase}};
}

} // namespace

// An empty folder means the current working directory.
QString WebQuerySettingsFile(const QString& settingsFolder) {
    return (settingsFolder.isEmpty() ? QStringLiteral(".") : settingsFolder) + QStringLiteral("/mavrest.ini");
}

WebQuerySettings ReadWebQuerySettings(const QString& settingsFolder) {
    WebQuerySettings s;
    QSettings file(WebQuerySettingsFile(settingsFolder), QSettings::IniFormat);
    // A key absent from the file gives an empty text.
    for (auto [key, field] : Fields(s)) *field = file.value(QLatin1String(key)).toString();
    return s;
}

bool WriteWebQuerySettings(const QString& settingsFolder, const WebQuerySettings& s) {
    QSettings file(WebQuerySettingsFile(settingsFolder), QSettings::IniFormat);
    WebQuerySettings copy = s;
    for (auto [key, field] : Fields(copy)) file.setValue(QLatin1String(key), *field);
    // Writes to disk now, so that the status below also covers a failed write.
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace kvp::web
