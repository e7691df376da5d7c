// The object trees "Alle objekter" and "Redigér objekt", the code windows "Koder" and
// "Koder/Materialer" and the target coordinate window "Sigtepunkt": made at start-up, opened
// from the main menu and the "Kamera" page, working on the main window's scene model.
#include "viewer3d/app/mainwindow.h"

#include "common/data/suitestate.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "viewer3d/core/codegrid.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/codegridwindow.h"
#include "viewer3d/windows/codeoverviewwindow.h"
#include "viewer3d/windows/objecteditwindow.h"
#include "viewer3d/windows/objecttreewindow.h"
#include "viewer3d/windows/targetwindow.h"

#include <QAction>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <osg/Camera>
#include <osgViewer/Viewer>

namespace kvp::viewer3d {

namespace {

QAction* menuEntry(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

void showTool(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

void TfrmMain::createTreeTools() {
    auto model = [this]() -> SceneModel& { return m_sceneModel; };
    auto reshow = [this](ObjectRef ref) { reshowObject(ref); };
    auto markChanged = [this] { dataChanged = true; };

    ObjectEditHost editHost;
    editHost.model = model;
    editHost.frame = [this] { return m_frame; };
    editHost.axisOrder = [] { return suite().axisOrder; };
    editHost.reshow = reshow;
    editHost.markChanged = markChanged;
    // An edited vertex moves the snap point on it.
    editHost.closed = [this] {
        if (m_drawing.showSnapPoints) resetSnapPoints();
    };
    m_objectEdit = new TVisObjF(editHost, this);

    ObjectTreeHost treeHost;
    treeHost.model = model;
    treeHost.reshow = reshow;
    treeHost.pick = [this](ObjectRef ref) {
        setPickedObject(ref);
        if (const SceneObject* o = m_sceneModel.object(ref)) wr_Info(QStringLiteral("Kode: ") + o->code);
    };
    treeHost.zoomTo = [this](ObjectRef ref) {
        std::array<float, 3> p{};
        if (const SceneObject* o = m_sceneModel.object(ref); o && ObjectReferencePoint(*o, p))
            setTargetPosition({p[0], p[1], p[2]});
    };
    treeHost.edit = [this](ObjectRef ref) {
        m_objectEdit->showObject(ref);
        showTool(m_objectEdit);
    };
    treeHost.markChanged = markChanged;
    treeHost.save = [this](const QString& name, bool hiddenToo) { return savePntData(name, hiddenToo); };
    m_objectTree = new TVisAlleObjF(treeHost, this);
    // A pick in the view while the tree is shown chooses its entry there.
    connect(this, &TfrmMain::pickedObjectChanged, this, [this] {
        if (m_objectTree->isVisible() && m_picked.valid()) m_objectTree->selectFromPick(m_picked);
    });

    CodeOverviewHost overviewHost;
    overviewHost.model = model;
    overviewHost.table = [this]() -> const Code3DTable& { return m_codeTable; };
    overviewHost.edgesShown = [this] { return m_build.showEdges; };
    overviewHost.shown = [this](const std::vector<ObjectRef>& refs) {
        for (const ObjectRef& ref : refs)
            if (osg::Node* node = nodeOf(ref)) Scene::setVisible(node, m_sceneModel.object(ref)->visible);
        m_view->update();
    };
    overviewHost.applied = [this] {
        if (m_objectTree->isVisible()) m_objectTree->fillObjectTree();
        if (m_drawing.showSnapPoints) resetSnapPoints(); // those of hidden lines hide with them
    };
    m_codeOverview = new TshUCodeFrm(overviewHost, this);

    CodeGridHost gridHost;
    gridHost.table = [this]() -> Code3DTable& { return m_codeTable; };
    gridHost.model = model;
    gridHost.applied = [this](const std::vector<int>& codeSlots) { applyCodeTableToScene(codeSlots); };
    gridHost.rebuild = [this] { rebuildSceneForCodeTable(); };
    m_codeGrid = new TshMCodeFrm(gridHost, this);

    TargetWindowHost targetHost;
    targetHost.target = [this] {
        const osg::Vec3 t = targetPosition();
        return ScenePosition{t.x(), t.y(), t.z()};
    };
    targetHost.moveTarget = [this](const ScenePosition& p) {
        setTargetPosition(osg::Vec3(float(p.x), float(p.y), float(p.z)));
    };
    targetHost.frame = [this] { return m_frame; };
    targetHost.axisOrder = [] { return suite().axisOrder; };
    targetHost.focusScene = [this] { m_view->setFocus(); };
    m_targetWindow = new TgetCoordF(targetHost, this);
    // While shown, every camera move and scene click shows the target anew.
    connect(this, &TfrmMain::cameraChanged, this, [this] {
        if (m_targetWindow->isVisible()) m_targetWindow->fillFromTarget();
    });
    addSceneClickTaker([this](const SceneClick&) {
        if (m_targetWindow->isVisible()) m_targetWindow->fillFromTarget();
        return false; // the click still picks or draws
    });

    if (QAction* a = menuEntry(m_menu, QStringLiteral("&Vis alle objekter"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] {
            m_objectTree->fillObjectTree();
            showTool(m_objectTree);
        });
    }
    if (QAction* a = menuEntry(m_menu, QStringLiteral("3D &Kodetabel"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] {
            m_codeGrid->fillGrid();
            showTool(m_codeGrid);
        });
    }
    if (QAction* a = menuEntry(m_menu, QStringLiteral("&Sluk/Tænd"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] {
            m_codeOverview->fillList();
            showTool(m_codeOverview);
        });
    }
    // The "Kamera" page's button for the target window.
    if (QWidget* page = m_pages->findChild<QWidget*>(QStringLiteral("KameraPage")); page && page->layout()) {
        auto* button = new QPushButton(QStringLiteral("Sigtepunkt koordinater"), page);
        button->setObjectName(QStringLiteral("Button24"));
        button->setToolTip(QStringLiteral("Sigtepunkt koordinater"));
        connect(button, &QPushButton::clicked, this, &TfrmMain::openTargetWindow);
        page->layout()->addWidget(button);
    }
}

void TfrmMain::openTargetWindow() {
    // Beside the target on the screen: 100 pixels right of it and 100 up.
    const osg::Camera* camera = m_view->viewer() ? m_view->viewer()->getCamera() : nullptr;
    if (camera && camera->getViewport()) {
        const osg::Matrixd toWindow =
            camera->getViewMatrix() * camera->getProjectionMatrix() * camera->getViewport()->computeWindowMatrix();
        const osg::Vec3d p = osg::Vec3d(targetPosition()) * toWindow;
        const QPoint screen = m_view->mapToGlobal(QPoint(int(p.x()), m_view->height() - int(p.y())));
        m_targetWindow->move(screen.x() + 100, screen.y() - 100);
    }
    m_targetWindow->fillFromTarget();
    showTool(m_targetWindow);
}

void TfrmMain::applyCodeTableToScene(const std::vector<int>& changedSlots) {
    for (const ObjectRef& ref : ObjectsOfChangedEntries(m_sceneModel, m_codeTable, changedSlots)) reshowObject(ref);
    // The overview names each code's type.
    if (m_codeOverview->isVisible()) m_codeOverview->fillList();
    m_view->update();
}

void TfrmMain::rebuildSceneForCodeTable() {
    // A rebuild reads inputList again: edits made since the last save would be lost.
    if (dataChanged &&
        platform::askYesNo(QStringLiteral("Kvp 3D"), QStringLiteral("Gem ændringer i data?"), platform::Button::None))
        saveData();
    for (auto& list : m_nodes)
        for (osg::Node* node : list)
            if (node) m_scene.remove(node);
    setPickedObject({});
    // The codes in use get their slots in the new table.
    m_sceneModel.usedCodes.clear();
    LoadSceneData(m_scene, m_sceneModel, m_codeTable, m_frame, m_materials, m_model.get(), m_inputList,
                  QFileInfo(m_start.pointFile).isFile(), m_build, &m_nodes);
    if (m_objectTree->isVisible()) m_objectTree->fillObjectTree();
    if (m_codeOverview->isVisible()) m_codeOverview->fillList();
    // The eye and target lists refer to the boxes just built.
    showPointLists();
    if (m_drawing.showSnapPoints) resetSnapPoints();
    m_view->update();
}

} // namespace kvp::viewer3d
