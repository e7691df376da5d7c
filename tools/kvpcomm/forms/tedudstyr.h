#pragma once
// "Ret tekst": a new name for the active instrument.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kvp::comm {

class TEdudstyr : public QDialog {
    Q_OBJECT
  public:
    explicit TEdudstyr(const QString& text, QWidget* parent = nullptr);
    QString text() const;

    QLineEdit* Edit1;
    QPushButton* OkButton;
    QPushButton* AnnullerButton;
};

} // namespace kvp::comm
