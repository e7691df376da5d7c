#include "modules/lib/units.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace kvp::modlib {

namespace {

// The process's file-creation mask, read without changing it (another thread may be making
// files); the set-and-restore pair only where the kernel does not show it.
mode_t creation_mask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Opens an existing path without waiting on it (a FIFO would block an ordinary open) and
// keeps the descriptor only when it is a regular file.
int open_regular(const std::string& path, int flags, mode_t create_mode = 0) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, create_mode);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Writes at `at`, or in sequence when `at` is -1.
bool write_all(int fd, const char* data, std::size_t size, off_t at) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = at < 0 ? ::write(fd, data + done, size - done)
                                 : ::pwrite(fd, data + done, size - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The first CR or LF in [begin, end), or `end`. Vector scans for CR and then for an LF before
// it, a window at a time, so a file with only one kind of line end is not scanned to the
// buffer's end for the other kind at every line.
const char* line_end(const char* begin, const char* end) {
    constexpr std::size_t kWindow = 256;
    for (const char* at = begin; at != end;) {
        const char* stop = at + std::min<std::size_t>(kWindow, static_cast<std::size_t>(end - at));
        const void* cr = std::memchr(at, '\r', static_cast<std::size_t>(stop - at));
        const char* limit = cr ? static_cast<const char*>(cr) : stop;
        if (const void* lf = std::memchr(at, '\n', static_cast<std::size_t>(limit - at)))
            return static_cast<const char*>(lf);
        if (cr) return limit;
        at = stop;
    }
    return end;
}

off_t file_size(int fd) {
    struct stat st {};
    return fd >= 0 && ::fstat(fd, &st) == 0 ? st.st_size : -1;
}

} // namespace

struct UnitTable::File {
    std::string path;     // as opened
    std::string target;   // the file a replacement is renamed to (a link's own file)
    std::string temp;     // the replacement being written beside it, "" when none
    UnitMode mode = UnitMode::Old;
    int src = -1;         // the old file, read-only; -1 when there is none or it was replaced
    int out = -1;         // the file written: the replacement, or the file itself (`in_place`)
    bool in_place = false;
    bool device = false; // `out` is a character device: written in sequence, never read
    bool writable = true;
    bool replaced = false; // the contents are `out`'s (a write happened, or the file is new)
    bool target_existed = false;
    mode_t target_mode = 0;
    off_t append_start = -1; // Append: the old end of the file
    off_t pos = 0;           // where the next read or write takes place
    std::vector<char> rbuf;  // bytes [rstart, rstart + rlen) of the contents
    off_t rstart = 0;
    std::size_t rlen = 0;
    std::string wbuf; // bytes to be written at wstart
    off_t wstart = 0;
    bool last_was_write = false; // a write ended the file's contents so far
    bool wrote_line = false;     // a line was written to the file
    bool at_end = false;         // a read met the end of the file
    // The last line read: where it starts, where the read ended (-1 when a write came
    // after it) and whether it has bytes before its line end.
    off_t line_start = 0, line_read_end = -1;
    bool line_has_bytes = false;
    bool failed = false;         // a write failed: the file is not completed
    bool write_failure_reported = false;
    bool has_id = false;
    dev_t dev = 0;
    ino_t ino = 0;

    ~File() {
        if (src >= 0) ::close(src);
        if (out >= 0) ::close(out);
    }

    int contents() const { return replaced ? out : src; }

    bool flush() {
        if (wbuf.empty()) return !failed;
        if (!write_all(out, wbuf.data(), wbuf.size(), device ? -1 : wstart)) failed = true;
        wbuf.clear();
        return !failed;
    }

    // Ends the file at the current position when the last operation was a write.
    bool end_at_last_write() {
        if (!last_was_write) return !failed;
        last_was_write = false;
        const bool ok = flush();
        if (file_size(out) > pos && ::ftruncate(out, pos) != 0) failed = true;
        return ok && !failed;
    }

    bool buffered(off_t at) const { return at >= rstart && at < rstart + static_cast<off_t>(rlen); }

    // Reads the buffer from `from` on: false on a read error.
    bool fill(off_t from) {
        rbuf.resize(kBufferSize);
        rstart = from;
        rlen = 0;
        ssize_t n = 0;
        do
            n = ::pread(contents(), rbuf.data(), rbuf.size(), from);
        while (n < 0 && errno == EINTR);
        if (n < 0) return false;
        rlen = static_cast<std::size_t>(n);
        return true;
    }

    // The byte at `at` of the contents: -1 at the end, -2 on a read error.
    int byte_at(off_t at) {
        if (!buffered(at)) {
            if (!fill(at)) return -2;
            if (rlen == 0) return -1;
        }
        return static_cast<unsigned char>(rbuf[static_cast<std::size_t>(at - rstart)]);
    }

