/*
 * Asks for the angle, size, justification and line spacing of texts. The four number fields hold
 * the values, while the coloured squares and the turned sample letter are pictures of them, kept
 * up to date through the fields' change signals. askTextAttributes is the way in for callers: it
 * fills the form, runs it and returns the values, or nothing after a cancel.
 */
#include "editor/dialogs/textparameterdialog.h"

#include "common/dialogs/records/recordfields.h"
#include "editor/shell/inputrules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kvp {

namespace {

// No value is set, so a field starts at 0, or at its lower limit when that is higher, until
// setAttributes fills it.
QSpinBox* spin(QWidget* parent, int low, int high, int step) {
    auto* s = new QSpinBox(parent);
    s->setRange(low, high);
    s->setSingleStep(step);
    return s;
}

// Shows the unit beside a field. It has one entry and is disabled, so there is nothing to choose.
QComboBox* cmBox(QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->addItem(QStringLiteral("cm"));
    c->setEnabled(false);
    return c;
}

} // namespace

TtxtParF::TtxtParF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tekst Parametre"));
    // CustomizeWindowHint removes the default title bar buttons, and only the title itself is
    // asked for again.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* angleGroup = new QGroupBox(QStringLiteral("Vinkel"), this);
    angleEdit = spin(angleGroup, 0, 360, 5);
    sample = new QLabel(angleGroup);
    // The size matches the 40 by 40 rectangle in which turnSample draws the letter.
    sample->setFixedSize(40, 40);
    auto* angleRow = new QHBoxLayout(angleGroup);
    angleRow->addWidget(angleEdit);
    angleRow->addWidget(sample);

    auto* sizeGroup = new QGroupBox(QStringLiteral("Størrelse"), this);
    sizeEdit = spin(sizeGroup, 1, 10000, 10);
    auto* sizeRow = new QHBoxLayout(sizeGroup);
    sizeRow->addWidget(sizeEdit);
    sizeRow->addWidget(cmBox(sizeGroup));

    auto* spacingGroup = new QGroupBox(QStringLiteral("Linieafstand"), this);
    spacingEdit = spin(spacingGroup, 1, 1000, 1);
    auto* spacingRow = new QHBoxLayout(spacingGroup);
    spacingRow->addWidget(spacingEdit);
    spacingRow->addWidget(cmBox(spacingGroup));

    auto* placeGroup = new QGroupBox(QStringLiteral("Tekstplacering"), this);
    justEdit = spin(placeGroup, 0, 15, 1);
    justEdit->setToolTip(QStringLiteral("Just 15 = Hævede bogstaver"));
    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        // Squares and justification values are paired by index: i is the place on the form, j the
        // value a click gives.
        const int j = justificationSquares[i];
        auto* b = new QPushButton(placeGroup);
        b->setFixedSize(18, 18);
        b->setFlat(true);
        b->setAutoFillBackground(true);
        b->setToolTip(j == 15 ? QStringLiteral("15 = Hævede bogstaver") : QString::number(j));
        // A click only sets the number field, whose signal then moves the red mark. j is captured
        // by value because it ends with the loop pass.
        connect(b, &QPushButton::clicked, this, [this, j] {
            justEdit->setValue(j);
        });
        squares[i] = b;
        // The first nine fill a 3 by 3 block row by row: i = 5 lands in row 1, column 2. After
        // those, column 3 stays empty as a gap and column 4 is used.
        if (i < 9)
            grid->addWidget(b, int(i) / 3, int(i) % 3);
        else
            grid->addWidget(b, 0, 4);
    }
    auto* placeRow = new QHBoxLayout(placeGroup);
    placeRow->addWidget(justEdit);
    placeRow->addLayout(grid);

    connect(justEdit, &QSpinBox::valueChanged, this, [this](int j) { paintSquares(squareOfJustification(j)); });
    connect(angleEdit, &QSpinBox::valueChanged, this, &TtxtParF::turnSample);
    makeButtons(this, okButton, cancelButton);
    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* g : {angleGroup, sizeGroup, spacingGroup, placeGroup})
        layout->addWidget(g);
    layout->addLayout(buttonRow(okButton, cancelButton));
    // Nothing has changed a value yet, so no signal has been sent and the first painting is done
    // by hand.
    paintSquares(squareOfJustification(justEdit->value()));
    turnSample();
}

// red is an index into squares, not a justification value. An index that matches none leaves them
// all white.
void TtxtParF::paintSquares(int red) {
    m_red = red;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        QPalette p = squares[i]->palette();
        p.setColor(QPalette::Button, int(i) == red ? Qt::red : Qt::white);
        squares[i]->setPalette(p);
        squares[i]->setStyleSheet(int(i) == red ? QStringLiteral("background: red; border: 1px solid black")
                                                : QStringLiteral("background: white; border: 1px solid black"));
    }
}

int TtxtParF::sampleAngle() const {
    return sampleLetterAngle(angleEdit->value());
}

void TtxtParF::turnSample() {
    QPixmap pixmap(sample->size());
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the middle before the rotation, so the letter turns about its own centre
    // and the text rectangle can run from -20 to 20.
    p.translate(pixmap.width() / 2.0, pixmap.height() / 2.0);
    // Counter-clockwise on the screen, as texts turn on the map.
    p.rotate(-sampleAngle());
    QFont f = p.font();
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(-20, -20, 40, 40), Qt::AlignCenter, QStringLiteral("A"));
    // The painter must let go of the pixmap before the label takes it.
    p.end();
    sample->setPixmap(pixmap);
}

void TtxtParF::setAttributes(const TextAttributes& a) {
    angleEdit->setValue(a.angle);
    sizeEdit->setValue(a.size);
    justEdit->setValue(a.justification);
    spacingEdit->setValue(a.lineSpacing);
    // A field that already holds the value sends no signal, for example justification 0 on a new
    // form, so squares and sample are refreshed explicitly.
    paintSquares(squareOfJustification(a.justification));
    turnSample();
}

TextAttributes TtxtParF::attributes() const {
    // The values are matched by position, so their order must follow the members of
    // TextAttributes.
    return {angleEdit->value(), sizeEdit->value(), justEdit->value(), spacingEdit->value()};
}

std::optional<TextAttributes> askTextAttributes(const TextAttributes& current, QWidget* parent) {
    TtxtParF form(parent);
    form.setAttributes(current);
    // An empty result lets the caller tell a cancel from an OK with unchanged values.
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return form.attributes();
}

} // namespace kvp
