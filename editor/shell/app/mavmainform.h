#pragma once
// The graphic editor's main window: the map canvas (a back buffer drawn by the renderer and an
// overlay for rubber-band figures, both shown in paintEvent), menus, tool bar and the three
// status panels; it wires the command machine, the undo store and the file commands. Menu
// entries of commands not built yet are present and disabled.
#include "editor/calc/core/constructionhost.h"
#include "editor/calc/core/constructionstate.h"
#include "editor/calc/core/dimensionsettings.h"
#include "editor/dialogs/acceptplacement.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/infosearch.h"
#include "editor/procedures/printarea.h" // printing: the print area and settings
#include "editor/render/imageutils.h" // pictures: the slot turn of RotateBitmap32
#include "editor/procedures/sketchsave.h"
#include "editor/procedures/chainjoin.h" // polygons: the chains of state 928
#include "editor/procedures/parallelcopy.h" // area tools: the stroke settings
#include "editor/render/renderer.h"
#include "common/geometry/space_geometry.h" // solids: axis and line picks
#include "editor/procedures/figures.h"         // solids: the extrusion method
#include "editor/shell/commandmachine.h"
#include "editor/shell/hoverscan.h"
#include "editor/shell/infopick.h"
#include "editor/shell/measurecommands.h"
#include "editor/shell/pointpickcommand.h"
#include "editor/shell/menulayout.h"
#include "editor/shell/mavkeys.h"
#include "editor/shell/objectpick.h"
#include "editor/shell/pictureopen.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QMainWindow>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QPrinter; // printing
class QTimer;
class QMenu;
class QToolBar;
class QToolButton;
class QWheelEvent;

