/*
 * Reads and writes Windows-1252 text files as lists of lines and keeps a .bak of the previous
 * version on request. Reading splits the raw bytes first and decodes each line afterwards. Writing
 * joins the lines with CR LF and replaces the whole file through a temporary one. The backup is
 * preferably a second hard link to the old file, which works only because the replacement puts a
 * new file under the name. When that replacement fails, the two names must be separated again.
 */
#include "platform/textfile.h"

#include "platform/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace kvp::platform {

namespace {

// Gives bytes.size() rather than npos when nothing is found, so that next() can take the smaller
// of two finds directly.
std::size_t findFrom(std::string_view bytes, char c, std::size_t from) {
    const std::size_t at = from < bytes.size() ? bytes.find(c, from) : std::string_view::npos;
    return at == std::string_view::npos ? bytes.size() : at;
}

} // namespace

// The caller vouches that no CR or LF lies before noLineEndBefore; one that does is missed. This
// lets a growing buffer be split without searching its carried bytes again.
LineSplitter::LineSplitter(std::string_view bytes, bool final, std::size_t noLineEndBefore)
    : m_bytes(bytes), m_final(final), m_lf(findFrom(bytes, '\n', noLineEndBefore)),
      m_cr(findFrom(bytes, '\r', noLineEndBefore)) {}

// Example: "a\r\nb" has its CR at 1 and LF at 2, so the first line is "a" and m_pos moves to 3.
// Neither is found after that, and "b" comes out only if the bytes are final. On false m_pos does
// not move, so an unfinished line stays whole for the next block.
bool LineSplitter::next(std::string_view& line) {
    const std::size_t size = m_bytes.size();
    if (m_pos >= size) return false;
    // Each search runs on from the previous find only once that has been passed.
    if (m_lf < m_pos) m_lf = findFrom(m_bytes, '\n', m_pos);
    if (m_cr < m_pos) m_cr = findFrom(m_bytes, '\r', m_pos);
    const std::size_t end = std::min(m_lf, m_cr);
    std::size_t next = end + 1;
    if (end == size) {
        if (!m_final) return false;
        next = size;
    } else if (m_bytes[end] == '\r') {
        // A CR at the end of a block may be the first half of a CR LF. Ending the line now would
        // make the LF of the next block an extra empty line.
        if (end + 1 == size && !m_final) return false;
        if (end + 1 < size && m_bytes[end + 1] == '\n') next = end + 2;
    }
    // The line is a view into the caller's bytes and lasts no longer than they do.
    line = m_bytes.substr(m_pos, end - m_pos);
    m_pos = next;
    return true;
}

QStringList splitTextLines(QByteArrayView bytes) {
    QStringList lines;
    LineSplitter splitter(std::string_view(bytes.data(), std::size_t(bytes.size())));
    std::string_view line;
    while (splitter.next(line))
        lines.append(decodeCp1252(QByteArrayView(line.data(), qsizetype(line.size()))));
    return lines;
}

ReadLinesResult readTextFile(const QString& path) {
    ReadLinesResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.error = FileError::NotFound;
        return result;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        result.error = FileError::CannotOpen;
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll() has no failure result of its own; without this check a partly read file would pass
    // for a complete one.
    if (file.error() != QFileDevice::NoError) {
        result.error = FileError::CannotOpen;
        return result;
    }
    result.lines = splitTextLines(bytes);
    return result;
}

// The last line gets a CR LF too. An empty list gives no bytes, while a list of one empty string
// gives a single CR LF.
QByteArray joinTextLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        out += encodeCp1252(line);
        out += "\r\n";
    }
    return out;
}

QString backupPathFor(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot in first place does not count as the start of an extension: ".conf" becomes
    // ".conf.bak".
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString folder = path.left(path.size() - name.size());
    return folder + stem + QStringLiteral(".bak");
}

