/*
 * Shows the settings of a triangulation in one modal-style form and hands them back as a
 * TriangulationOptions. The constructor fills the controls from the caller's codes and proposed
 * side; options() reads them when called, so the controls are the only store.
 */
#include "editor/calc/triangulationform.h"

#include "common/data/numformat.h"
#include "editor/calc/calcfields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

namespace {
// The order counts: adding items to an empty combo box selects the first one and shows it, so the
// current code is written afterwards. The box is editable, so a code outside the list can be shown
// and typed.
QComboBox* codeBox(QWidget* parent, const QStringList& codes, const QString& current) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->addItems(codes);
    box->setEditText(current);
    return box;
}
} // namespace

TkvpTrekantF::TkvpTrekantF(const QStringList& codes, const QString& currentCode, double proposedMaxSide,
                           QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Triangulering"));
    CheckBox3 = new QCheckBox(QStringLiteral("Benyt omfangspolygon"), this);
    ComboBox1 = codeBox(this, codes, currentCode);
    ComboBox2 = codeBox(this, codes, currentCode);
    // Trimmed, so that blanks from the number formatting reach neither the field nor maxSideText.
    Edit4 = new QLineEdit(FormatReal9(proposedMaxSide).trimmed(), this);
    CheckBox1 = new QCheckBox(QStringLiteral("Data i grid"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Check for overlap"), this);
    CheckBox2->setChecked(true);
    CheckBox4 = new QCheckBox(QStringLiteral("Dan centroider"), this);
    Edit1 = new QLineEdit(QStringLiteral("CTR"), this);
    Edit2 = new QLineEdit(QStringLiteral("TRK"), this);
    CheckBox5 = new QCheckBox(QStringLiteral("Vis"), this);
    CheckBox5->setChecked(true);
    QHBoxLayout* buttons = okCancelRow(this, OKButton, Button2);

    auto* form = new QFormLayout;
    form->addRow(CheckBox3);
    form->addRow(QStringLiteral("Kode for omfangspolygon"), ComboBox1);
    form->addRow(QStringLiteral("Kode for brudlinjer"), ComboBox2);
    form->addRow(QStringLiteral("Max. trekant sidelængde"), Edit4);
    form->addRow(CheckBox1);
    form->addRow(CheckBox2);
    form->addRow(CheckBox4);
    form->addRow(QStringLiteral("Kode for centroidepunkter"), Edit1);
    form->addRow(QStringLiteral("Kode for trekanter"), Edit2);
    form->addRow(CheckBox5);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

// Copies without checking: the side stays text for the caller to convert, and the codes are
// returned even when the check box they belong to is off.
TriangulationOptions TkvpTrekantF::options() const {
    TriangulationOptions o;
    o.useBoundary = CheckBox3->isChecked();
    o.boundaryCode = ComboBox1->currentText();
    o.breaklineCode = ComboBox2->currentText();
    o.maxSideText = Edit4->text();
    o.dataInGrid = CheckBox1->isChecked();
    o.checkOverlap = CheckBox2->isChecked();
    o.makeCentroids = CheckBox4->isChecked();
    o.centroidCode = Edit1->text();
    o.triangleCode = Edit2->text();
    o.show = CheckBox5->isChecked();
    return o;
}

} // namespace kvp
