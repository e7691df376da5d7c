#pragma once
// Where the height and weather questions go: the base address of each service, the elevation
// account and the two weather keys, kept in "mavrest.ini" in the settings folder. No address
// is built in: a service without a base address is not asked.
#include <QString>

namespace kvp::web {

struct WebQuerySettings {
    QString elevationBase, elevationUser, elevationPassword;
    QString weatherApiBase, weatherApiKey;
    QString climateBase, climateKey;
    QString forecastBase;
};

QString WebQuerySettingsFile(const QString& settingsFolder);
WebQuerySettings ReadWebQuerySettings(const QString& settingsFolder);
bool WriteWebQuerySettings(const QString& settingsFolder, const WebQuerySettings& s);

} // namespace kvp::web
