// Fuzz target of the colour map file: the bytes become the colour map of a project folder
// (tovr.par entry 127), which is loaded, and colour numbers are translated through it.
#include "common/data/colours.h"
#include "common/data/suitestate.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QString>

#include <cstdint>
#include <memory>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    (void)fuzz::input_file("farver.tab", data, size);
    auto s = std::make_unique<SuiteTables>();
    s->settingsFolder = fuzz::scratch_folder();
    s->tovrPar[127].value = QStringLiteral("farver.tab");
    (void)LoadTranslationTable(*s);
    for (const int32_t n : {0, 15, 22, 24, 25, 100, 255, 256, 65535, 16777215, -1})
        (void)TranslateNumber(n, *s), (void)ColorOfIndex(n, *s), (void)PaletteColor(n, *s);
    (void)FormatColourMapLines(s->colours);
    return 0;
}
