// The main window's point-cloud functions (selection region, copy, colouring, snapping), the
// movement of an object along a path driven by the path cadencer, and the data import.
#include "viewer3d/app/mainwindow.h"

#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/records/colourscale.h"
#include "common/dialogs/records/colourscaledialog.h"
#include "common/dialogs/records/swatch.h"
#include "platform/debuglog.h"
#include "viewer3d/core/pathmove.h"
#include "viewer3d/core/sceneaxes.h"
#include "viewer3d/scene/scenetimers.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/importwindow.h"
#include "viewer3d/windows/pathwindow.h"
#include "viewer3d/windows/pointfunctionwindow.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <osg/MatrixTransform>

#include <cmath>

namespace kvp::viewer3d {

// What the point-cloud and path commands keep between calls.
class CloudCommandState : public QObject {
public:
    // The main window is passed as the parent and so deletes this object; the cadencer is in turn
    // a child of this object.
    explicit CloudCommandState(QObject* parent) : QObject(parent) {}

    osg::MatrixTransform* box = nullptr;    // the selection box, a unit box scaled
    osg::MatrixTransform* sphere = nullptr; // the selection sphere, of radius 1 scaled
    osg::MatrixTransform* pathSphere = nullptr; // moves when nothing is picked
    // Emptied at the start of each copy, so it holds the points of the latest copy only.
    CloudSelection selection;
    QString lastNumber; // the running point number of the copies; empty until first used
    TpntFuncF* pointWindow = nullptr;
    TpathF* pathWindow = nullptr;
    Cadencer* cadencer = nullptr;
    // Its running() is what pathRunning reports, and it stays true while the cadencer is paused.
    PathRun run;
    // The moving object and what its stop puts back.
    osg::ref_ptr<osg::MatrixTransform> mover;
    // Matrix and visibility as they were when the run started; later size changes are made on the
    // node and do not reach this copy.
    osg::Matrixd moverMatrix;
    bool moverWasVisible = true;
    // savedTarget and savedEye come from the view, savedTargetMember and savedCamera from the
    // window's members; the two pairs can differ, so both are kept.
    osg::Vec3 savedEye, savedTarget, savedTargetMember, savedCamera;
    // "Z-lås", "Z-snap" and "Vis" of the camera page, unticked while a run goes on.
    std::vector<std::pair<QCheckBox*, bool>> savedChecks;
    // Stays null when there is no "Mål" page, which enableCloudGroup checks for.
    QGroupBox* snapGroup = nullptr;
    QDoubleSpinBox* snapDistance = nullptr;
};

namespace {

void log(const QString& text) {
    platform::logWrite(text);
}

// Gives null both for a null node and for a node that is not a MatrixTransform, so callers need
// one test only.
osg::MatrixTransform* transformOf(osg::Node* node) {
    return node ? dynamic_cast<osg::MatrixTransform*>(node) : nullptr;
}

// Scale, then turned so that its +z points at aim with y up, then at position.
osg::Matrixd facing(const osg::Vec3d& position, const osg::Vec3d& aim, const osg::Vec3d& scale) {
    osg::Vec3d z = aim - position;
    // normalize() returns the length before scaling. Zero means that position and aim coincide, so
    // there is no direction to turn to and the turn is left out.
    if (z.normalize() <= 0) return osg::Matrixd::scale(scale) * osg::Matrixd::translate(position);
    osg::Vec3d x = osg::Vec3d(0, 1, 0) ^ z;
    // When the direction is vertical its cross product with the y axis is zero, and the x axis is
    // used instead.
    if (x.normalize() <= 0) x = {1, 0, 0};
    const osg::Vec3d y = z ^ x;
    // OSG multiplies row vectors, so the rows are the images of the object's axes and products
    // apply from left to right. Aiming along +x gives z (1, 0, 0), x (0, 0, -1) and y (0, 1, 0),
    // so the object stays upright.
    const osg::Matrixd turn(x.x(), x.y(), x.z(), 0, y.x(), y.y(), y.z(), 0, z.x(), z.y(), z.z(), 0, 0, 0, 0, 1);
    return osg::Matrixd::scale(scale) * turn * osg::Matrixd::translate(position);
}

} // namespace

// Builds the marker shapes, the two windows with their connections, the tool buttons and the snap
// group. m_cloud must be set first, as everything after it is stored there and the handlers reach
// their data through it.
void TfrmMain::createCloudCommands() {
    m_cloud = new CloudCommandState(this);
    SurfaceLook marker;
    marker.colour = QColor(255, 255, 0);
    marker.transparency = 0.6;
    m_cloud->box = transformOf(m_scene.addBox({}, {1, 1, 1}, marker, {QStringLiteral("SelBox"), 0, false}));
    m_cloud->sphere = transformOf(m_scene.addSphere({}, 1, marker, {QStringLiteral("SelSphere"), 0, false}));
    SurfaceLook red;
    red.colour = QColor(255, 0, 0);
    m_cloud->pathSphere = transformOf(m_scene.addSphere({}, 1, red, {QStringLiteral("Path1"), 0, false}));
    // The shapes stay in the scene for good and are only shown and hidden. A shape that did not
    // come back as a MatrixTransform is null and is skipped.
    for (osg::Node* n : {static_cast<osg::Node*>(m_cloud->box), static_cast<osg::Node*>(m_cloud->sphere),
                         static_cast<osg::Node*>(m_cloud->pathSphere)})
        if (n) Scene::setVisible(n, false);

    m_cloud->pointWindow = new TpntFuncF(m_codeTable, m_cloudInputs, this);
    connect(m_cloud->pointWindow, &TpntFuncF::placeRegionRequested, this, &TfrmMain::placeSelectionRegion);
    connect(m_cloud->pointWindow, &TpntFuncF::copyRequested, this, &TfrmMain::copyCloudPoints);
    // qOverload<> picks the version without arguments, which opens the colour dialog; the other
    // one takes the finished scale.
    connect(m_cloud->pointWindow, &TpntFuncF::colourRequested, this, qOverload<>(&TfrmMain::colourCloudPoints));
    connect(m_cloud->pointWindow, &TpntFuncF::closed, this, &TfrmMain::clearHlpBox);

    m_cloud->cadencer = new Cadencer(100, m_cloud);
    // Both arguments of the signal are ignored: each call advances the run by one step, however
    // much time has passed.
    connect(m_cloud->cadencer, &Cadencer::progressed, this, [this](double, double) { pathStep(); });
    m_cloud->pathWindow = new TpathF(m_codeTable, this);
    connect(m_cloud->pathWindow, &TpathF::startRequested, this, &TfrmMain::startPath);
    connect(m_cloud->pathWindow, &TpathF::pauseRequested, this, &TfrmMain::pausePath);
    connect(m_cloud->pathWindow, &TpathF::stopRequested, this, &TfrmMain::stopPath);
    // Closing the window during a run stops it, so the camera and the moved object are put back.
    connect(m_cloud->pathWindow, &TpathF::closing, this, [this] {
        if (pathRunning()) stopPath();
    });
    connect(m_cloud->pathWindow, &TpathF::speedChanged, this, [this](int speed) {
        // Seconds become whole milliseconds, rounded rather than cut: 0.25 gives 250. It works
        // during a run too, as the cadencer is changed directly.
        m_cloud->cadencer->setStepInterval(int(std::lround(PathStepSeconds(speed) * 1000)));
    });
    connect(m_cloud->pathWindow, &TpathF::sizeRequested, this, [this](double factor) {
        // There is a mover only from startPath to stopPath; outside a run a size request does
        // nothing.
        if (!m_cloud->mover) return;
        // The scale stands on the left and so applies in the object's own coordinates: it grows in
        // place instead of moving away from the scene's origin.
        m_cloud->mover->setMatrix(osg::Matrixd::scale(factor, factor, factor) * m_cloud->mover->getMatrix());
        m_view->update();
    });

    // The two tool buttons beside the general page's controls.
    if (auto* layout = qobject_cast<QBoxLayout*>(m_pages->widget(0)->layout())) {
        auto button = [&](const char* name, const char* caption, const char* hint) {
            auto* b = new QToolButton(m_pages->widget(0));
            b->setObjectName(QString::fromLatin1(name));
            b->setText(QString::fromUtf8(caption));
            b->setToolTip(QString::fromUtf8(hint));
            // Inserted before the last layout item, which therefore stays last, and the buttons
            // keep the order in which they are made.
            layout->insertWidget(layout->count() - 1, b);
            return b;
        };
        connect(button("Button66", "Punktsky", "Punktsky funktioner ..."), &QToolButton::clicked, this, [this] {
            m_cloud->pointWindow->show();
            m_cloud->pointWindow->raise();
        });
        connect(button("pathB", "Bevægelse", "Bevægelse-/flyve-funktioner ..."), &QToolButton::clicked, this, [this] {
            m_cloud->pathWindow->show();
            m_cloud->pathWindow->raise();
        });
        connect(button("buti", "I&ndlæs data", "Indlæs data (vektor)"), &QToolButton::clicked, this,
                &TfrmMain::openImportData);
    }
    // "Punktsky max/min " on the measuring page, enabled while the scene holds point clouds.
    for (int i = 0; i < m_pages->count(); ++i) {
        // The page is found by its tab text, so changing that caption would leave the snap group
        // out.
        if (m_pages->tabText(i) != u"Mål") continue;
        QWidget* page = m_pages->widget(i);
        auto* layout = qobject_cast<QBoxLayout*>(page->layout());
        if (!layout) layout = new QVBoxLayout(page);
        m_cloud->snapGroup = new QGroupBox(QStringLiteral("Punktsky max/min "), page);
        m_cloud->snapGroup->setObjectName(QStringLiteral("PntCloudGroup"));
        auto* row = new QGridLayout(m_cloud->snapGroup);
        row->addWidget(new QLabel(QStringLiteral("Snap afstand (2D)"), m_cloud->snapGroup), 0, 0, 1, 2);
        m_cloud->snapDistance = new QDoubleSpinBox(m_cloud->snapGroup);
        m_cloud->snapDistance->setObjectName(QStringLiteral("snapDistance2D"));
        m_cloud->snapDistance->setRange(0.01, 10000);
        m_cloud->snapDistance->setValue(1);
        row->addWidget(m_cloud->snapDistance, 1, 0, 1, 2);
        auto* snapMax = new QPushButton(QStringLiteral("Snap max"), m_cloud->snapGroup);
        snapMax->setObjectName(QStringLiteral("Button224"));
        snapMax->setToolTip(QStringLiteral("Snap til højeste punkt indenfor snap afs."));
        auto* snapMin = new QPushButton(QStringLiteral("Snap min"), m_cloud->snapGroup);
        snapMin->setObjectName(QStringLiteral("Button225"));
        snapMin->setToolTip(QStringLiteral("Snap til laveste punkt indenfor snap afs"));
        row->addWidget(snapMax, 2, 0);
        row->addWidget(snapMin, 2, 1);
        layout->insertWidget(0, m_cloud->snapGroup);
        // A count of 1 means that the group is alone on the page; the stretch then keeps it at the
        // top.
        if (layout->count() == 1) layout->addStretch(1);
        // The page holds a command now.
        m_pages->setTabEnabled(i, true);
        // Unticking the box clears zSnap through its toggled signal, and this has to happen before
        // snapPntCloud moves the target.
        auto snap = [this](CloudSnap mode) {
            // The target stays where the cloud point is, not on the terrain.
            if (auto* zSnap = findChild<QCheckBox*>(QStringLiteral("CheckBox36"))) zSnap->setChecked(false);
            snapPntCloud(m_cloud->snapDistance->value(), mode);
        };
        connect(snapMax, &QPushButton::clicked, this, [snap] { snap(CloudSnap::Highest2D); });
        connect(snapMin, &QPushButton::clicked, this, [snap] { snap(CloudSnap::Lowest2D); });
    }
    // Sets the group's first state from the clouds already in the scene; addSceneLines repeats
    // this when data is added.
    enableCloudGroup();
    for (QAction* a : m_menu->actions())
        if (a->text() == u"I&ndlæs data") {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, &TfrmMain::openImportData);
        }
}

