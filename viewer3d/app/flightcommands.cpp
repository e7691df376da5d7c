// The eye and target point lists of the "Kamera" page, the flight through them on the flight
// timer, its video, and the context commands that put the target or the eye on the picked
// object.
#include "viewer3d/app/mainwindow.h"

#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/inputform.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "viewer3d/core/flight.h"
#include "viewer3d/core/scenerecords.h"
#include "viewer3d/core/videorecorder.h"
#include "viewer3d/scene/scenetimers.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/flightpanel.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <osg/CullFace>
#include <osg/Node>

#include <cmath>

namespace kvp::viewer3d {

namespace {

void log(const QString& text) {
    platform::logWrite(text);
}

Point3 point(const osg::Vec3& v) {
    return {v.x(), v.y(), v.z()};
}

osg::Vec3 vec(const Point3& p) {
    return {p[0], p[1], p[2]};
}

// The list shows the model's point numbers; the chosen entry stays where it still exists.
void fill(QListWidget* list, const QStringList& numbers) {
    // Clearing the list loses the choice, so the row is read first. It is the row that is kept,
    // not the number: if an entry is gone, the same row may now show another point. Row 4 of a
    // list that shrinks to four entries becomes -1, nothing chosen.
    const int chosen = TFlightPanel::chosen(list);
    list->clear();
    list->addItems(numbers);
    TFlightPanel::choose(list, chosen < list->count() ? chosen : -1);
}

// Where an object stands: a face at the mean of its nodes, a line too, else its first node.
bool placeOf(const SceneObject& o, osg::Vec3& at) {
    // Without nodes there is no place, and the mean below would divide by zero. The caller's value
    // is left untouched, so the result must be tested before it is used.
    if (o.nodes.empty()) return false;
    if (o.kind == SceneKind::Polygon || o.kind == SceneKind::Line) {
        osg::Vec3 sum;
        for (const SceneNode& n : o.nodes) sum += osg::Vec3(n.x, n.y, n.z);
        // Nodes at x 0, 3 and 6 give 3. Height is averaged in the same way, so the place can lie
        // off a bent line.
        at = sum / float(o.nodes.size());
    } else {
        at = {o.nodes.front().x, o.nodes.front().y, o.nodes.front().z};
    }
    return true;
}

// An eye point's box is seen from outside only: a camera standing at the eye point is not
// blinded by its own box.
void seenFromOutside(osg::Node* box) {
    // A null box is passed over, which lets callers hand in the result of reshowObject directly.
    if (box) box->getOrCreateStateSet()->setAttributeAndModes(new osg::CullFace(osg::CullFace::BACK), osg::StateAttribute::ON);
}

} // namespace

void TfrmMain::createFlightTools() {
    // The scene was built before the grid convergence at the target was known: the eye points
    // read then get it added to their turn now, those read later by the build itself.
    for (EyePoint& e : m_sceneModel.eyePoints)
        if (!IsUndef(e.turn)) e.turn += m_gridConvergence - m_build.gridConvergence;
    // Set after the loop, which needs the old value: with 0.5 in the build and 1.25 now, each
    // defined turn grows by 0.75. With both equal a further run would add nothing, so the
    // correction is not made twice.
    m_build.gridConvergence = m_gridConvergence;
    // The panel comes before the keys, since their handlers read and fill its lists.
    createFlightPanel();
    createMeasurePage();
    setKeyCommand(Qt::Key_D, [this](Qt::KeyboardModifiers) { addTargetPoint(); });
    setKeyCommand(Qt::Key_T, [this](Qt::KeyboardModifiers) { targetOntoPicked(); });
    setKeyCommand(Qt::Key_V, [this](Qt::KeyboardModifiers) { eyeOntoPicked(); });
    // Both points are taken from the view as it stands, so the pair records one camera position
    // with its target.
    setKeyCommand(Qt::Key_Plus, [this](Qt::KeyboardModifiers) {
        addEyePoint();
        addTargetPoint();
    });
}

// Makes the timer, the video recorder and the panel, and connects the panel's controls. The panel
// is made even when the camera page is not found, because the other flight methods use its lists
// and boxes without testing for it.
void TfrmMain::createFlightPanel() {
    // This interval only holds until startFlight or a change of JvSpinEdit10 sets another.
    m_flightTimer = new AsyncTimer(200, this);
    m_video = std::make_shared<VideoRecorder>();
    auto* panel = m_flightPanel = new TFlightPanel(this);
    if (auto* page = m_pages->findChild<QWidget*>(QStringLiteral("KameraPage"))) {
        auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
        // Placed before the last item of the layout, which stays at the bottom.
        if (layout) layout->insertWidget(layout->count() - 1, panel);
    }
    showPointLists();
    connect(m_flightTimer, &AsyncTimer::timeout, this, &TfrmMain::flightTick);
    connect(panel->SpeedButton11, &QToolButton::clicked, this, &TfrmMain::addEyePoint);
    connect(panel->SpeedButton12, &QToolButton::clicked, this, &TfrmMain::addTargetPoint);
    // itemClicked comes from the user's clicks only. Choosing a row in code does not move the
    // camera, so code that wants that calls goToEyePoint or goToTargetPoint itself.
    connect(panel->ListBox1, &QListWidget::itemClicked, this, &TfrmMain::goToEyePoint);
    connect(panel->ListBox2, &QListWidget::itemClicked, this, &TfrmMain::goToTargetPoint);
    // Shows or hides the boxes of all eye points or all target points. The points hold box numbers
    // counted from 1, hence the step down by one to the index in the cube list. The connections
    // below copy this lambda, as it ends with the method.
    auto showBoxes = [this](bool eyes, bool on) {
        std::vector<int> boxes;
        if (eyes)
            for (const EyePoint& e : m_sceneModel.eyePoints) boxes.push_back(e.boxIndex);
        else
            boxes = m_sceneModel.targetPoints;
        for (int b : boxes)
            if (osg::Node* n = nodeOf({SceneKind::Cube, b - 1})) Scene::setVisible(n, on);
        m_view->update();
    };
    connect(panel->CheckBox11, &QCheckBox::toggled, this, [showBoxes](bool on) { showBoxes(true, on); });
    connect(panel->CheckBox12, &QCheckBox::toggled, this, [showBoxes](bool on) { showBoxes(false, on); });
    // The actions are found by object name, so a name here must match the one given in the panel.
    auto action = [panel](const char* name) { return panel->findChild<QAction*>(QString::fromLatin1(name)); };
    // Makes a slot out of a rule that turns the chosen row and the row count into a new row. For
    // "Bund1" twelve entries give row 11; an empty list gives -1, and goToEyePoint then returns at
    // once.
    auto chooseEye = [this, panel](auto index) {
        return [this, panel, index] {
            TFlightPanel::choose(panel->ListBox1, index(TFlightPanel::chosen(panel->ListBox1), panel->ListBox1->count()));
            goToEyePoint();
        };
    };
    connect(action("op1"), &QAction::triggered, this, chooseEye([](int, int) { return 0; }));
    connect(action("Bund1"), &QAction::triggered, this, chooseEye([](int, int count) { return count - 1; }));
    connect(action("N1001"), &QAction::triggered, this, chooseEye(HundredForward));
    connect(action("N1002"), &QAction::triggered, this, chooseEye(HundredBack));
    connect(action("Fravlgalle1"), &QAction::triggered, this, [panel] { TFlightPanel::choose(panel->ListBox1, -1); });
    connect(action("Fravlgalle2"), &QAction::triggered, this, [panel] { TFlightPanel::choose(panel->ListBox2, -1); });
    connect(action("Find1"), &QAction::triggered, this, &TfrmMain::findEyePoint);
    connect(action("Fjern1"), &QAction::triggered, this, &TfrmMain::removeEyePoint);
    connect(action("Fjern2"), &QAction::triggered, this, &TfrmMain::removeTargetPoint);
    connect(action("Omdb1"), &QAction::triggered, this, &TfrmMain::renameTargetPoint);
    // Changing this option puts both lists back on their first entry without moving the camera.
    connect(panel->CheckBox8, &QCheckBox::clicked, this, [panel] {
        TFlightPanel::choose(panel->ListBox1, 0);
        TFlightPanel::choose(panel->ListBox2, 0);
    });
    // Takes effect during a flight too, not only at the next start.
    connect(panel->JvSpinEdit10, &QSpinBox::valueChanged, this, [this](int ms) { m_flightTimer->setInterval(ms); });
    connect(panel->BitBtn1, &QPushButton::clicked, this, &TfrmMain::startFlight);
    connect(panel->BitBtn2, &QPushButton::clicked, this, &TfrmMain::stopFlight);
    // Connected to clicked, not toggled: setRecording sets this box itself, and toggled would call
    // it again from within.
    connect(panel->CheckBox9, &QCheckBox::clicked, this, [this](bool on) { setRecording(on); });
    connect(panel->BitBtn3, &QPushButton::clicked, this, [this] { setRecording(!recording()); });
}

// Fills both lists from the model and brings the boxes into line with the two check boxes. Needed
// once after the panel is made, since the points already read have boxes in the scene by then.
void TfrmMain::showPointLists() {
    fill(m_flightPanel->ListBox1, m_sceneModel.eyeList);
    fill(m_flightPanel->ListBox2, m_sceneModel.targetList);
    const bool eyes = m_flightPanel->CheckBox11->isChecked(), targets = m_flightPanel->CheckBox12->isChecked();
    for (const EyePoint& e : m_sceneModel.eyePoints)
        if (osg::Node* n = nodeOf({SceneKind::Cube, e.boxIndex - 1})) {
            // The culling belongs to the scene node, not to the model's object, so it has to be
            // set on the node itself.
            seenFromOutside(n);
            Scene::setVisible(n, eyes);
        }
    for (int b : m_sceneModel.targetPoints)
        if (osg::Node* n = nodeOf({SceneKind::Cube, b - 1})) Scene::setVisible(n, targets);
}

// The flight and the context commands move the camera through here, so that m_target and the
// placed camera do not drift apart.
void TfrmMain::moveCamera(const osg::Vec3& camera, const osg::Vec3& target) {
    m_target = target;
    placeCamera(camera, target);
}

// Writes the present view as a record line and has it read like other scene lines, instead of
// adding to the eye points directly. The model's lists, the box and the input lines thus come from
// the same record.
void TfrmMain::addEyePoint() {
    const Point3 camera = point(m_view->eye()), target = point(m_view->target());
    const ViewDirection d = DirectionOf(camera, target);
    log(QStringLiteral("VPO pitch 2 ") + QString::number(d.pitch));
    log(QStringLiteral("VPO turn 2 ") + QString::number(d.turn));
    const QString line =
        EyePointRecord(m_sceneModel, m_frame, m_build.axisOrder, camera, target, m_focalLength, m_gridConvergence);
    // The line may yield no eye point. Comparing the count keeps the distance below from being
    // written into an older point.
    const std::size_t before = m_sceneModel.eyePoints.size();
    for (const ObjectRef& ref :
         AppendSceneLines(m_sceneModel, m_codeTable, m_frame, m_build, m_model.get(), m_inputList, {line}))
        seenFromOutside(reshowObject(ref));
    // A point added here keeps the distance at which the target stood.
    if (m_sceneModel.eyePoints.size() > before) m_sceneModel.eyePoints.back().distance = EyeTargetDistance(camera, target);
    fill(m_flightPanel->ListBox1, m_sceneModel.eyeList);
    dataChanged = true;
}

// Goes the same way as addEyePoint, through a record line, but needs only the view's target.
void TfrmMain::addTargetPoint() {
    const QString line = TargetPointRecord(m_sceneModel, m_frame, m_build.axisOrder, point(m_view->target()));
    for (const ObjectRef& ref :
         AppendSceneLines(m_sceneModel, m_codeTable, m_frame, m_build, m_model.get(), m_inputList, {line}))
        reshowObject(ref);
    fill(m_flightPanel->ListBox2, m_sceneModel.targetList);
    dataChanged = true;
}

// Moves the camera to the chosen eye point, in several steps if EyePointSteps gives them. The
// steps depend on whether a flight is running and whether a target point is chosen, so both lists
// matter here.
void TfrmMain::goToEyePoint() {
    const int i = TFlightPanel::chosen(m_flightPanel->ListBox1);
    if (i < 0) return;
    const bool flying = m_flightTimer->isEnabled();
    const bool targetChosen = TFlightPanel::chosen(m_flightPanel->ListBox2) >= 0;
    const std::vector<EyeStep> steps =
        EyePointSteps(m_sceneModel, i, m_flightPanel->JvSpinEdit1->value(), flying, targetChosen);
    // The loop does not return to the event loop, where plain updates would be merged into one
    // picture. Hence the immediate repaint after each step but the last: five steps give four
    // repaints, and the final position is left to the ordinary drawing.
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const EyeStep& s = steps[k];
        // A step that does not move the target keeps looking at the present one, read anew for
        // each step.
        osg::Vec3 target = m_view->target();
        if (s.moveTarget) {
            target = vec(s.target);
            const EyePoint& e = m_sceneModel.eyePoints[std::size_t(i)];
            log(QStringLiteral("VPO pitch ") + QString::number(e.pitch));
            log(QStringLiteral("VPO turn ") + QString::number(e.turn));
        }
        // An eye point without a focal length leaves the present one in force.
        if (!IsUndefInt(s.focalLength)) m_focalLength = s.focalLength;
        moveCamera(vec(s.camera), target);
        const ViewDirection d = DirectionOf(s.camera, point(target));
        log(QStringLiteral("Camera pitch ") + QString::number(d.pitch));
        log(QStringLiteral("Camere turn ") + QString::number(d.turn));
        // Each position of the way is drawn.
        if (k + 1 < steps.size() && m_view->isVisible()) m_view->repaint();
    }
}

