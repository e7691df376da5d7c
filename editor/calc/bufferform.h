#pragma once
// "Buffer": the outline at a distance around every object of one code (bufferByCode of the
// drawing procedures). The window stays open until "&Luk"; every "&OK" takes its own undo
// copy and marks the drawing changed.
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kvp {

class ConstructionHost;

class TBufferFrm1 : public QDialog {
  public:
    explicit TBufferFrm1(ConstructionHost& host, QWidget* parent = nullptr);

    void FormShow();
    // Reads the distance (a point or a comma as the decimal sign); one that is not a number
    // is reported and nothing changes.
    void OKButtonClick();

    QComboBox *ComboBox1, *ComboBox3;
    QLineEdit *Edit1, *Edit2; // distance; Edit2 hidden, not used by the buffer
    QCheckBox* CheckBox1;
    QGroupBox* RadioGroup1;
    QButtonGroup* ends; // ids 0..2
    QPushButton *OKButton, *Button2;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    ConstructionHost& m_host;
};

} // namespace kvp
