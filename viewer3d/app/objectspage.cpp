// The "Objekter" page's display switches and scale controls: object codes on faces and the
// boxes' collisions (both rebuild the scene), face edges, the wire model, the line width, the
// point scaling and the scaling of the picked object; and "I&ndlæs data", which adds a further
// catalogue to the scene.
#include "viewer3d/app/mainwindow.h"

#include "common/data/filekinds.h"
#include "common/data/suitestate.h"
#include "common/dialogs/inputform.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "platform/textfile.h"
#include "viewer3d/core/scenesave.h"
#include "viewer3d/scene/sceneview.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <osg/MatrixTransform>

#include <cmath>

namespace kvp::viewer3d {

void TfrmMain::addObjectsPageGroup(QWidget* page, QVBoxLayout* layout) {
    auto* group = new QGroupBox(QStringLiteral("Visning"), page);
    group->setObjectName(QStringLiteral("objectsDisplayGroup"));
    m_objectsGroup = group;
    auto* grid = new QGridLayout(group);
    auto box = [group](const char* name, const char* caption, const char* hint, bool on) {
        auto* b = new QCheckBox(QString::fromUtf8(caption), group);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromUtf8(hint));
        b->setChecked(on);
        return b;
    };
    const char* restartHint = "Ændring gælder fra genstart af 3D-modul";
    QCheckBox* codes =
        box("CheckBox20", "Vis objektkoder", "Vis kode som tekst på flader", m_build.showObjectCodes);
    QCheckBox* collisions = box("CheckBox21", "Check kollisioner", restartHint, m_build.checkCollisions);
    QCheckBox* edges = box("CheckBox14", "Indlæs kanter", restartHint, m_build.loadEdges);
    QCheckBox* showEdges = box("CheckBox13", "Flade-kanter", "Vis flade-kanter", m_build.showEdges);
    QCheckBox* wire = box("CheckBox3", "Tråd-model", "Vis som tråd-model", m_build.wireModel);
    grid->addWidget(codes, 0, 0);
    grid->addWidget(collisions, 0, 1);
    grid->addWidget(edges, 1, 0);
    grid->addWidget(showEdges, 1, 1);
    grid->addWidget(wire, 2, 0);
    connect(codes, &QCheckBox::toggled, this, &TfrmMain::setShowObjectCodes);
    connect(collisions, &QCheckBox::toggled, this, &TfrmMain::setCheckCollisions);
    connect(edges, &QCheckBox::toggled, this, &TfrmMain::setLoadEdges);
    connect(showEdges, &QCheckBox::toggled, this, &TfrmMain::setShowEdges);
    connect(wire, &QCheckBox::toggled, this, &TfrmMain::setWireModel);

    auto* width = new QSpinBox(group);
    width->setObjectName(QStringLiteral("SpinEdit2"));
    width->setToolTip(QStringLiteral("linjebredde, hvis ikke def i kodetabel."));
    width->setRange(1, 20);
    width->setValue(int(std::lround(m_build.defaultLineWidth)));
    auto* points = new QSpinBox(group);
    points->setObjectName(QStringLiteral("SpinEdit5"));
    points->setToolTip(QStringLiteral("Skalering af punkter"));
    points->setRange(1, 1000); // 0 would leave nothing to scale back from
    points->setValue(int(std::lround(m_build.pointScale * 10)));
    grid->addWidget(new QLabel(QStringLiteral("Linjebredde"), group), 3, 0);
    grid->addWidget(width, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Punkt-skalering"), group), 4, 0);
    grid->addWidget(points, 4, 1);
    connect(width, &QSpinBox::valueChanged, this, [this](int v) { setDefaultLineWidth(v); });
    connect(points, &QSpinBox::valueChanged, this, [this](int v) { setPointScaling(v); });

    auto* scale = new QPushButton(QStringLiteral("Skalér"), group);
    scale->setObjectName(QStringLiteral("Button200"));
    auto* more = new QPushButton(QStringLiteral("I&ndlæs data"), group);
    more->setObjectName(QStringLiteral("Button2"));
    more->setToolTip(QStringLiteral("Indlæs ekstra data"));
    grid->addWidget(scale, 5, 0);
    grid->addWidget(more, 5, 1);
    connect(scale, &QPushButton::clicked, this, &TfrmMain::scalePicked);
    connect(more, &QPushButton::clicked, this, &TfrmMain::chooseExtraData);
    layout->addWidget(group);
}

QCheckBox* TfrmMain::objectsPageCheckBox(const QString& name) const {
    return m_objectsGroup ? m_objectsGroup->findChild<QCheckBox*>(name) : nullptr;
}

void TfrmMain::rebuildScene() {
    // The lines hold what was read; moves, deletions and copies made since then live only in the
    // objects, so they are written into the lines before the objects go.
    if (dataChanged) {
        const SuiteTables& s = suite();
        SceneSaveOptions options;
        options.axisOrder = s.axisOrder;
        options.saveInVisible = true;
        m_inputList = SceneCatalogueLines(m_sceneModel, m_codeTable, m_frame, m_inputList, options);
    }
    for (auto& list : m_nodes)
        for (osg::Node* node : list)
            if (node) m_scene.remove(node);
    setPickedObject({});
    // Only inputList: a sample scene shown without a point file is gone after a rebuild.
    LoadSceneData(m_scene, m_sceneModel, m_codeTable, m_frame, m_materials, m_model.get(), m_inputList, true,
                  m_build, &m_nodes);
    showShadowPlane();
    showPointLists();
    m_view->update();
}

void TfrmMain::showShadowPlane() {
    if (m_shadowPlaneNode) m_scene.remove(m_shadowPlaneNode);
    // The sun casts the shadows while it shines.
    m_shadowPlaneNode = ShowShadowPlane(
        m_scene, m_sceneModel, m_codeTable, m_materials, m_build, [this]() -> std::optional<osg::Vec4> {
            const LightState& sun = m_lights.light[SunLight];
            if (!sun.shining) return std::nullopt;
            return osg::Vec4(sun.position[0], sun.position[1], sun.position[2], 1);
        });
}

void TfrmMain::setShowObjectCodes(bool on) {
    m_build.showObjectCodes = on;
    rebuildScene();
}

void TfrmMain::setCheckCollisions(bool on) {
    m_build.checkCollisions = on;
    rebuildScene();
}

void TfrmMain::setLoadEdges(bool on) {
    m_build.loadEdges = on;
}

void TfrmMain::setShowEdges(bool on) {
    // Edge i belongs to face i; it shows only where its face does.
    auto& edges = m_sceneModel.list(SceneKind::Edge);
    const auto& faces = m_sceneModel.list(SceneKind::Polygon);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        edges[i].visible = on && i < faces.size() && faces[i].visible && !faces[i].deleted();
        if (osg::Node* n = nodeOf({SceneKind::Edge, int(i)})) Scene::setVisible(n, edges[i].visible);
    }
    m_build.showEdges = on;
    m_view->update();
}

