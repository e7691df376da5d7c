#pragma once
// What the accept dialogs need of the main window: the window they open beside (its frame's
// top-left corner), and the marker drawn over the object they ask about, shown while a dialog
// is open. Positions are pixels of the map image.
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

namespace kvp {

struct AcceptHost {
    QWidget* owner = nullptr;               // the main window (null: the dialog has no owner)
    std::function<void(QPoint)> showMarker; // centres the marker on a map pixel and shows it
    std::function<void()> hideMarker;
};

// Shows the marker on found and moves dialog (already laid out) beside it by the accept
// dialogs' placement rule, on the desktop as the screens and the mouse cursor are now.
void placeAcceptDialog(QWidget& dialog, const AcceptHost& host, QPoint found);

// Hides the host's marker when it goes out of scope, also when an exception leaves the
// dialog.
class AcceptMarkerGuard {
  public:
    explicit AcceptMarkerGuard(const AcceptHost& host) : m_host(host) {}
    ~AcceptMarkerGuard() {
        if (m_host.hideMarker) m_host.hideMarker();
    }
    AcceptMarkerGuard(const AcceptMarkerGuard&) = delete;
    AcceptMarkerGuard& operator=(const AcceptMarkerGuard&) = delete;

  private:
    const AcceptHost& m_host;
};

// Setting 37..41 of tovr.par (point number, code, first axis, second axis, height labels).
QString axisLabel(int setting);

} // namespace kvp
