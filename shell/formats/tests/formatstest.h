// Helpers of the raw-data reader tests: fixed-column records and the output lines.
#pragma once

#include "common/data/suitestate.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

// Texts in test failures as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']'; }

namespace kvp::formats::test {

// A record of fixed columns: the text of each pair placed from its 1-based column.
inline std::string Columns(std::string start, std::initializer_list<std::pair<int, std::string>> fields) {
    for (const auto& [column, text] : fields) {
        const std::size_t from = std::size_t(column - 1);
        if (start.size() < from + text.size()) start.resize(from + text.size(), ' ');
        start.replace(from, text.size(), text);
    }
    return start;
}

// The output lines (CR LF ended, as the writer makes them); fails when the output does not
// end with a whole line.
inline QStringList Lines(const std::string& out) {
    QStringList lines = QString::fromLatin1(out.data(), qsizetype(out.size())).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.last().isEmpty()) << "the output does not end with CR LF";
    lines.removeLast();
    return lines;
}

// The blank-separated words of a line.
inline QStringList Words(const QString& line) { return line.split(u' ', Qt::SkipEmptyParts); }

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace kvp::formats::test
