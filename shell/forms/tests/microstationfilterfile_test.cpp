// "Kvp --> Microstation" with "Filter" checked and a filter file that cannot be written: the
// start stops with its message and no design file is made.
#include "shell/forms/microstationexportform.h"

#include "shell/core/sharedpointfilter.h"
#include "shell/modulemessages.h"
#include "shell/tests/shelltest.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

// Prepares a project with the demo catalogue, its code table and GDAL's seed file, opens the main
// window on it and installs the message handlers, which TearDown removes before the base class
// cleans up. The test then blocks the filter file's path and starts an export that is otherwise
// complete.
class MicrostationFilterFileTest : public ShellTest {
  protected:
    QString project;
    std::unique_ptr<TKVPmain> window;
    void SetUp() override {
        ShellTest::SetUp();
        project = DemoProject();
        for (const char* file : {"demo.pkt", "SDI.KOD"})
            QFile::copy(QStringLiteral(KVP_SOURCE_DIR "/demo/") + QString::fromLatin1(file),
                        project + u'/' + QString::fromLatin1(file));
        QFile::copy(QStringLiteral("/usr/share/gdal/seed_2d.dgn"), project + QStringLiteral("/SEED2D.DGN"));
        window = Window({project});
        InstallModuleMessageHandlers();
    }
    void TearDown() override {
        RemoveModuleMessageHandlers();
        ShellTest::TearDown();
    }
};

TEST_F(MicrostationFilterFileTest, UnwritableFilterFileStopsTheStart) {
    SetSharedFilterLists({QStringLiteral("1>3")}, {});
    Tkvp12eForm f;
    const QString design = project + QStringLiteral("/filtreret.dgn");
    f.mstfil->setText(design);
    f.FilterCheckBox->setChecked(true);
    QFile::remove(f.filterFile());
    // A folder cannot be opened for writing by any user, whereas removed write permission would
    // not stop root.
    ASSERT_TRUE(QDir().mkpath(f.filterFile())); // a folder in the file's place
    // With the start enabled, the other inputs are in order and the click really runs, so the
    // failure below comes from the filter file.
    ASSERT_TRUE(f.StartButton->isEnabled()) << Joined(Errors());
    f.StartButton->click();
    EXPECT_TRUE(Errors().contains(QStringLiteral("Fejl ved filter-fil"))) << Joined(Errors());
    EXPECT_FALSE(QFileInfo::exists(design));
}

} // namespace
