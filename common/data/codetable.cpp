/*
 * Reads, writes, sorts and searches the table of codes with their drawing attributes, and converts
 * single lines of 3D codes. ReadCodeTableFile fetches the text lines, and ParseCodeTableLines
 * turns them into rows from one of two forms: a fixed field order, whose gaps NormaliseCodeRow
 * fills, or a keyword form, where "!" lines set the columns. Row 0 holds the default row that new
 * rows are copied from, and the codes fill rows 1 to codeCount. FindCode halves that range, so the
 * rows must be sorted again after a code changes; reading and AppendCodeRow do this.
 * FormatCodeEntry and ParseCodeTableLine share one field order and must change together.
 */
#include "common/data/codetable.h"

#include "common/data/colours.h"
#include "common/data/fieldreaders.h"
#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "platform/debuglog.h"
#include "platform/filelookup.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace kvp {

namespace {

const QString errorCaption = QStringLiteral("Kvp Fejl !");
// Marks a missing cell, symbol or feature name. NormaliseCodeRow compares against this exact text,
// so readers and default row must use the same constant.
const QString noSymbol = QStringLiteral("----------");
// Upper scale limit for rows that give none; it is larger than the limit of the default row.
constexpr double noMaxScale = 1000000000.0;

// --- Writing helpers -------------------------------------------------------------------------

bool isSeparator(QChar c) {
    return c == u' ' || c == u'\t' || c == u',';
}

// A text field as the field reader reads it back: in double quotes when it is empty or holds
// a separator.
QString fieldText(const QString& t) {
    // Without the quotes an empty text would leave only blanks in the line, and the reader would
    // take the next field in its place.
    if (t.isEmpty() || std::any_of(t.begin(), t.end(), isSeparator)) return u'"' + t + u'"';
    return t;
}

// Left-aligned in n characters; a longer text is kept whole.
QString padField(const QString& t, int n) {
    // The quotes count in the width: an empty text padded to 6 becomes two quotes and four blanks.
    return fieldText(t).leftJustified(n, u' ', false);
}

// Right-aligned in n characters; a longer text is kept whole.
QString rightField(const QString& t, int n) {
    return fieldText(t).rightJustified(n, u' ', false);
}

QString plainInt(int32_t n, int width) {
    return QString::number(n).rightJustified(width, u' ', false);
}

// printf "%<width>.<decimals>f", locale-free.
QString fixedReal(double x, int width, int decimals) {
    // The largest double has 309 digits before the point, so with sign and point the buffer leaves
    // room for 41 decimals.
    char buf[352];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    // A number that does not fit the buffer becomes a row of dashes as wide as the field.
    if (r.ec != std::errc()) return QString(width, u'-');
    QString t = QString::fromLatin1(buf, r.ptr - buf);
    // Drops the sign of a value that rounds to zero. In "-0.00" the three zeros and the point make
    // 4 characters, which equals the size 5 less the sign, so "0.00" is left; "-0.01" has only 3
    // and keeps its sign.
    if (t.startsWith(u'-') && t.mid(1).count(u'0') + t.mid(1).count(u'.') == t.size() - 1) t.remove(0, 1);
    return t.rightJustified(width, u' ', false);
}

// Fixed notation with the given decimals after rounding to precision significant digits;
// exponent form when the whole part has more digits than precision.
QString significantReal(double x, int precision, int decimals) {
    if (!std::isfinite(x)) x = 0;
    if (x == 0) return fixedReal(0, 0, decimals);
    char buf[64];
    // One digit stands before the point in scientific form, so precision - 1 decimals give
    // precision significant digits.
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, precision - 1);
    if (r.ec != std::errc()) return fixedReal(0, 0, decimals);
    const std::string sci(buf, r.ptr);
    const auto e = sci.find('e');
    const int exponent = std::atoi(sci.c_str() + e + 1);
    // The whole part has exponent + 1 digits. With precision 5, 123456 becomes 1.2346e+05, needs 6
    // digits and is written "1.2346E+05"; 12345.6 needs 5 and goes on to be written as "12346.00"
    // with 2 decimals.
    if (exponent + 1 > precision) return QString::fromLatin1(sci.data(), qsizetype(sci.size())).toUpper();
    double rounded = 0;
    // Reading the rounded text back makes the fixed form show the rounded number rather than
    // digits beyond the precision.
    std::from_chars(sci.data(), sci.data() + sci.size(), rounded, std::chars_format::scientific);
    return fixedReal(rounded, 0, decimals);
}

// --- Reading helpers -------------------------------------------------------------------------

