#pragma once
// "System transformationer": moves the whole drawing from one reference system to another
// (systemtransform.h) and can then switch the project's coordinate system to the target.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvp {

struct DrawingState;

class TKMSTransF : public QDialog {
  public:
    explicit TKMSTransF(DrawingState& d, QWidget* parent = nullptr);

    // "&Transformér": refusals are shown and keep the dialog open; a done run closes it.
    void Button1Click();

    QLabel *Label1, *Label2, *Label5;
    QComboBox *ComboBox1, *ComboBox2;
    QCheckBox *CheckBox1, *CheckBox2;
    QLineEdit* Edit1;
    QPushButton *Button1, *Button2;

  private:
    DrawingState& m_d;
};

} // namespace kvp
