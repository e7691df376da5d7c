/*
 * Keeps the active code, the code table and the drawing's records in step when codes are added or
 * converted, and colours selected points. Adding a code writes a table row first and then
 * refreshes the records, because records that already carry the code hold default attributes until
 * then. Conversion rewrites the codes of points and texts by different rules before one common
 * refresh. The colouring functions walk the point list and store red, green and blue in three
 * spare values of the point, leaving codes and table alone.
 */
#include "editor/procedures/codecommands.h"

#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/viewtransform.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace kvp {

// Does not touch the records: a caller refreshes them afterwards so that they pick up the new row.
int addCodeFromTemplate(const QString& code) {
    SuiteTables& s = suite();
    table_type row = s.codeTable[0];
    row.kode = code;
    const int at = AppendCodeRow(row, s);
    if (at == 0) dialogServices().ShowError(codeTableFullMessage);
    return at;
}

CodeBoxEntries codeBoxEntries(DrawingState& d, bool addActiveRow) {
    CodeBoxEntries out;
    buildUsedCodeList(d, false);
    const SuiteTables& s = suite();
    const int rows = std::clamp(s.codeCount, 0, maxCodes);
    // Holds trimmed codes, so a used code that differs from a table row just in surrounding blanks
    // gets no second entry.
    QSet<QString> listed;
    for (int i = 1; i <= rows; ++i) {
        const table_type& r = s.codeTable[std::size_t(i)];
        const QString code = TrimBlanks(r.kode);
        out.entries.append({code + QStringLiteral(" | ") + TrimBlanks(r.beskriv), code});
        listed.insert(code);
    }
    for (const table_type& u : d.usedCodes) {
        const QString code = TrimBlanks(u.kode);
        if (listed.contains(code)) continue;
        out.entries.append({code, code});
        listed.insert(code);
    }
    clearUsedCodeList(d);
    const QString active = TrimBlanks(d.activeCode);
    // After this step an entry for the active code exists in every case, so the search below finds
    // one. With two rows of the same trimmed code the later one is marked.
    if (!listed.contains(active)) {
        out.entries.append({active, active});
        if (addActiveRow && addCodeFromTemplate(active) > 0) refreshCodeAttributes(d);
    }
    for (int i = 0; i < out.entries.size(); ++i)
        if (out.entries[i].code == active) out.active = i;
    return out;
}

bool chooseActiveCode(DrawingState& d, const QString& code) {
    const QString base = TrimBlanks(code);
    if (base.isEmpty()) return false;
    DialogServices& dialogs = dialogServices();
    bool found = false;
    const int row = FindCode(base, found);
    // These are warnings only: a hidden code, or one not drawn at this scale, still becomes
    // active.
    if (found) {
        if (!suite().codeTable[std::size_t(row)].vis) dialogs.ShowError(codeHiddenWarning);
        if (!codeShownAtScale(d, base)) dialogs.ShowError(codeScaleWarning);
    } else {
        // Tested before anything changes, so a refusal leaves table, records and active code as
        // they were.
        if (suite().codeCount >= maxCodes) {
            dialogs.ShowError(codeTableFullMessage);
            return false;
        }
        dialogs.ShowError(codeAddedMessage);
        addCodeFromTemplate(base);
        refreshCodeAttributes(d);
    }
    d.activeCode = base;
    return true;
}

// --- Code systems ---------------------------------------------------------------------------

namespace {

bool convertsBetween1And3(int from, int to) {
    return (from == 1 && to == 3) || (from == 3 && to == 1);
}

} // namespace

QString convertPointCode(const QString& code, int from, int to, int digits) {
    if (!convertsBetween1And3(from, to)) return code;
    QString c = code;
    if (from == 1) {
        // With digits 4, "123456" becomes "1234.56", "1234" becomes "1234.0", and a code that
        // already has a dot stays as it is.
        if (c.contains(u'.')) return c;
        if (c.size() > digits && digits >= 0) return c.insert(digits, u'.');
        return c + QStringLiteral(".0");
    }
    // Removes the dot alone: "1234.56" gives "123456", but "1234.0" gives "12340", so converting
    // there and back need not restore a code.
    const qsizetype dot = c.indexOf(u'.');
    if (dot >= 0) c.remove(dot, 1);
    return c;
}

