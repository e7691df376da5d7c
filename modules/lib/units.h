// The file-unit layer: files named by a 32-bit unit number that the caller chooses.
//
// A unit is opened on a path in one of a few forms, then read and written line by line
// (text) or byte by byte (byte stream). Lines are read up to LF with a trailing CR removed,
// so CR LF and LF files read alike; lines are written with CR LF in Windows-1252 as the
// suite's text files are. A text file that is written is ended at the position of its last
// write when it is closed, rewound or stepped back, so an older, longer file never keeps its
// tail. Nothing here reports to the user: every failure is a result.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "modules/lib/text.h"

namespace kvp::modlib {

enum class UnitMode {
    Old,        // an existing text file, read and written from its start (read-only if it must be)
    SharedRead, // an existing text file, for reading only
    OldOrNew,   // a text file, created when missing, read and written from its start
    New,        // a text file, created when missing and emptied when it exists
    Bytes,      // a byte stream without lines, created when missing
    Append,     // a text file, created when missing, written after its last line
};

enum class OpenResult { Opened, Missing, Failed };

enum class ReadStatus : int32_t { Ok = 0, Error = 1, End = 2 };

class UnitTable {
  public:
    UnitTable();
    ~UnitTable();
    UnitTable(UnitTable&&) noexcept;
    UnitTable& operator=(UnitTable&&) noexcept;

    // Opens `path` on `unit`; a file still open on that unit is closed first.
    OpenResult open(int32_t unit, const std::string& path, UnitMode mode);
    bool is_open(int32_t unit) const;
    // True when the file at `path` is open on some unit (compared by device and inode).
    bool is_open_file(const std::string& path) const;
    // The path the unit was opened on, or "" when it is not open.
    std::string path(int32_t unit) const;

    // Closes the unit (ending a written file at its last write); `remove` deletes the file.
    void close(int32_t unit, bool remove = false);
    void close_all();

    // The next line without its line end; lines longer than `kMaxLine` bytes keep only
    // their first `kMaxLine` bytes. Error for a unit that is not open or not readable.
    ReadStatus read_line(int32_t unit, std::string& line);
    // The next line blank-padded or cut to the width of `line` (left as it was unless Ok).
    ReadStatus read_line(int32_t unit, Text line);
    // Writes `bytes` and CR LF at the current position; false when the write failed or the
    // unit is not open.
    bool write_line(int32_t unit, std::string_view bytes);
    // Writes `bytes` blank-padded or cut to `width` characters.
    bool write_line(int32_t unit, std::string_view bytes, int32_t width);
    // Back to the start of the file.
    bool rewind(int32_t unit);
    // Back to the start of the line before the current position (after the end of the file:
    // stays at the end, so the next line written is appended).
    bool backspace(int32_t unit);

    // Byte access at 1-based positions. `read_bytes` answers the number of bytes read
    // (fewer at the end of the file, -1 on error).
    int64_t read_bytes(int32_t unit, int64_t position, char* buffer, int64_t count);
    bool write_bytes(int32_t unit, int64_t position, std::string_view bytes);

    // A failed write on `unit` is reported once per file: true the first time it is asked
    // for that file (or for a unit number that is not open).
    bool first_write_failure(int32_t unit);

    static constexpr std::size_t kMaxLine = 65536;

  private:
    struct File;
    File* find(int32_t unit) const;
    std::map<int32_t, std::unique_ptr<File>> files_;
    std::set<int32_t> failed_unopened_;
};

} // namespace kvp::modlib
