// The project folder of a conversion benchmark: the settings files every export loads, with
// all settings at their defaults and the job "BENCH".
#pragma once

#include <filesystem>
#include <fstream>

namespace kvp::bench {

inline void write_bench_project(const std::filesystem::path& dir) {
    std::ofstream((dir / "tovr.par").string(), std::ios::binary) << "";
    std::ofstream((dir / "tovr.adm").string(), std::ios::binary)
        << " 8  \r\n 8  \r\n 8  \r\n 8  \r\n 8  \r\n 8  BENCH\r\n 8  \r\n 8  \r\n";
}

} // namespace kvp::bench
