// Fuzz target of the smaller parameter files: the bytes become tovr2.par, tovr3.par,
// kvpinit.par and mav.par of a project folder; each is read, and the editor's settings are
// converted back into texts and lines.
#include "common/data/settingsfiles.h"
#include "common/data/suitestate.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <cstdint>
#include <memory>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    for (const char* name : {"tovr2.par", "tovr3.par", "kvpinit.par", "mav.par"})
        (void)fuzz::input_file(name, data, size);
    auto s = std::make_unique<SuiteTables>();
    s->settingsFolder = fuzz::scratch_folder();
    int error = 0;
    ReadTovr2Par(error, *s);
    for (const kvpcomm_type& entry : s->instruments)
        (void)FormatTovr2Line(entry);
    ReadTovr3Par(error, *s);
    (void)FormatTovr3Lines(s->supMenu);
    ReadKvpinitPar(error, *s);
    read_mav_par_file(error, *s);
    MavParTable texts;
    MavSettingsToTexts(s->mav, texts);
    (void)FormatMavParLines(texts);
    return 0;
}
