#include "common/data/fieldreaders.h"

#include "common/data/linefields.h"
#include "common/data/undef.h"

#include <algorithm>
#include <climits>

namespace kvp {

namespace {

bool isWordSeparator(QChar c) {
    return c == u' ' || c == u'\t' || c == u',';
}
bool isSemicolon(QChar c) {
    return c == u';';
}

QChar upperAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}

// Positions are int; a line beyond that size is read as if it ended there.
int lengthOf(const QString& line) {
    return int(std::min<qsizetype>(line.size(), INT_MAX - 1));
}

// Character at 1-based position p (1 <= p <= length).
QChar charAt(const QString& line, int p) {
    return line.at(p - 1);
}

template <typename Sep> int skipSeparators(const QString& line, int len, int p, Sep isSep) {
    p = std::max(p, 1);
    while (p <= len && isSep(charAt(line, p)))
        ++p;
    return p;
}

// Shared body of the two text readers; quotes group only for the word reader.
template <typename Sep>
void readText(const QString& line, QString& text, int& pos, int& status, Sep isSep, bool quotesGroup) {
    const bool raw = status == fieldRawMode;
    text.clear();
    status = fieldOk;
    const int len = lengthOf(line);
    int p = skipSeparators(line, len, pos, isSep);
    if (p > len) {
        status = fieldEnd;
        pos = len + 1;
        return;
    }
    bool quoted = false;
    for (; p <= len; ++p) {
        const QChar c = charAt(line, p);
        if (quotesGroup && c == u'"') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && isSep(c)) break;
        text += raw ? c : upperAsciiLetter(c);
    }
    pos = p;
}

} // namespace

void ReadTextField(const QString& line, QString& word, int& pos, int& status) {
    readText(line, word, pos, status, isWordSeparator, true);
}

void ReadSemicolonField(const QString& line, QString& field, int& pos, int& status) {
    readText(line, field, pos, status, isSemicolon, false);
}

// The numeric readers are the line-field readers' exact ones (one parser for both; the
// line-field readers add a shortcut for plain fields).
void ReadIntField(const QString& line, int32_t& value, int& pos, int& status) {
    linefields::readIntExact(linefields::lineOf(QStringView(line)), value, pos, status);
}

void ReadRealField(const QString& line, double& value, int& pos, int& status) {
    linefields::readRealExact(linefields::lineOf(QStringView(line)), value, pos, status);
}

} // namespace kvp
