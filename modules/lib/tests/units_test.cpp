#include <sys/stat.h>

#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

class UnitsTest : public LibraryTest {
  protected:
    UnitTable& units() { return lib().units; }
};

TEST_F(UnitsTest, RewrittenFileKeepsNoOlderTail) {
    const std::string file = path("cat.pkt");
    write_file(file, "line one\r\nline two\r\nline three\r\nline four\r\n");
    ASSERT_EQ(units().open(1, file, UnitMode::OldOrNew), OpenResult::Opened);
    ASSERT_TRUE(units().write_line(1, "new"));
    units().close(1);
    EXPECT_EQ(read_file(file), "new\r\n");

    // Read two lines, step back over the second and write in its place.
    write_file(file, "a\nb\nc\nd\n");
    ASSERT_EQ(units().open(1, file, UnitMode::Old), OpenResult::Opened);
    std::string line;
    ASSERT_EQ(units().read_line(1, line), ReadStatus::Ok);
    ASSERT_EQ(units().read_line(1, line), ReadStatus::Ok);
    EXPECT_EQ(line, "b");
    ASSERT_TRUE(units().backspace(1));
    ASSERT_EQ(units().read_line(1, line), ReadStatus::Ok);
    EXPECT_EQ(line, "b");
    ASSERT_TRUE(units().write_line(1, "X"));
    ASSERT_TRUE(units().rewind(1)); // rewinding ends the file at the write, too
    std::vector<std::string> all;
    while (units().read_line(1, line) == ReadStatus::Ok)
        all.push_back(line);
    EXPECT_EQ(all, (std::vector<std::string>{"a", "b", "X"}));
    units().close(1);

    // A file opened only to be read is left as it was.
    write_file(file, "keep\nme\n");
    ASSERT_EQ(units().open(1, file, UnitMode::OldOrNew), OpenResult::Opened);
    ASSERT_EQ(units().read_line(1, line), ReadStatus::Ok);
    units().close(1);
    EXPECT_EQ(read_file(file), "keep\nme\n");
}

TEST_F(UnitsTest, AppendAndStepBackOverTheEnd) {
    const std::string file = path("log.txt");
    write_file(file, "one\r\ntwo"); // no line end after the last line
    ASSERT_EQ(units().open(2, file, UnitMode::Append), OpenResult::Opened);
    ASSERT_TRUE(units().write_line(2, "three"));
    units().close(2);
    EXPECT_EQ(read_file(file), "one\r\ntwothree\r\n");

    ASSERT_EQ(units().open(2, file, UnitMode::Old), OpenResult::Opened);
    std::string line;
    while (units().read_line(2, line) == ReadStatus::Ok) {
    }
    ASSERT_TRUE(units().backspace(2)); // over the end of the file: the next line is appended
    ASSERT_TRUE(units().write_line(2, "four"));
    units().close(2);
    EXPECT_EQ(read_file(file), "one\r\ntwothree\r\nfour\r\n");
}

TEST_F(UnitsTest, OpenForms) {
    const std::string missing = path("none.pkt");
    EXPECT_EQ(units().open(3, missing, UnitMode::Old), OpenResult::Missing);
    EXPECT_EQ(units().open(3, missing, UnitMode::SharedRead), OpenResult::Missing);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(units().open(3, dir.string(), UnitMode::OldOrNew), OpenResult::Failed); // a folder
    EXPECT_EQ(units().open(3, "", UnitMode::OldOrNew), OpenResult::Failed);

    const std::string file = path("shared.pkt");
    write_file(file, "x\n");
    ASSERT_EQ(units().open(3, file, UnitMode::SharedRead), OpenResult::Opened);
    EXPECT_FALSE(units().write_line(3, "no")); // read only
    EXPECT_TRUE(units().is_open_file(file));
    EXPECT_TRUE(units().is_open_file(dir.string() + "/./shared.pkt"));
    EXPECT_FALSE(units().is_open_file(missing));
    EXPECT_EQ(units().path(3), file);
    units().close(3);
    EXPECT_FALSE(units().is_open_file(file));

    // Byte access at 1-based positions.
    const std::string data = path("table.dbf");
    ASSERT_EQ(units().open(4, data, UnitMode::Bytes), OpenResult::Opened);
    ASSERT_TRUE(units().write_bytes(4, 1, "ABCDEF"));
    ASSERT_TRUE(units().write_bytes(4, 3, "x"));
    char buf[10] = {};
    EXPECT_EQ(units().read_bytes(4, 2, buf, 10), 5);
    EXPECT_EQ(std::string(buf, 5), "BxDEF");
    std::string line;
    EXPECT_EQ(units().read_line(4, line), ReadStatus::Error); // no lines in a byte stream
    units().close(4, true);
    EXPECT_FALSE(std::filesystem::exists(data));

    EXPECT_EQ(units().read_line(77, line), ReadStatus::Error);
    EXPECT_FALSE(units().write_line(77, "x"));
}

TEST_F(UnitsTest, LongLinesAreCut) {
    const std::string file = path("long.txt");
    write_file(file, std::string(UnitTable::kMaxLine + 100, 'a') + "\nnext\n");
    ASSERT_EQ(units().open(5, file, UnitMode::Old), OpenResult::Opened);
    std::string line;
    ASSERT_EQ(units().read_line(5, line), ReadStatus::Ok);
    EXPECT_EQ(line.size(), UnitTable::kMaxLine);
    ASSERT_EQ(units().read_line(5, line), ReadStatus::Ok);
    EXPECT_EQ(line, "next");
    EXPECT_EQ(units().read_line(5, line), ReadStatus::End);
    units().close(5);

    // Lines padded or cut to a width, both ways.
    ASSERT_EQ(units().open(5, file, UnitMode::OldOrNew), OpenResult::Opened);
    ASSERT_TRUE(units().write_line(5, "abc", 5));
    ASSERT_TRUE(units().write_line(5, "abcdefgh", 5));
    ASSERT_TRUE(units().rewind(5));
    char fixed[4];
    ASSERT_EQ(units().read_line(5, Text(fixed)), ReadStatus::Ok);
    EXPECT_EQ(std::string(fixed, 4), "abc ");
    ASSERT_EQ(units().read_line(5, Text(fixed)), ReadStatus::Ok);
    EXPECT_EQ(std::string(fixed, 4), "abcd");
    units().close(5);
    EXPECT_EQ(read_file(file), "abc  \r\nabcde\r\n");
}

TEST_F(UnitsTest, NewFormEmptiesAnExistingFile) {
    const std::string file = path("out.pkt");
    write_file(file, "an older and longer catalogue\r\nsecond line\r\n");
    ASSERT_EQ(units().open(6, file, UnitMode::New), OpenResult::Opened);
    std::string line;
    EXPECT_EQ(units().read_line(6, line), ReadStatus::End); // nothing of the old file is left
    units().close(6);
    EXPECT_EQ(read_file(file), "");
    ASSERT_EQ(units().open(6, path("fresh.pkt"), UnitMode::New), OpenResult::Opened);
    ASSERT_TRUE(units().write_line(6, "x"));
    units().close(6);
    EXPECT_EQ(read_file(path("fresh.pkt")), "x\r\n");
}

} // namespace
} // namespace kvp::modlib
