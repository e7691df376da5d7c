// changeKVPPaths <file beside the program> [SearchText] [ReplaceText]
#include "platform/paths.h"
#include "tools/changeKVPPaths/pathrewrite.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QStringList arguments = app.arguments();
    // The first element is set to argv[0] as the program was started, because RunPathRewrite takes
    // the name in its usage text from there.
    if (argc > 0) arguments[0] = QString::fromLocal8Bit(argv[0]);
    return kvp::tools::RunPathRewrite(arguments, kvp::platform::programFolder(), in, out);
}
