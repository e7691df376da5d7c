#pragma once
// Where the viewer's project, terrain grid, drape picture, point catalogue, 3D code table and
// start-up centre come from: a start-up file, plain command-line arguments, or the set-up
// window.
#include <QString>
#include <QStringList>

namespace kvp::viewer3d {

struct StartValues {
    QString projectFolder;
    QString gridFile;                          // "-" or empty: none
    QString drapeFile = QStringLiteral("-");
    QString pointFile = QStringLiteral("-");
    QString codeFile3D = QStringLiteral("-"); // "-": the project's default table
    float startX = 0, startY = 0, startZ = 0;
    float boxWidth = 0, boxHeight = 0;
    bool boxLoad = false; // both box sides above 0
    int argumentCount = 0; // the program's arguments (the centre search needs fewer than 7)
};

enum class StartPath {
    StartFile,   // one argument naming an existing file
    Arguments,   // 2, 3, 4, 7 or 9 and more arguments
    Defaults,    // 5, 6 or 8 arguments: nothing taken, no set-up window
    SetupWindow, // none, or one that is no existing file (a project folder)
};

struct StartDecision {
    StartPath path = StartPath::SetupWindow;
    // The number-conversion message when the start-up centre is no number: the program ends.
    QString error;
};

// A start value as a single with "." as decimal mark and blanks around allowed.
bool ParseStartNumber(const QString& text, float& value);
// The message of a start-up centre that is no number.
QString StartNumberMessage(const QString& text);

// Reads the lines of a start-up file into v (lines past the tenth ignored, a missing line
// keeps its value). False with error set when line 5 or 6 is no number.
bool ReadStartUpLines(const QStringList& lines, StartValues& v, QString& error);
// The start-up file of v: its ten lines.
QStringList StartUpLines(const StartValues& v);

// Reads the program arguments (without the program name) into v and says which path the
// start-up takes.
StartDecision ReadStartArguments(const QStringList& args, StartValues& v);

} // namespace kvp::viewer3d
