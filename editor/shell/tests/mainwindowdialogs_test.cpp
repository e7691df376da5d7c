// The main window's own windows on the demo project, shown by the suite's widget presenter:
// the code picker of the code switches, the error window of a refused undo, "&Fortryd slet",
// the keyboard help in the information window, and the Shift-drag pan of the map.
#include "editor/shell/app/mavmainform.h"
#include "editor/dialogs/radiodialog.h"
#include "editor/procedures/commandservices.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codes.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/smalldialogs.h"
#include "common/dialogs/widgetpresenter.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/renderer.h"
#include "editor/shell/tests/demoproject.h"
#include "platform/messages.h"
#include "platform/tests/qtprint.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class MainWindowDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        errorSilencing().reset();
        loadProject(demoFolder);
        form = std::make_unique<TMavMainForm>();
        form->renderer.settings = RenderSettings::fromMav(suite().mav);
        form->resize(1000, 700);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
        ASSERT_GT(drawing().pointCount, 30);
    }
    void TearDown() override {
        drawing().drawingChanged = false;
        form.reset();
        errorSilencing().reset();
    }

    // A key pressed in the main window (active again: a closed dialog does not give it back the
    // focus here).
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), key, modifiers);
    }
    QAction* action(const QString& text) const {
        for (QAction* a : form->findChildren<QAction*>())
            if (a->text() == text) return a;
        return nullptr;
    }
    static QStringList memoLines(const QPlainTextEdit* memo) {
        QStringList lines;
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
            lines << b.text();
        return lines;
    }
    // The points of a base code, and whether each is shown.
    static QList<bool> shownOf(const QString& base) {
        QList<bool> shown;
        for (const punkttype* p = drawing().pointHead; p; p = p->next)
            if (PktnrBase(p->pkode) == base) shown << p->vis;
        return shown;
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), QPointF(form->Image1->mapToGlobal(at)), button, held, Qt::ShiftModifier);
        QApplication::sendEvent(form->Image1, &e);
    }

    WidgetPresenter widgets;
    platform::ScopedPresenter scoped{widgets};
    std::unique_ptr<TMavMainForm> form;
};

// The commands' one-of-n choice is the window "Valg": it shows the items with the preset
// selected and gives the chosen one on OK, -1 when closed.
TEST_F(MainWindowDialogs, ChoicesGoThroughTheValgWindow) {
    const QStringList items{QStringLiteral("Absolut"), QStringLiteral("Relativ")};
    onNextModal([](QWidget* modal) {
        auto* valg = dynamic_cast<TradioFrm*>(modal);
        ASSERT_NE(valg, nullptr);
        EXPECT_EQ(valg->RadioGroup1->title(), QStringLiteral("Valg"));
        EXPECT_EQ(valg->itemIndex(), 0);
        valg->setItemIndex(1);
        valg->okButton->click();
    });
    EXPECT_EQ(commandServices().chooseItem(items, 0), 1);
    onNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(commandServices().chooseItem(items, 1), -1);
}

