/*
 * Builds a non-modal dialog that edits the defaults for the next text to be placed, held in the
 * drawing state as curText. The fields are filled from curText at construction and again at each
 * show, and placing writes them back before the onPlace callback runs. Closing only hides the
 * window, so typed values that were not placed give way to curText at the next show. A text picked
 * from the history list is the exception: it goes into curText at once.
 */
#include "editor/dialogs/newtextdialog.h"

#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/regcombobox.h"
#include "editor/dialogs/recorddialogcommon.h"
#include "editor/dialogs/texteditdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kvp {

namespace {

// The range also guards later calls: QSpinBox::setValue moves a value outside low..high to the
// nearest bound.
QSpinBox* spinBox(QWidget* parent, int low, int high, int step, const QString& hint) {
    auto* s = new QSpinBox(parent);
    s->setRange(low, high);
    s->setSingleStep(step);
    s->setToolTip(hint);
    return s;
}

} // namespace

TnyTextF::TnyTextF(QWidget* owner, DrawingState& drawingState) : QDialog(owner), d(drawingState) {
    setWindowTitle(QStringLiteral("Ny tekst"));
    setModal(false);
    m_keys = new FieldKeys(this);
    const SuiteTables& s = suite();

    ComboBox1 = new TRegComboBox(this);
    ComboBox1->setRegKey(newTextHistoryKey);
    ComboBox1->Loaded();
    auto* remove = new QAction(QStringLiteral("&Remove item from history list"), ComboBox1->lineEdit());
    // With this policy the field's context menu is built from its own actions, so the remove item
    // replaces the standard edit menu.
    ComboBox1->lineEdit()->setContextMenuPolicy(Qt::ActionsContextMenu);
    ComboBox1->lineEdit()->addAction(remove);
    connect(remove, &QAction::triggered, this,
            [this] { ComboBox1->RemoveFromHistory(ComboBox1->currentText()); });
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    Edit4 = new QLineEdit(this);
    Edit5 = new QLineEdit(this);
    SpinEdit2 = spinBox(this, 0, 360, 15, QStringLiteral("Grader (180 = vandret)"));
    SpinEdit3 = spinBox(this, 0, 1000000, 1, QStringLiteral("Størrelse (cm)"));
    SpinEdit1 = spinBox(this, 0, 15, 1, QString());
    Label6 = new QLabel(this);
    ValgtCheckBox = new QCheckBox(QStringLiteral("&Valgt"), this);
    // Stays hidden but still carries curText.selected from showDefaults to readDefaults, so
    // placing keeps the flag.
    ValgtCheckBox->hide();
    PlaceButton = new QPushButton(QStringLiteral("&Placér"), this);
    PlaceButton->setDefault(true);
    CloseButton = new QPushButton(QStringLiteral("&Luk"), this);

    auto* grid = new QGridLayout;
    int row = 0;
    const auto add = [&](const QString& label, QWidget* field) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(field, row++, 1);
    };
    add(QStringLiteral("Tekst"), ComboBox1);
    add(s.colKode, Edit2);
    grid->addWidget(Label6, row++, 1);
    add(s.colFirst, Edit3);
    add(s.colSecond, Edit4);
    add(s.colThird, Edit5);
    add(QStringLiteral("Vinkel"), SpinEdit2);
    add(QStringLiteral("Størrelse"), SpinEdit3);
    add(QStringLiteral("Justif."), SpinEdit1);
    grid->addWidget(ValgtCheckBox, row++, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PlaceButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, SpinEdit1, SpinEdit2, SpinEdit3})
        m_keys->add(w);
    for (QLineEdit* e : {Edit3, Edit4, Edit5})
        m_keys->addNumeric(e);
    m_keys->setCancelButton(CloseButton);

    // activated comes only from a user's choice, so the setEditText calls below do not write to
    // curText through it.
    connect(ComboBox1, &QComboBox::activated, this,
            [this](int index) { d.curText.txt = TrimTrailing(ComboBox1->itemText(index)); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { updateDescription(); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, &TnyTextF::SpinEdit3Change);
    connect(PlaceButton, &QPushButton::clicked, this, &TnyTextF::PlaceButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::hide);
    // Must come last, since it uses every field created above.
    showDefaults();
}

void TnyTextF::showEvent(QShowEvent* event) {
    showDefaults();
    QDialog::showEvent(event);
}

// m_filling keeps the size handler from taking these assignments for a user's change, which would
// set sizeChanged.
void TnyTextF::showDefaults() {
    m_filling = true;
    const txt_type& t = d.curText;
    ComboBox1->setEditText(TrimTrailing(t.txt));
    Edit2->setText(TrimBlanks(t.pkode));
    showPositionFields(Edit3, Edit4, Edit5, t.xp, t.yp, t.zp);
    // The clamp keeps the conversion to int in range for huge angles; the spin box then limits the
    // result to 0..360. So 44.6 shows as 45 and 400 as 360, and placing stores the shown whole
    // number.
    SpinEdit2->setValue(int(std::nearbyint(std::clamp(t.rot, -1e9, 1e9))));
    SpinEdit3->setValue(t.size);
    // Set here because SpinEdit3Change returns early during filling.
    SpinEdit3->setSingleStep(textSizeStep(SpinEdit3->value()));
    SpinEdit1->setValue(t.just);
    ValgtCheckBox->setChecked(t.selected);
    // Needed even after setText above, which emits no textChanged when the code is the same as
    // before.
    updateDescription();
    m_filling = false;
}

void TnyTextF::readDefaults() {
    txt_type& t = d.curText;
    t.txt = TrimTrailing(ComboBox1->currentText());
    t.pkode = TrimBlanks(Edit2->text());
    readPositionFields(Edit3, Edit4, Edit5, t.xp, t.yp, t.zp);
    t.rot = SpinEdit2->value();
    t.size = SpinEdit3->value();
    t.just = SpinEdit1->value();
    t.selected = ValgtCheckBox->isChecked();
}

// readDefaults must run first: the history entry is taken from curText, and onPlace, which may be
// unset, finds the new values there. The dialog is not hidden here, so several texts can be placed
// in turn.
void TnyTextF::PlaceButtonClick() {
    readDefaults();
    // The history keeps the text as it is placed.
    ComboBox1->setEditText(d.curText.txt);
    ComboBox1->Save();
    if (onPlace) onPlace();
}

void TnyTextF::SpinEdit3Change() {
    if (m_filling) return;
    adaptTextSizeField(SpinEdit3);
    sizeChanged = true;
}

void TnyTextF::updateDescription() {
    showCodeDescription(Label6, Edit2->text());
}

} // namespace kvp
