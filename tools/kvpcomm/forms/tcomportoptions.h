#pragma once
// "Kommunikationsparametre": chooses the active instrument of tovr2.par, edits its serial
// settings and sets flow control. The instrument changes are made in the suite's table as
// they are chosen (and stay there after "&Afbryd"); "&Gem indstillinger" writes tovr2.par;
// OK hands back the dialog's port settings with the flow options, which are then stored.
#include "common/data/suitestate.h"
#include "platform/registry.h"
#include "tools/kvpcomm/core/portsettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kvp::comm {

class RadioGroup;

class TComPortOptions : public QDialog {
    Q_OBJECT
  public:
    TComPortOptions(int& activeInstrument, const PortSettings& port, QWidget* parent = nullptr,
                    SuiteTables& s = suite(), platform::Registry& registry = platform::Registry::user());

    // Reads the stored flow options, runs the dialog, and after OK takes the chosen
    // settings into port() and stores the flow options. Gives whether it was confirmed.
    bool Execute();
    bool confirmed() const { return m_confirmed; }
    const PortSettings& port() const { return m_port; }

    void udstyrChange(int index);
    void Readkvpcomm();
    void BaudsClick(int index);
    void DatabitsClick(int index);
    void ComboBox1Change(int index);
    void Edit3Change(const QString& text);
    void Button2Click(); // "Ret"
    void Button1Click(); // "&Gem indstillinger"
    void OKClick();
    void SavetoKvpComm();

    QComboBox* udstyr;
    QPushButton* Button2;
    QComboBox* ComboBox1; // "Vælg comport"
    RadioGroup* Bauds;
    RadioGroup* Databits;
    RadioGroup* Paritet;
    RadioGroup* Stopbits;
    QLineEdit* Edit3; // extension
    QCheckBox* DTRDSR;
    QCheckBox* RTSCTS;
    QCheckBox* SoftwareXmit;
    QCheckBox* SoftwareRcv;
    QLineEdit* Edit1; // Xon
    QLineEdit* Edit2; // Xoff
    QComboBox* PortComboBox; // the machine's devices (hidden)
    QPushButton* Button1;
    QPushButton* OKButton;
    QPushButton* AfbrydButton;

  private:
    kvpcomm_type& active();
    void takeConfirmedSettings();

    int& m_active;
    PortSettings m_port;
    SuiteTables& m_s;
    platform::Registry& m_registry;
    bool m_confirmed = false;
    bool m_loading = false; // controls being set from the entry
};

} // namespace kvp::comm
