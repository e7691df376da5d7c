#pragma once
// kvpexcel's about window "Om Kvp --> MS Excel".
#include <QDialog>

class QLabel;
class QPushButton;

namespace kvp::excel {

class TaboutForm : public QDialog {
    Q_OBJECT
  public:
    explicit TaboutForm(QWidget* parent = nullptr);

    QLabel* ProductName; // "Kvp - MS EXCEL"
    QLabel* Comments;    // "Overfører Kvp data til Microsoft Excel."
    QLabel* Requirement; // "Excel skal være installeret på computeren"
    QLabel* Version;     // "Version: 2004.07.01"
    QPushButton* OKButton;
};

} // namespace kvp::excel
