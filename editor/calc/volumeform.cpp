/*
 * Lays out four code fields over a button row; nothing is checked or calculated here, so the
 * caller reads the raw texts from Edit1 to Edit4.
 */
#include "editor/calc/volumeform.h"

#include "editor/calc/calcfields.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

TVolumenF::TVolumenF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Volumen-beregning"));
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    Edit4 = new QLineEdit(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kode for net 1"), Edit1);
    form->addRow(QStringLiteral("Kode for net 2"), Edit2);
    form->addRow(QStringLiteral("Kode for påfyldning "), Edit3);
    form->addRow(QStringLiteral("Kode for afgravning "), Edit4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // The constructor gives OKButton and CancelButton no value before this call, so nothing above
    // may use them.
    layout->addLayout(okCancelRow(this, OKButton, CancelButton));
}

} // namespace kvp
