#pragma once
// The graphic editor's main window: the map canvas (a back buffer drawn by the renderer and an
// overlay for rubber-band figures, both shown in paintEvent), menus, tool bar and the three
// status panels; it wires the command machine, the undo store and the file commands. Menu
// entries of commands not built yet are present and disabled.
#include "editor/procedures/drawingservices.h"
#include "editor/render/renderer.h"
#include "editor/shell/commandmachine.h"
#include "editor/shell/mavkeys.h"

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QMenu;

namespace kvp {

class TRecentFileList2;
class TDragFilesTrg;
class DrawingSummary;

// The drawing's counts and visible positions as the about box shows them; reads d while
// the summary lives.
std::unique_ptr<DrawingSummary> summaryOf(const DrawingState& d);

// The placement of a picture of width x height pixels from its world file (pixel sizes,
// rotation terms, centre of the upper-left pixel as easting, northing): rect in internal axes
// (metres), ordered low to high. The rotation terms are not applied. False for a file that
// cannot be read or lacks the six numbers or a pixel size.
bool readWorldFile(const QString& fileName, int width, int height, view_type& rect);

inline constexpr int maxPictures = 1024;       // pictures loaded at once
inline constexpr int maxPicturePixels = 16000; // largest width or height of a picture

class MapCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit MapCanvas(QWidget* parent = nullptr);
    QImage Bitmap;     // the back buffer
    QImage drawBitmap; // rubber-band overlay (transparent)
  signals:
    void mouseDown(QMouseEvent* event);
    void resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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
    // Replaces the drawing by a catalogue (get_data), with the picture and photo lists beside
    // it; the undo snapshots of the old drawing are freed.
    void readCatalogue(const QString& file);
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
    void Undotilfra1Click();
    void Kopier1Click();
    void Exit1Click();
    void Tilpas1Click();
    void InfoButton1Click();
    // "Tekst &Editor": the catalogue (saved first) or a chosen file in the text editor.
    void TekstEditor1Click();
    // "&Projekt genvej": a desktop entry that starts Mavmain on the project folder and the
    // catalogue; gives the file written, empty on failure (the error is shown).
    QString ProjektGenvej1Click();
    // "&Om Mav...": the about box over the drawing.
    void OmMav1Click();
    // The folder of the project shortcut; empty: the user's desktop (tests set their own).
    QString shortcutFolder;

    // ShellView.
    void setPanel(int panel, const QString& text) override;
    void setCanvasCursor(int slot) override;
    QString scaleText() override;
    void redraw() override { plotpunkter(0); }

    // ShellServices.
    void copyUndoData(DrawingState& d, const QString& label) override;
    void wr_status(const QString& text) override { machine.wr_status(text); }
    void showKShape(const QString&, int, int) override {}
    void hideKShape() override {}
    bool select_line(DrawingState&, double&, double&, double&, punkttype*&, bool) override { return false; }
    void setCrossMenuChecked(bool) override {}
    bool abortRequested() override { return false; }

    // RenderServices.
    void plotpunkter(int mode) override;
    void RotateBitmap32(int, double) override {}

    // PictureServices: the next slot after pictureCount, placed by the world file when there
    // is one (located). 1: not a picture that loads; 2: maxPictures loaded; 3: larger than
    // maxPicturePixels. Terrain models are not built: getDTMFile shows that it cannot read.
    int openPicture(DrawingState& d, const QString& fileName) override;
    void getDTMFile(DrawingState& d, const QString& fileName) override;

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
    std::array<QAction*, 4> keyActions{};      // auto accept, auto snap, hover labels, mini views
    std::array<QAction*, 10> displayActions{}; // symbols .. pictures

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildMenus();
    void Image1MouseDown(QMouseEvent* event);
    void clearReferences();
    void takeCanvasSize();
    bool isPictureFile(const QString& file) const;
    void openDroppedPicture(const QString& file);

    QLabel* panels[3] = {nullptr, nullptr, nullptr};
    TRecentFileList2* recent = nullptr;
    TDragFilesTrg* drop = nullptr;
    QString lastScaleText = QStringLiteral(" ");
};

} // namespace kvp
