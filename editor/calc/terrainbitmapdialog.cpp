/*
 * Builds the settings dialog for the height picture and keeps its colour scale in step with the
 * input. The constructor creates the widgets, connects them and finally calls methodChanged and
 * rampChanged once to set the starting state. Changes to a colour, a limit or the kind of scale
 * end in redrawScale, which shows what scalePreview computes from minColour, maxColour, vmin and
 * vmax. pickMode decides whether a click in the scale or a typed value changes the lower limit,
 * the upper one or neither.
 */
#include "editor/calc/terrainbitmapdialog.h"

#include "common/dialogs/wavelengthcolours.h"
#include "editor/procedures/commandservices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kvp {

namespace {

// The scale preview takes clicks in the pick modes.
class ScaleLabel final : public QLabel {
  public:
    explicit ScaleLabel(Tdan3DBitmapF* owner) : m_owner(owner) {}

  protected:
    // Clicks are passed on in every mode; pickScale drops them when no limit is being picked. The
    // position is in the label's own pixels, which is what pickScale divides by the label's width.
    void mouseReleaseEvent(QMouseEvent* e) override { m_owner->pickScale(int(e->position().x())); }

  private:
    Tdan3DBitmapF* m_owner;
};

// Zero is within the range, so code that divides by the value has to test it first, as updateCount
// does.
QDoubleSpinBox* spin(double value) {
    auto* s = new QDoubleSpinBox;
    s->setDecimals(2);
    s->setRange(0, 1e6);
    s->setValue(value);
    return s;
}

} // namespace