TpntFuncF* TfrmMain::pointFunctionWindow() const {
    // This and the accessors below give null until createCloudCommands has run.
    return m_cloud ? m_cloud->pointWindow : nullptr;
}

TpathF* TfrmMain::pathWindow() const {
    return m_cloud ? m_cloud->pathWindow : nullptr;
}

Cadencer* TfrmMain::pathCadencer() const {
    return m_cloud ? m_cloud->cadencer : nullptr;
}

osg::Node* TfrmMain::selectionBox() const {
    return m_cloud ? m_cloud->box : nullptr;
}

osg::Node* TfrmMain::selectionSphere() const {
    return m_cloud ? m_cloud->sphere : nullptr;
}

osg::Node* TfrmMain::pathSphere() const {
    return m_cloud ? m_cloud->pathSphere : nullptr;
}

// Hiding a shape also drops it as a region, because copyCloudPoints uses a box or sphere only
// while it is visible. The matrices are left as they are.
void TfrmMain::clearHlpBox() {
    if (!m_cloud) return;
    if (m_cloud->box) Scene::setVisible(m_cloud->box, false);
    if (m_cloud->sphere) Scene::setVisible(m_cloud->sphere, false);
    m_view->update();
}

void TfrmMain::placeSelectionRegion() {
    // Hides both shapes first, so that at most one is visible when the region kind has changed.
    clearHlpBox();
    const double size = m_cloudInputs.size;
    // Region 0 is the box and 1 the sphere. The same size means different things: 20 gives a box
    // with edges of 20 but a sphere with a radius of 20.
    if (m_cloudInputs.region == 0 && m_cloud->box) {
        m_cloud->box->setMatrix(osg::Matrixd::scale(size, size, size) * osg::Matrixd::translate(m_target));
        Scene::setVisible(m_cloud->box, true);
    } else if (m_cloudInputs.region == 1 && m_cloud->sphere) {
        m_cloud->sphere->setMatrix(osg::Matrixd::scale(size, size, size) * osg::Matrixd::translate(m_target));
        Scene::setVisible(m_cloud->sphere, true);
    }
    m_view->update();
}

