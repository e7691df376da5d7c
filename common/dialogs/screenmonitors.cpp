#include "common/dialogs/screenmonitors.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <climits>

namespace kvp {

namespace {

// Distance in pixels between two rectangles (0 when they touch or overlap).
int gapBetween(const QRect& a, const QRect& b) {
    const int dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const int dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx + dy;
}

} // namespace

int NearestMonitor(const QList<QRect>& monitors, QPoint cursor) {
    const QRect square(cursor - QPoint(50, 50), QSize(100, 100));
    int best = 0;
    long long bestOverlap = -1;
    int bestGap = INT_MAX;
    for (int i = 0; i < monitors.size(); ++i) {
        const QRect overlap = monitors[i].intersected(square);
        const long long area = overlap.isEmpty() ? 0 : 1LL * overlap.width() * overlap.height();
        const int gap = gapBetween(monitors[i], square);
        if (area > bestOverlap || (area == bestOverlap && gap < bestGap)) {
            best = i;
            bestOverlap = area;
            bestGap = gap;
        }
    }
    return best;
}

MonitorInfo MonitorsAt(const QList<QRect>& monitors, QPoint cursor) {
    MonitorInfo info;
    info.count = int(monitors.size());
    for (const QRect& r : monitors)
        info.totalWidth += r.width();
    info.current = monitors.isEmpty() ? 0 : NearestMonitor(monitors, cursor);
    return info;
}

MonitorInfo ScreenMonitors() {
    QList<QRect> rects;
    for (const QScreen* screen : QGuiApplication::screens())
        rects.append(screen->geometry());
    return MonitorsAt(rects, QCursor::pos());
}

} // namespace kvp
