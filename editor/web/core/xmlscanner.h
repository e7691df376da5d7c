#pragma once
// A pull scanner over XML text: start tags, empty tags (an element written "<a .../>" comes
// as one part), end tags and character data, in document order. Names come upper-cased with
// the Danish letters and without their namespace prefix; the raw text of each tag is kept.
// With whitespace normalisation, character data is trimmed with its inner runs of
// whitespace made one blank, and data that is only whitespace is skipped. Consecutive
// character data (entities, CDATA) comes as one part.
//
// The encoding is taken from a byte-order mark or the XML declaration (UTF-8 otherwise).
// Malformed XML ends the scan where it fails: scan() gives false and error() says why.
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <utility>
#include <vector>

namespace kvp {

enum class XmlPart { StartTag, EmptyTag, EndTag, Content };

struct XmlAttribute {
    QString name;  // as written, prefix included ("gml:id")
    QString value;
};

class XmlScanner {
  public:
    explicit XmlScanner(const QByteArray& bytes, bool normaliseWhitespace = true);

    // The next part; false at the end of the document or at an error.
    bool scan();

    XmlPart part() const { return m_part; }
    // Upper-cased local name of the tag (empty for content).
    const QString& name() const { return m_name; }
    // The element the part belongs to: the tag's own name, or for content the name of the
    // innermost open element (empty outside every element).
    const QString& element() const { return m_element; }
    // The raw text of the tag, "<" to ">".
    const QString& tagText() const { return m_tagText; }
    const std::vector<XmlAttribute>& attributes() const { return m_attributes; }
    // The value of the attribute with this name as written ("xlink:href"), compared ignoring
    // case; empty when the tag has none.
    QString attribute(QStringView name) const;
    // Character data of a content part.
    const QString& content() const { return m_content; }

    bool hasError() const { return !m_error.isEmpty(); }
    const QString& error() const { return m_error; }

  private:
    bool readToken();
    void takeElement();

    QString m_text;
    QXmlStreamReader m_xml;
    bool m_normalise;
    bool m_pending = false; // a token read ahead while gathering character data
    XmlPart m_part = XmlPart::Content;
    QString m_name, m_tagText, m_content, m_error, m_element;
    std::vector<QString> m_open; // names of the open elements
    std::vector<XmlAttribute> m_attributes;
};

// The element name as the readers compare it: without prefix, upper-cased (TextToUpper).
QString xmlCompareName(QStringView qualifiedName);

} // namespace kvp
