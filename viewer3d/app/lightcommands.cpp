// The light page "Lys" and the background group "Baggrund": the three extra lights LS1..LS3,
// the camera light, the sun placed for a date, time and place, light 6 with its window, fog,
// the sky dome with its day and night look and the background colour.
#include "viewer3d/app/mainwindow.h"

#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/colourbox.h"
#include "viewer3d/windows/light6window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <osg/Matrix>

namespace kvp::viewer3d {

namespace {

// The light's fourth component is dropped and the colour made opaque; lightColour below goes the
// other way and sets it to 1.
QColor qcolour(const LightColour& c) {
    return QColor::fromRgbF(c.r, c.g, c.b, 1);
}

LightColour lightColour(const QColor& c) {
    return {float(c.redF()), float(c.greenF()), float(c.blueF()), 1};
}

LightVec lv(const osg::Vec3& v) {
    return {v.x(), v.y(), v.z()};
}

// Light indexes count from 0 and the names from 1: index 0 gives "LS1".
QString lightName(int index) {
    return QStringLiteral("LS%1").arg(index + 1);
}

} // namespace

// The order matters. SceneLights comes first because the sky dome and the background picture are
// built on its environment, and m_lights must be filled before buildLightPage reads its colours
// and height step.
void TfrmMain::createLights() {
    m_sceneLights = std::make_unique<SceneLights>(m_view->viewer());
    m_skyNode = std::make_unique<SkyDomeNode>(m_sceneLights->environment());
    m_lights = InitialLights();
    m_sky = DaySky();
    m_skyNode->set(m_sky);
    m_backdrop = std::make_unique<BackgroundPicture>(m_sceneLights->environment());
    m_light6 = new Tl6f(m_lights.light[Light6], this);
    // The window's signal carries no values here: applyLight reads light 6 from m_lights again and
    // sends it to the scene.
    connect(m_light6, &Tl6f::changed, this, [this] { applyLight(Light6); });
    // The page takes the place the tab bar keeps for it.
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->tabText(i) == u"Lys") {
            // The widget is fetched before the tab goes, since removeTab takes the page out of the
            // bar without deleting it. The new page is inserted at the same index, so the
            // Alt+number keys still reach the same pages.
            QWidget* placeholder = m_pages->widget(i);
            m_pages->removeTab(i);
            delete placeholder;
            // The page is taller than the tool panel: it scrolls.
            auto* scroll = new QScrollArea(m_pages);
            scroll->setWidgetResizable(true);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidget(buildLightPage());
            m_pages->insertTab(i, scroll, QStringLiteral("Lys"));
            break;
        }
    // This first round gives the scene the full state of the six lights; the calls after it change
    // single values on top.
    for (int i = 0; i < 6; ++i)
        applyLight(i);
    // The camera light and the sun take their kept brightness.
    setLightBrightness(CameraLight, m_settings.cameraLightPct);
    // The sliders got the same kept values while they had no listener yet, so the light itself
    // must be set here.
    setLightBrightness(SunLight, m_settings.sunLightPct);
    // The fog colour follows the background colour.
    setFog(false);
    setSkyShown(m_settings.sky);
    createSpaceMouse();
}

