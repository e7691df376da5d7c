/*
 * Checks the query addresses for heights, climate data, weather and forecasts, and what is read
 * out of the answers. The answers are JSON texts written in the tests: ReadJsonValues turns them
 * into a flat list of paths and texts, and the height and row functions pick from that list.
 * Addresses are compared as whole strings where possible, so the order of the parameters counts
 * too. The suite's shared state is reset around each test.
 */
#include "editor/web/core/webqueries.h"

#include "common/data/suitestate.h"
#include "editor/web/core/webrequests.h"

#include <gtest/gtest.h>

namespace kvp::web {
namespace {

class WebQueries : public ::testing::Test {
  protected:
    // Reset on both sides, so that a test neither starts from what another left nor leaves
    // anything to the next.
    void SetUp() override { resetSuite(); }
    void TearDown() override { resetSuite(); }
};

TEST_F(WebQueries, HeightAddressAndAnswer) {
    // The longitude comes before the latitude, as in the POINT text. The & and = of the password
    // must be percent-encoded, or the server would see them as the start of a new parameter.
    const QString url = HeightQueryUrl(QStringLiteral("http://127.0.0.1:1/dhm"), QStringLiteral("ABCDEFGHIJ"),
                                       QStringLiteral("p&ss=rd"), 9.5, 56.25, false);
    EXPECT_EQ(url, QStringLiteral("http://127.0.0.1:1/dhm/DHMTerraen/DHMKoter/1.0.0/GEOREST/HentKoter?username=ABCDEFGHIJ"
                                  "&password=p%26ss%3Drd&geop=POINT(9.50000 56.25000)&georef=EPSG:4326"));
    // The caller hands over the plain password, while the address holds "p%26ss%3Drd", so the
    // masking has to find the encoded form as well.
    EXPECT_FALSE(MaskSecrets(url, {QStringLiteral("p&ss=rd")}).contains(QStringLiteral("p%26ss")));
    EXPECT_TRUE(HeightQueryUrl(QString(), QString(), QString(), 0, 0, true).endsWith(QStringLiteral("&elevationmodel=dsm")));

    const struct {
        const char* answer;
        std::optional<double> height;
    } cases[] = {
        {R"({"HentKoterRespons":{"data":[{"kote":12.34},{"kote":99}]}})", 12.34},
        {R"({"HentKoterRespons":{"data":[{"kote":"7,5"}]}})", 7.5},
        {R"({"HentKoterRespons":{"data":[]},"kote":3})", std::nullopt},
        {R"({"HentKoterRespons":{"data":[{"kote":null}]}})", std::nullopt},
        {R"(<html>fejl</html>)", std::nullopt},
    };
    // The first kote under data counts, and a decimal comma is read like a point: "7,5" is 7.5. A
    // kote outside data, a null and an answer that is not JSON give no height, which must stay
    // different from a height of 0.
    for (const auto& c : cases) EXPECT_EQ(HeightFromAnswer(ReadJsonValues(c.answer)), c.height) << c.answer;
}

TEST_F(WebQueries, ClimateDatesParametersAndRows) {
    // Month and day are written without a leading zero, so 5 March is "3-5".
    EXPECT_EQ(ClimateDateText(QDate(2024, 3, 5)), QStringLiteral("2024-3-5T00:00:00Z"));
    EXPECT_EQ(ClimateUrl(QStringLiteral("http://h"), QStringLiteral("k-1"), QStringLiteral("10km_622_55"), QDate(2024, 3, 5)),
              QStringLiteral("http://h/v2/climateData/collections/10kmGridValue/items?cellId=10km_622_55&api-key=k-1"
                             "&datetime=2024-3-5T00:00:00Z/.."));
    // The cell is named by whole 10 km steps, northing first and rounded down: 6229000 gives 622
    // and 559999 gives 55, not 56.
    EXPECT_EQ(ClimateCellId(559999, 6229000), QStringLiteral("10km_622_55"));
    // "max_temp_w_date" holds "temp"-like parts of two selections; the later in sorted order wins.
    const JsonValues answer = ReadJsonValues(R"({"features":[
        {"properties":{"from":"2024-03-05","parameterId":"mean_temp","value":4.1}},
        {"properties":{"from":"2024-03-05","parameterId":"max_temp_w_date","value":9.0}},
        {"properties":{"from":"2024-03-04","parameterId":"acc_precip","value":1.5}},
        {"properties":{"from":"2024-03-04","parameterId":"mean_wind_speed","value":7}}]})");
    const std::vector<Row> rows = ClimateRows(answer, {"mean_temp", "max_temp", "acc_precip"});
    // Four values come in and three go out, since no selection matches mean_wind_speed. The rows
    // are sorted by their label, which starts with the date and ends with the selection's name,
    // not the answer's parameterId.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], Row("2024-03-04(acc_precip)", "1.5"));
    EXPECT_EQ(rows[1], Row("2024-03-05(max_temp)", "9.0"));
    EXPECT_EQ(rows[2], Row("2024-03-05(mean_temp)", "4.1"));
}

