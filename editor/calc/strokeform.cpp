/*
 * Copies a set of stroke options into input fields and reads them back into a new set. The
 * constructor fills the fields from the options it is given and keeps no reference to them.
 * settings() therefore needs a set passed in again, as the base for whatever the fields do not
 * supply. Nothing is written back to the caller's options, so a cancelled dialog leaves them as
 * they were.
 */
#include "editor/calc/strokeform.h"

#include "editor/calc/calcfields.h"

#include "common/data/numformat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kvp {

TstrokeF::TstrokeF(const StrokeOptions& s, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Stroke"));
    Edit1 = new QLineEdit(FormatReal9(s.distance).trimmed(), this);
    RzSpinEdit1 = new QSpinBox(this);
    RzSpinEdit1->setRange(1, 10);
    // The range is set first, so a value outside it is clamped: 25 is shown, and later read back,
    // as 10.
    RzSpinEdit1->setValue(s.minPoints);
    CheckBox1 = new QCheckBox(QStringLiteral("Stroke kun af Cirkel/Bue/Spline"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Bevar punktkode"), this);
    CheckBox3 = new QCheckBox(QStringLiteral("Gem kun nye punkter"), this);
    CheckBox4 = new QCheckBox(QStringLiteral("Gem som punkter"), this);
    CheckBox5 = new QCheckBox(QStringLiteral("Stroke 3D"), this);
    CheckBox1->setChecked(s.onlyArcs);
    CheckBox2->setChecked(s.keepCodes);
    CheckBox3->setChecked(s.onlyNew);
    CheckBox4->setChecked(s.asPoints);
    CheckBox5->setChecked(s.use3D);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Punktafstand"), this), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    auto* minLabel = new QLabel(QStringLiteral("Min. antal mellempkt. (>0)\n(Splines)"), this);
    grid->addWidget(minLabel, 1, 0);
    grid->addWidget(RzSpinEdit1, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        layout->addWidget(b);
    // The buttons are needed just for building the row, so they stay local and are not members.
    QPushButton *ok = nullptr, *cancel = nullptr;
    layout->addLayout(okCancelRow(this, ok, cancel));
}

StrokeOptions TstrokeF::settings(const StrokeOptions& s) const {
    // Starting from a copy carries through any option that has no field here.
    StrokeOptions o = s;
    bool read = false;
    const double distance = Edit1->text().trimmed().toDouble(&read);
    if (read && distance > 0) o.distance = distance;
    o.minPoints = RzSpinEdit1->value();
    o.onlyArcs = CheckBox1->isChecked();
    o.keepCodes = CheckBox2->isChecked();
    o.onlyNew = CheckBox3->isChecked();
    o.asPoints = CheckBox4->isChecked();
    o.use3D = CheckBox5->isChecked();
    return o;
}

} // namespace kvp
