// cloudconv: LAS point clouds to point catalogues through the converter beside the program.
#include "common/dialogs/programstart.h"
#include "common/dialogs/widgetpresenter.h"
#include "common/dialogs/windowtheme.h"
#include "platform/paths.h"
#include "tools/cloudconv/cloudconvwindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kvp::StartProgram(app, QStringLiteral("cloudconv"));
    kvp::InstallWidgetPresenter(app);
    kvp::ApplyWindowTheme(kvp::ReadWindowTheme());
    kvp::tools::CloudConvWindow window(kvp::platform::programFolder());
    window.show();
    return app.exec();
}
