// The "Mål" page: measuring from a start point to the target, shown as three legs, a triangle
// and labels in the scene, and the terrain profile along the picked line.
#include "viewer3d/app/mainwindow.h"

#include "common/data/textutil.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/profilewindow.h"
#include "platform/debuglog.h"
#include "viewer3d/core/measure.h"
#include "viewer3d/core/profile.h"
#include "viewer3d/core/scenerecords.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/measurepage.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace kvp::viewer3d {

namespace {

// Scene vectors and the measuring core use different point types; this and vec below convert
// between them component by component, without scaling or swapping axes.
Point3 point(const osg::Vec3& v) {
    return {v.x(), v.y(), v.z()};
}

osg::Vec3 vec(const Point3& p) {
    return {p[0], p[1], p[2]};
}

// Legs, triangle, labels and start ball are all added to the scene with this same info.
const ObjectInfo measureInfo{QStringLiteral("Maal| |"), 0, false};

} // namespace

// Swaps the placeholder tab for the real page at the same index, so the tab order stays as it was.
// Without a tab of that caption the page is still made and connected, but not inserted.
void TfrmMain::createMeasurePage() {
    m_measurePage = new TMeasurePage(m_pages);
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->tabText(i) == u"Mål") {
            QWidget* placeholder = m_pages->widget(i);
            // removeTab only takes the widget out of the tabs and does not delete it, hence the
            // deleteLater that follows.
            m_pages->removeTab(i);
            placeholder->deleteLater();
            m_pages->insertTab(i, m_measurePage, QStringLiteral("Mål"));
            m_pages->setTabEnabled(i, true);
            break;
        }
    connect(m_measurePage->Button23, &QPushButton::clicked, this, &TfrmMain::startMeasure);
    // Toggling hides or shows the nodes already made, without measuring again.
    connect(m_measurePage->CheckBox37, &QCheckBox::toggled, this, [this](bool on) {
        for (osg::Node* n : m_measureNodes) Scene::setVisible(n, on);
        m_view->update();
    });
    connect(m_measurePage->Button35, &QPushButton::clicked, this, &TfrmMain::terrainProfile);
    connect(this, &TfrmMain::cameraChanged, this, &TfrmMain::updateMeas);
    connect(this, &TfrmMain::pickedObjectChanged, this, &TfrmMain::updateMeas);
}

// The start is a copy of the target at this moment, so the first measurement has no length until
// the target moves. Pressing again starts over from the current target.
void TfrmMain::startMeasure() {
    m_measuring = true;
    m_measureStart = m_view->target();
    updateMeas();
}

void TfrmMain::updateMeas() {
    // While CheckBox351 is checked the last result stands still: neither the fields nor the scene
    // nodes are touched.
    if (!m_measuring || !m_measurePage || m_measurePage->CheckBox351->isChecked()) return;
    const Point3 s = point(m_measureStart), t = point(m_view->target());
    const Measurement m = Measure(s, t, m_frame.m3_cellsize, m_frame.heightFactor);
    const MeasureTexts texts = MeasureFieldTexts(m);
    m_measurePage->Edit1->setText(texts.dZ);
    m_measurePage->Edit3->setText(texts.dXY);
    m_measurePage->Edit4->setText(texts.dXYZ);
    m_measurePage->Edit5->setText(texts.slope);
    TerrainHeight ground;
    // Without a terrain model ground stays an empty function and is passed on like that. The
    // lambda holds a raw pointer, so it must not outlive m_model.
    if (m_model) ground = [model = m_model.get()](float x, float z) { return model->getTerrainZ(x, z); };
    m_measurePage->CheckBox22->setChecked(SightLineFree(s, t, m, m_frame.m3_cellsize, ground));

    // The nodes are rebuilt on each update. Clearing the list as well keeps the CheckBox37 handler
    // from reaching nodes that have left the scene.
    for (osg::Node* n : m_measureNodes) m_scene.remove(n);
    m_measureNodes.clear();
    const QColor legs(255, 255, 0), slope(255, 80, 0);
    auto line = [&](const std::array<Point3, 2>& leg, const QColor& colour) {
        m_measureNodes.push_back(m_scene.addLines({vec(leg[0]), vec(leg[1])}, colour, 2, false, measureInfo));
    };
    line(m.legZ, legs);
    line(m.legXY, legs);
    line(m.legXYZ, slope);
    SurfaceLook face;
    face.colour = QColor(255, 255, 0);
    face.transparency = 0.6;
    // With a zero horizontal or vertical leg the triangle has no area, so a target straight above
    // the start gets lines and labels but no face.
    if (m.dXY > 0 && m.dZ != 0)
        m_measureNodes.push_back(
            m_scene.addPolygon({vec(m.triangle[0]), vec(m.triangle[1]), vec(m.triangle[2])}, face, measureInfo));
    // Labels grow with the distance: dXYZ 400 at cell size 10 gives 40 / 20 = 2, and the ball
    // below then gets 0.5. Short distances stop at 0.5, and the 1e-6 prevents division by zero.
    const float size = std::max(0.5f, float(m.dXYZ / std::max(1e-6f, m_frame.m3_cellsize)) / 20);
    m_measureNodes.push_back(m_scene.addText(vec(m.labelZ), texts.dZ, Qt::white, size, measureInfo));
    m_measureNodes.push_back(m_scene.addText(vec(m.labelXY), texts.dXY, Qt::white, size, measureInfo));
    m_measureNodes.push_back(m_scene.addText(vec(m.labelXYZ), texts.dXYZ, Qt::white, size, measureInfo));
    SurfaceLook ball;
    ball.colour = QColor(255, 0, 0);
    m_measureNodes.push_back(m_scene.addSphere(m_measureStart, size / 4, ball, measureInfo));
    // New nodes must take over the check box state, or the next camera move would bring a hidden
    // measurement back.
    const bool shown = m_measurePage->CheckBox37->isChecked();
    for (osg::Node* n : m_measureNodes) Scene::setVisible(n, shown);
    m_view->update();
}

