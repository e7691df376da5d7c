// Shared by the conversion modules' tests: a project folder with its settings files and the
// records of a written catalogue read back through the library's own readers, on the module
// library's test support (outside programs such as kvprun and GDAL, junk bytes).
#pragma once

#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "modules/lib/tests/test_support.h"

namespace kvp::conv::testing {

using modlib::testing::cols;
using modlib::testing::find_program;
using modlib::testing::run_program;
using modlib::testing::have_program;
using modlib::testing::junk_bytes;
using modlib::testing::LibraryTest;
using modlib::testing::ProgramResult;
using modlib::testing::run_captured;

// A fixed-column raw line: each text placed from its column (from 1), blanks between, trailing
// blanks dropped.
inline std::string raw_line(std::initializer_list<std::pair<int, std::string>> fields) {
    std::string l;
    for (const auto& [c, text] : fields) {
        if (l.size() < static_cast<std::size_t>(c - 1) + text.size()) l.resize(c - 1 + text.size(), ' ');
        l.replace(static_cast<std::size_t>(c - 1), text.size(), text);
    }
    while (!l.empty() && l.back() == ' ')
        l.pop_back();
    return l;
}

// A number in fixed-point notation, right-aligned in `width` columns.
inline std::string fixed(double v, int width, int decimals) {
    char b[64];
    std::snprintf(b, sizeof b, "%*.*f", width, decimals, v);
    return b;
}

// The length of a text argument as the exports take it.
inline int32_t len(const std::string& s) {
    return static_cast<int32_t>(s.size());
}

// The rows of a CSV text (a peer parser's output) after its header line, split at commas.
inline std::vector<std::vector<std::string>> csv_rows(const std::string& csv) {
    std::vector<std::vector<std::string>> out;
    std::istringstream in(csv);
    std::string row;
    std::getline(in, row);
    while (std::getline(in, row)) {
        std::vector<std::string> f;
        std::stringstream ss(row);
        for (std::string cell; std::getline(ss, cell, ',');)
            f.push_back(cell);
        out.push_back(std::move(f));
    }
    return out;
}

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

    // Writes `lines` to `file`, each ended by CR LF.
    static void write_lines(const std::string& file, const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& l : lines)
            all += l + "\r\n";
        write_file(file, all);
    }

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

    // A detail record (type 4) split by the library's reader.
    struct DetailRecord {
        std::string number, code;
        double hz = 0, v = 0, signal_height = 0, distance = 0, along = 0, across = 0;
    };
    static DetailRecord detail(const Record& r) {
        char number[12], code[10];
        DetailRecord d;
        int32_t position = 1;
        modlib::rdet_(modlib::CText(r.line), position, number, code, d.hz, d.v, d.signal_height, d.distance,
                      d.along, d.across);
        d.number = std::string(modlib::trim_right(std::string_view(number, 12)));
        d.code = std::string(modlib::trim_right(std::string_view(code, 10)));
        return d;
    }
    std::vector<DetailRecord> details(const std::string& file) {
        std::vector<DetailRecord> out;
        for (const Record& r : records(file))
            if (r.type == 4) out.push_back(detail(r));
        return out;
    }
    // The record types of a catalogue after its header.
    std::vector<int32_t> types(const std::string& file) {
        std::vector<int32_t> out;
        for (const Record& r : records(file))
            out.push_back(r.type);
        return out;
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

    // Peer coordinates by point number, in the order of the catalogue's line.
    using PeerPoints = std::map<std::string, std::array<double, 3>>;
    // Each of `ours` stands among `theirs` with the same coordinates to the millimetre.
    static void expect_points_agree(const std::vector<PointRecord>& ours, const PeerPoints& theirs) {
        for (const auto& p : ours) {
            SCOPED_TRACE(p.number);
            ASSERT_TRUE(theirs.count(p.number));
            const std::array<double, 3>& t = theirs.at(p.number);
            EXPECT_NEAR(p.first, t[0], 0.001);
            EXPECT_NEAR(p.second, t[1], 0.001);
            EXPECT_NEAR(p.height, t[2], 0.001);
        }
    }

    static std::string count_text(int n) {
        std::string s = std::to_string(n);
        return modlib::padded(std::string(6 - s.size(), ' ') + s + " poster konverteret ...", 80);
    }

    std::string project;
};

// A test of a module that works on catalogues the test writes (the help programs, the plots):
// their point lines, and the messages it gives with trailing blanks dropped.
class CatalogueInputTest : public ConversionTest {
  protected:
    static std::vector<std::string> trimmed(const std::vector<std::string>& texts) {
        std::vector<std::string> out;
        for (const std::string& t : texts)
            out.emplace_back(modlib::trim_right(t));
        return out;
    }
    static std::string point_line(const std::string& number, const std::string& code,
                                  const std::string& rest) {
        return " 6 " + number + " " + code + " " + rest + "\r\n";
    }
};

} // namespace kvp::conv::testing
