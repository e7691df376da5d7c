#pragma once
// Starting the 3D viewer (Kvp3D) on files the editor has written. The editor never talks to
// the viewer while it runs: it hands over file names and the view as arguments, once. The
// arguments are built here; the start goes through one small launcher that the editor uses
// as is and tests replace by a recording stand-in.
#include <QString>
#include <QStringList>

namespace kvp {

// Starts the viewer with the arguments (waiting for it to end with wait). False when it could
// not be started; the launcher has then told the user why.
class ViewerLauncher {
  public:
    virtual ~ViewerLauncher() = default;
    virtual bool startViewer(const QStringList& arguments, bool wait) = 0;
};

// The launcher in use: the suite's program launcher on "<program folder>kvp3d.exe" unless a
// test installed its own (nullptr restores the suite's). Gives the previous one.
ViewerLauncher& viewerLauncher();
ViewerLauncher* setViewerLauncher(ViewerLauncher* launcher);

// The view handed to the viewer: centre and extent in drawing coordinates (xp, yp).
struct ViewerView {
    double centreX = 0, centreY = 0, extentX = 0, extentY = 0;
};

// Names and numbers as the viewer reads them: a missing or blank name is "-".
QString viewerFileArgument(const QString& name);

// "Vis 3D Terræn/DHM": project, terrain, picture, points, centre y, centre x, active height,
// extent y and extent x (the two words "-" "-" without withExtent), 3D code table; ten.
QStringList terrainViewerArguments(const QString& project, const QString& terrain, const QString& picture,
                                   const QString& points, const ViewerView& view, double activeHeight,
                                   bool withExtent, const QString& codeTable);
// "Vis 3D-model": project, "-", "-", the point catalogue, centre y, centre x, active height
// (0 when undefined); seven.
QStringList selectionViewerArguments(const QString& project, const QString& points, double centreX, double centreY,
                                     double activeHeight);
// "Dan 3D Terræn": project, grid file, bitmap file, "-", "0.0", "0.0", active height; seven.
QStringList terrainFileViewerArguments(const QString& project, const QString& gridFile, const QString& bitmapFile,
                                       double activeHeight);

// The nine lines of the set-up file of "Gem opsætning".
QStringList viewerSetupLines(const QString& project, const QString& terrain, const QString& picture,
                             const QString& points, const ViewerView& view, double activeHeight);

} // namespace kvp
