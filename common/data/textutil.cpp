/*
 * Formats, pads, trims, tests and splits short texts, and passes messages to the user. The letter
 * case functions go character by character through fixed rules, so the locale plays no part. Two
 * kinds of trimming exist side by side: one takes the blank alone, the other control characters as
 * well. The single piece of shared state is the message handler, which SetShowMsgHandler replaces
 * and ShowMsg calls.
 */
#include "common/data/textutil.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

namespace kvp {

// An invalid date has year, month and day 0 in Qt and so gives "   0.00.00".
QString TodayStr(const QDate& date) {
    return QStringLiteral("%1.%2.%3")
        .arg(date.year(), 4, 10, QChar(u' '))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.day(), 2, 10, QChar(u'0'));
}

QString NowTimeStr(const QTime& time) {
    return QStringLiteral("%1:%2")
        .arg(time.hour(), 2, 10, QChar(u' '))
        .arg(time.minute(), 2, 10, QChar(u'0'));
}

void ExchangeDoubles(double& a, double& b) {
    std::swap(a, b);
}
void ExchangeIntegers(int32_t& a, int32_t& b) {
    std::swap(a, b);
}
void SwapText(QString& a, QString& b) {
    a.swap(b);
}

bool IsDigitChar(QChar c) {
    return c >= u'0' && c <= u'9';
}

QChar UpCaseChar(QChar c) {
    if (c >= u'a' && c <= u'z') return QChar(c.unicode() - 32);
    switch (c.unicode()) {
    case u'å':
        return QChar(u'Å');
    case u'æ':
        return QChar(u'Æ');
    case u'ø':
        return QChar(u'Ø');
    default:
        return c;
    }
}

QChar LowCaseChar(QChar c) {
    if (c >= u'A' && c <= u'Z') return QChar(c.unicode() + 32);
    switch (c.unicode()) {
    case u'Å':
        return QChar(u'å');
    case u'Æ':
        return QChar(u'æ');
    case u'Ø':
        return QChar(u'ø');
    default:
        return c;
    }
}

QString TextToUpper(const QString& t) {
    QString r = t;
    // The loop through a non-const reference detaches r from t, so the caller's text keeps its
    // letters.
    for (QChar& c : r)
        c = UpCaseChar(c);
    return r;
}

QString TextToLower(const QString& t) {
    QString r = t;
    for (QChar& c : r)
        c = LowCaseChar(c);
    return r;
}

QString PadLeft(const QString& t, int n) {
    return t.rightJustified(std::max(n, 0), u' ', false);
}
QString PadRight(const QString& t, int n) {
    return t.leftJustified(std::max(n, 0), u' ', true);
}

bool TextIsYes(const QString& t) {
    // QString::trimmed also takes tabs and line ends. TextIsYes and TextIsNo are not opposites: an
    // empty text or "ja" is neither.
    const QString s = t.trimmed();
    return s == u"JA" || s == u"1" || s == u"J";
}

bool TextIsNo(const QString& t) {
    const QString s = t.trimmed();
    return s == u"NEJ" || s == u"0" || s == u"N";
}

QString JaNej(bool flag) {
    return flag ? QStringLiteral("JA") : QStringLiteral("NEJ");
}

QString TrimLeading(const QString& t) {
    qsizetype i = 0;
    while (i < t.size() && t.at(i) == u' ')
        ++i;
    return t.mid(i);
}

QString TrimTrailing(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1) == u' ')
        --n;
    return t.left(n);
}

QString TrimBlanks(const QString& t) {
    return TrimLeading(TrimTrailing(t));
}

QString TrimControls(const QString& t) {
    qsizetype b = 0, e = t.size();
    while (b < e && t.at(b).unicode() <= u' ')
        ++b;
    // The test against b stops the scan when nothing but blanks and controls is left, which gives
    // an empty text.
    while (e > b && t.at(e - 1).unicode() <= u' ')
        --e;
    return t.mid(b, e - b);
}