// Collects cloud points by area, by height interval or both, and turns them into new catalogue
// lines. Returns true only when it has got as far as adding lines.
bool TfrmMain::copyCloudPoints() {
    const CloudFunctionInputs& in = m_cloudInputs;
    CloudSelection& selection = m_cloud->selection;
    selection.clear();
    if (in.area) {
        CloudRegion region;
        const osg::Matrixd boxAt = m_cloud->box ? m_cloud->box->getMatrix() : osg::Matrixd();
        const osg::Matrixd sphereAt = m_cloud->sphere ? m_cloud->sphere->getMatrix() : osg::Matrixd();
        // The first match decides the region: the visible box, then the visible sphere, then the
        // picked object.
        if (m_cloud->box && Scene::isVisible(m_cloud->box)) {
            // The matrix holds only a scale and a translation, so the centre and the edge lengths
            // can be read straight back from it.
            const osg::Vec3d c = boxAt.getTrans(), s = boxAt.getScale();
            region.kind = CloudRegion::Kind::Box;
            region.centre = {c.x(), c.y(), c.z()};
            region.width = s.x(), region.depth = s.y(), region.height = s.z();
        } else if (m_cloud->sphere && Scene::isVisible(m_cloud->sphere)) {
            const osg::Vec3d c = sphereAt.getTrans();
            region.kind = CloudRegion::Kind::Sphere;
            region.centre = {c.x(), c.y(), c.z()};
            // The sphere is scaled equally on all axes, so the x scale alone gives the radius.
            region.size = sphereAt.getScale().x();
        } else if (const SceneObject* o = m_sceneModel.object(m_picked); o && !o->deleted() && !o->nodes.empty()) {
            region.size = in.size;
            region.threeD = in.threeD;
            // An undefined height counts as 0. front() on the next line relies on the node list
            // being non-empty, which the condition above has checked.
            for (const SceneNode& n : o->nodes) region.nodes.push_back({n.x, IsUndef(n.y) ? 0.0 : n.y, n.z});
            region.centre = region.nodes.front();
            switch (m_picked.kind) {
            case SceneKind::Polygon: region.kind = CloudRegion::Kind::Face; break;
            case SceneKind::Cube:
            case SceneKind::Sphere: region.kind = CloudRegion::Kind::Solid; break;
            case SceneKind::Line: region.kind = CloudRegion::Kind::Line; break;
            default:
                region.kind = CloudRegion::Kind::Unsupported;
                region.className = KindClassName(m_picked.kind);
                break;
            }
        }
        // The message does not end the function; a height interval, if chosen, is still carried
        // out below.
        if (region.kind == CloudRegion::Kind::Unsupported) ShowError(UnsupportedRegionMessage(region.className));
        SelectInRegion(m_sceneModel, in.group, region, selection);
        // The shape is hidden once its points are taken, so the next copy needs it placed again or
        // uses the picked object.
        if (region.kind == CloudRegion::Kind::Box || region.kind == CloudRegion::Kind::Sphere) clearHlpBox();
    }
    if (in.heightInterval) SelectInHeightInterval(m_sceneModel, in.group, in.minHeight, in.maxHeight, selection);
    log(QStringLiteral("idrw %1").arg(selection.size()));
    log(QStringLiteral("pntObjType ") + in.newType);
    log(QStringLiteral("pntObjkode ") + in.newCode);
    // Three silent ways out: no points selected, no code given, or a type that cannot be copied
    // to.
    if (selection.empty() || in.newCode.isEmpty() || !CopyKindOfType(in.newType)) return false;
    // Refused before a single line is made: over the limit nothing of the copy may stay.
    const QString refusal = CopyLimitMessage(in.newType, selection.size(), m_sceneModel);
    if (!refusal.isEmpty()) {
        ShowError(refusal);
        return false;
    }
    // The highest number is looked up only while none is kept, so later copies skip the search and
    // go on from the kept number.
    if (m_cloud->lastNumber.isEmpty()) m_cloud->lastNumber = HighestPointNumber(m_sceneModel);
    CopyLineOptions options;
    options.newCode = in.newCode;
    options.axisOrder = suite().axisOrder;
    options.colourInExtras = in.newType == u"POINT";
    addSceneLines(CopyCatalogueLines(selection, m_frame, options, m_cloud->lastNumber));
    return true;
}

