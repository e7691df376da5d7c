#pragma once
// Monitor queries for placing windows on multi-monitor desktops.
#include <QList>
#include <QPoint>
#include <QRect>

namespace kvp {

struct MonitorInfo {
    int count = 0;      // number of monitors
    int current = 0;    // 0-based number of the monitor nearest to the mouse cursor
    int totalWidth = 0; // sum of all monitor widths in pixels
};

// The monitor nearest to a 100 by 100 pixel square centred on `cursor`: the one that
// overlaps it most, or else the one whose edge is closest.
int NearestMonitor(const QList<QRect>& monitors, QPoint cursor);

// The same answer for given monitor rectangles (testable without screens).
MonitorInfo MonitorsAt(const QList<QRect>& monitors, QPoint cursor);

// The desktop's monitors and the mouse cursor as Qt sees them.
MonitorInfo ScreenMonitors();

} // namespace kvp
