/*
 * Builds a page of measuring controls and hands them out through public pointers; nothing is
 * measured here. The constructor makes two groups with two local helpers, one for a read-only
 * result row and one for a distance row with its step menu. The connections made here tie "Lås" to
 * "Aktiv" and the step menus to setStep; the clicks of "&Init" and "Profil" are left for others to
 * connect.
 */
#include "viewer3d/windows/measurepage.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::viewer3d {

namespace {

// Returns w itself with its type kept, so a control can be created, named and stored in one
// expression. A null hint leaves the tooltip unset. The name is read as Latin-1 but the hint as
// UTF-8, since the hints hold Danish letters.
template <class W>
W* named(W* w, const char* name, const char* hint = nullptr) {
    w->setObjectName(QString::fromLatin1(name));
    if (hint) w->setToolTip(QString::fromUtf8(hint));
    return w;
}

} // namespace

// Built at the first call and shared from then on, so the returned reference stays valid.
const QList<double>& TMeasurePage::stepValues() {
    static const QList<double> values{0.01, 0.1, 1, 10, 100};
    return values;
}

// The increment and the hint are set together here, for the start value and for the menu choices
// alike, so the button tells the step in force. A step of 0.01 gives "Step: 0.01".
void TMeasurePage::setStep(QDoubleSpinBox* field, QToolButton* button, double step) {
    field->setSingleStep(step);
    button->setToolTip(QStringLiteral("Step: ") + QString::number(step));
}

TMeasurePage::TMeasurePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MaalPage"));
    auto* layout = new QVBoxLayout(this);

    auto* measure = named(new QGroupBox(QStringLiteral("Mål"), this), "measureGroup");
    auto* grid = new QGridLayout(measure);
    // edit is a reference to the member pointer, so the call both creates the field and fills the
    // member.
    auto field = [&](int row, const char* caption, QLineEdit*& edit, const char* name, const char* hint) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), measure), row, 0);
        edit = named(new QLineEdit(QStringLiteral("0.00"), measure), name, hint);
        edit->setReadOnly(true);
        grid->addWidget(edit, row, 1);
    };
    field(0, "dZ", Edit1, "Edit1", "Z-Diff");
    field(1, "dXY", Edit3, "Edit3", "XY-Afstand");
    field(2, "dXYZ", Edit4, "Edit4", "Skrå afstand");
    field(3, "Fald", Edit5, "Edit5", "Fald i grader");
    CheckBox22 = named(new QCheckBox(QStringLiteral("Synlig"), measure), "CheckBox22", "Ingen obstruktioner i sigtelinje");
    // Set by the program only: shown as it is, not taken by the mouse or the keys.
    CheckBox22->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Ignoring the mouse is not enough: with focus the space bar could still toggle the box.
    CheckBox22->setFocusPolicy(Qt::NoFocus);
    CheckBox351 = named(new QCheckBox(QStringLiteral("Lås"), measure), "CheckBox351");
    CheckBox37 = named(new QCheckBox(QStringLiteral("Aktiv"), measure), "CheckBox37", "Vis måling");
    CheckBox37->setChecked(true);
    // "Lås" can be used only while "Aktiv" is ticked. The tick above comes before this connection
    // and sends nothing here, which fits because a new box is already enabled.
    connect(CheckBox37, &QCheckBox::toggled, CheckBox351, &QWidget::setEnabled);
    Button23 = named(new QPushButton(QStringLiteral("&Init"), measure), "Button23",
                     "Start måling.\nDer måles fra/til sigtepunkt");
    grid->addWidget(CheckBox22, 4, 0);
    grid->addWidget(CheckBox351, 4, 1);
    grid->addWidget(CheckBox37, 5, 0);
    grid->addWidget(Button23, 5, 1);
    layout->addWidget(measure);

    auto* profile = named(new QGroupBox(QStringLiteral("Profil"), this), "profileGroup");
    auto* pgrid = new QGridLayout(profile);
    // Makes one distance row: caption, value field and step button. As in field above, edit and
    // step refer to the member pointers and are filled by the call.
    auto spin = [&](int row, const char* caption, QDoubleSpinBox*& edit, const char* name, const char* hint,
                    double value, QToolButton*& step, const char* stepName) {
        pgrid->addWidget(new QLabel(QString::fromUtf8(caption), profile), row, 0);
        edit = named(new QDoubleSpinBox(profile), name, hint);
        edit->setRange(0.01, 1000);
        edit->setDecimals(2);
        edit->setValue(value);
        edit->setMaximumWidth(72);
        pgrid->addWidget(edit, row, 1);
        step = named(new QToolButton(profile), stepName);
        step->setText(QStringLiteral("..."));
        step->setFixedWidth(26);
        step->setPopupMode(QToolButton::InstantPopup);
        // setMenu does not take ownership, so the button is made the menu's parent and deletes it.
        auto* menu = new QMenu(step);
        for (double v : stepValues()) {
            // The lambda runs long after this call has returned, so it takes the field, the button
            // and the step by value.
            QDoubleSpinBox* target = edit;
            QToolButton* button = step;
            connect(menu->addAction(QString::number(v)), &QAction::triggered, this,
                    [target, button, v] { setStep(target, button, v); });
        }
        step->setMenu(menu);
        // Both rows start with step 1, whatever their value. "Søge-bredde" starts at 0.10: one
        // step up gives 1.10, one step down stops at the lower limit 0.01.
        setStep(edit, step, 1);
        pgrid->addWidget(step, row, 2);
    };
    spin(0, "Stroke-afstand", RzSpinEdit2, "RzSpinEdit2", "Afstand mellem profil-punkter", 1.0, PngBitBtn2,
         "PngBitBtn2");
    spin(1, "Søge-bredde", RzSpinEdit1, "RzSpinEdit1", "Søge-afstand fra profil-linje til punkter", 0.1, PngBitBtn1,
         "PngBitBtn1");
    Button35 = named(new QPushButton(QStringLiteral("Profil"), profile), "Button35",
                     "Beregn terræn Z for valgt linje\nUdpeg først linje");
    pgrid->addWidget(Button35, 2, 0, 1, 3);
    pgrid->setColumnStretch(0, 1);
    layout->addWidget(profile);
    layout->addStretch(1);
}

} // namespace kvp::viewer3d
