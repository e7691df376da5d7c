/*
 * Builds a small about window, with three labels above a centred button, whose only action is to
 * close the window with the accepted result.
 */
#include "tools/kvpcomm/forms/taboutform.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp::comm {

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Om Kvp ..."));
    auto* box = new QVBoxLayout(this);
    ProductName = new QLabel(QStringLiteral("Kvp Kommunikation"), this);
    QFont big = ProductName->font();
    // Counted from the label's own font, so the heading grows and shrinks with the application's
    // font.
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    ProductName->setFont(big);
    Comments = new QLabel(QStringLiteral("Seriel kommunikation via COM-port"), this);
    Version = new QLabel(QStringLiteral("Version: 2004.02.01"), this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    // As the default button it also answers Enter.
    OKButton->setDefault(true);
    box->addWidget(ProductName);
    box->addWidget(Comments);
    box->addWidget(Version);
    box->addWidget(OKButton, 0, Qt::AlignHCenter);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace kvp::comm
