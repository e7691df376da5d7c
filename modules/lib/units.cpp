#include "modules/lib/units.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace kvp::modlib {

struct UnitTable::File {
    std::FILE* f = nullptr;
    std::string path;
    UnitMode mode = UnitMode::Old;
    bool writable = false;
    bool last_was_write = false; // a write ended the file's contents so far
    bool at_end = false;         // a read met the end of the file
    bool write_failure_reported = false;
    dev_t dev = 0;
    ino_t ino = 0;

    ~File() {
        if (f) std::fclose(f);
    }

    // Ends the file at the current position when the last operation was a write.
    void end_at_last_write() {
        if (!last_was_write) return;
        last_was_write = false;
        std::fflush(f);
        const off_t pos = ftello(f);
        struct stat st {};
        if (pos >= 0 && fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > pos)
            (void)!ftruncate(fileno(f), pos);
    }
    // Switching between reading and writing needs a positioning call on a C stream.
    void reposition_here() { fseeko(f, 0, SEEK_CUR); }
};

UnitTable::UnitTable() = default;
UnitTable::~UnitTable() {
    close_all();
}
UnitTable::UnitTable(UnitTable&&) noexcept = default;
UnitTable& UnitTable::operator=(UnitTable&& other) noexcept {
    if (this != &other) {
        close_all();
        files_ = std::move(other.files_);
        failed_unopened_ = std::move(other.failed_unopened_);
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
    if (exists && S_ISDIR(st.st_mode)) return OpenResult::Failed;
    if (!exists && (mode == UnitMode::Old || mode == UnitMode::SharedRead)) return OpenResult::Missing;

    int fd = -1;
    bool writable = true;
    if (mode == UnitMode::SharedRead) {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        writable = false;
    } else {
        const int create = mode == UnitMode::Old ? 0 : mode == UnitMode::New ? O_CREAT | O_TRUNC : O_CREAT;
        fd = ::open(path.c_str(), O_RDWR | create | O_CLOEXEC, 0666);
        if (fd < 0 && exists && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); // readable only: writes will fail
            writable = false;
        }
    }
    if (fd < 0) return OpenResult::Failed;
    std::FILE* f = fdopen(fd, writable ? "r+b" : "rb");
    if (!f) {
        ::close(fd);
        return OpenResult::Failed;
    }
    auto file = std::make_unique<File>();
    file->f = f;
    file->path = path;
    file->mode = mode;
    file->writable = writable;
    if (fstat(fd, &st) == 0) {
        file->dev = st.st_dev;
        file->ino = st.st_ino;
    }
    if (mode == UnitMode::Append) fseeko(f, 0, SEEK_END);
    files_[unit] = std::move(file);
    return OpenResult::Opened;
}

bool UnitTable::is_open(int32_t unit) const {
    return find(unit) != nullptr;
}

bool UnitTable::is_open_file(const std::string& path) const {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    for (const auto& [unit, file] : files_)
        if (file->dev == st.st_dev && file->ino == st.st_ino) return true;
    return false;
}

std::string UnitTable::path(int32_t unit) const {
    const File* file = find(unit);
    return file ? file->path : std::string();
}

void UnitTable::close(int32_t unit, bool remove) {
    auto it = files_.find(unit);
    if (it == files_.end()) return;
    it->second->end_at_last_write();
    const std::string p = it->second->path;
    files_.erase(it);
    if (remove) ::unlink(p.c_str());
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
    if (file->last_was_write) {
        file->end_at_last_write();
        file->reposition_here();
    }
    std::FILE* f = file->f;
    int ch = std::getc(f);
    if (ch == EOF) {
        if (std::ferror(f)) {
            std::clearerr(f);
            return ReadStatus::Error;
        }
        std::clearerr(f);
        file->at_end = true;
        return ReadStatus::End;
    }
    while (ch != EOF && ch != '\n') {
        if (line.size() < kMaxLine) line.push_back(static_cast<char>(ch));
        ch = std::getc(f);
    }
    if (ch == EOF) {
        const bool error = std::ferror(f);
        std::clearerr(f);
        if (error) return ReadStatus::Error;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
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
    if (!file->last_was_write) file->reposition_here();
    std::FILE* f = file->f;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = ok && std::fwrite("\r\n", 1, 2, f) == 2;
    // Flushing each line makes a full disk show at the line that was lost.
    ok = ok && std::fflush(f) == 0;
    if (!ok) std::clearerr(f);
    file->last_was_write = true;
    file->at_end = false;
    return ok;
}

bool UnitTable::rewind(int32_t unit) {
    File* file = find(unit);
    if (!file) return false;
    file->end_at_last_write();
    file->at_end = false;
    return fseeko(file->f, 0, SEEK_SET) == 0;
}

bool UnitTable::backspace(int32_t unit) {
    File* file = find(unit);
    if (!file || file->mode == UnitMode::Bytes) return false;
    file->end_at_last_write();
    std::FILE* f = file->f;
    if (file->at_end) { // stepping back over the end of the file
        file->at_end = false;
        return fseeko(f, 0, SEEK_END) == 0;
    }
    off_t pos = ftello(f);
    if (pos <= 0) return fseeko(f, 0, SEEK_SET) == 0;
    // Skip the line end of the previous line, then find the line end before it.
    off_t p = pos - 1;
    char ch = 0;
    auto byte_at = [&](off_t at) {
        if (fseeko(f, at, SEEK_SET) != 0 || std::fread(&ch, 1, 1, f) != 1) return false;
        return true;
    };
    if (byte_at(p) && ch == '\n') --p;
    while (p >= 0) {
        if (!byte_at(p)) break;
        if (ch == '\n') break;
        --p;
    }
    return fseeko(f, p + 1, SEEK_SET) == 0;
}

int64_t UnitTable::read_bytes(int32_t unit, int64_t position, char* buffer, int64_t count) {
    File* file = find(unit);
    if (!file || position < 1 || count < 0) return -1;
    std::fflush(file->f);
    int64_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fileno(file->f), buffer + done, count - done, position - 1 + done);
        if (n < 0) return -1;
        if (n == 0) break;
        done += n;
    }
    return done;
}

bool UnitTable::write_bytes(int32_t unit, int64_t position, std::string_view bytes) {
    File* file = find(unit);
    if (!file || !file->writable || position < 1) return false;
    std::fflush(file->f);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fileno(file->f), bytes.data() + done, bytes.size() - done, position - 1 + done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool UnitTable::first_write_failure(int32_t unit) {
    File* file = find(unit);
    if (!file) return failed_unopened_.insert(unit).second;
    if (file->write_failure_reported) return false;
    file->write_failure_reported = true;
    return true;
}

} // namespace kvp::modlib
