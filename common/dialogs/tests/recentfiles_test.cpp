/*
 * Checks three aids for choosing files and folders: the recent file list, the drop target and the
 * folder chooser. The recent file list keeps its names, its menu entries and the registry in step
 * after each added file, and can be rebuilt from the registry. The drop target reports files
 * through a signal and then holds them for reading. The folder chooser sends its questions and
 * warnings through whichever presenter is installed, so the tests use a scripted one or real
 * windows.
 */
#include "common/dialogs/dropfiles.h"
#include "common/dialogs/folderchooser.h"
#include "common/dialogs/recentfiles.h"
#include "common/dialogs/widgetpresenter.h"
#include "dialogtest.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

using namespace kvp;

class RecentFilesTest : public testing::Test {
  protected:
    QTemporaryDir dir;
    // Must be declared after dir, because its initialiser uses dir's path.
    platform::Registry store{dir.path() + "/registry.ini"};
    QMenu menu;
    TRecentFileList2 list;
    void SetUp() override {
        // The menu has an entry of its own before the list is attached, so the tests can see that
        // the list adds behind it.
        menu.addAction("&Åbn");
        list.setFileMenu(&menu);
        // Given in lower case while the tests read "Software\\Kvp": key names are matched without
        // regard to case.
        list.setIniFileName("software\\kvp\\mav");
        list.setRegistry(&store);
    }
    QStringList entryCaptions() const {
        QStringList c;
        for (QAction* a : list.entries())
            c << a->text();
        return c;
    }
};

// Newest first: after f1 to f9 with room for 8, f9 is File1, f2 is File8 and f1 is gone. Num must
// agree with the names stored, and no File9 may remain.
TEST_F(RecentFilesTest, NinthFileDropsTheOldestAndTheStoreFollows) {
    list.setMaxRecFiles(8);
    for (int i = 1; i <= 9; ++i)
        ASSERT_TRUE(list.AddFile(QStringLiteral("/p/f%1.pkt").arg(i)));
    EXPECT_EQ(list.files().size(), 8);
    EXPECT_EQ(list.files().first(), "/p/f9.pkt");
    EXPECT_EQ(list.files().last(), "/p/f2.pkt");
    EXPECT_EQ(store.readInteger("Software\\Kvp\\mav\\RecentFiles", "Num"), 8);
    EXPECT_EQ(store.readText("Software\\Kvp\\mav\\RecentFiles", "File1"), "/p/f9.pkt");
    EXPECT_EQ(store.readText("Software\\Kvp\\mav\\RecentFiles", "File8"), "/p/f2.pkt");
    EXPECT_FALSE(store.valueExists("Software\\Kvp\\mav\\RecentFiles", "File9"));
    // One separator after the menu's own entry, then the eight entries.
    EXPECT_EQ(menu.actions().size(), 1 + 1 + 8);
    EXPECT_TRUE(menu.actions()[1]->isSeparator());
    EXPECT_EQ(entryCaptions().first(), "&1 /p/f9.pkt");
}

// The second "a.pkt" replaces "A.pkt" and moves to the top with the spelling used last.
TEST_F(RecentFilesTest, SameFileTwiceKeepsOneEntryAtTheTopIgnoringCase) {
    list.AddFile("/p/A.pkt");
    list.AddFile("/p/b.pkt");
    list.AddFile("/p/a.pkt");
    EXPECT_EQ(list.files(), QStringList({"/p/a.pkt", "/p/b.pkt"}));
    EXPECT_EQ(entryCaptions(), QStringList({"&1 /p/a.pkt", "&2 /p/b.pkt"}));
    QString clicked;
    // The signal carries the plain path, not the caption with its "&2 " in front.
    QObject::connect(&list, &TRecentFileList2::OnClick, [&](QAction*, const QString& f) { clicked = f; });
    list.entries()[1]->trigger();
    EXPECT_EQ(clicked, "/p/b.pkt");
    list.setEnabled(false);
    EXPECT_FALSE(list.entries()[0]->isEnabled());
}

TEST_F(RecentFilesTest, StoredListWithAnEmptyNameShowsTheOthers) {
    const QString key = "Software\\kvp\\mav\\RecentFiles";
    // Num counts the empty name too. The captions are numbered by what is shown, so File3 becomes
    // "&2".
    store.writeInteger(key, "Num", 3);
    store.writeText(key, "File1", "/p/a.pkt");
    store.writeText(key, "File2", "");
    store.writeText(key, "File3", "/p/c.pkt");
    ASSERT_TRUE(list.CreateFileList());
    EXPECT_EQ(entryCaptions(), QStringList({"&1 /p/a.pkt", "&2 /p/c.pkt"}));
    // A count stored as text is read; one that is no number gives no list.
    store.writeText(key, "Num", "x");
    EXPECT_TRUE(ReadRecentFiles(store, "software\\kvp\\mav").isEmpty());
    // Num decides how far to read: File3 is still stored but lies beyond the count of 1.
    store.writeText(key, "Num", "1");
    EXPECT_EQ(ReadRecentFiles(store, "software\\kvp\\mav"), QStringList({"/p/a.pkt"}));
}