void TfrmMain::terrainProfile() {
    const SceneObject* o = m_sceneModel.object(m_picked);
    if (!o || o->deleted() || o->kind != SceneKind::Line || o->nodes.size() < 2) {
        ShowError(noProfileLineMessage);
        return;
    }
    // The positions are copied because o points into the scene model, which is appended to further
    // down; o is not used after this loop.
    std::vector<Point3> nodes;
    for (const SceneNode& n : o->nodes) nodes.push_back({n.x, n.y, n.z});
    TerrainHeight ground;
    if (m_model) ground = [model = m_model.get()](float x, float z) { return model->getTerrainZ(x, z); };
    const float cell = m_frame.m3_cellsize;
    TerrainProfile profile = SampleProfile(nodes, m_measurePage->RzSpinEdit2->value(), cell, ground);
    ProjectPointsOnProfile(profile, nodes, m_sceneModel, m_codeTable, m_measurePage->RzSpinEdit1->value(), cell);
    FinishProfile(profile, m_frame.heightFactor);
    ProfileData view = ProfileViewData(profile, nodes, m_frame, m_build.axisOrder, ground);

    const QStringList lines = ProfileRecordLines(profile, m_frame, m_build.axisOrder, m_drawing.drawCode);
    // The vertex numbers share the tag of the last line appended here, or 0 when no line was
    // added.
    int tag = 0;
    for (const ObjectRef& ref :
         AppendSceneLines(m_sceneModel, m_codeTable, m_frame, m_build, m_model.get(), m_inputList, lines)) {
        if (ref.kind == SceneKind::Line) tag = m_sceneModel.object(ref)->tag;
        reshowObject(ref);
    }
    // The vertices numbered on the screen.
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        // When append gives no object the numbering stops, but the profile window still opens.
        SceneObject* text = m_sceneModel.append(SceneKind::HUDText);
        if (!text) break;
        text->code = m_drawing.drawCode;
        text->tag = tag;
        text->text = QString::number(k + 1);
        text->size = 100;
        SceneNode n{nodes[k][0], nodes[k][1], nodes[k][2], {}};
        n.record.origin = QStringLiteral("Profil");
        text->nodes = {n};
        // The object just appended is the last of its kind, so its index is the count minus one.
        reshowObject({SceneKind::HUDText, m_sceneModel.count(SceneKind::HUDText) - 1});
    }
    dataChanged = true;
    platform::logWrite(QStringLiteral("Profil nDrw1 ") + QString::number(profile.samples.size()));
    // The window is made on first use and then reused with new data.
    if (!m_profileView) m_profileView = new TortogonalF(this);
    m_profileView->setProfile(std::move(view));
    m_profileView->show();
}

} // namespace kvp::viewer3d
