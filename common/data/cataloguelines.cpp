/*
 * Reads the lines of a point catalogue into linked lists of points, texts, info lines and
 * orthogonal relations, and writes such lists back as lines. A line's leading number picks its
 * record type; the body is read field by field, turned to the internal axes and appended to
 * CatalogueLists, while CatalogueParseState carries base points and views from line to line, so
 * lines must be taken in file order. Large inputs can be cut into parts read on threads of their
 * own, and appendPart then mends what a part could not know about the lines before it. Writing
 * goes through CatalogueWriter, which merges texts and points by info sequence and sends each line
 * to a sink. Axis order and decimals come from suite(), so those settings must be in place before
 * a call and the same when a file is read back.
 */
#include "common/data/cataloguelines.h"

#include "common/data/linefields.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "platform/textfile.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <thread>
#include <vector>
#include <memory>
#include <utility>

namespace kvp {

using namespace linefields;

namespace {

// ---- Axis order ---------------------------------------------------------------------------

enum class Axes { EN, NE, Other };

// The match is exact, so any other spelling, "en" included, gives Other, where coordinates change
// places but are not negated.
Axes axesOf(const SuiteTables& s) {
    if (s.axisOrder == u"EN") return Axes::EN;
    if (s.axisOrder == u"NE") return Axes::NE;
    return Axes::Other;
}

// -x without a negative zero ("-0.000"); the undefined value stays undefined.
double negated(double x) {
    // Adding 0.0 is what removes the sign: -0.0 + 0.0 is +0.0, while other values are unchanged by
    // it.
    return IsUndef(x) ? x : -x + 0.0;
}

// Internal axes from the two coordinates of a line.
void toInternal(Axes a, double first, double second, double& xp, double& yp) {
    switch (a) {
    case Axes::EN:
        xp = negated(first);
        yp = second;
        break;
    case Axes::NE:
        xp = negated(second);
        yp = first;
        break;
    case Axes::Other:
        xp = second;
        yp = first;
        break;
    }
}

// The two coordinates of a line from internal axes.
void toLine(Axes a, double xp, double yp, double& first, double& second) {
    // The inverse of toInternal, used for the corners of view lines; points and texts go through
    // toYX instead. A change to one axis order must be made in all three functions.
    switch (a) {
    case Axes::EN:
        first = negated(xp);
        second = yp;
        break;
    case Axes::NE:
        first = yp;
        second = negated(xp);
        break;
    case Axes::Other:
        first = yp;
        second = xp;
        break;
    }
}

// (Y, X) of the record formatters from internal axes: under "EN" and "NE" Y = -xp, X = yp.
// The negation is plain, so that a zero keeps its sign through a save and a load.
void toYX(Axes a, double xp, double yp, double& y, double& x) {
    // The result is the same for EN and NE: xp = -512000, yp = 6123000 gives y = 512000, x =
    // 6123000. Under NE the caller still has to swap the two when it writes the line. The
    // undefined value is passed on without negation, so that the writers still know it and print
    // dashes.
    if (a == Axes::Other) {
        y = yp;
        x = xp;
    } else {
        y = IsUndef(xp) ? xp : -xp;
        x = yp;
    }
}

// ---- Decimals of the formatters -------------------------------------------------------------

// What the writers take from the project, looked up once per catalogue rather than per line.
struct Layout {
    Axes axes = Axes::Other;
    bool rightAligned = false; // number and code of point lines right-aligned
    int coordDecimals = 3, heightDecimals = 3, listDecimals = 3, angleDecimals = 4;
    int instrHeightDecimals = 2, distanceDecimals = 3;
};

Layout layoutOf(const SuiteTables& s) {
    Layout l;
    l.axes = axesOf(s);
    l.rightAligned = TextIsYes(s.rightAligned);
    // Geographic coordinates have a decimal count of their own; all coordinate columns, those of
    // view lines too, follow this choice.
    l.coordDecimals = s.coordSystem == u"GEO" ? s.geoDecimals : s.coordDecimals;
    l.heightDecimals = s.heightDecimals;
    l.listDecimals = s.listCoordDecimals;
    l.angleDecimals = s.angleDecimals;
    l.instrHeightDecimals = s.instrHeightDecimals;
    l.distanceDecimals = s.distanceDecimals;
    return l;
}

// ---- Readers of record bodies (after the type field) -----------------------------------------

// Caches of the codes and origins that the reader has met.
struct TextCaches {
    TextCache codes, origins;
};

// The catalogue reader passes a cache, so that a code met before can share its string; the parsers
// of single records pass none and read plainly.
template <typename Ch> void readCode(Line<Ch> L, QString& word, int& pos, int& st, TextCache* cache) {
    if (cache)
        readTextCached(L, word, pos, st, *cache);
    else
        readText(L, word, pos, st);
}

// Point body of a type-6 line; y and x receive the first and second coordinate in line order.
template <typename Ch>
bool readPointBody(Line<Ch> L, int& pos, PointFields& f, TextCaches* caches = nullptr) {
    // Only the two coordinates decide the result. A missing height, origin, value or integer does
    // not reject the line, which is why short lines of the 2D kind are accepted as points.
    int st = 0;
    readText(L, f.number, pos, st);
    st = 0;
    readCode(L, f.code, pos, st, caches ? &caches->codes : nullptr);
    bool ok = true;
    readReal(L, f.y, pos, st);
    ok = ok && st == fieldOk;
    readReal(L, f.x, pos, st);
    ok = ok && st == fieldOk;
    readReal(L, f.z, pos, st);
    // The status is cleared here so that a missing height does not carry over into the reading of
    // the origin.
    st = 0;
    readCode(L, f.origin, pos, st, caches ? &caches->origins : nullptr);
    readReal(L, f.r1, pos, st);
    readReal(L, f.r2, pos, st);
    readReal(L, f.r3, pos, st);
    readInt(L, f.i1, pos, st);
    readInt(L, f.i2, pos, st);
    readInt(L, f.i3, pos, st);
    readReal(L, f.r4, pos, st);
    return ok;
}

// Positions in a line count from 1. In a line of 10 characters, from1 = 4 gives the 7 characters
// from offset 3, and a start past the end gives an empty text. One-byte lines are decoded from
// Windows-1252, the others are UTF-16 already.
template <typename Ch> QString textFrom(Line<Ch> L, int from1) {
    if (from1 > L.len) return {};
    if constexpr (sizeof(Ch) == 1)
        return platform::decodeCp1252(QByteArrayView(L.s + from1 - 1, L.len - from1 + 1));
    else
        return textOf(L.s + from1 - 1, L.len - from1 + 1);
}

// Text body of a type 10 or 12 line; y and x in line order.
template <typename Ch> bool readTextBody(Line<Ch> L, int& pos, int32_t type, TextFields& f) {
    // Stricter than the point body: coordinates, angle, size and alignment must all be readable,
    // and for type 12 the height as well. Type 10 has no height column, so z is set to undefined,
    // which in turn makes the writer choose type 10 again.
    int st = 0;
    readText(L, f.code, pos, st);
    bool ok = true;
    readReal(L, f.y, pos, st);
    ok = ok && st == fieldOk;
    readReal(L, f.x, pos, st);
    ok = ok && st == fieldOk;
    if (type == 12) {
        readReal(L, f.z, pos, st);
        ok = ok && st == fieldOk;
    } else {
        f.z = undefReal;
    }
    readReal(L, f.angle, pos, st);
    ok = ok && st == fieldOk;
    readInt(L, f.size, pos, st);
    ok = ok && st == fieldOk;
    // The size is judged after the status check, so a line with size 0 is accepted and gets 100,
    // while an unreadable size rejects it.
    if (f.size <= 0) f.size = 100;
    readInt(L, f.just, pos, st);
    ok = ok && st == fieldOk;
    // The one separator after the alignment is skipped; further blanks belong to the text.
    f.text = textFrom(L, pos + 1);
    return ok;
}

// Leaves pos just after the type field, where the body readers expect it.
template <typename Ch> bool readType(Line<Ch> L, int& pos, int32_t& type) {
    int st = 0;
    pos = 1;
    readInt(L, type, pos, st);
    return st == fieldOk;
}

// Compares code units one by one, which works for byte lines and UTF-16 lines alike as long as the
// needle is plain ASCII.
template <typename Ch> bool contains(Line<Ch> L, const char* needle) {
    const int n = int(std::strlen(needle));
    for (int i = 1; i + n - 1 <= L.len; ++i) {
        int k = 0;
        while (k < n && L.at(i + k) == unsigned(static_cast<unsigned char>(needle[k])))
            ++k;
        if (k == n) return true;
    }
    return false;
}

// ---- Writers of record lines -----------------------------------------------------------------

// One point line in line order (views of the record's texts, so the save copies nothing).
struct PointLine {
    // The three views point into the strings of the source record, so a PointLine must not outlive
    // that record or a change to its texts.
    QStringView number, code, origin;
    double first, second, z, r1, r2, r3;
    int32_t i1, i2, i3;
    double r4;
};

// The values are given by position, so their order here must follow the members of PointLine. y
// and x are swapped for NE alone.
PointLine pointLineOf(const PointFields& f, Axes a) {
    const bool swap = a == Axes::NE;
    return {f.number, f.code, f.origin, swap ? f.x : f.y, swap ? f.y : f.x, f.z, f.r1, f.r2, f.r3, f.i1,
            f.i2,     f.i3,   f.r4};
}

// t without the blanks at both ends (blanks only, as the text helpers trim).
QStringView trimmedBlanks(QStringView t) {
    // For " K1 " b stops at 1 and e at 3, which gives the two characters in between. For blanks
    // alone b reaches the end and the result is empty. Tabs are kept.
    qsizetype b = 0, e = t.size();
    while (b < e && t[b] == u' ')
        ++b;
    while (e > b && t[e - 1] == u' ')
        --e;
    return t.mid(b, e - b);
}

// The three coordinates and the origin field of a point-like record (ten dashes for none).
template <typename Sink>
void putCoordinatesAndOrigin(Sink& out, int coordDecimals, int heightDecimals, double first, double second,
                             double third, QStringView originText) {
    putFixed(out, 12, coordDecimals, first);
    out.put("  ", 2);
    putFixed(out, 12, coordDecimals, second);
    out.put("  ", 2);
    putFixed(out, 12, heightDecimals, third);
    out.put(' ');
    const QStringView origin = trimmedBlanks(originText);
    // The dashes keep the column filled; left blank, the next value on the line could be taken for
    // the origin.
    if (origin.isEmpty())
        out.put("----------", 10);
    else
        putFieldLeft(out, origin, 10);
}

template <typename Sink> void putPointFixed(Sink& out, const PointLine& p, const Layout& s) {
    const bool right = s.rightAligned;
    const int cd = s.coordDecimals;
    out.put(" 6 ", 3);
    if (right) {
        putFieldRight(out, p.number, 12);
        out.put(' ');
        putFieldRight(out, p.code, 10);
    } else {
        putFieldLeft(out, p.number, 12);
        out.put(' ');
        putFieldLeft(out, p.code, 10);
    }
    out.put(' ');
    putCoordinatesAndOrigin(out, cd, s.heightDecimals, p.first, p.second, p.z, p.origin);
    out.put(' ');
    const int rd = s.listDecimals;
    putFixed(out, 10, rd, p.r1);
    out.put(' ');
    putFixed(out, 10, rd, p.r2);
    out.put(' ');
    putFixed(out, 10, rd, p.r3);
    // The three integers and the fourth value are written together or not at all. The reader takes
    // them in this order after r3, so a fourth value written alone would be read as the first
    // integer.
    if (!IsUndef(p.r4) || !IsUndefInt(p.i1) || !IsUndefInt(p.i2) || !IsUndefInt(p.i3)) {
        out.put(' ');
        putInt(out, p.i1, 10);
        out.put(' ');
        putInt(out, p.i2, 10);
        out.put(' ');
        putInt(out, p.i3, 10);
        out.put(' ');
        putFixed(out, 10, rd, p.r4);
    }
}

// A fixed-width number with its blanks trimmed (dashes for an undefined value).
template <typename Sink> void putFixedTrimmed(Sink& out, int width, int decimals, double x) {
    // The width counts just for the dashes of an undefined value; a defined number is written at
    // its own length.
    if (IsUndef(x)) return putDashes(out, width);
    char buf[fixedBufferSize];
    out.put(buf, fixedChars(buf, x, decimals));
}

// Each form is the beginning of the next longer one: 2D has 5 fields with the type, 3D has 6, OPR
// 7, RVAL 10 and Full 14.
enum class CommaForm { Form2D, Form3D, Opr, Rval, Full };

// An unknown or differently spelled form name gives the full line, so no field is lost through a
// wrong name.
CommaForm commaFormOf(QStringView form) {
    if (form == u"2D") return CommaForm::Form2D;
    if (form == u"3D") return CommaForm::Form3D;
    if (form == u"OPR") return CommaForm::Opr;
    if (form == u"RVAL") return CommaForm::Rval;
    return CommaForm::Full;
}

// Writes the full line from the left and returns where the chosen form ends. A new field therefore
// belongs at the end, or it shifts the fields behind it for every longer form.
template <typename Sink> void putPointComma(Sink& out, const PointLine& p, CommaForm form, const Layout& s) {
    const int cd = s.coordDecimals;
    out.put("6,", 2);
    putField(out, trimmedBlanks(p.number));
    out.put(',');
    putField(out, trimmedBlanks(p.code));
    out.put(',');
    putFixedTrimmed(out, 12, cd, p.first);
    out.put(',');
    putFixedTrimmed(out, 12, cd, p.second);
    if (form == CommaForm::Form2D) return;
    out.put(',');
    putFixedTrimmed(out, 12, s.heightDecimals, p.z);
    if (form == CommaForm::Form3D) return;
    out.put(',');
    const QStringView origin = trimmedBlanks(p.origin);
    if (origin.isEmpty())
        out.put('-');
    else
        putField(out, origin);
    if (form == CommaForm::Opr) return;
    const int rd = s.listDecimals;
    for (double r : {p.r1, p.r2, p.r3}) {
        out.put(',');
        putRealTrim(out, 10, rd, r);
    }
    if (form == CommaForm::Rval) return;
    for (int32_t i : {p.i1, p.i2, p.i3}) {
        out.put(',');
        putIntOrDash(out, i);
    }
    out.put(',');
    putRealTrim(out, 10, rd, p.r4);
}

// Text line; first and second in line order.
template <typename Sink>
void putTextRecord(Sink& out, QStringView code, double first, double second, double z, double angle,
                   int32_t size, int32_t just, QStringView text, const Layout& s) {
    // Whether z is defined chooses the record type: 12 with a height column, 10 without.
    // readTextBody makes the same distinction by type, so the two must change together.
    const int cd = s.coordDecimals;
    const bool withHeight = !IsUndef(z);
    out.put(withHeight ? "12 " : "10 ", 3);
    putFieldLeft(out, code, 10);
    out.put(' ');
    putFixed(out, 12, cd, first);
    out.put(' ');
    putFixed(out, 12, cd, second);
    if (withHeight) {
        out.put(' ');
        putFixed(out, 12, s.heightDecimals, z);
    }
    out.put(' ');
    putFixed(out, 3, s.angleDecimals, angle);
    out.put(' ');
    putFixed(out, 5, 0, double(size));
    out.put("  ", 2);
    // The longest int32 takes 11 characters, so 16 are enough; to_chars adds no terminating zero,
    // hence the length is taken from the returned pointer.
    char buf[16];
    out.put(buf, std::to_chars(buf, buf + sizeof buf, just).ptr - buf);
    // Exactly one blank, because the reader skips one separator and takes further blanks as part
    // of the text.
    out.put(' ');
    out.text(text);
}

template <typename Sink>
void putOrtho(Sink& out, QStringView number, QStringView code, double first, double second, const Layout& s) {
    // The two measures are written as they are given, without axis conversion, as the type-5
    // reader also stores them as they stand.
    const int cd = s.coordDecimals;
    out.put(" 5 ", 3);
    putFieldLeft(out, number, 12);
    out.put(' ');
    putFieldLeft(out, code, 10);
    out.put(' ');
    putFixed(out, 12, cd, first);
    out.put("  ", 2);
    putFixed(out, 12, cd, second);
}

template <typename Sink> void putBase(Sink& out, int which, QStringView number) {
    out.put(which == 52 ? "52 " : "51 ", 3);
    putFieldLeft(out, number, 12);
}

template <typename Sink> void putViewLine(Sink& out, int i, const view_type& v, const Layout& s) {
    // For view 2 the line starts " 8 V2==> ", so the first corner begins after column 8; the
    // reader starts at column 9 for that reason. The number is clamped to one digit to keep these
    // columns fixed.
    const Axes a = s.axes;
    const int cd = s.coordDecimals;
    double f1 = 0, s1 = 0, f2 = 0, s2 = 0;
    toLine(a, v.xmin, v.ymin, f1, s1);
    toLine(a, v.xmax, v.ymax, f2, s2);
    out.put(" 8 V", 4);
    out.put(char('0' + std::clamp(i, 0, 9)));
    out.put("==> ", 4);
    putFixed(out, 12, cd, f1);
    out.put(' ');
    putFixed(out, 12, cd, s1);
    out.put(' ');
    putFixed(out, 12, cd, f2);
    out.put(' ');
    putFixed(out, 12, cd, s2);
}

// The buffer belongs to the thread and to this writer's own lambda type, so repeated calls reuse
// its memory and threads do not meet in it. The returned string is made from the sink after the
// line is complete.
template <typename F> QString textLine(F&& write) {
    thread_local std::u16string buffer;
    TextSink sink{buffer};
    write(sink);
    return sink.toString();
}

// ---- Catalogue reader ------------------------------------------------------------------------

// Scratch fields of the reader, kept between lines so that repeated codes and origins share
// one string.
struct ReaderScratch {
    PointFields point;
    TextFields text;
    TextCaches caches;
};

// Returns false for a record whose required fields cannot be read; nothing is then appended. True
// also covers lines that are dropped on purpose, such as old header lines. A type without a case
// of its own is not an error: the whole line is kept as an info line.
template <typename Ch>
bool parseRecordLine(Line<Ch> L, int pos, int32_t type, bool select, CatalogueLists& lists,
                     CatalogueParseState& state, Axes axes, ReaderScratch& r) {
    PointFields& scratch = r.point;
    TextFields& textScratch = r.text;
    // The info sequence in force, which a record points to; null as long as no info line has been
    // read.
    auto infoOf = [&lists]() { return lists.infoHead ? lists.infoSeqStart : nullptr; };

    switch (type) {
    case 6: {
        // Set before the body is read, so that even a rejected record line ends a run of info
        // lines and the next info line does not join the run before it.
        lists.lastWasInfo = false;
        if (!readPointBody(L, pos, scratch, &r.caches)) return false;
        auto p = std::make_unique<punkttype>();
        p->pktnr = std::move(scratch.number); // numbers differ from line to line
        p->pkode = scratch.code;
        p->oprind = scratch.origin;
        toInternal(axes, scratch.y, scratch.x, p->xp, p->yp);
        p->zp = scratch.z;
        p->rval1 = scratch.r1;
        p->rval2 = scratch.r2;
        p->rval3 = scratch.r3;
        p->rval4 = scratch.r4;
        p->iRot = IsUndefInt(scratch.i1) ? 0 : scratch.i1;
        p->grp = IsUndefInt(scratch.i2) ? 0 : scratch.i2;
        p->photoIdx = IsUndefInt(scratch.i3) ? 0 : scratch.i3;
        p->selected = select;
        p->info = infoOf();
        // Records read as selected are counted in selCount and leave the extents alone; the others
        // extend them. Texts follow the same rule.
        if (select)
            ++lists.selCount;
        else
            lists.extendExtents(p->xp, p->yp, p->zp);
        lists.appendPoint(std::move(p));
        return true;
    }
    case 10:
    case 12: {
        lists.lastWasInfo = false;
        if (!readTextBody(L, pos, type, textScratch)) return false;
        auto t = std::make_unique<txt_type>();
        t->pkode = textScratch.code;
        t->rot = textScratch.angle;
        t->size = textScratch.size;
        t->just = textScratch.just;
        t->txt = std::move(textScratch.text);
        toInternal(axes, textScratch.y, textScratch.x, t->xp, t->yp);
        t->zp = textScratch.z;
        t->selected = select;
        t->info = infoOf();
        if (select)
            ++lists.selCount;
        else
            lists.extendExtents(t->xp, t->yp, 0);
        lists.appendText(std::move(t));
        return true;
    }
    case 51:
    case 52: {
        int st = 0;
        // A base point number holds until the next line of its type, so several type-5 points may
        // follow one pair of base lines.
        readText(L, type == 51 ? state.lastBase1 : state.lastBase2, pos, st);
        lists.lastWasInfo = false;
        return true;
    }
    case 5: {
        // The measures relate to the two base points rather than to the drawing's axes, so they do
        // not touch the extents. The relation takes copies of the base numbers in force at this
        // line, and it is made after both measures were read, so a rejected line leaves no
        // relation behind.
        lists.lastWasInfo = false;
        int st = 0;
        readText(L, scratch.number, pos, st);
        st = 0;
        readText(L, scratch.code, pos, st);
        double first = undefReal, second = undefReal;
        readReal(L, first, pos, st);
        bool ok = st == fieldOk;
        readReal(L, second, pos, st);
        if (!ok || st != fieldOk) return false;
        auto p = std::make_unique<punkttype>();
        p->pktnr = scratch.number;
        p->pkode = scratch.code;
        p->oprind = QStringLiteral(" ");
        p->yp = first; // the measures as they stand: no axis conversion
        p->xp = second;
        p->zp = undefReal;
        p->rval1 = p->rval2 = p->rval3 = p->rval4 = undefReal;
        p->orto = true;
        p->selected = select;
        p->info = infoOf();
        if (select) ++lists.selCount;
        auto o = std::make_unique<ortotype>();
        o->pnr1 = state.lastBase1;
        o->pnr2 = state.lastBase2;
        o->pnr = scratch.number;
        lists.appendOrto(std::move(o));
        lists.appendPoint(std::move(p));
        return true;
    }
    case 8: {
        bool viewLine = false;
        for (int i = 1; i <= 4; ++i) {
            // Searches for "V1==>" to "V4==>"; the last 0 ends the string for contains. Views use
            // the indexes 1 to 4, entry 0 is not set here.
            const char needle[] = {'V', char('0' + i), '=', '=', '>', 0};
            if (!contains(L, needle)) continue;
            viewLine = true;
            double v[4];
            int vp = 9, st = 0;
            bool ok = true;
            for (double& x : v) {
                readReal(L, x, vp, st);
                ok = ok && st == fieldOk;
            }
            // A damaged view line is dropped rather than giving the view undefined corners.
            if (!ok) continue;
            view_type& e = state.views[i];
            // The same conversion as toInternal, written out for two corners: under NE the line
            // holds yp before xp, so xmin comes from v[1] and ymin from v[0].
            switch (axes) {
            case Axes::EN:
                e.xmin = negated(v[0]), e.ymin = v[1], e.xmax = negated(v[2]), e.ymax = v[3];
                break;
            case Axes::NE:
                e.xmin = negated(v[1]), e.ymin = v[0], e.xmax = negated(v[3]), e.ymax = v[2];
                break;
            case Axes::Other:
                e.xmin = v[1], e.ymin = v[0], e.xmax = v[3], e.ymax = v[2];
                break;
            }
            state.viewRead[i] = true;
            state.viewLinesRead = true;
        }
        // A view line and any other type-8 line with "==>" end here without being stored. The
        // header lines carry that arrow, and the writer makes new ones, so keeping them would
        // double them at each save. A comment that holds the arrow is dropped in the same way.
        if (viewLine || contains(L, "==>")) return true;
        break;
    }
    default:
        break;
    }
    // The text is taken from column 1, type number included, so the writer can put the line back
    // as it stands.
    lists.appendInfoLine(textFrom(L, 1), type);
    return true;
}

template <typename Ch>
bool parseCatalogueLine(Line<Ch> L, bool select, CatalogueLists& lists, CatalogueParseState& state, Axes axes,
                        ReaderScratch& r) {
    // Three outcomes: a line that does not start with a number returns true but is counted as
    // ignored unless it is blank; an accepted record returns true and is counted as taken; a
    // damaged record returns false and is in neither count. linesRead counts them all.
    ++state.linesRead;
    int pos = 1, st = 0;
    int32_t type = 0;
    readInt(L, type, pos, st);
    if (st != fieldOk) {
        if (st != fieldEnd) ++state.linesIgnored; // a blank line is no loss
        return true;
    }
    const bool taken = parseRecordLine(L, pos, type, select, lists, state, axes, r);
    if (taken) ++state.linesTaken;
    return taken;
}

// One scratch per thread, so the parts read in parallel do not share fields or caches and need no
// lock.
ReaderScratch& readerScratch() {
    thread_local ReaderScratch scratch;
    return scratch;
}

// Splits bytes into lines as the text files are split (LF, CR LF or a lone CR).
template <typename F> void forEachLine(std::string_view bytes, F&& f) {
    platform::LineSplitter lines(bytes);
    for (std::string_view line; lines.next(line);)
        if (!f(line)) return;
}

} // namespace

// ---- Single records ----------------------------------------------------------------------------

int32_t FieldToInt(QStringView line) {
    // -1 stands for an unreadable field, so a field that holds -1 cannot be told from it.
    int pos = 1, st = 0;
    int32_t v = 0;
    readInt(lineOf(line), v, pos, st);
    return st == fieldOk ? v : -1;
}

// True with f untouched means that the line is not a point line, so a caller that must know has to
// check the type itself. For a point line the result tells whether both coordinates were read.
// Under NE the pair is swapped, so that f.y holds the easting and f.x the northing for both named
// orders.
bool ParsePointRecord(QStringView line, PointFields& f) {
    const auto L = lineOf(line);
    int pos = 1;
    int32_t type = 0;
    if (!readType(L, pos, type) || type != 6) return true;
    const bool ok = readPointBody(L, pos, f);
    if (axesOf(suite()) == Axes::NE) std::swap(f.y, f.x);
    return ok;
}

// Follows ParsePointRecord: other line types return true and leave f as it was, and an NE line has
// its coordinates swapped after reading.
bool ParseTextRecord(QStringView line, TextFields& f) {
    const auto L = lineOf(line);
    int pos = 1;
    int32_t type = 0;
    if (!readType(L, pos, type) || (type != 10 && type != 12)) return true;
    const bool ok = readTextBody(L, pos, type, f);
    if (axesOf(suite()) == Axes::NE) std::swap(f.y, f.x);
    return ok;
}

// The point number alone decides the result; instrument height and repetitions may be missing.
// Lines of other types return true without touching f.
bool ParseSetupRecord(QStringView line, SetupFields& f) {
    const auto L = lineOf(line);
    int pos = 1;
    int32_t type = 0;
    if (!readType(L, pos, type) || type != 2) return true;
    int st = 0;
    readText(L, f.number, pos, st);
    const bool ok = st == fieldOk;
    st = 0;
    readText(L, f.code, pos, st);
    readReal(L, f.instrumentHeight, pos, st);
    for (int32_t& r : f.repetitions)
        readInt(L, r, pos, st);
    return ok;
}

// All six measures must be readable, the two eccentricities included. The type is stored because
// the formatter needs it to write 3 or 4 again.
bool ParseObservationRecord(QStringView line, ObservationFields& f) {
    const auto L = lineOf(line);
    int pos = 1;
    int32_t type = 0;
    if (!readType(L, pos, type) || (type != 3 && type != 4)) return true;
    f.type = type;
    int st = 0;
    readText(L, f.number, pos, st);
    st = 0;
    readText(L, f.code, pos, st);
    bool ok = true;
    for (double* v : {&f.horizontalAngle, &f.zenithAngle, &f.targetHeight, &f.slopeDistance,
                      &f.eccentricityAlong, &f.eccentricityAcross}) {
        readReal(L, *v, pos, st);
        ok = ok && st == fieldOk;
    }
    return ok;
}

// Unlike the parsers above, this one returns false for a line of another type, so true does mean
// that comment was set.
bool ParseCommentRecord(QStringView line, QString& comment) {
    const auto L = lineOf(line);
    int pos = 1;
    int32_t type = 0;
    if (!readType(L, pos, type) || type != 8) return false;
    comment = TrimBlanks(textFrom(L, pos));
    return true;
}

// Reads a type-6 line, or else a bare line of coordinates. Whether the first field reads as the
// integer 6 decides, so a bare line that starts with a lone 6 is taken as a point line. The
// coordinates stay in line order with no axis swap, and the third one does not affect the result.
bool ReadPointOrXYZLine(QStringView line, PointOrXyzFields& f) {
    const auto L = lineOf(line);
    int pos = 1;
    int32_t type = 0;
    int st = 0;
    bool ok = true;
    if (readType(L, pos, type) && type == 6) {
        readText(L, f.number, pos, st);
        st = 0;
        readText(L, f.code, pos, st);
        readReal(L, f.first, pos, st);
        ok = st == fieldOk;
        readReal(L, f.second, pos, st);
        ok = ok && st == fieldOk;
        readReal(L, f.third, pos, st);
        st = 0;
        readText(L, f.origin, pos, st);
        readInt(L, f.i1, pos, st);
        readInt(L, f.i2, pos, st);
        return ok;
    }
    // Not a point line: the texts get a dash and the integers 0, and reading starts again at
    // column 1 because the type test has already moved pos.
    f.number = f.code = f.origin = QStringLiteral("-");
    f.i1 = f.i2 = 0;
    pos = 1;
    readReal(L, f.first, pos, st);
    ok = st == fieldOk;
    readReal(L, f.second, pos, st);
    ok = ok && st == fieldOk;
    readReal(L, f.third, pos, st);
    return ok;
}

// The settings are looked up at each call, which suits single lines; CatalogueWriter looks them up
// once for a whole catalogue.
QString FormatPointRecordFixed(const PointFields& f) {
    const Layout s = layoutOf(suite());
    return textLine([&](TextSink& out) { putPointFixed(out, pointLineOf(f, s.axes), s); });
}

QString FormatPointRecord(const PointFields& f, QStringView form) {
    const Layout s = layoutOf(suite());
    return textLine([&](TextSink& out) { putPointComma(out, pointLineOf(f, s.axes), commaFormOf(form), s); });
}

// Formats into a buffer kept per thread and then appends the bytes in one step, so out keeps what
// it held before.
template <typename F> void appendBytes(QByteArray& out, F&& write) {
    thread_local std::string buffer;
    ByteSink sink{buffer};
    write(sink);
    out.append(sink.data(), sink.size());
}

void AppendPointRecordFixed(QByteArray& out, const PointFields& f) {
    const Layout s = layoutOf(suite());
    appendBytes(out, [&](ByteSink& sink) { putPointFixed(sink, pointLineOf(f, s.axes), s); });
}

void AppendPointRecordFull(QByteArray& out, const PointFields& f) {
    const Layout s = layoutOf(suite());
    appendBytes(out,
                [&](ByteSink& sink) { putPointComma(sink, pointLineOf(f, s.axes), CommaForm::Full, s); });
}

QString FormatTextRecord(const TextFields& f) {
    const Layout s = layoutOf(suite());
    const bool swap = s.axes == Axes::NE;
    return textLine([&](TextSink& out) {
        putTextRecord(out, f.code, swap ? f.x : f.y, swap ? f.y : f.x, f.z, f.angle, f.size, f.just, f.text,
                      s);
    });
}

// coord already holds the choice between geographic and plane decimals, so callers need not test
// the coordinate system.
RecordDecimals ProjectRecordDecimals() {
    const Layout s = layoutOf(suite());
    RecordDecimals d;
    d.coord = s.coordDecimals;
    d.height = s.heightDecimals;
    d.angle = s.angleDecimals;
    d.distance = s.distanceDecimals;
    d.instrHeight = s.instrHeightDecimals;
    return d;
}

QString FormatSetupRecord(const SetupFields& f) { return FormatSetupRecord(f, ProjectRecordDecimals()); }

QString FormatSetupRecord(const SetupFields& f, const RecordDecimals& d) {
    return textLine([&](TextSink& out) {
        out.put(" 2 ", 3);
        putFieldLeft(out, f.number, 12);
        out.put(' ');
        putFieldLeft(out, f.code, 10);
        out.put(' ');
        putFixed(out, 6, d.instrHeight, f.instrumentHeight);
        // The repetitions are left out when none is defined. If one is, all are written with
        // dashes in the gaps, so that each keeps its place when read by position.
        bool any = false;
        for (int32_t r : f.repetitions)
            any = any || !IsUndefInt(r);
        if (!any) return;
        for (int32_t r : f.repetitions) {
            out.put(' ');
            putIntOrDash(out, r);
        }
    });
}

QString FormatObservationRecord(const ObservationFields& f) {
    return FormatObservationRecord(f, ProjectRecordDecimals());
}

// Every type other than 3 is written as 4. The eccentricities have three decimals whatever d says.
QString FormatObservationRecord(const ObservationFields& f, const RecordDecimals& d) {
    return textLine([&](TextSink& out) {
        out.put(f.type == 3 ? " 3 " : " 4 ", 3);
        putFieldLeft(out, f.number, 12);
        out.put(' ');
        putFieldLeft(out, f.code, 10);
        out.put(' ');
        putFixed(out, 8, d.angle, f.horizontalAngle);
        out.put("  ", 2);
        putFixed(out, 8, d.angle, f.zenithAngle);
        out.put(' ');
        putFixed(out, 6, d.instrHeight, f.targetHeight);
        out.put(' ');
        putFixed(out, 9, d.distance, f.slopeDistance);
        out.put(' ');
        putFixed(out, 6, 3, f.eccentricityAlong);
        out.put(' ');
        putFixed(out, 6, 3, f.eccentricityAcross);
    });
}

// The two integers follow the origin directly, with no values in between, which is the order
// ReadPointOrXYZLine expects. Read as a full point line, they would land in the first two values.
// The coordinates are written in the order given.
QString FormatPointRecordShort(const PointOrXyzFields& f, const RecordDecimals& d) {
    return textLine([&](TextSink& out) {
        out.put(" 6 ", 3);
        putFieldLeft(out, f.number, 12);
        out.put(' ');
        putFieldLeft(out, f.code, 10);
        out.put(' ');
        putCoordinatesAndOrigin(out, d.coord, d.height, f.first, f.second, f.third, f.origin);
        out.put(' ');
        putInt(out, f.i1, 4);
        out.put(' ');
        putInt(out, f.i2, 10);
    });
}

// The places of v are fixed: v[3] is written with the distance decimals, the other seven with the
// height decimals, and v[4] and v[5] have wider columns.
QString FormatLevellingRecord(const QString& number, const std::array<double, 8>& v, const RecordDecimals& d) {
    return textLine([&](TextSink& out) {
        out.put("11 ", 3);
        putFieldLeft(out, number, 12);
        for (int i = 0; i < 3; ++i) {
            out.put("  ", 2);
            putFixed(out, 8, d.height, v[i]);
        }
        out.put("  ", 2);
        putFixed(out, 8, d.distance, v[3]);
        out.put("  ", 2);
        putFixed(out, 9, d.height, v[4]);
        out.put(' ');
        putFixed(out, 10, d.height, v[5]);
        out.put(' ');
        putFixed(out, 8, d.height, v[6]);
        out.put(' ');
        putFixed(out, 8, d.height, v[7]);
    });
}

QString FormatCommentRecord(const QString& comment) {
    return QStringLiteral(" 8 ") + comment;
}

QString FormatHeaderLine1(const QDate& date, const QTime& time) {
    return QStringLiteral(" 8 1==> Kvp Grafisk Editor            , Katalog oprettet: ") + TodayStr(date) +
           u',' + NowTimeStr(time);
}

QString FormatHeaderLine2(const QString& job, const QString& journal, const QString& initials) {
    return QStringLiteral(" 8 2==> Opgave: ") + job + QStringLiteral(", Jnr.: ") + TrimBlanks(journal) +
           QStringLiteral(", Init.: ") + TrimBlanks(initials);
}

QString FormatHeaderLine2() {
    const SuiteTables& s = suite();
    return FormatHeaderLine2(s.currentJob, s.admLines[7], s.admLines[8]);
}

QString FormatViewLine(int i, const view_type& v) {
    return textLine([&](TextSink& out) { putViewLine(out, i, v, layoutOf(suite())); });
}

QString FormatBaseLine(int which, const QString& number) {
    return textLine([&](TextSink& out) { putBase(out, which, number); });
}

QString FormatOrthoRecord(const QString& number, const QString& code, double first, double second) {
    return textLine([&](TextSink& out) { putOrtho(out, number, code, first, second, layoutOf(suite())); });
}

// ---- Catalogue reader ----------------------------------------------------------------------------

bool ParseCatalogueLine(QStringView line, bool select, CatalogueLists& lists, CatalogueParseState& state) {
    return parseCatalogueLine(lineOf(line), select, lists, state, axesOf(suite()), readerScratch());
}

bool ParseCatalogueLine(std::string_view cp1252Line, bool select, CatalogueLists& lists,
                        CatalogueParseState& state) {
    return parseCatalogueLine(lineOf(cp1252Line), select, lists, state, axesOf(suite()), readerScratch());
}

namespace {

// One line of bytes (Windows-1252, or UTF-8) into lists; false when it was not accepted.
bool parseByteLine(std::string_view line, bool utf8, bool select, CatalogueLists& lists, CatalogueParseState& state,
                   const Axes& axes, ReaderScratch& r) {
    // The bytes may be split into lines before decoding because CR and LF do not occur inside a
    // longer UTF-8 character.
    if (!utf8) return parseCatalogueLine(lineOf(line), select, lists, state, axes, r);
    const QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
    return parseCatalogueLine(lineOf(QStringView(text)), select, lists, state, axes, r);
}

// Reads the lines of bytes (whole lines: Windows-1252, or UTF-8) one after another into lists;
// false when it stopped before a line because lists held maxPoints points.
bool parseLinesInOrder(std::string_view bytes, bool utf8, bool select, CatalogueLists& lists,
                       CatalogueParseState& state, int64_t maxPoints, CatalogueReadResult& result) {
    ReaderScratch& r = readerScratch();
    const Axes axes = axesOf(suite());
    platform::LineSplitter lines(bytes);
    for (std::string_view line; lines.next(line);) {
        // The limit is tested when a further line has been found, so a file whose last line brings
        // the last allowed point counts as read to the end. With a limit of 3, three point lines
        // return true; any fourth line, even a comment, gives false.
        if (lists.pointCount >= maxPoints) return false;
        ++result.lines;
        if (!parseByteLine(line, utf8, select, lists, state, axes, r)) ++result.rejected;
    }
    return true;
}

// A base point number that no reader gives (they upper-case a..z): a type-5 point read before
// the part's first 51 or 52 line takes the base point of the parts before.
const QString& unsetBase() {
    static const QString unset = QStringLiteral("\x01unset");
    return unset;
}

// Appends the singly linked chain head..tail of count records to the chain of a list.
template <typename Record, typename Count>
void appendChain(Record*& listHead, Record*& listTail, Count& listCount, Record* head, Record* tail, Count count) {
    // An empty chain leaves the list as it is. An empty list takes the chain as its head,
    // otherwise the old tail is linked to it. There are no back links here, so points need their
    // own handling.
    if (!head) return;
    (listTail ? listTail->next : listHead) = head;
    listTail = tail;
    listCount += count;
}

// One part of the lines, read on its own thread into lists of its own, from a state that
// marks what it takes from the parts before it.
struct PartRead {
    std::string_view bytes;
    CatalogueLists lists;
    CatalogueParseState state;
    CatalogueReadResult result;
    int32_t pointsBeforeInfo = 0, textsBeforeInfo = 0; // records before the part's first info line
    bool cleared = false; // a record line ended a run of info lines (lastWasInfo became false)

