/*
 * Links lines of text with the shared current record and builds new line texts for the editor
 * window. An edit classifies the line with LineEditKindOf(), parses it with ReadLineIntoRecord()
 * and later formats the same part back with LineOfRecord(); both calls need the same kind. The
 * StartNew functions put start values into that shared record instead. The comment, toggle and
 * fill functions work on texts alone.
 */
#include "common/dialogs/texteditor/core/linecommands.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/dialogs/records/core/recordstate.h"

namespace kvp {

namespace {
// ReadLineIntoRecord() and LineOfRecord() both ask this, so a point exchanged on reading is
// exchanged again on writing; a changed axis order between the two calls would swap the
// coordinates.
bool underNE() {
    return suite().axisOrder == QLatin1String("NE");
}
} // namespace

LineEditKind LineEditKindOf(const QString& line, bool kodFile, bool codeTable3D) {
    if (kodFile) {
        // Compares the raw first three characters, so "9991" also counts while " 999" does not.
        if (line.left(3) == QLatin1String("999")) return LineEditKind::None;
        return codeTable3D ? LineEditKind::CodeRow3D : LineEditKind::CodeRow;
    }
    switch (FieldToInt(line)) {
    case 2:
        return LineEditKind::Setup;
    case 3:
    case 4:
        return LineEditKind::Observation;
    case 6:
        return LineEditKind::Point;
    case 8:
        return LineEditKind::Comment;
    case 10:
    case 12:
        return LineEditKind::Text;
    default:
        return LineEditKind::None;
    }
}

// Overwrites the part of the shared record that belongs to kind and leaves the other parts alone.
// The code-row kinds have no part here and give false through the default case.
bool ReadLineIntoRecord(const QString& line, LineEditKind kind) {
    CurrentRecord& r = currentRecord();
    switch (kind) {
    case LineEditKind::Setup:
        r.setup = SetupFields{};
        return ParseSetupRecord(line, r.setup);
    case LineEditKind::Observation:
        r.observation = ObservationFields{};
        return ParseObservationRecord(line, r.observation);
    case LineEditKind::Point: {
        r.point = PointFields{};
        const bool ok = ParsePointRecord(line, r.point);
        // The exchange also runs after a failed parse, so a partly read point follows the same
        // coordinate order as a complete one.
        if (underNE()) ExchangeDoubles(r.point.y, r.point.x);
        return ok;
    }
    case LineEditKind::Text:
        r.text = TextFields{};
        return ParseTextRecord(line, r.text);
    case LineEditKind::Comment:
        return ParseCommentRecord(line, r.comment);
    default:
        return false;
    }
}

QString LineOfRecord(LineEditKind kind) {
    const CurrentRecord& r = currentRecord();
    switch (kind) {
    case LineEditKind::Setup:
        return FormatSetupRecord(r.setup);
    case LineEditKind::Observation:
        return FormatObservationRecord(r.observation);
    case LineEditKind::Point: {
        // Works on a copy, so the exchange does not reach the current record and a second call
        // gives the same line.
        PointFields p = r.point;
        if (underNE()) ExchangeDoubles(p.y, p.x);
        return FormatPointRecordFixed(p);
    }
    case LineEditKind::Text:
        return FormatTextRecord(r.text);
    case LineEditKind::Comment:
        return FormatCommentRecord(r.comment);
    default:
        return {};
    }
}

QStringList CommentLines(const QStringList& memoLines) {
    QStringList out;
    for (const QString& l : memoLines)
        if (!l.isEmpty()) out.append(FormatCommentRecord(l));
    return out;
}

QStringList EditedCommentLines(const QStringList& memoLines) {
    // value(0) gives an empty text for an empty memo, so the result holds at least one line and
    // the edited line is never left without a replacement.
    QStringList out{FormatCommentRecord(memoLines.value(0))};
    out.append(CommentLines(memoLines.mid(1)));
    return out;
}

QStringList ToggleCommentLines(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) {
        if (FieldToInt(line) == 8) {
            QString l = line;
            // Removes the digit and the character after it: "8 abc" becomes "abc", while " 8 abc"
            // keeps its leading blank and becomes " abc".
            l.remove(l.indexOf(QLatin1Char('8')), 2);
            out.append(l);
        } else {
            out.append(QStringLiteral("8 ") + line);
        }
    }
    return out;
}

QString FillLineColumns(const QString& line, int first, int end, QChar fill) {
    QString out = line;
    // Example with fill "*", first 2 and end 5: "ABCDEF" becomes "A***EF", and "AB" becomes
    // "A***", its last two characters appended. A first below 1 counts as 1.
    for (int col = std::max(1, first); col < end; ++col) {
        if (col <= out.size())
            out[col - 1] = fill;
        else
            out.append(fill);
    }
    return out;
}

bool StartNewPoint(const QString& caretLine) {
    CurrentRecord& r = currentRecord();
    if (FieldToInt(caretLine) == 6) {
        ReadLineIntoRecord(caretLine, LineEditKind::Point);
        return true;
    }
    r.point.number = QStringLiteral("1");
    r.point.code = QStringLiteral("----------");
    r.text.text = QStringLiteral("----------");
    r.point.y = r.point.x = r.point.z = undefReal;
    return false;
}

void StartNewSetup() {
    SetupFields& s = currentRecord().setup;
    s.number = QStringLiteral("1");
    s.code = QStringLiteral("----------");
    s.instrumentHeight = undefReal;
    s.repetitions = {1, 1, 1, 1};
}

void StartNewObservation() {
    ObservationFields& o = currentRecord().observation;
    o.number = QStringLiteral("1");
    o.code = QStringLiteral("----------");
    o.horizontalAngle = o.zenithAngle = o.targetHeight = undefReal;
    o.slopeDistance = o.eccentricityAlong = o.eccentricityAcross = undefReal;
}

QString KeyListText() {
    static const char* keys[][2] = {
        {"<Pile>", "Flyt i pile-retning"},
        {"<Ctrl><Pile>", "Scroll i pile-retning"},
        {"<Shift><Pile>", "Vælg i pile-retning"},
        {"<Page Up>", "Side op"},
        {"<Page Down>", "Side ned"},
        {"<Home>", "Gå til linje Start"},
        {"<Shift><Home>", "Vælg til Linje Start"},
        {"<Ctrl><Home>", "Gå til 1. linje"},
        {"<End>", "Gå til end af linje"},
        {"<Shift><End>", "Vælg til linje ende"},
        {"<Ctrl><End>", "Gå til sidste linje"},
        {"<Ctrl><G>", "Gå til linje N"},
        {"<Ctrl><E>", "Redigér linje"},
        {"<Ctrl><N>", "Indsæt linje"},
        {"<Shift><Alt><Pil ned>", "Kopiér linje"},
        {"<Ctrl><Shift><1>..<9>", "Opret bogmærke 1-9"},
        {"<Ctrl><1>..<9>", "Gå til bogmærke 1-9"},
        {"<Ctrl><Y>", "Slet linje"},
    };
    QStringList lines{QStringLiteral("Kvp Editor - Genveje: ")};
    // The longest key names have 21 characters, so padding to 22 lines up the dashes in a
    // fixed-width font. fromUtf8() is needed for the Danish letters in the narrow literals.
    for (const auto& k : keys)
        lines.append(PadRight(QString::fromUtf8(k[0]), 22) + QStringLiteral("- ") + QString::fromUtf8(k[1]));
    return lines.join(QLatin1Char('#'));
}

} // namespace kvp
