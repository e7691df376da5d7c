// Fuzz target of the external programs menu's reading of TOVR3.PAR: the bytes after the first
// become the file. A visit that changes nothing must leave the file byte for byte; when the
// first byte is odd an entry is edited, and the rewritten file must read back to the same
// entries. Built with libFuzzer under Clang (-DKVP_FUZZ_LIBFUZZER=ON); otherwise with the
// file driver of platform/fuzz/fuzz_driver.cpp.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/fuzz/fuzz_support.h"
#include "modules/lib/modlib.h"

using namespace kvp::modlib;

namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool same_entries(const MenuChoices& a, const MenuChoices& b) {
    for (std::size_t k = 0; k < a.menu_choice_programs.size(); ++k)
        if (a.menu_choice_programs[k].view() != b.menu_choice_programs[k].view() ||
            a.menu_choice_texts[k].view() != b.menu_choice_texts[k].view())
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const std::filesystem::path folder = kvp::fuzz::Scratch::folder() / "programs";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "TOVR3.PAR";
    const std::string bytes(kvp::fuzz::bytes_of(data + 1, size - 1));
    kvp::fuzz::write_file(file, bytes);
    reset_library();
    getpar_(folder.string());

    param7_();
    if (contents(file) != bytes) std::abort();

    if (data[0] & 1) {
        auto& answers = lib().console.answers;
        answers.push_back({std::to_string(2 + data[0] / 2 % 9), 0});
        answers.push_back({"ny program.exe", 0});
        answers.push_back({"Nyt valg", 0});
        param7_();
        const MenuChoices written = lib().menu_choices;
        param7_();
        if (!same_entries(lib().menu_choices, written)) std::abort();
    }
    lib().units.close_all();
    std::filesystem::remove_all(folder);
    return 0;
}
