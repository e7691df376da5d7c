/*
 * Lets the user edit a private copy of the shared colour-scale settings. Changes of mode, gradient
 * colour or wavelength go into the copy first and are then redrawn, since drawing reads only the
 * copy. Typed height limits stay text in their fields until OK parses them. A loaded picture
 * replaces the strip in the copy without a redraw and lasts until something draws again. OK
 * carries the copy over to colourScale(), while cancelling simply drops it.
 */
#include "common/dialogs/records/colourscaledialog.h"

#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/records/recordfields.h"
#include "common/dialogs/records/swatch.h"
#include "common/dialogs/records/tableeditors.h"
#include "common/dialogs/wavelengthcolours.h"
#include "common/pictures/pictures.h"
#include "platform/messages.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kvp {

namespace {
QString rangeText(double v) {
    return FormatRealWD(12, 3, v).trimmed();
}
// Parses with the C locale, so the decimal sign is a point whatever the user's system is set to;
// blank text gives nullopt.
std::optional<double> numberOf(const QString& text) {
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok) return std::nullopt;
    return v;
}
} // namespace

Tdan3DBitmapPntF::Tdan3DBitmapPntF(QWidget* owner) : QDialog(owner), m_s(colourScale()) {
    setWindowTitle(QStringLiteral("3D Farver"));
    setModal(true);
    TwoColour = new QRadioButton(QStringLiteral("2-farve forløb"), this);
    Spectrum = new QRadioButton(QStringLiteral("Spektrum"), this);
    auto* modes = new QButtonGroup(this);
    modes->addButton(TwoColour);
    modes->addButton(Spectrum);
    MinColour = new TColourSwatch(TColourSwatch::Shape::Rectangle, this);
    MaxColour = new TColourSwatch(TColourSwatch::Shape::Rectangle, this);
    Shape3 = new TColourSwatch(TColourSwatch::Shape::Rectangle, this);
    for (TColourSwatch* s : {MinColour, MaxColour})
        s->setToolTip(QStringLiteral("Vælg farve"));
    MinColourLabel = new QLabel(QStringLiteral("Min. farve"), this);
    MaxColourLabel = new QLabel(QStringLiteral("Max. farve"), this);
    ImageScale = new QLabel(this);
    // The strip is drawn at the label's size, so with this fixed size an x position in the label
    // is also a column of the drawn strip.
    ImageScale->setFixedSize(colourScaleSize);
    // QLabel has no clicked signal; mouse presses on the scale reach the dialog through
    // eventFilter.
    ImageScale->installEventFilter(this);
    EditMin = new QLineEdit(this);
    EditMin->setToolTip(QStringLiteral("Min. dataværdi"));
    EditMax = new QLineEdit(this);
    EditMax->setToolTip(QStringLiteral("Max. dataværdi"));
    MinButton = new QPushButton(QStringLiteral("Min."), this);
    MinButton->setToolTip(QStringLiteral("Min. farveværdi. Peg i Skala på farve for min. Z eller indtast."));
    MaxButton = new QPushButton(QStringLiteral("Max."), this);
    MaxButton->setToolTip(QStringLiteral("Max. farveværdi. Peg i Skala på farve for max. Z eller indtast."));
    SpinShortest = new QSpinBox(this);
    SpinLongest = new QSpinBox(this);
    for (QSpinBox* s : {SpinShortest, SpinLongest}) {
        s->setRange(shortestWavelength, longestWavelength);
        s->setSingleStep(10);
        // Both boxes start disabled; chooseWavelength enables the one whose end of the spectrum is
        // being set.
        s->setEnabled(false);
    }
    OpenButton = new QPushButton(QStringLiteral("Åbn Skala-billede"), this);
    SaveButton = new QPushButton(QStringLiteral("Gem Skala-billede"), this);
    ResetButton = new QPushButton(QStringLiteral("R"), this);
    ResetButton->setToolTip(QStringLiteral("Reset skala-værdier"));
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);

    auto* grid = new QGridLayout;
    grid->addWidget(TwoColour, 0, 0);
    grid->addWidget(Spectrum, 0, 1);
    grid->addWidget(MinColourLabel, 1, 0);
    grid->addWidget(MinColour, 1, 1);
    grid->addWidget(MaxColourLabel, 1, 2);
    grid->addWidget(MaxColour, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Mangler farve"), this), 2, 0);
    grid->addWidget(Shape3, 2, 1);
    grid->addWidget(ImageScale, 3, 0, 1, 4);
    grid->addWidget(EditMin, 4, 0);
    grid->addWidget(EditMax, 4, 3);
    grid->addWidget(MinButton, 5, 0);
    grid->addWidget(SpinShortest, 5, 1);
    grid->addWidget(SpinLongest, 5, 2);
    grid->addWidget(MaxButton, 5, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OpenButton);
    buttons->addWidget(SaveButton);
    buttons->addWidget(ResetButton);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    OKButton->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // The controls are filled before the signals are connected, so none of these calls runs a
    // handler. That is why the first drawing is asked for explicitly at the end of this block.
    MinColour->setColour(ColourOfValue(m_s.minColour));
    MaxColour->setColour(ColourOfValue(m_s.maxColour));
    Shape3->setColour(ColourOfValue(m_s.missingColour));
    EditMin->setText(rangeText(m_s.dataMin));
    EditMax->setText(rangeText(m_s.dataMax));
    showWavelengths();
    (m_s.spectrumMode ? Spectrum : TwoColour)->setChecked(true);
    DrawColourScale();

    // The two radio buttons exclude each other and toggled fires on both switching on and
    // switching off, so this one connection covers both directions.
    connect(TwoColour, &QRadioButton::toggled, this, [this](bool on) {
        m_s.spectrumMode = !on;
        DrawColourScale();
    });
    connect(MinButton, &QPushButton::clicked, this, [this] { chooseWavelength(Wavelength::Shortest); });
    connect(MaxButton, &QPushButton::clicked, this, [this] { chooseWavelength(Wavelength::Longest); });
    connect(SpinShortest, &QSpinBox::valueChanged, this, [this](int v) {
        // Only the chosen end may write its wavelength back; a change in the other box is ignored.
        if (m_chosen != Wavelength::Shortest) return;
        m_s.shortest = v;
        DrawColourScale();
    });
    connect(SpinLongest, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_chosen != Wavelength::Longest) return;
        m_s.longest = v;
        DrawColourScale();
    });
    connect(MinColour, &TColourSwatch::clicked, this, [this] {
        // The two gradient colours play no part in spectrum mode, so clicks on their swatches do
        // nothing there.
        if (!m_s.spectrumMode) pickColour(MinColour, m_s.minColour, true);
    });
    connect(MaxColour, &TColourSwatch::clicked, this, [this] {
        if (!m_s.spectrumMode) pickColour(MaxColour, m_s.maxColour, true);
    });
    // The missing colour applies in both modes, so there is no mode test here.
    connect(Shape3, &TColourSwatch::clicked, this, [this] { pickColour(Shape3, m_s.missingColour, false); });
    connect(ResetButton, &QPushButton::clicked, this, &Tdan3DBitmapPntF::reset);
    connect(OpenButton, &QPushButton::clicked, this, [this] {
        QString name;
        SuiteFileDialog d;
        d.title = QStringLiteral("Hent Skala-billede");
        d.kind = kindPicture;
        if (SelectSuiteFile(name, d)) loadScalePicture(name);
    });
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        QString name;
        SuiteFileDialog d;
        d.title = QStringLiteral("Gem Skala-billede");
        d.kind = kindPicture;
        d.save = true;
        if (SelectSuiteFile(name, d)) saveScalePicture(name);
    });
    connect(OKButton, &QPushButton::clicked, this, &Tdan3DBitmapPntF::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void Tdan3DBitmapPntF::DrawColourScale() {
    MinButton->setEnabled(m_s.spectrumMode);
    MaxButton->setEnabled(m_s.spectrumMode);
    // Leaving spectrum mode disables both boxes, but entering it enables neither: that is left to
    // chooseWavelength, so a redraw never changes which box is active in spectrum mode.
    if (!m_s.spectrumMode) {
        SpinShortest->setEnabled(false);
        SpinLongest->setEnabled(false);
    }
    MinColourLabel->setEnabled(!m_s.spectrumMode);
    MaxColourLabel->setEnabled(!m_s.spectrumMode);
    // The kvp:: is required, because inside the class the plain name finds this member function
    // instead of the free one.
    m_s.scale = kvp::DrawColourScale(m_s, ImageScale->size());
    ImageScale->setPixmap(QPixmap::fromImage(m_s.scale));
}

void Tdan3DBitmapPntF::showWavelengths() {
    // setValue would otherwise emit valueChanged, and the handler of the chosen end would redraw.
    // After loading a picture, that redraw would overwrite the loaded strip. The blockers last
    // until the function returns.
    const QSignalBlocker a(SpinShortest), b(SpinLongest);
    SpinShortest->setValue(m_s.shortest);
    SpinLongest->setValue(m_s.longest);
}

// Decides which end later scale clicks and spin box changes write to, and lets only that box be
// edited.
void Tdan3DBitmapPntF::chooseWavelength(Wavelength which) {
    m_chosen = which;
    SpinShortest->setEnabled(which == Wavelength::Shortest);
    SpinLongest->setEnabled(which == Wavelength::Longest);
}

void Tdan3DBitmapPntF::scaleClicked(int x) {
    // The position is converted with the limits in force before the click, so repeated clicks
    // narrow the range. Setting the shortest at x = 132 on 380 to 700 gives 539; the same click
    // again, now on 539 to 700, gives 539 + 80 = 619.
    const int w = WavelengthAtClick(x, ImageScale->width(), m_s.shortest, m_s.longest);
    if (m_chosen == Wavelength::Shortest)
        m_s.shortest = w;
    else if (m_chosen == Wavelength::Longest)
        m_s.longest = w;
    else
        return;
    DrawColourScale();
    showWavelengths();
}

// Restores the height limits and the wavelengths only; the colours, the mode and the chosen end
// stay as they are. The closing redraw also replaces a loaded strip with a drawn one.
void Tdan3DBitmapPntF::reset() {
    m_s.dataMin = m_s.defaultMin;
    m_s.dataMax = m_s.defaultMax;
    EditMin->setText(rangeText(m_s.dataMin));
    EditMax->setText(rangeText(m_s.dataMax));
    m_s.shortest = shortestWavelength;
    m_s.longest = longestWavelength;
    showWavelengths();
    DrawColourScale();
}

bool Tdan3DBitmapPntF::loadScalePicture(const QString& file) {
    QImage picture;
    // A failed load returns before anything in the copy has changed, so the earlier strip stays in
    // use.
    if (!LoadBitmapFile(file, picture)) {
        ShowError(QStringLiteral("Fejl i fil:") + QStringLiteral("\n") + file);
        return false;
    }
    // The strip is kept at its own width and only the displayed pixmap is stretched to the label.
    // ScaleColourOf works from the width of the picture it is given, so a different size does no
    // harm to the lookup.
    m_s.scale = picture.convertToFormat(QImage::Format_RGB888);
    ImageScale->setPixmap(QPixmap::fromImage(m_s.scale.scaled(ImageScale->size())));
    // The text file is optional: without it the current limits and wavelengths stay.
    // DrawColourScale must not be called here, as it would replace the picture just loaded.
    if (const std::optional<ScaleTextValues> v = ReadScaleText(ScaleTextFileOf(file))) {
        EditMin->setText(v->dataMin);
        EditMax->setText(v->dataMax);
        m_s.shortest = v->shortest;
        m_s.longest = v->longest;
        showWavelengths();
    }
    return true;
}

bool Tdan3DBitmapPntF::saveScalePicture(const QString& file) {
    // The strip is written as held, so a loaded one is saved at its own size rather than the
    // label's.
    if (m_s.scale.isNull() || !m_s.scale.save(file)) {
        ShowError(QStringLiteral("Filen ") + file + QStringLiteral(" kan ikke gemmes !"));
        return false;
    }
    // The limits are written as typed, without a number check. The picture is already on disk at
    // this point, so a false result from here means that only the text file failed.
    if (!WriteScaleText(ScaleTextFileOf(file),
                        {EditMin->text(), EditMax->text(), m_s.shortest, m_s.longest})) {
        ShowError(QStringLiteral("Filen ") + ScaleTextFileOf(file) + QStringLiteral(" kan ikke gemmes !"));
        return false;
    }
    return true;
}

void Tdan3DBitmapPntF::pickColour(TColourSwatch* swatch, int32_t& value, bool redraw) {
    const std::optional<QColor> c = colourChooser()(swatch->colour(), this);
    if (!c) return;
    // value refers to a field of m_s, so it has to be set before the redraw, which reads the
    // colours from there. A cancelled choice has returned above with nothing changed.
    value = ValueOfColour(*c);
    swatch->setColour(*c);
    if (redraw) DrawColourScale();
}

void Tdan3DBitmapPntF::accept() {
    // Fields are copied one by one rather than as a whole, so the shared defaults are left alone
    // and the height limits can be held back when their text does not parse.
    ColourScaleSettings& shared = colourScale();
    shared.accepted = true;
    shared.spectrumMode = m_s.spectrumMode;
    shared.minColour = m_s.minColour;
    shared.maxColour = m_s.maxColour;
    shared.missingColour = m_s.missingColour;
    shared.shortest = m_s.shortest;
    shared.longest = m_s.longest;
    shared.scale = m_s.scale;
    // The wavelengths are held in two places, the shared settings and spectrumRange(), and both
    // are set here to stay in step.
    spectrumRange() = {double(m_s.shortest), double(m_s.longest)};
    const std::optional<double> low = numberOf(EditMin->text());
    const std::optional<double> high = numberOf(EditMax->text());
    // The limits are taken as a pair: if either text is no number, both shared limits keep their
    // old values. The other settings are still taken and the dialog still closes after the
    // message.
    if (low && high) {
        shared.dataMin = *low;
        shared.dataMax = *high;
    } else {
        // If the minimum parsed, the maximum must be the faulty text; if both are faulty, the
        // minimum is the one named.
        ShowError(
            QStringLiteral("'%1' er ikke en gyldig talværdi").arg(low ? EditMax->text() : EditMin->text()),
            false);
    }
    QDialog::accept();
}

bool Tdan3DBitmapPntF::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ImageScale && event->type() == QEvent::MouseButtonPress) {
        // The event's position counts from the label's left edge, which is what scaleClicked
        // expects. Returning true ends the handling of the press; other events go on to QDialog.
        scaleClicked(int(static_cast<QMouseEvent*>(event)->position().x()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kvp
