/*
 * Shows the caller's three numbers as text and parses them back into the same structure on
 * closing. Whether the third number takes part is decided once, at construction, from its being
 * undefined.
 */
#include "editor/dialogs/coordinatedialog.h"

#include "common/data/numformat.h"
#include "common/data/undef.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/recordfields.h"
#include "editor/dialogs/acceptplacement.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

// values is kept by reference and written in done(), so it must outlive the dialog.
TgetCoordF::TgetCoordF(CoordValues& values, QWidget* parent)
    : QDialog(parent), m_values(values), m_thirdShown(!IsUndef(values.third)) {
    setWindowTitle(QStringLiteral("Koordinat"));
    keys = new FieldKeys(this);
    // Addresses of the member pointers let one loop create and store the three label and field
    // pairs.
    QLabel** labels[] = {&Label1, &Label2, &Label3};
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        *labels[i] = new QLabel(axisLabel(39 + i).trimmed(), this);
        *edits[i] = new QLineEdit(this);
        (*edits[i])->setMaxLength(12);
        keys->addNumeric(*edits[i]);
        grid->addWidget(*labels[i], i, 0);
        grid->addWidget(*edits[i], i, 1);
    }
    Edit1->setText(FormatCoord(values.first).trimmed());
    Edit2->setText(FormatCoord(values.second).trimmed());
    Edit3->setText(FormatReal12(values.third).trimmed());
    Edit3->setVisible(m_thirdShown);
    Label3->setVisible(m_thirdShown);
    makeButtons(this, okButton, cancelButton);
    keys->setCancelButton(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow(okButton, cancelButton));
}

// Call after construction, which sets the default labels. Relabelling the third field does not
// make it visible.
void TgetCoordF::setLabels(const QString& first, const QString& second, const QString& third) {
    if (!first.isEmpty()) Label1->setText(first);
    if (!second.isEmpty()) Label2->setText(second);
    if (!third.isEmpty()) Label3->setText(third);
}

// OK, Cancel and closing the shown window all end here, so result must be checked before the
// values are used. They are written before the base call, and so are ready when exec() returns or
// a finished handler runs.
void TgetCoordF::done(int result) {
    m_values.first = realOf(Edit1->text());
    m_values.second = realOf(Edit2->text());
    // A hidden third field is not parsed; the undefined value is written back instead.
    m_values.third = m_thirdShown ? realOf(Edit3->text()) : undefReal;
    QDialog::done(result);
}

} // namespace kvp
