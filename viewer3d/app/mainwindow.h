#pragma once
// The 3D viewer's main window "Kvp 3D": its creation turns the start values into a scene
// (parameter files, settings, 3D code table, terrain grid, frame, target and camera), its
// close asks about unsaved changes and writes the settings back.
#include "common/geometry/terrain_grid.h"
#include "viewer3d/app/scenebuild.h"
#include "viewer3d/core/cloudselect.h"
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/sceneframe.h"
#include "viewer3d/core/scenemodel.h"
#include "viewer3d/core/settings.h"
#include "viewer3d/core/startup.h"
#include "viewer3d/core/terrainmodel.h"
#include "viewer3d/scene/materiallibrary.h"
#include "viewer3d/scene/scene.h"
#include "viewer3d/windows/settingsdialog.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QToolButton;

namespace osg {
class Node;
}

namespace kvp::viewer3d {

class SceneView;

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(const StartValues& start, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The creation steps; false when the project's parameter files cannot be read (the
    // program then ends).
    bool create();

    SceneView* sceneView() const { return m_view; }
    Scene& scene() { return m_scene; }
    const SceneFrame& frame() const { return m_frame; }
    const ViewerSettings& settings() const { return m_settings; }
    Code3DTable& codeTable() { return m_codeTable; }
    const TGrd* terrainGrid() const { return m_terrain.get(); }
    bool terrainLoaded() const { return m_terrain != nullptr; }
    // The terrain model of the loaded grid; nullptr without one.
    TerrainModel* terrainModel() const { return m_model.get(); }
    // The settings dialog "Indstillinger": filled from the current values, applied on OK.
    void openSettings();
    // Applies what the settings dialog gave.
    void applySettings(const ParValues& values);
    // Rebuilds the height field after the heights, the zero level or the range changed.
    void rebuildHeightField();
    int terrainSampling() const { return m_sampling; }
    // The thinning: every step-th sample of the whole field drawn.
    void setTerrainSampling(int step);
    // The focus area: the grid at full resolution around the target (detailDTMSize cells each
    // way), the coarse field left out under it; shown or hidden.
    void showFocusArea(bool on);
    void updateHeightField2();
    bool focusAreaShown() const { return m_focusShown; }
    SamplingWindow focusArea() const { return m_focus; }
    osg::Node* heightField() const { return m_heightField; }
    osg::Node* focusField() const { return m_focusField; }
    QMenu* mainMenu() const { return m_menu; }
    QTabWidget* pages() const { return m_pages; }
    // The camera's target: where every view turns around.
    osg::Vec3 targetPosition() const;
    // Moves the target; the camera keeps its offset from it.
    void setTargetPosition(const osg::Vec3& target);
    // The scene's objects as data, built from inputList (view39: scene building).
    const SceneModel& sceneModel() const { return m_sceneModel; }
    SceneModel& sceneModel() { return m_sceneModel; }
    const SceneBuildSettings& buildSettings() const { return m_build; }

    // The picked object, shared by picking and the commands on the picked object (none: an
    // invalid ref).
    ObjectRef pickedObject() const { return m_picked; }
    void setPickedObject(ObjectRef ref);
    // The scene node that shows an object of the model; null when it has none.
    osg::Node* nodeOf(ObjectRef ref) const;
    // Shows an object again after its data in sceneModel() changed (deleted: its node goes).
    osg::Node* reshowObject(ObjectRef ref);

    // The status bar's five panels (0..2 camera position, 3 hints, 4 information).
    void setStatusPanel(int panel, const QString& text);
    QString statusPanel(int panel) const;
    // Writes text into the information panel 4.
    void wr_Info(const QString& text) { setStatusPanel(4, text); }

    // A click or drag in the scene view while a tool takes them (drawing, terrain painting, the
    // move and coordinate windows): the scene point under the cursor, the object hit there.
    struct SceneClick {
        osg::Vec3 point;
        bool hit = false; // point lies on an object or the terrain, not on a fallback plane
        ObjectRef object;
        Qt::MouseButton button = Qt::LeftButton;
        Qt::KeyboardModifiers modifiers;
        bool drag = false;
    };
    // Takers are asked in the order added, before picking; one that returns true used the click.
    void addSceneClickTaker(std::function<bool(const SceneClick&)> taker) { m_clickTakers.push_back(std::move(taker)); }
    bool offerSceneClick(const SceneClick& click) {
        for (auto& taker : m_clickTakers)
            if (taker(click)) return true;
        return false;
    }
    // Command keys (Qt::Key values) of other tools, run once a press by the key poll.
    void setKeyCommand(int key, std::function<void(Qt::KeyboardModifiers)> command) { m_keyCommands[key] = std::move(command); }
    const std::map<int, std::function<void(Qt::KeyboardModifiers)>>& keyCommands() const { return m_keyCommands; }
    // A left click picks; the move window switches it off while it is open.
    bool pickingEnabled = true;
    const QStringList& inputList() const { return m_inputList; }
    // The grid convergence at the target, for the eye points (degrees).
    double gridConvergence() const { return m_gridConvergence; }
    // The web-map service list was read; the active service's name.
    bool wmsAvailable() const { return m_wmsAvailable; }
    QString wmsHint() const { return m_wmsHint; }

    // The saves of the main menu. savePntData writes the scene as a catalogue (hidden objects
    // too with saveInVisible); saveData asks for the name ("Gem data") and keeps it as the
    // point file; saveSetup writes the ten lines of a start-up file that reopens the scene.
    bool savePntData(const QString& name, bool saveInVisible);
    bool saveData();
    void saveTerrain();
    void saveTerrainFocus();
    void saveSetup();
    // "Fuld skærm": a maximised window loses its border, tool panel and status bar, and gets
    // them back the next time; a window that is not maximised stays as it is.
    void toggleFullScreen();
    bool fullScreenShown() const { return bool(windowFlags() & Qt::FramelessWindowHint); }
    const StartValues& startValues() const { return m_start; }
    // The "Kamera" page: a standard view (0 "S", 1 "N", 2 "Ø", 3 "V"; level: at the target's
    // height), the start view again, camera and target exchanged; the position fields follow.
    void standardView(int view, bool level);
    void resetView();
    void exchangeEyeAndTarget();
    void navigateUpdate();
    // "Zoom Vindue": the zoom window with eight times the main camera's focal length, then
    // following every camera change.
    void showZoomWindow();
    class TzoomWinF* zoomWindow() const { return m_zoom; }

    // cloud42: point-cloud functions, movement along a path, the data import.
    void createCloudCommands();
    CloudFunctionInputs& cloudInputs() { return m_cloudInputs; }
    // "Udpeg valg-område": the selection box or sphere at the target, of the selection size.
    void placeSelectionRegion();
    // "Kopiér": the selected points as new objects and catalogue lines of the new code; false
    // when nothing was made (nothing selected, or refused by the object limit).
    bool copyCloudPoints();
    // "Farvelæg" through the colour-scale dialog; and with the range and scale colours given.
    void colourCloudPoints();
    void colourCloudPoints(double low, double high, const std::vector<uint32_t>& scale);
    // Hides the selection box and sphere.
    void clearHlpBox();
    osg::Node* selectionBox() const;
    osg::Node* selectionSphere() const;
    // Moves the target to a cloud point within distance metres; false when none qualifies.
    bool snapPntCloud(double distance, CloudSnap mode);
    // Builds scene objects from catalogue lines, shows them and adds the lines to inputList.
    void addSceneLines(const QStringList& lines);
    // "I&ndlæs data": the data import dialog, modal.
    void openImportData();
    class TpntFuncF* pointFunctionWindow() const;
    class TpathF* pathWindow() const;
    class Cadencer* pathCadencer() const;
    void startPath();
    void pausePath();
    void stopPath();
    // One step of the movement (the path cadencer's progress).
    void pathStep();
    bool pathRunning() const;
    // The sphere that moves when nothing is picked.
    osg::Node* pathSphere() const;
    // "Punktsky max/min " enabled while the scene holds point clouds.
    void enableCloudGroup();

    bool dataChanged = false;
    // The code of the grid lines, among the 3D code table's line codes.
    QString gridLineCode() const { return m_gridLineCode; }

signals:
    void pickedObjectChanged();
    // After every camera or target move.
    void cameraChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildPages();
    void buildTerrainPage();
    // The tool panel at the left or the right edge, as MenuToLeft says.
    void placePanel();
    void loadTerrain();
    void placeTargetAndCamera();
    void enableTerrainControls();
    void readServiceList();
    void searchViewExtentCentre();
    void placeSunPanel();
    QWidget* buildCameraPage();
    void placeCamera(const osg::Vec3& camera, const osg::Vec3& target);

    StartValues m_start;
    Scene m_scene;
    SceneView* m_view = nullptr;
    SceneFrame m_frame;
    ViewerSettings m_settings;
    ParValues m_session; // the dialog's values that last until the program ends
    Code3DTable m_codeTable;
    MaterialLibrary m_materials; // the code table's textures, emptied only at start-up
    std::unique_ptr<TGrd> m_terrain;
    std::unique_ptr<TerrainModel> m_model;
    int m_sampling = 1;
    QStringList m_inputList;
    SceneModel m_sceneModel;
    SceneBuildSettings m_build;
    SceneNodes m_nodes;
    ObjectRef m_picked;
    std::array<QLabel*, 5> m_statusPanels{};
    std::vector<std::function<bool(const SceneClick&)>> m_clickTakers;
    std::map<int, std::function<void(Qt::KeyboardModifiers)>> m_keyCommands;
    osg::Vec3 m_target, m_camera;
    osg::Vec3 m_startCamera, m_startTarget; // the start view "&R" returns to
    std::array<QLineEdit*, 6> m_cameraFields{}; // CamPosX .. TarPosZ
    class TzoomWinF* m_zoom = nullptr;
    double m_focalLength = 100; // the main camera's zoom level
    osg::Node* m_heightField = nullptr;
    osg::Node* m_focusField = nullptr;
    bool m_focusShown = false;
    SamplingWindow m_focus;
    osg::Node* m_targetCube = nullptr;
    QMenu* m_menu = nullptr;
    QToolButton* m_menuButton = nullptr;
    QTabWidget* m_pages = nullptr;
    QCheckBox* m_showAxis = nullptr;
    QComboBox* m_gridLineCodes = nullptr;
    QString m_gridLineCode = QStringLiteral("GRD");
    double m_gridConvergence = 0;
    bool m_wmsAvailable = false;
    QString m_wmsHint;
    // cloud42: point-cloud functions and movement along a path.
    CloudFunctionInputs m_cloudInputs;
    class CloudCommandState* m_cloud = nullptr;
};

} // namespace kvp::viewer3d
