// Codes renamed by a conversion list and info lines given by code.
#include "editor/calc/core/codeconversion.h"

#include "common/data/codes.h"
#include "editor/procedures/selectionedit.h"
#include "editor/procedures/tests/drawingfixture.h"

#include <gtest/gtest.h>

namespace kvp {
namespace {

// Checks on a small drawing that renaming by a list replaces the base of a code and keeps both of
// its digits, and that info lines are given by base. convertCodes tells how many records it
// changed and leaves just those selected; insertCodeInfo tells how many lines it added behind a
// point's own. Both work on the shared drawing d, so what one run leaves there is where the next
// one starts.
class CodeConversion : public test::DrawingTest {
  protected:
    punkttype* coded(const char* number, const char* base, char digit, char second = '0') {
        return point(number,
                     MakePktnr(QString::fromLatin1(base), QLatin1Char(digit), QLatin1Char(second))
                         .toLatin1()
                         .constData(),
                     1, 2, 3);
    }
    static QStringList linesOf(const punkttype* p) {
        QStringList out;
        for (const infotype* i = p->info; i; i = i->next) {
            // A new sequence in the chain belongs to another point, so the walk stops at its
            // start. The point's own first record may carry the same mark and is let through.
            if (i != p->info && i->seqStart) break;
            out << i->info;
        }
        return out;
    }
};

TEST_F(CodeConversion, RowsRenameCodesKeepDigitsAndTheLaterRowWins) {
    punkttype* a = coded("1", "100", '1');
    punkttype* b = coded("2", "100", '9', '3');
    punkttype* c = coded("3", "300", '0');
    punkttype* e = coded("4", "999", '0');
    e->selected = true; // the conversion starts from no selection
    d.selCount = 1;
    text("Vej", MakePktnr(QStringLiteral("100"), QLatin1Char('0'), QLatin1Char('2')).toLatin1().constData(),
         0, 0);
    const std::vector<CodePair> rows{{"100", "200"}, {"300", "400"}, {"300", "500"}};
    // Four records change: points 1 and 2 and the text from 100 to 200, and point 3 from 300 to
    // 500.
    EXPECT_EQ(convertCodes(d, rows), 4);
    struct Expect {
        const punkttype* p;
        const char* base;
        char digit, second;
        bool selected;
    };
    const Expect expect[] = {{a, "200", '1', '0', true},
                             {b, "200", '9', '3', true},
                             {c, "500", '0', '0', true},
                             {e, "999", '0', '0', false}};
    for (const Expect& x : expect) {
        EXPECT_EQ(PktnrBase(x.p->pkode), QString::fromLatin1(x.base)) << x.p->pktnr.toStdString();
        EXPECT_EQ(x.p->pkode,
                  MakePktnr(QString::fromLatin1(x.base), QLatin1Char(x.digit), QLatin1Char(x.second)));
        EXPECT_EQ(x.p->selected, x.selected);
    }
    EXPECT_EQ(a->gkod, 1);
    EXPECT_EQ(b->gkod, 9);
    EXPECT_EQ(PktnrBase(d.textHead->pkode), QStringLiteral("200"));
    EXPECT_EQ(SplitPktnrSuffix(d.textHead->pkode).second, QLatin1Char('2'));
    EXPECT_TRUE(d.textHead->selected);
    EXPECT_EQ(d.selCount, 4);
    EXPECT_TRUE(d.drawingChanged);

    // Each record converts once per run: 200 → 100 does not chain on to 100 → 300.
    d.drawingChanged = false;
    EXPECT_EQ(convertCodes(d, {{"200", "100"}, {"100", "300"}}), 3);
    EXPECT_EQ(PktnrBase(a->pkode), QStringLiteral("100"));
    // No record has this base, yet the selection left by the run before is dropped.
    EXPECT_EQ(convertCodes(d, {{"777", "1"}}), 0);
    EXPECT_EQ(d.selCount, 0);
}

TEST_F(CodeConversion, InfoLinesComeAfterAPointsOwn) {
    punkttype* withInfo = coded("1", "100", '0');
    punkttype* bare = coded("2", "100", '1');
    punkttype* other = coded("3", "300", '0');
    appendInfoLine(d, withInfo->info, QStringLiteral("80 første"), 80);
    appendInfoLine(d, withInfo->info, QStringLiteral("81 anden"), 81);
    const QStringList own = linesOf(withInfo);
    ASSERT_EQ(own.size(), 2);
    // Two lines for each point with 100 and one for the point with 300 make five. Here both rows
    // for 100 count, in list order.
    EXPECT_EQ(insertCodeInfo(d, {{"100", "Skel"}, {"300", "Hegn"}, {"100", "Mur"}}), 5);
    EXPECT_EQ(linesOf(withInfo), own + QStringList({"90 Skel", "90 Mur"}));
    EXPECT_EQ(linesOf(bare), (QStringList{"90 Skel", "90 Mur"}));
    EXPECT_EQ(linesOf(other), QStringList{"90 Hegn"});
    EXPECT_TRUE(d.drawingChanged);
}

} // namespace
} // namespace kvp
