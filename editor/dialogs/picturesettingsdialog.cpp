/*
 * Lets the user adjust how one picture is drawn, with the result shown on the map while the dialog
 * is open. fill() loads the controls from the picture, and preview() writes them back into it and
 * calls the redraw callback. The picture is held by reference and changed before OK is pressed, so
 * the caller must keep its own copy to restore on cancel. The track bars hold the values that
 * count; a text field acts only by moving its bar.
 */
#include "editor/dialogs/picturesettingsdialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace kvp {

namespace {

QSlider* trackBar(QWidget* parent, int low, int high, int tick) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setRange(low, high);
    s->setTickInterval(tick);
    s->setTickPosition(QSlider::TicksBelow);
    return s;
}

} // namespace

TPictSettingsF::TPictSettingsF(Picture_type& pic, std::function<void()> redraw, QWidget* parent)
    : QDialog(parent), m_pic(pic), m_redraw(std::move(redraw)) {
    setWindowTitle(QStringLiteral("Billedeparametre"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    TrackBar1 = trackBar(this, 0, 100, 10);
    TrackBar2 = trackBar(this, -100, 100, 25);
    TrackBar3 = trackBar(this, -200, 200, 25);
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    auto* grid = new QGridLayout;
    const std::array<std::pair<const char*, std::pair<QSlider*, QLineEdit*>>, 3> rows{
        {{"Gennemsigtighed", {TrackBar1, Edit1}}, {"Kontrast", {TrackBar2, Edit2}}, {"Lys", {TrackBar3, Edit3}}}};
    int r = 0;
    for (const auto& [caption, controls] : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), r, 0);
        grid->addWidget(controls.first, r, 1);
        controls.second->setMaximumWidth(60);
        grid->addWidget(controls.second, r, 2);
        controls.second->installEventFilter(this);
        QSlider* bar = controls.first;
        // The lambda below outlives the local rows array, so it takes a copy of this pointer.
        // C++17 also does not let a lambda capture the structured binding itself.
        QLineEdit* edit = controls.second;
        // Moving the bar, by mouse or from eventFilter, updates the text and then the picture.
        // While fill() runs only the text follows.
        connect(bar, &QSlider::valueChanged, this, [this, edit](int v) {
            edit->setText(QString::number(v));
            if (!m_filling) preview();
        });
        ++r;
    }
    CheckBox1 = new QCheckBox(QStringLiteral("Sort/hvid"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Transparent"), this);
    CheckBox3 = new QCheckBox(QStringLiteral("Øverst"), this);
    Shape1 = new QPushButton(this);
    Shape1->setToolTip(QStringLiteral("Transparent farve"));
    Shape1->setFixedSize(40, 20);
    // clicked is raised by the user but not by setChecked(), so loading the boxes in fill() starts
    // no preview.
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3})
        connect(box, &QCheckBox::clicked, this, [this] { preview(); });
    connect(Shape1, &QPushButton::released, this, [this] {
        // The colour is packed with red in the lowest byte, then green, then blue: red 0, green
        // 128, blue 255 is stored as 0xFF8000. A cancelled colour dialog gives an invalid colour
        // and changes nothing.
        const QColor c = QColorDialog::getColor(QColor(m_colour & 0xFF, (m_colour >> 8) & 0xFF, (m_colour >> 16) & 0xFF),
                                                this);
        if (c.isValid()) setTransparentColour(c.red() | (c.green() << 8) | (c.blue() << 16));
    });
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(CheckBox1);
    boxes->addWidget(CheckBox2);
    boxes->addWidget(Shape1);
    boxes->addWidget(CheckBox3);
    boxes->addStretch();
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    cancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    showButton = new QPushButton(QStringLiteral("&Vis"), this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(showButton, &QPushButton::clicked, this, [this] { preview(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(showButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    fill();
}

void TPictSettingsF::fill() {
    // Setting a bar raises valueChanged. Without the flag, loading the first bar would call
    // preview(), which would write the other controls, not yet loaded, over the picture's
    // contrast, light and check box settings.
    m_filling = true;
    TrackBar1->setValue(m_pic.AlphaPct);
    TrackBar2->setValue(m_pic.Contrast);
    TrackBar3->setValue(m_pic.Light);
    // The texts are set directly as well, because a bar that already stands at the value raises no
    // signal: a picture with 0 would leave its field empty.
    Edit1->setText(QString::number(m_pic.AlphaPct));
    Edit2->setText(QString::number(m_pic.Contrast));
    Edit3->setText(QString::number(m_pic.Light));
    CheckBox1->setChecked(m_pic.Mono);
    CheckBox2->setChecked(m_pic.TransP);
    CheckBox3->setChecked(m_pic.onTop);
    m_colour = m_pic.TransPColor;
    showSwatch();
    m_filling = false;
}

// Reads the bars, not the text fields, so typed text that has not yet reached its bar is not
// included.
void TPictSettingsF::preview() {
    m_pic.AlphaPct = TrackBar1->value();
    m_pic.Contrast = TrackBar2->value();
    m_pic.Light = TrackBar3->value();
    m_pic.Mono = CheckBox1->isChecked();
    m_pic.TransP = CheckBox2->isChecked();
    m_pic.onTop = CheckBox3->isChecked();
    m_pic.TransPColor = m_colour;
    if (m_redraw) m_redraw();
}

void TPictSettingsF::setTransparentColour(int32_t colour) {
    m_colour = colour;
    showSwatch();
    preview();
}

void TPictSettingsF::showSwatch() {
    Shape1->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3)")
                              .arg(m_colour & 0xFF)
                              .arg((m_colour >> 8) & 0xFF)
                              .arg((m_colour >> 16) & 0xFF));
}

bool TPictSettingsF::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a field moves its track bar to a whole number (the bar clamps to its range);
    // other text leaves the bar where it was.
    if (event->type() == QEvent::FocusOut) {
        const std::array<std::pair<QLineEdit*, QSlider*>, 3> pairs{{{Edit1, TrackBar1}, {Edit2, TrackBar2}, {Edit3, TrackBar3}}};
        for (const auto& [edit, bar] : pairs) {
            if (watched != edit) continue;
            bool ok = false;
            const int v = edit->text().trimmed().toInt(&ok);
            // If the value changes, the bar's signal rewrites the text and previews the picture.
            // With the first bar at 40, typing 150 moves it to 100 and the field then shows 100.
            if (ok) bar->setValue(v);
        }
    }
    // The event is passed on, so the field still handles its own loss of focus.
    return QDialog::eventFilter(watched, event);
}

} // namespace kvp
