/*
 * Divides a height range into equal classes and lets the user give each class a code. The spin box
 * drives the table: SpinEdit1Change() resizes it and writes the bounds of the rows. When the
 * answer is read, the overall bounds come from the two edit fields and only the codes come from
 * the table, so the bounds in the table serve as display. choice() wraps classes() and adds the
 * error handling.
 */
#include "editor/calc/heightclassesform.h"

#include "common/data/numformat.h"
#include "editor/calc/calcfields.h"
#include "editor/procedures/drawingservices.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvp {

namespace {
// A cell that was never given an item has a null item; it counts as empty text.
QString cellText(const QTableWidget* t, int row, int column) {
    const QTableWidgetItem* item = t->item(row, column);
    return item ? item->text() : QString();
}
// The table takes ownership of the new item and deletes the one it replaces, so a pointer to an
// old cell item must not be kept.
void setCell(QTableWidget* t, int row, int column, const QString& text) {
    t->setItem(row, column, new QTableWidgetItem(text));
}
std::optional<double> realOf(const QLineEdit* e) {
    bool ok = false;
    const double v = e->text().trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}
} // namespace

TgridzintF::TgridzintF(double zmin, double zmax, const QString& currentCode, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Z-Intervaller"));
    Edit1 = new QLineEdit(FormatReal12(zmin).trimmed(), this);
    Edit2 = new QLineEdit(FormatReal12(zmax).trimmed(), this);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setRange(0, 10);
    StringGrid1 = new QTableWidget(1, 3, this);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Min."), QStringLiteral("Max."), QStringLiteral("Kode")});
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    StringGrid1->setMinimumWidth(320);
    // Set before the signal is connected, so SpinEdit1Change() does not run here; the first row is
    // filled by hand below, with the current code in its last column.
    SpinEdit1->setValue(1);
    setCell(StringGrid1, 0, 0, FormatReal12(zmin).trimmed());
    setCell(StringGrid1, 0, 1, FormatReal12(zmax).trimmed());
    setCell(StringGrid1, 0, 2, currentCode);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    QHBoxLayout* buttons = okCancelRow(this, OKButton, Button2);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Min. Z"), Edit1);
    form->addRow(QStringLiteral("Max. Z"), Edit2);
    form->addRow(QStringLiteral("Antal intervaller"), SpinEdit1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(StringGrid1);
    layout->addLayout(buttons);
}

void TgridzintF::SpinEdit1Change() {
    const int n = SpinEdit1->value();
    const int before = StringGrid1->rowCount();
    StringGrid1->setRowCount(n);
    // Only rows that were added get an empty code, so codes in the remaining rows survive. Rows
    // cut off by a smaller count lose theirs, even if the count is raised again.
    for (int row = before; row < n; ++row)
        setCell(StringGrid1, row, 2, QString());
    const auto lo = realOf(Edit1), hi = realOf(Edit2);
    // Zero classes would divide by zero below. With an unreadable bound the table keeps its new
    // size, but no bounds are written.
    if (n == 0 || !lo || !hi) return;
    // Equal width per class: 10 to 40 in 3 classes gives g = 10 and the rows 10-20, 20-30 and
    // 30-40. Each bound is computed from the lower end, not added up, so rounding errors do not
    // accumulate.
    const double g = (*hi - *lo) / n;
    for (int k = 1; k <= n; ++k) {
        setCell(StringGrid1, k - 1, 0, FormatReal12(*lo + (k - 1) * g).trimmed());
        setCell(StringGrid1, k - 1, 1, FormatReal12(*lo + k * g).trimmed());
    }
}

std::optional<HeightClasses> TgridzintF::classes() const {
    const auto lo = realOf(Edit1), hi = realOf(Edit2);
    if (!lo || !hi) return std::nullopt;
    HeightClasses c;
    c.zmin = *lo;
    c.zmax = *hi;
    // Stops at the shorter of the count and the table; the position in codes is the class number,
    // so an empty code is stored too and not skipped.
    for (int k = 0; k < SpinEdit1->value() && k < StringGrid1->rowCount(); ++k)
        c.codes << cellText(StringGrid1, k, 2);
    return c;
}

HeightClassChoice TgridzintF::choice() const {
    HeightClassChoice c;
    c.classes = classes();
    if (!c.classes) {
        dialogServices().ShowErrorUnsilenced(
            QStringLiteral("'%1' / '%2' er ikke en gyldig talværdi").arg(Edit1->text(), Edit2->text()));
        c.endCommand = true;
    }
    return c;
}

} // namespace kvp
