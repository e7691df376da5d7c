#pragma once
// "ASCII Protokol Parametre": the ASCII protocol's translations, end character, delays and
// time-out. Opening reads the stored options into the running ones; OK takes the fields
// and stores them; "&Afbryd" leaves both alone.
#include "platform/registry.h"
#include "tools/kvpcomm/core/asciioptions.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kvp::comm {

class RadioGroup;

class TAsciiOptionsForm : public QDialog {
    Q_OBJECT
  public:
    TAsciiOptionsForm(AsciiOptions& options, QWidget* parent = nullptr,
                      platform::Registry& registry = platform::Registry::user());
    void OKClick();

    RadioGroup* UploadCR;   // "&CR"
    RadioGroup* UploadLF;   // "&LF"
    RadioGroup* DownloadCR; // "C&R"
    RadioGroup* DownloadLF; // "L&F"
    QCheckBox* StopCtrlZ;
    QLineEdit* EolChar;
    QLineEdit* DelayChar;
    QLineEdit* DelayLine;
    QLineEdit* AscTimeout;
    QPushButton* OKButton;
    QPushButton* AfbrydButton;

  private:
    AsciiOptions& m_options;
    platform::Registry& m_registry;
};

} // namespace kvp::comm
