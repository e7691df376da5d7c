/*
 * Collects the points a line can be built from and appends a new line through a chosen sequence of
 * them. lineSourcePoints gives points and numbers as parallel lists, and createLineFromPoints
 * takes such a pair, handing each new point to newPoint through the drawing's cur fields.
 */
#include "editor/procedures/linesequence.h"

#include "common/data/codes.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"

namespace kvp {

LineSourcePoints lineSourcePoints(const DrawingState& d) {
    LineSourcePoints r;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0 || !p->vis || !p->scaleOK) continue;
        // Tested before adding, so exactly lineSourceCapacity eligible points leave tooMany false
        // and only a further one sets it.
        if (int(r.points.size()) >= lineSourceCapacity) {
            r.tooMany = true;
            break;
        }
        r.points.push_back(p);
        r.numbers << p->pktnr.trimmed();
    }
    return r;
}

QString tooManyLinePointsMessage() {
    return QStringLiteral("For mange punkter !\n\rMax. ") + QString::number(lineSourceCapacity - 1) +
           QStringLiteral("punkter.");
}

int createLineFromPoints(DrawingState& d, const std::vector<punkttype*>& sources, const QStringList& numbers,
                         const LineFromPointsOptions& options) {
    // The shorter list decides, so both subscripts below stay in range.
    const int n = int(std::min<qsizetype>(qsizetype(sources.size()), numbers.size()));
    if (n == 0) return 0;
    const QString label = QStringLiteral("Indtast Liniefølge");
    d.commandName = label;
    shellServices().copyUndoData(d, label);
    for (int i = 0; i < n; ++i) {
        punkttype* source = sources[std::size_t(i)];
        d.curX = source->xp;
        d.curY = source->yp;
        d.curZ = source->zp;
        d.curPktnr = numbers[i];
        const QString base = options.sameCode ? PktnrBase(source->pkode) : d.activeCode;
        // Three sources get the digits 1, 1 and 9.
        d.curPkode = MakePktnr(base, QLatin1Char(i + 1 < n ? '1' : '9'), QLatin1Char('0'));
        d.curOprind = getDefaultOrigin(d);
        // Read afresh for each point, so that the new points follow one another in list order.
        punkttype* after = d.pointTail;
        newPoint(d, after);
        if (options.deleteSources && source->slettet == 0) deletePoint(d, *source, false);
    }
    d.drawingChanged = true;
    renderServices().plotpunkter(0);
    return n;
}

} // namespace kvp