// Appends catalogue lines to the input list, builds scene objects from them and draws only what is
// new or changed. Copied points and imported data both enter the scene here.
void TfrmMain::addSceneLines(const QStringList& lines) {
    std::array<int, sceneKindCount> before{};
    // The counts per kind must be taken before building, as they mark where the new objects begin.
    for (int k = 0; k < sceneKindCount; ++k) before[std::size_t(k)] = m_sceneModel.count(SceneKind(k));
    std::vector<std::size_t> cloudSizes;
    // New lines can also add points to a cloud that already exists; its node count then differs
    // from the one noted here.
    for (const SceneObject& c : m_sceneModel.list(SceneKind::PointCloud)) cloudSizes.push_back(c.nodes.size());
    SceneBuilder builder(m_sceneModel, m_codeTable, m_frame, m_build, m_model.get());
    // objects39: built where they stand in inputList, so the objects' line indices point there.
    const int from = int(m_inputList.size());
    m_inputList << lines;
    const SceneBuildResult result = builder.build(m_inputList, from);
    // Errors are shown one by one, and whatever could be built is still drawn.
    for (const QString& e : result.errors) ShowError(e);
    // Goes through the old clouds only, pairing them by index, and redraws those whose node count
    // has changed.
    for (std::size_t i = 0; i < cloudSizes.size(); ++i)
        if (m_sceneModel.list(SceneKind::PointCloud)[i].nodes.size() != cloudSizes[i])
            reshowObject({SceneKind::PointCloud, int(i)});
    // With 3 lines before and 5 after, indices 3 and 4 are shown; a kind without additions is
    // passed over.
    for (int k = 0; k < sceneKindCount; ++k)
        for (int i = before[std::size_t(k)]; i < m_sceneModel.count(SceneKind(k)); ++i) reshowObject({SceneKind(k), i});
    dataChanged = true;
    enableCloudGroup();
    m_view->update();
}

