/*
 * Turns record lines into Windows-1252 bytes and puts a finished output file in place in one step,
 * with helpers for reading byte lines and decimal numbers. A converter adds lines to a
 * RecordLineWriter, which encodes them into a buffer on the way to a stream; finish must be called
 * at the end, as the last line and the buffered bytes are still waiting. ReplaceOutputFile
 * supplies that stream over a temporary file and renames the file only after everything has been
 * written and synced.
 */
#include "shell/formats/conversionoutput.h"

#include "common/data/undef.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"

#include <QFile>
#include <QLocale>

#include <cerrno>
#include <cmath>
#include <istream>
#include <cstdio>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvp::formats {

RecordLineWriter::RecordLineWriter(std::ostream& out) : m_out(out) {}

void RecordLineWriter::flushHeld() {
    if (!m_hasHeld) return;
    m_hasHeld = false;
    const qsizetype size = m_held.size();
    const char16_t* in = reinterpret_cast<const char16_t*>(m_held.utf16());
    const std::size_t start = m_buffer.size();
    // Each UTF-16 unit gives at most one byte, and CR LF takes two. A surrogate pair gives one
    // byte for two units, so the buffer is cut to the bytes really used after the loop.
    m_buffer.resize(start + std::size_t(size) + 2);
    char* out = m_buffer.data() + start;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i];
        if (c >= 0x20 && c < 0x80) {
            *out++ = char(c);
        } else if (c == u'\r' || c == u'\n') {
            // A line end inside a record (a character reference in XML, a stray CR in raw
            // data) would split it in two when the catalogue is read.
            *out++ = ' ';
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            *out++ = '?'; // a character outside the first plane, as encodeCp1252 gives it
            ++i;
        } else {
            // A surrogate without its partner has no code and becomes "?".
            const int b = QChar::isSurrogate(c) ? -1 : platform::unicodeToCp1252(c);
            *out++ = b < 0 ? '?' : char(b);
        }
    }
    *out++ = '\r';
    *out++ = '\n';
    m_buffer.resize(std::size_t(out - m_buffer.data()));
    // Bytes are passed on in blocks of at least 64 KiB; finish writes the rest.
    if (m_buffer.size() >= (std::size_t(1) << 16)) {
        m_out.write(m_buffer.data(), std::streamsize(m_buffer.size()));
        m_buffer.clear();
    }
}

int64_t RecordLineWriter::add(const QString& line) {
    flushHeld();
    m_held = line;
    m_hasHeld = true;
    return ++m_count;
}

bool RecordLineWriter::replaceLast(int64_t serial, const QString& line) {
    // The held line has serial m_count. After add gave 5, serial 5 can be replaced until the next
    // add makes the count 6, or until finish writes the line.
    if (!m_hasHeld || serial != m_count) return false;
    m_held = line;
    return true;
}

bool RecordLineWriter::finish() {
    flushHeld();
    if (!m_buffer.empty()) m_out.write(m_buffer.data(), std::streamsize(m_buffer.size()));
    m_buffer.clear();
    m_out.flush();
    // A failed write leaves its mark on the stream, so this also reports failures from earlier
    // blocks.
    return bool(m_out);
}

namespace {

// The permissions a new file gets (0666 less the umask), read without changing the umask
// for good.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

ConversionResult ReplaceOutputFile(const QString& path,
                                   const std::function<ConversionResult(std::ostream&)>& write) {
    ConversionResult failed;
    failed.message = platform::fileErrorMessage(platform::FileError::CannotWrite, path);
    const QByteArray target = QFile::encodeName(path);
    if (target.isEmpty()) return failed;
    // The temporary file lies in the target's folder because rename cannot move a file to another
    // file system.
    QByteArray pattern = target + ".tmpXXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return failed;
    // mkstemp makes the file readable and writable by its owner only, so it gets the old file's
    // permission bits, or those of a new file when there is no regular file to replace.
    struct stat old {};
    ::fchmod(fd, ::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777)
                                                                             : newFileMode());
    ConversionResult result;
    bool written = false;
    {
        // A stream buffer over the descriptor: the bytes go where mkstemp made the file, with no
        // second open by name.
        struct FdBuf : std::streambuf {
            explicit FdBuf(int f) : fd(f) { setp(buf, buf + sizeof buf); }
            int fd;
            bool bad = false;
            char buf[1 << 16];
            // Writes all pending bytes, going on after a partial write and repeating one that a
            // signal interrupted. Once bad is set it stays set, and later calls write nothing.
            bool drain() {
                const char* p = pbase();
                std::size_t n = std::size_t(pptr() - pbase());
                while (n > 0 && !bad) {
                    const ssize_t w = ::write(fd, p, n);
                    if (w < 0 && errno == EINTR) continue;
                    if (w <= 0) {
                        bad = true;
                        break;
                    }
                    p += w;
                    n -= std::size_t(w);
                }
                setp(buf, buf + sizeof buf);
                return !bad;
            }
            // Called when the buffer is full. Draining moves the write position back to the start,
            // which makes room for c.
            int overflow(int c) override {
                if (!drain()) return traits_type::eof();
                if (c != traits_type::eof()) {
                    *pptr() = char(c);
                    pbump(1);
                }
                return traits_type::not_eof(c);
            }
            int sync() override { return drain() ? 0 : -1; }
        } buffer(fd);
        std::ostream out(&buffer);
        result = write(out);
        out.flush();
        written = result.ok && out && !buffer.bad && buffer.drain();
    }
    // The data is synced before the rename, so the target name does not come to stand for bytes
    // still on their way to disk.
    written = written && ::fsync(fd) == 0;
    // close stands first in the expression, so the descriptor is closed even when writing failed.
    written = ::close(fd) == 0 && written;
    if (written && ::rename(pattern.constData(), target.constData()) == 0) return result;
    ::unlink(pattern.constData());
    // A conversion that was not ok gives its own result back; the prepared saving error is for one
    // that was ok but could not be stored.
    if (!result.ok) return result;
    failed.records = result.records;
    return failed;
}

bool ReadByteLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool ParseDecimal(const QString& text, double& value) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    // Only the characters of a plain number pass, which keeps out words such as "inf" and "nan".
    // On every false return value is left as it was.
    for (QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.' && c != u'-' && c != u'+' && c != u'e' && c != u'E')
            return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return false;
    value = v;
    return true;
}

double DecimalOrUndef(const QString& text) {
    double v = undefReal;
    return ParseDecimal(text, v) ? v : undefReal;
}

QString MissingRawFileMessage(const QString& file) {
    return QStringLiteral("Datafilen: %1 findes ikke ....").arg(file);
}

} // namespace kvp::formats
