// The stand-ins of the outside libraries as the shell and kvprun call them: the exports the
// shell binds, the arguments and temporary files they are given, and the message that the
// computation is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, p))
            out += buffer;
        pclose(p);
    }
    return out;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(OutsideStandIn, DefinesEveryExportTheShellBinds) {
    const std::vector<std::pair<std::string, std::set<std::string>>> libraries = {
        {"kvpnet", {"FIXUD", "OBSUD", "netud"}},
        {"kvpprog", {"HORUD", "NIVRED", "SUB9B", "SUB9C", "SUB9D", "POLYTRANS", "POLYALM", "POLDET"}},
    };
    for (const auto& [library, exports] : libraries) {
        const fs::path file = fs::path(KVP_MODULES_BIN_DIR) / ("lib" + library + ".so");
        std::istringstream symbols(run("nm -D --defined-only '" + file.string() + "'"));
        std::set<std::string> defined;
        std::string line;
        while (std::getline(symbols, line))
            defined.insert(line.substr(line.rfind(' ') + 1));
        for (const std::string& name : exports)
            EXPECT_TRUE(defined.count(name)) << name << " in " << library;
        for (const std::string& name : defined)
            EXPECT_EQ(name.rfind("_Z", 0), std::string::npos) << "C++ symbol exported: " << name;
    }
}

// POLDET as the polar detail survey calls it: with no fixed-point catalogue files.tmp is
// empty, the filters are "-" and the set-ups a blank; the log shows all 15 arguments, INTINIT
// and the temporary files of the project folder; the user is told that nothing was computed.
TEST(OutsideStandIn, LogsPoldetCallAndSaysItIsNotInstalled) {
    const fs::path dir = fs::temp_directory_path() / ("kvp_standin_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "files.tmp").close();
    std::ofstream(dir / "filter3.tmp") << "47 100>199\r\n";
    const fs::path log = dir / "outside.log";
    setenv("KVP_OUTSIDE_LOG", log.c_str(), 1);
    setenv("INTINIT", "/opt/kvp/kvpwin.ini", 1);
    const std::string folder = dir.string();
    const std::string out =
        run("'" + std::string(KVPRUN_PATH) + "' kvpprog POLDET 0 -1 2000 1 4 2 '" + folder + "' '" + folder +
            "/files.tmp' res.res ny.pkt obs.obs - '" + folder + "/filter3.tmp' ' ' ' '");
    EXPECT_NE(out.find("Ekstern beregning er ikke installeret (kvpprog: POLDET)"), std::string::npos) << out;

    const std::string expected = "call POLDET\nint 0\nint -1\nint 2000\nint 1\nint 4\nint 2\ntext " + folder +
                                 "\ntext " + folder + "/files.tmp\ntext res.res\ntext ny.pkt\ntext obs.obs\ntext -\n"
                                 "text " + folder + "/filter3.tmp\ntext  \ntext  \nINTINIT /opt/kvp/kvpwin.ini\n"
                                 "file files.tmp\nfile filter3.tmp\n| 47 100>199\nend\n";
    EXPECT_EQ(readFile(log), expected);

    // A second call appends.
    run("'" + std::string(KVPRUN_PATH) + "' kvpnet FIXUD 1 2 '" + folder + "' f.tmp ny.pkt");
    EXPECT_NE(readFile(log).find("end\ncall FIXUD\nint 1\nint 2\n"), std::string::npos);
    unsetenv("KVP_OUTSIDE_LOG");
    fs::remove_all(dir);
}

} // namespace
