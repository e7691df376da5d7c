#pragma once
// The editor's calculation result log: the lines that document what the computations did
// (constructed points, intersections, distances, transformations), paged like a printed
// listing and saved by the user as a result file. One log per editor process, owned by the
// main window; the computations reach it through DialogServices::writeResult*.
//
// The log is closed, open and recording ("active"), or open and paused. Every write does
// nothing unless the log is open and active, so callers write unconditionally.
//
// Each stored line is 7 blanks followed by the text without its trailing blanks; no form
// feed or other control character is written. Settings are read from the suite tables at
// each write: angle unit (entry 1), coordinate system (2), plane decimals (7), page length
// (10), page headers (35), height decimals (123), result extension (153), the job and the
// axis order.
#include "common/data/suitestate.h"
#include "platform/textfile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class QWidget;

namespace kvp {

inline const QString resultLogTitle = QStringLiteral("Kvp Grafisk Editor, version: 2026.06.01");
inline const QString resultActiveHint = QStringLiteral("Resultatfil aktiv");
inline const QString resultInactiveHint = QStringLiteral("Resultatfil IKKE aktiv");
inline const QString resultSaveQuestion = QStringLiteral("Skal resultatfil gemmes");
inline constexpr int resultIndent = 7;       // blanks in front of every stored line
inline constexpr int resultSeparatorWidth = 60;

// Where page headers go, from entry 35: "JA" (also "J", "1") a header on every page with a
// page break after each full page, "S1" one header on the first page only, anything else
// ("NEJ") none.
enum class ResultPageHeaders { EveryPage, FirstPage, None };
ResultPageHeaders resultPageHeaders(const QString& entry35);

enum class ResultSaveStatus {
    NotOpen,   // there was no log
    Saved,     // written; the log is closed
    Cancelled, // the user cancelled the chooser; the log stays open with its lines
    Failed,    // the file could not be written (the error was shown); the log stays open
};

class ResultLog {
  public:
    // settings: the tables read at each write (kept by reference).
    explicit ResultLog(const SuiteTables& settings = suite());

    bool isOpen() const { return m_open; }
    // Open and recording: the "&Aktiv" check mark and the tool button's down state.
    bool isActive() const { return m_open && m_active; }
    // The tool button's hint for the current state.
    QString hint() const { return isActive() ? resultActiveHint : resultInactiveHint; }

    const QStringList& lines() const { return m_lines; }
    int lineNo() const { return m_lineNo; } // lines on the current page, header included
    int pageNo() const { return m_pageNo; }

    // Opens a new log (page 1) and writes its page header and log header: date and time of
    // now, the catalogue (full path of the drawing's file), angle unit and coordinate system.
    // An open log is replaced.
    void beginResultLog(const QString& cataloguePath, const QDateTime& now = QDateTime::currentDateTime());
    // "&Aktiv" and the result-file tool button: begins a log when none is open, else switches
    // recording on or off. Gives isActive() afterwards.
    bool toggleActive(const QString& cataloguePath, const QDateTime& now = QDateTime::currentDateTime());
    // "&Gem som", and closing the editor after a yes to resultSaveQuestion: offers the save
    // dialog for result files (default name "<job>.<extension>") and on confirmation writes
    // the lines (Windows-1252, CR LF) and closes the log.
    ResultSaveStatus endResultLog();
    // Writes the lines to path atomically, without asking; the log is unchanged.
    platform::FileError saveResultFile(const QString& path) const;
    // "&Redigér-Vis" confirmed: the lines become the edited ones (stored as given). Nothing
    // when no log is open.
    void replaceLines(const QStringList& lines);

    // One line; newPage = 1 starts a new page first when headers go on every page.
    void writeResultLine(const QString& text, int newPage = 0);
    // An optional label line (label without trailing blanks, when label is not empty) and
    // the point line "# " + name in 12 + " " + c1 + c2 [+ h], each value fixed-point in at
    // least 12 characters (plane decimals for c1, c2, height decimals for h; h left out when
    // undefined). In the user's axis order: "NE" prints c1 and -c2, "EN" -c2 and c1 (easting
    // first), any other order c1 and c2.
    // Callers pass the point's yp as c1 and its xp as c2 (metres).
    void writeResultPoint(const QString& label, const QString& name, double c1, double c2, double h);
    // The same from a stored point's xp and yp (metres), in the order DialogServices uses.
    void writeStoredPoint(const QString& label, const QString& name, double xp, double yp, double h) {
        writeResultPoint(label, name, yp, xp, h);
    }
    // Heading of one computation: two blank lines, "Funktion: " + name, a blank line.
    void writeResultHeading(const QString& name);
    // 60 "-".
    void writeResultSeparator();
    // Separator, title with "Side: " and the page number, separator.
    void writeResultPageHeader();

  private:
    void append(const QString& text);
    void newPageIfDue(int newPage);
    void clear();

    const SuiteTables& m_s;
    QStringList m_lines;
    bool m_open = false;
    bool m_active = false;
    int m_lineNo = 0;
    int m_pageNo = 0;
};

// The modal window "Resultater" of "&Redigér-Vis": shows the lines for editing; on OK they
// replace the log's lines. Gives whether OK was pressed; nothing is shown when no log is open.
bool editResultLog(QWidget* parent, ResultLog& log);

} // namespace kvp
