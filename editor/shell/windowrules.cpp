/*
 * Small calculations and caption tables for the main window, each depending on its arguments alone
 * and changing no window itself. The callers apply the returned rectangle, point, entry or text.
 * The label mode functions share one string of letters, whose order ties a stored letter to its
 * menu entry.
 */
#include "editor/shell/windowrules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kvp {

QRect fitWindowToScreen(QRect window, QSize screen, QSize desktop) {
    // Shrinking comes before centring, so the centring below works with a size that fits the
    // screen. setLeft alone would keep the right edge; setWidth then moves it.
    if (window.width() > screen.width()) {
        window.setLeft(1);
        window.setWidth(screen.width());
    }
    if (window.height() > screen.height()) {
        window.setTop(1);
        window.setHeight(screen.height());
    }
    if (window.left() > desktop.width()) window.moveLeft((screen.width() - window.width()) / 2);
    if (window.top() > desktop.height()) window.moveTop((screen.height() - window.height()) / 2);
    return window;
}

bool useLargeToolBar(double pixelsPerInch) {
    // The limit itself is excluded: 144 pixels per inch gives exactly 1.5 and keeps the small bar.
    return pixelsPerInch / 96.0 > 1.5;
}

QPoint placeBesidePoint(QPoint window, QPoint point, QSize editor, int screenWidth, int totalWidth) {
    const int top = std::max(0, window.y() + point.y() - editor.height() + 30);
    int left = window.x() + point.x() + 20;
    // Example: left = 1820 with an editor 400 wide on a 1920 screen would end at 2220, so left
    // becomes 1520.
    if (left < screenWidth) {
        if (left + editor.width() > screenWidth) left = screenWidth - editor.width();
    } else if (left + editor.width() > totalWidth) {
        left = totalWidth - editor.width();
    }
    // An editor wider than the space available would get a negative left edge; it starts at 0
    // instead.
    return {std::max(0, left), top};
}

bool gridSnapFitsView(double viewWidth, double gridSpacing) {
    return viewWidth >= gridSpacing / 10.0;
}

const QStringList& labelModeCaptions() {
    static const QStringList c{QStringLiteral("Pktnr"),      QStringLiteral("Kode"),
                               QStringLiteral("Løbenr"),     QStringLiteral("Kote"),
                               QStringLiteral("Oprindelse"), QStringLiteral("Ingen")};
    return c;
}

namespace {
// The position of a letter is its entry, so the order must match labelModeCaptions.
const QString labelLetters = QStringLiteral("PKLZOI");
}

int labelModeEntry(const QString& mode) {
    // indexOf would find an empty text at 0 and a run such as "KL" at 1, so only single letters
    // pass.
    if (mode.size() != 1) return -1;
    return int(labelLetters.indexOf(mode.at(0)));
}

QString labelModeOfEntry(int entry) {
    return entry >= 0 && entry < labelLetters.size() ? QString(labelLetters.at(entry)) : QString();
}

const QStringList& fillStyleCaptions() {
    static const QStringList c{QStringLiteral("&Solid"),
                               QStringLiteral("&Diagonalkryds"),
                               QStringLiteral("&Kryds"),
                               QStringLiteral("Dia&gonal"),
                               QStringLiteral("&100 % Gennemsigtig"),
                               QStringLiteral("&75% Gennemsigtig"),
                               QStringLiteral("&50% Gennemsigtig"),
                               QStringLiteral("&25% Gennemsigtig"),
                               QStringLiteral("&Ingen udfyldning")};
    return c;
}

QString longHint(const QString& hint) {
    // Only the first bar divides: "a|b|c" has the long part "b|c".
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QString shortHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

} // namespace kvp
