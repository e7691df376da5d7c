#pragma once
// Whole files written and read back as bytes, for the tests of the file readers and writers.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kvp::test {

// Writes bytes as the whole file (an older, longer file is truncated); a file that cannot be
// opened fails the test.
inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The whole file as bytes; unreadable (empty unless given) when it cannot be read.
inline QByteArray readBytes(const QString& path, const QByteArray& unreadable = {}) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : unreadable;
}

} // namespace kvp::test
