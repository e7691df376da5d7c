#include "shell/setfilter.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp::shell {

TsetFilterF::TsetFilterF(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Filter"));
    setModal(true);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CheckAllButton = new QPushButton(QStringLiteral("<+>"), this);
    UncheckAllButton = new QPushButton(QStringLiteral("<->"), this);
    UncheckAllButton->setToolTip(QStringLiteral("Fravælg alle"));
    UncheckAllButton->setStatusTip(QStringLiteral("Fravælg alle"));
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    OKButton->setDefault(true);
    connect(CheckAllButton, &QPushButton::clicked, this, &TsetFilterF::CheckAllClick);
    connect(UncheckAllButton, &QPushButton::clicked, this, &TsetFilterF::UncheckAllClick);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // Escape closes a dialog through reject(), as "&Afbryd" does.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckAllButton);
    buttons->addWidget(UncheckAllButton);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CheckListBox1, 1);
    layout->addLayout(buttons);
    resize(360, 320);
}

void TsetFilterF::setLines(const QStringList& lines, const QList<bool>& checked) {
    CheckListBox1->clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto* item = new QListWidgetItem(lines[i], CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(i < checked.size() && checked[i] ? Qt::Checked : Qt::Unchecked);
    }
}

QList<bool> TsetFilterF::checks() const {
    QList<bool> out;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        out << (CheckListBox1->item(i)->checkState() == Qt::Checked);
    return out;
}

void TsetFilterF::setAll(bool on) {
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void TsetFilterF::CheckAllClick() {
    setAll(true);
}

void TsetFilterF::UncheckAllClick() {
    setAll(false);
}

void TsetFilterF::showEvent(QShowEvent* event) {
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->window()->geometry();
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
}

} // namespace kvp::shell