QString convertTextCode(const QString& code, int from, int to, int digits) {
    if (!convertsBetween1And3(from, to)) return code;
    // What follows the first digits characters is dropped: with digits 4, "123456" becomes
    // "1234.0" from type 1, and "1234.56" becomes "12340" from type 3. A negative count keeps
    // nothing of the code.
    const QString head = code.left(std::max(digits, 0));
    return head + (from == 1 ? QStringLiteral(".0") : QStringLiteral("0"));
}

int convertDrawingCodes(DrawingState& d, int from, int to, int digits) {
    if (!convertsBetween1And3(from, to)) return 0;
    int changed = 0;
    // Deleted records are converted too, although the refresh below passes over them.
    for (punkttype* p = d.pointHead; p; p = p->next) {
        const QString c = convertPointCode(p->pkode, from, to, digits);
        if (c != p->pkode) ++changed;
        p->pkode = c;
    }
    for (txt_type* t = d.textHead; t; t = t->next) {
        const QString c = convertTextCode(t->pkode, from, to, digits);
        if (c != t->pkode) ++changed;
        t->pkode = c;
    }
    refreshCodeAttributes(d);
    return changed;
}

// --- Point colours --------------------------------------------------------------------------

namespace {

void setOwnColour(punkttype& p, QRgb c) {
    p.rval1 = qRed(c);
    p.rval2 = qGreen(c);
    p.rval3 = qBlue(c);
}

} // namespace

int rampColumn(double z, double zmin, double zmax, int width) {
    if (width <= 0) return 0;
    const double range = zmax - zmin;
    // Written as a negation so that a NaN range also ends here, before the division. For width 200
    // and heights 10 to 20, z 12.5 gives 200 * 2.5 / 10 = column 50.
    if (!(range > 0)) return 0;
    const double column = std::round(double(width) * (z - zmin) / range);
    // The highest height lands on width itself: it takes the last column.
    return int(std::clamp(column, 0.0, double(width - 1)));
}

bool selectedHeightRange(const DrawingState& d, double& zmin, double& zmax) {
    bool any = false;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->slettet != 0 || IsUndef(p->zp)) continue;
        // The first height found replaces whatever the caller passed in; when none is found both
        // arguments keep their values.
        zmin = any ? std::min(zmin, p->zp) : p->zp;
        zmax = any ? std::max(zmax, p->zp) : p->zp;
        any = true;
    }
    return any;
}

int colourPointsFromPicture(DrawingState& d, const QImage& picture) {
    int coloured = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->slettet != 0 || p->gkod != 0) continue;
        const QPoint at = worldToScreen(d, p->xp, p->yp);
        // Screen positions are used directly as pixel positions, so the picture must match the
        // current view; points outside it keep their colour.
        if (!picture.valid(at)) continue;
        setOwnColour(*p, picture.pixel(at));
        ++coloured;
    }
    return coloured;
}

int colourPointsByHeight(DrawingState& d, const QImage& ramp, double zmin, double zmax) {
    // Pixel rows count from 0, so reading row 1 needs a height of at least 2.
    if (!(zmax - zmin > 0) || ramp.height() < 2 || ramp.width() < 1) return -1;
    int coloured = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        // Heights outside the range are skipped, not drawn to the nearest end of the ramp; the
        // geometry digit plays no part here.
        if (!p->selected || p->slettet != 0 || IsUndef(p->zp) || p->zp < zmin || p->zp > zmax) continue;
        setOwnColour(*p, ramp.pixel(rampColumn(p->zp, zmin, zmax, ramp.width()), 1));
        ++coloured;
    }
    return coloured;
}

int colourSelectedPoints(DrawingState& d, QRgb colour) {
    int coloured = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->slettet != 0) continue;
        setOwnColour(*p, colour);
        ++coloured;
    }
    return coloured;
}

} // namespace kvp
