// kvpcalc: the surveyor's pocket calculator.
#include "common/dialogs/programstart.h"
#include "common/dialogs/widgetpresenter.h"
#include "common/dialogs/windowtheme.h"
#include "tools/kvpcalc/calcwindow.h"

#include <QApplication>

// The QApplication must exist before any widget. The window is declared after it, so it is
// destroyed first when exec() has returned.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kvp::StartProgram(app, QStringLiteral("kvpcalc"));
    kvp::InstallWidgetPresenter(app);
    kvp::ApplyWindowTheme(kvp::ReadWindowTheme());
    kvp::tools::CalculatorWindow window;
    window.show();
    return app.exec();
}