    // The byte at `at` when stepping backwards: a buffer that ends at `at` is read, so a scan
    // back over a buffer's start costs one read, not one per byte.
    int byte_before(off_t at) {
        if (!buffered(at)) {
            const off_t from = std::max<off_t>(at + 1 - static_cast<off_t>(kBufferSize), 0);
            if (!fill(from)) return -2;
            if (!buffered(at)) return -1;
        }
        return static_cast<unsigned char>(rbuf[static_cast<std::size_t>(at - rstart)]);
    }

    // Makes the file `out` is written to: a new file beside the target, or, where none can be
    // made there, the existing target itself opened for writing.
    bool make_output() {
        const std::filesystem::path t(target);
        std::string name = "." + t.filename().string().substr(0, 200) + ".kvp-XXXXXX";
        std::string pattern = (t.parent_path() / name).string();
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd >= 0) {
            out = fd;
            temp = pattern;
            return true;
        }
        if (!target_existed) return false;
        out = open_regular(target, O_RDWR);
        in_place = out >= 0;
        return in_place;
    }

    // Before the first write of a file that was being read: the replacement takes over the
    // contents up to `keep` (the rest is ended by the write anyway).
    bool start_writing(off_t keep) {
        if (out < 0 && !make_output()) return false;
        if (!in_place && src >= 0) {
            std::vector<char> chunk(kBufferSize);
            for (off_t at = 0; at < keep;) {
                const ssize_t n =
                    ::pread(src, chunk.data(), std::min<off_t>(keep - at, static_cast<off_t>(chunk.size())), at);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0 || !write_all(out, chunk.data(), static_cast<std::size_t>(n), at)) return false;
                at += n;
            }
        }
        if (src >= 0) ::close(src);
        src = -1;
        replaced = true;
        rlen = 0;
        return true;
    }
};

UnitTable::UnitTable() = default;
UnitTable::~UnitTable() {
    close_failure_report_ = nullptr; // the reporter's state may be going too
    close_all();
}
UnitTable::UnitTable(UnitTable&&) noexcept = default;
UnitTable& UnitTable::operator=(UnitTable&& other) noexcept {
    if (this != &other) {
        close_all();
        files_ = std::move(other.files_);
        failed_unopened_ = std::move(other.failed_unopened_);
        close_failure_report_ = other.close_failure_report_;
    }
    return *this;
}

UnitTable::File* UnitTable::find(int32_t unit) const {
    auto it = files_.find(unit);
    return it == files_.end() ? nullptr : it->second.get();
}

OpenResult UnitTable::open(int32_t unit, const std::string& path, UnitMode mode) {
    close(unit);
    if (path.empty() || path.find('\0') != std::string::npos) return OpenResult::Failed;

    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (!exists && (mode == UnitMode::Old || mode == UnitMode::SharedRead)) return OpenResult::Missing;
    const bool writes_lines = mode == UnitMode::OldOrNew || mode == UnitMode::New || mode == UnitMode::Append;

    auto file = std::make_unique<File>();
    File& f = *file;
    f.path = f.target = path;
    f.mode = mode;
    f.target_existed = exists;
    if (exists && S_ISCHR(st.st_mode) && writes_lines) {
        // Output to a character device (a printer, /dev/null) goes to the device itself; it
        // is never read.
        f.out = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
        if (f.out < 0) return OpenResult::Failed;
        ::fcntl(f.out, F_SETFL, ::fcntl(f.out, F_GETFL) & ~O_NONBLOCK);
        f.device = f.in_place = f.replaced = true;
        files_[unit] = std::move(file);
        return OpenResult::Opened;
    }
    if (exists && !S_ISREG(st.st_mode)) return OpenResult::Failed; // a folder, FIFO or device
    if (exists) {
        char real[PATH_MAX];
        struct stat link {};
        if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && ::realpath(path.c_str(), real))
            f.target = real;
        f.src = open_regular(path, O_RDONLY);
        if (f.src < 0 && mode != UnitMode::Bytes && mode != UnitMode::Append) return OpenResult::Failed;
        f.target_mode = st.st_mode & 07777;
        f.has_id = true;
        f.dev = st.st_dev;
        f.ino = st.st_ino;
        // A file the user may not write is read, and every write to it fails.
        f.writable = mode != UnitMode::SharedRead && ::access(path.c_str(), W_OK) == 0;
    } else {
        f.target_mode = 0666 & ~creation_mask();
    }

    switch (mode) {
    case UnitMode::Old:
    case UnitMode::SharedRead:
        break;
    case UnitMode::OldOrNew:
    case UnitMode::New:
        if (!f.writable) break;
        if (!f.make_output()) return OpenResult::Failed;
        if (mode == UnitMode::New || !exists) f.start_writing(0);
        break;
    case UnitMode::Bytes:
    case UnitMode::Append:
        if (f.writable) {
            f.out = open_regular(path, O_RDWR | O_CREAT, 0666);
            if (f.out < 0) return OpenResult::Failed;
            f.in_place = true;
            f.start_writing(0);
            if (!exists) { // now it does
                struct stat made {};
                if (::fstat(f.out, &made) == 0) {
                    f.has_id = true;
                    f.dev = made.st_dev;
                    f.ino = made.st_ino;
                }
            }
        }
        if (mode == UnitMode::Append) f.pos = f.append_start = std::max<off_t>(file_size(f.contents()), 0);
        break;
    }
    if (f.contents() < 0) return OpenResult::Failed;
    files_[unit] = std::move(file);
    return OpenResult::Opened;
}

