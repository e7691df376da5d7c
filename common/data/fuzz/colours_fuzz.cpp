// Fuzz target of the colour map file: the bytes become the colour map of a project folder
// (tovr.par entry 127), which is loaded, used to translate colour numbers, written back and
// loaded again: the second loading must give the map that was written.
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

    fuzz::expect(SaveTranslationTable(*s), "the colour map read can be written");
    auto again = std::make_unique<SuiteTables>();
    again->settingsFolder = s->settingsFolder;
    again->tovrPar[127].value = s->tovrPar[127].value;
    fuzz::expect(LoadTranslationTable(*again), "the colour map as written loads");
    fuzz::expect_same(FormatColourMapLines(s->colours), FormatColourMapLines(again->colours),
                      "the colour map reads back as written");
    return 0;
}
