// The readers of the project's files on damaged and arbitrary bytes: they answer a status or
// report, and never crash, hang or grow without bound.
#include <cstring>
#include <tuple>

#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

class ArbitraryFilesTest : public LibraryTest {
  protected:
    // The fixed seed gives each test the same sequence of numbers on every run, so a failing round
    // can be repeated.
    std::mt19937 rng{4711};
    // A seed with some of its bytes changed, cut, or followed by random bytes.
    std::string mutate(const std::string& seed) {
        std::string s = seed;
        // From 0 to 11 changes: a round with none, no cut and no tail hands the reader the seed as
        // it is.
        const int changes = static_cast<int>(rng() % 12);
        // The test for an empty text keeps the modulo below from dividing by zero.
        for (int i = 0; i < changes && !s.empty(); ++i)
            s[rng() % s.size()] = static_cast<char>(rng() % 256);
        // One time in four the text is cut to a length from 0 to its full size; the + 1 makes the
        // full size possible and keeps the modulo valid for an empty text.
        if (rng() % 4 == 0) s.resize(rng() % (s.size() + 1));
        if (rng() % 4 == 0)
            for (int i = static_cast<int>(rng() % 200); i > 0; --i)
                s += static_cast<char>(rng() % 256);
        return s;
    }
};

TEST_F(ArbitraryFilesTest, SettingsAndAdministrationFiles) {
    std::string seed = read_file(std::string(KVP_DEMO_DIR) + "/tovr.par");
    const std::string admin = read_file(std::string(KVP_DEMO_DIR) + "/tovr.adm");
    // An empty seed would give mutate nothing to change, and the rounds would try little more than
    // short random tails.
    ASSERT_FALSE(seed.empty());
    for (int round = 0; round < 150; ++round) {
        write_file(path("TOVR.PAR"), mutate(seed));
        write_file(path("TOVR.ADM"), mutate(admin));
        getpar_(dir.string());
        const LibState& s = lib();
        // Damaged settings may still be readable, so both answers are right; what must hold is
        // that the values below stay in range, whatever the file says.
        ASSERT_TRUE(s.siv1.settings_failed == 0 || s.siv1.settings_failed == 1);
        ASSERT_GE(s.res2.page_length, 20);
        ASSERT_LE(s.res2.page_length, 9999);
        const char d = s.res3.listing_decimals[0].c[0];
        ASSERT_TRUE(d >= '0' && d <= '4');
    }
}

TEST_F(ArbitraryFilesTest, FilterFilesAndCodeTables) {
    const std::string filter = "47 100>200\r\n48 KL1>KL9\r\n47 7\r\n 8 remark\r\n";
    const std::string table =
        "Kodetabel V6\r\nKL1234 AB 12345      3 21   7 2  1 105 CELL12    2.50    1.25 Skel\r\n"
        "!TYP   2   7\r\n!TXT  20  25\r\n*KL77              1.5\r\n999\r\n";
    for (int round = 0; round < 300; ++round) {
        write_file(path("f.fil"), mutate(filter));
        // The start value lies outside the accepted answers, so a call that sets no status fails
        // the check.
        int32_t status = -1;
        lib().res7.filter_on_read.set("JA");
        setfil2_(path("f.fil"), status);
        ASSERT_TRUE(status >= 0 && status <= 2);
        ASSERT_LE(lib().filt2.number_range_count, 20);
        // A full ten characters with no terminating null: the length comes from the array, not
        // from a string end.
        char code[10] = {'K', 'L', '5', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        int32_t rejected = 1;
        filter_("150", code, rejected);
        ASSERT_TRUE(rejected == 0 || rejected == -1);

        write_file(path("t.kod"), mutate(table));
        status = 0;
        opfile_(40, path("t.kod"), kOpenOld, status);
        ASSERT_EQ(status, 0);
        init_code_tab_(40);
        std::string line;
        // Any status other than Ok ends the loop, so the end of the file and a failed read both
        // stop it.
        while (lib().units.read_line(40, line) == ReadStatus::Ok) {
            char c[10], k[2], e[7], cell[6], d[40], t[3];
            int32_t n[8] = {};
            rcode_(padded(line, 132), c, k, e, n[0], n[1], n[2], n[3], n[4], n[5], cell, n[6], n[7], d, t,
                   status);
            ASSERT_TRUE(status == 0 || status == 1);
        }
        // The next round opens unit 40 again, so it must be free by then.
        lib().units.close(40);
    }
}

TEST_F(ArbitraryFilesTest, CodeDatabaseTables) {
    // A small table: header, two fields (KODE C 6, NR N 4), two records, the end mark.
    std::string seed(32, '\0');
    // The header agrees with what follows: 2 records, a header of 97 bytes (32 + 2 * 32 + 1) and
    // records of 11 bytes (1 + 6 + 4).
    seed[0] = 3;
    seed[4] = 2;
    seed[8] = 97;
    seed[10] = 11;
    for (const auto& [name, type, length] : {std::tuple{"KODE", 'C', 6}, std::tuple{"NR", 'N', 4}}) {
        std::string d(32, '\0');
        d.replace(0, std::strlen(name), name);
        d[11] = type;
        d[16] = static_cast<char>(length);
        seed += d;
    }
    seed += "\x0d KL1     12 BYG      5\x1a";
    for (int round = 0; round < 400; ++round) {
        const std::string bytes = mutate(seed);
        write_file(path("t.dbf"), bytes);
        int32_t status = -1;
        open_db_(path("t.dbf"), status);
        // The file exists and no other unit holds it, so the only answers left are opened (0) and
        // refused for its contents (3).
        ASSERT_TRUE(status == 0 || status == 3) << status;
        if (status != 0) {
            ASSERT_FALSE(lib().units.is_open(12));
            continue;
        }
        int32_t found = -1;
        seek_db_("KODE", "KL1", 1, found);
        ASSERT_GE(found, 0);
        char value[8];
        read_db_("NR", 1, value);
        append_db_();
        // append_db_ has raised the count, so the count is the number of the new record.
        write_db_("KODE", lib().db1.db_record_count, "NY");
        close_db_();
        // An appended record lands right after the records the table holds.
        ASSERT_LE(std::filesystem::file_size(path("t.dbf")), bytes.size() + 65536u * 2);
    }
}

} // namespace
} // namespace kvp::modlib
