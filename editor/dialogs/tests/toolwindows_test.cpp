// The floating tool windows: captions and buttons of all eleven, buttons enabled exactly for
// the commands there are, the size rule, the stored position and the return onto the screen,
// the check-mark report, the WMS drop-down and the sketch window's pen.
#include "editor/dialogs/sketchtoolwindow.h"
#include "editor/dialogs/toolwindow.h"

#include "editor/shell/floatingrules.h"
#include "editor/shell/menulayout.h"
#include "common/dialogs/tests/dialogtest.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>

namespace kvp {
namespace {

class ToolWindows : public testing::Test {
  protected:
    // The owner must be on the screen before a tool window is created on it. If it is not exposed
    // in time, the fatal assertion keeps the test body from running.
    void SetUp() override {
        owner.resize(800, 600);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    QWidget owner;
    SketchPen pen;
};

TEST_F(ToolWindows, EachWindowShowsItsCaptionAndButtons) {
    QStringList started;
    // Stands in for the editor's command table: three names give a function that records the name,
    // and other names give an empty one. The command is captured by value because the reference
    // ends with the call.
    const ToolCommandLookup lookup = [&](const QString& command) -> std::function<void()> {
        if (command == "Tilpas1Click" || command == "BitBtn1Click" || command == "Punkt1Click")
            return [&started, command] { started << command; };
        return {};
    };
    for (const ToolWindowInfo& info : toolWindows()) {
        // Window 10 has its own class, which takes the pen and is not sized by sizeToButtons here.
        std::unique_ptr<ToolWindow> w(info.number == 10 ? new TskiterparTFrm(pen, false, &owner)
                                                        : new ToolWindow(info.number, &owner));
        if (info.number != 10) w->sizeToButtons();
        w->connectCommands(lookup);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(info.caption)) << info.formName;
        EXPECT_EQ(w->objectName(), QLatin1String(info.formName));
        const auto table = toolWindowButtons(info.number);
        const auto buttons = w->buttons();
        if (info.number == 10) {
            // The number of buttons is asserted before the loop below indexes them by their place
            // in the table.
            ASSERT_EQ(buttons.size(), 2u);
        } else {
            ASSERT_EQ(buttons.size(), table.size()) << info.formName;
        }
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(buttons[i]->toolTip(), QString::fromUtf8(table[i].hint));
            // The same lookup is asked again, so a button must be enabled exactly when its command
            // returned a function.
            EXPECT_EQ(buttons[i]->isEnabled(), lookup(QString::fromLatin1(table[i].command)) != nullptr)
                << table[i].hint;
        }
        // The screenshot shows every picture button: each button's square holds its picture
        // (blue when enabled, grey when not).
        const QString file = saveScreenshot(w.get(), QStringLiteral("tool_") + QLatin1String(info.formName));
        const QImage shot(file);
        ASSERT_FALSE(shot.isNull());
        for (QToolButton* b : buttons) {
            // Buttons that show text hold no picture to count.
            if (b->toolButtonStyle() != Qt::ToolButtonIconOnly) continue;
            // An enabled picture is recognised by strong blue with little red, a disabled one by
            // anything darker than lightness 180. More than a quarter of the button must match: a
            // 24 by 24 button needs at least 145 pixels.
            const int picture = countPixels(shot, rectIn(b, w.get()), [b](const QColor& c) {
                return b->isEnabled() ? c.blue() > 120 && c.red() < 90 : c.lightness() < 180;
            });
            EXPECT_GT(picture, b->width() * b->height() / 4) << b->toolTip().toStdString();
            // A button that sticks out of the window would be cut off in the picture, so its whole
            // rectangle must lie inside.
            EXPECT_TRUE(QRect(QPoint(0, 0), shot.size()).contains(rectIn(b, w.get()))) << b->toolTip().toStdString();
        }
    }
    ToolWindow nav(13, &owner);
    nav.connectCommands(lookup);
    nav.button("Tilpas")->click();
    // The lookup also knows Tilpas1Click, so this proves which of the two commands the button on
    // window 13 runs. It also shows that nothing was started while the windows were being checked.
    EXPECT_EQ(started, QStringList{"BitBtn1Click"});
}

// Sizes are measured from a real button, so the test holds for whatever button size the window
// chooses. With buttons 24 wide, window 3 would be 9 * 24 + 2 = 218 wide.
TEST_F(ToolWindows, SizeFromTheButtons) {
    ToolWindow tegn(3, &owner);
    tegn.sizeToButtons();
    const QSize button = tegn.buttons().front()->size();
    EXPECT_EQ(tegn.size(), QSize(9 * button.width() + 2, button.height() + 2));
    ToolWindow konstru(11, &owner);
    konstru.sizeToButtons();
    const QSize big = konstru.buttons().front()->size();
    EXPECT_GE(big.width(), 32);
    // Here each button takes one extra pixel of width: 32 wide gives 12 * 33 = 396.
    EXPECT_EQ(konstru.size(), QSize(12 * (big.width() + 1), big.height() + 2)); // no border offscreen
}

TEST_F(ToolWindows, PositionIsKeptAndBroughtBackOntoTheScreen) {
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    QPoint corner;
    {
        ToolWindow w(1, &owner);
        w.sizeToButtons();
        w.show();
        w.move(120, 140);
        w.savePosition();
        // The corner is noted before the block destroys the window, so the second window can know
        // it only from the stored position.
        corner = w.frameGeometry().topLeft();
    }
    ToolWindow again(1, &owner);
    again.sizeToButtons();
    again.restorePosition();
    again.show();
    // Pending window events are handled first, so that the frame is read where the window really
    // ended up.
    QApplication::processEvents();
    EXPECT_EQ(again.frameGeometry().topLeft(), corner);
    EXPECT_EQ(corner, QPoint(120, 140));

    // A position on a second monitor that is no longer there.
    ToolWindow far(13, &owner);
    far.sizeToButtons();
    // Beyond both the right and the bottom edge of the primary screen. The window is never shown,
    // so savePosition must also work on a hidden one.
    far.move(primary.width() + 900, primary.height() + 300);
    far.savePosition();
    ToolWindow restored(13, &owner);
    restored.sizeToButtons();
    restored.restorePosition();
    restored.show();
    QApplication::processEvents();
    const QRect at = restored.frameGeometry();
    // The window comes back two pixels from the right and bottom edges. On an 800 by 600 screen a
    // 100 by 50 frame would land at (698, 548).
    EXPECT_EQ(at.topLeft(), QPoint(primary.width() - at.width() - 2, primary.height() - at.height() - 2));
    EXPECT_TRUE(primary.contains(at));
}

TEST_F(ToolWindows, ShowingAndHidingAreReported) {
    ToolWindow w(6, &owner);
    QList<bool> reports;
    QObject::connect(&w, &ToolWindow::shownChanged, [&](bool shown) { reports << shown; });
    w.show();
    w.close();
    // Comparing the whole list checks the order and also that neither change is reported twice.
    EXPECT_EQ(reports, (QList<bool>{true, false}));
}

TEST_F(ToolWindows, WmsDropDownIsRebuiltEachTimeItOpens) {
    ToolWindow web(12, &owner);
    ASSERT_TRUE(web.wmsMenu);
    QStringList services{"Ortofoto", "Skærmkort"};
    // The list is captured by reference, so names added or cleared later are seen at the next
    // rebuild.
    web.wmsServiceNames = [&] { return services; };
    // Writes each entry as name=text, with a mark when it is disabled, so one comparison covers
    // all three.
    const auto items = [&] {
        QStringList t;
        for (QAction* a : web.wmsMenu->actions())
            t << a->objectName() + "=" + a->text() + (a->isEnabled() ? "" : " (off)");
        return t;
    };
    web.rebuildWmsMenu();
    // While WMSUpdateOne is not set there is nothing to run, so the services are listed but
    // disabled.
    EXPECT_EQ(items(), (QStringList{"SM0=Ortofoto (off)", "SM1=Skærmkort (off)"}));
    QList<int> fetched;
    web.WMSUpdateOne = [&](int i) { fetched << i; };
    services << "Matrikel";
    web.rebuildWmsMenu();
    EXPECT_EQ(items(), (QStringList{"SM0=Ortofoto", "SM1=Skærmkort", "SM2=Matrikel"}));
    web.wmsMenu->actions()[2]->trigger();
    // The entry passes its place in the list, counted from 0, so the third service gives 2.
    EXPECT_EQ(fetched, QList<int>{2});
    services.clear();
    web.rebuildWmsMenu();
    // An empty service list must also remove the entries of the previous rebuild.
    EXPECT_TRUE(items().isEmpty());
}

TEST_F(ToolWindows, SketchWindowSetsThePen) {
    // The pen is set before the window is built, as the size field takes its start value from it.
    pen.size = 40;
    pen.colour = Qt::green;
    TskiterparTFrm w(pen, false, &owner);
    int colourChosen = 0;
    w.connectCommands([&](const QString& command) -> std::function<void()> {
        if (command == "Farve1Click")
            return [&] {
                ++colourChosen;
                // The command changes only the pen. The window has to pick up the new colour
                // itself, which the pixel count below checks.
                pen.colour = Qt::blue;
            };
        return {};
    });
    w.show();
    EXPECT_EQ(w.sizeEdit->value(), 40);
    EXPECT_EQ(w.sizeEdit->minimum(), 10);
    EXPECT_EQ(w.sizeEdit->maximum(), 100);
    EXPECT_EQ(w.sizeEdit->singleStep(), 5);
    w.sizeEdit->stepUp();
    // One step of 5 from 40 goes straight into the shared pen, with no OK in between.
    EXPECT_EQ(pen.size, 45);
    EXPECT_EQ(w.tegnButton->text(), QStringLiteral("Tegn"));
    EXPECT_EQ(w.tegnButton->toolTip(), QStringLiteral("Tegn i billede"));
    EXPECT_EQ(w.gemButton->toolTip(), QStringLiteral("Gem som billede"));
    EXPECT_FALSE(w.tegnButton->isEnabled()); // sketch mode is not part of the editor yet
    QTest::mouseClick(w.colourSquare, Qt::LeftButton);
    EXPECT_EQ(colourChosen, 1);
    const QImage shot = w.grab().toImage();
    // The pen started green, so blue pixels here mean that the square was painted again after the
    // click.
    EXPECT_GT(countPixels(shot, rectIn(w.colourSquare, &w), isBlue), 100);
    EXPECT_EQ(w.width(), w.tegnButton->width() + w.sizeEdit->width() + w.colourSquare->width() +
                             w.gemButton->width() + 15);
}

} // namespace
} // namespace kvp
