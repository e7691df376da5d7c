#include "editor/procedures/viewerlaunch.h"

#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "common/data/undef.h"

namespace kvp {

namespace {

class SuiteViewerLauncher final : public ViewerLauncher {
  public:
    bool startViewer(const QStringList& arguments, bool wait) override {
        // With its folder, so the launcher passes the arguments as they are.
        return ProgramStart(ProgramFolderOf() + QStringLiteral("kvp3d.exe"), arguments, wait);
    }
};

SuiteViewerLauncher suiteLauncher;
ViewerLauncher* installed = nullptr;

// A number as it reaches the viewer: the twelve-wide field without its padding.
QString number(double v) { return FormatCoord(v).trimmed(); }
QString height(double v) { return FormatReal12(v).trimmed(); }

} // namespace

ViewerLauncher& viewerLauncher() { return installed ? *installed : suiteLauncher; }

ViewerLauncher* setViewerLauncher(ViewerLauncher* launcher) {
    ViewerLauncher* previous = installed;
    installed = launcher;
    return previous;
}

QString viewerFileArgument(const QString& name) {
    const QString t = name.trimmed();
    return t.isEmpty() ? QStringLiteral("-") : t;
}

QStringList terrainViewerArguments(const QString& project, const QString& terrain, const QString& picture,
                                   const QString& points, const ViewerView& view, double activeHeight,
                                   bool withExtent, const QString& codeTable) {
    QStringList a{project,
                  viewerFileArgument(terrain),
                  viewerFileArgument(picture),
                  viewerFileArgument(points),
                  number(view.centreY),
                  number(view.centreX),
                  height(activeHeight)};
    if (withExtent)
        a << number(view.extentY) << number(view.extentX);
    else
        a << QStringLiteral("-") << QStringLiteral("-");
    a << viewerFileArgument(codeTable);
    return a;
}

QStringList selectionViewerArguments(const QString& project, const QString& points, double centreX, double centreY,
                                     double activeHeight) {
    return {project,         QStringLiteral("-"), QStringLiteral("-"), viewerFileArgument(points),
            number(centreY), number(centreX),     height(IsUndef(activeHeight) ? 0.0 : activeHeight)};
}

QStringList terrainFileViewerArguments(const QString& project, const QString& gridFile, const QString& bitmapFile,
                                       double activeHeight) {
    return {project,
            viewerFileArgument(gridFile),
            viewerFileArgument(bitmapFile),
            QStringLiteral("-"),
            QStringLiteral("0.0"),
            QStringLiteral("0.0"),
            height(activeHeight)};
}

QStringList viewerSetupLines(const QString& project, const QString& terrain, const QString& picture,
                             const QString& points, const ViewerView& view, double activeHeight) {
    return {project,
            viewerFileArgument(terrain),
            viewerFileArgument(picture),
            viewerFileArgument(points),
            FormatCoord(view.centreY),
            FormatCoord(view.centreX),
            FormatReal12(activeHeight),
            FormatCoord(view.extentY),
            FormatCoord(view.extentX)};
}

} // namespace kvp
