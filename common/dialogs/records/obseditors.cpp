/*
 * Builds the dialogs that edit an observation, a setup, a text and a comment, plus the one that
 * chooses which observation fields are shown. The observation, setup and text editors share one
 * cycle: the constructor creates the widgets and ends with loadFields(), which fills them from
 * currentRecord(); done() calls readBack(), which stores the texts there again before the dialog
 * closes. The record's values must therefore be in currentRecord() before such a dialog is
 * constructed, not afterwards. FieldKeys gives these three their Enter and comma handling.
 */
#include "common/dialogs/records/obseditors.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/dialogs/records/core/recordstate.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/recordfields.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kvp {

namespace {

QString columnText(const QString& setting, const char* fallback) {
    const QString t = TrimBlanks(setting);
    return t.isEmpty() ? QString::fromUtf8(fallback) : t;
}

QLineEdit* addRow(QWidget* owner, QGridLayout* grid, const QString& label, QLabel** labelOut = nullptr) {
    // Read once, before anything is added: the first addWidget() can make rowCount() grow, and the
    // field would then land a row below its label.
    const int row = grid->rowCount();
    auto* l = new QLabel(label, owner);
    auto* e = new QLineEdit(owner);
    l->setBuddy(e);
    grid->addWidget(l, row, 0);
    grid->addWidget(e, row, 1);
    if (labelOut) *labelOut = l;
    return e;
}

// A repetition count: 0..9, or "-" (undefined) below them when the record had none.
void loadCount(QSpinBox* spin, int32_t value) {
    // A spin box shows its special text at the minimum, so the minimum drops to -1 only for an
    // undefined count. That one gets -1..9, stands at -1 and shows "-"; a count of 4 gets 0..9 and
    // cannot be turned into "-".
    const bool undefined = IsUndefInt(value);
    spin->setRange(undefined ? -1 : 0, 9);
    spin->setSpecialValueText(undefined ? QStringLiteral("-") : QString());
    // Comes after setRange(), since setValue() clamps to the range in force: -1 against 0..9 would
    // become 0.
    spin->setValue(undefined ? -1 : value);
}

// The reverse of loadCount(): only the -1 behind "-" is negative, and it goes back as undefInt, so
// an untouched undefined count stays undefined.
int32_t countOf(const QSpinBox* spin) {
    return spin->value() < 0 ? undefInt : spin->value();
}

} // namespace

// --- TindObsFormat -------------------------------------------------------------------------

TindObsFormat::TindObsFormat(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Indaterings Format"));
    setModal(true);
    const SuiteTables& s = suite();
    // The order is that of the visibility flags: formatFields() copies check box i to flag i, so a
    // label put elsewhere would switch another field.
    const QStringList labels = {
        columnText(s.colPktnr, "Punktnr"),       columnText(s.colKode, "Kode"),
        QStringLiteral("Horisontal vinkel"),     QStringLiteral("Zenith vinkel"),
        QStringLiteral("Prismehøjde"),           QStringLiteral("Skrå afstand"),
        QStringLiteral("Excentricitet - Langs"), QStringLiteral("Excentricitet - Tværs")};
    GroupBox1 = choiceGroup(this, labels, CheckBoxes);
    makeButtons(this, OKButton, CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttonRow(OKButton, CancelButton));
}

// --- TredigerPoObs -------------------------------------------------------------------------

TredigerPoObs::TredigerPoObs(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Redigér polær obs"));
    setModal(true);
    m_keys = new FieldKeys(this);
    const SuiteTables& s = suite();
    // The index is the link between the parts of this dialog: loadFields(), readBack() and the
    // visibility flags use the same number for the same field.
    const QStringList labels = {columnText(s.colPktnr, "Punktnummer"), columnText(s.colKode, "Kode"),
                                QStringLiteral("Horisontal vinkel"),   QStringLiteral("Zenith vinkel"),
                                QStringLiteral("Sigte højde"),         QStringLiteral("Skrå afstand"),
                                QStringLiteral("Excentricitet"),       QString()};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 7; ++i)
        Fields[i] = addRow(this, grid, labels[i], &Labels[i]);
    // The two eccentricities share one row.
    Fields[7] = new QLineEdit(this);
    Labels[7] = new QLabel(this);
    grid->addWidget(Fields[7], 6, 2);
    for (int i = 0; i < 2; ++i)
        m_keys->add(Fields[i]);
    for (int i = 2; i < 8; ++i)
        m_keys->addNumeric(Fields[i]);
    makeButtons(this, OKButton, CancelButton);
    FormatButton = new QPushButton(QStringLiteral("&Format"), this);
    // Needs the button that makeButtons() has just made; without this call, leaving a bad number
    // for Cancel would raise the message.
    m_keys->setCancelButton(CancelButton);
    connect(FormatButton, &QPushButton::clicked, this, &TredigerPoObs::formatFields);
    auto* buttons = buttonRow(OKButton, CancelButton);
    buttons->insertWidget(0, FormatButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    loadFields();
}

