/*
 * Lays out the arrow and parallel-line settings in two groups and registers the number fields with
 * a shared key handler. It neither loads nor stores settings: whoever opens the dialog fills the
 * public fields and reads them afterwards.
 */
#include "editor/dialogs/dimensiondialog.h"

#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/recordfields.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

// The fields start empty and the boxes unticked, so stored settings have to be put in after
// construction.
TdimenF::TdimenF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Dimensionering"));
    keys = new FieldKeys(this);
    auto* arrows = new QGroupBox(QStringLiteral("Pile/Dimensionering"), this);
    lengthEdit = new QLineEdit(arrows);
    widthEdit = new QLineEdit(arrows);
    filledBox = new QCheckBox(QStringLiteral("Udfyldt pil"), arrows);
    doubleBox = new QCheckBox(QStringLiteral("Dobbelt pil"), arrows);
    lengthTextBox = new QCheckBox(QStringLiteral("Længdemål"), arrows);
    auto* arrowForm = new QFormLayout(arrows);
    arrowForm->addRow(QStringLiteral("Længde"), lengthEdit);
    arrowForm->addRow(QStringLiteral("Bredde"), widthEdit);
    arrowForm->addRow(filledBox);
    arrowForm->addRow(doubleBox);
    arrowForm->addRow(lengthTextBox);

    auto* parallel = new QGroupBox(QStringLiteral("Parallel-linje"), this);
    parallelBox = new QCheckBox(QStringLiteral("Parallel"), parallel);
    distanceEdit = new QLineEdit(parallel);
    distanceEdit->setToolTip(QStringLiteral("Negativ tal => venstre side"));
    helperBox = new QCheckBox(QStringLiteral("Hjælpe-linjer"), parallel);
    auto* parallelForm = new QFormLayout(parallel);
    parallelForm->addRow(parallelBox);
    parallelForm->addRow(QStringLiteral("Afstand"), distanceEdit);
    parallelForm->addRow(helperBox);

    // Only these three fields hold numbers; a new number field must be added here to get the same
    // handling.
    for (QLineEdit* e : {lengthEdit, widthEdit, distanceEdit})
        keys->addNumeric(e);
    // Must come before the two uses below, as okButton and cancelButton have no value until then.
    makeButtons(this, okButton, cancelButton);
    keys->setCancelButton(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(arrows);
    layout->addWidget(parallel);
    layout->addLayout(buttonRow(okButton, cancelButton));
}

} // namespace kvp
