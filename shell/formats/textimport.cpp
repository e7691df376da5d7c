/*
 * Turns delimited text into point records of a catalogue. ImportTextFiles opens the inputs one by
 * one and passes each stream to ImportTextStream, where TextFileLines decodes the lines,
 * TextFieldSplitter cuts them and the layout table decides which part of the record a field fills.
 * The preview functions use the same decoding and splitting, so a user sees the fields cut as the
 * import will cut them. The record formatting also depends on the shared suite state: the axis
 * order is read per stream, and the coordinate system is switched for the length of a geographic
 * import.
 */
#include "shell/formats/textimport.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "platform/cp1252.h"
#include "platform/textfile.h"

#include <QFile>
#include <QStringDecoder>

#include <array>
#include <fstream>
#include <istream>
#include <iterator>
#include <limits>
#include <memory>

namespace kvp::formats {

namespace {

// Indexed by the value of TextFieldType, so the order must match the enum: "K2" is entry 4, as
// Second is. A new type needs its name at the same position in both.
constexpr std::array<const char*, 15> typeNames = {"-",     "PKT",   "KOD",   "K1",    "K2",
                                                   "K3",    "OPR",   "RVAL1", "RVAL2", "RVAL3",
                                                   "RVAL4", "IVAL1", "IVAL2", "IVAL3", "INFO"};

// Quotes do not protect a separator: with a comma, "a,b" in quotes still becomes the two fields a
// and b.
void RemoveQuotes(QString& line) {
    line.remove(u'"');
}

// The start number of the automatic numbering: its digits, else 1.
uint64_t StartNumberOf(const QString& text) {
    // The whole trimmed text must be a number that fits 64 bits; "12a" or an empty text gives 1.
    bool ok = false;
    const qulonglong n = text.trimmed().toULongLong(&ok);
    return ok ? n : 1;
}

// The shell's coordinate-system name for the length of one import.
class CoordinateSystemScope {
  public:
    explicit CoordinateSystemScope(bool geographic) : m_active(geographic), m_saved(suite().coordSystem) {
        if (m_active) suite().coordSystem = QStringLiteral("GEO");
    }
    // Restores the name on whichever way the import is left, early error returns included. Copying
    // is deleted because a second object would restore it a second time.
    ~CoordinateSystemScope() {
        if (m_active) suite().coordSystem = m_saved;
    }
    CoordinateSystemScope(const CoordinateSystemScope&) = delete;
    CoordinateSystemScope& operator=(const CoordinateSystemScope&) = delete;