void TfrmMain::setWireModel(bool on) {
    m_build.wireModel = on;
    // Only the drawing changes: hidden objects stay hidden, deleted ones have no node.
    for (SceneKind kind : {SceneKind::Polygon, SceneKind::Plane, SceneKind::Mesh, SceneKind::MeshGroup})
        for (osg::Node* n : m_nodes[std::size_t(kind)])
            SetWireModel(n, on);
    m_view->update();
}

void TfrmMain::setDefaultLineWidth(double width) {
    m_build.defaultLineWidth = float(std::max(1L, std::lround(width)));
    // Lines whose code gives no width, and every face edge.
    for (SceneKind kind : {SceneKind::Line, SceneKind::Edge})
        for (int i = 0; i < m_sceneModel.count(kind); ++i) {
            const SceneObject& o = m_sceneModel.list(kind)[std::size_t(i)];
            const bool ownWidth = kind == SceneKind::Line && o.tag >= 1 && o.tag <= m_codeTable.count() &&
                                  m_codeTable.entry(o.tag).mat_scale >= 0.001f;
            if (!ownWidth && nodeOf({kind, i})) reshowObject({kind, i});
        }
}

bool TfrmMain::setPointScaling(int value) {
    if (value < 1) return false;
    const float next = float(value) * 0.1f, old = m_build.pointScale;
    if (next == old) return true;
    for (SceneKind kind : {SceneKind::Cube, SceneKind::Sphere})
        for (SceneObject& o : m_sceneModel.list(kind))
            o.scale = o.scale * next / old;
    m_build.pointScale = next; // point sizes are drawn by it
    for (SceneKind kind : {SceneKind::Cube, SceneKind::Sphere, SceneKind::PointCloud})
        for (int i = 0; i < m_sceneModel.count(kind); ++i)
            if (nodeOf({kind, i})) reshowObject({kind, i});
    return true;
}

void TfrmMain::scalePicked() {
    const ObjectRef ref = pickedObject();
    SceneObject* o = m_sceneModel.object(ref);
    if (!o || o->deleted()) return;
    bool ok = false;
    const double factor = InputReal(1, 8, 3, QString(), ok);
    if (!ok || !(factor > 0)) return; // cancelled: the object keeps its scale
    if (ref.kind == SceneKind::FreeForm || ref.kind == SceneKind::Proxy || ref.kind == SceneKind::Sprite) {
        // A symbol's scale is its data: it is saved.
        o->scale = float(factor);
        dataChanged = true;
        reshowObject(ref);
    } else if (auto* t = dynamic_cast<osg::MatrixTransform*>(nodeOf(ref))) {
        osg::Vec3 at, size;
        osg::Quat turn, sizeTurn;
        t->getMatrix().decompose(at, turn, size, sizeTurn);
        const auto f = float(factor);
        t->setMatrix(osg::Matrix::scale(f, f, f) * osg::Matrix::rotate(turn) * osg::Matrix::translate(at));
    }
    m_view->update();
}

void TfrmMain::chooseExtraData() {
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Åbn 3D punktkatalog");
    dialog.kind = kindCatalogue;
    QString name;
    if (!SelectSuiteFile(name, dialog)) return;
    loadExtraData(name);
}

bool TfrmMain::loadExtraData(const QString& name) {
    const platform::ReadLinesResult read = platform::readTextFile(name);
    if (!read.ok()) {
        platform::showMessage(platform::fileErrorMessage(read.error, name));
        return false;
    }
    platform::logWrite(QStringLiteral("Indlæs data: ") + name);
    addSceneLines(read.lines);
    showShadowPlane();
    navigateUpdate(); // the camera fields and the terrain lock as the view stands
    return true;
}

} // namespace kvp::viewer3d
