#include <fcntl.h>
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


using testing::names_in;

class UnitFilesTest : public LibraryTest {
  protected:
    UnitTable& units() { return lib().units; }

    std::vector<std::string> lines_of(const std::string& bytes) {
        const std::string file = path("lines.txt");
        write_file(file, bytes);
        std::vector<std::string> lines;
        EXPECT_EQ(units().open(9, file, UnitMode::Old), OpenResult::Opened);
        std::string line;
        while (units().read_line(9, line) == ReadStatus::Ok)
            lines.push_back(line);
        units().close(9);
        return lines;
    }

    // The access mode of the descriptor the process holds on `file`, or -1 when it holds none.
    static int access_mode_of_open(const std::string& file) {
        for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code ec;
            if (std::filesystem::read_symlink(e.path(), ec).string() != file) continue;
            std::ifstream info("/proc/self/fdinfo/" + e.path().filename().string());
            std::string key, value;
            while (info >> key >> value)
                if (key == "flags:") return static_cast<int>(std::stol(value, nullptr, 8)) & O_ACCMODE;
        }
        return -1;
    }
};

TEST_F(UnitFilesTest, EveryLineEndEndsALine) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::string near_buffer_end(UnitTable::kBufferSize - 1, 'x'); // its CR ends a buffer
    const Case cases[] = {
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"CR alone", "a\rb\rc", {"a", "b", "c"}},
        {"mixed", "a\rb\r\nc\nd", {"a", "b", "c", "d"}},
        {"CR at the end", "a\r", {"a"}},
        {"empty lines", "\r\r\n\n", {"", "", ""}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"CR LF across two buffers", near_buffer_end + "\r\nz\r\n", {near_buffer_end, "z"}},
        {"CR alone at a buffer's end", near_buffer_end + "\rz", {near_buffer_end, "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lines_of(c.bytes), c.lines);
    }
    // Stepping back over a line ended by a lone CR.
    write_file(path("cr.txt"), "one\rtwo\rthree\r");
    ASSERT_EQ(units().open(9, path("cr.txt"), UnitMode::Old), OpenResult::Opened);
    std::string line;
    units().read_line(9, line);
    units().read_line(9, line);
    ASSERT_TRUE(units().backspace(9));
    ASSERT_EQ(units().read_line(9, line), ReadStatus::Ok);
    EXPECT_EQ(line, "two");
    units().close(9);
}

// Lines of many lengths and every line end across several buffers: each line read, stepped
// back over and read again is the same line, also where it starts in an earlier buffer than
// it ends and where it is longer than a buffer; two steps back reach the line before.
TEST_F(UnitFilesTest, SteppingBackOverEachLineOfALargeFile) {
    const char* const ends[] = {"\n", "\r\n", "\r"};
    std::string bytes;
    std::vector<std::string> lines;
    for (int i = 0; bytes.size() < 3 * UnitTable::kBufferSize; ++i) {
        std::string line(static_cast<std::size_t>(i * 37 % 301), static_cast<char>('a' + i % 26));
        if (i == 500) line.assign(UnitTable::kMaxLine + 10, 'L'); // read back cut to kMaxLine
        bytes += line + ends[i % 3];
        line.resize(std::min(line.size(), UnitTable::kMaxLine));
        lines.push_back(line);
    }
    write_file(path("big.txt"), bytes);
    ASSERT_EQ(units().open(9, path("big.txt"), UnitMode::Old), OpenResult::Opened);
    std::string line, again;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(units().read_line(9, line), ReadStatus::Ok) << i;
        ASSERT_EQ(line, lines[i]) << i;
        ASSERT_TRUE(units().backspace(9));
        ASSERT_EQ(units().read_line(9, again), ReadStatus::Ok) << i;
        ASSERT_EQ(again, lines[i]) << i;
        if (i == 0 || i % 7 != 0) continue;
        // Two steps back: to the line before, then on from there.
        ASSERT_TRUE(units().backspace(9));
        ASSERT_TRUE(units().backspace(9));
        ASSERT_EQ(units().read_line(9, again), ReadStatus::Ok) << i;
        ASSERT_EQ(again, lines[i - 1]) << i;
        ASSERT_EQ(units().read_line(9, again), ReadStatus::Ok) << i;
        ASSERT_EQ(again, lines[i]) << i;
    }
    EXPECT_EQ(units().read_line(9, line), ReadStatus::End);
    units().close(9);
}

