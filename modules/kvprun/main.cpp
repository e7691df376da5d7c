// kvprun LIBRARY EXPORT ARG...
//
// Calls one export of a module library with the arguments given as plain words, converted to
// the export's argument kinds from the export table (`kvprun --list`), and prints every
// message (MSG:) and error (ERR:) text the module hands to the message library. The answers
// to them can be scripted through KVPDLL_MSG_ANSWERS, KVPDLL_ERR_ANSWERS or KVPDLL_ANSWERS
// (see kvpdll.h). Exit status 0 when the export returned, 2 when it could not be called.
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "modules/kvpdll/kvpdll.h"
#include "modules/kvprun/exports.h"
#include "modules/lib/codepage.h"

#if !defined(__x86_64__) && !defined(__aarch64__)
#error "kvprun passes every argument as one integer register word; check the calling convention"
#endif

namespace {

using kvp::kvprun::ExportInfo;

// Every argument of a module export is a pointer or an int32_t length, both passed as one
// integer word on the supported ABIs, so an export of N arguments is called through a
// function type of N intptr_t parameters.
using Caller = int32_t (*)(void*, const intptr_t*);
constexpr std::size_t kMaxArguments = 64;

template <std::size_t... I> int32_t call_with(void* fn, const intptr_t* a, std::index_sequence<I...>) {
    using F = int32_t (*)(decltype((void)I, intptr_t{})...);
    return reinterpret_cast<F>(fn)(a[I]...);
}
template <std::size_t N> int32_t call_n(void* fn, const intptr_t* a) {
    return call_with(fn, a, std::make_index_sequence<N>{});
}
template <std::size_t... N>
constexpr std::array<Caller, sizeof...(N)> make_callers(std::index_sequence<N...>) {
    return {&call_n<N>...};
}
constexpr auto kCallers = make_callers(std::make_index_sequence<kMaxArguments + 1>{});

int32_t print_text(const char* prefix, int kind, const int32_t* codes) {
    char text[256];
    kvpdll_to_utf8(codes, text, sizeof text);
    std::printf("%s %s\n", prefix, text);
    std::fflush(stdout);
    return kvpdll_scripted_answer(kind);
}
int32_t on_message(const int32_t* codes, void*) {
    return print_text("MSG:", KVPDLL_MESSAGE, codes);
}
int32_t on_error(const int32_t* codes, void*) {
    return print_text("ERR:", KVPDLL_ERROR, codes);
}

void usage(std::FILE* out) {
    std::fprintf(out, "usage: kvprun LIBRARY EXPORT ARG...\n"
                      "       kvprun --kinds KINDS LIBRARY EXPORT ARG...\n"
                      "       kvprun --list\n"
                      "LIBRARY is a module library name (kvpconv) or the path of its .so file.\n"
                      "KINDS gives one letter per argument for an export not in the table:\n"
                      "i integer, r real, t text.\n");
}

std::filesystem::path executable_folder() {
    std::error_code ec;
    const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p.parent_path();
}

// A name with a "/" or ending in ".so" is a path; otherwise lib<name>.so or <name>.so beside
// kvprun, in the folders of KVPRUN_PATH, then in the build's module folder.
std::string find_library(const std::string& name) {
    if (name.find('/') != std::string::npos || (name.size() > 3 && name.ends_with(".so"))) return name;
    std::vector<std::filesystem::path> folders;
    if (auto f = executable_folder(); !f.empty()) folders.push_back(f);
    if (const char* env = std::getenv("KVPRUN_PATH")) {
        std::string list = env;
        std::size_t i = 0;
        while (i <= list.size()) {
            const std::size_t j = std::min(list.find(':', i), list.size());
            if (j > i) folders.emplace_back(list.substr(i, j - i));
            i = j + 1;
        }
    }
#ifdef KVPRUN_LIBRARY_DIRS
    folders.emplace_back(KVPRUN_LIBRARY_DIRS);
#endif
    for (const auto& folder : folders)
        for (const std::string& file : {"lib" + name + ".so", name + ".so"}) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(folder / file, ec)) return (folder / file).string();
        }
    return {};
}

