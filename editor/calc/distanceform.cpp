/*
 * Shows distance results in read-only fields on four tabs with a memo above them, and computes
 * none of them itself. The fields are public members to be filled from outside, while the dialog
 * empties them when it is shown and on reset. The dimension settings and the running command are
 * reached through the ConstructionHost, the auxiliary points through the shared drawing. The host
 * is held by reference and must therefore outlive the dialog.
 */
#include "editor/calc/distanceform.h"

#include "common/data/numformat.h"
#include "common/data/undef.h"
#include "common/dialogs/records/recordfields.h"
#include "common/dialogs/records/windowplacement.h"
#include "editor/calc/calcfields.h"
#include "editor/calc/core/constructionhost.h"
#include "editor/calc/core/dimensionsettings.h"
#include "editor/dialogs/dimensiondialog.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kvp {

namespace {

// One key for both the restore in the constructor and the save in the destructor; if the two
// differed, the window would not come back where it was left.
const QString placement = calcPlacement(QStringLiteral("afstFrm"));

// The object name repeats the member name, so a field can also be found by name through Qt's
// object tree. The page is the parent and deletes the field.
QLineEdit* resultField(QWidget* page, QFormLayout* form, const QString& label, const QString& name) {
    auto* e = new QLineEdit(page);
    e->setObjectName(name);
    e->setReadOnly(true);
    form->addRow(label, e);
    return e;
}

// A real of the dialog back into a setting; text that does not read keeps the setting.
void takeReal(const QLineEdit* field, double& setting) {
    // realOf signals unreadable text with the undefined marker, which must be tested before the
    // assignment or it would end up in the settings as a number.
    const double v = realOf(field->text());
    if (!IsUndef(v)) setting = v;
}

} // namespace

TafstFrm::TafstFrm(ConstructionHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setWindowTitle(QStringLiteral("Afstand"));
    Panel1 = new QWidget(this);
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setReadOnly(true);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(Memo1);

    PageControl1 = new QTabWidget(this);
    // Returns the page together with its form, since the callers need the page as parent of the
    // widgets and the form to place them in rows.
    auto page = [this](const QString& title) {
        auto* w = new QWidget(PageControl1);
        auto* form = new QFormLayout(w);
        PageControl1->addTab(w, title);
        return std::pair{w, form};
    };
    auto [p2, f2] = page(QStringLiteral("2D"));
    Edit1 = resultField(p2, f2, QStringLiteral("Afstand"), QStringLiteral("Edit1"));
    Edit2 = resultField(p2, f2, QStringLiteral("Sum "), QStringLiteral("Edit2"));
    Edit3 = resultField(p2, f2, QStringLiteral("Alfa"), QStringLiteral("Edit3"));
    auto [p3, f3] = page(QStringLiteral("3D"));
    Edit6 = resultField(p3, f3, QStringLiteral("Afstand"), QStringLiteral("Edit6"));
    Edit7 = resultField(p3, f3, QStringLiteral("Sum "), QStringLiteral("Edit7"));
    auto [ps, fs] = page(QStringLiteral("Sand"));
    Edit8 = resultField(ps, fs, QStringLiteral("Afstand"), QStringLiteral("Edit8"));
    Edit9 = resultField(ps, fs, QStringLiteral("Sum "), QStringLiteral("Edit9"));
    fs->addRow(new QLabel(QStringLiteral("Afstand korigeret for system skala."), ps));
    auto [pe, fe] = page(QStringLiteral("Ellip"));
    Edit4 = resultField(pe, fe, QStringLiteral("Afstand"), QStringLiteral("Edit4"));
    fe->addRow(new QLabel(QStringLiteral("Afstand på tilnærmet ellipsoide."), pe));
    fe->addRow(new QLabel(QStringLiteral("Præcision=0.5%"), pe));

    Button1 = new QPushButton(QStringLiteral("&Nulstil"), this);
    CheckBox1 = new QCheckBox(QStringLiteral("Dim."), this);
    CheckBox1->setToolTip(QStringLiteral("Dimensionering"));
    Button2 = new QPushButton(QStringLiteral("&Par."), this);
    Button2->setToolTip(QStringLiteral("Parametre for dimensionering"));
    // Matches the unticked CheckBox1 at the start. The toggled signal connected below reports
    // changes only, so it would not set this first state.
    Button2->setEnabled(false);
    // Push buttons in a QDialog are auto-default, so Enter in a field could click one of them; for
    // Button1 that would wipe the results.
    for (QPushButton* b : {Button1, Button2})
        b->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TafstFrm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TafstFrm::Button2Click);
    connect(CheckBox1, &QCheckBox::toggled, Button2, &QPushButton::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(PageControl1);
    auto* row = new QHBoxLayout;
    row->addWidget(Button1);
    row->addStretch();
    row->addWidget(CheckBox1);
    row->addWidget(Button2);
    layout->addLayout(row);
    RestoreWindowPlacement(this, placement);
}

