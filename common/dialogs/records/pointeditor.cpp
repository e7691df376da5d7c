/*
 * Shows the point part of the current record as eleven text fields and parses the texts back when
 * the dialog closes. The constructor builds the widgets and ends with loadFields, which formats
 * the record into the fields; readBack is the reverse, run from done. Labels, Fields, the
 * visibility flags and the check boxes of the format dialog all share one index order, and plain
 * loops from 0 to 10 rely on it. The record and its flags live outside the dialog, reached through
 * currentRecord(), so they must be filled before loadFields runs.
 */
#include "common/dialogs/records/pointeditor.h"

#include "common/data/fieldreaders.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/dialogs/records/core/recordstate.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/recordfields.h"
#include "common/dialogs/records/windowplacement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

namespace {
// Restoring in the constructor and saving in done must use the same name, or the saved placement
// is not found again.
const QString placementName = QStringLiteral("redpunkt");
}

// --- TIndFormat ----------------------------------------------------------------------------

TIndFormat::TIndFormat(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Indaterings Format"));
    setModal(true);
    const SuiteTables& s = suite();
    // The order is that of the visibility flags: formatFields copies box i to flag i. There must
    // be a label for each of the eleven boxes, since choiceGroup indexes this list by box.
    const QStringList labels = {TrimBlanks(s.colPktnr),
                                TrimBlanks(s.colKode),
                                TrimBlanks(s.colFirst),
                                TrimBlanks(s.colSecond),
                                TrimBlanks(s.colThird),
                                QStringLiteral("Oprindelse"),
                                QStringLiteral("Punktrotation"),
                                QStringLiteral("Gruppe"),
                                QStringLiteral("R1"),
                                QStringLiteral("R2"),
                                QStringLiteral("R3")};
    GroupBox1 = choiceGroup(this, labels, CheckBoxes);
    makeButtons(this, OKButton, CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttonRow(OKButton, CancelButton));
}

// --- TredigerPunktEx -----------------------------------------------------------------------

TredigerPunktEx::TredigerPunktEx(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Rediger Punkt"));
    setModal(true);
    m_keys = new FieldKeys(this);
    const SuiteTables& s = suite();
    // Only the first two headings have a fallback: a blank number column is labelled "Punktnummer"
    // and a blank code column "Kode". A blank coordinate heading leaves its label empty.
    const QStringList labels = {
        TrimBlanks(s.colPktnr).isEmpty() ? QStringLiteral("Punktnummer") : TrimBlanks(s.colPktnr),
        TrimBlanks(s.colKode).isEmpty() ? QStringLiteral("Kode") : TrimBlanks(s.colKode),
        TrimBlanks(s.colFirst),
        TrimBlanks(s.colSecond),
        TrimBlanks(s.colThird),
        QStringLiteral("Oprindelse"),
        QStringLiteral("I1 - Punktrot."),
        QStringLiteral("I2 - Gruppe"),
        QStringLiteral("R1"),
        QStringLiteral("R2"),
        QStringLiteral("R3")};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 11; ++i) {
        Labels[i] = new QLabel(labels[i], this);
        Fields[i] = new QLineEdit(this);
        Labels[i]->setBuddy(Fields[i]);
        grid->addWidget(Labels[i], i, 0);
        grid->addWidget(Fields[i], i, 1);
    }
    // The named pointers are aliases into Fields, not further widgets. The pointFlag constants tie
    // each name to its place, so a change of order must be made in the labels, the constants and
    // the format dialog together.
    EditNumber = Fields[pointFlagNumber];
    EditCode = Fields[pointFlagCode];
    EditFirst = Fields[pointFlagFirst];
    EditSecond = Fields[pointFlagSecond];
    EditHeight = Fields[pointFlagHeight];
    EditOrigin = Fields[pointFlagOrigin];
    EditI1 = Fields[pointFlagI1];
    EditI2 = Fields[pointFlagI2];
    EditR1 = Fields[pointFlagR1];
    EditR2 = Fields[pointFlagR2];
    EditR3 = Fields[pointFlagR3];
    // These three are read back as words by wordOrDash; the eight in the next loop are read as
    // numbers by realOf or intOf. A new field belongs in the group that matches its reader.
    for (QLineEdit* e : {EditNumber, EditCode, EditOrigin})
        m_keys->add(e);
    for (QLineEdit* e : {EditFirst, EditSecond, EditHeight, EditI1, EditI2, EditR1, EditR2, EditR3})
        m_keys->addNumeric(e);

    makeButtons(this, OKButton, CancelButton);
    FormatButton = new QPushButton(QStringLiteral("&Format"), this);
    FormatButton->setVisible(false);
    // Must follow makeButtons, which creates the button.
    m_keys->setCancelButton(CancelButton);
    connect(FormatButton, &QPushButton::clicked, this, &TredigerPunktEx::formatFields);
    auto* buttons = buttonRow(OKButton, CancelButton);
    // Position 0 is ahead of the stretch, so this button stands at the left edge while OK and
    // Cancel stay at the right.
    buttons->insertWidget(0, FormatButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    RestoreWindowPlacement(this, placementName);
    // Comes last because it writes to every field and shows or hides every label.
    loadFields();
}

