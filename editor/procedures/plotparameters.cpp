/*
 * Hands a plot job to an outside program: builds the parameter file's lines, looks up the
 * program's path in the registry and runs it. The job checks the scale, writes the file, starts
 * the program and waits, then shows a message. The plot data file is only named in the lines, so
 * it must have been written beforehand.
 */
#include "editor/procedures/plotparameters.h"

#include "common/data/numformat.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/plotdata.h"
#include "platform/messages.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace kvp {

namespace {

const QString settingsKey = QStringLiteral("Software\\Kvp\\mav");
const QString programValue = QStringLiteral("PlotProgram");

QString corner(QPointF c, bool negated) {
    return FormatRealWD(12, 3, c.y()) + FormatRealWD(12, 3, negated ? -c.x() : c.x());
}

QString whole(double v) { return FormatRealWD(12, 0, v); }

} // namespace

QStringList plotParameterLines(const PlotParameters& p) {
    const bool negated = p.axisOrder == QLatin1String("EN") || p.axisOrder == QLatin1String("NE");
    const auto& c = p.corners;
    QString window, sizes;
    // Rotation and axis order together choose which two corners span the window and how the sizes
    // line is filled. Indices count from 0, so c[2] is PlotBoxCorner3; an unrotated "NW" job
    // writes c[2] and c[3] without negation.
    if (!p.rotate90 && negated) {
        window = corner(c[0], true) + corner(c[1], true);
        sizes = whole(p.paperHeight) + whole(p.paperWidth);
    } else if (!p.rotate90) {
        window = corner(c[2], false) + corner(c[3], false);
        sizes = QStringLiteral("0.0 ") + whole(p.paperWidth);
    } else if (negated) {
        window = corner(c[3], true) + corner(c[0], true);
        sizes = QStringLiteral("0.0 ") + whole(p.paperWidth);
    } else {
        window = corner(c[3], false) + corner(c[0], false);
        sizes = QStringLiteral("0.0 0.0");
    }
    const QString arrow = p.northArrow ? corner(p.northArrowPos, negated) : QStringLiteral("0.0  0.0");
    return {QStringLiteral("2"),
            QDir(p.projectFolder).filePath(plotDataFileName),
            QStringLiteral(" "),
            p.codeTableFile,
            p.plotFile,
            QStringLiteral(" "),
            QStringLiteral("9"),
            p.rotate90 ? QStringLiteral("J") : QStringLiteral("N"),
            QStringLiteral("10"),
            QString::number(p.scale),
            window,
            sizes,
            whole(p.paperHeight) + whole(p.paperWidth),
            arrow,
            QStringLiteral(" "),
            QStringLiteral(" "),
            QStringLiteral("13"),
            QStringLiteral(" ")};
}

QString plotProgramPath(const QString& programFolder) {
    // A missing key, a missing value and a value of blanks alone all lead to the default path.
    if (const auto key = platform::RegistryKey::open(settingsKey, false))
        if (const auto v = key->readText(programValue); v && !v->trimmed().isEmpty()) return v->trimmed();
    return QDir(programFolder).filePath(QStringLiteral("kvp13"));
}

void setPlotProgramPath(const QString& path) {
    if (auto key = platform::RegistryKey::open(settingsKey, true)) {
        // An empty path deletes the value instead of storing a blank one, so the next lookup falls
        // back to the default.
        if (path.trimmed().isEmpty())
            key->deleteValue(programValue);
        else
            key->writeText(programValue, path.trimmed());
    }
}

PlotRunStatus runPlotJob(const PlotParameters& p, const QString& program) {
    if (p.scale <= 0) {
        dialogServices().ShowError(QStringLiteral("Målestok skal være større end 0"));
        return PlotRunStatus::Refused;
    }
    // A failed write is remembered here and returned only if the program starts; a failed start
    // returns NotStarted instead.
    PlotRunStatus status = PlotRunStatus::Done;
    const QString parFile = QDir(p.projectFolder).filePath(plotParameterFileName);
    if (platform::writeTextFile(parFile, plotParameterLines(p)) != platform::FileError::None) {
        dialogServices().ShowError(QStringLiteral("Fejl ved filen: ") + parFile);
        status = PlotRunStatus::ParameterFileFailed;
    }
    // The path is one argument, so a folder with blanks reaches the program whole.
    const platform::StartResult r =
        platform::startProgram(program, {QFileInfo(parFile).absoluteFilePath()}, p.projectFolder,
                               platform::StartMode::Wait);
    if (!r.started) {
        platform::showMessage(QStringLiteral("Fejl !"));
        return PlotRunStatus::NotStarted;
    }
    platform::showMessage(QStringLiteral("Plotfil ") + p.plotFile.trimmed() + QStringLiteral(" dannet!"));
    return status;
}

} // namespace kvp
