// "WEB Map Server (WMS)": what the window shows of the table, and its list commands.
#include "editor/web/wmslistwindow.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// Registered before main() runs, since TWMSListF cannot be made without an application object.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp::web {
namespace {

using platform::Button;
using platform::FileChoice;

// Puts the check mark and the name into one string, so a single comparison covers order, names and
// active state.
QStringList Rows(const TWMSListF& w) {
    QStringList out;
    for (int i = 0; i < w.CListBox1->count(); ++i)
        out << (w.CListBox1->item(i)->checkState() == Qt::Checked ? "[x] " : "[ ] ") + w.CListBox1->item(i)->text();
    return out;
}

// Each test starts with two services, the second active, both with a password. Questions and file
// dialogs are answered by the scripted presenter, so nothing waits for a user.
class WmsListWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        ASSERT_TRUE(tmp.isValid());
        qputenv("KVP_CONFIG_DIR", QFile::encodeName(tmp.path())); // the key that seals passwords
        suite().settingsFolder = tmp.path();
        SuiteTables& s = suite();
        for (const char* n : {"Ortofoto", "Skærmkort"}) {
            WMS_Type w;
            w.Navn = QString::fromUtf8(n);
            w.URL = QStringLiteral("http://127.0.0.1/wms");
            w.passwordString = QStringLiteral("hemmelig");
            w.minScale = w.maxScale = QStringLiteral("0"); // as a list reads an empty scale
            s.wmsList[size_t(s.wmsCount++)] = w;
        }
        s.wmsList[1].Aktiv = true;
        s.wmsLoaded = true;
    }
    void TearDown() override { resetSuite(); }
    QTemporaryDir tmp;
    // Must be declared before scoped, which refers to it: members are built in this order and
    // destroyed in reverse.
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
};

TEST_F(WmsListWindow, RowsFollowTheTableThroughTheListCommands) {
    TWMSListF w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("WEB Map Server (WMS)"));
    EXPECT_EQ(Rows(w), QStringList({"[ ] Ortofoto", "[x] Skærmkort"}));
    EXPECT_EQ(w.selectedRow(), 0);

    w.selectRow(1);
    // The copy goes to the end of the list, not below its source, and keeps the active mark. The
    // new service is added after it, unticked.
    w.kopir1Click();
    w.Ny1Click();
    EXPECT_EQ(Rows(w), QStringList({"[ ] Ortofoto", "[x] Skærmkort", "[x] Skærmkort - kopi", "[ ] Ny WMS"}));
    w.selectRow(3);
    // Row 3 moves up to row 2 and the selection goes with it, so a further command would act on
    // the same service.
    w.moveSelected(-1);
    EXPECT_EQ(w.selectedRow(), 2);
    EXPECT_EQ(suite().wmsList[2].Navn, QStringLiteral("Ny WMS"));

    // The answer has to be queued first, because the question is asked and answered inside
    // Slet1Click().
    presenter.answer(Button::Yes);
    w.selectRow(0);
    w.Slet1Click();
    EXPECT_EQ(Rows(w), QStringList({"[x] Skærmkort", "[ ] Ny WMS", "[x] Skærmkort - kopi"}));
    presenter.answer(Button::No);
    w.Slet1Click(); // not confirmed: kept
    EXPECT_EQ(suite().wmsCount, 3);

    // Clearing a check mark reports the service whose pictures go.
    QStringList gone;
    // The callback gets the service itself, so its name can be read whatever its row. Row 2 is the
    // copy after the move and the deletion above.
    w.onDeactivated = [&](const WMS_Type& e) { gone << e.Navn; };
    w.CListBox1->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(gone, QStringList({"Skærmkort - kopi"}));
    EXPECT_FALSE(suite().wmsList[2].Aktiv);
    w.Fravlgalle1Click();
    EXPECT_EQ(Rows(w), QStringList({"[ ] Skærmkort", "[ ] Ny WMS", "[ ] Skærmkort - kopi"}));

    // A full table refuses with a message.
    while (suite().wmsCount < int(serviceListSize)) w.Ny1Click();
    // Drops what was shown earlier, the two delete questions included, so exactly one message is
    // counted below.
    presenter.clear();
    w.Ny1Click();
    EXPECT_EQ(suite().wmsCount, int(serviceListSize));
    ASSERT_EQ(presenter.shown().size(), 1u);
    // The number is written out in the text, so a change of serviceListSize must be followed here.
    EXPECT_EQ(presenter.shown()[0].text, QStringLiteral("Listen er fuld (51 tjenester)."));
}

TEST_F(WmsListWindow, SavedListReadsBackToTheSameLines) {
    TWMSListF w;
    // The first file is saved from the original table and the second from what was read back out
    // of the first, so anything lost on the way shows as a difference.
    const QString first = tmp.filePath(QStringLiteral("a.par")), second = tmp.filePath(QStringLiteral("b.par"));
    presenter.answerFiles(FileChoice{{first}, 2});
    w.Gemliste1Click();
    // The reset also covers settingsFolder, so it is set again. The window keeps its old rows
    // until UpdateListBox() is called, and the empty list then proves that later rows come from
    // the file.
    resetSuite();
    suite().settingsFolder = tmp.path();
    w.UpdateListBox();
    EXPECT_TRUE(Rows(w).isEmpty());
    presenter.answerFiles(FileChoice{{first}, 2});
    w.Hentliste1Click();
    EXPECT_EQ(Rows(w), QStringList({"[ ] Ortofoto", "[x] Skærmkort"}));
    EXPECT_EQ(suite().wmsList[0].passwordString, QStringLiteral("hemmelig"));
    presenter.answerFiles(FileChoice{{second}, 2});
    w.Gemliste1Click();
    QFile a(first), b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so the comparison loses nothing, whatever the
    // encoding of the file.
    const QString once = QString::fromLatin1(a.readAll()), twice = QString::fromLatin1(b.readAll());
    EXPECT_FALSE(once.contains(QStringLiteral("hemmelig"))); // sealed
    // Every sealing differs; all else is the same line for line.
    static const QRegularExpression sealed(QStringLiteral("enc1:[^;]*"));
    // replace() changes the string it is called on, so it works on copies; once is still needed
    // below. The pattern stops at the semicolon, which leaves the rest of each line to be
    // compared.
    EXPECT_EQ(QString(once).replace(sealed, QStringLiteral("enc1:*")).toStdString(),
              QString(twice).replace(sealed, QStringLiteral("enc1:*")).toStdString());
    // Two services with a password each give two sealed values.
    EXPECT_EQ(once.count(QStringLiteral("enc1:")), 2);
}

} // namespace
} // namespace kvp::web
