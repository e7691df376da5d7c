#pragma once
// The 3D viewer's main window "Kvp 3D": its creation turns the start values into a scene
// (parameter files, settings, 3D code table, terrain grid, frame, target and camera), its
// close asks about unsaved changes and writes the settings back.
#include "common/geometry/terrain_grid.h"
#include "viewer3d/app/scenebuild.h"
#include "viewer3d/core/cloudselect.h"
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/drawing.h" // draw40
#include "viewer3d/core/keypoll.h"    // pick40: keys
#include "viewer3d/core/navigation.h" // pick40: keys and mouse
#include "viewer3d/core/lights.h"
#include "viewer3d/core/skydome.h"
#include "viewer3d/core/spacemouse.h"
#include "viewer3d/core/timezones.h"
#include "viewer3d/core/sceneframe.h"
#include "viewer3d/core/scenemodel.h"
#include "viewer3d/core/settings.h"
#include "viewer3d/core/startup.h"
#include "viewer3d/core/terrainmodel.h"
#include "viewer3d/core/terrainedit.h"      // terr41
#include "viewer3d/core/terrainjobs.h"      // terr41
#include "viewer3d/core/terraintoolstate.h" // terr41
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
class QDialog;
class QDoubleSpinBox;
class QLabel;
class QVBoxLayout;
class QLineEdit;
class QMenu;
class QTabWidget;
class QToolButton;

namespace osg {
class Node;
}

namespace kvp {
class TortogonalF; // flight42: the profile view
}

namespace kvp::viewer3d {

class SceneView;
// flight42: the flight and measuring tools.
class AsyncTimer;
class TFlightPanel;
class TMeasurePage;
class VideoRecorder;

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
    QDialog* aboutWindow() const { return m_about; }
    QLabel* loadingPanel() const { return m_loadingPanel; }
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

