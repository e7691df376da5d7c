#pragma once
// What the drawing procedures need of the rest of the graphic editor: the shell and its
// command machine, the renderer, the picture and terrain loaders, and the editor's dialogs.
// Four small interfaces that the editor implements and installs at start
// (setDrawingServices); tests install doubles that record what was asked and answer as
// scripted.
//
// Until the editor installs its own, a headless stand-in answers each call honestly for a
// program without windows: questions go through the suite's message layer
// (platform/messages.h: a test's ScriptedPresenter, else "no"), errors to its error report,
// status texts to the debug log; there is no undo copy, no redraw, no line selection of the
// shell, and opening a picture fails with pictureServiceMissing.
//
// (The shared windows have their own view of the shell in common/dialogs/editorservices.h,
// which lives in the widget library; this core library cannot use it. The editor's shell
// class implements both.)
#include <QString>

#include <optional>

namespace kvp {

struct DrawingState;
struct punkttype;

// --- Shell and command machine ---------------------------------------------------------------
class ShellServices {
  public:
    virtual ~ShellServices() = default;
    // When undo is on: takes the next undo level of d (the oldest dropped past 5), stores
    // label for it and deep-copies d's four lists into its slot (selected cleared in the
    // copies). Called by every command before its first change of the drawing.
    virtual void copyUndoData(DrawingState& d, const QString& label) = 0;
    // The first panel of the status bar; also logged.
    virtual void wr_status(const QString& text) = 0;
    // Shows the main window's marker at a screen position (pixels) with the point number as
    // hint; hideKShape hides it.
    virtual void showKShape(const QString& number, int column, int row) = 0;
    virtual void hideKShape() = 0;
    // Marks one screen position (pixels) on the map as selected, until the next redraw.
    virtual void show_selected(int column, int row) {
        (void)column;
        (void)row;
    }
    // The shell's line selection at the map position (x, y) (internal axes, metres): a line,
    // arc or spline piece (arcs and splines with the flag) within the pick tolerance. Gives
    // true when found, with the position on it in x, y, z and the piece's end point; sets
    // d.objectCounter.
    virtual bool select_line(DrawingState& d, double& x, double& y, double& z, punkttype*& point,
                             bool arcsAndSplines) = 0;
    // The last select_line hit an area's closing segment (from its digit-8 point back to its
    // first point): the point it gave is then the segment's start, not its end.
    virtual bool closingSegmentPicked() const { return false; }
    // The check mark of the view menu's coordinate-cross item (Viskryds1).
    virtual void setCrossMenuChecked(bool checked) = 0;
    // The stop flag of long loops.
    virtual bool abortRequested() = 0;
};

// --- Renderer --------------------------------------------------------------------------------
class RenderServices {
  public:
    virtual ~RenderServices() = default;
    // The full redraw; mode 0 ordinary, 3 before stroking texts.
    virtual void plotpunkter(int mode) = 0;
    // Turns the bitmap of picture slot (1..1025) by rotation (radians, counter-clockwise on the
    // screen) and sets its Rect to the turned placement.
    virtual void RotateBitmap32(int slot, double rotation) = 0;
};

// --- Pictures and terrain --------------------------------------------------------------------
inline constexpr int pictureServiceMissing = -1; // openPicture of the headless stand-in

class PictureServices {
  public:
    virtual ~PictureServices() = default;
    // Opens a raster picture (and its world file) into a new slot of d, makes it
    // d.curPicture and sets the slot's located flag when the position came with it.
    // Gives 0 on success, another code on failure.
    virtual int openPicture(DrawingState& d, const QString& fileName) = 0;
    // Loads a terrain model and renders it into the slot named "DHM_Pict".
    virtual void getDTMFile(DrawingState& d, const QString& fileName) = 0;
};

// --- Dialogs ---------------------------------------------------------------------------------

// The options of the "Snap Punkt" dialog, preset by the caller and stored back on OK.
struct SnapPointOptions {
    bool snap3D = false;
    bool snapOffset = false;
    double snapOffsetN = 0, snapOffsetE = 0, snapOffsetZ = 0; // metres
    bool samePointNumber = false; // a point made at the snapped point takes its number
};

// The options of the "Snap Linie" dialog, preset by the caller and stored back on OK.
// questionOnly: show only the question "Acceptér linje".
struct SnapLineOptions {
    bool snapInsert = false, snapMidpoint = false, snap3D = false, snapPerp = false;
    double snapPerpDist = 0;  // metres
    double snapLineAngle = 0; // degrees
    bool questionOnly = false;
    bool snapAngle = false; // the placed symbol or text takes snapLineAngle
    bool angleMode = false; // a text is placed: offer the angle and the sideways distance
};

class DialogServices {
  public:
    virtual ~DialogServices() = default;
    // The shared yes/no accept dialog: true for "&Ja".
    virtual bool accept_win(const QString& message) = 0;
    virtual bool accept_2(const QString& info1, const QString& info2, const QString& message) = 0;
    // The suite's error window.
    virtual void ShowError(const QString& text) = 0;
    // The error window without its check box: a report the user cannot silence (a refused
    // command must say so every time). Without windows the same as ShowError.
    virtual void ShowErrorUnsilenced(const QString& text) { ShowError(text); }
    // The input dialog: the answer, or nullopt after Cancel.
    virtual std::optional<QString> InputText(const QString& defaultText, const QString& prompt) = 0;
    // "Snap Punkt" beside a screen position (pixels): true on OK (options stored back).
    virtual bool acceptSnapPkt(const QString& number, const QString& code, double height, int column, int row,
                               SnapPointOptions& options) = 0;
    // "Snap Linie" with the segment's two point numbers: true on OK (options stored back).
    virtual bool acceptSnapLin(const QString& firstNumber, const QString& secondNumber, int column, int row,
                               SnapLineOptions& options) = 0;
    // The calculation result log (nothing when it is not active).
    // True when the log is open and recording (commands that ask for a heading first).
    virtual bool resultLogActive() { return false; }
    virtual void writeResultHeading(const QString& name) = 0;
    virtual void writeResultLine(const QString& text, int newPage) = 0;
    // first, second: the point's xp and yp (metres); the log writes them in the user's order.
    virtual void writeResultPoint(const QString& label, const QString& number, double first, double second,
                                  double height) = 0;
};

// --- Installing them -------------------------------------------------------------------------

// A null member means the headless stand-in for that group.
struct DrawingServices {
    ShellServices* shell = nullptr;
    RenderServices* render = nullptr;
    PictureServices* pictures = nullptr;
    DialogServices* dialogs = nullptr;
};

// The services in use (never null).
ShellServices& shellServices();
RenderServices& renderServices();
PictureServices& pictureServices();
DialogServices& dialogServices();

// The headless stand-in's dialogs, for an editor that replaces only some of them.
DialogServices& headlessDialogServices();

// Installs services (the caller keeps ownership); gives the previous set.
DrawingServices setDrawingServices(const DrawingServices& services);

// Puts services in place for the life of a scope (tests).
class ScopedDrawingServices {
  public:
    explicit ScopedDrawingServices(const DrawingServices& services)
        : m_previous(setDrawingServices(services)) {}
    ~ScopedDrawingServices() { setDrawingServices(m_previous); }
    ScopedDrawingServices(const ScopedDrawingServices&) = delete;
    ScopedDrawingServices& operator=(const ScopedDrawingServices&) = delete;

  private:
    DrawingServices m_previous;
};

} // namespace kvp