// Builds the controls and ties each to its command. Other methods find many of them again by
// object name with findChild, so a name changed here must be changed there too. Controls get their
// first values before their signals are connected, so building the page runs no light command.
QWidget* TfrmMain::buildLightPage() {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("LysPage"));
    auto* layout = new QVBoxLayout(page);
    auto toolButton = [page](const QString& text, const QString& hint, const QString& name) {
        auto* b = new QToolButton(page);
        b->setText(text);
        b->setToolTip(hint);
        b->setObjectName(name);
        return b;
    };
    // The range must be set before the value: a new QSlider ends at 99, so a kept brightness of
    // 100 would be cut to 99 if the value came first.
    auto slider = [page](int max, int value, const QString& hint, const QString& name) {
        auto* s = new QSlider(Qt::Horizontal, page);
        s->setRange(0, max);
        s->setValue(value);
        s->setToolTip(hint);
        s->setObjectName(name);
        return s;
    };

    auto* placeTop = new QPushButton(QStringLiteral("Placér lyskilde"), page);
    placeTop->setObjectName(QStringLiteral("placeLight6"));
    placeTop->setToolTip(QStringLiteral("Placér lyskilde 1"));
    connect(placeTop, &QPushButton::clicked, this, [this] { placeLight(Light6); });
    layout->addWidget(placeTop);

    auto* extra = new QGroupBox(QStringLiteral("Lyskilder"), page);
    auto* grid = new QGridLayout(extra);
    // Each light takes two grid rows: index 1 has its switch and buttons in row 2 and its slider
    // in row 3. The height step below sits in row 6, just after the last slider, so a fourth light
    // here would need that row moved.
    for (int i : {int(LS1), int(LS2), int(LS3)}) {
        const QString n = QString::number(i + 1);
        auto* on = new QCheckBox(lightName(i), extra);
        on->setObjectName(QStringLiteral("lightOn") + n);
        on->setToolTip(QStringLiteral("Sluk/tænd lyskilde %1 (LS%1)").arg(n));
        // The index is captured by value, because the loop variable is gone by the time the box is
        // clicked.
        connect(on, &QCheckBox::toggled, this, [this, i](bool v) { switchLight(i, v); });
        grid->addWidget(on, 2 * i, 0);
        auto* bar = slider(100, 50, QStringLiteral("Lysstyrke lyskilde %1 (LS%1)").arg(n),
                           QStringLiteral("lightBrightness") + n);
        connect(bar, &QSlider::valueChanged, this, [this, i](int p) { setLightBrightness(i, p); });
        grid->addWidget(bar, 2 * i + 1, 0, 1, 5);
        auto* up = toolButton(QStringLiteral("▲"), QStringLiteral("Flyt lyskilde op/ned"),
                              QStringLiteral("lightUp") + n);
        auto* down = toolButton(QStringLiteral("▼"), QStringLiteral("Flyt lyskilde op/ned"),
                                QStringLiteral("lightDown") + n);
        connect(up, &QToolButton::clicked, this, [this, i] { moveLight(i, true); });
        connect(down, &QToolButton::clicked, this, [this, i] { moveLight(i, false); });
        grid->addWidget(up, 2 * i, 1);
        grid->addWidget(down, 2 * i, 2);
        auto* place = toolButton(QStringLiteral("P"), QStringLiteral("Placér lyskilde %1").arg(n),
                                 QStringLiteral("placeLight") + n);
        connect(place, &QToolButton::clicked, this, [this, i] { placeLight(i); });
        grid->addWidget(place, 2 * i, 3);
        auto* colour = new TColourBox(qcolour(m_lights.light[std::size_t(i)].diffuse), extra);
        colour->setObjectName(QStringLiteral("lightColour") + n);
        colour->setToolTip(QStringLiteral("Lys-farve"));
        connect(colour, &TColourBox::colourChosen, this,
                [this, i](const QColor& c) { setLightColour(i, c); });
        grid->addWidget(colour, 2 * i, 4);
    }
    // The light-height step of the up/down buttons.
    auto* step = new QLineEdit(QString::number(m_lights.heightStep), extra);
    step->setObjectName(QStringLiteral("Edit14"));
    step->setToolTip(QStringLiteral("Interval"));
    step->setMaximumWidth(60);
    // Text that is no whole number (also the empty box while retyping) keeps the last step.
    auto takeStep = [this, step] { ReadLightHeightStep(step->text(), m_lights.heightStep); };
    // The step is taken while typing, so the up and down buttons use it without the box having to
    // lose focus first.
    connect(step, &QLineEdit::textChanged, this, takeStep);
    connect(step, &QLineEdit::editingFinished, this, takeStep);
    grid->addWidget(new QLabel(QStringLiteral("Interval"), extra), 6, 0);
    grid->addWidget(step, 6, 1, 1, 3);
    layout->addWidget(extra);

    auto* camera = new QGroupBox(QStringLiteral("Kamera"), page);
    auto* cameraRow = new QGridLayout(camera);
    auto* cameraOn = new QCheckBox(QStringLiteral("Kamera lyskilde"), camera);
    cameraOn->setObjectName(QStringLiteral("cameraLightOn"));
    // Ticked before the signal is connected, so switchLight does not run yet and the light keeps
    // its state from InitialLights.
    cameraOn->setChecked(true);
    connect(cameraOn, &QCheckBox::toggled, this, [this](bool v) { switchLight(CameraLight, v); });
    cameraRow->addWidget(cameraOn, 0, 0);
    auto* cameraBar = slider(100, m_settings.cameraLightPct, QStringLiteral("Lysstyrke"),
                             QStringLiteral("cameraLightBrightness"));
    connect(cameraBar, &QSlider::valueChanged, this, [this](int p) { setLightBrightness(CameraLight, p); });
    cameraRow->addWidget(cameraBar, 1, 0, 1, 2);
    auto* cameraColour = new TColourBox(qcolour(m_lights.light[CameraLight].diffuse), camera);
    cameraColour->setObjectName(QStringLiteral("cameraLightColour"));
    cameraColour->setToolTip(QStringLiteral("Lys-farve"));
    connect(cameraColour, &TColourBox::colourChosen, this,
            [this](const QColor& c) { setLightColour(CameraLight, c); });
    cameraRow->addWidget(cameraColour, 0, 1);
    layout->addWidget(camera);

    auto* sun = new QGroupBox(QStringLiteral("Solen"), page);
    sun->setObjectName(QStringLiteral("sunPanel"));
    auto* sunGrid = new QGridLayout(sun);
    auto* sunOn = new QCheckBox(QStringLiteral("Sol"), sun);
    sunOn->setObjectName(QStringLiteral("sunOn"));
    sunOn->setToolTip(QStringLiteral("Sluk/tænd lyskilde (solen)"));
    // toggled is sent after the box has changed, so computeSun, which switchLight calls, already
    // finds it ticked.
    connect(sunOn, &QCheckBox::toggled, this, [this](bool v) { switchLight(SunLight, v); });
    sunGrid->addWidget(sunOn, 0, 0);
    auto* sunBar = slider(100, m_settings.sunLightPct, QStringLiteral("Lysstyrke (Solen)"),
                          QStringLiteral("sunBrightness"));
    connect(sunBar, &QSlider::valueChanged, this, [this](int p) { setLightBrightness(SunLight, p); });
    sunGrid->addWidget(sunBar, 0, 1, 1, 2);
    auto* sunColour = new TColourBox(qcolour(m_lights.light[SunLight].diffuse), sun);
    sunColour->setObjectName(QStringLiteral("sunColour"));
    sunColour->setToolTip(QStringLiteral("Lys-farve"));
    connect(sunColour, &TColourBox::colourChosen, this,
            [this](const QColor& c) { setLightColour(SunLight, c); });
    sunGrid->addWidget(sunColour, 0, 3);
    auto* zone = new QComboBox(sun);
    zone->setObjectName(QStringLiteral("timeZone"));
    // The item texts are data as well as labels: computeSun hands the current text on as the zone
    // of the request.
    zone->addItems(TimeZoneItems());
    // Long items must not widen the tool panel.
    zone->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    zone->setMinimumContentsLength(16);
    sunGrid->addWidget(zone, 1, 0, 1, 4);
    auto* date = new QDateEdit(sun);
    date->setObjectName(QStringLiteral("sunDate"));
    date->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    date->setCalendarPopup(true);
    sunGrid->addWidget(date, 2, 0, 1, 2);
    auto* time = new QTimeEdit(sun);
    time->setObjectName(QStringLiteral("sunTime"));
    time->setDisplayFormat(QStringLiteral("HH:mm"));
    sunGrid->addWidget(time, 2, 2, 1, 2);
    // Shows the daylight-saving text that setSunTimeToNow gets with its zone choice; computeSun
    // does not read it.
    auto* daylight = new QLabel(QStringLiteral("0"), sun);
    daylight->setObjectName(QStringLiteral("daylightSaving"));
    sunGrid->addWidget(daylight, 3, 1);
    auto* now = new QPushButton(QStringLiteral("Nu"), sun);
    now->setObjectName(QStringLiteral("sunNow"));
    now->setToolTip(QStringLiteral("Sæt tid til aktuel tid"));
    // Zone and clock are read at the click, not when the page is built.
    connect(now, &QPushButton::clicked, this,
            [this] { setSunTimeToNow(QTimeZone::systemTimeZone(), QDateTime::currentDateTime()); });
    sunGrid->addWidget(now, 3, 0);
    auto* dateText = new QCheckBox(QStringLiteral("Vis dato og tid"), sun);
    dateText->setObjectName(QStringLiteral("showDateText"));
    connect(dateText, &QCheckBox::toggled, this, &TfrmMain::showDateText);
    sunGrid->addWidget(dateText, 4, 0, 1, 4);
    // The "N" field is the latitude and becomes the request's northing; the "E" field is the
    // longitude and becomes its easting.
    auto* lat = new QLineEdit(sun);
    lat->setObjectName(QStringLiteral("latedt"));
    auto* lon = new QLineEdit(sun);
    lon->setObjectName(QStringLiteral("longedt"));
    sunGrid->addWidget(new QLabel(QStringLiteral("N"), sun), 5, 0);
    sunGrid->addWidget(lat, 5, 1, 1, 3);
    sunGrid->addWidget(new QLabel(QStringLiteral("E"), sun), 6, 0);
    sunGrid->addWidget(lon, 6, 1, 1, 3);
    auto* az = new QLabel(QStringLiteral("Az"), sun);
    az->setObjectName(QStringLiteral("sunAz"));
    auto* alt = new QLabel(QStringLiteral("Alt"), sun);
    alt->setObjectName(QStringLiteral("sunAlt"));
    sunGrid->addWidget(az, 7, 0, 1, 2);
    sunGrid->addWidget(alt, 7, 2, 1, 2);
    // computeSun returns at once while the sun is off, but the date text must follow the pickers
    // even then. The zone and the two place fields are not connected: a change there counts from
    // the next time the sun is computed.
    auto dateOrTimeChanged = [this] {
        computeSun();
        if (auto* d = findChild<QCheckBox*>(QStringLiteral("showDateText"))) showDateText(d->isChecked());
    };
    connect(date, &QDateEdit::dateChanged, this, dateOrTimeChanged);
    connect(time, &QTimeEdit::timeChanged, this, dateOrTimeChanged);
    layout->addWidget(sun);

    auto* six = new QHBoxLayout;
    auto* sixOn = new QCheckBox(QStringLiteral("LS6"), page);
    sixOn->setObjectName(QStringLiteral("lightOn6"));
    sixOn->setToolTip(QStringLiteral("Sluk/tænd lyskilde 1 (LS1)"));
    connect(sixOn, &QCheckBox::toggled, this, [this](bool v) { switchLight(Light6, v); });
    six->addWidget(sixOn);
    auto* sixWindow = new QPushButton(QStringLiteral("Lys nr 6"), page);
    sixWindow->setObjectName(QStringLiteral("light6Window"));
    connect(sixWindow, &QPushButton::clicked, this, &TfrmMain::showLight6Window);
    six->addWidget(sixWindow);
    // The colour is one number with red in the lowest byte, then green, then blue: 0xFF8040 gives
    // red 64, green 128 and blue 255.
    const int shadowColour = m_tools.sunShadowColour; // the colour the terrain's shadow is painted in
    auto* shadow = new TColourBox(
        QColor(shadowColour & 0xFF, (shadowColour >> 8) & 0xFF, (shadowColour >> 16) & 0xFF), page);
    shadow->setObjectName(QStringLiteral("sunShadowColour"));
    shadow->setToolTip(QStringLiteral("Vælg farve"));
    connect(shadow, &TColourBox::colourChosen, this, [this](const QColor& c) {
        m_tools.sunShadowColour = WindowsColourOf(lightColour(c));
    });
    // The sun's cast shadow on the terrain; nothing while the sun is off.
    auto* shadows = new QCheckBox(QStringLiteral("Skygger"), page);
    shadows->setObjectName(QStringLiteral("CheckBox24"));
    shadows->setToolTip(QStringLiteral("Vis skygger fra sol"));
    // Takes the terrain's state at the moment the page is built; nothing in this method follows it
    // later.
    shadows->setEnabled(terrainLoaded());
    connect(shadows, &QCheckBox::toggled, this, [this](bool on) {
        // Read at the click, so the shadow is cast from the position computeSun stored last.
        const LightState& sun = m_lights.light[SunLight];
        if (!sun.shining) return;
        sunShadowTerrain(osg::Vec3(sun.position[0], sun.position[1], sun.position[2]), on);
    });
    six->addWidget(shadows);
    six->addWidget(shadow);
    layout->addLayout(six);

    auto* background = new QGroupBox(QStringLiteral("Baggrund"), page);
    auto* back = new QGridLayout(background);
    auto* fog = new QCheckBox(QStringLiteral("Tåge"), background);
    fog->setObjectName(QStringLiteral("fogOn"));
    fog->setToolTip(QStringLiteral("Sluk/tænd tåge"));
    connect(fog, &QCheckBox::toggled, this, &TfrmMain::setFog);
    back->addWidget(fog, 0, 0);
    // Ten thousandths of fog density: the start value 10 means 0.001 and the end of the slider
    // 0.01.
    auto* density = slider(100, 10, QStringLiteral("Tåge tæthed"), QStringLiteral("fogDensity"));
    connect(density, &QSlider::valueChanged, this, &TfrmMain::setFogDensity);
    back->addWidget(density, 0, 1, 1, 2);
    auto* narrow =
        toolButton(QStringLiteral("◀"), QStringLiteral("Spot bredde"), QStringLiteral("spotNarrower"));
    auto* wide = toolButton(QStringLiteral("▶"), QStringLiteral("Spot bredde"), QStringLiteral("spotWider"));
    connect(narrow, &QToolButton::clicked, this, [this] { spotWidth(false); });
    connect(wide, &QToolButton::clicked, this, [this] { spotWidth(true); });
    back->addWidget(new QLabel(QStringLiteral("Spot bredde"), background), 1, 0);
    back->addWidget(narrow, 1, 1);
    back->addWidget(wide, 1, 2);
    auto* colour = new TColourBox(qcolour(LightColourOf(m_settings.backgroundColor)), background);
    colour->setObjectName(QStringLiteral("backgroundColour"));
    colour->setToolTip(QStringLiteral("Baggrundsfarve"));
    connect(colour, &TColourBox::colourChosen, this, &TfrmMain::setBackgroundColour);
    back->addWidget(new QLabel(QStringLiteral("Baggrundsfarve"), background), 2, 0, 1, 2);
    back->addWidget(colour, 2, 2);
    auto* sky = new QCheckBox(QStringLiteral("Himmel"), background);
    sky->setObjectName(QStringLiteral("skyOn"));
    sky->setToolTip(QStringLiteral("Vis himmel"));
    // Ticked before the signal is connected; createLights shows or hides the sky itself with the
    // same setting.
    sky->setChecked(m_settings.sky);
    connect(sky, &QCheckBox::toggled, this, &TfrmMain::setSkyShown);
    back->addWidget(sky, 3, 0);
    auto* night = new QCheckBox(QStringLiteral("Nat"), background);
    night->setObjectName(QStringLiteral("skyNight"));
    night->setToolTip(QStringLiteral("Vis natte-himmel"));
    connect(night, &QCheckBox::toggled, this, &TfrmMain::setNightSky);
    back->addWidget(night, 3, 1, 1, 2);
    auto* picture = new QCheckBox(QStringLiteral("Billede"), background);
    picture->setObjectName(QStringLiteral("backgroundPicture"));
    picture->setToolTip(QStringLiteral("Vis baggrunds-billede"));
    connect(picture, &QCheckBox::toggled, this, &TfrmMain::showBackgroundPicture);
    back->addWidget(picture, 4, 0);
    auto* choose = new QPushButton(QStringLiteral("Vælg"), background);
    choose->setObjectName(QStringLiteral("chooseBackgroundPicture"));
    choose->setToolTip(QStringLiteral("Vælg nyt baggrunds-billede"));
    connect(choose, &QPushButton::clicked, this, &TfrmMain::chooseBackgroundPicture);
    back->addWidget(choose, 4, 1, 1, 2);
    layout->addWidget(background);
    layout->addStretch(1);

    // The date text over the view, 20 pixels from its left and top.
    auto* text = new QLabel(m_view);
    // The label is a child of the view and not of the page, so showDateText must look for it under
    // m_view.
    text->setObjectName(QStringLiteral("dateText"));
    text->move(20, 20);
    text->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    text->hide();
    return page;
}