void TfrmMain::enableCloudGroup() {
    if (!m_cloud || !m_cloud->snapGroup) return;
    bool clouds = false;
    // Deleted clouds stay in the list but do not count, so a scene with only deleted clouds
    // disables the group.
    for (const SceneObject& o : m_sceneModel.list(SceneKind::PointCloud)) clouds = clouds || !o.deleted();
    m_cloud->snapGroup->setEnabled(clouds);
}

void TfrmMain::colourCloudPoints() {
    log(QStringLiteral("minhT %1").arg(double(m_frame.minh)));
    log(QStringLiteral("maxhT %1").arg(double(m_frame.maxh)));
    ColourScaleSettings& scale = colourScale();
    // Writes the frame's height limits into the shared colour scale before the dialog opens, as
    // both the current and the default interval; the dialog's result is read from the same
    // settings.
    scale.dataMin = scale.defaultMin = m_frame.minh;
    scale.dataMax = scale.defaultMax = m_frame.maxh;
    Tdan3DBitmapPntF dialog(this);
    dialog.Shape3->setEnabled(false);
    if (dialog.exec() != QDialog::Accepted) return;
    const ColourScaleSettings& chosen = colourScale();
    // Without a stored picture the scale is drawn from the settings.
    const QImage picture = chosen.scale.isNull() ? DrawColourScale(chosen) : chosen.scale;
    std::vector<uint32_t> colours;
    // The colours are read from pixel row 1, so the picture needs at least two rows; otherwise the
    // list stays empty.
    if (picture.height() > 1)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, 1);
            // Red goes into the lowest byte, unlike in QRgb, so the channels are repacked: (255,
            // 128, 0) becomes 0x0080FF.
            colours.push_back(uint32_t(qRed(p)) | uint32_t(qGreen(p)) << 8 | uint32_t(qBlue(p)) << 16);
        }
    colourCloudPoints(chosen.dataMin, chosen.dataMax, colours);
}

