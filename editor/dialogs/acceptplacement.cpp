/*
 * Gathers what the placement rule needs (the owner's frame corner, the found pixel, the dialog's
 * size and the screen widths) and moves the dialog to the answer; it also looks up label texts in
 * the settings.
 */
#include "editor/dialogs/acceptplacement.h"

#include "common/data/suitestate.h"
#include "common/dialogs/screenmonitors.h"
#include "editor/shell/floatingrules.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kvp {

void placeAcceptDialog(QWidget& dialog, const AcceptHost& host, QPoint found) {
    if (host.showMarker) host.showMarker(found);
    const MonitorInfo monitors = ScreenMonitors();
    AcceptDesktop desktop;
    desktop.monitor = monitors.current;
    desktop.totalWidth = monitors.totalWidth;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) desktop.primaryWidth = primary->geometry().width();
    // Without an owner the rule is worked out from the point (0, 0).
    const QPoint main = host.owner ? host.owner->frameGeometry().topLeft() : QPoint();
    dialog.move(acceptDialogPosition(main, found, dialog.frameGeometry().size(), desktop));
}

QString axisLabel(int setting) {
    return suite().tovrPar[setting].value;
}

} // namespace kvp
