#pragma once
// The suite's text files: Windows-1252, CR LF line ends on writing, LF or CR LF on reading.
// Paths are taken as given; look a suite name up with findFileNoCase first.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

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

// Splits Windows-1252 bytes into lines. LF ends a line; a CR just before it (or at the
// very end) is dropped.
// A final line without a newline counts; empty input gives no lines. Any bytes are fine.
QStringList splitTextLines(QByteArrayView bytes);

// Reads all lines of a file (see splitTextLines).
ReadLinesResult readTextFile(const QString& path);

// Windows-1252 bytes of lines, each ended by CR LF (characters outside it become '?').
QByteArray joinTextLines(const QStringList& lines);

struct WriteOptions {
    // Copy the old file, when there is one, to backupPathFor(path) before rewriting it.
    bool backup = false;
};

// Writes lines atomically: the file is replaced only when every byte was written, and
// then holds exactly those bytes. On failure the old file stays as it was.
FileError writeTextFile(const QString& path, const QStringList& lines, const WriteOptions& options = {});

// Writes raw bytes atomically (as writeTextFile).
FileError writeFileAtomically(const QString& path, QByteArrayView bytes, const WriteOptions& options = {});

// The file's name with its extension replaced by ".bak" ("tovr.par" -> "tovr.bak";
// a name without extension gets ".bak" appended).
QString backupPathFor(const QString& path);

// The suite's Danish message for a failure: "Filen <path> kan ikke åbnes !" for a read
// failure, "Filen <path> kan ikke gemmes !" for a write failure, empty for None.
QString fileErrorMessage(FileError error, const QString& path);

} // namespace kvp::platform
