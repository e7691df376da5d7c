// The module exports' files as the shell has them: bare names in a project folder whose path
// holds blanks, and outputs on a full disk. Each export runs through kvprun, in a process of
// its own, as the shell calls it.
#include <sstream>

#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;
using testing::names_in;
using testing::ProgramResult;
using testing::SmallFilesystem;

ProgramResult run_kvprun(const std::vector<std::string>& args) {
    return testing::run_captured(KVPRUN_PATH, args);
}

// `count` GSI-8 measurement lines and the labels that classify them.
const char* const kLabels = "3 11 21 22 31 87\r\n";
std::string raw_data(int count) {
    std::string raw;
    for (int i = 0; i < count; ++i) {
        char line[96];
        std::snprintf(line, sizeof line,
                      "11%04d+%08d 21.324+%08d 22.324+09876543 31...0+%08d 87...0+00001500 \r\n", i % 10000,
                      1000 + i, 1000 * i % 40000000, 12345 + i);
        raw += line;
    }
    return raw;
}

// A point catalogue of `count` points.
std::string catalogue(int count) {
    std::string c;
    for (int i = 0; i < count; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, " 6 P%-10d K1        %12.3f  %12.3f  %12.3f\r\n", i, 512000.0 + i,
                      6172000.0 + 0.5 * i, 12.0 + 0.01 * i);
        c += line;
    }
    return c;
}

// A DXF drawing of `count` points.
std::string drawing(int count) {
    std::string d = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (int i = 0; i < count; ++i)
        d += "  0\r\nPOINT\r\n  8\r\nA\r\n 10\r\n" + std::to_string(1000 + i) + ".5\r\n 20\r\n" +
             std::to_string(2000 + i) + ".25\r\n 30\r\n1.0\r\n";
    return d + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

// Instrument raw data of `count` points: REC 500 coordinate lines, SDR33 coordinate records
// and Geodimeter label lines (with the labels file that makes them points).
std::string rec500(int count) {
    std::string r;
    for (int i = 0; i < count; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "%7d %-18d K1       X %12.3f Y  %12.3f Z %9.3f\r\n", i + 1, 1000 + i,
                      6172000.0 + 0.5 * i, 512000.0 + i, 12.0);
        r += line;
    }
    return r;
}
std::string sdr33(int count) {
    std::string r = "00NMSDR33  V04-04.030000                211121\r\n";
    for (int i = 0; i < count; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "08KI%16d%16.3f%16.3f%16.3fK1\r\n", 1000 + i, 512000.0 + i,
                      6172000.0 + 0.5 * i, 12.0);
        r += line;
    }
    return r;
}
const char* const kGeoLabels = "6 5 4 38 37 39\r\n";
std::string geodimeter(int count) {
    std::string r;
    for (int i = 0; i < count; ++i)
        r += "5=" + std::to_string(1000 + i) + " 4=K1 38=" + std::to_string(512000 + i) +
             ".5 37=6172000.25 39=12.0\r\n";
    return r;
}

class ModuleFilesTest : public LibraryTest {
  protected:
    void make_project(const std::filesystem::path& folder, const std::string& settings) {
        std::filesystem::create_directories(folder);
        write_file((folder / "tovr.par").string(), settings);
        write_file((folder / "tovr.adm").string(), " 8  \r\n 8  \r\n 8  \r\n 8  \r\n 8  \r\n 8  TEST\r\n");
    }
};