    // Camera and target heights (world units; the camera kept at least at the lock's height),
    // the zoom level (focal length 20 to 2000), "Z-lås" keeping the camera's height above the
    // terrain, the camera a twentieth closer to the target or away from it.
    void setCameraHeight(double worldHeight);
    void setTargetHeight(double worldHeight);
    void setZoomLevel(double focalLength);
    double zoomLevel() const { return m_focalLength; }
    void setZLock(bool on);
    float zLockHeight() const { return m_zLockHeight; }
    void moveEyeTowardTarget(bool closer);
    // "Højde-skalering": the terrain's vertical exaggeration (a value of 0 or less changes
    // nothing), the data's height scale; with "Lås forhold" a change from the control scales the
    // other in proportion.
    void setTerrainScaling(double exaggeration, bool fromControl = false);
    void setDataScaling(double scale, bool fromControl = false);
    double dataHeightScale() const { return m_build.dataHeightScale; }
    // terr41: terrain editing, shading and painting through the terrain tool windows, the map
    // drape and pictures of the view (terraincommands.cpp, wmscommands.cpp, picturecommands.cpp).
    void createTerrainTools();
    TerrainEditor* terrainEditor() const { return m_editor.get(); }
    const TerrainLayers& terrainLayers() const { return m_layers; }
    TerrainToolState& terrainTools() { return m_tools; }
    TerrainJobs& terrainJobs() { return *m_jobs; }
    // A terrain is loaded and no background job works on it: edits, saves and rebuilds may run.
    bool terrainIdle() const;
    class TDHMRedF* terrainEditWindow() const { return m_dhmRed; }
    class TDHMDrawF* terrainDrawWindow() const { return m_dhmDraw; }
    class TDHMFuncF* terrainFuncWindow() const { return m_dhmFunc; }
    void showTerrainEditWindow(); // "Redigér DHM", "Redigér D&HM"
    void showTerrainDrawWindow(); // "Farvelæg DHM"
    void showTerrainFuncWindow(); // "DHM funktioner"
    // Both height fields rebuilt after the heights or the layers changed.
    void rebuildTerrainFields();
    // The colour a height-field sample shows over its height's colour (invalid: none).
    QColor terrainCellColour(int row, int column) const;
    void editAtTarget();
    void editUnderPicked();
    void editByCode(const QString& code);
    void mergeSecondaryTerrain();
    void acceptTerrainEdits();
    void undoTerrainEdits();
    void cloneTerrain();
    void paintAtTarget();
    void paintInterval(float minZ, float maxZ);
    void removePaint();
    void savePaintPicture();
    void showVisibility();
    // The sun's shadow from the sun light at a scene position; off clears it.
    void sunShadowTerrain(const osg::Vec3& sun, bool on);
    void clearShading();
    void smoothTerrainHeights();
    void restoreSmoothing();
    void removeSpikes();
    void showAspect();
    bool fillHoleAtTarget();
    // "Snap max" / "Snap min": the target to the highest or lowest terrain point within the snap
    // distance; with "Auto" again and again, painting the path, until it stays.
    void snapTarget(bool highest);
    // The map drape of the active service; the picture is draped when the download ends.
    bool startWmsDrape();
    bool wmsFailed() const { return m_wmsFailed; }
    bool wmsRunning() const { return m_wmsRun != nullptr; }
    bool drapeShown() const { return !m_drape.empty(); }
    // Drapes a picture file (by its world file when one lies beside it); false when unreadable.
    bool applyDrapeFile(const QString& file);
    // "Gem &Billede (Skærm)" and "Gem Billede (&2D)".
    void saveViewPicture();
    void savePlanPicture();
    // tree40: the object trees, the code windows and the target coordinate window, made at
    // start-up (treecommands.cpp).
    void createTreeTools();
    class TVisAlleObjF* objectTreeWindow() const { return m_objectTree; }
    class TVisObjF* objectEditWindow() const { return m_objectEdit; }
    class TshUCodeFrm* codeOverviewWindow() const { return m_codeOverview; }
    class TshMCodeFrm* codeGridWindow() const { return m_codeGrid; }
    class TgetCoordF* targetWindow() const { return m_targetWindow; }
    // "Sigtepunkt koordinater": the target window beside the target.
    void openTargetWindow();
    // After the code table's rows were rewritten and the objects retagged: the objects of the
    // changed entries in their new look.
    void applyCodeTableToScene(const std::vector<int>& changedSlots);
    // After another code table was read: the scene built again from inputList.
    void rebuildSceneForCodeTable();
    // Drawing new objects (draw40): the drawing state and window "Tegn objekter", a point at the
    // target ("Placér punkt", keys X and Q) or on a clicked box, snap point or sphere, finishing
    // the object ("Afslut objekt"), leaving drawing ("Afbryd Tegn") and the downhill walk "Ned".
    DrawingState& drawing() { return m_drawing; }
    class TobjRedF* drawingWindow() const { return m_drawWindow; }
    void showDrawingWindow();
    void placeDrawPoint();
    bool addDrawPoint(const osg::Vec3& at, DrawPath path);
    void finishDrawnObject();
    std::vector<ObjectRef> triangulateDrawn(const std::vector<ObjectRef>& drawn, int firstLine);
    // "S&ymbologi": the picked object's code-table entry in the symbology dialog; on OK every
    // object of its code and kind shows the new look. False when nothing changed.
    bool symbologyOfPicked();
    void createSymbologyCommand();
    void stopDrawing();
    void walkDownhill();
    void resetSnapPoints();
    QAction* stopDrawingAction() const { return m_stopDrawing; }
    const std::vector<osg::Node*>& snapPointNodes() const { return m_snapNodes; }
    osg::Node* rubberLine() const { return m_rubberLine; }
    // flight42: the eye and target point lists, the flight and its video; measuring and the
    // terrain profile (flightcommands.cpp, measurecommands.cpp).
    void addEyePoint();       // "Tilføj øjepunkt (Num +)": at the camera
    void addTargetPoint();    // "Tilføj sigtepunkt (D)": at the target
    void goToEyePoint();      // the chosen eye point, in steps while flying
    void goToTargetPoint();   // the chosen target point
    void removeEyePoint();    // "&Fjern" of each list
    void removeTargetPoint();
    void renameTargetPoint(); // "&Omdøb"
    void findEyePoint();      // "Find"
    void showPointLists();    // the two lists again from the scene model (after a rebuild)
    void startFlight();       // "start"
    void stopFlight();        // "stop"
    void flightTick();        // one step of the flight timer
    bool flightRunning() const;
    // Recording on (the video file asked for) or off; false when it could not start.
    bool setRecording(bool on);
    bool recording() const;
    void addVideoFrame();     // the scene view's current frame into the video
    void targetOntoPicked();  // "Sigte&Punkt (T)"
    void eyeOntoPicked();     // "Øjep&unkt (V)"
    void startMeasure();      // "&Init"
    void updateMeas();        // the measurement after a camera or target move
    void terrainProfile();    // "Profil"
    TFlightPanel* flightPanel() const { return m_flightPanel; }
    TMeasurePage* measurePage() const { return m_measurePage; }
    TortogonalF* profileView() const { return m_profileView; }
    AsyncTimer* flightTimer() const { return m_flightTimer; }
    VideoRecorder* videoRecorder() const { return m_video.get(); }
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
    // The 3D mouse: a source (none: not installed), its events handled by the three below.
    void init_3Dx(std::unique_ptr<SpaceMouseSource> source);
    void free_3Dx();
    SpaceMouseManager* spaceMouse() const { return m_spaceMouse.get(); }
    void spaceMouseDeviceChanged();
    void spaceMouseKey(int key, SpaceMouseKeyState state);
    void spaceMouseInput(const SpaceTranslation& t, const SpaceRotation& r);

