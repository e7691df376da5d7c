/*
 * Turns the drawing's linked lists of texts and points into fixed-width lines and writes them to a
 * file. Texts come first and points second, and each record passes the same scope test before a
 * line is built for it. The line builder only reads the drawing; the writer hands it the scope
 * unchanged and reports a file failure in the error window.
 */
#include "editor/procedures/plotdata.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/viewtransform.h"
#include "platform/textfile.h"

namespace kvp {

namespace {

QString withoutTrailingBlanks(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == QLatin1Char(' '))
        --n;
    return t.left(n);
}

// The first and second coordinate of a line (internal axes in).
QString coordinates(double xp, double yp, const QString& between) {
    // toUserAxes changes the pair in place, so the values go in as yp first and xp second, the
    // order that stands when it leaves them alone.
    double second = xp, first = yp;
    toUserAxes(second, first);
    const int decimals = suite().coordDecimals;
    return FormatRealWD(12, decimals, first) + between + FormatRealWD(12, decimals, second);
}

// A non-zero slettet marks a deleted record. Selection matters only for plotSelectedVisible; any
// other scope value takes every visible record.
bool inScope(bool vis, int32_t slettet, bool selected, int plotScope) {
    return vis && slettet == 0 && (plotScope != plotSelectedVisible || selected);
}

} // namespace

QStringList plotDataLines(const DrawingState& d, int plotScope) {
    QStringList lines;
    for (const txt_type* t = d.textHead; t; t = t->next) {
        if (!inScope(t->vis, t->slettet, t->selected, plotScope)) continue;
        lines << QStringLiteral("10 ") + QStringLiteral("%1").arg(t->pkode.trimmed(), 10) + QLatin1Char(' ') +
                     coordinates(t->xp, t->yp, QStringLiteral(" ")) + QLatin1Char(' ') +
                     FormatRealWD(3, 0, t->rot) + QLatin1Char(' ') + FormatInt(t->size, 5) +
                     QLatin1Char(' ') + FormatInt(t->just, 2) + QLatin1Char(' ') +
                     withoutTrailingBlanks(t->txt);
    }
    const int heightDecimals = suite().heightDecimals;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!inScope(p->vis, p->slettet, p->selected, plotScope)) continue;
        double xp = p->xp, yp = p->yp;
        QString number = p->pktnr.trimmed();
        if (p->orto) {
            if (!getOrthoPoint(d, p->pktnr, p->xp, p->yp, xp, yp)) continue;
            number = QStringLiteral("-");
        }
        // A zp of -999 gives dashes while -998.5 is printed as a number. Both forms are fourteen
        // characters wide at normal sizes, which keeps the origin in its column.
        const QString height = p->zp <= -999 ? QStringLiteral("  ------------")
                                             : QStringLiteral("  ") + FormatRealWD(12, heightDecimals, p->zp);
        lines << QStringLiteral(" 6 ") + number.leftJustified(12) + QLatin1Char(' ') +
                     p->pkode.trimmed().leftJustified(10) + QLatin1Char(' ') +
                     coordinates(xp, yp, QStringLiteral("  ")) + height + QLatin1Char(' ') +
                     p->oprind.trimmed().leftJustified(10);
    }
    return lines;
}

bool writePlotData(const DrawingState& d, const QString& fileName, int plotScope) {
    if (platform::writeTextFile(fileName, plotDataLines(d, plotScope)) == platform::FileError::None)
        return true;
    dialogServices().ShowError(QStringLiteral("Fejl ved filen: ") + fileName);
    return false;
}

} // namespace kvp
