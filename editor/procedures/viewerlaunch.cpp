#include "editor/procedures/viewerlaunch.h"

#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/data/undef.h"

#include <utility>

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

// A drawing point (xp, yp) in the catalogue's column order, as the viewer reads its start point:
// under "NE" and "EN" xp holds the negated easting.
std::pair<double, double> catalogueOrder(double xp, double yp) {
    const QString& order = suite().axisOrder;
    if (order == QLatin1String("NE")) return {yp, -xp};
    if (order == QLatin1String("EN")) return {-xp, yp};
    return {yp, xp};
}

// The view's extent along the same two columns.
std::pair<double, double> extentOrder(double extentX, double extentY) {
    if (suite().axisOrder == QLatin1String("EN")) return {extentX, extentY};
    return {extentY, extentX};
}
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
    const auto [first, second] = catalogueOrder(view.centreX, view.centreY);
    QStringList a{project,
                  viewerFileArgument(terrain),
                  viewerFileArgument(picture),
                  viewerFileArgument(points),
                  number(first),
                  number(second),
                  height(activeHeight)};
    if (withExtent) {
        const auto [across, along] = extentOrder(view.extentX, view.extentY);
        a << number(across) << number(along);
    } else {
        a << QStringLiteral("-") << QStringLiteral("-");
    }
    a << viewerFileArgument(codeTable);
    return a;
}

QStringList selectionViewerArguments(const QString& project, const QString& points, double centreX, double centreY,
                                     double activeHeight) {
    const auto [first, second] = catalogueOrder(centreX, centreY);
    return {project,       QStringLiteral("-"), QStringLiteral("-"), viewerFileArgument(points),
            number(first), number(second),      height(IsUndef(activeHeight) ? 0.0 : activeHeight)};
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
    const auto [first, second] = catalogueOrder(view.centreX, view.centreY);
    const auto [across, along] = extentOrder(view.extentX, view.extentY);
    return {project,
            viewerFileArgument(terrain),
            viewerFileArgument(picture),
            viewerFileArgument(points),
            FormatCoord(first),
            FormatCoord(second),
            FormatReal12(activeHeight),
            FormatCoord(across),
            FormatCoord(along)};
}

} // namespace kvp