// The marker of the Info click and the accept dialogs is a 12-pixel square drawn with a red
// 2-pixel pen; the procedures' marker shapes are circles, clear in their corners.
TEST_F(MainWindowDialogs, MarkersAreARedSquareAndRedCircles) {
    form->Shape1->showAt(QPoint(100, 100), QString());
    const QImage square = form->Shape1->grab().toImage();
    ASSERT_EQ(square.size(), QSize(12, 12));
    for (const QPoint edge : {QPoint(0, 6), QPoint(1, 6), QPoint(6, 0), QPoint(11, 6), QPoint(0, 0)})
        EXPECT_EQ(square.pixelColor(edge), QColor(Qt::red)) << edge.x() << "," << edge.y();
    EXPECT_NE(square.pixelColor(6, 6), QColor(Qt::red));
    form->Shape1->hide();
    form->showKShape(1, QStringLiteral("P1"), 100, 100);
    const QImage circle = form->kShapes[0]->grab().toImage();
    EXPECT_NE(circle.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(circle.pixelColor(0, 6).red(), 255);
}

// F11 and Ctrl+F11 ask for a code among the drawing's used codes (the code table's rows with
// their descriptions) and switch the chosen code off and on again.
TEST_F(MainWindowDialogs, F11ListsTheUsedCodesAndSwitchesTheChosenOne) {
    const QStringList used{"1000 | Bygning", "2000 | Vejkant",   "3000 | Hegn",
                           "4000 | Træ",     "5000 | Fikspunkt", "6000 | Tekst"};
    const struct {
        Qt::KeyboardModifiers modifiers;
        bool shown;
    } steps[] = {{Qt::NoModifier, false}, {Qt::ControlModifier, true}};
    for (const auto& step : steps) {
        QStringList rows;
        QString caption;
        onNextModal([&](QWidget* w) {
            auto* picker = qobject_cast<TgetCodeF*>(w);
            ASSERT_TRUE(picker);
            caption = picker->windowTitle();
            for (int i = 0; i < picker->CodeList->count(); ++i)
                rows << picker->CodeList->itemText(i);
            picker->CodeList->setCurrentIndex(int(rows.indexOf("4000 | Træ")));
            picker->OKButton->click();
        });
        press(Qt::Key_F11, step.modifiers);
        EXPECT_EQ(caption, "Kode");
        EXPECT_EQ(rows, used);
        EXPECT_EQ(shownOf("4000"), QList<bool>(7, step.shown));
        EXPECT_EQ(shownOf("1000"), QList<bool>(5, true));
    }
}

// Undo refused, at start or while a command runs: the error window says why, without the
// check box that would silence it.
TEST_F(MainWindowDialogs, RefusedUndoShowsTheErrorWindowWithoutItsCheckBox) {
    const struct {
        const char* name;
        bool running;
        QString text;
    } cases[] = {
        {"nothing to undo", false, "Der kan ikke fortrydes"},
        {"a command runs", true, "Afbryd først [Vælg i polygon] funktion (højreklik)"},
    };
    for (const auto& c : cases) {
        form->machine.CommandRunning = c.running;
        form->machine.FunctionText = QStringLiteral(" Vælg i polygon ");
        QString text;
        bool checkBoxShown = true;
        onNextModal([&](QWidget* w) {
            auto* error = qobject_cast<TerrFrm*>(w);
            ASSERT_TRUE(error);
            text = error->Memo1->toPlainText();
            checkBoxShown = error->CheckBox1->isVisible();
            error->OKButton->click();
        });
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_FALSE(checkBoxShown) << c.name;
    }
    form->machine.CommandRunning = false;
}

// "&Fortryd slet" brings back the newest deletion; with none left it says so.
TEST_F(MainWindowDialogs, UndeleteBringsBackTheNewestDeletion) {
    DrawingState& d = drawing();
    const int points = d.pointCount;
    punkttype* tree = d.pointHead;
    while (PktnrBase(tree->pkode) != QLatin1String("4000"))
        tree = tree->next;
    deletePoint(d, *tree, true);
    d.drawingChanged = false;
    ASSERT_EQ(d.pointCount, points - 1);
    QAction* undelete = action("&Fortryd slet");
    ASSERT_TRUE(undelete);
    ASSERT_TRUE(undelete->isEnabled());
    undelete->trigger();
    EXPECT_EQ(d.pointCount, points);
    EXPECT_TRUE(tree->vis);
    EXPECT_EQ(tree->slettet, 0);
    EXPECT_TRUE(d.drawingChanged);

    QString text;
    onNextModal([&](QWidget* w) {
        auto* error = qobject_cast<TerrFrm*>(w);
        ASSERT_TRUE(error);
        text = error->Memo1->toPlainText();
        error->OKButton->click();
    });
    undelete->trigger();
    EXPECT_EQ(text, "Der kan ikke gendannes flere punkter !");
    EXPECT_EQ(d.pointCount, points);
}

// The keyboard help is the information window, one memo line a key.
TEST_F(MainWindowDialogs, KeyboardHelpShowsTheKeysInTheInformationWindow) {
    QAction* help = action("&Tastatur genveje - Navigation");
    ASSERT_TRUE(help);
    QString caption;
    QStringList lines;
    bool hintShown = true;
    onNextModal([&](QWidget* w) {
        auto* info = qobject_cast<TinfoFrm*>(w);
        ASSERT_TRUE(info);
        caption = info->windowTitle();
        lines = memoLines(info->Memo1);
        hintShown = info->HintLabel->isVisible();
        info->OKButton->click();
    });
    help->trigger();
    EXPECT_EQ(caption, "MAV INFO");
    EXPECT_EQ(lines, QStringList({"Navigation - Genveje: ", "<Pile>           - Flyt i pile-retning",
                                  "<Ctrl><Pile>     - Flyt lidt i pile-retning", "<Page Up>        - Zoom ud",
                                  "<Page Down>      - Zoom ind", "<Shift> Træk mus - Panorér"}));
    EXPECT_FALSE(hintShown);
}

// Shift and the left button drag the map: the canvas carries the picture with the pointer, and
// the release moves the window so that the map stays where it was dropped; the command under
// way goes on.
TEST_F(MainWindowDialogs, ShiftDragPansTheMap) {
    form->machine.setState(201, 1);
    form->machine.CommandRunning = true;
    const QImage before = form->Image1->Bitmap.copy();
    const QColor houseFill = colourOfIndex(6);
    const QPoint grab(420, 300), dragged(450, 310), release(470, 330);
    // The share of the house's fill pixels of before that lie, shifted by offset, on house fill
    // in picture.
    const auto moved = [&](const QImage& picture, QPoint offset) {
        int fill = 0, kept = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x) {
                if (before.pixelColor(x, y) != houseFill) continue;
                const QPoint to = QPoint(x, y) + offset;
                if (!picture.rect().contains(to)) continue;
                ++fill;
                kept += picture.pixelColor(to) == houseFill;
            }
        return fill > 100 ? double(kept) / fill : 0.0;
    };
    ASSERT_GT(moved(before, QPoint()), 0.99);

    mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, dragged, Qt::NoButton, Qt::LeftButton);
    const QImage carried = form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(moved(carried, dragged - grab), 0.99);
    EXPECT_EQ(before, form->Image1->Bitmap); // nothing is redrawn while the map is carried

    const view_type window = currentView(drawing());
    mouse(QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton);
    EXPECT_GT(moved(form->Image1->Bitmap, release - grab), 0.95);
    EXPECT_NE(currentView(drawing()).xmin, window.xmin);
    EXPECT_EQ(drawing().viewTable[6].xmin, window.xmin); // the previous window
    EXPECT_EQ(form->machine.State, 201);
    EXPECT_TRUE(form->machine.CommandRunning);

    // A click without a drag moves nothing.
    const view_type panned = currentView(drawing());
    mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(currentView(drawing()).xmin, panned.xmin);
    EXPECT_EQ(currentView(drawing()).ymin, panned.ymin);
    form->machine.CommandRunning = false;
}

} // namespace
} // namespace kvp
