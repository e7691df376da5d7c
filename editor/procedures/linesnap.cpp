/*
 * Walks the selected points in list order, recognises line ends by their digits and moves each end
 * onto the target the construction snap finds. The drawing's construction tolerance is borrowed
 * for the walk and put back afterwards, also after an abort.
 */
#include "editor/procedures/linesnap.h"

#include "editor/procedures/drawingservices.h"
#include "editor/procedures/search.h"

namespace kvp {

int snapSelectedLineEnds(DrawingState& d, double distance) {
    ShellServices& shell = shellServices();
    const double savedTolerance = d.constructTolerance2;
    // The tolerance is held squared: a distance of 0.5 is stored as 0.25.
    d.constructTolerance2 = distance * distance;
    int snapped = 0, walked = 0;
    // Starting at 9 lets a digit 1 on the first selected point count as a line start.
    int32_t previous = 9;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->orto) continue;
        const int32_t digit = p->gkod;
        const bool end = (digit == 1 && previous != 1) || digit == 9 || digit == 0;
        previous = digit;
        if (++walked % 100 == 0) {
            shell.wr_status(QString::number(walked) + QStringLiteral(" Punkter behandlet..."));
            if (shell.abortRequested()) break;
        }
        if (!end) continue;
        SnapReference r;
        r.x = p->xp;
        r.y = p->yp;
        r.z = p->zp;
        r.bloknr = p->bloknr;
        r.self = p;
        const SnapResult target = snapForConstruction(d, r, false, false);
        if (!target.found) continue;
        p->xp = target.x;
        p->yp = target.y;
        p->zp = target.z;
        ++snapped;
    }
    d.constructTolerance2 = savedTolerance;
    if (snapped > 0) d.drawingChanged = true;
    return snapped;
}

} // namespace kvp
