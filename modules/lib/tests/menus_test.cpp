// The settings menus with this library's console and with scripted answers, and the external
// programs menu's TOVR3.PAR kept byte for byte when nothing changes.
#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

class MenusTest : public LibraryTest {
  protected:
    void answer(const std::string& text, int32_t key = 0) { lib().console.answers.push_back({text, key}); }
};

TEST_F(MenusTest, InertConsoleChangesOnlyTheTitleAndTime) {
    LibState& s = lib();
    s.res1.program_title.set("before");
    const std::string angle(s.siv2.angle_unit.view()), system(s.res1.coordinate_system.view());
    const auto decimals = s.res3.listing_decimals;
    const int32_t page = s.res2.page_length;
    param_();
    EXPECT_EQ(s.res1.program_title.trimmed(), "Parameter opstilling");
    EXPECT_EQ(s.siv2.angle_unit.view(), angle);
    EXPECT_EQ(s.res1.coordinate_system.view(), system);
    EXPECT_EQ(s.res2.page_length, page);
    for (std::size_t i = 0; i < decimals.size(); ++i)
        EXPECT_EQ(s.res3.listing_decimals[i].view(), decimals[i].view());
    EXPECT_FALSE(s.adm3.run_date.trimmed().empty());
}

TEST_F(MenusTest, ScriptedAnswers) {
    LibState& s = lib();
    // Main menu 1, screen type item 10, "4".
    answer("1");
    answer("10");
    answer("4");
    param_();
    EXPECT_EQ(s.plt8.screen_type.trimmed(), "SVGAVH");
    EXPECT_TRUE(s.console.answers.empty());

    // " 1" and "01" match no item; "3x" stores 3 at the angle decimals, "6" is refused.
    answer(" 1");
    answer("01");
    answer("2");
    answer("6");
    answer("3x");
    param3_();
    EXPECT_EQ(s.res4.catalogue_decimals[1].view(), "3");
    EXPECT_EQ(s.res1.program_title.trimmed(), "Antal decimaler (kataloger)");

    // Page lengths 19 and 10000 are refused, 60 is taken.
    answer("2");
    answer("19");
    answer("10000");
    param2_();
    EXPECT_EQ(s.res2.page_length, 55);
    answer("2");
    answer("60");
    param2_();
    EXPECT_EQ(s.res2.page_length, 60);

    // A yes/no item refuses lower case.
    answer("6");
    answer("j");
    answer("N");
    param1_();
    EXPECT_EQ(s.res6.overwrite_warning.view(), "NEJ");

    // "LOK" asks for the scale factor at once; its line shows it.
    answer("2");
    answer("LOK");
    answer("1.0002");
    param1_();
    EXPECT_EQ(s.res1.coordinate_system.trimmed(), "LOK");
    EXPECT_NEAR(s.kvc1.local_scale_factor, 1.0002, 1e-12);
}