void TfrmMain::goToTargetPoint() {
    const int i = TFlightPanel::chosen(m_flightPanel->ListBox2);
    // The row must also fit the model's own list, which is indexed with it next.
    if (i < 0 || i >= int(m_sceneModel.targetPoints.size())) return;
    // The target point holds only a box number; its place is read from the box itself, which may
    // no longer be found.
    const SceneNode* box = BoxNode(m_sceneModel, m_sceneModel.targetPoints[std::size_t(i)]);
    if (!box) return;
    const Point3 at{box->x, box->y, box->z};
    // An eye and a target in one place give no direction to look in, so the move is refused and
    // the view stays.
    if (SamePlace(at, point(m_view->eye()))) {
        ShowError(sameEyeAndTargetMessage);
        return;
    }
    moveCamera(m_view->eye(), vec(at));
}

void TfrmMain::removeEyePoint() {
    const ObjectRef ref = RemoveEyePoint(m_sceneModel, TFlightPanel::chosen(m_flightPanel->ListBox1));
    // With nothing chosen the row passed is -1. An invalid answer means that nothing was removed,
    // so neither the list nor dataChanged is touched.
    if (!ref.valid()) return;
    reshowObject(ref);
    // Cleared before the refill, because fill keeps the row and would otherwise choose the point
    // that moved up into it.
    TFlightPanel::choose(m_flightPanel->ListBox1, -1);
    fill(m_flightPanel->ListBox1, m_sceneModel.eyeList);
    dataChanged = true;
}

