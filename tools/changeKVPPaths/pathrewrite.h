#pragma once
// The path rewrite of an installation file: every occurrence of a search text becomes a
// replacement text, ignoring case, and the file is saved in place in the encoding it was read
// in. The console program is a thin caller of RunPathRewrite.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextStream;

namespace kvp::tools {

enum class TextEncoding { Cp1252, Utf8Bom, Utf16LeBom, Utf16BeBom };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Cp1252;
};

// A byte-order mark decides the encoding (and is not part of the text); without one the
// bytes are Windows-1252.
DecodedText DecodeFileText(const QByteArray& bytes);
// The bytes of text in encoding, with its byte-order mark.
QByteArray EncodeFileText(const QString& text, TextEncoding encoding);

// text with every occurrence of search, in any case, replaced by replacement.
QString ReplaceIgnoringCase(const QString& text, const QString& search, const QString& replacement);

// The whole program: arguments as the command line gives them (the program's own name
// first), the folder the file name counts from, the console's input and output. Gives the
// exit code: 0 after a rewrite, 1 on every error.
int RunPathRewrite(const QStringList& arguments, const QString& programFolder, QTextStream& in, QTextStream& out);

} // namespace kvp::tools