TEST_F(MenusTest, ProgramsFileKeptUnlessAnEntryChanges) {
    ASSERT_EQ(getpar_(dir.string()), 0);
    const std::string file = path("TOVR3.PAR");
    const std::string original = " 1 C:\\Program Files\\x.exe\r\n"
                                 "10 Mit program\r\n"
                                 "19 behold denne linie\r\n";
    write_file(file, original);
    param7_();
    EXPECT_EQ(read_file(file), original);
    EXPECT_EQ(lib().menu_choices.menu_choice_programs[0].trimmed(), "C:\\Program Files\\x.exe");

    // A changed text: all 18 entries in their layout, the program as it stood, line 19 kept.
    answer("3");
    answer("", 4);
    answer("Nyt navn");
    param7_();
    const auto lines = read_lines(file);
    ASSERT_GE(lines.size(), 19u);
    EXPECT_EQ(lines[0], " 1 " + padded("C:\\Program Files\\x.exe", 60));
    EXPECT_EQ(lines[10], "11 " + padded("Nyt navn", 25));
    EXPECT_EQ(lines[18], "19 behold denne linie");

    // A missing file is reported and made empty.
    std::filesystem::remove(file);
    param7_();
    EXPECT_EQ(log.errors.back().substr(0, 37), "Parameter fil (TOVR3.PAR) findes ikke");
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(MenusTest, ProgramsFileBesideALongProjectFolder) {
    const std::filesystem::path deep = dir / std::string(70, 'p');
    std::filesystem::create_directories(deep);
    ASSERT_EQ(getpar_(deep.string()), 0);
    const std::string file = (deep / "TOVR3.PAR").string();
    write_file(file, " 1 prog.exe\r\n");
    answer("2");
    answer("ny.exe");
    answer("", 4);
    param7_();
    EXPECT_EQ(read_lines(file)[0], " 1 " + padded("ny.exe", 60));
}

// The label, folder and extension settings as one text, to see that a menu left them alone.
std::string labels_folders_extensions() {
    LibState& s = lib();
    std::string all;
    for (int k = 1; k <= 5; ++k)
        all += std::string(s.kvc3.point_column_labels(k).view()) + "|";
    for (const auto& l : s.kvc13.observation_column_labels)
        all += std::string(l.view()) + "|";
    for (const auto& f : s.adm4.folders)
        all += std::string(f.view()) + "|";
    for (const auto& e : s.adm5.extensions)
        all += std::string(e.view()) + "|";
    return all;
}

TEST_F(MenusTest, InertConsoleLeavesLabelsFoldersAndExtensions) {
    const struct {
        void (*run)();
        const char* title;
    } kMenus[] = {
        {param5_, "Tekster (udskrifter)"},
        {param6_, "Katalog omr\xe5" "der"},
        {param6a_, "Standard extensions"},
    };
    for (const auto& m : kMenus) {
        SCOPED_TRACE(m.title);
        lib().kvc3.point_column_labels(1).assign("Pkt.nr.");
        lib().adm4.folders[0].set("/data/");
        lib().adm5.extensions[0].set("PKT");
        const std::string before = labels_folders_extensions();
        lib().adm3.run_date.set("");
        m.run();
        EXPECT_EQ(lib().res1.program_title.trimmed(), m.title);
        EXPECT_EQ(labels_folders_extensions(), before);
        EXPECT_FALSE(lib().adm3.run_date.trimmed().empty());
        EXPECT_TRUE(log.errors.empty());
    }
}

TEST_F(MenusTest, ListingLabelsAsTypedCutToTheirWidth) {
    LibState& s = lib();
    s.kvc3.point_column_labels(1).assign("Punkt");
    s.kvc13.observation_column_labels[1].set("Zenit");
    s.kvc13.observation_column_labels[4].set("Afstand");
    // Reached through the main menu's choice 5.
    answer("5");
    answer("1");
    answer("");                   // an empty answer stores blanks
    answer("2");
    answer("kode og mere tekst"); // as typed, cut to 10
    answer("7");
    answer("", 1);                // asks again
    answer("Zen.vinkel i gon");
    answer("10");
    answer("", 4);                // leaves the item unchanged
    param_();
    EXPECT_EQ(s.kvc3.point_column_labels(1).view(), std::string(12, ' '));
    EXPECT_EQ(s.kvc3.point_column_labels(2).view(), "kode og me");
    EXPECT_EQ(s.kvc13.observation_column_labels[1].view(), "Zen.vinkel i");
    EXPECT_EQ(s.kvc13.observation_column_labels[4].trimmed(), "Afstand");
    EXPECT_TRUE(s.console.answers.empty());
}

TEST_F(MenusTest, FoldersCheckedAndKeptWhole) {
    LibState& s = lib();
    const std::filesystem::path writable = dir / "arbejde";
    std::filesystem::create_directories(writable);
    // A folder name that fills the whole answer: its closing separator still fits.
    std::string full = (dir / "").string();
    ASSERT_LT(full.size(), 79u);
    full += std::string(80 - full.size(), 'f');
    std::filesystem::create_directories(full);
    s.adm4.folders[3].set("/gammel/");
    s.adm4.folders[12].set("/dsfl/");

    answer("6");
    answer("2");
    answer(writable.string());      // a separator is added
    answer("13");
    answer("-");                    // blanks
    answer("4");
    answer((dir / "findes-ikke").string()); // refused with its message, not asked again
    answer("12");
    answer(full);
    param_();
    EXPECT_EQ(s.adm4.folders[1].trimmed(), writable.string() + "/");
    EXPECT_EQ(s.adm4.folders[12].trimmed(), "");
    EXPECT_EQ(s.adm4.folders[3].trimmed(), "/gammel/");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].substr(0, 24), " Directory findes ikke !");
    EXPECT_EQ(s.adm4.folders[11].trimmed(), full + "/");
    EXPECT_TRUE(s.console.answers.empty());
}

TEST_F(MenusTest, ExtensionsUpperCasedToThreeLetters) {
    LibState& s = lib();
    const struct {
        const char* typed;
        const char* stored;
    } kCases[] = {
        {"pkt", "PKT"},
        {"abcd", "ABC"},
        {"-", "   "},
        {"\xe6\xf8\xe5", "\xc6\xd8\xc5"},
        {"o1", "O1 "},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        s.adm5.extensions[7].set("OLD");
        answer("7");
        answer("8");
        answer(c.typed);
        param_();
        EXPECT_EQ(s.adm5.extensions[7].view(), c.stored);
    }
    // Key code 4 at the question keeps the extension.
    answer("8");
    answer("", 4);
    param6a_();
    EXPECT_EQ(s.adm5.extensions[7].view(), "O1 ");
}

} // namespace
} // namespace kvp::modlib
