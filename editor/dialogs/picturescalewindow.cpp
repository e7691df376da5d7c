/*
 * Builds a small tool window that scales the active picture, either by handing over to a
 * three-point command or by a typed factor. The window holds no picture itself: the owner assigns
 * the callbacks after construction, and each click asks activePicture for the current one.
 * UdfoerClick reads the factor, anchor and axes from the controls and changes the picture in
 * place.
 */
#include "editor/dialogs/picturescalewindow.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvp {

TscalePictF::TscalePictF(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Skalér billede"));
    auto* group1 = new QGroupBox(QStringLiteral("1."), this);
    threePointButton = new QPushButton(QStringLiteral("3 punkts skalering"), group1);
    (new QVBoxLayout(group1))->addWidget(threePointButton);

    auto* group2 = new QGroupBox(QStringLiteral("2."), this);
    auto* anchorBox = new QGroupBox(QStringLiteral("Skaleringspunkt"), group2);
    // Radio buttons with the same parent exclude each other. The separate group boxes therefore
    // keep the choice of anchor independent of the choice of direction.
    centreButton = new QRadioButton(QStringLiteral("Center"), anchorBox);
    cornerButton = new QRadioButton(QStringLiteral("Hjørne"), anchorBox);
    centreButton->setChecked(true);
    auto* anchorLayout = new QVBoxLayout(anchorBox);
    anchorLayout->addWidget(centreButton);
    anchorLayout->addWidget(cornerButton);
    auto* axesBox = new QGroupBox(QStringLiteral("Skaleringsretning"), group2);
    xyButton = new QRadioButton(QStringLiteral("XY"), axesBox);
    xButton = new QRadioButton(QStringLiteral("X"), axesBox);
    yButton = new QRadioButton(QStringLiteral("Y"), axesBox);
    xyButton->setChecked(true);
    auto* axesLayout = new QVBoxLayout(axesBox);
    for (QRadioButton* b : {xyButton, xButton, yButton})
        axesLayout->addWidget(b);
    factorEdit = new QDoubleSpinBox(group2);
    factorEdit->setDecimals(2);
    // The lower limit keeps zero and negative factors out, which would collapse or mirror the
    // rectangle.
    factorEdit->setRange(0.01, 1000000);
    factorEdit->setValue(1);
    executeButton = new QPushButton(QStringLiteral("Udfør"), group2);
    auto* g2 = new QVBoxLayout(group2);
    auto* radios = new QHBoxLayout;
    radios->addWidget(anchorBox);
    radios->addWidget(axesBox);
    g2->addLayout(radios);
    auto* factorRow = new QHBoxLayout;
    factorRow->addWidget(new QLabel(QStringLiteral("Skaleringsfaktor"), group2));
    factorRow->addWidget(factorEdit);
    factorRow->addWidget(executeButton);
    g2->addLayout(factorRow);

    closeButton = new QPushButton(QStringLiteral("Luk"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group1);
    layout->addWidget(group2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);

    // The callbacks are tested at the click, not here, because they are still empty while the
    // constructor runs.
    connect(threePointButton, &QPushButton::clicked, this, [this] {
        if (activePicture && activePicture() && threePointScaling) threePointScaling();
    });
    connect(executeButton, &QPushButton::clicked, this, &TscalePictF::UdfoerClick);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

ScaleAnchor TscalePictF::anchor() const {
    return cornerButton->isChecked() ? ScaleAnchor::Corner : ScaleAnchor::Centre;
}

ScaleAxes TscalePictF::axes() const {
    return xButton->isChecked() ? ScaleAxes::X : yButton->isChecked() ? ScaleAxes::Y : ScaleAxes::XY;
}

void TscalePictF::UdfoerClick() {
    Picture_type* pic = activePicture ? activePicture() : nullptr;
    if (!pic) return;
    // The factor applies to the present rectangle and stays in the field, so pressing twice with 2
    // gives four times the size.
    scalePictureRect(pic->Rect, factorEdit->value(), anchor(), axes());
    // Reset brings a picture back into RectOrig. Without this line it would return to the size it
    // had before the scaling.
    pic->RectOrig = pic->Rect;
    if (redraw) redraw();
}

} // namespace kvp
