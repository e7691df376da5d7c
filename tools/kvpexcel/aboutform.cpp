/*
 * Builds the fixed about dialog in code: four labels above a centred OK button, which is the only
 * control and closes the dialog as accepted.
 */
#include "tools/kvpexcel/aboutform.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp::excel {

TaboutForm::TaboutForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Om Kvp --> MS Excel"));
    // Takes away the question-mark button that dialogs can get in the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    ProductName = new QLabel(QStringLiteral("Kvp - MS EXCEL"), this);
    QFont big = ProductName->font();
    // The size is relative to the default font, so the heading follows the system setting: 10
    // points become 16.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    ProductName->setFont(big);
    Comments = new QLabel(QStringLiteral("Overfører Kvp data til Microsoft Excel."), this);
    Requirement = new QLabel(QStringLiteral("Excel skal være installeret på computeren"), this);
    Version = new QLabel(this);
    Version->setText(QStringLiteral("Version: 2004.07.01"));
    for (QLabel* label : {ProductName, Comments, Requirement, Version})
        layout->addWidget(label);
    layout->addSpacing(8);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    // Makes Enter press the button.
    OKButton->setDefault(true);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace kvp::excel
