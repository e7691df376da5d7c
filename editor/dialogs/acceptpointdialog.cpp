/*
 * Asks about one found point and turns the answer into a bool plus a setting. acceptP_win returns
 * at once when autoAccept is on; otherwise it builds the form, fills it, has it placed and runs it
 * modally. The three buttons end the dialog with three different results, and only the abort
 * result is also written to the settings.
 */
#include "editor/dialogs/acceptpointdialog.h"

#include "common/data/records.h"
#include "common/data/textutil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

namespace {
// Must differ from QDialog's Rejected (0) and Accepted (1), or abort could not be told from "&Nej"
// or "&Ja".
constexpr int abortResult = 3; // "&Afbryd"
}

TacceptPForm::TacceptPForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Accepter Punkt"));
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    Label4 = new QLabel(this);
    Label5 = new QLabel(this);
    Label6 = new QLabel(this);
    yesButton = new QPushButton(QStringLiteral("&Ja"), this);
    noButton = new QPushButton(QStringLiteral("&Nej"), this);
    abortButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    yesButton->setDefault(true);
    connect(yesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(noButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(abortButton, &QPushButton::clicked, this, [this] { done(abortResult); });

    auto* rows = new QGridLayout;
    rows->addWidget(Label2, 0, 0);
    rows->addWidget(Label5, 0, 1);
    rows->addWidget(Label3, 1, 0);
    rows->addWidget(Label6, 1, 1);
    rows->addWidget(Label4, 2, 0, 1, 2);
    rows->addWidget(Label1, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(yesButton);
    buttons->addWidget(noButton);
    buttons->addWidget(abortButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons);
}

void TacceptPForm::fill(const punkttype& link, const QString& hdr, const QString& sup, bool groupLock) {
    Label2->setText(TrimBlanks(axisLabel(37)));
    Label5->setText(TrimBlanks(link.pktnr));
    Label3->setText(TrimBlanks(axisLabel(38)));
    Label6->setText(TrimBlanks(link.pkode));
    Label4->setText(TrimBlanks(hdr + QLatin1Char(' ') + sup));
    // Group 0 leaves the row empty; group 12 with the lock on reads "12 - Gruppe lås er til".
    if (link.grp == 0)
        Label1->clear();
    else
        Label1->setText(QString::number(link.grp) +
                        (groupLock ? QStringLiteral(" - Gruppe lås er til") : QStringLiteral(" - Gruppe lås er fra")));
}

bool acceptP_win(const punkttype& link, const QString& msg_hdr, const QString& msg_sup, int x1, int y1, int,
                 AcceptPointSettings& settings, const AcceptHost& host) {
    if (settings.autoAccept) return true;
    // Declared before the form and so destroyed after it: the marker stays until the dialog is
    // gone.
    AcceptMarkerGuard marker(host);
    TacceptPForm form(host.owner);
    form.fill(link, msg_hdr, msg_sup, settings.groupLock);
    // The placement uses the dialog's size, so the texts must be filled in and the size settled
    // before placeAcceptDialog is called.
    form.adjustSize();
    placeAcceptDialog(form, host, QPoint(x1, y1));
    const int result = form.exec();
    if (result == abortResult) settings.acceptAborted = true;
    return result == QDialog::Accepted;
}

} // namespace kvp
