/*
 * Prepares the application object before the main window stands and catches what event handlers
 * throw. Each event passes through notify, which turns an escaping exception into text for
 * AppException and then carries on with the event loop. Theme, projection folder and splash are
 * separate steps that the start code calls one by one.
 */
#include "editor/shell/app/mavstartup.h"

#include "common/dialogs/helplinks.h"
#include "common/dialogs/programstart.h"
#include "common/dialogs/projectdialog.h"
#include "common/dialogs/smalldialogs.h"
#include "common/dialogs/widgetpresenter.h"
#include "common/dialogs/windowtheme.h"
#include "common/geometry/reference_systems.h"
#include "platform/debuglog.h"
#include "platform/messages.h"

#include <QElapsedTimer>
#include <QScreen>

#include <exception>

namespace kvp {

// The text goes to the log first, before a window opens.
void AppException(const QString& what) {
    platform::logWrite(QStringLiteral("AppException ") + what);
    platform::showError(QStringLiteral("Fejl"), what);
    const QString address = supportMailAddress();
    info_win(QStringLiteral("Kontakt venligst ") + (address.isEmpty() ? QStringLiteral("Kvp-support") : address) +
                 QStringLiteral(" med oplysninger om hvordan fejlen opstod - på forhånd TAK !"),
             false);
}

TMavApplication::TMavApplication(int& argc, char** argv) : QApplication(argc, argv) {
    StartProgram(*this, QStringLiteral("Kvp Grafisk Editor"));
}

// A false result tells Qt that the receiver did not handle the event. The second handler takes
// thrown values outside std::exception, which carry no text to show.
bool TMavApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        AppException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        AppException(QStringLiteral("Ukendt fejl"));
    }
    return false;
}

void InstallMavPresentation(QApplication& app) {
    ApplyWindowTheme(ReadWindowTheme());
    InstallWidgetPresenter(app);
}

QString InitProjection(const SuiteTables& s) {
    QString folder = s.tovrPar[260].value.trimmed();
    if (folder.isEmpty()) folder = QStringLiteral("/usr/share/proj");
    projInit(folder);
    return folder;
}

QWidget* ShowSplash(QPoint position) {
    auto* splash = new TSplashScreen;
    splash->setWindowTitle(QStringLiteral("Mav"));
    splash->adjustSize();
    // QPoint counts (0, 0) as null, so that point cannot be asked for as the centre.
    if (position.isNull())
        if (const QScreen* screen = QGuiApplication::primaryScreen()) position = screen->geometry().center();
    // Needs the size settled by adjustSize: a 400 x 200 splash centred on (960, 540) has its
    // corner at (760, 440).
    splash->move(position - QPoint(splash->width() / 2, splash->height() / 2));
    splash->show();
    splash->repaint();
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return splash;
}

} // namespace kvp
