/*
 * Builds a frameless start-up window with a white background and three centred lines of text. It
 * has no button or timer, so showing and closing it is left to its creator.
 */
#include "tools/kvpcomm/forms/tcommsplash.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace kvp::comm {

TCommSplash::TCommSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("Kvp"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setStyleSheet(QStringLiteral("TCommSplash { border: 2px solid #000080; }"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(30, 24, 30, 24);
    ProductName = new QLabel(QStringLiteral("Kvp Kommunikation"), this);
    QFont big = ProductName->font();
    // Relative to the label's own font size, so the name stays larger than the two lines below it.
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    ProductName->setFont(big);
    // Set on this label alone; the other two keep their normal text colour.
    ProductName->setStyleSheet(QStringLiteral("color: #000080"));
    Comments = new QLabel(QStringLiteral("Seriel Import/Export af rådata"), this);
    Version = new QLabel(QStringLiteral("Version 4.0.0"), this);
    box->addWidget(ProductName, 0, Qt::AlignHCenter);
    box->addWidget(Comments, 0, Qt::AlignHCenter);
    box->addWidget(Version, 0, Qt::AlignHCenter);
}

} // namespace kvp::comm
