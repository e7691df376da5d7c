// FRI2KVP: formats of fields and of column ranges, "!" format lines, the suite's records
// copied through, and the refusals of a bad file count or list file.
#include "modules/kvpconv/exports.h"
#include "modules/kvpconv/tests/conv_test_support.h"

namespace kvp::conv {
namespace {

using namespace kvp::modlib;
using testing::ConversionTest;

class FreeFormatTest : public ConversionTest {
  protected:
    static constexpr int32_t kAllFiles = 1 << 30;
    void SetUp() override {
        ConversionTest::SetUp();
        list = path("files.tmp");
        catalogue = path("out.pkt");
    }
    // Converts the files (each given by its lines) with `format` (none when empty).
    void convert(const std::vector<std::vector<std::string>>& files, const std::string& format = "",
                 int32_t count = kAllFiles) {
        std::string names;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string name = path("data" + std::to_string(i) + ".txt");
            std::string all;
            for (const std::string& l : files[i])
                all += l + "\r\n";
            write_file(name, all);
            names += name + "\r\n";
        }
        write_file(list, names);
        const int32_t n = count == kAllFiles ? static_cast<int32_t>(files.size()) : count;
        const int32_t source = format.empty() ? 0 : 1;
        FRI2KVP(&n, &source, project.data(), format.data(), list.data(), catalogue.data(),
                static_cast<int32_t>(project.size()), static_cast<int32_t>(format.size()),
                static_cast<int32_t>(list.size()), static_cast<int32_t>(catalogue.size()));
    }
    std::string list, catalogue;
};

TEST_F(FreeFormatTest, FormatsPlaceTheItems) {
    constexpr double M = -999.999;
    struct Case {
        std::string format, line;
        std::string number, code;
        double first, second, height;
    } cases[] = {
        {"PKT K1 K2 K3 KOD", "1001 512345.678 6172345.5 12.3 K1", "1001", "K1", 512345.678, 6172345.5, 12.3},
        {"X PKT K1 K2", "7 1001 10.0 20.0", "1001", "", 10.0, 20.0, M}, // a placeholder field
        // Column ranges: only those columns count, whatever stands between them.
        {"PKT(1-8) K1(10-20) K2(22-32)",
         testing::raw_line({{1, "1001"}, {9, "x"}, {10, "12.5"}, {21, ","}, {22, "33.25"}, {33, "44"}}), "1001", "",
         12.5, 33.25, M},
        {"K1 K2", "10.0 20.0 30.0", "1", "", 10.0, 20.0, M}, // no PKT: numbered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        convert({{c.line}}, c.format);
        const auto p = points(catalogue);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].number, c.number);
        if (!c.code.empty()) {
            EXPECT_EQ(p[0].code, c.code);
        }
        EXPECT_NEAR(p[0].first, c.first, 1e-3);
        EXPECT_NEAR(p[0].second, c.second, 1e-3);
        EXPECT_NEAR(p[0].height, c.height, 1e-3);
    }
}

TEST_F(FreeFormatTest, FormatLinesInTheFilesAndNumberingAcrossFiles) {
    // A later "!" line that names only K3 keeps the other items; a fused "!PKT" loses PKT.
    convert({{"! PKT K2 K1", "1001 20.0 10.0", "! X X X K3", "1002 21.0 11.0 5.5"}, {"1 2", "3 4"}});
    auto p = points(catalogue);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].number, "1001");
    EXPECT_NEAR(p[0].first, 10.0, 1e-9);
    EXPECT_NEAR(p[0].second, 20.0, 1e-9);
    EXPECT_NEAR(p[1].height, 5.5, 1e-9);
    EXPECT_EQ(p[2].number, "1"); // the second file's lines read with the same format
    EXPECT_EQ(log.messages.back(), count_text(4));

    convert({{"!PKT K1 K2", "1001 10.0 20.0", "5 6 7", ""}, {"8 9 10"}});
    p = points(catalogue);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].number, "1"); // numbered: PKT was fused with the "!"
    EXPECT_NEAR(p[0].first, 1001.0, 1e-9);
    EXPECT_EQ(p[3].number, "4");
    EXPECT_NEAR(p[2].first, -999.999, 1e-9); // a blank line: all missing
}

TEST_F(FreeFormatTest, WithoutAFormatTheSuiteRecordsAreCopied) {
    convert({{" 6 1001        K1         512345.678   6172345.500       12.300",
              " 2 S1          ST              1.500", " 8 M\xe5lt 12.3", "10 a text record", "12 junk", "",
              " 4 1002        K2           100.0000     99.0000      1.500     12.345"}});
    const auto r = records(catalogue);
    // the data-file comment, the point, the station, the comment, the detail
    ASSERT_EQ(types(catalogue), (std::vector<int32_t>{8, 6, 2, 8, 4}));
    const auto p = point(r[1]);
    EXPECT_EQ(p.number, "1001");
    EXPECT_NEAR(p.second, 6172345.5, 1e-9);
    EXPECT_NE(r[2].line.find("S1"), std::string::npos);
    EXPECT_EQ(std::string(trim_right(r[3].line.substr(4))), "M\xe5lt 12.3");
    EXPECT_NEAR(detail(r[4]).distance, 12.345, 1e-9);
    // The type 12 line and the line without a type are reported and not counted.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(std::string(trim_right(log.errors[0])), "Post type: 12 ikke fundet");
    EXPECT_EQ(log.messages.back(), count_text(5));
}

TEST_F(FreeFormatTest, BadFileCountsAndListFilesAreRefused) {
    for (const int32_t count : {0, 6, -1000}) {
        log.errors.clear();
        log.messages.clear();
        convert({{"1 2 3"}}, "PKT K1 K2", count);
        EXPECT_EQ(log.errors.size(), 1u) << count;
        EXPECT_TRUE(log.messages.empty()) << count;
        EXPECT_FALSE(std::filesystem::exists(catalogue));
    }
    // A list file naming a missing data file: reported, no catalogue, no count.
    log.errors.clear();
    log.messages.clear();
    write_file(list, path("nowhere.txt") + "\r\n");
    const int32_t one = 1, zero = 0;
    FRI2KVP(&one, &zero, project.data(), nullptr, list.data(), catalogue.data(), static_cast<int32_t>(project.size()),
            0, static_cast<int32_t>(list.size()), static_cast<int32_t>(catalogue.size()));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Fil findes ikke"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(list)); // deleted once read
    EXPECT_TRUE(log.messages.empty());
    // No list file at all.
    log.errors.clear();
    FRI2KVP(&one, &zero, project.data(), nullptr, list.data(), catalogue.data(), static_cast<int32_t>(project.size()),
            0, static_cast<int32_t>(list.size()), static_cast<int32_t>(catalogue.size()));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(std::string(trim_right(log.errors[0])), "TMP fil kan ikke findes !");
    EXPECT_TRUE(log.messages.empty());
}

} // namespace
} // namespace kvp::conv
