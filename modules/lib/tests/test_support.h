// Shared by the tests of the module library and of the module libraries: a fresh library
// state per test, the message library answered and recorded by the test, temporary folders,
// outside programs run with argument lists, and repeatable junk bytes.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "modules/kvpdll/kvpdll.h"
#include "modules/lib/modlib.h"

extern char** environ;

namespace kvp::modlib::testing {

// What reached WR_MSG and WR_ERROR, as Windows-1252 texts of 80 characters.
struct MessageLog {
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::deque<int32_t> message_answers;
    std::deque<int32_t> error_answers;
};

inline std::string codes_to_text(const int32_t* codes) {
    std::string s(80, ' ');
    for (int i = 0; i < 80; ++i)
        s[i] = static_cast<char>(codes[i]);
    return s;
}

// Records the text and gives the next scripted answer, 0 when none is left.
inline int32_t log_text(std::vector<std::string>& texts, std::deque<int32_t>& answers, const int32_t* codes) {
    texts.push_back(codes_to_text(codes));
    if (answers.empty()) return 0;
    const int32_t a = answers.front();
    answers.pop_front();
    return a;
}

inline int32_t log_message(const int32_t* codes, void* context) {
    auto* log = static_cast<MessageLog*>(context);
    return log_text(log->messages, log->message_answers, codes);
}

inline int32_t log_error(const int32_t* codes, void* context) {
    auto* log = static_cast<MessageLog*>(context);
    return log_text(log->errors, log->error_answers, codes);
}

// A fresh library and a private temporary folder for each test.
class LibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_library();
        kvpdll_set_handlers(log_message, log_error, &log);
        dir = std::filesystem::temp_directory_path() /
              ("modlib-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        reset_library();
        kvpdll_set_handlers(nullptr, nullptr, nullptr);
        std::filesystem::remove_all(dir);
    }
    static int& counter() {
        static int n = 0;
        return n;
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    static void write_file(const std::string& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string read_file(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The lines of a file written by the library, without their CR LF.
    static std::vector<std::string> read_lines(const std::string& p) {
        std::vector<std::string> lines;
        const std::string all = read_file(p);
        std::size_t i = 0;
        while (i < all.size()) {
            const std::size_t j = all.find("\r\n", i);
            if (j == std::string::npos) {
                lines.push_back(all.substr(i));
                break;
            }
            lines.push_back(all.substr(i, j - i));
            i = j + 2;
        }
        return lines;
    }

    MessageLog log;
    std::filesystem::path dir;
};

// The full path of a program on PATH, or "" when it is not installed.
inline std::string find_program(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t i = 0;
    while (i <= dirs.size()) {
        const std::size_t j = std::min(dirs.find(':', i), dirs.size());
        const std::string candidate = dirs.substr(i, j - i) + "/" + name;
        if (j > i && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        i = j + 1;
    }
    return {};
}

// Runs an outside program with an argument list (no shell), `input` on its standard input;
// its standard output, or nothing when it could not run or did not exit with 0.
inline std::optional<std::string> run_program(const std::vector<std::string>& argv,
                                              const std::string& input = "") {
    int in[2], out[2];
    if (::pipe(in) != 0) return std::nullopt;
    if (::pipe(out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return std::nullopt;
    }
    const pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, 2);
        ::close(in[1]);
        ::close(out[0]);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    (void)!::write(in[1], input.data(), input.size());
    ::close(in[1]);
    std::string output;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

struct ProgramResult {
    int status = -1; // the exit status, -1 when the program did not run or did not exit
    std::string out;
};

// Runs `program` with `args` (no shell) and the environment of the test without the message
// library's scripted answers (KVPDLL_*), plus `env`; its exit status and standard output.
inline ProgramResult run_captured(const std::string& program, const std::vector<std::string>& args,
                                  const std::vector<std::string>& env = {}) {
    std::vector<std::string> all_env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("KVPDLL_", 0) != 0) all_env.push_back(v);
    }
    all_env.insert(all_env.end(), env.begin(), env.end());
    std::vector<char*> envp, argv;
    for (auto& v : all_env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string exe = program;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipefd[2];
    ProgramResult r;
    if (pipe(pipefd) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipefd[0]);
    pid_t pid = 0;
    if (posix_spawnp(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        close(pipefd[1]);
        char buf[4096];
        ssize_t n;
        while ((n = read(pipefd[0], buf, sizeof buf)) > 0)
            r.out.append(buf, static_cast<std::size_t>(n));
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    } else {
        close(pipefd[1]);
    }
    close(pipefd[0]);
    posix_spawn_file_actions_destroy(&actions);
    return r;
}

// A small file system of its own (tmpfs) mounted at `at` for a test, unmounted when it goes:
// a full disk on demand. Not mounted where the test may not mount (then skip the test).
class SmallFilesystem {
  public:
    SmallFilesystem(const std::filesystem::path& at, std::size_t bytes) : at_(at) {
        std::filesystem::create_directories(at_);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~SmallFilesystem() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool mounted() const { return mounted_; }
    const std::filesystem::path& path() const { return at_; }

    // Fills it with a file of its own until about `free_bytes` (whole pages) are left.
    void fill(std::size_t free_bytes) {
        const std::string filler = (at_ / "filler").string();
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return;
        const std::string page(4096, 'f');
        off_t size = 0;
        while (::write(fd, page.data(), page.size()) == static_cast<ssize_t>(page.size()))
            size += static_cast<off_t>(page.size());
        const off_t keep = size - static_cast<off_t>((free_bytes + 4095) / 4096 * 4096);
        (void)!::ftruncate(fd, keep < 0 ? 0 : keep);
        ::close(fd);
    }

  private:
    std::filesystem::path at_;
    bool mounted_ = false;
};

// The names in a folder, sorted.
inline std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline bool have_program(const std::string& path) {
    return access(path.c_str(), X_OK) == 0;
}

// `count` bytes of every value, the same for the same `seed` (a linear congruential series).
inline std::string junk_bytes(uint32_t seed, int count) {
    std::string junk;
    uint32_t x = seed;
    for (int i = 0; i < count; ++i) {
        x = x * 1103515245u + 12345u;
        junk += static_cast<char>((x >> 16) & 0xff);
    }
    return junk;
}

// Columns first..last (1-based, inclusive) of a line; blanks beyond its end.
inline std::string cols(const std::string& line, int first, int last) {
    std::string out;
    for (int c = first; c <= last; ++c)
        out += c <= static_cast<int>(line.size()) ? line[c - 1] : ' ';
    return out;
}

} // namespace kvp::modlib::testing