// The numbers become formatted text here and readBack() parses that text again, so what is stored
// on closing is the number as shown, even when nobody edited it.
void TredigerPoObs::loadFields() {
    const ObservationFields& o = currentRecord().observation;
    Fields[0]->setText(TrimBlanks(o.number));
    Fields[1]->setText(TrimBlanks(o.code));
    Fields[2]->setText(shownNumber(FormatReal8(o.horizontalAngle)));
    Fields[3]->setText(shownNumber(FormatReal8(o.zenithAngle)));
    Fields[4]->setText(shownNumber(FormatReal6(o.targetHeight)));
    Fields[5]->setText(shownNumber(FormatReal9(o.slopeDistance)));
    Fields[6]->setText(shownNumber(FormatRealWD(6, 2, o.eccentricityAlong)));
    Fields[7]->setText(shownNumber(FormatRealWD(6, 2, o.eccentricityAcross)));
    showByFlags();
}

void TredigerPoObs::showByFlags() {
    const auto& flags = currentRecord().visible;
    for (int i = 0; i < 8; ++i) {
        Fields[i]->setVisible(flags[i]);
        // Labels[6] heads both eccentricities, so it stays while either is shown: with flag 6 off
        // and flag 7 on, Fields[6] is hidden but the label and Fields[7] remain.
        if (i < 7) Labels[i]->setVisible(flags[i] || (i == 6 && flags[7]));
    }
}

// Hidden fields are read as well; loadFields() filled them, so switching a field off does not lose
// its value. The observation's other members, such as its type, stay as they were.
void TredigerPoObs::readBack() {
    ObservationFields& o = currentRecord().observation;
    o.number = TrimBlanks(Fields[0]->text());
    o.code = TrimBlanks(Fields[1]->text());
    o.horizontalAngle = realOf(Fields[2]->text());
    o.zenithAngle = realOf(Fields[3]->text());
    o.targetHeight = realOf(Fields[4]->text());
    o.slopeDistance = realOf(Fields[5]->text());
    o.eccentricityAlong = realOf(Fields[6]->text());
    o.eccentricityAcross = realOf(Fields[7]->text());
}

void TredigerPoObs::setFormatButtonVisible(bool on) {
    FormatButton->setVisible(on);
}

void TredigerPoObs::formatFields() {
    auto& flags = currentRecord().visible;
    for (int i = 0; i < observationFlagCount; ++i)
        flags[i] = true;
    TindObsFormat format(this);
    if (format.exec() != QDialog::Accepted) return;
    // Only the first eight flags are written; the other three belong to the point editor, which
    // shares the array. The choice lives in currentRecord(), so the next observation editor opens
    // with it.
    for (int i = 0; i < observationFlagCount; ++i)
        flags[i] = format.CheckBoxes[i]->isChecked();
    showByFlags();
}

// OK, Cancel and closing the window all end here, so the fields are stored whatever the result is;
// only the result tells the caller that the edit was cancelled.
void TredigerPoObs::done(int result) {
    readBack();
    QDialog::done(result);
}

// --- TredigerSta ---------------------------------------------------------------------------

TredigerSta::TredigerSta(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Redigér Opstilling"));
    setModal(true);
    m_keys = new FieldKeys(this);
    const SuiteTables& s = suite();
    auto* grid = new QGridLayout;
    EditNumber = addRow(this, grid, columnText(s.colPktnr, "Punktnummer"));
    EditCode = addRow(this, grid, columnText(s.colKode, "Kode"));
    EditHeight = addRow(this, grid, QStringLiteral("Instrument hd."));
    GroupBox1 = new QGroupBox(QStringLiteral("Repetitioner"), this);
    auto* counts = new QGridLayout(GroupBox1);
    const QStringList names = {QStringLiteral("Hz"), QStringLiteral("Zen"), QStringLiteral("Afs"),
                               QStringLiteral("Niv")};
    // Box i edits repetitions[i] of the setup, so the order of names must stay that of the
    // record's counts.
    for (int i = 0; i < 4; ++i) {
        Repetitions[i] = new QSpinBox(GroupBox1);
        Repetitions[i]->setRange(0, 9);
        auto* l = new QLabel(names[i], GroupBox1);
        l->setBuddy(Repetitions[i]);
        counts->addWidget(l, 0, i);
        counts->addWidget(Repetitions[i], 1, i);
        m_keys->add(Repetitions[i]);
    }
    for (QLineEdit* e : {EditNumber, EditCode, EditHeight})
        m_keys->add(e);
    makeButtons(this, OKButton, CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttonRow(OKButton, CancelButton));
    loadFields();
}

