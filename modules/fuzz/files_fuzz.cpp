// Fuzz target of the readers of the project's files: the bytes become, by their first byte,
// the settings file, the administration file, a filter file, a code table or a code database
// table, which the library then loads and uses. Built with libFuzzer under Clang
// (-DKVP_FUZZ_LIBFUZZER=ON); otherwise a driver that runs the files named on its command line.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "modules/lib/modlib.h"

using namespace kvp::modlib;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("modlib-fuzz-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const char* names[] = {"TOVR.PAR", "TOVR.ADM", "FILTER.FIL", "KODER.KOD", "TABEL.DBF"};
    const int which = data[0] % 5;
    const std::filesystem::path file = folder / names[which];
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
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

#ifndef KVP_FUZZ_LIBFUZZER
int main(int argc, char** argv) {
    for (int k = 1; k < argc; ++k) {
        std::ifstream in(argv[k], std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    return 0;
}
#endif
