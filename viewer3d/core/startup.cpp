/*
 * Fills a StartValues from the lines of a start-up file or from the program's arguments, and turns
 * one back into lines. Both inputs pass the first nine positions through readValues, while the
 * callers handle the tenth, codeFile3D, themselves. Positions the input does not reach generally
 * keep what the struct already held, so its defaults matter.
 */
#include "viewer3d/core/startup.h"

#include "platform/debuglog.h"
#include "platform/textfile.h"

#include <QFileInfo>

#include <cmath>

namespace kvp::viewer3d {

// value is written only on success, so a caller can keep or replace the old one. The range test
// precedes the narrowing because a double beyond float's range must not be converted: "1e39" is
// refused, and so is "1,5".
bool ParseStartNumber(const QString& text, float& value) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 3.4e38) return false;
    value = float(v);
    return true;
}

QString StartNumberMessage(const QString& text) {
    return u'\'' + text + QStringLiteral("' er ikke en gyldig talværdi");
}

namespace {

// Lines 1..9 or arguments 1..9 share one reading; values beyond what is given stay.
bool readValues(const QStringList& f, StartValues& v, QString& error, bool log) {
    auto at = [&f](int i) { return f[i - 1]; };
    const int n = int(f.size());
    if (n >= 1) v.projectFolder = at(1);
    if (n >= 2) v.gridFile = at(2);
    if (n >= 3) v.drapeFile = at(3);
    if (n >= 4) v.pointFile = at(4);
    if (n >= 5 && !ParseStartNumber(at(5), v.startX)) {
        error = StartNumberMessage(at(5));
        return false;
    }
    if (n >= 6 && !ParseStartNumber(at(6), v.startY)) {
        error = StartNumberMessage(at(6));
        return false;
    }
    // From here on bad text falls back instead of failing: height 0, box sides -1. A box width of
    // "abc" becomes -1, which leaves boxLoad false below.
    if (n >= 7 && !ParseStartNumber(at(7), v.startZ)) v.startZ = 0;
    if (n >= 8 && !ParseStartNumber(at(8), v.boxWidth)) v.boxWidth = -1;
    if (n >= 9 && !ParseStartNumber(at(9), v.boxHeight)) v.boxHeight = -1;
    if (log && n >= 5) {
        platform::logWrite(QStringLiteral("startX %1").arg(double(v.startX), 0, 'f', 3));
        platform::logWrite(QStringLiteral("startY %1").arg(double(v.startY), 0, 'f', 3));
        platform::logWrite(QStringLiteral("startZ %1").arg(double(v.startZ), 0, 'f', 3));
    }
    v.boxLoad = v.boxWidth > 0 && v.boxHeight > 0;
    return true;
}

} // namespace

bool ReadStartUpLines(const QStringList& lines, StartValues& v, QString& error) {
    const QStringList first = lines.mid(0, 9);
    if (!readValues(first, v, error, true)) return false;
    platform::logWrite(QStringLiteral("boxHeight %1").arg(double(v.boxHeight), 0, 'f', 3));
    if (lines.size() >= 10) v.codeFile3D = lines[9];
    return true;
}

QStringList StartUpLines(const StartValues& v) {
    auto num = [](float x) { return QString::number(double(x), 'f', 3); };
    // The order must match the positions in readValues, with the code table tenth. Numbers keep
    // three decimals, so 0.0004 comes back as 0.
    return {v.projectFolder, v.gridFile,       v.drapeFile,      v.pointFile,  num(v.startX),
            num(v.startY),   num(v.startZ),    num(v.boxWidth),  num(v.boxHeight), v.codeFile3D};
}

StartDecision ReadStartArguments(const QStringList& args, StartValues& v) {
    StartDecision d;
    const int n = int(args.size());
    v.argumentCount = n;
    platform::logWrite(args.join(u' '));
    platform::logWrite(QString::number(n));
    // Must precede the n <= 1 branch, which would take the file's name for a project folder. A bad
    // centre in the file is reported through d.error while the path stays StartFile.
    if (n == 1 && QFileInfo(args[0]).isFile()) {
        d.path = StartPath::StartFile;
        const platform::ReadLinesResult file = platform::readTextFile(args[0]);
        ReadStartUpLines(file.lines, v, d.error);
        return d;
    }
    if (n <= 1) {
        d.path = StartPath::SetupWindow;
        if (n == 1) v.projectFolder = args[0];
        return d;
    }
    if (n == 5 || n == 6 || n == 8) {
        d.path = StartPath::Defaults;
        return d;
    }
    d.path = StartPath::Arguments;
    if (n == 2) v.drapeFile = QStringLiteral("-");
    if (!readValues(args.mid(0, 9), v, d.error, n >= 7)) return d;
    // Exactly nine arguments clear the table name; fewer leave it as it was.
    if (n >= 9) v.codeFile3D = n >= 10 ? args[9] : QString();
    return d;
}

} // namespace kvp::viewer3d
