/*
 * Asks for a group in a modal dialog. askGroup builds it on the stack, fills in the items, the
 * text and the label, runs it and reads the box after acceptance; the constructor's "0" and
 * "Antal" hold until then.
 */
#include "editor/dialogs/groupdialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

TselGrpF::TselGrpF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Aktiv Gruppe"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    ComboBox1->setEditText(QStringLiteral("0"));
    Label2 = new QLabel(QStringLiteral("Antal"), this);
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Gruppe"), this), 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(Label2, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

std::optional<QString> askGroup(const QStringList& items, const QString& shown, const QString& label,
                                QWidget* parent) {
    TselGrpF dialog(parent);
    dialog.ComboBox1->addItems(items);
    // Must follow addItems: the first item added to an empty combo box becomes current and would
    // replace the text set earlier.
    dialog.ComboBox1->setEditText(shown);
    dialog.Label2->setText(label);
    if (parent) dialog.move(parent->geometry().center() - dialog.rect().center());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The text comes back as typed: it may be empty, no number, or not among the items.
    return dialog.ComboBox1->currentText();
}

} // namespace kvp
