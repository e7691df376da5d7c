/*
 * Lets the user set two protocol switches and carries them between the check boxes, the caller's
 * options and the registry. Opening the dialog loads the registry into the options and then sets
 * the boxes; OK goes the other way, from the boxes through the options to the registry. The
 * caller's options are changed in place, so they have to outlive the dialog.
 */
#include "tools/kvpcomm/forms/tgeneralprotocoloptionsform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp::comm {

TGeneralProtocolOptionsForm::TGeneralProtocolOptionsForm(GeneralOptions& options, QWidget* parent,
                                                         platform::Registry& registry)
    : QDialog(parent), m_options(options), m_registry(registry) {
    setWindowTitle(QStringLiteral("Generelle Protokol Parametre"));
    auto* box = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral(" &Options "), this);
    auto* inner = new QVBoxLayout(group);
    SavePartials = new QCheckBox(QStringLiteral("Gem afbrudte filer"), group);
    RTSWrite = new QCheckBox(QStringLiteral("RTS ved disk-skrivning"), group);
    inner->addWidget(SavePartials);
    inner->addWidget(RTSWrite);
    box->addWidget(group);
    auto* buttons = new QHBoxLayout;
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    AfbrydButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    OKButton->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(AfbrydButton);
    box->addLayout(buttons);
    connect(OKButton, &QPushButton::clicked, this, &TGeneralProtocolOptionsForm::OKClick);
    connect(AfbrydButton, &QPushButton::clicked, this, &QDialog::reject);

    // Has to come before the boxes are set. The caller's options take the stored values already
    // here, even if the dialog is then cancelled.
    ReadGeneralOptions(m_options, m_registry);
    SavePartials->setChecked(m_options.savePartials);
    RTSWrite->setChecked(m_options.rtsWhenWriting);
}

// The options are updated before they are written, since WriteGeneralOptions takes its values from
// them and not from the boxes.
void TGeneralProtocolOptionsForm::OKClick() {
    m_options.savePartials = SavePartials->isChecked();
    m_options.rtsWhenWriting = RTSWrite->isChecked();
    WriteGeneralOptions(m_options, m_registry);
    accept();
}

} // namespace kvp::comm