void TfrmMain::colourCloudPoints(double low, double high, const std::vector<uint32_t>& scale) {
    std::vector<int> changed;
    ColourCloudsByHeight(m_sceneModel, m_cloudInputs.group, m_frame.heightFactor, low, high, scale, &changed);
    // Only clouds reported as changed are drawn again, which spares large clouds outside the group
    // or the interval.
    for (int i : changed) reshowObject({SceneKind::PointCloud, i});
}

bool TfrmMain::snapPntCloud(double distance, CloudSnap mode) {
    const auto hit = SnapToCloud(m_sceneModel, {m_target.x(), m_target.y(), m_target.z()}, distance,
                                 m_frame.m3_cellsize, mode, m_frame.heightFactor, -1e300, 1e300);
    // Without a hit the target and the camera stay where they are, and the caller gets false.
    if (!hit) return false;
    log(QStringLiteral("Found SnapPntCloud %1 %2").arg(hit->cloud).arg(hit->index));
    // The camera follows, since setTargetPosition keeps its offset from the target.
    setTargetPosition(osg::Vec3(float(hit->point.x), float(hit->point.y), float(hit->point.z)));
    return true;
}

void TfrmMain::openImportData() {
    const SuiteTables& s = suite();
    TimportDataF dialog(m_codeTable, {s.tovrPar[40].value, s.tovrPar[39].value, s.tovrPar[41].value}, this);
    WorldPosition w;
    // The scene's y is the height, so z is passed before y. If the conversion fails with the
    // suite's axis order, it is tried once more with "NW".
    if (!ScreenToWorld(m_frame, s.axisOrder, m_target.x(), m_target.z(), m_target.y(), w))
        ScreenToWorld(m_frame, QStringLiteral("NW"), m_target.x(), m_target.z(), m_target.y(), w);
    // The record parsers give (easting, northing) whatever the axis order.
    ImportTarget target{w.first, w.second, w.height};
    // With "NE" the northing comes first: 6232728 and 595254 are exchanged, so that a holds the
    // easting 595254.
    if (s.axisOrder == u"NE") std::swap(target.a, target.b);
    dialog.setTarget(target);
    // Cancelling adds no lines and leaves the scene untouched.
    if (dialog.exec() != QDialog::Accepted) return;
    addSceneLines(dialog.loadedLines());
}

