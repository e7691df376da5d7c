// kvprun --list as a user runs it (no KVPRUN_PATH): the suite's module libraries and their
// exports, none of the modules the tests build; and the suite's module folder holds no test
// module.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string listOutput() {
    unsetenv("KVPRUN_PATH");
    std::string out;
    if (FILE* p = popen((std::string("'") + KVPRUN_PATH + "' --list").c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, p))
            out += buffer;
        EXPECT_EQ(pclose(p), 0);
    }
    return out;
}

TEST(KvprunList, ListsTheSuitesModulesOnly) {
    std::istringstream lines(listOutput());
    std::string line;
    std::getline(lines, line); // the heading
    std::set<std::string> libraries, exports;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name, library;
        words >> name >> library;
        exports.insert(name);
        libraries.insert(library);
    }
    for (const char* module : {"kvpconv", "kvpdxf", "kvpmst"})
        EXPECT_TRUE(libraries.count(module)) << module;
    EXPECT_TRUE(exports.count("LEICA2KVP"));
    for (const std::string& library : libraries)
        EXPECT_EQ(library.find("test"), std::string::npos) << library;

    for (const auto& entry : std::filesystem::directory_iterator(KVP_MODULES_BIN_DIR)) {
        const std::string file = entry.path().filename().string();
        EXPECT_EQ(file.find("test"), std::string::npos) << file << " in " << KVP_MODULES_BIN_DIR;
    }
}

} // namespace
