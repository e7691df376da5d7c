#pragma once
// Pull scanner of XML documents for the readers of server answers and exchange files: start
// tags, empty-element tags (one part, not a start and an end), end tags and trimmed text
// (CDATA included), each with its upper-cased name (prefix kept, "WMS:LAYER"), its local name
// upper-cased ("LAYER"), its attributes and, for tags, the raw tag text as it stands in the
// document. A document that is not well-formed yields the parts before the error, then End
// with error() set.
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

namespace kvp::web {

class XmlScanner {
  public:
    enum class Kind { StartTag, EmptyTag, EndTag, Text, End };
    struct Part {
        Kind kind = Kind::End;
        QString name, localName; // upper-cased; for text, those of the enclosing element
        QString text;            // trimmed content, or the raw tag text
        QXmlStreamAttributes attributes;
        // The value of the attribute with this qualified name, compared ignoring case.
        QString attribute(const QString& qualifiedName) const;
    };

    explicit XmlScanner(const QString& document);
    explicit XmlScanner(const QByteArray& document);

    Part next();
    bool error() const { return failed_; }
    QString errorString() const { return reader_.errorString(); }

  private:
    QString doc_;
    QXmlStreamReader reader_;
    QStringList open_; // names of the open elements, for text parts
    QStringList openLocal_;
    bool skipEnd_ = false;
    bool failed_ = false;
};

} // namespace kvp::web
