#pragma once
// The start-up window shown while the main window is made.
#include <QWidget>

class QLabel;

namespace kvp::comm {

class TCommSplash : public QWidget {
    Q_OBJECT
  public:
    explicit TCommSplash(QWidget* parent = nullptr);
    QLabel* ProductName;
    QLabel* Comments;
    QLabel* Version;
};

} // namespace kvp::comm