// Gives the sun group its start values; rx goes to the longitude field and ry to the latitude
// field. Each control is looked up and left out if it is not there, so the call does no harm
// before the page exists.
void TfrmMain::fillSunPanel(double rx, double ry) {
    if (auto* zone = findChild<QComboBox*>(QStringLiteral("timeZone")))
        zone->setCurrentIndex(defaultTimeZoneItem);
    // The pickers take today without placing the sun (it is off).
    if (auto* date = findChild<QDateEdit*>(QStringLiteral("sunDate"))) date->setDate(QDate::currentDate());
    if (auto* time = findChild<QTimeEdit*>(QStringLiteral("sunTime"))) time->setTime(QTime::currentTime());
    if (auto* lon = findChild<QLineEdit*>(QStringLiteral("longedt")))
        lon->setText(QString::asprintf("%f", rx));
    if (auto* lat = findChild<QLineEdit*>(QStringLiteral("latedt")))
        lat->setText(QString::asprintf("%f", ry));
}

// The way from m_lights to the scene: the commands change the stored state first and then call
// this with the index. It does nothing before the scene lights exist or for an index outside 0 to
// 5.
void TfrmMain::applyLight(int index) {
    if (!m_sceneLights || index < 0 || index >= 6) return;
    m_sceneLights->apply(index, m_lights.light[std::size_t(index)]);
    m_view->update();
}