TEST(DropFiles, ReportsTheDroppedFilesInOrderAndForgetsADestroyedTarget) {
    TDragFilesTrg drop;
    // Created with new and without a parent, so the test can delete it while drop is still alive.
    auto* target = new QWidget;
    drop.setTarget(target);
    EXPECT_TRUE(target->acceptDrops());
    int drops = 0;
    QObject::connect(&drop, &TDragFilesTrg::OnDrop, [&](TDragFilesTrg*) { ++drops; });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/p/b.pkt"), QUrl::fromLocalFile("/p/a.pkt"),
                  QUrl::fromLocalFile("/p/c d.pkt")});
    QDragEnterEvent enter(QPoint(12, 34), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers at once, so the event can live on the stack and its accepted flag can
    // be read on the next line.
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent event(QPointF(12, 34), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    EXPECT_EQ(drops, 1);
    // The order is that of the drop, not sorted, and the space in "c d.pkt" comes through
    // unchanged.
    EXPECT_EQ(drop.FileList(), QStringList({"/p/b.pkt", "/p/a.pkt", "/p/c d.pkt"}));
    EXPECT_EQ(drop.FileCount(), 3);
    EXPECT_EQ(drop.DropPoint(), QPoint(12, 34));
    drop.setEnabled(false);
    EXPECT_FALSE(target->acceptDrops());
    delete target;
    // The deleted widget must be forgotten, or drop would keep a dangling pointer.
    EXPECT_EQ(drop.Target(), nullptr);
}

TEST(FolderChooser, NewFolderIsMadeAndEnteredAndAFailureWarns) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("findes"));
    // An empty result means that no folder was made, here because the name is taken and then
    // because it is blank.
    EXPECT_EQ(CreateSubfolder(dir.path(), "findes"), "");
    EXPECT_EQ(CreateSubfolder(dir.path(), " "), "");
    // The longest matching drive wins: "/" also contains the folder, but "/home/u" is closer. A
    // match must end at a whole folder name, so "/home/uu" belongs to "/".
    EXPECT_EQ(DriveOfFolder({"/", "/home/u", "/media/usb"}, "/home/u/projekt"), "/home/u");
    EXPECT_EQ(DriveOfFolder({"/", "/home/u"}, "/home/uu"), "/");

    platform::ScriptedPresenter script;
    platform::ScopedPresenter scope(script);
    TSelectDir chooser;
    chooser.setFolder(dir.path());
    EXPECT_EQ(chooser.folder(), dir.path());
    script.answerText("Ny opgave 2024");
    chooser.NewFolderClick();
    EXPECT_EQ(chooser.folder(), dir.path() + "/Ny opgave 2024");
    EXPECT_TRUE(QFileInfo(chooser.folder()).isDir());

    chooser.setFolder(dir.path());
    script.answerText("findes");
    chooser.NewFolderClick();
    EXPECT_EQ(chooser.folder(), dir.path());
    // Two name questions and one warning have been shown, so the warning is at index 2. The failed
    // attempt leaves the chooser in the folder it was in.
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[2].text, "Kan ikke oprette mappe");

    // The folder list lists the subfolders; a double-click enters one.
    chooser.FolderList->refresh();
    QListWidgetItem* sub = nullptr;
    // The texts are trimmed before comparing, so blanks around a name in the list do not matter.
    for (int i = 0; i < chooser.FolderList->count(); ++i)
        if (chooser.FolderList->item(i)->text().trimmed() == "findes") sub = chooser.FolderList->item(i);
    ASSERT_TRUE(sub);
    // Sending the signal directly tests the reaction to a double-click without needing a visible
    // list or a mouse position.
    emit chooser.FolderList->itemDoubleClicked(sub);
    EXPECT_EQ(chooser.folder(), dir.path() + "/findes");
}

TEST(FolderChooser, SelectFolderGoesThroughTheMessageLayer) {
    QTemporaryDir dir;
    // This presenter opens real windows, so the callback has to press OK for SelectFolder to
    // return.
    WidgetPresenter widgets;
    platform::ScopedPresenter scope(widgets);
    QString caption;
    whenModal([&](QWidget* w) {
        auto* d = qobject_cast<TSelectDir*>(w);
        ASSERT_TRUE(d);
        caption = d->windowTitle();
        d->OKButton->click();
    });
    EXPECT_EQ(SelectFolder("Plot filer", dir.path()), dir.path());
    EXPECT_EQ(caption, "Plot filer");
}
