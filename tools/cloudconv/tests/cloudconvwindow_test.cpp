/*
 * Drives the converter window through its widgets and checks the command lines, label, messages
 * and files that result. The fixture writes small LAS files to a temporary directory and installs
 * a scripted presenter, so each file choice has to be queued with answerFiles before chooseFiles
 * asks for it. The program also serves as its own child process: an environment variable decides
 * whether the ordinary tests or the ones meant for a virtual X server run, and the others skip
 * themselves.
 */
#include "tools/cloudconv/cloudconvwindow.h"
#include "tools/cloudconv/tests/lasfixture.h"

#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

testing::Environment* const app = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);

using namespace kvp::tools;
using kvp::platform::ScriptedPresenter;

// Empty or unset in an ordinary run. In the child its value is also the directory part of the
// picture's path.
const char* childVariable = "KVP_XVFB_CLOUDCONV";

class CloudConvWindowTest : public testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedPresenter presenter;
    // Declared after presenter, so it is destroyed first, while the presenter it was given still
    // exists.
    std::unique_ptr<kvp::platform::ScopedPresenter> scope;
    void SetUp() override {
        if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
        scope = std::make_unique<kvp::platform::ScopedPresenter>(presenter);
    }
    // Writes 12 points whose classes run 0 to 6 and start again, so classes 2 and 6 both occur
    // (points 2, 6 and 9). A second call with the same name writes the same bytes again.
    QString Cloud(const QString& name) {
        kvp::las::test::FixtureLayout layout;
        std::vector<kvp::las::test::FixturePoint> points(12);
        for (int i = 0; i < 12; ++i) {
            points[i].x = 500 + i;
            points[i].y = 700 + i;
            points[i].z = i;
            points[i].classification = i % 7;
        }
        EXPECT_TRUE(kvp::las::test::WriteLasFile(dir.filePath(name).toStdString(), kvp::las::test::LasFileBytes(layout, points)));
        return dir.filePath(name);
    }
    // File dialogs are left out, so a count of messages is not raised by the choices a test has
    // queued itself.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& s : presenter.shown())
            if (s.kind != ScriptedPresenter::Kind::File) texts << s.text;
        return texts;
    }
};

TEST_F(CloudConvWindowTest, TwoFilesWithClassesGiveTwoCataloguesAndTheirCommandLines) {
    CloudConvWindow w(KVP_CONVERTER_DIR);
    presenter.answerFiles(kvp::platform::FileChoice{{Cloud("a.las"), Cloud("b.las")}, 1});
    w.chooseFiles();
    ASSERT_EQ(w.ListBox1->count(), 2);
    w.CheckBox1->setChecked(true);
    // The row number is the class number: rows 2 and 6 must come out as "-keep_class 2 6".
    w.ListBox2->item(2)->setSelected(true);
    w.ListBox2->item(6)->setSelected(true);
    w.RzSpinEdit1->setValue(3);
    w.start();
    ASSERT_EQ(w.commandLines().size(), 2);
    for (const QString& line : w.commandLines()) {
        EXPECT_TRUE(line.contains(" -keep_class 2 6")) << line.toStdString();
        EXPECT_TRUE(line.endsWith(" -keep_every_nth 3")) << line.toStdString();
    }
    EXPECT_EQ(w.Edit6->text(), w.commandLines().last());
    EXPECT_EQ(w.Label1->text(), "2 fil(er) konverteret - slut");
    // Without an output file the name comes from the input plus the chosen classes: a.las gives
    // a_2_6.pkt.
    EXPECT_TRUE(QFile::exists(dir.filePath("a_2_6.pkt")));
    EXPECT_TRUE(QFile::exists(dir.filePath("b_2_6.pkt")));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();

    // An output file: one run, merged.
    w.Edit10->setText(dir.filePath("all.pkt"));
    w.start();
    // The list covers the latest start only: one line now, not three counting the two runs above.
    ASSERT_EQ(w.commandLines().size(), 1);
    EXPECT_TRUE(w.commandLines()[0].contains(" -merged -o \"" + dir.filePath("all.pkt") + "\"")) << w.commandLines()[0].toStdString();
    EXPECT_EQ(w.Label1->text(), "1 fil(er) konverteret - slut");
    EXPECT_TRUE(QFile::exists(dir.filePath("all.pkt")));

    // "LAS Info" writes a text file beside each.
    w.lasInfo();
    EXPECT_TRUE(QFile::exists(dir.filePath("a.txt")));
    EXPECT_EQ(w.Label1->text(), "Info skrevet til: " + dir.filePath("b.txt"));
}

