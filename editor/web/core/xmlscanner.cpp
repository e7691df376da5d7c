#include "editor/web/core/xmlscanner.h"

namespace kvp::web {

QString XmlScanner::Part::attribute(const QString& qualifiedName) const {
    for (const QXmlStreamAttribute& a : attributes)
        if (a.qualifiedName().compare(qualifiedName, Qt::CaseInsensitive) == 0) return a.value().toString();
    return {};
}

namespace {

// Servers put prefixes they never declare: names are taken as written, prefix and all.
QString LocalOf(const QString& upperName) { return upperName.mid(upperName.lastIndexOf(QLatin1Char(':')) + 1); }

} // namespace

XmlScanner::XmlScanner(const QString& document) : doc_(document) {
    reader_.setNamespaceProcessing(false);
    reader_.addData(doc_);
}

XmlScanner::XmlScanner(const QByteArray& document) : XmlScanner(QString()) {
    // The reader decodes the bytes by their declaration; the text is kept for the raw tags.
    QXmlStreamReader probe(document);
    while (!probe.atEnd() && probe.tokenType() != QXmlStreamReader::StartDocument) probe.readNext();
    const QString encoding = probe.documentEncoding().toString().toLower();
    doc_ = encoding.isEmpty() || encoding == QStringLiteral("utf-8") ? QString::fromUtf8(document)
           : encoding.startsWith(QStringLiteral("iso-8859-1")) || encoding == QStringLiteral("latin1")
               ? QString::fromLatin1(document)
               : QString::fromUtf8(document);
    reader_.clear();
    reader_.setNamespaceProcessing(false);
    reader_.addData(doc_);
}

XmlScanner::Part XmlScanner::next() {
    Part p;
    while (!reader_.atEnd()) {
        const QXmlStreamReader::TokenType t = reader_.readNext();
        switch (t) {
        case QXmlStreamReader::StartElement: {
            p.name = reader_.qualifiedName().toString().toUpper();
            p.localName = LocalOf(p.name);
            p.attributes = reader_.attributes();
            const qsizetype end = qsizetype(reader_.characterOffset());
            const qsizetype start = doc_.lastIndexOf(QLatin1Char('<'), end - 1);
            p.text = start >= 0 ? doc_.mid(start, end - start) : QString();
            if (p.text.endsWith(QStringLiteral("/>"))) {
                p.kind = Kind::EmptyTag;
                skipEnd_ = true;
            } else {
                p.kind = Kind::StartTag;
                open_.append(p.name);
                openLocal_.append(p.localName);
            }
            return p;
        }
        case QXmlStreamReader::EndElement:
            if (skipEnd_) {
                skipEnd_ = false;
                continue;
            }
            p.kind = Kind::EndTag;
            p.name = reader_.qualifiedName().toString().toUpper();
            p.localName = LocalOf(p.name);
            p.text = QStringLiteral("</") + reader_.qualifiedName().toString() + QStringLiteral(">");
            if (!open_.isEmpty()) {
                open_.removeLast();
                openLocal_.removeLast();
            }
            return p;
        case QXmlStreamReader::Characters: {
            const QString text = reader_.text().toString().trimmed();
            if (text.isEmpty()) continue;
            p.kind = Kind::Text;
            p.text = text;
            if (!open_.isEmpty()) {
                p.name = open_.last();
                p.localName = openLocal_.last();
            }
            return p;
        }
        default: continue;
        }
    }
    failed_ = reader_.hasError();
    return p;
}

} // namespace kvp::web
