#pragma once
// The program block of Kvp3D: from the command line to the main window, or to the end of the
// program when the set-up window is cancelled or the project folder lacks its parameter files.
#include <QStringList>

class QApplication;

namespace kvp::viewer3d {

class TfrmMain;

// Runs the start-up with the arguments (without the program name); the main window to show, or
// nullptr when the program ends (exitCode set).
TfrmMain* StartViewer(const QStringList& arguments, int& exitCode);

} // namespace kvp::viewer3d
