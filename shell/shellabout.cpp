/*
 * Builds a modal dialog completely in its constructor. The job, project folder and library list
 * are copied into text at that moment, so a later change in the suite does not show in an open
 * box. The child widgets belong to the dialog, so the public pointers are valid only while the box
 * lives.
 */
#include "shell/shellabout.h"

#include "shell/core/shellstate.h"
#include "shell/modulelibraries.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp::shell {

TKvpAboutBox::TKvpAboutBox(const SuiteTables& s, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Om Kvp"));
    setModal(true);
    ProductLabel = new QLabel(QStringLiteral("Kvp - beregninger for landmålere"), this);
    QFont big = ProductLabel->font();
    // The title is scaled from the label's own font, so it follows the desktop's setting: 10
    // points become 16.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    ProductLabel->setFont(big);
    VersionLabel = new QLabel(VersionDateText(), this);
    Details = new QPlainTextEdit(this);
    Details->setReadOnly(true);
    QStringList lines;
    lines << QStringLiteral("Projekt-mappe: ") + s.settingsFolder << QStringLiteral("Opgave: ") + s.currentJob
          << QString() << QStringLiteral("Modul-biblioteker:");
    // A library with no file name keeps its line, with a dash in place of the path.
    for (const ModuleLibrary& m : LoadedModuleLibraries())
        lines << QStringLiteral("  ") + m.name + QStringLiteral(": ") +
                     (m.file.isEmpty() ? QStringLiteral("-") : m.file);
    Details->setPlainText(lines.join(u'\n'));
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProductLabel);
    layout->addWidget(VersionLabel);
    layout->addWidget(Details, 1);
    layout->addLayout(buttons);
    resize(520, 300);
}

} // namespace kvp::shell