TEST_F(ModuleFilesTest, BareNamesStayInAProjectFolderWithBlanks) {
    const std::filesystem::path project = dir / "Mit Projekt, 2024";
    const std::filesystem::path points = project / "Pkt Filer";
    const std::string p = project.string(), pts = points.string();
    // The standard folder, and that of point catalogues (found by "data.pkt" in lower case).
    make_project(project, " 51 " + p + "/  \r\n 58 " + pts + "/\r\n");
    std::filesystem::create_directories(points);
    write_file((project / "raw.gsi").string(), raw_data(3));
    write_file((project / "std.lab").string(), kLabels);
    write_file((points / "data.pkt").string(), catalogue(3));
    std::filesystem::copy_file(std::filesystem::path(KVP_DEMO_DIR) / "SDI.KOD", project / "sdi.kod");

    const ProgramResult in = run_kvprun({"kvpconv", "LEICA2KVP", "-1", "raw.gsi", "out.obs", "std.lab", p});
    EXPECT_EQ(in.status, 0);
    EXPECT_NE(in.out.find("MSG:      3 poster konverteret"), std::string::npos) << in.out;
    const ProgramResult out = run_kvprun(
        {"kvpdxf", "kvp2dxf", "1", "0", "0", "0", "data.pkt", "kort.dxf", "sdi.kod", p, "-", "-", "-"});
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.out.find("ERR:"), std::string::npos) << out.out;

    EXPECT_EQ(names_in(dir), std::vector<std::string>{project.filename().string()}); // nothing beside it
    const std::vector<std::string> details = read_lines((project / "out.obs").string());
    ASSERT_EQ(details.size(), 6u); // two header lines, the raw-file comment, three measurements
    EXPECT_EQ(details[5].substr(0, 15), " 4 1002        ");
    const std::string dxf = read_file((project / "kort.dxf").string());
    std::size_t entities = 0;
    for (std::size_t at = dxf.find("\nPOINT\r"); at != std::string::npos; at = dxf.find("\nPOINT\r", at + 1))
        ++entities;
    EXPECT_EQ(entities, 3u);
}

// One call of an export writing `output`, with what it needs beside.
struct FullDiskCase {
    const char* name;
    const char* library;
    std::vector<std::string> args; // "OUT" stands for the output, "PRJ" for the project folder
    std::string old_output;
};