TEST_F(WebQueries, WeatherAndForecastRows) {
    const JsonValues w = ReadJsonValues(R"({"location":{"name":"Aarhus","lat":56.15,"tz_id":"x"},
        "current":{"temp_c":3.0,"condition":{"text":"Let regn","code":1}},
        "forecast":{"forecastday":[{"date":"2024-03-05","day":{"maxtemp_c":6.1},"astro":{"sunrise":"06:50"}},
                                   {"date":"2024-03-06"},{"date":"2024-03-07"}]}})");
    std::vector<Row> rows = WeatherApiRows(w, QStringLiteral("current"));
    // The rows keep the document's order. With "current" the day's date and maxtemp_c are left
    // out, but the sunrise, which also lies under forecast, is kept.
    EXPECT_EQ(rows, (std::vector<Row>{{"name", "Aarhus"}, {"lat", "56.15"}, {"temp_c", "3.0"}, {"text", "Let regn"},
                                      {"sunrise", "06:50"}}));
    rows = WeatherApiRows(w, QStringLiteral("forecast"));
    // With "forecast" the current block is left out, and of the three days in the answer the third
    // gives no row.
    EXPECT_EQ(rows, (std::vector<Row>{{"name", "Aarhus"}, {"lat", "56.15"}, {"date", "2024-03-05"}, {"maxtemp_c", "6.1"},
                                      {"sunrise", "06:50"}, {"date", "2024-03-06"}}));
    // No secret is handed over here: the key is masked by the name of its parameter.
    EXPECT_EQ(MaskSecrets(WeatherApiUrl(QStringLiteral("http://h"), QStringLiteral("abc123"), LatLonText(56.15, 10.2))),
              QStringLiteral("http://h/v1/forecast.json?key=****&days=5&q=56.15000,10.20000"));

    const JsonValues f = ReadJsonValues(R"({"properties":{"timeseries":[
        {"time":"2024-03-05T12:00:00Z","data":{"instant":{"details":{"air_temperature":4.2}},
          "next_12_hours":{"summary":{"symbol_code":"cloudy"}},"next_1_hours":{"summary":{"symbol_code":"rain"}}}},
        {"time":"2024-03-05T11:00:00Z","data":{"instant":{"details":{"air_temperature":3.9}}}}]}})");
    rows = ForecastRows(f);
    // The rows are sorted by time, so the 11:00 entry comes first though it stands last. Both
    // symbol codes at 12:00 would have the same label, and one row is left, with "rain" from the
    // next hour.
    EXPECT_EQ(rows, (std::vector<Row>{{"2024-03-05T11:00:00Z(air_temperature)", "3.9"},
                                      {"2024-03-05T12:00:00Z(air_temperature)", "4.2"},
                                      {"2024-03-05T12:00:00Z(symbol_code)", "rain"}}));
    EXPECT_EQ(ForecastUrl(QStringLiteral("http://h"), 56.15, 10.2),
              QStringLiteral("http://h/weatherapi/locationforecast/2.0/compact?lat=56.15000&lon=10.20000"));
}

} // namespace
} // namespace kvp::web