// For "  ab " the result is 3 and 4. A text of three blanks gives first 3 and last 1, so first >
// last tells that there is nothing to take.
void GetTrimBounds(const QString& t, int& first, int& last) {
    const int len = int(std::min<qsizetype>(t.size(), INT32_MAX));
    first = 1;
    while (first < len && t.at(first - 1) == u' ')
        ++first;
    last = len;
    while (last > 1 && t.at(last - 1) == u' ')
        --last;
}

void DegToDms(double x, double& d, double& m, double& s) {
    d = std::trunc(x + 1e-6);
    const double minutes = (x - d) * 60;
    m = std::trunc(minutes + 1e-6);
    s = (minutes - m) * 60;
}

int CountChar(const QString& t, QChar c) {
    return int(t.count(c));
}

bool IsNumberText(const QString& t) {
    if (t.isEmpty()) return false;
    // This test sees the text before trimming: "---" passes, but " - " goes on and fails below for
    // lack of a digit.
    if (std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'-'; })) return true;
    const QString s = t.trimmed();
    if (s.isEmpty()) return false;
    std::string text;
    text.reserve(size_t(s.size()));
    for (QChar c : s) {
        // Must come before the narrowing to char, which would otherwise turn a foreign character
        // into some other one.
        if (c.unicode() > 127) return false;
        text += char(c.unicode());
    }
    size_t start = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // The mantissa must begin with a digit or "."; this also keeps out "inf" and "nan".
    if (start >= text.size() ||
        !(std::isdigit(static_cast<unsigned char>(text[start])) || text[start] == '.'))
        return false;
    if (text[0] == '-') start = 0; // from_chars takes "-" but not "+"
    double v = 0;
    const char* b = text.data() + start;
    const char* e = text.data() + text.size();
    const auto [end, ec] = std::from_chars(b, e, v, std::chars_format::general);
    // Requiring end == e refuses "12abc", where from_chars stops after the 2. A value out of range
    // for a double sets ec and is refused too.
    return ec == std::errc() && end == e;
}

QStringList& SplitText(const QString& t, const QString& sep, QStringList& list) {
    // With an empty separator the whole text is one piece; QString::split would cut between the
    // characters. With ";" the text "a;;b" gives three pieces, the middle one empty.
    if (sep.isEmpty())
        list.append(t);
    else
        list.append(t.split(sep, Qt::KeepEmptyParts));
    return list;
}

QStringList SplitText(const QString& t, const QString& sep) {
    QStringList list;
    SplitText(t, sep, list);
    return list;
}

bool HasDanishLetters(const QString& t) {
    for (QChar c : t) {
        switch (c.unicode()) {
        case u'Æ':
        case u'Ø':
        case u'Å':
        case u'æ':
        case u'ø':
        case u'å':
            return true;
        default:
            break;
        }
    }
    return false;
}

QString FixUtf8Letters(const QString& t) {
    // The UTF-8 bytes C3 A6, C3 A5, C3 B8, C3 86, C3 85, C3 98 as Windows-1252 characters.
    static const std::pair<const char16_t*, char16_t> pairs[] = {
        {u"\u00C3\u00A6", u'æ'}, {u"\u00C3\u00A5", u'å'}, {u"\u00C3\u00B8", u'ø'},
        {u"\u00C3\u2020", u'Æ'}, {u"\u00C3\u2026", u'Å'}, {u"\u00C3\u02DC", u'Ø'},
    };
    QString r = t;
    for (const auto& [from, to] : pairs)
        r.replace(QString::fromUtf16(from), QString(QChar(to)));
    return r;
}

namespace {
// The handler is created at the first call, so it can be used while other static objects are still
// being set up.
ShowMsgHandler& msgHandler() {
    static ShowMsgHandler handler;
    return handler;
}
} // namespace

void ShowMsg(const QString& t) {
    if (const auto& h = msgHandler())
        h(t);
    else
        std::fprintf(stderr, "%s\n", t.toUtf8().constData());
}

ShowMsgHandler SetShowMsgHandler(ShowMsgHandler h) {
    // The old handler is moved out to the caller, who can put it back later.
    return std::exchange(msgHandler(), std::move(h));
}

} // namespace kvp
