/*
 * Shows one check box per title block field and writes each change straight into the caller's
 * array, so closing the dialog has nothing left to store.
 */
#include "editor/render/windows/printfieldsdialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

// The handlers keep references into the array, so it must outlive the dialog.
TprRammeFrm::TprRammeFrm(std::array<bool, titleFieldCount>& fields, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Ramme oplysninger"));
    auto* group = new QGroupBox(QStringLiteral("Info-tekster"), this);
    auto* groupLayout = new QVBoxLayout(group);
    static const char* const captions[titleFieldCount] = {"Målestoksfaktor", "Filnavn", "Koordinatsystem",
                                                          "Opgave",          "Dato",    "Initialer",
                                                          "Journalnr.",      "Tekstlinier"};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = new QCheckBox(QString::fromUtf8(captions[i]), group);
        boxes[i]->setChecked(fields[i]);
        // The reference names the array element itself, so the lambda stays valid after this pass
        // of the loop; capturing i by reference would leave it dangling.
        bool& flag = fields[i];
        connect(boxes[i], &QCheckBox::toggled, this, [&flag](bool on) { flag = on; });
        groupLayout->addWidget(boxes[i]);
    }
    auto* close = new QPushButton(QStringLiteral("&Luk"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(close);
}

} // namespace kvp
