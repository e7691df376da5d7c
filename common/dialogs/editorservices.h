#pragma once
// What the shared windows need of the graphic editor's main window and tool windows. The
// editor implements these interfaces and registers them at start; until then the windows
// do without (no owner to centre on, no status line, no drawing to summarise).
#include <QList>
#include <QString>

class QWidget;

namespace kvp {

// The editor's shell: its main window and its command state.
class EditorShell {
  public:
    virtual ~EditorShell() = default;
    // The main window that dialogs centre on.
    virtual QWidget* mainWindow() = 0;
    // The first panel of the status bar (wr_status: also logged).
    virtual void wr_status(const QString& text) = 0;
    // The stop flag of long loops.
    virtual void setAbortRequested(bool on) = 0;
};

// The registered shell, or null.
EditorShell* editorShell();
// Registers shell (null: none); the caller keeps ownership. Gives the previous one.
EditorShell* setEditorShell(EditorShell* shell);

// One used code of the drawing's points, as the code picker lists it.
struct UsedCode {
    QString code;
    QString text; // the code table's description, or the search's text for a code it lacks
};

// The drawing's used codes and the code table, for the object-code picker.
class ObjectCodeSource {
  public:
    virtual ~ObjectCodeSource() = default;
    // Rebuilds the used-code list from all points of the drawing: the codes the code table
    // holds (in list order), and the codes it does not hold.
    virtual void buildUsedCodeList(QList<UsedCode>& inTable, QList<UsedCode>& notInTable) = 0;
    // Row of code in the code table (0 is the template row), -1 when it is not there;
    // description gets the row's description.
    virtual int findCode(const QString& code, QString& description) = 0;
};

// The drawing in memory, as the editor's about box summarises it.
class DrawingSummary {
  public:
    virtual ~DrawingSummary() = default;
    struct Position {
        double xp = 0; // internal westward plane coordinate, metres
        double yp = 0; // internal northward plane coordinate, metres
        double z = 0;  // height, metres (undefReal: none)
        bool selected = false;
    };
    virtual QString catalogueFile() const = 0;
    virtual int pointCount() const = 0;
    virtual int textCount() const = 0;
    virtual int infoLineCount() const = 0;
    virtual int selectedCount() const = 0;
    // The file of the loaded terrain grid; empty when none is loaded.
    virtual QString terrainGridFile() const = 0;
    // Background pictures whose Used flag is set.
    virtual int usedPictureCount() const = 0;
    // Positions of the visible points and texts.
    virtual QList<Position> visiblePositions() const = 0;
};

} // namespace kvp
