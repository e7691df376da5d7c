#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

class FilesTest : public LibraryTest {
  protected:
    // Opens `name` on `unit` and answers the status.
    int32_t open(int32_t unit, const std::string& name, int32_t mode, int32_t kind = 0) {
        int32_t status = kind;
        opfile_(unit, name, mode, status);
        return status;
    }
    std::string read_all(int32_t unit) {
        std::string all, line;
        while (lib().units.read_line(unit, line) == ReadStatus::Ok)
            all += line + "\n";
        return all;
    }
};

struct NameCase {
    const char* what;
    const char* name;
    int32_t kind;
    const char* expected;
};

TEST_F(FilesTest, StandardFolderByExtensionAndKind) {
    LibState& s = lib();
    s.adm4.folders[7].set("D:\\PKT\\");
    s.adm4.folders[2].set("C:\\TMP\\");
    s.adm4.folders[5].set("/data/raw/");
    s.adm5.extensions[1].set("PKT"); // the extension of tables set to a later rule's
    const NameCase cases[] = {
        {"by extension", "DATA.PKT", 0, "D:\\PKT\\DATA.PKT"},
        {"drive and folder", "C:\\X\\DATA.PKT", 0, "C:\\X\\DATA.PKT"},
        {"drive only", "A:DATA.PKT", 0, "A:DATA.PKT"},
        {"Linux folder", "/home/u/DATA.PKT", 0, "/home/u/DATA.PKT"},
        {"relative folder", "sub/DATA.PKT", 0, "sub/DATA.PKT"},
        {"parameter file", "TOVR.PAR", 8, "TOVR.PAR"},
        {"by kind", "NOTES.TXT", 3, "C:\\TMP\\NOTES.TXT"},
        {"no folder for the kind", "NOTES.TXT", 0, "NOTES.TXT"},
        {"five characters", "X.GEO", 0, "/data/raw/X.GEO"},
        {"too short for an extension", "GEO", 6, "/data/raw/GEO"},
        {"later rule wins", "A.PKT", 2, "D:\\PKT\\A.PKT"},
        {"extension in lower case", "data.pkt", 0, "D:\\PKT\\data.pkt"},
        {"extension in mixed case", "Notes.Txt.Geo", 0, "/data/raw/Notes.Txt.Geo"},
        {"parameter file in lower case", "tovr.par", 8, "tovr.par"},
        {"leading blanks", "   DATA.PKT", 0, "D:\\PKT\\   DATA.PKT"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        char full[255];
        getnavn_(std::string(c.name), full, c.kind);
        EXPECT_EQ(trim_right(std::string_view(full, 255)), c.expected);
    }
}

TEST_F(FilesTest, OverwriteRules) {
    const std::string out = path("OUT.PKT");
    write_file(out, "an older and much longer catalogue\r\nwith a second line\r\n");
    lib().res6.overwrite_warning.set("JA");

    EXPECT_EQ(open(1, out, kOpenNew), kExistsNeedsConsent);
    EXPECT_FALSE(lib().units.is_open(1));
    EXPECT_EQ(read_file(out), "an older and much longer catalogue\r\nwith a second line\r\n");

    // With the mark the file is written anew: nothing of the older contents is left.
    ASSERT_EQ(open(1, out + "/OW", kOpenNew), kOpened);
    ASSERT_TRUE(lib().units.write_line(1, "new"));
    lib().units.close(1);
    EXPECT_EQ(read_file(out), "new\r\n");

    // A file already open in the library: status 2, also where 1 would apply.
    ASSERT_EQ(open(2, out, kOpenOld), kOpened);
    EXPECT_EQ(open(3, out, kOpenNew), kAlreadyOpen);
    EXPECT_EQ(open(3, out + "/OW", kOpenNew), kAlreadyOpen);
    lib().units.close(2);

    lib().res6.overwrite_warning.set("NEJ");
    ASSERT_EQ(open(1, out, kOpenNew), kOpened);
    lib().units.close(1);
    EXPECT_EQ(read_file(out), ""); // opened to be written from its start: emptied

    lib().res6.overwrite_warning.set("JA");
    lib().res7.always_overwrite.set("JA");
    EXPECT_EQ(open(1, out, kOpenNew), kOpened);
    lib().units.close(1);

    lib().res7.always_overwrite.set("NEJ");
    lib().res6.overwrite_warning.set("X"); // neither word: the file is left alone
    EXPECT_EQ(open(1, out, kOpenNew), kBadName);
}

TEST_F(FilesTest, MarksCountOnlyAtTheEndOfTheName) {
    std::filesystem::create_directories(dir / "OWN");
    std::filesystem::create_directories(dir / "APPENDIX");
    write_file(path("OWN/x.pkt"), "a\r\nb\r\n");
    write_file(path("APPENDIX/y.pkt"), "c\r\n");
    lib().res6.overwrite_warning.set("JA");

    ASSERT_EQ(open(1, path("OWN/x.pkt"), kOpenOld), kOpened);
    EXPECT_EQ(read_all(1), "a\nb\n");
    lib().units.close(1);
    EXPECT_EQ(read_file(path("OWN/x.pkt")), "a\r\nb\r\n");

    // A new file in that folder still needs consent when one exists.
    EXPECT_EQ(open(1, path("OWN/x.pkt"), kOpenNew), kExistsNeedsConsent);

    ASSERT_EQ(open(2, path("APPENDIX/y.pkt"), kOpenOld), kOpened);
    EXPECT_EQ(read_all(2), "c\n"); // read from its start, not positioned for appending
    lib().units.close(2);

    // "/APPEND" at the end appends, whatever the caller's mode, and creates a missing file.
    ASSERT_EQ(open(3, path("LOG.TXT/APPEND"), kOpenOld), kOpened);
    ASSERT_TRUE(lib().units.write_line(3, "one"));
    lib().units.close(3);
    ASSERT_EQ(open(3, path("LOG.TXT") + "/APPEND", kOpenOld), kOpened);
    ASSERT_TRUE(lib().units.write_line(3, "two"));
    lib().units.close(3);
    EXPECT_EQ(read_file(path("LOG.TXT")), "one\r\ntwo\r\n");
    // Both marks, in either order.
    ASSERT_EQ(open(3, path("LOG.TXT/APPEND/OW"), kOpenNew), kOpened);
    lib().units.close(3);
    ASSERT_EQ(open(3, path("LOG.TXT/OW/APPEND"), kOpenNew), kOpened);
    lib().units.close(3);
    // Trailing blanks of a fixed-width name are not part of it.
    EXPECT_EQ(open(4, padded(path("LOG.TXT"), 255), kOpenOld), kOpened);
}

TEST_F(FilesTest, ModesAndStatuses) {
    const std::string missing = path("none.pkt");
    EXPECT_EQ(open(1, missing, kOpenOld), kNoSuchFile);
    EXPECT_EQ(open(1, missing, kOpenSharedRead), kNoSuchFile);
    EXPECT_EQ(open(1, missing, 500), kNoSuchFile);
    EXPECT_EQ(open(1, missing, 1500), kBadName); // not tested beforehand; the open fails
    EXPECT_FALSE(std::filesystem::exists(missing));

    EXPECT_EQ(open(1, missing, -1), kOpened); // old or new: created
    lib().units.close(1);
    EXPECT_TRUE(std::filesystem::exists(missing));
    EXPECT_EQ(open(1, path("table.dbf"), kOpenBytes), kOpened);
    EXPECT_TRUE(lib().units.write_bytes(1, 1, "abc"));
    lib().units.close(1);

    EXPECT_EQ(open(1, "", kOpenOld), kBadName);
    EXPECT_EQ(open(1, dir.string(), kOpenNew), kBadName); // a folder
    EXPECT_EQ(open(1, path("nofolder/x.pkt"), kOpenNew), kBadName);
    EXPECT_EQ(open(1, std::string("a\0b", 3), kOpenNew), kBadName);

    // "-" opens nothing, unless a standard folder turns it into an ordinary name.
    EXPECT_EQ(open(1, "-", kOpenOld, 8), kOpened);
    EXPECT_FALSE(lib().units.is_open(1));
    lib().adm4.folders[7].set(dir.string() + "/");
    EXPECT_EQ(open(1, "-", kOpenOld, 8), kNoSuchFile);
}

TEST_F(FilesTest, ExistingFilesAreFoundWhateverTheirCase) {
    std::filesystem::create_directories(dir / "Proj");
    write_file(path("Proj/tovr.par"), "1 400 GON\n");
    ASSERT_EQ(open(1, path("PROJ/TOVR.PAR"), kOpenOld), kOpened);
    EXPECT_EQ(lib().units.path(1), path("Proj/tovr.par"));
    EXPECT_EQ(read_all(1), "1 400 GON\n");
    // The same file under another spelling is the same open file.
    EXPECT_EQ(open(2, path("proj/Tovr.Par"), kOpenOld), kAlreadyOpen);
    lib().units.close(1);

    // A new file keeps the spelling it was asked for, in the folder that exists.
    ASSERT_EQ(open(1, path("proj/NEW.PKT"), kOpenNew), kOpened);
    lib().units.close(1);
    EXPECT_TRUE(std::filesystem::exists(dir / "Proj" / "NEW.PKT"));

    // Names are Windows-1252; on disk they are UTF-8.
    std::filesystem::create_directories(dir / "M\xc3\xa5linger");
    write_file(path("M\xc3\xa5linger/data.pkt"), "x\n");
    EXPECT_EQ(open(1, path("M\xe5LINGER/DATA.PKT"), kOpenOld), kOpened);
}

TEST_F(FilesTest, CatalogueTableRecordsFilesThatOpened) {
    for (int i = 0; i < 12; ++i)
        write_file(path("f" + std::to_string(i) + ".pkt"), "x\n");
    EXPECT_EQ(open(1, path("f0.pkt"), kOpenOld, 8), kOpened); // before inikat_: not recorded
    lib().units.close(1);
    EXPECT_EQ(lib().res8.catalogue_count, 0);

    inikat_();
    EXPECT_EQ(open(1, path("none.pkt"), kOpenOld, 8), kNoSuchFile); // never opened: not recorded
    EXPECT_EQ(open(1, path("f0.pkt"), kOpenOld, 1), kOpened);       // kind 1: not recorded
    lib().units.close(1);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(open(1, path("F" + std::to_string(i) + ".PKT"), kOpenOld, 8), kOpened);
        lib().units.close(1);
    }
    EXPECT_EQ(lib().res8.catalogue_count, 10); // the 11th is not recorded
    EXPECT_EQ(lib().res7.catalogue_names[0].trimmed(), path("f0.pkt"));
    EXPECT_EQ(lib().res8.catalogue_kinds[9], 8);

    inikat_();
    EXPECT_EQ(lib().res8.catalogue_count, 0);
    EXPECT_EQ(lib().res7.catalogue_names[0].trimmed(), "");
}

