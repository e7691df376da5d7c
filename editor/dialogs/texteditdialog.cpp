/*
 * Edits one placed text through the copy in workText. FormCreate fills the fields from the copy
 * while change signals are ignored, later changes set editChanged, and OK reads the fields back
 * through applyEdits. New info lines wait as plain strings until then, so a cancel has nothing to
 * undo. The caller finishes with writeBack, which moves the copy into the list node and releases
 * an info chain that was replaced. The size step and code description are free functions that need
 * only the widget they are given.
 */
#include "common/dialogs/records/fieldkeys.h"
#include "editor/dialogs/texteditdialog.h"

#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "editor/dialogs/infolinesdialog.h"
#include "editor/dialogs/recorddialogcommon.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/viewtransform.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kvp {

namespace {

// Serves as both the command name and the undo label, so the two agree.
const QString editLabel = QStringLiteral("Redigér tekst");

// The range is set before the value because a QSpinBox limits its value to the current range. With
// the default 0 to 99, an angle of 180 would be cut to 99.
QSpinBox* spinBox(QWidget* parent, int low, int high, int step, int value, const QString& hint) {
    auto* s = new QSpinBox(parent);
    s->setRange(low, high);
    s->setSingleStep(step);
    s->setValue(value);
    s->setToolTip(hint);
    return s;
}

} // namespace

// Each division by ten that still leaves a digit multiplies the step. 250 passes at 250 and at 25,
// which gives 100. Sizes below 10, negative ones included, give 1.
int textSizeStep(int size) {
    int step = 1;
    for (int v = std::max(size, 0); v >= 10; v /= 10)
        step *= 10;
    return step;
}

