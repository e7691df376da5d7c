#pragma once
// The shell's about box: the product, its version, the open project and the module libraries
// the shell runs with.
#include "common/data/suitestate.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kvp::shell {

class TKvpAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TKvpAboutBox(const SuiteTables& s = suite(), QWidget* owner = nullptr);

    QLabel* ProductLabel;
    QLabel* VersionLabel;
    QPlainTextEdit* Details;
    QPushButton* OKButton;
};

} // namespace kvp::shell
