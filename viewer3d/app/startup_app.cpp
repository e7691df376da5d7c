/*
 * Turns the command-line arguments and the stored project into a running main window, or into null
 * with an exit code. StartViewer fills the suite state and the start values, lets
 * ReadStartArguments choose the path, and on the set-up path runs the dialog and checks the
 * project's files before going on. The settings folder in the suite state must be set before the
 * parameters are read or checked, so each change of folder is written there first. The splash
 * lives in a local pointer and so disappears when StartViewer returns.
 */
#include "viewer3d/app/startup_app.h"

#include "common/data/projectfolder.h"
#include "common/data/startupparameters.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/projectdialog.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/windows/setupwindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace kvp::viewer3d {

namespace {

// The last project is tried only when reading the default one fails.
void readRegistryProject(SuiteTables& s) {
    if (!ReadDefaultProject(s)) ReadLastProject(s);
}

} // namespace

// exitCode stays 0 when the user cancels the set-up window; a bad argument, missing project files
// or a failed create give 1.
TfrmMain* StartViewer(const QStringList& arguments, int& exitCode) {
    SuiteTables& s = suite();
    exitCode = 0;
    s.settingsFolder = QCoreApplication::applicationDirPath();
    readRegistryProject(s);
    StartValues v;
    v.projectFolder = s.settingsFolder;
    QPoint splashCorner;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        splashCorner = QPoint(screen->geometry().width() / 2, screen->geometry().height() / 2);
    const StartDecision d = ReadStartArguments(arguments, v);
    if (!d.error.isEmpty()) {
        platform::showMessage(d.error);
        exitCode = 1;
        return nullptr;
    }
    if (d.path == StartPath::SetupWindow) {
        // Without arguments the folder is taken afresh from the suite state, over whatever
        // ReadStartArguments left in v.
        if (arguments.isEmpty()) {
            readRegistryProject(s);
            v.projectFolder = s.settingsFolder;
        }
        platform::logWrite(QStringLiteral("readparameters 1"));
        s.settingsFolder = v.projectFolder;
        InitParamFolder(s);
        Tmav3dF setup(v);
        setup.projectField()->setEditText(v.projectFolder);
        const QString table = TrimBlanks(s.tovrPar[237].value);
        // A blank table name is shown as "-" in the code field.
        setup.codeField()->setEditText(table.isEmpty() ? QStringLiteral("-") : table);
        const int answer = setup.exec();
        // Read before the answer is tested; on OK the splash then opens where the dialog stood.
        splashCorner = setup.pos();
        if (answer != QDialog::Accepted) {
            ShowError(QStringLiteral("Kvp 3D afsluttes ..."), false);
            return nullptr;
        }
        // The fields are taken over before v.projectFolder is read, so the check below tests the
        // folder the user chose.
        setup.takeFields();
        s.settingsFolder = v.projectFolder;
        if (!TovrFilesExist(s)) {
            ShowError(QStringLiteral("Fejl ved Projekt mappe: ") + v.projectFolder, false);
            exitCode = 1;
            return nullptr;
        }
    }
    const std::unique_ptr<QWidget> splash = ShowViewerSplash(splashCorner);
    auto* main = new TfrmMain(v);
    if (!main->create()) {
        delete main;
        exitCode = 1;
        return nullptr;
    }
    return main;
}

std::unique_ptr<QWidget> ShowViewerSplash(QPoint topLeft) {
    auto splash = std::make_unique<TSplashScreen>();
    splash->setWindowTitle(QStringLiteral("Kvp 3D"));
    splash->TitleLabel->setText(QStringLiteral("Kvp 3D"));
    splash->adjustSize();
    splash->move(topLeft);
    splash->show();
    // Painted at once, as the window would otherwise wait for the event loop to draw it.
    splash->repaint();
    QCoreApplication::processEvents();
    return splash;
}

} // namespace kvp::viewer3d