void TredigerSta::loadFields() {
    const SetupFields& st = currentRecord().setup;
    EditNumber->setText(TrimBlanks(st.number));
    EditCode->setText(TrimBlanks(st.code));
    EditHeight->setText(shownNumber(FormatReal6(st.instrumentHeight)));
    for (int i = 0; i < 4; ++i)
        loadCount(Repetitions[i], st.repetitions[i]);
}

void TredigerSta::readBack() {
    SetupFields& st = currentRecord().setup;
    st.number = TrimBlanks(EditNumber->text());
    st.code = TrimBlanks(EditCode->text());
    for (int i = 0; i < 4; ++i)
        st.repetitions[i] = countOf(Repetitions[i]);
    st.instrumentHeight = realOf(EditHeight->text());
}

// As in the observation editor, the fields are stored on cancel too.
void TredigerSta::done(int result) {
    readBack();
    QDialog::done(result);
}

// --- TredigerTekst -------------------------------------------------------------------------

TredigerTekst::TredigerTekst(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Redigér Tekst"));
    setModal(true);
    m_keys = new FieldKeys(this);
    const SuiteTables& s = suite();
    auto* grid = new QGridLayout;
    EditText = addRow(this, grid, QStringLiteral("Tekst"));
    // CoordLabels keeps the labels of the code and the three coordinates; their headings follow
    // the column settings, with Y, X and Z where those are blank.
    EditCode = addRow(this, grid, columnText(s.colKode, "Kode"), &CoordLabels[0]);
    EditFirst = addRow(this, grid, columnText(s.colFirst, "Y"), &CoordLabels[1]);
    EditSecond = addRow(this, grid, columnText(s.colSecond, "X"), &CoordLabels[2]);
    EditHeight = addRow(this, grid, columnText(s.colThird, "Z"), &CoordLabels[3]);
    EditAngle = addRow(this, grid, QStringLiteral("Vinkel"));
    EditSize = addRow(this, grid, QStringLiteral("Størrelse"));
    const int row = grid->rowCount();
    auto* justLabel = new QLabel(QStringLiteral("Justif."), this);
    JustSpin = new QSpinBox(this);
    // setValue() clamps to this range, so a record with just 0 is shown as 1 and stored as 1 on
    // closing.
    JustSpin->setRange(1, 15);
    JustSpin->setToolTip(QStringLiteral("Just 15 = Hævede bogstaver"));
    justLabel->setBuddy(JustSpin);
    grid->addWidget(justLabel, row, 0);
    grid->addWidget(JustSpin, row, 1);
    OnArc = new QCheckBox(QStringLiteral("På bue"), this);
    OnArc->setVisible(false);
    for (QLineEdit* e : {EditText, EditCode, EditFirst, EditSecond, EditHeight, EditAngle, EditSize})
        m_keys->add(e);
    m_keys->add(JustSpin);
    makeButtons(this, OKButton, CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow(OKButton, CancelButton));
    loadFields();
}

void TredigerTekst::loadFields() {
    const TextFields& t = currentRecord().text;
    EditText->setText(TrimBlanks(t.text));
    EditCode->setText(TrimBlanks(t.code));
    // The first field is y and the second x; readBack() must pair them the same way or the
    // coordinates swap.
    EditFirst->setText(shownNumber(FormatCoord(t.y)));
    EditSecond->setText(shownNumber(FormatCoord(t.x)));
    EditHeight->setText(shownNumber(FormatReal12(t.z)));
    // The angle with its own decimals: shown whole, an edit would turn the text.
    EditAngle->setText(FormatRealTrim(3, suite().angleDecimals, t.angle));
    EditSize->setText(QString::number(t.size));
    JustSpin->setValue(t.just);
}

void TredigerTekst::readBack() {
    TextFields& t = currentRecord().text;
    t.text = TrimBlanks(EditText->text());
    t.code = TrimBlanks(EditCode->text());
    t.y = realOf(EditFirst->text());
    t.x = realOf(EditSecond->text());
    t.z = realOf(EditHeight->text());
    t.angle = realOf(EditAngle->text());
    t.size = intOf(EditSize->text());
    t.just = JustSpin->value();
}

// Stores before the base class ends exec(), so the caller finds currentRecord() up to date when
// exec() returns.
void TredigerTekst::done(int result) {
    readBack();
    QDialog::done(result);
}

// --- TredigerKom ---------------------------------------------------------------------------

TredigerKom::TredigerKom(QWidget* owner) : QDialog(owner) {
    // Works without FieldKeys, so in the memo Enter starts a new line and a comma stays a comma.
    // The constructor does not read currentRecord(), so Memo1 starts empty and its text has to be
    // put in after construction.
    setWindowTitle(QStringLiteral("Redigér kommentar"));
    setModal(true);
    Memo1 = new QPlainTextEdit(this);
    InsertBefore = new QCheckBox(QStringLiteral("Indsæt før linje"), this);
    makeButtons(this, OKButton, CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(InsertBefore);
    layout->addLayout(buttonRow(OKButton, CancelButton));
    resize(480, 220);
}

} // namespace kvp
