/*
 * Builds the placement window and reports edits while they are made. Each text change in a
 * position, rotation or scale field leads to a handler that reads the numbers and emits them as a
 * signal, unless m_filling says that setValues is writing the fields. The step buttons ask
 * chooseStep and give the answer to their whole group of fields. OK and cancel hide the window and
 * then emit their signal, leaving the storing or undoing to the receiver.
 */
#include "viewer3d/windows/symbolwindow.h"

#include "viewer3d/windows/okcancelrow.h"
#include "viewer3d/windows/stepchooser.h"
#include "viewer3d/windows/stepedit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::viewer3d {

namespace {

// Indexed by the button number of chooseStepOf: scale, position, rotation. The order must stay the
// same as in m_stepButtons and updateStepHints.
const char* const stepLists[] = {"0.001#0.01#0.1#1#10#100#", "0.01#0.1#1#10#100#", "1#5#10#45#90#"};

} // namespace

TplaceringF::TplaceringF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Placering"));
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    chooseStep = [this](const QString& steps, double current) { return ChooseStep(steps, current, this); };
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Punktnr"), this), 0, 0);
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("symbolNumber"));
    top->addWidget(m_number, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Kode"), this), 1, 0);
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("symbolCode"));
    top->addWidget(m_code, 1, 1);
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("symbolInfo"));
    top->addWidget(m_info, 0, 2, 2, 1);
    layout->addLayout(top);

    // Each button is stored under its own number, not in the order of making, which is 1, 2, 0.
    // updateStepHints uses all three buttons and the fields, so the constructor calls it last.
    auto stepButton = [this](int i) {
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("..."));
        connect(b, &QToolButton::clicked, this, [this, i] { chooseStepOf(i); });
        m_stepButtons[std::size_t(i)] = b;
        return b;
    };
    auto* position = new QGroupBox(QStringLiteral("Position"), this);
    auto* pl = new QHBoxLayout(position);
    for (int i = 0; i < 3; ++i) {
        // The two plane coordinates get a wide range and step 5, the height ±9999 and step 1.
        const double range = i < 2 ? 9999999 : 9999;
        auto* f = new StepEdit(-range, range, i < 2 ? 5 : 1, 3, position);
        f->setObjectName(QStringLiteral("symbolPosition%1").arg(i + 1));
        connect(f, &QLineEdit::textChanged, this, &TplaceringF::positionChanged);
        m_position[std::size_t(i)] = f;
        pl->addWidget(f);
    }
    pl->addWidget(stepButton(1));
    layout->addWidget(position);

    auto* rotation = new QGroupBox(QStringLiteral("Rotation"), this);
    auto* rl = new QHBoxLayout(rotation);
    for (int i = 0; i < 3; ++i) {
        auto* f = new StepEdit(0, 360, 5, 1, rotation);
        f->setTurnWrapping(true);
        f->setObjectName(QStringLiteral("symbolRotation%1").arg(i + 1));
        connect(f, &QLineEdit::textChanged, this, &TplaceringF::rotationChanged);
        m_rotation[std::size_t(i)] = f;
        rl->addWidget(f);
    }
    rl->addWidget(stepButton(2));
    layout->addWidget(rotation);

    auto* scale = new QGroupBox(QStringLiteral("Skalering"), this);
    auto* sl = new QHBoxLayout(scale);
    m_scale = new StepEdit(0.001, 1000, 0.1, 3, scale);
    m_scale->setObjectName(QStringLiteral("symbolScale"));
    // Set before the connect below, so the starting scale of 1 emits nothing.
    m_scale->setNumber(1);
    connect(m_scale, &QLineEdit::textChanged, this, [this] {
        if (m_filling) return;
        if (const std::optional<double> v = scaleValue()) emit scaleEdited(*v);
    });
    sl->addWidget(m_scale);
    sl->addWidget(stepButton(0));
    layout->addWidget(scale);

    layout->addLayout(OkCancelRow(this, m_ok, m_cancel, QStringLiteral("OK"), QStringLiteral("Afbryd")));
    connect(m_ok, &QPushButton::clicked, this, [this] {
        hide();
        emit confirmed();
    });
    // QDialog also sends Escape and the closing of the window to reject(), so these end in
    // cancelled() just like the button.
    connect(m_cancel, &QPushButton::clicked, this, &TplaceringF::reject);
    updateStepHints();
}