TEST_F(ModuleFilesTest, OnAFullDiskTheOldOutputStays) {
    const std::filesystem::path project = dir / "project";
    make_project(project, "52 " + project.string() + "/\r\n"); // GEOLAB.TXT beside the settings
    const std::string p = project.string();
    write_file((project / "GEOLAB.TXT").string(), "5  Punktnummer\r\n");
    const std::string old_catalogue = " 8  an older catalogue\r\n" + catalogue(3);
    const std::vector<FullDiskCase> cases = {
        {"LEICA2KVP", "kvpconv", {"-1", p + "/raw.gsi", "OUT", p + "/std.lab", "PRJ"}, old_catalogue},
        {"LEICA2KVP", "kvpconv", {"2000", p + "/raw.gsi", "OUT", p + "/std.lab", "PRJ"}, old_catalogue},
        {"KVP2LEICA", "kvpconv", {"0", "PRJ", p + "/points.pkt", "OUT"}, "110001+00000001 \r\n"},
        {"KVP2LEICA", "kvpconv", {"1", "PRJ", p + "/points.pkt", "OUT"}, "*110001+0000000000000001 \r\n"},
        {"kvp2dxf", "kvpdxf", {"1", "0", "0", "1", p + "/points.pkt", "OUT", "-", "PRJ", "-", "-", "-"},
         "  0\r\nSECTION\r\n  0\r\nEOF\r\n"},
        {"dxf2kvp", "kvpdxf", {"1", "0", "0", p + "/points.dxf", "OUT", "PRJ"}, old_catalogue},
        {"SORT", "kvphelp", {"0", "2", "PRJ", p + "/points.pkt", "OUT"}, old_catalogue},
        {"SAMMENLAEG", "kvphelp", {"-1", "2", "PRJ", p + "/points.pkt", "-", "OUT", p + "/merge.res"}, old_catalogue},
        {"PRINTOBS", "kvphelp", {"1", "PRJ", p + "/raw.obs", "OUT"}, " an older listing\r\n"},
        // DSFL map files
        {"DSFL2KVP", "kvpconv",
         {"-1", "0", "0", "0", "0", "0", "0", "1", "1000", "PRJ", p + "/map.dsf", p + "/dsfl.kod", "OUT",
          p + "/dsfl.res", "-----", "-"},
         old_catalogue},
        {"KVP2DSFL", "kvpconv",
         {"1", "0", "0", "0", "0", "0", "0", "0", "0", "1000", "0.00", "0.00", "DKTM1", "YX", "DVR90", "PRJ", "OUT",
          p + "/dsfl.pkt", p + "/dsfl.kod", "-", p + "/dsfl.res", p + "/filter.tmp"},
         "%H1 DKTM1\r\n%S\r\n"},
        // Instrument raw data (Zeiss, Sokkia, Geodimeter).
        {"ZEISS2KVP", "kvpconv", {"-1", "0", "1", p + "/raw.rec", "OUT", "PRJ"}, old_catalogue},
        {"KVP2ZEISS", "kvpconv", {"PRJ", p + "/points.pkt", "OUT"}, "      1 P0\r\n"},
        {"SOKKIA2KVP", "kvpconv", {"-1", p + "/raw.sdr", "OUT", "PRJ", "1"}, old_catalogue},
        {"KVP2SOKKIA", "kvpconv", {"1", "PRJ", p + "/points.pkt", "OUT"}, "\x02\r\n"},
        {"GEO2KVP", "kvpconv", {"-1", p + "/raw.geo", "OUT", p + "/geo.lab", "PRJ"}, old_catalogue},
        {"KVP2GEO", "kvpconv", {"PRJ", p + "/points.pkt", "OUT"}, "5=P0\r\n"},
        // raw31b: free-format text and Leica SKI ASCII (files.tmp names points.pkt).
        {"FRI2KVP", "kvpconv", {"1", "0", "PRJ", "", p + "/files.tmp", "OUT"}, old_catalogue},
        {"SUB3SKIA", "kvpconv", {p + "/points.ski", "OUT", "PRJ"}, old_catalogue},
        {"SUB3SKIB", "kvpconv", {p + "/vectors.ski", "OUT", "PRJ"}, old_catalogue},
        {"SUB3SKIC", "kvpconv", {"x", "x", "2", "OUT", p + "/points.pkt", "PRJ"}, "@%Unit:                m\r\n"},
        // kvpmst: the design file is made from points.pkt before each round.
        {"MST2KVP", "kvpmst", {"1", "1", "-", "PRJ", p + "/points.dgn", "OUT", p + "/new.kod", "-", "", "", "0"},
         old_catalogue},
        {"KVP2MST", "kvpmst",
         {"1", "0", "PRJ", p + "/points.pkt", "OUT", "-", "-", "-", "/usr/share/gdal/seed_2d.dgn", "", "", "-"},
         std::string("\x00\x09\x00\x00", 4)},
        // the catalogue differences, new code table, coordinate listing, extraction and the plots
        {"DIFF", "kvphelp", {"-1", "0", "0", "1", "2.0", "PRJ", p + "/points.pkt", p + "/diff.lst", "OUT", p + "/diff.res"},
         old_catalogue},
        {"NYKODE", "kvphelp", {"PRJ", p + "/codes.pkt", p + "/new.kod", "-", "OUT"}, " an older listing\r\n"},
        {"PRINTPKT", "kvphelp", {"0", "1", "PRJ", p + "/cols.par", p + "/points.lst", "OUT", "-"}, " an older listing\r\n"},
        {"UDTRAEK", "kvphelp", {"1", "PRJ", p + "/points.lst", p + "/udtraek.par", "OUT"}, old_catalogue},
        {"kvpnetplot", "kvpmav", {"1", "0", "1", "100", "1", "PRJ", p + "/net.lst", "OUT"}, old_catalogue},
        {"kvpdifplot", "kvpmav", {"1", "J", "N", "J", "N", "10", "10", "PRJ", p + "/points.pkt", p + "/fixed.lst", "OUT"},
         old_catalogue},
    };
    // Every export of the module libraries that writes a file is among the cases.
    const ProgramResult list = run_kvprun({"--list"});
    std::istringstream rows(list.out);
    std::string row;
    std::getline(rows, row); // the heading
    while (std::getline(rows, row)) {
        std::istringstream fields(row);
        std::string name, library;
        fields >> name >> library;
        if (library.rfind("kvptestmod", 0) == 0) continue;
        // free33: the stand-ins of the outside libraries compute nothing and write no output.
        if (library == "kvpnet" || library == "kvpprog") continue;
        EXPECT_TRUE(std::any_of(cases.begin(), cases.end(), [&](const FullDiskCase& c) { return name == c.name; }))
            << name << " has no full-disk case";
    }

    // The disk is full at the first line, in the middle of the output, or when the last
    // buffer is written as the file is closed (the output then fits in one buffer).
    const struct {
        int records;
        std::size_t free_bytes;
    } rounds[] = {{2000, 0}, {2000, 40960}, {200, 4096}};
    for (const auto& round : rounds) {
        write_file((project / "raw.gsi").string(), raw_data(round.records));
        write_file((project / "std.lab").string(), kLabels);
        write_file((project / "points.pkt").string(), catalogue(round.records));
        write_file((project / "points.dxf").string(), drawing(round.records));
        std::string observations;
        for (int i = 0; i < round.records; ++i)
            observations += (i % 20 == 0 ? " 2 ST" + std::to_string(i) + " S 1.5\r\n" : std::string()) + " 4 P" +
                            std::to_string(i) + " K 50.0 100.0 1.5 12.345\r\n";
        write_file((project / "raw.obs").string(), observations);
        // DSFL: a code table, a map of single points and a catalogue of coded points.
        write_file((project / "dsfl.kod").string(),
                   "100 KR PKT        0  1   0 0  0   0 -         1.00    1.00 -                   -  \r\n");
        std::string map = "%H3 YX\r\n%KKR%UPKT\r\n", coded;
        for (int i = 0; i < round.records; ++i) {
            map += "%P1K " + std::to_string(512000 + i) + " " + std::to_string(6172000 + i) + "\r\n";
            coded += " 6 P" + std::to_string(i) + " 1000 " + std::to_string(512000 + i) + " 6172000\r\n";
        }
        write_file((project / "map.dsf").string(), map);
        write_file((project / "dsfl.pkt").string(), coded);
        write_file((project / "raw.rec").string(), rec500(round.records));
        write_file((project / "raw.sdr").string(), sdr33(round.records));
        write_file((project / "raw.geo").string(), geodimeter(round.records));
        write_file((project / "geo.lab").string(), kGeoLabels);
        // raw31b: the free-format list file (deleted by each call) and SKI points and vectors.
        write_file((project / "files.tmp").string(), p + "/points.pkt\r\n");
        std::string ski_points, ski_vectors;
        for (int i = 0; i < round.records; ++i) {
            ski_points += "@#P" + std::to_string(i) + "              6172000.5 " + std::to_string(512000 + i) +
                          " 12.3  15\r\n";
            ski_vectors += "@+P" + std::to_string(i) + "\r\n@-Q" + std::to_string(i) +
                           "               10.0 20.0 30.0\r\n@=1 1 0 0 1 0 1\r\n";
        }
        write_file((project / "points.ski").string(), ski_points);
        write_file((project / "vectors.ski").string(), ski_vectors);
        run_kvprun({"kvpmst", "KVP2MST", "1", "0", p, p + "/points.pkt", p + "/points.dgn", "-", "-", "-",
                    "/usr/share/gdal/seed_2d.dgn", "", "", "-"});
        // A code each, a station observing every point, the print columns, no extraction limits.
        std::string codes, network = " 2 P0\r\n";
        for (int i = 0; i < round.records; ++i) {
            const std::string code = {char('A' + i / 676 % 26), char('A' + i / 26 % 26), char('A' + i % 26)};
            codes += " 6 P" + std::to_string(i) + " " + code + " 1.0 2.0\r\n";
            if (i > 0) network += " 3 P" + std::to_string(i) + " K 100.0 100.0 1.5 12.5\r\n";
        }
        write_file((project / "codes.pkt").string(), codes);
        write_file((project / "net.obs").string(), network);
        write_file((project / "cols.par").string(), "1\r\n1\r\n12\r\n1\r\n14\r\n23\r\n1\r\n25\r\n40\r\n");
        write_file((project / "udtraek.par").string(), "");
        write_file((project / "points.lst").string(), p + "/points.pkt\r\n");
        write_file((project / "fixed.pkt").string(), catalogue(round.records));
        write_file((project / "fixed.lst").string(), p + "/fixed.pkt\r\n");
        write_file((project / "net.lst").string(), p + "/points.pkt\r\n" + p + "/net.obs\r\n");
        for (const FullDiskCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + c.args[0] + ", " + std::to_string(round.records) +
                         " records, bytes free: " + std::to_string(round.free_bytes));
            write_file((project / "diff.lst").string(), p + "/points.pkt\r\n"); // DIFF deletes it
            SmallFilesystem disk(dir / "disk", 1 << 20);
            if (!disk.mounted()) GTEST_SKIP() << "this test may not mount a file system";
            const std::string output = (disk.path() / "out.file").string();
            write_file(output, c.old_output);
            disk.fill(round.free_bytes);
            std::vector<std::string> args = {c.library, c.name};
            for (const std::string& a : c.args)
                args.push_back(a == "OUT" ? output : a == "PRJ" ? p : a);

            const ProgramResult r = run_kvprun(args);
            EXPECT_EQ(r.status, 0);
            EXPECT_NE(r.out.find("ERR: NB: En fejl opstod under skrivning af et katalog: out.file"),
                      std::string::npos)
                << r.out;
            EXPECT_NE(r.out.find("skrivefejl"), std::string::npos) << r.out; // the count says so
            const std::string now = read_file(output);
            EXPECT_TRUE(now == c.old_output) << "the old output changed: " << now.size() << " bytes now";
            EXPECT_EQ(names_in(disk.path()), (std::vector<std::string>{"filler", "out.file"}));
        }
    }
}