bool TfrmMain::pathRunning() const {
    return m_cloud && m_cloud->run.running();
}

// Prepares a run in a fixed order: find the path, choose the object, save what stopPath puts back,
// and start the cadencer last. The early returns come before anything is changed.
void TfrmMain::startPath() {
    TpathF* w = m_cloud->pathWindow;
    const QString code = w->pathCode();
    // The result counts from 1, with 0 for "not found"; cloud 3 is therefore list entry 2 below.
    const int cloud = FindPathCloud(m_sceneModel, code);
    if (cloud == 0) {
        ShowError(PathNotDefinedMessage(code));
        return;
    }
    osg::MatrixTransform* picked = transformOf(nodeOf(m_picked));
    // Moves the picked object if its node can carry a matrix, otherwise the red sphere.
    m_cloud->mover = picked ? picked : m_cloud->pathSphere;
    if (!m_cloud->mover) return;
    m_cloud->moverMatrix = m_cloud->mover->getMatrix();
    m_cloud->moverWasVisible = Scene::isVisible(m_cloud->mover.get());
    Scene::setVisible(m_cloud->mover.get(), true);
    m_cloud->cadencer->setStepInterval(int(std::lround(PathStepSeconds(w->speed()) * 1000)));
    // The points are copied out of the model and moved into the run, so clouds added or changed
    // meanwhile do not disturb it.
    std::vector<PathPoint> points;
    for (const SceneNode& n : m_sceneModel.list(SceneKind::PointCloud)[std::size_t(cloud - 1)].nodes)
        points.push_back({n.x, IsUndef(n.y) ? 0.0 : n.y, n.z});
    m_cloud->run.start(std::move(points), w->smoothHeights());
    m_cloud->savedEye = m_view->eye();
    m_cloud->savedTarget = m_view->target();
    m_cloud->savedTargetMember = m_target;
    m_cloud->savedCamera = m_camera;
    m_cloud->savedChecks.clear();
    // The boxes are unticked through their signals: CheckBox19 releases the height lock, which
    // would otherwise pull the camera off the path at each step, and CheckBox36 clears zSnap.
    // Their states are noted first.
    for (const char* name : {"CheckBox19", "CheckBox36", "CheckBox39"})
        if (auto* box = findChild<QCheckBox*>(QLatin1String(name))) {
            m_cloud->savedChecks.emplace_back(box, box->isChecked());
            box->setChecked(false);
        }
    // Enabled only when the run, the mover and the saved state are ready, because pathStep uses
    // them.
    m_cloud->cadencer->setEnabled(true);
    w->setRunning(true);
}

