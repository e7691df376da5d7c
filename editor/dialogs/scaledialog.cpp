/*
 * Builds a modal form with three numeric fields, runs it and turns the texts into three doubles.
 * askScaleFactors drives it: it fills the fields, ticks the lock, runs the form and reads the
 * factors after acceptance. While the form is open, an event filter on the first two fields keeps
 * their texts equal; the third field stays independent.
 */
#include "editor/dialogs/scaledialog.h"

#include "common/data/numformat.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/recordfields.h"
#include "editor/dialogs/acceptplacement.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

TScaleFrm::TScaleFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Skalering"));
    keys = new FieldKeys(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        labels[std::size_t(i)] = new QLabel(axisLabel(39 + i).trimmed(), this);
        edits[std::size_t(i)] = new QLineEdit(this);
        keys->addNumeric(edits[std::size_t(i)]);
        grid->addWidget(labels[std::size_t(i)], i, 0);
        grid->addWidget(edits[std::size_t(i)], i, 1);
    }
    // The lock copies after the field check has run (its filter was installed first).
    edits[0]->installEventFilter(this);
    edits[1]->installEventFilter(this);
    lockBox = new QCheckBox(QStringLiteral("Lås"), this);
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(lockBox);
    row->addStretch();
    row->addWidget(okButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(row);
}

bool TScaleFrm::eventFilter(QObject* watched, QEvent* event) {
    // The copy happens when a field loses focus, not while typing, and ticking the box copies
    // nothing by itself. With 2.0 typed over 1.0 in the first field, leaving it makes both plane
    // fields 2.0.
    if (event->type() == QEvent::FocusOut && lockBox->isChecked()) {
        if (watched == edits[0]) edits[1]->setText(edits[0]->text());
        if (watched == edits[1]) edits[0]->setText(edits[1]->text());
    }
    // The event is passed on, so the field still does its own focus-out work.
    return QDialog::eventFilter(watched, event);
}

std::array<double, 3> TScaleFrm::factors() const {
    return {realOf(edits[0]->text()), realOf(edits[1]->text()), realOf(edits[2]->text())};
}

std::optional<std::array<double, 3>> askScaleFactors(QWidget* parent) {
    TScaleFrm form(parent);
    for (QLineEdit* e : form.edits)
        e->setText(FormatCoord(1.0).trimmed());
    // Both plane fields hold the same text here, so the lock starts from a consistent state.
    form.lockBox->setChecked(true);
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return form.factors();
}

} // namespace kvp
