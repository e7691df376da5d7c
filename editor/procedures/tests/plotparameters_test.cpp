// The plot program's parameter file and the start of the program: the file's lines under the
// axis orders, and what a recording stand-in for the program receives.
#include "editor/procedures/plotparameters.h"

#include "editor/procedures/tests/drawingfixture.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kvp::test {
namespace {

// Checks the text of the plot program's parameter file and how the program is started. The
// parameters of sample() feed both suites: the first compares single lines of plotParameterLines
// under two axis orders and a quarter turn, the second lets runPlotJob write the file and start a
// shell script in the program's place. The script leaves its arguments in a file beside itself,
// and that file, or its absence, shows whether and how the program was started.
PlotParameters sample(const QString& folder) {
    PlotParameters p;
    p.projectFolder = folder;
    p.codeTableFile = QStringLiteral("SDI.KOD");
    p.plotFile = QStringLiteral("opgave.plt");
    p.scale = 1000;
    // Corners 1..4 of a 200 x 150 m area, internal axes.
    p.corners = {QPointF(-600000, 6200150), QPointF(-600200, 6200150), QPointF(-600200, 6200000),
                 QPointF(-600000, 6200000)};
    p.paperWidth = 200.4;
    p.paperHeight = 149.6;
    return p;
}

class PlotParameterFile : public DrawingTest {};

TEST_F(PlotParameterFile, EighteenLinesWithTheWindowInTheAxisOrder) {
    const QStringList ne = [] {
        PlotParameters p = sample(QStringLiteral("/prj"));
        p.axisOrder = QStringLiteral("NE");
        return plotParameterLines(p);
    }();
    // Stops the test on a wrong size, since the checks below index into the list up to entry 16.
    ASSERT_EQ(ne.size(), 18);
    EXPECT_EQ(ne[0], "2");
    EXPECT_EQ(ne[1], "/prj/kvpplot.par");
    EXPECT_EQ(ne[7], "N");
    EXPECT_EQ(ne[9], "1000");
    // Second coordinate, then the negated first, of corners 1 and 2.
    EXPECT_EQ(ne[10], " 6200150.000  600000.000 6200150.000  600200.000");
    // Height comes before width, as whole numbers right-aligned in twelve places: 149.6 gives 150
    // and 200.4 gives 200.
    EXPECT_EQ(ne[11], "         150         200");
    EXPECT_EQ(ne[12], "         150         200");
    EXPECT_EQ(ne[13], "0.0  0.0");
    EXPECT_EQ(ne[16], "13");

    PlotParameters nw = sample(QStringLiteral("/prj"));
    nw.axisOrder = QStringLiteral("NW");
    nw.northArrow = true;
    nw.northArrowPos = {-600010, 6200020};
    const QStringList lines = plotParameterLines(nw);
    // Corners 3 and 4 as they are.
    EXPECT_EQ(lines[10], " 6200000.000 -600200.000 6200000.000 -600000.000");
    EXPECT_EQ(lines[11], "0.0          200");
    // The arrow's position has its second coordinate first, like the corners; without an arrow the
    // same line held two zeros.
    EXPECT_EQ(lines[13], " 6200020.000 -600010.000");

    nw.rotate90 = true;
    const QStringList turned = plotParameterLines(nw);
    EXPECT_EQ(turned[7], "J");
    // The turn moves the choice from corners 3 and 4 to corners 4 and 1: (-600000, 6200000), then
    // (-600000, 6200150).
    EXPECT_EQ(turned[10], " 6200000.000 -600000.000 6200150.000 -600000.000");
    EXPECT_EQ(turned[11], "0.0 0.0");
}

class PlotProgramRun : public DrawingTest {
  protected:
    // A stand-in that records its arguments, one a line, after their count.
    static QString standIn(const QString& folder) {
        // The blank in the name puts the program's own path to the test as well, even in the plain
        // folder.
        const QString path = QDir(folder).filePath(QStringLiteral("plotter stand-in"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/arguments.txt\"\n");
        // Closing flushes the script before it is run; a system may also refuse to execute a file
        // that is still open for writing.
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    static QStringList messages(const platform::ScriptedPresenter& pr) {
        QStringList out;
        for (const auto& s : pr.shown()) out << s.text;
        return out;
    }
};

TEST_F(PlotProgramRun, TheParameterFileIsTheOneArgumentAlsoInAFolderWithABlank) {
    QTemporaryDir tmp;
    for (const QString& name : {QStringLiteral("plain"), QStringLiteral("med mellemrum")}) {
        const QString folder = QDir(tmp.path()).filePath(name);
        ASSERT_TRUE(QDir().mkpath(folder));
        platform::ScriptedPresenter presenter;
        platform::ScopedPresenter scope(presenter);
        EXPECT_EQ(runPlotJob(sample(folder), standIn(folder)), PlotRunStatus::Done) << name.toStdString();
        const auto recorded = platform::readTextFile(QDir(folder).filePath(QStringLiteral("arguments.txt")));
        ASSERT_TRUE(recorded.ok()) << name.toStdString();
        const QString parFile = QDir(folder).filePath(QStringLiteral("KVPPLOT2.PAR"));
        // The first recorded line is the argument count. A path split at its blank would give 2
        // here instead of 1.
        EXPECT_EQ(recorded.lines, (QStringList{QStringLiteral("1"), parFile})) << name.toStdString();
        const auto written = platform::readTextFile(parFile);
        ASSERT_TRUE(written.ok());
        EXPECT_EQ(written.lines.size(), 18);
        EXPECT_EQ(messages(presenter), QStringList{QStringLiteral("Plotfil opgave.plt dannet!")});
    }
}

TEST_F(PlotProgramRun, AMissingProgramAndANonPositiveScale) {
    QTemporaryDir tmp;
    {
        platform::ScriptedPresenter presenter;
        platform::ScopedPresenter scope(presenter);
        EXPECT_EQ(runPlotJob(sample(tmp.path()), QDir(tmp.path()).filePath(QStringLiteral("kvp13"))),
                  PlotRunStatus::NotStarted);
        EXPECT_EQ(messages(presenter), QStringList{QStringLiteral("Fejl !")});
    }
    // From here the program exists and can run, so only the scale can be the reason for a refusal.
    const QString program = standIn(tmp.path());
    for (const int scale : {0, -500}) {
        PlotParameters p = sample(tmp.path());
        p.scale = scale;
        // A file left by an earlier pass would look like a started program.
        QFile::remove(QDir(tmp.path()).filePath(QStringLiteral("arguments.txt")));
        EXPECT_EQ(runPlotJob(p, program), PlotRunStatus::Refused) << scale;
        EXPECT_FALSE(QFile::exists(QDir(tmp.path()).filePath(QStringLiteral("arguments.txt")))) << scale;
    }
    // One error for each refused scale. The message about the missing program went to the local
    // presenter above and is not counted here.
    EXPECT_EQ(fake.errors.size(), 2);
}

} // namespace
} // namespace kvp::test
