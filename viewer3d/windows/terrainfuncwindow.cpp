/*
 * Gathers the settings for visibility, smoothing and spike removal into the shared
 * TerrainToolState and emits a signal for each job, without doing any of the work. Settings are
 * written as the controls change, and showEvent loads most of them back. The owner reports running
 * jobs through setVisibilityRunning and setSmoothingRunning. Those two switch the buttons, and the
 * buttons' enabled flags in turn decide the activity bar that busy() reads.
 */
#include "viewer3d/windows/terrainfuncwindow.h"

#include "platform/messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

namespace kvp::viewer3d {

namespace {


// An icon button with its name as the hint.
QPushButton* iconButton(QWidget* parent, const char* name, const QString& hint, QStyle::StandardPixmap icon) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    // Taken from the parent's style, so the picture varies with the style in use and needs no
    // image file.
    b->setIcon(parent->style()->standardIcon(icon));
    return b;
}

} // namespace

// Keeps a reference to the state, which must outlive the window. Signals are connected after the
// controls have their starting values, so construction leaves the state alone.
TDHMFuncF::TDHMFuncF(TerrainToolState& state, QWidget* parent)
    : TerrainToolWindow(QStringLiteral("DHM funktioner"), QStringLiteral("mav3d\\dhmfunc"), parent), m_state(state) {
    setObjectName(QStringLiteral("DHMFuncF"));
    auto* grid = new QGridLayout(this);
    m_visibility = TerrainButton(this, "visibility", QStringLiteral("Synlig"), QStringLiteral("Synlighed fra sigte-punkt"));
    m_visibility->setStatusTip(QStringLiteral("Der beregnes indtil afstand valgt i Max. afs."));
    grid->addWidget(m_visibility, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Max. afs."), this), 0, 1);
    m_distance = TerrainSpin(this, "viewshedDistance", QStringLiteral("Afstand - Synlighed"), 2, 10000, 100, 0, 100);
    grid->addWidget(m_distance, 0, 2);
    m_colour = new TerrainColourField(this);
    m_colour->setObjectName(QStringLiteral("viewshedColour"));
    grid->addWidget(m_colour, 0, 3);
    auto* clear = iconButton(this, "clearShading", QStringLiteral("Nulstil DHM"), QStyle::SP_DialogResetButton);
    grid->addWidget(clear, 0, 4);

    m_smooth = TerrainButton(this, "smooth", QStringLiteral("Udglat"), QStringLiteral("Udglat terræn flade"));
    grid->addWidget(m_smooth, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Udglatnings-faktor"), this), 1, 1);
    m_smoothSize = new QComboBox(this);
    m_smoothSize->setObjectName(QStringLiteral("smoothSize"));
    // Editable, so sizes other than the three listed can be typed; the text therefore has to be
    // parsed and checked.
    m_smoothSize->setEditable(true);
    m_smoothSize->addItems({QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("9")});
    m_smoothSize->setCurrentText(QStringLiteral("7"));
    grid->addWidget(m_smoothSize, 1, 2);
    auto* restore = iconButton(this, "restoreSmoothing", QStringLiteral("Nulstil udglatning"), QStyle::SP_BrowserReload);
    grid->addWidget(restore, 1, 4);

    auto* spikes = TerrainButton(this, "spikes", QStringLiteral("Rens"), QStringLiteral("Fjern ekstrem-værdier"));
    grid->addWidget(spikes, 2, 0);
    m_threshold = TerrainSpin(this, "spikeThreshold", QStringLiteral("Afstand mellem punkter i profil"), 0, 1000, 10, 0, 100);
    grid->addWidget(m_threshold, 2, 2);
    auto* aspect = TerrainButton(this, "aspect", QStringLiteral("Skråning"), QStringLiteral("Test"));
    grid->addWidget(aspect, 3, 0);
    m_activity = new QProgressBar(this);
    m_activity->setObjectName(QStringLiteral("activity"));
    m_activity->setTextVisible(false);
    // A range of 0 to 1 is the idle look; updateActivity switches to 0 to 0, which Qt draws as a
    // moving busy bar.
    m_activity->setRange(0, 1);
    m_activity->setMaximumHeight(10);
    grid->addWidget(m_activity, 3, 1, 1, 4);

    connect(m_visibility, &QPushButton::clicked, this, &TDHMFuncF::visibilityRequested);
    connect(m_distance, &TBMSpinEdit::changed, this, [this] { m_state.viewshedDistance = m_distance->value(); });
    connect(m_colour, &TerrainColourField::chosen, this, [this](int c) { m_state.viewshedColour = c; });
    connect(clear, &QPushButton::clicked, this, &TDHMFuncF::clearShadingRequested);
    // Runs for each change of the text, typed or set by code. Typing "12" stores 1 and then 12; an
    // empty text or "0" stores nothing.
    connect(m_smoothSize, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        bool ok = false;
        const int n = text.trimmed().toInt(&ok);
        // Not a whole number: the old size stays.
        if (ok && n > 0) m_state.smoothSize = n;
    });
    connect(m_smooth, &QPushButton::clicked, this, [this] {
        bool ok = false;
        m_smoothSize->currentText().trimmed().toInt(&ok);
        // Text that is no whole number stops the job: the message quotes it and the field returns
        // to the last stored size. Typing "9x" stores 9 at the first key, fails here, and the
        // field goes back to 9.
        if (!ok) {
            platform::showError(QString(), QStringLiteral("'%1' er ikke en gyldig heltalsværdi").arg(m_smoothSize->currentText()));
            m_smoothSize->setCurrentText(QString::number(m_state.smoothSize));
            return;
        }
        emit smoothRequested();
    });
    connect(restore, &QPushButton::clicked, this, &TDHMFuncF::restoreRequested);
    connect(m_threshold, &TBMSpinEdit::changed, this, [this] { m_state.spikeThreshold = m_threshold->value(); });
    connect(spikes, &QPushButton::clicked, this, [this] {
        // showEvent does not load this field, so the state may differ from what is shown until
        // this line copies the value, just ahead of the request.
        m_state.spikeThreshold = m_threshold->value();
        emit spikesRequested();
    });
    connect(aspect, &QPushButton::clicked, this, &TDHMFuncF::aspectRequested);
    finishLayout();
}

// The disabled button does two things: it prevents a second start and it is the record that the
// job runs. updateActivity must come after the change, since it reads that flag.
void TDHMFuncF::setVisibilityRunning(bool running) {
    m_visibility->setEnabled(!running);
    updateActivity();
}

void TDHMFuncF::setSmoothingRunning(bool running) {
    m_smooth->setEnabled(!running);
    updateActivity();
}

// Derives the bar from both buttons, so when one of two jobs ends the bar keeps moving for the
// other. Disabling either button for another reason would also count as a running job at the next
// update.
void TDHMFuncF::updateActivity() {
    const bool running = !m_visibility->isEnabled() || !m_smooth->isEnabled();
    m_activity->setRange(0, running ? 0 : 1);
}

// The bar's maximum doubles as the flag: 0 while a job runs, 1 when idle and after construction.
bool TDHMFuncF::busy() const {
    return m_activity->maximum() == 0;
}

// Setting the size text passes through the text handler, which merely stores the same number
// again. setColour does not emit chosen, so the colour makes no such round trip.
void TDHMFuncF::showEvent(QShowEvent* event) {
    m_distance->setValue(m_state.viewshedDistance);
    m_smoothSize->setCurrentText(QString::number(m_state.smoothSize));
    m_colour->setColour(m_state.viewshedColour);
    TerrainToolWindow::showEvent(event);
}

} // namespace kvp::viewer3d
