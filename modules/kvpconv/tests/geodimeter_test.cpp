// GEO2KVP and KVP2GEO: label lines grouped by the labels file, the label values, the work
// file, GEOLAB.TXT, and round trips.
#include <filesystem>

#include "modules/kvpconv/exports.h"
#include "modules/kvpconv/geodimeter.h"
#include "modules/kvpconv/tests/conv_test_support.h"

namespace kvp::conv {
namespace {

using namespace kvp::modlib;
using testing::ConversionTest;

// Fixture for both directions. SetUp provides label names and label groups that suit most tests; a
// test that needs others overwrites or removes the files before calling to_catalogue.
class GeodimeterTest : public ConversionTest {
  protected:
    void SetUp() override {
        ConversionTest::SetUp();
        // Label files (GEOLAB.TXT) are looked for in the project folder.
        write_settings("52 " + project + "/\r\n");
        raw = path("in.geo");
        catalogue = path("out.pkt");
        labels = path("std.lab");
        // Gives labels their names. The name is used when a line fits no group and becomes a
        // comment, as with label 99 below.
        write_file(path("geolab.txt"), "5  Punktnummer\r\n4  Kode\r\n7  Hz\r\n99 Ukendt\r\n- ignored\r\n");
        // An entry is a record kind followed by the labels that must be present. The kind is not
        // always the catalogue's type: entries starting with 3 give type 4 records, while 2 and 6
        // keep their number. The variants of 3 let number, code, signal height and distance be
        // left out.
        write_file(labels, "2 5 4 3\r\n3 5 4 7 8 6 9\r\n3 5 7 8 9\r\n3 7 8 9\r\n3 5 4 7 8 9\r\n3 5 4 7 8\r\n"
                           "6 5 4 38 37 39\r\n8 0\r\n10 0 1\r\n");
    }
    void to_catalogue(int32_t mode = -1) {
        GEO2KVP(&mode, raw.data(), catalogue.data(), labels.data(), project.data(),
                static_cast<int32_t>(raw.size()), static_cast<int32_t>(catalogue.size()),
                static_cast<int32_t>(labels.size()), static_cast<int32_t>(project.size()));
    }
    void to_geo(const std::string& from, const std::string& to) {
        KVP2GEO(project.data(), from.data(), to.data(), static_cast<int32_t>(project.size()),
                static_cast<int32_t>(from.size()), static_cast<int32_t>(to.size()));
    }
    void write_raw(const std::vector<std::string>& lines) { write_lines(raw, lines); }
    std::string raw, catalogue, labels;
};

TEST(GeodimeterValues, LabelValuesOfARecordText) {
    // Built to mislead a plain text search: "15=" contains "5=" and "56=" contains "6=". A label
    // must match from its first digit, and its value runs to the next label, blanks included, as
    // in "JOB 1".
    const std::string r = "  15=JOB 1 5=101 4=A B 7=-12.5 6=? 8= 56=-5";
    // Starts with a value that is not among the expected marks, so a call that leaves it alone
    // fails.
    int32_t mark = -1;
    struct TextCase {
        const char* label;
        std::string value;
        int32_t mark;
    } texts[] = {{"5=", "101", 0}, {"4=", "A B", 0}, {"15=", "JOB 1", 0}, {"9=", "-", 1}, {"8=", "", 0}};
    for (const TextCase& c : texts) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(std::string(trim_right(geo::text_value(r, c.label, 10, mark))), c.value);
        EXPECT_EQ(mark, c.mark);
    }
    struct RealCase {
        const char* label;
        double value;
        int32_t mark;
    } reals[] = {{"7=", -12.5, 0}, {"6=", -999.999, 2}, {"8=", -999.999, 1}, {"9=", -999.999, 1}};
    for (const RealCase& c : reals) {
        SCOPED_TRACE(c.label);
        EXPECT_NEAR(geo::real_value(r, c.label, mark), c.value, 1e-9);
        EXPECT_EQ(mark, c.mark);
    }
    EXPECT_EQ(geo::whole_value(r, "56=", mark), -5);
    // A whole number uses -999 for missing. The mark checked next belongs to this call.
    EXPECT_EQ(geo::whole_value(r, "8=", mark), -999);
    EXPECT_EQ(mark, 1);
}

TEST_F(GeodimeterTest, GroupsBecomeRecords) {
    write_raw({"5=S1", "4=ST", "3=1.550",                      // 5 and 4 held back until the 3 line
               "5=101 4=k1 7=12.3456 8=99.5 6=1.300 9=25.000", // split fields are upper-cased
               "5=102", "7=13.0", "8=99.0", "9=26.0",          // no code: the current one; height remembered
               "7=14.0 8=98.0 9=27.0",                         // no number: 1
               "21=1.0",                                       // dropped
               "0=5 1=remark", "99=what"});
    to_catalogue();
    // The leading 8 is the comment naming the raw file. Then come the station from 5, 4 and 3,
    // three details, the remark and the line with the unknown label; the line with 21 leaves no
    // trace.
    EXPECT_EQ(types(catalogue), (std::vector<int32_t>{8, 2, 4, 4, 4, 8, 8}));
    const auto d = details(catalogue);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].number, "101");
    EXPECT_EQ(d[0].code, "K1");
    EXPECT_NEAR(d[0].hz, 12.3456, 1e-9);
    EXPECT_NEAR(d[0].signal_height, 1.3, 1e-9);
    // 102 has no label 6, so it takes the 1.3 given for 101, just as it takes the code K1.
    EXPECT_EQ(d[1].number, "102");
    EXPECT_EQ(d[1].code, "K1");
    EXPECT_NEAR(d[1].signal_height, 1.3, 1e-9);
    EXPECT_EQ(d[2].number, "1");
    const auto c = comments(catalogue);
    EXPECT_EQ(c[c.size() - 2], "REMARK");
    // The name from the label file comes first, then the line as it stood: a line with a single
    // label is not upper-cased, unlike the remark above.
    EXPECT_EQ(c.back(), "Ukendt               99=what");
    EXPECT_EQ(log.messages.back(), count_text(5));
    // The work file does not outlive the call.
    EXPECT_FALSE(std::filesystem::exists(path("KVP3.TMP")));
}