bool UnitTable::is_open(int32_t unit) const {
    return find(unit) != nullptr;
}

bool UnitTable::is_open_file(const std::string& path) const {
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    std::error_code ec;
    const std::filesystem::path wanted = std::filesystem::absolute(path, ec).lexically_normal();
    for (const auto& [unit, file] : files_) {
        if (exists && file->has_id && file->dev == st.st_dev && file->ino == st.st_ino) return true;
        // A file that is being made is not on disk yet under its name.
        if (!file->target_existed && std::filesystem::absolute(file->target, ec).lexically_normal() == wanted)
            return true;
    }
    return false;
}

std::string UnitTable::path(int32_t unit) const {
    const File* file = find(unit);
    return file ? file->path : std::string();
}

void UnitTable::close(int32_t unit, bool remove) {
    auto it = files_.find(unit);
    if (it == files_.end()) return;
    File& f = *it->second;
    bool ok = f.end_at_last_write();
    if (!f.temp.empty()) {
        const bool keep = !remove && !f.failed && (f.replaced || !f.target_existed);
        if (keep) {
            ok = ::fchmod(f.out, f.target_mode) == 0 || errno == EPERM;
            ok = ::close(f.out) == 0 && ok; // some file systems report a lost write only here
            f.out = -1;
            ok = ok && ::rename(f.temp.c_str(), f.target.c_str()) == 0;
        }
        if (!keep || !ok) ::unlink(f.temp.c_str());
    } else if (f.failed && f.append_start >= 0 && f.out >= 0) {
        // An append that could not be completed leaves the file as it was.
        (void)!::ftruncate(f.out, f.append_start);
    }
    if (remove) {
        ok = true;
        ::unlink(f.path.c_str());
    }
    const std::string path = f.path;
    const bool report = !ok && !f.write_failure_reported && close_failure_report_;
    files_.erase(it);
    if (report) close_failure_report_(unit, path);
}

void UnitTable::close_all() {
    while (!files_.empty())
        close(files_.begin()->first);
    failed_unopened_.clear();
}

ReadStatus UnitTable::read_line(int32_t unit, std::string& line) {
    line.clear();
    File* file = find(unit);
    if (!file || file->mode == UnitMode::Bytes) return ReadStatus::Error;
    File& f = *file;
    f.end_at_last_write();
    if (f.device) return ReadStatus::End;
    if (f.contents() < 0) return ReadStatus::Error;
    int b = f.byte_at(f.pos);
    if (b == -2) return ReadStatus::Error;
    if (b == -1) {
        f.at_end = true;
        return ReadStatus::End;
    }
    const off_t start = f.pos;
    f.line_read_end = -1;
    for (;;) {
        // The rest of the buffer up to a line end.
        const char* begin = f.rbuf.data() + (f.pos - f.rstart);
        const char* end = f.rbuf.data() + f.rlen;
        const char* stop = line_end(begin, end);
        const std::size_t room = kMaxLine - std::min(kMaxLine, line.size());
        line.append(begin, std::min<std::size_t>(static_cast<std::size_t>(stop - begin), room));
        f.pos += stop - begin;
        if (stop != end) break;
        b = f.byte_at(f.pos);
        if (b == -2) return ReadStatus::Error;
        if (b == -1) { // the last line has no line end
            f.line_start = start;
            f.line_read_end = f.pos;
            f.line_has_bytes = true; // (an empty one would have been the end of the file)
            return ReadStatus::Ok;
        }
    }
    f.line_start = start;
    f.line_has_bytes = f.pos > start;
    // A line ends at LF, at CR LF or at a CR that no LF follows.
    const bool cr = f.byte_at(f.pos) == '\r';
    ++f.pos;
    if (cr) {
        b = f.byte_at(f.pos);
        if (b == -2) return ReadStatus::Error;
        if (b == '\n') ++f.pos;
    }
    f.line_read_end = f.pos;
    return ReadStatus::Ok;
}

