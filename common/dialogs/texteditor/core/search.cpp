/*
 * Finds and replaces by plain comparison or by regular expression, on strings alone and without
 * kept state. FindForward() is the single search step; ReplaceAllInLines() repeats it within each
 * line and takes the text to insert from ReplacementFor(). SelectionMatches() tells whether a
 * selection is itself a full match.
 */
#include "common/dialogs/texteditor/core/search.h"

#include <QRegularExpression>

namespace kvp {

namespace {
QRegularExpression expressionOf(const QString& find, const SearchOptions& o) {
    QRegularExpression re(find, o.caseSensitive ? QRegularExpression::NoPatternOption
                                                : QRegularExpression::CaseInsensitiveOption);
    return re;
}
} // namespace

SearchHit FindForward(const QString& text, qsizetype from, const QString& find, const SearchOptions& o) {
    if (find.isEmpty() || from < 0 || from > text.size()) return {};
    if (o.regularExpression) {
        const QRegularExpression re = expressionOf(find, o);
        if (!re.isValid()) return {};
        // Iterating steps past empty matches: "a*" in "baa" first matches nothing at 0, then "aa"
        // at 1, which is the hit. An empty hit would let a replace loop stand still.
        QRegularExpressionMatchIterator it = re.globalMatch(text, from);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (m.capturedLength() > 0) return {m.capturedStart(), m.capturedLength()};
        }
        return {};
    }
    const qsizetype at = text.indexOf(find, from, o.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (at < 0) return {};
    return {at, find.size()};
}

bool SelectionMatches(const QString& selection, const QString& find, const SearchOptions& o) {
    if (selection.isEmpty() || find.isEmpty()) return false;
    if (o.regularExpression) {
        // anchoredPattern() wraps the whole expression, so "a|b" accepts "a" or "b" but not "ab".
        const QRegularExpression re(QRegularExpression::anchoredPattern(find),
                                    expressionOf(find, o).patternOptions());
        return re.isValid() && re.match(selection).hasMatch();
    }
    return QString::compare(selection, find, o.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

QString ReplacementFor(const QString& matched, const QString& find, const QString& replace,
                       const SearchOptions& o) {
    if (!o.regularExpression) return replace;
    // A hit carries just position and length, so the expression is matched again on the found text
    // to get its groups.
    const QRegularExpression re(QRegularExpression::anchoredPattern(find),
                                expressionOf(find, o).patternOptions());
    const QRegularExpressionMatch m = re.match(matched);
    if (!m.hasMatch()) return replace;
    QString out;
    for (qsizetype i = 0; i < replace.size(); ++i) {
        const QChar c = replace[i];
        // One digit is read after the backslash: "\12" means group 1 followed by "2". With find
        // "(\d+),(\d+)" and replacement "\2,\1", "12,34" becomes "34,12".
        if (c == QLatin1Char('\\') && i + 1 < replace.size() && replace[i + 1].isDigit()) {
            out += m.captured(replace[i + 1].digitValue());
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QStringList ReplaceAllInLines(const QStringList& lines, const QString& find, const QString& replace,
                              const SearchOptions& options, int* count) {
    SearchOptions o = options;
    if (!o.regularExpression) o.caseSensitive = true;
    int n = 0;
    QStringList out;
    out.reserve(lines.size());
    for (QString line : lines) {
        qsizetype from = 0;
        for (;;) {
            const SearchHit hit = FindForward(line, from, find, o);
            if (!hit.found()) break;
            const QString with = ReplacementFor(line.mid(hit.position, hit.length), find, replace, o);
            line.replace(hit.position, hit.length, with);
            // Replacing "a" by "aa" in "ba" hits at 1 and goes on at 3, the end of the line; going
            // on at the hit itself would never finish.
            from = hit.position + with.size();
            ++n;
        }
        out.append(line);
    }
    if (count) *count = n;
    return out;
}

QString FindTextFromSelection(const QString& selection) {
    return selection.size() >= 1 && selection.size() <= 99 ? selection : QString();
}

HighlightState NextHighlight(const HighlightState& current, const QString& answer) {
    if (answer != current.text && !answer.trimmed().isEmpty()) return {answer, true};
    return {current.text, false};
}

} // namespace kvp
