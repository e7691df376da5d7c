/*
 * Offers a list of codes in a combo box and returns the position picked, not the text. chooseCode
 * keeps the form on the stack, so it lives for that one call only.
 */
#include "editor/dialogs/codechoicedialog.h"

#include "common/dialogs/records/recordfields.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

TSelKodeFrm::TSelKodeFrm(const QStringList& items, const QString& current, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Vælg kode"));
    Label1 = new QLabel(QStringLiteral("Kode for ny polygon"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems(items);
    // A current that is not among the items leaves the combo box on its first entry.
    if (const int i = int(items.indexOf(current)); i >= 0) ComboBox1->setCurrentIndex(i);
    makeButtons(this, okButton, cancelButton);
    okButton->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(ComboBox1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttonRow(okButton, cancelButton));
}

std::optional<int> chooseCode(const QStringList& items, const QString& current, const QString& label,
                              QWidget* parent) {
    TSelKodeFrm form(items, current, parent);
    if (!label.isEmpty()) form.Label1->setText(label);
    // With an empty list currentIndex is -1, so even "&OK" gives nullopt and a returned value is
    // always a position in items.
    if (form.exec() != QDialog::Accepted || form.ComboBox1->currentIndex() < 0) return std::nullopt;
    return form.ComboBox1->currentIndex();
}

} // namespace kvp
