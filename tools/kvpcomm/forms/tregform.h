#pragma once
// The keeper of a window's placement in the registry: RCLeft, RCTop, RCWidth, RCHeight,
// RCWindowState and ZOrder under RegKey. It puts the window back where it was when it is
// made, and stores the placement when the window may close.
#include "platform/registry.h"

#include <QObject>
#include <QString>

class QWidget;

namespace kvp::comm {

class TRegForm : public QObject {
    Q_OBJECT
  public:
    enum class Location { CurrentUser, LocalMachine };
    enum class ZOrderMode { Normal = 0, StayOnTop = 1 };

    TRegForm(QWidget* owner, const QString& regKey, platform::Registry& registry = platform::Registry::user());

    bool RegEnabled = true;
    Location RegLocation = Location::CurrentUser; // the one store there is on this system
    QString regKey() const { return m_key; }
    // One trailing backslash removed.
    void setRegKey(const QString& key);
    ZOrderMode zOrder() const { return m_zOrder; }
    // Moves the window into the stay-on-top band or back, without moving or activating it.
    void setZOrder(ZOrderMode mode);

    // Reads the placement and applies it; any failure is passed over.
    void Restore();
    // The owner's close query has been answered: when closing is allowed, the placement is
    // stored.
    void OwnerCloseQuery(bool canClose);

  private:
    QWidget* m_owner;
    QString m_key;
    platform::Registry& m_registry;
    ZOrderMode m_zOrder = ZOrderMode::Normal;
};

} // namespace kvp::comm
