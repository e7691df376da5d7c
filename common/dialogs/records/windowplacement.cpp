#include "common/dialogs/records/windowplacement.h"

#include <QWidget>

namespace kvp {

QString WindowStateKey(const QString& name) {
    return QStringLiteral("Software\\Kvp\\winstate\\") + name;
}

bool RestoreWindowPlacement(QWidget* window, const QString& name, platform::Registry& registry) {
    const std::optional<QByteArray> blob =
        registry.readBinary(WindowStateKey(name), QStringLiteral("geometry"));
    if (!blob || blob->isEmpty()) return false;
    const Qt::WindowStates states = window->windowState();
    const bool ok = window->restoreGeometry(*blob);
    // Only the position and size count: a stored minimised or maximised state is ignored.
    window->setWindowState(states & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    return ok;
}

void SaveWindowPlacement(const QWidget* window, const QString& name, platform::Registry& registry) {
    registry.writeBinary(WindowStateKey(name), QStringLiteral("geometry"), window->saveGeometry());
}

} // namespace kvp