    bool dataChanged = false;

    // Picked-object commands and 3D symbols (ops40: picked-object operations).
    // The context menu of the picked object; null while there is none to show.
    QMenu* objectContextMenu() const;
    class ObjectCommands* objectCommands() const { return m_objectCommands; }
    // Appends a line made in the viewer to inputList; its index there.
    int appendInputLine(const QString& line);
    // Mouse, keys, picking and the status bar (pick40: picking and keys).
    // The left-button drag: 0 flies around the target, 1 pans, 2 looks around.
    int navMode() const { return m_navMode; }
    void setNavMode(int mode);
    // The navigator (north arrow and buttons) in the view's lower left corner, shown and active.
    bool navAids = true;
    // "Flyt" (the object commands set it): the arrows and drags move the picked box or sphere.
    bool moveFlag = false;
    // "Z-snap" (its check box on the "Kamera" page): the target, and a box moved by the keys,
    // stay on the terrain.
    bool zSnap = false;
    // While an object is drawn (the drawing sets it): a marker shows on the box under the cursor.
    bool hoverMarkerOn = false;
    // One tick of the key poll; the held keys it reads.
    void HandleKeys();
    HeldKeys& heldKeys() { return m_keys; }
    // The view's window is in front (the keys act only then).
    bool keysActive() const;
    void UpdateStatusBarPos();
    void UpdateStatusBarangle();
    // The picked scene node (none: null).
    osg::Node* pickedNode() const { return m_pick; }
    // The model object a scene node shows (by its hint's class and list position).
    ObjectRef objectOfNode(osg::Node* node) const;
    // The code shown beside a picked box or sphere after the click (empty: none shown).
    QString pickLabelText() const;
    // The navigator's buttons under the cursor.
    const std::array<bool, 9>& navigatorActive() const { return m_navActive; }

    // nav120: the navigation context menu with "&Markér", the navigation grid, the target's
    // sprites and the camera's collisions with point boxes (navigationcommands.cpp).
    QMenu* navigationContextMenu() const { return m_navMenu; }
    // A right click with no object picked opens the navigation menu at a global position; false
    // when an object is picked (its own menu serves).
    bool showNavigationMenu(const QPoint& globalPosition);
    void markTerrainAtTarget(); // "&Markér": a round mark of 5 cells at the target
    // The navigation grid ("Navigerings-grid", "Center" of the settings dialog): thirds or a cross.
    bool navGridOn = false, navGridCentre = false;
    void showNavigationGrid();
    class HudSprites* navigationHud() const;
    // The HUD shape of a grid line (0..2 HorLine1..3, 3..5 VertLine1..3) and of NewTargetPoint.
    int navigationGridShape(int line) const;
    int screenTargetShape() const;
    // "Vis": the target's screen sprite shown; the scene sprite "Sigtepunkt" follows the target.
    void showTargetSprite(bool on);
    osg::Node* targetSprite() const;
    double targetSpriteSize() const;
    // Leaving a camera or target position field: the view follows nothing typed there.
    void camPosExit();
    void tarPosExit();
    // The camera inside a point box goes back by the step size; true when it did.
    bool backOffCollision();

    // The code of the grid lines, among the 3D code table's line codes.
    QString gridLineCode() const { return m_gridLineCode; }

