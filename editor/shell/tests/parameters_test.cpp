// The editor's parameter files at start: where each service list is read from, and missing
// project files refused.
#include "editor/shell/parameters.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kvp {
namespace {

const QString demoFolder = QStringLiteral(KVP_SOURCE_DIR "/demo");

// A copy of the demo's parameter files with entries replaced ("<n> <value>" lines).
void writeProject(const QString& folder, const QMap<int, QString>& entries) {
    platform::ReadLinesResult par = platform::readTextFile(demoFolder + QStringLiteral("/tovr.par"));
    ASSERT_TRUE(par.ok());
    for (QString& line : par.lines) {
        const int n = line.section(u' ', 0, 0).toInt();
        if (entries.contains(n)) line = QString::number(n) + u' ' + entries[n];
    }
    ASSERT_EQ(platform::writeTextFile(folder + QStringLiteral("/tovr.par"), par.lines), platform::FileError::None);
    ASSERT_TRUE(QFile::copy(demoFolder + QStringLiteral("/tovr.adm"), folder + QStringLiteral("/tovr.adm")));
}

void touch(const QString& file) {
    ASSERT_EQ(platform::writeTextFile(file, {}), platform::FileError::None);
}

TEST(EditorParameters, ServiceListsComeFromTheProjectOrTheSharedFolder) {
    QTemporaryDir project, shared;
    writeProject(project.path(), {{235, shared.path() + u'/'}});
    for (const char* f : {"mavwms.par", "mavwcs.par", "mavwfs.par"})
        touch(shared.path() + u'/' + QLatin1String(f));
    touch(project.path() + QStringLiteral("/mavwfs.par"));
    touch(project.path() + QStringLiteral("/mavwcs.par"));
    resetSuite();
    SuiteTables& s = suite();
    s.settingsFolder = project.path() + u'/';
    ASSERT_TRUE(ReadParameters(s));
    EXPECT_EQ(s.settingsFolder, project.path()); // no trailing separator
    // The project's own WFS list wins; it has no WMS list, so the shared one is read; the
    // shared WCS list wins over the project's.
    EXPECT_EQ(wmsListFile(s), QDir(shared.path()).filePath(QStringLiteral("mavwms.par")));
    EXPECT_EQ(wfsListFile(s), QDir(project.path()).filePath(QStringLiteral("mavwfs.par")));
    EXPECT_EQ(wcsListFile(s), QDir(shared.path()).filePath(QStringLiteral("mavwcs.par")));
    EXPECT_TRUE(s.wmsLoaded && s.wfsLoaded && s.wcsLoaded);
    EXPECT_EQ(s.tovrPar[51].value, QStringLiteral("./")); // the demo's own folder stays
}

TEST(EditorParameters, AMissingAdministrationFileStopsTheStart) {
    QTemporaryDir project;
    writeProject(project.path(), {});
    ASSERT_TRUE(QFile::remove(project.path() + QStringLiteral("/tovr.adm")));
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scope(presenter);
    resetSuite();
    suite().settingsFolder = project.path();
    EXPECT_FALSE(ReadParameters(suite()));
    EXPECT_FALSE(presenter.shown().isEmpty());
}

} // namespace
} // namespace kvp