TredigerText::TredigerText(QWidget* owner, DrawingState& drawingState) : QDialog(owner), d(drawingState) {
    setWindowTitle(QStringLiteral("Rediger tekst"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(true);
    m_keys = new FieldKeys(this);
    m_keys->onEdit = [this] { markChanged(); };
    const SuiteTables& s = suite();

    Edit1 = new QLineEdit(this);
    RzButtonEdit1 = new QLineEdit(this);
    CodeButton = new QToolButton(this);
    CodeButton->setText(QStringLiteral("..."));
    CodeButton->setToolTip(setActiveCodeHint);
    Edit3 = new QLineEdit(this);
    Edit4 = new QLineEdit(this);
    Edit5 = new QLineEdit(this);
    SpinEdit2 = spinBox(this, 0, 360, 15, 180, QStringLiteral("Grader (180 = vandret)"));
    SpinEdit3 = spinBox(this, 0, 1000000, 1, 0, QStringLiteral("Størrelse (cm)"));
    SpinEdit1 = spinBox(this, 0, 15, 1, 1, QStringLiteral("Just 15 = Hævede bogstaver"));
    ValgtCheckBox = new QCheckBox(QStringLiteral("&Valgt"), this);
    Label8 = new QLabel(this);
    Button3 = new QPushButton(QStringLiteral("&Info"), this);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("&Afbryd"), this);

    auto* codeRow = new QHBoxLayout;
    codeRow->setContentsMargins(0, 0, 0, 0);
    codeRow->addWidget(RzButtonEdit1);
    codeRow->addWidget(CodeButton);
    auto* grid = new QGridLayout;
    int row = 0;
    // Puts a label and its field on the next row. Rows without a plain label and field pair are
    // added by hand and must advance row themselves.
    auto add = [&](const QString& label, QWidget* field) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(field, row++, 1);
    };
    add(QStringLiteral("Tekst"), Edit1);
    grid->addWidget(new QLabel(s.colKode, this), row, 0);
    grid->addLayout(codeRow, row++, 1);
    grid->addWidget(Label8, row++, 1);
    add(s.colFirst, Edit3);
    add(s.colSecond, Edit4);
    add(s.colThird, Edit5);
    add(QStringLiteral("Vinkel"), SpinEdit2);
    add(QStringLiteral("Størrelse"), SpinEdit3);
    add(QStringLiteral("Justif."), SpinEdit1);
    grid->addWidget(ValgtCheckBox, row++, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, RzButtonEdit1, SpinEdit1, SpinEdit2})
        m_keys->add(w);
    for (QLineEdit* e : {Edit3, Edit4, Edit5})
        m_keys->addNumeric(e);
    m_keys->setCancelButton(Button2);
    // Lets eventFilter see mouse presses in the text field.
    Edit1->installEventFilter(this);

    // Edit1 and the position fields have no connection here: their edits reach markChanged through
    // m_keys->onEdit.
    connect(RzButtonEdit1, &QLineEdit::textChanged, this, [this] { markChanged(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { markChanged(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { markChanged(); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, &TredigerText::SpinEdit3Change);
    connect(ValgtCheckBox, &QCheckBox::toggled, this, [this] { markChanged(); });
    connect(CodeButton, &QToolButton::clicked, this, &TredigerText::CodeButtonClick);
    connect(Button3, &QPushButton::clicked, this, &TredigerText::Button3Click);
    connect(OKButton, &QPushButton::clicked, this, &TredigerText::OKButtonClick);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    // Defaults for a dialog whose copy was not filled: no height, horizontal, justification 1. A
    // caller that sets workText afterwards needs another FormCreate, which exec makes.
    workText.zp = undefReal;
    workText.rot = 180;
    workText.just = 1;
    FormCreate();
}

void TredigerText::FormCreate() {
    // The setters below send change signals. Without this flag they would mark an edit, and a
    // loaded size of 0 could be turned into 9 by a step of 10 left from the previous text.
    m_filling = true;
    txt_type& t = workText;
    Edit1->setText(t.txt);
    RzButtonEdit1->setText(TrimBlanks(t.pkode));
    showPositionFields(Edit3, Edit4, Edit5, t.xp, t.yp, t.zp);
    if (t.rot > 360) t.rot -= 360;
    // Halves to even, as the angle is rounded everywhere else in the editor.
    SpinEdit2->setValue(int(std::nearbyint(std::clamp(t.rot, -1e9, 1e9))));
    // Read back from the field after rounding and limiting, so that applyEdits compares like with
    // like: 123.4 is remembered as 123, and -10 as 0.
    m_shownAngle = SpinEdit2->value();
    SpinEdit3->setValue(t.size);
    // Set explicitly because SpinEdit3Change returns early during filling. The field's value is
    // used, as it may have been limited to the field's range.
    SpinEdit3->setSingleStep(textSizeStep(SpinEdit3->value()));
    SpinEdit1->setValue(t.just);
    ValgtCheckBox->setChecked(t.selected);
    updateDescription();
    // Lines accepted in an earlier use of the dialog must not reach the text now being loaded.
    m_infoPending = false;
    m_pendingInfo.clear();
    m_filling = false;
    editChanged = false;
}

void showCodeDescription(QLabel* label, const QString& code) {
    bool found = false;
    // The row is valid only when found is true, so it is not used as an index otherwise.
    const int row = FindCode(PktnrBase(TrimBlanks(code)), found);
    label->setText(found ? TrimBlanks(suite().codeTable[std::size_t(row)].beskriv) : QString());
    label->setVisible(found);
}

void TredigerText::updateDescription() {
    showCodeDescription(Label8, RzButtonEdit1->text());
}

// The field's step still belongs to the value before the change, which tells where a 0 came from.
// Going down from 1000 the step is 1000, so 0 becomes 900 and the step 100. With a step outside
// the four cases, such as 1, the 0 stands.
void adaptTextSizeField(QSpinBox* field) {
    if (field->value() == 0) {
        int replacement = 0;
        switch (field->singleStep()) {
        case 10000:
            replacement = 9000;
            break;
        case 1000:
            replacement = 900;
            break;
        case 100:
            replacement = 90;
            break;
        case 10:
            replacement = 9;
            break;
        default:
            break;
        }
        if (replacement > 0) {
            // Without the block, setting the replacement would send valueChanged and enter the
            // change handler a second time.
            const QSignalBlocker block(field);
            field->setValue(replacement);
        }
    }
    // Must come last: the switch above needs the old step.
    field->setSingleStep(textSizeStep(field->value()));
}

void TredigerText::SpinEdit3Change() {
    if (m_filling) return;
    adaptTextSizeField(SpinEdit3);
    editChanged = true;
}

void TredigerText::applyEdits() {
    txt_type& t = workText;
    // The undo copy has to be taken before anything below changes the drawing, such as the
    // selection count or the info records. An untouched dialog leaves no undo step.
    if (editChanged) {
        d.commandName = editLabel;
        shellServices().copyUndoData(d, editLabel);
    }
    // Leading blanks belong to the text and stay, while the code loses blanks at both ends.
    t.txt = TrimTrailing(Edit1->text());
    t.pkode = TrimBlanks(RzButtonEdit1->text());
    readPositionFields(Edit3, Edit4, Edit5, t.xp, t.yp, t.zp);
    // A fractional angle (a label turned along a line) is not rounded by an OK that leaves
    // the angle field alone.
    if (SpinEdit2->value() != m_shownAngle) t.rot = SpinEdit2->value();
    t.size = SpinEdit3->value();
    t.just = SpinEdit1->value();
    const bool checked = ValgtCheckBox->isChecked();
    // The box is compared with the copy's old state, so the count moves by one at most and an
    // unchanged box leaves it alone. selected may be overwritten only after both tests.
    if (checked && !t.selected) ++d.selCount;
    if (!checked && t.selected) d.selCount = std::max(0, d.selCount - 1);
    t.selected = checked;
    if (m_infoPending) {
        // Lines equal to the present ones keep the existing chain, so no records are made and
        // writeBack finds nothing to release.
        if (m_pendingInfo != infoChainLines(t.info)) t.info = buildInfoChain(d, m_pendingInfo);
        m_infoPending = false;
        m_pendingInfo.clear();
    }
    d.drawingChanged = true;
    // Colour, visibility, frame and font are looked up from the code only after an edit. Otherwise
    // the text keeps the attributes it came with.
    if (!editChanged) return;
    TextCodeAttributes a = getTextCodeAttributes(t.pkode);
    t.pcolor = a.pcolor;
    // A text shows only if its code is visible and slettet is 0.
    t.vis = a.vis && t.slettet == 0;
    t.codeTableIdx = a.codeTableIdx;
    t.textboks = a.textboks;
    t.font = std::move(a.font);
}

void TredigerText::OKButtonClick() {
    applyEdits();
    accept();
}

void TredigerText::Button3Click() {
    TpktInfoFrm form(this);
    // The title takes the text as typed so far, not the one in workText.
    form.setWindowTitle(QStringLiteral("Tekst : ") + TrimTrailing(Edit1->text()));
    form.setMemoUse(true);
    // Opening the info lines again before OK continues from the lines accepted last time, not from
    // the text's chain.
    form.setMemoLines(m_infoPending ? m_pendingInfo : infoChainLines(workText.info));
    if (form.exec() != QDialog::Accepted) return;
    editChanged = true;
    const QStringList lines = form.memoLines();
    // An emptied memo keeps the text's info lines as they were.
    m_infoPending = !lines.isEmpty();
    // Emptying the memo also drops lines accepted earlier in the same dialog, since applyEdits
    // looks at them only while m_infoPending is set.
    m_pendingInfo = lines;
}

void TredigerText::CodeButtonClick() {
    setActiveCodeFromField(d, RzButtonEdit1->text());
    updateDescription();
}

void TredigerText::writeBack(txt_type* node) {
    if (!node) return;
    // The assignment overwrites both link and chain, so they are saved first. The node must keep
    // its own next, because the one in the copy dates from when the copy was made.
    txt_type* const next = node->next;
    infotype* const old = node->info;
    *node = workText;
    node->next = next;
    // Equal pointers mean the node still uses the chain, which must then not be released. The call
    // comes after the assignment, when the node no longer carries the old chain.
    if (old != node->info) releaseInfoChain(d, old);
}

int TredigerText::exec() {
    // Fills the fields again, so anything entered in them before exec is lost while changes to
    // workText are shown.
    FormCreate();
    return QDialog::exec();
}

bool TredigerText::eventFilter(QObject* watched, QEvent* event) {
    // A mouse press in the text field already counts as an edit, so OK then takes an undo copy
    // even if nothing was typed. The event is passed on and the click works as usual.
    if (watched == Edit1 && event->type() == QEvent::MouseButtonPress) markChanged();
    return QDialog::eventFilter(watched, event);
}

} // namespace kvp
