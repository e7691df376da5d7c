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

} // namespace
} // namespace kvp::modlib
