// kvpCoordTrans2: point catalogues and single points from one reference system to another.
//   kvpCoordTrans2 <project folder> [<point catalogue>]
//   kvpCoordTrans2                   (the default project, or the project-folder dialog)
#include "common/dialogs/programstart.h"
#include "common/dialogs/texteditor/editform.h"
#include "common/dialogs/widgetpresenter.h"
#include "transform/app/kmsform.h"
#include "transform/app/transstart.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kvp::StartProgram(app, QStringLiteral("Kvp koordinat transformationer"));
    kvp::InstallWidgetPresenter(app);
    const kvp::TransStart start = kvp::PrepareTransStart(app.arguments().mid(1));
    if (!start.run) return start.exitCode;
    QApplication::setApplicationName(QStringLiteral("Kvp koordinat transformationer"));
    kvp::TKMSFrm form(start.startFile);
    if (!form.parametersRead()) return 1;
    // The text editor window of "Redigér fil", shown without blocking.
    kvp::EditForm();
    form.show();
    return app.exec();
}
