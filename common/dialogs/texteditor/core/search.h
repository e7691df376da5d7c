#pragma once
// Searching and replacing in the text editor window's text, without the window. Positions
// are 0-based character positions in the text.
#include <QString>
#include <QStringList>

namespace kvp {

struct SearchOptions {
    bool caseSensitive = true;
    bool regularExpression = false; // the find text is a regular expression (PCRE syntax)
};

struct SearchHit {
    qsizetype position = -1; // -1: not found
    qsizetype length = 0;
    bool found() const { return position >= 0; }
};

// The first occurrence of find at or after from; no wrap to the start. An empty find text,
// or an invalid regular expression, finds nothing (an expression's empty match is skipped).
SearchHit FindForward(const QString& text, qsizetype from, const QString& find, const SearchOptions& options);

// Whether a selected text is the find text (for "Replace": ignoring case, or by the regular
// expression matching the whole selection).
bool SelectionMatches(const QString& selection, const QString& find, const SearchOptions& options);

// The replacement of one match (with a regular expression, "\1" ... "\9" and "\0" take the
// groups of the match).
QString ReplacementFor(const QString& matched, const QString& find, const QString& replace,
                       const SearchOptions& options);

// Replace-all line by line, first to last: every occurrence of find, matched case-sensitively
// (or by the expression), replaced from left to right; the search in a line goes on after the
// inserted replacement, so text a replacement brings in is not searched again. count (when
// given) receives the number of replacements.
QStringList ReplaceAllInLines(const QStringList& lines, const QString& find, const QString& replace,
                              const SearchOptions& options, int* count = nullptr);

// The find text a selection gives: the selection when it holds 1 to 99 characters, else
// nothing.
QString FindTextFromSelection(const QString& selection);

// The highlight command: an answer that differs from the current highlight text and is not
// blank switches highlighting on with it; the same text again, or a blank one, switches it off.
struct HighlightState {
    QString text;
    bool on = false;
};
HighlightState NextHighlight(const HighlightState& current, const QString& answer);

} // namespace kvp
