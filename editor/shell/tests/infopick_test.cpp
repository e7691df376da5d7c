// The Info click: which records under the click reach the editors and in which order, what
// OK and Cancel do, the visible-point counter and the object numbers, and the text step.
#include "editor/shell/infopick.h"

#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "platform/tests/qtprint.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <deque>
#include <memory>

namespace kvp {
namespace {

// Answers each editor in turn from a script; records what it was shown.
class ScriptedEditors : public InfoPickEditors {
  public:
    struct Offer {
        QString number;
        int counter, object;
        bool frame;
    };
    std::deque<EditOutcome> answers;
    std::vector<Offer> offers;
    QStringList textsOffered;
    // Applied to the copy before answering Changed or Stored.
    QString newNumber = QStringLiteral("EDITED");

    EditOutcome editPoint(punkttype& copy, int counter, bool frame, QPoint) override {
        offers.push_back({copy.pktnr, counter, copy.objekt, frame});
        return answer(copy.pktnr);
    }
    EditOutcome editText(txt_type& copy, txt_type&) override {
        textsOffered << copy.txt;
        return answer(copy.txt);
    }

  private:
    EditOutcome answer(QString& field) {
        const EditOutcome a = answers.empty() ? EditOutcome::Unchanged : answers.front();
        if (!answers.empty()) answers.pop_front();
        if (a == EditOutcome::Changed) field = newNumber;
        return a;
    }
};

class InfoPick : public ::testing::Test {
  protected:
    void SetUp() override {
        currentView(d) = view_type{0, 0, 100, 100, 0};
        d.canvasWidth = 200;
        d.canvasHeight = 200;
        setupViewTransform(d);
        d.noTextConfirm = true;
    }
    punkttype* point(const char* nr, double x, double y, int digit, bool shown = true) {
        auto p = std::make_unique<punkttype>();
        p->pktnr = QString::fromLatin1(nr);
        p->gkod = digit;
        p->xp = x;
        p->yp = y;
        p->vis = p->scaleOK = shown;
        return d.appendPoint(std::move(p));
    }
    txt_type* text(const char* content, double x, double y) {
        auto t = std::make_unique<txt_type>();
        t->txt = QString::fromLatin1(content);
        t->xp = x;
        t->yp = y;
        t->vis = t->scaleOK = true;
        return d.appendText(std::move(t));
    }
    InfoPickResult clickAt(double x, double y) { return infoPick(d, worldToScreen(d, x, y), 4, editors); }

    DrawingState d;
    ScriptedEditors editors;
    ScopedDrawingServices services{DrawingServices{}};
};

TEST_F(InfoPick, PointsUnderTheClickInListOrderOkGoesOnCancelStops) {
    // Object 1: a line of three points; object 2: a single point; object 3: an area; a hidden
    // point between them that is neither counted nor offered.
    point("1", 10, 10, 1);
    point("2", 50, 50, 1);
    point("3", 20, 20, 9);
    point("H", 50, 50, 0, false);
    point("4", 50, 50, 0);
    point("5", 80, 80, 1);
    point("6", 50, 50, 8);
    text("tekst", 50, 50);

    InfoPickResult r = clickAt(50, 50);
    ASSERT_EQ(editors.offers.size(), 3u);
    EXPECT_EQ(editors.offers[0].number, QStringLiteral("2"));
    EXPECT_EQ(editors.offers[1].number, QStringLiteral("4"));
    EXPECT_EQ(editors.offers[2].number, QStringLiteral("6"));
    // The counter counts every shown point, picked or not; the hidden one is skipped.
    EXPECT_EQ(editors.offers[0].counter, 2);
    EXPECT_EQ(editors.offers[1].counter, 4);
    EXPECT_EQ(editors.offers[2].counter, 6);
    // The hidden point after the line's end starts object 2, so point 4 is object 3.
    EXPECT_EQ(editors.offers[0].object, 1);
    EXPECT_EQ(editors.offers[1].object, 3);
    EXPECT_EQ(editors.offers[2].object, 4);
    EXPECT_EQ(editors.textsOffered, QStringList{QStringLiteral("tekst")});
    EXPECT_FALSE(r.changed || r.cancelled);
    EXPECT_FALSE(d.drawingChanged);

    // Cancel on the first point: the second is not offered, nor the text.
    editors.offers.clear();
    editors.textsOffered.clear();
    editors.answers = {EditOutcome::Cancelled};
    r = clickAt(50, 50);
    EXPECT_EQ(editors.offers.size(), 1u);
    EXPECT_TRUE(editors.textsOffered.isEmpty());
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.changed);
}

TEST_F(InfoPick, ChangedCopiesAreWrittenBackInPlace) {
    punkttype* a = point("A", 50, 50, 0);
    punkttype* b = point("B", 50, 50, 0);
    punkttype* c = point("C", 90, 90, 0);
    editors.answers = {EditOutcome::Changed, EditOutcome::Stored};
    const InfoPickResult r = clickAt(50, 50);
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(d.drawingChanged);
    EXPECT_EQ(a->pktnr, QStringLiteral("EDITED"));
    // Stored: the editor wrote the list itself; the pick leaves the record alone.
    EXPECT_EQ(b->pktnr, QStringLiteral("B"));
    // The list is intact.
    EXPECT_EQ(d.pointHead, a);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->prev, a);
    EXPECT_EQ(b->next, c);
}

TEST_F(InfoPick, TextStepOnlyWhenTextsAreSelectable) {
    txt_type* t = text("gammel", 30, 30);
    editors.answers = {EditOutcome::Changed};
    editors.newNumber = QStringLiteral("ny");
    InfoPickResult r = clickAt(30, 30);
    EXPECT_TRUE(r.textOffered && r.changed);
    EXPECT_EQ(t->txt, QStringLiteral("ny"));
    EXPECT_EQ(d.textHead, t);

    d.textsShown = false;
    editors.textsOffered.clear();
    r = clickAt(30, 30);
    EXPECT_FALSE(r.textOffered);
    EXPECT_TRUE(editors.textsOffered.isEmpty());
}

TEST_F(InfoPick, TheBoxIsStrict) {
    point("1", 50, 50, 0);
    const QPoint s = worldToScreen(d, 50, 50);
    // Four pixels off lies on the box's edge: outside; three pixels off: inside.
    infoPick(d, s + QPoint(4, 0), 4, editors);
    EXPECT_TRUE(editors.offers.empty());
    infoPick(d, s + QPoint(3, -3), 4, editors);
    EXPECT_EQ(editors.offers.size(), 1u);
}

} // namespace
} // namespace kvp
