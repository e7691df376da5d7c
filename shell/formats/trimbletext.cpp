/*
 * Splits delimited text lines into fields and picks the values by configurable index lists.
 * ConvertTrimbleText prepares a line in a fixed order: tabs are replaced while the bytes are read,
 * quotes are removed before Splitter divides the line, and the decimal sign is changed afterwards.
 * The first field then chooses between comment, set-up and observation. IndexList looks up each
 * value and throws LineError when it cannot, which ends the conversion. ReadTrimbleText logs its
 * arguments and opens the raw file before the output is touched.
 */
#include "shell/formats/trimbletext.h"

#include "common/data/cataloguelines.h"
#include "common/data/projectfolder.h"
#include "common/data/undef.h"
#include "platform/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fstream>
#include <istream>
#include <optional>
#include <vector>

namespace kvp::formats {

namespace {

// Carries only the reason. The line number is added where the error is caught, because IndexList
// does not know it.
struct LineError {
    QString what;
};

// Splits a line as the separator says (see TrimbleTextOptions::separator).
class Splitter {
  public:
    explicit Splitter(const QString& separator) {
        // Tabs have already become "|" by the time a line is split, so one delimiter serves for
        // both characters.
        if (separator == u"<TAB>") m_delimiter = u'|';
        else if (separator.trimmed().isEmpty()) m_blanks = true;
        else m_delimiter = separator.at(0);
    }
    // Tabs of the file become the delimiter when it stands for the tab.
    QChar tabReplacement() const { return m_blanks ? QChar(u'\t') : QChar(u'|'); }

    QStringList split(const QString& line) const {
        // Splitting at a delimiter keeps empty fields, so "a||b" has three and later indexes stay
        // in place. Splitting at blanks never yields an empty field: "a  b" has two.
        if (!m_blanks) return line.split(m_delimiter);
        QStringList fields;
        QString field;
        for (QChar c : line) {
            if (c.unicode() <= ' ') {
                if (!field.isEmpty()) fields << field;
                field.clear();
            } else {
                field += c;
            }
        }
        if (!field.isEmpty()) fields << field;
        return fields;
    }

  private:
    QChar m_delimiter;
    bool m_blanks = false;
};

// The entries of an index list, read as whole numbers only when they are used.
class IndexList {
  public:
    IndexList(const QString& text, const QString& name) : m_entries(text.split(u',')), m_name(name) {}

    // The field of entry (1-based) in fields.
    const QString& field(const QStringList& fields, int entry) const {
        if (entry > m_entries.size())
            throw LineError{QStringLiteral("%1 har ingen post nr. %2").arg(m_name).arg(entry)};
        bool ok = false;
        const int index = m_entries.at(entry - 1).trimmed().toInt(&ok);
        if (!ok || index < 0)
            throw LineError{QStringLiteral("%1: \"%2\" er ikke et felt-nummer").arg(m_name, m_entries.at(entry - 1))};
        if (index >= fields.size())
            throw LineError{QStringLiteral("%1: felt %2 findes ikke i linien").arg(m_name).arg(index)};
        return fields.at(index);
    }