// Turns one light on or off in m_lights, does what that kind of light needs besides, and then
// sends the state to the scene.
void TfrmMain::switchLight(int index, bool on) {
    if (index < 0 || index >= 6) return;
    LightState& l = m_lights.light[std::size_t(index)];
    // The sun shines only once it was placed above the horizon.
    l.shining = on && index != SunLight;
    // The rays end at the target as it is now, so switching a light also brings its ray up to date
    // after the camera has moved.
    const LightVec target = lv(targetPosition());
    switch (index) {
    case LS1:
    case LS2:
    case LS3:
        // The ray is set anew either way; it shows only with the light positions.
        m_sceneLights->setRay(index, l.position, target, on && lightPositionsShown);
        break;
    case CameraLight:
        // The camera light is put at the eye and aimed from eye to target. This is done when
        // switching off too, so the stored place is the present one either way.
        l.position = lv(m_view->eye());
        l.spotDirection = lv(m_view->target() - m_view->eye());
        break;
    case SunLight:
        // The shining flag is false at this point and computeSun sets it by the sun's height. If a
        // place field holds no number, computeSun gives up early and the sun stays dark although
        // its box is ticked.
        if (on)
            computeSun();
        else
            m_sceneLights->setRay(SunLight, l.position, target, false);
        break;
    default:
        break;
    }
    applyLight(index);
}

