// The picture list window's footprint entries: offered once the main window takes them, and
// given the selected line or the list file with the chosen code.
#include "editor/dialogs/picturefolderdialog.h"

#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
// Registers a QApplication environment before the tests run, since widgets need one, and
// googletest takes ownership of it. The test then writes a small list file, loads it into the
// picture window and follows the footprint entries from disabled, through the two callbacks that
// enable them, to the arguments those callbacks receive.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp {
namespace {

TEST(PictureFolderDialog, FootprintEntriesGiveTheLineOrTheList) {
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("pict.par")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a.tif,6100000,500000,6101000,501000\r\nb.tif,1,2,3,4\r\n");
    // Closing flushes the buffered text to disk before the window reads the list.
    f.close();
    TpictFilesF window;
    window.setFolder(dir.path());
    window.setCodes({QStringLiteral("100"), QStringLiteral("FP")}, QStringLiteral("FP"));
    ASSERT_EQ(window.ListBox1->count(), 2);
    EXPECT_FALSE(window.showPlacementAction->isEnabled());
    EXPECT_FALSE(window.showAllButton->isEnabled());

    QStringList one, all;
    window.setFootprints([&one](const QString& line, const QString& code) { one << line << code; },
                         [&all](const QString& list, const QString& code) { all << list << code; });
    ASSERT_TRUE(window.showPlacementAction->isEnabled());
    ASSERT_TRUE(window.showAllButton->isEnabled());
    window.showPlacementAction->trigger(); // nothing selected: nothing happens
    EXPECT_TRUE(one.isEmpty());
    window.ListBox1->setCurrentRow(1);
    window.showPlacementAction->trigger();
    // The line arrives without its CR LF, together with the code chosen by the second argument of
    // setCodes.
    EXPECT_EQ(one, (QStringList{"b.tif,1,2,3,4", "FP"}));
    window.showAllButton->click();
    // This callback gets the path of the list file, not its lines.
    EXPECT_EQ(all, (QStringList{window.pictParFile(), "FP"}));
}

} // namespace
} // namespace kvp
