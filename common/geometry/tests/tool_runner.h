#pragma once
// Runs an outside tool of GDAL or PROJ (cs2cs, proj, gdal_translate, gdalinfo) for the tests that
// use it as an oracle. Tests skip when the tool is not installed.
#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

namespace kvp::testing_tools {

struct ToolOutput {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// nullopt when the program is not on PATH or does not start.
inline std::optional<ToolOutput> RunTool(const QString& program, const QStringList& args,
                                         const QByteArray& input = {}) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(path, args);
    if (!p.waitForStarted()) return std::nullopt;
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(-1);
    return ToolOutput{p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

} // namespace kvp::testing_tools
