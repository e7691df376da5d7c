/*
 * Starts a command-line tool, feeds it optional input and returns its exit code with both output
 * streams. On top of this cs2csToGeo gives the KML tests coordinates that do not come from the
 * code under test.
 */
#pragma once
// Outside tools that judge the KML files of the tests: xmllint, ogrinfo, ogr2ogr, cs2cs.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace kvp::test {

struct ToolRun {
    // Stays -1 when the program cannot be started and is -1 after a crash, so a check for 0 also
    // fails where the tool is not installed.
    int exitCode = -1;
    QByteArray out, err;
};

inline ToolRun runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess p;
    p.start(program, arguments);
    ToolRun r;
    if (!p.waitForStarted(10000)) return r;
    if (!input.isEmpty()) p.write(input);
    // cs2cs reads standard input until it ends, so the channel must be closed or it would go on
    // waiting.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// (latitude, longitude) of each EPSG:25832 (easting, northing) through cs2cs.
inline std::vector<std::pair<double, double>> cs2csToGeo(const std::vector<std::pair<double, double>>& en) {
    QByteArray input;
    for (const auto& [e, n] : en)
        input += QByteArray::number(e, 'f', 4) + ' ' + QByteArray::number(n, 'f', 4) + '\n';
    const ToolRun r = runProgram(QStringLiteral("cs2cs"),
                                 {QStringLiteral("-f"), QStringLiteral("%.12f"), QStringLiteral("EPSG:25832"),
                                  QStringLiteral("EPSG:4326")},
                                 input);
    std::vector<std::pair<double, double>> out;
    // The output ends in a newline, so the last piece is empty; it has fewer than two fields and
    // is skipped.
    for (const QByteArray& line : r.out.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 2) out.emplace_back(f[0].toDouble(), f[1].toDouble());
    }
    return out;
}

inline int countOf(const QString& text, const QString& what) {
    return int(text.count(what));
}

} // namespace kvp::test
