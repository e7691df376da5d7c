/*
 * Lays regular nets over the window spanned by two picked corners. gridInWindow makes points or
 * crossing lines at a spacing the user enters, squareNet closed and named cells of a fixed size,
 * with an optional list file. Both return 0 before touching the points if the spacing does not fit
 * or the user declines. After that they work between aboutToChange and finish, in a group one
 * above the highest in use. squareNet hands over its data in the drawing's shared cur fields,
 * which must be set before each newPoint and newText.
 */
#include "editor/procedures/squarenet.h"

#include "common/data/codes.h"
#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/heights.h"
#include "editor/procedures/search.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>

namespace kvp {

namespace {

// Serves both as the smallest spacing accepted and as slack for positions that rounding puts just
// past the window's edge.
constexpr double tolerance = 1e-6;
const QString invalidSpacing = QStringLiteral("Ugyldig net afstand !");

struct Window {
    double xlo, xhi, ylo, yhi;
};

// Sorting the corners makes the result independent of the direction in which the window was
// dragged; the differences taken later rely on lo not exceeding hi.
Window pickedWindow(const DrawingState& d) {
    return Window{std::min(d.pickX1, d.pickX2), std::max(d.pickX1, d.pickX2), std::min(d.pickY1, d.pickY2),
                  std::max(d.pickY1, d.pickY2)};
}

bool spacingValid(const Window& w, double spacing) {
    // The spacing must fit both sides: 100 is refused in a window of 60 by 200, while a spacing
    // equal to the shorter side passes.
    return !(spacing < tolerance || spacing > w.yhi - w.ylo || spacing > w.xhi - w.xlo);
}

// "%.0f" of a count, which may be fractional.
QString countText(double n) {
    return QString::asprintf("%.0f", n).trimmed();
}

double plusDefault(double z, double defaultZ) {
    // The default height acts as an offset on the terrain height, and an undefined one adds
    // nothing.
    return IsUndef(defaultZ) ? z : z + defaultZ;
}

void gridPoint(DrawingState& d, QChar digit, double x, double y) {
    punkttype* p = addCodedPoint(d, digit, QStringLiteral("-"), x, y, d.defaultZ);
    // Terrain takes precedence over snapping, and when the chosen source finds nothing the point
    // keeps defaultZ.
    if (d.zFromTerrain) {
        double z = 0;
        if (getZAt(d, y, x, z) == heightFound) p->zp = plusDefault(z, d.defaultZ);
    } else if (d.snap3D) {
        SnapReference r;
        r.x = x;
        r.y = y;
        r.bloknr = p->bloknr;
        // The new point is already in the drawing when the search runs, so it is passed along as
        // self.
        r.self = p;
        const SnapResult s = snapToPoint(d, r);
        if (s.pointFound) p->zp = s.z;
    }
    p->selected = true;
    // selCount has to follow every change of a selected flag.
    ++d.selCount;
}

} // namespace

int32_t highestGroupNumber(const DrawingState& d) {
    // Starts at 0, so an empty drawing gets group 1 as its first new group. Deleted points and
    // texts are counted too, which keeps their numbers from being reused.
    int32_t g = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        g = std::max(g, p->grp);
    for (const txt_type* t = d.textHead; t; t = t->next)
        g = std::max(g, t->grp);
    return g;
}

int gridInWindow(DrawingState& d) {
    CommandServices& command = commandServices();
    DialogServices& dialogs = dialogServices();
    const int choice = command.chooseItem({QStringLiteral("Grid linjer"), QStringLiteral("Grid punkter")}, 0);
    if (choice < 0) return 0;
    const bool lines = choice == 0;
    const Window w = pickedWindow(d);
    const std::optional<double> spacing = inputReal(QStringLiteral(" Net afstand : "), 10);
    if (!spacing) return 0;
    const double s = *spacing;
    if (!spacingValid(w, s)) {
        dialogs.ShowError(invalidSpacing);
        return 0;
    }
    const double n = ((w.yhi - w.ylo) / s) * ((w.xhi - w.xlo) / s);
    if (!dialogs.accept_win(QStringLiteral(" Der dannes ") + countText(n) + QStringLiteral(" nye punkter.")))
        return 0;

    DrawingChange change(d);
    change.aboutToChange();
    d.curGrp = highestGroupNumber(d) + 1;
    command.setBusy(true);
    int made = 0;
    // A side of 100 at spacing 10 gives 11 positions, both edges included. As the spacing never
    // exceeds a side, there are at least two each way, so every line has a start and an end.
    const auto steps = [&](double lo, double hi) { return long(std::floor((hi + tolerance - lo) / s)) + 1; };
    const long columns = steps(w.xlo, w.xhi), rows = steps(w.ylo, w.yhi);
    for (long i = 0; i < columns; ++i) {
        // Positions are computed from the index instead of being summed, so rounding errors do not
        // build up across the window.
        const double x = w.xlo + double(i) * s;
        for (long j = 0; j < rows; ++j) {
            const double y = w.ylo + double(j) * s;
            // Digit 1 continues a line and 9 ends it, so each column becomes one line; single
            // points take 0.
            const QChar digit =
                !lines ? QLatin1Char('0') : (j + 1 == rows ? QLatin1Char('9') : QLatin1Char('1'));
            gridPoint(d, digit, x, y);
            ++made;
        }
    }
    // The second pass runs along the rows and adds its own points, so every crossing holds two: 11
    // columns by 6 rows return 132.
    if (lines) {
        for (long j = 0; j < rows; ++j) {
            const double y = w.ylo + double(j) * s;
            for (long i = 0; i < columns; ++i) {
                const double x = w.xlo + double(i) * s;
                gridPoint(d, i + 1 == columns ? QLatin1Char('9') : QLatin1Char('1'), x, y);
                ++made;
            }
        }
    }
    command.setBusy(false);
    change.finish();
    return made;
}

double squareNetSize(int kind) {
    static constexpr double sizes[] = {100000, 10000, 1000, 250, 100};
    // An unknown kind gives 0, which spacingValid refuses, so squareNet stops before it changes
    // anything. The order must match that of the labels.
    return kind >= 0 && kind <= 4 ? sizes[kind] : 0;
}

QString squareNetLabel(int kind) {
    static const char* const labels[] = {"100km", "10km", "1km", "250m", "100m"};
    return kind >= 0 && kind <= 4 ? QString::fromLatin1(labels[kind]) : QString();
}

int squareNet(DrawingState& d, int kind) {
    CommandServices& command = commandServices();
    DialogServices& dialogs = dialogServices();
    const double s = squareNetSize(kind);
    const QString label = squareNetLabel(kind);
    const Window w = pickedWindow(d);
    if (!spacingValid(w, s)) {
        dialogs.ShowError(invalidSpacing);
        return 0;
    }
    // An estimate for the question only, and possibly fractional: 2500 by 1200 at 1000 gives 4.5 *
    // 3.2 = 14.4, shown as 14.
    const double n = (std::trunc(w.yhi - w.ylo) / s + 2) * (std::trunc(w.xhi - w.xlo) / s + 2);
    if (!dialogs.accept_win(QStringLiteral(" Der dannes ") + countText(n) + QStringLiteral(" net-celler.  ")))
        return 0;
    QString listFile;
    bool withList = false;
    if (dialogs.accept_win(QStringLiteral(" Udskriv liste til fil ?"))) {
        QString chosen = QStringLiteral("Kvadratnet.lst");
        SuiteFileDialog dialog;
        dialog.offered = chosen;
        dialog.title = QStringLiteral("Gem liste");
        dialog.options = 2;
        dialog.save = true;
        // Declining the file dialog only drops the list; the net is still made.
        withList = SelectSuiteFile(chosen, dialog);
        listFile = chosen;
    }

    d.curPktnr =
        d.pointTail && d.pointCount > 0 ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
    d.curOprind = getDefaultOrigin(d);
    DrawingChange change(d);
    change.aboutToChange();
    d.curGrp = highestGroupNumber(d) + 1;
    const QString code = MakePktnr(d.activeCode, QLatin1Char('0'), QLatin1Char('0'));
    // curText is shared with the rest of the editor, so it is put back after each cell and on
    // cancelling.
    const txt_type textDefaults = d.curText;
    QStringList list;
    int cells = 0, points = 0;
    // x and y are a cell's upper edges. For xlo -2500 and ylo 2500 at size 1000 they start at
    // -2000 and 3000, so the first cell spans -3000 to -2000 and 2000 to 3000 and holds the
    // window's lower corner.
    const double x0 = std::trunc((w.xlo + s) / s) * s - s;
    const double y0 = std::trunc((w.ylo + 2 * s) / s) * s - s;
    for (long i = 0;; ++i) {
        const double x = x0 + double(i) * s;
        // The extra s lets in the cell whose lower edge still touches xhi.
        if (!(x <= w.xhi + tolerance + s)) break;
        for (long j = 0;; ++j) {
            const double y = y0 + double(j) * s;
            if (!(y <= w.yhi + tolerance + s)) break;
            // The name counts whole cells from the origin, with the sign of x turned: x -720000
            // and y 6176000 at size 1000 give 1km_6175_720. Rounding absorbs small errors in the
            // division.
            const long long east = -std::llround(x / s);
            const long long north = std::llround((y - s) / s);
            const QString name =
                label + QLatin1Char('_') + QString::number(north) + QLatin1Char('_') + QString::number(east);
            newInfoLine(d, 80, QStringLiteral("KN") + label + QStringLiteral("DK: ") + name);
            const struct {
                double x, y;
                char digit;
            } corners[] = {{x, y, '1'}, {x - s, y, '1'}, {x - s, y - s, '1'}, {x, y - s, '8'}};
            punkttype* last = nullptr;
            for (const auto& c : corners) {
                d.curPkode = MakePktnr(d.activeCode, QLatin1Char(c.digit), QLatin1Char('0'));
                d.curX = c.x;
                d.curY = c.y;
                d.curZ = d.defaultZ;
                punkttype* after = d.pointTail;
                last = newPoint(d, after);
                ++points;
                // 400 is a multiple of the four corners, so the pause falls on a closing point.
                // Cancelling there keeps the points made, but skips that cell's text and count as
                // well as the list file.
                if (points % 400 == 0) {
                    command.processMessages();
                    if (d.cancelRequested) {
                        d.curText = textDefaults;
                        change.finish();
                        return cells;
                    }
                    shellServices().wr_status(QString::number(points) + QStringLiteral(" punkter dannet..."));
                }
            }
            // Only the closing point of each cell is selected.
            last->selected = true;
            ++d.selCount;
            txt_type t = textDefaults;
            t.pkode = code;
            // The name sits in the middle of the cell without a height, and its size grows with
            // the cell: 250 gives 1250.
            t.xp = x - s / 2;
            t.yp = y - s / 2;
            t.zp = undefReal;
            t.rot = 180;
            t.size = int32_t(std::nearbyint(5 * s));
            t.just = 7;
            t.txt = name;
            d.curText = t;
            newText(d);
            d.curText = textDefaults;
            ++cells;
            // Two opposite corners are listed with x turned in sign; the cell with x -2000 and y
            // 3000 at size 1000 gives 2000, 3000, 3000 and 2000.
            if (withList)
                list << name + QLatin1Char(' ') + FormatCoord(-x) + QLatin1Char(' ') + FormatCoord(y) +
                            QLatin1Char(' ') + FormatCoord(-(x - s)) + QLatin1Char(' ') + FormatCoord(y - s);
            if (d.pointTail) d.curPktnr = nextPointNumber(d, d.pointTail->pktnr, false);
        }
    }
    change.finish();
    // Written after the change is finished, so a failed write is reported but leaves the net and
    // the returned count as they are.
    if (withList) {
        const platform::FileError e = platform::writeTextFile(listFile, list);
        if (e != platform::FileError::None) dialogs.ShowError(platform::fileErrorMessage(e, listFile));
    }
    return cells;
}

} // namespace kvp