// Sets only the mode and the texts; the coordinates, angles and scale come through setValues. The
// code can be typed only in mode 0.
void TplaceringF::prepare(int mode, const QString& caption, const QString& number, const QString& code) {
    m_mode = mode;
    setWindowTitle(caption);
    m_info->setText(mode == 2 ? QStringLiteral("Proxy") : QString());
    m_number->setText(number);
    m_code->setText(code);
    m_code->setReadOnly(mode != 0);
}

// Each setNumber that changes a text calls the connected handler at once. Without m_filling the
// first one would emit the new first coordinate together with the two old ones.
void TplaceringF::setValues(const WorldPosition& position, const std::array<double, 3>& angles, double scale) {
    m_filling = true;
    m_position[0]->setNumber(position.first);
    m_position[1]->setNumber(position.second);
    m_position[2]->setNumber(position.height);
    for (int i = 0; i < 3; ++i) m_rotation[std::size_t(i)]->setNumber(angles[std::size_t(i)]);
    m_scale->setNumber(scale);
    m_filling = false;
}

QString TplaceringF::number() const {
    return m_number->text().trimmed();
}

QString TplaceringF::code() const {
    return m_code->text().trimmed();
}

// The range is tested here because StepEdit limits stepping but not typing. A typed 0 or 2000
// gives no value, so scaleEdited is not emitted for it.
std::optional<double> TplaceringF::scaleValue() const {
    const std::optional<double> v = m_scale->number();
    if (!v || *v < 0.001 || *v > 1000) return std::nullopt;
    return v;
}

// A field without a number counts as 0, so an emptied pitch field with turn 90 and roll 5 still
// gives 90, 0, 5 and rotationEdited goes out.
std::array<double, 3> TplaceringF::angles() const {
    std::array<double, 3> a{};
    for (int i = 0; i < 3; ++i) a[std::size_t(i)] = m_rotation[std::size_t(i)]->number().value_or(0);
    return a;
}

// Unlike the angles, a position is emitted only when all three fields hold numbers; a half-typed
// coordinate does not move the symbol to 0.
void TplaceringF::positionChanged() {
    if (m_filling) return;
    std::array<double, 3> v{};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> n = m_position[std::size_t(i)]->number();
        if (!n) return;
        v[std::size_t(i)] = *n;
    }
    emit positionEdited(v[0], v[1], v[2]);
}

void TplaceringF::rotationChanged() {
    if (m_filling) return;
    const std::array<double, 3> a = angles();
    emit rotationEdited(a[0], a[1], a[2]);
}

// The chooser is preset with the step of the group's first field, but the answer goes to the whole
// group: choosing 10 for the position also changes the height's step from 1 to 10. No answer
// leaves the steps as they are.
void TplaceringF::chooseStepOf(int button) {
    StepEdit* first = button == 0 ? m_scale : button == 1 ? m_position[0] : m_rotation[0];
    const std::optional<double> step = chooseStep(QLatin1String(stepLists[button]), first->step());
    if (!step) return;
    if (button == 0) m_scale->setStep(*step);
    // For the scale button the loop runs over three null pointers, which the test in its body
    // skips.
    for (StepEdit* f : button == 1 ? m_position : button == 2 ? m_rotation : std::array<StepEdit*, 3>{})
        if (f) f->setStep(*step);
    updateStepHints();
}

void TplaceringF::updateStepHints() {
    const double steps[] = {m_scale->step(), m_position[0]->step(), m_rotation[0]->step()};
    for (int i = 0; i < 3; ++i) m_stepButtons[std::size_t(i)]->setToolTip(QStringLiteral("Step: ") + QString::number(steps[i]));
}

// The field getters let others call setStep without the hints following, so they are rebuilt at
// each showing.
void TplaceringF::showEvent(QShowEvent* event) {
    updateStepHints();
    QDialog::showEvent(event);
}

// QDialog::reject is not called, so its rejected() and finished() signals stay silent; an opener
// must listen to cancelled().
void TplaceringF::reject() {
    hide();
    emit cancelled();
}

} // namespace kvp::viewer3d
