/*
 * Lets the user change a text object's wording, offset, rotation and scale in a window that stays
 * open beside the 3D view. Each edit goes out at once as a signal, and confirmed or cancelled
 * tells the listener how the editing ended; the window itself changes no object. setValues() fills
 * the fields for an object and holds the edit signals back meanwhile. Three small step fields set
 * how far the value fields move per step, and a new step takes effect when its field loses the
 * focus.
 */
#include "viewer3d/windows/textwindow.h"

#include "common/dialogs/errorwindow.h"
#include "viewer3d/windows/okcancelrow.h"
#include "viewer3d/core/objectops.h"
#include "viewer3d/windows/stepedit.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp::viewer3d {

TeditTextF::TeditTextF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Redigér Tekst"));
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Tekst"), this), 0, 0);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("textText"));
    grid->addWidget(m_text, 0, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Kode"), this), 1, 0);
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("textCode"));
    m_code->setReadOnly(true);
    grid->addWidget(m_code, 1, 1);

    const char* stepHints[] = {"Step (flytning)", "Step (rotationer)", "Interval (skalering)"};
    const char* stepDefaults[] = {"5", "5", "0.1"};
    // Index 0 belongs to the offsets, 1 to the rotations and 2 to the scale; applyStep() relies on
    // this order. The default texts must agree with the steps given to the value fields below,
    // since nothing applies them until a step field loses the focus.
    for (int i = 0; i < 3; ++i) {
        auto* s = new QLineEdit(QLatin1String(stepDefaults[i]), this);
        s->setObjectName(QStringLiteral("textStep%1").arg(i + 1));
        s->setToolTip(QString::fromUtf8(stepHints[i]));
        s->setMaximumWidth(60);
        s->installEventFilter(this);
        m_steps[std::size_t(i)] = s;
    }
    grid->addWidget(new QLabel(QStringLiteral("Flyt"), this), 2, 0);
    for (int i = 0; i < 3; ++i) {
        auto* f = new StepEdit(-9999, 9999, 5, 3, this);
        f->setObjectName(QStringLiteral("textOffset%1").arg(i + 1));
        f->setNumber(0);
        connect(f, &QLineEdit::textChanged, this, [this, i, f] {
            if (m_filling) return;
            // Half-typed text such as a lone minus sign is no number and sends nothing; the
            // listener keeps the last good offset for this axis.
            if (const std::optional<double> v = f->number()) emit offsetEdited(i, *v);
        });
        m_offset[std::size_t(i)] = f;
        grid->addWidget(f, 2, i + 1);
    }
    grid->addWidget(m_steps[0], 2, 4);
    grid->addWidget(new QLabel(QStringLiteral("Rotation"), this), 3, 0);
    for (int i = 0; i < 3; ++i) {
        auto* f = new StepEdit(0, 360, 5, 1, this);
        f->setTurnWrapping(true);
        f->setObjectName(QStringLiteral("textRotation%1").arg(i + 1));
        // Set before the connection is made: the handler reads all three rotation fields, and in
        // the first rounds the later ones do not exist yet.
        f->setNumber(0);
        connect(f, &QLineEdit::textChanged, this, [this] {
            if (m_filling) return;
            // The angles go out together whichever field changed, and an unreadable one counts as
            // 0. With 90 in the first field, an emptied second and 45 in the third, the signal
            // carries 90, 0, 45.
            std::array<double, 3> a{};
            for (int k = 0; k < 3; ++k) a[std::size_t(k)] = m_rotation[std::size_t(k)]->number().value_or(0);
            emit rotationEdited(a[0], a[1], a[2]);
        });
        m_rotation[std::size_t(i)] = f;
        grid->addWidget(f, 3, i + 1);
    }
    grid->addWidget(m_steps[1], 3, 4);
    grid->addWidget(new QLabel(QStringLiteral("Skalering"), this), 4, 0);
    m_scale = new StepEdit(0.01, 1000, 0.1, 3, this);
    m_scale->setObjectName(QStringLiteral("textScale"));
    m_scale->setNumber(1);
    connect(m_scale, &QLineEdit::textChanged, this, [this] {
        if (m_filling) return;
        // Typing can pass through values outside the range: on the way to 0.5 the field holds 0,
        // which is below 0.01 and is not sent.
        if (const std::optional<double> v = m_scale->number(); v && *v >= 0.01 && *v <= 1000) emit scaleEdited(*v);
    });
    grid->addWidget(m_scale, 4, 1);
    grid->addWidget(m_steps[2], 4, 4);
    layout->addLayout(grid);
    connect(m_text, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_filling) emit textEdited(t);
    });

    layout->addLayout(OkCancelRow(this, m_ok, m_cancel));
    // Hides the window instead of calling accept(), so it can be filled and shown again; the
    // listener learns of the end through confirmed alone.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        hide();
        emit confirmed();
    });
    connect(m_cancel, &QPushButton::clicked, this, &TeditTextF::reject);
}

// While m_filling is set the change handlers return at once; without it, loading an object would
// look like a series of edits by the user. The offsets restart at 0, so they count from where the
// object stands when it is loaded. The flag must be cleared last, or later edits would stay
// silent.
void TeditTextF::setValues(const QString& text, const QString& code, const std::array<double, 3>& angles,
                           double scale) {
    m_filling = true;
    m_text->setText(text);
    m_code->setText(code);
    for (StepEdit* f : m_offset) f->setNumber(0);
    for (int i = 0; i < 3; ++i) m_rotation[std::size_t(i)]->setNumber(angles[std::size_t(i)]);
    m_scale->setNumber(scale);
    m_filling = false;
}

// Takes over the step typed in field i. A step must be a number above 0: "abc", "0" and "-2" all
// fail. For the scale that brings a message and the old step back; for offsets and rotations the
// step silently becomes 5.
void TeditTextF::applyStep(int i) {
    QLineEdit* s = m_steps[std::size_t(i)];
    double v = 0;
    const bool read = ReadFieldNumber(s->text(), v) && v > 0;
    if (i == 2) {
        if (!read) {
            // The scale's step stays as it was.
            ShowError(QStringLiteral("Indtast gyldigt tal"), false);
            s->setText(QString::number(m_scale->step()));
            return;
        }
        m_scale->setStep(v);
        return;
    }
    if (!read) {
        // Overwrites whatever was read, since a number such as -2 can be read and still be
        // refused.
        v = 5;
        s->setText(QStringLiteral("5"));
    }
    for (StepEdit* f : i == 0 ? m_offset : m_rotation) f->setStep(v);
}

// Watches the three step fields for the loss of focus. The event is passed on in any case, so the
// field still finishes its own handling.
bool TeditTextF::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut)
        for (int i = 0; i < 3; ++i)
            if (watched == m_steps[std::size_t(i)]) applyStep(i);
    return QDialog::eventFilter(watched, event);
}

// Escape and the window's close button end up here as well as Cancel, so each of them sends
// cancelled. QDialog::reject() is not called, so the dialog's own rejected signal is not emitted.
void TeditTextF::reject() {
    hide();
    emit cancelled();
}

} // namespace kvp::viewer3d
