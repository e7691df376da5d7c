#pragma once
// Point codes with geometry digits, and the interval filters on point numbers and codes.
//
// A code is a base code followed by a geometry digit (how the point takes part in a line or
// area) and an optional second digit. Where the digits sit depends on the code system type
// (tovr.par entry 70) and, for types 1 and 2, the base-code length n (entry 11):
//   1  base of n characters then the digits ("4101"), or base "." digit ("ABCDE.1")
//   2  base of n characters then the digits
//   3  base "." digit [second digit]            ("4100.12")
//   4  base "." two digits, where the pair "99" stands for geometry digit 8 and "98" for 9
// The functions without type and length read SuiteTables::codeSystemType and codeLength.
#include <QString>

namespace kvp {

// The geometry digit and second digit of a code, one character each.
struct CodeSuffix {
    QChar geometry;
    QChar second;
};

// Base code: types 1: the text before the first "." or, without one, the first n
// characters; 2: the first n characters; other types: the text before the first "." or the
// whole code.
QString PktnrBase(const QString& code);
QString PktnrBase(const QString& code, int codeSystemType, int codeLength);

// Geometry digit ("0" when the code has none or it is not a digit) and second digit ("0"
// when there is none; in types 1 to 3 a blank when the code ends right after its geometry
// digit). A code beginning with "-" (no code) gives ("0", "0").
CodeSuffix SplitPktnrSuffix(const QString& code);
CodeSuffix SplitPktnrSuffix(const QString& code, int codeSystemType, int codeLength);

// The code of base (blanks trimmed), geometry digit and second digit. A second digit "0",
// blank or null is left out in types 1 to 3 and written "0" in type 4; a null geometry digit
// counts as "0". An unknown code system type gives an empty code.
QString MakePktnr(const QString& base, QChar geometry, QChar second);
QString MakePktnr(const QString& base, QChar geometry, QChar second, int codeSystemType);

// Filter-list kinds as written in filter files: the character codes of "/" and "0".
inline constexpr int pktnrIntervalKind = 47;
inline constexpr int codeIntervalKind = 48;

// Adds one interval "from>to" or a single value to the point-number list (kind 47) or the
// code list (kind 48) of suite(); from and to are trimmed. True when the interval was added;
// false for an empty line, another kind, or a full list (a list holds 10 intervals).
bool AddPktnrInterval(int kind, const QString& line);
// Empties both interval lists.
void ClearPktnrIntervals();

// 0 when the point passes the filters, -1 when it is filtered out. The point number is
// tested (when useNumbers) against a non-empty point-number list, and PktnrBase(code) against
// a non-empty code list. Texts compare as numbers written without leading zeros: the longer
// (ignoring trailing blanks) is the larger, equal lengths compare character by character.
int InPktnrIntervals(const QString& pktnr, const QString& code, bool useNumbers);

} // namespace kvp
