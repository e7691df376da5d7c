/*
 * Decodes the whole document to text and hands it out part by part on top of Qt's stream reader.
 * scan() drives the reader through readToken(), gathers character data until a tag or the end
 * stops it, and lets takeElement() fill in the tag's name, raw text and attributes. m_open follows
 * the nesting, so that content can name its element. The decoded text is kept beside the reader
 * because raw tags are cut out of it by the reader's offset.
 */
#include "editor/web/core/xmlscanner.h"

#include "common/data/textutil.h"
#include "platform/cp1252.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace kvp {

namespace {

// The text of the document: a byte-order mark wins, then the declared encoding; UTF-8 when
// neither says otherwise.
QString decodeDocument(const QByteArray& bytes) {
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        // A UTF-8 answer counts only with its three mark bytes present; otherwise the declaration
        // decides.
        if (*bom != QStringConverter::Utf8 || bytes.startsWith("\xEF\xBB\xBF")) {
            QStringDecoder decoder(*bom);
            return decoder(bytes);
        }
    }
    static const QRegularExpression declared(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    // Latin-1 maps every byte to one character, so the declaration can be searched before the
    // encoding is known. Upper-casing lets "windows-1252" match below.
    const QRegularExpressionMatch m = declared.match(QString::fromLatin1(bytes.left(256)));
    const QString encoding = m.hasMatch() ? m.captured(1).toUpper() : QString();
    if (encoding == QLatin1String("WINDOWS-1252") || encoding == QLatin1String("CP1252"))
        return platform::decodeCp1252(bytes);
    if (encoding == QLatin1String("ISO-8859-1") || encoding == QLatin1String("LATIN1") ||
        encoding == QLatin1String("ISO8859-1"))
        return QString::fromLatin1(bytes);
    // Any other declared name is read as UTF-8 as well.
    return QString::fromUtf8(bytes);
}

} // namespace

QString xmlCompareName(QStringView qualifiedName) {
    // Without a colon the index is -1 and mid(0) keeps the whole name; "gml:pos" has it at 3 and
    // gives "POS".
    const qsizetype colon = qualifiedName.indexOf(QLatin1Char(':'));
    return TextToUpper(qualifiedName.mid(colon + 1).toString());
}

XmlScanner::XmlScanner(const QByteArray& bytes, bool normaliseWhitespace)
    : m_text(decodeDocument(bytes)), m_normalise(normaliseWhitespace) {
    // Prefixes are dropped by name, so undeclared ones are no fault.
    m_xml.setNamespaceProcessing(false);
    // The reader gets the decoded string, not the bytes, so that characterOffset() counts in the
    // same units as m_text.
    m_xml.addData(m_text);
}

QString XmlScanner::attribute(QStringView name) const {
    for (const XmlAttribute& a : m_attributes)
        if (QStringView(a.name).compare(name, Qt::CaseInsensitive) == 0) return a.value;
    return {};
}

bool XmlScanner::readToken() {
    m_xml.readNext();
    if (m_xml.hasError()) {
        m_error = m_xml.errorString();
        return false;
    }
    return true;
}

void XmlScanner::takeElement() {
    m_name = xmlCompareName(m_xml.qualifiedName());
    // The reader has just passed the tag's ">"; a "<" cannot occur inside a tag.
    const qsizetype end = qsizetype(m_xml.characterOffset());
    // For the 9 characters <a b="1"> starting at offset 10, end is 19; the search runs back from
    // 18 to 10, and mid(10, 9) gives the tag.
    const qsizetype begin = end > 0 ? m_text.lastIndexOf(QLatin1Char('<'), end - 1) : -1;
    m_tagText = begin >= 0 ? m_text.mid(begin, end - begin) : QString();
    m_attributes.clear();
    m_content.clear();
    if (m_xml.tokenType() == QXmlStreamReader::StartElement)
        for (const QXmlStreamAttribute& a : m_xml.attributes())
            m_attributes.push_back({a.qualifiedName().toString(), a.value().toString()});
}

bool XmlScanner::scan() {
    // An error is final: later calls stop here without touching the reader.
    if (hasError()) return false;
    QString gathered;
    for (;;) {
        // For <a>x</a> the calls give start tag A, content "x" and end tag A. The end tag is
        // already read when the content goes out, so the third call must use it instead of reading
        // on.
        if (!m_pending && !readToken()) return false;
        m_pending = false;
        switch (m_xml.tokenType()) {
        case QXmlStreamReader::Characters:
            gathered += m_xml.text();
            continue;
        case QXmlStreamReader::StartElement:
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::EndDocument: {
            if (!gathered.isEmpty()) {
                QString c = m_normalise ? gathered.simplified() : gathered;
                if (!c.isEmpty()) {
                    m_pending = true; // this token comes next
                    m_part = XmlPart::Content;
                    m_name.clear();
                    // The waiting tag has not changed m_open yet, so its last name is still the
                    // element around this text.
                    m_element = m_open.empty() ? QString() : m_open.back();
                    m_tagText.clear();
                    m_attributes.clear();
                    m_content = std::move(c);
                    return true;
                }
                // Only whitespace was gathered; the tag that ended it is handled in this same
                // call.
                gathered.clear();
            }
            if (m_xml.tokenType() == QXmlStreamReader::EndDocument) return false;
            if (m_xml.tokenType() == QXmlStreamReader::EndElement) {
                takeElement();
                m_part = XmlPart::EndTag;
                m_element = m_name;
                if (!m_open.empty()) m_open.pop_back();
                return true;
            }
            takeElement();
            if (m_tagText.endsWith(QLatin1String("/>"))) {
                // The element's end comes at once; it is part of this one.
                if (!readToken()) return false;
                m_part = XmlPart::EmptyTag;
            } else {
                m_part = XmlPart::StartTag;
                m_open.push_back(m_name);
            }
            m_element = m_name;
            return true;
        }
        case QXmlStreamReader::Invalid:
            if (m_error.isEmpty()) m_error = m_xml.errorString();
            return false;
        default: // declaration, DTD, comments, processing instructions
            continue;
        }
    }
}

} // namespace kvp
