/*
 * Drives the merge window through its public widgets and methods, with a ScriptedPresenter
 * answering file dialogs and recording messages. The merge tests run real GDAL merges on small
 * tiles in a temporary folder. The caption check needs an X server, so XvfbMosaic starts this
 * program again with childVariable set; that variable decides in each test whether it runs or
 * skips.
 */
#include "tools/mosaic/mosaicwindow.h"
#include "tools/mosaic/tests/mosaictiles.h"

#include "platform/messages.h"
#include "platform/registry.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>

namespace {

testing::Environment* const app = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);

using namespace kvp::tools;
using kvp::platform::ScriptedPresenter;

// Empty in the ordinary run. In the child run its value is also the folder for the screenshot.
const char* childVariable = "KVP_XVFB_MOSAIC";

class MosaicWindowTest : public testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedPresenter presenter;
    // Declared after presenter, so the scope ends before the presenter it was given is destroyed.
    std::unique_ptr<kvp::platform::ScopedPresenter> scope;
    void SetUp() override {
        if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
        scope = std::make_unique<kvp::platform::ScopedPresenter>(presenter);
    }
    QStringList Messages() const {
        QStringList texts;
        // File dialogs are recorded in the same list and are left out, so tests compare message
        // texts alone.
        for (const auto& s : presenter.shown())
            if (s.kind != ScriptedPresenter::Kind::File) texts << s.text;
        return texts;
    }
    // Starts and waits for the merge's end; gives whether it succeeded.
    bool StartAndWait(MosaicWindow& w) {
        QSignalSpy spy(&w, &MosaicWindow::mergeFinished);
        w.start();
        // A refused start leaves no merge running and would never emit the signal, so waiting for
        // it would only time out.
        if (!w.running()) return false;
        EXPECT_FALSE(w.Button2->isEnabled());
        w.start(); // a second Start while the merge runs does nothing
        EXPECT_TRUE(spy.wait(60000));
        // Lets the event loop run a little longer, so that an extra signal from the second start()
        // would be counted.
        QTest::qWait(20);
        EXPECT_EQ(spy.size(), 1);
        return !spy.isEmpty() && spy.first().first().toBool();
    }
};

TEST_F(MosaicWindowTest, StartMergesTheListAndSaysFinitoOnlyAfterSuccess) {
    MosaicWindow w(dir.path());
    ASSERT_TRUE(kvp::tools::test::MakeTile(dir.filePath("a.tif"), 100, 200, 8, 8, 5));
    // Tile a covers x 100 to 108 and b covers 108 to 116, so they meet edge to edge and span 16 x
    // 8 m.
    ASSERT_TRUE(kvp::tools::test::MakeTile(dir.filePath("b.tif"), 108, 200, 8, 8, 9));
    // The answer must be queued first, as chooseFiles asks for it at once.
    presenter.answerFiles(kvp::platform::FileChoice{{dir.filePath("a.tif"), dir.filePath("b.tif")}, 1});
    w.chooseFiles();
    EXPECT_EQ(w.Edit2->text(), dir.filePath("merged.tif"));
    w.Edit3->setText("2");
    EXPECT_TRUE(StartAndWait(w));
    EXPECT_EQ(Messages(), QStringList({"Finito!"}));
    EXPECT_EQ(w.Memo1->toPlainText(), "2 2 \"" + dir.filePath("files.lst") + "\" \"" + dir.filePath("_merged.vrt") + "\" \"" +
                                          dir.filePath("merged.tif") + "\"");
    // 16 x 8 m at 2 m per pixel gives 8 x 4 pixels.
    EXPECT_EQ(kvp::tools::test::GdalInfo(dir.filePath("merged.tif"))["size"].toArray(), QJsonArray({8, 4}));
    EXPECT_TRUE(w.Button2->isEnabled());

    // A broken tile: GDAL's error, no "Finito!".
    presenter.clear();
    QFile junk(dir.filePath("junk.tif"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a raster");
    junk.close();
    // Two good tiles stay in the list, so this shows that one unreadable input fails the whole
    // merge.
    w.ListBox1->addItem(dir.filePath("junk.tif"));
    EXPECT_FALSE(StartAndWait(w));
    // Several GDAL errors would still be one message, since Failure joins them with line breaks.
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_NE(Messages()[0], "Finito!");
    EXPECT_TRUE(Messages()[0].contains("junk.tif")) << Messages()[0].toStdString();
}

TEST_F(MosaicWindowTest, StartStopsWithoutFilesOrOutputAndChecksTheResolution) {
    MosaicWindow w(dir.path());
    // The first start has no files; the second has a file but an empty output, as addItem, unlike
    // chooseFiles, proposes none.
    w.start();
    w.ListBox1->addItem("/d/a.tif");
    w.start();
    EXPECT_EQ(Messages(), QStringList({"Vælg input fil(er)", "Angiv ny Tiff-fil"}));
    EXPECT_FALSE(w.running());

    presenter.clear();
    w.Edit3->setText("abc");
    w.checkResolution();
    EXPECT_EQ(Messages(), QStringList({"Fejl i numerisk input"}));
    EXPECT_EQ(w.Edit3->text(), "0.10");
    presenter.clear();
    // setText does not emit textEdited, so the comma is still there until checkResolution replaces
    // it.
    w.Edit3->setText("0,25");
    w.checkResolution();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(w.Edit3->text(), "0.25");

    // A .lst choice replaces the list.
    QFile lst(dir.filePath("tiles.lst"));
    ASSERT_TRUE(lst.open(QIODevice::WriteOnly));
    // The expected item text also shows that the carriage returns do not end up in the paths.
    lst.write("/e/x.tif\r\n/e/y.tif\r\n");
    lst.close();
    presenter.answerFiles(kvp::platform::FileChoice{{lst.fileName()}, 1});
    w.chooseFiles();
    ASSERT_EQ(w.ListBox1->count(), 2);
    EXPECT_EQ(w.ListBox1->item(0)->text(), "/e/x.tif");
    // The proposed folder comes from the first listed file, not from where the .lst file lies.
    EXPECT_EQ(w.Edit2->text(), "/e/merged.tif");
}

TEST_F(MosaicWindowTest, ThePlacementIsKeptUnderItsKey) {
    {
        MosaicWindow w(dir.path());
        w.show();
        w.resize(700, 480);
        // close() triggers closeEvent, which writes the placement; the second window reads it in
        // its constructor. 700 x 480 differs from the default 560 x 420, so a lost value would
        // show.
        w.close();
    }
    EXPECT_TRUE(kvp::platform::Registry::user().readBinary("SOFTWARE\\Kvp\\mosaic", "WindowGeometry"));
    MosaicWindow again(dir.path());
    EXPECT_EQ(again.size(), QSize(700, 480));
}

class XvfbMosaicChild : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    }
};

TEST_F(XvfbMosaicChild, CaptionAndTexts) {
    QTemporaryDir dir;
    MosaicWindow w(dir.path());
    kvp::test::expectCaptionAndTexts(&w, QStringLiteral("Konvertér til GeoTiff"), qEnvironmentVariable(childVariable) + "/mosaic.png");
    EXPECT_EQ(w.Edit3->text(), "0.10");
    w.close();
}

TEST(XvfbMosaic, WindowUnderARealXServer) {
    // The child is limited to XvfbMosaicChild by its filter; this skip also keeps a child from
    // starting another.
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    kvp::test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbMosaicChild.*"), 1);
}

} // namespace