TEST_F(FilesTest, FolderCheck) {
    int32_t status = -1;
    std::string folder = padded(dir.string(), 100);
    chksti_(folder, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(trim_right(folder), dir.string() + "/");
    EXPECT_FALSE(std::filesystem::exists(dir / "STESTDIR.KVP"));
    chksti_(folder, status); // already closed by a separator
    EXPECT_EQ(trim_right(folder), dir.string() + "/");

    // A file of the test name that the user has is left alone.
    write_file(path("STESTDIR.KVP"), "mine");
    chksti_(folder, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_file(path("STESTDIR.KVP")), "mine");

    std::string dash = padded("-", 50);
    chksti_(dash, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(trim_right(dash), "");

    std::string windows = padded("C:\\DATA", 50);
    chksti_(windows, status);
    EXPECT_EQ(trim_right(windows), "C:\\DATA\\");
    EXPECT_EQ(status, 1); // no such folder here
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(trim_right(log.errors[0]), " Directory findes ikke !");

    std::string full(10, 'x'); // no room for the separator: refused
    chksti_(full, status);
    EXPECT_EQ(status, 1);
}

TEST_F(FilesTest, YesNoAnswers) {
    struct Case {
        const char* answer;
        const char* result;
        int32_t status;
    } cases[] = {{"YES", "JA ", 0}, {"JA", "JA ", 0}, {"NO", "NEJ", 0}, {"NEJ", "NEJ", 0},
                 {"N", "N  ", 1},   {"ja", "ja ", 1}, {"J", "J  ", 1},  {"", "   ", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::string answer = padded(c.answer, 3);
        int32_t status = -1;
        chk_sprog_(answer, status);
        EXPECT_EQ(answer, c.result);
        EXPECT_EQ(status, c.status);
    }
    std::string wide = padded("YES", 16);
    int32_t status = -1;
    chk_sprog_(wide, status);
    EXPECT_EQ(wide, padded("JA", 16));
}

TEST_F(FilesTest, CopyAndAppend) {
    write_file(path("empty.txt"), "");
    ASSERT_EQ(open(1, path("empty.txt"), kOpenOld), kOpened);
    ASSERT_EQ(open(2, path("copy.txt"), kOpenNew), kOpened);
    int32_t status = -1;
    copyf_(1, 2, status);
    EXPECT_EQ(status, 2);
    lib().units.close(2);
    EXPECT_EQ(read_file(path("copy.txt")), "");

    write_file(path("in.pkt"), " 6 10 100.0 200.0\r\nremark line\r\n\r\n");
    ASSERT_EQ(open(3, path("in.pkt"), kOpenOld), kOpened);
    ASSERT_EQ(open(2, path("copy.txt/OW"), kOpenNew), kOpened);
    copyf_(3, 2, status);
    EXPECT_EQ(status, 0);
    // Both are rewound: the copy reads back from its first line.
    std::string line;
    ASSERT_EQ(lib().units.read_line(2, line), ReadStatus::Ok);
    EXPECT_EQ(line, "   10 100.0 200.0");
    lib().units.close(2);
    EXPECT_EQ(read_file(path("copy.txt")), "   10 100.0 200.0\r\n       line\r\n \r\n");

    ASSERT_EQ(open(4, path("copy.txt"), kOpenOld), kOpened);
    appfil_(4);
    ASSERT_TRUE(lib().units.write_line(4, "appended"));
    lib().units.close(4);
    EXPECT_EQ(read_file(path("copy.txt")), "   10 100.0 200.0\r\n       line\r\n \r\nappended\r\n");
}

TEST_F(FilesTest, InstrumentTable) {
    opparf_();
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(trim_right(log.errors[0]), " Instrument parameter fil kan ikke findes, fil: INSTR.TAB");
    EXPECT_EQ(lib().ipar1.instr_table_open, 0);

    lib().adm4.folders[1].set(dir.string() + "/"); // the tables' folder, by the extension
    write_file(path("instr.tab"), " 1 TC1 Leica-TCR 1.5 2 3 4 5 6 7 8 abc\r\n"
                                  " 2 T2  Wild 9 8 7 6 5 4 3 2 efg\r\n");
    opparf_();
    const LibState& s = lib();
    EXPECT_EQ(s.ipar1.instr_table_open, 1);
    EXPECT_EQ(s.ipar2.instr_selected[0].view(), "JA ");
    EXPECT_EQ(s.ipar2.instr_selected[1].view(), "NEJ");
    EXPECT_EQ(s.ipar2.instr_text1[0].view(), "TC1");
    EXPECT_EQ(s.ipar2.instr_text2[0].trimmed(), "LEICA-TCR");
    EXPECT_NEAR(s.ipar1.instr_real1[0], 1.5, 1e-9);
    EXPECT_NEAR(s.ipar1.instr_real7[0], 7.0, 1e-9);
    EXPECT_NEAR(s.ipar1.instr_real8[1], 2.0, 1e-9);
    EXPECT_EQ(s.ipar2.instr_text3[1].trimmed(), "EFG");
    EXPECT_TRUE(lib().units.is_open(20)); // the table stays open on unit 20
}

} // namespace
} // namespace kvp::modlib
