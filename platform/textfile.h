#pragma once
// The suite's text files: Windows-1252, CR LF line ends on writing; on reading LF, CR LF and a
// lone CR (files of older Mac programs) each end a line.
// Paths are taken as given; look a suite name up with findFileNoCase first.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <string_view>

namespace kvp::platform {

enum class FileError {
    None,
    NotFound,    // the file does not exist
    CannotOpen,  // it exists but cannot be read (or is no regular file)
    CannotWrite, // it cannot be created, written, backed up or committed
};

struct ReadLinesResult {
    FileError error = FileError::None;
    QStringList lines;
    bool ok() const { return error == FileError::None; }
};

// Splits bytes into lines at LF, CR LF or a lone CR (the line ends themselves are not part of
// the lines). A last line without a line end counts; empty bytes give no lines. Every search
// starts where the previous one ended, so any bytes take linear time.
//
// For bytes read in blocks, final false: a line whose end is not yet among the bytes is not
// given (nor a CR at the very end, which may be the first half of a CR LF); rest() is then
// where the next block's lines begin. noLineEndBefore: the first bytes are known to hold no
// LF and no CR (the rest of the previous block without its last CR), so that a long line
// carried from block to block is not searched again.
class LineSplitter {
  public:
    explicit LineSplitter(std::string_view bytes, bool final = true, std::size_t noLineEndBefore = 0);
    // The next line; false when no (complete) line is left.
    bool next(std::string_view& line);
    // The bytes after the last line given.
    std::string_view rest() const { return m_bytes.substr(m_pos); }

  private:
    std::string_view m_bytes;
    bool m_final;
    std::size_t m_pos = 0;
    std::size_t m_lf = 0, m_cr = 0; // the next LF and CR at or after m_pos (size(): none)
};

// Splits Windows-1252 bytes into lines (see LineSplitter). Any bytes are fine.
QStringList splitTextLines(QByteArrayView bytes);

// Reads all lines of a file (see splitTextLines).
ReadLinesResult readTextFile(const QString& path);

// Windows-1252 bytes of lines, each ended by CR LF (characters outside it become '?').
QByteArray joinTextLines(const QStringList& lines);

struct WriteOptions {
    // Keep the old file, when there is one, as backupPathFor(path) (backupFile) first; a
    // backup that cannot be made fails the write and leaves the file.
    bool backup = false;
};

// Writes lines atomically: the file is replaced only when every byte was written, and
// then holds exactly those bytes. On failure the old file stays as it was.
FileError writeTextFile(const QString& path, const QStringList& lines, const WriteOptions& options = {});

// Writes raw bytes atomically (as writeTextFile).
FileError writeFileAtomically(const QString& path, QByteArrayView bytes, const WriteOptions& options = {});

// Keeps the present bytes of the file at path as backupPathFor(path), replacing an older
// backup. Where the file system allows, the backup is a second name of the file rather than a
// copy: the suite's writers never change a file in place but put a new one in its place, so
// the old file stays whole under the backup's name (a catalogue of a million points is then
// backed up at once). Otherwise, and for symbolic links, the bytes are copied. NotFound when
// there is no file; CannotWrite when the backup cannot be made (an older one stays).
FileError backupFile(const QString& path);
// After a failed rewrite: when the backup is still a second name of the file itself, it
// becomes a copy of its own, so that a later change made to the file in place (an append)
// leaves the backup as it was.
FileError detachBackup(const QString& path);

// The file's name with its extension replaced by ".bak" ("tovr.par" -> "tovr.bak";
// a name without extension gets ".bak" appended).
QString backupPathFor(const QString& path);

// The suite's Danish message for a failure: "Filen <path> kan ikke åbnes !" for a read
// failure, "Filen <path> kan ikke gemmes !" for a write failure, empty for None.
QString fileErrorMessage(FileError error, const QString& path);

} // namespace kvp::platform
