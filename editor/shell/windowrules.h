#pragma once
// Plain rules of the editor's main window: fitting it to the screen, the large tool bar on
// dense screens, where a record editor opens beside a point, whether snapping to the grid
// fits the view, and which entries of the check-marked menus show a setting. Positions and
// sizes are screen pixels.
#include "editor/procedures/gridspacings.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kvp {

// The window's frame fitted to the primary screen (screen) and the desktop (desktop, the
// summed monitors): wider than the screen: left 1 and the screen's width; higher: top 1 and
// the screen's height; a left edge beyond the desktop's width: centred across the screen; a
// top edge beyond the desktop's height: centred down the screen.
QRect fitWindowToScreen(QRect window, QSize screen, QSize desktop);

// The large tool bar (56-pixel buttons) is used when pixels per inch / 96 is above 1.5.
bool useLargeToolBar(double pixelsPerInch);

// Top-left corner of a record editor of size editor opened beside a point at canvas
// position point, in a main window whose frame starts at window: top = window top + y -
// editor height + 30 (never above 0), left = window left + x + 20. An editor that would
// cross the right edge of the screen (screenWidth) ends at that edge; one that starts beyond
// it (on another monitor) ends at the latest at the summed width of all monitors.
QPoint placeBesidePoint(QPoint window, QPoint point, QSize editor, int screenWidth, int totalWidth);

// Snapping to the grid is kept only when the view is at least a tenth of the grid spacing
// wide (both in metres).
bool gridSnapFitsView(double viewWidth, double gridSpacing);


// The point-text kinds "P", "K", "L", "Z", "O", "I" and their entries "Pktnr", "Kode",
// "Løbenr", "Kote", "Oprindelse", "Ingen".
const QStringList& labelModeCaptions();
// The entry (0..5) of a point-text kind; -1 for any other letter.
int labelModeEntry(const QString& mode);
// The letter of entry 0..5.
QString labelModeOfEntry(int entry);

// The nine default area fills ("&Solid" .. "&Ingen udfyldning"), entries of fill style 1..9.
const QStringList& fillStyleCaptions();

// The long part of a hint "short|long" (the whole hint when it has no "|").
QString longHint(const QString& hint);
// The short part (before the first "|").
QString shortHint(const QString& hint);

} // namespace kvp