void TfrmMain::showLightPositions(bool on) {
    // Kept because switchLight and computeSun read it later to decide whether the ray they set is
    // seen.
    lightPositionsShown = on;
    const LightVec target = lv(targetPosition());
    for (int i : {int(LS1), int(LS2), int(LS3), int(SunLight)}) {
        const LightState& l = m_lights.light[std::size_t(i)];
        // computeSun makes the sun's picture visible, so the picture tells whether the sun has a
        // place yet. Before that its ray would start from a position that was never computed.
        const bool placed = i != SunLight || m_sceneLights->sunPictureVisible();
        // An extra light shows its ray only while it shines. The sun, once placed, shows it
        // without shining as well, for instance when it stands below the horizon.
        m_sceneLights->setRay(i, l.position, target, on && placed && (l.shining || i == SunLight));
    }
    m_view->update();
}

// Raises or lowers one of the three extra lights by the step from the "Interval" box and tells the
// height reached in the status bar. Other indexes are turned away.
void TfrmMain::moveLight(int index, bool up) {
    if (index < LS1 || index > LS3) return;
    LightState& l = m_lights.light[std::size_t(index)];
    const float height = MoveLightHeight(l, m_lights.heightStep, up);
    setStatusPanel(3, LightHeightStatus(index, height));
    // The ray follows the light; the target end stays.
    m_sceneLights->setRay(index, l.position, lv(targetPosition()), m_sceneLights->rayVisible(index));
    applyLight(index);
}

