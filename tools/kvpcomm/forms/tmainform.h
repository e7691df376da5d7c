#pragma once
// "Kvp Seriel Kommunikation": the terminal on the serial port, and the two transfers of a
// raw-data file between the instrument and the project folder ("Send" and "Hent"), each by
// the ASCII protocol or, when the command dialog asks for it, line by line.
#include "tools/kvpcomm/core/asciiprotocol.h"
#include "tools/kvpcomm/core/commport.h"
#include "tools/kvpcomm/core/commstate.h"
#include "tools/kvpcomm/core/portsettings.h"

#include <QMainWindow>
#include <QSerialPort>
#include <QStringList>

#include <array>

class QAction;
class QLabel;
class QPushButton;
class QToolButton;

namespace kvp::comm {

class TProtocolStatus;
class TRegForm;
class TTerminal;

class TMainForm : public QMainWindow {
    Q_OBJECT
  public:
    // How the start-up ended.
    enum class StartResult { Running, Ended, Failed };

    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The start-up with the program's arguments (the first one is the project folder).
    StartResult FormCreate(const QStringList& arguments);
    static int splashMilliseconds; // how long the start-up window stays (tests set 0)

    bool LoadProjectParameters();
    void FileOpen();
    bool OpenPort();
    void ClosePort();
    void ShowPortLine();
    void S1Click();
    void TakeOverFlowSettings();
    void SendCommand();
    void UploadBtnClick();
    void DownloadBtnClick();
    void StartAsciiReceive(const QString& file);
    void ProtocolProtocolFinish(AsciiProtocol::Outcome outcome);
    void AfbrydBClick();
    void Rydvindue1Click();
    void C3Click();
    void Duplex1Click();
    void F2Click();
    void Ascii1Click();
    void Generellle1Click();
    void AboutItemClick();
    void E2Click();

    CommState& state() { return m_state; }
    const PortSettings& portSettings() const { return m_settings; }
    bool endRequested() const { return m_end; }
    QString statusSection(int i) const;

    TTerminal* Terminal1;
    std::array<QLabel*, 4> StatusLine{};
    QToolButton* UploadBtn;
    QToolButton* DownloadBtn;
    QToolButton* ParametersBtn;
    QToolButton* SpeedButton1;
    QPushButton* Button1;
    QPushButton* AfbrydB;
    QSerialPort ComPort;
    AsciiProtocol Protocol;
    TProtocolStatus* ApdProtocolStatus1;
    TRegForm* RegForm1;
    QAction* Duplex1;

  protected:
    void showEvent(QShowEvent* event) override; // FormActivate
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    void portReadyRead();
    // The file dialog of both transfers; empty when cancelled.
    QString chooseRawFile(bool save);
    void requestEnd() { m_end = true; }

    CommState m_state;
    PortSettings m_settings;
    SerialCommPort m_port{ComPort};
    bool m_end = false;
};

} // namespace kvp::comm
