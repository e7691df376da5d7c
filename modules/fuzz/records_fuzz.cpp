// Fuzz target of the record line reader: the bytes become a file that is read line by line
// and split by every record splitter. Built with libFuzzer under Clang
// (-DKVP_FUZZ_LIBFUZZER=ON); otherwise with the file driver of platform/fuzz/fuzz_driver.cpp.
#include <cstdint>
#include <string>

#include "platform/fuzz/fuzz_support.h"
#include "modules/lib/modlib.h"

using namespace kvp::modlib;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string file = (kvp::fuzz::Scratch::folder() / "records.txt").string();
    kvp::fuzz::write_file(file, kvp::fuzz::bytes_of(data, size));
    reset_library();
    lib().units.open(1, file, UnitMode::Old);
    char line[132];
    int32_t type = 0, status = 0;
    for (int n = 0; n < 100000; ++n) {
        rdrec_(1, line, type, status);
        if (status != 0) break;
        char a[12], b[12], c[12], d[10], e[9], f[8], text[80];
        double r[8];
        int32_t i[4], position = 1;
        rpkt_(line, position, a, d, r[0], r[1], r[2], c);
        position = 1;
        rdet_(line, position, a, d, r[0], r[1], r[2], r[3], r[4], r[5]);
        position = 1;
        rtext_(line, position, d, r[0], r[1], r[2], r[3], i[0], text);
        position = 1;
        rsta_(line, position, a, d, r[0], i[0], i[1], i[2], i[3]);
        position = 1;
        radm_(line, position, d, b, e, f, i[0], i[1], c);
        position = 1;
        rvector_(line, position, a, b, r[0], r[1], r[2], r[3], r[4], r[5]);
        position = 1;
        rna2000_(line, position, a, r[0], r[1], r[2], r[3], r[4], d);
    }
    lib().units.close(1, true);
    return 0;
}