// Puts the light where the camera is and lets it shine where the camera looks, so the user places
// it by flying there first. Whether it shines is not changed. The camera light and the sun are
// turned away, since they get their places in switchLight and computeSun.
void TfrmMain::placeLight(int index) {
    if (index != LS1 && index != LS2 && index != LS3 && index != Light6) return;
    LightState& l = m_lights.light[std::size_t(index)];
    l.position = lv(m_view->eye());
    // The direction is the plain difference and keeps its length: an eye at (0, 10, 0) and a
    // target at (5, 10, 0) give (5, 0, 0).
    l.spotDirection = lv(m_view->target() - m_view->eye());
    if (index == LS1)
        m_sceneLights->setRay(LS1, l.position, lv(m_view->target()), m_sceneLights->rayVisible(LS1));
    applyLight(index);
}

// Brightness works through the constant attenuation, by which OpenGL divides what a light gives,
// so the chosen colour stays untouched. The camera light and the sun also keep the slider position
// in the settings, from which createLights sets them at the next start.
void TfrmMain::setLightBrightness(int index, int position) {
    if (index < 0 || index > SunLight) return;
    m_lights.light[std::size_t(index)].constantAttenuation = AttenuationOfBrightness(position);
    if (index == CameraLight) m_settings.cameraLightPct = position;
    if (index == SunLight) m_settings.sunLightPct = position;
    applyLight(index);
}

// Changes the diffuse part alone, with the fourth component set to 1. A light that is off keeps
// the new colour and shows it when switched on.
void TfrmMain::setLightColour(int index, const QColor& colour) {
    if (index < 0 || index >= 6) return;
    m_lights.light[std::size_t(index)].diffuse = lightColour(colour);
    applyLight(index);
}

