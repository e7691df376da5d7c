/*
 * Takes codes apart into a base and two suffix characters, puts them together again, and tests
 * numbers and codes against interval tables. The code system type decides where the base ends and
 * how the suffix is written; the short overloads take type and length from suite(). The interval
 * tables also live in suite(): AddPktnrInterval fills them, ClearPktnrIntervals empties them, and
 * InPktnrIntervals reduces a code to its base before testing it.
 */
#include "common/data/codes.h"

#include "common/data/suitestate.h"
#include "common/data/textutil.h"

#include <algorithm>

namespace kvp {

namespace {

// Character at 1-based position k of t; a blank outside the text, as if padded further.
QChar charAt(const QString& t, qsizetype k) {
    return (k >= 1 && k <= t.size()) ? t.at(k - 1) : QChar(u' ');
}

bool noSecondDigit(QChar s) {
    return s.isNull() || s == u'0' || s == u' ';
}

// Compares texts as numbers written without leading zeros: the longer text (trailing blanks
// not counted) is the larger; texts of equal length compare character by character.
int compareNumberTexts(const QString& a, const QString& b) {
    // Only the end bound is used, as the length. "99" is below "100" because 2 < 3, before any
    // character is compared.
    int first = 0, la = 0, lb = 0;
    GetTrimBounds(a, first, la);
    GetTrimBounds(b, first, lb);
    if (la != lb) return la < lb ? -1 : 1;
    for (int i = 0; i < la; ++i) {
        if (a.at(i) != b.at(i)) return a.at(i) < b.at(i) ? -1 : 1;
    }
    return 0;
}

int trimmedLength(const QString& t) {
    int first = 0, last = 0;
    GetTrimBounds(t, first, last);
    return last;
}

// Compares lengths first and characters only against an end of the same length. With "5" to "120",
// "30" passes by length alone, "7" is compared with "5" only and "119" with "120" only. An
// interval whose from is the larger lets nothing pass.
bool passesIntervals(const QString& value, const IntervalList& list) {
    const int lv = trimmedLength(value);
    const int n = std::clamp(list.count, 0, intervalCount);
    for (int i = 0; i < n; ++i) {
        const QString& from = list.from[size_t(i)];
        const QString& to = list.to[size_t(i)];
        const int lf = trimmedLength(from);
        const int lt = trimmedLength(to);
        if (from == to && compareNumberTexts(value, from) == 0) return true;
        if (lv > lf && lv < lt) return true;
        if (lv == lf && lv == lt && compareNumberTexts(value, from) >= 0 &&
            compareNumberTexts(value, to) <= 0)
            return true;
        if (lv == lf && lt > lf && compareNumberTexts(value, from) >= 0) return true;
        if (lv == lt && lf < lt && compareNumberTexts(value, to) <= 0) return true;
    }
    return false;
}

} // namespace

QString PktnrBase(const QString& code, int codeSystemType, int codeLength) {
    // A negative length would make left() give the whole text, so it counts as 0.
    const qsizetype n = std::max(codeLength, 0);
    const qsizetype dot = code.indexOf(u'.');
    // Type 2 cuts at the length even when there is a dot; type 1 does so only without one. With
    // length 3, "1234.5" gives "123" under type 2 and "1234" under type 1.
    if (codeSystemType == 2) return code.left(n);
    if (dot >= 0) return code.left(dot);
    return codeSystemType == 1 ? code.left(n) : code;
}

QString PktnrBase(const QString& code) {
    return PktnrBase(code, suite().codeSystemType, suite().codeLength);
}

CodeSuffix SplitPktnrSuffix(const QString& code, int codeSystemType, int codeLength) {
    if (code.startsWith(u'-')) return {QChar(u'0'), QChar(u'0')};
    const QString t = PadRight(code, 10);
    const qsizetype n = codeLength;
    QChar geometry = u' ';
    QChar second = u'0';
    const qsizetype p = t.indexOf(u'.') + 1; // 0 when there is none
    if (codeSystemType == 1 || codeSystemType == 2) {
        if (p == 0) {
            // Without a dot the suffix follows the base directly: "12345" with length 3 gives '4'
            // and '5'.
            geometry = charAt(t, n + 1);
            second = charAt(t, n + 2);
        } else {
            geometry = charAt(t, p + 1);
        }
    } else if (p == 1) {
        geometry = charAt(t, 3);
    } else if (p > 1) {
        geometry = charAt(t, p + 1);
        second = charAt(t, p + 2);
    }
    // Only the geometry character is forced to a digit. The second may still be a blank, which
    // MakePktnr treats as no second digit.
    if (!IsDigitChar(geometry)) geometry = u'0';
    if (codeSystemType == 4 && geometry != u'0') {
        second = charAt(t, p + 2);
        if (second == u' ') second = u'0';
        // Undoes the pairs that MakePktnr writes for type 4: "99" gives geometry '8', while "98"
        // already reads as '9' with second '8'.
        if (geometry == u'9' && second == u'9') geometry = u'8';
    }
    return {geometry, second};
}

CodeSuffix SplitPktnrSuffix(const QString& code) {
    return SplitPktnrSuffix(code, suite().codeSystemType, suite().codeLength);
}

// Base "12" with geometry '3' and no second digit gives "123" under types 1 and 2, "12.3" under
// type 3 and "12.30" under type 4, which has two suffix characters in each case. An unknown type
// gives a null string.
QString MakePktnr(const QString& base, QChar geometry, QChar second, int codeSystemType) {
    const QString b = TrimBlanks(base);
    if (geometry.isNull()) geometry = u'0';
    switch (codeSystemType) {
    case 1:
    case 2:
        return noSecondDigit(second) ? b + geometry : b + geometry + second;
    case 3:
        return noSecondDigit(second) ? b + u'.' + geometry : b + u'.' + geometry + second;
    case 4: {
        // Geometry digits 8 and 9 are written as the pairs "99" and "98".
        const QChar g = (geometry == u'8' || geometry == u'9') ? QChar(u'9') : geometry;
        QChar s = noSecondDigit(second) ? QChar(u'0') : second;
        // For geometry 8 and 9 the second character is part of the pair, so the one passed in is
        // dropped.
        if (geometry == u'8')
            s = u'9';
        else if (geometry == u'9')
            s = u'8';
        return b + u'.' + g + s;
    }
    default:
        return QString();
    }
}

QString MakePktnr(const QString& base, QChar geometry, QChar second) {
    return MakePktnr(base, geometry, second, suite().codeSystemType);
}

// Gives false and stores nothing for an unknown kind, a blank line or a full table. "100>200"
// stores both ends; "100" alone becomes an interval from 100 to 100.
bool AddPktnrInterval(int kind, const QString& line) {
    SuiteTables& s = suite();
    IntervalList* list = kind == pktnrIntervalKind  ? &s.pktnrIntervals
                         : kind == codeIntervalKind ? &s.codeIntervals
                                                    : nullptr;
    const QString text = line.trimmed();
    if (!list || text.isEmpty()) return false;
    if (list->count < 0) list->count = 0;
    if (list->count >= intervalCount) return false;
    const qsizetype gt = text.indexOf(u'>');
    const size_t i = size_t(list->count);
    if (gt >= 0) {
        list->from[i] = text.left(gt).trimmed();
        list->to[i] = text.mid(gt + 1).trimmed();
    } else {
        list->from[i] = text;
        list->to[i] = text;
    }
    ++list->count;
    return true;
}

void ClearPktnrIntervals() {
    // Resetting the counts is enough: entries at or beyond count are not read, and later additions
    // overwrite them.
    suite().pktnrIntervals.count = 0;
    suite().codeIntervals.count = 0;
}

// Gives 0 when the record passes and -1 when it does not. An empty table filters nothing, both
// tables must pass when both are in use, and a code with an empty base is not held against the
// code intervals.
int InPktnrIntervals(const QString& pktnr, const QString& code, bool useNumbers) {
    const SuiteTables& s = suite();
    if (useNumbers && s.pktnrIntervals.count > 0 && !passesIntervals(pktnr, s.pktnrIntervals)) return -1;
    if (s.codeIntervals.count > 0) {
        const QString base = PktnrBase(code);
        if (!base.isEmpty() && !passesIntervals(base, s.codeIntervals)) return -1;
    }
    return 0;
}

} // namespace kvp
