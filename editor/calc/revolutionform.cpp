/*
 * Keeps an angle step and a step count in line with a full turn of 400 gon while the box is
 * checked, and shows the resulting point count. A change in either spin box or the check box runs
 * through angleChanged() or stepsChanged(), and both end by refreshing the label. Because each can
 * set the other's spin box, m_updating marks changes made by the code itself. Unchecked, the two
 * numbers are independent.
 */
#include "editor/calc/revolutionform.h"

#include "editor/calc/calcfields.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace kvp {

// Relies on the default rounding mode of the floating-point environment: 2.5 gives 2 and 3.5 gives
// 4.
int roundHalfEven(double v) {
    return int(std::nearbyint(v));
}

namespace {

QSpinBox* stepBox(QWidget* parent, const QString& hint) {
    auto* box = new QSpinBox(parent);
    box->setRange(1, 399);
    box->setValue(5);
    box->setToolTip(hint);
    return box;
}

} // namespace

TOmdrejning3DF::TOmdrejning3DF(int selectedCount, QWidget* parent)
    : QDialog(parent), m_selected(selectedCount) {
    setWindowTitle(QStringLiteral("Omdrejnings-objekt 3D"));
    SpinEdit1 = stepBox(this, QStringLiteral("1-399 gon"));
    SpinEdit2 = stepBox(this, QStringLiteral("1-399 trin"));
    CheckBox1 = new QCheckBox(QStringLiteral("400 gon"), this);
    CheckBox1->setToolTip(QStringLiteral("Lukket omdrejnings-objekt"));
    Label3 = new QLabel(this);
    QHBoxLayout* buttons = okCancelRow(this, OKButton, Button2);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Vinkel "), SpinEdit1);
    form->addRow(QStringLiteral("Antal"), SpinEdit2);
    form->addRow(CheckBox1);
    form->addRow(Label3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { angleChanged(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { angleChanged(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { stepsChanged(); });
    // Fills the label for the starting values, since no signal has been handled yet.
    stepsChanged();
}

void TOmdrejning3DF::angleChanged() {
    if (m_updating) return;
    if (CheckBox1->isChecked()) {
        m_updating = true;
        // The spin box clamps to its range: 1 gon asks for 400 steps and gets 399. The nested
        // stepsChanged() sees m_updating and refreshes the label without writing the angle back.
        SpinEdit2->setValue(roundHalfEven(400.0 / SpinEdit1->value()));
        m_updating = false;
    }
    stepsChanged();
}

void TOmdrejning3DF::stepsChanged() {
    if (CheckBox1->isChecked() && !m_updating) {
        m_updating = true;
        // The angle is whole gon, so the product can miss 400: 7 steps give 57 gon, together 399.
        SpinEdit1->setValue(roundHalfEven(400.0 / SpinEdit2->value()));
        m_updating = false;
    }
    // Three selected points and 8 steps give 8 * 2 * 5 = 80.
    Label3->setText(QStringLiteral("Antal pkt.: ") +
                    QString::number(SpinEdit2->value() * (m_selected - 1) * 5));
}

} // namespace kvp
