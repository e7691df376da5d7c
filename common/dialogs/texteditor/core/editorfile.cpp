#include "common/dialogs/texteditor/core/editorfile.h"

#include "platform/cp1252.h"

#include <QFileInfo>
#include <QStringConverter>
#include <QStringList>

namespace kvp {

namespace {

QString upperSuffix(const QString& fileName) {
    return QFileInfo(fileName).suffix().toUpper();
}

QString decodeUtf8(QByteArrayView bytes, bool& error) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    error = decoder.hasError();
    return text;
}

// Line ends: the file's own ("\r\n" when it has any, else "\n" when it has any), then
// normalised to "\n".
void takeLineEnds(EditorFileText& f) {
    QString& t = f.text;
    const bool hasCrLf = t.contains(QLatin1String("\r\n"));
    const bool hasLf = t.contains(QLatin1Char('\n'));
    f.format.lineEnd = hasCrLf || !hasLf ? QByteArray("\r\n") : QByteArray("\n");
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // An empty file counts as ending with a line end, so text typed into it gets one.
    f.format.finalLineEnd = t.isEmpty() || t.endsWith(QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
}

} // namespace

bool IsXmlFileName(const QString& fileName) {
    const QString s = upperSuffix(fileName);
    return s == QLatin1String("XML") || s == QLatin1String("GML") || s == QLatin1String("XSD");
}

bool IsKodFileName(const QString& fileName) {
    return upperSuffix(fileName) == QLatin1String("KOD");
}

bool IsJsonFileName(const QString& fileName) {
    return upperSuffix(fileName) == QLatin1String("JSON");
}

EditorFileFormat NewFileFormat(const QString& fileName) {
    EditorFileFormat f;
    if (IsXmlFileName(fileName)) f.encoding = EditorEncoding::Utf8;
    return f;
}

EditorFileText DecodeEditorFile(const QByteArray& bytes, const QString& fileName) {
    EditorFileText f;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        f.format.encoding = EditorEncoding::Utf8Bom;
        f.text = decodeUtf8(QByteArrayView(bytes).sliced(3), f.decodeError);
    } else if (bytes.startsWith("\xFF\xFE")) {
        f.format.encoding = EditorEncoding::Utf16LE;
        f.text = QStringDecoder(QStringDecoder::Utf16LE).decode(QByteArrayView(bytes).sliced(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        f.format.encoding = EditorEncoding::Utf16BE;
        f.text = QStringDecoder(QStringDecoder::Utf16BE).decode(QByteArrayView(bytes).sliced(2));
    } else if (IsXmlFileName(fileName)) {
        // XML files are UTF-8 without a byte-order mark. One that is not stays readable as
        // Windows-1252 and is written back in it.
        f.format.encoding = EditorEncoding::Utf8;
        f.text = decodeUtf8(bytes, f.decodeError);
        if (f.decodeError) {
            f.format.encoding = EditorEncoding::Ansi;
            f.text = platform::decodeCp1252(bytes);
        }
    } else {
        f.text = platform::decodeCp1252(bytes);
    }
    takeLineEnds(f);
    return f;
}

QByteArray EncodeEditorFile(const QString& text, const EditorFileFormat& format, const QString& fileName) {
    QString t = text;
    if (format.finalLineEnd && !t.isEmpty()) t += QLatin1Char('\n');
    if (format.lineEnd != "\n") t.replace(QLatin1Char('\n'), QString::fromLatin1(format.lineEnd));
    EditorEncoding encoding = format.encoding;
    // XML files are written as UTF-8 without byte-order mark; one that could not be read as
    // UTF-8 is written back in the code page it was shown in.
    if (IsXmlFileName(fileName) && encoding != EditorEncoding::Ansi) encoding = EditorEncoding::Utf8;
    switch (encoding) {
    case EditorEncoding::Ansi:
        return platform::encodeCp1252(t);
    case EditorEncoding::Utf8:
        return t.toUtf8();
    case EditorEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + t.toUtf8();
    case EditorEncoding::Utf16LE:
        return QByteArray("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE).encode(t);
    case EditorEncoding::Utf16BE:
        return QByteArray("\xFE\xFF") + QStringEncoder(QStringEncoder::Utf16BE).encode(t);
    }
    return {};
}

QStringList EditorLines(const QString& text) {
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

EditorMenuState EditorMenuStateFor(const QString& fileName) {
    EditorMenuState m;
    const QString s = upperSuffix(fileName);
    if (IsXmlFileName(fileName)) {
        m = {false, false, false, false, false, false, EditorHighlighter::Xml};
    } else if (s == QLatin1String("KOD")) {
        m = {true, false, false, false, false, false, EditorHighlighter::None};
    }
    if (s == QLatin1String("PAS")) m.highlighter = EditorHighlighter::Pascal;
    if (s == QLatin1String("HTML")) m.highlighter = EditorHighlighter::Html;
    if (s == QLatin1String("SQL")) m.highlighter = EditorHighlighter::Sql;
    if (s == QLatin1String("JSON")) m.highlighter = EditorHighlighter::Json;
    return m;
}

bool IsCodeTable3D(const QString& firstLine) {
    return !firstLine.contains(QLatin1String("#2D")) && firstLine.contains(QLatin1String("#3D"));
}

} // namespace kvp
