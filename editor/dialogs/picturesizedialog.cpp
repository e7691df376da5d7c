#include "editor/dialogs/picturesizedialog.h"

#include "common/data/numformat.h"
#include "editor/shell/picturecommands.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kvp {

TPictSizeF::TPictSizeF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Billedstørrelse"));
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    lockBox = new QCheckBox(QStringLiteral("Lås"), this);
    lockBox->setChecked(true);
    Edit4 = new QLineEdit(this);
    Edit1 = new QLineEdit(this);
    Edit4->setReadOnly(true);
    Edit1->setReadOnly(true);
    rotationEdit = new QSpinBox(this);
    rotationEdit->setRange(-360, 360);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Bredde"), this), 0, 0);
    grid->addWidget(Edit2, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Højde"), this), 1, 0);
    grid->addWidget(Edit3, 1, 1);
    grid->addWidget(lockBox, 0, 2, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Størrelse (pixels): "), this), 2, 0);
    grid->addWidget(Edit4, 2, 1);
    grid->addWidget(Edit1, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Rotation"), this), 3, 0);
    grid->addWidget(rotationEdit, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("grader"), this), 3, 2);
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    cancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    Edit2->installEventFilter(this);
    Edit3->installEventFilter(this);
}

void TPictSizeF::fill(int pixelWidth, int pixelHeight, double width, double height, int rotation) {
    m_pixelWidth = pixelWidth;
    m_pixelHeight = pixelHeight;
    Edit4->setText(QString::number(pixelWidth));
    Edit1->setText(QString::number(pixelHeight));
    Edit2->setText(FormatCoord(width).trimmed());
    Edit3->setText(FormatCoord(height).trimmed());
    rotationEdit->setValue(rotation);
}

double TPictSizeF::mapWidth() const {
    return Edit2->text().trimmed().toDouble();
}

double TPictSizeF::mapHeight() const {
    return Edit3->text().trimmed().toDouble();
}

int TPictSizeF::rotation() const {
    return rotationEdit->value();
}

void TPictSizeF::widthLeft() {
    const double w = mapWidth();
    const double h = lockBox->isChecked() ? lockedHeight(w, m_pixelWidth, m_pixelHeight) : mapHeight();
    Edit2->setText(FormatCoord(w).trimmed());
    Edit3->setText(FormatCoord(h).trimmed());
}

void TPictSizeF::heightLeft() {
    const double h = mapHeight();
    const double w = lockBox->isChecked() ? lockedWidth(h, m_pixelWidth, m_pixelHeight) : mapWidth();
    Edit2->setText(FormatCoord(w).trimmed());
    Edit3->setText(FormatCoord(h).trimmed());
}

bool TPictSizeF::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == Edit2) widthLeft();
        if (watched == Edit3) heightLeft();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kvp
