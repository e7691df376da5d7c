/*
 * Checks the code database calls on dBASE tables: opening, searching, reading, appending and
 * writing. Tables come either from GDAL's tools, which also read the result back as an independent
 * check, or from make_dbf, which builds them byte by byte and can make faulty ones. The open table
 * lives in the library's shared state, so a test opens a table first, works on it through the
 * field names and 1-based record numbers, and closes it before it examines the file's bytes. A
 * refused table must leave that state empty and its unit closed.
 */
#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::find_program;
using testing::LibraryTest;
using testing::run_program;

// One column of a table for make_dbf. The length goes into a single byte of the descriptor, hence
// its upper limit.
struct Field {
    std::string name;
    char type;
    int length; // 0 to 255
    int decimals;
};

// A dBASE III table of these fields and records (each record's fields as text, padded).
std::string make_dbf(const std::vector<Field>& fields, const std::vector<std::vector<std::string>>& records,
                     int record_length = -1) {
    // Starts at 1 for the deletion mark that precedes the fields in each record.
    int sum = 1;
    for (const Field& f : fields)
        sum += f.length;
    // A caller gives a length only to make a header that disagrees with its fields.
    if (record_length < 0) record_length = sum;
    // 32 bytes of header, 32 for each field and the closing 0x0d: one field gives 65, two give 97.
    const int header_length = 32 + 32 * static_cast<int>(fields.size()) + 1;
    std::string b(32, '\0');
    b[0] = 3;
    b[1] = 124;
    b[2] = 1;
    b[3] = 15;
    const auto n = static_cast<uint32_t>(records.size());
    // The record count is stored in four bytes, lowest byte first.
    for (int i = 0; i < 4; ++i)
        b[4 + i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    // Two bytes, low one first: 31 fields give 1025, stored as 1 and 4.
    b[8] = static_cast<char>(header_length & 0xFF);
    b[9] = static_cast<char>(header_length >> 8);
    b[10] = static_cast<char>(record_length & 0xFF);
    b[11] = static_cast<char>(record_length >> 8);
    for (const Field& f : fields) {
        std::string d(32, '\0');
        // At most 10 characters are replaced by as many, so the descriptor stays 32 bytes long and
        // a zero byte always ends the name.
        d.replace(0, std::min<std::size_t>(f.name.size(), 10), f.name.substr(0, 10));
        d[11] = f.type;
        d[16] = static_cast<char>(f.length);
        d[17] = static_cast<char>(f.decimals);
        b += d;
    }
    b += '\x0d';
    for (const auto& r : records) {
        // The blank marks the record as not deleted; an asterisk here would mark it as deleted.
        std::string rec = " ";
        // A record with fewer values than there are fields gets blanks for the rest.
        for (std::size_t k = 0; k < fields.size(); ++k)
            rec += padded(k < r.size() ? r[k] : "", static_cast<std::size_t>(fields[k].length));
        b += padded(rec, static_cast<std::size_t>(record_length));
    }
    b += '\x1a';
    return b;
}

// Wraps the calls so that each answer comes back as a value. The start values (-1 and '#') are
// ones the calls do not give for these tables, which shows when a call left its output alone.
class CodeDbTest : public LibraryTest {
  protected:
    int32_t open(const std::string& name) {
        int32_t status = -1;
        open_db_(name, status);
        return status;
    }
    // Gives the number of the first matching record from start onwards, start included, or 0 when
    // there is none.
    int32_t seek(const std::string& field, const std::string& value, int32_t start = 1) {
        int32_t found = -1;
        seek_db_(field, value, start, found);
        return found;
    }
    std::string read(const std::string& field, int32_t record, std::size_t width = 30) {
        // The width of this text is the room the caller offers: a longer field is cut to it, a
        // shorter one is filled up with blanks.
        std::string value(width, '#');
        read_db_(field, record, value);
        return value;
    }
};

TEST_F(CodeDbTest, TableWrittenByGdalIsSearchedReadAndExtended) {
    const std::string ogr2ogr = find_program("ogr2ogr"), ogrinfo = find_program("ogrinfo");
    // Only this test needs the GDAL tools; the others build their tables with make_dbf.
    if (ogr2ogr.empty() || ogrinfo.empty()) GTEST_SKIP() << "GDAL's ogr2ogr and ogrinfo are not installed";
    write_file(path("koder.csv"),
               "KODE,NAVN,NIVEAU,HOEJDE\nKL1,Skel,21,2.5\nBYG,Bygning,5,10.25\nKL1,Skel igen,22,0\n");
    // Without this file GDAL would take the CSV columns as text of no set width; the types fix the
    // lengths, decimals and offsets checked below.
    write_file(path("koder.csvt"), "\"String(10)\",\"String(30)\",\"Integer(8)\",\"Real(10.2)\"\n");
    ASSERT_TRUE(run_program({ogr2ogr, "-f", "ESRI Shapefile", path("KODER.dbf"), path("koder.csv")}));

    inikat_();
    ASSERT_EQ(open(path("koder.dbf")), 0); // found whatever the case of its name
    const LibState& s = lib();
    EXPECT_EQ(s.db3.db_open, 1);
    EXPECT_EQ(s.db1.db_record_count, 3);
    EXPECT_EQ(s.db1.db_field_count, 4);
    EXPECT_EQ(s.db1.db_field_length[3], 10);
    EXPECT_EQ(s.db1.db_field_decimals[3], 2);
    // Offsets count from the first field and leave out the deletion mark: 10 for KODE and 30 for
    // NAVN put NIVEAU at 40.
    EXPECT_EQ(s.db1.db_field_offset[2], 40);
    EXPECT_EQ(s.res8.catalogue_count, 1); // recorded once
    EXPECT_EQ(s.res8.catalogue_kinds[0], 10);

    EXPECT_EQ(seek("KODE", "KL1"), 1);
    // Record 1 matches too but lies before the start, so the search goes on to record 3.
    EXPECT_EQ(seek("KODE", "KL1", 2), 3);
    EXPECT_EQ(seek("KODE   ", "BYG"), 2); // the field name's trailing blanks do not count
    EXPECT_EQ(seek("KODE", "kl1"), 0);
    EXPECT_EQ(seek("KODE", "KL1", 5), 0);
    EXPECT_EQ(seek("NIVEAU", "21"), 0); // numbers are right-aligned: leading blanks count
    EXPECT_EQ(seek("NIVEAU", "      21"), 1);
    int32_t found = -1;
    // Both values must be in the same record: record 1 has KL1 but another NAVN, so record 3 is
    // the answer.
    seek2_db_("KODE", "KL1", "NAVN", "Skel igen", 1, found);
    EXPECT_EQ(found, 3);
    // Both values occur in the table, but in records 2 and 1, so no record matches.
    seek2_db_("KODE", "BYG", "NAVN", "Skel", 1, found);
    EXPECT_EQ(found, 0);

    EXPECT_EQ(read("NAVN", 2), padded("Bygning", 30));
    EXPECT_EQ(read("NAVN", 2, 5), "Bygni");
    EXPECT_EQ(read("NIVEAU", 1, 8), "      21");
    EXPECT_EQ(read("HOEJDE", 2, 10), "     10.25");

    // Field names match exactly.
    EXPECT_EQ(seek("KOD", "KL1"), 0);
    EXPECT_EQ(seek("kode", "KL1"), 0);
    EXPECT_EQ(read("KOD", 1, 4), "####");
    EXPECT_EQ(read("NAVN", 4, 4), "####"); // no such record

    // The new record must exist before it is written to, since a write to a record number beyond
    // the count does nothing.
    append_db_();
    EXPECT_EQ(s.db1.db_record_count, 4);
    write_db_("KODE", 4, "NY1");
    write_db_("NAVN", 4, "Ny r\xe6kke");
    // Given without blanks, the number is stored right-aligned in its 8 characters, as the search
    // and the read below show.
    write_db_("NIVEAU", 4, "12");
    write_db_("HOEJDE", 4, "3.75");
    write_db_("NAVN", 1, "\xc6ndret skel");
    write_db_("KOD", 1, "XXX");  // no such field: nothing written
    write_db_("NAVN", 9, "XXX"); // no such record: nothing written
    EXPECT_EQ(seek("NIVEAU", "      12"), 4);
    EXPECT_EQ(read("NIVEAU", 4, 8), "      12");
    close_db_();

    const std::string bytes = read_file(path("KODER.dbf"));
    // Each record takes 59 bytes (1 + 10 + 30 + 8 + 10). The single extra byte shows that the new
    // record took the place of the old end mark instead of following it. The lengths in the state
    // can still be read after the close.
    EXPECT_EQ(bytes.size(),
              static_cast<std::size_t>(s.db1.db_header_length + 4 * s.db1.db_record_length + 1));
    EXPECT_EQ(bytes.back(), '\x1a');

    const std::optional<std::string> info = run_program({ogrinfo, "-al", "-q", path("KODER.dbf")});
    ASSERT_TRUE(info);
    // GDAL counts features from 0, so the fourth record is number 3.
    EXPECT_NE(info->find("OGRFeature(KODER):3"), std::string::npos) << *info;
    EXPECT_NE(info->find("KODE (String) = NY1"), std::string::npos) << *info;
    // The table holds the one-byte character \xe6, which ogrinfo prints as two bytes of UTF-8.
    EXPECT_NE(info->find("NAVN (String) = Ny r\xc3\xa6kke"), std::string::npos) << *info;
    EXPECT_NE(info->find("NIVEAU (Integer) = 12"), std::string::npos) << *info;
    EXPECT_NE(info->find("HOEJDE (Real) = 3.75"), std::string::npos) << *info;
    EXPECT_NE(info->find("NAVN (String) = \xc3\x86ndret skel"), std::string::npos) << *info;
    EXPECT_NE(info->find("NAVN (String) = Bygning"), std::string::npos) << *info;
    EXPECT_EQ(info->find("XXX"), std::string::npos) << *info;

    // A table with a field longer than the blocks hold, as GDAL writes it.
    write_file(path("lang.csv"), "KEY,BESKRIVELSE\na,x\n");
    write_file(path("lang.csvt"), "\"String(4)\",\"String(200)\"\n");
    ASSERT_TRUE(run_program({ogr2ogr, "-f", "ESRI Shapefile", path("lang.dbf"), path("lang.csv")}));
    EXPECT_EQ(open(path("lang.dbf")), 3);
    EXPECT_EQ(s.db3.db_open, 0);
    EXPECT_EQ(s.db1.db_field_count, 0);
    EXPECT_FALSE(lib().units.is_open(12));
}

TEST_F(CodeDbTest, EmptyTableAndNumberFields) {
    write_file(path("tom.dbf"), make_dbf({{"KEY", 'C', 6, 0}, {"VAL", 'N', 8, 0}}, {}));
    ASSERT_EQ(open(path("tom.dbf")), 0);
    // A blank value could match a blank field, but here there is no record to compare.
    EXPECT_EQ(seek("KEY", ""), 0);
    EXPECT_EQ(seek("KEY", "A"), 0);
    append_db_();
    write_db_("VAL", 1, "12");
    write_db_("KEY", 1, "ABCDEFGHIJ"); // cut at the field's length
    EXPECT_EQ(read("KEY", 1, 10), "ABCDEF    ");
    EXPECT_EQ(seek("VAL", "      12"), 1);
    close_db_();
    const std::string bytes = read_file(path("tom.dbf"));
    // Two fields give a header of 97 bytes; the record after it takes 15 (1 + 6 + 8) and the end
    // mark 1.
    const std::size_t header = 32 + 64 + 1;
    ASSERT_EQ(bytes.size(), header + 15 + 1);
    EXPECT_EQ(bytes.substr(header), " ABCDEF      12\x1a");
    EXPECT_EQ(bytes[4], 1); // the record count

    // A field name given with leading blanks is compared as it is.
    write_file(path("ab.dbf"), make_dbf({{"ABKEY", 'C', 4, 0}, {"KEY", 'C', 4, 0}}, {{"a", "b"}}));
    ASSERT_EQ(open(path("ab.dbf")), 0);
    EXPECT_EQ(read("KEY", 1, 4), "b   ");
    // With its two blanks the name is as long as ABKEY and ends the same way, yet it must match
    // neither field.
    EXPECT_EQ(read("  KEY", 1, 4), "####");
    // A record marked as deleted is still found and read.
    close_db_();
    std::string deleted = make_dbf({{"KEY", 'C', 4, 0}}, {{"x"}});
    // The first byte after the 65 bytes of header is the deletion mark of record 1.
    deleted[32 + 32 + 1] = '*';
    write_file(path("del.dbf"), deleted);
    ASSERT_EQ(open(path("del.dbf")), 0);
    EXPECT_EQ(seek("KEY", "x"), 1);
    close_db_();
}

// A table in a folder whose path is longer than 60 characters (the shell's project folders
// often are) is opened by its whole name.
TEST_F(CodeDbTest, ALongPathIsNotCut) {
    // The folders and the file name come to 80 characters with their separators, so the path
    // passes 60 wherever the test folder lies.
    const std::filesystem::path folder = dir / "Projekter 2024" / std::string(40, 'k') / "Kontroltabeller";
    std::filesystem::create_directories(folder);
    const std::string table = (folder / "dsfl.dbf").string();
    ASSERT_GT(table.size(), 60u);
    write_file(table, make_dbf({{"KEY", 'C', 6, 0}}, {{"ABC"}}));
    ASSERT_EQ(open(table), 0);
    EXPECT_EQ(seek("KEY", "ABC"), 1);
    close_db_();
}

TEST_F(CodeDbTest, TablesTheBlocksCannotHoldAreRefused) {
    EXPECT_EQ(open(path("none.dbf")), 2);
    // Opening a missing table must not create it.
    EXPECT_FALSE(std::filesystem::exists(path("none.dbf")));

    write_file(path("ok.dbf"), make_dbf({{"KEY", 'C', 4, 0}}, {{"a"}}));
    int32_t status = 4;
    // Unit 5 holds the file while the database call tries to open it.
    opfile_(5, path("ok.dbf"), kOpenOld, status);
    EXPECT_EQ(open(path("ok.dbf")), 1); // open elsewhere in the library
    lib().units.close(5);

    std::vector<Field> many;
    // One field more than the 30 that are accepted at the end of this test.
    for (int i = 0; i < 31; ++i)
        many.push_back({"F" + std::to_string(i), 'C', 2, 0});
    // Each table has one fault, and the cuts are chosen by the layout. 20 bytes end inside the
    // 32-byte header, and 60 end inside the first descriptor. In the last case the header promises
    // two records of 5 bytes, but only 7 bytes follow it: one whole record and 2 bytes of the
    // next.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"31 fields", make_dbf(many, {})},
        {"a field of 200 characters", make_dbf({{"LANG", 'C', 200, 0}}, {{"x"}})},
        {"a field of 81 characters", make_dbf({{"LANG", 'C', 81, 0}}, {})},
        {"a short header", make_dbf({{"KEY", 'C', 4, 0}}, {}).substr(0, 20)},
        {"descriptors cut off", make_dbf({{"KEY", 'C', 4, 0}, {"VAL", 'C', 4, 0}}, {}).substr(0, 60)},
        {"fields longer than the record", make_dbf({{"KEY", 'C', 40, 0}}, {}, 10)},
        {"an empty file", ""},
        {"more records than the file holds",
         make_dbf({{"KEY", 'C', 4, 0}}, {{"a"}, {"b"}}).substr(0, 32 + 32 + 1 + 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same name is used for every case, so a refused file must not stay open.
        write_file(path("bad.dbf"), c.bytes);
        EXPECT_EQ(open(path("bad.dbf")), 3);
        EXPECT_EQ(lib().db3.db_open, 0);
        EXPECT_EQ(lib().db1.db_field_count, 0);
        EXPECT_EQ(lib().db1.db_record_count, 0);
        EXPECT_FALSE(lib().units.is_open(12));
        // With no table open a search finds nothing, even for a blank value.
        EXPECT_EQ(seek("KEY", ""), 0);
    }
    // 30 fields of 80 characters are what the blocks hold.
    std::vector<Field> full;
    for (int i = 0; i < 30; ++i)
        full.push_back({"F" + std::to_string(i), 'C', 80, 0});
    write_file(path("full.dbf"), make_dbf(full, {{"a"}}));
    EXPECT_EQ(open(path("full.dbf")), 0);
    // The last field starts 2320 characters into the record (29 * 80). The record gave a value for
    // F0 only, so blanks are expected here.
    EXPECT_EQ(read("F29", 1, 3), "   ");
}

} // namespace
} // namespace kvp::modlib