TredigerPunktEx::~TredigerPunktEx() = default;

void TredigerPunktEx::loadFields() {
    const PointFields& p = currentRecord().point;
    const SuiteTables& s = suite();
    EditNumber->setText(TrimBlanks(p.number));
    EditCode->setText(TrimBlanks(p.code));
    // The first coordinate field holds y and the second x; readBack keeps the same pairing.
    EditFirst->setText(shownNumber(FormatCoord(p.y)));
    EditSecond->setText(shownNumber(FormatCoord(p.x)));
    EditHeight->setText(shownNumber(FormatReal12(p.z)));
    EditOrigin->setText(p.origin);
    EditI1->setText(shownNumber(FormatInt(p.i1, 10)));
    EditI2->setText(shownNumber(FormatInt(p.i2, 10)));
    EditR1->setText(shownNumber(FormatRealWD(10, s.listCoordDecimals, p.r1)));
    EditR2->setText(shownNumber(FormatRealWD(10, s.listCoordDecimals, p.r2)));
    EditR3->setText(shownNumber(FormatRealWD(10, s.listCoordDecimals, p.r3)));
    showByFlags();
}

// Hiding a field leaves its text in place, so readBack still returns the loaded value of a hidden
// field.
void TredigerPunktEx::showByFlags() {
    const auto& flags = currentRecord().visible;
    for (int i = 0; i < 11; ++i) {
        Labels[i]->setVisible(flags[i]);
        Fields[i]->setVisible(flags[i]);
    }
}

// The record gets what the texts say, not the values that were loaded, so a number comes back with
// the digits its field shows. A blank word becomes "-", and a number that cannot be read becomes
// undefReal or undefInt.
void TredigerPunktEx::readBack() {
    PointFields& p = currentRecord().point;
    p.number = wordOrDash(EditNumber->text());
    p.code = wordOrDash(EditCode->text());
    p.origin = wordOrDash(EditOrigin->text());
    p.y = realOf(EditFirst->text());
    p.x = realOf(EditSecond->text());
    p.z = realOf(EditHeight->text());
    p.i1 = intOf(EditI1->text());
    p.i2 = intOf(EditI2->text());
    p.r1 = realOf(EditR1->text());
    p.r2 = realOf(EditR2->text());
    p.r3 = realOf(EditR3->text());
}

void TredigerPunktEx::setFormatButtonVisible(bool on) {
    FormatButton->setVisible(on);
}

void TredigerPunktEx::formatFields() {
    auto& flags = currentRecord().visible;
    flags.fill(true);
    TIndFormat format(this);
    if (format.exec() != QDialog::Accepted) return;
    for (int i = 0; i < 11; ++i)
        flags[i] = format.CheckBoxes[i]->isChecked();
    showByFlags();
}

// QDialog's accept and reject both end here, which makes this the one place to read the fields and
// save the placement. Both happen before the base call, which hides the dialog and ends exec.
void TredigerPunktEx::done(int result) {
    readBack();
    SaveWindowPlacement(this, placementName);
    QDialog::done(result);
}

} // namespace kvp
