/*
 * Asks how an object is to be extruded: a method from a radio group, a value typed as text and a
 * check box for the top face. The caller supplies the start value and reads the answers through
 * method() and value(), which convert the controls at the time of the call.
 */
#include "editor/calc/extrudeform.h"

#include "common/data/numformat.h"
#include "editor/calc/calcfields.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvp {

Textrude3DF::Textrude3DF(double value, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("3D objekt"));
    auto* box = new QGroupBox(QStringLiteral("Metode"), this);
    auto* column = new QVBoxLayout(box);
    Metode = new QButtonGroup(this);
    const char* items[] = {"Absolut", "Relativ", "Absolut (fra opr)", "Relativ (fra opr)", "Ortogonal"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(items[i]), box);
        // The explicit id is the index in items, and method() casts it to ExtrudeMethod, so the
        // order of the texts must match the order of the enum: "Ortogonal" gives 4. Without an id
        // the group would hand out negative ones.
        Metode->addButton(b, i);
        column->addWidget(b);
    }
    Metode->button(0)->setChecked(true);
    Edit1 = new QLineEdit(FormatReal9(value).trimmed(), this);
    CheckBox1 = new QCheckBox(QStringLiteral("Generér top på flade-objekter"), this);
    QHBoxLayout* buttons = okCancelRow(this, OKButton, Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(Edit1);
    layout->addWidget(CheckBox1);
    layout->addLayout(buttons);
}

// checkedId() is -1 when no button is checked; the lower limit of 0 turns that into the first
// method instead of an invalid enum value.
ExtrudeMethod Textrude3DF::method() const {
    return ExtrudeMethod(std::max(Metode->checkedId(), 0));
}

double Textrude3DF::value() const {
    return numberOf(Edit1);
}

} // namespace kvp
