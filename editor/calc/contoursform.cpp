/*
 * Builds the contour settings dialog in code and turns what its controls hold into a
 * ContourOptions value. The constructor fills in the defaults together with the height range and
 * triangle count it is given; those three are for display, and options does not read them back.
 * CheckBox1Click follows the check box while the dialog is open. Reading the options changes no
 * control, so it can be repeated.
 */
#include "editor/calc/contoursform.h"

#include "common/data/numformat.h"
#include "editor/calc/calcfields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvp {

ThdKurverF::ThdKurverF(double zmin, double zmax, int triangles, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Højdekurver"));
    Edit4 = new QLineEdit(FormatReal12(1.0).trimmed(), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                         QStringLiteral("4")});
    // The box is editable, so its list only holds suggestions: options parses the text, and a
    // typed "7" counts as much as a listed entry.
    ComboBox1->setEditText(QStringLiteral("0"));
    Edit5 = new QLineEdit(FormatReal12(zmin).trimmed(), this);
    Edit5->setReadOnly(true);
    Edit6 = new QLineEdit(FormatReal12(zmax).trimmed(), this);
    Edit6->setReadOnly(true);
    RadioButton1 = new QRadioButton(QStringLiteral("Splines"), this);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Linjer"), this);
    Edit1 = new QLineEdit(QStringLiteral("100"), this);
    Edit2 = new QLineEdit(QStringLiteral("101"), this);
    CheckBox1 = new QCheckBox(QStringLiteral("Kurve-tekster"), this);
    Edit3 = new QLineEdit(QStringLiteral("-"), this);
    // Matches the check box, which starts unchecked. The clicked signal fires for user clicks and
    // not for setChecked, so this first state has to be set here.
    Edit3->setEnabled(false);
    connect(CheckBox1, &QCheckBox::clicked, this, &ThdKurverF::CheckBox1Click);
    Label8 = new QLabel(QStringLiteral("Antal 3-kanter: %1").arg(triangles), this);
    QHBoxLayout* buttons = okCancelRow(this, OKButton, Button2);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Højdekurve-interval"), Edit4);
    form->addRow(QStringLiteral("Under-inddeling (antal)"), ComboBox1);
    form->addRow(QStringLiteral("Min Z"), Edit5);
    form->addRow(QStringLiteral("Max Z"), Edit6);
    auto* style = new QHBoxLayout;
    style->addWidget(RadioButton1);
    style->addWidget(RadioButton2);
    form->addRow(style);
    form->addRow(QStringLiteral("Kode for Højdekurver"), Edit1);
    form->addRow(QStringLiteral("Kode for under-inddeling"), Edit2);
    form->addRow(CheckBox1);
    form->addRow(QStringLiteral("Kode for tekster (Højder)"), Edit3);
    form->addRow(Label8);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void ThdKurverF::CheckBox1Click() {
    Edit3->setEnabled(CheckBox1->isChecked());
}

std::optional<ContourOptions> ThdKurverF::options() const {
    bool ok = false;
    const int sub = ComboBox1->currentText().trimmed().toInt(&ok);
    // Empty text or "1.5" ends here, before any option is filled in.
    if (!ok) return std::nullopt;
    ContourOptions o;
    o.mainCode = Edit1->text();
    o.subCode = Edit2->text();
    o.labelCode = Edit3->text();
    const double interval = Edit4->text().trimmed().toDouble(&ok);
    o.interval = ok ? interval : 1.0;
    o.subLevels = sub;
    // The style is the contour points' geometry digit: 2 for splines, 1 for lines.
    o.digit = RadioButton1->isChecked() ? QLatin1Char('2') : QLatin1Char('1');
    return o;
}

} // namespace kvp
