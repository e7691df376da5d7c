#pragma once
// The layout file of the text-file import (default name "csvpar.txt"): text, one value a
// line:
//    1 the separator text        5 the default code
//    2 the decimal sign          6 the start point number
//    3 the lines to skip         7 "1" geographic coordinates, else "0"
//    4 the sample line number    8 n, the rows of the layout table
// then n lines, each a row of the table as "<sample field>=<type>".
// Windows-1252, lines ended by CR LF; LF alone and a last line without one read too.
#include <QString>
#include <QStringList>

#include <iosfwd>
#include <optional>

namespace kvp::formats {

struct TextLayoutRow {
    QString field; // the sample field shown in the table's key column
    QString type;  // its type name ("-", "PKT", ...)
};

struct TextLayoutFile {
    QString separator = QStringLiteral(",");
    QString decimalSign = QStringLiteral(".");
    int skipLines = 0;
    int sampleLine = 1;
    QString defaultCode = QStringLiteral("100");
    QString startNumber = QStringLiteral("1");
    bool geographic = false;
    int rowCount = 0; // n as read (the rows actually present may be fewer)
    QList<TextLayoutRow> rows;
};

// "<field>=<type>": the row of a table line, split at its last "=" (a sample field may hold
// one; a type never does). A line without "=" is a field of type "-".
TextLayoutRow ParseTextLayoutRow(const QString& line);

void WriteTextLayout(std::ostream& out, const TextLayoutFile& layout);
// nullopt for a file of 7 lines or fewer (the caller shows "Parameterfil er ikke i korrekt
// format"). Numbers that do not read give 0 (n also for a negative value); the rows are the
// lines after line 8, at most n of them.
std::optional<TextLayoutFile> ReadTextLayout(std::istream& in);

// The form's buttons: false after the file's message ("Filen <path> kan ikke gemmes !" or
// "... kan ikke åbnes !") in message; a file of the wrong form gives nullopt with message
// "Parameterfil er ikke i korrekt format".
bool SaveTextLayout(const QString& path, const TextLayoutFile& layout, QString& message);
std::optional<TextLayoutFile> LoadTextLayout(const QString& path, QString& message);

} // namespace kvp::formats
