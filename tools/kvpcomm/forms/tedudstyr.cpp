/*
 * Asks for one line of text, starting from the present one. The dialog changes nothing outside
 * itself: the caller checks for an accepted result and then fetches the text.
 */
#include "tools/kvpcomm/forms/tedudstyr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp::comm {

TEdudstyr::TEdudstyr(const QString& text, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Ret tekst"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel(QStringLiteral("Ny tekst for udstyr"), this));
    // A starting text longer than the limit set next is cut to it.
    Edit1 = new QLineEdit(text, this);
    Edit1->setMaxLength(40); // the width of the name in tovr2.par
    box->addWidget(Edit1);
    auto* buttons = new QHBoxLayout;
    OkButton = new QPushButton(QStringLiteral("Ok"), this);
    AnnullerButton = new QPushButton(QStringLiteral("Annuller"), this);
    OkButton->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(AnnullerButton);
    box->addLayout(buttons);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(AnnullerButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString TEdudstyr::text() const {
    // Gives the field as it stands, untrimmed and possibly empty.
    return Edit1->text();
}

} // namespace kvp::comm
