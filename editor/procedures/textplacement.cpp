/*
 * Makes texts out of other data in the drawing: letters along station marks, lengths or directions
 * of segments, a coordinate list, and lines from a file. The placing commands share one pattern:
 * open a DrawingChange, keep the text defaults in a TextDefaults, set the code, and call placeAt
 * for each text. placeAt hands position and rotation to placeText through the current fields of
 * the drawing state, so those fields are working storage while a command runs. finish is called
 * before the TextDefaults goes out of scope and puts the defaults back.
 */
#include "editor/procedures/textplacement.h"

#include "common/data/codes.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/geometry/angle_units.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/textprocs.h"

#include <QFile>

#include <cmath>
#include <numbers>

namespace kvp {

namespace {

constexpr double degreesPerRadian = 180 / std::numbers::pi;

// The code of the texts the commands make: the active code with geometry and second digit 0.
QString newTextCodeOf(const DrawingState& d) {
    return MakePktnr(d.activeCode, QLatin1Char('0'), QLatin1Char('0'));
}

// Puts the default position and code for the next placeText and keeps the defaults that a
// command turns, so that they come back afterwards.
class TextDefaults {
  public:
    explicit TextDefaults(DrawingState& d) : m_d(d), m_code(d.curTextCode), m_rot(d.curTextRot), m_z(d.curZ) {}
    ~TextDefaults() {
        m_d.curTextCode = m_code;
        m_d.curTextRot = m_rot;
        m_d.curZ = m_z;
    }
    TextDefaults(const TextDefaults&) = delete;
    TextDefaults& operator=(const TextDefaults&) = delete;

  private:
    DrawingState& m_d;
    QString m_code;
    double m_rot;
    double m_z;
};

// Overwrites the default height and rotation, so the caller must hold a TextDefaults. The pointer
// lets the caller set further fields, such as the group.
txt_type* placeAt(DrawingState& d, const QString& content, double x, double y, double rotation) {
    d.curX = x;
    d.curY = y;
    d.curZ = undefReal;
    d.curTextRot = rotation;
    return placeText(d, content, false);
}

// The distance from one line of texts to the next: the text size and the line spacing.
double lineStep(const DrawingState& d) {
    // With size 80 and line spacing 50 the step is 80 * 0.0125 + 50 * 0.01 = 1.5 m.
    return d.curTextSize * 0.0125 + d.curLineSpacing * 0.01;
}

} // namespace

void applyTextDefaults(const DrawingState& d, txt_type& t) {
    t.size = d.curTextSize;
    t.rot = d.curTextRot;
    t.just = d.curTextJust;
}

void takeTextDefaults(DrawingState& d, const txt_type& t) {
    d.curTextSize = t.size;
    d.curTextRot = t.rot;
    d.curTextJust = uint16_t(t.just);
}

int nearestStationMark(const DrawingState& d, double x, double y) {
    int nearest = -1;
    double best = 99999999;
    for (int i = 0; i < d.stationMarkCount; ++i) {
        const coord_type& m = d.stationMarks[std::size_t(i)];
        const double dist = Dist2D(m.xp, m.yp, x, y);
        // The strict comparison lets the lowest index win between marks equally far away.
        if (dist < best) {
            best = dist;
            nearest = i;
        }
    }
    return nearest;
}

CurveTextResult placeTextAlongMarks(DrawingState& d, const QString& text, int from, int32_t group) {
    CurveTextResult r;
    if (text.isEmpty()) return r;
    DrawingChange change(d);
    TextDefaults kept(d);
    d.curTextCode = newTextCodeOf(d);
    // A negative index, such as the -1 of nearestStationMark, also starts at mark 1, which keeps
    // vertex - 1 a valid index.
    int vertex = std::max(from, 1);
    // Letters and marks advance separately: a skipped mark moves vertex but not i, so no letter is
    // lost at the end of a segment.
    for (qsizetype i = 0; i < text.size();) {
        if (vertex >= d.stationMarkCount) {
            r.cut = true;
            break;
        }
        const coord_type& before = d.stationMarks[std::size_t(vertex - 1)];
        const coord_type& at = d.stationMarks[std::size_t(vertex)];
        // A segment's end mark lies on the last label of the segment: no room for a letter.
        if (Dist2D(before.xp, before.yp, at.xp, at.yp) < 1e-9) {
            ++vertex;
            continue;
        }
        // The steps turn a direction of 90 degrees into 90 and then 270, and one of 270 into -90,
        // 270, 450 and finally 90. A result of exactly 360 is left as it is.
        double rot = 180 - Direction(at.xp - before.xp, at.yp - before.yp) * degreesPerRadian;
        if (rot < 0) rot += 360;
        rot += 180;
        if (rot > 360) rot -= 360;
        // Reached only when a letter has a mark, so a run without usable marks announces no
        // change.
        change.aboutToChange();
        txt_type* t = placeAt(d, QString(text[i]), (at.xp + before.xp) / 2, (at.yp + before.yp) / 2, rot);
        t->grp = group;
        ++r.placed;
        ++vertex;
        ++i;
    }
    change.finish();
    if (r.cut) dialogServices().ShowError(QStringLiteral("Teksten er afskåret"));
    return r;
}

int placeDimensionTexts(DrawingState& d, bool lengths) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return -1;
    }
    DrawingChange change(d);
    TextDefaults kept(d);
    d.curTextCode = newTextCodeOf(d);
    int placed = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        const punkttype* q = p->prev;
        // Only the point itself has to be selected; its predecessor need not be. The first point
        // in the list has none and is passed over.
        if (!p->selected || p->slettet != 0 || !q || q->slettet != 0 || q->gkod != 1) continue;
        // Written as a negated "greater than", so a distance that is not a number is skipped too.
        if (!(Dist2D(p->xp, p->yp, q->xp, q->yp) > 1e-6)) continue;
        const double direction = Direction(q->xp - p->xp, q->yp - p->yp);
        double rot = 180 - direction * degreesPerRadian;
        if (rot < 0) rot += 360;
        // Keeps the rotation within 90 to 270, so a segment reads the same whichever end comes
        // first: direction 30 gives 150, and the opposite 210 gives -30, 330, 510 and then 150.
        if (rot < 90 || rot > 270) rot += 180;
        if (rot > 360) rot -= 360;
        // fmod keeps the sign of its first argument, so a negative direction needs a full turn
        // added: -90 degrees becomes 270. The number shown is not affected by the turning of the
        // text above.
        double towards = std::fmod(direction, 2 * std::numbers::pi);
        if (towards < 0) towards += 2 * std::numbers::pi;
        const QString content = lengths ? FormatReal9(Dist2D(p->xp, p->yp, q->xp, q->yp)).trimmed()
                                        : FormatReal8(RadToAngle(towards)).trimmed();
        change.aboutToChange();
        placeAt(d, content, (p->xp + q->xp) / 2, (p->yp + q->yp) / 2, rot);
        ++placed;
    }
    change.finish();
    return placed;
}

