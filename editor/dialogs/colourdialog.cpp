/*
 * Edits the map's colour numbers, the snap distance and the cross-hair switch. Each colour is a
 * spin box paired with a sample button: a changed number repaints the sample, and a click on the
 * sample runs the colour choice, whose answer goes back through the spin box. Transparent text
 * ties the text background to the map background and locks its field. The edited numbers are
 * collected by settings(), while the cross-hair flag is written straight to the caller's variable.
 */
#include "editor/dialogs/colourdialog.h"

#include "common/data/colours.h"
#include "common/dialogs/records/recordfields.h"
#include "editor/render/renderer.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp {

namespace {

QSpinBox* colourSpin(QWidget* parent, int high) {
    auto* s = new QSpinBox(parent);
    s->setRange(0, high);
    // Not typable: the arrows and the sample set it.
    if (QLineEdit* e = s->findChild<QLineEdit*>()) e->setReadOnly(true);
    return s;
}

QIcon roundSample(const QColor& colour) {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    // An invalid colour gives an empty ring, so "no colour" can still be seen and clicked.
    p.setBrush(colour.isValid() ? colour : QColor(Qt::transparent));
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    return QIcon(pixmap);
}

} // namespace

TcolorFrm::TcolorFrm(const ColourCursorSettings& settings, bool& crossHair, QWidget* parent)
    : QDialog(parent), m_crossHair(crossHair) {
    setWindowTitle(QStringLiteral("Farver & Cursor"));
    auto* colours = new QGroupBox(QStringLiteral("Systemfarver"), this);
    auto* grid = new QGridLayout(colours);
    // Makes one colour line. edit and sample refer to the member pointers and are assigned before
    // the connections, because the lambdas copy the pointers at that moment.
    const auto row = [&](int r, const char* label, QSpinBox*& edit, QToolButton*& sample, int high) {
        edit = colourSpin(colours, high);
        sample = new QToolButton(colours);
        sample->setToolTip(QStringLiteral("Vælg farve"));
        sample->setAutoRaise(true);
        grid->addWidget(new QLabel(QString::fromUtf8(label), colours), r, 0);
        grid->addWidget(edit, r, 1);
        grid->addWidget(sample, r, 2);
        connect(edit, &QSpinBox::valueChanged, this, [this, sample](int n) { showSample(sample, n); });
        connect(sample, &QToolButton::clicked, this, [this, edit] {
            // chooseColour is looked up at the click, so it may be set or replaced after the rows
            // are made. No answer leaves the number alone.
            if (const std::optional<int> n = chooseColour(edit->value())) edit->setValue(*n);
        });
    };
    row(0, "Baggrund", backgroundEdit, backgroundSample, 100);
    row(1, "Net", gridEdit, gridSample, 256);
    row(2, "Fremhæv", highlightEdit, highlightSample, 100);
    row(3, "Tekst Baggrund", textBackgroundEdit, textBackgroundSample, 256);
    transparentBox = new QCheckBox(QStringLiteral("Transparent tekst"), colours);
    grid->addWidget(transparentBox, 4, 0, 1, 3);

    auto* cursor = new QGroupBox(QStringLiteral("Cursor"), this);
    auto* cursorGrid = new QGridLayout(cursor);
    snapEdit = colourSpin(cursor, 100);
    crossHairBox = new QCheckBox(QStringLiteral("Trådkors"), cursor);
    cursorGrid->addWidget(new QLabel(QStringLiteral("Snap afstand"), cursor), 0, 0);
    cursorGrid->addWidget(snapEdit, 0, 1);
    cursorGrid->addWidget(crossHairBox, 1, 0, 1, 2);

    chooseColour = [this](int current) { return chooseColourNumber(current, this); };
    makeButtons(this, okButton, cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(colours);
    layout->addWidget(cursor);
    layout->addLayout(buttonRow(okButton, cancelButton));

    // A stored number above a field's range (the highlight's default is 255) is shown and
    // kept as it is, not cut to the range.
    const auto fill = [](QSpinBox* edit, int value) {
        // Without the raised maximum the spin box would cut the value: 255 in a field ending at
        // 100 would become 100 and be returned so by settings().
        edit->setMaximum(std::max(edit->maximum(), value));
        edit->setValue(value);
    };
    fill(backgroundEdit, settings.background);
    fill(gridEdit, settings.grid);
    fill(highlightEdit, settings.highlight);
    // With transparent text the stored text background is passed over and the map's number is
    // shown instead.
    fill(textBackgroundEdit, settings.transparentText ? settings.background : settings.textBackground);
    transparentBox->setChecked(settings.transparentText);
    snapEdit->setValue(settings.snapDistance);
    crossHairBox->setChecked(crossHair);
    // The samples are painted here as well, because setValue sends no valueChanged when the number
    // is unchanged, as with a stored 0 in a new spin box.
    for (auto [sample, edit] : {std::pair{backgroundSample, backgroundEdit}, std::pair{gridSample, gridEdit},
                                std::pair{highlightSample, highlightEdit},
                                std::pair{textBackgroundSample, textBackgroundEdit}})
        showSample(sample, edit->value());
    // Run once by hand, since the connections that call it are made only afterwards.
    applyTransparency();
    connect(transparentBox, &QCheckBox::toggled, this, &TcolorFrm::applyTransparency);
    connect(textBackgroundEdit, &QSpinBox::valueChanged, this, &TcolorFrm::applyTransparency);
    // Connected after the box is filled, so only a later tick writes the flag. The flag is held by
    // reference and must outlive the dialog.
    connect(crossHairBox, &QCheckBox::toggled, this, [this](bool on) { m_crossHair = on; });
}

void TcolorFrm::showSample(QToolButton* sample, int number) {
    sample->setIcon(roundSample(colourOfIndex(TranslateNumber(number))));
}

// Copies the map background into the text background while the box is ticked, and locks the field.
// The setValue call re-enters this method through valueChanged; the comparison finds equal numbers
// the second time and ends it.
void TcolorFrm::applyTransparency() {
    const bool transparent = transparentBox->isChecked();
    if (transparent && textBackgroundEdit->value() != backgroundEdit->value())
        textBackgroundEdit->setValue(backgroundEdit->value());
    textBackgroundEdit->setEnabled(!transparent);
    textBackgroundSample->setEnabled(!transparent);
}

ColourCursorSettings TcolorFrm::settings() const {
    ColourCursorSettings s;
    s.background = backgroundEdit->value();
    s.grid = gridEdit->value();
    s.highlight = highlightEdit->value();
    s.textBackground = textBackgroundEdit->value();
    // Taken from the numbers, not from the box: background 5 and text background 5 give
    // transparent text even when the box is not ticked.
    s.transparentText = s.textBackground == s.background;
    s.snapDistance = snapEdit->value();
    return s;
}

std::optional<int> chooseColourNumber(int current, QWidget* parent) {
    QDialog chooser(parent);
    chooser.setWindowTitle(QStringLiteral("Vælg farve"));
    auto* grid = new QGridLayout(&chooser);
    grid->setSpacing(2);
    std::optional<int> chosen;
    // The suite's fixed palette (numbers 0..21; 22 is no colour).
    for (int n = 0; n < 22; ++n) {
        auto* b = new QToolButton(&chooser);
        b->setIcon(roundSample(colourOfIndex(n)));
        b->setToolTip(QString::number(n));
        b->setCheckable(true);
        // A current number outside 0..21 leaves all swatches unmarked.
        b->setChecked(n == current);
        // Capturing the locals by reference works because exec() below keeps this function running
        // while the buttons can be clicked.
        QObject::connect(b, &QToolButton::clicked, &chooser, [&chosen, &chooser, n] {
            chosen = n;
            chooser.accept();
        });
        // Two rows of eleven: number 13 lands in row 1, column 2.
        grid->addWidget(b, n / 11, n % 11);
    }
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    return chosen;
}

} // namespace kvp
