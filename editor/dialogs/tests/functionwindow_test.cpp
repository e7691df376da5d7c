/*
 * Takes the "Funktion" prompt window through one life: created hidden, shown by its first prompt,
 * reused for the next, given another opacity, then hidden, shown again and closed. A signal spy
 * tells which way of disappearing counts as the user's.
 */
#include "editor/dialogs/functionwindow.h"

#include "common/dialogs/tests/dialogtest.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>

namespace kvp {
namespace {

TEST(FunctionWindow, PromptShowsTheLabelAndOneLineUntilTheUserClosesIt) {
    TFunktionF f;
    QSignalSpy closed(&f, &TFunktionF::closedByUser);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Funktion"));
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(f.isVisible());

    f.showPrompt(QStringLiteral("Afstandsberegning"), QStringLiteral("Udpeg 1. punkt"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Afstandsberegning"));
    EXPECT_TRUE(f.Label1->font().italic());
    // The same window is prompted again. One block in the memo means the second text replaced the
    // first and was not added below it.
    f.showPrompt(QStringLiteral("Afstandsberegning"), QStringLiteral("Udpeg 2. punkt"));
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("Udpeg 2. punkt"));
    EXPECT_EQ(f.Memo1->document()->blockCount(), 1);
    EXPECT_TRUE(f.Memo1->isReadOnly());

    // Opacity: 128 at start, shown on the track bar, set by it within 20..255.
    EXPECT_EQ(f.TrackBar1->value(), 128);
    EXPECT_EQ(f.TrackBar1->minimum(), 20);
    EXPECT_EQ(f.TrackBar1->maximum(), 255);
    f.TrackBar1->setValue(200);
    EXPECT_EQ(f.alpha(), 200);

    f.hide(); // hidden by the main window: the switch stays on
    EXPECT_EQ(closed.count(), 0);
    f.show();
    // Unlike the hide() above, close() must raise the signal, and exactly once.
    f.close();
    EXPECT_EQ(closed.count(), 1);
}

} // namespace
} // namespace kvp
