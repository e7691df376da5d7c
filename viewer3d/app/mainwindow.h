#pragma once
// The 3D viewer's main window "Kvp 3D": its creation turns the start values into a scene
// (parameter files, settings, 3D code table, terrain grid, frame, target and camera), its
// close asks about unsaved changes and writes the settings back.
#include "common/geometry/terrain_grid.h"
#include "viewer3d/app/scenebuild.h"
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/lights.h"
#include "viewer3d/core/skydome.h"
#include "viewer3d/core/spacemouse.h"
#include "viewer3d/core/timezones.h"
#include "viewer3d/core/sceneframe.h"
#include "viewer3d/core/scenemodel.h"
#include "viewer3d/core/settings.h"
#include "viewer3d/core/startup.h"
#include "viewer3d/core/terrainmodel.h"
#include "viewer3d/scene/backdrop.h"
#include "viewer3d/scene/lights.h"
#include "viewer3d/scene/materiallibrary.h"
#include "viewer3d/scene/scene.h"
#include "viewer3d/scene/sky.h"
#include "viewer3d/windows/settingsdialog.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <random>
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

    // sky42: lights, sky, fog and sun (the "Lys" page), the light-6 window, the 3D mouse.
    const ViewerLights& lights() const { return m_lights; }
    // Shows light index (LightIndex) as its data says, with its ray.
    void applyLight(int index);
    // On or off: LS1..LS3 with their rays, the camera light at the camera, the sun placed for the
    // panel's place, date and time, light 6.
    void switchLight(int index, bool on);
    // LS1..LS3 up or down by the light-height step.
    void moveLight(int index, bool up);
    // LS1 at the camera aiming at the target; LS2, LS3 and light 6 along the camera's view.
    void placeLight(int index);
    // A brightness bar (0..100) of LS1..LS3, the camera light or the sun.
    void setLightBrightness(int index, int position);
    void setLightColour(int index, const QColor& colour);
    void spotWidth(bool up);
    // The sun from the "Solen" group, when it is on.
    void computeSun();
    // "Nu": the computer's time zone, daylight saving, date and time into the panel.
    void setSunTimeToNow(const QTimeZone& zone, const QDateTime& now);
    void showDateText(bool on);
    void setFog(bool on);
    void setFogDensity(int position);
    void setBackgroundColour(const QColor& colour);
    void setSkyShown(bool on);
    void setNightSky(bool night);
    const SkyDome& skyDome() const { return m_sky; }
    SceneLights* sceneLights() const { return m_sceneLights.get(); }
    SkyDomeNode* skyNode() const { return m_skyNode.get(); }
    void showLight6Window();
    class Tl6f* light6Window() const { return m_light6; }
    // The background picture: "Vælg" asks for a picture file, a readable one becomes the
    // picture (an unreadable one only writes the debug log); "Billede" shows or hides it.
    void chooseBackgroundPicture();
    bool loadBackgroundPicture(const QString& file);
    void showBackgroundPicture(bool on);
    BackgroundPicture* backgroundPicture() const { return m_backdrop.get(); }
    // "Vis placeringer": the lights' rays are shown when they shine; showLightPositions sets
    // the flag and shows or hides the rays of the shining lights at once.
    bool lightPositionsShown = false;
    void showLightPositions(bool on);
    int32_t sunShadowColour = 16776960; // aqua
    // The 3D mouse: a source (none: not installed), its events handled by the three below.
    void init_3Dx(std::unique_ptr<SpaceMouseSource> source);
    void free_3Dx();
    SpaceMouseManager* spaceMouse() const { return m_spaceMouse.get(); }
    void spaceMouseDeviceChanged();
    void spaceMouseKey(int key, SpaceMouseKeyState state);
    void spaceMouseInput(const SpaceTranslation& t, const SpaceRotation& r);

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
    // sky42: the light page, the sun panel's place fields, the 3D mouse's label.
    void createLights();
    QWidget* buildLightPage();
    void fillSunPanel(double rx, double ry);
    void createSpaceMouse();
    ViewerLights m_lights;
    SkyDome m_sky;
    std::mt19937 m_starRandom{20261231};
    std::unique_ptr<SceneLights> m_sceneLights;
    std::unique_ptr<SkyDomeNode> m_skyNode;
    std::unique_ptr<BackgroundPicture> m_backdrop;
    class Tl6f* m_light6 = nullptr;
    std::unique_ptr<SpaceMouseManager> m_spaceMouse;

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
};

} // namespace kvp::viewer3d
