// Messages, errors, pauses and the inert console of the module library.
//
// Everything a module says to the user leaves through `wrmsg_` (to WR_MSG of the message
// library) and `wrerr_` (to WR_ERROR). An answer of 1 from WR_MSG stops the module call: the
// library throws `ModuleStop`, which `module_entry` catches at the export, closing the files.
// The console routines keep their argument lists and do nothing (there is no console); the
// keyboard read always answers key code 4 (ENTER with nothing typed).
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <exception>

#include "modules/lib/state.h"
#include "modules/lib/text.h"

namespace kvp::modlib {

// Thrown by `wrmsg_` when WR_MSG answers 1; caught by `module_entry`. It is not a
// std::exception, so a module's own `catch (const std::exception&)` lets it pass; a module
// must not swallow it with `catch (...)`.
struct ModuleStop {};

// The text cut or blank-padded to 80 characters as 80 unsigned Windows-1252 codes.
std::array<int32_t, 80> message_codes(CText text);

// Shows the message through WR_MSG; an answer of 1 stops the module call (throws ModuleStop).
int32_t wrmsg_(CText text);
// Reports the error through WR_ERROR unless error reports are silenced; an answer of 1
// silences the rest of the module call. `level` (0, 1 or 2) is not used.
int32_t wrerr_(CText text, int32_t level);

// Pauses: with the inert console none of them waits.
int32_t wait_(int32_t flag);
int32_t uwait_();
int32_t rwait_(Text answer); // answer: 4 characters, given four characters of code 0
int32_t clr_err_();
int32_t clr_inp_();
int32_t clr_res_();
int32_t wrblan_(int32_t count);

// Console routines: no effect in the module libraries.
int32_t wrchar_(CText text, int32_t row);
int32_t wrques_(CText text, int32_t position);
// Sets `key` to 4 and changes nothing else; a test may script the answers instead
// (`lib().console`): the next answer's key, and for key 0 its text and length.
int32_t rdchar_(Text answer, int32_t& typed_length, int32_t prompt, int32_t& key);
int32_t gotoxy_(int32_t row, int32_t column);
int32_t clrsp_();
int32_t velkom_(int32_t value);
int32_t captscn_(Text screen);
int32_t dispscn_(CText screen);
int32_t plmen2_();
int32_t comini_();
// Leaves `value` as it is.
int32_t getenvr_(CText name, Text value);
int32_t subs_();
int32_t maxfiles_();
int32_t exit_(); // never ends the process

// Stores the local date and time of the run into `run_date` ("YYYYMMDD") and `run_time`
// ("HHMM" and four blanks).
int32_t dattid_();
// The same from a given local time.
void store_run_date_time(const std::tm& local);

// Runs a module export's body: a ModuleStop (and any other escaping exception, reported once
// through WR_ERROR) closes every open unit and returns normally; never ends the process.
// Answers 0, as every export does.
template <class Body> int32_t module_entry(Body&& body) noexcept;

namespace detail {
void stop_cleanup() noexcept;
void unexpected_cleanup(const char* what) noexcept;
} // namespace detail

template <class Body> int32_t module_entry(Body&& body) noexcept {
    try {
        body();
    } catch (const ModuleStop&) {
        detail::stop_cleanup();
    } catch (const std::exception& e) {
        detail::unexpected_cleanup(e.what());
    } catch (...) {
        detail::unexpected_cleanup(nullptr);
    }
    return 0;
}

} // namespace kvp::modlib
