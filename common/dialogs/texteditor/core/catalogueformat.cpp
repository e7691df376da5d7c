/*
 * Sorts and reformats the lines of the text editor. The sorts put a heading in front, give each
 * line or run of lines a key, and order them with a stable sort, so that equal keys keep their
 * order and dependent lines stay behind their record. Reformatting reads each record into fields
 * and writes it again, keeping the old line when that fails. XML is copied token by token from a
 * reader to an indenting writer, while JSON is parsed just to check it and then re-indented
 * character by character.
 */
#include "common/dialogs/texteditor/core/catalogueformat.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/fieldreaders.h"
#include "common/data/textutil.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <numeric>
#include <vector>

namespace kvp {

namespace {

// Both keys are filled in one pass over the lines; each sort then compares just one of them.
struct SortKey {
    double number = 0;
    QString text;
};

// Each key builds on the one before, so the lines must be visited in their order. A point "12", a
// remark and a point "13" get the numbers 12, 12.1 and 13, which keeps the remark behind its
// point.
std::vector<SortKey> pktnrKeys(const QStringList& lines) {
    std::vector<SortKey> keys(size_t(lines.size()));
    // Far below ordinary point numbers, so the heading and other leading lines come out in front
    // in the numeric sort.
    double previous = -99999999.0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        SortKey& k = keys[size_t(i)];
        // Set before anything is read, so a blank line, another record type or an unreadable
        // number simply keeps it.
        k.number = previous + 0.1;
        if (TrimBlanks(line).isEmpty()) {
            k.text = QStringLiteral("Z");
        } else if (FieldToInt(line) == 6) {
            PointFields f;
            if (ParsePointRecord(line, f)) {
                k.text = f.number;
                double v = 0;
                // Counted from one: for the two characters of "12" it must have reached 3 for the
                // field to count as used up.
                int pos = 1;
                int status = 0;
                ReadRealField(f.number, v, pos, status);
                // The whole number field must be the number ("12A" is none).
                if (status == fieldOk && pos > f.number.size()) k.number = v;
            }
        }
        previous = k.number;
    }
    return keys;
}

template <typename Less>
QStringList sortedBy(const QStringList& lines, const std::vector<SortKey>& keys, Less less) {
    // Positions are sorted instead of the lines, so keys and lines stay matched by index. There
    // must be exactly one key for each line.
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return less(keys[a], keys[b]); });
    QStringList out;
    out.reserve(lines.size());
    for (size_t i : order)
        out.append(lines[qsizetype(i)]);
    return out;
}

QStringList withHeading(const QString& heading, const QStringList& lines) {
    QStringList all;
    all.reserve(lines.size() + 1);
    all.append(heading);
    all.append(lines);
    return all;
}

// The suffix character comes first, so codes are grouped by it before the base code counts. When
// it is blank, trimming leaves the base code alone.
QString codeKey(const QString& code) {
    return TrimBlanks(QString(SplitPktnrSuffix(code).second) + PktnrBase(code));
}

} // namespace

QStringList SortPktnrNumeric(const QStringList& lines) {
    const QStringList all = withHeading(QStringLiteral(" 8 Punktnr-sorteret ...."), lines);
    return sortedBy(all, pktnrKeys(all),
                    [](const SortKey& a, const SortKey& b) { return a.number < b.number; });
}

QStringList SortPktnrAlpha(const QStringList& lines) {
    // The heading has an empty text key like the other non-record lines. It stays above them
    // because it was first and the sort is stable.
    const QStringList all = withHeading(QStringLiteral(" 8 Punktnr-sorteret ...."), lines);
    return sortedBy(all, pktnrKeys(all),
                    [](const SortKey& a, const SortKey& b) { return QString::compare(a.text, b.text) < 0; });
}

QStringList SortKode(const QStringList& lines) {
    if (lines.size() < 2) return lines;
    const QStringList all = withHeading(QStringLiteral(" 8 Kode-sorteret ...."), lines);
    // A slice of the line list. Only these small entries are sorted; the lines are copied out
    // afterwards.
    struct Run {
        QString key;
        qsizetype first = 0;
        qsizetype count = 0;
    };
    std::vector<Run> runs;
    QString previous = QStringLiteral(" ");
    bool beforeFirstRecord = true;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QString& line = all[i];
        const int32_t type = FieldToInt(line);
        QString key;
        if (type == 6) {
            PointFields f;
            ParsePointRecord(line, f);
            key = codeKey(f.code);
            beforeFirstRecord = false;
        } else if (type == 10 || type == 12) {
            TextFields f;
            ParseTextRecord(line, f);
            key = codeKey(f.code);
            beforeFirstRecord = false;
        } else if (beforeFirstRecord) {
            // "!" comes before digits and letters in character order, which keeps the heading and
            // the other leading lines above records with such keys.
            key = QStringLiteral("!");
        } else {
            // "Z" is inherited too: after a blank line, a remark joins the blank line's run and
            // not the record above, until the next record sets a new key.
            key = TrimBlanks(line).isEmpty() ? QStringLiteral("Z") : previous;
        }
        // The test for an empty list comes first, since back() needs an existing run.
        if (runs.empty() || key != previous)
            runs.push_back({key, i, 1});
        else
            ++runs.back().count;
        previous = key;
    }
    // Keys compare as text, so "4100" comes before "500". Runs with equal keys stay in their
    // order, and so do the lines inside each run.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const Run& a, const Run& b) { return QString::compare(a.key, b.key) < 0; });
    QStringList out;
    out.reserve(all.size());
    for (const Run& r : runs)
        for (qsizetype i = 0; i < r.count; ++i)
            out.append(all[r.first + i]);
    return out;
}

