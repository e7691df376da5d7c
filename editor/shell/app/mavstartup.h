#pragma once
// The editor's application: the window theme and the Danish dialog texts installed at start,
// PROJ's search path from tovr.par entry 260, the splash window, and the application-wide
// exception handler (an exception that reaches the event loop is shown with the request to
// report it, and the program goes on).
#include "common/data/suitestate.h"

#include <QApplication>
#include <QPoint>
#include <QString>

class QWidget;

namespace kvp {

// Shows an exception that reached the event loop ("Fejl" with its text), then the
// information window "Kontakt venligst <address> med oplysninger om hvordan fejlen opstod -
// på forhånd TAK !" with the support address of the registry (common/dialogs/helplinks.h), or
// "Kvp-support" while none is set.
void AppException(const QString& what);

class TMavApplication : public QApplication {
  public:
    TMavApplication(int& argc, char** argv);
    // Delivers the event; an exception thrown by its handler goes to AppException.
    bool notify(QObject* receiver, QEvent* event) override;
};

// Window theme (registry "WinTheme"), the Danish texts of the message layer's windows and of
// Qt's standard dialogs.
void InstallMavPresentation(QApplication& app);

// PROJ's search path: tovr.par entry 260 (PROJ's own data folder when empty). Gives the folder.
QString InitProjection(const SuiteTables& s = suite());

// Shows the splash window centred on position (the middle of the primary screen when null)
// and lets it paint for 100 ms. The caller closes it (delete) when the main window stands.
QWidget* ShowSplash(QPoint position = QPoint());

} // namespace kvp