// The exports of the module libraries that can be found (see find_library), so that the list
// shows what can be called here.
void list_exports() {
    std::printf("%-20s %-12s %-8s %s\n", "export", "library", "kinds", "arguments");
    for (const ExportInfo& e : kvp::kvprun::export_table()) {
        if (find_library(std::string(e.library)).empty()) continue;
        std::printf("%-20.*s %-12.*s %-8.*s %.*s\n", int(e.name.size()), e.name.data(), int(e.library.size()),
                    e.library.data(), int(e.kinds.size()), e.kinds.data(), int(e.arguments.size()),
                    e.arguments.data());
    }
}

bool parse_int(const std::string& word, int32_t& out) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), end, out);
    return ec == std::errc() && p == end && !word.empty();
}

bool parse_real(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), end, out);
    return ec == std::errc() && p == end && !word.empty();
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        usage(args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--list") {
        list_exports();
        return 0;
    }
    std::string kinds;
    bool kinds_given = false;
    if (args[0] == "--kinds") {
        if (args.size() < 2) {
            usage(stderr);
            return 2;
        }
        kinds = args[1];
        kinds_given = true;
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2) {
        usage(stderr);
        return 2;
    }
    const std::string library_name = args[0], export_name = args[1];
    const std::vector<std::string> words(args.begin() + 2, args.end());
    if (!kinds_given) {
        const ExportInfo* info = kvp::kvprun::find_export(export_name);
        if (!info) {
            std::fprintf(stderr,
                         "kvprun: %s is not in the export table (see kvprun --list, or give --kinds)\n",
                         export_name.c_str());
            return 2;
        }
        kinds = std::string(info->kinds);
    }
    if (kinds.find_first_not_of("irt") != std::string::npos) {
        std::fprintf(stderr, "kvprun: argument kinds must be i, r or t: %s\n", kinds.c_str());
        return 2;
    }
    if (words.size() != kinds.size()) {
        std::fprintf(stderr, "kvprun: %s takes %zu arguments (%s), %zu given\n", export_name.c_str(),
                     kinds.size(), kinds.c_str(), words.size());
        return 2;
    }

    // Storage for the values the pointers point at; deques keep addresses stable.
    std::deque<int32_t> ints;
    std::deque<double> reals;
    std::deque<std::string> texts;
    std::vector<intptr_t> call;
    std::vector<intptr_t> lengths;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const std::string& w = words[k];
        if (kinds[k] == 'i') {
            int32_t v = 0;
            if (!parse_int(w, v)) {
                std::fprintf(stderr, "kvprun: argument %zu is not a 32-bit integer: %s\n", k + 1, w.c_str());
                return 2;
            }
            ints.push_back(v);
            call.push_back(reinterpret_cast<intptr_t>(&ints.back()));
        } else if (kinds[k] == 'r') {
            double v = 0;
            if (!parse_real(w, v)) {
                std::fprintf(stderr, "kvprun: argument %zu is not a number: %s\n", k + 1, w.c_str());
                return 2;
            }
            reals.push_back(v);
            call.push_back(reinterpret_cast<intptr_t>(&reals.back()));
        } else {
            texts.push_back(kvp::modlib::codepage::utf8_to_cp1252(w));
            const std::string& t = texts.back();
            call.push_back(t.empty() ? 0 : reinterpret_cast<intptr_t>(t.data())); // empty: null, 0
            lengths.push_back(static_cast<intptr_t>(static_cast<int32_t>(t.size())));
        }
    }
    call.insert(call.end(), lengths.begin(), lengths.end());
    if (call.size() > kMaxArguments) {
        std::fprintf(stderr, "kvprun: at most %zu argument words\n", kMaxArguments);
        return 2;
    }

    const std::string path = find_library(library_name);
    if (path.empty()) {
        std::fprintf(stderr, "kvprun: module library %s not found\n", library_name.c_str());
        return 2;
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "kvprun: %s\n", dlerror());
        return 2;
    }
    void* fn = dlsym(handle, export_name.c_str());
    if (!fn) {
        std::fprintf(stderr, "kvprun: %s has no export %s\n", path.c_str(), export_name.c_str());
        return 2;
    }
    kvpdll_set_handlers(on_message, on_error, nullptr);
    kCallers[call.size()](fn, call.data());
    std::fflush(stdout);
    return 0;
}