void TfrmMain::removeTargetPoint() {
    const ObjectRef ref = RemoveTargetPoint(m_sceneModel, TFlightPanel::chosen(m_flightPanel->ListBox2));
    if (!ref.valid()) return;
    reshowObject(ref);
    // As for the eye points, the choice is dropped first so that the next point does not inherit
    // it.
    TFlightPanel::choose(m_flightPanel->ListBox2, -1);
    fill(m_flightPanel->ListBox2, m_sceneModel.targetList);
    dataChanged = true;
}

void TfrmMain::renameTargetPoint() {
    const int i = TFlightPanel::chosen(m_flightPanel->ListBox2);
    if (i < 0) return;
    bool ok = false;
    const QString answer = InputText(m_sceneModel.targetList.value(i), QStringLiteral("Nyt punktnummer"), ok);
    // The model is asked only after the dialog was accepted. If it refuses the new number, the
    // list and dataChanged stay as they are.
    if (!ok || !RenameTargetPoint(m_sceneModel, i, answer)) return;
    fill(m_flightPanel->ListBox2, m_sceneModel.targetList);
    dataChanged = true;
}

void TfrmMain::findEyePoint() {
    QListWidget* list = m_flightPanel->ListBox1;
    // The chosen number is offered as the start of the search; without a choice the field is
    // empty.
    const int i = TFlightPanel::chosen(list);
    bool ok = false;
    const QString answer = InputText(i >= 0 ? list->item(i)->text() : QString(), QStringLiteral("Indtast punktnr"), ok);
    if (!ok) return;
    TFlightPanel::choose(list, FindListEntry(m_sceneModel.eyeList, answer));
    // If the search left no row chosen, this returns without moving the camera.
    goToEyePoint();
}