TEST_F(CloudConvWindowTest, ClipboardTextThatIsNoNumberRunsNothing) {
    CloudConvWindow w(KVP_CONVERTER_DIR);
    presenter.answerFiles(kvp::platform::FileChoice{{Cloud("a.las")}, 1});
    w.chooseFiles();
    QGuiApplication::clipboard()->setText("1;touch x");
    w.pasteWindow();
    // The text is split at the space and put in upper case, one part to each field. Neither part
    // is a number, so start must stop before any command line is made.
    EXPECT_EQ(w.Edit2->text(), "1;TOUCH");
    EXPECT_EQ(w.Edit3->text(), "X");
    w.start();
    EXPECT_TRUE(w.commandLines().isEmpty());
    EXPECT_EQ(Messages(), QStringList({"Fejl i numerisk input"}));
    EXPECT_FALSE(QFile::exists(dir.filePath("a.pkt")));
}

TEST_F(CloudConvWindowTest, AMissingConverterIsNamedAndAFailedRunSaysWhy) {
    {
        CloudConvWindow w(dir.filePath("nowhere"));
        // No file has been chosen, yet the message is about the program, so an empty list does not
        // hide a wrong directory.
        w.start();
        EXPECT_EQ(Messages(), QStringList({"CMD-fil findes ikke: " + dir.filePath("nowhere/conv_las_pkt")}));
        w.lasInfo();
        EXPECT_EQ(Messages().last(), "CMD-fil findes ikke: " + dir.filePath("nowhere/las_info"));
    }
    // Drops the first window's messages; the count of one below is for the second window alone.
    presenter.clear();
    CloudConvWindow w(KVP_CONVERTER_DIR);
    // The bytes are an ordinary LAS file; the .laz name is what gets it refused. It stands first
    // in the list, so the label's "1" also shows that a failed file does not stop the next one.
    QFile::copy(Cloud("a.las"), dir.filePath("c.laz"));
    presenter.answerFiles(kvp::platform::FileChoice{{dir.filePath("c.laz"), Cloud("a.las")}, 1});
    w.chooseFiles();
    w.start();
    EXPECT_EQ(w.Label1->text(), "1 fil(er) konverteret - slut");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(dir.filePath("c.laz"))) << Messages()[0].toStdString();
}

TEST_F(CloudConvWindowTest, AListFileReplacesTheList) {
    CloudConvWindow w(KVP_CONVERTER_DIR);
    presenter.answerFiles(kvp::platform::FileChoice{{Cloud("a.las")}, 1});
    w.chooseFiles();
    // The upper-case extension and the CRLF line ends are part of the check. The listed clouds
    // need not exist, since only the list is filled.
    QFile list(dir.filePath("clouds.LST"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("/d/x.las\r\n/d/y.las\r\n");
    list.close();
    presenter.answerFiles(kvp::platform::FileChoice{{dir.filePath("clouds.LST")}, 1});
    w.chooseFiles();
    // Two entries, not three: a.las from the first choice is gone.
    ASSERT_EQ(w.ListBox1->count(), 2);
    EXPECT_EQ(w.ListBox1->item(1)->text(), "/d/y.las");
    EXPECT_TRUE(w.FolderButton->isEnabled());
}

// Skips under the opposite condition to the fixture above, so a test here runs only when the
// variable is set.
class XvfbCloudConvChild : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    }
};

TEST_F(XvfbCloudConvChild, CaptionAndTexts) {
    CloudConvWindow w(KVP_CONVERTER_DIR);
    const auto enabled = [](const QWidget* c) { return c->isEnabled(); };
    kvp::test::expectCaptionAndTexts(&w, QStringLiteral("LAS Lidar til Kvp"), qEnvironmentVariable(childVariable) + "/cloudconv.png",
                                     enabled);
    EXPECT_EQ(w.Edit1->text(), "700.0");
    w.close();
}

TEST(XvfbCloudConv, WindowUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    // The pattern has to match the child fixture's name, so a rename there must be followed here.
    kvp::test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbCloudConvChild.*"), 1);
}

} // namespace
