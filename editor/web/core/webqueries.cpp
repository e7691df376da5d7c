/*
 * Builds the addresses for height, weather, climate and forecast questions and turns the JSON
 * answers into a number or into name and value rows. No request is sent from here: a caller
 * fetches the address and hands back the parsed answer as a flat list of values, each with a path,
 * a name and a text. The height and weather readers pick values by their path. The climate and
 * forecast readers instead walk the list in order and carry a date or time from an earlier value
 * to the later ones, so the order of the answer must be kept until they have run.
 */
#include "editor/web/core/webqueries.h"

#include "common/data/numformat.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace kvp::web {

namespace {

// Trimmed so that padding from the formatter cannot end up inside an address or a coordinate pair.
QString Geo(double v) { return FormatGeo(v).trimmed(); }

// Keeps a reserved character inside its own parameter: a password "a&b" is sent as "a%26b" and
// cannot start a new one.
QString Encoded(const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); }

// Only the names are compared, and the sort is stable, so rows with equal names keep the order of
// the answer.
void SortRows(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.first < b.first; });
}

} // namespace

// The point is written x before y, so longitude comes first, the reverse of LatLonText. The path
// begins with a slash, so the base is given without one at its end.
QString HeightQueryUrl(const QString& base, const QString& user, const QString& password, double longitude,
                       double latitude, bool surface) {
    return base + QStringLiteral("/DHMTerraen/DHMKoter/1.0.0/GEOREST/HentKoter?username=") + Encoded(user) +
           QStringLiteral("&password=") + Encoded(password) + QStringLiteral("&geop=POINT(") + Geo(longitude) +
           QLatin1Char(' ') + Geo(latitude) + QStringLiteral(")&georef=EPSG:4326") +
           (surface ? QStringLiteral("&elevationmodel=dsm") : QString());
}

// Goes through the whole answer, so if the path occurs more than once the last readable number
// wins.
std::optional<double> HeightFromAnswer(const JsonValues& answer) {
    std::optional<double> out;
    for (const JsonValue& v : answer.values) {
        if (v.path != QStringLiteral("HentKoterRespons.data[0].kote")) continue;
        if (v.kind != JsonValue::Kind::String && v.kind != JsonValue::Kind::Integer && v.kind != JsonValue::Kind::Float)
            continue;
        bool ok = false;
        const double h = QString(v.text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok && std::isfinite(h)) out = h;
    }
    return out;
}

QString LatLonText(double latitude, double longitude) { return Geo(latitude) + QLatin1Char(',') + Geo(longitude); }

// The key is encoded but the location is inserted as given, which keeps the comma of a LatLonText
// pair; other text must come in a form fit for a URL.
QString WeatherApiUrl(const QString& base, const QString& key, const QString& location) {
    return base + QStringLiteral("/v1/forecast.json?key=") + Encoded(key) + QStringLiteral("&days=5&q=") + location;
}

std::vector<Row> WeatherApiRows(const JsonValues& answer, const QString& dataType) {
    QStringList wanted = {"location.name", "location.region", "location.country", "location.lat", "location.lon"};
    if (dataType == QStringLiteral("current")) {
        for (const char* f : {"last_updated", "temp_c", "condition.text", "wind_kph", "wind_dir", "pressure_mb",
                              "precip_mm", "humidity", "cloud", "vis_km"})
            wanted << QStringLiteral("current.") + QString::fromLatin1(f);
    } else {
        // Only the first two of the days asked for become rows.
        for (int day : {0, 1})
            for (const char* f : {"date", "day.maxtemp_c", "day.mintemp_c", "day.maxwind_kph", "day.totalprecip_mm",
                                  "day.daily_chance_of_rain", "day.totalsnow_cm", "day.daily_chance_of_snow",
                                  "day.condition.text"})
                wanted << QStringLiteral("forecast.forecastday[%1].").arg(day) + QString::fromLatin1(f);
    }
    // Sunrise and sunset of the first day are shown for both data types.
    wanted << QStringLiteral("forecast.forecastday[0].astro.sunrise") << QStringLiteral("forecast.forecastday[0].astro.sunset");
    // Rows follow the order of the answer, not of the wanted list, and a path the answer lacks
    // simply gives no row.
    std::vector<Row> rows;
    for (const JsonValue& v : answer.values)
        if (wanted.contains(v.path, Qt::CaseInsensitive)) rows.emplace_back(v.name, v.text);
    return rows;
}

