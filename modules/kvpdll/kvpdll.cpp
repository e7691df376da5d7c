/*
 * Passes each module text to the handler registered for its kind, or prints it and takes the
 * answer from lists parsed out of the environment. Both entry points meet in deliver, which falls
 * back on kvpdll_scripted_answer. One mutex guards the handlers, their context and the script; the
 * functions ending in _locked expect the caller to hold it already.
 */
#include "modules/kvpdll/kvpdll.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

#include "modules/lib/codepage.h"

namespace {

// A variable that is set, even to an empty text, owns its kind: once its list runs out the answer
// is 0, and the shared list is not tried.
struct Script {
    bool loaded = false;
    bool own[2] = {false, false};
    std::deque<int32_t> answers[2]; // per kind
    std::deque<int32_t> shared;     // KVPDLL_ANSWERS
};

std::mutex g_mutex;
kvpdll_handler g_handlers[2] = {nullptr, nullptr};
void* g_context = nullptr;
Script g_script;

// Any character that cannot start a number acts as a separator, so "1,,-2x3" gives 1, -2, 3.
std::deque<int32_t> parse_answers(const char* text) {
    std::deque<int32_t> out;
    if (!text) return out;
    const char* p = text;
    while (*p) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        if (end == p) { // not a number: skip one character
            ++p;
            continue;
        }
        out.push_back(static_cast<int32_t>(v));
        p = end;
    }
    return out;
}

void load_script_locked() {
    if (g_script.loaded) return;
    g_script = Script{};
    g_script.loaded = true;
    const char* names[2] = {"KVPDLL_MSG_ANSWERS", "KVPDLL_ERR_ANSWERS"};
    for (int k = 0; k < 2; ++k) {
        const char* v = std::getenv(names[k]);
        g_script.own[k] = v != nullptr;
        g_script.answers[k] = parse_answers(v);
    }
    g_script.shared = parse_answers(std::getenv("KVPDLL_ANSWERS"));
}

int32_t next_answer_locked(int kind) {
    load_script_locked();
    std::deque<int32_t>& q = g_script.own[kind] ? g_script.answers[kind] : g_script.shared;
    if (q.empty()) return 0;
    const int32_t a = q.front();
    q.pop_front();
    return a;
}

std::string to_utf8(const int32_t* codes) {
    std::string bytes(KVPDLL_TEXT_LENGTH, ' ');
    for (int i = 0; i < KVPDLL_TEXT_LENGTH; ++i)
        bytes[i] = codes[i] >= 0 && codes[i] <= 255 ? static_cast<char>(codes[i]) : '?';
    std::size_t n = bytes.size();
    while (n > 0 && bytes[n - 1] == ' ')
        --n;
    bytes.resize(n);
    return kvp::modlib::codepage::cp1252_to_utf8(bytes);
}

int32_t deliver(int kind, const int32_t* codes) {
    kvpdll_handler handler = nullptr;
    void* context = nullptr;
    {
        // The handler is copied here and called after the lock is released; the mutex is not
        // recursive, so a handler that calls back into this library would otherwise deadlock.
        std::lock_guard<std::mutex> lock(g_mutex);
        handler = g_handlers[kind];
        context = g_context;
    }
    // Null codes return before the script is read, so they use up no answer.
    if (!codes) return 0;
    if (handler) return handler(codes, context);
    const std::string text = to_utf8(codes);
    std::fprintf(stderr, "%s\n", text.c_str());
    return kvpdll_scripted_answer(kind);
}

} // namespace

extern "C" {

int32_t WR_MSG(const int32_t* codes) {
    return deliver(KVPDLL_MESSAGE, codes);
}

int32_t WR_ERROR(const int32_t* codes) {
    return deliver(KVPDLL_ERROR, codes);
}

void kvpdll_set_handlers(kvpdll_handler message, kvpdll_handler error, void* context) {
    // One lock covers all three values, so deliver cannot pair a handler with the context of
    // another registration.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_handlers[KVPDLL_MESSAGE] = message;
    g_handlers[KVPDLL_ERROR] = error;
    g_context = context;
}

int32_t kvpdll_scripted_answer(int32_t kind) {
    // The kind indexes two-element arrays, so other values must stop here.
    if (kind != KVPDLL_MESSAGE && kind != KVPDLL_ERROR) return 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    return next_answer_locked(kind);
}

void kvpdll_reset_script(void) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Answers still queued are dropped at the next request, when loading starts from an empty
    // Script.
    g_script.loaded = false;
}

int32_t kvpdll_to_utf8(const int32_t* codes, char* out, int32_t size) {
    if (!out || size <= 0) return 0;
    if (!codes) {
        out[0] = '\0';
        return 0;
    }
    const std::string text = to_utf8(codes);
    const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<int32_t>(n);
}

} // extern "C"
