// Fuzz target of the DSFL code table: the bytes become the code table with which DSFL2KVP
// reads a DSFL file of every object kind and KVP2DSFL writes a catalogue of points, lines,
// areas and texts. Built with libFuzzer under Clang (-DKVP_FUZZ_LIBFUZZER=ON); otherwise with
// the file driver of platform/fuzz/fuzz_driver.cpp.
#include <cstdint>
#include <filesystem>
#include <string>

#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"
#include "platform/fuzz/fuzz_support.h"

using namespace kvp::fuzz;

// What the converters return or write is not examined, so a run fails by crashing. DSFL2KVP and
// KVP2DSFL share the one table file, which is the part of their input that changes from run to
// run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Being the initialiser of a static, the lambda runs once, at the first input. The fixed files
    // it writes are read again by every later run, so no output name below may be in.dsf or
    // in.pkt.
    static const std::string folder = [] {
        const auto f = Scratch::folder() / "dsflcodes";
        std::filesystem::create_directories(f);
        write_file(f / "tovr.par", "");
        write_file(f / "in.dsf", "%H3 YXZ\r\n%N 5\r\n%KKR%UVEJ %B Vej\r\n%L1KR 1 2 3 4 5 6\r\n%L3KC R 5 10 10 1\r\n"
                                 "%KKR%UPKT\r\n%VV 100\r\n%P1K 1 1 1 2 2 2\r\n%F1KS 0 0 0 1 0 0 1 1 0\r\n"
                                 "%DNAVN \"Torvet\"\r\n%TT5 2.5\r\n%T5 3 4\r\n%D\r\n%S\r\n");
        write_file(f / "in.pkt", " 6 1            1000          1000.000      2000.000        10.000\r\n"
                                 " 6 2            1007          1001.000      2001.000        10.000\r\n"
                                 " 6 3            2001          1100.000      2100.000        12.000\r\n"
                                 " 6 4            2002          1110.000      2100.000        13.000\r\n"
                                 " 6 5            2009          1120.000      2110.000        14.000\r\n"
                                 " 6 6            3001          1300.000      2300.000        19.000\r\n"
                                 " 6 7            3008          1310.000      2310.000        21.000\r\n"
                                 "10 300          1400.000      2400.000    90.000   250.000  7 Vej 2\r\n");
        return f.string();
    }();
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string table = Scratch::file("dsflcodes/fuzz.kod", data, size).string();
    // The exports take each text as a pointer, and all lengths follow at the end in the same order
    // as the texts. A text added to a call needs its length at the matching place.
    const std::string dsfl = folder + "/in.dsf", catalogue = folder + "/out.pkt", listing = folder + "/out.res",
                      db = "-----", prefix = "-";
    const int32_t mode = -1, zero = 0, one = 1, scale = 1000;
    // Passed from a non-const variable, unlike the other numbers, and set to 0 afresh for each run
    // so that no value carries over from the last input.
    int32_t links = 0;
    DSFL2KVP(&mode, &one, &one, &zero, &zero, &links, &zero, &one, &scale, folder.data(), dsfl.data(), table.data(),
             catalogue.data(), listing.data(), db.data(), prefix.data(), length(folder), length(dsfl),
             length(table), length(catalogue), length(listing), length(db), length(prefix));
    // The catalogue written back is the fixed in.pkt and not the out.pkt made above, so the writer
    // has points, lines, areas and a text to work on even when the table under test let the reader
    // produce nothing.
    const std::string from = folder + "/in.pkt", out = folder + "/out.dsf", shift = "0.00", sys = "DKTM1",
                      order = "YX", hsys = "DVR90", answer = "-", filter = folder + "/filter.tmp";
    // One value feeds two arguments, so the two calls have both at 0 and then both at 1; the mixed
    // settings are not run.
    for (int32_t heights : {0, 1}) {
        KVP2DSFL(&one, &zero, &heights, &one, &heights, &zero, &one, &zero, &one, &scale, shift.data(),
                 shift.data(), sys.data(), order.data(), hsys.data(), folder.data(), out.data(), from.data(),
                 table.data(), answer.data(), listing.data(), filter.data(), length(shift), length(shift),
                 length(sys), length(order), length(hsys), length(folder), length(out), length(from),
                 length(table), length(answer), length(listing), length(filter));
    }
    return 0;
}
