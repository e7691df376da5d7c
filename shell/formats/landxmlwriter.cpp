/*
 * Turns the point records of a catalogue into a LandXML document of CgPoint elements. The file
 * call opens the catalogue and lets ReplaceOutputFile supply the output stream for the conversion.
 * The conversion writes the head, one element for each record of type 6 and then the footer, which
 * closes the elements the head left open. One UTC time is taken per run and passed down, so the
 * head and all points carry the same stamp.
 */
#include "shell/formats/landxmlwriter.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/numformat.h"
#include "platform/cp1252.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>

#include <fstream>
#include <istream>
#include <ostream>

namespace kvp::formats {

namespace {

// The maker's address in the Application and Author elements.
constexpr const char* makerUrl = "https://www.kvp.dk";

// Text for an attribute value in double quotes: the characters XML reserves as references,
// and control characters (not allowed in XML 1.0) as "?".
QString escaped(const QString& t) {
    QString out;
    out.reserve(t.size());
    // A single pass over the source text, so the "&" of a reference just added is not escaped
    // again: A&B<C gives A&amp;B&lt;C.
    for (QChar c : t) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'\'': out += QStringLiteral("&apos;"); break;
        default:
            // Tab and line feed are below 0x20 too, so a value cannot break its line. Surrogates
            // are replaced one by one: a character that needs a pair gives two question marks.
            if (c.unicode() < 0x20 || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF || c.isSurrogate()) out += u'?';
            else out += c;
        }
    }
    return out;
}

// The length comes from the UTF-8 bytes, not from the characters, since a letter such as "ø" takes
// two bytes. The encoding has to match the one named in the XML declaration.
void writeLine(std::ostream& out, const QString& line) {
    const QByteArray bytes = line.toUtf8();
    out.write(bytes.constData(), bytes.size());
    out.put('\n');
}

QString timeStampOf(const QDateTime& utc) {
    return utc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
}

} // namespace

void WriteLandXmlHeader(std::ostream& out, const QDateTime& utc) {
    // Date and time are both taken from this one UTC value; a local time shortly after midnight
    // east of Greenwich gives the previous day's date.
    const QDateTime t = utc.toUTC();
    const QString url = QString::fromLatin1(makerUrl);
    writeLine(out, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The start tag runs over three output lines and is closed by the ">" after the language
    // attribute.
    writeLine(out, QStringLiteral("<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" "
                                  "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "));
    writeLine(out, QStringLiteral("xsi:schemaLocation=\"http://www.landxml.org/schema/LandXML-1.2 "
                                  "http://www.landxml.org/schema/LandXML-1.2/LandXML-1.2.xsd\" "));
    writeLine(out, QStringLiteral("version=\"1.2\" date=\"%1\" time=\"%2.00\" readOnly=\"false\" language=\"English\">")
                       .arg(t.toString(QStringLiteral("yyyy-MM-dd")), t.toString(QStringLiteral("HH:mm:ss"))));
    writeLine(out, QStringLiteral("<Units>"));
    writeLine(out, QStringLiteral("<Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\" "
                                  "angularUnit=\"grads\" latLongAngularUnit=\"decimal degrees\" "
                                  "temperatureUnit=\"celsius\" pressureUnit=\"milliBars\"/>"));
    writeLine(out, QStringLiteral("</Units>"));
    writeLine(out, QStringLiteral("<CoordinateSystem name=\"None\" horizontalDatum=\"\" verticalDatum=\"\" "
                                  "fileLocation=\"\"/>"));
    // Application stays open here, because Author is nested in it.
    writeLine(out, QStringLiteral("<Application name=\"Kvp6 LandXML Export\" manufacturer=\"Kvp\" version=\"1.00\" "
                                  "manufacturerURL=\"%1\">")
                       .arg(url));
    writeLine(out, QStringLiteral("<Author company=\"Kvp\" companyURL=\"%1\" timeStamp=\"%2\"/>")
                       .arg(url, timeStampOf(t)));
    writeLine(out, QStringLiteral("</Application>"));
    writeLine(out, QStringLiteral("<CgPoints>"));
}

void WriteLandXmlFooter(std::ostream& out) {
    writeLine(out, QStringLiteral("</CgPoints>"));
    writeLine(out, QStringLiteral("</LandXML>"));
}

// A catalogue without point records still gives a complete document, with head and footer, no
// CgPoint and records 0.
ConversionResult ConvertCatalogueToLandXml(std::istream& in, std::ostream& out, const QDateTime& utc) {
    const QString stamp = timeStampOf(utc);
    WriteLandXmlHeader(out, utc);
    ConversionResult result;
    std::string bytes;
    while (ReadByteLine(in, bytes)) {
        // Windows-1252 has one byte per character, so decoding keeps every position in the line.
        // The explicit size also keeps a zero byte from ending the text early.
        const QString line = platform::decodeCp1252(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        if (FieldToInt(line) != 6) continue;
        PointOrXyzFields p;
        ReadPointOrXYZLine(line, p);
        const QString number = escaped(p.number);
        // The catalogue writes a point without origin as dashes.
        const QString origin = p.origin.count(u'-') == p.origin.size() ? QString() : p.origin;
        // PktnrBase gets the raw code and the result is escaped afterwards, so the base is not cut
        // inside a reference. Joining with + leaves a "%1" in a number or code as plain text.
        writeLine(out, QStringLiteral("<CgPoint name=\"") + number + QStringLiteral("\" oID=\"") + number +
                           QStringLiteral("\" code=\"") + escaped(PktnrBase(p.code)) + QStringLiteral("\" desc=\"") +
                           escaped(origin) + QStringLiteral("\" role=\"measured\" timeStamp=\"") + stamp +
                           QStringLiteral("\">") + FormatCoord(p.first).trimmed() + u' ' +
                           FormatCoord(p.second).trimmed() + u' ' + FormatReal12(p.third).trimmed() +
                           QStringLiteral("</CgPoint>"));
        ++result.records;
    }
    WriteLandXmlFooter(out);
    // Flushed before the state is read, as a failed write of buffered bytes may not show until
    // then. The state also keeps an earlier failure.
    out.flush();
    result.ok = bool(out);
    return result;
}

ConversionResult WriteLandXml(const QString& catalogue, const QString& landXmlFile) {
    std::ifstream in(QFile::encodeName(catalogue).toStdString(), std::ios::binary);
    // The isFile test is needed besides the stream's own state, because opening a directory can
    // succeed on some platforms. Returning here leaves the LandXML file untouched.
    if (!in || !QFileInfo(catalogue).isFile())
        return {false, 0, platform::fileErrorMessage(platform::FileError::CannotOpen, catalogue)};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The callback reads the catalogue stream to its end, so it can deliver the points only once.
    return ReplaceOutputFile(landXmlFile,
                             [&](std::ostream& out) { return ConvertCatalogueToLandXml(in, out, now); });
}

} // namespace kvp::formats
