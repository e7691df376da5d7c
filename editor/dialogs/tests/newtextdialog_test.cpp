// The new-text window driven through its fields and buttons.
#include "recorddialogfixture.h"

#include "common/dialogs/regcombobox.h"
#include "editor/dialogs/newtextdialog.h"
#include "editor/procedures/viewtransform.h"
#include "platform/registry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace kvp;

namespace {

// Drives the new-text window against the shared drawing state and the user's registry. SetUp
// empties the stored history and refills curText, so each test starts from the same defaults.
// Showing the window loads its fields from curText; the Place button writes them back there and
// adds the text to the history, which a window built later reads.
class NewTextWindow : public test::RecordDialogTest {
  protected:
    void SetUp() override {
        RecordDialogTest::SetUp();
        // The base SetUp resets the suite, the drawing and the hooks but not the registry, so
        // history left by an earlier test is removed here.
        platform::Registry::user().deleteKey(RegistryKeyPath(newTextHistoryKey));
        d.curText = txt_type{};
        d.curText.txt = QStringLiteral(" ");
        d.curText.pkode = QStringLiteral("410.0");
        d.curText.xp = d.curText.yp = d.curText.zp = undefReal;
        d.curText.rot = 180;
        d.curText.size = 10;
        d.curText.just = 1;
    }
};

TEST_F(NewTextWindow, ShowsTheDefaults) {
    // The table holds 410 while curText holds 410.0, yet the label below finds Skel: the lookup
    // does not need the part after the point to match.
    codeTable({{"410", "Skel"}});
    TnyTextF w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ny tekst"));
    EXPECT_EQ(w.ComboBox1->currentText(), QString()); // the one blank
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("410.0"));
    for (QLineEdit* e : {w.Edit3, w.Edit4, w.Edit5})
        EXPECT_EQ(e->text(), QStringLiteral("-----------"));
    EXPECT_TRUE(w.Label6->isVisible());
    EXPECT_EQ(w.Label6->text(), QStringLiteral("Skel"));
    EXPECT_FALSE(w.ValgtCheckBox->isVisible());
    EXPECT_EQ(w.SpinEdit2->singleStep(), 15);

    // A code the table lacks hides the description.
    d.curText.pkode = QStringLiteral("999");
    w.hide();
    w.show();
    EXPECT_FALSE(w.Label6->isVisible());
}

TEST_F(NewTextWindow, SizeStepsByDecades) {
    TnyTextF w;
    w.show();
    EXPECT_EQ(w.SpinEdit3->value(), 10);
    EXPECT_EQ(w.SpinEdit3->singleStep(), 10);
    // At a power of ten the step down is a tenth of singleStep: 10 goes to 9, not to 0, and the
    // step becomes 1. Going up from 9 reaches 10 and restores a step of 10.
    w.SpinEdit3->stepDown();
    EXPECT_EQ(w.SpinEdit3->value(), 9);
    EXPECT_EQ(w.SpinEdit3->singleStep(), 1);
    w.SpinEdit3->stepUp();
    EXPECT_EQ(w.SpinEdit3->value(), 10);
    EXPECT_EQ(w.SpinEdit3->singleStep(), 10);
    EXPECT_TRUE(w.sizeChanged);
    w.SpinEdit3->setValue(1000);
    w.SpinEdit3->stepDown();
    EXPECT_EQ(w.SpinEdit3->value(), 900);
    EXPECT_EQ(w.SpinEdit3->singleStep(), 100);
}

// What is typed reaches the defaults in every axis order, and the text goes first in the
// history kept in the registry.
TEST_F(NewTextWindow, PlacerWritesTheDefaultsAndTheHistory) {
    for (const char* order : {"NE", "EN", "NW"}) {
        SCOPED_TRACE(order);
        suite().axisOrder = QString::fromLatin1(order);
        TnyTextF w;
        int placed = 0;
        w.onPlace = [&] { ++placed; };
        w.show();
        // The fields of a text at (xp, yp) = (-512345.678, 6212345.5).
        d.curText.xp = -512345.678;
        d.curText.yp = 6212345.5;
        // The window formats the coordinates itself, so the same steps serve all three axis
        // orders.
        w.showDefaults();
        const QString first = w.Edit3->text(), second = w.Edit4->text();
        // With curText cleared, the values checked after the click must come from the typed
        // fields.
        d.curText.xp = d.curText.yp = undefReal;
        w.showDefaults();
        w.ComboBox1->setEditText(QStringLiteral("Skel  "));
        w.Edit2->setText(QStringLiteral("  410.0 "));
        w.Edit3->setText(first);
        w.Edit4->setText(second);
        w.Edit5->setText(QStringLiteral("12.500"));
        w.SpinEdit2->setValue(90);
        w.SpinEdit1->setValue(5);
        w.PlaceButton->click();
        EXPECT_EQ(placed, 1);
        const txt_type& t = d.curText;
        EXPECT_EQ(t.txt, QStringLiteral("Skel"));
        EXPECT_EQ(t.pkode, QStringLiteral("410.0"));
        EXPECT_DOUBLE_EQ(t.xp, -512345.678);
        EXPECT_DOUBLE_EQ(t.yp, 6212345.5);
        EXPECT_NEAR(t.zp, 12.5, 1e-9);
        EXPECT_EQ(t.rot, 90);
        EXPECT_EQ(t.just, 5);
        EXPECT_TRUE(w.isVisible()); // stays for the next text
    }
    // Three rounds placed the same text, yet a new window lists it once.
    TnyTextF later;
    EXPECT_EQ(later.ComboBox1->items(), QStringList{"Skel"});
    // The history's entry of the edit's context menu.
    later.ComboBox1->setEditText(QStringLiteral("Skel"));
    const QList<QAction*> entries = later.ComboBox1->lineEdit()->actions();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("&Remove item from history list"));
    entries[0]->trigger();
    // A fresh window reads the history again, so this checks the registry and not just the combo
    // box above.
    EXPECT_TRUE(TnyTextF().ComboBox1->items().isEmpty());
}

TEST_F(NewTextWindow, PickingFromTheHistorySetsTheText) {
    platform::Registry& r = platform::Registry::user();
    WriteHistory(r, RegistryKeyPath(newTextHistoryKey), {QStringLiteral("Hæk  "), QStringLiteral("Mur")}, 20);
    TnyTextF w;
    w.show();
    ASSERT_EQ(w.ComboBox1->count(), 2);
    w.ComboBox1->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // signal is sent by hand.
    emit w.ComboBox1->activated(0);
    EXPECT_EQ(d.curText.txt, QStringLiteral("Hæk"));
}

} // namespace
