// Fuzz target of the web-service lists: the bytes become a map, a feature and a coverage
// service list that are read whole, and each line is read as one entry of every kind.
#include "common/data/servicelists.h"
#include "common/data/suitestate.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QString>

#include <cstdint>
#include <memory>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QString file = fuzz::input_file("mavwms.par", data, size);
    auto s = std::make_unique<SuiteTables>();
    bool ok = false;
    ReadWmsList(file, ok, *s);
    ReadWfsList(file, ok, *s);
    ReadWcsList(file, ok, *s);

    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        WMS_Type wms;
        (void)ParseWmsLine(line, wms);
        WFS_Type wfs;
        (void)ParseWfsLine(line, wfs);
        WCS_Type wcs;
        (void)ParseWcsLine(line, wcs);
    }
    return 0;
}
