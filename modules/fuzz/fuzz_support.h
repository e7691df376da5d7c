// Shared by the fuzz targets: a per-process scratch folder, writing the input bytes to a file,
// text lengths for the exports, and a message handler that answers every message with 0.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kvp::fuzz {

// A folder below the temporary folder named `stem` and the process id (not created here).
inline std::filesystem::path scratch_folder(const std::string& stem) {
    return std::filesystem::temp_directory_path() / (stem + std::to_string(::getpid()));
}

// Writes `bytes` to `path`, replacing what was there.
inline void write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view bytes_of(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A text length as the exports take it.
inline int32_t length(const std::string& s) {
    return static_cast<int32_t>(s.size());
}

// A WR_MSG / WR_ERROR handler that goes on after every message.
inline int32_t silent(const int32_t*, void*) {
    return 0;
}

} // namespace kvp::fuzz
