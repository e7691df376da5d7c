#pragma once
// Info lines of points and texts as the editor's dialogs show them, and the small modal
// dialog "Info linier" that the text dialog, the new-text dialog and the main window use to
// enter them.
//
// A record's info lines are a chain in the drawing's info list: the record's info link is
// the chain's first line, and the chain runs on through next up to the line that starts the
// next chain (seqStart). A chain may be carried by several records (a catalogue gives every
// record the latest chain before it), so an edit never changes a chain in place: the edited
// record gets a new chain, and the old one is freed only when no record carries it any more.
//
// In a grid a line shows as a name and a value: "90 Navn:Data" as "Navn" and "Data". A line
// without a colon, or with its first colon before character 5, shows whole under a running
// number. Rows are joined back as "name : value" (the value alone when the name is empty)
// and stored through newInfoLine with kind 90. A row the user did not change gives back its
// line exactly as it was, so viewing and confirming never rewrites a line.
#include "editor/procedures/drawingstate.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace kvp {

// --- Lines and rows -----------------------------------------------------------------------

// The lines of the chain that starts at first (none for null).
QStringList infoChainLines(const infotype* first);

// One grid row: name and value, as shown.
struct InfoRow {
    QString name, value;
    bool numbered = false; // the name is a running number, the value the whole line
};
// The row of one line; runningNumber counts the lines shown under a number (raised here when
// this one is).
InfoRow splitInfoLine(const QString& line, int& runningNumber);
// The line of a row: name and value trimmed, "name : value", or the value alone when the
// name is empty; empty when both are.
QString joinInfoRow(const QString& name, const QString& value);

// One line to store: the text as newInfoLine takes it (kind 90), or, with verbatim, a line
// kept exactly as it was, with its own kind.
struct InfoLineEntry {
    QString text;
    int32_t kind = 90;
    bool verbatim = false;
    int sourceIndex = -1; // position in the record's chain of a verbatim line
};

// A new chain of the lines at the end of the info list; gives its first line (null for no
// lines). The chain is not left queued for the next new point or text: the drawing's latest
// chain and the chain flag are what they were before (unless that chain was freed).
infotype* buildInfoChain(DrawingState& d, const QList<InfoLineEntry>& lines);
infotype* buildInfoChain(DrawingState& d, const QStringList& lines); // each with kind 90
// True when the entries are the chain's own lines, unchanged and in order.
bool entriesAreChain(const QList<InfoLineEntry>& entries, const infotype* first);
// Frees the chain that starts at first unless a point or text (deleted ones included) still
// carries it. Gives whether it was freed.
bool releaseInfoChain(DrawingState& d, infotype* first);

// --- Grids --------------------------------------------------------------------------------

// Fills a two-column grid with the rows of a chain, one empty row after them; each row
// remembers the line it came from.
void fillInfoGrid(QTableWidget* grid, const infotype* first);
// The lines of a grid's rows in their shown order (rows with both cells empty skipped): a row
// that still reads as filled gives its line verbatim; a row under an unchanged running number
// gives its value alone; any other row name and value joined.
QList<InfoLineEntry> infoGridEntries(const QTableWidget* grid);

// --- TpktInfoFrm ---------------------------------------------------------------------------

// "Info linier": a grid of 24 rows ("Navn", "Data"), or in memo use a line editor in its
// place, with "Gem eksisterende info" shown on request. Opens centred on its owner.
class TpktInfoFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TpktInfoFrm(QWidget* owner = nullptr);

    // Memo use: the memo in place of the grid.
    void setMemoUse(bool on);
    void setMemoLines(const QStringList& lines);
    // The memo's lines (a last line break makes no empty line; an empty memo gives none).
    QStringList memoLines() const;
    // The grid rows joined (joinInfoRow) in their shown order, empty rows skipped.
    QStringList gridLines() const;

    QTableWidget* StringGrid1;
    QPlainTextEdit* Memo1;
    QCheckBox* CheckBox1; // "Gem eksisterende info", hidden unless the caller shows it
    QPushButton* OKButton;
    QPushButton* CancelButton;
};

inline constexpr int infoFormRows = 24; // data rows of the grid of TpktInfoFrm

} // namespace kvp