namespace {

// The values are given by position, so their order must follow the fields of FlightOptions. They
// are read again at each tick, so a box changed in flight counts from the next one.
FlightOptions optionsOf(const TFlightPanel& p) {
    return {p.CheckBox16->isChecked(), p.CheckBox8->isChecked(), p.CheckBox25->isChecked()};
}

} // namespace

void TfrmMain::startFlight() {
    FlightChoice choice{TFlightPanel::chosen(m_flightPanel->ListBox1), TFlightPanel::chosen(m_flightPanel->ListBox2)};
    QString message;
    // StartFlight may change the choice it is given, which is why it is written back to the lists
    // below. A refusal without a message ends quietly.
    if (!StartFlight(optionsOf(*m_flightPanel), m_flightPanel->ListBox1->count(), m_flightPanel->ListBox2->count(),
                     choice, message)) {
        if (!message.isEmpty()) ShowError(message);
        return;
    }
    TFlightPanel::choose(m_flightPanel->ListBox1, choice.eye);
    TFlightPanel::choose(m_flightPanel->ListBox2, choice.target);
    // The interval is set before the timer is enabled, so that the first tick already comes at the
    // chosen pace.
    m_flightTimer->setInterval(m_flightPanel->JvSpinEdit10->value());
    m_flightTimer->setEnabled(true);
}

