/*
 * Collects an instrument command and the way it is to be sent, but sends nothing itself. The main
 * form runs the dialog, and after OK passes the result of request() to SendInstrumentCommand.
 */
#include "tools/kvpcomm/forms/tsendkom.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kvp::comm {

TSendKom::TSendKom(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Send Kommando til udstyr"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Kommando"), this), 0, 0);
    Kommando = new QLineEdit(this);
    grid->addWidget(Kommando, 0, 1);
    VentCheck = new QCheckBox(QStringLiteral("Vent på klartegn fra udstyr"), this);
    KlarTegn = new QLineEdit(QStringLiteral("*"), this);
    KlarTegn->setMaximumWidth(60);
    grid->addWidget(VentCheck, 1, 0);
    grid->addWidget(KlarTegn, 1, 1, Qt::AlignLeft);
    GsiCheck = new QCheckBox(QStringLiteral("GSI protokol"), this);
    grid->addWidget(GsiCheck, 2, 0, 1, 2);
    HjaelpMemo = new QPlainTextEdit(this);
    HjaelpMemo->setReadOnly(true);
    // Joined with line feeds; the empty entry gives the blank line between the two instrument
    // groups.
    HjaelpMemo->setPlainText(QStringList({"Geodimeter:", "Hent job-fil: OM=<job>", "Hent area-fil:  OI=<area>",
                                          "Tast <O*C> for filoversigt", "", "Gif10:", "Hent fil fra GIF10: snd<fil>",
                                          "Send fil til GIF10: rcv<fil>"})
                                 .join(u'\n'));
    grid->addWidget(HjaelpMemo, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    LukButton = new QPushButton(QStringLiteral("Luk"), this);
    // As the default button it lets Enter in the command field accept the dialog.
    OKButton->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(LukButton);
    grid->addLayout(buttons, 4, 0, 1, 2);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(LukButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the widgets as they stand, so it must be called while the dialog still exists. Texts are
// passed on as typed, without trimming, and an empty command is not refused. The ready text is
// filled in even when waiting is off, so the receiver has to look at waitForReady first.
CommandRequest TSendKom::request() const {
    CommandRequest r;
    r.command = Kommando->text();
    r.waitForReady = VentCheck->isChecked();
    r.readyText = KlarTegn->text();
    r.lineByLine = GsiCheck->isChecked();
    return r;
}

} // namespace kvp::comm