Tdan3DBitmapF::Tdan3DBitmapF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("3D Terræn"));
    // The layouts and widgets are created without a parent; they get one when they are added to
    // the layout installed on the dialog further down, and are then deleted with it.
    auto* grid = new QGridLayout;
    Edit7 = new QLineEdit(QStringLiteral("kvp3d.bmp"));
    Edit7->setToolTip(QStringLiteral("Bitmap-fil"));
    Edit1 = new QLineEdit(QStringLiteral("kvp3d.asc"));
    BmpCheckBox = new QCheckBox;
    BmpCheckBox->setToolTip(QStringLiteral("Dan bitmap fil"));
    BmpCheckBox->setChecked(true);
    GridCheckBox = new QCheckBox;
    GridCheckBox->setToolTip(QStringLiteral("Dan Gridfil"));
    GridCheckBox->setChecked(true);
    grid->addWidget(new QLabel(QStringLiteral("Bitmap filnavn")), 0, 0);
    grid->addWidget(Edit7, 0, 1);
    grid->addWidget(BmpCheckBox, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Grid filnavn")), 1, 0);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(GridCheckBox, 1, 2);
    RzSpinEdit1 = spin(1.0);
    RzSpinEdit2 = spin(1.0);
    grid->addWidget(new QLabel(QStringLiteral("Afstand mellem punkter")), 2, 0);
    grid->addWidget(RzSpinEdit1, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Maks. søgeafstand")), 3, 0);
    grid->addWidget(RzSpinEdit2, 3, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Start 3D-modul"));
    grid->addWidget(CheckBox1, 4, 0);

    auto* method = new QGroupBox(QStringLiteral("Interpolations-metode"));
    auto* methodLayout = new QVBoxLayout(method);
    triangles = new QRadioButton(QStringLiteral("3-kanter"));
    inverseDistance = new QRadioButton(QStringLiteral("Invers afstand"));
    CheckBox3 = new QCheckBox(QStringLiteral("Hurtig søgning"));
    methodLayout->addWidget(triangles);
    methodLayout->addWidget(inverseDistance);
    methodLayout->addWidget(CheckBox3);
    // Set before the signals are connected, so no handler runs while later widgets do not exist
    // yet.
    triangles->setChecked(true);

    // Radio buttons exclude each other within one parent. The separate group box keeps the choice
    // of colour scale independent of the choice of interpolation method.
    auto* ramp = new QGroupBox;
    auto* rampLayout = new QGridLayout(ramp);
    twoColour = new QRadioButton(QStringLiteral("2-farve forløb"));
    spectrum = new QRadioButton(QStringLiteral("Spektrum"));
    spectrum->setChecked(true);
    rampLayout->addWidget(twoColour, 0, 0);
    rampLayout->addWidget(spectrum, 0, 1);
    Shape1 = new QPushButton;
    Shape2 = new QPushButton;
    Shape3 = new QPushButton;
    for (QPushButton* s : {Shape1, Shape2}) s->setToolTip(QStringLiteral("Vælg farve"));
    rampLayout->addWidget(new QLabel(QStringLiteral("Min. farve")), 1, 0);
    rampLayout->addWidget(Shape1, 1, 1);
    rampLayout->addWidget(new QLabel(QStringLiteral("Maks. farve")), 2, 0);
    rampLayout->addWidget(Shape2, 2, 1);
    rampLayout->addWidget(new QLabel(QStringLiteral("Mangler farve")), 3, 0);
    rampLayout->addWidget(Shape3, 3, 1);
    Edit2 = new QLineEdit;
    Edit2->setToolTip(QStringLiteral("Min. dataværdi"));
    Edit3 = new QLineEdit;
    Edit3->setToolTip(QStringLiteral("Max. dataværdi"));
    rampLayout->addWidget(Edit2, 4, 0);
    rampLayout->addWidget(Edit3, 4, 1);
    Button1 = new QPushButton(QStringLiteral("Min."));
    Button3 = new QPushButton(QStringLiteral("Max."));
    RzSpinEdit4 = new QSpinBox;
    RzSpinEdit5 = new QSpinBox;
    for (QSpinBox* s : {RzSpinEdit4, RzSpinEdit5}) {
        s->setRange(0, 2000);
        // Typing is possible only after "Min." or "Max." has chosen which limit is to change.
        s->setEnabled(false);
    }
    RzSpinEdit4->setValue(vmin);
    RzSpinEdit5->setValue(vmax);
    rampLayout->addWidget(Button1, 5, 0);
    rampLayout->addWidget(RzSpinEdit4, 5, 1);
    rampLayout->addWidget(Button3, 6, 0);
    rampLayout->addWidget(RzSpinEdit5, 6, 1);
    ImageScale = new ScaleLabel(this);
    // The fixed size gives the label its real width before the dialog is shown, which the first
    // redrawScale at the end of the constructor relies on.
    ImageScale->setFixedSize(240, 20);
    rampLayout->addWidget(ImageScale, 7, 0, 1, 2);

    Label10 = new QLabel(QStringLiteral("Antal pkt: "));
    okButton = new QPushButton(QStringLiteral("&OK"));
    cancelButton = new QPushButton(QStringLiteral("&Afbryd"));
    okButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label10);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(method);
    layout->addWidget(ramp);
    layout->addLayout(buttons);

    setSwatch(Shape1, minColour);
    setSwatch(Shape2, maxColour);
    setSwatch(Shape3, missingColour);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Listening to one button of each pair is enough, because selecting the other one switches
    // this one off and so also sends toggled.
    connect(triangles, &QRadioButton::toggled, this, [this] { methodChanged(); });
    connect(twoColour, &QRadioButton::toggled, this, [this] { rampChanged(); });
    const auto choose = [this](QPushButton* swatch, QColor& colour, bool rampOnly) {
        // The two end colours matter only in the two-colour scale, so their buttons do nothing in
        // the spectrum. The colour for missing data can be chosen in both.
        if (rampOnly && !twoColour->isChecked()) return;
        const QColor c = QColorDialog::getColor(colour, this);
        // Cancelling the colour dialog gives an invalid colour, and the old one stays.
        if (!c.isValid()) return;
        colour = c;
        setSwatch(swatch, c);
        redrawScale();
    };
    // choose is copied into each slot because it is a local of the constructor, while the colours
    // are members and are passed by reference when the click comes.
    connect(Shape1, &QPushButton::clicked, this, [this, choose] { choose(Shape1, minColour, true); });
    connect(Shape2, &QPushButton::clicked, this, [this, choose] { choose(Shape2, maxColour, true); });
    connect(Shape3, &QPushButton::clicked, this, [this, choose] { choose(Shape3, missingColour, false); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        commandServices().info_win(QStringLiteral("Peg i Skala på farve for minimum Z eller indtast."));
        pickMode = 1;
        RzSpinEdit4->setEnabled(true);
        RzSpinEdit5->setEnabled(false);
    });
    connect(Button3, &QPushButton::clicked, this, [this] {
        commandServices().info_win(QStringLiteral("Peg i Skala på farve for minimum Z eller indtast."));
        pickMode = 2;
        RzSpinEdit4->setEnabled(false);
        RzSpinEdit5->setEnabled(true);
    });
    const auto spinChanged = [this](int v) {
        // The value goes only to the limit being picked; with pickMode 0 neither limit changes.
        if (pickMode == 1) vmin = v;
        if (pickMode == 2) vmax = v;
        redrawScale();
    };
    connect(RzSpinEdit4, &QSpinBox::valueChanged, this, spinChanged);
    connect(RzSpinEdit5, &QSpinBox::valueChanged, this, spinChanged);
    connect(RzSpinEdit1, &QDoubleSpinBox::valueChanged, this, [this] { updateCount(); });
    methodChanged();
    rampChanged();
}

void Tdan3DBitmapF::setSwatch(QPushButton* swatch, const QColor& colour) {
    swatch->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
}

void Tdan3DBitmapF::methodChanged() {
    const bool idw = inverseDistance->isChecked();
    RzSpinEdit2->setEnabled(idw);
    CheckBox3->setEnabled(idw);
}

void Tdan3DBitmapF::rampChanged() {
    const bool ramp = twoColour->isChecked();
    Button1->setEnabled(!ramp);
    Button3->setEnabled(!ramp);
    // Leaving the spectrum also ends a pick in progress, so later clicks in the scale are ignored.
    // On return only the two buttons are enabled, and the number fields wait until one of them is
    // pressed.
    if (ramp) {
        RzSpinEdit4->setEnabled(false);
        RzSpinEdit5->setEnabled(false);
        pickMode = 0;
    }
    redrawScale();
}

QImage Tdan3DBitmapF::scalePreview(int width, int height) const {
    // At least one pixel each way, so that a size of zero still gives a valid image and a usable
    // divisor.
    QImage img(std::max(width, 1), std::max(height, 1), QImage::Format_RGB888);
    const int w = img.width();
    for (int i = 0; i < w; ++i) {
        QColor c;
        if (twoColour->isChecked()) {
            // Dividing by w leaves the last column just short of the end colour. From 0 to 255
            // over 240 columns, column 120 gives 127.5, rounded to 128, and column 239 gives 254.
            const auto channel = [i, w](int a, int b) { return a + int(std::lround(double(i) * (b - a) / w)); };
            c = QColor(channel(minColour.red(), maxColour.red()), channel(minColour.green(), maxColour.green()),
                       channel(minColour.blue(), maxColour.blue()));
        } else {
            // Dividing by w - 1 puts vmax exactly in the last column; the lower bound of 1 covers
            // an image one pixel wide.
            double v = vmin + double(vmax - vmin) * i / std::max(w - 1, 1);
            // The limits may have been picked in reverse order, and std::clamp requires its lower
            // bound not to exceed the upper one.
            v = std::clamp(v, double(std::min(vmin, vmax)), double(std::max(vmin, vmax)));
            const SpectrumRGB rgb = WavelengthToRGB(v);
            c = QColor(rgb.red, rgb.green, rgb.blue);
        }
        for (int y = 0; y < img.height(); ++y) img.setPixelColor(i, y, c);
    }
    return img;
}

void Tdan3DBitmapF::redrawScale() { ImageScale->setPixmap(QPixmap::fromImage(scalePreview(ImageScale->width(), ImageScale->height()))); }

void Tdan3DBitmapF::pickScale(int x) {
    const int w = std::max(ImageScale->width(), 1);
    // The click becomes a distance from vmin in the present range. With 380 to 700 over 240
    // pixels, x = 60 gives 0.25 × 320 = 80, so the picked limit becomes 460 in either mode. The
    // next click is measured in the new range.
    const int step = int(std::lround(double(x) / w * (vmax - vmin)));
    if (pickMode == 1)
        vmin += step;
    else if (pickMode == 2)
        vmax = vmin + step;
    else
        return;
    redrawScale();
    // Without the blockers, setValue would call spinChanged, which writes the limit again and
    // redraws the scale once more.
    const QSignalBlocker b4(RzSpinEdit4), b5(RzSpinEdit5);
    RzSpinEdit4->setValue(vmin);
    RzSpinEdit5->setValue(vmax);
}

void Tdan3DBitmapF::updateCount() {
    const double s = RzSpinEdit1->value();
    // A spacing of zero would divide by zero, so the old text stays.
    if (!(s > 0)) return;
    // An extent of 1000 × 500 with spacing 10 gives 100 × 50 = 5000. Only a changed spacing
    // triggers this by itself; a caller that sets extentX or extentY has to call it.
    Label10->setText(QStringLiteral("Antal pkt.: ") +
                     QString::number(std::llround(std::fabs(extentX) / s * std::fabs(extentY) / s)));
}

} // namespace kvp
