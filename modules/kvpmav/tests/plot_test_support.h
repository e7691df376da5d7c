// Shared by the tests of kvpmav: a project folder and the plot file's records read back
// through the library's readers.
#pragma once

#include <string>
#include <vector>

#include "modules/kvpconv/tests/conv_test_support.h"
#include "modules/kvpmav/exports.h"

namespace kvp::mav::testing {

using conv::testing::ConversionTest;
using conv::testing::PointRecord;
using conv::testing::Record;
using modlib::testing::find_program;
using modlib::testing::run_captured;

inline int32_t len(const std::string& s) {
    return static_cast<int32_t>(s.size());
}

class PlotTest : public ConversionTest {
  protected:
    void SetUp() override {
        ConversionTest::SetUp();
        list = path("files.tmp");
        plot = path("plot.pkt");
    }
    // Every record of the plot (it has no header lines).
    std::vector<Record> plot_records() { return records(plot, false); }
    std::vector<PointRecord> plot_points() {
        std::vector<PointRecord> out;
        for (const Record& r : plot_records())
            if (r.type == 6) out.push_back(point(r));
        return out;
    }
    std::vector<std::string> trimmed(const std::vector<std::string>& texts) const {
        std::vector<std::string> out;
        for (const std::string& t : texts)
            out.emplace_back(modlib::trim_right(t));
        return out;
    }
    static std::string point_line(const std::string& number, const std::string& code, const std::string& rest) {
        return " 6 " + number + " " + code + " " + rest + "\r\n";
    }
    std::string list, plot;
};

} // namespace kvp::mav::testing
