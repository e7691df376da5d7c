// Shared by the DXF tests: calling the two exports, the group pairs of a DXF file, and what
// GDAL's DXF reader (ogrinfo) makes of a file.
#pragma once

#include <cstdio>
#include <sstream>

#include "modules/kvpconv/tests/conv_test_support.h"
#include "modules/kvpdxf/exports.h"

namespace kvp::dxf::testing {

using conv::testing::ConversionTest;
using conv::testing::have_program;
using conv::testing::junk_bytes;
using conv::testing::run_captured;

inline const std::string kOgrinfo = "/usr/bin/ogrinfo";
inline const std::string kOgr2ogr = "/usr/bin/ogr2ogr";

// One group of a DXF file: the code and the value, both without surrounding blanks.
struct Group {
    int code = 0;
    std::string value;
};

inline std::string strip(const std::string& s) {
    const std::size_t f = s.find_first_not_of(' ');
    if (f == std::string::npos) return {};
    return s.substr(f, s.find_last_not_of(' ') - f + 1);
}

// A feature as ogrinfo prints it: its layer and its geometry's coordinates.
struct Feature {
    std::string layer;
    std::string kind; // POINT, LINESTRING, ...
    std::string text;
    std::vector<std::array<double, 3>> coordinates;
};

// The numbers of a WKT geometry, in groups of its dimension.
inline std::vector<std::array<double, 3>> wkt_coordinates(const std::string& wkt) {
    const bool z = wkt.find(" Z ") != std::string::npos;
    std::vector<std::array<double, 3>> out;
    std::string numbers;
    for (char c : wkt.substr(wkt.find('(') == std::string::npos ? wkt.size() : wkt.find('(')))
        numbers += (c == '(' || c == ')' || c == ',') ? ' ' : c;
    std::istringstream in(numbers);
    std::array<double, 3> p{0, 0, 0};
    while (in >> p[0] >> p[1]) {
        if (z) in >> p[2];
        out.push_back(p);
    }
    return out;
}

inline std::vector<Feature> ogr_features(const std::string& file) {
    const auto r = conv::testing::run_captured(kOgrinfo, {"-al", "-q", file});
    std::vector<Feature> out;
    std::istringstream in(r.out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("OGRFeature(", 0) == 0) out.emplace_back();
        if (out.empty()) continue;
        const std::string s = strip(line);
        if (s.rfind("Layer (String) = ", 0) == 0) out.back().layer = s.substr(17);
        if (s.rfind("Text (String) = ", 0) == 0) out.back().text = s.substr(16);
        for (const char* kind :
             {"POINT", "LINESTRING", "POLYGON", "CIRCULARSTRING", "COMPOUNDCURVE", "POLYHEDRALSURFACE"}) {
            const std::string k = kind;
            if (s.rfind(k + " ", 0) == 0 || s.rfind(k + "(", 0) == 0) {
                out.back().kind = k;
                out.back().coordinates = wkt_coordinates(s);
            }
        }
    }
    return out;
}

class DxfTest : public ConversionTest {
  protected:
    struct ExportArgs {
        int32_t scale = 1, exchange = 0, filter = 0, header = 0;
        std::string catalogue, dxf, code_table = "-", filter_file = "-", level_file = "-", header_file = "-";
    };

    void to_dxf(const ExportArgs& a) {
        const std::string f = project;
        ::kvp2dxf(&a.scale, &a.exchange, &a.filter, &a.header, a.catalogue.data(), a.dxf.data(),
                  a.code_table.data(), f.data(), a.filter_file.data(), a.level_file.data(),
                  a.header_file.data(), len(a.catalogue), len(a.dxf), len(a.code_table), len(f),
                  len(a.filter_file), len(a.level_file), len(a.header_file));
    }

    void to_catalogue(const std::string& dxf, const std::string& catalogue, int32_t scale = 1,
                      int32_t exchange = 0) {
        const int32_t header = 0;
        ::dxf2kvp(&scale, &exchange, &header, dxf.data(), catalogue.data(), project.data(), len(dxf),
                  len(catalogue), len(project));
    }

    static int32_t len(const std::string& s) { return static_cast<int32_t>(s.size()); }

    // The groups of a DXF file read two lines at a time.
    std::vector<Group> groups(const std::string& file) {
        const auto lines = read_lines(file);
        std::vector<Group> out;
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
            out.push_back({std::atoi(lines[i].c_str()), strip(lines[i + 1])});
        return out;
    }

    // The entity names of the file, in order.
    std::vector<std::string> entity_names(const std::string& file) {
        std::vector<std::string> out;
        bool in_entities = false;
        for (const Group& g : groups(file)) {
            if (g.code == 2 && g.value == "ENTITIES") in_entities = true;
            if (in_entities && g.code == 0 && g.value != "ENDSEC" && g.value != "EOF") out.push_back(g.value);
        }
        return out;
    }

    // A DXF file of an ENTITIES section holding the given groups.
    static std::string dxf_of(const std::vector<Group>& entities) {
        std::string s = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
        for (const Group& g : entities) {
            char code[8];
            std::snprintf(code, sizeof code, "%3d", g.code);
            s += std::string(code) + "\r\n" + g.value + "\r\n";
        }
        return s + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    }

    // A code-table row in the fixed layout: level, colour, line style and text height.
    static std::string code_row(const std::string& code, int level, int colour, int style,
                                const char* height) {
        // Columns: code 1-3, DSFL 5-14, accuracy 17-19, level 21-22, colour 24-26, style 28,
        // weight 30-31, font 33-35, cell 37-42, text height 44-50 and width 52-58, text 60-78.
        char row[90];
        std::snprintf(row, sizeof row, "%-3s %-10s%5d %2d %3d %1d %2d %3d %-6s %7s %7s %s", code.c_str(), "-",
                      0, level, colour, style, 1, 0, "-", height, height, "Beskrivelse");
        return row;
    }
};

} // namespace kvp::dxf::testing
