/*
 * Text goes out to the message library as arrays of 80 character codes, and the library's answer
 * steers the rest of the module call. An answer of 1 to a message throws, while the same answer to
 * an error sets a flag in the shared library state that mutes later errors. The pause and clear
 * routines run on console stubs, where only the key read has an effect, taking scripted answers in
 * order. The cleanup functions close the open units when a call is broken off.
 */
#include "modules/lib/messages.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "modules/kvpdll/kvpdll.h"

namespace kvp::modlib {

std::array<int32_t, 80> message_codes(CText text) {
    std::array<int32_t, 80> codes;
    const std::string_view v = text.view();
    // The cast keeps codes above 127 positive: the byte E6 gives 230, where a signed char would
    // give -26.
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = i < v.size() ? static_cast<unsigned char>(v[i]) : ' ';
    return codes;
}

int32_t wrmsg_(CText text) {
    const auto codes = message_codes(text);
    if (WR_MSG(codes.data()) == 1) throw ModuleStop{};
    return 0;
}

int32_t wrerr_(CText text, int32_t /*level*/) {
    LibState& s = lib();
    if (s.kvc10.errors_silenced != 0) return 0;
    const auto codes = message_codes(text);
    if (WR_ERROR(codes.data()) == 1) s.kvc10.errors_silenced = 1;
    return 0;
}

namespace {
const char kPause[] = "Tast <RETURN>/<ENTER> for at forts\xe6tte";
const char kPauseBlank[] = " Tast <RETURN>/<ENTER> for at forts\xe6tte";
int32_t g_wait_answer_code = 0; // the kept answer code of wait_
} // namespace

// A flag other than 1 only resets the kept code. Key 2 calls subs_ before row 24 is blanked.
int32_t wait_(int32_t flag) {
    g_wait_answer_code = 0;
    if (flag != 1) return 0;
    wrchar_(kPause, 24);
    char answer[1] = {' '};
    int32_t typed = 0;
    rdchar_(answer, typed, 0, g_wait_answer_code);
    if (g_wait_answer_code == 2) subs_();
    wrchar_(" ", 24);
    return 0;
}

int32_t uwait_() {
    wrchar_(kPauseBlank, 24);
    char answer[1] = {' '};
    int32_t typed = 0, key = 0;
    rdchar_(answer, typed, 0, key);
    wrchar_(" ", 24);
    return 0;
}

int32_t rwait_(Text answer) {
    wrchar_(kPauseBlank, 24);
    char buffer[4] = {0, 0, 0, 0}; // the console never fills it
    int32_t typed = 0, key = 0;
    rdchar_(buffer, typed, 0, key);
    // The explicit length 4 keeps the zero bytes, since a plain C string would end at the first
    // one.
    answer.assign(std::string_view(buffer, 4));
    return 0;
}

int32_t clr_err_() {
    return wrchar_(" ", 23);
}

int32_t clr_inp_() {
    for (int32_t row = 21; row <= 23; ++row)
        wrchar_(" ", row);
    return 0;
}

int32_t clr_res_() {
    for (int32_t row = 7; row <= 20; ++row)
        wrchar_(" ", row);
    return 0;
}

int32_t wrblan_(int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        wrchar_(" ", 1);
    return 0;
}

int32_t wrchar_(CText, int32_t) {
    return 0;
}
int32_t wrques_(CText, int32_t) {
    return 0;
}
// For a nonzero key the answer and its length stay untouched, so callers set both beforehand. With
// key 0, a six-character text read into a field of width 4 gives length 4.
int32_t rdchar_(Text answer, int32_t& typed_length, int32_t, int32_t& key) {
    auto& script = lib().console.answers;
    if (script.empty()) {
        key = 4;
        return 0;
    }
    // This must be a copy, because pop_front destroys the element.
    const ConsoleAnswer next = script.front();
    script.pop_front();
    key = next.key;
    if (key == 0) {
        answer.assign(next.text);
        typed_length = static_cast<int32_t>(std::min<std::size_t>(next.text.size(), answer.width()));
    }
    return 0;
}
int32_t gotoxy_(int32_t, int32_t) {
    return 0;
}
int32_t clrsp_() {
    return 0;
}
int32_t velkom_(int32_t) {
    return 0;
}
int32_t captscn_(Text) {
    return 0;
}
int32_t dispscn_(CText) {
    return 0;
}
int32_t plmen2_() {
    return 0;
}
int32_t comini_() {
    return 0;
}
int32_t getenvr_(CText, Text) {
    return 0;
}
int32_t subs_() {
    return 0;
}
int32_t maxfiles_() {
    return 0;
}
int32_t exit_() {
    return 0;
}

// The remainders bound the digits of each field. For 9 March 2024 at 07:05, tm_year 124 and tm_mon
// 2 give "20240309" and "0705" plus four blanks.
void store_run_date_time(const std::tm& t) {
    char date[16], time[16];
    std::snprintf(date, sizeof date, "%04d%02d%02d", (t.tm_year + 1900) % 10000, (t.tm_mon + 1) % 100,
                  t.tm_mday % 100);
    std::snprintf(time, sizeof time, "%02d%02d    ", t.tm_hour % 100, t.tm_min % 100);
    lib().adm3.run_date.set(date);
    lib().adm3.run_time.set(time);
}

int32_t dattid_() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    store_run_date_time(local);
    return 0;
}

namespace detail {

void stop_cleanup() noexcept {
    lib().units.close_all();
}

// Units are closed first, so a failure while building the text cannot leave them open. The
// catch-all matters because an exception leaving a noexcept function ends the process.
void unexpected_cleanup(const char* what) noexcept {
    lib().units.close_all();
    try {
        std::string text = " Intern fejl i modulet";
        if (what && *what) text += std::string(": ") + what;
        if (lib().kvc10.errors_silenced == 0) {
            const auto codes = message_codes(text);
            WR_ERROR(codes.data());
        }
    } catch (...) {
    }
}

} // namespace detail

} // namespace kvp::modlib