// Label entries 3 5 4 3 7 and, later, 2 5 4 3: the later complete entry decides.
TEST_F(GeodimeterTest, TheLaterCompleteEntryWins) {
    for (const auto& [entries, type] : {std::pair<std::string, int32_t>{"3 5 4 3 7\r\n2 5 4 3\r\n", 2},
                                        std::pair<std::string, int32_t>{"2 5 4 3\r\n3 5 4 3 7\r\n", 4}}) {
        SCOPED_TRACE(entries);
        write_file(labels, entries);
        // The labels 5, 4, 3 and 7 complete both entries at once, so their order in the file is
        // all that decides. Entry 3 shows up as type 4.
        write_raw({"5=1 4=A 3=1.5 7=10.0 8=100.0"});
        to_catalogue();
        // The 8 line starts the next group, which no entry takes: a comment.
        EXPECT_EQ(types(catalogue), (std::vector<int32_t>{8, type, 8}));
    }
}

TEST_F(GeodimeterTest, MergesAndInfoBlocks) {
    // The two observations of point 1 have the same number and code, so they become one record: Hz
    // 10.0 from the first and the distance 5.0 that the first lacked. Point 2 is written and then
    // taken back by the 0=9 line.
    write_raw({"5=1 4=A 7=10.0 8=100.0", "5=1 4=A 7=11.0 8=99.0 9=5.0", // merged: the first Hz
               "5=2 4=A 7=12.0 8=99.0 9=6.0", "0=9 1=x",                // sub-type 9 removes it
               "0=10 1=left", "0=11 1=right", "0=11 1=CODE11"});
    to_catalogue();
    const auto r = records(catalogue);
    // Raw-file comment, merge note, merged detail, then the records 20, 21 and the detail made
    // from the last 0=11 line.
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(std::string(trim_right(r[1].line.substr(5))), "NB: Observationer flettet !");
    const auto d = details(catalogue);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NEAR(d[0].hz, 10.0, 1e-9);
    EXPECT_NEAR(d[0].distance, 5.0, 1e-9);
    // The second 0=11 line gives no further type 21 record but a detail with the number 10000 and
    // the line's text as its code.
    EXPECT_EQ(d[1].number, "10000");
    EXPECT_EQ(d[1].code, "CODE11");
    const auto lines = read_lines(catalogue);
    EXPECT_EQ(lines[lines.size() - 3].substr(0, 7), "20 LEFT");
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 8), "21 RIGHT");
    EXPECT_EQ(log.messages.back(), count_text(3));
}

