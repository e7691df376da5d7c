/*
 * Builds a modal form for two distances, three exclusive choices and a check box, and turns what
 * the user leaves in it into a ProjectionOptions. askProjectionOptions drives the whole path: it
 * creates the form, loads default options, runs it and reads the result back from the widgets. The
 * widgets are the only store, so nothing survives from one call to the next. setOptions has to run
 * before the form is shown, because the constructor leaves the edits empty and the radio buttons
 * unchecked.
 */
#include "editor/dialogs/projectiondialog.h"

#include "common/data/fieldreaders.h"
#include "common/data/numformat.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvp {

namespace {

// A framed pair of exclusive choices.
QGroupBox* choiceGroup(const QString& title, QRadioButton*& first, const QString& firstText, QRadioButton*& second,
                       const QString& secondText, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    // Both buttons get the box as parent. Qt makes radio buttons exclusive among siblings, so this
    // keeps the three pairs independent; with the dialog as common parent, checking "2D" would
    // uncheck "Opret nye".
    first = new QRadioButton(firstText, box);
    second = new QRadioButton(secondText, box);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(first);
    layout->addWidget(second);
    return box;
}

// Success is judged by status alone, not by the value, so an entered 0 counts as a number and is
// not mistaken for a failed read.
std::optional<double> numberIn(const QLineEdit* edit) {
    double value = 0;
    int pos = 1, status = 0;
    ReadRealField(edit->text(), value, pos, status);
    if (status != fieldOk) return std::nullopt;
    return value;
}

} // namespace

TprojSelF::TprojSelF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Projicér valgte"));
    maxDistanceEdit = new QLineEdit(this);
    snapDistanceEdit = new QLineEdit(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Max. proj. afstand:"), maxDistanceEdit);
    fields->addRow(QStringLiteral("Snap til pkt afstand:"), snapDistanceEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    // choiceGroup fills the button members through its reference parameters, so they are unset
    // until these three calls have run.
    layout->addWidget(choiceGroup(QStringLiteral("Flyt/nye"), moveButton, QStringLiteral("Flyt valgte"), createButton,
                                  QStringLiteral("Opret nye"), this));
    layout->addWidget(choiceGroup(QStringLiteral("Projicerede punkter"), onLineButton, QStringLiteral("Nye på linje"),
                                  offLineButton, QStringLiteral("Ikke nye på linje"), this));
    layout->addWidget(choiceGroup(QStringLiteral("Dimension"), plane2DButton, QStringLiteral("2D"), space3DButton,
                                  QStringLiteral("3D"), this));
    connectBox = new QCheckBox(QStringLiteral("Forbind med linjer"), this);
    layout->addWidget(connectBox);
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    // OK closes the form without looking at the distances. Unreadable text shows up only
    // afterwards, when options() gives nullopt.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
}

void TprojSelF::setOptions(const ProjectionOptions& o) {
    // options() reads the distances back from this text, so the caller gets the number as
    // formatted here or retyped, not the original double.
    maxDistanceEdit->setText(FormatRealWD(9, 3, o.maxDistance));
    snapDistanceEdit->setText(FormatRealWD(9, 3, o.snapDistance));
    (o.createNew ? createButton : moveButton)->setChecked(true);
    (o.newOnLine ? onLineButton : offLineButton)->setChecked(true);
    (o.use3D ? space3DButton : plane2DButton)->setChecked(true);
    // In the pairs above only the wanted button is checked; exclusivity clears its partner, so a
    // second call with other options switches the pairs over correctly.
    connectBox->setChecked(o.connect);
}

std::optional<ProjectionOptions> TprojSelF::options() const {
    const std::optional<double> maxDistance = numberIn(maxDistanceEdit);
    const std::optional<double> snapDistance = numberIn(snapDistanceEdit);
    // One unreadable distance rejects the whole form: with "100" and "abc" no partly filled
    // options come back.
    if (!maxDistance || !snapDistance) return std::nullopt;
    ProjectionOptions o;
    o.maxDistance = *maxDistance;
    o.snapDistance = *snapDistance;
    // One button of each pair is enough to read. If neither is checked the field becomes false,
    // which stands for "Flyt valgte", "Ikke nye på linje" or "2D".
    o.createNew = createButton->isChecked();
    o.newOnLine = onLineButton->isChecked();
    o.use3D = space3DButton->isChecked();
    o.connect = connectBox->isChecked();
    return o;
}

std::optional<ProjectionOptions> askProjectionOptions(QWidget* parent) {
    TprojSelF form(parent);
    form.setOptions(ProjectionOptions{});
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return form.options();
}

} // namespace kvp
