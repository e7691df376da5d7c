/*
 * Replaces a text in one file, ignoring case, and saves the file in the encoding it had.
 * RunPathRewrite finds the file, gets the two texts from the arguments or by asking, and passes
 * the bytes through DecodeFileText, ReplaceIgnoringCase and EncodeFileText. The encoding found on
 * reading travels with the text in DecodedText, so the byte order mark removed at the start is put
 * back at the end. Each failure is reported on the output stream and returns 1 before the file is
 * replaced.
 */
#include "tools/changeKVPPaths/pathrewrite.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextStream>

namespace kvp::tools {

namespace {

// The lengths of these marks are repeated as the numbers 3 and 2 where DecodeFileText cuts them
// off, so the two must be changed together.
constexpr char utf8Bom[] = "\xEF\xBB\xBF";
constexpr char utf16LeBom[] = "\xFF\xFE";
constexpr char utf16BeBom[] = "\xFE\xFF";

// The whole text is converted in one call, so no state has to be kept between calls. The callers
// have already cut off the byte order mark.
QString Decode(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

// Writes no byte order mark, since the flag that asks for one is not set. EncodeFileText puts it
// in front itself.
QByteArray Encode(QStringConverter::Encoding encoding, const QString& text) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

} // namespace

// Only a byte order mark tells the encodings apart. A file without one is read as code page 1252,
// even if it was written as UTF-8.
DecodedText DecodeFileText(const QByteArray& bytes) {
    if (bytes.startsWith(utf8Bom)) return {Decode(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3)), TextEncoding::Utf8Bom};
    if (bytes.startsWith(utf16LeBom))
        return {Decode(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2)), TextEncoding::Utf16LeBom};
    if (bytes.startsWith(utf16BeBom))
        return {Decode(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2)), TextEncoding::Utf16BeBom};
    return {platform::decodeCp1252(bytes), TextEncoding::Cp1252};
}

QByteArray EncodeFileText(const QString& text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8Bom: return QByteArray(utf8Bom) + Encode(QStringConverter::Utf8, text);
    case TextEncoding::Utf16LeBom: return QByteArray(utf16LeBom) + Encode(QStringConverter::Utf16LE, text);
    case TextEncoding::Utf16BeBom: return QByteArray(utf16BeBom) + Encode(QStringConverter::Utf16BE, text);
    case TextEncoding::Cp1252: break;
    }
    return platform::encodeCp1252(text);
}

QString ReplaceIgnoringCase(const QString& text, const QString& search, const QString& replacement) {
    QString result = text;
    // QString::replace with an empty search text would insert the replacement between all the
    // characters, so an empty search leaves the text as it is.
    if (!search.isEmpty()) result.replace(search, replacement, Qt::CaseInsensitive);
    return result;
}

int RunPathRewrite(const QStringList& arguments, const QString& programFolder, QTextStream& in, QTextStream& out) {
    const QString rule(55, QLatin1Char('-'));
    if (arguments.size() < 2) {
        const QString program = arguments.isEmpty() ? QStringLiteral("changeKVPPaths") : QFileInfo(arguments[0]).fileName();
        out << rule << "\n"
            << "Error: Missing parameter.\n"
            << "Usage: " << program << " <filename> [SearchText] [ReplaceText]\n"
            << rule << "\n";
        out.flush();
        return 1;
    }
    const QString fileName = arguments[1];
    // A relative name is taken from the program's folder, not the current one. An absolute name is
    // used as it stands.
    const QString fullName = QDir::cleanPath(QDir(programFolder).filePath(fileName));
    if (!QFileInfo(fullName).isFile()) {
        out << "Error: File does not exist at: " << QDir::toNativeSeparators(fullName) << "\n";
        out.flush();
        return 1;
    }

    QString search;
    QString replacement;
    // Both texts must be given to skip the questions. With only a search text, it is set aside and
    // both are asked for.
    if (arguments.size() < 4) {
        out << "File found: " << fileName << "\n";
        out << "Enter the string to find: ";
        // The prompt has no line end and the stream is buffered, so it must be flushed before the
        // program waits for input.
        out.flush();
        search = in.readLine();
        out << "Enter the replacement string: ";
        out.flush();
        replacement = in.readLine();
    } else {
        // The added backslash makes the text match whole folder names only. With C:\Kvp and
        // D:\Kvp, C:\Kvp\bin becomes D:\Kvp\bin, while C:\Kvp2 is left alone. Texts typed at the
        // prompts are used as entered.
        search = arguments[2] + QLatin1Char('\\');
        replacement = arguments[3] + QLatin1Char('\\');
    }
    // Input that ends before a line is read also gives an empty text and cancels here.
    if (search.isEmpty()) {
        out << "Operation cancelled. Search string cannot be empty.\n";
        out.flush();
        return 1;
    }

    out << "Reading file...\n";
    out.flush();
    QFile file(fullName);
    if (!file.open(QIODevice::ReadOnly)) {
        out << "An error occurred: " << file.errorString() << "\n";
        out.flush();
        return 1;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got, even after a read error. Without this check a partly read
    // file would be saved over the whole one.
    if (file.error() != QFileDevice::NoError) {
        out << "An error occurred: " << file.errorString() << "\n";
        out.flush();
        return 1;
    }
    file.close();
    // The line ends are kept as they are: only the search text changes in the file.
    const DecodedText decoded = DecodeFileText(bytes);
    // The number of matches is not looked at: with none, the file is still saved and the result is
    // 0.
    const QString rewritten = ReplaceIgnoringCase(decoded.text, search, replacement);

    out << "Saving file...\n";
    out.flush();
    // A new file is written beside the old one and put in its place, so that a failed write
    // leaves the installation file whole.
    const platform::FileError error = platform::writeFileAtomically(fullName, EncodeFileText(rewritten, decoded.encoding));
    if (error != platform::FileError::None) {
        out << "An error occurred: cannot write " << QDir::toNativeSeparators(fullName) << "\n";
        out.flush();
        return 1;
    }
    out << "Success!\n";
    out.flush();
    return 0;
}

} // namespace kvp::tools
