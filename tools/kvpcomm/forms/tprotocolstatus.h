#pragma once
// "Protocol Status": the progress of an ASCII transfer, refreshed every 10 ticks, with a
// button that cancels it.
#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kvp::comm {

class AsciiProtocol;

class TProtocolStatus : public QDialog {
    Q_OBJECT
  public:
    TProtocolStatus(AsciiProtocol& protocol, QWidget* parent = nullptr);
    void refresh();

    QLabel* Direction;
    QLabel* FileName;
    QLabel* Bytes;
    QProgressBar* Progress;
    QPushButton* CancelButton;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    AsciiProtocol& m_protocol;
    QTimer m_timer;
};

} // namespace kvp::comm
