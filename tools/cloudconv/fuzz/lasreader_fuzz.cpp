// The LAS reader on any bytes: a header or a message, then the points until the data ends.
#include "tools/cloudconv/lasreader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    kvp::las::LasPointReader reader(in);
    std::string message;
    if (!reader.open(message)) return 0;
    (void)kvp::las::HeaderReport(reader.header());
    kvp::las::LasPoint point;
    double sum = 0;
    while (reader.next(point)) sum += point.x + point.classification + point.red;
    return sum == 0.5 ? 1 : 0;
}
