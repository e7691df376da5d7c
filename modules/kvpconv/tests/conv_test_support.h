// Shared by the conversion modules' tests: a project folder with its settings files and the
// records of a written catalogue read back through the library's own readers, on the module
// library's test support (outside programs such as kvprun and GDAL, junk bytes).
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "modules/lib/tests/test_support.h"

namespace kvp::conv::testing {

using modlib::testing::cols;
using modlib::testing::have_program;
using modlib::testing::junk_bytes;
using modlib::testing::LibraryTest;
using modlib::testing::ProgramResult;
using modlib::testing::run_captured;

// A catalogue record read back: its type and its line without the type.
struct Record {
    int32_t type = 0;
    std::string line; // 132 characters
};

// A point record split by the library's reader (coordinates in the order of the line
// under the default settings).
struct PointRecord {
    std::string number, code;
    double first = 0, second = 0, height = 0;
};

// A test with a fresh library, a private folder and a project in it (`project`): an empty
// tovr.par (all settings at their defaults) and a tovr.adm for the job "TEST".
class ConversionTest : public LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        project = dir.string();
        write_settings("");
        write_file(path("tovr.adm"),
                   " 8  \r\n 8  \r\n 8  \r\n 8  \r\n 8  \r\n 8  TEST\r\n 8  J1\r\n 8  AB\r\n");
    }

    void write_settings(const std::string& lines) { write_file(path("tovr.par"), lines); }

    // The records of a catalogue after its two header lines, read through `rdrec_`.
    std::vector<Record> records(const std::string& file, bool skip_header = true) {
        std::vector<Record> out;
        if (modlib::lib().units.open(90, file, modlib::UnitMode::SharedRead) != modlib::OpenResult::Opened)
            return out;
        char line[132];
        for (int n = 0;; ++n) {
            int32_t type = 0, status = 0;
            modlib::rdrec_(90, line, type, status);
            if (status != 0) break;
            if (skip_header && n < 2) continue;
            out.push_back({type, std::string(line, 132)});
        }
        modlib::lib().units.close(90);
        return out;
    }

    static PointRecord point(const Record& r) {
        char number[12], code[10], origin[12];
        PointRecord p;
        int32_t position = 1;
        modlib::rpkt_(modlib::CText(r.line), position, number, code, p.first, p.second, p.height, origin);
        p.number = std::string(modlib::trim_right(std::string_view(number, 12)));
        p.code = std::string(modlib::trim_right(std::string_view(code, 10)));
        return p;
    }

    std::vector<PointRecord> points(const std::string& file) {
        std::vector<PointRecord> out;
        for (const Record& r : records(file))
            if (r.type == 6) out.push_back(point(r));
        return out;
    }

    // The comment texts (columns 5 on, trailing blanks dropped) of a catalogue.
    std::vector<std::string> comments(const std::string& file) {
        std::vector<std::string> out;
        for (const Record& r : records(file))
            if (r.type == 8) out.push_back(std::string(modlib::trim_right(r.line.substr(4))));
        return out;
    }

    static std::string count_text(int n) {
        std::string s = std::to_string(n);
        return modlib::padded(std::string(6 - s.size(), ' ') + s + " poster konverteret ...", 80);
    }

    std::string project;
};

} // namespace kvp::conv::testing
