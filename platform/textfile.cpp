#include "platform/textfile.h"

#include "platform/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kvp::platform {

QStringList splitTextLines(QByteArrayView bytes) {
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n')
            ++end;
        qsizetype stop = end;
        if (stop > start && bytes[stop - 1] == '\r')
            --stop;
        lines.append(decodeCp1252(bytes.sliced(start, stop - start)));
        start = end + 1;
    }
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
    if (file.error() != QFileDevice::NoError) {
        result.error = FileError::CannotOpen;
        return result;
    }
    result.lines = splitTextLines(bytes);
    return result;
}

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
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString folder = path.left(path.size() - name.size());
    return folder + stem + QStringLiteral(".bak");
}

FileError writeFileAtomically(const QString& path, QByteArrayView bytes, const WriteOptions& options) {
    if (options.backup && QFileInfo(path).isFile()) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            return FileError::CannotWrite;
        const QByteArray previous = old.readAll();
        if (old.error() != QFileDevice::NoError)
            return FileError::CannotWrite;
        QSaveFile backup(backupPathFor(path));
        if (!backup.open(QIODevice::WriteOnly) || backup.write(previous) != previous.size() || !backup.commit())
            return FileError::CannotWrite;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileError::CannotWrite;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        file.cancelWriting();
        return FileError::CannotWrite;
    }
    return file.commit() ? FileError::None : FileError::CannotWrite;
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