QStringList ReformatLines(const QStringList& lines, int tag) {
    // Indexed by the menu tag. The empty entry only fills index 0, which the range check below
    // never uses.
    static const QString forms[] = {QString(),
                                    QStringLiteral("FULDT"),
                                    QStringLiteral("2D"),
                                    QStringLiteral("3D"),
                                    QStringLiteral("OPR"),
                                    QStringLiteral("RVAL")};
    QStringList out;
    out.reserve(lines.size());
    for (const QString& line : lines) {
        // Starts as the line itself, so an unknown type or a failed read puts it out unchanged.
        QString result = line;
        switch (FieldToInt(line)) {
        case 2: {
            SetupFields f;
            if (ParseSetupRecord(line, f)) result = FormatSetupRecord(f);
            break;
        }
        case 3:
        case 4: {
            ObservationFields f;
            if (ParseObservationRecord(line, f)) result = FormatObservationRecord(f);
            break;
        }
        case 6: {
            PointFields f;
            if (!ParsePointRecord(line, f)) break;
            // The swap tag is 10 and thus outside the range tested next, so the exchanged point is
            // written in the fixed form.
            if (tag == reformatSwapXY) ExchangeDoubles(f.y, f.x);
            if (tag >= reformatFull && tag <= reformatExtra)
                result = FormatPointRecord(f, forms[tag]);
            else
                result = FormatPointRecordFixed(f);
            break;
        }
        case 10:
        case 12: {
            TextFields f;
            if (ParseTextRecord(line, f)) result = FormatTextRecord(f);
            break;
        }
        default:
            break;
        }
        out.append(result);
    }
    return out;
}

FormattedText FormatXmlText(const QString& text) {
    QXmlStreamReader reader(text);
    QString out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    while (!reader.atEnd()) {
        reader.readNext();
        // Stops before the faulty token is written. What was written so far is dropped below, and
        // the caller gets the message with its position.
        if (reader.hasError()) break;
        // The indentation is the writer's own: whitespace between elements goes.
        if (reader.isWhitespace()) continue;
        writer.writeCurrentToken(reader);
    }
    if (reader.hasError()) {
        return {false,
                {},
                QStringLiteral("%1 (linje %2, kolonne %3)")
                    .arg(reader.errorString())
                    .arg(reader.lineNumber())
                    .arg(reader.columnNumber())};
    }
    // The editor text carries no final line end, as DecodeEditorFile takes it off too, so the one
    // the writer leaves is removed.
    if (out.endsWith(QLatin1Char('\n'))) out.chop(1);
    return {true, out, {}};
}

FormattedText FormatJsonText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError) return {false, {}, error.errorString()};
    // A top-level array is valid JSON but is refused here.
    if (!doc.isObject()) return {false, {}, QStringLiteral("Ikke et JSON-objekt")};
    // Re-indent the text itself, so that the members keep their order.
    QString out;
    // The text has parsed, so its brackets are known to match and the depth cannot fall below
    // zero.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    // Uses the depth at the moment of the call, so the depth must be changed first: at depth 2 the
    // new line starts with 8 blanks.
    const auto newline = [&] { out += QLatin1Char('\n') + QString(4 * depth, QLatin1Char(' ')); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside a string everything is copied as it stands, so blanks, commas and brackets there
        // have no effect on the layout.
        if (inString) {
            out += c;
            // The character after a backslash is passed over: in \" the quote does not end the
            // string, while in \\" the second backslash is used up and the quote does.
            if (escaped)
                escaped = false;
            else if (c == QLatin1Char('\\'))
                escaped = true;
            else if (c == QLatin1Char('"'))
                inString = false;
            continue;
        }
        if (c.isSpace()) continue;
        switch (c.unicode()) {
        case '"':
            inString = true;
            out += c;
            break;
        case '{':
        case '[': {
            out += c;
            // Looks past blanks for a closing bracket, so that "{ }" becomes "{}" on one line.
            // Jumping to that bracket also means the depth is neither raised nor lowered for it.
            qsizetype j = i + 1;
            while (j < text.size() && text[j].isSpace())
                ++j;
            if (j < text.size() && (text[j] == QLatin1Char('}') || text[j] == QLatin1Char(']'))) {
                out += text[j];
                i = j;
                break;
            }
            ++depth;
            newline();
            break;
        }
        case '}':
        case ']':
            // Lowered before the new line, so the bracket lines up with the line that opened it.
            --depth;
            newline();
            out += c;
            break;
        case ',':
            out += c;
            newline();
            break;
        case ':':
            out += QStringLiteral(": ");
            break;
        default:
            out += c;
        }
    }
    return {true, out, {}};
}

} // namespace kvp