void TfrmMain::spotWidth(bool up) {
    // A reference into m_lights: the assignment below changes the stored light, which applyLight
    // then reads.
    float& cutoff = m_lights.light[CameraLight].spotCutoff;
    cutoff = up ? SpotWidthUp(cutoff) : SpotWidthDown(cutoff);
    applyLight(CameraLight);
    // nav120: the buttons tell the width they reached.
    for (const char* name : {"spotNarrower", "spotWider"})
        if (auto* b = findChild<QToolButton*>(QLatin1String(name)))
            b->setToolTip(QStringLiteral("Spot bredde: %1").arg(double(cutoff)));
}

// Places the sun from the page's date, time, zone and place, and moves its light, picture and ray
// together. The place fields are checked before anything is changed, so a failed call leaves no
// half-moved sun.
void TfrmMain::computeSun() {
    LightState& sun = m_lights.light[SunLight];
    auto* sunOn = findChild<QCheckBox*>(QStringLiteral("sunOn"));
    // The pickers call this on every change, so a sun that is switched off must stop it here.
    // Finding the box also shows that the page is built, which the unchecked lookups below depend
    // on.
    if (!sunOn || !sunOn->isChecked()) return;
    SunRequest r;
    // A place field that holds no number is reported; the sun stays as it was.
    for (auto [name, value] : {std::pair{"latedt", &r.northing}, std::pair{"longedt", &r.easting}}) {
        const QString text = findChild<QLineEdit*>(QLatin1String(name))->text();
        bool ok = false;
        *value = text.trimmed().toDouble(&ok);
        if (!ok) {
            platform::showError(QStringLiteral("Kvp 3D"),
                                QStringLiteral("'%1' is not a valid floating point value").arg(text));
            return;
        }
    }
    r.date = findChild<QDateEdit*>(QStringLiteral("sunDate"))->date();
    r.time = findChild<QTimeEdit*>(QStringLiteral("sunTime"))->time();
    r.zone = findChild<QComboBox*>(QStringLiteral("timeZone"))->currentText();
    // The sun is placed in relation to the present target, so its light and its ray both point
    // there.
    const LightVec target = lv(targetPosition());
    const SunPlacement p = ComputeSun(r, target);
    findChild<QLabel*>(QStringLiteral("sunAz"))->setText(QStringLiteral("Az ") + SunAngleText(p.azimuth));
    findChild<QLabel*>(QStringLiteral("sunAlt"))->setText(QStringLiteral("Alt ") + SunAngleText(p.altitude));
    sun.position = p.position;
    // From the sun to the target: a target at (0, 0, 0) and a sun at (100, 200, 0) give (-100,
    // -200, 0).
    sun.spotDirection = {target[0] - p.position[0], target[1] - p.position[1], target[2] - p.position[2]};
    sun.shining = p.shines;
    // Shown whether or not the sun shines; showLightPositions takes this as the sign that the sun
    // has been placed.
    m_sceneLights->setSunPicture(p.position, true);
    m_sceneLights->setRay(SunLight, p.position, target, lightPositionsShown);
    applyLight(SunLight);
}

// Sets the zone box and both pickers to the given moment as the clock shows it in the given zone.
// The sun keeps its place until it is computed again.
void TfrmMain::setSunTimeToNow(const QTimeZone& zone, const QDateTime& now) {
    const TimeZoneChoice c = ChooseTimeZone(zone, now);
    // The message and the choice are separate: a message may come together with a zone that can be
    // used. Without one the page is left as it was.
    if (!c.message.isEmpty()) platform::showError(QStringLiteral("Kvp 3D"), c.message);
    if (!c.available) return;
    findChild<QLabel*>(QStringLiteral("daylightSaving"))->setText(c.daylight);
    // A negative item means that no entry of the list was chosen; the box then keeps its zone.
    if (c.item >= 0) findChild<QComboBox*>(QStringLiteral("timeZone"))->setCurrentIndex(c.item);
    // The pickers change without placing the sun again.
    const QDateTime local = now.toTimeZone(zone);
    // Each picker would otherwise call computeSun by itself, the first time with the new time and
    // the old date. Both must be released again below, or later changes by the user would no
    // longer reach the sun or the date text.
    for (QObject* picker : {static_cast<QObject*>(findChild<QTimeEdit*>(QStringLiteral("sunTime"))),
                            static_cast<QObject*>(findChild<QDateEdit*>(QStringLiteral("sunDate")))})
        picker->blockSignals(true);
    findChild<QTimeEdit*>(QStringLiteral("sunTime"))->setTime(local.time());
    findChild<QDateEdit*>(QStringLiteral("sunDate"))->setDate(local.date());
    for (QObject* picker : {static_cast<QObject*>(findChild<QTimeEdit*>(QStringLiteral("sunTime"))),
                            static_cast<QObject*>(findChild<QDateEdit*>(QStringLiteral("sunDate")))})
        picker->blockSignals(false);
}

