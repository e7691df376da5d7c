/*
 * Collects the measures of a cylinder or cone and hands them over as one CylinderSpec. The
 * constructor builds the controls with their limits and start values; spec() reads them at the
 * moment it is called, so the dialog keeps no copy that could fall out of step.
 */
#include "editor/calc/cylinderform.h"

#include "editor/calc/calcfields.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kvp {

namespace {

// The range is set before the value because a spin box clamps a value to the range it has at that
// moment, which is 0 to 99 by default.
QSpinBox* spin(QWidget* parent, int lo, int hi, int value, const QString& hint) {
    auto* box = new QSpinBox(parent);
    box->setRange(lo, hi);
    box->setValue(value);
    box->setToolTip(hint);
    return box;
}

} // namespace

Tcylinder1F::Tcylinder1F(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Cylinder/cone"));
    SpinEdit1 = spin(this, 0, 9999, 5, QStringLiteral("meter"));
    SpinEdit2 = spin(this, 0, 9999, 5, QStringLiteral("meter"));
    SpinEdit3 = spin(this, 1, 399, 40, QStringLiteral("1-399 trin"));
    CheckBox1 = new QCheckBox(QStringLiteral("Bund"), this);
    CheckBox1->setToolTip(QStringLiteral("Flade i bund"));
    CheckBox2 = new QCheckBox(QStringLiteral("Top"), this);
    CheckBox2->setToolTip(QStringLiteral("Flade i top"));
    QHBoxLayout* buttons = okCancelRow(this, OKButton, Button2);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Radius 1"), SpinEdit1);
    form->addRow(QStringLiteral("Radius 2"), SpinEdit2);
    form->addRow(QStringLiteral("Antal"), SpinEdit3);
    form->addRow(CheckBox1);
    form->addRow(CheckBox2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

// The values are positional and must follow the member order of CylinderSpec. The casts are
// written out because brace initialisation refuses an implicit int to double.
CylinderSpec Tcylinder1F::spec() const {
    return {double(SpinEdit1->value()), double(SpinEdit2->value()), SpinEdit3->value(),
            CheckBox1->isChecked(), CheckBox2->isChecked()};
}

} // namespace kvp
