/*
 * Builds a form of four radio buttons and a check box and turns their state into a type number and
 * a flag. It converts nothing itself; the answers are read from the dialog object.
 */
#include "editor/dialogs/codesystemdialog.h"

#include "common/dialogs/records/recordfields.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kvp {

TkodeSystemF::TkodeSystemF(int type, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Kodesystem"));
    RadioGroup1 = new QGroupBox(QStringLiteral("Ny kodesystem type"), this);
    auto* radios = new QVBoxLayout(RadioGroup1);
    const QString captions[] = {QStringLiteral("1 - KVP"), QStringLiteral("2 - Alt"),
                                QStringLiteral("3 - KVP med \".\""), QStringLiteral("4 - DSB")};
    for (std::size_t i = 0; i < Types.size(); ++i) {
        Types[i] = new QRadioButton(captions[i], RadioGroup1);
        radios->addWidget(Types[i]);
    }
    // Types counts from 0 and type from 1, so type 3 checks Types[2]. A number outside 1..4 goes
    // to the nearest end: 0 checks the first button, 9 the last.
    Types[std::size_t(std::clamp(type, 1, 4) - 1)]->setChecked(true);
    CheckBox1 = new QCheckBox(QStringLiteral("Ret koder i data"), this);
    makeButtons(this, OKButton, CancelButton);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(OKButton);
    row->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addWidget(CheckBox1);
    layout->addLayout(row);
}

int TkodeSystemF::chosenType() const {
    // The index plus 1 undoes the constructor's shift; 1 is the fallback when no button is
    // checked.
    for (std::size_t i = 0; i < Types.size(); ++i)
        if (Types[i]->isChecked()) return int(i) + 1;
    return 1;
}

bool TkodeSystemF::convertData() const {
    return CheckBox1->isChecked();
}

} // namespace kvp