TEST_F(ModuleFilesTest, RawLinesEndedByCrAloneAndControlBytesInThem) {
    const std::filesystem::path project = dir / "project";
    make_project(project, "");
    const std::string p = project.string();
    write_file((project / "std.lab").string(), kLabels);
    // Three measurements and a line of no known kind with control bytes in it, each line
    // ended by a CR alone.
    std::string raw;
    const std::string junk = std::string("junk\x01\x1b[0m\tend") + '\0' + "!";
    for (const std::string& line : {raw_data(2), junk + "\r\n", raw_data(1)})
        raw += line;
    std::string cr_only;
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (!(raw[i] == '\n' && i > 0 && raw[i - 1] == '\r')) cr_only += raw[i];
    write_file((project / "raw.gsi").string(), cr_only);

    const ProgramResult r =
        run_kvprun({"kvpconv", "LEICA2KVP", "-1", p + "/raw.gsi", p + "/out.obs", p + "/std.lab", p});
    EXPECT_NE(r.out.find("MSG:      4 poster konverteret"), std::string::npos) << r.out;
    const std::vector<std::string> lines = read_lines((project / "out.obs").string());
    ASSERT_EQ(lines.size(), 8u); // the header, 2 measurements, 2 comments for the junk, 1 measurement
    EXPECT_EQ(lines[3].substr(0, 15), " 4 1000        ");
    EXPECT_EQ(lines[4].substr(0, 15), " 4 1001        ");
    EXPECT_EQ(lines[6].substr(0, 24), " 8  junk  [0m end !     ");
    EXPECT_EQ(lines[7].substr(0, 15), " 4 1000        ");
    for (const std::string& line : lines)
        EXPECT_EQ(std::count_if(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }),
                  0)
            << line;
}

} // namespace
} // namespace kvp::modlib
