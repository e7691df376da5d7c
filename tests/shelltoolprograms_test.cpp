// The shell's "&Regnemaskine" and "&Import/Export" entries and their tool buttons against the
// programs built beside it: each entry's program name is found in the shell's own folder, and
// the program found starts with the arguments the shell gives it.
#include <gtest/gtest.h>

#include "common/data/suitestate.h"
#include "shell/core/dispatch.h"
#include "shell/core/menutable.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace kvp::shell;

QProcessEnvironment Offscreen(const QString& config) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KVP_CONFIG_DIR"), config);
    return env;
}

TEST(ShellToolPrograms, TheEntriesFindTheBuiltProgramsAndStartThem) {
    const QString bin = QStringLiteral(KVP_PROGRAM_DIR);
    ASSERT_TRUE(QFileInfo(bin + "/Kvp").isExecutable()) << "the shell is built into " << bin.toStdString();
    QTemporaryDir project, config;
    auto suite = std::make_unique<kvp::SuiteTables>();
    suite->programFolder = bin + "/";
    suite->settingsFolder = project.path();

    const struct {
        const char* entry;
        bool toolButton;
        const char* program;
        bool wait;
    } cases[] = {{"Calculator", false, "kvpcalc", false},
                 {"ToolCalculator", true, "kvpcalc", false},
                 {"RawImportExport", false, "kvpcomm", true},
                 {"ToolImportExport", true, "kvpcomm", true}};
    for (const auto& c : cases) {
        const QList<MenuEntry> entries = c.toolButton ? ToolBarEntries() : MainMenuEntries();
        const MenuEntry* entry = FindEntry(entries, c.entry);
        ASSERT_TRUE(entry) << c.entry;
        EXPECT_EQ(entry->command, Command::StartProgram) << c.entry;
        EXPECT_EQ(entry->wait, c.wait) << c.entry;
        EXPECT_EQ(FindInstalledProgram(entry->program, *suite), bin + "/" + c.program) << c.entry;
    }
    const QList<MenuEntry> menus = MainMenuEntries();
    EXPECT_EQ(FindEntry(menus, "Calculator")->caption, "&Regnemaskine");
    EXPECT_EQ(FindEntry(menus, "RawImportExport")->caption, "&Import/Export");

    // kvpcomm takes the project folder: one without parameter files ends it with the message.
    const QStringList commArguments = SuiteProgramArguments(InstrumentCommProgram(), *suite);
    EXPECT_EQ(commArguments, QStringList({project.path()}));
    QProcess comm;
    comm.setProcessEnvironment(Offscreen(config.path()));
    comm.start(FindInstalledProgram(InstrumentCommProgram(), *suite), commArguments);
    ASSERT_TRUE(comm.waitForFinished(20000));
    EXPECT_EQ(comm.exitCode(), 1);
    EXPECT_TRUE(comm.readAllStandardError().contains(("Filen " + project.filePath("tovr.par") + " kan ikke åbnes !").toUtf8()));

    // kvpcalc takes nothing and stays open with its window until it is closed.
    EXPECT_TRUE(SuiteProgramArguments(CalculatorProgram(), *suite).isEmpty());
    QProcess calc;
    calc.setProcessEnvironment(Offscreen(config.path()));
    calc.start(FindInstalledProgram(CalculatorProgram(), *suite), {});
    ASSERT_TRUE(calc.waitForStarted(5000));
    EXPECT_FALSE(calc.waitForFinished(1500)) << "kvpcalc ended with " << calc.exitCode();
    calc.kill();
    calc.waitForFinished(5000);
}

} // namespace