// Only the timer stops. The chosen rows stay, and an open video is not closed here.
void TfrmMain::stopFlight() {
    m_flightTimer->setEnabled(false);
}

// The null test lets this be asked before createFlightPanel has made the timer.
bool TfrmMain::flightRunning() const {
    return m_flightTimer && m_flightTimer->isEnabled();
}

// One step of the flight. Its position is kept nowhere but in the chosen rows of the two lists:
// they are read, advanced by FlightStep and written back, so a row the user clicks in flight is
// where the next tick goes on.
void TfrmMain::flightTick() {
    FlightChoice choice{TFlightPanel::chosen(m_flightPanel->ListBox1), TFlightPanel::chosen(m_flightPanel->ListBox2)};
    const FlightTick tick =
        FlightStep(optionsOf(*m_flightPanel), m_flightPanel->ListBox1->count(), m_flightPanel->ListBox2->count(), choice);
    TFlightPanel::choose(m_flightPanel->ListBox1, choice.eye);
    // Done before the new target row is chosen. goToEyePoint looks at the target list, and so
    // still sees the choice from before this tick.
    if (tick.goToEye >= 0) goToEyePoint();
    TFlightPanel::choose(m_flightPanel->ListBox2, choice.target);
    if (tick.goToTarget >= 0) goToTargetPoint();
    // Stops after the moves, so the last point is still reached, and goToEyePoint still finds the
    // timer enabled and treats that move as part of the flight.
    if (tick.stop) m_flightTimer->setEnabled(false);
    // Taken last, so that the picture shows the camera where this tick put it.
    if (tick.frame && recording()) addVideoFrame();
}

bool TfrmMain::recording() const {
    return m_video && m_video->isOpen();
}

