// kvprun and the module libraries as a user drives them: a separate process, the message
// library's scripted answers, and one copy of the library's state per module library.
#include <dlfcn.h>

#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;
using testing::ProgramResult;

// Runs kvprun with `args` and the extra environment `env`, capturing its standard output.
ProgramResult run_kvprun(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    return testing::run_captured(KVPRUN_PATH, args, env);
}

class KvprunTest : public LibraryTest {};

TEST_F(KvprunTest, ScriptedAnswerOneStopsTheCallNotTheRunner) {
    const std::string file = path("out.pkt");
    write_file(file, std::string(300, 'z') + "\r\n");
    const ProgramResult r = run_kvprun({"kvptestmod", "KVPTEST_MSG", "3", file}, {"KVPDLL_MSG_ANSWERS=0,1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "MSG: besked 1\nMSG: besked 2\n");
    const auto lines = read_lines(file);
    ASSERT_EQ(lines.size(), 2u); // closed at the stop, ended at what was written
    EXPECT_EQ(lines[1].substr(0, 11), " 8  linje 2");

    const ProgramResult whole = run_kvprun({"kvptestmod", "KVPTEST_MSG", "2", file});
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.out, "MSG: besked 1\nMSG: besked 2\nMSG:      2 linjer skrevet\n");
}

TEST_F(KvprunTest, ConvertsTheArgumentWords) {
    const ProgramResult r = run_kvprun({"kvptestmod", "KVPTEST_ARGS", "-12", "2.5", "Sø Å"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "MSG: i=-12 r=2.500 n=4 t=<Sø Å>\n"); // the text arrives in Windows-1252
    const ProgramResult empty = run_kvprun({"kvptestmod", "KVPTEST_ARGS", "0", "0", ""});
    EXPECT_EQ(empty.out, "MSG: i=0 r=0.000 n=0 t=<>\n");
    // The library can also be named by its path, and the kinds given for any export.
    const ProgramResult by_path =
        run_kvprun({"--kinds", "irt", KVPTESTMOD_PATH, "KVPTEST_ARGS", "1", "1", "x"});
    EXPECT_EQ(by_path.out, "MSG: i=1 r=1.000 n=1 t=<x>\n");

    EXPECT_EQ(run_kvprun({"kvptestmod", "KVPTEST_ARGS", "1.5", "1", "x"}).status, 2);
    EXPECT_EQ(run_kvprun({"kvptestmod", "KVPTEST_ARGS", "1", "x", "x"}).status, 2);
    EXPECT_EQ(run_kvprun({"kvptestmod", "KVPTEST_ARGS", "1"}).status, 2);
    EXPECT_EQ(run_kvprun({"kvptestmod", "NO_SUCH_EXPORT"}).status, 2);
    EXPECT_EQ(run_kvprun({"no_such_module", "KVPTEST_ARGS", "1", "1", "x"}).status, 2);
    const ProgramResult list = run_kvprun({"--list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("KVPTEST_MSG"), std::string::npos);
}

TEST_F(KvprunTest, ErrorsAndSilencing) {
    const ProgramResult r = run_kvprun({"kvptestmod", "KVPTEST_ERR", "fejl"}, {"KVPDLL_ERR_ANSWERS=1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "ERR: fejl (1)\n");
    const ProgramResult both = run_kvprun({"kvptestmod", "KVPTEST_ERR", "fejl"});
    EXPECT_EQ(both.out, "ERR: fejl (1)\nERR: fejl (2)\n");
    const ProgramResult thrown = run_kvprun({"kvptestmod", "KVPTEST_THROW", path("t.pkt")});
    EXPECT_EQ(thrown.status, 0);
    EXPECT_EQ(thrown.out, "ERR:  Intern fejl i modulet: testfejl\n");
}

// Two module libraries built from the same sources keep separate library states.
TEST_F(KvprunTest, EachModuleLibraryHasItsOwnState) {
    void* a = dlopen(KVPTESTMOD_PATH, RTLD_NOW | RTLD_LOCAL);
    void* b = dlopen(KVPTESTMOD2_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(a && b);
    using Set = int32_t (*)(const int32_t*);
    using Get = int32_t (*)(int32_t*);
    auto set_a = reinterpret_cast<Set>(dlsym(a, "KVPTEST_SET_STATE"));
    auto get_a = reinterpret_cast<Get>(dlsym(a, "KVPTEST_GET_STATE"));
    auto get_b = reinterpret_cast<Get>(dlsym(b, "KVPTEST_GET_STATE"));
    ASSERT_TRUE(set_a && get_a && get_b);
    const int32_t value = 77;
    set_a(&value);
    int32_t got_a = 0, got_b = 0;
    get_a(&got_a);
    get_b(&got_b);
    EXPECT_EQ(got_a, 77);
    EXPECT_EQ(got_b, 55);                  // the default page length, untouched
    EXPECT_EQ(lib().res2.page_length, 55); // and the test's own copy too
    // The library's routines are not exported.
    EXPECT_EQ(dlsym(a, "_ZN3kvp6modlib3libEv"), nullptr);
    dlclose(b);
    dlclose(a);
}

} // namespace
} // namespace kvp::modlib
