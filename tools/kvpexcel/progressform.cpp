/*
 * Gives the export a dialog that is shown again for each run: a press on the button only sets a
 * flag, which the export has to poll, and showing the window clears the flag and the bar.
 */
#include "tools/kvpexcel/progressform.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp::excel {

TprogressForm::TprogressForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Status"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setMinimumWidth(260);
    layout->addWidget(ProgressBar1);
    AfbrydButton = new QPushButton(QStringLiteral("Afbryd"), this);
    // Push buttons in a QDialog are auto-default, so without this Return could cancel the export.
    AfbrydButton->setAutoDefault(false);
    layout->addWidget(AfbrydButton, 0, Qt::AlignHCenter);
    connect(AfbrydButton, &QPushButton::clicked, this, [this] { m_cancelTag = 1; });
}

void TprogressForm::showEvent(QShowEvent* event) {
    m_cancelTag = 0;
    ProgressBar1->setValue(0);
    QDialog::showEvent(event);
}

} // namespace kvp::excel
