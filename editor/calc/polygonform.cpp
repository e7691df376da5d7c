/*
 * Collects two code groups, a code for new objects and an operation, and runs polygonOperationer
 * on the drawing with them. Each show refills the code boxes from the drawing and the code table.
 * A code can also be picked on the map: pick() puts the host in a state that carries the box
 * number, and setPickedCode() puts the code found into that box. The free functions at the top
 * hold the rules for filling code boxes and can be used by other windows.
 */
#include "editor/calc/polygonform.h"

#include "common/data/suitestate.h"
#include "editor/calc/core/constructionhost.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/polygonoperations.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp {

QStringList usedCodeChoices() {
    DrawingState& d = drawing();
    // The list has to be rebuilt before it is read, since usedCodes and usedCodeCount are stored
    // in the drawing state and would otherwise show the codes of an earlier build.
    buildUsedCodeList(d, false);
    QStringList codes;
    for (int i = 0; i < d.usedCodeCount; ++i)
        codes << d.usedCodes[std::size_t(i)].kode.trimmed();
    return codes;
}

QStringList codeTableChoices() {
    const SuiteTables& s = suite();
    QStringList codes;
    // The code table counts from 1 up to and including codeCount, unlike usedCodes above, which
    // starts at 0.
    for (int i = 1; i <= s.codeCount; ++i)
        codes << s.codeTable[std::size_t(i)].kode.trimmed();
    return codes;
}

QComboBox* codeBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setMinimumWidth(120);
    return box;
}

void refillCodeBox(QComboBox* box, const QStringList& choices) {
    // The text must be read before clear(), which also empties the edit field. With choices "A"
    // and "B", a box showing "X" keeps "X" although it is not in the list, while an empty box gets
    // "A". With no choices an empty box stays empty.
    const QString keep = box->currentText();
    box->clear();
    box->addItems(choices);
    box->setCurrentText(keep.isEmpty() && !choices.isEmpty() ? choices.front() : keep);
}

// Unlike refillCodeBox, this discards the text in the box, so a code typed for new objects is
// replaced by the active code the next time the window is shown.
void fillNewCodeBox(QComboBox* box, const QString& activeCode) {
    box->clear();
    box->addItems(codeTableChoices());
    box->setCurrentText(activeCode);
}

namespace {

QToolButton* pickButton(QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Udpeg punkt"));
    return b;
}

} // namespace