QString readText(const QString& line, int& pos, bool raw, bool& ok) {
    // Reads the field at pos and moves pos on. ok is cleared on failure but never set, so a caller
    // can read a whole row of fields and test the flag once at the end.
    QString word;
    // status carries the reading mode into the reader and the result out of it, so it must be set
    // anew before each call.
    int status = raw ? fieldRawMode : 0;
    ReadTextField(line, word, pos, status);
    if (status != fieldOk) ok = false;
    return word;
}

int32_t readInt(const QString& line, int& pos, bool& ok) {
    // Starts from the undefined marker, which NormaliseCodeRow looks for when it fills in
    // defaults.
    int32_t v = undefInt;
    int status = 0;
    ReadIntField(line, v, pos, status);
    if (status != fieldOk) ok = false;
    return v;
}

double readReal(const QString& line, int& pos, bool& ok) {
    double v = undefReal;
    int status = 0;
    ReadRealField(line, v, pos, status);
    if (status != fieldOk) ok = false;
    return v;
}

// Readers of one field starting at a column of a keyword-form line; column 0 is an absent field.
int32_t intAt(const QString& line, int column, bool& ok) {
    // Unlike readInt this sets ok to true first, so after each call the flag tells about that
    // field alone.
    ok = true;
    if (column <= 0) {
        ok = false;
        return undefInt;
    }
    // The reader moves a copy, so the column stays valid for the next line and fields may be taken
    // in any order.
    int pos = column;
    return readInt(line, pos, ok);
}

double realAt(const QString& line, int column, bool& ok) {
    ok = true;
    if (column <= 0) {
        ok = false;
        return undefReal;
    }
    int pos = column;
    return readReal(line, pos, ok);
}

QString textAt(const QString& line, int column, bool raw) {
    // An absent column gives a null text; a failed read is not reported either, so callers judge
    // by the text itself.
    if (column <= 0) return QString();
    int pos = column;
    bool ok = true;
    return readText(line, pos, raw, ok);
}

// Symbol type from the font number: 0 gives 0, 99 gives 2 and any other font gives 1.
int32_t symbTypeOfFont(int32_t fontNr) {
    if (fontNr == 0) return 0;
    return fontNr == 99 ? 2 : 1;
}

// First field of a line upper-cased (blank lines give an empty field).
QString firstFieldUpper(const QString& line) {
    int pos = 1;
    bool ok = true;
    return TextToUpper(readText(line, pos, false, ok));
}

// Lines that hold no code. The test is on the beginning of the field, so a code such as "9990" is
// skipped too, and so are the "999" header lines that FormatCodeTableLines writes.
bool isSkippedFirstField(const QString& field) {
    return field.isEmpty() || field.startsWith(u"999") || field.startsWith(u'-');
}

// The keyword of a keyword-form line and the column it sets.
int* keywordColumn(const QString& field, CodeColumns& c) {
    // Returns a pointer into c, so the caller sets the column through it. Only the first four
    // characters have to match. The scale columns have no keyword here and keep the values
    // CodeColumns starts with.
    static const struct {
        const char16_t* keyword;
        int CodeColumns::*column;
    } keywords[] = {
        {u"!TYP", &CodeColumns::typ}, {u"!COL", &CodeColumns::col}, {u"!CEL", &CodeColumns::cel},
        {u"!BEM", &CodeColumns::bem}, {u"!STY", &CodeColumns::sty}, {u"!WGT", &CodeColumns::wgt},
        {u"!TXT", &CodeColumns::txt}, {u"!FON", &CodeColumns::fon}, {u"!DSF", &CodeColumns::dsf},
    };
    for (const auto& k : keywords)
        if (field.startsWith(QStringView(k.keyword))) return &(c.*k.column);
    return nullptr;
}

// Characters 6 to 8 of a keyword line as a column number.
bool keywordColumnValue(const QString& line, int& column) {
    // mid counts from 0, so 5 is character 6: "!COL  12" gives column 12. A negative number
    // becomes 0, an absent field, and text that is no number leaves the column as it was.
    bool ok = false;
    const int v = TrimBlanks(line.mid(5, 3)).toInt(&ok);
    if (!ok) return false;
    column = std::max(v, 0);
    return true;
}

QString resolvedPath(const QString& path) {
    // The exact spelling is tried first; the lookup that ignores letter case runs only when no
    // such file exists.
    if (path.isEmpty() || QFileInfo::exists(path)) return path;
    return platform::resolvePathNoCase(path);
}

bool keyLess(const QString& a, const QString& b) {
    // Codes compare as text, not as numbers, so "1000" comes before "200". FindCode must use the
    // same trimming and comparison or its search goes astray.
    return QStringView(a).compare(QStringView(b), Qt::CaseSensitive) < 0;
}

