// Fuzz target of the project's settings files: the bytes become both tovr.par and tovr.adm of
// a project folder, which are read (the settings derived from tovr.par included) and written
// back. What is read from the written files, written and read once more, must not change: a
// first writing may settle a value (a default's leading blank, a value cut to its width), a
// second must give the same files.
#include "common/data/suitestate.h"
#include "common/data/tovrfiles.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <cstdint>
#include <memory>

using namespace kvp;

namespace {

// Writes both files of s and reads them into fresh tables.
std::unique_ptr<SuiteTables> write_and_read(SuiteTables& s) {
    fuzz::expect(SaveTovrPar(s) && SaveTovrAdm(s), "the files read can be written");
    auto again = std::make_unique<SuiteTables>();
    again->settingsFolder = s.settingsFolder;
    int error = 0;
    ReadTovrPar(error, *again);
    fuzz::expect(error == 0, "tovr.par as written reads without error");
    ReadTovrAdm(error, *again);
    fuzz::expect(error == 0, "tovr.adm as written reads without error");
    return again;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    (void)fuzz::input_file("tovr.par", data, size);
    (void)fuzz::input_file("tovr.adm", data, size);
    auto s = std::make_unique<SuiteTables>();
    s->settingsFolder = fuzz::scratch_folder();
    int error = 0;
    ReadTovrPar(error, *s);
    if (error != 0) {
        // The entries read before the bad line, completed as a program would go on with them.
        FillTovrParDefaults(s->tovrPar);
        ApplyTovrSettings(*s);
    }
    ReadTovrAdm(error, *s);

    const auto first = write_and_read(*s);
    const auto second = write_and_read(*first);
    fuzz::expect_same(FormatTovrParLines(first->tovrPar), FormatTovrParLines(second->tovrPar),
                      "tovr.par reads back as written");
    fuzz::expect_same(FormatTovrAdmLines(first->admLines), FormatTovrAdmLines(second->admLines),
                      "tovr.adm reads back as written");
    return 0;
}