QStringList pointListLines(const DrawingState& d) {
    const SuiteTables& s = suite();
    // The widths 12, 11, 11 and 8 are those of the rows below. leftJustified pads but does not
    // cut, so a longer heading or point number pushes the rest of its line to the right.
    QStringList lines{s.colPktnr.leftJustified(12) + s.colFirst.leftJustified(11) + s.colSecond.leftJustified(11) +
                      s.colThird.leftJustified(8)};
    const bool negated = s.axisOrder == QLatin1String("NE");
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->slettet != 0) continue;
        // A height below -999.9 counts as not set and is left blank.
        const QString height = p->zp < -999.9 ? QStringLiteral(" ") : FormatRealWD(8, s.heightDecimals, p->zp);
        lines << p->pktnr.leftJustified(12) + FormatRealWD(11, s.coordDecimals, p->yp) +
                     FormatRealWD(11, s.coordDecimals, negated ? -p->xp : p->xp) + height;
    }
    return lines;
}

bool insertPointListText(DrawingState& d) {
    const QStringList lines = pointListLines(d);
    // The heading is always there, so fewer than two lines means no point to list. Counting lines
    // instead of selCount also refuses a selection of nothing but deleted points.
    if (lines.size() < 2) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return false;
    }
    DrawingChange change(d);
    TextDefaults kept(d);
    d.curTextCode = newTextCodeOf(d);
    const double step = lineStep(d);
    double y = d.posY;
    change.aboutToChange();
    for (const QString& line : lines) {
        // The lines step straight down in yp whatever the rotation is, and posX and posY
        // themselves stay put.
        placeAt(d, line, d.posX, y, d.curTextRot);
        y -= step;
    }
    change.finish();
    return true;
}

int placeTextLines(DrawingState& d, const QStringList& lines, double x, double y) {
    DrawingChange change(d);
    TextDefaults kept(d);
    d.curTextCode = newTextCodeOf(d);
    const double rotation = d.curTextRot;
    // Rotation 0 reads eastward (falling xp); the next line lies a quarter turn clockwise.
    const double r = rotation / degreesPerRadian;
    // At rotation 0 this gives (0, -step), straight below; at 90 it gives (-step, 0).
    const double dx = -std::sin(r) * lineStep(d), dy = -std::cos(r) * lineStep(d);
    int placed = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Splitting at the line feed leaves the carriage return of a Windows line ending on the
        // text.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        change.aboutToChange();
        // The offset follows the index in the list, not the number placed: in "A", "", "B" the B
        // lies two steps from the start.
        placeAt(d, line, x + double(i) * dx, y + double(i) * dy, rotation);
        ++placed;
    }
    change.finish();
    return placed;
}

bool placeTextFile(DrawingState& d, const QString& fileName, double x, double y) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogServices().ShowError(QStringLiteral("Fejl ved filen: ") + fileName);
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    // The count is not used: a file that can be read gives true even when all its lines are blank.
    placeTextLines(d, text.split(QLatin1Char('\n')), x, y);
    return true;
}

} // namespace kvp
