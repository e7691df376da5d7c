// Fuzz target of the project's settings files: the bytes become both tovr.par and tovr.adm of
// a project folder, which are read (the settings derived from tovr.par included) and whose
// lines are formatted again.
#include "common/data/suitestate.h"
#include "common/data/tovrfiles.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <cstdint>
#include <memory>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    (void)fuzz::input_file("tovr.par", data, size);
    (void)fuzz::input_file("tovr.adm", data, size);
    auto s = std::make_unique<SuiteTables>();
    s->settingsFolder = fuzz::scratch_folder();
    int error = 0;
    ReadTovrPar(error, *s);
    (void)FormatTovrParLines(s->tovrPar);
    ReadTovrAdm(error, *s);
    AdmLines adm = s->admLines;
    (void)FormatTovrAdmLines(adm);
    return 0;
}
