// Shared by the conversion modules' tests: a project folder with its settings files, the
// records of a written catalogue read back through the library's own readers, and outside
// programs (kvprun, GDAL) run with argument lists.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "modules/lib/tests/test_support.h"

extern char** environ;

namespace kvp::conv::testing {

using modlib::testing::cols;
using modlib::testing::LibraryTest;

// A catalogue record read back: its type and its line without the type.
struct Record {
    int32_t type = 0;
    std::string line; // 132 characters
};

// A point record split by the library's reader (coordinates in the order of the line
// under the default settings).
struct PointRecord {
    std::string number, code;
    double first = 0, second = 0, height = 0;
};

struct ProgramResult {
    int status = -1;
    std::string out;
};

// Runs `program` with `args` (no shell) and the extra environment `env`; its standard output.
inline ProgramResult run_program(const std::string& program, const std::vector<std::string>& args,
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

inline bool have_program(const std::string& path) {
    return access(path.c_str(), X_OK) == 0;
}

// A test with a fresh library, a private folder and a project in it (`project`): an empty
// tovr.par (all settings at their defaults) and a tovr.adm for the job "TEST".
class ConversionTest : public LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        project = dir.string();
        write_settings("");
        write_file(path("tovr.adm"),
                   " 8  \r\n 8  \r\n 8  \r\n 8  \r\n 8  \r\n 8  TEST\r\n 8  J1\r\n 8  AB\r\n");
    }

    void write_settings(const std::string& lines) { write_file(path("tovr.par"), lines); }

    // The records of a catalogue after its two header lines, read through `rdrec_`.
    std::vector<Record> records(const std::string& file, bool skip_header = true) {
        std::vector<Record> out;
        if (modlib::lib().units.open(90, file, modlib::UnitMode::SharedRead) != modlib::OpenResult::Opened)
            return out;
        char line[132];
        for (int n = 0;; ++n) {
            int32_t type = 0, status = 0;
            modlib::rdrec_(90, line, type, status);
            if (status != 0) break;
            if (skip_header && n < 2) continue;
            out.push_back({type, std::string(line, 132)});
        }
        modlib::lib().units.close(90);
        return out;
    }

    static PointRecord point(const Record& r) {
        char number[12], code[10], origin[12];
        PointRecord p;
        int32_t position = 1;
        modlib::rpkt_(modlib::CText(r.line), position, number, code, p.first, p.second, p.height, origin);
        p.number = std::string(modlib::trim_right(std::string_view(number, 12)));
        p.code = std::string(modlib::trim_right(std::string_view(code, 10)));
        return p;
    }

    std::vector<PointRecord> points(const std::string& file) {
        std::vector<PointRecord> out;
        for (const Record& r : records(file))
            if (r.type == 6) out.push_back(point(r));
        return out;
    }

    // The comment texts (columns 5 on, trailing blanks dropped) of a catalogue.
    std::vector<std::string> comments(const std::string& file) {
        std::vector<std::string> out;
        for (const Record& r : records(file))
            if (r.type == 8) out.push_back(std::string(modlib::trim_right(r.line.substr(4))));
        return out;
    }

    static std::string count_text(int n) {
        std::string s = std::to_string(n);
        return modlib::padded(std::string(6 - s.size(), ' ') + s + " poster konverteret ...", 80);
    }

    std::string project;
};

} // namespace kvp::conv::testing
