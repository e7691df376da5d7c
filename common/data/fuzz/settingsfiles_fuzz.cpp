// Fuzz target of the smaller parameter files: the bytes become tovr2.par, tovr3.par,
// kvpinit.par and mav.par of a project folder. Each is read; the instrument, menu and editor
// settings are written back, and what is read from the written files, written and read once
// more, must not change (a first writing may settle a value: upper case, a real's decimals).
#include "common/data/settingsfiles.h"
#include "common/data/suitestate.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QStringList>

#include <cstdint>
#include <memory>

using namespace kvp;

namespace {

QStringList instrumentLines(const SuiteTables& s) {
    QStringList lines;
    for (int i = 1; i <= instrumentEntryCount; ++i)
        lines.append(FormatTovr2Line(s.instruments[std::size_t(i)]));
    return lines;
}

QStringList editorLines(const SuiteTables& s) {
    MavParTable texts = s.mavPar;
    MavSettingsToTexts(s.mav, texts);
    return FormatMavParLines(texts);
}

std::unique_ptr<SuiteTables> write_and_read(SuiteTables& s) {
    fuzz::expect(SaveTovr2Par(s) && SaveTovr3Par(s) && SaveMavPar(s), "the files read can be written");
    auto again = std::make_unique<SuiteTables>();
    again->settingsFolder = s.settingsFolder;
    int error = 0;
    ReadTovr2Par(error, *again);
    fuzz::expect(error == 0, "tovr2.par as written reads");
    ReadTovr3Par(error, *again);
    fuzz::expect(error == 0, "tovr3.par as written reads");
    read_mav_par_file(error, *again);
    fuzz::expect(error == 0, "mav.par as written reads");
    return again;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    for (const char* name : {"tovr2.par", "tovr3.par", "kvpinit.par", "mav.par"})
        (void)fuzz::input_file(name, data, size);
    auto s = std::make_unique<SuiteTables>();
    s->settingsFolder = fuzz::scratch_folder();
    int error = 0;
    ReadTovr2Par(error, *s);
    ReadTovr3Par(error, *s);
    ReadKvpinitPar(error, *s);
    read_mav_par_file(error, *s);

    const auto first = write_and_read(*s);
    const auto second = write_and_read(*first);
    fuzz::expect_same(instrumentLines(*first), instrumentLines(*second), "tovr2.par reads back as written");
    fuzz::expect_same(FormatTovr3Lines(first->supMenu), FormatTovr3Lines(second->supMenu),
                      "tovr3.par reads back as written");
    fuzz::expect_same(editorLines(*first), editorLines(*second), "mav.par reads back as written");
    return 0;
}