  private:
    bool m_active;
    QString m_saved;
};

// An empty field, "2.0" or a value beyond 32 bits becomes undefInt, not 0.
int32_t IntOf(const QString& field) {
    bool ok = false;
    const int v = field.trimmed().toInt(&ok);
    return ok ? v : undefInt;
}

} // namespace

QStringList TextFieldTypeNames() {
    QStringList names;
    for (const char* n : typeNames)
        names << QString::fromLatin1(n);
    return names;
}

QString TextFieldTypeName(TextFieldType type) {
    // The index is not checked, so type must be one of the enum's values.
    return QString::fromLatin1(typeNames[std::size_t(type)]);
}

TextFieldType TextFieldTypeOf(const QString& name) {
    const QString n = name.trimmed();
    // The comparison is case-sensitive: "k1" gives Unused.
    for (std::size_t i = 0; i < typeNames.size(); ++i)
        if (n == QLatin1String(typeNames[i])) return TextFieldType(i);
    return TextFieldType::Unused;
}

TextFieldSplitter::TextFieldSplitter(const QString& separator) {
    // Tested as a whole text first, since by its first character "<TAB>" would split at "<". Of
    // any other text only the first character counts: ";;" splits at each single ";".
    if (separator == u"<TAB>") m_delimiter = u'\t';
    else if (separator.isEmpty() || separator.at(0) == u' ') m_blanks = true;
    else m_delimiter = separator.at(0);
}

QStringList TextFieldSplitter::split(const QString& line) const {
    // "a,,b" gives three fields, the middle one empty, so later fields keep their position in the
    // layout table.
    if (!m_blanks) return line.split(m_delimiter);
    QStringList fields;
    QString field;
    for (QChar c : line) {
        // Tabs count as blanks here. A field is stored only when it has characters, so "  7  8"
        // gives just "7" and "8", and leading blanks don't shift the positions.
        if (c.unicode() <= u' ') {
            if (!field.isEmpty()) fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.isEmpty()) fields << field;
    return fields;
}

// Keeps a reference, so the stream must outlive this object. Nothing is read until the first call
// of next.
TextFileLines::TextFileLines(std::istream& in) : m_in(in) {}

bool TextFileLines::next(QString& line) {
    if (m_coding == Coding::Unknown) {
        // Set before the first read, so that detection runs once even when the stream turns out to
        // be empty; it also serves as the choice when no mark is found.
        m_coding = Coding::Cp1252;
        std::string first;
        if (!std::getline(m_in, first)) return false;
        const auto u = [&](std::size_t i) { return static_cast<unsigned char>(first[i]); };
        if (first.size() >= 2 && ((u(0) == 0xFF && u(1) == 0xFE) || (u(0) == 0xFE && u(1) == 0xFF))) {
            // UTF-16 has no byte lines to split on: the file is decoded whole.
            m_coding = Coding::Utf16;
            const bool little = u(0) == 0xFF;
            std::string bytes = first.substr(2);
            // getline has swallowed a 0x0A byte that is half of a UTF-16 unit. Without it every
            // following byte pair would be shifted by one. At end of file no such byte was taken.
            if (!m_in.eof()) bytes += '\n';
            bytes.append(std::istreambuf_iterator<char>(m_in), std::istreambuf_iterator<char>());
            // The mark has been cut off above, so the byte order is given explicitly.
            QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                                   QStringConverter::Flag::Stateless);
            const QString text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
            m_decoded = text.split(u'\n');
            // A final line feed leaves an empty last element, which would otherwise become an
            // extra point record.
            if (!m_decoded.isEmpty() && m_decoded.last().isEmpty()) m_decoded.removeLast();
            for (QString& l : m_decoded)
                if (l.endsWith(u'\r')) l.chop(1);
        } else {
            if (first.size() >= 3 && u(0) == 0xEF && u(1) == 0xBB && u(2) == 0xBF) {
                m_coding = Coding::Utf8;
                first.erase(0, 3);
            }
            if (!first.empty() && first.back() == '\r') first.pop_back();
            line = decoded(first);
            return true;
        }
    }
    if (m_coding == Coding::Utf16) {
        if (m_next >= m_decoded.size()) return false;
        line = m_decoded[m_next++];
        return true;
    }
    std::string bytes;
    if (!ReadByteLine(m_in, bytes)) return false;
    line = decoded(bytes);
    return true;
}

QString TextFileLines::decoded(const std::string& bytes) const {
    return m_coding == Coding::Utf8 ? QString::fromUtf8(bytes.data(), qsizetype(bytes.size()))
                                    : platform::decodeCp1252(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

int64_t ImportTextStream(std::istream& in, RecordLineWriter& out, int fileIndex, const QString& name,
                         const TextImportOptions& o) {
    // Written before any line is read, so an empty input still leaves its info line.
    out.add(FormatCommentRecord(QStringLiteral("Input") + QString::number(fileIndex) + QStringLiteral(": ") + name));
    const bool ne = suite().axisOrder == u"NE";
    const TextFieldSplitter splitter(o.separator);
    uint64_t automatic = StartNumberOf(o.startNumber);
    bool firstProcessed = true;
    int64_t count = 0;
    int64_t lineNumber = 0;
    TextFileLines lines(in);
    QString line;
    while (lines.next(line)) {
        ++lineNumber;
        if (lineNumber <= o.skipLines) continue;
        // Advances for each processed line, also one with a number of its own: starting at 1, a
        // line numbered "A" followed by one without a number gives "A" and "2".
        if (!firstProcessed) ++automatic;
        firstProcessed = false;
        RemoveQuotes(line);
        PointFields p;
        p.code = o.defaultCode;
        p.origin = QStringLiteral("-");
        // Kept apart from the record so that an empty field can't wipe out the defaults set above.
        QString code, origin;
        double first = undefReal, second = undefReal;
        const QStringList fields = splitter.split(line);
        for (qsizetype k = 0; k < fields.size(); ++k) {
            // A field past the table's rows has no type: it is not used.
            if (k >= o.layout.size()) break;
            QString f = fields[k];
            // Comes after the split and before the type is looked at, so it applies to numbers,
            // codes and info texts as well as to reals.
            if (!o.decimalSign.isEmpty()) f.replace(o.decimalSign, QStringLiteral("."));
            switch (o.layout[k]) {
            case TextFieldType::Unused:
                break;
            case TextFieldType::Number:
                // If the table gives the same type to two columns, the later one wins.
                p.number = f.trimmed();
                break;
            case TextFieldType::Code:
                code = f.trimmed();
                break;
            case TextFieldType::First:
                first = DecimalOrUndef(f);
                break;
            case TextFieldType::Second:
                second = DecimalOrUndef(f);
                break;
            case TextFieldType::Height:
                p.z = DecimalOrUndef(f);
                break;
            case TextFieldType::Origin:
                origin = f.trimmed();
                break;
            case TextFieldType::Real1:
                p.r1 = DecimalOrUndef(f);
                break;
            case TextFieldType::Real2:
                p.r2 = DecimalOrUndef(f);
                break;
            case TextFieldType::Real3:
                p.r3 = DecimalOrUndef(f);
                break;
            case TextFieldType::Real4:
                p.r4 = DecimalOrUndef(f);
                break;
            case TextFieldType::Int1:
                p.i1 = IntOf(f);
                break;
            case TextFieldType::Int2:
                p.i2 = IntOf(f);
                break;
            case TextFieldType::Int3:
                p.i3 = IntOf(f);
                break;
            case TextFieldType::Info:
                // Goes out during the field loop, and so stands ahead of the point record of its
                // own line.
                out.add(FormatCommentRecord(f));
                break;
            }
        }
        if (p.number.isEmpty()) p.number = QString::number(automatic);
        if (!code.isEmpty()) p.code = code;
        if (!origin.isEmpty()) p.origin = origin;
        // The formatters put y first except under "NE"; K1 is the first column either way.
        p.y = ne ? second : first;
        // With K1 = 500 and K2 = 600, "NE" gives x = 500 and y = 600; any other order gives y =
        // 500 and x = 600.
        p.x = ne ? first : second;
        out.add(o.compact ? FormatPointRecord(p, u"FULDT") : FormatPointRecordFixed(p));
        // Info lines are not counted. An empty input line is, since it too yields a record with
        // the automatic number.
        ++count;
    }
    return count;
}

ConversionResult ImportTextFiles(const QStringList& files, const QString& output, bool append,
                                 const TextImportOptions& options) {
    ConversionResult none;
    none.ok = true;
    none.message = QStringLiteral("0 punkter gemt");
    // Returns before the output is touched, even when append is off.
    if (files.isEmpty()) return none;
    // Must live until ReplaceOutputFile has returned, because the records are formatted inside the
    // function passed to it.
    const CoordinateSystemScope geo(options.geographic);
    ConversionResult result = ReplaceOutputFile(output, [&](std::ostream& out) {
        ConversionResult r;
        if (append) {
            std::ifstream old(QFile::encodeName(output).toStdString(), std::ios::binary);
            if (old) {
                out << old.rdbuf();
                // A catalogue whose last line has no line end gets one, so that the first new
                // record starts a line of its own.
                old.clear();
                old.seekg(-1, std::ios::end);
                char last = '\n';
                if (old && old.get(last) && last != '\n') out << "\r\n";
            }
        }
        // One writer serves all inputs, so its finish below covers the whole run.
        RecordLineWriter writer(out);
        for (qsizetype k = 0; k < files.size(); ++k) {
            std::ifstream in(QFile::encodeName(files[k]).toStdString(), std::ios::binary);
            if (!in) {
                r.message = platform::fileErrorMessage(platform::FileError::CannotOpen, files[k]);
                return r;
            }
            // The index in the info line counts from 0: the first file is "Input0".
            r.records += ImportTextStream(in, writer, int(k), files[k], options);
            // Running into the end of the file sets eof and fail, which is normal; only bad tells
            // of a real read error.
            if (in.bad()) {
                r.message = platform::fileErrorMessage(platform::FileError::CannotOpen, files[k]);
                return r;
            }
        }
        r.ok = writer.finish();
        return r;
    });
    // A failed run keeps the message it came back with.
    if (result.ok) result.message = QString::number(result.records) + QStringLiteral(" punkter gemt");
    return result;
}

QStringList ReadSampleLines(std::istream& in, int maxLines) {
    QStringList out;
    TextFileLines lines(in);
    QString line;
    // The size is tested first, so no line beyond maxLines is taken from the stream.
    while (out.size() < maxLines && lines.next(line))
        out << line;
    return out;
}

QStringList PreviewFields(const QStringList& lines, int sampleLine, bool showNames, const TextFieldSplitter& splitter) {
    // Passing this test also guarantees that lines[0], the header, exists.
    if (sampleLine < 1 || lines.size() < sampleLine) return {};
    QString sample = lines[sampleLine - 1];
    QString header = lines[0];
    RemoveQuotes(sample);
    RemoveQuotes(header);
    QStringList fields = splitter.split(sample);
    if (showNames && sampleLine > 1) {
        // The header may have fewer fields than the sample; the surplus ones get 20 blanks as
        // their name. A name longer than 20 characters is not cut and pushes the bar to the right.
        const QStringList names = splitter.split(header);
        for (qsizetype i = 0; i < fields.size(); ++i)
            fields[i] = (i < names.size() ? names[i] : QString()).leftJustified(20) + QStringLiteral(" | ") + fields[i];
    }
    return fields;
}

} // namespace kvp::formats