    // objects39: the "Objekter" page's display switches and scale controls, and "I&ndlæs data"
    // (objectspage.cpp). The page's group of them, made by the object commands' page.
    void addObjectsPageGroup(class QWidget* page, QVBoxLayout* layout);
    // The scene built again from inputList (unsaved edits folded into it first), the pick cleared.
    void rebuildScene();
    void setShowObjectCodes(bool on);  // "Vis objektkoder": rebuilds
    void setCheckCollisions(bool on);  // "Check kollisioner": rebuilds
    void setLoadEdges(bool on);        // "Indlæs kanter": for the next build
    void setShowEdges(bool on);        // "Flade-kanter"
    void setWireModel(bool on);        // "Tråd-model"
    void setDefaultLineWidth(double width);
    // "Skalering af punkter": boxes, spheres and point sizes by value × 0.1; a value below 1 is
    // refused (false, nothing changed).
    bool setPointScaling(int value);
    // "Skalér": the picked object scaled by the factor asked for (cancel changes nothing).
    void scalePicked();
    // "I&ndlæs data" (hint "Indlæs ekstra data"): a further catalogue asked for and added to the
    // scene; loadExtraData adds the file's lines without asking (false: unreadable, nothing added).
    void chooseExtraData();
    bool loadExtraData(const QString& name);
    // The check boxes and spin edits of the group (null before it is made).
    QCheckBox* objectsPageCheckBox(const QString& name) const;
    // The shadow plane of the scene's "SHPLANE" figure, shadows cast by the sun (none: null).
    void showShadowPlane();
    osg::Node* shadowPlaneNode() const { return m_shadowPlaneNode; }

signals:
    void pickedObjectChanged();
    // After every camera or target move.
    void cameraChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    void buildCameraControls(QWidget* page, QVBoxLayout* layout);
    void buildClippingAndScaling(QWidget* page, QVBoxLayout* layout);
    void refreshCameraControls();
    void keepCameraAboveTerrain();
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

    // draw40: drawing new objects.
    void createDrawing();
    void showRubber();
    void clearRubber();
    void followRubberBand();
    void showSnapPoints();
    bool takeDrawClick(const SceneClick& click);
    DrawingState m_drawing;
    class TobjRedF* m_drawWindow = nullptr;
    QAction* m_stopDrawing = nullptr;
    std::vector<osg::Node*> m_snapNodes, m_rubberBoxes;
    osg::Node* m_rubberLine = nullptr;
    osg::Node* m_rubberBand = nullptr;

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
    QLabel* m_loadingPanel = nullptr; // "Mav 3D - Indlæser ...." until the first frame
    QDialog* m_about = nullptr;       // "&Info"'s about window
    std::vector<std::function<bool(const SceneClick&)>> m_clickTakers;
    std::map<int, std::function<void(Qt::KeyboardModifiers)>> m_keyCommands;
    osg::Vec3 m_target, m_camera;
    osg::Vec3 m_startCamera, m_startTarget; // the start view "&R" returns to
    std::array<QLineEdit*, 6> m_cameraFields{}; // CamPosX .. TarPosZ
    class TzoomWinF* m_zoom = nullptr;
    double m_focalLength = 100; // the main camera's zoom level
    float m_zLockHeight = -999999; // the camera's height above the terrain "Z-lås" keeps; off
    QDoubleSpinBox *m_cameraHeight = nullptr, *m_targetHeight = nullptr, *m_zoomLevel = nullptr;
    QDoubleSpinBox *m_nearClip = nullptr, *m_farClip = nullptr, *m_terrainScale = nullptr, *m_dataScale = nullptr;
    QCheckBox *m_zLock = nullptr, *m_zSnap = nullptr, *m_lockRatio = nullptr;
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
    // tree40: the object trees, the code windows and the target window.
    class TVisAlleObjF* m_objectTree = nullptr;
    class TVisObjF* m_objectEdit = nullptr;
    class TshUCodeFrm* m_codeOverview = nullptr;
    class TshMCodeFrm* m_codeGrid = nullptr;
    class TgetCoordF* m_targetWindow = nullptr;
    double m_gridConvergence = 0;
    // flight42: eye and target lists, flight, video, measuring, profile.
    void createFlightTools();
    void createFlightPanel();
    void createMeasurePage();
    void showMeasurement();
    void moveCamera(const osg::Vec3& camera, const osg::Vec3& target);
    TFlightPanel* m_flightPanel = nullptr;
    TMeasurePage* m_measurePage = nullptr;
    TortogonalF* m_profileView = nullptr;
    AsyncTimer* m_flightTimer = nullptr; // AsyncTimer2, a child of the window
    std::shared_ptr<VideoRecorder> m_video;
    bool m_measuring = false;
    osg::Vec3 m_measureStart;
    std::vector<osg::Node*> m_measureNodes; // the legs, triangle, labels and start sphere shown
    bool m_wmsAvailable = false;
    QString m_wmsHint;
    // terr41: the terrain's layers, its editor, the tool windows' settings and the background jobs.
    bool terrainCommandReady();
    void terrainToolsForTerrain();
    void updateAreaSphere();
    bool takeTerrainClick(const SceneClick& click);
    void wmsDone(const QString& file, bool ok);
    TerrainLayers m_layers;
    std::unique_ptr<TerrainEditor> m_editor;
    TerrainToolState m_tools;
    std::unique_ptr<TerrainJobs> m_jobs;
    class TDHMRedF* m_dhmRed = nullptr;
    class TDHMDrawF* m_dhmDraw = nullptr;
    class TDHMFuncF* m_dhmFunc = nullptr;
    osg::Node* m_areaSphere = nullptr;
    std::vector<std::vector<int>> m_aspect;      // the aspect picture's colours while shown
    std::vector<std::vector<quint32>> m_drape;   // the draped picture's pixel of each cell
    class QObject* m_wmsRun = nullptr;
    bool m_wmsFailed = false;
    // ops40: picked-object operations
    void createObjectCommands();
    class ObjectCommands* m_objectCommands = nullptr;

