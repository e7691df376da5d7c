/*
 * Edits a position in three number fields and reports it by signals; the object itself is moved by
 * whoever listens. A typed or stepped change reaches fieldChanged, which emits positionEdited once
 * the three fields read as numbers, while setPosition fills them silently under m_filling. The
 * window hides itself and ends an edit with either confirmed or cancelled, so it can be shown
 * again with a new position.
 */
#include "viewer3d/windows/movewindow.h"

#include "common/dialogs/errorwindow.h"
#include "viewer3d/windows/okcancelrow.h"
#include "viewer3d/core/objectops.h"
#include "viewer3d/windows/stepedit.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp::viewer3d {

TmoveObjectF::TmoveObjectF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Flyt objekt"));
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const char* labels[] = {"Koordinat 1", "Koordinat 2", "Højde"};
    for (int i = 0; i < 3; ++i) {
        // The plane coordinates may run to 9999999 either way, the height to 9999.
        const double range = i < 2 ? 9999999 : 9999;
        auto* f = new StepEdit(-range, range, 1.0, 3, this);
        f->setObjectName(QStringLiteral("moveField%1").arg(i + 1));
        f->setMinimumWidth(140);
        connect(f, &QLineEdit::textChanged, this, &TmoveObjectF::fieldChanged);
        m_fields[std::size_t(i)] = f;
        form->addRow(QString::fromUtf8(labels[i]), f);
    }
    m_step = new QComboBox(this);
    m_step->setObjectName(QStringLiteral("moveStep"));
    m_step->setEditable(true);
    m_step->addItems({QStringLiteral("0.001"), QStringLiteral("0.01"), QStringLiteral("0.05"), QStringLiteral("0.1"),
                      QStringLiteral("0.5"), QStringLiteral("1.0"), QStringLiteral("5.0"), QStringLiteral("10.0")});
    m_step->setCurrentText(m_stepText);
    // The combo box's inner line edit holds the typing focus, so the filter must sit there to see
    // it leave.
    m_step->lineEdit()->installEventFilter(this);
    form->addRow(QStringLiteral("Step"), m_step);
    layout->addLayout(form);
    layout->addLayout(OkCancelRow(this, m_ok, m_cancel));
    connect(m_ok, &QPushButton::clicked, this, &TmoveObjectF::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &TmoveObjectF::reject);
}

// Without m_filling the first setNumber would report the new first coordinate together with the
// old second one and height.
void TmoveObjectF::setPosition(const WorldPosition& w) {
    m_filling = true;
    m_fields[0]->setNumber(w.first);
    m_fields[1]->setNumber(w.second);
    m_fields[2]->setNumber(w.height);
    m_filling = false;
}

// Any field would do, as applyStep gives the three the same step.
double TmoveObjectF::step() const {
    return m_fields[0]->step();
}

// Both limits are accepted: 0.001 and 100 pass, 250 is refused. m_stepText changes only on success
// and keeps the text as typed, so after "250" the list goes back to the last accepted text, "1.0"
// at the start.
void TmoveObjectF::applyStep() {
    double v = 0;
    const QString text = m_step->currentText();
    if (!ReadFieldNumber(text, v)) {
        ShowError(QStringLiteral("Indtast gyldigt tal"), false);
    } else if (v < 0.001 || v > 100) {
        ShowError(QStringLiteral("Indtast tal mellem 0.001 og 100"), false);
    } else {
        for (StepEdit* f : m_fields) f->setStep(v);
        m_stepText = text;
        return;
    }
    m_step->setCurrentText(m_stepText);
}

// Applies the step as focus leaves the list's text, then passes the event on so that the line edit
// still handles it.
bool TmoveObjectF::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_step->lineEdit() && event->type() == QEvent::FocusOut) applyStep();
    return QDialog::eventFilter(watched, event);
}

void TmoveObjectF::fieldChanged() {
    if (m_filling) return;
    std::array<double, 3> v{};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> n = m_fields[std::size_t(i)]->number();
        if (!n) return; // text that is no number moves nothing
        v[std::size_t(i)] = *n;
    }
    emit positionEdited(v[0], v[1], v[2]);
}

// The first field that is no number stops the confirmation, and the window stays open with the
// text to correct. Otherwise the position is sent once more, so the listener has the final values
// before confirmed arrives.
void TmoveObjectF::confirm() {
    for (StepEdit* f : m_fields)
        if (!f->number()) {
            ShowError(QStringLiteral("Fejl i numrisk værdi: |") + f->text() + u'|', false);
            return;
        }
    fieldChanged();
    hide();
    emit confirmed();
}

// Esc and the window's close button also end here through QDialog, so they cancel just as
// "&Afbryd" does. Hiding is what lets QDialog accept the close.
void TmoveObjectF::reject() {
    hide();
    emit cancelled();
}

} // namespace kvp::viewer3d