// The placement is saved on destruction, not on closing, so hiding and showing the same dialog
// does not write it.
TafstFrm::~TafstFrm() {
    SaveWindowPlacement(this, placement);
}

void TafstFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    clearResults();
}

void TafstFrm::clearResults() {
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit6, Edit7, Edit8, Edit9})
        e->clear();
    Memo1->clear();
    PageControl1->setCurrentIndex(0);
}

void TafstFrm::Button1Click() {
    clearResults();
    // The point list is freed before the redraw, so the redraw no longer has these points to show.
    // The in-progress flag is cleared before the command is started again, so that the restart
    // comes after the end of the old run.
    freePointBuffer(drawing());
    m_host.setFunctionInProgress(false);
    renderServices().plotpunkter(0);
    m_host.restartDistanceMeasuring();
}

void TafstFrm::fillDimensionDialog(TdimenF& dialog, const DimensionSettings& s) {
    dialog.lengthEdit->setText(FormatReal9(s.dimArrowLength).trimmed());
    dialog.widthEdit->setText(FormatReal9(s.dimArrowWidth).trimmed());
    dialog.distanceEdit->setText(FormatReal9(s.dimParallelDist).trimmed());
    dialog.filledBox->setChecked(s.dimFilledArrow);
    dialog.doubleBox->setChecked(s.dimDoubleArrow);
    dialog.lengthTextBox->setChecked(s.dimLengthText);
    dialog.parallelBox->setChecked(s.dimParallel);
    dialog.helperBox->setChecked(s.dimHelpLines);
}

// The three numbers are taken one by one: if the length does not read, only the length keeps its
// old value, and the width and distance are still updated. The check boxes have no invalid state
// and are copied as they are.
void TafstFrm::readDimensionDialog(const TdimenF& dialog, DimensionSettings& s) {
    takeReal(dialog.lengthEdit, s.dimArrowLength);
    takeReal(dialog.widthEdit, s.dimArrowWidth);
    takeReal(dialog.distanceEdit, s.dimParallelDist);
    s.dimFilledArrow = dialog.filledBox->isChecked();
    s.dimDoubleArrow = dialog.doubleBox->isChecked();
    s.dimLengthText = dialog.lengthTextBox->isChecked();
    s.dimParallel = dialog.parallelBox->isChecked();
    s.dimHelpLines = dialog.helperBox->isChecked();
}

void TafstFrm::Button2Click() {
    TdimenF dialog(this);
    // A reference into the host, not a copy: an accepted dialog changes the host's settings
    // directly, and a cancelled one leaves them untouched because nothing is written before exec()
    // returns.
    DimensionSettings& s = m_host.dimensionSettings();
    fillDimensionDialog(dialog, s);
    if (dialog.exec() == QDialog::Accepted) readDimensionDialog(dialog, s);
}

} // namespace kvp