ReadStatus UnitTable::read_line(int32_t unit, Text line) {
    std::string raw;
    const ReadStatus status = read_line(unit, raw);
    if (status == ReadStatus::Ok) line.assign(raw);
    return status;
}

bool UnitTable::write_line(int32_t unit, std::string_view bytes, int32_t width) {
    return write_line(unit, padded(bytes, static_cast<std::size_t>(std::max<int32_t>(width, 0))));
}

bool UnitTable::write_line(int32_t unit, std::string_view bytes) {
    File* file = find(unit);
    if (!file || !file->writable || file->mode == UnitMode::Bytes) return false;
    File& f = *file;
    if (f.failed) return false;
    if (!f.replaced && !f.start_writing(f.pos)) {
        f.failed = true;
        return false;
    }
    f.line_read_end = -1;
    if (f.wbuf.empty()) {
        f.wstart = f.pos;
        f.rlen = 0; // what was read of the file may change
    }
    f.wbuf.append(bytes);
    f.wbuf.append("\r\n", 2);
    f.pos += static_cast<off_t>(bytes.size() + 2);
    f.last_was_write = true;
    f.at_end = false;
    // The first line goes out at once, so that a file that takes nothing (a full disk) fails
    // at its first record; the others go out a buffer at a time.
    if (!f.wrote_line || f.wbuf.size() >= kBufferSize) {
        f.wrote_line = true;
        return f.flush();
    }
    return true;
}

bool UnitTable::rewind(int32_t unit) {
    File* file = find(unit);
    if (!file) return false;
    file->end_at_last_write();
    file->at_end = false;
    file->pos = 0;
    return true;
}

bool UnitTable::backspace(int32_t unit) {
    File* file = find(unit);
    if (!file || file->mode == UnitMode::Bytes || file->device) return false;
    File& f = *file;
    f.end_at_last_write();
    if (f.at_end) { // stepping back over the end of the file
        f.at_end = false;
        f.pos = std::max<off_t>(file_size(f.contents()), 0);
        return true;
    }
    // Just after reading a line that has bytes and starts after a line end (or at the file's
    // start): the scan below would end at its start, which is known.
    if (f.pos == f.line_read_end && f.line_has_bytes) {
        const int before = f.line_start > 0 ? f.byte_before(f.line_start - 1) : '\n';
        if (before == '\n' || before == '\r') {
            f.pos = f.line_start;
            f.line_read_end = -1;
            return true;
        }
    }
    // Over the line end of the line before (LF, CR LF or CR), then back to the line end
    // before that line.
    off_t p = f.pos - 1;
    if (p >= 0 && f.byte_before(p) == '\n') --p;
    if (p >= 0 && f.byte_before(p) == '\r') --p;
    while (p >= 0) {
        const int b = f.byte_before(p);
        if (b < 0 || b == '\n' || b == '\r') break;
        // The rest of the line within the buffer, without a call per byte.
        const char* d = f.rbuf.data();
        for (--p; p >= f.rstart && d[p - f.rstart] != '\n' && d[p - f.rstart] != '\r'; --p) {
        }
    }
    f.pos = std::max<off_t>(p + 1, 0);
    return true;
}

bool UnitTable::end_here(int32_t unit) {
    File* file = find(unit);
    if (!file || !file->writable) return false;
    File& f = *file;
    if (!f.replaced && !f.start_writing(f.pos)) return false;
    f.last_was_write = true;
    f.line_read_end = -1;
    return f.end_at_last_write();
}

int64_t UnitTable::read_bytes(int32_t unit, int64_t position, char* buffer, int64_t count) {
    File* file = find(unit);
    if (!file || file->device || position < 1 || count < 0) return -1;
    file->flush();
    int64_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(file->contents(), buffer + done, count - done, position - 1 + done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += n;
    }
    return done;
}

bool UnitTable::write_bytes(int32_t unit, int64_t position, std::string_view bytes) {
    File* file = find(unit);
    if (!file || !file->writable || file->device || position < 1) return false;
    File& f = *file;
    if (!f.replaced && !f.start_writing(std::max<off_t>(file_size(f.src), 0))) return false;
    if (!f.flush()) return false;
    f.rlen = 0;
    f.line_read_end = -1;
    if (write_all(f.out, bytes.data(), bytes.size(), position - 1)) return true;
    // Design files: a replacement that could not be written in full never takes the old
    // file's place.
    f.failed = true;
    return false;
}

bool UnitTable::first_write_failure(int32_t unit) {
    File* file = find(unit);
    if (!file) return failed_unopened_.insert(unit).second;
    if (file->write_failure_reported) return false;
    file->write_failure_reported = true;
    return true;
}

} // namespace kvp::modlib
