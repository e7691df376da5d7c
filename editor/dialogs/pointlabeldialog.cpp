#include "editor/dialogs/pointlabeldialog.h"

#include "common/data/numformat.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/recordfields.h"
#include "editor/shell/windowrules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kvp {

TPkttextF::TPkttextF(const PointLabelSettings& settings, QWidget* parent) : QDialog(parent), m_settings(settings) {
    setWindowTitle(QStringLiteral("Punkt-tekster"));
    auto* group = new QGroupBox(QStringLiteral("Tekst"), this);
    auto* grid = new QGridLayout(group);
    RadioGroup1 = new QButtonGroup(this);
    const char* captions[] = {"Punkt&nummer", "Punkt&kode", "&Løbenr", "Ko&te", "&Oprindelse", "&Ingen"};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(captions[i]), group);
        RadioGroup1->addButton(b, i);
        grid->addWidget(b, i % 3, i / 3); // two columns
    }
    const int entry = labelModeEntry(settings.mode);
    RadioGroup1->button(entry >= 0 ? entry : 5)->setChecked(true);
    keys = new FieldKeys(this);
    rotationEdit = new QLineEdit(QString::number(std::lround(settings.rotation)), this);
    keys->addNumeric(rotationEdit);
    selectedOnlyBox = new QCheckBox(QStringLiteral("Kun på valgte"), this);
    selectedOnlyBox->setChecked(settings.selectedOnly);
    fontButton = new QPushButton(QStringLiteral("Skrift..."), this);
    sampleLabel = new QLabel(QStringLiteral("Eksempel"), this);
    chooseFont = [this](const QFont& f) -> std::optional<QFont> {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, f, this);
        return ok ? std::optional(chosen) : std::nullopt;
    };
    connect(fontButton, &QPushButton::clicked, this, [this] {
        if (const std::optional<QFont> f = chooseFont(m_settings.font)) {
            m_settings.font = *f;
            showFont();
        }
    });
    makeButtons(this, okButton, cancelButton);
    keys->setCancelButton(cancelButton);
    auto* rotationRow = new QHBoxLayout;
    rotationRow->addWidget(new QLabel(QStringLiteral("Drejning"), this));
    rotationRow->addWidget(rotationEdit);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(fontButton);
    fontRow->addWidget(sampleLabel, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(rotationRow);
    layout->addWidget(selectedOnlyBox);
    layout->addLayout(fontRow);
    layout->addLayout(buttonRow(okButton, cancelButton));
    showFont();
}

void TPkttextF::showFont() {
    QFont sampleFont = m_settings.font;
    sampleFont.setPointSize(12);
    sampleLabel->setFont(sampleFont);
}

PointLabelSettings TPkttextF::settings() const {
    PointLabelSettings s = m_settings;
    s.mode = labelModeOfEntry(std::max(0, RadioGroup1->checkedId()));
    s.rotation = realOf(rotationEdit->text());
    s.selectedOnly = selectedOnlyBox->isChecked();
    return s;
}

} // namespace kvp
