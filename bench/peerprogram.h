// Outside programs that benchmarks time beside the suite's own code: found on PATH and run
// without a shell, their output streams to /dev/null or to a file.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace kvp::bench {

// The full path of `name` on PATH, or "" when it is not installed.
inline std::string find_on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t i = 0;
    while (i <= dirs.size()) {
        const std::size_t j = std::min(dirs.find(':', i), dirs.size());
        const std::string candidate = dirs.substr(i, j - i) + "/" + name;
        if (j > i && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        i = j + 1;
    }
    return {};
}

// Runs `argv` with its standard output written to the file `out` (made or emptied first) and
// its errors to /dev/null; true when it exited with 0.
inline bool run_to_file(const std::vector<std::string>& argv, const std::string& out) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned) return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs `argv`; true when it exited with 0.
inline bool run_quietly(const std::vector<std::string>& argv) { return run_to_file(argv, "/dev/null"); }

} // namespace kvp::bench