namespace kvp {
class TortogonalF; // profiles
class TCalcExp;    // solids: the parametric window
class TprintFrm1;   // printing (mavmain_print.cpp)
class TprintBitmapFrm1;
class TplotFrm1;

class TRecentFileList2;
class ToolWindow;
class TKoteFrm;
class Tmav3dF; // terrain grids and the 3D viewer
class Tkvp3shpF; // GIS import
class Tdan3DBitmapF;
class TsymbRotFrm;
class TzoomF;
class TFindForm;
class TudvalgMetodeF;
class TTxtForm;
namespace web {
class WmsViewRun; // web services
class WfsRun;
class TWMSListF;
class TWFSListF; // web services: the feature and coverage lists
class TWCSListF;
class TrestF;
}
struct SketchPen;
class ResultLog;
class TFunktionF;
class DialogServices;
class CommandServices;
class TDragFilesTrg;
class DrawingSummary;
class DrawingFeedback;
class NewObjectCommand;
class TIndtastLinieF;
class TnyTextF;
class MoveCommand;
class MoveFeedback;
class TVisObjF;
class TPictF;
struct PictureWindowHost;
struct MeshImport; // meshes (mavmain_mesh.cpp)
enum class SelectedEdit;
enum class PointAttributeText;
class TFotoImportF;
class TImage32ViewF;
class TRectBox2;
class TKonsPktForm;
class TtransFrm;            // trans29
struct TransformWindowHost; // trans29
class TaddPktFrm;
class TaddPkt4Frm;
class TradFrm;
class TafstFrm;
class TPolygonFrm1; // polygons (mavmain_polygons.cpp)
class TBufferFrm1;

// The drawing's counts and visible positions as the about box shows them; reads d while
// the summary lives.
std::unique_ptr<DrawingSummary> summaryOf(const DrawingState& d);

// The vector font, read at start from the program folder.
inline const QString vectorFontFileName = QStringLiteral("mav.fon");


class MapCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit MapCanvas(QWidget* parent = nullptr);
    QImage Bitmap;     // the back buffer
    QImage drawBitmap; // rubber-band overlay (transparent)
    // Where the map is shown while a drag pan carries it (pixels from its place).
    QPoint panOffset;
  signals:
    void mouseDown(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseUp(QMouseEvent* event);
    void resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// A marker on the map canvas: a red circle of 12 x 12 pixels, clear inside, with the point
// number as its hint. It keeps the map position it marks (internal axes, metres), so that it
// follows the map through every redraw. Clicks pass through to the canvas.
class MarkerShape : public QWidget {
    Q_OBJECT
  public:
    // A circle (the marker shapes of the procedures) or a square with a 2-pixel pen (the
    // marker of the Info click and the accept dialogs).
    enum class Outline { Circle, Square };
    explicit MarkerShape(QWidget* canvas, Outline outline = Outline::Circle);
    // Centres the marker on a canvas position and shows it.
    void showAt(QPoint centre, const QString& hint);
    QPoint centre() const { return geometry().center() + QPoint(1, 1); }
    bool hasMapPosition = false;
    double mapX = 0, mapY = 0;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Outline m_outline;
};

// The window placement's name under Software\Kvp\winstate.
inline const QString winStateName = QStringLiteral("Mavmain");

class TMavMainForm : public QMainWindow,
                     public ShellView,
                     public ShellServices,
                     public RenderServices,
                     public PictureServices {
    Q_OBJECT
  public:
    explicit TMavMainForm(QWidget* parent = nullptr);
    ~TMavMainForm() override;

    CommandMachine machine{this};
    MapCanvas* Image1 = nullptr;
    Renderer renderer;

    // Loads the start-up display state and the catalogue (may be empty), first redraw.
    void kvpplot(const QString& startFile);
    // The font table, the symbol library, the vector font (when mav.par allows it) and the
    // picture and SVG symbol lists; a list that fails to load is reported and left out.
    void loadSymbols();
    // The print frame sizes from the paper-format table (tovr.par entry 141) when it exists.
    void readPaperFormats();
    // Replaces the drawing by a catalogue (get_data), with the picture and photo lists beside
    // it; the undo snapshots of the old drawing are freed. A file that cannot be opened or of
    // which no line reads is reported and changes nothing: false.
    bool readCatalogue(const QString& file);
    // The procedures' save question with the given save method (catalogueio.h); false when
    // the calling command must be abandoned (cancelled, or yes and the save did not happen).
    bool askSaveChanges(int32_t saveMethod);
    // Save_win by the method; on success the prompt "<file> gemt ...", the caption and the
    // recent list. Gives whether it was written.
    bool saveDrawing(int32_t saveMethod);
    // A file dropped or chosen from the recent list: a running command is ended first and
    // every reference into the old lists cleared before loading.
    void loadDroppedOrRecent(const QString& file, bool dropped);
    void updateCaption();

    // Menu handlers.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void Undo2Click();
    // "&Fortryd slet": the points and texts of the newest deletion come back; with none left
    // "Der kan ikke gendannes flere punkter !".
    void Undo1Click();
    void Undotilfra1Click();
    void Kopier1Click();
    void Exit1Click();
    // "Tilpas" (menu, tool button and both pop-ups): fit to all data and redraw.
    void Tilpas1Click();
    // "Opdatér" (pop-ups): the window shown again (a full redraw).
    void OpdaterButtonClick();
    // "Fuld skærm": the window without its border over its monitor, and back.
    void Fuldskrm1Click();
    void InfoButton1Click();
    // "&Afbryd" of the drawing pop-up and Esc: the machine's finish or cancel.
    void Afbryd1Click();
    // "&Indstillinger - Mav": the editor's settings dialog; afterwards the display settings
    // of mav.par take effect (the switches outside it are kept), the check marks follow and
    // the map is redrawn.
    void Object1Click();
    // The renderer's display settings from mav.par, keeping the switches that live outside it.
    void applyDisplaySettings();
    // "Indstillin&ger - Kvp": the suite settings dialog on "Generelle" (the project folder
    // cannot be changed from here); afterwards the extents follow a changed axis order, the
    // service lists a changed shared folder, and the map is redrawn.
    void OpstningKvp1Click();
    // "Hove&doplysninger": the job data dialog; OK saves tovr.adm.
    void Hovedoplysninger1Click();
    // "Tekst &Editor": the catalogue (saved first) or a chosen file in the text editor.
    void TekstEditor1Click();
    // "&Projekt genvej": a desktop entry that starts Mavmain on the project folder and the
    // catalogue; gives the file written, empty on failure (the error is shown).
    QString ProjektGenvej1Click();
    // "&Om Mav...": the about box over the drawing.
    void OmMav1Click();
    // The folder of the project shortcut; empty: the user's desktop (tests set their own).
    QString shortcutFolder;
    // "Kvp &Hjemmeside", "&Mail til Kvp support", "&Brugervejledning (PDF)": the home page,
    // a new e-mail to support, the user guide beside the program (a missing guide: error).
    void KvpHjemmeside1Click();
    void MailtilKvpsupport1Click();
    void Brugervejledning1Click();
    // "&Sluk kode" (F11), "&Tænd kode" (Ctrl+F11): a code from the object-code picker
    // switched off or on, then a full redraw.
    void Slukkode1Click();
    void Tndkode1Click();

    // --- Info click and record editors ---------------------------------------------------
    // The record editors of the Info click; none: the click opens nothing. The caller keeps
    // ownership.
    void setInfoEditors(InfoPickEditors* editors) { infoEditors = editors; }
    // Where a record editor of size editorSize opens beside the point at canvas position
    // point (screen pixels), kept on the desktop.
    QPoint infoEditorPosition(QSize editorSize, QPoint point) const;
    // The left click of state 100 at a canvas position: the record editors for the points
    // and the text under it (Shape1 on each point while its editor is open); a change
    // enters state 9999, which finishRecordEdit ends.
    void InfoClick(QPoint position);
    // State 9999 (a record editor changed the drawing): full redraw, then InfoState.
    void finishRecordEdit();
    int xinfo = 0, yinfo = 0; // canvas position of the last Info click

    // --- Marker shapes --------------------------------------------------------------------
    // Marker kShape (1..5) centred on canvas position (x, y) with hint pktnr, shown.
    void showKShape(int kShape, const QString& pktnr, int x, int y);
    // The same for drawing coordinates: the map point (x, -y) through the current view; the
    // two coordinates and the two pixels are logged, one line each.
    void showKShapeSys(int kShape, const QString& pktnr, double y, double x);
    void hideKShapes();
    // Every shown marker moved onto the screen position of the map position it marks.
    void followMarkers();
    MarkerShape* Shape1 = nullptr;           // the Info click's point marker
    std::array<MarkerShape*, 5> kShapes{};   // kShape1 .. kShape5

    // --- Canvas pop-up menus ---------------------------------------------------------------
    QMenu* PopupMenu1 = nullptr; // at rest
    QMenu* PopupMenu2 = nullptr; // drawing and picking commands
    QMenu* PopupMenu3 = nullptr; // the points of the hover label
    void PopupMenu1Popup();
    void PopupMenu2Popup();
    void PopupMenu3Popup();
    // An entry of the hover list: the point editor on the point of that line.
    void editHoverPoint(const punkttype* point);
    // The hover label's text, lines joined by line feed and carriage return (the hover
    // timer writes it).
    QString hoverLabelText;
    // The entries "&Slet sidste", "Vi&nkel, afstand", "Indtast &dx,dy,dz", "Cirkelbue" of
    // PopupMenu2; each is enabled by its rule only when its command is connected here.
    std::array<QAction*, 4> drawingPopupActions{};
    std::array<bool, 4> drawingPopupConnected{};
    // The canvas's pop-up menu now (by machine.popup); null for none.
    QMenu* currentCanvasPopup() const;

    // --- Keys ------------------------------------------------------------------------------
    // The window's key handler; it sees keys before the focused control. Gives whether the
    // key was taken.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);

    // --- Own dialogs --------------------------------------------------------------------------
    // The calculation result log ("&Aktiv", "&Redigér-Vis", "&Gem som" and the result-file
    // tool button) and the function window that repeats the prompts while shFunktion is on.
    std::unique_ptr<ResultLog> resultLog;
    TFunktionF* functionWindow = nullptr;
    QAction *resultActiveAction = nullptr, *resultShowAction = nullptr, *resultSaveAction = nullptr;
    QAction* resultButton = nullptr; // hint "Resultatfil aktiv" / "Resultatfil IKKE aktiv"
    void ResultAktiv1Click();
    void updateResultControls();
    // At closing: "Skal resultatfil gemmes" when a log is open; false when a yes did not
    // end in a saved file (the window then stays open).
    bool askSaveResultLog();

    // --- Tool windows, accept dialogs and the one-field windows (mavmain_toolwindows.cpp) ---
    // The menus key: read at the end of start-up (the windows of the open slots shown),
    // written when closing from the windows' visibility.
    MenuLayout menuLayout;
    void restoreToolWindowLayout();
    void saveToolWindowLayout();
    // The eleven tool windows by number (menulayout.h), made hidden at start.
    std::map<int, ToolWindow*> toolWindowForms;
    // Their entries in "Vis" > "&Menuer", by number.
    std::map<int, QAction*> toolWindowActions;
    std::unique_ptr<SketchPen> sketchPen;
    TKoteFrm* KoteFrm = nullptr;
    TsymbRotFrm* symbRotFrm = nullptr;
    // The main window's command of a tool-window button; empty when not built here.
    std::function<void()> toolCommand(const QString& name);
    // "Vis menu'er": the "Menuer" dialog over the tool windows.
    void Menu21Click();
    // "Arrangér &menu'er": the windows stacked along the map's right edge.
    void Resetmenuer1Click();
    // "Aktiv &kote", "Aktiv symbol rotatio&n".
    void Aktivkote1Click();
    void Aktivsymbolrotation1Click();
    // The accept dialogs beside a map pixel, with Shape1 on it while they are open.
    AcceptHost acceptHost();
    bool acceptP_win(const punkttype& link, const QString& msg_hdr, const QString& msg_sup, int x1, int y1,
                     int vis);
    bool groupLock = false;     // "Gruppe l&ås"
    bool acceptAborted = false; // "&Afbryd" of the accept-point dialog
    // State 1006: the click's snapped height (else the terrain's) becomes the active height.
    void pickActiveHeight(QPoint position);
    // While a one-field window's field has the focus, "&Kopiér" moves to Ctrl+Q (and "&Sæt
    // ind" to Ctrl+W) so that Ctrl+C and Ctrl+V work in the field.
    void swapClipboardShortcuts(bool fieldFocused);
    QAction* copyAction = nullptr;  // "&Kopiér"
    QAction* pasteAction = nullptr; // "&Sæt ind" (null until it is built)
    // The small input windows kept from start: the magnifier ("Zoom vindue" shows it), the
    // point search, the window-selection method (with its two flags) and the server answers.
    TzoomF* zoomF = nullptr;
    TFindForm* findForm = nullptr;
    TudvalgMetodeF* selectionMethodForm = nullptr;
    bool selectOverlap = true, selectInside = true; // the selection method's flags
    TTxtForm* txtForm = nullptr;
    // "&Tekst attrib.": the active text angle, size, justification and line spacing.
    void Tekstattrib1Click();
    // "&Punkt Tekster": the point-label kind, rotation, selected-only switch and font.
    void Punkttekster1Click();
    // "Find &punkt" (Ctrl+F), "Find &næste" (F3).
    void Findpunkt1Click();
    void Findnste1Click();
    void createToolWindows();
    void buildToolWindowMenu(QMenu* view);
    void buildActiveValueEntries(QMenu* par);
    void buildSmallDialogEntries(QMenu* edit, QMenu* view);
    // With KeepMenuPlacements, after every resize and move of the main window.
    void rearrangeToolWindows();

    // ShellView.
    void setPanel(int panel, const QString& text) override;
    void showFunctionWindow(const QString& label, const QString& line) override;
    void setCanvasCursor(int slot) override;
    QString scaleText() override;
    // The text of status panel 0, 1 or 2.
    QString panelText(int panel) const;
    void redraw() override { plotpunkter(0); }

    // ShellServices.
    void copyUndoData(DrawingState& d, const QString& label) override;
    void wr_status(const QString& text) override { machine.wr_status(text); }
    // The procedures' marker is kShape1.
    void showKShape(const QString& number, int column, int row) override { showKShape(1, number, column, row); }
    void hideKShape() override;
    // The selection mark at a screen position, on the overlay until the next redraw
    // (mavmain_select.cpp).
    void show_selected(int column, int row) override;
    // The line pick at the map position (x, y) (mavmain_select.cpp).
    bool select_line(DrawingState& d, double& x, double& y, double& z, punkttype*& point,
                     bool arcsAndSplines) override;
    bool closingSegmentPicked() const override { return picker.closingSegmentPicked; }
    // Both "&Vis net" entries' check marks (the grid switch is the drawing's crossVisible).
    void setCrossMenuChecked(bool checked) override;
    bool abortRequested() override { return false; }

    // RenderServices.
    void plotpunkter(int mode) override;
    // Pictures: the slot's bitmap and placement turned by radians (imageutils).
    void RotateBitmap32(int slot, double radians) override { ::kvp::RotateBitmap32(drawing(), slot, radians); }

    // PictureServices: openPictureFile without asking for an area (pictureopen.h); its error
    // code. getDTMFile opens a terrain grid with its picture (mavmain_grids.cpp).
    int openPicture(DrawingState& d, const QString& fileName) override;
    void getDTMFile(DrawingState& d, const QString& fileName) override;

    // --- Background pictures (mavmain_pictures.cpp) ----------------------------------------
    // A picture opened; without a placement of its own the user points out its area (state
    // 12/12). Pictures are switched on when it is placed or waits for its area.
    OpenPictureResult openPictureAsking(const QString& fileName);
    // The error window with the message of a code; false for pictureOk.
    bool reportPictureError(int pictErr, const QString& fileName);
    // The main switch of pictures ("&Billeder") and its check mark.
    void setPictures(bool on);
    void bnbillede1Click();   // "Åbn Billede(r)"
    void ToolButton35Click(); // tool button "Åbn Billede (Baggrundskort)"
    void Billede1Click();     // "&Billeder"
    void N111Click(int factor); // "&LinjeBredde" > "&1".."&6"
    void Billede2Click();     // "B&illeder (Baggrundskort)": the picture manager
    void LukBillede1Click();  // state 906
    void Originalforhold1Click(); // state 908
    void Udpeg1Click();       // state 925
    void Flyt4Click();        // 12/20: move the active picture
    void CopyPictClick();     // 12/31: copy the active picture
    // A left click of the picture states; false in the others.
    bool pictureMouseDown(QPoint pos);
    // A right click of states 906, 908, 912, 925 ends the command, of 927 and 935 saves their
    // lines first; false in the others.
    bool pictureRightClick();
    PictureWindowHost pictureHost();
    TPictF* PictF = nullptr;
    void buildPictureEntries(QMenu* view);
    void buildPictureToolButton();
    // Picture commands over the pixel functions (render/picturecommands.h, imagemap.h).
    void GemsomBillede1Click(); // "Gem som Bi&llede": the map window with its world file
    // "&Rotér billede": asks clockwise degrees; state 912 turns each clicked picture by them.
    void Rotr2Click();
    // Window pick 1/4 "Gem &udsnit": the second corner saves the active picture's cut-out.
    void savePictureCutOut(QPoint secondCorner);
    void startPictureCutOut();
    // "&Image Map" (927) and "&Tekstur" (935) of the picture manager: each picked area adds a
    // line; the right click saves them.
    void startImageMap();
    void startTexture();
    void Flyt3Click();         // 12/19: the active picture scaled by three picks
    bool scalePictureClick(QPoint pos);
    double pictureClickDegrees = 0;   // state 912: counter-clockwise degrees (minus the typed)
    QStringList pictureLines;         // 927/935: the HTML page or the code-table lines
    QString textureName;              // 935: the texture's file name ("#" for blanks)
    int pictureLinesSlot = -1;        // 927/935: the picture the lines refer to

    // The registry switches (Software\Kvp\mav), read at creation and written at closing.
    MavKeys mavKeys;
    // The switches in force: undo, smoothed lines, selection marks, the function window.
    void applyMavKeys();
    // The check marks of the menu entries from the switches and display settings.
    void updateChecks();

    QAction* undoAction = nullptr;
    QAction* undoSwitch = nullptr;
    QAction* aaLinesAction = nullptr;
    QAction* visSelectedAction = nullptr;
    std::array<QAction*, 4> keyActions{}; // auto accept, auto snap, hover labels, mini views

    // Check-marked entries whose commands are not connected yet: they show the settings.
    std::array<QAction*, 6> pointSizeActions{};         // "&Punktstørrelse" > "&1".."&6"
    std::array<QAction*, 6> lineWidthActions{};         // "&LinjeBredde" > "&1".."&6"
    std::array<QAction*, 6> labelModeActions{};         // "Pktnr" .. "Ingen"
    QToolButton* ToolButton30 = nullptr;                // the point-text button
    std::array<QAction*, 10> gridSpacingActions{};      // net menu "0.01" .. "50000"
    std::array<QAction*, 10> gridSpacingButtonActions{}; // tool button menu "0.01" .. "50000.0"
    std::array<QAction*, 9> fillStyleActions{};         // "&Solid" .. "&Ingen udfyldning"
    QAction *Linjerflader1 = nullptr, *Fladeudfyldning1 = nullptr, *Spline1 = nullptr;
    QAction *Symboler1 = nullptr, *Tekster1 = nullptr, *Linjetyper1 = nullptr, *Linjebredder1 = nullptr;
    QAction *Visafhskala1 = nullptr, *Billeder1 = nullptr, *Farver1 = nullptr, *Punktfarver1 = nullptr;
    QAction *Punktmarkering1 = nullptr, *Fremhv1 = nullptr;
    QAction *Viskryds1 = nullptr, *Viskryds2 = nullptr, *Netlinjer1 = nullptr, *Snaptilnet1 = nullptr;
    QAction *Snappunkt1 = nullptr, *Snaplinie1 = nullptr, *SnapZ1 = nullptr, *Snapvedflyt1 = nullptr;
    QAction* Retvinkells1 = nullptr;
    // Tool buttons of the snap switches (checked: image 18, on; unchecked: image 19, off).
    QAction *ToolButton14 = nullptr, *ToolButton18 = nullptr, *ToolButton23 = nullptr;
    // "Benyt blokke": the renderer may group the points in blocks (on at start).
    QAction* Benytblokke1 = nullptr;
    bool blocksAllowed = true;
    bool pointColoursOn = false; // "Punktf&arver": points in their own colours
    bool largeToolBar = false;   // the screen is denser than 1.5 x 96 pixels per inch
    bool AppClosing = false;
    bool panActive = false; // a Shift-drag pan is in progress
    QPoint panStart;        // where it grabbed the map (canvas pixels)


    // --- Automatic computation and new texts (mavmain_expand.cpp, mavmain_text.cpp) --------
    // "&Auto beregn": the geometry codes of the drawing expanded, then a full redraw.
    void Autoberegn1Click();
    // "&Ny tekst" (also the draw tool window's "Tekst"): fresh new-text defaults in the
    // new-text window, made on first use and kept.
    void Nytekst1Click();
    TnyTextF* nyTextF = nullptr;
    // Its "&Placér": the text at once, or state 602/1 until the map is clicked.
    void placeNewText();
    // The left click of state 602: the text placed there, then rest.
    void placeClickedText(QPoint position);

    // --- Text commands, info lines and placements (mavmain_textcmds.cpp, mavmain_infolines.cpp)
    void buildTextCommandEntries();
    void buildInfoLineEntries();
    // "Ret &attrib." (state 601/1: a picked text takes the text defaults) and "Sæt attri&b."
    // (601/2: the defaults from a picked text).
    void Stattrib1Click();
    void Retattrib1Click();
    // "&Kurve-tekst" (state 947): one character per vertex along a picked curve.
    void Kurvetekst1Click();
    // Koordinatnet > "&Tekster" (state 504): the coordinates of a clicked grid crossing.
    void Tekster2Click();
    // Valgte > Tekster: "Tekst på linier", "&Tekst til punktnr", "Tekst til kot&e".
    void Lngdeplinier1Click();
    void Teksttilpunktnr1Click();
    void Teksttilkote1Click();
    void Findtekst1Click();
    void Skrifttype1Click();
    // A click of states 601, 947 and 504; false in every other state.
    bool textCommandMouseDown(QPoint pos);
    // "In&dsæt Info": info lines for the next point drawn.
    void IndstInfo1Click();
    // Valgte > Info: "&Indsæt" and "&Slet" on the selection; Valgte > Tekster > "In&fo-tekst".
    void Indst1Click();
    void SletInfo1Click();
    void Infotekst1Click();
    // "Find Inf&o", "Find næst&e Info".
    void FindInfo1Click();
    void FindnsteInfo1Click();
    InfoSearch infoSearch;
    // "Koordinat&liste" (state 500) and "Signa&turer" (state 506): placed at one click.
    void Koordinatliste1Click();
    void Signatur1Click();
    // "Hent og &placér" (state 505): a chosen catalogue added, scaled, turned and put with its
    // centre at a click; placeFile is the catalogue chosen last.
    void Hentogplacr1Click();
    QString placeFile;
    void placeLoadedCatalogue(QPoint pos);
    // "&Info" of the view menu: the function window, which then repeats the prompts.
    void Info3Click();
    // A click of states 500, 505 and 506; false in every other state.
    bool placementMouseDown(QPoint pos);
    // --- Raster to vector (mavmain_wand.cpp) ----------------------------------------------
    // "Til Vektor" (state 931: each click traces a patch of the map as shown into an area);
    // "Raster --> V&ektor" does nothing (its entry is disabled).
    void buildWandEntries(QMenu* edit);
    void TilVektor2Click();
    void RasterVektor1Click();
    // A left or middle click in state 931; false in every other state.
    bool wandMouseDown(QPoint pos);
    int WandTolerance = 5;                  // 1..100, kept while the program runs
    double VectorArrowHeight = undefReal;  // map units; 0.0025 x the view's width at first use
    // --- Terrain: triangles, net, contours (mavmain_terrain.cpp) -------------------------
    // DHM > "DHM - Trekanter": "&Dan trekanter", "Dan &net", "&Højdekurver".
    void buildTerrainEntries();
    void Dantrekanter1Click();
    void Dannet2Click();
    void Hjdekurver1Click();
    // Terrain leftovers (mavmain_terrain.cpp): "&Trekanter" (window pick 1/13: triangles cut
    // from the open grid), "&Projicér koter" of DHM - Trekanter, "Simplificér" of Konstruktion
    // > Diverse, "Grid-fil (Pla&cering)", and the footprints of a dtm.par or pict.par list.
    void Gem3kanter1Click();
    void trianglesFromGridPick(QPointF a, QPointF b);
    void Projicrkoter1Click();
    void Simplificr1Click();
    void ArcInfogridfilPlacering1Click();
    void gridfilPlacering2(const QString& listFile, const QString& code);
    // "Opret DHM-liste (DTM.PAR)" of the folder, its "&Vis" giving the footprints.
    void showTerrainList(const QString& folder);
    // "Volumen&beregning": the dialog "Volumen-beregning", then the volume between two nets.
    void Volumenberegning1Click();
    // --- Terrain grids and the 3D viewer (mavmain_grids.cpp) -------------------------------
    // DHM - Grid: "Åbn &grid-fil", "Gem grid-&fil", "&Luk grid-fil", "&Projicér koter";
    // Special > Import: "Asc grid (pkt)"; Valgte: "&Vis 3D-model".
    void buildGridEntries();
    void ArcInfogridfil2Click();
    void Gemgridfil1Click();
    void LukAscgridfil1Click();
    void ArcInfogridfil1Click();
    void Projicrkoter2Click();
    void Vis3D1Click();
    // "Vis &3D DHM": the dialog "MAV 3D" filled, and after "&OK" its files written and the
    // viewer started (false when a file could not be written or the viewer not started).
    void Vis3Dmodel1Click();
    void prepareViewerDialog(Tmav3dF& dialog);
    bool startTerrainViewer(Tmav3dF& dialog);
    // "Dan 3D Terræn": window pick 1/8, then "3D Terræn" over the window and the grid, the
    // colour picture with its world file and the viewer (waited for) from its answers.
    void Dan3DBillede1Click();
    void makeTerrain3D(QPointF a, QPointF b);
    bool prepareTerrainBitmap(Tdan3DBitmapF& dialog, QPointF a, QPointF b);
    bool runTerrainBitmap(Tdan3DBitmapF& dialog, QPointF a, QPointF b);
    // --- Exchange formats (mavmain_exchange.cpp) ----------------------------------------------
    // Special > Eksport: SK, GPF, KMS list, text list; Special > Import > KML; Special > Google
    // Maps; Valgte > Vis i Google Earth, Valgte > Tekster > Gem Liste. The entries whose readers
    // or windows do not exist yet are there, disabled.
    void buildExchangeEntries();
    void SKformat2Click();
    void GPFformat2Click();
    void KMSmatr1Click();
    void Tekstliste1Click();
    void KMLformat1Click();
    void VisiGoogleEarth1Click();
    void GoogleMaps1Click();
    void GemListe1Click();
    // --- Areas and polygons (mavmain_polygons.cpp) ------------------------------------------
    // Konstruktion > "&Polygon operationer": "Valg ved &Udpeg" (state 932: the operation of
    // TPolyOprF between two picked objects), "Valg ved &Koder" (the window TPolygonFrm1, its
    // code picks 12/33..35) and "&Buffer" (the window TBufferFrm1); Konstruktion > Diverse:
    // "Centroide" (state 914) and "Opløs flade-gruppe" (state 929); Valgte > Diverse:
    // "Udfyld" (the selected areas filled with points); Valgte > Redigér: "Matrix" (copies of
    // the selection in a grid). Konstruktion > Diverse: "Konstr. flade", "Konstr. linjefølge"
    // and "Konstr. flade-gruppe" (state 928: chains picked until "&Afbryd" joins them).
    void buildPolygonEntries();
    void Konstrflade1Click();
    void Konstrlinieflge1Click();
    void Konstrhuller1Click();
    void finishChains(); // "&Afbryd" in state 928
    std::vector<PickedChain> pickedChains;
    void ValgvedUdpeg1Click();
    void polygonoperationer2Click();
    void Buffer1Click();
    void Centroide1Click();
    void Oplsgruppe1Click();
    void Udfyld1Click();
    void Matrix1Click();
    void Skravr1Click();           // Valgte > Grafik > "Skravér flade"
    void Fixgeometrikoder1Click(); // Konstruktion > "Fix geometri-koder"
    // A left click in states 932, 914 and 929; false in every other state.
    bool polygonMouseDown(QPoint pos);
    // A point picked for the polygon window's code box 1..3 (12/33..35).
    void polygonCodePicked(int box, const QString& code);
    int PolygonOperation = 0;                // 0 "Klip" .. 3 "Samlet"
    punkttype* pickedPolygon1 = nullptr;     // first object of state 932
    TPolygonFrm1* polygonFrm1 = nullptr;     // made at first use
    TBufferFrm1* bufferFrm1 = nullptr;
    // --- Stroking, areas from line strings, thinning (mavmain_areatools.cpp) ---------------
    // Rediger > Objekt: "Stroke objekt" and "Stroke 3D" (the dialog TstrokeF, then state 941:
    // one object stroked a click); Valgte > Diverse: "Stroke" (the selection), "Dan flader"
    // (the selected line strings closed within a tolerance) and "Udtynd" (the points thinning
    // can remove selected).
    void buildAreaToolEntries();
    void Stroke1Click(bool threeD);
    void Stroke2Click();
    void Danflader1Click();
    void Udtynd1Click();
    // A left click in state 941; false in every other state.
    bool strokeMouseDown(QPoint pos);
    // Shows TstrokeF with caption over strokeSettings; OK keeps the fields, cancel "Afbrudt".
    bool askStrokeSettings(const QString& caption);
    // The stroke settings, kept while the program runs.
    StrokeOptions strokeSettings{.distance = 5.0};
    // --- GML, CityGML, GPX and warehouse-converter imports (mavmain_gisread.cpp) -----------
    void CityGML1Click();
    void GMLformat1Click();
    void GPXformat1Click();
    void GeoMedia1Click();
    void readGmlCommand(bool cityGml);
    // --- Profiles (mavmain_profiles.cpp) -----------------------------------------------------
    // Konstruktion > Profiler: "Profil (&objekt)" from the selected points; "Profil (&linje)"
    // (state 525: the picked line's profile in the window "Profil"). "&Profil (punkter)" and
    // "Profil (interpolering)" wait for their two-point picks and stay disabled.
    void buildProfileEntries();
    // --- GIS import and export (mavmain_gis.cpp) ----------------------------------------------
    // Special > G&IS: "&GIS/CAD" (the window "GIS --> KVP", made once and kept, not modal) and
    // "E&xport" (the window "Export - GIS" for the selection). Window pick 1/14 fills the import
    // window's area.
    void buildGisEntries();
    void Shapeformat1Click();
    void Shapeformat2Click();
    void shapeAreaPick(QPointF a, QPointF b);
    Tkvp3shpF* gisImportForm = nullptr;
    void Objektprofil1Click();
    void Profillinje1Click();
    // A left click in state 525; false in every other state.
    bool profileMouseDown(QPoint pos);
    double profileStep = 1;           // "Indtast profil-step (m)"
    double profileCorridor = 1;       // "Indtast punktafstand fra profil (m)"
    TortogonalF* ortogonalF = nullptr; // the window "Profil", made at first use
    // --- Printing, print to picture and plotting (mavmain_print.cpp) -------------------------
    // Filer: "Print - &Sideopsætning", "Print til Bill&ede", "HPGL-P&lot". The print area
    // (window pick 3, moves 4/3 and 4/4) and the furniture picks 12/14, 12/21, 12/25.
    void buildPrintEntries();
    void Print1Click();
    void PrinttilBillede1Click();
    void Plot1Click();
    // Window pick 3 completed: the area from the two corners of the rectangle.
    void printAreaPicked();
    // State 12, sub-states 14, 21, 25: the north arrow, the scale bar, the legend at (x, y).
    void printFurniturePlaced(int subState, double x, double y);
    // A left click in state 4, sub-states 3 and 4 (move or place the area); false otherwise.
    bool printMouseDown(QPoint pos);
    // The outline of the area where the next click of those commands puts it.
    void printMouseMove(QPoint pos);
    // The print state's area to the redraw, then a redraw.
    void showPrintArea();
    PrintState printState;
    std::shared_ptr<QPrinter> printer; // made at the first print command
    TprintFrm1* PrintFrm = nullptr;
    TprintBitmapFrm1* PrintBitmapFrm = nullptr;
    TplotFrm1* PlotFrm = nullptr;
    // --- Active code, symbology, point labels, point colours, code visibility ------------
    // (mavmain_codes.cpp) The tool bar's code box and the three symbology images of the
    // active code's row, the Koder menu, the visibility entries and the point colours.
    QComboBox* ComboBox2 = nullptr;             // "Vælg aktuel kode"
    QStringList usedCodeList;                   // the bare code of each item of ComboBox2
    std::array<QToolButton*, 3> symbologyImages{}; // Image2, Image3, Image4 (tags 1, 2, 3)
    std::array<QImage, 3> symbologyPictures;    // what they show (24 x 30, point/line/area)
    QAction* Punktfarve1 = nullptr;             // "Valgte" > "Diverse" > "Punkt&farve"
    void buildCodeControls();
    // Refills the code box from the code table and the used codes, selects the active code
    // (an active code the table lacks gets a row). fillCodeBox(false), after start-up and
    // loading, leaves the code table as it was read.
    void updateCodeCombo() { fillCodeBox(true); }
    void fillCodeBox(bool addActiveRow);
    void ComboBox2Change();
    void ComboBox2Click(int index);
    void ComboBox2Exit();
    void ComboBoxEx1Change() { ComboBox2Change(); }
    void ComboBoxEx1Click(int index) { ComboBox2Click(index); }
    void ComboBoxEx1Exit() { ComboBox2Exit(); }
    // The three images painted from code-table row (0: the template row).
    void updateSymbImg(int row);
    void Aktivobjektkode1Click();
    void N65Click();
    void Image2Click(int tag);
    void Kodesystem1Click();
    void Listkodetabel1Click();
    void Listkoderidata1Click();
    void Symbolfont1Click();
    void Slukalle1Click();
    void Tndalle1Click();
    // Filter group 0 (a chosen file), 1 "MAV1.FLT", 2 "MAV2.FLT" off or on.
    void switchFilter(int group, bool on);
    // "Punkt&farve": colours of the selected points; "Punktf&arver": drawn in them or not.
    void Punktfarve1Click();
    void Punktfarver1Click();
    // The point-text button's item 0..5 ("Pktnr" .. "Ingen").
    void MenuItem1Click(int item);

    // --- Timers: hover labels, snap cursor and file watch -----------------------------------
    QTimer* Timer1 = nullptr; // 100 ms: one hover scan per tick, started by mouse moves
    QTimer* Timer2 = nullptr; // 200 ms: record-edit end, canvas cursor, catalogue watch
    QLabel* Label1 = nullptr; // the hover label on the canvas
    HoverScan hover;
    bool HoverTimerAllowed = false; // mouse moves restart Timer1 (off while a redraw runs)
    bool formResized = false;       // the canvas changed size: Timer2 redraws
    void Timer1Timer();
    void Timer2Timer();
    void restartHoverTimer();
    // The hover entries, the snap target and the label dropped: the lists were replaced.
    void clearHoverReferences();

    // --- Display options and the coordinate grid ---------------------------------------------
    QAction* Tal1 = nullptr;          // "&Tal": grid numbers
    QAction* Koteinterval1 = nullptr; // "&Kote-interval"
    QAction* Baggrund1 = nullptr;     // "&Farver - Cursor"
    // The menu entries of the display and grid settings connected to their commands.
    void connectDisplayCommands();
    // "&Vis net" (both entries): the grid on or off.
    void Koordinatkryds1Click();
    void Netlinjer1Click();
    void Tal1Click();
    // "&Snap til net" and the tool button "Snap net"; switched on over a grid wider than ten
    // views: "Net-størrelse er større end kort-størrelse." (still on).
    void Snaptilnet1Click();
    // "&Farver - Cursor": colours, snap distance and cross-hair ("Farver & Cursor").
    void Baggrund1Click();
    // Grid spacing entry 0..9 (0.01 .. 50000 map units).
    void setGridSpacing(int entry);
    // Fill-style entry 0..8 ("&Solid" .. "&Ingen udfyldning").
    void setDefaultFillStyle(int entry);
    // A display switch of the "Vis" menu flipped, then the check marks and a full redraw.
    void toggleDisplay(bool RenderSettings::*setting);
    // The display settings in use written into the mav.par image (suite().mav).
    void storeDisplaySettings();
    // --- View navigation, window picks, mouse tracking and the status bar -----------------
    // Zoom window (state 1/1: a drag or a click), zoom-out state 933, pan state 4/1.
    void VindueButtonClick();
    void ZoomUdButtonClick();
    void PanButtonClick();
    // Zoom in or out by two about the pointer (MouseX, MouseY), centre on it.
    void Zoomind2Click();
    void Zoomud2Click();
    void Vindue3Click();
    // "Vindue &Center" and "Vindue Center - Indtast": centre and size typed in ("Vindue center").
    void VindueCenter2Click();
    void Zoomvindue1Click();
    // The window scaled by factor about its centre (the wheel: 0.4 in, 0.6 out).
    void zoomInOut(double factor);
    void Tilpasvalgte1Click();
    // "Zoom &skala": a typed scale; a text that is no whole number above 0 changes nothing.
    void ZoomSkale1Click();
    void Opdatr1Click();
    // "Forrige vindue", "Næste Vindue": one step back and forward.
    void ToolButton20Click();
    void ToolButton21Click();
    // Views 1..4 ("Udsnit 1".."Udsnit 4", Ctrl+1..Ctrl+4).
    void selectView(int view);
    // Stepping through the selected points: first, next, previous.
    void N1valgte1Click();
    void Nste1Click();
    void Sidste1Click();
    // Turning the view by a typed angle, or by two points (state 1/15).
    void Rotationudsnit1Click();
    void Udpeg2punkter1Click();
    // "B&oks (2 pkt)" (state 1/5) and "Vis koordinater" (state 1/11).
    void Boks1Click();
    void VisKoordinater1Click();
    // "Vindue &Størrelse": the canvas size in pixels (a size of 0 or below is asked again).
    void VindueStrrelse1Click();
    // "&Punktstørrelse" > "&1".."&6".
    void N112Click(int size);
    // Moves the mouse pointer to canvas pixel (x, y).
    void ImageGotoXY(int x, int y);
    // The read-out of panel 2 for the pointer at canvas pixel (x, y).
    void showCoordinateReadout(int x, int y);
    // Double click on the status bar: the scale line; over panel 2 the read-out choice.
    void StatusBar1DblClick();
    int coordDisplayMode = 0; // ReadoutMode
    int statusMouseX = 0; // the last mouse position over the status bar
    void releaseNavigationButtons() override;
    QPoint dragStart, dragEnd;          // canvas pixels of a drag or two-click pick
    QPoint lastPick, rubberEnd;         // the rubber figure's start and its end as drawn
    QPointF windowCorner1, windowCorner2; // the picked corners in map coordinates
    int selectedIndex = 1;
    std::array<QImage, 5> ViewSnapshots; // views 1..4 as last drawn
    std::array<QAction*, 5> viewButtons{}; // "Udsnit 1".."Udsnit 4" (index 1..4)
    std::array<QAction*, 5> viewMenuEntries{};
    QWidget* WinSelectF = nullptr; // the preview of a view while its button is hovered
    // Where the crosshair's two lines cross the canvas's overlay (while CrosshairCursor is set).
    QPoint crossAt;
    bool crossShown = false;
    QAction *zoomInButton = nullptr, *zoomOutButton = nullptr, *panButton = nullptr, *infoButton = nullptr;

    // --- Drawing new objects and keyboard entry (mavmain_draw.cpp, mavmain_entry.cpp) --------
    // State 2 and the insertion of state 503; the canvas side of drawing.
    std::unique_ptr<NewObjectCommand> newObjects;
    std::unique_ptr<DrawingFeedback> drawingFeedback;
    // The Tegn menu's draw commands and "&Nyt punkt" (Rediger).
    void Punkt1Click();
    void Linie1Click();
    void TegnButtonClick();
    void Linieflgedelt1Click();
    void Spline1Click();
    void Flade1Click();
    void Cirkel1Click();
    void Bue1Click();
    void Pil1Click();
    void Punktroteret1Click();
    void Nytpunkt1Click();
    // "&Oprindelse" of new points: job, initials, date, special (asked).
    void Opgave1Click();
    void Initialer1Click();
    void Dato1Click();
    void Speciel1Click();
    std::array<QAction*, 4> originActions{};
    // "Vælg &speciel" > "Op&rindelse": selects the points of a typed origin.
    void Oprindelse4Click();
    // The drawing pop-up's "&Slet sidste", "&Indtast", "Indtast &dx,dy,dz", "Vi&nkel, afstand".
    void Sletsidste1Click();
    void Indtast1Click();
    void Indtastdxdydz1Click();
    void Vinkelafstand1Click();
    // "Indtast Linjef&ølge": the window "Indtast Linie".
    void IndtastLinieflge1Click();
    TIndtastLinieF* IndtastLinieF = nullptr;
    void buildDrawEntries(QMenu* draw, QMenu* edit);
    void buildOriginEntries(QMenu* par);
    void connectDrawingPopup();
    // A mouse-down in states 2 and 503; false in other states.
    bool drawingMouseDown(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The rubber band of state 2 to the pointer.
    void drawingMouseMove(QPoint pos, Qt::KeyboardModifiers modifiers);
    // The lines of a rubber band on the overlay, replacing the ones drawn before (none: erased).
    void drawRubberBand(const std::vector<QLine>& lines);
    // --- Selection commands and object picking (mavmain_select.cpp) ----------------------------
    ObjectPicker picker;
    // The picks' side of the window: the accept-point dialog, Shape1 and the marks on the overlay.
    PickHost& pickHost();
    std::unique_ptr<PickHost> pickHostImpl;
    // The "&Udvælg" menu, "Fremhæv valgte" and the other selection entries of the menus.
    void buildSelectMenus(QMenu* view, QMenu* edit);
    // The selection tool window's commands by name; empty for the others.
    std::function<void()> selectToolCommand(const QString& name);
    // A left or middle click in states 901, 778, 779 and 907; false in every other state.
    bool selectionMouseDown(QPoint pos);
    // An entry of the hover list in states 901 (its object) and 778 (the point) selects; false
    // in every other state.
    bool selectFromHoverList(const punkttype* point);
    QAction* Fremhvvalgte1 = nullptr; // "Fremhæv valgte"
    void Vlgalle1Click();
    void Fravlgalle1Click();
    void Invertrvalg1Click();
    void Vlgdobbeltpkt1Click();
    void Punktkode1Click();
    void Punktkodeinklgeom1Click();
    void Vlgobjekt1Click(); // state 901
    void VlgPunktClick();   // state 778
    void FravlgPunktClick(); // state 779
    void Vlg1Click();       // state 907: the active code from a picked object
    void Fremhvvalgte1Click();
    void Sidste2Click();
    void Redigrfilter1Click();
    void Gemvalgte1Click();
    // --- Snap and editing switches (mavmain_switches.cpp) ------------------------------------
    void connectSwitches();
    void Snappunkt1Click();
    void Snaplinie1Click();
    void ToolButton14Click();
    void ToolButton18Click();
    void SnapZ1Click();
    void Snapvedflyt1Click();
    void Retvinkells1Click();
    void Snapauto1Click();
    void Acceptrauto1Click();
    void Punktnrauto1Click();
    // "Snap" (Valgte > Diverse): the selected line ends snapped within a typed distance.
    void Snap1Click();
    // The snap tool buttons' images from the switches: snapImageOn when on, snapImageOff off.
    void updateSnapButtonImages();
    static int snapButtonImage(const QAction* button);
    static constexpr int snapImageOn = 18, snapImageOff = 19;

    // --- Moving, copying and deleting; groups; the object tree (mavmain_move.cpp,
    // mavmain_groups.cpp, mavmain_objecttree.cpp) ---------------------------------------------
    // States 101, 102 and 930 over MoveCommand; the canvas side in moveFeedback.
    std::unique_ptr<MoveCommand> moveCommand;
    std::unique_ptr<MoveFeedback> moveFeedback;
    void buildMoveEntries();
    void SletPunkt1Click();
    void FlytPunkt1Click();
    void KopierPunktTekst1Click();
    void FlytObjekt1Click();
    void Rotrobjekt1Click();
    void Sletobjekt1Click();
    // "&Flyt" and "&Kopiér " of the selection (states 102/2 and 102/3).
    void Flyt2Click();
    void Kopir1Click();
    // "&Slet" of the selection, "Kopier valgte" (catalogue lines on the clipboard), the
    // symbol rotation from direction points, turn and pitch.
    void Slet4Click();
    void Kopiervalgte1Click();
    void Rotrpunktudfraretningspunkt1Click();
    void ilfjturnpitch1Click();
    // A left or middle click in states 101, 102, 930, 917 and 948; false in every other state.
    bool moveMouseDown(QPoint pos);
    // The dragged point's lines or the object's outline while state 102 waits for the target.
    void moveMouseMove(QPoint pos);
    // The commands of the tool windows "Redigér Punkt", "Redigér" and "Udvælg" built here.
    std::function<void()> moveToolCommand(const QString& name);
    // Groups: the active group (dialog, or picked in state 917), the selection into a group or
    // out of it, a group selected, the group lock (menu and tool button in step).
    void Aktivgruppe1Click();
    void Aktivgruppeudpeg1Click();
    void Dangruppe1Click();
    void Gruppe1Click();
    void Fjernfragruppe1Click();
    void Gruppels1Click();
    void ToolButton13Click();
    void ToolButton25Click();
    void setGroupLock(bool on);
    void buildGroupEntries();
    // State 917: the picked point's group becomes the active group.
    void pickActiveGroup(QPoint pos);
    QAction* Gruppels1 = nullptr;    // "Gruppe l&ås"
    QAction* ToolButton25 = nullptr; // "Gruppe lås aktiv" (image 18 on, 19 off)
    // The object tree "Vis": "&Vis" picks an object (state 948); Vis4Click lists the selection
    // (mode 511) with the command machine left at rest.
    void Vis3Click();
    void Vis4Click();
    void showObjectTree(int mode, int32_t object);
    // State 948: the tree of the object under the click.
    void pickObjectForTree(QPoint pos);
    TVisObjF* VisObjF = nullptr;
    MarkerShape* Shape4 = nullptr; // the tree's marker on the map

    // --- Transforming the selection, object editing, selection by window, line and polygon
    // (mavmain_transform.cpp, mavmain_objectedit.cpp, mavmain_selectwindow.cpp) -------------
    void buildTransformEntries();
    void Rotr1Click();   // state 501: about a picked centre by two angle points
    // "&Indtast" in state 501: the angle typed in place of the second angle point.
    void typedSelectionRotation();
    void Rotr3D1Click(); // state 949: about a picked axis by a typed angle
    void N2D3D1Click();  // "&2D --> 3D"
    void Projvalgte1Click();          // state 502: onto a picked line, "Projicér valgte"
    void ProjvalgtetilPlan3D1Click(); // state 1509: onto the plane of a picked object
    // With a selection: the result-log heading, the undo copy and the pick state; false when
    // refused.
    bool startSelectionPick(int state, const QString& function, const QString& prompt);
    // The first point of the line or area under the click (single points do not count).
    punkttype* pickedLineStart(QPoint pos);
    // A left or middle click in states 501, 502, 949 and 1509; false in every other state.
    bool transformMouseDown(QPoint pos);
    // A click converted with grid snapping and snapped; z takes a snapped height under "Snap Z".
    QPointF snappedClick(QPoint pos, double& z);
    int firstWindowPoint = 1;    // state 501: 1 centre, 2 first angle point, 0 second

    // --- Common-point and reference-system transformations, the selection between UTM and
    // the national systems (mavmain_transform.cpp; area trans29) ----------------------------
    void Transformr1Click();       // "&Transformér (2D/3D)": the common-point window, point mode
    void KMSTrans1Click();         // "&Transformation": the reference-system dialog
    void pictureTransformClick();  // the picture window's "Trans&formér": picture mode
    // UTM32/33 <-> S34J, S34S, S45B of the selection (zone 1..3, direction -1 or 1).
    void nationalConversionClick(int zone, int direction);
    TtransFrm* transFrm();
    TransformWindowHost transformHost();
    // State 12/11: a click for the transformation table's current row and side.
    void transformTablePicked(double x, double y, double z, const punkttype* snapped);
    TtransFrm* TransFrm = nullptr;
    double rotation3DAngle = 0;  // state 949, radians

    void buildObjectEditEntries();
    std::function<void()> objectEditToolCommand(const QString& name);
    void startObjectPick(int state, const QString& function, const QString& prompt, bool undo);
    // The point under the click (single points only with singlePoints), else the line piece.
    punkttype* pickObjectAt(QPoint pos, bool singlePoints);
    void Vendlinieflge1Click(); // state 900
    void Split2Click();         // state 910
    void Opdelflade1Click();    // state 913
    void Nyobjektkode1Click();  // state 940
    void Nygruppe1Click();      // state 953 (mavmain_groups.cpp)
    void newGroupForPicked(QPoint pos);
    void Tilvektor1Click();     // state 1001
    // A left or middle click in states 900, 910, 913, 940, 953 and 1001; false in every other state.
    bool objectEditMouseDown(QPoint pos);
    void Vendlinie1Click();
    void Lukhuller1Click(); // selects the line ends that leave a gap below a typed distance
    void VendFlader1Click();
    void Split1Click();
    void Split3Click();
    void editSelection(const QString& function, const QString& prompt, SelectedEdit mode);
    void Skiftobjektkode1Click();
    void SkiftkoteZ1Click();
    void Skiftoprindelse1Click();
    void Skifttegnekode1Click();
    void Omnummerr1Click();
    void editTexts(int kind); // 1 size, 2 rotation, 3 justification
    void pointAttributeTexts(PointAttributeText kind);
    void Flytverst1Click();
    QString chosenObjectCode; // "&Ny objektkode" until the pick

    // --- Triangle meshes: PLY and OBJ import, conversion (mavmain_mesh.cpp) ----------------
    void buildMeshEntries();
    void Ply3D1Click();
    void Obj3D1Click();
    void Punkter1Click(); // the stored mesh's vertices as points
    void Flader1Click();  // its faces as closed triangles and quadrangles
    std::optional<QString> chooseMeshFile(const QString& title);
    void importMesh(MeshImport&& mesh);

    void buildGraphicsEntries(QMenu* graphics);
    void Vlgivindue1Click();         // state 1/2
    void Vlgivindueskrm1Click();
    void Vlglangslinjegiven1Click(); // state 512
    void Vlgipolygongiven1Click();   // state 916
    void Startpunkt1Click();
    punkttype* pickedObjectStart(QPoint pos);
    // A left or middle click in states 1/2, 512 and 916; false in every other state.
    bool selectWindowMouseDown(QPoint pos);
    bool polygonOverlap = true; // state 916: whole objects of the points in the polygon
    // --- Photos and sketch mode (mavmain_photos.cpp, mavmain_sketch.cpp) -------------------
    void buildPhotoEntries(QMenu* file);
    // "&Foto": the photo import window, modal, made each time.
    void Foto1Click();
    TFotoImportF* fotoImport = nullptr; // while it is open
    // "Tilkn&yt foto": a photo linked to a picked object (state 102/8).
    void ilknytfoto1Click();
    // The photo viewer "Foto", made at its first use and kept.
    TImage32ViewF* photoViewer();
    TImage32ViewF* Image32ViewF = nullptr;
    // Tegn > "Skitsér": "Aktiv" (state 934), "Størrelse", "Farve", and the two saves.
    void buildSketchEntries(QMenu* draw);
    void SkitserClick();
    void Strrelse2Click();
    void Farve1Click();
    // Saves the canvas with the sketch and its world file: with ask under a chosen name, else
    // under the drawing's first free "_<n>.bmp"; "<file> gemt...", then rest. Gives the file,
    // empty when nothing was saved.
    QString GemSkitsesomBillede(bool ask);
    // The canvas as a picture under a chosen name, no world file.
    void Gembillede1Click();
    // One air-brush dab at a canvas position in state 934; false in other states.
    bool sketchDab(QPoint pos);
    // At the start of a full redraw: a sketch under way is saved ("Skitsering gemt i: ").
    void saveSketchBeforeRedraw();
    bool sketchActive = false;
    SketchPlacement sketchAt; // where the canvas lay when sketching started
    // --- Picture rectangle editing (mavmain_picturebox.cpp) ------------------------------
    // The box over the map canvas (made at its first use, hidden until a frame is shown).
    TRectBox2* pictureBox();
    TRectBox2* RectBox2 = nullptr;
    // After each redraw: the box lies over the active picture while its frame is shown
    // (the picture manager's "&Ramme"), else it is hidden.
    void followPictureBox();
    // The box's paint hook: a moved or resized box becomes the picture's rectangle (state 9999).
    void RectBox1Paint();
    // --- Constructions, point picks and measurements (mavmain_construct.cpp,
    // mavmain_pointpick.cpp, mavmain_measure.cpp) ------------------------------------------
    // The construction dialogs' side of this window, and the dialogs (made on first use).
    ConstructionHost& constructionHost();
    std::unique_ptr<ConstructionHost> constructionHostImpl;
    TKonsPktForm* konsPktForm();
    TaddPktFrm* addPktForm();
    TaddPkt4Frm* addPkt4Form();
    TradFrm* radiusForm();
    TafstFrm* distanceForm();
    TKonsPktForm* KonsPktForm = nullptr;
    TaddPktFrm* addPktFrm = nullptr;
    TaddPkt4Frm* addPkt4Frm = nullptr;
    TradFrm* radFrm = nullptr;
    TafstFrm* afstFrm = nullptr;
    DimensionSettings dimensions;
    // The picks of states 12 and 14 and the positions of the digitizing of state 201.
    PickSlots picks;
    DistanceSums distanceSums;
    int help_int = 100; // height mode, parallel count, random-point count
    void buildConstructionEntries();
    void buildMeasureEntries();
    // The Konstruktion and Målefunktioner tool windows' commands; empty for the others.
    std::function<void()> constructionToolCommand(const QString& name);
    // A click of the states built in these files; false in every other state.
    bool constructionMouseDown(QPoint pos, Qt::MouseButton button);
    bool pointPickMouseDown(QPoint pos, Qt::MouseButton button);
    bool measureMouseDown(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});
    // The mouse over the map while a dialog waits for its new point.
    void constructionMouseMove(QPoint pos);
    // "&Afbryd" of state 201: the polygon closed, the area computed or the distances ended.
    void finishDigitizing();
    // Measuring readouts (mavmain_measure.cpp): the rubber band of state 201 from the last
    // polygon vertex (the distance window's leg while measuring), and visret, the right-angle
    // construction at the pointer: the line from P2 to its end and the prompt " Længde  = ";
    // false when P1 and P2 give no direction.
    void measureMouseMove(QPoint pos, Qt::KeyboardModifiers modifiers);
    bool visret(QPoint pointer, QLine& line);
    // Dialog constructions.
    void Linieforlng11Click();
    void Linieforlng21Click();
    void Cirkelbue2Click();
    void Linie2Click();
    void LinieLinie1Click();
    void Fremskring1Click();
    void CirkCirk11Click();
    void Ortogonal2Click();
    void Polr1Click();
    void Vinkel2linier1Click();
    void Kuglekuglekugle1Click();
    // Multi-click constructions.
    void Konstrcenterlinie1Click();
    void Stationrlinie1Click();
    void CirkCirk21Click();
    void Midtpunkt1Click();
    void Tangent2Cirkler1Click();
    void Kopirparallel1Click();
    void rimLinje1Click();
    void Linieregression1Click();
    void Vlgomfangspolygon1Click();
    void Midtpunktlinjer1Click();
    // State 12 commands.
    void Centrum1Click();
    void Radius1Click();
    void N2pktradius1Click();
    void CirkelLinie1Click();
    void Kasse3pkt1Click();
    void Pyramide3pkt1Click();
    void Kugle4pkt1Click();
    void Tilfldigepunkter1Click();
    void Paste1Click();
    // Selection, text and area commands of the point picks: mirror (12/5), scale (12/6), text
    // file (12/3), the areas from lines and the direction points.
    void Spejling1Click();
    void Skalering1Click();
    void Indlstekstfil1Click();
    void Profil1Click();    // 12/9: the selected points along a picked line
    void Tvrprofil1Click(); // 12/13: the section through the selected lines
    void Arealauto1Click();
    void Danfladerfralinier1Click();
    // Areas from the selected lines, by identifier texts or face by face (both commands).
    void areasFromLinesCommand(bool withIdentifiers);
    void Danretningspunkt1Click();
    // Koordinatnet: "Dan net" (12/2) and "Kvadratnet" (12/22) over a picked rectangle.
    void Dannet1Click();
    void Kvadratnet1Click();
    int netSizeIndex = 0; // 0 "100km" .. 4 "100m"
    // Digitizing and measuring.
    void Vlgipolygon1Click();
    void Arealpunkter1Click();
    void Afstand1Click();
    void Punkt2Click();
    void Afstand2D1Click();
    void Afstand3D1Click();
    void Arealflade1Click();
    void Afstandlinie1Click();
    // "Vis kote" (state 1005): the terrain height at a click, while a terrain grid is loaded or
    // triangles are selected.
    void Viskote1Click();
    bool digitizeOverlap = true, digitizeInside = true; // state 201: the polygon selection's choice
    // The objects the first picks of the multi-click constructions took (checked again
    // against the drawing at the next click).
    PointLink picked1, picked2;

    // --- Solids and 3D constructions (mavmain_solids.cpp) ----------------------------------
    void buildSolidEntries();
    void Boksbh1Click();            // "Bo&ks (b,h)": state 942, no height
    void Kasse1Click();             // "&Kasse (b,l,h)": 942
    void Pyramide1Click();          // "&Pyramide (b,l,h)": 943
    void Kugle1Click();             // "K&ugle (r)": 945
    void Spiral1Click();            // "&Spiral": 946
    void Orto3D1Click();            // "Cylinder": 952
    void Omdrejningsobjekt1Click(); // "Omdrejnings-objekt": 950
    void testM1Click();             // "&Omfangs-objekt"
    void Parametriskobjekt1Click(); // "Pa&rametrisk objekt": TCalcExp, its click 603/1
    void Linjeflade1Click();        // "Linje/flade (3D)": 507
    void LinjeLinje3D1Click();      // "Linje/linje (3D min. afstand)": 508
    void Linjefrapunkter3D1Click(); // "Linje fra punkter (3D)"
    void Konvertrkoder1Click();     // "K&onvertér koder"
    void IndstInfo3Click();         // "&Indsæt Info"
    void Dan3Dgridfil1Click();      // "Dan Asc &grid-fil": window pick 1/7
    void Projpunktflade3D1Click();   // "Proj. punkt/flade (3D)": 509
    void LinjefladeGruppe3D1Click(); // "Linje/flade - Gruppe (3D)": 510
    void Skrtrekanter1Click();       // "Flade/trekanter (3D)": 977
    void Ortogonal3D1Click();        // "Ortogonal 3D": 9491
    void Planfrapunkter3D1Click();   // "Flade fra punkter (3D)"
    void Quadblok1Click();           // "Quadblok"
    void N3D2Click();                // "3&D" of Rediger > Ob&jekt: 944
    void Triangulr1Click();          // "&Triangulér" of Rediger > Ob&jekt: 951
    ExtrudeMethod extrudeMethod = ExtrudeMethod::Absolute;
    double extrudeValue = 10;
    bool extrudeTop = false;
    bool spaceMouseDown(QPoint pos, Qt::MouseButton button);
    void orthogonal3DRounds();
    Vec3D orthoEnd, cutNormal; // state 9491's second pick; state 977's plane normal
    // The grid file over the dragged window (writeTerrainAscGrid).
    void writeTerrainAscGrid(QPointF a, QPointF b);
    // "Billedstørrelse" for the picture in the slot (nothing without one).
    void PictSizeAdjust(int slot);
    bool solidsMouseDown(QPoint pos, Qt::MouseButton button);
    // A solid's click: on the grid, snapped, with the active height (or the terrain's).
    FigurePoint solidClickPosition(QPoint pos, bool terrainHeight);
    enum class SolidPlan { FlatBox, Box };
    SolidPlan solidPlan = SolidPlan::Box;
    double solidWidth = 10, solidLength = 10, solidHeight = 10; // kept between commands
    double sphereRadius = 10, spiralRadius = 10, spiralHeight = 10;
    bool spiralConical = false;
    int revolutionSteps = 5;
    Vec3D axisStart;                   // states 950 and 952: the first pick
    std::array<Vec3D, 2> spaceLine{};  // states 507 and 508: the first line
    TCalcExp* calcExp = nullptr;       // the latest parametric window (its click reads it)
  protected:
    void closeEvent(QCloseEvent* event) override;
    // The tool windows follow the main window (mavmain_toolwindows.cpp).
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // Status tips (the long part of a hint) go to panel 2 (DisplayHint).
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void startPictureClicks(int state, const QString& function);
    void startActivePictureMove(int subState, const QString& function);
    void buildMenus();
    void createTimers();
    void styleHoverLabel();
    void timersBeforeRedraw();
    void timersAfterRedraw();
    QColor hoverFontColour;
    void createOwnDialogs();
    void buildResultMenu(QMenu* menu);
    void buildPopupMenus();
    void applyLargeToolBar();
    void fitToScreen();
    void checkGridSnap();
    void switchCode(bool on);
    void openCanvasPopup(QMenu* menu, QPoint globalPosition);
    void Image1MouseDown(QMouseEvent* event);
    // The Shift-drag pan, in any state: a Shift+left press grabs the map, moves with Shift
    // held carry it, the release moves the window by the drag and redraws. The command under
    // way goes on as it was.
    void Image1MouseMove(QMouseEvent* event);
    void Image1MouseUp(QMouseEvent* event);
    void clearReferences();
    // View navigation (mavmain_view.cpp).
    void setupNavigation();
    void buildViewMenu(QMenu* menu);
    void buildViewToolButtons();
    void addNavigationPopupEntries(QMenu* popup, bool accelerated);
    bool navigationMouseDown(QPoint pos);
    void navigationMouseMove(QPoint pos, Qt::MouseButtons buttons);
    void navigationMouseUp(QPoint pos);
    void windowPickDown(QPoint pos);
    void windowPickSecond(QPoint pos);
    void zoomWindowRelease(QPoint pos);
    void drawPickRectangle(QPoint lastEnd);
    void drawCrosshair(bool show, QPoint at);
    void showNewWindow();
    void reanchorRubberBand();
    void putNavigationButtonsDown(QAction* down);
    void takeViewSnapshot();
    void showViewPreview(int view, QWidget* button);
    QSize canvasPixels() const;
    QRgb canvasPixel(int x, int y) const;
    bool navigationFilter(QObject* watched, QEvent* event);
    int statusPanelAt(int x) const;
    void takeCanvasSize();
    bool isPictureFile(const QString& file) const;
    void openDroppedPicture(const QString& file);

    QLabel* panels[3] = {nullptr, nullptr, nullptr};
    TRecentFileList2* recent = nullptr;
    TDragFilesTrg* drop = nullptr;
    QString lastScaleText = QStringLiteral(" ");
    InfoPickEditors* infoEditors = nullptr;
    std::unique_ptr<InfoPickEditors> recordEditors;
    std::unique_ptr<DialogServices> dialogServicesImpl;
    std::unique_ptr<CommandServices> commandServicesImpl;
    QToolBar* toolBar = nullptr;
    QRect savedBounds; // the window before "Fuld skærm"
    bool savedMaximised = false;

    // --- Web services (mavmain_web.cpp) -------------------------------------------------------
  public:
    // The map update of every active map service for the view (Ctrl-W); refused while one runs.
    void WMSUpdate1Click();
    // Cancels a running map update: nothing of it is loaded.
    void cancelWMSUpdate();
    web::WmsViewRun* runningWmsUpdate() const { return wmsRun; }
    // Feature information at the next click (state 1002), and the current map service's
    // capabilities, shown in the text window.
    void WMSInfo1Click();
    void WMSIndhold1Click();
    // The coverage of the view from the first active coverage service, saved where the user
    // confirms and loaded as the terrain grid.
    void WCSUpdate1Click();
    QObject* runningCoverage() const { return wcsRun; }
    // The map service list window, made on first use.
    void WEBMapServer1Click();
    web::TWMSListF* wmsListForm = nullptr;
    // Web services: the feature and coverage service list windows, made on first use; the
    // capabilities of the current feature service in the text window; the view fitted to a map
    // service's box and its map fetched.
    void WFSadmin1Click();
    void WCSadmin1Click();
    void WFSIndhold1Click();
    void WMSFitMap(const WMS_Type& svc);
    // State 524: each click asks the national elevation service for the height there (model 0
    // terrain, 1 surface) and makes it the active height; no answer keeps the active height.
    void KoteDatafordeler1Click(int model);
    QObject* runningHeightQuery() const { return heightQuery; }
    // "Stedbestemt Information", made on first use: its "&Udpeg" starts state 521, where each
    // click asks the active tab's question about the place and outlines its 10 km cell.
    void showPlaceInfo();
    web::TrestF* placeInfoForm = nullptr;
    web::TWFSListF* wfsListForm = nullptr;
    web::TWCSListF* wcsListForm = nullptr;
    // The feature update of every active feature service for the view, and for a rectangle
    // picked with two clicks (window pick 9); refused while one runs. The answers are imported
    // only when every request has succeeded.
    void WFSUpdate1Click();
    void WFSUpdateAreaClick();
    void startWfsRun(QPointF corner1, QPointF corner2);
    // "Hent WMS-område": the map of a rectangle picked with two clicks (window pick 6), at a
    // pixel size the user gives, saved where the user confirms with its world file and shown.
    void WMSUpdateAreaClick();
    void wmsAreaPicked(QPointF corner1, QPointF corner2);
    QObject* runningWmsArea() const { return wmsAreaRun; }
    web::WfsRun* runningWfsUpdate() const { return wfsRun; }
    // The web answer under way in the text window, or null.
    QObject* runningWebAnswer() const { return webAnswer; }
    // The map of one service (index in the list, active or not) for the view: the "WEB"
    // window's drop-down.
    void WMSUpdateOne(int index);
    // "Opdatér &valgte områder": one map of the current service per selected area (areas
    // closed by a point of kind 8), at a pixel size the user gives; shown or only stored.
    void Opdatrvalgteomrder1Click();
    // The coverage of a rectangle picked with two clicks (window pick 12) from the current
    // coverage service, at a cell size the user gives, saved where the user confirms and
    // loaded as the terrain grid.
    void WCSOpdatromrde1Click();
    void getWCSArea(int index, double xmin, double ymin, double xmax, double ymax);
    // "Projicér koter (Datafordeler)": each selected point (at most 100) gets the height the
    // national elevation service gives at its position; a point without an answer keeps its
    // height.
    void ProjicrkoterDatafordeler1Click();
    QObject* runningHeightProjection() const { return heightProjection; }
    // The "WEB" tool window's commands.
    std::function<void()> webToolCommand(const QString& name);
    // The 3D viewer's drape from the first active map service: "WMS" of the viewer window
    // enabled with the service's name as its hint, or "WMS ikke aktiv"; the picture of the
    // view (viewArea) or of the terrain file's extent fetched without blocking, then handed to
    // then ("-" when there is none or the download failed).
    void prepareViewerDrape(Tmav3dF& dialog);
    void fetchViewerDrape(const QString& terrain, bool viewArea, std::function<void(const QString&)> then);
    QObject* runningViewerDrape() const { return viewerDrape; }

  private:
    bool webMouseDown(QPoint pos);
    void WMSInfo(int x, int y);
    void showWebAnswer(const QString& caption, const QString& url, const QString& login, const QString& password,
                       bool basicAuth);
    bool wmsListReady();
    QObject* webAnswer = nullptr;
    QObject* wcsRun = nullptr;
    QObject* heightQuery = nullptr;
    QObject* heightProjection = nullptr;
    QObject* viewerDrape = nullptr;
    // The elevation query at map position at, in url; false (and said so) when the settings
    // lack the service's address or the position has no geographic coordinates.
    bool heightQueryUrl(QPointF at, bool surface, QString& url, QString& password);
    void startWmsRun(int only);
    void startCoverageDownload(const WCS_Type& svc, const QString& url, bool basicAuth, const QString& fileName);
    // The first click of a rectangle picked on the canvas (state 1/subState) for functionText.
    void startAreaPick(int subState, const QString& functionText);
    void askHeight(QPoint pos);
    void weatherAt(QPoint pos);
    void buildWebEntries();
    void HandleWMSRunFinished();
    void enableWMSFunctions(bool enabled);
    web::WmsViewRun* wmsRun = nullptr;
    void HandleWFSRunFinished();
    void enableWFSFunctions(bool enabled);
    web::WfsRun* wfsRun = nullptr;
    QObject* wmsAreaRun = nullptr;
    QElapsedTimer wfsStopwatch;
    QAction *wfsUpdateAction = nullptr, *wfsAreaAction = nullptr;
    QAction* wmsUpdateAction = nullptr;
    QAction* wmsInfoAction = nullptr;
    QAction* wmsAreaAction = nullptr;
    QAction* wmsSelectedAction = nullptr;
};

} // namespace kvp
