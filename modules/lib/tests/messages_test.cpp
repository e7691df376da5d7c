/*
 * Checks how messages and errors reach the host and how its answers steer a module call. Texts go
 * out as 80 character codes; answer 1 to wrmsg_ throws ModuleStop, which module_entry catches,
 * while answer 1 to wrerr_ silences later errors until apply_defaults runs. Other tests cover the
 * inert console, the run date and the default settings. The last test removes the test's handlers
 * and takes the answers from environment variables.
 */
#include <stdexcept>

#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

class MessagesTest : public LibraryTest {};

TEST_F(MessagesTest, MessageTextBecomesEightyCodes) {
    const std::string eighty(80, 'x');
    wrmsg_(eighty);
    // The 81st character is dropped.
    wrmsg_(eighty + "y");
    wrmsg_("0123456789");
    wrmsg_(CText()); // an empty text: 80 blanks
    wrmsg_("\xe6\xf8\xe5");
    ASSERT_EQ(log.messages.size(), 5u);
    EXPECT_EQ(log.messages[0], eighty);
    EXPECT_EQ(log.messages[1], eighty);
    EXPECT_EQ(log.messages[2], "0123456789" + std::string(70, ' '));
    EXPECT_EQ(log.messages[3], std::string(80, ' '));
    // The codes must be unsigned: byte 0xe6 is 230, where a signed char would give -26. Unused
    // places hold 32, the blank.
    const auto codes = message_codes("\xe6\xf8\xe5");
    EXPECT_EQ(codes[0], 230);
    EXPECT_EQ(codes[1], 248);
    EXPECT_EQ(codes[2], 229);
    EXPECT_EQ(codes[3], 32);
}

TEST_F(MessagesTest, OnlyAnswerOneStops) {
    // Zero, other positive numbers and negative ones all let the call go on.
    log.message_answers = {0, 2, -1};
    EXPECT_NO_THROW(wrmsg_("a"));
    EXPECT_NO_THROW(wrmsg_("b"));
    EXPECT_NO_THROW(wrmsg_("c"));
    log.message_answers = {1};
    EXPECT_THROW(wrmsg_("d"), ModuleStop);
}

// A stop ends the module call at the export: its files are closed (ended at what was
// written), the export returns normally and nothing after the stop runs.
TEST_F(MessagesTest, StopIsCaughtAtTheExport) {
    const std::string file = path("out.pkt");
    // The old content is longer than the new, so if the file were not ended at the last written
    // record, some of the 500 'z' would remain and the line count of 2 would fail.
    write_file(file, std::string(500, 'z') + "\r\n"); // an older, longer file
    log.message_answers = {0, 1};
    bool after_stop = false;
    const int32_t result = module_entry([&] {
        lib().units.open(30, file, UnitMode::OldOrNew);
        wkom_(30, "first");
        wrmsg_("one");
        wkom_(30, "second");
        wrmsg_("two");
        after_stop = true;
        wkom_(30, "third");
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(after_stop);
    EXPECT_FALSE(lib().units.is_open(30));
    const auto lines = read_lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].substr(0, 10), " 8  second");

    // Any other exception is reported once and also ends the call normally.
    module_entry([&] {
        lib().units.open(31, path("x.pkt"), UnitMode::OldOrNew);
        throw std::runtime_error("boom");
    });
    EXPECT_FALSE(lib().units.is_open(31));
    // A count of one also shows that the stop in the first call was not reported as an error.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].substr(0, 30), " Intern fejl i modulet: boom  ");
}

TEST_F(MessagesTest, ErrorAnswerOneSilencesTheRestOfTheCall) {
    log.error_answers = {0, 1};
    // The answer comes back with the delivery, so "second" is still logged; the two after it never
    // reach the handler, whatever their second argument.
    wrerr_("first", 0);
    wrerr_("second", 1); // answered 1: delivered, then silenced
    wrerr_("third", 2);
    wrerr_("fourth", 7);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[1].substr(0, 6), "second");
    EXPECT_EQ(lib().kvc10.errors_silenced, 1);
    apply_defaults(lib()); // the next module entry
    wrerr_("fifth", 0);
    ASSERT_EQ(log.errors.size(), 3u);
}

TEST_F(MessagesTest, InertConsole) {
    char answer[4] = {'a', 'b', 'c', 'd'};
    int32_t typed = 9, key = 0;
    rdchar_(answer, typed, 0, key);
    // Key code 4 tells the caller that nothing was entered, and both the answer and the typed
    // count stay as they were. rwait_ differs: it fills its buffer with zero bytes.
    EXPECT_EQ(key, 4);
    EXPECT_EQ(std::string(answer, 4), "abcd");
    EXPECT_EQ(typed, 9);
    rwait_(answer);
    EXPECT_EQ(std::string(answer, 4), std::string(4, '\0'));
    char value[5] = {'k', 'e', 'e', 'p', '!'};
    getenvr_("KVPPAR", value);
    EXPECT_EQ(std::string(value, 5), "keep!");
    for (int32_t flag : {0, 1, 2})
        wait_(flag);
    wrblan_(-1);
    exit_(); // never ends the process
    EXPECT_TRUE(log.messages.empty() && log.errors.empty());
}

