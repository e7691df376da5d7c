// Loading a project's parameter files as the communication program does.
#include "tools/kvpcomm/core/commstate.h"

#include "common/data/settingsfiles.h"
#include "common/data/tovrfiles.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace kvp::comm {
namespace {

using platform::ScriptedPresenter;

// Writes parameter files to a temporary folder, loads them and looks at the result in suite().
// That state is shared by the whole process, so it is reset before and after each test to keep one
// test's entries out of the next.
class CommStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        folder = dir.path();
    }
    void TearDown() override { resetSuite(); }
    void Write(const QString& name, const QStringList& lines) {
        ASSERT_EQ(platform::writeTextFile(dir.filePath(name), lines), platform::FileError::None);
    }
    QStringList Messages() const {
        QStringList m;
        for (const auto& s : presenter.shown())
            m << s.text;
        return m;
    }
    QTemporaryDir dir;
    QString folder;
    ScriptedPresenter presenter;
    // Declared after presenter, so it is destroyed first and does not outlast the presenter it
    // refers to.
    platform::ScopedPresenter scoped{presenter};
    CommState state;
};

TEST_F(CommStateTest, AnEmptyInstallFolderIsFilledInAndEveryEntryIsWrittenBack) {
    QStringList par;
    // Over 100 characters, ending in letters that Windows-1252 stores as one byte and UTF-8 as
    // two, so both a cut and a wrong encoding would show.
    const QString longText = QString(100, u'L') + QStringLiteral(" æøå");
    for (int i = 1; i <= tovrParCount; ++i) {
        // Entry 51 holds the install folder; leaving it out makes the load fill it in.
        if (i == 51) continue;
        par << FormatTovrParLine(i, i >= 250 ? longText + QString::number(i) : QStringLiteral("v%1").arg(i));
    }
    Write("tovr.par", par);
    Write("tovr.adm", {"1 a", "6 JOB7"});
    Write("tovr2.par", {FormatTovr2Line(DefaultInstrument(1))});

    // Given with a closing slash: settingsFolder is expected without it, entry 51 with it.
    ASSERT_TRUE(LoadProjectParameters(folder + "/", state));
    EXPECT_TRUE(state.projectLoaded);
    EXPECT_EQ(suite().settingsFolder, folder);
    EXPECT_EQ(suite().tovrPar[51].value, folder + "/");
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();

    const platform::ReadLinesResult back = platform::readTextFile(dir.filePath("tovr.par"));
    ASSERT_TRUE(back.ok());
    ASSERT_EQ(back.lines.size(), tovrParCount);
    // Lines count from 0 and entries from 1, so index 50 is entry 51.
    EXPECT_EQ(back.lines[50], FormatTovrParLine(51, folder + "/"));
    EXPECT_EQ(back.lines[259], FormatTovrParLine(260, longText + "260"));
    EXPECT_EQ(back.lines[260], FormatTovrParLine(261, longText + "261"));
    QFile raw(dir.filePath("tovr.par"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // Split after \xe5, or the digits 261 would be taken into the hex escape.
    EXPECT_TRUE(raw.readAll().contains(" \xe6\xf8\xe5" "261\r\n")); // Windows-1252
}

TEST_F(CommStateTest, AnInstallFolderInTheFileIsLeftAlone) {
    Write("tovr.par", {FormatTovrParLine(51, "/opt/kvp/"), FormatTovrParLine(56, "/data/raa/")});
    Write("tovr.adm", {});
    Write("tovr2.par", {});
    // The file holds only entries 51 and 56, so writing back the full set, as in the test above,
    // would show up as a difference.
    const QByteArray before = [&] {
        QFile f(dir.filePath("tovr.par"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    ASSERT_TRUE(LoadProjectParameters(folder, state));
    QFile f(dir.filePath("tovr.par"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(suite().tovrPar[56].value, "/data/raa/");
}

TEST_F(CommStateTest, AMissingFileIsSaidAndLoadingFails) {
    Write("tovr.par", {FormatTovrParLine(51, "/opt/kvp/")});
    Write("tovr.adm", {});
    // tovr2.par is the file not written here. The result is false although projectLoaded ends up
    // true, so the two do not say the same thing.
    EXPECT_FALSE(LoadProjectParameters(folder, state));
    EXPECT_TRUE(state.projectLoaded); // the remaining steps ran
    EXPECT_EQ(Messages(), QStringList({"Filen " + Tovr2ParPath() + " kan ikke åbnes !"}));
}

TEST_F(CommStateTest, TheActiveInstrumentIsTheFirstInStateTwo) {
    kvpcomm_type a = DefaultInstrument(2), b = DefaultInstrument(3), c = DefaultInstrument(4);
    a.besk = "NORD";
    b.besk = "SYD";
    b.active = "2";
    c.besk = "VESTKYST";
    c.active = "2";
    Write("tovr.par", {FormatTovrParLine(51, "/opt/kvp/")});
    Write("tovr.adm", {});
    Write("tovr2.par", {FormatTovr2Line(a), FormatTovr2Line(b), FormatTovr2Line(c)});
    ASSERT_TRUE(LoadProjectParameters(folder, state));
    EXPECT_EQ(suite().instrumentCount, 3);
    // Instruments are numbered from 1 in file order, whatever number DefaultInstrument was given:
    // b is 2 and c is 3. Both are in state "2", and the lower one wins.
    EXPECT_EQ(FirstActiveInstrument(), 2);
    suite().instruments[2].active = "1";
    suite().instruments[3].active = "1";
    EXPECT_EQ(FirstActiveInstrument(), 1); // none: the first
}

} // namespace
} // namespace kvp::comm
