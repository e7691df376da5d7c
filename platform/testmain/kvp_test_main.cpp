// Test entry point for every GoogleTest executable of the tree: the environment a test
// may rely on is set here, so a test run by hand behaves as under CTest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// A private settings folder, so that no test reads or writes the user's own store.
std::string makePrivateConfigFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvp-test-config-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

} // namespace

// Under the leak checker of a sanitizer build: the desktop bus library that Qt's X11 platform
// loads keeps a buffer to the end of the process. It is not ours to free, and a test that runs
// a window on a real X server would fail on it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "C", 1);
    std::string ownConfig;
    if (!std::getenv("KVP_CONFIG_DIR")) {
        ownConfig = makePrivateConfigFolder();
        if (!ownConfig.empty()) setenv("KVP_CONFIG_DIR", ownConfig.c_str(), 1);
    }
    testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    if (!ownConfig.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(ownConfig, ec);
    }
    return rc;
}