// Sorts rows first to last, both included, by splitting around a middle code; the range must lie
// inside the table and not be empty. Rows with equal codes may change places.
void quickSort(CodeTableRows& rows, int first, int last) {
    int i = first, j = last;
    // The pivot is kept as a text of its own, because the swaps below may move the row it came
    // from.
    const QString pivot = TrimBlanks(rows[std::size_t((first + last) / 2)].kode);
    do {
        while (keyLess(TrimBlanks(rows[std::size_t(i)].kode), pivot))
            ++i;
        while (keyLess(pivot, TrimBlanks(rows[std::size_t(j)].kode)))
            --j;
        if (i <= j) {
            // When the two scans meet on one row there is nothing to swap, but both indexes must
            // still pass it for the loop to end.
            if (i != j) std::swap(rows[std::size_t(i)], rows[std::size_t(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    // The scans have crossed here, so the two parts do not overlap and each is shorter than the
    // range just split.
    if (first < j) quickSort(rows, first, j);
    if (i < last) quickSort(rows, i, last);
}

} // namespace

// --- Rows --------------------------------------------------------------------------------------

table_type DefaultCodeRow() {
    // Fields that are not set here keep the initial values of table_type.
    table_type r;
    r.kode = QStringLiteral("100");
    r.beskriv = QStringLiteral("Ikke i kodetabel");
    r.minScale = 0;
    r.maxScale = 10000000;
    r.dsfl_k = r.dsfl_u = QStringLiteral("-");
    r.lineWidth = 1;
    r.cell = r.symb = r.feature = noSymbol;
    r.symbSize = r.text_width = r.text_height = 1.0;
    r.shapeFillStyle = r.shapeLineWidth = r.lineWidth1 = 1;
    r.snapActive = 1;
    return r;
}

namespace {

// The colour numbers of a row beside color_org, each with the colour drawn from it.
constexpr std::pair<int32_t table_type::*, int32_t table_type::*> rowColours[] = {
    {&table_type::shapeLineColor_org, &table_type::shapeLineColor},
    {&table_type::shapeFillColor_org, &table_type::shapeFillColor},
    {&table_type::symbColor_org, &table_type::symbColor},
    {&table_type::textColor_org, &table_type::textColor},
    {&table_type::lineColor1_org, &table_type::lineColor1},
    {&table_type::textOutLineColor_org, &table_type::textOutLineColor},
};
constexpr int32_t table_type::*rowColourNumbers[] = {
    &table_type::shapeLineColor_org, &table_type::shapeFillColor_org, &table_type::symbColor_org,
    &table_type::textColor_org,      &table_type::lineColor1_org,     &table_type::textOutLineColor_org,
};

} // namespace

// Draws the colours anew from the _org numbers, which stay unchanged. FormatCodeEntry writes the
// _org numbers, so a table can be saved without the translation leaking into the file.
void TranslateRowColours(table_type& r, const SuiteTables& s) {
    r.color = TranslateNumber(r.color_org, s);
    for (const auto& [org, drawn] : rowColours)
        r.*drawn = TranslateNumber(r.*org, s);
}

// Replaces undefined or out-of-range fields by defaults. The order matters: the general line
// style, width, font and text height are settled first, because the special ones below copy them.
void NormaliseCodeRow(table_type& r, const SuiteTables& s) {
    r.vis = true;
    // Must come before the translation, or the drawn colours would be made from undefined numbers.
    for (int32_t table_type::*org : rowColourNumbers)
        if (IsUndefInt(r.*org)) r.*org = r.color_org;
    TranslateRowColours(r, s);
    if (r.lineStyle < 0) r.lineStyle = 1;
    if (r.lineWidth <= 0) r.lineWidth = 1;
    if (IsUndef(r.text_height)) r.text_height = 1.0;
    if (IsUndef(r.text_width)) r.text_width = 1.0;
    // Follows the text height test above, so a row with neither size gets 1.0 for both.
    if (IsUndef(r.symbSize)) r.symbSize = r.text_height;
    if (r.fontNr < 0) r.fontNr = 0;
    if (r.level < 0) r.level = 0;
    if (IsUndef(r.minScale)) r.minScale = 0;
    if (IsUndef(r.maxScale)) r.maxScale = noMaxScale;
    if (IsUndefInt(r.lineStyle1)) r.lineStyle1 = r.lineStyle;
    if (IsUndefInt(r.shapeLineStyle)) r.shapeLineStyle = r.lineStyle;
    if (IsUndefInt(r.lineWidth1)) r.lineWidth1 = r.lineWidth;
    if (IsUndefInt(r.shapeLineWidth)) r.shapeLineWidth = r.lineWidth;
    for (int32_t table_type::*f : {&table_type::shapeFillStyle, &table_type::textboks, &table_type::geomType,
                                   &table_type::locked, &table_type::priority})
        if (IsUndefInt(r.*f)) r.*f = 0;
    if (IsUndefInt(r.textFontNr)) r.textFontNr = r.fontNr;
    if (IsUndefInt(r.symbFontNr)) r.symbFontNr = r.fontNr;
    // A row without a symbol takes the cell name; if that is missing too, the dashes remain.
    if (r.symb == noSymbol) r.symb = r.cell;
    // Needs the final symbol font: with font 99 and no symbol font, symbFontNr has just become 99
    // and the type becomes 2.
    if (IsUndefInt(r.symbType)) r.symbType = symbTypeOfFont(r.symbFontNr);
    if (IsUndefInt(r.snapActive)) r.snapActive = 1;
}

QString FormatCodeEntry(const table_type& r) {
    QStringList f;
    f.reserve(40);
    // Texts and numbers too long for their width are kept whole; the reader goes by separators, so
    // a shifted column does no harm. The description is the exception: it goes without quotes
    // because it is read back by position.
    f << padField(r.kode, 6) << padField(r.dsfl_k, 2) << padField(r.dsfl_u, 8) << plainInt(r.accu, 3)
      << plainInt(r.level, 2) << plainInt(r.color_org, 3) << plainInt(r.lineStyle, 1)
      << plainInt(r.lineWidth, 2) << plainInt(r.fontNr, 3) << padField(r.cell, 6)
      << fixedReal(r.text_height, 7, 2) << fixedReal(r.text_width, 7, 2) << PadRight(r.beskriv, 19)
      << QStringLiteral("---") << fixedReal(r.minScale, 10, 0) << fixedReal(r.maxScale, 10, 0)
      << padField(r.symb, 6) << FormatInt(r.symbColor_org, 3) << FormatInt(r.symbFontNr, 3)
      << fixedReal(r.symbSize, 7, 2) << FormatInt(r.textColor_org, 3) << FormatInt(r.textFontNr, 3)
      << FormatInt(r.textboks, 1) << FormatInt(r.shapeFillStyle, 1) << FormatInt(r.shapeLineWidth, 2)
      << FormatInt(r.shapeLineStyle, 2) << FormatInt(r.shapeLineColor_org, 3)
      << FormatInt(r.shapeFillColor_org, 3) << FormatInt(r.lineColor1_org, 3) << FormatInt(r.lineWidth1, 2)
      << FormatInt(r.lineStyle1, 1) << FormatInt(r.textOutline, 1) << FormatInt(r.textOutLineColor_org, 3)
      << FormatInt(r.geomType, 1) << padField(r.feature, 20) << FormatInt(r.symbType, 1)
      << FormatInt(r.snapActive, 1) << FormatInt(r.locked, 1) << FormatInt(r.priority, 4);
    return f.join(u' ');
}

// Goes on after a missing field and reports it only in the result, so the row is filled as far as
// the line allows. The caller keeps such a row and lets NormaliseCodeRow complete it.
bool ParseCodeTableLine(const QString& line, table_type& r) {
    bool ok = true;
    int pos = 1;
    auto textOr = [&](const QString& missing) {
        // A flag of its own is needed: ok may already be false from an earlier field, and that
        // must not replace a name that was read correctly.
        bool fieldOkFlag = true;
        QString t = readText(line, pos, true, fieldOkFlag);
        if (!fieldOkFlag) {
            ok = false;
            return missing;
        }
        return t;
    };
    r.kode = readText(line, pos, false, ok);
    r.dsfl_k = readText(line, pos, false, ok);
    r.dsfl_u = readText(line, pos, false, ok);
    r.accu = readInt(line, pos, ok);
    r.level = readInt(line, pos, ok);
    r.color_org = readInt(line, pos, ok);
    r.lineStyle = readInt(line, pos, ok);
    r.lineWidth = readInt(line, pos, ok);
    r.fontNr = readInt(line, pos, ok);
    r.cell = textOr(noSymbol);
    r.text_height = readReal(line, pos, ok);
    r.text_width = readReal(line, pos, ok);

    // The description: the 19 characters after the separator that ended the text width.
    const int len = int(std::min<qsizetype>(line.size(), 1 << 30));
    // pos counts from 1 and stands on the separator; used as an index from 0 it points to the
    // character after it. With pos 80 the description is characters 81 to 99.
    if (pos > len) ok = false;
    r.beskriv = TrimBlanks(line.mid(std::min(pos, len), 19));
    // Passes the separator and the 19 characters, so 80 becomes 100, the separator before the
    // dashes. The limit keeps pos at most one past the end of a short line.
    pos = std::min(pos + 20, len + 1);

    readText(line, pos, false, ok); // the "---" separator
    r.minScale = readReal(line, pos, ok);
    r.maxScale = readReal(line, pos, ok);
    r.symb = textOr(noSymbol);
    r.symbColor_org = readInt(line, pos, ok);
    r.symbFontNr = readInt(line, pos, ok);
    r.symbSize = readReal(line, pos, ok);
    // The members are listed in file order, since each read moves pos to the next field.
    for (int32_t table_type::*f :
         {&table_type::textColor_org, &table_type::textFontNr, &table_type::textboks,
          &table_type::shapeFillStyle, &table_type::shapeLineWidth, &table_type::shapeLineStyle,
          &table_type::shapeLineColor_org, &table_type::shapeFillColor_org, &table_type::lineColor1_org,
          &table_type::lineWidth1, &table_type::lineStyle1, &table_type::textOutline,
          &table_type::textOutLineColor_org, &table_type::geomType})
        r.*f = readInt(line, pos, ok);
    r.feature = textOr(noSymbol);
    for (int32_t table_type::*f :
         {&table_type::symbType, &table_type::snapActive, &table_type::locked, &table_type::priority})
        r.*f = readInt(line, pos, ok);
    return ok;
}

// Splits a text into its two DSFL parts. "%D" is tested first and wins when both marks occur.
void SplitDsflText(const QString& text, QString& dsflK, QString& dsflU) {
    if (text.contains(u"%D")) {
        dsflK = QStringLiteral("D");
        // Skips two characters, counting on "%D" standing at the very beginning: "%D1234" gives
        // "D" and "1234".
        dsflU = text.mid(2);
        return;
    }
    if (text.contains(u"%K")) {
        const qsizetype p = text.indexOf(u'%');      // 0-based
        const QString after = text.mid(p + 1);       // the text after the first "%"
        // For "%K12%U34" the text after the first "%" is "K12%U34" and q is 4. The first part is
        // then the 2 characters after "%K", "12", and the second starts after "%U", "34".
        const qsizetype q = after.indexOf(u'%') + 1; // 1-based in after, 0 when none
        dsflK = q >= 2 ? text.mid(p + 1 + 1, q - 2) : QString();
        dsflU = after.mid(q + 1);
        return;
    }
    dsflK = dsflU = QStringLiteral("-");
}

// Fills r from the columns in c. NormaliseCodeRow does not run on this form, so the defaults are
// set here, and fields not mentioned keep what the caller put in r. False means the line holds no
// code, and r is then unchanged.
bool ParseKeywordCodeLine(const QString& line, const CodeColumns& c, table_type& r, const SuiteTables& s) {
    const QString code = TrimBlanks(textAt(line, c.typ, false));
    if (code.isEmpty() || code == u"0") return false;
    bool ok = true;
    r.kode = code;
    // Taken by position and not as a field, so blanks and commas inside the description survive.
    r.beskriv = c.bem > 0 ? line.mid(c.bem - 1, 19) : QString();
    r.symb = TrimBlanks(textAt(line, c.cel, true));
    r.vis = true;
    r.color_org = intAt(line, c.col, ok);
    r.color = TranslateNumber(r.color_org, s);
    r.lineStyle = intAt(line, c.sty, ok);
    if (!ok) r.lineStyle = 1;
    r.lineWidth = intAt(line, c.wgt, ok);
    if (!ok) r.lineWidth = 1;
    double size = realAt(line, c.txt, ok);
    // One size serves symbol and text alike; a missing or negative one counts as 1.0.
    if (!ok || size < 0) size = 1.0;
    r.symbSize = r.text_height = r.text_width = size;
    r.fontNr = intAt(line, c.fon, ok);
    if (!ok) r.fontNr = 0;
    r.minScale = realAt(line, c.minScale, ok);
    if (r.minScale < 0) r.minScale = 0;
    r.maxScale = realAt(line, c.maxScale, ok);
    if (r.maxScale < 0) r.maxScale = noMaxScale;
    SplitDsflText(textAt(line, c.dsf, false), r.dsfl_k, r.dsfl_u);
    // This form has a single line style, width and font, so the special ones follow them. These
    // copies must come after the defaults above.
    r.lineStyle1 = r.shapeLineStyle = r.lineStyle;
    r.lineWidth1 = r.shapeLineWidth = r.lineWidth;
    r.shapeFillStyle = 0;
    r.textFontNr = r.symbFontNr = r.fontNr;
    r.textboks = 0;
    r.symbType = symbTypeOfFont(r.symbFontNr);
    return true;
}

// --- Files -------------------------------------------------------------------------------------

CodeTableReadResult ParseCodeTableLines(const QStringList& lines, CodeTableRows& rows, const SuiteTables& s) {
    // Fills rows from 1 upwards and sorts them. The highest index used is maxCodeRowsRead, so the
    // table needs at least one row more than that.
    CodeTableReadResult result;
    rows[0] = DefaultCodeRow();
    CodeColumns columns;
    // The whole list is searched first, so one "!TYP" line anywhere makes every line count as
    // keyword form.
    result.keywordForm = std::any_of(lines.begin(), lines.end(),
                                     [](const QString& l) { return firstFieldUpper(l).startsWith(u"!TYP"); });
    int r = 1;
    for (const QString& line : lines) {
        const QString field = firstFieldUpper(line);
        if (result.keywordForm) {
            // A column applies to the lines below its keyword line, and a later keyword line can
            // move it. A bad number is counted and the earlier column stays in force.
            if (int* column = keywordColumn(field, columns))
                if (!keywordColumnValue(line, *column)) ++result.badKeywordLines;
            if (isSkippedFirstField(field) || field.startsWith(u'!')) continue;
            // Works on a copy, so a line without a code leaves no trace in the table.
            table_type row = rows[0];
            if (!ParseKeywordCodeLine(line, columns, row, s)) continue;
            if (r > maxCodeRowsRead) {
                ++result.rowsNotRead;
                continue;
            }
            // Keeps the place among the rows read; it travels with the row through the sort, so
            // the file order can still be told afterwards.
            row.tabIdx = r;
            rows[std::size_t(r++)] = std::move(row);
        } else {
            if (isSkippedFirstField(field)) continue;
            if (r > maxCodeRowsRead) {
                // Reading goes on past the limit just to count the rows left out, which
                // ReadCodeTableFile reports.
                ++result.rowsNotRead;
                continue;
            }
            table_type& row = rows[std::size_t(r)];
            row = rows[0];
            // A faulty line is counted but still becomes a row.
            if (!ParseCodeTableLine(line, row)) ++result.badLines;
            NormaliseCodeRow(row, s);
            row.tabIdx = r++;
        }
    }
    result.count = r - 1;
    // Starts at 1 so that the default row stays at index 0.
    SortCodeTable(rows, 1, result.count);
    return result;
}

QStringList FormatCodeTableLines(const CodeTableRows& rows, int count, bool withRows, const QDate& date) {
    QStringList lines;
    // Both header lines begin with "999", which makes the reader skip them.
    lines << QStringLiteral("999   Kvp kodetabel V6 (") + TodayStr(date) + QStringLiteral(") #2D")
          << QStringLiteral("999");
    // Without rows the result is the header alone, an empty code table. The default row is never
    // written.
    if (withRows) {
        count = std::clamp(count, 0, codeTableRows - 1);
        for (int i = 1; i <= count; ++i)
            lines << FormatCodeEntry(rows[std::size_t(i)]);
    }
    return lines;
}

bool ReadCodeTableFile(const QString& path, SuiteTables& s) {
    // The old table is given up before the file is opened, so after a failed read there are no
    // codes, only the default row.
    s.codeCount = 0;
    s.codeTable[0] = DefaultCodeRow();
    const QString name = TrimBlanks(path);
    const platform::ReadLinesResult read = platform::readTextFile(resolvedPath(name));
    if (read.error == platform::FileError::NotFound) {
        platform::showError(errorCaption,
                            QStringLiteral("Kodetabel: ") + name + QStringLiteral(" eksisterer ikke!"));
        return false;
    }
    if (!read.ok()) {
        platform::showError(errorCaption, QStringLiteral("Fejl ved filen: ") + name);
        return false;
    }
    const CodeTableReadResult result = ParseCodeTableLines(read.lines, s.codeTable, s);
    s.codeCount = result.count;
    // False here does not mean an empty table: the rows that fitted are loaded, sorted and counted
    // in codeCount. Faulty lines alone do not make the read fail.
    if (result.rowsNotRead > 0) {
        platform::showError(errorCaption, QStringLiteral("Kodetabel: ") + name +
                                              QStringLiteral(" har flere end ") +
                                              QString::number(maxCodeRowsRead) + QStringLiteral(" koder!#") +
                                              QString::number(result.rowsNotRead) +
                                              QStringLiteral(" koder er ikke indlæst."));
        return false;
    }
    return true;
}

bool ReadCodeTable(const QString& name, SuiteTables& s) {
    return ReadCodeTableFile(ExpandSuiteFileName(name, kindCodeTable, s), s);
}

bool WriteCodeTableFile(const QString& path, bool withRows, SuiteTables& s) {
    const QString name = TrimBlanks(path);
    const QStringList lines = FormatCodeTableLines(s.codeTable, s.codeCount, withRows);
    if (platform::writeTextFile(resolvedPath(name), lines) != platform::FileError::None) {
        platform::showError(errorCaption, QStringLiteral("Fejl ved filen: ") + name);
        return false;
    }
    // Cleared only after a successful write, so a failed one leaves the changes marked as unsaved.
    s.codeTableChanged = false;
    return true;
}

bool WriteCodeTable(const QString& name, bool withRows, SuiteTables& s) {
    return WriteCodeTableFile(ExpandSuiteFileName(name, kindCodeTable, s), withRows, s);
}

// --- Sorting and lookups -------------------------------------------------------------------

void SortCodeTable(CodeTableRows& rows, int first, int last) {
    // Limits outside the table are moved to its ends; an empty or one-row range is left alone.
    first = std::clamp(first, 0, codeTableRows - 1);
    last = std::clamp(last, 0, codeTableRows - 1);
    if (first < last) quickSort(rows, first, last);
}

void SortCodeTable(int first, int last, SuiteTables& s) {
    SortCodeTable(s.codeTable, first, last);
}

// Adds a row and returns its index after sorting, or 0 when the table is full. Apart from the
// trimmed code and vis the row is stored as given, so the caller must have set its defaults and
// drawn colours.
int AppendCodeRow(table_type row, SuiteTables& s) {
    const int count = std::clamp(s.codeCount, 0, maxCodes);
    if (count >= maxCodes) return 0;
    row.kode = TrimBlanks(row.kode);
    row.vis = true;
    s.codeCount = count + 1;
    s.codeTable[std::size_t(s.codeCount)] = row;
    SortCodeTable(1, s.codeCount, s);
    s.codeTableChanged = true;
    bool found = false;
    // The sort may have moved the new row, so its place is looked up again. If the code was there
    // before, the index may be that of the other row.
    const int at = FindCode(row.kode, found, s);
    return found ? at : s.codeCount;
}

// Needs rows 1 to count in the order SortCodeTable gives. Letter case counts. Of several equal
// codes it returns the one the halving meets first, and 0 with found false when there is none.
int FindCode(const CodeTableRows& rows, int count, const QString& code, bool& found) {
    found = false;
    count = std::clamp(count, 0, codeTableRows - 1);
    const QString key = TrimBlanks(code);
    int low = 1, high = count;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const QString k = TrimBlanks(rows[std::size_t(mid)].kode);
        const int c = QStringView(key).compare(QStringView(k), Qt::CaseSensitive);
        if (c == 0) {
            found = true;
            return mid;
        }
        if (c < 0)
            high = mid - 1;
        else
            low = mid + 1;
    }
    if (high >= 1 && TrimBlanks(rows[std::size_t(high)].kode) == key) {
        found = true;
        return high;
    }
    return 0;
}

int FindCode(const QString& code, bool& found, const SuiteTables& s) {
    return FindCode(s.codeTable, s.codeCount, code, found);
}

int FindCodeNoCase(const CodeTableRows& rows, int count, const QString& code, bool& found) {
    platform::logWrite(QStringLiteral("hkode #") + TextToUpper(code) + u'#');
    found = false;
    count = std::clamp(count, 0, codeTableRows - 1);
    const QString key = TextToUpper(TrimBlanks(code));
    // Goes through the rows one by one, because the sort order tells capitals from small letters
    // and cannot guide a search that ignores case. The first match in table order wins.
    for (int i = 1; i <= count; ++i)
        if (TextToUpper(TrimBlanks(rows[std::size_t(i)].kode)) == key) {
            found = true;
            return i;
        }
    return 0;
}

int FindCodeNoCase(const QString& code, bool& found, const SuiteTables& s) {
    return FindCodeNoCase(s.codeTable, s.codeCount, code, found);
}

// --- 3D code line ----------------------------------------------------------------------------

namespace {

// A whole field as a decimal or "$" hexadecimal 32-bit integer.
bool parseColourText(const QString& t, int32_t& value) {
    bool ok = false;
    if (t.startsWith(u'$')) {
        const QString hex = t.mid(1);
        if (hex.isEmpty() || hex.size() > 8) return false;
        // Read as unsigned and then converted, so "$FFFFFFFF" becomes -1; a signed read would
        // refuse values above "$7FFFFFFF".
        const uint v = hex.toUInt(&ok, 16);
        if (ok) value = int32_t(v);
        return ok;
    }
    const int v = t.toInt(&ok, 10);
    if (ok) value = v;
    return ok;
}

// A whole field as a finite real, "." as decimal mark, exponent allowed.
bool parseRealText(const QString& t, float& value) {
    QByteArray b = t.toLatin1();
    // from_chars does not accept a leading plus sign, so one is removed first.
    if (b.startsWith('+')) b.remove(0, 1);
    if (b.isEmpty() || !(std::isdigit(static_cast<unsigned char>(b[0])) || b[0] == '.' || b[0] == '-'))
        return false;
    double v = 0;
    const auto [end, ec] =
        std::from_chars(b.constData(), b.constData() + b.size(), v, std::chars_format::general);
    // The whole text must be used up, so "1.5x" fails. The finite test is still needed because
    // "-inf" passes the check of the first character.
    if (ec != std::errc() || end != b.constData() + b.size() || !std::isfinite(v)) return false;
    // Just below the largest float, so the conversion cannot overflow. value is left alone on
    // failure.
    if (std::fabs(v) > 3.4e38) return false;
    value = float(v);
    return true;
}

bool hasFolder(const QString& name) {
    return name.contains(u'\\') || name.contains(u'/');
}

} // namespace

// Fills row field by field, so after false it may hold a mix of old and new values and should not
// be used. The theme at the end is the only field that may be missing.
bool Parse3DCodeLine(const QString& line, table_data_3d& row, const Code3DFolders& folders) {
    int pos = 1;
    QString w;
    // Reads the next field into the shared w, which each call overwrites; a value needed later
    // must be copied first.
    auto next = [&](bool logMissing = true) {
        int status = 0;
        ReadTextField(line, w, pos, status);
        if (status == fieldOk) return true;
        if (logMissing) platform::logWrite(QStringLiteral("col ") + QString::number(pos));
        return false;
    };
    auto nextReal = [&](float& v) { return next() && parseRealText(w, v); };

    if (!next()) return false;
    row.mat_type = w;
    if (!next()) return false;
    row.mat_code = w;
    if (!next()) return false;
    if (!parseColourText(w, row.mat_color)) {
        platform::logWrite(QStringLiteral("col ") + QString::number(pos));
        return false;
    }
    if (!next()) return false;
    // "#" stands for a blank in the file name, which would otherwise end the field;
    // Format3DCodeLine makes the opposite change.
    QString name = w.replace(u'#', u' ');
    if (TrimBlanks(name) != u"-" && !name.contains(u'\\')) {
        if (!hasFolder(name)) {
            // The folder is put directly in front of the name, so it must end with its own
            // separator.
            const QString& folder = row.mat_type == u"3DS" ? folders.modelFolder : folders.textureFolder;
            name = TrimBlanks(folder + name);
        }
        // The reader upper-cases the name: find the file as it is spelled on disk.
        if (hasFolder(name)) name = resolvedPath(name);
    }
    row.mat_filename = name;
    if (!next()) return false;
    // An empty quoted field is allowed here and leaves the scale that row already had.
    if (!w.isEmpty() && !parseRealText(w, row.mat_scale)) return false;
    for (float& v : row.mat_direction)
        if (!nextReal(v)) return false;
    for (int i = 0; i < 8; ++i)
        if (!nextReal(row.mat_txtCoord[std::size_t(i)])) return false;
    if (!next()) return false;
    row.mat_pickable = w != u"0";
    // Not logged when missing, since a line may end here; row then keeps its theme.
    if (next(false)) row.mat_theme = w;
    return true;
}

QString Format3DCodeLine(const table_data_3d& row, const Code3DFolders& folders) {
    QString name = TrimBlanks(row.mat_filename);
    if (name.isEmpty()) name = QStringLiteral("-");
    // lastIndexOf gives -1 when nothing is found, so cut is 0 for a name without a folder and
    // otherwise counts the characters up to and including the last separator.
    const qsizetype cut = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1;
    // Only the texture folder is taken off, whatever its letter case, and Parse3DCodeLine puts it
    // back for types other than "3DS". Names in other folders keep their path.
    if (cut > 0 && !TrimBlanks(folders.textureFolder).isEmpty() &&
        TextToUpper(TrimBlanks(name.left(cut))) == TextToUpper(TrimBlanks(folders.textureFolder)))
        name = name.mid(cut);
    name = TextToLower(name).replace(u' ', u'#');

    QStringList f;
    // The colour goes out as unsigned with 8 hexadecimal digits, so a negative number such as -1
    // becomes "$FFFFFFFF" and reads back the same.
    f << rightField(row.mat_type, 8) << rightField(row.mat_code, 8)
      << QStringLiteral("$") + QStringLiteral("%1").arg(uint32_t(row.mat_color), 8, 16, QChar(u'0')).toUpper()
      << fieldText(name) << significantReal(row.mat_scale, 8, 3);
    for (float v : row.mat_direction)
        f << significantReal(v, 5, 2);
    for (int i = 0; i < 8; ++i)
        f << significantReal(row.mat_txtCoord[std::size_t(i)], 5, 2);
    // An empty theme is written as two quotes, so the line has the same number of fields with or
    // without one.
    f << (row.mat_pickable ? QStringLiteral("1") : QStringLiteral("0")) << rightField(row.mat_theme, 10);
    return f.join(u' ');
}

} // namespace kvp
