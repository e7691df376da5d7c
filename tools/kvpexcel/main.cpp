// kvpexcel: the point records of a catalogue into a workbook.
//   kvpexcel <project folder> <point catalogue>
//   kvpexcel <project folder>
//   kvpexcel                     (the default project, or the project-folder dialog)
#include "common/dialogs/programstart.h"
#include "common/dialogs/widgetpresenter.h"
#include "tools/kvpexcel/excelstart.h"
#include "tools/kvpexcel/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kvp::StartProgram(app, QStringLiteral("kvpexcel"));
    kvp::InstallWidgetPresenter(app);
    const kvp::excel::ExcelStart start = kvp::excel::PrepareExcelStart(app.arguments().mid(1));
    if (!start.run) return start.exitCode;
    kvp::excel::TForm1 form(start.catalogue);
    form.show();
    return app.exec();
}