namespace {

// QSaveFile writes to a temporary file and renames it on commit, so an older backup stands until
// the copy is complete. It also lets detachBackup() copy a file onto its own second link without
// truncating the source.
FileError copyForBackup(const QString& path, const QString& backupPath) {
    QFile old(path);
    if (!old.open(QIODevice::ReadOnly)) return FileError::CannotWrite;
    QSaveFile backup(backupPath);
    if (!backup.open(QIODevice::WriteOnly)) return FileError::CannotWrite;
    for (;;) {
        const QByteArray chunk = old.read(1 << 20);
        if (chunk.isEmpty()) break;
        if (backup.write(chunk) != chunk.size()) {
            backup.cancelWriting();
            return FileError::CannotWrite;
        }
    }
    // An empty chunk means either the end or a read error, and only error() tells them apart.
    if (old.error() != QFileDevice::NoError) {
        backup.cancelWriting();
        return FileError::CannotWrite;
    }
    return backup.commit() ? FileError::None : FileError::CannotWrite;
}

} // namespace

// After a successful link the file and its backup are the same inode. The caller must then replace
// the file, not write into it, or call detachBackup() first.
FileError backupFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return FileError::NotFound;
    if (!info.isFile()) return FileError::CannotWrite;
    const QString backupPath = backupPathFor(path);
    if (QFileInfo(backupPath) == info) return FileError::None; // the file is its own backup
    // Linking a symbolic link could give a second link to the same target, whose later changes
    // would show in the backup; it is copied instead.
    if (!info.isSymLink()) {
        // A second name made beside the backup and moved over it, so that an older backup is
        // replaced at once or not at all.
        const QByteArray from = QFile::encodeName(path);
        const QByteArray to = QFile::encodeName(backupPath);
        const QByteArray link = to + ".kvp-link-" + QByteArray::number(qint64(::getpid()));
        ::unlink(link.constData());
        if (::link(from.constData(), link.constData()) == 0) {
            if (::rename(link.constData(), to.constData()) == 0) return FileError::None;
            ::unlink(link.constData());
        }
    }
    // Also reached when linking or renaming fails, as on file systems without hard links.
    return copyForBackup(path, backupPath);
}

FileError detachBackup(const QString& path) {
    const QByteArray file = QFile::encodeName(path), backup = QFile::encodeName(backupPathFor(path));
    struct stat a {}, b {};
    if (::stat(file.constData(), &a) != 0 || ::stat(backup.constData(), &b) != 0) return FileError::None;
    // Equal device and inode numbers mean that both names share one file. A path that is its own
    // backup name matches too, but has nothing to separate.
    if (a.st_dev != b.st_dev || a.st_ino != b.st_ino || path == backupPathFor(path)) return FileError::None;
    return copyForBackup(path, backupPathFor(path));
}

FileError writeFileAtomically(const QString& path, QByteArrayView bytes, const WriteOptions& options) {
    // A file that does not exist yet has nothing to back up, so a first write with the option set
    // still goes ahead.
    if (options.backup && QFileInfo(path).isFile() && backupFile(path) != FileError::None)
        return FileError::CannotWrite;
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size();
    if (!written) file.cancelWriting();
    written = written && file.commit();
    if (written) return FileError::None;
    // The old file is still in place and may share its inode with the new backup, so a later
    // append would change both.
    if (options.backup) detachBackup(path);
    return FileError::CannotWrite;
}

FileError writeTextFile(const QString& path, const QStringList& lines, const WriteOptions& options) {
    return writeFileAtomically(path, joinTextLines(lines), options);
}

QString fileErrorMessage(FileError error, const QString& path) {
    switch (error) {
    case FileError::None:
        return {};
    case FileError::NotFound:
    case FileError::CannotOpen:
        return QStringLiteral("Filen %1 kan ikke åbnes !").arg(path);
    case FileError::CannotWrite:
        return QStringLiteral("Filen %1 kan ikke gemmes !").arg(path);
    }
    return {};
}

} // namespace kvp::platform
