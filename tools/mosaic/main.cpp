// mosaic: merges raster files into one GeoTIFF through GDAL.
#include "common/dialogs/programstart.h"
#include "common/dialogs/widgetpresenter.h"
#include "common/dialogs/windowtheme.h"
#include "platform/paths.h"
#include "tools/mosaic/mosaicwindow.h"

#include <QApplication>

// Qt widgets need the application object first. The window is a later local, so it is destroyed
// before app, and the exit status is whatever the event loop returns.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kvp::StartProgram(app, QStringLiteral("mosaic"));
    kvp::InstallWidgetPresenter(app);
    kvp::ApplyWindowTheme(kvp::ReadWindowTheme());
    kvp::tools::MosaicWindow window(kvp::platform::tempFolder());
    window.show();
    return app.exec();
}
