/*
 * Turns chosen files and options into argument lists for an external converter, runs them in turn
 * and sums up how they went. CheckNumericFields has to come before planning, because the planning
 * takes the field texts as they stand. PlanConversion and PlanLasInfo build ConverterRun values
 * and start nothing; RunAll then hands these one at a time to a runner such as RunAndWait. The
 * process gets the run's argument list, while its quoted command line is text for display.
 */
#include "tools/cloudconv/cloudconversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>

#include <cmath>

namespace kvp::tools {

namespace {

QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool IsNumber(const QString& text) {
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(v);
}

// The options as the command line shows them: the -extra text in quotes.
QString OptionsText(const QStringList& options) {
    QString text;
    for (int i = 0; i < options.size(); ++i) {
        // The i > 0 test must come first, or the first option would look at index -1.
        const bool quoted = i > 0 && options[i - 1] == QLatin1String("-extra");
        text += QLatin1Char(' ') + (quoted ? Quoted(options[i]) : options[i]);
    }
    return text;
}

} // namespace

// An entry's place in the list equals the class number it starts with, and the window stores the
// row as the class. Inserting or sorting entries would make a chosen "2 Ground" filter on another
// number.
QStringList PointClassNames() {
    return {QStringLiteral("0 Never classified"), QStringLiteral("1 Unassigned"),        QStringLiteral("2 Ground"),
            QStringLiteral("3 Low Vegetation"),   QStringLiteral("4 Medium Vegetation"), QStringLiteral("5 High Vegetation"),
            QStringLiteral("6 Building"),         QStringLiteral("7 Noise"),             QStringLiteral("8 Model Key"),
            QStringLiteral("9 Water")};
}

std::optional<QString> CheckNumericFields(const CloudOptions& o) {
    // The fields go to the converter as values of their own; each must be a number.
    for (const QString* field : {&o.xMin, &o.yMin, &o.xMax, &o.yMax, &o.zMin, &o.zMax})
        if (!IsNumber(*field)) return QStringLiteral("Fejl i numerisk input");
    return std::nullopt;
}

QStringList ConversionOptions(const CloudOptions& o) {
    QStringList a;
    // The default code gives "6,1,700.0", passed as a single argument.
    const QString extra = QStringLiteral("6,1,") + o.code.trimmed();
    if (o.rgb)
        a << QStringLiteral("-parse") << QStringLiteral("EyxzcRGB") << QStringLiteral("-sep") << QStringLiteral("comma")
          << QStringLiteral("-scale_rgb_down") << QStringLiteral("-extra") << extra;
    else
        a << QStringLiteral("-parse") << QStringLiteral("Eyxzc") << QStringLiteral("-sep") << QStringLiteral("comma")
          << QStringLiteral("-extra") << extra;
    // With the box ticked but no class chosen the option is left out, since it would stand without
    // a number. Classes 2 and 6 give three arguments: -keep_class, 2 and 6.
    if (o.useClasses && !o.classes.isEmpty()) {
        a << QStringLiteral("-keep_class");
        for (const int c : o.classes) a << QString::number(c);
    }
    if (o.zMin.trimmed() != QLatin1String("0")) a << QStringLiteral("-keep_z") << o.zMin.trimmed() << o.zMax.trimmed();
    if (o.xMin.trimmed() != QLatin1String("0"))
        a << QStringLiteral("-keep_xy") << o.xMin.trimmed() << o.yMin.trimmed() << o.xMax.trimmed() << o.yMax.trimmed();
    if (o.thinning != 1) a << QStringLiteral("-keep_every_nth") << QString::number(o.thinning);
    if (o.header) a << QStringLiteral("-header") << QStringLiteral("pound");
    return a;
}

// Looks at useClasses just as -keep_class does, so classes still selected under an unticked box do
// not reach the file name.
QString ClassSuffix(const CloudOptions& o) {
    QString suffix;
    if (o.useClasses)
        for (const int c : o.classes) suffix += QLatin1Char('_') + QString::number(c);
    return suffix;
}

QList<ConverterRun> PlanConversion(const QString& program, const QStringList& files, const QString& outputFile,
                                   const QString& outputFolder, const CloudOptions& options) {
    const QStringList opts = ConversionOptions(options);
    const QString optionsText = OptionsText(opts);
    QList<ConverterRun> runs;
    // A non-blank outputFile wins: outputFolder and the class suffix then play no part, and the
    // name is used as typed apart from the trim.
    if (!outputFile.trimmed().isEmpty()) {
        ConverterRun run;
        run.program = program;
        run.output = outputFile.trimmed();
        QString fileText;
        run.arguments << QStringLiteral("-i");
        for (const QString& f : files) {
            run.arguments << f;
            fileText += QLatin1Char(' ') + Quoted(f);
        }
        run.arguments << QStringLiteral("-merged") << QStringLiteral("-o") << run.output << opts;
        run.commandLine = program + QStringLiteral(" -i ") + fileText + QStringLiteral(" -merged -o ") + Quoted(run.output) + optionsText;
        runs << run;
        return runs;
    }
    const QString suffix = ClassSuffix(options);
    for (const QString& f : files) {
        const QFileInfo info(f);
        const QString folder = outputFolder.isEmpty() ? info.path() : outputFolder;
        ConverterRun run;
        run.program = program;
        // completeBaseName drops only the last extension: "/data/a.b.laz" with classes 2 and 6 and
        // no output folder becomes "/data/a.b_2_6.pkt".
        run.output = QDir(folder).filePath(info.completeBaseName() + suffix + QStringLiteral(".pkt"));
        // Paths stay unquoted here because QProcess passes each list element as one argument,
        // spaces included; quotes would become part of the name.
        run.arguments << QStringLiteral("-i") << f << QStringLiteral("-o") << run.output << opts;
        run.commandLine = program + QStringLiteral(" -i ") + Quoted(f) + QStringLiteral(" -o ") + Quoted(run.output) + optionsText;
        runs << run;
    }
    return runs;
}

QList<ConverterRun> PlanLasInfo(const QString& program, const QStringList& files) {
    QList<ConverterRun> runs;
    for (const QString& f : files) {
        const QFileInfo info(f);
        ConverterRun run;
        run.program = program;
        run.output = QDir(info.path()).filePath(info.completeBaseName() + QStringLiteral(".txt"));
        run.arguments << QStringLiteral("-i") << f << QStringLiteral("-o") << run.output;
        run.commandLine = program + QStringLiteral(" -i ") + Quoted(f) + QStringLiteral(" -o ") + Quoted(run.output);
        runs << run;
    }
    return runs;
}

// Reads the text in one pass. The flag any records that a field has begun, so "1, 2" gives two
// fields and not an empty one between comma and space, while a pair of quotes with nothing inside
// still counts as an empty field.
QStringList ClipboardWindowFields(const QString& text) {
    QStringList fields;
    QString field;
    bool inQuotes = false;
    bool any = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            any = true;
        } else if (!inQuotes && (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char(',') ||
                                 c == QLatin1Char('\r') || c == QLatin1Char('\n'))) {
            if (any) fields << field;
            field.clear();
            any = false;
        } else {
            field += (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? c.toUpper() : c;
            any = true;
        }
        if (fields.size() == 4) break;
    }
    // The last field usually has no separator after it and is added here.
    if (any && fields.size() < 4) fields << field;
    while (fields.size() < 4) fields << QString();
    return fields.mid(0, 4);
}

