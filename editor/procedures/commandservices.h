#pragma once
// What the selection, grid, height and file procedures need of the editor beyond the services
// of drawingservices.h: the shared choice dialog, the object-code picker, the double-point
// form, the three-way save question, the information window and plain messages, the third
// status panel, the stroking of texts and symbols, the clipboard, and letting the window
// process messages during long loops. One more small interface, installed beside the others
// (setCommandServices); tests install a double.
//
// Until the editor installs its own, a headless stand-in answers for a program without
// windows: the code picker and the save question go through the suite's message layer
// (platform/messages.h), messages to its message box, status texts to the debug log; the
// choice and option dialogs count as closed without OK, nothing is stroked, and the clipboard
// is Qt's when a GUI application runs (otherwise nothing is copied).
//
// Also here: the input dialog's number prompts over DialogServices::InputText.
#include "platform/messages.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kvp {

struct DrawingState;
struct punkttype;
struct txt_type;


// The fields of the form "Vælg dobbeltpunkter" (tolerances in metres).
struct DoublePointOptions {
    double planeTolerance = 0.001;  // "Max. afstand i plan"
    double heightTolerance = 0.001; // "Max. højdedifferns"
    bool checkHeight = false;       // "Tjek kote"
    bool sameNumber = false;        // "Vælg kun punkter med samme punktnr"
    bool texts = false;             // "Tekster"
    bool skipFirst = true;          // "Vælg ikke første punkt"
    bool pointObjectsOnly = false;  // "Vælg kun punkt-objekter"
};

class CommandServices {
  public:
    virtual ~CommandServices() = default;
    // The choice dialog "Valg" with one radio group of items, the preset item selected:
    // the chosen item (0-based), or -1 when it was closed without OK.
    virtual int chooseItem(const QStringList& items, int preset) = 0;
    // The object-code picker "Kode" over the codes of d's points: the chosen code (the text
    // before " | ", trimmed; it may hold "*" and "?"), or nullopt after Cancel or when there is
    // nothing to pick.
    virtual std::optional<QString> getObjCode(DrawingState& d) = 0;
    // The form "Vælg dobbeltpunkter": the options after OK, nullopt when closed without OK.
    virtual std::optional<DoublePointOptions> askDoublePointOptions() = 0;
    // The editor's save question with "&Ja", "&Nej", "&Afbryd": confirmYes, confirmNo or
    // confirmCancel (also for the close box).
    virtual int confirm_win(const QString& question) = 0;
    // The information window; "#" splits the text into lines.
    virtual void info_win(const QString& text) = 0;
    // A plain message box.
    virtual void showMessage(const QString& text) = 0;
    // The third panel of the status bar; also logged.
    virtual void wr_status2(const QString& text) = 0;
    // The hourglass cursor on or off.
    virtual void setBusy(bool busy) = 0;
    // Lets the window process pending messages (long loops call it now and then).
    virtual void processMessages() = 0;
    // Strokes the text, or the symbol of the single point, into vector lines that are added to
    // d as new points (one of the two is null).
    virtual void Vektor_txt(DrawingState& d, txt_type* text, punkttype* point) = 0;
    // Puts text on the clipboard; false when there is no clipboard.
    virtual bool setClipboardText(const QString& text) = 0;
};

// The services in use (never null).
CommandServices& commandServices();
// The headless stand-in, for an editor that replaces only some of its answers.
CommandServices& headlessCommandServices();
// Installs services (nullptr: the headless stand-in; the caller keeps ownership); gives the
// previous ones.
CommandServices* setCommandServices(CommandServices* services);

class ScopedCommandServices {
  public:
    explicit ScopedCommandServices(CommandServices& services) : m_previous(setCommandServices(&services)) {}
    ~ScopedCommandServices() { setCommandServices(m_previous); }
    ScopedCommandServices(const ScopedCommandServices&) = delete;
    ScopedCommandServices& operator=(const ScopedCommandServices&) = delete;

  private:
    CommandServices* m_previous;
};

// --- Number prompts (the input dialog) -----------------------------------------------------

// Asks with the default written "%<width>.<decimals>f" until the answer is a number (a ","
// counts as "."); nullopt after Cancel. An answer of dashes (a missing value) counts as
// cancelled, as it gives no number.
std::optional<double> inputReal(const QString& prompt, double defaultValue, int width = 8, int decimals = 3);
// Asks until the answer is a whole number; nullopt after Cancel.
std::optional<int> inputInteger(const QString& prompt, int defaultValue);

} // namespace kvp
