// Kvp3D: the suite's 3D viewer.
#include "common/data/projectfolder.h"
#include "common/dialogs/programstart.h"
#include "common/dialogs/widgetpresenter.h"
#include "platform/debuglog.h"
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/startup_app.h"
#include "viewer3d/scene/sceneview.h"

#include <QApplication>
#include <QLocale>

// Sets up the Qt application, has StartViewer make the main window from the arguments without the
// program name, and runs the event loop until it ends. A null window ends the process at once with
// the exit code StartViewer set.
int main(int argc, char** argv) {
    kvp::viewer3d::setSceneSurfaceFormat();
    QApplication app(argc, argv);
    kvp::StartProgram(app, QStringLiteral("Kvp 3D"));
    QLocale::setDefault(QLocale::c());
    kvp::InstallWidgetPresenter(app);
    kvp::OpenDebugLog(QStringLiteral("kvp3d"));
    QStringList args = app.arguments();
    args.removeFirst();
    kvp::platform::logWrite(app.arguments().join(u' '));
    int exitCode = 0;
    kvp::viewer3d::TfrmMain* main = kvp::viewer3d::StartViewer(args, exitCode);
    if (!main) return exitCode;
    // The window is a raw pointer that Qt deletes after an accepted close, so main must not be
    // used once exec has returned.
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    const int result = app.exec();
    kvp::platform::DebugLog::instance().close();
    return result;
}