QString ClimateDateText(const QDate& date) {
    return QStringLiteral("%1-%2-%3T00:00:00Z").arg(date.year()).arg(date.month()).arg(date.day());
}

// The trailing "/.." leaves the interval open, so it asks for everything from the date onwards.
QString ClimateUrl(const QString& base, const QString& key, const QString& cellId, const QDate& date) {
    return base + QStringLiteral("/v2/climateData/collections/10kmGridValue/items?cellId=") + cellId +
           QStringLiteral("&api-key=") + Encoded(key) + QStringLiteral("&datetime=") + ClimateDateText(date) +
           QStringLiteral("/..");
}

// Each row needs three values: a "from", then a matching parameterId, then a value. The list is
// taken by copy because it is sorted here.
std::vector<Row> ClimateRows(const JsonValues& answer, QStringList selected) {
    selected.sort();
    std::vector<Row> rows;
    QString current, from;
    for (const JsonValue& v : answer.values) {
        if (v.name.contains(QStringLiteral("parameterId"), Qt::CaseInsensitive)) {
            // With "acc" and "acc_precip" selected, the text "acc_precip" contains both; the
            // shorter sorts first, so the longer and more exact one is kept.
            for (const QString& s : selected)
                if (v.text.contains(s, Qt::CaseInsensitive)) current = s; // the last in sorted order wins
        } else if (v.name.contains(QStringLiteral("value"), Qt::CaseInsensitive)) {
            if (!current.isEmpty()) {
                rows.emplace_back(from + QLatin1Char('(') + current + QLatin1Char(')'), v.text);
                // Forgetting the parameter stops a later value, whose own parameter was not
                // selected, from being filed under this one.
                current.clear();
            }
        } else if (v.name.contains(QStringLiteral("from"), Qt::CaseInsensitive)) {
            from = v.text;
        }
    }
    SortRows(rows);
    return rows;
}

// Easting 724800 and northing 6175300 give "10km_617_72". Rounding down, not towards zero, keeps
// cells equally wide on both sides of zero.
QString ClimateCellId(double easting, double northing) {
    return QStringLiteral("10km_%1_%2").arg(int(std::floor(northing / 10000))).arg(int(std::floor(easting / 10000)));
}

QString ForecastUrl(const QString& base, double latitude, double longitude) {
    return base + QStringLiteral("/weatherapi/locationforecast/2.0/compact?lat=") + Geo(latitude) +
           QStringLiteral("&lon=") + Geo(longitude);
}

// The latest time seen names the rows that follow it, so a step's time must come before its
// temperature and symbol in the answer.
std::vector<Row> ForecastRows(const JsonValues& answer) {
    std::vector<Row> rows;
    QString time;
    for (const JsonValue& v : answer.values) {
        if (v.name.contains(QStringLiteral("air_temperature"))) {
            rows.emplace_back(time + QLatin1Char('(') + v.name + QLatin1Char(')'), v.text);
        } else if (v.name.contains(QStringLiteral("symbol_code"))) {
            // Only the symbol of the step's next hour, not those of the longer periods.
            if (v.path.contains(QStringLiteral("next_1_hours")))
                rows.emplace_back(time + QLatin1Char('(') + v.name + QLatin1Char(')'), v.text);
        } else if (v.name.contains(QStringLiteral("time"))) {
            time = v.text;
        }
    }
    SortRows(rows);
    return rows;
}

} // namespace kvp::web
