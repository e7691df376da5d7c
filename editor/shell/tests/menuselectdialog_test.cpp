// The "Menuer" dialog on a choice in and out, offscreen.
#include "editor/shell/app/menuselectdialog.h"

#include "common/dialogs/tests/dialogtest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace kvp {
namespace {

// Drives the dialog through its own widgets: a choice goes in with setChoice, checks and buttons
// change it, and choice() gives it back. The last test runs the whole modal call through
// runSelMenu, with a timer playing the user. Lines are looked up by their exact text because some
// begin alike, such as "Redigér" and "Redigér objekt".
QListWidgetItem* line(TselMenuF& d, const char* text) {
    const auto found = d.CheckListBox1->findItems(QString::fromUtf8(text), Qt::MatchExactly);
    return found.size() == 1 ? found.front() : nullptr;
}

MenuChoice shownAt(std::initializer_list<int> numbers, bool keep) {
    MenuChoice c;
    for (int n : numbers)
        c.shown[n] = true;
    c.KeepMenuPlacements = keep;
    return c;
}

TEST(MenuSelectDialog, ShowsTheChoiceAndGivesBackTheChecks) {
    TselMenuF d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Menuer"));
    ASSERT_EQ(d.CheckListBox1->count(), 11);
    EXPECT_EQ(d.CheckListBox1->item(3)->text(), QStringLiteral("Redigér objekt"));

    MenuChoice in = shownAt({1, 8, 9}, false); // 9 has no window
    in.arrange = true;
    d.setChoice(in);
    for (int i = 0; i < d.CheckListBox1->count(); ++i) {
        const QString text = d.CheckListBox1->item(i)->text();
        const bool on = text == QStringLiteral("Målefunktioner") || text == QStringLiteral("3D");
        EXPECT_EQ(d.CheckListBox1->item(i)->checkState() == Qt::Checked, on) << text.toStdString();
    }
    // The incoming choice had arrange set, yet the box starts unchecked: arranging has to be asked
    // for each time.
    EXPECT_FALSE(d.arrangeBox->isChecked());
    EXPECT_FALSE(d.keepBox->isChecked());
    EXPECT_EQ(d.arrangeBox->text(), QStringLiteral("Arrangér menu'er"));
    EXPECT_EQ(d.keepBox->text(), QStringLiteral("Fasthold placeringer"));

    line(d, "3D")->setCheckState(Qt::Unchecked);
    line(d, "Web")->setCheckState(Qt::Checked);
    line(d, "Redigér")->setCheckState(Qt::Checked); // "Redigér Punkt", number 4
    d.arrangeBox->setChecked(true);
    d.keepBox->setChecked(true);
    const MenuChoice out = d.choice();
    // Flag 9 has no line to check and passes through unchanged; 8 was unchecked, and 4 and 12 were
    // added.
    EXPECT_EQ(out.shown, shownAt({1, 4, 9, 12}, true).shown);
    EXPECT_TRUE(out.arrange);
    EXPECT_TRUE(out.KeepMenuPlacements);
}

TEST(MenuSelectDialog, AllOnAndAllOffButtons) {
    TselMenuF d;
    d.setChoice(shownAt({3}, true));
    EXPECT_EQ(d.allOnButton->text(), QStringLiteral("<+>"));
    EXPECT_EQ(d.allOnButton->toolTip(), QStringLiteral("Tænd alle"));
    EXPECT_EQ(d.allOffButton->toolTip(), QStringLiteral("Sluk alle"));
    d.allOnButton->click();
    // These are the eleven numbers that have a line in the list.
    MenuChoice all = shownAt({1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}, true);
    EXPECT_EQ(d.choice().shown, all.shown);
    d.allOffButton->click();
    EXPECT_EQ(d.choice().shown, MenuChoice().shown);
}

TEST(MenuSelectDialog, OkGivesTheChoiceAndCancelNone) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        // The timer has to be set before runSelMenu, which does not return until the dialog
        // closes; it fires inside the dialog's event loop.
        QTimer::singleShot(0, [ok] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* d = dynamic_cast<TselMenuF*>(modal);
            if (!d) {
                ADD_FAILURE() << "the dialog is not open";
                // Closes whatever else is open, so that a failure ends the modal call and does not
                // hang the test.
                if (modal) modal->close();
                return;
            }
            line(*d, "Navigér")->setCheckState(Qt::Checked);
            (ok ? d->okButton : d->cancelButton)->click();
        });
        const auto result = runSelMenu(shownAt({3}, true));
        ASSERT_EQ(result.has_value(), ok);
        if (ok) {
            // Window 3 came in with the choice and 13 is the line just checked.
            EXPECT_EQ(result->shown, shownAt({3, 13}, true).shown);
        }
    }
}

} // namespace
} // namespace kvp
