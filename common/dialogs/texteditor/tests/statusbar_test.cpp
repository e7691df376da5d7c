// The text editor window's status bar: the caret's line and column read the same whether
// the caret came there by the keyboard or by the mouse.
#include "common/dialogs/texteditor/editform.h"

#include "common/data/suitestate.h"
#include "common/dialogs/tests/dialogtest.h"

#include <Qsci/qsciscintilla.h>

#include <QFile>

using namespace kvp;

TEST(EditFormStatusBar, LineAndColumnReadTheSameAfterAKeyAndAClick) {
    resetSuite();
    QTemporaryDir dir;
    suite().settingsFolder = dir.path();
    const QString file = dir.filePath(QStringLiteral("kat.pkt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(" 8 første linje\r\n 8 anden linje\r\n 8 tredje linje\r\n");
    f.close();
    TEditForm form;
    form.Open(file);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.KvpEditor->setCursorPosition(0, 0);
    const QString expected = QString::asprintf("Linje: %7d  Kol: %3d", 2, 1);

    QTest::keyClick(form.KvpEditor, Qt::Key_Down);
    EXPECT_EQ(form.statusText(3), expected) << "after the arrow key";

    form.KvpEditor->setCursorPosition(1, 0);
    QWidget* viewport = form.KvpEditor->viewport();
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(form.statusText(3), expected) << "after the click";
}
