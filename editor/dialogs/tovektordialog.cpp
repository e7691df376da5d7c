/*
 * Asks for a tolerance on a slider and an arrow height in a text field. askVectorSettings fills
 * the form from a preset, runs it modally and reads the values back only when it was accepted. The
 * preset's height doubles as the fallback for a field that holds no usable number.
 */
#include "editor/dialogs/tovektordialog.h"

#include "common/dialogs/records/recordfields.h"
#include "common/data/undef.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace kvp {

TToVektorF::TToVektorF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Til vektor"));
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setRange(1, 100);
    TrackBar1->setMinimumWidth(200);
    toleranceValue = new QLabel(this);
    connect(TrackBar1, &QSlider::valueChanged, toleranceValue,
            [this](int v) { toleranceValue->setText(QString::number(v)); });
    RzNumericEdit1 = new QLineEdit(this);
    auto* validator = new QDoubleValidator(this);
    validator->setNotation(QDoubleValidator::StandardNotation);
    // The C locale fixes the decimal point as ".", matching the text QString::number writes in
    // setSettings whatever the system's language.
    validator->setLocale(QLocale::c());
    RzNumericEdit1->setValidator(validator);
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Tolerence"), this), 0, 0);
    grid->addWidget(TrackBar1, 0, 1);
    grid->addWidget(toleranceValue, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Pil-højde"), this), 1, 0);
    grid->addWidget(RzNumericEdit1, 1, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setSettings(VectorSettings{});
}

void TToVektorF::setSettings(const VectorSettings& s) {
    TrackBar1->setValue(s.tolerance);
    // Set by hand because valueChanged is not sent when the slider already has the value. Reading
    // it back from the slider shows the clamped number: a tolerance of 150 is displayed as 100.
    toleranceValue->setText(QString::number(TrackBar1->value()));
    // The field holds three decimals, so a height of 0.12345 is offered as 0.123 and the rest is
    // not kept on OK.
    RzNumericEdit1->setText(QString::number(s.arrowHeight, 'f', 3));
}

VectorSettings TToVektorF::settings(double fallbackHeight) const {
    VectorSettings s;
    s.tolerance = TrackBar1->value();
    const double h = realOf(RzNumericEdit1->text());
    // Undefined, infinite and not-a-number results all give way to the fallback, so callers get a
    // finite height as long as theirs is.
    s.arrowHeight = IsUndef(h) || !std::isfinite(h) ? fallbackHeight : h;
    return s;
}

std::optional<VectorSettings> askVectorSettings(QWidget* parent, const VectorSettings& preset) {
    TToVektorF form(parent);
    form.setSettings(preset);
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return form.settings(preset.arrowHeight);
}

} // namespace kvp
