/*
 * Runs a small modal chooser whose radio buttons are made from a list of strings, and gives back
 * the position of the chosen one. The button group's ids carry the list positions, so selecting
 * and reading need no separate index. Items must be set before the start index, because an index
 * without a button selects nothing.
 */
#include "editor/dialogs/radiodialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvp {

TradioFrm::TradioFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Valg"));
    RadioGroup1 = new QGroupBox(QStringLiteral("Valg"), this);
    // The layout installs itself on the group box, which owns it; setItems finds it again through
    // layout().
    new QVBoxLayout(RadioGroup1);
    buttons = new QButtonGroup(this);
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(okButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addLayout(row);
}

void TradioFrm::setItems(const QStringList& items) {
    // buttons() returns a copy of the list, so removing and deleting inside the loop does not
    // disturb it. Deleting a button also takes it out of the layout.
    for (QAbstractButton* b : buttons->buttons()) {
        buttons->removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], RadioGroup1);
        RadioGroup1->layout()->addWidget(b);
        // The explicit id ties the button to its list position. Without it the group would hand
        // out negative ids of its own.
        buttons->addButton(b, i);
    }
}

int TradioFrm::itemIndex() const {
    return buttons->checkedId();
}

void TradioFrm::setItemIndex(int index) {
    // An index without a button, such as -1 or 5 among three items, leaves the selection as it
    // was.
    if (QAbstractButton* b = buttons->button(index)) b->setChecked(true);
}

std::optional<int> chooseFromRadio(const QStringList& items, int start, QWidget* parent) {
    TradioFrm form(parent);
    form.setItems(items);
    form.setItemIndex(start);
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    // OK with nothing selected gives an optional holding -1, not nullopt, so callers need to tell
    // the two apart.
    return form.itemIndex();
}

} // namespace kvp
