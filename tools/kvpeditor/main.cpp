// kvpeditor: the suite's text editor window as a program of its own.
//   kvpeditor <project folder> <file>
//   kvpeditor <file>                   (the project folder from the registry)
//   kvpeditor                          (the project-folder dialog)
#include "common/data/startupparameters.h"
#include "common/dialogs/programstart.h"
#include "common/dialogs/texteditor/editform.h"
#include "common/dialogs/widgetpresenter.h"
#include "tools/kvpeditor/editorstart.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kvp::StartProgram(app, QStringLiteral("Kvp Editor"));
    kvp::InstallWidgetPresenter(app);
    const kvp::EditorStart start = kvp::PrepareEditorStart(app.arguments().mid(1));
    if (!start.run) return start.exitCode;
    kvp::TEditForm* form = kvp::CreateEditorWindow(start);
    if (!kvp::startUpState().parametersRead) return 1;
    form->show();
    return app.exec();
}
