/*
 * Asks for the spacing and number of copies along three axes. The rows are laid out in the user's
 * axis order, whereas the results are wanted in internal axes, so counts() and distances() both
 * send their first two rows through fromUserAxes(). The two must use the same argument order, or a
 * count would be paired with the distance of the other axis. The height row needs no conversion.
 */
#include "editor/calc/matrixform.h"

#include "editor/calc/calcfields.h"
#include "editor/procedures/viewtransform.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace kvp {

namespace {

// The decimals come first because the limits are rounded to them, and the range comes before the
// value, which is clamped to it. Negative distances are allowed.
QDoubleSpinBox* distanceBox(QWidget* parent) {
    auto* b = new QDoubleSpinBox(parent);
    b->setDecimals(2);
    b->setRange(-1e6, 1e6);
    b->setValue(1.0);
    return b;
}

// The lower limit of 1 means that a count is never zero, so the caller gets at least one position
// along each axis.
QSpinBox* countBox(QWidget* parent, int value, int maximum) {
    auto* b = new QSpinBox(parent);
    b->setRange(1, maximum);
    b->setValue(value);
    return b;
}

} // namespace

TMatrixF::TMatrixF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Matrix"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const QString suffix = QStringLiteral("-retn.");
    Label3 = new QLabel(columnLabel(39, QStringLiteral("Y")) + suffix, this);
    Label4 = new QLabel(columnLabel(40, QStringLiteral("X")) + suffix, this);
    Label5 = new QLabel(columnLabel(41, QStringLiteral("Z")) + suffix, this);
    RzNumericEdit2 = distanceBox(this);
    RzNumericEdit3 = distanceBox(this);
    RzNumericEdit4 = distanceBox(this);
    RzSpinEdit2 = countBox(this, 10, 1000);
    RzSpinEdit3 = countBox(this, 10, 100);
    RzSpinEdit4 = countBox(this, 1, 1000);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Afstand"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Antal"), this), 0, 2);
    // The three arrays run in parallel: the same index gives the label, distance and count of one
    // axis. Grid row 0 holds the headings, hence r + 1 below.
    QLabel* labels[] = {Label3, Label4, Label5};
    QDoubleSpinBox* distances[] = {RzNumericEdit2, RzNumericEdit3, RzNumericEdit4};
    QSpinBox* counts[] = {RzSpinEdit2, RzSpinEdit3, RzSpinEdit4};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(labels[r], r + 1, 0);
        grid->addWidget(distances[r], r + 1, 1);
        grid->addWidget(counts[r], r + 1, 2);
    }
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Afbryd"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

// Rows 1 and 2 are the user's first and second coordinate; the height is row 3. The counts
// go with their axes as the distances do (which user coordinate becomes xp).
std::array<int, 3> TMatrixF::counts() const {
    double a = 1, b = 2; // markers: the user's second and first
    fromUserAxes(a, b);
    // Counts cannot go through fromUserAxes() themselves, since it may change signs as well as
    // order; the markers show where each one ended up, and abs() ignores the sign. With 10 in the
    // first row and 4 in the second, a marker of 1 or -1 in a gives {4, 10, ...}, and a marker of
    // 2 gives {10, 4, ...}.
    const bool xpIsSecond = std::abs(a) == 1;
    const int first = RzSpinEdit2->value(), second = RzSpinEdit3->value();
    return {xpIsSecond ? second : first, xpIsSecond ? first : second, RzSpinEdit4->value()};
}

// The second row goes in as a and the first as b, as with the markers in counts(). Here a change
// of sign is kept, because it belongs to the direction of the distance.
std::array<double, 3> TMatrixF::distances() const {
    double a = RzNumericEdit3->value(), b = RzNumericEdit2->value();
    fromUserAxes(a, b);
    return {a, b, RzNumericEdit4->value()};
}

} // namespace kvp
