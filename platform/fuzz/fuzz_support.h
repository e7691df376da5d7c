// Shared by every fuzz target: a per-process scratch folder that is removed at exit, the input
// bytes as a file for readers that take a file name, text lengths for the module exports, and
// a message handler that answers every message with 0. Standard library only, so that the
// module targets (no Qt) use it as the Qt-side ones do.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace kvp::fuzz {

// A folder below the temporary folder named `stem` and the process id (not created here).
inline std::filesystem::path scratch_folder(const std::string& stem) {
    return std::filesystem::temp_directory_path() / (stem + std::to_string(::getpid()));
}

// Writes `bytes` to `path`, replacing what was there.
inline void write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view bytes_of(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The scratch folder of this process ("kvp-fuzz-<pid>"), created on first use and removed
// with everything in it when the process ends. A fuzzing run calls a target millions of
// times, so each input replaces the files of the one before instead of making new ones.
class Scratch {
  public:
    static const std::filesystem::path& folder() {
        static const Scratch scratch;
        return scratch.folder_;
    }

    // The input bytes as the file `name` in the scratch folder (created or replaced).
    static std::filesystem::path file(const std::string& name, std::string_view bytes) {
        const std::filesystem::path path = folder() / name;
        write_file(path, bytes);
        return path;
    }
    static std::filesystem::path file(const std::string& name, const uint8_t* data, std::size_t size) {
        return file(name, bytes_of(data, size));
    }

    // Points the suite's per-user folders (settings, registry, key file, data) into the
    // scratch folder, so that no run touches the user's own files. Call before the first
    // reader runs.
    static void isolate_user_folders() {
        static const bool done = [] {
            const std::string home = (folder() / "home").string();
            std::filesystem::create_directories(home);
            ::setenv("KVP_CONFIG_DIR", (folder() / "home/config").c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", (folder() / "home/config").c_str(), 1);
            ::setenv("XDG_DATA_HOME", (folder() / "home/data").c_str(), 1);
            ::setenv("HOME", home.c_str(), 1);
            return true;
        }();
        (void)done;
    }

  private:
    Scratch() : folder_(scratch_folder("kvp-fuzz-")) { std::filesystem::create_directories(folder_); }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path folder_;
};

// A property of the reader that an input broke: the message, then abort, which the fuzzer
// reports as a crash with the input that broke it.
inline void expect(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz target property broken: %s\n", what);
    std::abort();
}

// A text length as the exports take it.
inline int32_t length(const std::string& s) {
    return static_cast<int32_t>(s.size());
}

// A WR_MSG / WR_ERROR handler that goes on after every message.
inline int32_t silent(const int32_t*, void*) {
    return 0;
}

} // namespace kvp::fuzz