    // Mouse, keys, picking and the status bar (pick40: picking and keys).
    void createMouseAndKeys();
    void createPicking();
    void createKeyboard();
    void createStatusBarLabels();
    void sceneMouseDown(class QMouseEvent* event);
    void sceneMouseMove(class QMouseEvent* event);
    void sceneMouseUp(class QMouseEvent* event);
    void sceneDoubleClick(class QMouseEvent* event);
    void sceneWheel(class QWheelEvent* event);
    void navigatorMove(int x, int y);
    void navigatorTick();
    void showNavigator();
    void pickAt(const QPoint& position);
    void endHighlight();
    void clearPicks();
    void highlight(osg::Node* node);
    void moveObjectTo(osg::Node* node, const osg::Vec3& position);
    osg::Vec3 objectPosition(osg::Node* node) const;
    void keepOnTerrain();
    void followFocusArea();
    void showPickLabel();
    void updateHover(const QPoint& position);
    bool handleObjectKeys(double step);
    int m_navMode = 0;
    double m_panFactor = 0.2, m_turnFactor = 0.2;
    int m_mx = 0, m_my = 0, m_mouseDownX = 0, m_mouseDownY = 0;
    bool m_navPressed = false, m_dblClickPending = false, m_navTickRunning = false, m_keysBusy = false;
    std::array<bool, 9> m_navActive{};
    struct NavigatorSprites* m_navigator = nullptr;
    class AsyncTimer* m_navTimer = nullptr; // AsyncTimer4: the navigator's repeat
    Orbit m_circle; // the navigator's "Roter"
    osg::Node* m_pick = nullptr;        // Pick: the picked object
    osg::Node* m_highlighted = nullptr; // SelPtr: the object showing the highlight
    osg::ref_ptr<osg::StateSet> m_savedMaterial;
    osg::Vec3 m_grabOffset;
    osg::Node* m_hoverMarker = nullptr;
    osg::Node* m_pickLabel = nullptr; // the picked box's code on the screen
    HeldKeys m_keys;
    class KeyPoll* m_keyPoll = nullptr; // AsyncTimer1: the key poll
    class KeyFilter* m_keyFilter = nullptr;
    Orbit m_orbit; // the H and N keys' orbit
    std::array<QToolButton*, 3> m_navButtons{}; // "Flyv rundt om", "Panorér", "Kig rundt i"
    QLabel* m_turnLabel = nullptr;
    QLabel* m_pitchLabel = nullptr;
    // nav120: navigation menu, grid, target sprites, collisions.
    void createNavigationCommands();
    void followTargetSprites();
    struct NavigationAids* m_navigationAids = nullptr;
    QMenu* m_navMenu = nullptr;
    // cloud42: point-cloud functions and movement along a path.
    CloudFunctionInputs m_cloudInputs;
    class CloudCommandState* m_cloud = nullptr;
    // objects39: the "Objekter" page's display group.
    class QWidget* m_objectsGroup = nullptr;
    osg::Node* m_shadowPlaneNode = nullptr;
};

} // namespace kvp::viewer3d
