// Shared by the tests of kvphelp: a project folder (CatalogueInputTest) and the three exports
// called as the shell calls them, with std::string arguments.
#pragma once

#include <string>

#include "modules/kvpconv/tests/conv_test_support.h"
#include "modules/kvphelp/exports.h"

namespace kvp::help::testing {

using conv::testing::CatalogueInputTest;
using conv::testing::len;
using conv::testing::PointRecord;
using modlib::testing::cols;
using modlib::testing::find_program;
using modlib::testing::run_captured;

// Turns std::string arguments into the exports' calling form: numbers by address, then the data
// pointers, then the lengths in the same order as the strings. The project folder is passed on
// each call, so a test names only its own files. numbers() reads a written catalogue back for
// comparison.
class HelpTest : public CatalogueInputTest {
  protected:
    void sort(int32_t kind, const std::string& in, const std::string& out) {
        const int32_t ignored = 0;
        SORT(&ignored, &kind, project.data(), in.data(), out.data(), len(project), len(in), len(out));
    }
    void merge(int32_t mode, const std::string& a, const std::string& b, const std::string& out,
               const std::string& listing, int32_t listing_mode = -1) {
        // The export takes listing_mode before mode, the reverse of this wrapper's parameters.
        SAMMENLAEG(&listing_mode, &mode, project.data(), a.data(), b.data(), out.data(), listing.data(),
                   len(project), len(a), len(b), len(out), len(listing));
    }
    void printobs(const std::string& catalogue, const std::string& listing) {
        const int32_t ignored = 1;
        PRINTOBS(&ignored, project.data(), catalogue.data(), listing.data(), len(project), len(catalogue),
                 len(listing));
    }
    std::vector<std::string> numbers(const std::string& catalogue) {
        // Keeps the order of the file, which is what the order checks compare.
        std::vector<std::string> out;
        for (const PointRecord& p : points(catalogue))
            out.push_back(p.number);
        return out;
    }
};

} // namespace kvp::help::testing
