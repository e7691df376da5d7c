// A small program the platform tests start.
//   testchild exit <code>                 ends with <code>
//   testchild record <file> [args...]     writes its folder and arguments, one a line
//   testchild hold <file>                 runs until <file> exists (or it is signalled)
//   testchild regwrite <ini> <key> <n>    writes values v0..v<n-1> into <ini>
#include "platform/registry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "exit") == 0)
        return std::atoi(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "record") == 0) {
        QFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly))
            return 2;
        out.write(QDir::currentPath().toLocal8Bit() + '\n');
        for (int i = 3; i < argc; ++i)
            out.write(QByteArray(argv[i]) + '\n');
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "hold") == 0) {
        while (!QFileInfo::exists(QString::fromLocal8Bit(argv[2])))
            QThread::msleep(20);
        return 0;
    }
    if (argc >= 5 && std::strcmp(argv[1], "regwrite") == 0) {
        kvp::platform::Registry registry(QString::fromLocal8Bit(argv[2]));
        const QString key = QString::fromLocal8Bit(argv[3]);
        const int n = std::atoi(argv[4]);
        for (int i = 0; i < n; ++i)
            if (!registry.writeInteger(key, QStringLiteral("v%1").arg(i), i))
                return 3;
        return 0;
    }
    return 100;
}