// A sub-type 9 with no record of this call before it is ignored: the header stays.
TEST_F(GeodimeterTest, StepBackNeverReachesTheHeader) {
    // Neither line has a record to act on. Stepping back here would delete the catalogue's own
    // head, so both lines are reported and the three opening lines must remain.
    write_raw({"0=9 1=x", "0=6 1=0.5"});
    to_catalogue();
    const auto lines = read_lines(catalogue);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[2].find("3==> GEODIMETER"), std::string::npos);
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(GeodimeterTest, MissingGeolabGivesItsMessageOnly) {
    std::filesystem::remove(path("geolab.txt"));
    // A work file left by an earlier run must be removed even though this call gives up early.
    write_file(path("KVP3.TMP"), "stale\r\n");
    // Longer than the new contents, so anything not cut off would show as additional lines.
    write_file(catalogue, std::string(3000, 'z'));
    write_raw({"5=1 4=A 7=10.0 8=100.0"});
    to_catalogue();
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], padded("Fil :<GEOLAB.TXT> findes ikke !", 80));
    EXPECT_TRUE(log.messages.empty());
    const auto lines = read_lines(catalogue);
    ASSERT_EQ(lines.size(), 3u); // head and raw-file comment, no older tail
    EXPECT_FALSE(std::filesystem::exists(path("KVP3.TMP")));

    log.errors.clear();
    // GEOLAB.TXT is still missing as well, but just one error is given: the call ends at the first
    // file it can't find.
    std::filesystem::remove(raw);
    to_catalogue();
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(GeodimeterTest, ExportLinesAndRoundTrip) {
    const std::string in = path("in.pkt"), geo = path("out.geo");
    // The second point has neither code nor height: the code goes out as "4=-", while the missing
    // height gives no 39 line. The comment record is left out and not counted.
    write_file(in, " 6 1001         K1          512345.678   6172345.500        12.300\r\n"
                   " 6 1002         -            512000.000   6172000.000  ------------\r\n"
                   " 8  not a point\r\n");
    to_geo(in, geo);
    // Label 38 takes the first coordinate and 37 the second, and ">" ends the file.
    EXPECT_EQ(read_lines(geo),
              (std::vector<std::string>{"5=1001", "4=K1", "38=512345.678", "37=6172345.500", "39=12.300",
                                        "5=1002", "4=-", "38=512000.000", "37=6172000.000", ">"}));
    EXPECT_EQ(log.messages.back(), count_text(2));
    // The second entry, without 39, is needed for point 1002; with the first entry alone its group
    // would be incomplete.
    write_file(labels, "6 5 4 38 37 39\r\n6 5 4 38 37\r\n");
    raw = geo;
    to_catalogue();
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].number, "1001");
    EXPECT_EQ(p[0].code, "K1");
    EXPECT_NEAR(p[0].first, 512345.678, 0.001);
    EXPECT_NEAR(p[0].second, 6172345.5, 0.001);
    EXPECT_NEAR(p[0].height, 12.3, 0.001);
    EXPECT_NEAR(p[1].second, 6172000.0, 0.001);
    EXPECT_LT(p[1].height, -999.0);
}

// Two calls in one process give the same catalogue: automatic numbers and heights start afresh.
TEST_F(GeodimeterTest, TwoCallsGiveTheSameResult) {
    // The second group lacks number, code and signal height, so it depends on what the call
    // remembers. Anything kept from the first call would change it, for example the automatic
    // number from 1 to 2.
    write_raw({"5=1 4=A 7=10.0 8=100.0 6=1.5 9=3.0", "7=11.0 8=99.0 9=4.0"});
    to_catalogue();
    const std::string first = read_file(catalogue);
    to_catalogue();
    // The first 160 characters, at the head of the catalogue, are left out of the comparison; the
    // records after them must agree.
    EXPECT_EQ(read_file(catalogue).substr(160), first.substr(160));
    EXPECT_EQ(details(catalogue).back().number, "1");
}

} // namespace
} // namespace kvp::conv

namespace kvp::conv {
namespace {

// The label files shipped with the suite read an exported catalogue back, and name a label of
// a line that forms no record.
TEST_F(GeodimeterTest, ShippedLabelFiles) {
    const std::string data = KVP_TEST_DATA_DIR;
    // The installed label files are found from the test data folder by cutting its path at the
    // last "/modules/".
    const std::string install = data.substr(0, data.rfind("/modules/")) + "/shell/install/";
    // The fixture's own lower-case file must go first, or there would be two label files differing
    // in case alone on systems that tell them apart.
    std::filesystem::remove(path("geolab.txt"));
    std::filesystem::copy_file(install + "GEOLAB.TXT", path("GEOLAB.TXT"));
    const std::string in = path("in.pkt"), geo = path("out.geo");
    write_file(in, " 6 1001         K1          512345.678   6172345.500        12.300\r\n");
    to_geo(in, geo);
    // A lone distance after the exported point completes no group, so it must end up as a comment
    // with the label's name.
    write_file(raw, read_file(geo) + "9=12.5\r\n");
    for (const char* file : {"geodim_std.lab", "geodim_koord.lab"}) {
        SCOPED_TRACE(file);
        labels = install + file;
        to_catalogue();
        const auto p = points(catalogue);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_NEAR(p[0].second, 6172345.5, 0.001);
        // The literal is split because a hexadecimal escape takes in as many hex digits as follow,
        // and the "a" and "f" of the next letters would be read as part of it.
        EXPECT_EQ(comments(catalogue).back(), "Skr\xe5"
                                              "afstand          9=12.5");
    }
}

} // namespace
} // namespace kvp::conv

namespace kvp::conv {
namespace {

// A stop at the count message: the catalogue holds no older tail and the work file is gone.
TEST_F(GeodimeterTest, StopLeavesNoWorkFileAndAnEndedCatalogue) {
    write_raw({"5=1 4=A 7=10.0 8=100.0 9=3.0"});
    write_file(catalogue, std::string(5000, 'z') + "\r\n");
    // Runs in a process of its own, since the answer to the message ends the program. The
    // arguments after the function name follow the order of GEO2KVP's parameters.
    const auto r = testing::run_captured(
        KVPRUN_PATH, {"kvpconv", "GEO2KVP", "-1", raw, catalogue, labels, project}, {"KVPDLL_MSG_ANSWERS=1"});
    EXPECT_EQ(r.status, 0);
    // The record was complete before the message came, so the stop must not lose it.
    EXPECT_EQ(details(catalogue).size(), 1u);
    EXPECT_EQ(read_file(catalogue).find('z'), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path("KVP3.TMP")));
}

} // namespace
} // namespace kvp::conv
