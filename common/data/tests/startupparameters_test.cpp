/*
 * Runs program start-up against a temporary project folder. The tests write the project files,
 * point suite().settingsFolder at the folder and call StartUpParameters or InitParamFolder. What
 * was read is then checked in suite() and startUpState(), which outlive a single test, so SetUp
 * resets both first. A ScriptedPresenter records the messages for the tests to look at.
 */
#include "common/data/startupparameters.h"

#include "common/data/tovrfiles.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kvp {
namespace {

using platform::ScriptedPresenter;

class StartUp : public testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        resetStartUpState();
        ASSERT_TRUE(dir.isValid());
    }
    // To be called before the start-up call. With withAdm false the folder has no tovr.adm, the
    // case in which StartUpParameters gives false.
    void writeProject(bool withAdm) {
        ASSERT_EQ(
            platform::writeTextFile(dir.filePath("tovr.par"), {" 2 UTM", "51 /srv/kvp/", "127 KORT.TAB"}),
            platform::FileError::None);
        if (withAdm) {
            ASSERT_EQ(platform::writeTextFile(dir.filePath("tovr.adm"), {" 1 Firma", " 2 -", " 3 -", " 4 -",
                                                                         " 5 -", " 6 Opgave 17", " 7 J-12"}),
                      platform::FileError::None);
        }
    }
    // scope is built from script, so script has to be declared before it and is destroyed after
    // it.
    QTemporaryDir dir;
    ScriptedPresenter script;
    platform::ScopedPresenter scope{script};
};

TEST_F(StartUp, ReadsTheProjectAndCreatesAMissingMavPar) {
    writeProject(true);
    // The added slash must be gone after the call; the folder is compared with dir.path() below.
    suite().settingsFolder = dir.path() + "/";
    EXPECT_TRUE(StartUpParameters());
    EXPECT_EQ(suite().settingsFolder, dir.path());
    EXPECT_EQ(suite().coordSystem, "UTM");
    // The text of the sixth administration line, without its number.
    EXPECT_EQ(suite().currentJob, "Opgave 17");
    EXPECT_EQ(suite().colourMapFile, "KORT.TAB");
    EXPECT_TRUE(startUpState().parametersRead);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("mav.par")));
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(StartUp, AMissingAdministrationFileStopsTheStartWithItsMessage) {
    writeProject(false);
    suite().settingsFolder = dir.path();
    EXPECT_FALSE(StartUpParameters());
    EXPECT_FALSE(startUpState().parametersRead);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.contains("tovr.adm")) << script.shown()[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("mav.par")));
}

TEST_F(StartUp, TheReducedFormReadsOnlyTheTwoProjectFiles) {
    writeProject(true);
    suite().settingsFolder = dir.path() + "\\";
    EXPECT_TRUE(InitParamFolder());
    EXPECT_EQ(suite().settingsFolder, dir.path());
    EXPECT_EQ(suite().currentJob, "Opgave 17");
    EXPECT_TRUE(startUpState().parametersRead);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("mav.par")));
}

} // namespace
} // namespace kvp
