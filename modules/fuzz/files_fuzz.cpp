// Fuzz target of the readers of the project's files: the bytes become, by their first byte,
// the settings file, the administration file, a filter file, a code table or a code database
// table, which the library then loads and uses. Built with libFuzzer under Clang
// (-DKVP_FUZZ_LIBFUZZER=ON); otherwise with the file driver of platform/fuzz/fuzz_driver.cpp.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/fuzz/fuzz_support.h"
#include "modules/lib/modlib.h"

using namespace kvp::modlib;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const std::filesystem::path folder = kvp::fuzz::Scratch::folder() / "files";
    std::filesystem::create_directories(folder);
    const char* names[] = {"TOVR.PAR", "TOVR.ADM", "FILTER.FIL", "KODER.KOD", "TABEL.DBF"};
    const int which = data[0] % 5;
    const std::filesystem::path file = folder / names[which];
    kvp::fuzz::write_file(file, kvp::fuzz::bytes_of(data + 1, size - 1));
    reset_library();
    getpar_(folder.string());
    int32_t status = 0;
    switch (which) {
    case 2: {
        setfil2_(file.string(), status);
        char code[10] = {'1', '2', '3', '4', ' ', ' ', ' ', ' ', ' ', ' '};
        int32_t rejected = 0;
        filter_("100", code, rejected);
        break;
    }
    case 3: {
        status = 0;
        opfile_(40, file.string(), 1, status);
        init_code_tab_(40);
        char line[132], c[10], k[2], e[7], cell[6], d[40], t[3];
        int32_t n[8] = {};
        int32_t record_type = 0, read_status = 0;
        for (int i = 0; i < 100000; ++i) {
            rdrec_(40, line, record_type, read_status);
            if (read_status != 0) break;
            rcode_(line, c, k, e, n[0], n[1], n[2], n[3], n[4], n[5], cell, n[6], n[7], d, t, status);
        }
        break;
    }
    case 4: {
        open_db_(file.string(), status);
        if (status == 0) {
            char value[20];
            int32_t found = 0;
            seek_db_("KODE", "KL1", 1, found);
            read_db_("KODE", 1, value);
            append_db_();
            write_db_("KODE", lib().db1.db_record_count, "NY");
            close_db_();
        }
        break;
    }
    default:
        break;
    }
    lib().units.close_all();
    std::filesystem::remove_all(folder);
    return 0;
}