// Writes the pickers' date and time over the view, or hides the text. It runs again on each picker
// change, so the text follows them while it is shown.
void TfrmMain::showDateText(bool on) {
    auto* text = m_view->findChild<QLabel*>(QStringLiteral("dateText"));
    if (!text) return;
    if (!on) {
        text->hide();
        return;
    }
    const QString date =
        findChild<QDateEdit*>(QStringLiteral("sunDate"))->date().toString(QStringLiteral("dd-MM-yyyy"));
    // The time is written with a space: 14:05 becomes "14 05". These are five characters, so the
    // cut to five below keeps the whole of it.
    const QString time =
        findChild<QTimeEdit*>(QStringLiteral("sunTime"))->time().toString(QStringLiteral("HH mm"));
    text->setText(date + QStringLiteral(" + ") + time.left(5));
    // The label is in no layout, so it must be fitted to its new text by hand or a longer text
    // would be cut off.
    text->adjustSize();
    text->move(20, 20);
    text->show();
    // Brings the label in front of other widgets in the view.
    text->raise();
}

// Sends switch, colour and density together, since SceneLights takes the three in one call. With
// no slider to be found the density is 0; otherwise its position is divided by 10000, so 10 gives
// 0.001.
void TfrmMain::setFog(bool on) {
    auto* density = findChild<QSlider*>(QStringLiteral("fogDensity"));
    m_sceneLights->setFog(on, LightColourOf(m_settings.backgroundColor),
                          density ? float(density->value()) / 10000 : 0);
    m_view->update();
}

// Passes the present switch on unchanged, so dragging the slider while the fog is off does not
// turn it on.
void TfrmMain::setFogDensity(int position) {
    m_sceneLights->setFog(m_sceneLights->fogOn(), LightColourOf(m_settings.backgroundColor),
                          float(position) / 10000);
    m_view->update();
}

// The setting must be written first: setFog reads the background colour from there, and the fog
// would otherwise keep the old colour.
void TfrmMain::setBackgroundColour(const QColor& colour) {
    m_settings.backgroundColor = WindowsColourOf(lightColour(colour));
    m_view->setBackground(colour);
    setFog(m_sceneLights->fogOn());
}

// The choice is kept in the settings, and createLights starts with it the next time.
void TfrmMain::setSkyShown(bool on) {
    m_settings.sky = on;
    m_skyNode->setVisible(on);
    m_view->update();
}

// Changes m_sky first and then gives the dome the new state. Whether the dome is seen is not
// touched, so a night chosen while the sky is hidden appears once the sky is shown.
void TfrmMain::setNightSky(bool night) {
    SetNightSky(m_sky, night, m_starRandom);
    m_skyNode->set(m_sky);
    m_view->update();
}

void TfrmMain::chooseBackgroundPicture() {
    QString name;
    SuiteFileDialog d;
    d.title = QStringLiteral("Fil med baggrundsbillede");
    d.kind = 17; // pictures without SVG
    d.options = 2;
    // A cancelled dialog leaves the present picture. A chosen one is loaded but not shown by this;
    // that is left to the "Billede" box.
    if (SelectSuiteFile(name, d)) loadBackgroundPicture(name);
}

// Returns true only if the picture was taken over. The name "-" and names that are no existing
// file are refused without a log line.
bool TfrmMain::loadBackgroundPicture(const QString& file) {
    if (file == u"-" || !QFileInfo(file).isFile()) return false;
    platform::logWrite(QStringLiteral("pictFile ") + file);
    // QImage gives an empty image for a file it cannot read; setPicture's answer decides whether
    // the file is logged as faulty.
    if (!m_backdrop->setPicture(QImage(file))) {
        platform::logWrite(QStringLiteral("Fejl i fil: ") + file);
        return false;
    }
    m_view->update();
    return true;
}

// Changes only whether the picture is seen; the picture loaded last stays in m_backdrop, so it can
// be shown again without a new load.
void TfrmMain::showBackgroundPicture(bool on) {
    m_backdrop->setVisible(on);
    m_view->update();
}

// The window is made once in createLights and shown again here. raise is for the case that it is
// already open behind another window, where show alone changes nothing.
void TfrmMain::showLight6Window() {
    m_light6->show();
    m_light6->raise();
}

} // namespace kvp::viewer3d