// Starts or stops the recording and brings both controls into line. The result is false only when
// a start was asked for and no file was chosen or opened; asking for a start while recording
// changes nothing and gives true.
bool TfrmMain::setRecording(bool on) {
    QPushButton* rec = m_flightPanel->BitBtn3;
    QCheckBox* box = m_flightPanel->CheckBox9;
    bool result = true;
    if (on && !recording()) {
        const QString file = platform::chooseSaveFile(QStringLiteral("Gem video"), QStringLiteral("kvp3d.avi"),
                                                      QStringLiteral("Video filer (*.avi)|*.avi|Alle filer (*.*)|*.*"),
                                                      QStringLiteral("avi"));
        // The video is sized in device pixels: a view 800 wide at a ratio of 1.5 gives 1200.
        const qreal ratio = m_view->devicePixelRatioF();
        // One frame is taken per tick at most, so an interval of 40 ms gives 25 frames a second
        // and 200 ms gives 5. The lower bound of 1 keeps the division from failing at zero.
        const double fps = 1000.0 / std::max(1, m_flightPanel->JvSpinEdit10->value());
        result = !file.isEmpty() &&
                 m_video->open(file, int(m_view->width() * ratio), int(m_view->height() * ratio), fps);
    } else if (!on) {
        m_video->close();
    }
    // The controls follow the recorder's real state, not the wish, so a cancelled file dialog
    // unticks the box again.
    const bool now = recording();
    box->setChecked(now);
    rec->setText(now ? QStringLiteral("stop") : QStringLiteral("rec"));
    rec->setToolTip(now ? QStringLiteral("Stop optagelse") : QStringLiteral("Start optagelse"));
    return result;
}

void TfrmMain::addVideoFrame() {
    if (!recording()) return;
    QImage frame = m_view->renderToImage().convertToFormat(QImage::Format_RGB888);
    const QSize size(m_video->width(), m_video->height());
    // The video keeps the size it was opened with. If the view has been resized since, the picture
    // is stretched to that size without regard to its proportions, and brought back to three bytes
    // a pixel.
    if (frame.size() != size) frame = frame.scaled(size).convertToFormat(QImage::Format_RGB888);
    QByteArray rgb;
    rgb.reserve(qsizetype(size.width()) * size.height() * 3);
    // Copied row by row because QImage pads each row to a multiple of four bytes: at a width of
    // 101 a row takes 304 bytes, of which only 303 are pixels.
    for (int y = 0; y < frame.height(); ++y)
        rgb.append(reinterpret_cast<const char*>(frame.constScanLine(y)), qsizetype(size.width()) * 3);
    // A frame that cannot be written ends the recording, which also resets the box and the button.
    if (!m_video->addFrame(rgb)) setRecording(false);
}

// Turns the camera towards the picked object; the eye stays where it is.
void TfrmMain::targetOntoPicked() {
    log(QStringLiteral("SigtePunkt1Click"));
    const SceneObject* o = m_sceneModel.object(m_picked);
    osg::Vec3 at;
    if (!o || o->deleted() || !placeOf(*o, at)) return;
    log(QStringLiteral("SelPtr.ClassName ") + KindClassName(o->kind));
    moveCamera(m_view->eye(), at);
}

void TfrmMain::eyeOntoPicked() {
    const SceneObject* o = m_sceneModel.object(m_picked);
    osg::Vec3 at;
    // The tests run from left to right: the object must exist before it is read, and placeOf fills
    // in the place last. Lines are left out here, though targetOntoPicked accepts them.
    if (!o || o->deleted() || o->kind == SceneKind::Line || !placeOf(*o, at)) return;
    const osg::Vec3 c = m_view->eye();
    log(QStringLiteral("GLCamera1x ") + FormatCoord(c.x()));
    log(QStringLiteral("GLCamera1y ") + FormatCoord(c.y()));
    log(QStringLiteral("GLCamera1z ") + FormatCoord(c.z()));
    log(QStringLiteral("selptrx ") + FormatCoord(at.x()));
    log(QStringLiteral("selptry ") + FormatCoord(at.y()));
    log(QStringLiteral("selptrz ") + FormatCoord(at.z()));
    // The target stays, so a picked object standing at the target would bring the eye onto it; the
    // move is refused as in goToTargetPoint.
    if (SamePlace(point(at), point(m_view->target()))) {
        ShowError(sameEyeAndTargetMessage);
        return;
    }
    moveCamera(at, m_view->target());
}

} // namespace kvp::viewer3d