    // Runs on a worker thread and touches this part alone. The point limit is not applied here,
    // since a part does not know how many points come before it; the caller checks it when
    // joining.
    void run(bool utf8, bool select, Axes axes) {
        ReaderScratch& r = readerScratch();
        lists.lastWasInfo = true; // so that a first info line that continues a run is seen
        state.lastBase1 = state.lastBase2 = unsetBase();
        platform::LineSplitter lines(bytes);
        for (std::string_view line; lines.next(line);) {
            const bool noInfo = lists.infoCount == 0;
            // Taken before every line until an info line has been stored, so the counts stop at
            // the records in front of it.
            if (noInfo) pointsBeforeInfo = lists.pointCount, textsBeforeInfo = lists.textCount;
            ++result.lines;
            if (!parseByteLine(line, utf8, select, lists, state, axes, r)) ++result.rejected;
            cleared = cleared || !lists.lastWasInfo;
        }
        // Without any info line the last record would be missing from the counts: after five
        // points the loop has noted four, and this makes it five.
        if (lists.infoCount == 0) pointsBeforeInfo = lists.pointCount, textsBeforeInfo = lists.textCount;
    }
};

// Gives the records of a part the info sequence and base points they have in the whole, and
// moves them to the end of lists.
void appendPart(PartRead& part, CatalogueLists& lists, CatalogueParseState& state) {
    // Must be called for the parts in file order and after their threads have ended, since lists
    // and state have to describe all the lines before this part.
    CatalogueLists& w = part.lists;
    infotype* const before = lists.infoHead ? lists.infoSeqStart : nullptr; // in force at the start
    // The sequence of records after the part's first info line that found none of the part's:
    // the part's first line continues the run in force, or starts a sequence of its own.
    infotype* after = nullptr;
    // If the part's first info line is marked as a start, a record came before it within the part.
    // If not, it continues the run in force when the previous part ended in one, and otherwise
    // becomes a start itself.
    if (infotype* first = w.infoHead) {
        if (first->seqStart)
            after = first;
        else if (lists.lastWasInfo && before)
            after = before;
        else
            after = first, first->seqStart = true;
    }
    // Take a part with info line a, point P1, info line b, point P2. P1 carries no sequence yet
    // and gets the one chosen above; P2 already points to b, and the walk stops there because
    // later records have sequences of the part's own. Records in front of a get the sequence in
    // force before the part.
    int32_t i = 0;
    for (punkttype* p = w.pointHead; p; p = p->next, ++i) {
        if (i < part.pointsBeforeInfo) {
            if (!p->info) p->info = before;
        } else if (!p->info) {
            p->info = after;
        } else {
            break; // from here on the part's own sequences
        }
    }
    i = 0;
    for (txt_type* t = w.textHead; t; t = t->next, ++i) {
        if (i < part.textsBeforeInfo) {
            if (!t->info) t->info = before;
        } else if (!t->info) {
            t->info = after;
        } else {
            break;
        }
    }
    for (ortotype* o = w.ortoHead; o; o = o->next) {
        const bool b1 = o->pnr1 == unsetBase(), b2 = o->pnr2 == unsetBase();
        // Once both base numbers come from the part itself they stay known for the rest of it, so
        // the later relations need no change.
        if (!b1 && !b2) break;
        if (b1) o->pnr1 = state.lastBase1;
        if (b2) o->pnr2 = state.lastBase2;
    }
    // The state after the part.
    if (w.infoHead) lists.infoSeqStart = w.infoSeqStart ? w.infoSeqStart : after;
    // The part began with lastWasInfo set to true as an assumption. It is passed on only if an
    // info line or a record settled it; a part of blank lines must leave the earlier value
    // standing.
    if (w.infoCount > 0 || part.cleared) lists.lastWasInfo = w.lastWasInfo;
    if (part.state.lastBase1 != unsetBase()) state.lastBase1 = part.state.lastBase1;
    if (part.state.lastBase2 != unsetBase()) state.lastBase2 = part.state.lastBase2;
    // A view read in this part replaces an earlier one, as it would when reading line by line;
    // views it did not read stay.
    for (std::size_t v = 1; v < state.views.size(); ++v)
        if (part.state.viewRead[v]) state.views[v] = part.state.views[v], state.viewRead[v] = true;
    state.viewLinesRead = state.viewLinesRead || part.state.viewLinesRead;
    state.linesRead += part.state.linesRead;
    state.linesTaken += part.state.linesTaken;
    state.linesIgnored += part.state.linesIgnored;
    lists.extXmin = std::min(lists.extXmin, w.extXmin), lists.extXmax = std::max(lists.extXmax, w.extXmax);
    lists.extYmin = std::min(lists.extYmin, w.extYmin), lists.extYmax = std::max(lists.extYmax, w.extYmax);
    lists.extZmin = std::min(lists.extZmin, w.extZmin), lists.extZmax = std::max(lists.extZmax, w.extZmax);
    lists.selCount += w.selCount;

    // The records themselves.
    if (w.pointHead) {
        // Points are linked both ways, so the first one also needs its link back to the old tail.
        w.pointHead->prev = lists.pointTail;
        if (lists.pointTail)
            lists.pointTail->next = w.pointHead;
        else
            lists.pointHead = w.pointHead;
        lists.pointTail = w.pointTail;
        lists.pointCount += w.pointCount;
    }
    appendChain(lists.textHead, lists.textTail, lists.textCount, w.textHead, w.textTail, w.textCount);
    appendChain(lists.infoHead, lists.infoTail, lists.infoCount, w.infoHead, w.infoTail, w.infoCount);
    appendChain(lists.ortoHead, lists.ortoTail, lists.ortoCount, w.ortoHead, w.ortoTail, w.ortoCount);
    // The records now belong to lists. The part must let go of them, or they would have two
    // owners.
    w.pointHead = w.pointTail = nullptr;
    w.textHead = w.textTail = nullptr;
    w.infoHead = w.infoTail = w.infoSeqStart = nullptr;
    w.ortoHead = w.ortoTail = nullptr;
    w.pointCount = w.textCount = w.infoCount = w.ortoCount = w.selCount = 0;
}

// The start of the line at or after at.
std::size_t lineStartFrom(std::string_view bytes, std::size_t at) {
    // Finds the next line end and steps past it, taking CR LF as one. In "ab\r\ncd" both at = 1
    // and at = 3 give 4, the start of "cd". Without a further line end the result is the size of
    // bytes.
    while (at < bytes.size() && bytes[at] != '\n' && bytes[at] != '\r')
        ++at;
    if (at < bytes.size() && bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
    return std::min(at + 1, bytes.size());
}

} // namespace

CatalogueReadResult ParseCatalogueLines(std::string_view bytes, bool utf8, bool select, CatalogueLists& lists,
                                        CatalogueParseState& state, int64_t maxPoints, int threads,
                                        std::size_t minPartBytes) {
    CatalogueReadResult result;
    // One part for each full minPartBytes, at least one and at most one per thread: 10 MB with a
    // minimum of 4 MB and 8 threads gives 2 parts. Thread counts and sizes of zero are raised to
    // 1.
    const std::size_t parts = std::clamp<std::size_t>(bytes.size() / std::max<std::size_t>(minPartBytes, 1), 1,
                                                      std::size_t(std::max(threads, 1)));
    if (parts == 1) {
        result.pointLimitReached = !parseLinesInOrder(bytes, utf8, select, lists, state, maxPoints, result);
        return result;
    }
    // The first part is read into lists on this thread, the others on threads of their own.
    std::vector<std::unique_ptr<PartRead>> rest;
    // The search starts one byte before the even cut, so a cut that already falls on a line start
    // stays there. bytes.size() / parts is at least 1 here, so the subtraction cannot wrap.
    std::size_t from = lineStartFrom(bytes, bytes.size() / parts - 1);
    const std::string_view first = bytes.substr(0, from);
    for (std::size_t k = 1; k < parts && from < bytes.size(); ++k) {
        const std::size_t to = k + 1 == parts ? bytes.size() : lineStartFrom(bytes, bytes.size() * (k + 1) / parts - 1);
        // A line longer than a part can swallow the next cut; the empty part is skipped and the
        // following one starts at the same place.
        if (to <= from) continue;
        rest.push_back(std::make_unique<PartRead>());
        rest.back()->bytes = bytes.substr(from, to - from);
        from = to;
    }
    // Read here and handed to the workers, so that they need no access to the settings.
    const Axes axes = axesOf(suite());
    std::vector<std::thread> workers;
    workers.reserve(rest.size());
    // Each thread holds a reference to an element of rest, so rest must not grow or shrink until
    // all are joined.
    for (const auto& part : rest)
        workers.emplace_back([&part, utf8, select, axes] { part->run(utf8, select, axes); });
    bool complete = parseLinesInOrder(first, utf8, select, lists, state, maxPoints, result);
    // Joined even when the first part stopped at the limit, because a thread must not be destroyed
    // while it is joinable.
    for (std::thread& t : workers)
        t.join();
    for (std::size_t k = 0; k < rest.size() && complete; ++k) {
        PartRead* part = rest[k].get();
        // Equality also leads here. With 80 points in lists, 20 in the part and a limit of 100,
        // just the reading in order can tell whether lines follow the hundredth point. The part's
        // own lists are not used then, so no record is added twice.
        if (lists.pointCount + int64_t(part->lists.pointCount) >= maxPoints) {
            // The limit falls in this part: read it again in order, up to the limit. Parts after
            // it are not read at all.
            complete = parseLinesInOrder(part->bytes, utf8, select, lists, state, maxPoints, result) &&
                       k + 1 == rest.size();
            break;
        }
        result.lines += part->result.lines;
        result.rejected += part->result.rejected;
        appendPart(*part, lists, state);
    }
    // Reaching the limit with the last line is no stop: nothing was left unread.
    result.pointLimitReached = !complete;
    return result;
}

// The first bytes choose the encoding: a UTF-8 or UTF-16 byte order mark is cut off, and anything
// else is read as Windows-1252. With threads at 1 there is a single part, so the lines are read in
// order on the calling thread.
CatalogueReadResult ParseCatalogueText(std::string_view bytes, bool select, CatalogueLists& lists,
                                       CatalogueParseState& state, int64_t maxPoints) {
    const auto starts = [&bytes](std::string_view bom) { return bytes.substr(0, bom.size()) == bom; };
    const int threads = 1;
    if (starts("\xEF\xBB\xBF"))
        return ParseCatalogueLines(bytes.substr(3), true, select, lists, state, maxPoints, threads);
    if (starts("\xFF\xFE") || starts("\xFE\xFF")) {
        // UTF-16 files come from other programs and are small: decoded whole, then split as
        // UTF-8 (the line ends are the same characters).
        QStringDecoder decode(starts("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = decode(QByteArrayView(bytes.data() + 2, qsizetype(bytes.size() - 2)));
        // utf8 must stay alive through the call below, which reads its bytes through a view.
        const QByteArray utf8 = text.toUtf8();
        return ParseCatalogueLines(std::string_view(utf8.constData(), std::size_t(utf8.size())), true, select,
                                   lists, state, maxPoints, threads);
    }
    return ParseCatalogueLines(bytes, false, select, lists, state, maxPoints, threads);
}

// ---- Catalogue writer ----------------------------------------------------------------------------

namespace {

// 1 << 20 is 1,048,576 bytes. A block is handed on after the line that reaches this size, so
// blocks run slightly over it and end at a line end.
constexpr qsizetype catalogueBlockSize = 1 << 20;

// Writes the catalogue of lists into out; with blocks, hands out on whenever it holds a block.
class CatalogueWriter {
  public:
    // Holds references to the lists, the options and the output, so these must outlive the writer.
    // The settings are taken once, here. The sequence in force and the lookup tables build up
    // during run(), so a writer serves for one run.
    CatalogueWriter(const CatalogueLists& lists, const CatalogueWriteOptions& o, QByteArray& out,
                    const CatalogueBlockSink* blocks)
        : m_lists(lists), m_o(o), m_s(layoutOf(suite())), m_out(out), m_blocks(blocks) {}

    // False when the block sink failed.
    bool run() {
        if (m_o.header) {
            putLine(FormatHeaderLine1(m_o.date.isNull() ? QDate::currentDate() : m_o.date,
                                      m_o.time.isNull() ? QTime::currentTime() : m_o.time));
            putLine(FormatHeaderLine2());
        }
        if (m_o.viewLines)
            for (int i = 1; i <= 4; ++i) {
                putViewLine(m_sink, i, m_o.views[std::size_t(i)], m_s);
                endLine();
            }
        // t and p stand on the next record to write, or are null; skipped records are passed over
        // at each step.
        const txt_type* t = nextText(m_lists.textHead);
        const punkttype* p = nextPoint(m_lists.pointHead);
        while (m_ok && (t || p)) {
            // Without info lines this puts all texts before all points.
            bool takeText = t != nullptr;
            if (m_o.infoLines && t && p) {
                // Go on with the records of the sequence in force (texts first); when neither
                // carries it, start the sequence that comes first in the info list.
                const bool textFits = t->info == m_current;
                const bool pointFits = p->info == m_current;
                takeText = textFits || (!pointFits && order(t->info) <= order(p->info));
            }
            if (takeText) {
                switchTo(t->info);
                writeText(*t);
                t = nextText(t->next);
            } else if (!t && m_o.threads > 1 && simple(p)) {
                // Reached when no text is left, because a text could belong between two of the
                // points. p is moved on by the call.
                writeSimplePoints(p);
            } else {
                // An orthogonal point's own sequence goes before its base lines, where the
                // reader gives it back to the point.
                if (!p->orto || relationOf(*p)) switchTo(p->info);
                writePoint(*p);
                p = nextPoint(p->next);
            }
        }
        // Info sequences that no record carries (comments after the last record of a file)
        // would otherwise be lost by every save: they go at the end.
        if (m_ok && m_o.infoLines && !m_o.selectedOnly && m_lists.infoHead) writeUncarriedSequences();
        // Hands out the last block, which is usually shorter than the others, and gives the final
        // result.
        return flush();
    }

  private:
    // Ends the line in the sink and moves it to the output. Nothing may stay in the sink between
    // lines, since the parallel path appends to the output directly.
    void endLine() {
        m_sink.put("\r\n", 2);
        m_out.append(m_sink.data(), m_sink.size());
        m_sink.clear();
        if (m_blocks && m_out.size() >= catalogueBlockSize) flush();
    }
    void putLine(QStringView text) {
        m_sink.text(text);
        endLine();
    }
    bool flush() {
        // Without a block sink the output is itself the result and must not be emptied.
        if (!m_blocks) return true;
        // After a failure m_ok stays false: later blocks are thrown away without calling the sink
        // again, and the loop in run() ends.
        if (m_ok && !m_out.isEmpty()) m_ok = (*m_blocks)(m_out);
        m_out.resize(0); // keeps the block's memory for the next one
        return m_ok;
    }

    // Records with a slettet other than 0 are not written, and with selectedOnly the unselected
    // ones are left out too.
    bool wanted(const auto* r) const { return r->slettet == 0 && (!m_o.selectedOnly || r->selected); }
    const txt_type* nextText(const txt_type* t) const {
        while (t && !wanted(t))
            t = t->next;
        return t;
    }
    const punkttype* nextPoint(const punkttype* p) const {
        while (p && (!wanted(p) || (p->orto && !m_o.orthoPoints)))
            p = p->next;
        return p;
    }

    // The position of a sequence in the info list (-1 for none).
    qsizetype order(const infotype* seq) {
        if (!seq) return -1;
        // The table is built at the first question, so a catalogue without such questions does not
        // pay for it. The position is that of the sequence's first line in the list. A sequence
        // not found there sorts last, and a record without one sorts first.
        if (m_order.isEmpty()) {
            qsizetype n = 0;
            for (const infotype* i = m_lists.infoHead; i; i = i->next, ++n)
                if (i->seqStart || i == m_lists.infoHead) m_order.insert(i, n);
        }
        return m_order.value(seq, std::numeric_limits<qsizetype>::max());
    }

    // Writes the sequence before a record that carries it, unless it is the one in force.
    void switchTo(const infotype* seq) {
        // A record without a sequence writes nothing and leaves the one in force unchanged.
        if (!m_o.infoLines || !seq || seq == m_current) return;
        for (const infotype* i = seq; i; i = i->next) {
            // The sequence ends where the next start is marked; seq itself is marked too and must
            // not stop the loop.
            if (i != seq && i->seqStart) break;
            putLine(i->info);
        }
        m_current = seq;
    }

    void writeText(const txt_type& t) {
        double y = 0, x = 0;
        toYX(m_s.axes, t.xp, t.yp, y, x);
        const bool swap = m_s.axes == Axes::NE;
        const QString text = TrimTrailing(t.txt); // cut after its last non-blank character
        putTextRecord(m_sink, t.pkode, swap ? x : y, swap ? y : x, t.zp, t.rot, t.size, t.just, text, m_s);
        endLine();
    }

    // A point that is written as its own line, with no info lines before it.
    bool simple(const punkttype* p) const {
        // Such a point needs neither the lookup tables nor m_current changed, which is what allows
        // formatting it on another thread.
        return !p->orto && (!m_o.infoLines || !p->info || p->info == m_current);
    }

    // The run of simple points from p on, formatted in slices on threads of their own and added
    // in order: the bytes of writing them one by one. p moves past the run.
    void writeSimplePoints(const punkttype*& p) {
        constexpr std::size_t slicePoints = 8192;
        // Bounds the memory of one call: with 4 threads the cap is 131,072 points, or 16 slices. A
        // longer run is taken up again by the loop in run().
        const std::size_t cap = std::size_t(m_o.threads) * slicePoints * 4;
        std::vector<const punkttype*> run;
        run.reserve(std::min<std::size_t>(cap, std::size_t(m_lists.pointCount)));
        while (p && run.size() < cap && simple(p)) {
            run.push_back(p);
            p = nextPoint(p->next);
        }
        // Rounded up, so 8193 points make two slices, the second with one point.
        const std::size_t slices = (run.size() + slicePoints - 1) / slicePoints;
        std::vector<std::string> text(slices);
        // Worker w takes the slices w, w + step, w + 2 * step and so on. Each slice has its own
        // string and the rest is read alone, so no lock is needed.
        const auto format = [&](std::size_t first, std::size_t step) {
            for (std::size_t k = first; k < slices; k += step) {
                ByteSink sink(text[k]);
                const std::size_t end = std::min(run.size(), (k + 1) * slicePoints);
                for (std::size_t i = k * slicePoints; i < end; ++i) {
                    putPoint(sink, *run[i]);
                    sink.put("\r\n", 2);
                }
                // Cuts the string to the bytes the sink has written, as its buffer may be longer.
                text[k].resize(sink.size());
            }
        };
        const std::size_t workers = std::min<std::size_t>(std::size_t(m_o.threads), slices);
        std::vector<std::thread> threads;
        for (std::size_t w = 1; w < workers; ++w)
            threads.emplace_back(format, w, workers);
        // The calling thread does the share of worker 0, so one thread fewer is started.
        format(0, std::max<std::size_t>(workers, 1));
        for (std::thread& th : threads)
            th.join();
        // The slices are joined by index, not by which finished first, so the point order is kept.
        for (const std::string& part : text) {
            m_out.append(part.data(), qsizetype(part.size()));
            if (m_blocks && m_out.size() >= catalogueBlockSize && !flush()) return;
        }
    }

    // Const and free of shared buffers, because several threads call it at once, each with its own
    // sink. The fields mirror the type-6 reader: iRot, grp and photoIdx are the three integers.
    template <typename Sink> void putPoint(Sink& sink, const punkttype& p) const {
        double y = 0, x = 0;
        toYX(m_s.axes, p.xp, p.yp, y, x);
        const double first = m_s.axes == Axes::NE ? x : y;
        const double second = m_s.axes == Axes::NE ? y : x;
        const PointLine line{p.pktnr, p.pkode, p.oprind, first,  second,     p.zp,   p.rval1,
                             p.rval2, p.rval3, p.iRot,   p.grp,  p.photoIdx, p.rval4};
        if (m_o.fullCommaForm)
            putPointComma(sink, line, CommaForm::Full, m_s);
        else
            putPointFixed(sink, line, m_s);
    }

    void writePoint(const punkttype& p) {
        if (p.orto) {
            const ortotype* r = relationOf(p);
            if (!r) return; // base points missing: the point cannot be placed
            // The base lines must come first, as the reader gives a type-5 point the base numbers
            // it met last. They are written for each point, even when two points share a pair.
            putBase(m_sink, 51, r->pnr1);
            endLine();
            putBase(m_sink, 52, r->pnr2);
            endLine();
            putOrtho(m_sink, p.pktnr, p.pkode, p.yp, p.xp, m_s);
            endLine();
            return;
        }
        putPoint(m_sink, p);
        endLine();
    }

    // The relation of an orthogonal point when both its base points exist.
    const ortotype* relationOf(const punkttype& p) {
        // The tables are built once, at the first orthogonal point. If a number has several
        // relations the first one counts, and base points with a slettet other than 0 do not count
        // as existing.
        if (!m_orthoIndexed) {
            for (const ortotype* r = m_lists.ortoHead; r; r = r->next) {
                const QString key = r->pnr.trimmed();
                if (!m_relations.contains(key)) m_relations.insert(key, r);
            }
            for (const punkttype* q = m_lists.pointHead; q; q = q->next)
                if (q->slettet == 0) m_numbers.insert(q->pktnr.trimmed());
            m_orthoIndexed = true;
        }
        const ortotype* r = m_relations.value(p.pktnr.trimmed(), nullptr);
        if (!r || !m_numbers.contains(r->pnr1.trimmed()) || !m_numbers.contains(r->pnr2.trimmed()))
            return nullptr;
        return r;
    }

    void writeUncarriedSequences() {
        // All records are looked at, also those that were not written. The info lines of a deleted
        // point therefore count as carried and do not return as loose comments at the end.
        QSet<const infotype*> carried;
        for (const txt_type* t = m_lists.textHead; t; t = t->next)
            if (t->info) carried.insert(t->info);
        for (const punkttype* p = m_lists.pointHead; p; p = p->next)
            if (p->info) carried.insert(p->info);
        bool writing = false;
        for (const infotype* i = m_lists.infoHead; i; i = i->next) {
            // The choice is made at the start of a sequence and holds for its following lines.
            if (i->seqStart || i == m_lists.infoHead) writing = !carried.contains(i);
            if (writing) putLine(i->info);
        }
    }

    const CatalogueLists& m_lists;
    const CatalogueWriteOptions& m_o;
    const Layout m_s;
    QByteArray& m_out;
    const CatalogueBlockSink* m_blocks;
    bool m_ok = true;
    // Each line is made in one buffer and then added to the output.
    std::string m_line;
    // The sink works on m_line, which must be declared before it so that it exists when the sink
    // is made.
    ByteSink m_sink{m_line};
    // The sequence last written; null at the start, so records without info lines fit at once.
    const infotype* m_current = nullptr;
    QHash<const infotype*, qsizetype> m_order;
    QHash<QString, const ortotype*> m_relations;
    QSet<QString> m_numbers;
    bool m_orthoIndexed = false;
};

} // namespace

bool WriteCatalogue(const CatalogueLists& lists, const CatalogueWriteOptions& options,
                    const CatalogueBlockSink& sink) {
    QByteArray block;
    // The extra 4096 bytes leave room for the line that takes a block past its size, so the block
    // need not grow for it.
    block.reserve(catalogueBlockSize + 4096);
    return CatalogueWriter(lists, options, block, &sink).run();
}

QByteArray FormatCatalogue(const CatalogueLists& lists, const CatalogueWriteOptions& options) {
    QByteArray out;
    // An estimate that saves regrowing. A fixed point line with all columns at their width has 155
    // characters and two for the line end, so 170 leaves some slack; longer output still fits, as
    // the array grows.
    out.reserve(qsizetype(lists.pointCount) * (options.fullCommaForm ? 90 : 170) +
                qsizetype(lists.textCount) * 100 + 1024);
    CatalogueWriter(lists, options, out, nullptr).run();
    return out;
}

} // namespace kvp
