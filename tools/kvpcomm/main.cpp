// kvpcomm: raw data between a surveying instrument on a serial port and the project folder.
// The shell starts it with the project folder as its one argument and waits for it.
#include "common/dialogs/programstart.h"
#include "platform/debuglog.h"
#include "tools/kvpcomm/forms/tmainform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kvp::StartProgram(app, QStringLiteral("kvpcomm"));
    kvp::platform::DebugLog::instance().open(QStringLiteral("kvpcomm"));
    kvp::comm::TMainForm w;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    switch (w.FormCreate(arguments.mid(0, 1))) {
    case kvp::comm::TMainForm::StartResult::Ended: return 0;
    case kvp::comm::TMainForm::StartResult::Failed: return 1;
    case kvp::comm::TMainForm::StartResult::Running: break;
    }
    w.show();
    const int rc = QApplication::exec();
    kvp::platform::DebugLog::instance().close();
    return rc;
}
