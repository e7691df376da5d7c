/*
 * Converts text between character sets by exchanging single letters through a table or by encoding
 * to bytes and decoding those in another way.
 */
#include "common/dialogs/texteditor/core/charconv.h"

#include "platform/cp1252.h"

#include <QUrl>

namespace kvp {

namespace {
struct LetterPair {
    char16_t dos;     // the DOS letter read as Windows-1252
    char16_t windows; // the Windows letter
};
constexpr LetterPair danishLetters[] = {
    {0x008F, 0x00C5}, {0x009D, 0x00D8}, {0x2018, 0x00E6},
    {0x2019, 0x00C6}, {0x2020, 0x00E5}, {0x203A, 0x00F8},
};

// One table serves both directions: U+2020 becomes U+00E5 towards Windows, and U+00E5 becomes
// U+2020 the other way.
QString mapLetters(const QString& text, bool toWindows) {
    QString out = text;
    for (QChar& c : out) {
        for (const LetterPair& p : danishLetters) {
            if (c.unicode() == (toWindows ? p.dos : p.windows)) {
                c = QChar(toWindows ? p.windows : p.dos);
                break;
            }
        }
    }
    return out;
}
} // namespace

QString AsciiToWindows(const QString& text) {
    return mapLetters(text, true);
}

QString WindowsToAscii(const QString& text) {
    return mapLetters(text, false);
}

QString WindowsToUtf8(const QString& text) {
    // "å" has the UTF-8 bytes C3 A5 and so becomes the two characters "Ã¥".
    return platform::decodeCp1252(text.toUtf8());
}

QString Utf8ToWindows(const QString& text) {
    return QString::fromUtf8(platform::encodeCp1252(text));
}

QString UrlEncode(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString UrlDecode(const QString& text) {
    // Characters that are not percent-encoded pass through as UTF-8 bytes and so survive the
    // decoding.
    return QUrl::fromPercentEncoding(text.toUtf8());
}

} // namespace kvp
