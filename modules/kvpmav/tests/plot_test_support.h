// Shared by the tests of kvpmav: a project folder and the plot file's records read back
// through the library's readers.
#pragma once

#include <string>
#include <vector>

#include "modules/kvpconv/tests/conv_test_support.h"
#include "modules/kvpmav/exports.h"

namespace kvp::mav::testing {

using conv::testing::CatalogueInputTest;
using conv::testing::len;
using conv::testing::PointRecord;
using conv::testing::Record;
using modlib::testing::find_program;
using modlib::testing::run_captured;

class PlotTest : public CatalogueInputTest {
  protected:
    void SetUp() override {
        CatalogueInputTest::SetUp();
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
    std::string list, plot;
};

} // namespace kvp::mav::testing