TPolygonFrm1::TPolygonFrm1(ConstructionHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setWindowTitle(QStringLiteral("Polygon operationer"));
    // Keeps the window above the main window while the user clicks on the map to pick a code.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    ComboBox1 = codeBox(this);
    ComboBox1->setToolTip(QStringLiteral("Objekter, der modificeres"));
    ComboBox2 = codeBox(this);
    ComboBox3 = codeBox(this);
    SpeedButton1 = pickButton(this);
    SpeedButton2 = pickButton(this);
    SpeedButton3 = pickButton(this);
    auto* grid = new QGridLayout;
    const auto row = [&](int r, const char* label, QComboBox* box, QToolButton* button) {
        grid->addWidget(new QLabel(QString::fromUtf8(label), this), r, 0);
        grid->addWidget(box, r, 1);
        grid->addWidget(button, r, 2);
    };
    row(0, "Kode for 1. gruppe", ComboBox1, SpeedButton1);
    row(1, "Kode for 2. gruppe", ComboBox2, SpeedButton2);
    row(2, "Kode for nye objekter", ComboBox3, SpeedButton3);

    RadioGroup1 = new QGroupBox(QStringLiteral("Operation"), this);
    operation = new QButtonGroup(this);
    auto* ops = new QVBoxLayout(RadioGroup1);
    const char* captions[] = {"Klip", "Fælles", "Ikke Fælles", "Samlet"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(captions[i]), RadioGroup1);
        // The id is the operation number passed to polygonOperationer, so the order of the
        // captions must follow its numbering.
        operation->addButton(b, i);
        ops->addWidget(b);
    }
    operation->button(0)->setChecked(true);

    CheckBox1 = new QCheckBox(QStringLiteral("Flet resultat"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Bevar koder"), this);
    CheckBox2->setToolTip(QStringLiteral("Bevar koder for nye objekter"));
    CheckBox3 = new QCheckBox(QStringLiteral("Benyt valgte"), this);
    auto* checks = new QVBoxLayout;
    checks->addWidget(CheckBox1);
    checks->addWidget(CheckBox2);
    checks->addWidget(CheckBox3);
    checks->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(RadioGroup1);
    middle->addLayout(checks);

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    Button2 = new QPushButton(QStringLiteral("&Luk"), this);
    // Push buttons in a QDialog are auto-default; without this, Enter after typing a code could
    // press "&OK" and change the drawing.
    OKButton->setAutoDefault(false);
    Button2->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(Button2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(middle);
    layout->addLayout(buttons);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { pick(1); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { pick(2); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { pick(3); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { enableBoxes(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { enableBoxes(); });
    connect(OKButton, &QPushButton::clicked, this, &TPolygonFrm1::OKButtonClick);
    connect(Button2, &QPushButton::clicked, this, &QDialog::close);
}

void TPolygonFrm1::showEvent(QShowEvent* event) {
    // Filled before the base class handles the event, and again on each show, so codes that came
    // into use in the meantime are offered.
    FormShow();
    QDialog::showEvent(event);
}

void TPolygonFrm1::FormShow() {
    const QStringList used = usedCodeChoices();
    for (QComboBox* box : {ComboBox1, ComboBox2})
        refillCodeBox(box, used);
    fillNewCodeBox(ComboBox3, m_host.baseCode());
    enableBoxes();
}

// Keeping the codes makes the code for new objects irrelevant, and using the chosen objects
// replaces the first group. Each pick button follows its box, so no pick can be started for a
// disabled one.
void TPolygonFrm1::enableBoxes() {
    ComboBox3->setEnabled(!CheckBox2->isChecked());
    SpeedButton3->setEnabled(!CheckBox2->isChecked());
    ComboBox1->setEnabled(!CheckBox3->isChecked());
    SpeedButton1->setEnabled(!CheckBox3->isChecked());
}

void TPolygonFrm1::pick(int box) {
    // The box number is carried in the second value: boxes 1, 2 and 3 give 33, 34 and 35, so
    // whoever handles the click can tell which box to pass to setPickedCode.
    m_host.setState(12, 32 + box);
    m_host.setClickStep(1);
    m_host.wr_prompt(QStringLiteral("Udpeg punkt"));
}

void TPolygonFrm1::setPickedCode(int box, const QString& code) {
    QComboBox* boxes[] = {ComboBox1, ComboBox2, ComboBox3};
    // Box numbers start at 1 and the array at 0; a number outside 1 to 3 is ignored.
    if (box >= 1 && box <= 3) boxes[box - 1]->setCurrentText(code);
}

void TPolygonFrm1::OKButtonClick() {
    const QString name = QStringLiteral("Polygon operationer");
    m_host.setFunctionName(name);
    DrawingState& d = drawing();
    DrawingChange change(d, name);
    // Must come before the operation, because the undo copy has to hold the drawing as it was.
    change.aboutToChange();
    // The texts of disabled boxes are passed too; the flags tell the operation what applies. They
    // go in the order use chosen, keep codes, merge result, which is the reverse of the check box
    // numbers.
    polygonOperationer(d, ComboBox1->currentText(), ComboBox2->currentText(), ComboBox3->currentText(),
                       std::max(0, operation->checkedId()), CheckBox3->isChecked(), CheckBox2->isChecked(),
                       CheckBox1->isChecked());
    change.finish(0);
}

} // namespace kvp
