#pragma once
// kvpexcel's progress window "Status": a bar from 0 to 100 and "Afbryd", which asks the
// export to stop after the line it is on. It stays on top of the program's window, which is
// disabled meanwhile, so it has no owner of its own.
#include <QDialog>

class QProgressBar;
class QPushButton;

namespace kvp::excel {

class TprogressForm : public QDialog {
    Q_OBJECT
  public:
    explicit TprogressForm(QWidget* parent = nullptr);

    // "Afbryd" was pressed since the window was last shown.
    bool cancelled() const { return m_cancelTag != 0; }

    QProgressBar* ProgressBar1;
    QPushButton* AfbrydButton;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    int m_cancelTag = 0; // 1 after "Afbryd"; 0 again whenever the window is shown
};

} // namespace kvp::excel
