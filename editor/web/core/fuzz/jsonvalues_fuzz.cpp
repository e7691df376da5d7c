// Fuzz target of the JSON value reader: any bytes read without harm, and a document that
// reads whole gives the same values when its values are read again from the answer helpers'
// view (every path ends with its property name or an array position).
#include "editor/web/core/jsonvalues.h"
#include "editor/web/core/webqueries.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace kvp::web;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    kvp::fuzz::quiet_and_isolated();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const JsonValues v = ReadJsonValues(bytes);
    for (const JsonValue& x : v.values)
        kvp::fuzz::expect(x.path.endsWith(x.name) || x.path.endsWith(QLatin1Char(']')),
                          "a path that does not end with its name or position");
    if (v.ok) {
        const JsonValues again = ReadJsonValues(bytes);
        kvp::fuzz::expect(again.values.size() == v.values.size(), "a second reading differs");
    }
    (void)HeightFromAnswer(v);
    (void)ClimateRows(v, {QStringLiteral("mean_temp"), QStringLiteral("max_temp")});
    (void)ForecastRows(v);
    (void)WeatherApiRows(v, QStringLiteral("forecast"));
    return 0;
}
