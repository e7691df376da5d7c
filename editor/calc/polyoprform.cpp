/*
 * Shows a picture for each polygon operation above its radio button and turns the checked button
 * into a number. The constructor has the pictures drawn for -1 to 3 and pairs 0 to 3 with the
 * buttons by column. That number is at once the case in the picture switch, the place in both
 * button arrays and the result of operation(), so adding or reordering an operation means changing
 * all of them together. OK just accepts the dialog; the choice is read through operation().
 */
#include "editor/calc/polyoprform.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace kvp {

namespace {

// Two overlapping squares, the result of operation op filled (-1: both outlined only).
QPixmap operationPicture(int op) {
    QPixmap pixmap(64, 48);
    pixmap.fill(Qt::white);
    QPainterPath a, b;
    // The squares share x 24 to 36 and y 14 to 36, so each operation fills a visibly different
    // area.
    a.addRect(6, 6, 30, 30);
    b.addRect(24, 14, 30, 30);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath fill;
    switch (op) {
    case 0: fill = a.subtracted(b); break;
    case 1: fill = a.intersected(b); break;
    // Union minus the shared part leaves what lies in exactly one square.
    case 2: fill = a.united(b).subtracted(a.intersected(b)); break;
    case 3: fill = a.united(b); break;
    default: break;
    }
    // For -1 the path is still empty and nothing is filled. The outlines are drawn after the fill
    // so that it does not cover them.
    p.fillPath(fill, QColor(90, 140, 220));
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(a);
    p.setPen(QPen(Qt::darkRed, 1, Qt::DashLine));
    p.drawPath(b);
    return pixmap;
}

QLabel* picture(QWidget* parent, int op) {
    auto* l = new QLabel(parent);
    l->setPixmap(operationPicture(op));
    return l;
}

} // namespace

TPolyOprF::TPolyOprF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Polygon-operationer"));
    setModal(true);
    Label1 = new QLabel(QStringLiteral("Original"), this);
    Image1 = picture(this, -1);
    Image2 = picture(this, 0);
    Image3 = picture(this, 1);
    Image4 = picture(this, 2);
    Image5 = picture(this, 3);
    RadioButton1 = new QRadioButton(QStringLiteral("Klip"), this);
    RadioButton2 = new QRadioButton(QStringLiteral("Fælles"), this);
    RadioButton3 = new QRadioButton(QStringLiteral("Ikke fælles"), this);
    RadioButton4 = new QRadioButton(QStringLiteral("Samlet"), this);
    // OK without any other click therefore gives operation 0.
    RadioButton1->setChecked(true);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setDefault(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Image1, 0, 0);
    grid->addWidget(Label1, 1, 0, Qt::AlignHCenter);
    QLabel* images[] = {Image2, Image3, Image4, Image5};
    QRadioButton* buttons[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(images[i], 0, i + 1);
        grid->addWidget(buttons[i], 1, i + 1, Qt::AlignHCenter);
    }
    grid->addWidget(OKButton, 2, 4, Qt::AlignRight);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Radio buttons under one parent exclude each other by default, so at most one matches and the
// order of the loop does not affect the result.
int TPolyOprF::operation(int current) const {
    const QRadioButton* buttons[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    for (int i = 0; i < 4; ++i)
        if (buttons[i]->isChecked()) return i;
    return current;
}

} // namespace kvp
