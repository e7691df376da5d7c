// The set-up window's choosers, file checks, histories and editor buttons: a cancelled chooser
// leaves "-" in the grid, picture and catalogue fields but keeps the code table's; a file that
// does not exist is reported; the histories are written only when the window is left with OK.
#include "viewer3d/windows/setupwindow.h"

#include "common/data/suitestate.h"
#include "common/dialogs/texteditor/editform.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "platform/testmain/appenvironment.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new AppEnvironment<QApplication>);
}

TEST(Tmav3dF, ChoosersCancelToNoFileButKeepTheCodeTable) {
    QTemporaryDir tmp;
    // Points the shared suite state at a temporary folder, so the test does not depend on the
    // user's own settings folder. The folder is declared first and so outlives the window.
    suite().settingsFolder = tmp.path();
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    StartValues v;
    Tmav3dF w(v);
    // A name of its own in the field makes it visible later that Cancel left it alone.
    w.codeField()->setEditText(QStringLiteral("mine.kod"));
    const QString grid = tmp.filePath(QStringLiteral("terr.tif"));
    // The answer has to be queued before the click, because the chooser asks for it while click()
    // is still running.
    messages.answerFiles(platform::FileChoice{{grid}, 1});
    w.chooseButton(0)->click();
    EXPECT_EQ(w.gridField()->currentText(), grid);
    // One cancelled answer is queued for each of the four choosers. The grid field holds a real
    // path at this point, so its "-" below proves that Cancel overwrites an earlier choice.
    for (int field : {0, 1, 2, 3}) {
        messages.answerFiles(std::nullopt);
        w.chooseButton(field)->click();
    }
    EXPECT_EQ(w.gridField()->currentText(), u"-");
    EXPECT_EQ(w.pictureField()->currentText(), u"-");
    EXPECT_EQ(w.pointField()->currentText(), u"-");
    EXPECT_EQ(w.codeField()->currentText(), u"mine.kod");
    // No answer is left over, so every click really did ask for a file.
    EXPECT_EQ(messages.pending(), 0);
}

TEST(Tmav3dF, AFileThatDoesNotExistIsReported) {
    QTemporaryDir tmp;
    suite().settingsFolder = tmp.path();
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    StartValues v;
    Tmav3dF w(v);
    const QString there = tmp.filePath(QStringLiteral("der.tif")), gone = tmp.filePath(QStringLiteral("borte.tif"));
    // An empty file is enough, since only its existence is checked. The temporary QFile closes it
    // at the end of the statement.
    QFile(there).open(QIODevice::WriteOnly);
    w.gridField()->setEditText(there);
    // The check hangs on the end of editing, which setEditText() does not signal, so the test
    // emits it after each text.
    emit w.gridField()->lineEdit()->editingFinished();
    // "-" stands for no file and must not be looked up on disk.
    w.gridField()->setEditText(QStringLiteral("-"));
    emit w.gridField()->lineEdit()->editingFinished();
    EXPECT_TRUE(messages.shown().isEmpty());
    w.gridField()->setEditText(gone);
    emit w.gridField()->lineEdit()->editingFinished();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown().front().text.startsWith(QStringLiteral("Fil findes ikke: ")));
    // The case is ignored, so the message may show the path in another spelling than the one
    // typed.
    EXPECT_TRUE(messages.shown().front().text.contains(QStringLiteral("borte.tif"), Qt::CaseInsensitive));
    EXPECT_EQ(w.gridField()->currentText(), gone) << "the field itself stays";
}

TEST(Tmav3dF, HistoriesAreWrittenOnlyWithOk) {
    platform::Registry& registry = platform::Registry::user();
    // The histories live in the user's registry and outlast a run. Without this an entry left by
    // an earlier run would break the check for an empty list, or satisfy the one for b.kpt without
    // any writing.
    for (int i = 0; i < 4; ++i) registry.deleteKey(RegistryKeyPath(Tmav3dF::historyKey(i)));
    QTemporaryDir tmp;
    suite().settingsFolder = tmp.path();
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    StartValues v;
    {
        Tmav3dF w(v);
        w.pointField()->setEditText(QStringLiteral("a.kpt"));
        // Leaves the window as Cancel does, with a new name in the field that must not reach the
        // history.
        w.reject();
    }
    EXPECT_TRUE(ReadHistory(registry, RegistryKeyPath(Tmav3dF::historyKey(2))).isEmpty());
    {
        Tmav3dF w(v);
        w.pointField()->setEditText(QStringLiteral("b.kpt"));
        // Emits the button box's accepted signal as a press on OK would, so the window's own
        // handler runs and the dialog's result shows that it closed with OK.
        QMetaObject::invokeMethod(w.findChild<QDialogButtonBox*>(), "accepted");
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    // value(0) gives an empty string when the list is empty, so a missing history fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(ReadHistory(registry, RegistryKeyPath(Tmav3dF::historyKey(2))).value(0), u"b.kpt");
    // The next window offers it.
    Tmav3dF again(v);
    // findText() returns -1 when the entry is missing.
    EXPECT_TRUE(again.pointField()->findText(QStringLiteral("b.kpt")) >= 0);
}

TEST(Tmav3dF, EditButtonsOpenTheFileInTheTextEditor) {
    QTemporaryDir tmp;
    suite().settingsFolder = tmp.path();
    const QString table = tmp.filePath(QStringLiteral("kode3d.kod"));
    QFile f(table);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("100 CUBE\r\n");
    // Closed before the editor opens, so that the text is on disk by then.
    f.close();
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    StartValues v;
    Tmav3dF w(v);
    w.codeField()->setEditText(table);
    QString shown;
    // Queued before the click and run by the first event loop that follows. The click must
    // therefore wait in a loop of its own while the editor is open; the timer then finds the
    // editor among the top-level windows, notes its title and closes it, which lets click()
    // return.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<TEditForm*>(top); e && e->isVisible()) {
                shown = e->windowTitle();
                e->close();
            }
    });
    w.editCodeButton()->click();
    // Still empty if no visible editor was found, so this check also covers an editor that never
    // opened.
    EXPECT_TRUE(shown.contains(QStringLiteral("kode3d.kod"), Qt::CaseInsensitive)) << shown.toStdString();
}