void TfrmMain::pausePath() {
    if (!pathRunning()) return;
    // A second call resumes. The run itself stays active while paused, so stopping still restores
    // the camera.
    m_cloud->cadencer->setEnabled(!m_cloud->cadencer->isEnabled());
}

// Undoes startPath, and may be called without an active run. It is reached from the window's stop
// signal, from closing the window and from the end of the path.
void TfrmMain::stopPath() {
    log(QStringLiteral("==> TpathF.BitBtn4Click"));
    for (const auto& [box, checked] : m_cloud->savedChecks) box->setChecked(checked);
    // Emptied so that a second stop does not tick the boxes again from old states.
    m_cloud->savedChecks.clear();
    m_cloud->cadencer->setEnabled(false);
    log(QStringLiteral("1. TpathF.BitBtn4Click"));
    if (m_cloud->mover) {
        // The start matrix also undoes size changes made during the run.
        m_cloud->mover->setMatrix(m_cloud->moverMatrix);
        // The sphere belongs to the run and is hidden; a picked object gets back the visibility it
        // had before.
        if (m_cloud->mover == m_cloud->pathSphere) Scene::setVisible(m_cloud->mover.get(), false);
        else Scene::setVisible(m_cloud->mover.get(), m_cloud->moverWasVisible);
    }
    log(QStringLiteral("2. TpathF.BitBtn4Click"));
    // Has to be tested before run.clear() below. Without an active run the saved camera may be
    // stale, and the view is left alone.
    if (m_cloud->run.running()) {
        m_target = m_cloud->savedTargetMember;
        m_camera = m_cloud->savedCamera;
        placeCamera(m_cloud->savedEye, m_cloud->savedTarget);
    }
    m_cloud->run.clear();
    // Drops the reference and makes later size requests do nothing.
    m_cloud->mover = nullptr;
    m_cloud->pathWindow->setRunning(false);
    m_view->update();
    log(QStringLiteral("<== TpathF.BitBtn4Click"));
}

void TfrmMain::pathStep() {
    log(QStringLiteral("GLCadencer2Progress start"));
    if (!pathRunning() || !m_cloud->mover) return;
    // The options are read at each step, so changes in the path window take effect during the run.
    const PathStep s = m_cloud->run.step(m_cloud->pathWindow->options());
    if (s.moved) {
        // facing() builds the matrix from nothing, so the present scale is carried over; a size
        // chosen during the run survives the next step.
        const osg::Vec3d scale = m_cloud->mover->getMatrix().getScale();
        m_cloud->mover->setMatrix(facing({s.position.x, s.position.y, s.position.z}, {s.aim.x, s.aim.y, s.aim.z}, scale));
        if (s.cameraMoved) {
            const osg::Vec3 eye(float(s.camera.x), float(s.camera.y), float(s.camera.z));
            // When the step does not aim the camera, the view keeps its target and m_target is not
            // touched.
            const osg::Vec3 target = s.cameraAims ? osg::Vec3(float(s.target.x), float(s.target.y), float(s.target.z))
                                                  : m_view->target();
            if (s.cameraAims) m_target = target;
            placeCamera(eye, target);
        }
    } else if (s.ended) {
        // stopPath redraws the view itself, so the rest of the step is skipped.
        stopPath();
        return;
    }
    m_view->update();
    log(QStringLiteral("GLCadencer2Progress slut"));
}

} // namespace kvp::viewer3d
