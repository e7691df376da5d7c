/*
 * Builds the buffer dialog and carries out one buffer operation for each click on OK. The code
 * boxes are filled when the window is shown, not in the constructor, so they follow the drawing's
 * codes at that time. A click first checks the distance and only then opens a DrawingChange around
 * bufferByCode, so a mistyped number leaves the drawing alone.
 */
#include "editor/calc/bufferform.h"

#include "editor/calc/core/constructionhost.h"
#include "editor/calc/polygonform.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/polygonoperations.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kvp {

TBufferFrm1::TBufferFrm1(ConstructionHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setWindowTitle(QStringLiteral("Buffer"));
    ComboBox1 = codeBox(this);
    ComboBox3 = codeBox(this);
    Edit1 = new QLineEdit(QStringLiteral("1.00"), this);
    Edit2 = new QLineEdit(QStringLiteral("0.1"), this);
    Edit2->hide();
    CheckBox1 = new QCheckBox(QStringLiteral("Linjer"), this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Kode "), this), 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Kode for ny polygon"), this), 1, 0);
    grid->addWidget(ComboBox3, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Afstand"), this), 2, 0);
    grid->addWidget(Edit1, 2, 1);
    grid->addWidget(CheckBox1, 3, 1);

    RadioGroup1 = new QGroupBox(QStringLiteral("Linje-ender"), this);
    ends = new QButtonGroup(this);
    auto* radios = new QVBoxLayout(RadioGroup1);
    const char* captions[] = {"Kantet", "Rund", "Miter"};
    // The button id equals the position in captions and is passed on to bufferByCode as the line
    // end, so the captions must keep the order of those values.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(captions[i]), RadioGroup1);
        ends->addButton(b, i);
        radios->addWidget(b);
    }
    ends->button(bufferRound)->setChecked(true);

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    Button2 = new QPushButton(QStringLiteral("&Luk"), this);
    // Without this a QDialog makes its push buttons auto-default, and Enter in the distance field
    // would press one of them.
    OKButton->setAutoDefault(false);
    Button2->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(Button2);

    auto* top = new QHBoxLayout;
    top->addLayout(grid);
    top->addWidget(RadioGroup1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    connect(OKButton, &QPushButton::clicked, this, &TBufferFrm1::OKButtonClick);
    connect(Button2, &QPushButton::clicked, this, &QDialog::close);
}

// The boxes are filled before the base class handles the event.
void TBufferFrm1::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TBufferFrm1::FormShow() {
    refillCodeBox(ComboBox1, usedCodeChoices());
    fillNewCodeBox(ComboBox3, m_host.baseCode());
}

void TBufferFrm1::OKButtonClick() {
    bool ok = false;
    QString text = Edit1->text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const double distance = text.toDouble(&ok);
    if (!ok || !std::isfinite(distance)) {
        dialogServices().ShowError(QStringLiteral("'%1' er ikke et gyldigt tal").arg(Edit1->text()));
        return;
    }
    const QString name = QStringLiteral("Buffer");
    m_host.setFunctionName(name);
    DrawingState& d = drawing();
    DrawingChange change(d, name);
    // Must come before bufferByCode alters the drawing, and finish after it, so that the change
    // encloses the whole operation.
    change.aboutToChange();
    // checkedId gives -1 when no button is checked; max turns that into 0, the first line end.
    bufferByCode(d, ComboBox1->currentText(), ComboBox3->currentText(), std::max(0, ends->checkedId()),
                 CheckBox1->isChecked(), distance);
    change.finish(0);
}

} // namespace kvp
