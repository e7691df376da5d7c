/*
 * Edits a copy of the menu choice in a modal list. setChoice keeps the incoming choice and spreads
 * it over the boxes; choice starts from that kept copy and overwrites what the boxes can express,
 * so flags of numbers without a line come back as they were. runSelMenu joins the two and leaves
 * the caller's choice untouched.
 */
#include "editor/shell/app/menuselectdialog.h"

#include "common/dialogs/records/recordfields.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

TselMenuF::TselMenuF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Menuer"));
    CheckListBox1 = new QListWidget(this);
    for (const ToolWindowInfo& w : toolWindows()) {
        auto* item = new QListWidgetItem(QString::fromUtf8(w.listText), CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // The window number travels with its line, and the flags are indexed by it, not by the
        // line's position. It is not range-checked here, so each number must be a valid index into
        // ToolWindowFlags.
        item->setData(Qt::UserRole, w.number);
        // A list item shows its box only after a check state has been set.
        item->setCheckState(Qt::Unchecked);
    }
    allOnButton = new QPushButton(QStringLiteral("<+>"), this);
    allOnButton->setToolTip(QStringLiteral("Tænd alle"));
    allOffButton = new QPushButton(QStringLiteral("<->"), this);
    allOffButton->setToolTip(QStringLiteral("Sluk alle"));
    // Changes the boxes alone; nothing reaches a MenuChoice until choice reads them. The two
    // connections below hold copies of this lambda, since the local one ends with the constructor.
    const auto checkAll = [this](Qt::CheckState state) {
        for (int i = 0; i < CheckListBox1->count(); ++i)
            CheckListBox1->item(i)->setCheckState(state);
    };
    connect(allOnButton, &QPushButton::clicked, this, [checkAll] { checkAll(Qt::Checked); });
    connect(allOffButton, &QPushButton::clicked, this, [checkAll] { checkAll(Qt::Unchecked); });
    arrangeBox = new QCheckBox(QStringLiteral("Arrangér menu'er"), this);
    keepBox = new QCheckBox(QStringLiteral("Fasthold placeringer"), this);
    makeButtons(this, okButton, cancelButton);
    okButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CheckListBox1);
    auto* all = new QHBoxLayout;
    all->addWidget(allOnButton);
    all->addWidget(allOffButton);
    all->addStretch();
    layout->addLayout(all);
    layout->addWidget(arrangeBox);
    layout->addWidget(keepBox);
    layout->addLayout(buttonRow(okButton, cancelButton));
    // Gives a dialog that never gets a setChoice call the default choice: no window ticked,
    // placements kept.
    setChoice(MenuChoice());
}

void TselMenuF::setChoice(const MenuChoice& choice) {
    m_in = choice;
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* item = CheckListBox1->item(i);
        item->setCheckState(choice.shown[item->data(Qt::UserRole).toInt()] ? Qt::Checked : Qt::Unchecked);
    }
    arrangeBox->setChecked(false);
    keepBox->setChecked(choice.KeepMenuPlacements);
}

MenuChoice TselMenuF::choice() const {
    MenuChoice c = m_in;
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        const QListWidgetItem* item = CheckListBox1->item(i);
        c.shown[item->data(Qt::UserRole).toInt()] = item->checkState() == Qt::Checked;
    }
    c.arrange = arrangeBox->isChecked();
    c.KeepMenuPlacements = keepBox->isChecked();
    return c;
}

std::optional<MenuChoice> runSelMenu(const MenuChoice& current, QWidget* parent) {
    TselMenuF dialog(parent);
    dialog.setChoice(current);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}

} // namespace kvp
