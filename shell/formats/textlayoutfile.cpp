/*
 * Writes an import layout as Windows-1252 text lines and reads it back by line position.
 * SaveTextLayout runs WriteTextLayout inside ReplaceOutputFile, while LoadTextLayout opens the
 * file in binary mode and hands the stream to ReadTextLayout. The writer's line order and the
 * reader's indexes 0 to 7 describe the same header, so they must change together. A missing header
 * line makes the read fail; missing table rows do not.
 */
#include "shell/formats/textlayoutfile.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"
#include "shell/formats/conversionoutput.h"

#include <QFile>

#include <fstream>
#include <istream>
#include <ostream>

namespace kvp::formats {

namespace {

void PutLine(std::ostream& out, const QString& text) {
    const QByteArray bytes = platform::encodeCp1252(text);
    out.write(bytes.constData(), bytes.size());
    out << "\r\n";
}

int NumberOf(const QString& text) {
    // Blanks around the number are accepted: " 12 " gives 12, while "1.5" or an empty text gives
    // 0.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

TextLayoutRow ParseTextLayoutRow(const QString& line) {
    // "a=b=PKT" becomes field "a=b" with type "PKT". A line that ends in "=" gets an empty type,
    // not "-".
    const qsizetype eq = line.lastIndexOf(u'=');
    if (eq < 0) return {line, QStringLiteral("-")};
    return {line.left(eq), line.mid(eq + 1)};
}

void WriteTextLayout(std::ostream& out, const TextLayoutFile& l) {
    PutLine(out, l.separator);
    PutLine(out, l.decimalSign);
    PutLine(out, QString::number(l.skipLines));
    PutLine(out, QString::number(l.sampleLine));
    PutLine(out, l.defaultCode);
    PutLine(out, l.startNumber);
    PutLine(out, l.geographic ? QStringLiteral("1") : QStringLiteral("0"));
    // The count comes from the rows held, not from rowCount: a layout read with n = 5 but only 3
    // rows is written with 3.
    PutLine(out, QString::number(l.rows.size()));
    for (const TextLayoutRow& r : l.rows)
        PutLine(out, r.field + u'=' + r.type);
}

std::optional<TextLayoutFile> ReadTextLayout(std::istream& in) {
    QStringList lines;
    std::string bytes;
    // The header and the rows n asks for are all that is kept: a long file costs no memory.
    int wanted = 8;
    while (lines.size() < wanted && ReadByteLine(in, bytes)) {
        lines << platform::decodeCp1252(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        if (lines.size() == 8) {
            // The eighth line moves the stop: a count of 3 raises wanted to 11, while 0, a
            // negative or an unreadable count leaves it at 8 and ends the loop.
            const int n = NumberOf(lines[7]);
            wanted = 8 + (n > 0 ? n : 0);
        }
    }
    if (lines.size() <= 7) return std::nullopt;
    TextLayoutFile l;
    l.separator = lines[0];
    l.decimalSign = lines[1];
    l.skipLines = NumberOf(lines[2]);
    l.sampleLine = NumberOf(lines[3]);
    l.defaultCode = lines[4];
    l.startNumber = lines[5];
    l.geographic = lines[6] == u"1";
    l.rowCount = qMax(0, NumberOf(lines[7]));
    for (qsizetype i = 8; i < lines.size(); ++i)
        l.rows << ParseTextLayoutRow(lines[i]);
    return l;
}

bool SaveTextLayout(const QString& path, const TextLayoutFile& layout, QString& message) {
    const ConversionResult r = ReplaceOutputFile(path, [&](std::ostream& out) {
        WriteTextLayout(out, layout);
        ConversionResult ok;
        ok.ok = bool(out);
        return ok;
    });
    // The message is overwritten on success too, unlike in LoadTextLayout, which sets it only on
    // failure.
    message = r.message;
    return r.ok;
}

std::optional<TextLayoutFile> LoadTextLayout(const QString& path, QString& message) {
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!in) {
        message = platform::fileErrorMessage(platform::FileError::CannotOpen, path);
        return std::nullopt;
    }
    std::optional<TextLayoutFile> l = ReadTextLayout(in);
    if (!l) message = QStringLiteral("Parameterfil er ikke i korrekt format");
    return l;
}

} // namespace kvp::formats
