// The undo store: snapshots restore the drawing record by record, five levels deep; freeing
// and resetting work whether undo is on or off.
#include "editor/shell/undostore.h"

#include "editor/procedures/drawingservices.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

namespace kvp {
namespace {

class RecordingDialogs : public DialogServices {
  public:
    bool answer = true;
    QStringList asked, errors;
    bool accept_win(const QString& m) override { asked << m; return answer; }
    bool accept_2(const QString&, const QString&, const QString& m) override { asked << m; return answer; }
    void ShowError(const QString& t) override { errors << t; }
    std::optional<QString> InputText(const QString&, const QString&) override { return std::nullopt; }
    bool acceptSnapPkt(const QString&, const QString&, double, int, int, SnapPointOptions&) override { return false; }
    bool acceptSnapLin(const QString&, const QString&, int, int, SnapLineOptions&) override { return false; }
    void writeResultHeading(const QString&) override {}
    void writeResultLine(const QString&, int) override {}
    void writeResultPoint(const QString&, const QString&, double, double, double) override {}
};

// Appends a selected point and raises selCount with it, so the count agrees with the flags. With
// withInfo the drawing owns the info line and the point only links to it, the link a restore has
// to rebuild.
void addPoint(DrawingState& d, const QString& nr, double x, double y, bool withInfo = false) {
    auto p = std::make_unique<punkttype>();
    p->pktnr = nr;
    p->pkode = QStringLiteral("1000");
    p->xp = x;
    p->yp = y;
    p->selected = true;
    if (withInfo) p->info = d.appendInfoLine(QStringLiteral("8 info ") + nr, 8);
    d.appendPoint(std::move(p));
    ++d.selCount;
}

// The point numbers in list order, so that a comparison checks both which points are there and
// their sequence.
QStringList numbers(const CatalogueLists& l) {
    QStringList out;
    for (const punkttype* p = l.pointHead; p; p = p->next)
        out << p->pktnr;
    return out;
}

class Undo : public ::testing::Test {
  protected:
    DrawingState d;
    RecordingDialogs dialogs;
    // Declared after dialogs, whose address it holds: members are destroyed in reverse order, so
    // the services go before the object they point to.
    ScopedDrawingServices services{DrawingServices{nullptr, nullptr, nullptr, &dialogs}};
};

TEST_F(Undo, SnapshotRestoresRecordsAndInfoLinks) {
    addPoint(d, QStringLiteral("1"), 10, 20, true);
    auto t = std::make_unique<txt_type>();
    t->txt = QStringLiteral("Skur");
    t->info = d.appendInfoLine(QStringLiteral("8 tekstinfo"), 8);
    d.appendText(std::move(t));
    ASSERT_TRUE(copyUndoData(d, QStringLiteral("Flyt")));
    // Changes the live record after the snapshot; getting 10 back proves that the snapshot holds
    // its own copy.
    d.pointHead->xp = 99;
    addPoint(d, QStringLiteral("2"), 1, 1);

    EXPECT_EQ(UndoData(d, false), UndoResult::Restored);
    // The name given to copyUndoData comes back in the question.
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Fortryd: Flyt")});
    EXPECT_EQ(numbers(d), QStringList{QStringLiteral("1")});
    EXPECT_EQ(d.pointHead->xp, 10);
    // The point was selected when the snapshot was taken; a restore drops the selection, and the
    // count with it.
    EXPECT_FALSE(d.pointHead->selected);
    EXPECT_EQ(d.selCount, 0);
    ASSERT_NE(d.pointHead->info, nullptr);
    EXPECT_EQ(d.pointHead->info->info, QStringLiteral("8 info 1"));
    ASSERT_NE(d.textHead, nullptr);
    ASSERT_NE(d.textHead->info, nullptr);
    EXPECT_EQ(d.textHead->info->info, QStringLiteral("8 tekstinfo"));
    // The restored links point into the restored info list.
    bool found = false;
    // Compares addresses, not texts: a link to a record outside the list could still show the
    // right text.
    for (infotype* i = d.infoHead; i; i = i->next)
        found = found || i == d.pointHead->info;
    EXPECT_TRUE(found);
    // Undoing uses up the level, so a second undo finds nothing.
    EXPECT_EQ(d.undoLevels, 0);
    EXPECT_EQ(UndoData(d, false), UndoResult::NothingToUndo);
    EXPECT_EQ(dialogs.errors.back(), QStringLiteral("Der kan ikke fortrydes"));
}

TEST_F(Undo, SixEditsKeepTheLastFive) {
    for (int edit = 1; edit <= 6; ++edit) {
        // Taken before the edit, so snapshot n holds points 1 to n - 1. The sixth pushes out the
        // first, the empty drawing, and five undos therefore end at snapshot 2 with point 1 left.
        ASSERT_TRUE(copyUndoData(d, QStringLiteral("edit %1").arg(edit)));
        addPoint(d, QString::number(edit), edit, edit);
    }
    EXPECT_EQ(d.undoLevels, maxUndoLevel);
    for (int undo = 0; undo < 5; ++undo)
        ASSERT_EQ(UndoData(d, false), UndoResult::Restored) << undo;
    // Back to the drawing before the second edit: only the first point.
    EXPECT_EQ(numbers(d), QStringList{QStringLiteral("1")});
    // Newest first: the questions run from edit 6 down to edit 2.
    EXPECT_EQ(dialogs.asked.front(), QStringLiteral("Fortryd: edit 6"));
    EXPECT_EQ(dialogs.asked.back(), QStringLiteral("Fortryd: edit 2"));
    EXPECT_EQ(UndoData(d, false), UndoResult::NothingToUndo);
}

TEST_F(Undo, DeclinedOrWhileACommandRunsChangesNothing) {
    addPoint(d, QStringLiteral("1"), 0, 0);
    copyUndoData(d, QStringLiteral("Slet"));
    addPoint(d, QStringLiteral("2"), 0, 0);
    // True says that a command is running; the undo is turned away and the snapshot stays for
    // later.
    EXPECT_EQ(UndoData(d, true), UndoResult::NothingToUndo);
    dialogs.answer = false;
    EXPECT_EQ(UndoData(d, false), UndoResult::Declined);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(numbers(d), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(d.undoLevels, 1);
}

// With undo switched off a reset must still empty the store, so that switching undo on again
// cannot bring a drawing back over one loaded in the meantime.
TEST_F(Undo, ResetAndFreeWorkWhileUndoIsOff) {
    struct Case {
        const char* name;
        void (*clear)(DrawingState&);
    };
    const Case cases[] = {{"resetUndo", resetUndo}, {"freeAllUndoLevels", freeAllUndoLevels}};
    for (const Case& c : cases) {
        // A drawing of its own for each case, so the second function cannot profit from what the
        // first one cleared.
        DrawingState s;
        addPoint(s, QStringLiteral("old"), 0, 0);
        copyUndoData(s, QStringLiteral("Flyt"));
        s.undoEnabled = false; // as "Undo til/fra" leaves the flag without our clearing
        c.clear(s);
        // Replaces the content as loading another drawing would, so that "old" could only return
        // from the store.
        s.clearPoints();
        addPoint(s, QStringLiteral("new"), 0, 0);
        s.undoEnabled = true;
        EXPECT_EQ(s.undoLevels, 0) << c.name;
        // The count alone could be zero while the slot still held its records; this checks that
        // they are gone too.
        EXPECT_EQ(s.undoSlots[1].lists.pointHead, nullptr) << c.name;
        EXPECT_EQ(UndoData(s, false), UndoResult::NothingToUndo) << c.name;
        EXPECT_EQ(numbers(s), QStringList{QStringLiteral("new")}) << c.name;
    }
}

TEST_F(Undo, SwitchingOffTakesNoSnapshotsAndDropsTheOldOnes) {
    addPoint(d, QStringLiteral("1"), 0, 0);
    copyUndoData(d, QStringLiteral("a"));
    // Unlike writing the flag directly, this call also empties the store, as the zero level count
    // after switching on again shows.
    setUndoEnabled(d, false);
    EXPECT_FALSE(copyUndoData(d, QStringLiteral("b")));
    // Switched off has a result of its own, distinct from an empty store.
    EXPECT_EQ(UndoData(d, false), UndoResult::Disabled);
    setUndoEnabled(d, true);
    EXPECT_EQ(d.undoLevels, 0);
    EXPECT_EQ(UndoData(d, false), UndoResult::NothingToUndo);
}

} // namespace
} // namespace kvp
