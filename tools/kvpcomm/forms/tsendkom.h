#pragma once
// "Send Kommando til udstyr": a command for the instrument, whether to wait for its ready
// text, and whether the next transfer runs line by line.
#include "tools/kvpcomm/core/instrumentcommand.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kvp::comm {

class TSendKom : public QDialog {
    Q_OBJECT
  public:
    explicit TSendKom(QWidget* parent = nullptr);
    CommandRequest request() const;

    QLineEdit* Kommando;
    QCheckBox* VentCheck;
    QLineEdit* KlarTegn;
    QCheckBox* GsiCheck;
    QPlainTextEdit* HjaelpMemo;
    QPushButton* OKButton;
    QPushButton* LukButton;
};

} // namespace kvp::comm
