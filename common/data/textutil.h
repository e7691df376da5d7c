#pragma once
// Small text helpers of the suite: dates and times, Danish letter case, padding and trimming
// of blanks, yes/no words, degree splitting, number tests, and the message hook.
// Positions are 1-based like those of the field readers.
#include "common/data/undef.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cstdint>
#include <functional>

namespace kvp {

// Date as "yyyy.mm.dd" (year right-aligned in 4, month and day two digits): 2024.03.07.
QString TodayStr(const QDate& date = QDate::currentDate());
// Time as "hh:mm" with the hour right-aligned in 2 (a leading blank stays), minutes two
// digits: " 9:05".
QString NowTimeStr(const QTime& time = QTime::currentTime());

void ExchangeDoubles(double& a, double& b);
void ExchangeIntegers(int32_t& a, int32_t& b);
void SwapText(QString& a, QString& b);

bool IsDigitChar(QChar c); // "0" to "9" only

// a-z to A-Z and the Danish letters; every other character is unchanged.
QChar UpCaseChar(QChar c);
QString TextToUpper(const QString& t);
QChar LowCaseChar(QChar c);
QString TextToLower(const QString& t);

// t right-aligned in n characters; a longer t is left as it is.
QString PadLeft(const QString& t, int n);
// t left-aligned in n characters; a longer t is cut to n characters.
QString PadRight(const QString& t, int n);

// Trimmed t is "JA", "1" or "J" (exact case).
bool TextIsYes(const QString& t);
// Trimmed t is "NEJ", "0" or "N" (exact case).
bool TextIsNo(const QString& t);
// "JA" or "NEJ".
QString JaNej(bool flag);

// Remove leading, trailing, or both leading and trailing blanks (the blank only; tabs stay).
QString TrimLeading(const QString& t);
QString TrimTrailing(const QString& t);
QString TrimBlanks(const QString& t);

// Removes blanks and control characters (code points up to U+0020) at both ends, as the
// suite's file readers always did (unlike QString::trimmed, a no-break space stays).
QString TrimControls(const QString& t);

// first: the first non-blank position, at most the length (but 1 for an empty text);
// last: the last non-blank position, at least 1 (0 for an empty text).
void GetTrimBounds(const QString& t, int& first, int& last);

// Splits decimal degrees x into whole degrees d, whole minutes m and seconds s.
void DegToDms(double x, double& d, double& m, double& s);

int CountChar(const QString& t, QChar c);

// t is not empty and either consists only of "-" characters (a missing value) or is one
// decimal real with "." as decimal mark, optionally signed and with an exponent, blanks
// around it allowed.
bool IsNumberText(const QString& t);

// Appends to list the pieces of t between occurrences of sep, the last piece included.
QStringList& SplitText(const QString& t, const QString& sep, QStringList& list);
QStringList SplitText(const QString& t, const QString& sep);

// t holds one of Æ, Ø, Å, æ, ø, å.
bool HasDanishLetters(const QString& t);
// Mends Danish letters of UTF-8 text that was read as Windows-1252 ("Ã¦" back to "æ").
QString FixUtf8Letters(const QString& t);

// Shows a message to the user. The core has no windows: the program installs a handler
// (a centred message box); without one the text goes to standard error.
using ShowMsgHandler = std::function<void(const QString&)>;
void ShowMsg(const QString& t);
// Installs h (an empty handler restores the default) and gives back the previous one.
ShowMsgHandler SetShowMsgHandler(ShowMsgHandler h);

} // namespace kvp
