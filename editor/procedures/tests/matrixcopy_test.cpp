// Copies of the selection in a grid: every grid position but the originals' gets one copy
// of each selected point and text, unselected, in one new group.
#include "drawingfixture.h"

#include "editor/procedures/matrixcopy.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace kvp::test {
namespace {

class MatrixCopy : public DrawingTest {};

TEST_F(MatrixCopy, EveryGridPositionButTheFirstGetsACopy) {
    punkttype* a = point("1", "1000", 0, 0, 5);
    punkttype* b = point("2", "1000", 0.5, 0); // no height: stays without one
    point("3", "1000", 50, 50);                // not selected
    txt_type* t = text("T", "1000", 0, 0.5);
    a->selected = b->selected = t->selected = true;
    d.selCount = 3;
    a->grp = 7;
    const int made = copyInMatrix(d, {3, 2, 2}, {1, 10, 100});
    EXPECT_EQ(made, (3 * 2 * 2 - 1) * 3);
    std::set<std::tuple<double, double, double>> copiesOfA;
    int points = 0, texts = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (p == a || p == b || p->pktnr == QStringLiteral("3")) continue;
        ++points;
        EXPECT_FALSE(p->selected);
        EXPECT_EQ(p->grp, 8);
        if (p->pktnr == QStringLiteral("1")) copiesOfA.insert({p->xp, p->yp, p->zp});
        if (p->pktnr == QStringLiteral("2")) {
            EXPECT_TRUE(IsUndef(p->zp));
        }
    }
    for (const txt_type* x = d.textHead; x; x = x->next)
        texts += x != t;
    EXPECT_EQ(points, 22);
    EXPECT_EQ(texts, 11);
    std::set<std::tuple<double, double, double>> expected;
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i)
                if (i || j || k) expected.insert({i * 1.0, j * 10.0, 5 + k * 100.0});
    EXPECT_EQ(copiesOfA, expected);
    EXPECT_TRUE(d.drawingChanged);
}

} // namespace
} // namespace kvp::test
