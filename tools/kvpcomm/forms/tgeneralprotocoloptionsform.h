/*
 * Declares a dialog that works on a GeneralOptions object belonging to its caller, with its
 * widgets public so that other code can reach them.
 */
#pragma once
// "Generelle Protokol Parametre": keep broken-off files, and RTS during disk writes.
#include "platform/registry.h"
#include "tools/kvpcomm/core/asciioptions.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace kvp::comm {

class TGeneralProtocolOptionsForm : public QDialog {
    Q_OBJECT
  public:
    TGeneralProtocolOptionsForm(GeneralOptions& options, QWidget* parent = nullptr,
                                platform::Registry& registry = platform::Registry::user());
    void OKClick();

    QCheckBox* SavePartials;
    QCheckBox* RTSWrite;
    QPushButton* OKButton;
    QPushButton* AfbrydButton;

  private:
    // Held by reference, so the options must outlive the dialog.
    GeneralOptions& m_options;
    platform::Registry& m_registry;
};

} // namespace kvp::comm
