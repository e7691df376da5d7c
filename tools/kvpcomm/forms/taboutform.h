#pragma once
// "Om Kvp ...": the program's about window.
#include <QDialog>

class QLabel;
class QPushButton;

namespace kvp::comm {

class TAboutForm : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutForm(QWidget* parent = nullptr);
    QLabel* ProductName;
    QLabel* Comments;
    QLabel* Version;
    QPushButton* OKButton;
};

} // namespace kvp::comm
