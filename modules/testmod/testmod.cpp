// A module library for the tests only: small exports that exercise the message library,
// the stop of a module call, the files of a call and the library's state.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "modules/lib/modlib.h"

using namespace kvp::modlib;

namespace {
std::string text_arg(const char* p, int32_t n) {
    return p && n > 0 ? std::string(p, n) : std::string();
}
} // namespace

// Writes `count` comment lines to the file `out` (created or rewritten) and shows a message
// after each ("besked <i>"); ends with the count message " linjer skrevet".
KVP_MODULE_EXPORT int32_t KVPTEST_MSG(const int32_t* count, const char* out, int32_t out_length) {
    return module_entry([&] {
        apply_defaults(lib());
        const std::string path = text_arg(out, out_length);
        lib().units.open(30, path, UnitMode::OldOrNew);
        const int32_t n = count ? *count : 0;
        for (int32_t i = 1; i <= n; ++i) {
            wkom_(30, "linje " + std::to_string(i));
            wrmsg_("besked " + std::to_string(i));
        }
        wrmsg_(count_message(n, " linjer skrevet"));
        lib().units.close(30);
    });
}

// Reports `text` through the error routine twice; an answer of 1 silences the second.
KVP_MODULE_EXPORT int32_t KVPTEST_ERR(const char* text, int32_t length) {
    return module_entry([&] {
        apply_defaults(lib());
        const std::string t = text_arg(text, length);
        wrerr_(t + " (1)", 1);
        wrerr_(t + " (2)", 1);
    });
}

// Shows its three arguments: an integer, a real and a text.
KVP_MODULE_EXPORT int32_t KVPTEST_ARGS(const int32_t* i, const double* r, const char* t, int32_t length) {
    return module_entry([&] {
        char buffer[120];
        std::snprintf(buffer, sizeof buffer, "i=%d r=%.3f n=%d t=", i ? *i : -1, r ? *r : -1.0, length);
        wrmsg_(std::string(buffer) + "<" + text_arg(t, length) + ">");
    });
}

// An exception that is not a stop: reported, the files closed, a normal return.
KVP_MODULE_EXPORT int32_t KVPTEST_THROW(const char* out, int32_t out_length) {
    return module_entry([&] {
        lib().units.open(31, text_arg(out, out_length), UnitMode::OldOrNew);
        wkom_(31, "inden fejlen");
        throw std::runtime_error("testfejl");
    });
}

// The library's state of this module library copy: stores and answers `page_length`.
KVP_MODULE_EXPORT int32_t KVPTEST_SET_STATE(const int32_t* value) {
    lib().res2.page_length = *value;
    return 0;
}

KVP_MODULE_EXPORT int32_t KVPTEST_GET_STATE(int32_t* value) {
    *value = lib().res2.page_length;
    return 0;
}
