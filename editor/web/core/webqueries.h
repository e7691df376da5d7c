#pragma once
// Height and weather questions about one place, asked of REST services answering JSON: the
// terrain (or surface) height, current weather and forecast, 10 km grid climate values and a
// public forecast. The base addresses, the elevation account and the keys are settings; here
// are the addresses sent and the rows read from the answers.
#include "editor/web/core/jsonvalues.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace kvp::web {

using Row = std::pair<QString, QString>; // name, value

// <base>/DHMTerraen/DHMKoter/1.0.0/GEOREST/HentKoter?username=..&password=..&geop=POINT(lon lat)
// &georef=EPSG:4326[&elevationmodel=dsm]
QString HeightQueryUrl(const QString& base, const QString& user, const QString& password, double longitude,
                       double latitude, bool surface);
// The height of an elevation answer (path "HentKoterRespons.data[0].kote"), nullopt without it.
std::optional<double> HeightFromAnswer(const JsonValues& answer);

// "<lat>,<lon>" with geographic decimals.
QString LatLonText(double latitude, double longitude);
// Current weather ("current") or a two-day forecast ("forecast").
QString WeatherApiUrl(const QString& base, const QString& key, const QString& location);
std::vector<Row> WeatherApiRows(const JsonValues& answer, const QString& dataType);

// "2024-3-5T00:00:00Z" for 5 March 2024.
QString ClimateDateText(const QDate& date);
QString ClimateUrl(const QString& base, const QString& key, const QString& cellId, const QDate& date);
// Rows "<from>(<parameter>)" of the selected parameters, sorted.
std::vector<Row> ClimateRows(const JsonValues& answer, QStringList selected);
// The 10 km grid cell of a position in EPSG:25832 metres ("10km_<N/10000>_<E/10000>").
QString ClimateCellId(double easting, double northing);

QString ForecastUrl(const QString& base, double latitude, double longitude);
// Rows "<time>(air_temperature)" and, for the step's next hour, "<time>(symbol_code)"; sorted.
std::vector<Row> ForecastRows(const JsonValues& answer);

} // namespace kvp::web
