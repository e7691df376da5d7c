#pragma once
// The point-cloud conversion window's work without the window: the converter's argument lists
// for the chosen files and options, the command line shown for them, the window fields read
// from the clipboard, and the runs of the converter one after the other.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kvp::tools {

// The converter beside the program, and the header writer.
inline const QString converterProgramName = QStringLiteral("conv_las_pkt");
inline const QString lasInfoProgramName = QStringLiteral("las_info");

// The classes the window offers, in list order.
QStringList PointClassNames();

struct CloudOptions {
    QString code = QStringLiteral("700.0");
    QString xMin = QStringLiteral("0"), yMin = QStringLiteral("0"), xMax = QStringLiteral("0"), yMax = QStringLiteral("0");
    QString zMin = QStringLiteral("0"), zMax = QStringLiteral("0");
    int thinning = 1;
    bool useClasses = false;
    QList<int> classes; // chosen, in list order
    bool rgb = false;
    bool header = false;
};

// "Fejl i numerisk input" when a window or height field does not read as a number; nothing
// when all do.
std::optional<QString> CheckNumericFields(const CloudOptions& options);

// The options after the files, in the converter's order, and the suffix of the output names
// ("_2_6" for classes 2 and 6).
QStringList ConversionOptions(const CloudOptions& options);
QString ClassSuffix(const CloudOptions& options);

struct ConverterRun {
    QString program;
    QStringList arguments;
    QString output;      // the catalogue (or text file) the run writes
    QString commandLine; // as the window shows it
};

// One run for all files into outputFile when it is not empty (merged), else one run for each
// file into outputFolder (or the file's own folder) named after the file and the classes.
QList<ConverterRun> PlanConversion(const QString& program, const QStringList& files, const QString& outputFile,
                                   const QString& outputFolder, const CloudOptions& options);
// One run of the header writer for each file, into the file's name with ".txt".
QList<ConverterRun> PlanLasInfo(const QString& program, const QStringList& files);

// The first four fields of a clipboard text (separated by blanks, tabs or commas, double
// quotes grouping a field, letters upper-cased); missing fields are empty.
QStringList ClipboardWindowFields(const QString& text);

struct RunOutcome {
    bool started = false;
    int exitCode = -1;
    QString message; // why it did not start, or what the converter said on failure
    bool succeeded() const { return started && exitCode == 0; }
};

// Starts the run's program with its argument list and waits for it while the event loop runs.
RunOutcome RunAndWait(const ConverterRun& run);

struct ConversionReport {
    int converted = 0;     // runs that ended well
    QStringList failures;  // what each failed run said
    bool stopped = false;  // a program could not be started: the rest were not run
};

// Runs one after the other; before each, announce(run) (the window shows its command line).
ConversionReport RunAll(const QList<ConverterRun>& runs, const std::function<RunOutcome(const ConverterRun&)>& runner,
                        const std::function<void(const ConverterRun&)>& announce = {});

} // namespace kvp::tools
