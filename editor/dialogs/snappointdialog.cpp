/*
 * Asks whether a snapped point is accepted and lets the user choose what to take from it and how
 * far to shift away from it. acceptSnapPkt fills the form, places it, runs it and stores the
 * choices if it was accepted. Until store runs the options are not touched, so a refusal leaves
 * them as they were. Two tick boxes control the three offset fields, and enableOffsets is the one
 * place where that rule is applied.
 */
#include "editor/dialogs/snappointdialog.h"

#include "common/data/textutil.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/recordfields.h"
#include "editor/procedures/viewtransform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

namespace {
QLineEdit* readOnlyField(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    return e;
}
} // namespace

TaccSPfrm::TaccSPfrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Snap Punkt"));
    // A tool-window border without title-bar buttons.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Edit1 = readOnlyField(this);
    Edit2 = readOnlyField(this);
    Edit6 = readOnlyField(this);
    Label2 = new QLabel(axisLabel(37), this);
    Label3 = new QLabel(axisLabel(38), this);
    samePktnrBox = new QCheckBox(QStringLiteral("Samme Punktnr"), this);
    snapZBox = new QCheckBox(QStringLiteral("Snap Kote"), this);

    offsetGroup = new QGroupBox(QStringLiteral("Forskydning"), this);
    offsetBox = new QCheckBox(QStringLiteral("Forskydning"), offsetGroup);
    Label1 = new QLabel(axisLabel(39), offsetGroup);
    Label4 = new QLabel(axisLabel(40), offsetGroup);
    Label5 = new QLabel(axisLabel(41), offsetGroup);
    keys = new FieldKeys(this);
    // The list holds the addresses of the member pointers, so the loop can create the three fields
    // and assign them to the members. They have to exist before the layout below uses them.
    QLineEdit** offsets[] = {&Edit3, &Edit4, &Edit5};
    for (QLineEdit** e : offsets) {
        *e = new QLineEdit(QStringLiteral("0.0"), offsetGroup);
        (*e)->setEnabled(false);
        keys->addNumeric(*e);
    }
    yesButton = new QPushButton(QStringLiteral("&Ja"), this);
    noButton = new QPushButton(QStringLiteral("&Nej"), this);
    yesButton->setDefault(true);
    keys->setCancelButton(noButton);
    connect(yesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(noButton, &QPushButton::clicked, this, &QDialog::reject);
    // Both boxes run the same slot, because the height offset depends on the two together.
    connect(offsetBox, &QCheckBox::toggled, this, &TaccSPfrm::enableOffsets);
    connect(snapZBox, &QCheckBox::toggled, this, &TaccSPfrm::enableOffsets);

    auto* top = new QGridLayout;
    top->addWidget(Label2, 0, 0);
    top->addWidget(Edit1, 0, 1);
    top->addWidget(Label3, 1, 0);
    top->addWidget(Edit2, 1, 1);
    top->addWidget(new QLabel(axisLabel(41), this), 2, 0);
    top->addWidget(Edit6, 2, 1);
    top->addWidget(samePktnrBox, 3, 0, 1, 2);
    top->addWidget(snapZBox, 4, 0, 1, 2);
    auto* grid = new QGridLayout(offsetGroup);
    grid->addWidget(offsetBox, 0, 0, 1, 2);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(Edit3, 1, 1);
    grid->addWidget(Label4, 2, 0);
    grid->addWidget(Edit4, 2, 1);
    grid->addWidget(Label5, 3, 0);
    grid->addWidget(Edit5, 3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(offsetGroup);
    layout->addLayout(buttonRow(yesButton, noButton));
}

// The plane offsets need the offset box alone, the height offset needs "Snap Kote" as well. With
// the offset box ticked and "Snap Kote" clear, Edit3 and Edit4 are open and Edit5 is disabled.
void TaccSPfrm::enableOffsets() {
    const bool on = offsetBox->isChecked();
    Edit3->setEnabled(on);
    Edit4->setEnabled(on);
    Edit5->setEnabled(on && snapZBox->isChecked());
}

void TaccSPfrm::fill(const QString& pktnr, const QString& pkode, double zp, const SnapPointOptions& options) {
    Edit1->setText(TrimBlanks(pktnr));
    Edit2->setText(TrimBlanks(pkode));
    Edit6->setText(formatCoordinate(3, zp));
    samePktnrBox->setChecked(options.samePointNumber);
    snapZBox->setChecked(options.snap3D);
    // The offset starts switched off with zero fields, whatever the options hold from last time,
    // so an earlier shift is not repeated by accident. The other two boxes do carry over.
    offsetBox->setChecked(false);
    for (QLineEdit* e : {Edit3, Edit4, Edit5})
        e->setText(QStringLiteral("0.0"));
    // toggled is not emitted when a box already has the state it is given, so the fields are
    // brought into line by a direct call.
    enableOffsets();
}

void TaccSPfrm::store(SnapPointOptions& options) const {
    options.samePointNumber = samePktnrBox->isChecked();
    options.snap3D = snapZBox->isChecked();
    options.snapOffset = offsetBox->isChecked();
    // With the box clear, the earlier offset values stay in the options; code that uses them must
    // look at snapOffset first.
    if (options.snapOffset) {
        options.snapOffsetE = realOf(Edit3->text());
        options.snapOffsetN = realOf(Edit4->text());
        options.snapOffsetZ = realOf(Edit5->text());
    }
}

bool acceptSnapPkt(const QString& pktnr, const QString& pkode, double zp, int x1, int y1, SnapPointOptions& options,
                   const AcceptHost& host) {
    // Created before the form, the guard is destroyed after it and so covers the whole life of the
    // dialog.
    AcceptMarkerGuard marker(host);
    TaccSPfrm form(host.owner);
    form.fill(pktnr, pkode, zp, options);
    // The dialog takes its size from the filled contents first, so that it is placed with its
    // final extent.
    form.adjustSize();
    placeAcceptDialog(form, host, QPoint(x1, y1));
    // Leaving here skips store, so the caller's options keep their values.
    if (form.exec() != QDialog::Accepted) return false;
    form.store(options);
    return true;
}

} // namespace kvp
