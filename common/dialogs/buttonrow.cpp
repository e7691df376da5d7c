/*
 * Builds a stretch followed by a default OK button; the row has no parent until the caller adds it
 * to a layout.
 */
#include "common/dialogs/buttonrow.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace kvp {

QHBoxLayout* okButtonRow(QDialog* dialog, QPushButton*& ok) {
    ok = new QPushButton(QStringLiteral("&OK"), dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    return row;
}

} // namespace kvp
