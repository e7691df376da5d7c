/*
 * Tests the combo box that remembers earlier entries in the registry, first its plain rules and
 * then the widget. Saving puts the current text first in the list and in the registry, and
 * Loaded() fills a new box from there. Typing completes from the list, either at once or when a
 * timer fires. The user's and the machine's registry are separate files here, so a move between
 * them can be seen.
 */
#include "common/dialogs/regcombobox.h"

#include "dialogtest.h"

#include <QTimer>

using namespace kvp;

// The selection begins after the typed letters and covers what was added: "AAL" gives "AALborg"
// with selStart 3 and selLength 7 - 3 = 4, so the next key overwrites "borg". Without case the
// typed letters are kept; with case they already equal the item's. An empty text completes to
// nothing, although every item begins with it.
TEST(HistoryRules, CompletionTakesTheShortestMatchAndKeepsTheTypedCase) {
    const QStringList history = {"Aalborg", "Aarhus", "Aa", "Odense"};
    const struct {
        const char* typed;
        bool caseSensitive;
        std::optional<QString> text;
        int selStart, selLength;
    } cases[] = {
        {"aa", false, "aa", 2, 0},       // "Aa" is the shortest match; the typed case stays
        {"aar", false, "aarhus", 3, 3},  // "hus" selected
        {"AAL", false, "AALborg", 3, 4}, //
        {"Aar", true, "Aarhus", 3, 3},   // with case: the item itself
        {"aar", true, std::nullopt, 0, 0}, {"x", false, std::nullopt, 0, 0}, {"", false, std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        const auto got = CompleteFromHistory(history, c.typed, c.caseSensitive);
        // Whether there is a match is compared first, so neither optional is read while empty.
        ASSERT_EQ(got.has_value(), c.text.has_value()) << c.typed;
        if (!got) continue;
        EXPECT_EQ(got->text, *c.text) << c.typed;
        EXPECT_EQ(got->selStart, c.selStart) << c.typed;
        EXPECT_EQ(got->selLength, c.selLength) << c.typed;
    }
}

TEST(HistoryRules, SavedTextMovesToTheTopWithoutDuplicatesOrBlanks) {
    // Both copies of "Odense" and the blank go, and the others keep their order.
    EXPECT_EQ(HistoryWithFirst({"Aalborg", "", "Odense", "Aarhus", "Odense"}, "Odense"),
              QStringList({"Odense", "Aalborg", "Aarhus"}));
}

class RegComboTest : public testing::Test {
  protected:
    QTemporaryDir dir;
    // Declared after dir, whose path both registries need when they are constructed.
    platform::Registry user{dir.path() + "/user.ini"};
    platform::Registry machine{dir.path() + "/machine.ini"};

    // Each new box uses the same two registries, so a second one sees what the first saved, as
    // after a restart. Loading is left to the test.
    std::unique_ptr<TRegComboBox> makeCombo() {
        auto c = std::make_unique<TRegComboBox>();
        c->setRegistry(TRegLocation::CurrentUser, &user);
        c->setRegistry(TRegLocation::LocalMachine, &machine);
        c->setRegKey("\\Software\\kvp\\mav\\input1\\");
        return c;
    }
};

TEST_F(RegComboTest, HistorySurvivesARestartNewestFirstAndAtMostMaxCount) {
    {
        auto c = makeCombo();
        EXPECT_EQ(c->RegKey(), "\\Software\\kvp\\mav\\input1");
        c->Loaded();
        for (int i = 1; i <= 25; ++i) {
            // The path mixes spaces, slashes and a backslash, all of which must survive being
            // stored.
            c->setEditText(QStringLiteral("/data/projekt %1/a\\b.pkt").arg(i));
            c->Save();
        }
        EXPECT_EQ(c->count(), 25);
        c->setEditText("/data/projekt 3/a\\b.pkt");
        c->Save();
        EXPECT_EQ(c->count(), 25);
        EXPECT_EQ(c->itemText(0), "/data/projekt 3/a\\b.pkt");
        EXPECT_EQ(c->currentIndex(), 0);
    }
    auto again = makeCombo();
    again->Loaded();
    // The open box kept all 25, but only 20 come back. With 3 moved to the top, rows 1 to 19 run
    // from 25 down to 7.
    ASSERT_EQ(again->count(), 20);
    EXPECT_EQ(again->itemText(0), "/data/projekt 3/a\\b.pkt");
    EXPECT_EQ(again->itemText(1), "/data/projekt 25/a\\b.pkt");
    EXPECT_EQ(again->itemText(19), "/data/projekt 7/a\\b.pkt");
    // Key names compare without case.
    EXPECT_EQ(ReadHistory(user, "Software\\KVP\\Mav\\INPUT1").size(), 20);

    auto disabled = makeCombo();
    disabled->setRegEnabled(false);
    disabled->Loaded();
    EXPECT_EQ(disabled->count(), 0);
}

TEST_F(RegComboTest, TypingCompletesAtOnceOrAfterTheDelayButNeverOnBackspace) {
    auto c = makeCombo();
    c->addItems({"Aalborg", "Aarhus", "Aa"});
    c->setCurrentIndex(-1);
    // A delay of 0 completes on each key; the next key then replaces the selected part.
    c->setRegAutoFindDelay(0);
    QLineEdit* edit = c->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, "aar");
    EXPECT_EQ(edit->text(), "aarhus");
    EXPECT_EQ(edit->selectedText(), "hus");
    QTest::keyClick(edit, Qt::Key_Backspace); // removes the selected "hus"
    // Completing again here would bring "hus" straight back, and the text could never be
    // shortened.
    EXPECT_EQ(edit->text(), "aar");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "aa");

    c->setRegAutoFindDelay(500);
    edit->clear();
    QTest::keyClicks(edit, "aal");
    EXPECT_EQ(edit->text(), "aal");
    EXPECT_TRUE(c->findTimer()->isActive());
    EXPECT_EQ(c->findTimer()->interval(), 500);
    // Backspace also cancels a waiting completion, which would otherwise arrive after the
    // deletion.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(c->findTimer()->isActive());
    // Backspace left "aa", so this key makes "aal" again. Calling AutoFind() directly saves
    // waiting out the 500 ms.
    QTest::keyClicks(edit, "l");
    c->AutoFind(); // the timer's tick
    EXPECT_EQ(edit->text(), "aalborg");
    EXPECT_FALSE(c->findTimer()->isActive());
}

TEST_F(RegComboTest, NewLocationMovesTheKeyAndRemovingRewritesIt) {
    auto c = makeCombo();
    c->setEditText("Vejle");
    c->Save();
    c->setEditText("Kolding");
    c->Save();
    // Changing the location moves the stored history: the old place is emptied and the new one has
    // the same order.
    c->setRegLocation(TRegLocation::LocalMachine);
    EXPECT_TRUE(ReadHistory(user, c->RegKey()).isEmpty());
    EXPECT_EQ(ReadHistory(machine, c->RegKey()), QStringList({"Kolding", "Vejle"}));
    // The registry is rewritten at once, without a call to Save().
    c->RemoveFromHistory("Kolding");
    EXPECT_EQ(ReadHistory(machine, c->RegKey()), QStringList({"Vejle"}));
}
