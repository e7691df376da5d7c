#pragma once
// "Select Port": shown when the configured port will not open. Lists COM1..COM4 with their
// devices and every serial device of the machine not yet in the table (as the next COM
// numbers); the choice is put into the COM table.
#include "platform/registry.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace kvp::comm {

class TSelectPort : public QDialog {
    Q_OBJECT
  public:
    explicit TSelectPort(QWidget* parent = nullptr, platform::Registry& registry = platform::Registry::user());
    // After OK: the chosen COM number (its device now in the table); 0 when nothing chosen.
    int chosenNumber() const;
    void accept() override;

    QLabel* Label1;
    QLabel* Label2;
    QListWidget* PortList;
    QPushButton* OKButton;
    QPushButton* CancelButton;

  private:
    platform::Registry& m_registry;
    int m_chosen = 0;
};

} // namespace kvp::comm