  private:
    QStringList m_entries;
    QString m_name;
};

QString textOrDash(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("-") : text.trimmed(); }

// Reads the next line byte by byte: a line feed ends it; CR, NUL and the bytes 254 and 255
// are dropped; a tab becomes tab. False at the end of the input.
bool readTextLine(std::istream& in, std::string& bytes, char tab) {
    bytes.clear();
    bool any = false;
    char c;
    while (in.get(c)) {
        any = true;
        const unsigned char u = static_cast<unsigned char>(c);
        if (u == '\n') return true;
        if (u == '\r' || u == 0 || u == 254 || u == 255) continue;
        bytes.push_back(u == '\t' ? tab : c);
    }
    // A last line without a line feed counts only if some bytes were kept. An empty line inside
    // the file has already returned true above, so it is numbered like the others.
    return any && !bytes.empty();
}

} // namespace

ConversionResult ConvertTrimbleText(std::istream& in, std::ostream& out, const TrimbleTextOptions& o) {
    RecordLineWriter lines(out);
    const Splitter splitter(o.separator);
    const char tab = char(splitter.tabReplacement().unicode());
    const IndexList setupList(o.setupIndexes, QStringLiteral("IDX for Opstilling"));
    const IndexList obsList(o.observationIndexes, QStringLiteral("IDX for Observation"));
    int64_t count = 0;
    int64_t lineNumber = 0;
    std::string bytes;
    ConversionResult result;
    try {
        while (readTextLine(in, bytes, tab)) {
            ++lineNumber;
            QString line = platform::decodeCp1252(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
            LogWrite(line);
            line.remove(u'"');
            QStringList fields = splitter.split(line);
            // This has to follow the split: with "," as both separator and decimal sign, replacing
            // first would destroy the separators. It affects texts too, so a code "A,1" becomes
            // "A.1".
            if (!o.decimalSign.isEmpty())
                for (QString& f : fields)
                    f.replace(o.decimalSign, QStringLiteral("."));
            // An empty text is contained in every string, so without this test a line with an
            // empty first field would be taken for a comment.
            if (fields.isEmpty() || fields.at(0).isEmpty()) continue;
            const QString& kind = fields.at(0);
            if (o.commentId.contains(kind)) {
                QString text = QStringLiteral(" 8 ");
                for (qsizetype i = 1; i < fields.size(); ++i)
                    text += u' ' + fields.at(i);
                lines.add(text);
                continue;
            }
            const bool setup = o.setupId.contains(kind);
            // An identifier that matches both lists counts as a set-up.
            const bool observation = !setup && o.observationId.contains(kind);
            if (!setup && !observation) continue;
            const IndexList& list = setup ? setupList : obsList;
            // Only the entries used in the chosen mode are looked up. A wrong coordinate index
            // therefore stops a coordinates run but goes unnoticed in an observations run.
            if (o.dataType == 1) {
                PointFields p;
                p.number = textOrDash(list.field(fields, 1));
                p.code = textOrDash(list.field(fields, 2));
                // Entry 3 fills y and entry 4 fills x; with the default set-up list these are
                // fields 10 and 11.
                p.y = DecimalOrUndef(list.field(fields, 3));
                p.x = DecimalOrUndef(list.field(fields, 4));
                p.z = DecimalOrUndef(list.field(fields, 5));
                // The origin is the last entry of either list, and the observation list is three
                // entries longer.
                p.origin = textOrDash(list.field(fields, setup ? 7 : 10));
                lines.add(FormatPointRecordFixed(p));
                ++count;
            } else if (o.dataType == 0) {
                if (setup) {
                    SetupFields s;
                    s.number = textOrDash(list.field(fields, 1));
                    s.code = textOrDash(list.field(fields, 2));
                    s.instrumentHeight = DecimalOrUndef(list.field(fields, 6));
                    s.repetitions = {1, 1, 1, 1};
                    lines.add(FormatSetupRecord(s));
                } else {
                    ObservationFields f;
                    f.number = textOrDash(list.field(fields, 1));
                    f.code = textOrDash(list.field(fields, 2));
                    f.targetHeight = DecimalOrUndef(list.field(fields, 6));
                    f.horizontalAngle = DecimalOrUndef(list.field(fields, 7));
                    f.zenithAngle = DecimalOrUndef(list.field(fields, 8));
                    f.slopeDistance = DecimalOrUndef(list.field(fields, 9));
                    lines.add(FormatObservationRecord(f));
                }
                // Comments are left out of this count, so the number of points in the message can
                // be lower than the number of lines written.
                ++count;
            }
        }
    } catch (const LineError& e) {
        // The try block surrounds the whole loop, so the first bad line ends the run. lineNumber
        // was raised before the line was handled and therefore names that line.
        lines.finish();
        result.records = count;
        result.message = QStringLiteral("Linie %1: %2").arg(lineNumber).arg(e.what);
        return result;
    }
    result.ok = lines.finish();
    result.records = count;
    result.message = QStringLiteral("%1 punkter gemt").arg(count);
    return result;
}

ConversionResult ReadTrimbleText(const QString& rawFile, const QString& outputFile, const TrimbleTextOptions& o) {
    // Logging comes before the file is opened, so the values are on record for a run that fails as
    // well.
    for (const QString& value : {rawFile, outputFile, QString::number(o.dataType), o.decimalSign, o.separator,
                                 o.setupId, o.observationId, o.commentId, o.setupIndexes, o.observationIndexes})
        LogWrite(value);
    std::ifstream in(QFile::encodeName(rawFile).toStdString(), std::ios::binary);
    if (!in || !QFileInfo(rawFile).isFile()) return {false, 0, MissingRawFileMessage(rawFile)};
    return ReplaceOutputFile(outputFile, [&](std::ostream& out) { return ConvertTrimbleText(in, out, o); });
}

} // namespace kvp::formats