TEST_F(MessagesTest, RunDateAndTime) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so month 0 must come out as "01". The time
    // is four digits in a field of eight.
    t.tm_year = 2024 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 31;
    t.tm_hour = 9;
    t.tm_min = 5;
    store_run_date_time(t);
    EXPECT_EQ(lib().adm3.run_date.view(), "20240131");
    EXPECT_EQ(lib().adm3.run_time.view(), "0905    ");
    t.tm_hour = 21;
    store_run_date_time(t);
    EXPECT_EQ(lib().adm3.run_time.view(), "2105    ");
    dattid_();
    // dattid_ reads the real clock, so no more than the century can be compared.
    EXPECT_EQ(lib().adm3.run_date.view().substr(0, 2), "20");
}

TEST_F(MessagesTest, DefaultsOfTheSettingsBlocks) {
    LibState& s = lib();
    // Both values are moved off their defaults first; otherwise the checks could not tell a reset
    // from a field left alone. The second flag sits in the same block as errors_silenced, which
    // apply_defaults does clear.
    s.siv2.angle_unit.set("RAD");
    s.kvc10.too_wide_reported = 1;
    apply_defaults(s);
    EXPECT_EQ(s.siv2.angle_unit.view(), "400 GON   ");
    EXPECT_EQ(s.kvc10.too_wide_reported, 1); // not a setting: kept
    EXPECT_EQ(s.adm3.missing_text.view(), std::string(20, '-'));
    EXPECT_EQ(s.kvp3cm.setting_207.view(), std::string(10, '-'));
    EXPECT_EQ(s.res1.coordinate_system.trimmed(), "S34J");
    EXPECT_EQ(s.kvc3.point_column_labels(3).view(), "        Y   ");
    EXPECT_EQ(s.kvc3.point_column_labels(5).width(), 10);
    EXPECT_EQ(s.kvc13.observation_column_labels[2].trimmed(), "Instr.hd.");
    EXPECT_EQ(s.adm5.extensions[7].view(), "PKT");
    EXPECT_EQ(s.adm5.extensions[10].view(), "MAK");
    EXPECT_EQ(s.kvp14i.print_layout[22], 79);
    EXPECT_EQ(s.res4.catalogue_decimals[kGeographicDecimals].view(), "5");
    EXPECT_EQ(s.kvc2.free_station_transform.view(), "JA ");
    EXPECT_EQ(s.kvc11.help_folder.c[0], '\0');
    EXPECT_EQ(s.poi2.point_ints[1], -999);
}

} // namespace
} // namespace kvp::modlib

namespace kvp::modlib {
namespace {

// Without a host's handler the message library prints the text and takes its answers from
// the environment script.
TEST_F(MessagesTest, MessageLibraryDefaultsAndScript) {
    kvpdll_set_handlers(nullptr, nullptr, nullptr);
    // Messages use this general list because their own variable is unset, while errors have a list
    // of their own. The script is reset after the variables change so that the new lists count
    // from their start.
    setenv("KVPDLL_ANSWERS", "0,1,0,1", 1);
    setenv("KVPDLL_ERR_ANSWERS", "1", 1);
    unsetenv("KVPDLL_MSG_ANSWERS");
    kvpdll_reset_script();
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(wrmsg_("f\xf8rste"));
    EXPECT_THROW(wrmsg_("anden"), ModuleStop);
    // If this error drew on the general list it would use up the third entry, 0, and "tredje"
    // would get the 1 and stop.
    wrerr_("fejl", 1); // its own list: answered 1
    EXPECT_EQ(lib().kvc10.errors_silenced, 1);
    EXPECT_NO_THROW(wrmsg_("tredje"));
    EXPECT_THROW(wrmsg_("fjerde"), ModuleStop);
    EXPECT_NO_THROW(wrmsg_("femte")); // the list has run out: 0
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "første\nanden\nfejl\ntredje\nfjerde\nfemte\n"); // UTF-8, blanks trimmed
    // The variables belong to the whole process and would otherwise answer messages in later
    // tests.
    unsetenv("KVPDLL_ANSWERS");
    unsetenv("KVPDLL_ERR_ANSWERS");
    kvpdll_reset_script();

    int32_t codes[80];
    for (int i = 0; i < 80; ++i)
        codes[i] = ' ';
    codes[0] = 0xC5;
    codes[1] = 999;
    // Room for 80 characters of three bytes each and the terminating zero.
    char out[241];
    // The count is in bytes without the terminator: two for Å and one for the '?' that replaces
    // 999. The 78 trailing blanks are trimmed.
    EXPECT_EQ(kvpdll_to_utf8(codes, out, sizeof out), 3);
    EXPECT_STREQ(out, "Å?");
}

} // namespace
} // namespace kvp::modlib