TEST_F(UnitFilesTest, AFileWrittenFromItsStartReplacesTheOldOneWhenClosed) {
    const std::string file = path("cat.pkt");
    const std::string old = "an older catalogue\r\nof two lines\r\n";
    for (const UnitMode mode : {UnitMode::OldOrNew, UnitMode::New, UnitMode::Old}) {
        SCOPED_TRACE(static_cast<int>(mode));
        write_file(file, old);
        ::chmod(file.c_str(), 0640);
        ASSERT_EQ(units().open(1, file, mode), OpenResult::Opened);
        for (int i = 0; i < 1000; ++i)
            ASSERT_TRUE(units().write_line(1, "line " + std::to_string(i)));
        EXPECT_EQ(read_file(file), old); // until it is closed
        // Written beside it, a buffer at a time: the first line went out alone.
        const std::vector<std::string> names = names_in(dir);
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(std::filesystem::file_size(dir / names[0]), 8u) << names[0];
        units().close(1);
        const std::vector<std::string> lines = read_lines(file);
        ASSERT_EQ(lines.size(), 1000u); // nothing of the old file after them
        EXPECT_EQ(lines[999], "line 999");
        EXPECT_EQ(names_in(dir), std::vector<std::string>{"cat.pkt"});
        struct stat st {};
        ::stat(file.c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
    }

    // A file only read is left as it was, and no file is left beside it.
    write_file(file, old);
    ASSERT_EQ(units().open(1, file, UnitMode::OldOrNew), OpenResult::Opened);
    std::string line;
    ASSERT_EQ(units().read_line(1, line), ReadStatus::Ok);
    units().close(1);
    EXPECT_EQ(read_file(file), old);
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"cat.pkt"});

    // Through a link, the file linked to is replaced and the link stays a link.
    std::filesystem::create_directories(dir / "real");
    write_file(path("real/target.pkt"), old);
    std::filesystem::create_symlink(dir / "real/target.pkt", dir / "link.pkt");
    ASSERT_EQ(units().open(1, path("link.pkt"), UnitMode::OldOrNew), OpenResult::Opened);
    ASSERT_TRUE(units().write_line(1, "new"));
    units().close(1);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.pkt"));
    EXPECT_EQ(read_file(path("real/target.pkt")), "new\r\n");
}

TEST_F(UnitFilesTest, InputsAreOpenedReadOnlyAndOnlyRegularFiles) {
    const std::string file = path("in.pkt");
    write_file(file, "x\r\n");
    for (const UnitMode mode : {UnitMode::Old, UnitMode::SharedRead, UnitMode::OldOrNew}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ASSERT_EQ(units().open(2, file, mode), OpenResult::Opened);
        EXPECT_EQ(access_mode_of_open(file), O_RDONLY);
        units().close(2);
    }

    // A FIFO is refused at once, whichever way it is opened (an ordinary open would wait for a
    // writer, and a read then wait for ever); so is a device read from.
    const std::string fifo = path("raw.gsi");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const UnitMode mode : {UnitMode::Old, UnitMode::SharedRead, UnitMode::OldOrNew, UnitMode::New,
                                UnitMode::Append, UnitMode::Bytes})
        EXPECT_EQ(units().open(3, fifo, mode), OpenResult::Failed) << static_cast<int>(mode);
    EXPECT_EQ(units().open(3, "/dev/zero", UnitMode::Old), OpenResult::Failed);
    int32_t status = 6;
    opfile_(3, fifo, kOpenOld, status);
    EXPECT_EQ(status, kBadName);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo)); // and it is left as it is
}

} // namespace
} // namespace kvp::modlib
