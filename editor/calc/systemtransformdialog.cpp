/*
 * Lets the user name a source and a target reference system, runs the transformation on the
 * drawing and reacts to its outcome. The constructor fills both system boxes and locks the start
 * button when Proj is not ready. Button1Click() passes the texts on and closes the dialog just for
 * a finished run; with the other outcomes it stays open for another try. The drawing is held by
 * reference and must outlive the dialog.
 */
#include "editor/calc/systemtransformdialog.h"

#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/geometry/reference_systems.h"
#include "editor/calc/core/systemtransform.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

TKMSTransF::TKMSTransF(DrawingState& d, QWidget* parent) : QDialog(parent), m_d(d) {
    setWindowTitle(QStringLiteral("System transformationer"));
    // These are suggestions, not a closed list: the boxes are editable, and whatever text stands
    // in them is passed on.
    const QStringList systems{"S34J",  "S34S",  "S45B",    "DKTM1",   "DKTM2",   "DKTM3", "DKTM4",
                              "UTM32", "UTM33", "KP2000J", "KP2000S", "KP2000B", "GEO"};
    Label1 = new QLabel(QStringLiteral("Fra system"), this);
    Label2 = new QLabel(QStringLiteral("Til system"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox2 = new QComboBox(this);
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        // Needed before setEditText() below, which has no effect on a box without an edit field.
        c->setEditable(true);
        c->addItems(systems);
    }
    // Set after the items, because filling an empty box selects its first entry and would replace
    // the text. The target's starting text is not one of the listed names.
    ComboBox1->setEditText(QStringLiteral("s34j"));
    ComboBox2->setEditText(QStringLiteral("utm32_ed50"));
    CheckBox1 = new QCheckBox(QStringLiteral("Højder"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Skift system efter transformation"), this);
    Label5 = new QLabel(QStringLiteral("Transformér valgte data"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    Button1 = new QPushButton(QStringLiteral("&Transformér"), this);
    Button2 = new QPushButton(QStringLiteral("&Afbryd"), this);
    // Without this, Enter in one of the system boxes could press a button and start the
    // transformation.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TKMSTransF::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    // The dialog still opens, so the reason can be read in the read-only field, but no
    // transformation can be started.
    if (!ProjReady()) {
        Edit1->setText(QStringLiteral("Fejl: Proj er ikke installeret korrekt."));
        Button1->setEnabled(false);
    }
    LogWrite(QStringLiteral("Koordinatsystem: ") + suite().coordSystem);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(ComboBox2, 1, 1);
    grid->addWidget(CheckBox1, 2, 0, 1, 2);
    grid->addWidget(CheckBox2, 3, 0, 1, 2);
    grid->addWidget(Label5, 4, 0);
    grid->addWidget(Edit1, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TKMSTransF::Button1Click() {
    const SystemTransformResult r =
        transformDrawingBetweenSystems(m_d, ComboBox1->currentText(), ComboBox2->currentText(), CheckBox1->isChecked());
    // NoTarget returns without a message from here, while the next two show the one that came with
    // the result. All three leave before the system switch and accept().
    switch (r.outcome) {
    case SystemTransformOutcome::NoTarget: return;
    case SystemTransformOutcome::AxisMismatch:
    case SystemTransformOutcome::Failed: dialogServices().ShowError(r.message); return;
    case SystemTransformOutcome::Done: break;
    }
    // Reached after a finished run alone, so the project's system is not switched when the drawing
    // was not transformed. Left unchecked, the user is told to change it in the parameter
    // settings.
    if (CheckBox2->isChecked())
        switchProjectSystem(ComboBox2->currentText());
    else
        commandServices().info_win(QStringLiteral("Skift koordinatsystem i parameter-indstillinger"));
    accept();
}

} // namespace kvp
