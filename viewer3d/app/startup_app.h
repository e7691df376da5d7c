#pragma once
// The program block of Kvp3D: from the command line to the main window, or to the end of the
// program when the set-up window is cancelled or the project folder lacks its parameter files.
#include <QPoint>
#include <QStringList>

#include <memory>

class QApplication;
class QWidget;

namespace kvp::viewer3d {

class TfrmMain;

// Runs the start-up with the arguments (without the program name); the main window to show, or
// nullptr when the program ends (exitCode set).
TfrmMain* StartViewer(const QStringList& arguments, int& exitCode);

// The splash window "Kvp 3D" shown while the main window is made, its top-left corner at
// topLeft (the screen's centre, or where the set-up window stood); painted before it returns.
std::unique_ptr<QWidget> ShowViewerSplash(QPoint topLeft);

} // namespace kvp::viewer3d
