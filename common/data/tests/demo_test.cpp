// The demo project folder that the repository ships (demo/): it reads without error, and its
// files are exactly what the suite's own writers make of its settings.
//
// To write them anew after a change of the writers or of the settings below:
//   KVP_WRITE_DEMO=<repo>/demo <build>/common/data/kvpdata_demo_test
#include "common/data/tovrfiles.h"

#include "common/data/tests/test_support.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>

namespace kvp {
namespace {

const QString demoFolder = QStringLiteral(KVP_SOURCE_DIR "/demo");

// The demo: a small site in UTM zone 32 (northern hemisphere) around Aarhus, job "DEMO",
// codes of four characters, the text-file export's origin column after the code text, every
// other setting at its default. Its files live in the
// project folder itself ("./"), and it names no place of the machine that wrote it.
bool writeDemo(const QString& folder) {
    resetSuite();
    SuiteTables& s = suite();
    s.settingsFolder = folder;
    FillTovrParDefaults(s.tovrPar);
    s.tovrPar[2].value = QStringLiteral("UTM");
    s.tovrPar[11].value = QStringLiteral("4");
    s.tovrPar[240].value = QStringLiteral("32");
    s.tovrPar[241].value = QStringLiteral("n");
    s.tovrPar[51].value = QStringLiteral("./");
    s.tovrPar[65].value = QStringLiteral("/usr/bin/xdg-open");
    s.tovrPar[140].value = QStringLiteral("./GEOIDER/DNN/MANAGER.TAB");
    // forms35b: the origin column of "Kvp --> Tekst-fil" (its default 0 puts it over the number)
    s.tovrPar[195].value = QStringLiteral("81");
    s.tovrPar[203].value = QStringLiteral("90");
    ApplyTovrSettings(s);
    s.admLines[1] = QStringLiteral("Kvp demoprojekt, UTM zone 32 ved Aarhus");
    s.admLines[6] = QStringLiteral("DEMO");
    return SaveTovrPar(s) && SaveTovrAdm(s);
}

using test::readBytes;

class Demo : public ::testing::Test {
  protected:
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
};

TEST_F(Demo, FolderReadsWithoutError) {
    resetSuite();
    suite().settingsFolder = demoFolder;
    ASSERT_TRUE(TovrFilesExist());
    int error = -1;
    ReadTovrPar(error);
    EXPECT_EQ(error, 0);
    ReadTovrAdm(error);
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(presenter.shown().isEmpty());
    const SuiteTables& s = suite();
    EXPECT_EQ(s.currentJob, QStringLiteral("DEMO"));
    EXPECT_EQ(s.coordSystem, QStringLiteral("UTM"));
    EXPECT_EQ(s.utmZone, QStringLiteral("32"));
    EXPECT_EQ(s.hemisphere, QStringLiteral("n"));
    EXPECT_EQ(s.axisOrder, QStringLiteral("NE"));
    EXPECT_EQ(s.codeLength, 4);
    EXPECT_EQ(s.kindFolder[1], QStringLiteral("./"));
    for (const char* name : {"tovr.par", "tovr.adm"}) {
        const QByteArray bytes = readBytes(demoFolder + u'/' + QString::fromUtf8(name));
        EXPECT_GT(bytes.count("\r\n"), 0) << name;
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << name;
    }
}

TEST_F(Demo, FilesAreTheWritersOutput) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(writeDemo(tmp.path()));
    for (const char* name : {"tovr.par", "tovr.adm"}) {
        const QString file = QString::fromUtf8(name);
        EXPECT_EQ(readBytes(tmp.filePath(file)), readBytes(demoFolder + u'/' + file))
            << name << " differs from what the writer makes; see the top of this file";
    }
    const QString target = qEnvironmentVariable("KVP_WRITE_DEMO");
    if (!target.isEmpty()) {
        ASSERT_TRUE(writeDemo(target));
    }
}

} // namespace
} // namespace kvp
