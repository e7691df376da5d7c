#pragma once
// The OK and cancel buttons at the right of an edit window's foot. Neither is a default button:
// Enter in a field must not close the window.
#include <QHBoxLayout>
#include <QPushButton>

namespace kvp::viewer3d {

inline QHBoxLayout* OkCancelRow(QWidget* window, QPushButton*& ok, QPushButton*& cancel,
                                const QString& okText = QStringLiteral("&OK"),
                                const QString& cancelText = QStringLiteral("&Afbryd")) {
    auto* row = new QHBoxLayout;
    ok = new QPushButton(okText, window);
    cancel = new QPushButton(cancelText, window);
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace kvp::viewer3d