RunOutcome RunAndWait(const ConverterRun& run) {
    RunOutcome outcome;
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(run.program, run.arguments);
    if (!p.waitForStarted(10000)) {
        // The system's numbers for the usual causes: no such file, no permission.
        const QFileInfo file(run.program);
        // Existence is tested first because a file that does not exist is not executable either;
        // it would otherwise report 13 instead of 2.
        const int code = !file.exists() ? 2 : !file.isExecutable() ? 13 : 1;
        outcome.message = QStringLiteral("Kan ikke starte program. Error Code %1").arg(code);
        return outcome;
    }
    outcome.started = true;
    // The window keeps answering while the converter works.
    while (!p.waitForFinished(100))
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    const QString said = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    if (p.exitStatus() != QProcess::NormalExit) {
        // After a crash the exit code has no meaning, so -1 is set. started stays true, which lets
        // RunAll go on to the next run.
        outcome.exitCode = -1;
        outcome.message = said.isEmpty() ? QStringLiteral("%1 stoppede uventet").arg(QFileInfo(run.program).fileName()) : said;
        return outcome;
    }
    outcome.exitCode = p.exitCode();
    if (outcome.exitCode != 0)
        outcome.message =
            said.isEmpty() ? QStringLiteral("%1 sluttede med fejlkode %2").arg(QFileInfo(run.program).fileName()).arg(outcome.exitCode)
                           : said;
    return outcome;
}

// The runner is passed in, so the order and the counting do not depend on real processes. Of three
// runs where the second exits with 1, the report has converted 2, one failure and stopped false.
ConversionReport RunAll(const QList<ConverterRun>& runs, const std::function<RunOutcome(const ConverterRun&)>& runner,
                        const std::function<void(const ConverterRun&)>& announce) {
    ConversionReport report;
    for (const ConverterRun& run : runs) {
        if (announce) announce(run);
        const RunOutcome outcome = runner(run);
        // A program that will not start ends the loop; a run that started and failed does not.
        if (!outcome.started) {
            report.failures << outcome.message;
            report.stopped = true;
            break;
        }
        if (outcome.succeeded())
            ++report.converted;
        else
            report.failures << outcome.message;
    }
    return report;
}

} // namespace kvp::tools
