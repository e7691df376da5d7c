// The file-unit layer: files named by a 32-bit unit number that the caller chooses.
//
// A unit is opened on a path in one of a few forms, then read and written line by line
// (text) or byte by byte (byte stream). A line ends at LF, CR LF or a lone CR; lines are
// written with CR LF in Windows-1252 as the suite's text files are. Reads and writes go
// through buffers of `kBufferSize` bytes, so a file takes one system call per buffer, not
// one per line.
//
// Only regular files are opened: a FIFO, a device or a folder is refused, so a read never
// waits on one. A file that is only read is opened read-only. A text file that is written
// from its start is written to a temporary file beside it, and that file is renamed into
// place when the unit is closed: until then, and for good when a write failed, the old file
// stays as it was. A written text file is ended at its last write when it is closed, rewound
// or stepped back, so an older, longer file never keeps its tail. Appending and byte access
// write the file in place; an append whose write failed is cut back to the file's old end.
//
// Nothing here talks to the user: every failure is a result, and a write failure that only
// shows when a unit is closed goes to the report set with `set_close_failure_report`.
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
    Old,        // an existing text file, read from its start (a write replaces it, see above)
    SharedRead, // an existing text file, for reading only
    OldOrNew,   // a text file, created when missing, read and written from its start
    New,        // a text file written anew: created when missing, replaced when it exists
    Bytes,      // a byte stream without lines, created when missing, written in place
    Append,     // a text file, created when missing, written after its last line in place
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

    // Closes the unit: a written file is ended at its last write and a replacement renamed
    // into place. When that fails the old file is left as it was, and the failure goes to the
    // close-failure report unless it was asked for already through `first_write_failure`.
    // `remove` deletes the file instead.
    void close(int32_t unit, bool remove = false);
    void close_all();

    // Called for a write failure that shows only when a unit is closed (its last buffer could
    // not be written, or the replacement not renamed), with the unit number and its path.
    using CloseFailureReport = void (*)(int32_t unit, const std::string& path);
    void set_close_failure_report(CloseFailureReport report) { close_failure_report_ = report; }

    // The next line without its line end; lines longer than `kMaxLine` bytes keep only
    // their first `kMaxLine` bytes. Error for a unit that is not open or not readable.
    ReadStatus read_line(int32_t unit, std::string& line);
    // The next line blank-padded or cut to the width of `line` (left as it was unless Ok).
    ReadStatus read_line(int32_t unit, Text line);
    // Writes `bytes` and CR LF at the current position; false when the write failed (then
    // every later write to the file fails too: the file is not completed) or the unit is not
    // open. A full buffer is written out at once; the rest when the unit is closed, rewound or
    // read.
    bool write_line(int32_t unit, std::string_view bytes);
    // Writes `bytes` blank-padded or cut to `width` characters.
    bool write_line(int32_t unit, std::string_view bytes, int32_t width);
    // Back to the start of the file.
    bool rewind(int32_t unit);
    // Back to the start of the line before the current position (after the end of the file:
    // stays at the end, so the next line written is appended).
    bool backspace(int32_t unit);
    // Ends the file at the current position (after stepping back over lines that are to go).
    bool end_here(int32_t unit);

    // Byte access at 1-based positions. `read_bytes` answers the number of bytes read
    // (fewer at the end of the file, -1 on error).
    int64_t read_bytes(int32_t unit, int64_t position, char* buffer, int64_t count);
    bool write_bytes(int32_t unit, int64_t position, std::string_view bytes);

    // A failed write on `unit` is reported once per file: true the first time it is asked
    // for that file (or for a unit number that is not open).
    bool first_write_failure(int32_t unit);

    static constexpr std::size_t kMaxLine = 65536;
    static constexpr std::size_t kBufferSize = 65536;

  private:
    struct File;
    File* find(int32_t unit) const;
    std::map<int32_t, std::unique_ptr<File>> files_;
    std::set<int32_t> failed_unopened_;
    CloseFailureReport close_failure_report_ = nullptr;
};

} // namespace kvp::modlib
